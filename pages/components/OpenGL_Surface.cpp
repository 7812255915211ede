// A surface lit by OpenGL whose values come from one of three formulas of four
// parameters; "Animate" walks the parameters to and fro while the chart turns, and the
// spot track bar narrows the light to a cone.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "ExtCtrls.h"
#include "GLPageCommon.h"
#include "JovGLCanvas.h"
#include "JovSurfa.h"
#include "System.h"

namespace Pages {

// Fills a 21 by 21 grid with heights from F and shows it as an OpenGL surface. A parameter travels
// from its scroll bar through ScrollBarChange into A, B, C or D, and Recompute then refills the
// series. The timer takes the same path: Timer1Timer moves the bars, recomputes once and turns the
// chart by a degree. Whether it runs follows CheckBox1, which showing the page reads and hiding it
// unticks. FormCreate sets the starting values and needs the controls built by the constructor.
class TOpenGLSurface : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TOpenGLSurface(TComponent* AOwner);

  TJovCommander* JovCommander1;
  TSurfaceSeries* Series1;
  TTimer* Timer1;
  TJovOpenGL* JovOpenGL1;
  QFrame* Panel2;
  QScrollBar* ScrollBar2;
  QScrollBar* ScrollBar3;
  QScrollBar* ScrollBar4;
  QScrollBar* ScrollBar5;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QGroupBox* RadioGroup1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;
  QCheckBox* CheckBox5;
  QCheckBox* CheckBox6;
  QCheckBox* CheckBox7;
  QSlider* TrackBar1;

  // The bars hold hundredths: ScrollBarChange replaces one of these with its bar's position
  // divided by 100, so 32 gives 0.32. Until its bar moves, a parameter keeps its starting value.
  double A = 3, B = 10, C = 5, D = 1;
  int Formula = 0;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void Recompute();
  // The surface's value at (X, Z) by the chosen formula; a value that is no number
  // (C at 0 divides by zero) counts as 0.
  double F(int X, int Z) const;
  int RadioGroup1Index() const;

 protected:
  void hideEvent(QHideEvent* Event) override;

 private:
  QScrollBar* AddParameter(const QString& Name, const QString& Caption, int Min, int Max, int Position,
                           QLabel*& ValueLabel, const QString& ValueName);
  void ScrollBarChange(QScrollBar* Bar);
  // Set while code moves the bars: ScrollBarChange still stores the parameter but skips the
  // refill, and whoever set the flag calls Recompute once afterwards.
  bool FNoRecompute = false;
  // Bar units per tick, in the order A, B, C, D; the sign is the direction, which Timer1Timer
  // flips at the ends of the range.
  int FSteps[4] = {2, 2, 6, 6};
};

