// The MACD page: candle bars above, the MACD line with its exponential signal line and
// their histogram below on an axis of their own; the MACD can be hidden.
#include <QCheckBox>

#include "FinancialFunctionPage.h"
#include "JovStatFunc.h"

namespace Pages {

// Builds a chart page in its constructor and then lets the controls steer it: candles in Series1
// feed JovFunction1, whose result goes into Series2, while the signal line and the histogram hang
// on the function itself. The constructor adds no points; FormCreate fills the candles when
// OnCreate runs. Each change of a spin box or check box calls a small handler that passes the
// control's state on to the function or to its two extra series. CheckBox1 acts as the master
// switch and also reads the other two boxes.
class TMACDForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMACDForm(TComponent* AOwner);

  TCandleSeries* Series1;
  TLineSeries* Series2;
  // Gives access to the signal line and the histogram, which have no field of their own here;
  // their visibility is set through this pointer.
  TMACDFunction* JovFunction1;
  TChartAxis* MACDAxis;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  TJovUpDown* UpDown2;
  QLineEdit* Edit2;
  TJovUpDown* UpDown3;
  QLineEdit* Edit3;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
};

TMACDForm::TMACDForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The MACD is the difference of a fast and a slow exponential average of the closes."),
      QStringLiteral("Release 5.02 adds its exponential line (its average over Period 3 points) and the"),
      QStringLiteral("histogram of the difference between the two."),
      QStringLiteral("Example:  JovFunction1->SetPeriod2(12);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->Legend()->SetAlignment(laBottom);
  Chart1->Legend()->SetInverted(true);
  Chart1->Legend()->SetFontSeriesColor(true);
  Chart1->SetMarginRight(10);
  // The left axis ends at 50 percent of the height and the MACD axis starts there, so the two
  // plots do not overlap. CheckBox1Click uses the same 50 when it restores the split, so change
  // these numbers together.
  Chart1->LeftAxis()->SetEndPosition(50);
  Chart1->LeftAxis()->Title()->SetCaption(QStringLiteral("Candle"));
  MACDAxis = FinancialFunctionPage::AddCustomAxis(Chart1, 50);
  MACDAxis->Title()->SetCaption(QStringLiteral("MACD"));
  MACDAxis->Title()->SetAngle(90);
  MACDAxis->Title()->Font()->SetColor(clGreen);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"), clBlue);
  Series1->SetTitle(QStringLiteral("Candle"));
  Series1->SetCandleStyle(csCandleBar);
  Series1->SetDownCloseColor(clBlue);
  Series1->SetUpCloseColor(clYellow);
  JovFunction1 = new TMACDFunction(Self());
  // 26 is the slow period and 12 the fast one. They equal the start values of UpDown1 and UpDown2
  // below, which is what keeps controls and function in step until the first change.
  JovFunction1->SetPeriod(26);
  JovFunction1->SetPeriod2(12);
  JovFunction1->HistogramPen()->SetColor(clRed);
  JovFunction1->MACDExpPen()->SetColor(clGreen);
  Series2 = FinancialFunctionPage::AddIndicator<TLineSeries>(this, Chart1, QStringLiteral("Series2"), clGreen,
                                                             JovFunction1, QStringLiteral("JovFunction1"), Series1);
  Series2->SetTitle(QStringLiteral("MACD"));
  // Without this the MACD would share the candles' axis, and its values, being differences between
  // two averages of the closes, would be drawn on the scale of the prices.
  Series2->SetCustomVertAxis(MACDAxis);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Show &MACD"), true);
  UpDown1 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label1"), QStringLiteral("&Period:"),
                                             QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 1, 100, 26);
  Edit1 = UpDown1->Edit();
  UpDown2 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label2"), QStringLiteral("Pe&riod 2: "),
                                             QStringLiteral("UpDown2"), QStringLiteral("Edit2"), 1, 100, 12);
  Edit2 = UpDown2->Edit();
  UpDown3 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label3"), QStringLiteral("Period 3:"),
                                             QStringLiteral("UpDown3"), QStringLiteral("Edit3"), 0, 100, 9);
  Edit3 = UpDown3->Edit();
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("Show line MACD &Exp."), true);
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("Show &Histogram"), true);
  // AddUpDown hands back only the spin box, so its label is looked up by object name. The names
  // must match those passed to AddUpDown above; findChild gives null for a name it does not find.
  auto label = [this](const char* Name) { return Panel1->findChild<QLabel*>(QString::fromLatin1(Name)); };
  FinancialFunctionPage::ArrangeRows(this, {{CheckBox1, CheckBox2, CheckBox3},
                          {label("Label1"), UpDown1, label("Label2"), UpDown2, label("Label3"), UpDown3}});
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  // Connected after the spin boxes have their start values, so building the page triggers none of
  // the handlers.
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(UpDown2, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit2Change(); }));
  connect(UpDown3, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit3Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMACDForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(120);
}

// Hidden, the MACD takes its two lines and its axis along, and the candles take the
// whole height.
void TMACDForm::CheckBox1Click() {
  const bool show = CheckBox1->isChecked();
  Series2->SetActive(show);
  // The line returns only if its own box is checked too. With CheckBox2 cleared, showing the MACD
  // again gives true && false, and the signal line stays hidden.
  JovFunction1->SignalLine()->SetActive(show && CheckBox2->isChecked());
  JovFunction1->Histogram()->SetActive(show && CheckBox3->isChecked());
  Chart1->Legend()->SetVisible(show);
  UpDown1->setEnabled(show);
  // Reads the state set on Series2 at the top of this handler, so the series has to be switched
  // first; axis and split then follow what the series reports.
  MACDAxis->SetVisible(Series2->Active());
  Chart1->LeftAxis()->SetEndPosition(Series2->Active() ? 50 : 100);
}

void TMACDForm::CheckBox2Click() { JovFunction1->SignalLine()->SetActive(CheckBox2->isChecked()); }

void TMACDForm::CheckBox3Click() { JovFunction1->Histogram()->SetActive(CheckBox3->isChecked()); }

// Takes the number from the spin box and not from the text of Edit1, so the period stays within
// the box's range of 1 to 100.
void TMACDForm::Edit1Change() { JovFunction1->SetPeriod(UpDown1->value()); }

void TMACDForm::Edit2Change() { JovFunction1->SetPeriod2(UpDown2->value()); }

// This period averages the MACD line itself to give the signal line; unlike the other two, its box
// goes down to 0.
void TMACDForm::Edit3Change() { JovFunction1->SetPeriod3(UpDown3->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(MACD_Function, Pages::TMACDForm)

#include "MACD_Function.moc"
