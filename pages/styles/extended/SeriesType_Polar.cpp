// The polar page: two polar series, one circled with rotated clockwise angle labels, a
// ring drawn after the chart at one point's radius of each, an animation that turns the
// two series in opposite directions, and a message naming the point clicked.
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Chart.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "JovCommander.h"
#include "JovEdit.h"
#include "JovPolar.h"
#include "SysUtils.h"

namespace Pages {

// Shows two polar series on one chart and builds its own strip, tool bar and layout in the
// constructor. FormCreate, run through OnCreate, fills the series; from then on the chart's
// OnAfterDraw adds a ring for each, and a click on either series leads to the same message
// handler. Timer1 drives the animation, which keeps no counters of its own: the axis increments
// hold its progress from one step to the next. The check box, showEvent and hideEvent together
// decide whether the timer runs, so a change to one of them has to respect the other two.
class TPolarForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPolarForm(TComponent* AOwner);

  QFrame* Panel1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  TJovCommander* JovCommander1;
  TChart* Chart1;
  TPolarSeries* PolarSeries1;
  TPolarSeries* PolarSeries2;
  TChartEditor* ChartEditor1;
  TTimer* Timer1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void PolarSeries1Click(TChartSeries* Sender, int ValueIndex);
  void Chart1AfterDraw(TObject* Sender);
  void Timer1Timer(TObject* Sender);

 protected:
  // The animation runs only while the page is on screen.
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
};