TOpenGLSurface::TOpenGLSurface(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A surface series rendered with OpenGL: the light gives every cell its shade, and"),
      QStringLiteral("the spot cut-off narrows the light to a cone of that many degrees. The values come"),
      QStringLiteral("from a formula of four parameters; \"Animate\" changes them step by step."),
      QStringLiteral("Example:  GLSpotCutOff = 30;  JovOpenGL1->Repaint();"),
  });
  JovCommander1 = AddCommander(this, Chart1);
  for (TCustomChartWall* wall : {static_cast<TCustomChartWall*>(Chart1->BackWall()),
                                 static_cast<TCustomChartWall*>(Chart1->BottomWall()),
                                 static_cast<TCustomChartWall*>(Chart1->LeftWall())})
    wall->SetSize(20);
  Chart1->BackWall()->SetColor(TColor(11976410));
  Chart1->BottomWall()->SetColor(TColor(10412523));
  Chart1->LeftWall()->SetColor(TColor(9097972));
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->SetChart3DPercent(90);
  Chart1->DepthAxis()->SetVisible(true);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetElevation(322);
  view->SetOrthogonal(false);
  view->SetPerspective(51);
  view->SetZoom(90);
  Chart1->SetView3DWalls(false);
  Chart1->SetColor(TColor(9143401));
  Series1 = AddSeries<TSurfaceSeries>(QStringLiteral("Series1"));
  Series1->SetNumXValues(15);
  Series1->SetNumZValues(15);
  Series1->SetPaletteSteps(64);
  Series1->SetStartColor(TColor(9093367));
  Series1->SetEndColor(TColor(15899661));
  Series1->SideBrush()->SetStyle(bsClear);

  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  // Enabled by the show handler: a page that is never shown animates nothing.
  Timer1->SetEnabled(false);
  // The handler keeps the timer off while it works, so this short interval asks for the next tick
  // soon after the last one ends.
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };

  JovOpenGL1 = new TJovOpenGL(Self());
  JovOpenGL1->SetName(QStringLiteral("JovOpenGL1"));
  JovOpenGL1->Light()->SetVisible(true);
  JovOpenGL1->Light1()->SetVisible(false);
  JovOpenGL1->Light2()->SetVisible(false);
  JovOpenGL1->SetJovPanel(Chart1);

  ScrollBar2 = AddParameter(QStringLiteral("ScrollBar2"), QStringLiteral("A"), 1, 100, 30, Label5, QStringLiteral("Label5"));
  ScrollBar3 = AddParameter(QStringLiteral("ScrollBar3"), QStringLiteral("B"), 1, 100, 100, Label6, QStringLiteral("Label6"));
  ScrollBar4 = AddParameter(QStringLiteral("ScrollBar4"), QStringLiteral("C"), -100, 100, 50, Label7, QStringLiteral("Label7"));
  ScrollBar5 = AddParameter(QStringLiteral("ScrollBar5"), QStringLiteral("D"), -100, 100, 100, Label8, QStringLiteral("Label8"));
  Panel2 = AddStrip(this, QStringLiteral("Panel2"));
  RadioGroup1 = new QGroupBox(QStringLiteral("Formula:"), Panel2);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  auto* radios = new QHBoxLayout(RadioGroup1);
  radios->setContentsMargins(4, 0, 4, 0);
  for (int i = 0; i < 3; ++i) {
    auto* radio = new QRadioButton(QStringLiteral("Sample %1").arg(i + 1), RadioGroup1);
    // RadioGroup1Index finds the buttons by this name, so the pattern and the count of three must
    // agree there.
    radio->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    // Set before the signal is connected: a toggle here would reach Recompute, which reads
    // CheckBox2, and that box is created further down.
    radio->setChecked(i == 0);
    radios->addWidget(radio);
    connect(radio, &QRadioButton::toggled, this, GuardedSlot(this, [this, radio] {
              // Choosing a sample toggles two buttons, the old and the new one; going on for the
              // ticked one alone recomputes once.
              if (!radio->isChecked()) return;
              Formula = RadioGroup1Index();
              Recompute();
            }));
  }
  RadioGroup1->setFlat(true);
  AddToStrip(Panel2, RadioGroup1);

  QFrame* panel3 = AddStrip(this, QStringLiteral("Panel3"), Panel2);
  auto check = [](QFrame* Strip, QCheckBox*& Box, const char* Name, const char* Caption, bool Checked) {
    Box = new QCheckBox(QString::fromLatin1(Caption));
    Box->setObjectName(QString::fromLatin1(Name));
    Box->setChecked(Checked);
    AddToStrip(Strip, Box);
  };
  check(Panel2, CheckBox1, "CheckBox1", "&Animate !", true);
  check(Panel2, CheckBox2, "CheckBox2", "&Palette", false);
  check(Panel2, CheckBox3, "CheckBox3", "&Walls", false);
  check(panel3, CheckBox4, "CheckBox4", "&Borders", true);
  check(panel3, CheckBox5, "CheckBox5", "A&xes", true);
  check(panel3, CheckBox6, "CheckBox6", "&Solid", true);
  check(panel3, CheckBox7, "CheckBox7", "&Extra Light", true);
  TrackBar1 = AddTrackBar(panel3, QStringLiteral("TrackBar1"), QStringLiteral("Light &Spot:"), 0, 91, 91, 60);

  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Timer1->SetEnabled(CheckBox1->isChecked()); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            Series1->SetUsePalette(CheckBox2->isChecked());
            Series1->SetUseColorRange(!CheckBox2->isChecked());
          }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Chart1->SetView3DWalls(CheckBox3->isChecked()); }));
  connect(CheckBox4, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Series1->Pen()->SetVisible(CheckBox4->isChecked()); }));
  connect(CheckBox5, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Chart1->Axes()->SetVisible(CheckBox5->isChecked()); }));
  connect(CheckBox6, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Series1->SetWireFrame(!CheckBox6->isChecked()); }));
  connect(TrackBar1, &QSlider::valueChanged, this, GuardedSlot(this, [this] {
            // OpenGL accepts a cut-off from 0 to 90 degrees, or 180 for a light without a cone.
            // The bar's last position, 91, stands for the latter: 30 gives 30, 91 gives 180.
            GLSpotCutOff = TrackBar1->value() >= 91 ? 180 : TrackBar1->value();
            Chart1->Invalidate();
          }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnClose = [this](TObject*, TCloseAction&) { Timer1->SetEnabled(false); };
  // The spot is shared by every OpenGL chart of the program: the next page starts without.
  OnDestroy = [this](TObject*) {
    Timer1->SetEnabled(false);
    GLSpotCutOff = 180;
  };
}

// The signal is connected last because setRange and setValue can emit valueChanged while the bar's
// member is still unassigned; ScrollBarChange would then take the bar for D's. The value label
// stays empty until Recompute writes the number.
QScrollBar* TOpenGLSurface::AddParameter(const QString& Name, const QString& Caption, int Min, int Max,
                                         int Position, QLabel*& ValueLabel, const QString& ValueName) {
  auto* bar = new QScrollBar(Qt::Horizontal, Panel1);
  bar->setObjectName(Name);
  bar->setRange(Min, Max);
  bar->setValue(Position);
  bar->setFixedWidth(56);
  AddLabel(QStringLiteral("L") + Name, Caption, bar);
  AddControl(bar);
  ValueLabel = AddLabel(ValueName, QString());
  ValueLabel->setMinimumWidth(ValueLabel->fontMetrics().horizontalAdvance(QStringLiteral("-0.00")) + 2);
  connect(bar, &QScrollBar::valueChanged, this, GuardedSlot(this, [this, bar] { ScrollBarChange(bar); }));
  return bar;
}

void TOpenGLSurface::ScrollBarChange(QScrollBar* Bar) {
  const double value = Bar->value() / 100.0;
  if (Bar == ScrollBar2) A = value;
  else if (Bar == ScrollBar3) B = value;
  else if (Bar == ScrollBar4) C = value;
  else D = value;
  if (!FNoRecompute) Recompute();
}

int TOpenGLSurface::RadioGroup1Index() const {
  for (int i = 0; i < 3; ++i)
    if (RadioGroup1->findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item%1").arg(i))->isChecked()) return i;
  return -1;
}

void TOpenGLSurface::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  A = 3;
  B = 10;
  C = 5;
  D = 1;
  FSteps[0] = FSteps[1] = 2;
  FSteps[2] = FSteps[3] = 6;
  Formula = 0;
  FNoRecompute = true;
  // The bar was built at 50, so this is a real change and its signal takes C from 5 to 1; an
  // unchanged position would emit nothing. The refill waits for the Recompute below.
  ScrollBar4->setValue(100);  // C := 1
  FNoRecompute = false;
  SetOpenGLActive(this, JovOpenGL1, true);
  Recompute();
}

void TOpenGLSurface::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  Timer1->SetEnabled(CheckBox1->isChecked());
}

