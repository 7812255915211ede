// The on-balance volume page: a running total of the volumes, added on candles that
// close above their open and taken off on the others.
#include "JovOBV.h"
#include "VolumeIndicatorPage.h"

namespace Pages {

// Shows candles, their volumes and a running volume total, using separate vertical axes for the
// volumes and the total. The constructor takes those axes from SetupChart, creates the two sources
// and gives the function both of them: the candles through AddIndicator and the volumes through
// SetVolume. FormCreate then fills the candles before the volumes and ends with a recompute.
class TOBVFuncDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TOBVFuncDemo(TComponent* AOwner);

  TCandleSeries* Series1;
  TVolumeSeries* Series2;
  TLineSeries* Series3;
  TOBVFunction* JovFunction1;

  void FormCreate(TObject* Sender);
};

TOBVFuncDemo::TOBVFuncDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The OBV (on balance volume) function adds up the traded volumes: a candle that"),
      QStringLiteral("closes above its open adds its volume to the total, any other candle subtracts it."),
      QStringLiteral("Example:  JovFunction1->SetVolume(Series2);"),
  });
  const VolumeIndicatorPage::TAxes axes = VolumeIndicatorPage::SetupChart(this);
  Panel1->setVisible(false);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"));
  Series1->SetTitle(QStringLiteral("Candle"));
  Series2 = AddSeries<TVolumeSeries>(QStringLiteral("Series2"));
  Series2->SetTitle(QStringLiteral("Volume"));
  Series2->SetCustomVertAxis(axes.Volume);
  JovFunction1 = new TOBVFunction(Self());
  JovFunction1->SetPeriod(1);
  // The direction comes from the candles and the amount from this second series. With volumes 100,
  // 40 and 30 on a rising, a falling and a rising candle, the total runs 100, 60, 90.
  JovFunction1->SetVolume(Series2);
  Series3 = FinancialFunctionPage::AddIndicator<TLineSeries>(this, Chart1, QStringLiteral("Series3"), clBlue,
                                                             JovFunction1, QStringLiteral("JovFunction1"), Series1);
  Series3->SetTitle(QStringLiteral("OBV function"));
  Series3->SetCustomVertAxis(axes.Indicator);
  // The value list is chosen by its name as text, so a misspelling here would still compile.
  Series3->YValues()->SetValueSource(QStringLiteral("Tancament"));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TOBVFuncDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  JovFunction1->SetVolume(Series2);
  Series1->FillSampleValues(40);
  // Both counts are 40 so that each candle has a volume to go with it; change them together.
  Series2->FillSampleValues(40);
  // The volumes came after the candles: the function reads them again.
  JovFunction1->Recompute();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_OBV, Pages::TOBVFuncDemo)

#include "Function_OBV.moc"
