// The multiple pies page: four pies in one chart, each drawn in its own quarter of the
// chart by moving the chart rectangle before it draws.
#include "Base.h"
#include "PieView.h"
#include "Series.h"

namespace Pages {

// Places four pies in a two by two grid although the chart has only one drawing rectangle. Each
// series has a handler that runs just before its values are drawn and sets that shared rectangle
// to its own quarter, so each pie depends on its own handler having run last. The quarters are
// worked out from the chart's size at every drawing and therefore follow a resize.
class TPieMultiple : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPieMultiple(TComponent* AOwner);

  TPieSeries* Series1;
  TPieSeries* Series2;
  TPieSeries* Series3;
  TPieSeries* Series4;

  void FormCreate(TObject* Sender);
  void Series1BeforeDrawValues(TObject* Sender);
  void Series2BeforeDrawValues(TObject* Sender);
  void Series3BeforeDrawValues(TObject* Sender);
  void Series4BeforeDrawValues(TObject* Sender);
};

TPieMultiple::TPieMultiple(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Several pies can share one chart: each pie's before-draw event moves the chart's"),
      QStringLiteral("rectangle (ChartRect) to the place where that pie is drawn."),
      QStringLiteral("Example:  Chart1->SetChartRect(TRect(10, 10, W, H));"),
  });
  SetPieView(Chart1);
  Chart1->SetChart3DPercent(15);
  Chart1->Legend()->SetVisible(false);
  // This page adds no controls, so the strip is hidden and leaves its room to the chart.
  Panel1->setVisible(false);
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TPieSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TPieSeries>(QStringLiteral("Series3"), clYellow);
  Series4 = AddSeries<TPieSeries>(QStringLiteral("Series4"), clBlue);
  for (TPieSeries* series : {Series1, Series2, Series3, Series4}) {
    series->Marks()->SetVisible(true);
    series->Marks()->SetStyle(smsValue);
  }
  // Each series needs its own handler: one left without it would be drawn in whatever rectangle
  // was set before.
  Series1->BeforeDrawValues = [this](TObject* Sender) { Series1BeforeDrawValues(Sender); };
  Series2->BeforeDrawValues = [this](TObject* Sender) { Series2BeforeDrawValues(Sender); };
  Series3->BeforeDrawValues = [this](TObject* Sender) { Series3BeforeDrawValues(Sender); };
  Series4->BeforeDrawValues = [this](TObject* Sender) { Series4BeforeDrawValues(Sender); };

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPieMultiple::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (TPieSeries* series : {Series1, Series2, Series3, Series4}) series->FillSampleValues(4);
  // Every pie at the front depth: none takes a depth slot of its own.
  Chart1->SetSeriesInDepth(false);
}

// Upper left quarter, 10 pixels in from the chart's left and top edges. A chart of 600 by 400
// gives the rectangle 10, 10, 300, 200.
void TPieMultiple::Series1BeforeDrawValues(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->SetChartRect(TRect(10, 10, Chart1->Width() / 2, Chart1->Height() / 2));
}

// Upper right quarter; at 600 by 400 it is 300, 10, 600, 200, sharing its left edge with the first
// pie's right edge.
void TPieMultiple::Series2BeforeDrawValues(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->SetChartRect(TRect(Chart1->Width() / 2, 10, Chart1->Width(), Chart1->Height() / 2));
}

// Lower left quarter: 10, 200, 300, 400 in the same chart.
void TPieMultiple::Series3BeforeDrawValues(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->SetChartRect(TRect(10, Chart1->Height() / 2, Chart1->Width() / 2, Chart1->Height()));
}

// Lower right quarter: 300, 200, 600, 400. With an odd width such as 601 the halving rounds down,
// and the right column is one pixel wider.
void TPieMultiple::Series4BeforeDrawValues(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->SetChartRect(TRect(Chart1->Width() / 2, Chart1->Height() / 2, Chart1->Width(), Chart1->Height()));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Pie_Multi, Pages::TPieMultiple)

#include "Pie_Multi.moc"
