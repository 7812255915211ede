// The Bollinger bands page: candle bars between an upper and a lower band, Deviation
// standard deviations above and below their moving average.
#include <QCheckBox>

#include "FinancialFunctionPage.h"
#include "JovStatFunc.h"

namespace Pages {

// Draws candles with a band on either side and lets the user change how the bands are computed and
// drawn. Series1 holds the candles, JovFunction1 computes from them, and Series2 carries the
// result. The up-downs and the check box pass their values straight to the function, while the pen
// button works on the pen of Series2, from which the lower band takes a copy. FormCreate has to
// run before the button is of use, since it links the pen.
class TBollingerForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBollingerForm(TComponent* AOwner);

  TCandleSeries* Series1;
  TFastLineSeries* Series2;
  TBollingerFunction* JovFunction1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  TJovUpDown* UpDown2;
  QLineEdit* Edit2;
  QCheckBox* CheckBox1;
  TButtonPen* ButtonPen1;

  void FormCreate(TObject* Sender);
  void Edit1Change();
  void Edit2Change();
  void CheckBox1Click();
  void ButtonPen1Click();
};

TBollingerForm::TBollingerForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Bollinger bands are two lines around a moving average of the source (exponential"),
      QStringLiteral("or simple): the upper band is the average plus Deviation times the standard"),
      QStringLiteral("deviation of the last Period values, the lower band the average minus it."),
      QStringLiteral("Example:  JovFunction1->SetDeviation(2);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Financial Plotvane - Bollinger bands"));
  Chart1->SetView3D(false);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"));
  Series1->SetTitle(QStringLiteral("Candle"));
  Series1->SetCandleStyle(csCandleBar);
  Series1->SetDownCloseColor(clGreen);
  Series1->SetUpCloseColor(clRed);
  JovFunction1 = new TBollingerFunction(Self());
  // Period 50 and deviation 2 are repeated as the start values of the two up-downs below. Those
  // values do not reach the function by themselves, so a change here needs the same change there.
  JovFunction1->SetPeriod(50);
  JovFunction1->SetDeviation(2);
  // The lower band has a pen of its own, apart from that of Series2, so it is given the same blue
  // here to make the bands look alike from the start.
  JovFunction1->LowBandPen()->SetColor(clBlue);
  Series2 = FinancialFunctionPage::AddIndicator<TFastLineSeries>(this, Chart1, QStringLiteral("Series2"), clBlue,
                                                                 JovFunction1, QStringLiteral("JovFunction1"),
                                                                 Series1);
  Series2->SetTitle(QStringLiteral("Bollinger"));

  UpDown1 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label1"), QStringLiteral("&Period:"),
                                             QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 1, 1000, 50);
  Edit1 = UpDown1->Edit();
  UpDown2 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label2"), QStringLiteral("&Deviation:"),
                                             QStringLiteral("UpDown2"), QStringLiteral("Edit2"), 1, 1000, 2);
  Edit2 = UpDown2->Edit();
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Exponential"), true);
  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Border..."));
  AddControl(ButtonPen1);
  // The handlers are connected once the controls hold their start values, so none of them runs
  // while the page is being built.
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(UpDown2, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit2Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(ButtonPen1, &QPushButton::clicked, this, GuardedSlot(this, [this] { ButtonPen1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TBollingerForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(400);
  // The button edits this very pen, not a copy, which is why ButtonPen1Click can read the outcome
  // from Series2.
  ButtonPen1->LinkPen(Series2->Pen());
}

void TBollingerForm::Edit1Change() { JovFunction1->SetPeriod(UpDown1->value()); }

// The up-down yields whole numbers from 1 up, so the bands cannot collapse onto the average
// through a factor of 0. With an average of 100 and a standard deviation of 3, a deviation of 2
// puts the bands at 106 and 94.
void TBollingerForm::Edit2Change() { JovFunction1->SetDeviation(UpDown2->value()); }

void TBollingerForm::CheckBox1Click() { JovFunction1->SetExponential(CheckBox1->isChecked()); }

// Both bands keep the pen just edited.
void TBollingerForm::ButtonPen1Click() { JovFunction1->LowBandPen()->Assign(Series2->Pen()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Bollinger, Pages::TBollingerForm)

#include "Function_Bollinger.moc"
