// The Y origin page: an area filled from a value of its own instead of from the axis,
// with the value typed or stepped in an edit.
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

class TAreaOriginForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAreaOriginForm(TComponent* AOwner);

  TAreaSeries* Series1;
  QCheckBox* CBUseOrigin;
  // The up-down and the edit it writes its position into.
  QSpinBox* UDOrigin;
  QLineEdit* EOrigin;

  void FormCreate(TObject* Sender);
  void CBUseOriginClick();
  void EOriginChange();
};

TAreaOriginForm::TAreaOriginForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Y origin is the value where the areas start: with UseYOrigin the area is filled"),
      QStringLiteral("from that value, above and below it, instead of from the bottom of the chart."),
      QStringLiteral("Example:  Series1->SetUseYOrigin(true);  Series1->SetYOrigin(200);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);

  Series1 = AddSeries<TAreaSeries>(QStringLiteral("Series1"));

  CBUseOrigin = AddCheckBox(QStringLiteral("CBUseOrigin"), QStringLiteral("&Use Origin"));
  UDOrigin = new QSpinBox(Panel1);
  UDOrigin->setObjectName(QStringLiteral("UDOrigin"));
  UDOrigin->setRange(-30000, 30000);
  UDOrigin->setValue(200);
  UDOrigin->setMinimumWidth(80);
  EOrigin = UDOrigin->findChild<QLineEdit*>();
  EOrigin->setObjectName(QStringLiteral("EOrigin"));
  AddControl(UDOrigin);
  connect(CBUseOrigin, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CBUseOriginClick(); }));
  // The spin box tells the edit's changes itself: it writes the edit with signals blocked.
  connect(UDOrigin, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { EOriginChange(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAreaOriginForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  TChartValueList* y = Series1->YValues();
  UDOrigin->setValue(Round((y->MaxValue() + y->MinValue()) / 2));
  Series1->SetYOrigin(UDOrigin->value());
}

void TAreaOriginForm::CBUseOriginClick() {
  Series1->SetUseYOrigin(CBUseOrigin->isChecked());
  Series1->SetYOrigin(UDOrigin->value());
}

// The up-down writes the edit while the page is built; only a page on screen follows it.
void TAreaOriginForm::EOriginChange() {
  if (!isVisible()) return;
  Series1->SetYOrigin(UDOrigin->value());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Area_Origin, Pages::TAreaOriginForm)

#include "Area_Origin.moc"
