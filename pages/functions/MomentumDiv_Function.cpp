// The momentum division page: each value in percent of the value that opens its
// window, on an axis of its own below the source.
#include <QCheckBox>

#include "FinancialFunctionPage.h"
#include "JovStatFunc.h"

namespace Pages {

// Draws a source line and, through JovFunction1, its momentum ratio as a second line with a
// vertical axis further down. The constructor wires source, function and result together and
// connects the controls; FormCreate later supplies the points and the period that is really used.
// After that Edit1Change alters the period, and CheckBox1Click shows or hides the ratio together
// with its axis and the colour line.
class TMomentumDivForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMomentumDivForm(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  TMomentumDivFunction* JovFunction1;
  TChartAxis* MomentumAxis;
  TColorLineTool* ChartTool1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void Edit1Change();
  void CheckBox1Click();
};

TMomentumDivForm::TMomentumDivForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The momentum division function gives the ratio of each value to the value that"),
      QStringLiteral("opens its window of Period points, in percent: 100 * Value / Value N points before."),
      QStringLiteral("Example:  JovFunction1->SetPeriod(10);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->Legend()->SetAlignment(laBottom);
  Chart1->Legend()->SetLegendStyle(lsSeries);
  Chart1->SetMarginRight(15);
  // The source ends at 80 percent of the height, where the momentum axis begins; CheckBox1Click
  // returns to the same 80.
  Chart1->LeftAxis()->SetEndPosition(80);
  Chart1->LeftAxis()->Title()->SetCaption(QStringLiteral("Series1"));
  MomentumAxis = FinancialFunctionPage::AddCustomAxis(Chart1, 80);
  MomentumAxis->SetOtherSide(true);
  MomentumAxis->Title()->SetCaption(QStringLiteral("Mom.Div."));
  MomentumAxis->Title()->SetAngle(90);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  JovFunction1 = new TMomentumDivFunction(Self());
  // Holds only until FormCreate sets 10, the value UpDown1 starts with.
  JovFunction1->SetPeriod(5);
  // Takes Series1 as the source, so that series must exist by now. By the formula in the
  // explanation, a value of 550 whose window opens at 500 gives 110.
  Series2 = FinancialFunctionPage::AddIndicator<TLineSeries>(this, Chart1, QStringLiteral("Series2"), clGreen,
                                                             JovFunction1, QStringLiteral("JovFunction1"), Series1);
  Series2->SetTitle(QStringLiteral("Momentum Div."));
  Series2->SetCustomVertAxis(MomentumAxis);
  // Bound to the left axis, so the line lies at 480 among the source values and not in the
  // momentum plot.
  ChartTool1 = FinancialFunctionPage::AddColorLine(this, Chart1, QStringLiteral("ChartTool1"), Chart1->LeftAxis(),
                                                   480, clBlue);
  ChartTool1->SetStyle(clMinimum);

  UpDown1 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label1"), QStringLiteral("&Period:"),
                                             QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 1, 100, 10);
  Edit1 = UpDown1->Edit();
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Show Momentum"), true);
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMomentumDivForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(50);
  // The spin box got its 10 before its signal was connected, so Edit1Change has not run and the
  // function must be given the same period here.
  JovFunction1->SetPeriod(10);
}

void TMomentumDivForm::Edit1Change() { JovFunction1->SetPeriod(UpDown1->value()); }

// Without the ratio the source takes the whole height.
void TMomentumDivForm::CheckBox1Click() {
  Series2->SetActive(CheckBox1->isChecked());
  // Asks the series for its state, so it has to come after SetActive; 80 leaves room for the
  // ratio, 100 does not.
  Chart1->LeftAxis()->SetEndPosition(Series2->Active() ? 80 : 100);
  MomentumAxis->SetVisible(Series2->Active());
  ChartTool1->SetActive(Series2->Active());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(MomentumDiv_Function, Pages::TMomentumDivForm)

#include "MomentumDiv_Function.moc"
