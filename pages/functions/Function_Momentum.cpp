// The momentum page: each value minus the value Period - 1 points before it.
#include "FinancialFunctionPage.h"
#include "JovStatFunc.h"

namespace Pages {

// Plots a sample line and, next to it, the momentum computed from it. The constructor ties the
// second line to the first through the function, and FormCreate fills only the source. Changing
// the up-down passes the new period straight to the function.
class TMomentumForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMomentumForm(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  TMomentumFunction* JovFunction1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;

  void FormCreate(TObject* Sender);
  void Edit1Change();
};

TMomentumForm::TMomentumForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The momentum function gives the difference between each value and the value"),
      QStringLiteral("of the point that opens its window: Momentum = Value - Value N points before, over"),
      QStringLiteral("a window of Period points."),
      QStringLiteral("Example:  JovFunction1->SetPeriod(10);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Momentum function example"));
  Chart1->SetView3D(false);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetTitle(QStringLiteral("Source"));
  Series1->Pointer()->SetVisible(true);
  Series1->Pointer()->SetStyle(psRectangle);
  JovFunction1 = new TMomentumFunction(Self());
  // This must match the starting value given to the up-down below, because the slot is connected
  // after the up-down is built and does not run for that first value.
  JovFunction1->SetPeriod(10);
  Series2 = FinancialFunctionPage::AddIndicator<TLineSeries>(this, Chart1, QStringLiteral("Series2"), clGreen,
                                                             JovFunction1, QStringLiteral("JovFunction1"), Series1);
  Series2->SetTitle(QStringLiteral("Momentum"));
  Series2->Pointer()->SetVisible(true);
  Series2->Pointer()->SetStyle(psDiamond);

  UpDown1 = FinancialFunctionPage::AddUpDown(this, QStringLiteral("Label1"), QStringLiteral("&Period:"),
                                             QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 1, 100, 10);
  // Edit1 is the up-down's own edit field and not a separate control, so changes are followed
  // through the up-down's valueChanged signal alone.
  Edit1 = UpDown1->Edit();
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMomentumForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(30);
}

// The up-down's lower limit of 1 keeps the period from reaching 0. By the explanation's rule, a
// window of 1 point compares each value with itself and gives 0.
void TMomentumForm::Edit1Change() { JovFunction1->SetPeriod(UpDown1->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Momentum, Pages::TMomentumForm)

#include "Function_Momentum.moc"
