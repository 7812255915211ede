// The panel shadow page: the chart panel casts a drop shadow of its own.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "JovShadowEditor.h"

namespace Pages {

// Gives the chart panel a drop shadow that can be switched off or edited. FormCreate sets its
// starting size and colour, and both the check box and the editor button then work on the same
// shadow object of Chart1. Hiding is done through the size, with no separate visible flag.
class TChartShadow : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartShadow(TComponent* AOwner);

  QCheckBox* CheckBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();
};

TChartShadow::TChartShadow(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart panel can cast a shadow, of any colour, horizontal and vertical size and"),
      QStringLiteral("transparency. A size of 0 hides it."),
      QStringLiteral("Example:  Chart1->Shadow()->SetVertSize(6);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Chart Panel Shadow"));
  // Starts ticked to agree with the sizes of 6 that FormCreate sets.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Show shadow"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit Shadow..."));
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TChartShadow::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->Shadow()->SetHorizSize(6);
  Chart1->Shadow()->SetVertSize(6);
  Chart1->Shadow()->SetColor(clGray);
}

// Ticking gives 6 both ways, whatever sizes were chosen in the editor before; clearing gives 0.
void TChartShadow::CheckBox1Click() { Chart1->Shadow()->SetBothSizes(CheckBox1->isChecked() ? 6 : 0); }

// The editor receives the chart's own shadow, not a separate set of values to apply afterwards.
void TChartShadow::Button1Click() { ShowShadowEditor(Self(), Chart1->Shadow()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_Shadow, Pages::TChartShadow)

#include "Chart_Shadow.moc"
