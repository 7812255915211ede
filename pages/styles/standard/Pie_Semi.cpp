// The semi-pie page: half a pie, lying or standing, through its angle size and its
// rotation.
#include <QCheckBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Shows how two angles turn a full pie into half a pie and set its direction. Each check box
// controls one angle and leaves the other alone, so the four combinations can be reached in any
// order. The constructor and FormCreate both set 180 and 90 degrees, which is what the two checked
// boxes stand for.
class TPieSemi : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPieSemi(TComponent* AOwner);

  TPieSeries* Series1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
};

TPieSemi::TPieSemi(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("AngleSize gives the degrees of the whole pie and RotationAngle turns it: together"),
      QStringLiteral("they give horizontal or vertical partial pies."),
      QStringLiteral("Example:  Series1->SetAngleSize(180);  Series1->SetRotationAngle(90);"),
  });
  Chart1->SetView3D(false);
  Chart1->Title()->SetVisible(false);
  Chart1->SetMarginTop(10);
  Chart1->SetMarginBottom(10);
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"));
  // Keeps the pie round instead of letting it stretch with the shape of the chart.
  Series1->SetCircled(true);
  Series1->Marks()->SetVisible(true);
  Series1->Marks()->SetStyle(smsPercent);
  Series1->SetAngleSize(180);
  Series1->SetRotationAngle(90);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Semi-pie"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Vertical"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPieSemi::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
  // These values must agree with the boxes' first states, as the handlers run only after a change.
  Series1->SetAngleSize(180);
  Series1->SetRotationAngle(90);
}

// The slices share whatever total is set here: a slice of 25% spans 45 degrees of the half pie and
// 90 degrees of the full one.
void TPieSemi::CheckBox1Click() { Series1->SetAngleSize(CheckBox1->isChecked() ? 180 : 360); }

void TPieSemi::CheckBox2Click() { Series1->SetRotationAngle(CheckBox2->isChecked() ? 90 : 0); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Pie_Semi, Pages::TPieSemi)

#include "Pie_Semi.moc"
