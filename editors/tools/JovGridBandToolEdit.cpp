// The grid band tool's page.
#include "JovGridBandToolEdit.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "JovBrushDlg.h"
#include "JovDraw3D.h"
#include "JovTools.h"

// Builds two identical groups of controls, one per band, in FBand, where each group carries a
// pointer to the tool method that returns its band. The handlers, the painting and the show code
// reach the brush through BandOf, which asks the current tool each time, so nothing holds on to a
// band between calls. Edits go straight to the brush and the preview is then invalidated to
// repaint. FormShow loads the controls from the tool once the base page has run.
TGridBandToolEdit::TGridBandToolEdit(TComponent* AOwner) : TAxisToolEditor(AOwner) {
  setObjectName(QStringLiteral("GridBandToolEdit"));
  // The pen button comes from the axis page and has no use here, so it is hidden rather than
  // removed.
  BPen->setVisible(false);
  const QStringList buttons = {QStringLiteral("Band &1..."), QStringLiteral("Band &2...")};
  // The two captions differ in their mnemonic, Alt+C for the first band and Alt+K for the second.
  const QStringList backs = {QStringLiteral("Ba&ck..."), QStringLiteral("Bac&k...")};
  TGridBandBrush* (TGridBandTool::*getters[])() const = {&TGridBandTool::Band1, &TGridBandTool::Band2};
  for (int i = 0; i < 2; ++i) {
    TBandControls& c = FBand[i];
    const QString n = QString::number(i + 1);
    c.Band = getters[i];
    c.Preview = new TDraw3D(Self());
    // The digit at the end of this name matters: BuildBand reads it back to name the transparency
    // label, so Preview2 leads to LTransp2.
    c.Preview->SetName(QStringLiteral("Preview") + n);
    c.Preview->Widget()->setObjectName(QStringLiteral("Preview") + n);
    c.Preview->Widget()->setParent(this);
    c.Preview->Widget()->setFixedSize(50, 50);
    c.Preview->Widget()->setCursor(Screen()->Cursors(crJovHand));
    // The preview has no click signal in use here; its mouse events pass through eventFilter of
    // this page.
    c.Preview->Widget()->installEventFilter(this);
    c.Button = NewButton(QStringLiteral("BBand") + n, buttons[i], this);
    c.Back = NewColorButton(QStringLiteral("BBack") + n, backs[i], this);
    c.Transparency = new TJovUpDown(this, QStringLiteral("UDTransp") + n, QStringLiteral("ETransp") + n, 0, 100);
    BuildBand(c, TakeRows(3));
  }
  Preview1 = FBand[0].Preview;
  Preview2 = FBand[1].Preview;
  BBand1 = FBand[0].Button;
  BBand2 = FBand[1].Button;
  BBack1 = FBand[0].Back;
  BBack2 = FBand[1].Back;
  UDTransp1 = FBand[0].Transparency;
  UDTransp2 = FBand[1].Transparency;
  // The labels are created inside BuildBand and not kept in FBand, so they are looked up by name,
  // which works only after the loop.
  LTransp1 = findChild<QLabel*>(QStringLiteral("LTransp1"));
  LTransp2 = findChild<QLabel*>(QStringLiteral("LTransp2"));
}

