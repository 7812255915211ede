// The average function page: the mean of the source's values, over all of them or
// over every two points.
#include "StandardFunctionPage.h"

namespace Pages {

// Shows one bar series and the mean worked out from it, with a check box that switches between one
// overall mean and a mean for each pair of points. The constructor links Series1 to JovFunction1
// and its result Series2 before there is any data, and FormCreate fills the source through the
// OnCreate hook. The check box acts on the function's period alone.
class TAverageForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAverageForm(TComponent* AOwner);

  TBarSeries* Series1;
  TLineSeries* Series2;
  TAverageJovFunction* JovFunction1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TAverageForm::TAverageForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Average function gives the mean of the values of its source series:"),
      QStringLiteral("their sum divided by their count."),
      QStringLiteral("With a period it averages every \"n\" points: here every 2 points, one result each."),
      QStringLiteral("Example:  JovFunction1->SetPeriod(2);"),
  });
  StandardFunctionPage::SetupChart(this, QStringLiteral("Average function"));
  Series1 = StandardFunctionPage::AddSource(this, QStringLiteral("Series1"), QStringLiteral("Source"), clRed);
  JovFunction1 = new TAverageJovFunction(Self());
  Series2 = StandardFunctionPage::AddResult(this, QStringLiteral("Average"), JovFunction1, {Series1});

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&By every 2 points"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAverageForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
}

// Period 0 takes the whole source as one group. With the values 2, 4, 6, 8, 10 and 12, a ticked
// box gives the means 3, 7 and 11, and a cleared one gives 7.
void TAverageForm::CheckBox1Click() { JovFunction1->SetPeriod(CheckBox1->isChecked() ? 2 : 0); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Average, Pages::TAverageForm)

#include "Function_Average.moc"
