// Colouring a range of values keeps the null points null: the line's gaps stay.
#include <QPushButton>

#include "Base.h"
#include "Series.h"
#include "System.h"

namespace Pages {

// Shows a line broken by two gaps and colours parts of it by value on a button click. FormCreate
// adds the points and the gaps, Button1Click colours two ranges chosen to fit them, so the bases
// in the one and the ranges in the other belong together.
class TColorRangeBug : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TColorRangeBug(TComponent* AOwner);

  TLineSeries* Series1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TColorRangeBug::TColorRangeBug(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Colouring the points whose values lie in a range no longer turns null points into"),
      QStringLiteral("visible ones: the gaps of the line stay where they were."),
      QStringLiteral("Example:  Series1->ColorRange(Series1->YValues(), 100, 200, clYellow);"),
  });
  Chart1->SetChart3DPercent(15);
  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(false);
  Series1->Pointer()->SetVisible(false);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Color Range"));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TColorRangeBug::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  // 20 points, a gap of 3, 20 higher points, a gap of 3, 20 points.
  const double bases[] = {100, 300, 100};
  for (int group = 0; group < 3; ++group) {
    // A gap goes before the second and the third group: points 0 to 19, nulls 20 to 22, points 23
    // to 42, nulls 43 to 45, points 46 to 65.
    if (group > 0)
      for (int i = 0; i < 3; ++i) Series1->AddNull();
    // Random(200) stays below 200, so the outer groups run from 100 to under 300 and the middle
    // one from 300 to under 500.
    for (int i = 0; i < 20; ++i) Series1->Add(bases[group] + Random(200), QString(), clDefault);
  }
}

void TColorRangeBug::Button1Click() {
  // The ranges do not overlap, so the order of the two calls does not matter: 150 turns yellow,
  // 350 blue, while 250 and 450 lie in neither range.
  Series1->ColorRange(Series1->YValues(), 100, 200, clYellow);
  Series1->ColorRange(Series1->YValues(), 300, 400, clBlue);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ColorRange_Bug, Pages::TColorRangeBug)

#include "ColorRange_Bug.moc"
