// The stack and overlap page: four lines drawn side by side, overlapped, stacked or
// stacked to 100%.
#include <QComboBox>
#include <QLabel>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Shows four lines in a shallow 3D chart and lets a combo box choose how they share the space. The
// constructor builds the series and the combo box, FormCreate gives each line ten sample values,
// and FormShow selects the first entry. A choice is then turned into a stacking mode through a
// table and set on Series1 alone, which is enough because the mode applies to all the lines.
class TLineStack : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLineStack(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  TLineSeries* Series3;
  TLineSeries* Series4;
  QLabel* Label1;
  QComboBox* ComboBox1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
};

TLineStack::TLineStack(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Line series can be stacked one on top of the other, stacked to fill 100%, or"),
      QStringLiteral("overlapped in the same 3D depth. Setting the mode of one line sets all lines."),
      QStringLiteral("Example:  Series1->SetStacked(cssStack);"),
  });
  Chart1->SetView3D(true);
  Chart1->SetChart3DPercent(10);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TLineSeries>(QStringLiteral("Series3"), clYellow);
  Series4 = AddSeries<TLineSeries>(QStringLiteral("Series4"), clBlue);
  for (TLineSeries* series : {Series1, Series2, Series3, Series4}) series->Pointer()->SetVisible(false);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Mode:"));
  ComboBox1 =
      AddComboBox(QStringLiteral("ComboBox1"), {QStringLiteral("Normal"), QStringLiteral("Overlap"),
                                                QStringLiteral("Stack"), QStringLiteral("Stack 100%")});
  // The buddy makes the label's Alt+M shortcut move the focus to the combo box.
  Label1->setBuddy(ComboBox1);
  // activated fires only for a choice by the user, so the setCurrentIndex call in FormShow does
  // not change the stacking.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TLineStack::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (TLineSeries* series : {Series1, Series2, Series3, Series4}) series->FillSampleValues(10);
}

void TLineStack::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

void TLineStack::ComboBox1Change() {
  // The order must match the combo box entries, since the index is used directly: entry 3, Stack
  // 100%, gives cssStack100.
  static const TCustomSeriesStack Modes[] = {cssNone, cssOverlap, cssStack, cssStack100};
  const int index = ComboBox1->currentIndex();
  // An empty selection has index -1 and is ignored. The cast avoids comparing a signed index with
  // an unsigned size.
  if (index >= 0 && index < int(std::size(Modes))) Series1->SetStacked(Modes[index]);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Line_Stack, Pages::TLineStack)

#include "Line_Stack.moc"
