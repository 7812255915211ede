// The shape page: a free framed box drawn on the chart after each drawing, moved with
// two scroll bars, answering clicks and edited in its own dialog.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "Base.h"
#include "JovCustomShapeEditor.h"
#include "JoShapes.h"

namespace Pages {

// Draws a framed box with a text on top of the chart and lets the user move, click and edit it.
// The form owns the shape: FormCreate makes it and FormDestroy deletes it, while the chart's
// handlers are attached earlier, in the constructor, and so test the pointer before use. The
// shape's rectangle is the shared state: the scroll bars write it, and drawing and mouse tests
// read it. Since the box appears only through Chart1AfterDraw, a change needs a repaint to be
// seen.
class TCustomShape : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCustomShape(TComponent* AOwner);

  QPushButton* Button1;
  QLabel* Label1;
  QScrollBar* ScrollBar1;
  QLabel* Label2;
  QScrollBar* ScrollBar2;

  // Null before FormCreate and after FormDestroy; the form keeps ownership.
  TJovShape* Shape() const { return FShape; }

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void Chart1AfterDraw(TObject* Sender);
  void ScrollBar1Change();
  void ScrollBar2Change();
  void Chart1MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  void Chart1MouseMove(TShiftState Shift, int X, int Y);
  void Button1Click();

 private:
  QScrollBar* AddBar(const QString& Name, QLabel*& Label, const QString& Caption);
  TJovShape* FShape = nullptr;
};

TCustomShape::TCustomShape(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A generic shape object draws a framed box anywhere on a chart: a colour or a"),
      QStringLiteral("gradient, a frame, a bevel, a shadow and a font; it has its own editor dialog."),
      QStringLiteral("Example:  Shape->SetShapeRect(TRect(50, 50, 130, 90));  Shape->DrawInBounds();"),
  });
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  ScrollBar1 = AddBar(QStringLiteral("ScrollBar1"), Label1, QStringLiteral("&Left:"));
  ScrollBar2 = AddBar(QStringLiteral("ScrollBar2"), Label2, QStringLiteral("&Top:"));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  connect(ScrollBar2, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar2Change(); }));
  // The shape does not exist yet at this point, so a drawing that comes before FormCreate must
  // find the null pointer and stop.
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };
  Chart1->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    Chart1MouseDown(Button, Shift, X, Y);
  };
  Chart1->OnMouseMove = [this](TObject*, TShiftState Shift, int X, int Y) { Chart1MouseMove(Shift, X, Y); };
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

QScrollBar* TCustomShape::AddBar(const QString& Name, QLabel*& Label, const QString& Caption) {
  Label = AddLabel(QStringLiteral("L") + Name, Caption);
  auto* bar = new QScrollBar(Qt::Horizontal, Panel1);
  bar->setObjectName(Name);
  bar->setRange(-100, 300);
  // Must match the left and top of 50 that FormCreate gives the shape, as no signal is connected
  // yet to bring the two together.
  bar->setValue(50);
  bar->setMinimumWidth(110);
  Label->setBuddy(bar);
  AddControl(bar);
  return bar;
}

void TCustomShape::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FShape = new TJovShape(Chart1);
  // The box is 80 wide and 40 high; the scroll bar handlers repeat these two sizes as numbers.
  FShape->SetShapeRect(TRect(50, 50, 130, 90));
  TJovGradient* g = FShape->Gradient();
  g->SetVisible(true);
  g->SetMidColor(TColor(33023));
  g->SetEndColor(clGray);
  FShape->SetBevel(bvRaised);
  FShape->SetBevelWidth(3);
  FShape->Font()->SetColor(clNavy);
  FShape->Font()->Shadow()->SetHorizSize(1);
  FShape->Font()->Shadow()->SetVertSize(1);
  FShape->Shadow()->SetTransparency(70);
  FShape->Shadow()->SetHorizSize(5);
  FShape->Shadow()->SetVertSize(5);
}

void TCustomShape::FormDestroy(TObject* Sender) {
  Q_UNUSED(Sender)
  delete FShape;
  // Cleared so that a late drawing or mouse event finds null and not a deleted object.
  FShape = nullptr;
}

void TCustomShape::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!FShape) return;
  // The box goes first, as the text drawn after it would otherwise be covered.
  FShape->DrawInBounds();
  TCanvas3D* canvas = Chart1->Canvas();
  canvas->SelectFont(FShape->Font());
  // Keeps the text output from filling a rectangle behind the letters, which would hide the box's
  // gradient.
  canvas->SetBackgroundMode(cbmTransparent);
  // Placed 10 pixels inside the corner, so the text moves with the box: it starts at (60, 60).
  canvas->OutputText(FShape->ShapeRect().Left + 10, FShape->ShapeRect().Top + 10, QStringLiteral("Hello World !"));
}

// Moves the box sideways and sets its width to 80 again: a value of 200 gives 200 to 280, and -100
// gives -100 to -20. It uses FShape without a test, so it must run only between FormCreate and
// FormDestroy.
void TCustomShape::ScrollBar1Change() {
  TRect r = FShape->ShapeRect();
  r.Left = ScrollBar1->value();
  r.Right = r.Left + 80;
  FShape->SetShapeRect(r);
  Chart1->Invalidate();
}

// The vertical counterpart, with a fixed height of 40; left and right stay as they are because the
// whole rectangle is read first.
void TCustomShape::ScrollBar2Change() {
  TRect r = FShape->ShapeRect();
  r.Top = ScrollBar2->value();
  r.Bottom = r.Top + 40;
  FShape->SetShapeRect(r);
  Chart1->Invalidate();
}

// A click on the shape is the shape's: the chart does not also start a zoom.
void TCustomShape::Chart1MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Button)
  Q_UNUSED(Shift)
  if (FShape && PointInsideRect(FShape->ShapeRect(), X, Y)) {
    ShowMessage(QStringLiteral("Touche!"));
    // Set only for a hit; a click elsewhere is left to the chart's own mouse handling.
    Chart1->SetCancelMouse(true);
  }
}

void TCustomShape::Chart1MouseMove(TShiftState Shift, int X, int Y) {
  Q_UNUSED(Shift)
  const TCursor c = FShape && PointInsideRect(FShape->ShapeRect(), X, Y) ? crHandPoint : crDefault;
  Chart1->SetCursor(c);
  // Both cursor settings receive the same value, so they agree after each mouse move.
  Chart1->SetOriginalCursor(c);
}

void TCustomShape::Button1Click() {
  ShowShapeEditorDialog(Self(), FShape);
  // The dialog may have changed the shape, and the chart has to be drawn again to show it.
  Chart1->Invalidate();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(JovCustomShape, Pages::TCustomShape)

#include "JovCustomShape.moc"
