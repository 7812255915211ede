// The page of a paged chart in the preview: six bars a page, the navigator moving
// through the pages and the paper showing the page the chart shows.
#include <QSplitter>

#include "Histogram.h"
#include "JovEdiGene.h"
#include "Print_Preview.h"

namespace Pages {

// Previews a histogram that is split into pages, with the paper following the page on screen. The
// form builds on the preview form it derives from, using its chart, splitter and preview panel.
// The navigator changes the chart's page, the chart raises its page event, and the handler has the
// preview repainted. No page number is stored in the form.
class TPrintPreviewNavigate : public TPrintPreviewForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPrintPreviewNavigate(TComponent* AOwner);

  THistogramSeries* Series1;
  TChartPageNavigator* ChartPageNavigator1;

  void FormShow(TObject* Sender);
  void Chart1PageChange(TObject* Sender);
};

TPrintPreviewNavigate::TPrintPreviewNavigate(TComponent* AOwner) : TPrintPreviewForm(AOwner) {
  SetExplanation({
      QStringLiteral("A chart that shows its points page by page is previewed at its current page. The"),
      QStringLiteral("navigator scrolls through the pages: the chart and the paper change together."),
      QStringLiteral("Example:  Chart1->SetMaxPointsPerPage(6); Chart1->SetPage(2);"),
  });
  // The very uneven sizes give nearly all the space to the splitter's second pane.
  BaseSplitter1->setSizes({57, 10000});
  // The 20 sample values from FormShow make four pages at this setting: three with 6 bars and a
  // last one with 2.
  Chart1->SetMaxPointsPerPage(6);
  Chart1->SetView3D(false);
  Chart1->SetPrintMargins(TRect(13, 15, 13, 15));
  Chart1->OnPageChange = [this](TObject* Sender) { Chart1PageChange(Sender); };
  Series1 = AddSeries<THistogramSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(false);
  JovPreviewPanel1->SetOrientation(ppoPortrait);

  ChartPageNavigator1 = new TChartPageNavigator(Panel1);
  ChartPageNavigator1->setObjectName(QStringLiteral("ChartPageNavigator1"));
  // The navigator acts on the chart directly, so this form needs no click handler for it.
  ChartPageNavigator1->SetChart(Chart1);
  ChartPageNavigator1->setFixedSize(4 * 26, 25);
  AddControl(ChartPageNavigator1);

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The series is filled when the form is shown, and the buttons are refreshed afterwards because
// which of them can be used depends on the number of pages.
void TPrintPreviewNavigate::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  ChartPageNavigator1->EnableButtons();
}

// A repaint is enough here: the preview draws the chart as it stands, at the page just chosen.
void TPrintPreviewNavigate::Chart1PageChange(TObject* Sender) {
  Q_UNUSED(Sender)
  JovPreviewPanel1->Invalidate();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(PrintPreview_Navigate, Pages::TPrintPreviewNavigate)

#include "PrintPreview_Navigate.moc"
