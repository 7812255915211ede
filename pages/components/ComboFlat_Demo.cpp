// The flat combo page: a drop-down list in the flat style of the editors, used here
// apart from any chart editor; each choice shows one bar labelled with it.
#include <QLabel>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Draws one bar of random height, labelled with the item chosen in a drop-down list. A change of
// choice and the showing of the form both end in ComboFlat1Change, which rebuilds the series from
// the list's current text. FormCreate picks the first item silently, so the first bar waits for
// FormShow.
class TComboFlatForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TComboFlatForm(TComponent* AOwner);

  TBarSeries* Series1;
  QLabel* Label1;
  TComboFlat* ComboFlat1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboFlat1Change();
};

TComboFlatForm::TComboFlatForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The flat combo box is the drop-down list the editors use: it looks flat until the"),
      QStringLiteral("mouse moves over it or it takes the focus. It can be used on any form, apart from"),
      QStringLiteral("charts."),
      QStringLiteral("Example:  ComboFlat1->addItems({\"Apples\", \"Oranges\"});"),
  });
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);
  ComboFlat1 = new TComboFlat(Panel1);
  ComboFlat1->setObjectName(QStringLiteral("ComboFlat1"));
  // A combo box selects its first item when it stops being empty, which emits a change; filling it
  // before the connect below keeps that from drawing a bar.
  ComboFlat1->addItems({QStringLiteral("Apples"), QStringLiteral("Oranges"), QStringLiteral("Lemons"),
                        QStringLiteral("Bananas")});
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&ComboFlat:"), ComboFlat1);
  AddControl(ComboFlat1);
  connect(ComboFlat1, &QComboBox::currentIndexChanged, this, GuardedSlot(this, [this] { ComboFlat1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TComboFlatForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  const QSignalBlocker quiet(ComboFlat1);  // the bar comes when the page shows
  ComboFlat1->setCurrentIndex(0);
}

// Calls the handler directly, since the selection made in FormCreate sent no signal.
void TComboFlatForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboFlat1Change();
}

void TComboFlatForm::ComboFlat1Change() {
  // Without this the bars of earlier choices would stay beside the new one.
  Series1->Clear();
  // Random(1000) gives 0 to 999, so choosing an item again gives it another height.
  Series1->Add(Random(1000), ComboFlat1->currentText());
  Series1->Marks()->SetStyle(smsLabelValue);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ComboFlat_Demo, Pages::TComboFlatForm)

#include "ComboFlat_Demo.moc"
