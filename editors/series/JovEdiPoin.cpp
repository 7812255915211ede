// The pointer editor.
#include "JovEdiPoin.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "JovBrushDlg.h"
#include "JovEdiGrad.h"
#include "JovEdiSeri.h"
#include "JovProcs.h"

namespace {

// Draws each style item as its marker and its name.
class TPointerStyleDelegate : public QStyledItemDelegate {
 public:
  // The editor is also the Qt parent, so the delegate is destroyed along with the editor it points
  // to.
  explicit TPointerStyleDelegate(TSeriesPointerEditor* Editor) : QStyledItemDelegate(Editor), FEditor(Editor) {}
  // DrawStyleItem needs a TCanvas, so the item is drawn into an image of its own size, with its
  // corner at 0,0, and the image is then copied to the item's place. An empty rectangle is left
  // out first, as it would give an image without pixels.
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    const QRect r = Option.rect;
    if (r.width() <= 0 || r.height() <= 0) return;
    const bool selected = Option.state & QStyle::State_Selected;
    QImage item(r.size(), QImage::Format_RGB32);
    TCanvas canvas;
    canvas.SetTarget(&item);
    FEditor->DrawStyleItem(&canvas, TRect(0, 0, r.width(), r.height()), Index.row(),
                           QColorToColor(Option.palette.color(selected ? QPalette::Highlight : QPalette::Base)),
                           QColorToColor(Option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text)));
    // Detached before the image is read, and before the image goes out of scope.
    canvas.SetTarget(nullptr);
    Painter->drawImage(r.topLeft(), item);
  }
  // Leaves room for the marker before the text and for its height: a text item of 60 by 13 becomes
  // 76 by 16.
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    const QSize s = QStyledItemDelegate::sizeHint(Option, Index);
    return QSize(s.width() + 16, std::max(16, s.height()));
  }

 private:
  TSeriesPointerEditor* FEditor;
};

}  // namespace

