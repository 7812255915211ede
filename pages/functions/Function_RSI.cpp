// The relative strength index page: candles in the upper chart, their RSI in a chart of
// its own below, between level lines at 20 and 80.
#include <QVBoxLayout>

#include "FinancialFunctionPage.h"

namespace Pages {

// Stacks two charts, candles above and their relative strength index below, with controls for the
// method and the period. The constructor adds the second chart to the layout that already holds
// Chart1, then creates the function, the level lines and the controls. When OnCreate runs,
// FormCreate fills the candles first and afterwards aligns the axes of both charts, since the X
// range is read from the data. OnShow selects the first entry of the style box, and later changes
// go from the controls straight to the function.
class TRSIFunctionForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRSIFunctionForm(TComponent* AOwner);

  TCandleSeries* Series1;
  TChart* Chart2;
  TLineSeries* Series2;
  TRSIFunction* JovFunction1;
  TColorLineTool* ChartTool1;
  TColorLineTool* ChartTool2;
  QComboBox* ComboBox1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
  void Edit1Change();
};

TRSIFunctionForm::TRSIFunctionForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The R.S.I. (relative strength index) compares the rises and falls of a candle"),
      QStringLiteral("source over a window of Period points, from 0 to 100. By default it counts the"),
      QStringLiteral("closes of candles that open above or below them; a second method uses the"),
      QStringLiteral("differences of the close prices only."),
      QStringLiteral("Example:  JovFunction1->SetStyle(rsiClose);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("R.S.I. financial function example"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);
  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"), clRed);

  // The lower chart, below the candles.
  Chart2 = new TChart(Self());
  Chart2->SetName(QStringLiteral("Chart2"));
  QWidget* chart = Chart1->Widget();
  Chart2->SetParentWidget(chart->parentWidget());
  Chart2->Widget()->setObjectName(QStringLiteral("Chart2"));
  // The static casts check nothing: they rely on the parent widget of Chart1 having a QVBoxLayout,
  // and a different layout there would make these calls undefined. With stretches 2 and 1, the
  // candles get about two thirds of the height the charts share.
  static_cast<QVBoxLayout*>(chart->parentWidget()->layout())->addWidget(Chart2->Widget(), 1);
  static_cast<QVBoxLayout*>(chart->parentWidget()->layout())->setStretchFactor(chart, 2);
  Chart2->Legend()->SetVisible(false);
  Chart2->Title()->SetVisible(false);
  Chart2->SetView3D(false);
  // The index runs from 0 to 100 by definition, so a fixed range keeps the levels at 20 and 80 in
  // the same place whatever the data.
  Chart2->LeftAxis()->SetRange(0, 100);

  JovFunction1 = new TRSIFunction(Self());
  JovFunction1->SetPeriod(10);
  // The result belongs to Chart2 while its source, Series1, belongs to Chart1; the function link
  // crosses the two charts.
  Series2 = FinancialFunctionPage::AddIndicator<TLineSeries>(this, Chart2, QStringLiteral("Series2"), clBlue,
                                                             JovFunction1, QStringLiteral("JovFunction1"), Series1);
  ChartTool1 = FinancialFunctionPage::AddColorLine(this, Chart2, QStringLiteral("ChartTool1"), Chart2->LeftAxis(),
                                                   20, TColor(4227327));
  ChartTool2 = FinancialFunctionPage::AddColorLine(this, Chart2, QStringLiteral("ChartTool2"), Chart2->LeftAxis(),
                                                   80, TColor(4227072));

  ComboBox1 = FinancialFunctionPage::AddLabelledCombo(this, QStringLiteral("Label1"), QStringLiteral("&Style:"),
                                                      QStringLiteral("ComboBox1"),
                                                      {QStringLiteral("Open & Close"), QStringLiteral("Close")});
  // The limits are 1 and 100, and the start value 10 repeats the SetPeriod(10) above, so that
  // control and function agree before the first change.
  UpDown1 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label2"), QStringLiteral("&Period:"),
                                             QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 1, 100, 10);
  Edit1 = UpDown1->Edit();
  // QComboBox emits activated on a choice by the user and not on setCurrentIndex, so the selection
  // made in FormShow does not reach the function.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TRSIFunctionForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(50);
  // The same label width on both left axes lines the two plots up.
  Chart1->LeftAxis()->SetLabelsSize(30);
  Chart2->LeftAxis()->SetLabelsSize(30);
  // This copies the candles' X limits once, after they are filled. Code that later changes the
  // source's X values has to set the range again, or the plots drift apart.
  Chart2->BottomAxis()->SetRange(Series1->XValues()->MinValue(), Series1->XValues()->MaxValue());
}

void TRSIFunctionForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

void TRSIFunctionForm::ComboBox1Change() {
  // Index 0 is the open and close method; any other index, even the -1 of an empty selection,
  // gives the close method.
  JovFunction1->SetStyle(ComboBox1->currentIndex() == 0 ? rsiOpenClose : rsiClose);
}

void TRSIFunctionForm::Edit1Change() { JovFunction1->SetPeriod(UpDown1->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_RSI, Pages::TRSIFunctionForm)

#include "Function_RSI.moc"
