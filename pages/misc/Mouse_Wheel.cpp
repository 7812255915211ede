// The mouse wheel page: the wheel scrolls the vertical axes of a chart that has the
// focus, while the program-wide switch is on.
#include <QCheckBox>
#include <QInputDevice>
#include <QLabel>
#include <QPointingDevice>

#include "Base.h"
#include "Series.h"

namespace Pages {

// True when a pointing device of the system reports a wheel.
bool WheelMousePresent() {
  // Devices of type Mouse are the ones that count, so a touchpad that can scroll does not make the
  // answer true.
  for (const QInputDevice* device : QInputDevice::devices())
    if (device->type() == QInputDevice::DeviceType::Mouse && device->hasCapability(QInputDevice::Capability::Scroll))
      return true;
  return false;
}

// The page has two handlers around one program-wide switch. The constructor builds the controls
// and sets the check box from WheelScrollsAxes, and CheckBox1Click writes the box back to it. A
// click on the chart gives it the focus that wheel scrolling needs. FormShow puts the result of
// WheelMousePresent in the label, which holds a question until then.
class TMouseWheelForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMouseWheelForm(TComponent* AOwner);

  THorizLineSeries* Series1;
  QCheckBox* CheckBox1;
  QLabel* LabelMouse;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void CheckBox1Click();
  void Chart1Click(TObject* Sender);
};

TMouseWheelForm::TMouseWheelForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Click the chart first: the chart with the focus scrolls its vertical axes when the mouse"),
      QStringLiteral("wheel turns. The program-wide switch WheelScrollsAxes turns this off for every chart."),
      QStringLiteral("Example:  WheelScrollsAxes = false;"),
  });
  Chart1->SetChart3DPercent(10);
  Series1 = AddSeries<THorizLineSeries>(QStringLiteral("Series1"), clRed);
  // The box starts from the current switch, so a page built while scrolling is off opens
  // unchecked.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Mouse wheel active"), WheelScrollsAxes);
  LabelMouse = AddLabel(QStringLiteral("LabelMouse"), QStringLiteral("Mouse Wheel?"));
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  Chart1->OnClick = [this](TObject* Sender) { Chart1Click(Sender); };
  SetActiveControl(Chart1->Widget());
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TMouseWheelForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(100);
  Chart1->SetTabStop(true);
}

void TMouseWheelForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  LabelMouse->setText(WheelMousePresent() ? QStringLiteral("Mouse Wheel is present !")
                                          : QStringLiteral("The system tells your Mouse has no Wheel. Sorry."));
}

void TMouseWheelForm::CheckBox1Click() {
  // The switch is not a member of the page, so the choice outlasts it and holds for other charts
  // too.
  WheelScrollsAxes = CheckBox1->isChecked();
  // The click may have moved the focus to the check box; handing it back lets the wheel work on
  // the chart at once.
  Chart1->SetFocus();
}

void TMouseWheelForm::Chart1Click(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!Chart1->Focused()) Chart1->SetFocus();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Mouse_Wheel, Pages::TMouseWheelForm)

#include "Mouse_Wheel.moc"
