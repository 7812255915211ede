// The surface page: a 15 x 15 grid whose values come from the series' event, one of
// eight formulas chosen with the up-down, coloured singly, by range or by palette and
// drawn solid, as a wire frame or as dots; an animation that keeps changing it all.
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <cmath>

#include "JovProcs.h"
#include "JovSurfa.h"
#include "Page3DControls.h"
#include "SysUtils.h"

namespace Pages {

// A colour of the default series palette, at random.
TColor RandomPaletteColor() { return DefaultPaletteColor(Random(int(DefaultColorPalette.size()) - 1)); }

// Draws a surface whose heights are computed on demand: SurfaceSeries1 calls
// SurfaceSeries1GetYValue through OnGetYValue, and the value of UpDown1 picks the formula. A
// change of UpDown1 leads to Edit1Change, which has the series build its values anew. The timer
// works through the same controls as the user, so CBColorMode and UpDown1 also hold the state of
// the animation.
class TSurfaceSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSurfaceSeriesForm(TComponent* AOwner);

  TSurfaceSeries* SurfaceSeries1;
  TRotateTool* ChartTool1;
  QTimer* Timer1;
  QComboBox* CBColorMode;
  QComboBox* ComboBox1;
  QLabel* Label1;
  QLineEdit* Edit1;
  QSpinBox* UpDown1;
  QCheckBox* Animation1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void CBColorModeChange();
  void ComboBox1Change();
  void Edit1Change();
  void Animation1Click();
  void Timer1Timer();
  double SurfaceSeries1GetYValue(TChartSeries* Sender, int X, int Z);

 protected:
  // The animation runs only while the page is on screen.
  void hideEvent(QHideEvent* Event) override {
    // Animation1 stays as it is, so showEvent can tell whether to start the timer again.
    Timer1->stop();
    TBaseForm::hideEvent(Event);
  }
  void showEvent(QShowEvent* Event) override {
    TBaseForm::showEvent(Event);
    if (Animation1->isChecked()) Timer1->start();
  }
};