TSeriesPointerEditor::TSeriesPointerEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("SeriesPointerEditor"));
  SetCaption(QStringLiteral("Pointer"));
  GPPoint = new QGroupBox(this);
  GPPoint->setObjectName(QStringLiteral("GPPoint"));
  CBDrawPoint = NewCheckBox(QStringLiteral("CBDrawPoint"), QStringLiteral("&Visible"), GPPoint);
  CB3dPoint = NewCheckBox(QStringLiteral("CB3dPoint"), QStringLiteral("&3D"), GPPoint);
  CBPoDark = NewCheckBox(QStringLiteral("CBPoDark"), QStringLiteral("Dar&k 3D"), GPPoint);
  CBInflate = NewCheckBox(QStringLiteral("CBInflate"), QStringLiteral("Inflate &Margins"), GPPoint);
  UDPointHorizSize = new TJovUpDown(GPPoint, QStringLiteral("UDPointHorizSize"), QStringLiteral("SEPointHorizSize"), 1, 1000);
  SEPointHorizSize = UDPointHorizSize->Edit();
  Label1 = NewBuddyLabel(QStringLiteral("Label1"), QStringLiteral("&Width:"), UDPointHorizSize, GPPoint);
  UDPointVertSize = new TJovUpDown(GPPoint, QStringLiteral("UDPointVertSize"), QStringLiteral("SEPointVertSize"), 1, 1000);
  SEPointVertSize = UDPointVertSize->Edit();
  Label2 = NewBuddyLabel(QStringLiteral("Label2"), QStringLiteral("&Height:"), UDPointVertSize, GPPoint);
  // The row number is cast straight to TSeriesPointerStyle, both when a style is chosen and when
  // it is drawn. The names must therefore stay in the order of that enum.
  CBStyle = NewComboFlat(QStringLiteral("CBStyle"),
                         {QStringLiteral("Square"), QStringLiteral("Circle"), QStringLiteral("Triangle"),
                          QStringLiteral("Down Triangle"), QStringLiteral("Cross"), QStringLiteral("Diagonal Cross"),
                          QStringLiteral("Star"), QStringLiteral("Diamond"), QStringLiteral("Small Dot"),
                          QStringLiteral("Nothing"), QStringLiteral("Left Triangle"), QStringLiteral("Right Triangle")},
                         GPPoint);
  CBStyle->setMaxVisibleItems(12);
  CBStyle->SetItemHeight(16);
  CBStyle->setItemDelegate(new TPointerStyleDelegate(this));
  CBStyle->setIconSize(QSize(12, 16));
  Label3 = NewBuddyLabel(QStringLiteral("Label3"), QStringLiteral("&Style:"), CBStyle, GPPoint);
  GroupBox1 = new QGroupBox(GPPoint);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  BPointFillColor = NewButton(QStringLiteral("BPointFillColor"), QStringLiteral("&Pattern..."), GroupBox1);
  CBDefBrushColor = NewCheckBox(QStringLiteral("CBDefBrushColor"), QStringLiteral("&Default"), GroupBox1);
  BPoinPenCol = NewPenButton(QStringLiteral("BPoinPenCol"), QStringLiteral("B&order..."), GroupBox1);
  auto* colours = new QGridLayout(GroupBox1);
  colours->addWidget(BPointFillColor, 0, 0);
  colours->addWidget(CBDefBrushColor, 0, 1);
  colours->addWidget(BPoinPenCol, 1, 0);
  auto* point = new QGridLayout(GPPoint);
  // Tight enough to fit the chart editor's series page.
  point->setContentsMargins(6, 4, 6, 4);
  point->setVerticalSpacing(2);
  point->addWidget(CBDrawPoint, 0, 0, 1, 2);
  point->addWidget(CB3dPoint, 1, 0, 1, 2);
  point->addWidget(CBPoDark, 2, 0, 1, 2);
  point->addWidget(CBInflate, 3, 0, 1, 2);
  point->addWidget(Label3, 0, 2);
  point->addWidget(CBStyle, 0, 3);
  point->addWidget(Label1, 1, 2);
  point->addWidget(UDPointHorizSize, 1, 3);
  point->addWidget(Label2, 2, 2);
  point->addWidget(UDPointVertSize, 2, 3);
  point->addWidget(GroupBox1, 3, 2, 2, 2);
  point->setColumnStretch(4, 1);
  CBColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("&Color Each "), this);
  BGradient = NewButton(QStringLiteral("BGradient"), QStringLiteral("&Gradient..."), this);
  BOk = NewButton(QStringLiteral("BOk"), QStringLiteral("OK"), this);
  BOk->setDefault(true);
  // Hidden when the editor is a page inside another form; ShowPointerEditor shows it again for the
  // modal dialog.
  BOk->hide();
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(CBColorEach);
  bottom->addWidget(BGradient);
  bottom->addStretch();
  bottom->addWidget(BOk);
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(4, 4, 4, 4);
  main->setSpacing(4);
  main->addWidget(GPPoint);
  main->addLayout(bottom);
  main->addStretch();

  // VisibilityRule both writes the pointer's visibility and enables the other controls, so Apply
  // is not used here.
  connect(CBDrawPoint, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBDrawPoint->isChecked();
            if (FShowing && FPointer) VisibilityRule(On);
          }));
  connect(CB3dPoint, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CB3dPoint->isChecked();
            Apply([On](TSeriesPointer* P) { P->SetDraw3D(On); });
            // Dark 3D makes sense only with 3D on, so it follows this box at once. While the form
            // fills, ThreeDRule does this instead.
            if (FShowing) CBPoDark->setEnabled(On && CB3dPoint->isEnabled());
          }));
  connect(CBPoDark, &QCheckBox::toggled, this, [this](bool On) { Apply([On](TSeriesPointer* P) { P->SetDark3D(On); }); });
  connect(CBInflate, &QCheckBox::toggled, this,
          [this](bool On) { Apply([On](TSeriesPointer* P) { P->SetInflateMargins(On); }); });
  connect(UDPointHorizSize, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDPointHorizSize->value();
            Apply([V](TSeriesPointer* P) { P->SetHorizSize(V); });
          }));
  connect(UDPointVertSize, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDPointVertSize->value();
            Apply([V](TSeriesPointer* P) { P->SetVertSize(V); });
          }));
  // activated comes from the user's choice only, so setCurrentIndex in FormShow does not write the
  // style. ThreeDRule follows because not every style can be drawn in 3D.
  connect(CBStyle, &QComboBox::activated, this, GuardedSlot(this, [this] {
            const int I = CBStyle->currentIndex();
            Apply([I](TSeriesPointer* P) { P->SetStyle(TSeriesPointerStyle(I)); });
            ThreeDRule();
          }));
  connect(BPointFillColor, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (!FPointer) return;
            ShowBrushEditor(Self(), FPointer->Brush());
            // The dialog may have changed the colour to or from the default, so the box and the
            // icons are read again from the pointer.
            DefaultColorRule();
            UpdateStyleIcons();
          }));
  // The pen button runs its dialog first.
  connect(BPoinPenCol, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            DefaultColorRule();
            UpdateStyleIcons();
          }));
  // Checking makes the brush and the pen use the default colour. Unchecking gives the pen black if
  // it was still on the default and leaves the brush alone. That is enough for DefaultColorRule to
  // show the box unchecked, since it asks for both. A pen that already has another colour keeps
  // it.
  connect(CBDefBrushColor, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBDefBrushColor->isChecked();
            Apply([On](TSeriesPointer* P) {
              if (On) {
                P->Brush()->SetColor(clDefault);
                P->Pen()->SetColor(clDefault);
              } else if (P->Pen()->Color() == clDefault) {
                P->Pen()->SetColor(clBlack);
              }
            });
            BPoinPenCol->update();
            UpdateStyleIcons();
          }));
  connect(CBColorEach, &QCheckBox::toggled, this, [this](bool On) {
    if (FShowing && FSeries) FSeries->SetColorEachPoint(On);
  });
  connect(BGradient, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FPointer) ShowGradientEditorEx(Self(), FPointer->Gradient(), !FPointer->OwnGradientEnd(), false);
          }));
  connect(BOk, &QPushButton::clicked, this, [this] { CloseModalForm(this, mrOk); });
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TSeriesPointerEditor::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  SetAlign(alClient);
}

