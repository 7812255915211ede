// The count function page: the number of the source's points, on the right axis.
#include "StandardFunctionPage.h"

namespace Pages {

// Shows a bar series and the number of its points as a line, with no controls. The constructor
// links source, function and result, and FormCreate fills the source through the OnCreate hook, so
// the count comes from the points added there.
class TCountForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCountForm(TComponent* AOwner);

  TBarSeries* Series1;
  TLineSeries* Series2;
  TCountJovFunction* JovFunction1;

  void FormCreate(TObject* Sender);
};

TCountForm::TCountForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Count function gives the number of points of its source series."),
      QStringLiteral("Example:  Series2->SetFunctionType(new TCountJovFunction(Owner));"),
  });
  StandardFunctionPage::SetupChart(this, QStringLiteral("Count function"));
  Series1 = StandardFunctionPage::AddSource(this, QStringLiteral("Series1"), QStringLiteral("Source"), clRed);
  JovFunction1 = new TCountJovFunction(Self());
  Series2 = StandardFunctionPage::AddResult(this, QStringLiteral("Count"), JovFunction1, {Series1});
  // A count has nothing to do with the size of the values: 6 points may hold values in the
  // hundreds, and on a shared axis the line would be pressed to the bottom.
  Series2->SetVertAxis(aRightAxis);
  // The strip would be empty on this page, so its room goes to the chart.
  Panel1->setVisible(false);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCountForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Count, Pages::TCountForm)

#include "Function_Count.moc"
