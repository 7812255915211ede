// The depth position page: the left or the right axis, with its grid, moved from the
// front of the chart to its back.
#include <QLabel>
#include <QScrollBar>
#include <cmath>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Moves the left or the right axis, together with its grid, through the depth of a 3D chart. The
// scroll bar holds a whole percentage, which ScrollBar1Change writes to the axis SelectedAxis()
// returns, to that axis' grid and to the label. Choosing the other axis sends its position back to
// the scroll bar, which may run the same handler again. The line series uses both vertical axes,
// so either choice has data beside it.
class TAxesZPosition : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxesZPosition(TComponent* AOwner);

  TLineSeries* Series1;
  TComboFlat* ComboBox1;
  QScrollBar* ScrollBar1;
  QLabel* Label2;

  void FormCreate(TObject* Sender);
  void ScrollBar1Change();
  void ComboBox1Change();
  // The right axis for item 1, else the left axis.
  TChartAxis* SelectedAxis() const;
};

TAxesZPosition::TAxesZPosition(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Axes and their grids can stand anywhere along the depth of a 3D chart: ZPosition"),
      QStringLiteral("is a percent of the depth, from the front (0) to the back (100)."),
      QStringLiteral("Example:  Chart1->LeftAxis()->SetZPosition(50);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Axes Z Position"));
  Chart1->SetView3D(true);
  Chart1->SetChart3DPercent(100);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"));
  Series1->SetVertAxis(aBothVertAxis);

  ComboBox1 = new TComboFlat(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->addItems({QStringLiteral("Left axis"), QStringLiteral("Right axis")});
  AddControl(ComboBox1);
  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  // Set before the value and needed for the far end: a scroll bar stops at 99 by default, so the
  // back of the chart, 100, could not be reached.
  ScrollBar1->setRange(0, 100);
  ScrollBar1->setValue(0);
  ScrollBar1->setMinimumWidth(180);
  AddControl(ScrollBar1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("0%"));
  Label2->setMinimumWidth(40);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAxesZPosition::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  // Points as the form holds them, so that the line shows where its axes stand.
  Series1->FillSampleValues();
  ComboBox1->setCurrentIndex(0);
}

TChartAxis* TAxesZPosition::SelectedAxis() const {
  return ComboBox1->currentIndex() == 1 ? Chart1->RightAxis() : Chart1->LeftAxis();
}

void TAxesZPosition::ScrollBar1Change() {
  TChartAxis* axis = SelectedAxis();
  const int position = ScrollBar1->value();
  axis->SetZPosition(position);
  // The grid has a depth position of its own; without this call it would stay behind when the axis
  // moves.
  axis->Grid()->SetZPosition(position);
  Label2->setText(QStringLiteral("%1 %").arg(position));
}

// The axis position can have a fraction, so it is rounded to the nearest step: 49.6 gives 50. If
// that moves the scroll bar, ScrollBar1Change writes the rounded 50 to the axis and its grid; if
// the bar already stands at 50, no signal comes and the axis keeps 49.6.
void TAxesZPosition::ComboBox1Change() { ScrollBar1->setValue(int(std::lround(SelectedAxis()->ZPosition()))); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Axes_ZPosition, Pages::TAxesZPosition)

#include "Axes_ZPosition.moc"
