// The moving averages page: a price line with a fitted curve, two moving averages and
// an exponential average of it; an animation slides the price window along, and the
// "Fun" view turns it into a 3D chart without axes.
#include <QCheckBox>
#include <QSignalBlocker>

#include "ExtCtrls.h"
#include "FinancialFunctionPage.h"
#include "JovCurvFit.h"
#include "JovStatFunc.h"
#include "PanelRows.h"

namespace Pages {

// Compares four smoothed lines that all take their data from one price line. The constructor
// builds series, functions and controls, and FormCreate then sets how the moving averages follow
// deletions before it fills the prices. Three up-downs feed the functions: two set periods and may
// be refused, the third sets a weight in percent. Each timer tick removes the oldest price and
// appends a new one, so the number of prices stays the same. The animation needs both its check
// box and a visible page, and switching on the "Fun" view also checks that box.
class TMovAveFunctionForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMovAveFunctionForm(TComponent* AOwner);

  TLineSeries* PriceLine;
  TLineSeries* Curve1;
  TCurveFittingFunction* JovFunction1;
  TLineSeries* MovingAve1;
  TMovingAverageFunction* MovingAverageFunction1;
  TLineSeries* ExpAve1;
  TExpAverageFunction* ExpAverageFunction1;
  TLineSeries* MovingAve2;
  TMovingAverageFunction* MovingAverageFunction2;
  TTimer* Timer1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  TJovUpDown* UpDown2;
  QLineEdit* Edit2;
  TJovUpDown* UpDown3;
  QLineEdit* Edit3;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox3;

  void FormCreate(TObject* Sender);
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void CheckBox1Click();
  void CheckBox3Click();
  void Timer1Timer(TObject* Sender);

 protected:
  void hideEvent(QHideEvent* Event) override;
  void showEvent(QShowEvent* Event) override;

 private:
  // Both moving averages change their period through this one method, so a refused value is undone
  // in the same way for each.
  void SetAveragePeriod(TMovingAverageFunction* Function, TJovUpDown* UpDown);
  TLineSeries* AddAverage(const QString& Name, TColor Color, TJovFunction* Function, const QString& FunctionName);
};

