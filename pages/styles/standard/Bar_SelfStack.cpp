// The self-stacked page: one bar series whose points stack on one another in a single
// bar, or stand side by side with their marks.
#include <QCheckBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

class TBarSelfStack : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBarSelfStack(TComponent* AOwner);

  TBarSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TBarSelfStack::TBarSelfStack(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A single bar series can stack its own points: each point is drawn on top of the"),
      QStringLiteral("points before it, in one bar."),
      QStringLiteral("Example:  Series1->SetMultiBar(mbSelfStack);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("\"Self Stacked\" bar series"));
  Chart1->SetView3D(true);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(false);
  Series1->Marks()->SetStyle(smsValue);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Self stacked"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TBarSelfStack::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Add(100, QStringLiteral("Cars"));
  Series1->Add(300, QStringLiteral("Phones"));
  Series1->Add(200, QStringLiteral("Lamps"));
  Series1->SetMultiBar(mbSelfStack);
  Series1->SetColorEachPoint(true);
}

// The marks of stacked points would cover one another.
void TBarSelfStack::CheckBox1Click() {
  Series1->SetMultiBar(CheckBox1->isChecked() ? mbSelfStack : mbNone);
  Series1->Marks()->SetVisible(!CheckBox1->isChecked());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Bar_SelfStack, Pages::TBarSelfStack)

#include "Bar_SelfStack.moc"
