// The average and null points page: the average takes null points in as zeros unless
// IncludeNulls is off; a label shows the sum and count the average comes from.
#include <QLabel>

#include "StandardFunctionPage.h"

namespace Pages {

class TAverageFunctionNulls : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAverageFunctionNulls(TComponent* AOwner);

  TBarSeries* Series1;
  TLineSeries* Series2;
  TAverageJovFunction* JovFunction1;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  QLabel* LabelAverage;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void ShowAverage();
};

TAverageFunctionNulls::TAverageFunctionNulls(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("By default the Average function includes null points: they count as points with"),
      QStringLiteral("a value of zero. Switch IncludeNulls off to average only the points that are not null."),
      QStringLiteral("Example:  JovFunction1->SetIncludeNulls(false);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Average function and NULL points."));
  Chart1->SetChart3DPercent(5);

  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clLime);
  Series2->Pointer()->SetVisible(false);
  JovFunction1 = new TAverageJovFunction(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  Series2->SetFunctionType(JovFunction1);
  Series2->SetDataSource(Series1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Include &NULLS"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Average is: "));
  LabelAverage = AddLabel(QStringLiteral("LabelAverage"), QStringLiteral("1 / 1"));
  LabelAverage->setMinimumWidth(120);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAverageFunctionNulls::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  // One batch: its end has the average recalculated, single additions would not.
  Series1->BeginBatch();
  Series1->Clear();
  Series1->Add(10, QStringLiteral("One"), clRed);
  Series1->Add(20, QStringLiteral("Two"), clRed);
  Series1->AddNull(QStringLiteral("Three"));
  Series1->Add(40, QStringLiteral("Four"), clRed);
  Series1->Add(50, QStringLiteral("Five"), clRed);
  Series1->EndBatch();
  Series1->Marks()->SetStyle(smsValue);
  ShowAverage();
}

void TAverageFunctionNulls::CheckBox1Click() {
  JovFunction1->SetIncludeNulls(CheckBox1->isChecked());
  ShowAverage();
}

// The sum and count the function's average comes from, worked out again here.
void TAverageFunctionNulls::ShowAverage() {
  double sum = 0;
  int count = 0;
  for (int i = 0; i < Series1->Count(); ++i)
    if (JovFunction1->IncludeNulls() || !Series1->IsNull(i)) {
      sum += Series1->YValues()->GetValue(i);
      ++count;
    }
  // No point counted: no average to divide out.
  const QString average = count > 0 ? FloatToStr(sum / count) : QStringLiteral("?");
  LabelAverage->setText(FloatToStr(sum) + QStringLiteral(" / ") + IntToStr(count) + QStringLiteral(" = ") +
                        average);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_AverageNulls, Pages::TAverageFunctionNulls)

#include "Function_AverageNulls.moc"
