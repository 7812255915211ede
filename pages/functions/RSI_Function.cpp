// The RSI calculation page: candles with their RSI on an axis of its own at the right;
// scrolling moves the price axes only, the RSI axis stays at its range.
#include "FinancialFunctionPage.h"

namespace Pages {

// Feeds candles through an RSI function into a line on a separate axis, and lets the user choose
// the calculation method and the period. The constructor builds chart, series and controls;
// FormCreate then fills the candles and sets the function's starting state, and FormShow sets the
// combo box to the matching entry. Later changes go straight from a control to JovFunction1.
// Chart1AllowScroll is asked about an axis before it scrolls and can refuse.
class TRSICalcForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRSICalcForm(TComponent* AOwner);

  TCandleSeries* Series1;
  TLineSeries* Series2;
  TRSIFunction* JovFunction1;
  TChartAxis* RSIAxis;
  QComboBox* ComboBox1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
  void Edit1Change();
  void Chart1AllowScroll(TChartAxis* Sender, double& AMin, double& AMax, bool& AllowScroll);
};

TRSICalcForm::TRSICalcForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The RSI function needs a candle source. It can be calculated from the opens and"),
      QStringLiteral("closes of the candles (the closes of rising candles against those of falling ones)"),
      QStringLiteral("or from the close prices alone (their rises against their falls)."),
      QStringLiteral("Example:  JovFunction1->SetStyle(rsiClose);"),
  });
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->SetMarginRight(10);
  Chart1->OnAllowScroll = [this](TChartAxis* Sender, double& AMin, double& AMax, bool& AllowScroll) {
    Chart1AllowScroll(Sender, AMin, AMax, AllowScroll);
  };
  RSIAxis = FinancialFunctionPage::AddCustomAxis(Chart1, 80);
  RSIAxis->SetOtherSide(true);
  // The automatic maximum is switched off so that the top stays at 100, the highest value an RSI
  // can take, whatever the data reach.
  RSIAxis->SetAutomaticMaximum(false);
  RSIAxis->SetMaximum(100);
  RSIAxis->Title()->SetCaption(QStringLiteral("R.S.I."));
  RSIAxis->Title()->SetAngle(270);
  RSIAxis->Title()->Font()->SetColor(clGreen);
  RSIAxis->Title()->Font()->SetStyle(TFontStyles(fsBold) | fsItalic);
  TChartAxis* left = Chart1->LeftAxis();
  // The candles end at 70 percent and the RSI axis starts at 80, which leaves a tenth of the
  // height free between the plots.
  left->SetEndPosition(70);
  left->Title()->SetCaption(QStringLiteral("Stock sample"));
  left->Title()->Font()->SetColor(clRed);
  left->Title()->Font()->SetStyle(TFontStyles(fsBold) | fsItalic);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetCandleWidth(2);
  JovFunction1 = new TRSIFunction(Self());
  JovFunction1->SetPeriod(10);
  Series2 = FinancialFunctionPage::AddIndicator<TLineSeries>(this, Chart1, QStringLiteral("Series2"), clGreen,
                                                             JovFunction1, QStringLiteral("JovFunction1"), Series1);
  Series2->SetCustomVertAxis(RSIAxis);

  // The order of the entries matters: ComboBox1Change takes index 0 as the open and close method.
  ComboBox1 = FinancialFunctionPage::AddLabelledCombo(
      this, QStringLiteral("Label1"), QStringLiteral("&Calc. Method:"), QStringLiteral("ComboBox1"),
      {QStringLiteral("Open and Close"), QStringLiteral("Close only")});
  UpDown1 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label2"), QStringLiteral("&Period:"),
                                             QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 1, 100, 10);
  Edit1 = UpDown1->Edit();
  // The activated signal comes only from a choice by the user, not from setCurrentIndex. The call
  // in FormShow therefore does not reach the function.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TRSICalcForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(100);
  JovFunction1->SetPeriod(10);
  // Set explicitly to agree with entry 0, which FormShow selects without running ComboBox1Change.
  JovFunction1->SetStyle(rsiOpenClose);
}

void TRSICalcForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

void TRSICalcForm::ComboBox1Change() {
  // Every index other than 0 means closes only, so a third method would need its own case here.
  JovFunction1->SetStyle(ComboBox1->currentIndex() == 0 ? rsiOpenClose : rsiClose);
}

// The spin box keeps the period between 1 and 100, so it can't become 0 or negative from here.
void TRSICalcForm::Edit1Change() { JovFunction1->SetPeriod(UpDown1->value()); }

// Decides for one axis at a time. The proposed range in AMin and AMax is left untouched; only the
// permission is set, false for the RSI axis and true for the others, so dragging moves the candles
// while the RSI scale stands still.
void TRSICalcForm::Chart1AllowScroll(TChartAxis* Sender, double& AMin, double& AMax, bool& AllowScroll) {
  Q_UNUSED(AMin)
  Q_UNUSED(AMax)
  AllowScroll = Sender != RSIAxis;
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(RSI_Function, Pages::TRSICalcForm)

#include "RSI_Function.moc"
