// The legend text-style page: a pie legend showing each slice's percentage, its label and
// value, or its label and percentage.
#include <QComboBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Lets a combo box choose what the items of a pie's legend say. FormCreate fills the pie and sets
// the percent style, and FormShow selects the matching first entry. ComboBox1Change turns the
// chosen index into a style through a table, so the table and the entries of the combo box must
// keep the same order.
class TLegendStyle : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLegendStyle(TComponent* AOwner);

  TPieSeries* Series1;
  QComboBox* ComboBox1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
};

TLegendStyle::TLegendStyle(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The legend's TextStyle chooses what each item says: the point's percentage of the"),
      QStringLiteral("total, its label and value, or its label and percentage."),
      QStringLiteral("Example:  Chart1->Legend()->SetTextStyle(ltsPercent);"),
  });
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetOrthogonal(false);
  view->SetElevation(315);
  view->SetRotation(360);
  view->SetPerspective(0);
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);

  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  // The order is that of the styles array in ComboBox1Change; add or move an entry in both places.
  ComboBox1->addItems({QStringLiteral("Percent"), QStringLiteral("X and Value"), QStringLiteral("X and Percent")});
  AddLabel(QStringLiteral("Label1"), QStringLiteral("New &Legend styles:"), ComboBox1);
  AddControl(ComboBox1);
  // The activated signal comes from the user's choice, so setting the index in FormShow does not
  // run the handler.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TLegendStyle::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
  Chart1->Legend()->SetTextStyle(ltsPercent);
}

void TLegendStyle::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

void TLegendStyle::ComboBox1Change() {
  // Index 1, X and Value, gives ltsXAndValue.
  static const TLegendTextStyle styles[] = {ltsPercent, ltsXAndValue, ltsXAndPercent};
  const int i = ComboBox1->currentIndex();
  // With nothing selected the index is -1, which the first test keeps out of the array. The cast
  // keeps the second comparison between signed numbers.
  if (i >= 0 && i < int(std::size(styles))) Chart1->Legend()->SetTextStyle(styles[i]);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_TextStyle, Pages::TLegendStyle)

#include "Legend_TextStyle.moc"
