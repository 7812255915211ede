// The surface with holes: a 10 x 10 grid of cos(X / 10) * sin(Z / 10) whose four middle
// points can be added without colour, leaving a hole; an animation that sways the axes
// and breathes the depth. A page of its own layout: tool bar, control strip and chart.
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "Chart.h"
#include "Forms.h"
#include "JovCommander.h"
#include "JovSurfa.h"

namespace Pages {

// Shows a wave surface that can be filled whole or with a hole in the middle, and can sway its
// axes on a timer. Both fill buttons go through FillGrid, which rebuilds the series, and
// FormCreate opens the page with the hole. The timer is driven by the Animate check box and by the
// page's visibility, and each tick works out the axis ranges from the stored values, so the sway
// leaves the data alone.
class TSurfaceHolesForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSurfaceHolesForm(TComponent* AOwner);

  TJovCommander* JovCommander1;
  QFrame* Panel1;
  TChart* Chart1;
  TSurfaceSeries* Series1;
  QTimer* Timer1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  // The phase of the sway in degrees, moving in steps of 5 from 0 to 355.
  int Angle = 0;
  int Delta = 1;

  void FormCreate(TObject* Sender);
  void BitBtn1Click();
  void BitBtn2Click();
  void CheckBox1Click();
  void CheckBox2Click();
  void Timer1Timer();

 protected:
  void hideEvent(QHideEvent* Event) override {
    // The box stays ticked while the timer is stopped, which is how showEvent knows whether to
    // start it again.
    Timer1->stop();
    TForm::hideEvent(Event);
  }
  void showEvent(QShowEvent* Event) override {
    TForm::showEvent(Event);
    if (CheckBox1->isChecked()) Timer1->start();
  }

 private:
  void FillGrid(bool WithHole);
  // Names a control, appends it to the strip and returns it in its own type, so the result can go
  // straight into a typed member. Panel1 must already have its QHBoxLayout, as the cast is
  // unchecked.
  template <class T>
  T* Add(T* Control, const QString& Name) {
    Control->setObjectName(Name);
    static_cast<QHBoxLayout*>(Panel1->layout())->addWidget(Control);
    return Control;
  }
};

namespace {
// The tiled background: a small pattern of our own, drawn here.
void SetTiledBackground(TChart* Chart) {
  TBitmap tile;
  tile.SetSize(16, 16);
  TCanvas* c = tile.Canvas();
  c->Brush()->SetColor(TColor(0xF0E8E0));
  c->FillRect(TRect(0, 0, 16, 16));
  c->Brush()->SetColor(TColor(0xE0D0C0));
  // Two 8 x 8 squares on the diagonal of the 16 x 16 tile turn into a checkerboard once the tile
  // is repeated.
  c->FillRect(TRect(0, 0, 8, 8));
  c->FillRect(TRect(8, 8, 16, 16));
  Chart->BackImage()->SetGraphic(&tile);
  Chart->SetBackImageMode(pbmTile);
}
}  // namespace

