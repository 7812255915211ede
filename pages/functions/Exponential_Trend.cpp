// The exponential trend page: the curve y = a e^(b x) that fits the source best, and
// the straight trend to compare with it, switched on and off in the legend.
#include "Base.h"
#include "JovCurvFit.h"
#include "Series.h"

namespace Pages {

// Draws a source line with two trends computed from it, an exponential one and a straight one. The
// constructor links Series2 and Series3 to the same Series1, each through its own function object,
// and stores FormCreate in OnCreate. That handler only fills the source, so the links must already
// be in place for the trends to follow from it.
class TExponentialTrendForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TExponentialTrendForm(TComponent* AOwner);

  TFastLineSeries* Series1;
  TFastLineSeries* Series2;
  TLineSeries* Series3;
  TExpTrendFunction* JovFunction1;
  TTrendFunction* JovFunction2;

  void FormCreate(TObject* Sender);
};

TExponentialTrendForm::TExponentialTrendForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Exponential Trend function fits the curve y = a * Exp(b * x) to its source by"),
      QStringLiteral("least squares. Check the green series in the legend to compare it with the normal,"),
      QStringLiteral("straight trend line."),
      QStringLiteral("Example:  Series2->SetFunctionType(new TExpTrendFunction(this));"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  // The check boxes let the user switch each series on or off from the legend.
  Chart1->Legend()->SetCheckBoxes(true);
  // This page puts no controls on the panel, so it is hidden.
  Panel1->setVisible(false);

  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TFastLineSeries>(QStringLiteral("Series2"), clBlue);
  Series2->SetTitle(QStringLiteral("Exp. Trend"));
  JovFunction1 = new TExpTrendFunction(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  Series2->SetFunctionType(JovFunction1);
  Series2->SetDataSource(Series1);
  Series3 = AddSeries<TLineSeries>(QStringLiteral("Series3"), clGreen);
  Series3->SetTitle(QStringLiteral("Trend"));
  // The straight trend starts switched off, so at first only the source and the exponential curve
  // are drawn.
  Series3->SetActive(false);
  JovFunction2 = new TTrendFunction(Self());
  JovFunction2->SetName(QStringLiteral("JovFunction2"));
  Series3->SetFunctionType(JovFunction2);
  // Both functions read the source itself; neither trend is computed from the other.
  Series3->SetDataSource(Series1);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TExponentialTrendForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(1000);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Exponential_Trend, Pages::TExponentialTrendForm)

#include "Exponential_Trend.moc"
