// The add function page: the sum of the source's values, over all of them or over
// every two points.
#include "StandardFunctionPage.h"

namespace Pages {

// Shows one bar series and the sum worked out from it, with a check box that switches between a
// grand total and sums of pairs. The constructor links source, function and result while the
// source is still empty; FormCreate then fills the source through the OnCreate hook. The check box
// changes the function's period and leaves the source points alone.
class TAddForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAddForm(TComponent* AOwner);

  TBarSeries* Series1;
  TLineSeries* Series2;
  TAddJovFunction* JovFunction1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TAddForm::TAddForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Add function gives the sum of the values of its source series."),
      QStringLiteral("With a period it sums every \"n\" points: here every 2 points, one result each."),
      QStringLiteral("Example:  JovFunction1->SetPeriod(2);"),
  });
  StandardFunctionPage::SetupChart(this, QStringLiteral("Add function"));
  Series1 = StandardFunctionPage::AddSource(this, QStringLiteral("Series1"), QStringLiteral("Source"), clRed);
  JovFunction1 = new TAddJovFunction(Self());
  Series2 = StandardFunctionPage::AddResult(this, QStringLiteral("Add"), JovFunction1, {Series1});

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&By every 2 points"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAddForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
}

// Period 0 takes the whole source as one group. With the values 1 to 6, a ticked box gives 3, 7
// and 11, and a cleared one gives 21.
void TAddForm::CheckBox1Click() { JovFunction1->SetPeriod(CheckBox1->isChecked() ? 2 : 0); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Add, Pages::TAddForm)

#include "Function_Add.moc"
