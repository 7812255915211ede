// The average directional index page: candles above, the ADX line with its up and
// down directional lines below them on an axis of their own.
#include "FinancialFunctionPage.h"

namespace Pages {

// The constructor builds the chart and the controls, and FormCreate, reached through the OnCreate
// hook, supplies the data. Candles go into Series1, JovFunction1 computes its lines from them, and
// Series2 shows the result on an axis below the prices. After that the up-down is the one input:
// its change runs Edit1Change, which hands the new period to the function.
class TADXFunctionForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TADXFunctionForm(TComponent* AOwner);

  TCandleSeries* Series1;
  TLineSeries* Series2;
  TADXFunction* JovFunction1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;

  void FormCreate(TObject* Sender);
  void Edit1Change();
};

TADXFunctionForm::TADXFunctionForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The ADX function computes three lines from a candle (OHLC) source: the upward"),
      QStringLiteral("directional line DMI+ (green), the downward one DMI- (red) and the average"),
      QStringLiteral("directional index ADX, which tells how strong the trend is, whichever way it goes."),
      QStringLiteral("Example:  JovFunction1->SetPeriod(14);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("ADX indicator"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);
  // The price axis ends where the custom axis starts, at 70 percent, so the candles and the
  // indicator never overlap. The two numbers have to be changed together.
  Chart1->LeftAxis()->SetEndPosition(70);
  TChartAxis* axis = FinancialFunctionPage::AddCustomAxis(Chart1, 70);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"), clRed);
  JovFunction1 = new TADXFunction(Self());
  Series2 = FinancialFunctionPage::AddIndicator<TLineSeries>(this, Chart1, QStringLiteral("Series2"), clGreen,
                                                             JovFunction1, QStringLiteral("JovFunction1"), Series1);
  Series2->SetCustomVertAxis(axis);

  UpDown1 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label1"), QStringLiteral("&Period:"),
                                             QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 2, 100, 14);
  Edit1 = UpDown1->Edit();
  // Connected after AddUpDown has stored 14, so building the page does not run Edit1Change.
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TADXFunctionForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(300);
}

// The up-down's range keeps the period between 2 and 100, so no check is made here.
void TADXFunctionForm::Edit1Change() { JovFunction1->SetPeriod(UpDown1->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_ADX, Pages::TADXFunctionForm)

#include "Function_ADX.moc"
