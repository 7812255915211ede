// The modified property page: the Y values written straight into the value list's array,
// and the Modified flag that makes the axes take the new minimum and maximum.
#include <QPushButton>

#include "Base.h"
#include "Series.h"
#include "System.h"

namespace Pages {

// Overwrites the Y values of a fast line series in place, past the series' own adding operations.
// FormCreate, run through OnCreate, fills the series with sample values; each press of the button
// then replaces them with a random walk of the same length, sets Modified and asks for a redraw.
class TValueListModified : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TValueListModified(TComponent* AOwner);

  TFastLineSeries* Series1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TValueListModified::TValueListModified(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Values can be changed directly in a value list's array, without the series' adding"),
      QStringLiteral("operations. Setting the list's Modified flag afterwards makes the axes take the new"),
      QStringLiteral("minimum and maximum at the next repaint."),
      QStringLiteral("Example:  Series1->YValues()->Value[0] = 123; Series1->YValues()->Modified = true;"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Modify Values directly"));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TValueListModified::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(1000);
}

void TValueListModified::Button1Click() {
  TChartValueList* y = Series1->YValues();
  const int count = y->Count;
  // An empty list has no v[0] to start the walk from, so nothing is written and no redraw is asked
  // for.
  if (count < 1) return;
  // The pointer stays good as long as the array is not resized; the loop changes values but never
  // their number.
  double* v = y->Value.data();
  v[0] = Random(10000);
  // Each value builds on the one before it: if v[0] is 4000 and Random gives 620, v[1] becomes
  // 4000 + 620 - 500 = 4120.
  for (int i = 1; i < count; ++i) v[i] = v[i - 1] + Random(1000) - 500;
  y->Modified = true;
  Series1->InvalidateChart();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ValueList_Modified, Pages::TValueListModified)

#include "ValueList_Modified.moc"
