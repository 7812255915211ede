// The canvas unit's helpers outside the canvases: the line and swap helpers, grey
// bitmaps, the colour dialog that keeps its custom colours between runs, and the small
// edit controls of the editor dialogs (the property button, the colour button and the
// flat combo box).
#include <QEnterEvent>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <cmath>

#include "Dialogs.h"
#include "Forms.h"
#include "JoCanvas.h"
#include "JoCanvas_Colors.h"

namespace {
// One list for the whole process, null until first use and again after
// FreeColorDialogCustomColors.
TStringList* GCustomColors = nullptr;
}  // namespace

// Geometry helpers.

TPoint PointAlongLine(const TPoint& From, const TPoint& To, int Distance) {
  TPoint p = To;
  if (To.X != From.X) {
    const double a = std::atan2(double(To.Y - From.Y), double(To.X - From.X));
    p.X = To.X - int(Round(Distance * std::cos(a)));
    p.Y = To.Y - int(Round(Distance * std::sin(a)));
  } else if (To.Y < From.Y) {
    // On a vertical line the step is a plain move in Y towards From. When both points coincide the
    // last branch runs and the result lies above To.
    p.Y += Distance;
  } else {
    p.Y -= Distance;
  }
  return p;
}

double Hypotenuse(double DX, double DY) { return std::sqrt(DX * DX + DY * DY); }

void ExchangeReals(double& A, double& B) { std::swap(A, B); }

void ExchangeIntegers(int& A, int& B) { std::swap(A, B); }

// Colour helpers.

void MakeBitmapGray(TBitmap* Bitmap, bool Invert, bool Weighted) {
  // The rows are walked as blue, green, red byte triples, so the bitmap is first forced to 24
  // bits. It ends up in the device format, whatever it had before.
  if (!Bitmap || Bitmap->Empty()) return;
  Bitmap->SetPixelFormat(pf24bit);
  const int W = Bitmap->Width();
  for (int y = 0; y < Bitmap->Height(); ++y) {
    uchar* p = Bitmap->ScanLine(y);
    for (int x = 0; x < W; ++x, p += 3) {
      const int b = p[0], g = p[1], r = p[2];
      // Red 200, green 100 and blue 0 give 119 weighted and 100 as a plain mean; inverting 119
      // gives 136.
      int v = Weighted ? int(Round(0.30 * r + 0.59 * g + 0.11 * b)) : (r + g + b) / 3;
      if (Invert) v = 255 - v;
      p[0] = p[1] = p[2] = uchar(std::clamp(v, 0, 255));
    }
  }
  Bitmap->SetPixelFormat(pfDevice);
}

void MakeImageGray(QImage* Image, bool Invert, bool Weighted) {
  if (!Image || Image->isNull()) return;
  // The two 32-bit formats are changed in place with their alpha kept. Others are converted to
  // RGB32 first, which has no transparency.
  if (Image->format() != QImage::Format_RGB32 && Image->format() != QImage::Format_ARGB32)
    *Image = Image->convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < Image->height(); ++y) {
    auto* p = reinterpret_cast<QRgb*>(Image->scanLine(y));
    for (int x = 0; x < Image->width(); ++x) {
      const int r = qRed(p[x]), g = qGreen(p[x]), b = qBlue(p[x]);
      int v = Weighted ? int(Round(0.30 * r + 0.59 * g + 0.11 * b)) : (r + g + b) / 3;
      if (Invert) v = 255 - v;
      v = std::clamp(v, 0, 255);
      p[x] = qRgba(v, v, v, qAlpha(p[x]));
    }
  }
}

// Colour dialog.

TStrings* ColorDialogCustomColors() {
  if (!GCustomColors) GCustomColors = new TStringList;
  return GCustomColors;
}