TPolarForm::TPolarForm(TComponent* AOwner) : TForm(AOwner) {
  resize(487, 364);
  QPalette face = palette();
  face.setColor(QPalette::Window, ColorToQColor(clBtnFace));
  setPalette(face);
  // Qt fills a child widget with its palette's Window colour only when this is on, so the colour
  // set above depends on it.
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // The control strip, as on the other pages.
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(41);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  auto* strip = new QHBoxLayout(Panel1);
  strip->setContentsMargins(8, 2, 8, 2);
  strip->setSpacing(10);
  // The tick is set before any slot is connected and so triggers nothing. The starting values
  // passed in must therefore agree with the settings the constructor gives the series and the
  // timer.
  auto addBox = [this, strip](const char* Name, const QString& Caption, bool Checked) {
    auto* box = new QCheckBox(Caption, Panel1);
    box->setObjectName(QString::fromLatin1(Name));
    box->setChecked(Checked);
    strip->addWidget(box);
    return box;
  };
  CheckBox1 = addBox("CheckBox1", QStringLiteral("&Animate !!!"), false);
  CheckBox2 = addBox("CheckBox2", QStringLiteral("&Circled"), true);
  CheckBox3 = addBox("CheckBox3", QStringLiteral("Transparent"), false);
  strip->addStretch(1);
  layout->addWidget(Panel1);

  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  Chart1->SetParentWidget(this);
  Chart1->Widget()->setObjectName(QStringLiteral("Chart1"));

  // The tool bar comes after Chart1 because SetPanel needs the chart, yet it enters the layout
  // before the chart's widget and so sits above it.
  JovCommander1 = new TJovCommander(this);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  JovCommander1->SetAlign(alTop);
  layout->addWidget(JovCommander1);
  JovCommander1->SetPanel(Chart1);
  layout->addWidget(Chart1->Widget(), 1);

  Chart1->SetView3D(false);
  // Hidden, but still in use: Timer1Timer changes the labels and rings through the increments of
  // the bottom and left axes.
  Chart1->SetAxisVisible(false);
  Chart1->Frame()->SetVisible(false);
  Chart1->SetView3DWalls(false);
  Chart1->Zoom()->SetAllow(false);
  Chart1->SetAllowPanning(pmNone);
  Chart1->SetBackColor(clWhite);
  Chart1->SetClipPoints(false);
  TChartTitle* title = Chart1->Title();
  title->Text()->SetText(QStringLiteral(" Wind Direction and Speed "));
  title->SetAlignment(taLeftJustify);
  title->Font()->SetStyle(TFontStyles(fsBold) | fsItalic);
  title->Frame()->SetColor(clRed);
  title->Frame()->SetWidth(4);
  title->Frame()->SetVisible(true);
  // A see-through title draws no frame.
  title->SetTransparent(false);
  title->SetColor(clWhite);
  TChartLegend* legend = Chart1->Legend();
  legend->SetAlignment(laBottom);
  legend->SetInverted(true);
  legend->SetColor(TColor(8454143));
  legend->Shadow()->SetBothSizes(4);
  TChartAxis* bottom = Chart1->BottomAxis();
  // The bottom axis gets a fixed range in place of one that follows the data. Its increment of 30
  // is where the animation starts counting.
  bottom->SetAutomatic(false);
  bottom->SetMaximum(992);
  bottom->SetMinimum(3);
  bottom->SetIncrement(30);
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };

  PolarSeries1 = new TPolarSeries(Self());
  PolarSeries1->SetName(QStringLiteral("PolarSeries1"));
  PolarSeries1->SetParentChart(Chart1);
  PolarSeries1->SetTitle(QStringLiteral("California"));
  PolarSeries1->SetCircled(true);
  PolarSeries1->SetAngleIncrement(30);
  PolarSeries1->Brush()->SetColor(clBlue);
  PolarSeries1->Brush()->SetStyle(bsDiagCross);
  PolarSeries1->Pen()->SetColor(clRed);
  PolarSeries1->SetCircleBackColor(TColor(8454143));
  PolarSeries1->SetCircleLabels(true);
  PolarSeries1->SetCircleLabelsRotated(true);
  PolarSeries1->SetClockWiseLabels(true);
  PolarSeries1->CircleLabelsFont()->SetColor(clPurple);
  PolarSeries1->CircleLabelsFont()->SetStyle(TFontStyles(fsBold) | fsItalic);
  PolarSeries1->CirclePen()->SetColor(clBlue);
  PolarSeries1->CirclePen()->SetStyle(psDot);
  PolarSeries1->CirclePen()->SetWidth(2);
  TSeriesPointer* pointer = PolarSeries1->Pointer();
  pointer->SetVisible(true);
  pointer->SetStyle(psRectangle);
  pointer->SetHorizSize(6);
  pointer->SetVertSize(6);
  pointer->Brush()->SetColor(clRed);
  pointer->Pen()->SetVisible(false);

  PolarSeries2 = new TPolarSeries(Self());
  PolarSeries2->SetName(QStringLiteral("PolarSeries2"));
  PolarSeries2->SetParentChart(Chart1);
  PolarSeries2->SetTitle(QStringLiteral("Catalonia"));
  PolarSeries2->SetCircled(true);
  PolarSeries2->SetColorEachPoint(true);
  PolarSeries2->SetAngleIncrement(30);
  PolarSeries2->Brush()->SetColor(TColor(65408));
  PolarSeries2->Pen()->SetColor(clBlue);
  // The variable is reused, so from here on it means the pointer of the second series.
  pointer = PolarSeries2->Pointer();
  pointer->SetVisible(true);
  pointer->SetStyle(psDiamond);
  pointer->SetHorizSize(5);
  pointer->SetVertSize(5);
  // Both series share one handler, which tells them apart by Sender; the mouse button, shift state
  // and position are dropped.
  for (TPolarSeries* series : {PolarSeries1, PolarSeries2})
    series->OnClick = [this](TChartSeries* Sender, int ValueIndex, TMouseButton, TShiftState, int, int) {
      PolarSeries1Click(Sender, ValueIndex);
    };

  ChartEditor1 = new TChartEditor(Self());
  ChartEditor1->SetName(QStringLiteral("ChartEditor1"));
  ChartEditor1->SetChart(Chart1);
  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  // Off at first, in step with the unticked Animate box.
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };

  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// The counts matter to Chart1AfterDraw, which wants more than 2 points in the first series and
// more than 5 in the second before it draws their rings.
void TPolarForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  PolarSeries1->FillSampleValues(20);
  PolarSeries2->FillSampleValues(25);
  PolarSeries1->SetCursor(crJovHand);
  PolarSeries2->SetCursor(crJovHand);
}

// Ticking the box while the page is hidden does not start the timer; showEvent reads the box later
// and starts it then.
void TPolarForm::CheckBox1Click() { Timer1->SetEnabled(CheckBox1->isChecked() && isVisible()); }

void TPolarForm::showEvent(QShowEvent* Event) {
  TForm::showEvent(Event);
  Timer1->SetEnabled(CheckBox1->isChecked());
}

void TPolarForm::hideEvent(QHideEvent* Event) {
  // The box keeps its tick, so the animation resumes when the page is shown again.
  Timer1->SetEnabled(false);
  TForm::hideEvent(Event);
}