// Lays out one band in three grid rows starting at Row, which the caller must have reserved, and
// connects its controls. With Row 4 the preview spans rows 4 to 6 and the transparency sits in row
// 6.
void TGridBandToolEdit::BuildBand(TBandControls& C, int Row) {
  const QString n = C.Preview->Name().right(1);
  auto* label = NewBuddyLabel(QStringLiteral("LTransp") + n, QStringLiteral("&Transparency:"), C.Transparency, this);
  // The preview at the left; its button level with its top, then the back colour and
  // the transparency under it.
  Grid->addWidget(C.Preview->Widget(), Row, 0, 3, 1, Qt::AlignTop);
  Grid->addWidget(C.Button, Row, 1, Qt::AlignLeft | Qt::AlignTop);
  Grid->addWidget(C.Back, Row + 1, 1, Qt::AlignLeft);
  auto* transp = new QHBoxLayout;
  transp->addWidget(label);
  transp->addWidget(C.Transparency);
  transp->addStretch(1);
  Grid->addLayout(transp, Row + 2, 1);
  // The handlers keep this pointer, which stays valid because C is an element of the member array
  // FBand and not a local copy.
  TBandControls* c = &C;
  C.Preview->OnAfterDraw = [this, c](TObject*) { PaintPreview(*c); };
  connect(C.Button, &QPushButton::clicked, this, GuardedSlot(Self(), [this, c] {
            if (TGridBandBrush* b = BandOf(*c)) {
              ShowBrushEditor(Self(), b);
              c->Preview->Invalidate();
            }
          }));
  // The colour button's own dialog runs first; the preview follows.
  connect(C.Back, &QPushButton::clicked, this, GuardedSlot(Self(), [c] { c->Preview->Invalidate(); }));
  connect(C.Transparency, &QSpinBox::valueChanged, this, GuardedSlot(Self(), [this, c] {
            TGridBandBrush* b = BandOf(*c);
            // Setting the spin box from FormShow also fires valueChanged; the Filling test keeps
            // that from being written back to the brush.
            if (b && !Filling()) b->SetTransparency(c->Transparency->value());
          }));
}

TGridBandTool* TGridBandToolEdit::Bands() const { return qobject_cast<TGridBandTool*>(Tool()); }

TGridBandBrush* TGridBandToolEdit::BandOf(const TBandControls& C) const {
  TGridBandTool* t = Bands();
  return t ? (t->*C.Band)() : nullptr;
}

void TGridBandToolEdit::PaintPreview(const TBandControls& C) {
  TGridBandBrush* b = BandOf(C);
  TCanvas3D* canvas = C.Preview->Canvas();
  // With no tool there is no brush to show, and nothing is drawn.
  if (!b || !canvas) return;
  // As the tool draws it: without a back colour of its own, the chart's back wall shows
  // between the hatches.
  TColor back = b->BackColor();
  if (back == clNone) {
    auto* chart = qobject_cast<TCustomChart*>(Bands()->ParentChart());
    back = chart && chart->BackWall() ? chart->BackWall()->Color() : C.Preview->Color();
  }
  canvas->SelectBrushColors(b, b->Color(), back);
  // A clear pen leaves the fill without an outline. The rectangle is drawn one pixel inside the
  // bounds, so 0,0,50,50 becomes 1,1,49,49.
  canvas->Pen()->SetStyle(psClear);
  TRect r = C.Preview->ChartBounds();
  canvas->FillRectangle(TRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
}

// Turns a left button release on either preview into a colour choice for that band. The event is
// consumed even when there is no band; other events go on to the base page.
bool TGridBandToolEdit::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton)
    for (TBandControls& c : FBand)
      if (Watched == c.Preview->Widget()) {
        ShowingExceptions(Self(), [&] {
          TGridBandBrush* b = BandOf(c);
          if (!b) return;
          b->SetColor(ShowColorDialog(this, b->Color()));
          c.Preview->Invalidate();
        });
        return true;
      }
  return TAxisToolEditor::eventFilter(Watched, Event);
}

// The base page must run first, since BandOf depends on the tool being set. Without a tool the
// controls keep what they had.
void TGridBandToolEdit::FormShow(TObject* Sender) {
  TAxisToolEditor::FormShow(Sender);
  for (TBandControls& c : FBand) {
    TGridBandBrush* b = BandOf(c);
    if (!b) continue;
    c.Back->LinkProperty(b, QStringLiteral("BackColor"));
    c.Transparency->setValue(b->Transparency());
    c.Preview->Invalidate();
  }
}

void InitializeJovGridBandToolEdit() { RegisterClass(&TGridBandToolEdit::staticMetaObject); }