void TOpenGLSurface::hideEvent(QHideEvent* Event) {
  Timer1->SetEnabled(false);
  // Stopping the timer is not enough: Timer1Timer and FormShow set it from this box, so the box
  // must be unticked too. After a hide the page returns standing still.
  const QSignalBlocker block(CheckBox1);
  CheckBox1->setChecked(false);
  TBaseForm::hideEvent(Event);
}

double TOpenGLSurface::F(int X, int Z) const {
  double y = 0;
  switch (Formula) {
    case 0: {
      // Scales -10..10 to about -3.33..3.33. With A = 3, B = 10, C = 5, D = 1 this is the
      // well-known peaks function. At X = Z = 0 with C = 1 instead, the middle term is 0 and y = 3
      // * exp(-1) - exp(-1) / 3, about 0.98.
      const double x = X / 3.0, z = Z / 3.0;
      y = A * (D - z) * (D - z) * std::exp(-z * z - (x + D) * (x + D)) -
          B * (z / C - z * z * z - std::pow(x, 5)) * std::exp(-x * x - z * z) -
          (D / A) * std::exp(-x * x - (z + D) * (z + D));
      break;
    }
    case 1: {
      // Drawn anew for each point, so the sheet changes at each Recompute even when the parameters
      // stand still. The parameters merely shift the cosine's phase.
      const double r1 = Random(100), r2 = Random(100);
      const double t = X / 15.0 * r1 / 100;
      y = std::cos(t * t + Z / 15.0 * r2 / 100 + A * B * C * D);
      break;
    }
    // Taken for Formula 2. The grid becomes angles in radians: X = 10 gives px of about 2.09, Z =
    // 10 gives pz of about 0.70.
    default: {
      const double px = M_PI * X / 15, pz = M_PI * Z / 45;
      const double k = std::cos((px + C * D) * (px + C * D));
      y = std::cos(A * A + std::sin(px) * pz + std::sin(pz + B * B) * k * k);
      break;
    }
  }
  // In the first sample C = 0 makes z / C infinite, or not a number where z is 0, so the whole
  // sheet goes flat. Going down from 100 in sixes, C's bar passes from 4 to -2 and misses 0, but a
  // bar moved by hand can stop there.
  return std::isfinite(y) ? y : 0;
}

