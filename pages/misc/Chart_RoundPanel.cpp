// The round borders page: a chart panel with rounded corners and a visible border.
#include <QCheckBox>
#include <QSpinBox>

#include "Base.h"
#include "JovPenDlg.h"

namespace Pages {

// Rounds the chart panel by an amount the user sets, with a pen button for the border and a check
// box that removes the rounding. The spin box is the one source of the amount: CheckBox1Click does
// not touch the chart but sets the spin box to 0, and the resulting change signal brings
// Edit1Change to apply it. Edit1Change also keeps the check box in step with the amount.
class TChartRoundPanel : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartRoundPanel(TComponent* AOwner);

  TButtonPen* ButtonPen1;
  QSpinBox* UpDown1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void Edit1Change();
  void CheckBox1Click();
};

TChartRoundPanel::TChartRoundPanel(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart panel's corners can be rounded by an amount in pixels; the chart's window takes"),
      QStringLiteral("the rounded shape. A visible border follows the rounding."),
      QStringLiteral("Example:  Chart1->SetBorderRound(30);  Chart1->Border()->SetVisible(true);"),
  });
  TChartTitle* title = Chart1->Title();
  title->Text()->SetText(QStringLiteral("Round borders"));
  title->Font()->SetStyle(fsBold);
  title->Font()->SetHeight(-19);
  Chart1->Border()->SetColor(clNavy);
  Chart1->Border()->SetWidth(5);
  Chart1->Border()->SetVisible(true);
  Chart1->SetBorderRound(30);
  TJovGradient* gradient = Chart1->Gradient();
  gradient->SetDirection(gdRadial);
  gradient->SetEndColor(TColor(8421440));
  gradient->SetRadialX(-76);
  gradient->SetRadialY(-94);
  gradient->SetVisible(true);
  Chart1->SetColor(TColor(8421440));
  Chart1->SetBevelOuter(bvNone);
  Chart1->Shadow()->SetColor(clBlack);

  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Border..."));
  AddControl(ButtonPen1);
  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  // The lower limit of 0 means Edit1Change never has to deal with a negative amount.
  UpDown1->setRange(0, 1000);
  UpDown1->setSingleStep(5);
  UpDown1->setValue(80);
  UpDown1->setMinimumWidth(64);
  // The label goes in before the spin box is added to the panel, so that it stands in front of it.
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&Rounding amount:"), UpDown1);
  AddControl(UpDown1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&No rounding"));
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Gives the button the chart's own border pen, the one the constructor coloured and made visible.
void TChartRoundPanel::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  ButtonPen1->LinkPen(Chart1->Border());
}

void TChartRoundPanel::Edit1Change() {
  Chart1->SetBorderRound(UpDown1->value());
  // An amount of 0 leaves nothing to remove, so the box is disabled; 25 enables it again.
  CheckBox1->setEnabled(UpDown1->value() > 0);
  // setChecked does not emit clicked, so clearing the tick does not run CheckBox1Click and put the
  // amount back to 0.
  if (CheckBox1->isEnabled()) CheckBox1->setChecked(false);
}

void TChartRoundPanel::CheckBox1Click() {
  // From 40, say, this emits valueChanged, and Edit1Change sets the chart's rounding to 0 before
  // the next line runs.
  UpDown1->setValue(0);
  // The tick stays on the disabled box until a non-zero amount makes Edit1Change clear it.
  CheckBox1->setEnabled(false);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_RoundPanel, Pages::TChartRoundPanel)

#include "Chart_RoundPanel.moc"
