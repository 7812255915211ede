// The root mean square page: one level over the whole source, the square root of the
// mean of the squared values, with its value written in a label.
#include <QCheckBox>
#include <QLabel>

#include "Base.h"
#include "JovStatFunc.h"
#include "Series.h"
#include "SysUtils.h"

namespace Pages {

// Draws a source line and a level at its root mean square, and writes that level as a number in a
// label. The constructor links Series2 to Series1 through the function and leaves the label blank.
// FormCreate fills the source and then calls ShowRMS, and the check box handler changes the
// divisor and calls it too, because the label has no link of its own to the series.
class TRootMeanSqForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRootMeanSqForm(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  TRMSFunction* JovFunction1;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  QLabel* Label2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void ShowRMS();
};

TRootMeanSqForm::TRootMeanSqForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Root Mean Square function gives the square root of the sum of the squared"),
      QStringLiteral("source values divided by their number less one: Sqrt( Sum( Sqr(y) ) / (n - 1) )."),
      QStringLiteral("With Complete it divides by the number of values n instead."),
      QStringLiteral("Example:  JovFunction1->SetComplete(true);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetChart3DPercent(5);
  SetActiveControl(Chart1->Widget());

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->Pointer()->SetVisible(false);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series2->SetTitle(QStringLiteral("Root Mean Sq."));
  Series2->Pointer()->SetVisible(true);
  Series2->Pointer()->SetStyle(psRectangle);
  JovFunction1 = new TRMSFunction(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  // False matches the check box, which is created below without a checked state.
  JovFunction1->SetComplete(false);
  Series2->SetFunctionType(JovFunction1);
  Series2->SetDataSource(Series1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Complete"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Root Mean Square value: "));
  Label2 = AddLabel(QStringLiteral("Label2"), QString());
  Label2->setMinimumWidth(80);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TRootMeanSqForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  // The label is written after the fill, as ShowRMS reads the calculated series and would find no
  // level earlier.
  ShowRMS();
}

void TRootMeanSqForm::CheckBox1Click() {
  // For the values 3 and 4 the squares add up to 25: divided by n - 1 = 1 the root is 5, and
  // divided by n = 2 it is about 3.54.
  JovFunction1->SetComplete(CheckBox1->isChecked());
  ShowRMS();
}

// The level's value; an empty source has none to show.
void TRootMeanSqForm::ShowRMS() {
  // The count is tested before index 0 is read. One point is enough, since the result is a single
  // level across the source.
  Label2->setText(Series2->Count() > 0 ? FormatFloat(QStringLiteral("#.##"), Series2->YValues()->GetValue(0))
                                       : QString());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_RootMeanSq, Pages::TRootMeanSqForm)

#include "Function_RootMeanSq.moc"
