// The low function page: the smallest of the source's values, over all of them or
// over every two points.
#include "StandardFunctionPage.h"

namespace Pages {

// Shows six sample bars and a line with their minimum. The check box changes only the function's
// period, which decides whether the bars are taken as one group or in pairs; the bars themselves
// stay as FormCreate filled them.
class TLowForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLowForm(TComponent* AOwner);

  TBarSeries* Series1;
  TLineSeries* Series2;
  TLowJovFunction* JovFunction1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TLowForm::TLowForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Low function gives the smallest value of its source series."),
      QStringLiteral("With a period it finds the smallest of every \"n\" points: here every 2 points, one result each."),
      QStringLiteral("Example:  JovFunction1->SetPeriod(2);"),
  });
  StandardFunctionPage::SetupChart(this, QStringLiteral("Low function"));
  Series1 = StandardFunctionPage::AddSource(this, QStringLiteral("Series1"), QStringLiteral("Source"), clRed);
  JovFunction1 = new TLowJovFunction(Self());
  Series2 = StandardFunctionPage::AddResult(this, QStringLiteral("Low"), JovFunction1, {Series1});

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&By every 2 points"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLowForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
}

// A period of 0 stands for all points together. For the values 4, 7, 3, 9, 5 and 6 that gives 3,
// while a period of 2 gives 4, 3 and 5, one for each pair.
void TLowForm::CheckBox1Click() { JovFunction1->SetPeriod(CheckBox1->isChecked() ? 2 : 0); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Low, Pages::TLowForm)

#include "Function_Low.moc"