TColor ShowColorDialog(QWidget* AOwner, TColor Color) {
  // Called for its side effect: the list has to exist before its pointer goes to the dialog.
  ColorDialogCustomColors();
  TColorDialog Dialog(nullptr);
  Dialog.SetColor(Color);
  Dialog.SetCustomColors(GCustomColors);
  // On cancel the incoming colour comes back and the custom colours stay as they were, since they
  // are copied from the dialog after it was accepted.
  if (!Dialog.Execute(AOwner)) return Color;
  GCustomColors->Assign(Dialog.CustomColors());
  return Dialog.Color();
}

// Cancelling and choosing the same colour both count as no change; Color is then left alone.
bool ChangeColorByDialog(QWidget* AOwner, TColor& Color) {
  const TColor c = ShowColorDialog(AOwner, Color);
  if (c == Color) return false;
  Color = c;
  return true;
}

void FreeColorDialogCustomColors() {
  delete GCustomColors;
  // Reset to null so that a later call creates a new, empty list instead of using the deleted one.
  GCustomColors = nullptr;
}

// TJovButton.

TJovButton::TJovButton(QWidget* Parent) : QPushButton(Parent) {
  resize(75, 25);
  // Connected first, so that handlers connected later run after the button's own work.
  connect(this, &QPushButton::clicked, this, GuardedSlot(this, [this] { Click(); }));
}

void TJovButton::LinkProperty(QObject* Instance, const QString& PropertyName) {
  FInstance = Instance;
  // Cleared first, so that a null instance or an unknown property name leaves an invalid FInfo
  // rather than the previous link. Reading and writing test it with isValid.
  FInfo = QMetaProperty();
  if (Instance && !PropertyName.isEmpty()) {
    const QMetaObject* m = Instance->metaObject();
    const int i = m->indexOfProperty(PropertyName.toLatin1().constData());
    if (i >= 0) FInfo = m->property(i);
  }
  update();
}

// Room for the symbol at the right of the caption, so that it never covers the text.
QSize TJovButton::sizeHint() const { return QSize(std::max(75, QPushButton::sizeHint().width() + 24), 25); }

void TJovButton::paintEvent(QPaintEvent* Event) {
  QPushButton::paintEvent(Event);
  if (!FInstance) return;
  // Both canvases are locals, so they go even when drawing throws.
  auto draw = [&] {
    TCanvas Device;
    Device.SetDevice(this);
    // Declared after Device and so destroyed before it, while the device it points to still
    // exists.
    TJovCanvas3D Canvas;
    Canvas.AttachCanvas(&Device);
    DrawSymbol(&Canvas);
    Device.EndPaint();
  };
  ShowingExceptions(this, draw, true);
}

void TJovButton::changeEvent(QEvent* Event) {
  QPushButton::changeEvent(Event);
  // The symbol depends on the enabled state, as DrawSymbol leaves out the outline of a disabled
  // button.
  if (Event->type() == QEvent::EnabledChange) update();
}

// TButtonColor.

TButtonColor::TButtonColor(QWidget* Parent) : TJovButton(Parent) {}

// GetColorProc takes precedence over the linked property. The property's value is resolved to
// plain RGB, and clNone means that there is no colour to show, so DrawSymbol draws nothing.
TColor TButtonColor::GetLinkedColor() const {
  if (GetColorProc) return GetColorProc();
  if (FInstance && FInfo.isValid()) {
    const QVariant v = FInfo.read(FInstance.data());
    if (v.canConvert<TColor>()) return ColorToRGB(v.value<TColor>());
  }
  return clNone;
}

// A box 13 pixels wide, 6 from the right edge, over the middle half of the height. On a 75 by 25
// button H / 4 is 6, so it runs from (56, 7) to (69, 19), within the room that sizeHint adds.
TRect TButtonColor::SymbolRect() const {
  const int W = width(), H = height();
  return TRect(W - 19, H - 3 * (H / 4), W - 6, H - H / 4);
}

void TButtonColor::DrawSymbol(TCanvas3D* ACanvas) {
  const TColor c = GetLinkedColor();
  if (c == clNone) return;
  ACanvas->Brush()->SetStyle(bsSolid);
  ACanvas->Brush()->SetColor(c);
  ACanvas->Pen()->SetColor(clBlack);
  ACanvas->Pen()->SetStyle(isEnabled() ? psSolid : psClear);
  ACanvas->Pen()->SetWidth(1);
  ACanvas->DrawRectangleFromRect(SymbolRect());
}

