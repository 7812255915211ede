// The exponential moving average page: the average of the candles' open, high, low or
// close prices, its period animated up and down.
#include <QCheckBox>
#include <QComboBox>

#include "ExtCtrls.h"
#include "FinancialFunctionPage.h"
#include "JovStatFunc.h"

namespace Pages {

// Draws candles and a line that averages one of their four prices. The period has a single route
// to the function: user edits and timer ticks both change the up-down, whose signal calls
// Edit1Change. The combo box picks the price by passing its text on as the name of the value
// source. The animation runs only while its box is checked and the page is visible, which the
// click, show and hide handlers enforce between them.
class TExpMovAveForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TExpMovAveForm(TComponent* AOwner);

  TCandleSeries* Series1;
  TLineSeries* Series2;
  TExpMovAveFunction* JovFunction1;
  TTimer* Timer1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  QComboBox* ComboBox1;
  QCheckBox* CheckBox1;
  // The signed step of the period animation.
  int Step = 1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void Edit1Change();
  void ComboBox1Change();
  void CheckBox1Click();
  void Timer1Timer(TObject* Sender);

 protected:
  void hideEvent(QHideEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
};

TExpMovAveForm::TExpMovAveForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The exponential moving average weighs recent values more. With the factor"),
      QStringLiteral("K = 2 / (Period + 1) each value is: Ema(i) = Value(i) * K + Ema(i - 1) * (1 - K),"),
      QStringLiteral("starting at the first value. It can average any of the candles' prices."),
      QStringLiteral("Example:  Series2->YValues()->SetValueSource(\"Close\");"),
  });
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"), clRed);
  JovFunction1 = new TExpMovAveFunction(Self());
  // The same starting period is given to the up-down below. Its signal is connected only after it
  // has been built, so nothing aligns the two at start and both numbers must be changed together.
  JovFunction1->SetPeriod(10);
  Series2 = FinancialFunctionPage::AddIndicator<TLineSeries>(this, Chart1, QStringLiteral("Series2"), clGreen,
                                                             JovFunction1, QStringLiteral("JovFunction1"), Series1);
  Series2->LinePen()->SetWidth(2);
  Series2->Pointer()->SetVisible(true);
  Series2->Pointer()->SetHorizSize(2);
  Series2->Pointer()->SetVertSize(2);
  Series2->Pointer()->Brush()->SetColor(clWhite);
  Series2->Pointer()->Pen()->SetColor(clRed);

  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };

  UpDown1 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label1"), QStringLiteral("&Period:"),
                                             QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 1, 100, 10);
  Edit1 = UpDown1->Edit();
  // These texts are more than labels: ComboBox1Change hands the chosen one to SetValueSource
  // unchanged, so rewording or translating an entry would change the name that is looked up.
  ComboBox1 = FinancialFunctionPage::AddLabelledCombo(
      this, QStringLiteral("Label2"), QStringLiteral("&Use:"), QStringLiteral("ComboBox1"),
      {QStringLiteral("Open"), QStringLiteral("High"), QStringLiteral("Low"), QStringLiteral("Close")});
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Animate"));
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  // The activated signal comes from a choice made by the user, not from setCurrentIndex, so
  // selecting an entry in code does not change the value source.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TExpMovAveForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Step = 1;
  // The price is chosen before the candles are filled, so the average is already set to closing
  // prices when the data arrives.
  Series2->YValues()->SetValueSource(QStringLiteral("Close"));
  Series1->FillSampleValues(20);
}

// Index 3 is "Close", the price FormCreate has set. This call only makes the combo box show it;
// reordering the entries would need a new index here.
void TExpMovAveForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(3);
}

void TExpMovAveForm::Edit1Change() { JovFunction1->SetPeriod(UpDown1->value()); }

void TExpMovAveForm::ComboBox1Change() {
  // The index is -1 when nothing is selected, and then there is no name to pass on.
  if (ComboBox1->currentIndex() >= 0) Series2->YValues()->SetValueSource(ComboBox1->currentText());
}

void TExpMovAveForm::CheckBox1Click() { Timer1->SetEnabled(CheckBox1->isChecked() && isVisible()); }

// The period walks from 1 up to 20 and back down to 1; the timer keeps running.
void TExpMovAveForm::Timer1Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  UpDown1->setValue(UpDown1->value() + Step);
  // From 10 the period climbs to 20, where the step becomes -1; it then falls to 1, where the step
  // becomes 1 again. The test reads the value after the move, so the turn takes effect on the next
  // tick.
  if (UpDown1->value() >= 20 || UpDown1->value() < 2) Step = -Step;
}

void TExpMovAveForm::hideEvent(QHideEvent* Event) {
  // Not while the page is being freed: its timer may be gone.
  if (!TornDown()) Timer1->SetEnabled(false);
  TBaseForm::hideEvent(Event);
}

void TExpMovAveForm::showEvent(QShowEvent* Event) {
  TBaseForm::showEvent(Event);
  // The box keeps its state while the page is hidden, so an animation stopped by hideEvent picks
  // up again here.
  if (!TornDown() && CheckBox1->isChecked()) Timer1->SetEnabled(true);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_ExpMovAve, Pages::TExpMovAveForm)

#include "Function_ExpMovAve.moc"
