// The negative stacked page: three stacked bar series that mix positive and negative
// values, a line at zero, and the commander tool bar to turn, move and zoom the chart.
#include <QHBoxLayout>

#include "Base.h"
#include "JovCommander.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

class TBarStackNegative : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBarStackNegative(TComponent* AOwner);

  TBarSeries* Series1;
  TBarSeries* Series2;
  TBarSeries* Series3;
  TColorLineTool* ChartTool1;
  TJovCommander* JovCommander1;

  void FormCreate(TObject* Sender);
};

TBarStackNegative::TBarStackNegative(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Stacked bars may mix positive and negative values: positive values stack upwards"),
      QStringLiteral("from zero and negative values downwards."),
      QStringLiteral("Example:  Series1->SetMultiBar(mbStacked);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Negative and Positive Stacked Bars"));
  Chart1->SetView3D(true);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TBarSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TBarSeries>(QStringLiteral("Series3"), clYellow);
  for (TBarSeries* series : {Series1, Series2, Series3}) series->Marks()->SetVisible(false);
  Series1->SetMultiBar(mbStacked);
  // The zero line the stacks grow from.
  ChartTool1 = new TColorLineTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetAxis(Chart1->LeftAxis());
  ChartTool1->SetValue(0);
  Chart1->Tools()->AddTool(ChartTool1);

  // The strip holds the tool bar that turns, moves and zooms the chart.
  Panel1->setFrameShape(QFrame::NoFrame);
  JovCommander1 = new TJovCommander(Panel1);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  JovCommander1->SetAlign(alTop);
  JovCommander1->SetPanel(Chart1);
  // Its buttons all show: the bar takes the strip's width, never less than they need.
  int extent = 0;
  for (QWidget* control : JovCommander1->Controls()) extent = std::max(extent, control->geometry().right() + 1);
  JovCommander1->setMinimumWidth(extent + 4);
  static_cast<QHBoxLayout*>(Panel1->layout())->insertWidget(0, JovCommander1, 1);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TBarStackNegative::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->AddArray({23, -56, 42, 9, -8});
  Series2->AddArray({32, -16, 9, 39, -28});
  Series3->AddArray({12, -21, 14, 22, -13});
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_BarNegativeStacked, Pages::TBarStackNegative)

#include "Series_BarNegativeStacked.moc"
