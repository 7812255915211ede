// The subtract function page: the second source taken from the first, point by point,
// on the right axis.
#include "StandardFunctionPage.h"

namespace Pages {

// Draws two bar series and a line holding the first minus the second at each point. The
// constructor creates the sources and the function, joins them in AddResult and stores FormCreate
// in OnCreate, which fills both sources in one call.
class TSubtractForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSubtractForm(TComponent* AOwner);

  TBarSeries* Series1;
  TBarSeries* Series3;
  TLineSeries* Series2;
  TSubtractJovFunction* JovFunction1;

  void FormCreate(TObject* Sender);
};

TSubtractForm::TSubtractForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Subtract function gives, point by point, the difference between its source"),
      QStringLiteral("series: each following source's value is taken from the first one's."),
      QStringLiteral("Example:  Series2->SetDataSource(Series1);  Series2->AttachDataSource(Series3);"),
  });
  StandardFunctionPage::SetupChart(this, QStringLiteral("Subtract function"));
  Series1 = StandardFunctionPage::AddSource(this, QStringLiteral("Series1"), QStringLiteral("Source1"), clRed);
  Series3 = StandardFunctionPage::AddSource(this, QStringLiteral("Series3"), QStringLiteral("Source2"), clBlue);
  JovFunction1 = new TSubtractJovFunction(Self());
  // The order in this list decides the sign: with 30 in Series1 and 50 in Series3 the result is
  // -20, and swapping them would give 20.
  Series2 = StandardFunctionPage::AddResult(this, QStringLiteral("Subtract"), JovFunction1, {Series1, Series3});
  // Differences may be negative or small beside the bars, so the line has its own scale on the
  // right.
  Series2->SetVertAxis(aRightAxis);
  Panel1->setVisible(false);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TSubtractForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  StandardFunctionPage::FillTwoSources(Series1, Series3);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Subtract, Pages::TSubtractForm)

#include "Function_Subtract.moc"
