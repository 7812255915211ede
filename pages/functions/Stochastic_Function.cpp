// The stochastic page: candles above, below them on an axis of its own the stochastic
// oscillator over a band up to 100.
#include <QCheckBox>

#include "FinancialFunctionPage.h"
#include "JovStatFunc.h"

namespace Pages {

// Shows candles and, computed from them by JovFunction1, an oscillator line in the lower quarter
// of the chart, backed by a colour band and a line at 100. The constructor sets up the series, the
// function, both tools and the controls; the candles stay empty until FormCreate runs. Edit1Change
// passes a new period to the function, and CheckBox1Click switches the oscillator and what belongs
// to it.
class TStochasticForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TStochasticForm(TComponent* AOwner);

  TCandleSeries* Series1;
  TLineSeries* Series2;
  TStochasticFunction* JovFunction1;
  TChartAxis* StochasticAxis;
  TColorBandTool* ChartTool2;
  TColorLineTool* ChartTool1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void Edit1Change();
  void CheckBox1Click();
};

TStochasticForm::TStochasticForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The stochastic oscillator tells where the close stands in the range of the last"),
      QStringLiteral("Period candles: (Close - Lowest low) / (Highest high - Lowest low) * 100."),
      QStringLiteral("Example:  JovFunction1->SetPeriod(10);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->Legend()->SetAlignment(laBottom);
  Chart1->Legend()->SetInverted(true);
  Chart1->Legend()->SetFontSeriesColor(true);
  Chart1->SetMarginRight(10);
  // The candles take the upper 75 percent and the stochastic axis the rest; CheckBox1Click relies
  // on the same number.
  Chart1->LeftAxis()->SetEndPosition(75);
  Chart1->LeftAxis()->Title()->SetCaption(QStringLiteral("Candle"));
  StochasticAxis = FinancialFunctionPage::AddCustomAxis(Chart1, 75);
  StochasticAxis->SetOtherSide(true);
  StochasticAxis->SetAutomaticMaximum(false);
  // The oscillator can't pass 100, so the top is fixed there and the scale does not follow the
  // highest value found.
  StochasticAxis->SetMaximum(100);
  StochasticAxis->Title()->SetCaption(QStringLiteral("Stochastic"));
  StochasticAxis->Title()->SetAngle(90);
  StochasticAxis->Title()->Font()->Shadow()->SetBothSizes(1);
  StochasticAxis->Title()->Font()->Shadow()->SetColor(clGray);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetTitle(QStringLiteral("Candle"));
  JovFunction1 = new TStochasticFunction(Self());
  // The same value as the start of UpDown1, so function and control agree without a call to
  // Edit1Change. By the formula in the explanation, a close of 55 in a range from 40 to 60 gives
  // (55 - 40) / (60 - 40) * 100 = 75.
  JovFunction1->SetPeriod(10);
  Series2 = FinancialFunctionPage::AddIndicator<TLineSeries>(this, Chart1, QStringLiteral("Series2"), clGreen,
                                                             JovFunction1, QStringLiteral("JovFunction1"), Series1);
  Series2->SetTitle(QStringLiteral("Stochastic"));
  Series2->SetCustomVertAxis(StochasticAxis);
  ChartTool2 = new TColorBandTool(Self());
  ChartTool2->SetName(QStringLiteral("ChartTool2"));
  // The band measures its values on this axis, so the 100 set below means an oscillator value and
  // not a price.
  ChartTool2->SetAxis(StochasticAxis);
  ChartTool2->Brush()->SetColor(TColor(12897484));
  ChartTool2->Pen()->SetVisible(false);
  ChartTool2->SetEndValue(100);
  // The band is created by hand, so it has to be added to the chart's tools here.
  Chart1->Tools()->AddTool(ChartTool2);
  // Marks the upper edge of the band, which ends at the same 100.
  ChartTool1 = FinancialFunctionPage::AddColorLine(this, Chart1, QStringLiteral("ChartTool1"), StochasticAxis, 100);

  UpDown1 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label1"), QStringLiteral("&Period:"),
                                             QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 1, 100, 10);
  Edit1 = UpDown1->Edit();
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Show &Stochastic"), true);
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TStochasticForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(60);
}

void TStochasticForm::Edit1Change() { JovFunction1->SetPeriod(UpDown1->value()); }

void TStochasticForm::CheckBox1Click() {
  // One flag drives everything here, so the line, the legend, both tools and the period box change
  // together. The 75 or 100 at the end gives the freed space to the candles, or takes it back.
  const bool show = CheckBox1->isChecked();
  Series2->SetActive(show);
  Chart1->Legend()->SetVisible(show);
  UpDown1->setEnabled(show);
  ChartTool1->SetActive(show);
  ChartTool2->SetActive(show);
  Chart1->LeftAxis()->SetEndPosition(show ? 75 : 100);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Stochastic_Function, Pages::TStochasticForm)

#include "Stochastic_Function.moc"
