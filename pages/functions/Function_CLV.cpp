// The close location value page: where each candle closes within its range, weighted
// by its volume and accumulated.
#include <QCheckBox>

#include "JovCLV.h"
#include "VolumeIndicatorPage.h"

namespace Pages {

// Shows candles, their volumes and an indicator computed from both, each with its own vertical
// axis. Series1 is the data source of Series3, while the volumes reach JovFunction1 by a separate
// route, SetVolume, and are not a data source of the line. FormCreate therefore fills both series
// and then asks for a recalculation. The two check boxes switch accumulation and volume weighting
// in the function.
class TCLVFuncDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCLVFuncDemo(TComponent* AOwner);

  TCandleSeries* Series1;
  TVolumeSeries* Series2;
  TLineSeries* Series3;
  TCLVFunction* JovFunction1;
  TColorLineTool* ChartTool1;
  TColorLineTool* ChartTool2;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
};

TCLVFuncDemo::TCLVFuncDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The CLV (close location value) tells where each candle closes in its range:"),
      QStringLiteral("CLV = ((Close - Low) - (High - Close)) / (High - Low) * Volume. The volume is"),
      QStringLiteral("optional; accumulated, it gives the accumulation / distribution line."),
      QStringLiteral("Example:  JovFunction1->SetAcumulate(true);  JovFunction1->SetVolume(Series2);"),
  });
  const VolumeIndicatorPage::TAxes axes = VolumeIndicatorPage::SetupChart(this);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetTitle(QStringLiteral("Candle"));
  Series2 = AddSeries<TVolumeSeries>(QStringLiteral("Series2"), clGreen);
  Series2->SetTitle(QStringLiteral("Volume"));
  Series2->SetCustomVertAxis(axes.Volume);
  JovFunction1 = new TCLVFunction(Self());
  // A period of 1 gives one result for each candle, not one for a group of them.
  JovFunction1->SetPeriod(1);
  Series3 = FinancialFunctionPage::AddIndicator<TLineSeries>(this, Chart1, QStringLiteral("Series3"), clYellow,
                                                             JovFunction1, QStringLiteral("JovFunction1"), Series1);
  Series3->SetTitle(QStringLiteral("CLV function"));
  Series3->SetCustomVertAxis(axes.Indicator);
  Series3->YValues()->SetValueSource(QStringLiteral("Tancament"));
  ChartTool1 = FinancialFunctionPage::AddColorLine(this, Chart1, QStringLiteral("ChartTool1"), Chart1->LeftAxis(), 0);
  ChartTool1->SetAllowDrag(false);
  ChartTool1->SetStyle(clMinimum);
  ChartTool2 = FinancialFunctionPage::AddColorLine(this, Chart1, QStringLiteral("ChartTool2"), axes.Volume, 0);
  ChartTool2->SetStyle(clMinimum);

  // Both boxes start ticked to match what FormCreate sets on the function. They are connected
  // afterwards, so their start state does not call the handlers.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Acumulate"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Multiply by Volume"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCLVFuncDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  JovFunction1->SetAcumulate(true);
  // Series2 is still empty when it is handed over; the function gets the series itself and finds
  // the points in it later.
  JovFunction1->SetVolume(Series2);
  // Both series get the same number of points, so that each candle has a volume to go with it.
  Series1->FillSampleValues(20);
  Series2->FillSampleValues(20);
  // The volumes came after the candles: the function reads them again.
  JovFunction1->Recompute();
}

// Accumulated, each result is added to the total before it: after results of 100 and -40 the line
// stands at 100 and then at 60.
void TCLVFuncDemo::CheckBox1Click() { JovFunction1->SetAcumulate(CheckBox1->isChecked()); }

// A null volume turns the weighting off, while Series2 itself stays on the chart. A candle with
// high 12, low 8 and close 11 gives (3 - 1) / 4 = 0.5; with a volume of 200 it gives 100.
void TCLVFuncDemo::CheckBox2Click() { JovFunction1->SetVolume(CheckBox2->isChecked() ? Series2 : nullptr); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_CLV, Pages::TCLVFuncDemo)

#include "Function_CLV.moc"
