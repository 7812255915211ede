// The label alignment page: the labels of a vertical axis aligned against the axis or
// away from it, on the left or the right axis.
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Moves a horizontal bar series between the left and right axes and flips the alignment of the
// labels on the axis in use. The radio buttons choose the axis and the check box the alignment.
// RadioGroup1Click ends by calling CheckBox1Click, so the two settings are applied together
// whichever control was used.
class TAxisLabelAlignForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisLabelAlignForm(TComponent* AOwner);

  THorizBarSeries* Series1;
  QGroupBox* RadioGroup1;
  QRadioButton* RadioLeft;
  QRadioButton* RadioRight;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void RadioGroup1Click();
  void CheckBox1Click();
  // 0 left, 1 right, -1 none chosen.
  int RadioGroup1Index() const;
};

TAxisLabelAlignForm::TAxisLabelAlignForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The labels of a vertical axis can be aligned the other way: against the chart's"),
      QStringLiteral("edge instead of against the axis. This applies to labels that are not rotated."),
      QStringLiteral("Example:  Chart1->LeftAxis()->SetLabelsAlign(alOpposite);"),
  });
  Chart1->SetView3D(false);

  Series1 = AddSeries<THorizBarSeries>(QStringLiteral("Series1"));
  Series1->SetColorEachPoint(true);
  Series1->Marks()->SetVisible(true);
  Series1->SetBarStyle(bsRectGradient);
  Series1->Gradient()->SetDirection(gdLeftRight);
  Series1->YValues()->SetOrder(loAscending);

  RadioGroup1 = new QGroupBox(QStringLiteral("Axis:"), Panel1);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setFlat(true);
  // Giving the group box to the layout's constructor installs the layout on it, so no setLayout
  // call is needed.
  auto* radios = new QHBoxLayout(RadioGroup1);
  radios->setContentsMargins(4, 0, 4, 0);
  RadioLeft = new QRadioButton(QStringLiteral("Left"), RadioGroup1);
  RadioLeft->setObjectName(QStringLiteral("RadioGroup1Item0"));
  RadioRight = new QRadioButton(QStringLiteral("Right"), RadioGroup1);
  RadioRight->setObjectName(QStringLiteral("RadioGroup1Item1"));
  radios->addWidget(RadioLeft);
  radios->addWidget(RadioRight);
  AddControl(RadioGroup1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Opposite Label alignment"), true);
  // Qt emits clicked for a user's click but not for setChecked, so FormShow can check a button
  // without running the handler. It also comes from the clicked button alone, whereas toggled
  // would come from the one switched off as well.
  for (QRadioButton* radio : {RadioLeft, RadioRight})
    connect(radio, &QRadioButton::clicked, this, GuardedSlot(this, [this] { RadioGroup1Click(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TAxisLabelAlignForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Add(278, QStringLiteral("Africa"));
  Series1->Add(123, QStringLiteral("America"));
  Series1->Add(321, QStringLiteral("Asia"));
  Series1->Add(432, QStringLiteral("Australia"));
  Series1->Add(89, QStringLiteral("Europe"));
  Series1->Add(300, QStringLiteral("Moon"));
  Series1->Marks()->SetStyle(smsPercent);
  // Both axes start with the alignment the checked box stands for, so the first move to the right
  // axis shows no change in it.
  Chart1->LeftAxis()->SetLabelsAlign(alOpposite);
  Chart1->RightAxis()->SetLabelsAlign(alOpposite);
}

void TAxisLabelAlignForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  RadioLeft->setChecked(true);
}

// Radio buttons with the same parent exclude each other, so at most one test succeeds and the
// order of the tests does not matter.
int TAxisLabelAlignForm::RadioGroup1Index() const {
  if (RadioLeft->isChecked()) return 0;
  if (RadioRight->isChecked()) return 1;
  return -1;
}

void TAxisLabelAlignForm::RadioGroup1Click() {
  const int i = RadioGroup1Index();
  if (i < 0) return;
  // The series must move first, because CheckBox1Click works on the axis the series has at that
  // moment. Suppose the box is unchecked while the series is on the left: only the left axis
  // becomes alDefault and the right one is still alOpposite. Choosing Right then moves the series,
  // and the call below sets the right axis to alDefault too.
  Series1->SetVertAxis(i == 0 ? aLeftAxis : aRightAxis);
  CheckBox1Click();
}

// Asks the series for its vertical axis, so the axis that is not in use keeps its last alignment
// until the series moves to it.
void TAxisLabelAlignForm::CheckBox1Click() {
  Series1->GetVertAxis()->SetLabelsAlign(CheckBox1->isChecked() ? alOpposite : alDefault);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Axis_LabelAlign, Pages::TAxisLabelAlignForm)

#include "Axis_LabelAlign.moc"