void TOpenGLSurface::Recompute() {
  Series1->Clear();
  for (int x = -10; x <= 10; ++x)
    for (int z = -10; z <= 10; ++z) Series1->AddXYZ(x, F(x, z), z);
  if (CheckBox2->isChecked()) Series1->SetPaletteSteps(32);
  Label5->setText(QString::number(A, 'f', 2));
  Label6->setText(QString::number(B, 'f', 2));
  Label7->setText(QString::number(C, 'f', 2));
  Label8->setText(QString::number(D, 'f', 2));
  Chart1->Axes()->SetFastCalculation(true);
}

// The timer is off during the step and set again from CheckBox1 at the end, so steps do not
// overlap; an exception on the way leaves the animation stopped.
void TOpenGLSurface::Timer1Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  Timer1->SetEnabled(false);
  FNoRecompute = true;
  QScrollBar* bars[4] = {ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5};
  for (int i = 0; i < 4; ++i) {
    // A step that would leave the range is not taken; the bar rests for one tick and turns back.
    // From 100 with step 6, 106 is too high, so the step becomes -6 and the next tick gives 94.
    const int next = bars[i]->value() + FSteps[i];
    if (next < bars[i]->minimum() || next > bars[i]->maximum())
      FSteps[i] = -FSteps[i];
    else
      bars[i]->setValue(next);
  }
  FNoRecompute = false;
  Recompute();
  TView3DOptions* view = Chart1->View3DOptions();
  int rotation = view->Rotation() + 1;
  if (rotation > 360) rotation -= 360;
  view->SetRotation(rotation);
  Timer1->SetEnabled(CheckBox1->isChecked());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(OpenGL_Surface, Pages::TOpenGLSurface)
#include "OpenGL_Surface.moc"