// The common gate for writes to the pointer: the edit runs only once the form is filled and while
// the pointer still exists.
void TSeriesPointerEditor::Apply(const std::function<void(TSeriesPointer*)>& Edit) {
  if (FShowing && FPointer) Edit(FPointer.data());
}

// The tag may be a pointer or a series that has one. FShowing is false while the controls fill, so
// their signals write nothing, and it stays false if no pointer is found.
void TSeriesPointerEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  QObject* tag = FormTag(this);
  if (!tag) return;
  FShowing = false;
  if (auto* p = qobject_cast<TSeriesPointer*>(tag)) {
    FPointer = p;
    // Forgets a series from an earlier showing, so the colour each box has nothing to write to.
    FSeries = nullptr;
    CBColorEach->hide();
  } else if (auto* s = qobject_cast<TChartSeries*>(tag)) {
    FSeries = s;
    // Read as a Qt property, so any series class with a "Pointer" property works without being
    // known here. A series without one gives nullptr and the filling ends below.
    FPointer = s->property("Pointer").value<TSeriesPointer*>();
    CBColorEach->setChecked(s->ColorEachPoint());
  }
  TSeriesPointer* P = FPointer.data();
  if (!P) return;
  CBStyle->setCurrentIndex(int(P->Style()));  // the 3D rules read the style shown
  VisibilityRule(P->Visible());
  CBDrawPoint->setChecked(P->Visible());
  CB3dPoint->setChecked(P->Draw3D());
  // Called again although VisibilityRule may have done so already, because the dark box depends on
  // the 3D box that was set just now.
  ThreeDRule();
  UDPointHorizSize->setValue(P->HorizSize());
  UDPointVertSize->setValue(P->VertSize());
  CBInflate->setChecked(P->InflateMargins());
  CBPoDark->setChecked(P->Dark3D());
  DefaultColorRule();
  BPoinPenCol->LinkPen(P->Pen());
  UpdateStyleIcons();
  if (!P->SizeEditable()) HideSizeControls();
  ApplyTranslationHook(this);
  FShowing = true;
}

