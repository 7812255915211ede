// The weighted moving average page: each source value weighs by its X in the average.
#include <QCheckBox>

#include "FinancialFunctionPage.h"
#include "JovStatFunc.h"

namespace Pages {

// Charts a source line together with its moving average over 10 points, and lets a check box
// switch the weighting by X on and off. The constructor builds the two series, the function and
// the box, then stores FormCreate in OnCreate, so the source stays without points until that
// handler runs. From then on the page changes nothing but the function's weighted flag.
class TMovAveWeightedForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMovAveWeightedForm(TComponent* AOwner);

  TFastLineSeries* Series1;
  TFastLineSeries* Series2;
  TMovingAverageFunction* MovingAverageFunction1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TMovAveWeightedForm::TMovAveWeightedForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A weighted moving average multiplies each value of its window by the point's X"),
      QStringLiteral("position and divides the sum by the sum of the positions, so that later points"),
      QStringLiteral("count more than earlier ones."),
      QStringLiteral("Example:  MovingAverageFunction1->SetWeighted(true);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Weighted Moving Average example"));
  Chart1->Legend()->SetAlignment(laBottom);
  Chart1->SetView3D(false);

  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetTitle(QStringLiteral("Source"));
  MovingAverageFunction1 = new TMovingAverageFunction(Self());
  MovingAverageFunction1->SetPeriod(10);
  MovingAverageFunction1->SetWeighted(true);
  Series2 = FinancialFunctionPage::AddIndicator<TFastLineSeries>(
      this, Chart1, QStringLiteral("Series2"), clBlue, MovingAverageFunction1,
      QStringLiteral("MovingAverageFunction1"), Series1);
  Series2->SetTitle(QStringLiteral("Moving Average"));

  // The box starts checked to agree with SetWeighted(true) above; change the two together, or the
  // control shows a state the function is not in.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Weighted"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMovAveWeightedForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(100);
}

// With values 10 and 20 at X 1 and 2, the weighted result is (10*1 + 20*2) / (1 + 2) = 16.67,
// against a plain average of 15.
void TMovAveWeightedForm::CheckBox1Click() { MovingAverageFunction1->SetWeighted(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_MovAveWeighted, Pages::TMovAveWeightedForm)

#include "Function_MovAveWeighted.moc"
