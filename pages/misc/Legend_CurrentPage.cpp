// The current-page legend page: a hundred points shown ten at a time; the legend lists
// the points of the page shown, or all of them.
#include <QCheckBox>

#include "Base.h"
#include "JovEdiGene.h"
#include "Series.h"

namespace Pages {

// Pages through the points of a fast line and ties the legend's contents to the page in view. The
// constructor sets the page size and hands the chart to a navigator control, which does the paging
// without a handler here. FormCreate supplies the points, and CheckBox1Click switches the legend
// between the current page and the whole series.
class TLegendCurrentPage : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLegendCurrentPage(TComponent* AOwner);

  TFastLineSeries* Series1;
  TChartPageNavigator* ChartPageNavigator1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TLegendCurrentPage::TLegendCurrentPage(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("When the chart shows its points page by page (MaxPointsPerPage), CurrentPage makes"),
      QStringLiteral("the legend list only the points of the page shown. Page with the buttons below."),
      QStringLiteral("Example:  Chart1->SetMaxPointsPerPage(10);  Chart1->Legend()->SetCurrentPage(true);"),
  });
  Chart1->Legend()->SetTextStyle(ltsXAndValue);
  Chart1->SetMaxPointsPerPage(10);
  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);

  ChartPageNavigator1 = new TChartPageNavigator(Panel1);
  ChartPageNavigator1->setObjectName(QStringLiteral("ChartPageNavigator1"));
  // The navigator has to be told which chart it pages; no other code here links the two.
  ChartPageNavigator1->SetChart(Chart1);
  ChartPageNavigator1->setFixedSize(4 * 26, 25);
  AddControl(ChartPageNavigator1);
  // The constructor does not set CurrentPage on the legend, so the ticked box counts on the legend
  // starting with it on.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Current Page Legend"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLegendCurrentPage::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(100);
  // With 100 points and 10 to a page there are 10 pages to go through.
  Chart1->SetMaxPointsPerPage(10);
}

void TLegendCurrentPage::CheckBox1Click() { Chart1->Legend()->SetCurrentPage(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_CurrentPage, Pages::TLegendCurrentPage)

#include "Legend_CurrentPage.moc"
