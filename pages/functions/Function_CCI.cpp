// The commodity channel index page: how far the typical price of the candles stands
// from its moving average, in units of the mean deviation.
#include "FinancialFunctionPage.h"
#include "JovCCI.h"

namespace Pages {

// Shows candles in the upper half of the chart and the index computed from them in the lower half.
// JovFunction1 stands between the two series, and its period and constant can be changed while the
// page is open. The period comes from an up-down, the constant from a free text edit that accepts
// fractions. The constant is held by the function; FormCreate and the refusal of a bad entry both
// read it back from there to fill the edit.
class TCCIFuncDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCCIFuncDemo(TComponent* AOwner);

  TCandleSeries* Series1;
  TLineSeries* Series2;
  TCCIFunction* JovFunction1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  QLineEdit* Edit2;

  void FormCreate(TObject* Sender);
  void Edit1Change();
};

TCCIFuncDemo::TCCIFuncDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The CCI (commodity channel index) finds cycles and extremes of a price: it tells"),
      QStringLiteral("how far the typical price (High + Low + Close) / 3 lies from its moving average,"),
      QStringLiteral("divided by Constant times the mean deviation. Values beyond 100 or -100 mark"),
      QStringLiteral("unusual strength or weakness."),
      QStringLiteral("Example:  JovFunction1->SetConstant(0.015);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("CCI function"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->LeftAxis()->SetEndPosition(50);
  TChartAxis* axis = FinancialFunctionPage::AddCustomAxis(Chart1, 50);
  // Leaves some room at the upper end of the indicator's axis, so that its peaks stay clear of the
  // candles' half.
  axis->SetMaximumOffset(15);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetTitle(QStringLiteral("Candle"));
  JovFunction1 = new TCCIFunction(Self());
  JovFunction1->SetPeriod(20);
  // The constant scales the result: a typical price 5 above its average with a mean deviation of
  // 2.5 gives 5 / (0.015 * 2.5), about 133. A smaller constant stretches the line, a larger one
  // flattens it.
  JovFunction1->SetConstant(0.015);
  Series2 = FinancialFunctionPage::AddIndicator<TLineSeries>(this, Chart1, QStringLiteral("Series2"), clGreen,
                                                             JovFunction1, QStringLiteral("JovFunction1"), Series1);
  Series2->SetTitle(QStringLiteral("CCI"));
  Series2->SetCustomVertAxis(axis);
  Series2->YValues()->SetValueSource(QStringLiteral("Close"));

  UpDown1 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label1"), QStringLiteral("&Moving average period:"),
                                             QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 0, 100, 20);
  Edit1 = UpDown1->Edit();
  Edit2 = new QLineEdit(Panel1);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  // The width is measured in the edit's own font and then fixed from both sides, so the strip's
  // layout cannot stretch it.
  Edit2->setMinimumWidth(Edit2->fontMetrics().horizontalAdvance(QStringLiteral("0.000000")) + 12);
  Edit2->setMaximumWidth(Edit2->minimumWidth());
  AddStripLabel(Panel1, QStringLiteral("Label2"), QStringLiteral("&Constant:"), Edit2);
  AddControl(Edit2);
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  // The second function supplies the text to go back to: if "abc" is left in the edit while 0.015
  // is in force, the edit shows 0.015 again.
  FinancialFunctionPage::ConnectNumberEdit(
      this, Edit2, [this](double Value) { JovFunction1->SetConstant(Value); },
      [this] { return FloatToStr(JovFunction1->Constant()); });

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCCIFuncDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(0);
  // The edit is already connected, so setting its text also applies the number. That is harmless
  // here, as the number was just read from the function.
  Edit2->setText(FloatToStr(JovFunction1->Constant()));
}

void TCCIFuncDemo::Edit1Change() { JovFunction1->SetPeriod(UpDown1->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_CCI, Pages::TCCIFuncDemo)

#include "Function_CCI.moc"
