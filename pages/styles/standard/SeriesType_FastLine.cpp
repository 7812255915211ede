// The fast line page: two lines of a thousand points each, drawn the fastest way, with
// a speed test that zooms in and out sixty times.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Draws two lines of a thousand points and measures how long repeated zooming takes. The
// constructor sets up a bare chart, the two series and the controls, and the OnCreate hook sets
// the drawing options and adds the points. Each check box switches one option of the chart, so its
// effect on speed can be seen by running the test before and after.
class TFastLineForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFastLineForm(TComponent* AOwner);

  TFastLineSeries* FastLineSeries1;
  TFastLineSeries* FastLineSeries2;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void Button1Click();
};

TFastLineForm::TFastLineForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The fast line series is the fastest way to draw many points: it draws straight lines"),
      QStringLiteral("with one pen and skips points that fall on the pixel drawn before."),
      QStringLiteral("Example:  Chart1->Axes()->SetFastCalculation(true);"),
  });
  Chart1->SetView3D(false);
  Chart1->SetColor(clSilver);
  Chart1->SetBevelOuter(bvNone);
  Chart1->Title()->SetVisible(false);
  Chart1->Foot()->SetVisible(false);
  Chart1->Legend()->SetVisible(false);
  // The four margins are set by index, 0 to 3, to leave the lines nearly the whole chart.
  for (int i = 0; i < 4; ++i) Chart1->SetMargin(i, 1);
  Chart1->Walls()->Back()->SetTransparent(true);
  Chart1->Walls()->Back()->Pen()->SetVisible(false);
  Chart1->Zoom()->SetAnimated(true);
  Chart1->Zoom()->SetAnimatedSteps(15);

  FastLineSeries1 = AddSeries<TFastLineSeries>(QStringLiteral("FastLineSeries1"), clRed);
  FastLineSeries1->LinePen()->SetStyle(psDot);
  // The first line uses the top and right axes and the second keeps the default ones, so each has
  // its own scales.
  FastLineSeries1->SetHorizAxis(aTopAxis);
  FastLineSeries1->SetVertAxis(aRightAxis);
  FastLineSeries2 = AddSeries<TFastLineSeries>(QStringLiteral("FastLineSeries2"), clGreen);

  // The three boxes start checked to agree with the options that FormCreate turns on.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Buffered "), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("Draw &Axes"), true);
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Clip Points"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Test speed"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TFastLineForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->SetBufferedDisplay(true);
  Chart1->SetAxisVisible(true);
  Chart1->SetClipPoints(true);
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->Foot()->SetVisible(false);
  // Set before the loop, since it concerns how the value lists grow as points are added.
  ValueListGrowStep = 1000;
  Randomize();
  // Two noisy lines that cross in the middle.
  for (int i = 1; i <= 1000; ++i) {
    // The noise narrows towards the middle: for i = 1, a is 499 and r lies between -249 and 249;
    // for i = 499, a is 1 and r is 0, giving 501 and 499. Both lines get the same r, so they swing
    // up and down together.
    const int a = std::abs(500 - i);
    const int r = Random(a) - a / 2;
    FastLineSeries1->Add(1000 - i + r);
    FastLineSeries2->Add(r + i);
  }
  Chart1->Axes()->SetFastCalculation(true);
}

void TFastLineForm::CheckBox1Click() { Chart1->SetBufferedDisplay(CheckBox1->isChecked()); }

void TFastLineForm::CheckBox2Click() { Chart1->SetAxisVisible(CheckBox2->isChecked()); }

void TFastLineForm::CheckBox3Click() { Chart1->SetClipPoints(CheckBox3->isChecked()); }

// Each zoom draws the chart at once; the last drawing is the undone zoom.
void TFastLineForm::Button1Click() {
  qint64 elapsed = 0;
  {
    // Lives until the end of this block, so it is gone before the message opens.
    THourGlass hourGlass;
    // An animated zoom would draw steps in between, and the clock would count them too.
    Chart1->Zoom()->SetAnimated(false);
    QElapsedTimer clock;
    clock.start();
    for (int t = 0; t < 30; ++t) Chart1->ZoomByPercent(105);
    for (int t = 0; t < 30; ++t) Chart1->ZoomByPercent(95);
    elapsed = clock.elapsed();
    // Back to the constructor's setting, so that zooms after the test are animated again.
    Chart1->Zoom()->SetAnimated(true);
    Chart1->UndoZoom();
  }
  ShowMessage(QStringLiteral("Time to plot 2000 points\n61 times: \n%1 milliseconds.").arg(elapsed));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_FastLine, Pages::TFastLineForm)

#include "SeriesType_FastLine.moc"
