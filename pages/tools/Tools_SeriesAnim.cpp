// The series animation page: the bars grow from zero to their values in steps, one
// step each tick of the page's pace, all bars together or one after the other.
#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "Base.h"
#include "EditChar.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Runs an animation inside a button click while the window stays responsive. Animate works through
// its steps and calls OnStep, where WaitStep spins a nested event loop for a short pause. Because
// events are handled during that pause, the page can be hidden or even destroyed before Animate
// returns, so the waiting code guards itself with QPointer. Hiding and destroying the page both go
// through StopAnimation, which stops the tool and ends a pending wait through FWait.
class TSeriesAnimDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesAnimDemo(TComponent* AOwner);

  TBarSeries* Series1;
  TSeriesAnimationTool* ChartTool1;
  QLabel* Label1;
  QScrollBar* ScrollBar1;
  QLabel* Label2;
  QPushButton* Button1;
  QPushButton* Button2;
  QCheckBox* CheckBox1;

  // The time between two steps of the animation, in milliseconds.
  static constexpr int StepPace = 10;

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void ScrollBar1Change();
  void Button1Click();
  void Button2Click();
  void CheckBox1Click();

 protected:
  void hideEvent(QHideEvent* Event) override;

 private:
  // Waits for the next step, the window staying live; returns at once when stopped.
  void WaitStep();
  void StopAnimation();
  // Points to the event loop on WaitStep's stack while a wait is running, and is null otherwise.
  QEventLoop* FWait = nullptr;
};

TSeriesAnimDemo::TSeriesAnimDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The series animation tool grows the values of a series from a start value to the real"),
      QStringLiteral("ones in a number of steps, all points together or a group at a time."),
      QStringLiteral("Example:  ChartTool1->SetSteps(100); ChartTool1->Animate();"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Series Animation tool"));
  Chart1->Legend()->SetVisible(false);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"));
  Series1->SetColorEachPoint(true);
  Series1->Marks()->Callout()->SetLength(20);
  ChartTool1 = new TSeriesAnimationTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetParentChart(Chart1);
  ChartTool1->SetSeries(Series1);
  ChartTool1->SetStartAtMin(false);
  ChartTool1->OnStep = [this](TObject*, int) { WaitStep(); };

  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(1, 1000);
  // No handler is connected yet, so this moves the bar only; Label2 is given the matching text 100
  // below.
  ScrollBar1->setValue(100);
  ScrollBar1->setSingleStep(5);
  ScrollBar1->setPageStep(20);
  ScrollBar1->setMinimumWidth(140);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Steps:"), ScrollBar1);
  AddControl(ScrollBar1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("100"));
  // Wide enough for four digits, as the bar goes up to 1000, so the controls after it do not shift
  // when the number grows.
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 4);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Animate !"));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Edit..."));
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&One by one"));
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

void TSeriesAnimDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
  Chart1->Legend()->SetVisible(false);
  Series1->SetValueFormat(QStringLiteral("000"));
}

void TSeriesAnimDemo::FormDestroy(TObject* Sender) {
  Q_UNUSED(Sender)
  StopAnimation();
}

void TSeriesAnimDemo::hideEvent(QHideEvent* Event) {
  StopAnimation();
  TBaseForm::hideEvent(Event);
}

void TSeriesAnimDemo::StopAnimation() {
  // The tool is told to stop before the loop is released, so the run finds the request when
  // WaitStep returns to it.
  ChartTool1->Stop();
  if (FWait) FWait->quit();
}

void TSeriesAnimDemo::WaitStep() {
  // A run asked to stop ends at this step; a hidden page shows nothing to wait for.
  if (!isVisible()) ChartTool1->Stop();
  // Checked before the loop starts, since a stop made earlier had no loop to quit and the run
  // would wait one more pause.
  if (!ChartTool1->Running() || !isVisible()) return;
  const QPointer<TSeriesAnimDemo> alive(this);
  QEventLoop wait;
  FWait = &wait;
  // The loop is also the timer's context: if the wait is ended early and the loop goes out of
  // scope, the pending timer is dropped with it. At 10 ms a step, 100 steps pause for about one
  // second in all.
  QTimer::singleShot(StepPace, &wait, &QEventLoop::quit);
  wait.exec();
  // The page may be gone now: nothing of it is touched then.
  if (alive) FWait = nullptr;
}

void TSeriesAnimDemo::ScrollBar1Change() {
  ChartTool1->SetSteps(ScrollBar1->value());
  Label2->setText(QString::number(ScrollBar1->value()));
}

void TSeriesAnimDemo::Button1Click() {
  const QPointer<TSeriesAnimDemo> alive(this);
  // Events are handled during the run, so a second click could start another run inside this one,
  // and the bar could change the step count midway.
  ScrollBar1->setEnabled(false);
  Button1->setEnabled(false);
  try {
    ChartTool1->Animate();
  } catch (...) {
    // The controls are released on failure too, but only if the page still exists; the exception
    // then goes on to the caller.
    if (alive) {
      ScrollBar1->setEnabled(true);
      Button1->setEnabled(true);
    }
    throw;
  }
  if (!alive) return;
  ScrollBar1->setEnabled(true);
  Button1->setEnabled(true);
}

void TSeriesAnimDemo::Button2Click() {
  ShowToolEditor(Self(), ChartTool1);
  // Takes over a step count changed in the editor. The bar limits it to 1 to 1000, and if its
  // position changes, ScrollBar1Change writes that value back to the tool.
  ScrollBar1->setValue(ChartTool1->Steps());
  // Written here as well, because setValue emits nothing when the position stays the same.
  Label2->setText(QString::number(ScrollBar1->value()));
}

// The value 1 animates the bars one at a time, and 0 moves them all together.
void TSeriesAnimDemo::CheckBox1Click() { ChartTool1->SetDrawEvery(CheckBox1->isChecked() ? 1 : 0); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tools_SeriesAnim, Pages::TSeriesAnimDemo)

#include "Tools_SeriesAnim.moc"