void TSeriesPointerEditor::HideSizeControls() {
  ShowControls(false, {Label1, Label2, UDPointHorizSize, UDPointVertSize});
}

// 3D is offered only if the chart itself is in 3D and the style has a 3D form. Squares and the up
// and down triangles have one on every canvas, a circle only on a true 3D canvas. The left and
// right triangles, for example, leave both boxes disabled.
void TSeriesPointerEditor::ThreeDRule() {
  TSeriesPointer* P = FPointer.data();
  bool can = false;
  if (P) {
    TCustomJovPanel* chart = P->Chart();
    if (chart && chart->View3D()) {
      // The style shown in the combo counts; with nothing selected (-1) the pointer's own style is
      // used.
      const auto style = CBStyle->currentIndex() < 0 ? P->Style() : TSeriesPointerStyle(CBStyle->currentIndex());
      can = style == psRectangle || style == psTriangle || style == psDownTriangle ||
            (style == psCircle && chart->Canvas() && chart->Canvas()->IsTrue3D());
    }
  }
  CB3dPoint->setEnabled(can && CBDrawPoint->isChecked());
  // Comes second because it reads the enabled state that the line above has just set.
  CBPoDark->setEnabled(CB3dPoint->isEnabled() && CB3dPoint->isChecked());
}

// Brings the pointer, the box and the other controls to the same state. The pointer is written
// only if it differs, so the call from FormShow, which passes the pointer's own value, changes
// nothing in it.
void TSeriesPointerEditor::VisibilityRule(bool Visible) {
  if (FPointer && FPointer->Visible() != Visible) FPointer->SetVisible(Visible);
  {
    // Without the blocker a change of the box would call this method again through its handler.
    const QSignalBlocker block(CBDrawPoint);
    CBDrawPoint->setChecked(Visible);
  }
  if (Visible) {
    // ThreeDRule reads CBDrawPoint, so the box has to be set before this call.
    ThreeDRule();
  } else {
    CB3dPoint->setEnabled(false);
    CBPoDark->setEnabled(false);
  }
  SetControlsEnabled(Visible, QList<QWidget*>{CBInflate, SEPointHorizSize, UDPointHorizSize, SEPointVertSize, UDPointVertSize,
                               BPointFillColor, CBStyle, BPoinPenCol, CBDefBrushColor});
}

// Checked only if both colours are the default; one colour of its own in either the brush or the
// pen is enough to uncheck it. The blocker keeps the box from writing colours while it only shows
// them.
void TSeriesPointerEditor::DefaultColorRule() {
  if (!FPointer) return;
  const QSignalBlocker block(CBDefBrushColor);
  CBDefBrushColor->setChecked(FPointer->Brush()->Color() == clDefault && FPointer->Pen()->Color() == clDefault);
}

