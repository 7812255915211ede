// Volume lines drawn from a Y origin of their own, above and below it, instead of
// from the bottom of the axis.
#include <QCheckBox>
#include <QLineEdit>

#include "Base.h"
#include "JovCandle.h"
#include "JovPenDlg.h"

namespace Pages {

class TVolumeOrigin : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TVolumeOrigin(TComponent* AOwner);

  TVolumeSeries* Series1;
  QCheckBox* CheckBox1;
  // The up-down and the edit it writes its position into.
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Edit1Change();
};

TVolumeOrigin::TVolumeOrigin(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Volume lines show the traded volume. With UseYOrigin they start at the YOrigin value"),
      QStringLiteral("and go up or down from it; without it they start at the minimum of the axis."),
      QStringLiteral("Example:  Series1->SetUseYOrigin(true);  Series1->SetYOrigin(33);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Volume Series -- Using an Y origin value"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);

  Series1 = AddSeries<TVolumeSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetUseYOrigin(true);
  Series1->SetYOrigin(33);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Use &Y Origin:"), true);
  UpDown1 = new TJovUpDown(Panel1, QStringLiteral("UpDown1"), QStringLiteral("Edit1"), -20000, 20000);
  UpDown1->setValue(33);
  UpDown1->setMinimumWidth(80);
  Edit1 = UpDown1->Edit();
  AddControl(UpDown1);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  // Typed text the up-down cannot take is refused and leaves the origin as it was.
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TVolumeOrigin::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(50);
}

void TVolumeOrigin::Edit1Change() { Series1->SetYOrigin(UpDown1->value()); }

void TVolumeOrigin::CheckBox1Click() {
  Series1->SetUseYOrigin(CheckBox1->isChecked());
  UpDown1->setEnabled(CheckBox1->isChecked());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Volume_Origin, Pages::TVolumeOrigin)

#include "Volume_Origin.moc"
