// The page navigator page: a thousand points shown fifty a page, a navigator over the
// pages and a label with the current page and the page count.
#include <QLabel>

#include "Base.h"
#include "JovEdiGene.h"
#include "Series.h"

namespace Pages {

// Splits a line of a thousand points into pages and keeps a label in step with the page shown. The
// constructor binds the navigator and the page event to the chart; FormCreate then adds the points
// and sets the page size. The label reads its numbers from the chart, not from the navigator, so
// it does not matter what turned the page.
class TPageNavigatorForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPageNavigatorForm(TComponent* AOwner);

  TFastLineSeries* Series1;
  QLabel* Label1;
  QLabel* Label2;
  TChartPageNavigator* ChartPageNavigator1;

  void FormCreate(TObject* Sender);
  void Chart1PageChange(TObject* Sender);
};

TPageNavigatorForm::TPageNavigatorForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The page navigator moves a chart to its first, previous, next or last page."),
      QStringLiteral("A chart has pages when its MaxPointsPerPage is above zero: here a thousand"),
      QStringLiteral("points show fifty at a time, in twenty pages."),
      QStringLiteral("Example:  Chart1->SetMaxPointsPerPage(50);"),
  });
  Chart1->SetView3D(false);
  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Page:"));
  // Stands until the chart first reports a page change.
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("1"));
  // Reserves the width of the longest text expected, so the navigator beside it does not shift
  // when 9 of 20 becomes 10 of 20.
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("20 of 20")) + 4);
  ChartPageNavigator1 = new TChartPageNavigator(Panel1);
  ChartPageNavigator1->setObjectName(QStringLiteral("ChartPageNavigator1"));
  ChartPageNavigator1->SetChart(Chart1);
  // 104 by 25 pixels, 26 across for each of first, previous, next and last.
  ChartPageNavigator1->setFixedSize(4 * 26, 25);
  AddControl(ChartPageNavigator1);
  Chart1->OnPageChange = [this](TObject* Sender) { Chart1PageChange(Sender); };

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPageNavigatorForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(1000);
  // 1000 points at 50 a page make 20 pages, the count the label's width allows for.
  Chart1->SetMaxPointsPerPage(50);
}

void TPageNavigatorForm::Chart1PageChange(TObject* Sender) {
  Q_UNUSED(Sender)
  Label2->setText(QString::number(Chart1->Page()) + QStringLiteral(" of ") + QString::number(Chart1->PageCount()));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_PageNavigator, Pages::TPageNavigatorForm)

#include "Chart_PageNavigator.moc"