// Draws one style with the pointer's present brush and pen. It serves the items of the open list
// as well as the icons made by UpdateStyleIcons. A style outside the enum draws no marker, and one
// outside the list no text.
void TSeriesPointerEditor::DrawStyleItem(TCanvas* Canvas, const TRect& Rect, int Style, TColor Background,
                                         TColor TextColor) {
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Brush()->SetColor(Background);
  Canvas->FillRect(Rect);
  TSeriesPointer* P = FPointer.data();
  if (P && Style >= 0 && Style <= int(psRightTriangle)) {
    TJovCanvas3D canvas;
    canvas.AttachCanvas(Canvas);
    TColor color = P->Brush()->Color();
    // A default brush takes the colour of the series. A pointer without a series keeps clDefault.
    if (color == clDefault && P->ParentSeries()) color = P->ParentSeries()->SeriesColor();
    P->PrepareCanvas(&canvas, color);
    const auto style = TSeriesPointerStyle(Style);
    // Drawn with the pen alone: they still show without one.
    if (!P->Pen()->Visible() && (style == psCross || style == psDiagCross || style == psStar || style == psSmallDot)) {
      canvas.Pen()->SetStyle(psSolid);
      canvas.Pen()->SetWidth(1);
      canvas.Pen()->SetColor(color);
    }
    // The centre is 6 right and 8 down with a size of 4 each way, so the marker spans about 2 to
    // 10 across. That is the middle of a 12 by 16 icon and ends before the text at 14.
    P->DrawPointer(&canvas, false, Rect.Left + 6, Rect.Top + 8, 4, 4, color, style);
    // Both canvases are separated before the local one is destroyed.
    canvas.AttachCanvas(nullptr);
  }
  // A clear brush keeps the text from painting its own background over the item.
  Canvas->Brush()->SetStyle(bsClear);
  Canvas->Font()->SetColor(TextColor);
  if (Style >= 0 && Style < CBStyle->count()) Canvas->TextOut(Rect.Left + 14, Rect.Top + 2, CBStyle->itemText(Style));
}

// Makes the icons anew from the pointer. Call it after each change of the brush or the pen, as the
// icons are pictures and do not follow by themselves.
void TSeriesPointerEditor::UpdateStyleIcons() {
  if (!FPointer) return;
  const TColor back = QColorToColor(CBStyle->palette().color(QPalette::Button));
  for (int i = 0; i < CBStyle->count(); ++i) {
    QImage icon(12, 16, QImage::Format_RGB32);
    TCanvas canvas;
    canvas.SetTarget(&icon);
    // The marker alone: the text falls outside the icon.
    DrawStyleItem(&canvas, TRect(0, 0, 12, 16), i, back, back);
    canvas.SetTarget(nullptr);
    CBStyle->setItemIcon(i, QIcon(QPixmap::fromImage(icon)));
  }
  CBStyle->update();
}

// Runs the editor as a modal dialog for a pointer alone. The tag must be set before the form is
// shown, because FormShow takes the pointer from it. The freer destroys the form on every way out.
void ShowPointerEditor(TComponent* Owner, TSeriesPointer* Pointer) {
  auto* e = CreateDialogForm<TSeriesPointerEditor>(Owner);
  TFormFreer freer{e};
  e->SetCaption(QStringLiteral("Pointer"));
  SetFormTag(e, Pointer);
  ShowControls(false, {e->CBInflate, e->CBColorEach});
  e->BOk->show();
  ApplyTranslationHook(e);
  ShowModalForm(e);
}

// Works only for an editor that sits on the chart editor's series page. With no editor, or one
// owned by something else, it adds nothing and returns nullptr, so callers must check the result.
TForm* AddPointerEditorTab(TForm* Editor, QObject* Item, const QString& Caption) {
  auto* page = Editor ? qobject_cast<TFormJovSeries*>(Editor->OwnerForm()) : nullptr;
  if (!page) return nullptr;
  return page->InsertSeriesEditorTab(Editor, &TSeriesPointerEditor::staticMetaObject, 1, Caption, Item);
}

void InitializeJovEdiPoin() { RegisterClass(&TSeriesPointerEditor::staticMetaObject); }

void FinalizeJovEdiPoin() { UnRegisterClass(&TSeriesPointerEditor::staticMetaObject); }
