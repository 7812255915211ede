// The arrow series page: forty random arrows in a turned 3D view, and an animation
// that moves both ends of every arrow at random.
#include <QCheckBox>
#include <QHideEvent>
#include <QShowEvent>

#include "ArrowCha.h"
#include "Base.h"
#include "ExtCtrls.h"
#include "JovTools.h"
#include "SysUtils.h"

namespace Pages {

// Shows random arrows in a 3D chart and can animate them with a timer. The constructor sets up the
// chart, series, timer and check boxes, and the OnCreate hook sizes the arrows and adds them.
// While the animation runs, each tick shifts the stored coordinates, repaints and starts the timer
// again. The Animate box and the visibility of the page together decide whether the timer runs, so
// the box, the tick and the show and hide events all take part in switching it.
class TArrowSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TArrowSeriesForm(TComponent* AOwner);

  TArrowSeries* Series1;
  TAxisArrowTool* ChartTool1;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  TTimer* Timer1;

  void FormCreate(TObject* Sender);
  void AddRandomArrows();
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void Timer1Timer(TObject* Sender);

 protected:
  // A hidden page does not animate; it goes on when shown again.
  void hideEvent(QHideEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
};

TArrowSeriesForm::TArrowSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Arrow series draw one arrow per point: each point has a start and an end, both"),
      QStringLiteral("with X and Y coordinates. Check Animate to move the coordinates at random."),
      QStringLiteral("Example:  Series1->AddArrow(100, 100, 250, 300);"),
  });
  Chart1->SetView3D(true);
  Chart1->SetChart3DPercent(60);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetOrthogonal(false);
  view->SetRotation(334);
  view->SetElevation(353);
  view->SetPerspective(55);
  view->SetZoom(97);
  Chart1->SetClipPoints(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  TJovGradient* back = Chart1->Walls()->Back()->Gradient();
  back->SetDirection(gdFromTopLeft);
  back->SetEndColor(clGreen);
  back->SetVisible(true);
  Chart1->Walls()->Back()->SetTransparent(false);
  // TColor holds blue in the highest of its three bytes and red in the lowest, so 0xC0FFFF is full
  // red and green with less blue.
  Chart1->Walls()->Bottom()->SetColor(TColor(0xC0FFFF));  // pale yellow
  Chart1->Zoom()->SetAnimated(true);

  ChartTool1 = new TAxisArrowTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->Brush()->SetColor(clRed);
  ChartTool1->SetLength(22);
  ChartTool1->SetAxis(Chart1->BottomAxis());
  Chart1->Tools()->AddTool(ChartTool1);

  Series1 = AddSeries<TArrowSeries>(QStringLiteral("Series1"));
  Series1->SetHorizAxis(aBothHorizAxis);
  Series1->SetVertAxis(aBothVertAxis);
  // Agrees with CheckBox3, which starts checked.
  Series1->SetColorEachPoint(true);

  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  // Off until Animate is checked; the tick also works on Series1, which has no points before
  // FormCreate.
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };

  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Color each"), true);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Animate"));
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&3D"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TArrowSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->SetArrowWidth(32);
  Series1->SetArrowHeight(24);
  // The coordinates are plain numbers from Random, not dates.
  Series1->XValues()->SetDateTime(false);
  Series1->YValues()->SetDateTime(false);
  AddRandomArrows();
}

// Every arrow points up and to the right, by 50 to 149 in each direction.
void TArrowSeriesForm::AddRandomArrows() {
  // Makes a second call replace the arrows instead of adding forty more.
  Series1->Clear();
  for (int t = 0; t < 40; ++t) {
    const double x0 = Random(1000), y0 = Random(1000);
    // Random(300) - 150 runs from -150 to 149, and max lifts what is below 50: a draw of 100 gives
    // -50 and becomes 50, a draw of 290 gives 140 and stays. About two draws in three end as
    // exactly 50.
    const double dx = std::max(Random(300) - 150, 50);
    const double dy = std::max(Random(300) - 150, 50);
    Series1->AddArrow(x0, y0, x0 + dx, y0 + dy, QString(), clDefault);
  }
}

// Checking the box on a hidden page leaves the timer off; showEvent starts it later.
void TArrowSeriesForm::CheckBox1Click() { Timer1->SetEnabled(CheckBox1->isChecked() && isVisible()); }

void TArrowSeriesForm::CheckBox2Click() { Chart1->SetView3D(CheckBox2->isChecked()); }

void TArrowSeriesForm::CheckBox3Click() { Series1->SetColorEachPoint(CheckBox3->isChecked()); }

// The four lists are written straight; their limits are found again at the repaint.
void TArrowSeriesForm::Timer1Timer(TObject* Sender) {
  // The timer stays off while the points are moved and painted, so with its interval of 1 no tick
  // can come due in the middle of that work.
  Q_UNUSED(Sender)
  Timer1->SetEnabled(false);
  // Each coordinate gets its own shift of -50 to 49, so starts and ends drift apart and an arrow
  // may soon point in any direction.
  TChartValueList* lists[4] = {Series1->StartXValues(), Series1->StartYValues(), Series1->EndXValues(),
                               Series1->EndYValues()};
  for (int t = 0; t < Series1->Count(); ++t)
    for (TChartValueList* list : lists) list->Value[size_t(t)] += Random(100) - 50;
  // Has to come before Repaint, which would otherwise draw with the limits of the old values.
  for (TChartValueList* list : lists) list->Modified = true;
  Series1->Repaint();
  // Asks again instead of just switching on, because the box or the visibility may have changed
  // during the repaint.
  Timer1->SetEnabled(CheckBox1->isChecked() && isVisible());
}

void TArrowSeriesForm::hideEvent(QHideEvent* Event) {
  // Not while the page is being freed: its timer may be gone.
  if (!TornDown()) Timer1->SetEnabled(false);
  TBaseForm::hideEvent(Event);
}

void TArrowSeriesForm::showEvent(QShowEvent* Event) {
  TBaseForm::showEvent(Event);
  // The box keeps its state while the page is hidden, and that is how the animation knows to go
  // on. The test of TornDown comes first, so that neither control is touched during the freeing.
  if (!TornDown() && CheckBox1->isChecked()) Timer1->SetEnabled(true);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Arrow, Pages::TArrowSeriesForm)

#include "SeriesType_Arrow.moc"