TMovAveFunctionForm::TMovAveFunctionForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A moving average of Period points is the sum of the last Period values divided by"),
      QStringLiteral("Period. The green and yellow lines average 20 and 40 prices; the blue one is an"),
      QStringLiteral("exponential average and the aqua one a fitted curve."),
      QStringLiteral("Example:  MovingAverageFunction1->SetPeriod(20);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Moving Averages"));
  Chart1->Title()->Font()->SetColor(clWhite);
  Chart1->SetView3D(false);
  Chart1->Gradient()->SetDirection(gdLeftRight);
  Chart1->Gradient()->SetStartColor(TColor(8454016));
  Chart1->Gradient()->SetMidColor(clSilver);
  Chart1->Gradient()->SetEndColor(TColor(16744448));
  Chart1->Gradient()->SetVisible(true);
  TChartBackWall* back = Chart1->Walls()->Back();
  back->Gradient()->SetStartColor(clSilver);
  back->Gradient()->SetEndColor(clGray);
  back->Gradient()->SetVisible(true);
  // A transparent wall would not show the gradient set just above.
  back->SetTransparent(false);
  Chart1->Legend()->SetAlignment(laLeft);
  Chart1->Legend()->Gradient()->SetVisible(true);
  Chart1->Legend()->SetShapeStyle(fosRoundRectangle);
  Chart1->SetColor(clSilver);
  Chart1->SetBevelOuter(bvLowered);
  Chart1->SetBevelInner(bvLowered);
  Chart1->SetBorderWidth(4);
  Chart1->Zoom()->SetAnimated(true);
  TChartAxis* bottom = Chart1->BottomAxis();
  bottom->SetDateTimeFormat(QStringLiteral("dd-mmm"));
  bottom->SetIncrement(3);
  bottom->SetLabelsAngle(90);
  bottom->Title()->SetCaption(QStringLiteral("Stock Market Date"));
  Chart1->LeftAxis()->Title()->SetCaption(QStringLiteral("Stock Price"));
  Chart1->Foot()->Text()->SetText(
      QStringLiteral("Left drag (Up/Down) to Zoom. Right drag to Scroll. Invert Zoom rectangle to reset."));
  Chart1->Foot()->SetVisible(false);

  PriceLine = AddSeries<TLineSeries>(QStringLiteral("PriceLine"), clRed);
  PriceLine->SetTitle(QStringLiteral("Price"));
  // X values are dates counted in days, so the axis increment of 3 means three days, and the step
  // of 1 in Timer1Timer means the next day.
  PriceLine->XValues()->SetDateTime(true);
  JovFunction1 = new TCurveFittingFunction(Self());
  JovFunction1->SetPeriod(1);
  Curve1 = AddAverage(QStringLiteral("Curve1"), clAqua, JovFunction1, QStringLiteral("JovFunction1"));
  MovingAverageFunction1 = new TMovingAverageFunction(Self());
  MovingAverageFunction1->SetPeriod(20);
  MovingAve1 = AddAverage(QStringLiteral("MovingAve1"), clLime, MovingAverageFunction1,
                          QStringLiteral("MovingAverageFunction1"));
  ExpAverageFunction1 = new TExpAverageFunction(Self());
  ExpAverageFunction1->SetPeriod(1);
  // The weight is a fraction here but a percentage in its up-down, which starts at 20 to match.
  ExpAverageFunction1->SetWeight(0.2);
  ExpAve1 = AddAverage(QStringLiteral("ExpAve1"), clBlue, ExpAverageFunction1, QStringLiteral("ExpAverageFunction1"));
  MovingAverageFunction2 = new TMovingAverageFunction(Self());
  MovingAverageFunction2->SetPeriod(40);
  MovingAve2 = AddAverage(QStringLiteral("MovingAve2"), clYellow, MovingAverageFunction2,
                          QStringLiteral("MovingAverageFunction2"));

  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };

  // The starting values 20 and 40 repeat the periods set on the functions above, since the slots
  // are connected later. The range begins at 0, a period the average refuses; SetAveragePeriod
  // deals with that.
  UpDown2 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label2"), QStringLiteral("Green Period:"),
                                             QStringLiteral("UpDown2"), QStringLiteral("Edit2"), 0, 100, 20, 5);
  Edit2 = UpDown2->Edit();
  UpDown3 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label3"), QStringLiteral("Yellow Period:"),
                                             QStringLiteral("UpDown3"), QStringLiteral("Edit3"), 0, 100, 40, 5);
  Edit3 = UpDown3->Edit();
  UpDown1 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label1"), QStringLiteral("&Blue Weight %:"),
                                             QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 0, 100, 20, 5);
  Edit1 = UpDown1->Edit();
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Animate"));
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Fun !"));
  // The labels are found by the object names given to AddUpDown. findChild returns null for a name
  // it does not find, so a renamed label must be renamed in the rows below too.
  auto label = [this](const char* Name) { return Panel1->findChild<QLabel*>(QString::fromLatin1(Name)); };
  ArrangePanelRows(this, {{label("Label2"), UpDown2, label("Label3"), UpDown3},
                          {label("Label1"), UpDown1, CheckBox1, CheckBox3}});
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(UpDown2, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit2Change(); }));
  connect(UpDown3, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit3Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

TLineSeries* TMovAveFunctionForm::AddAverage(const QString& Name, TColor Color, TJovFunction* Function,
                                             const QString& FunctionName) {
  // Every derived line is bound to PriceLine here, so PriceLine must exist before the first call;
  // the constructor creates it ahead of them all.
  return FinancialFunctionPage::AddIndicator<TLineSeries>(this, Chart1, Name, Color, Function, FunctionName,
                                                          PriceLine);
}

void TMovAveFunctionForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  // The animation takes the leaving point off the averages itself.
  MovingAve1->SetSourceUpdateOptions(MovingAve1->SourceUpdateOptions() & ~suoDelete);
  // Only the delete flag is cleared and the other options stay as they were, so the averages still
  // follow the remaining kinds of change in the prices.
  MovingAve2->SetSourceUpdateOptions(MovingAve2->SourceUpdateOptions() & ~suoDelete);
  // The prices are filled last, when both averages already have their reduced options.
  PriceLine->FillSampleValues(200);
}

// The up-down holds whole percents: 35 gives a weight of 0.35. Dividing by 100.0 keeps the
// fraction, which an integer division would drop.
void TMovAveFunctionForm::Edit1Change() { ExpAverageFunction1->SetWeight(UpDown1->value() / 100.0); }

void TMovAveFunctionForm::Edit2Change() { SetAveragePeriod(MovingAverageFunction1, UpDown2); }