// Acts on the first series alone; PolarSeries2 keeps the circled setting from the constructor.
void TPolarForm::CheckBox2Click() { PolarSeries1->SetCircled(CheckBox2->isChecked()); }

void TPolarForm::CheckBox3Click() {
  if (CheckBox3->isChecked()) {
    PolarSeries1->Brush()->SetStyle(bsClear);
    PolarSeries2->Brush()->SetStyle(bsClear);
  } else {
    // The old styles are not remembered but written out again, so the first must stay the same as
    // the one set in the constructor. Colours are left alone throughout.
    PolarSeries1->Brush()->SetStyle(bsDiagCross);
    PolarSeries2->Brush()->SetStyle(bsSolid);
  }
}

// The series' component name, not its title, says which one was clicked.
void TPolarForm::PolarSeries1Click(TChartSeries* Sender, int ValueIndex) {
  // The angle is the point's X value and the radius its Y value; character 13 breaks the line.
  // ValueIndex must be the index of an existing point, as the cast to size_t would turn -1 into a
  // huge number.
  ShowMessage(QStringLiteral("You clicked: ") + Sender->Name() + QChar(13) + QStringLiteral("Angle : ") +
              FloatToStr(Sender->XValues()->Value[size_t(ValueIndex)]) + QChar(13) + QStringLiteral("Radius: ") +
              FloatToStr(Sender->YValues()->Value[size_t(ValueIndex)]));
}

void TPolarForm::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  TCanvas3D* canvas = Chart1->Canvas();
  // A clear brush keeps the rings hollow, so they do not paint over the finished chart. The
  // handler sets the pen's width, style and colour itself and does not count on what the chart's
  // own drawing left behind.
  canvas->Brush()->SetStyle(bsClear);
  canvas->Pen()->SetWidth(2);
  canvas->Pen()->SetStyle(psSolid);
  // Index 2 is the third point, so there must be at least three; with fewer the ring is left out.
  if (PolarSeries1->Count() > 2) {
    canvas->Pen()->SetColor(clBlue);
    PolarSeries1->DrawRing(PolarSeries1->YValues()->Value[2], PolarSeries1->EndZ());
  }
  // Likewise index 5 is the sixth point, hence at least six.
  if (PolarSeries2->Count() > 5) {
    canvas->Pen()->SetColor(clGreen);
    PolarSeries2->DrawRing(PolarSeries2->YValues()->Value[5], PolarSeries2->EndZ());
  }
}

// One step: the series turn in opposite directions, the angle labels thin out and the
// radius rings double until they start again.
void TPolarForm::Timer1Timer(TObject* Sender) {
  // The timer is off while the step runs and is switched on again at the end, so a slow step
  // cannot be followed by ticks that came due meanwhile.
  Q_UNUSED(Sender)
  Timer1->SetEnabled(false);
  PolarSeries1->Rotate(5);
  // On a full circle 355 degrees forward is 5 degrees back, which turns this series against the
  // first by the same amount.
  PolarSeries2->Rotate(355);
  TChartAxis* bottom = Chart1->BottomAxis();
  // The increment grows by 2 and restarts at 1 once it is 90 or more. From 30 it goes 32, 34 and
  // so on to 90, then 1; from 1 it passes through odd numbers only, up to 91, and restarts. Zero
  // also restarts it.
  if (bottom->Increment() == 0 || bottom->Increment() >= 90)
    bottom->SetIncrement(1);
  else
    bottom->SetIncrement(bottom->Increment() + 2);
  TChartAxis* left = Chart1->LeftAxis();
  const double half = (left->Maximum() - left->Minimum()) / 2;
  // Doubles while the increment is below half the axis range, otherwise starts again at a
  // twentieth of it. For a range of 0 to 100 that is 5, 10, 20, 40, 80: 40 is still below 50 and
  // doubles, 80 is not and falls back to 5. The zero test matters because doubling zero would
  // never get anywhere.
  if (left->Increment() != 0 && half > left->Increment())
    left->SetIncrement(left->Increment() * 2);
  else
    left->SetIncrement((left->Maximum() - left->Minimum()) / 20);
  Timer1->SetEnabled(true);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Polar, Pages::TPolarForm)

#include "SeriesType_Polar.moc"