TSurfaceSeriesForm::TSurfaceSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The surface series draws a grid of X and Z values with a height Y for each node."),
      QStringLiteral("Options: a single colour, a colour range or a palette, the cell border and pattern,"),
      QStringLiteral("null values as holes, wire-frame and dots, sides, marks, gradients and inverted axes."),
      QStringLiteral("Drag the chart with the mouse to rotate it."),
      QStringLiteral("Example:  SurfaceSeries1->SetWireFrame(true);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Surface"));
  Chart1->Legend()->SetVisible(false);
  TJovGradient* g = Chart1->Gradient();
  g->SetVisible(true);
  g->SetStartColor(clGray);
  g->SetMidColor(TColor(8454143));
  g->SetEndColor(clWhite);
  Chart1->SetChart3DPercent(90);
  Chart1->DepthAxis()->SetVisible(true);
  TView3DOptions* v = Chart1->View3DOptions();
  v->SetElevation(348);
  v->SetRotation(329);
  v->SetPerspective(62);
  v->SetVertOffset(-20);
  v->SetZoom(60);
  v->SetOrthogonal(false);

  SurfaceSeries1 = AddSeries<TSurfaceSeries>(QStringLiteral("SurfaceSeries1"));
  SurfaceSeries1->SetNumXValues(15);
  SurfaceSeries1->SetNumZValues(15);
  SurfaceSeries1->SetUsePalette(true);
  SurfaceSeries1->SetUseColorRange(false);
  // Together with the two flags above this is the Strong Palette mode, the entry FormShow selects
  // in CBColorMode.
  SurfaceSeries1->SetPaletteStyle(psStrong);
  SurfaceSeries1->SideBrush()->SetStyle(bsClear);
  // The handler reads UpDown1, which is created further down, so the series must not ask for
  // heights before the constructor is through. Filling it in FormCreate keeps to that order.
  SurfaceSeries1->OnGetYValue = [this](TChartSeries* Sender, int X, int Z) {
    return SurfaceSeries1GetYValue(Sender, X, Z);
  };
  ChartTool1 = AddRotateTool(this);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1);

  // CBColorModeChange goes by the position of these entries, so a new or moved entry needs its
  // cases changed too.
  CBColorMode = AddComboBox(QStringLiteral("CBColorMode"),
                            {QStringLiteral("Single Color"), QStringLiteral("Color Range"),
                             QStringLiteral("Color Palette"), QStringLiteral("Strong Palette"),
                             QStringLiteral("Gray scale")});
  // The order matters here as well: ComboBox1Change switches on the index, 0 for Solid and Grid up
  // to 3 for Dots.
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"), {QStringLiteral("Solid and Grid"), QStringLiteral("Solid"),
                                                        QStringLiteral("Wireframe"), QStringLiteral("Dots")});
  // The range 1 to 8 has to match the numbered formulas in SurfaceSeries1GetYValue.
  const TUpDownEdit e = AddUpDownEdit(this, QStringLiteral("Edit1"), QStringLiteral("UpDown1"),
                                      QStringLiteral("Sa&mple:"), 1, 8, 1);
  Label1 = e.Label;
  Edit1 = e.Edit;
  UpDown1 = e.UpDown;
  Animation1 = AddCheckBox(QStringLiteral("Animation1"), QStringLiteral("&Animate"));
  // QComboBox emits activated only for a choice by the user, not for setCurrentIndex. Code that
  // changes the index and wants the effect has to call the handler itself, as Timer1Timer does.
  connect(CBColorMode, &QComboBox::activated, this, GuardedSlot(this, [this] { CBColorModeChange(); }));
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  // Unlike activated, textChanged also fires when code calls setValue, so the animation's change
  // of formula rebuilds the grid with no further call.
  connect(UpDown1, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(Animation1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Animation1Click(); }));
  connect(Timer1, &QTimer::timeout, this, GuardedSlot(this, [this] { Timer1Timer(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TSurfaceSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  SurfaceSeries1->FillSampleValues(30);
}

// Sets only what the two boxes show, since no handler runs for setCurrentIndex. Entries 3 and 0
// stand for the strong palette and for solid with grid.
void TSurfaceSeriesForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  CBColorMode->setCurrentIndex(3);
  ComboBox1->setCurrentIndex(0);
}

// Colour range and palette are two separate flags, so each mode sets both and at most one is left
// on; with neither, the single colour applies. An index of -1, when nothing is selected, changes
// nothing.
void TSurfaceSeriesForm::CBColorModeChange() {
  switch (CBColorMode->currentIndex()) {
    case 0:
      SurfaceSeries1->SetUseColorRange(false);
      SurfaceSeries1->SetUsePalette(false);
      break;
    case 1:
      SurfaceSeries1->SetUseColorRange(true);
      SurfaceSeries1->SetUsePalette(false);
      break;
    case 2:
    case 3:
    case 4: {
      static const TJovPaletteStyle Styles[] = {psPale, psStrong, psGrayScale};
      SurfaceSeries1->SetUseColorRange(false);
      SurfaceSeries1->SetUsePalette(true);
      // Subtracting 2 maps entries 2, 3 and 4 to positions 0, 1 and 2, so entry 4, Gray scale,
      // takes psGrayScale. The table must keep the order of the combo box.
      SurfaceSeries1->SetPaletteStyle(Styles[CBColorMode->currentIndex() - 2]);
      break;
    }
    default:
      break;
  }
}

void TSurfaceSeriesForm::ComboBox1Change() {
  switch (ComboBox1->currentIndex()) {
    case 0:
    case 1:
      SurfaceSeries1->SetWireFrame(false);
      SurfaceSeries1->SetDotFrame(false);
      // Solid and Grid differs from Solid only in the pen, which draws the cell borders.
      SurfaceSeries1->Pen()->SetVisible(ComboBox1->currentIndex() == 0);
      break;
    case 2:
      SurfaceSeries1->SetWireFrame(true);
      // Solid may have hidden the pen before, and a wire frame consists of nothing but its lines.
      SurfaceSeries1->Pen()->SetVisible(true);
      break;
    case 3:
      SurfaceSeries1->SetDotFrame(true);
      break;
    default:
      break;
  }
}

void TSurfaceSeriesForm::Edit1Change() { SurfaceSeries1->ReCreateValues(); }

double TSurfaceSeriesForm::SurfaceSeries1GetYValue(TChartSeries* Sender, int X, int Z) {
  Q_UNUSED(Sender)
  const double n = SurfaceSeries1->NumXValues();
  // Scales the grid indices so that index n becomes pi. With n = 15, X = 5 gives a = pi / 3 and X
  // = 15 gives a = pi.
  const double a = X * M_PI / n, b = Z * M_PI / n;
  auto sq = [](double v) { return v * v; };
  switch (UpDown1->value()) {
    case 1:
      // Uses the indices directly, not a and b. With n = 15 the divisors are 3 and 7.5, so X = 3
      // gives the cosine of 1 radian.
      return 0.5 * sq(std::cos(X / (0.2 * n))) + sq(std::cos(Z / (0.2 * n))) - std::cos(Z / (0.5 * n));
    case 2:
      return sq(std::cos(a)) * sq(std::sin(b));
    case 3:
      return std::cos(a * a) + std::sin(b * b);
    case 4:
      return sq(std::cos(a)) + sq(std::sin(b));
    case 5:
      return b * b * std::sin(a * b) - a;
    case 6:
      // The distance from the grid's origin, a cone: X = Z = 15 gives pi times the square root of
      // 2, about 4.44.
      return std::sqrt(a * a + b * b);
    case 7:
      // The cosine is even, so the absolute value changes nothing and this equals sin(a) * sin(b),
      // a single hump that is highest where a and b are both pi / 2.
      return std::cos(std::fabs(a - M_PI / 2)) * std::sin(b);
    case 8:
      return std::cos(std::fabs(a - M_PI / 2) * std::fabs(b - M_PI / 2));
    // A number without a formula gives a flat surface at height 0.
    default:
      return 0;
  }
}

void TSurfaceSeriesForm::Animation1Click() {
  // Seeds the random numbers, so the animation does not repeat the same course each time.
  Randomize();
  Timer1->setInterval(1);
  if (Animation1->isChecked())
    Timer1->start();
  else
    Timer1->stop();
}

// One step of the animation: a few settings change by chance, the formula moves on every time,
// from 8 back to 1. The timer is stopped for the length of the step, so its ticks cannot crowd in
// on a slow redraw.
void TSurfaceSeriesForm::Timer1Timer() {
  Timer1->stop();
  // True when the draw is below Percent; with draws from 0 to 99, chance(2) holds for 0 and 1.
  auto chance = [](int Percent) { return Random(100) < Percent; };
  if (chance(2)) Chart1->LeftAxis()->SetInverted(!Chart1->LeftAxis()->Inverted());
  if (chance(2)) Chart1->BottomAxis()->SetInverted(!Chart1->BottomAxis()->Inverted());
  if (chance(2)) Chart1->DepthAxis()->SetInverted(!Chart1->DepthAxis()->Inverted());
  if (chance(2)) {
    // The remainder wraps the index: with five entries, 4 is followed by 0.
    CBColorMode->setCurrentIndex((CBColorMode->currentIndex() + 1) % CBColorMode->count());
    CBColorModeChange();
  }
  TJovGradient* g = Chart1->Gradient();
  // At most one end of the gradient changes per tick. The end colour has its turn only when the
  // start colour was passed over, so its chance is 10 in 100 of the remaining 90, or 9 percent.
  if (chance(10))
    g->SetStartColor(RandomPaletteColor());
  else if (chance(10))
    g->SetEndColor(RandomPaletteColor());
  // The cast is unchecked, so every number drawn here must be a valid TGradientDirection.
  if (chance(5)) g->SetDirection(TGradientDirection(Random(7)));
  // Changes only colours that the current mode uses: the series colour for a single colour, the
  // start or end colour for a range. The palette modes, index 2 and up, have nothing to change
  // here.
  if (CBColorMode->currentIndex() == 0) {
    if (chance(15)) SurfaceSeries1->SetSeriesColor(RandomPaletteColor());
  } else if (CBColorMode->currentIndex() == 1) {
    if (chance(15))
      SurfaceSeries1->SetStartColor(RandomPaletteColor());
    else if (chance(15))
      SurfaceSeries1->SetEndColor(RandomPaletteColor());
  }
  if (chance(15)) SurfaceSeries1->Pen()->SetColor(RandomPaletteColor());
  // The next formula; the edit's change rebuilds the grid.
  UpDown1->setValue(UpDown1->value() >= UpDown1->maximum() ? UpDown1->minimum() : UpDown1->value() + 1);
  // Stopped meanwhile (the page hidden or the box unchecked): stays stopped.
  if (Animation1->isChecked() && isVisible()) Timer1->start();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Surface, Pages::TSurfaceSeriesForm)

#include "SeriesType_Surface.moc"
