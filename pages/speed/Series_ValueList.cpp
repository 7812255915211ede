// The fast dynamic arrays page: two arrays of values made here and handed to the series
// as they are, without copying a value.
#include "DynArrays.h"

#include <QSplitter>

#include "JovConst.h"
#include "SysUtils.h"
#include "System.h"

namespace Pages {

// Builds two arrays of a length typed by the user and moves them into the value lists of a fast
// line series. The constructor sets up the chart and controls but adds no points; a press of the
// button runs Button1Click, which checks the number, fills the arrays and passes them to HandOver
// before the chart is redrawn.
TDynArrays::TDynArrays(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Series keep their values in dynamic arrays, faster and smaller than lists. An array"),
      QStringLiteral("can be given to a series directly: the series takes it over without copying it."),
      QStringLiteral("Example:  Series1->XValues()->Value = std::move(X); Series1->XValues()->Count = N;"),
  });
  BaseSplitter1->setSizes({59, 10000});
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Add custom Array"));
  Edit1 = new QLineEdit(QStringLiteral("1000"), Panel1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaximumWidth(Edit1->fontMetrics().horizontalAdvance(QStringLiteral("100000000")) + 16);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Number of points:"), Edit1);
  AddControl(Edit1);
  // Button1Click throws on a refused number, and an exception must not escape from a slot into
  // Qt's event loop, so the call goes through GuardedSlot.
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
}

void TDynArrays::Button1Click() {
  // Read and checked before anything changes: a refused number leaves the chart as it was.
  const int n = StrToInt(Edit1->text().trimmed());
  // The lower bound also protects the writes to x[0] and y[0] below, and keeps a negative number
  // from turning into a huge size_t.
  if (n < 1 || n > MaxPoints)
    throw ChartException(Format(MsgIncorrectValueReason,
                                {QStringLiteral("the number of points must be from 1 to %1").arg(MaxPoints)}));
  TChartValues x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
  x[0] = 0;
  y[0] = Random(10000);
  for (int i = 1; i < n; ++i) {
    x[size_t(i)] = i;
    y[size_t(i)] = y[size_t(i) - 1] + Random(101) - 50;
  }
  HandOver(std::move(x), std::move(y));
  // A zoom made on the previous values would otherwise keep the axes on a range that may not suit
  // the new ones.
  Chart1->UndoZoom();
  Series1->InvalidateChart();
}

void TDynArrays::HandOver(TChartValues&& X, TChartValues&& Y) {
  TChartValueList* xs = Series1->XValues();
  TChartValueList* ys = Series1->YValues();
  // The length is read before the move, because afterwards X can no longer be relied on to tell
  // it.
  xs->Count = int(X.size());
  xs->Value = std::move(X);
  xs->Modified = true;
  ys->Count = int(Y.size());
  ys->Value = std::move(Y);
  ys->Modified = true;
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_ValueList, Pages::TDynArrays)
