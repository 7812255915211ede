// The scrolling-legend page: a hundred points whose legend starts at the value the scroll
// bar chooses; a vertical line marks that point on the chart.
#include <QLabel>
#include <QScrollBar>

#include "Base.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Links a scroll bar, the legend's first value and a vertical marker line, with the scroll bar as
// the one source of the position. FormCreate fills the series and then sets the range of the bar
// from the number of points. ScrollBar1Change passes the position on to the legend, the line and
// the label. The end of a drag runs the same method again, which undoes the drag.
class TLegendScroll : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLegendScroll(TComponent* AOwner);

  TLineSeries* Series1;
  TColorLineTool* ChartTool1;
  QScrollBar* ScrollBar1;
  QLabel* Label2;

  void FormCreate(TObject* Sender);
  void ScrollBar1Change();
  void ChartTool1EndDragLine(TObject* Sender);
};

TLegendScroll::TLegendScroll(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A legend that cannot list every value starts at FirstValue. The scroll bar moves the"),
      QStringLiteral("first value listed; the vertical line marks that point on the chart."),
      QStringLiteral("Example:  Chart1->Legend()->SetFirstValue(123);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetChart3DPercent(20);
  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  ChartTool1 = new TColorLineTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetAxis(Chart1->BottomAxis());
  ChartTool1->Pen()->SetWidth(2);
  ChartTool1->OnEndDragLine = [this](TObject* Sender) { ChartTool1EndDragLine(Sender); };
  Chart1->Tools()->AddTool(ChartTool1);

  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setFixedWidth(200);
  // The bar cannot move until FormCreate knows how many points there are.
  ScrollBar1->setRange(0, 0);
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&First value:"), ScrollBar1);
  AddControl(ScrollBar1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("0"));
  Label2->setMinimumWidth(30);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLegendScroll::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(100);
  // Positions are point indexes from zero, so 100 points give a range of 0 to 99.
  ScrollBar1->setMaximum(Series1->Count() - 1);
}

void TLegendScroll::ScrollBar1Change() {
  Chart1->Legend()->SetFirstValue(ScrollBar1->value());
  // The same number is an index for the legend and a place on the bottom axis. The line meets the
  // right point only while the X values run 0, 1, 2 and so on.
  ChartTool1->SetValue(ScrollBar1->value());
  // The text is read back from the legend, so it shows the value the legend holds.
  Label2->setText(QString::number(Chart1->Legend()->FirstValue()));
}

// Only the scroll bar chooses the first value: a dragged line goes back to it.
void TLegendScroll::ChartTool1EndDragLine(TObject* Sender) {
  // The bar has not moved, so it sends no signal and the method is called directly. With the bar
  // at 20, a line dragged to 35 returns to 20.
  Q_UNUSED(Sender)
  ScrollBar1Change();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_Scroll, Pages::TLegendScroll)

#include "Legend_Scroll.moc"
