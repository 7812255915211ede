// The brush styles page: bars filled with pattern bitmaps, chosen from twelve buttons
// or in the brush dialog.
#include <QButtonGroup>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>

#include "Base.h"
#include "JovBrushDlg.h"
#include "Series.h"

namespace Pages {

class TBrushStyleForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBrushStyleForm(TComponent* AOwner);

  TBarSeries* Series1;
  QToolButton* SpeedButtons[12];
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void SpeedButton1Click(QToolButton* Sender);
  void Button1Click();
  // The glyph of a button, the pattern it puts in the bars' brush.
  TBitmap* Glyph(int Index) { return &FGlyphs[Index]; }

 private:
  TBitmap FGlyphs[12];
};

namespace {

// The form's first pattern: our own 16 x 16 one-bit bitmap, a small diamond lattice.
void FirstPattern(TBitmap* Bitmap) {
  QImage img(16, 16, QImage::Format_RGB32);
  img.fill(Qt::white);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if ((x + y) % 8 == 0 || (x - y + 16) % 8 == 0) img.setPixel(x, y, qRgb(0, 0, 0));
  Bitmap->SetImage(img);
  Bitmap->SetPixelFormat(pf1bit);
}

}  // namespace

TBrushStyleForm::TBrushStyleForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Pattern bitmaps in a brush's Image give brush styles beyond the standard hatches."),
      QStringLiteral("They are also chosen in the brush dialog. Click a button to fill the bars."),
      QStringLiteral("Example:  Series1->BarBrush()->Image()->LoadFromFile(\"pattern.bmp\");"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetColorWidth(35);
  Chart1->Legend()->Symbol()->SetWidth(35);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  Series1->BarPen()->SetWidth(2);
  TBitmap first;
  FirstPattern(&first);
  Series1->BarBrush()->Image()->SetGraphic(&first);

  // One group that may also be all up: a click on the button that is down puts it up.
  auto* group = new QButtonGroup(this);
  group->setExclusive(false);
  for (int i = 0; i < 12; ++i) {
    auto* b = new QToolButton(Panel1);
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setFixedSize(24, 24);
    b->setIconSize(QSize(16, 16));
    group->addButton(b);
    AddControl(b);
    SpeedButtons[i] = b;
    connect(b, &QToolButton::clicked, this, GuardedSlot(this, [this, b] { SpeedButton1Click(b); }));
  }
  SpeedButtons[3]->setChecked(true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Brush dialog..."));
  // Thirteen controls share the strip: the buttons close together, the dialog's whole.
  Panel1->layout()->setSpacing(2);
  Button1->setMinimumWidth(Button1->fontMetrics().horizontalAdvance(QStringLiteral("Brush dialog...")) + 20);
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TBrushStyleForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
  for (int i = 0; i < 12; ++i) {
    LoadBrushPattern(i, &FGlyphs[i]);
    SpeedButtons[i]->setIcon(QIcon(QPixmap::fromImage(FGlyphs[i].ToImage())));
  }
}

void TBrushStyleForm::SpeedButton1Click(QToolButton* Sender) {
  // Only one button of the group is down.
  for (QToolButton* b : SpeedButtons)
    if (b != Sender) b->setChecked(false);
  for (int i = 0; i < 12; ++i)
    if (SpeedButtons[i] == Sender) Series1->BarBrush()->Image()->SetGraphic(&FGlyphs[i]);
}

void TBrushStyleForm::Button1Click() { ShowBrushEditor(Self(), Series1->BarBrush()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Brush_Styles, Pages::TBrushStyleForm)

#include "Brush_Styles.moc"