void TButtonColor::Click() {
  if (!FInstance || !FInfo.isValid()) return;
  // The dialog opens with the colour shown on the button, which may come from GetColorProc, while
  // the result is written to the linked property.
  TColor c = GetLinkedColor();
  if (ChangeColorByDialog(this, c)) {
    QVariant v = QVariant::fromValue(c);
    // A property declared with a type other than TColor gets the colour as an integer.
    if (FInfo.metaType() != QMetaType::fromType<TColor>()) v = QVariant(int(c));
    FInfo.write(FInstance.data(), v);
    update();
  }
}

// TComboFlat.

namespace {
// Rows of the drop-down list at the combo's item height.
class TItemHeightDelegate : public QStyledItemDelegate {
 public:
  explicit TItemHeightDelegate(TComboFlat* Combo) : QStyledItemDelegate(Combo), FCombo(Combo) {}
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QSize s = QStyledItemDelegate::sizeHint(Option, Index);
    s.setHeight(FCombo->ItemHeight());
    return s;
  }

 private:
  TComboFlat* FCombo;
};
}  // namespace

TComboFlat::TComboFlat(QWidget* Parent) : QComboBox(Parent) {
  setEditable(false);
  // The view doesn't own its delegate; the combo does, as its parent, so FCombo stays valid for
  // the delegate's lifetime.
  setItemDelegate(new TItemHeightDelegate(this));
  resize(width(), 21);
}

void TComboFlat::SetItemHeight(int Value) {
  if (Value == FItemHeight || Value <= 0) return;
  FItemHeight = Value;
  update();
}

QSize TComboFlat::sizeHint() const { return QSize(QComboBox::sizeHint().width(), 21); }

QSize TComboFlat::minimumSizeHint() const { return QSize(QComboBox::minimumSizeHint().width(), 21); }

void TComboFlat::paintEvent(QPaintEvent* Event) {
  QComboBox::paintEvent(Event);
  // The flat look is painted over the native control while the mouse is away and the focus is
  // elsewhere. Otherwise the style's own frame and arrow remain.
  if (FMouseInControl || hasFocus()) return;
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  const int ButtonWidth =
      style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this).width();
  TCanvas c;
  c.SetDevice(this);
  // A clear brush makes the rectangles outlines, so the text drawn by the base class shows
  // through.
  c.Brush()->SetStyle(bsClear);
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetWidth(1);
  c.Pen()->SetColor(clBtnFace);
  TRect R(0, 0, width(), height());
  c.Rectangle(R);
  R = TRect(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1);
  c.Rectangle(R);
  // The frame around the arrow is painted over in the window colour, so the button blends into the
  // field.
  c.Pen()->SetColor(clWindow);
  c.Rectangle(R.Right - ButtonWidth - 2, R.Top + 1, R.Right, R.Bottom - 1);
  c.MoveTo(R.Right - 2, R.Top + 1);
  c.LineTo(R.Right - 2, R.Bottom - 1);
  c.EndPaint();
}

void TComboFlat::SetHovered(bool Value) {
  FMouseInControl = Value;
  update();
}

void TComboFlat::enterEvent(QEnterEvent* Event) {
  QComboBox::enterEvent(Event);
  SetHovered(true);
}

void TComboFlat::leaveEvent(QEvent* Event) {
  QComboBox::leaveEvent(Event);
  SetHovered(false);
}

// Focus keeps the native look by itself, as paintEvent also tests hasFocus. The hover flag is
// dropped, so after the focus leaves the combo is flat until the mouse enters again.
void TComboFlat::focusInEvent(QFocusEvent* Event) {
  QComboBox::focusInEvent(Event);
  SetHovered(false);
}

void TComboFlat::focusOutEvent(QFocusEvent* Event) {
  QComboBox::focusOutEvent(Event);
  SetHovered(false);
}
