// The marks rotation page: an area whose marks are drawn turned by an angle in degrees.
#include <QPushButton>
#include <QSpinBox>

#include "Base.h"
#include "PieView.h"
#include "Series.h"

namespace Pages {

// Draws an area series with rotated marks and keeps their angle in step with a spin box. The spin
// box is the single way in: the two buttons only set its value, and its change signal leads to
// Edit1Change, which passes the angle to the marks.
class TMarksAngle : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMarksAngle(TComponent* AOwner);

  TAreaSeries* Series1;
  QSpinBox* UpDown1;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void Edit1Change();
};

TMarksAngle::TMarksAngle(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Series marks can be rotated: Angle turns every mark by that many degrees,"),
      QStringLiteral("counter-clockwise, from 0 to 360."),
      QStringLiteral("Example:  Series1->Marks()->SetAngle(90);"),
  });
  SetPieView(Chart1);
  Series1 = AddSeries<TAreaSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  // Same angle as the spin box's starting value; that value is set before the signal is connected,
  // so the two must be kept equal by hand.
  Series1->Marks()->SetAngle(45);

  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setRange(0, 360);
  // The arrows move by 5, for example from 45 to 50, but any whole degree can be typed.
  UpDown1->setSingleStep(5);
  UpDown1->setValue(45);
  UpDown1->setMinimumWidth(70);
  AddLabel(QStringLiteral("Label1"), QStringLiteral("Marks &Angle:"), UpDown1);
  AddControl(UpDown1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Reset"));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Vertical"));
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  // Both buttons reach the angle through the up-down's change.
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { UpDown1->setValue(0); }));
  // QSpinBox emits valueChanged only for a real change, so pressing this at 90 already does
  // nothing.
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { UpDown1->setValue(90); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMarksAngle::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
}

void TMarksAngle::Edit1Change() { Series1->Marks()->SetAngle(UpDown1->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Marks_Angle, Pages::TMarksAngle)

#include "Marks_Angle.moc"