TSurfaceHolesForm::TSurfaceHolesForm(TComponent* AOwner) : TForm(AOwner) {
  resize(487, 364);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The chart is created first because the tool bar's SetPanel takes it, but its widget joins the
  // layout last and so sits at the bottom.
  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  Chart1->Widget()->setObjectName(QStringLiteral("Chart1"));

  JovCommander1 = new TJovCommander(this);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  JovCommander1->SetAlign(alTop);
  JovCommander1->SetLabelValues(false);
  layout->addWidget(JovCommander1);
  JovCommander1->SetPanel(Chart1);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(41);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  auto* strip = new QHBoxLayout(Panel1);
  strip->setContentsMargins(8, 2, 8, 2);
  strip->setSpacing(10);
  layout->addWidget(Panel1);
  Chart1->SetParentWidget(this);
  // The stretch of 1 gives the chart the height left over by the tool bar and the fixed strip.
  layout->addWidget(Chart1->Widget(), 1);

  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  SetTiledBackground(Chart1);
  Chart1->SetChart3DPercent(70);
  Chart1->View3DOptions()->SetPerspective(55);
  Chart1->View3DOptions()->SetZoom(70);
  Chart1->View3DOptions()->SetOrthogonal(false);

  Series1 = new TSurfaceSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(Chart1);
  // FormCreate replaces both sizes with 10 before the grid is filled.
  Series1->SetNumXValues(15);
  Series1->SetNumZValues(15);
  Series1->SetMidColor(TColor(8453888));
  Series1->SetEndColor(TColor(16744703));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1);

  BitBtn1 = Add(new QPushButton(QStringLiteral("&Normal"), Panel1), QStringLiteral("BitBtn1"));
  BitBtn2 = Add(new QPushButton(QStringLiteral("&With hole"), Panel1), QStringLiteral("BitBtn2"));
  CheckBox1 = Add(new QCheckBox(QStringLiteral("&Animate"), Panel1), QStringLiteral("CheckBox1"));
  // FillGrid enables the box, so the animation cannot be switched on by the user before the
  // surface has been filled.
  CheckBox1->setEnabled(false);
  CheckBox2 = Add(new QCheckBox(QStringLiteral("&Back wall"), Panel1), QStringLiteral("CheckBox2"));
  // The box reads as the opposite of the wall's transparency. It is set before its signal is
  // connected, so the wall is not written back.
  CheckBox2->setChecked(!Chart1->Walls()->Back()->Transparent());
  // The stretch after the last control takes up the spare width and keeps the controls at the
  // left.
  strip->addStretch(1);
  connect(BitBtn1, &QPushButton::clicked, this, GuardedSlot(this, [this] { BitBtn1Click(); }));
  connect(BitBtn2, &QPushButton::clicked, this, GuardedSlot(this, [this] { BitBtn2Click(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(Timer1, &QTimer::timeout, this, GuardedSlot(this, [this] { Timer1Timer(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TSurfaceHolesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Angle = 0;
  Delta = 1;
  Series1->SetNumXValues(10);
  Series1->SetNumZValues(10);
  Chart1->LeftAxis()->SetIncrement(0.1);
  Chart1->BottomAxis()->SetIncrement(1);
  Chart1->BottomAxis()->SetLabelsSeparation(0);
  BitBtn2Click();
}

void TSurfaceHolesForm::FillGrid(bool WithHole) {
  CheckBox1->setEnabled(true);
  // Without this, each click on a button would add another 100 points on top of the old ones.
  Series1->Clear();
  for (int x = 1; x <= 10; ++x)
    for (int z = 1; z <= 10; ++z) {
      // Dividing by 10.0 keeps the fraction, where integer division would give 0 for 1 to 9. At x
      // = 5 and z = 5 the height is cos(0.5) * sin(0.5), about 0.42. The hole's points keep such
      // heights too and differ only in having clNone as their colour.
      const double y = std::cos(x / 10.0) * std::sin(z / 10.0);
      if (!WithHole)
        Series1->AddXYZColor(x, y, z, QString(), clDefault);
      else if ((x == 5 || x == 6) && (z == 5 || z == 6))
        Series1->AddXYZColor(x, y, z, QString(), clNone);
      else
        Series1->AddXYZ(x, y, z);
    }
}

void TSurfaceHolesForm::BitBtn1Click() { FillGrid(false); }
void TSurfaceHolesForm::BitBtn2Click() { FillGrid(true); }

void TSurfaceHolesForm::CheckBox1Click() {
  if (CheckBox1->isChecked())
    Timer1->start();
  else
    Timer1->stop();
}

void TSurfaceHolesForm::CheckBox2Click() { Chart1->Walls()->Back()->SetTransparent(!CheckBox2->isChecked()); }

void TSurfaceHolesForm::Timer1Timer() {
  Angle += 5;
  // 355 + 5 gives 360, which becomes 0, so one full sway takes 72 ticks.
  if (Angle >= 360) Angle = 0;
  const int percent = Chart1->Chart3DPercent() + Delta;
  Chart1->SetChart3DPercent(percent);
  if (percent < 5 || percent > 60) Delta = -Delta;
  // An empty series has no smallest or largest value from which to build the ranges below.
  if (Series1->Count() == 0) return;
  const double s = std::sin(Angle * M_PI / 180);
  // Both ends move by the same amount, so the axis slides without changing its length: for X from
  // 1 to 10 an angle of 90 gives 0 to 9. Starting from the series' values instead of the current
  // range keeps the shifts from adding up.
  Chart1->BottomAxis()->SetRange(Series1->XValues()->MinValue() - s, Series1->XValues()->MaxValue() - s);
  const double ymin = Series1->YValues()->MinValue(), ymax = Series1->YValues()->MaxValue();
  // The vertical shift is at most a tenth of the height. The cosine runs a quarter turn apart from
  // the sine above, so the surface moves round a loop and not along a line. With heights from
  // about 0.05 to 0.84, an angle of 0 shifts the axis down by about 0.08.
  const double t = (ymax - ymin) / 10 * std::cos(Angle * M_PI / 180);
  Chart1->LeftAxis()->SetRange(ymin - t, ymax - t);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Surface_Hole, Pages::TSurfaceHolesForm)

#include "Surface_Hole.moc"