void TMovAveFunctionForm::Edit3Change() { SetAveragePeriod(MovingAverageFunction2, UpDown3); }

// A window of no points is refused by the average; the period and the up-down keep
// what they had and the message is shown.
void TMovAveFunctionForm::SetAveragePeriod(TMovingAverageFunction* Function, TJovUpDown* UpDown) {
  // The old period is read before the attempt, because it is needed to restore both the function
  // and the up-down.
  const double old = Function->Period();
  try {
    Function->SetPeriod(UpDown->value());
  } catch (...) {
    // The function may have stored the new period before it threw, so the old one is set again
    // explicitly.
    Function->SetPeriod(old);
    // Without the blocker, setValue would emit valueChanged and run this method again from inside
    // its own error handling.
    const QSignalBlocker blocker(UpDown);
    UpDown->setValue(int(old));
    // Throwing again lets the caller's guarded slot learn of the failure; swallowing it here would
    // reset the up-down without any message.
    throw;
  }
}

void TMovAveFunctionForm::CheckBox1Click() { Timer1->SetEnabled(CheckBox1->isChecked() && isVisible()); }

void TMovAveFunctionForm::CheckBox3Click() {
  // Most settings below are plain opposites: the 3D view and the chart gradient follow the flag,
  // while axes, walls, clipping, frame, title and foot follow its reverse.
  const bool fun = CheckBox3->isChecked();
  Chart1->SetView3D(fun);
  Chart1->SetAxisVisible(!fun);
  Chart1->SetView3DWalls(!fun);
  Chart1->SetClipPoints(!fun);
  Chart1->Frame()->SetVisible(!fun);
  Chart1->Title()->SetVisible(!fun);
  Chart1->Foot()->SetVisible(!fun);
  Chart1->SetChart3DPercent(20);
  Chart1->Gradient()->SetVisible(fun);
  Chart1->Legend()->SetAlignment(fun ? laBottom : laLeft);
  Chart1->UndoZoom();
  // Checking the box emits toggled, which starts the timer through CheckBox1Click. If it is
  // already checked nothing happens, and leaving the "Fun" view does not stop the animation.
  if (fun) CheckBox1->setChecked(true);
}

// One step of the window: the oldest price leaves, a new one arrives after the last.
void TMovAveFunctionForm::Timer1Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  Timer1->SetEnabled(false);
  if (PriceLine->Count() > 0) {
    PriceLine->Delete(0);
    // FormCreate told these two not to follow deletions, so their first point is removed by hand
    // to keep them in step with the prices. The flag is tested first: an average that does follow
    // deletions would otherwise lose two points for one price.
    for (TLineSeries* average : {MovingAve1, MovingAve2})
      if (!(average->SourceUpdateOptions() & suoDelete) && average->Count() > 0) average->Delete(0);
    // The index is taken after the deletion. If the only price has just gone it is -1, and the
    // walk starts again at X 0 from a base value of 0; otherwise the new point goes one day after
    // the last.
    const int last = PriceLine->Count() - 1;
    const double x = last >= 0 ? PriceLine->XValues()->Value[size_t(last)] + 1 : 0;
    const double y = last >= 0 ? PriceLine->YValues()->Value[size_t(last)] : 0;
    // Subtracting 500 from the draw lets the price fall as well as rise: a last price of 2000 and
    // a draw of 300 give 1800.
    PriceLine->AddXYPoint(x, y + Random(1000) - 500);
    PriceLine->NotifyDataChanged();
  }
  // The timer was switched off for the step, so ticks cannot pile up while the averages and the
  // fit are recalculated. The state is read afresh, as the box or the page may have changed
  // meanwhile.
  Timer1->SetEnabled(CheckBox1->isChecked() && isVisible());
}

void TMovAveFunctionForm::hideEvent(QHideEvent* Event) {
  // Not while the page is being freed: its timer may be gone.
  if (!TornDown()) Timer1->SetEnabled(false);
  TBaseForm::hideEvent(Event);
}

void TMovAveFunctionForm::showEvent(QShowEvent* Event) {
  TBaseForm::showEvent(Event);
  // Hiding stops the timer but leaves the box checked, so the box tells whether to resume. During
  // teardown neither control is touched.
  if (!TornDown() && CheckBox1->isChecked()) Timer1->SetEnabled(true);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_MovAve, Pages::TMovAveFunctionForm)

#include "Function_MovAve.moc"
