// The standard deviation page: one level over the whole source on the right axis,
// for a sample or for the complete population.
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

#include "Base.h"
#include "JovStatFunc.h"
#include "Series.h"

namespace Pages {

// Draws a source line and a level for its standard deviation, with a combo box to pick the sample
// or the population formula. The constructor links the result to the source through the function
// and places the combo box with its label. FormCreate adds 30 sample values when OnCreate runs,
// and FormShow selects the first style.
class TStdDeviationForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TStdDeviationForm(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  TStdDeviationFunction* JovFunction1;
  QComboBox* ComboBox1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
};

TStdDeviationForm::TStdDeviationForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Standard Deviation function gives how far the source values spread around"),
      QStringLiteral("their mean. The standard style treats them as a sample (dividing by n - 1), the"),
      QStringLiteral("complete style as the whole population (dividing by n)."),
      QStringLiteral("Example:  JovFunction1->SetComplete(true);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Standard Deviation function"));
  Chart1->SetChart3DPercent(15);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetTitle(QStringLiteral("Source"));
  Series1->Pointer()->SetVisible(false);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series2->SetTitle(QStringLiteral("Std. Deviation"));
  Series2->Pointer()->SetVisible(false);
  // A spread can be far smaller than the values themselves, so the level is measured on an axis of
  // its own.
  Series2->SetVertAxis(aRightAxis);
  JovFunction1 = new TStdDeviationFunction(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  Series2->SetFunctionType(JovFunction1);
  Series2->SetDataSource(Series1);

  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"), {QStringLiteral("Standard"), QStringLiteral("Complete")});
  auto* label1 = new QLabel(QStringLiteral("&Style:"), Panel1);
  label1->setObjectName(QStringLiteral("Label1"));
  // The buddy makes the label's shortcut, the letter after the ampersand, move the focus to the
  // combo box.
  label1->setBuddy(ComboBox1);
  // The label stands before its combo box.
  auto* strip = static_cast<QBoxLayout*>(Panel1->layout());
  // Inserting at the combo box's own index pushes the box one place on: if it stood at 2, the
  // label takes 2 and the box moves to 3.
  strip->insertWidget(strip->indexOf(ComboBox1), label1);
  // The activated signal ignores selections made in code, so FormShow sets the box without calling
  // ComboBox1Change.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TStdDeviationForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(30);
}

void TStdDeviationForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

// For 2, 4 and 6 the squared distances from the mean add up to 8: index 0 divides by 2 and gives
// 2, index 1 divides by 3 and gives about 1.63.
void TStdDeviationForm::ComboBox1Change() { JovFunction1->SetComplete(ComboBox1->currentIndex() != 0); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_StdDeviation, Pages::TStdDeviationForm)

#include "Function_StdDeviation.moc"
