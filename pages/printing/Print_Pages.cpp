// The page of a chart printed page by page: five bars a page, a navigator over the pages,
// the page shown in a label, and the print dialog choosing the range of pages to print.
#include <QLabel>
#include <QPushButton>

#include "Base.h"
#include "Dialogs_Print.h"
#include "JovEdiGene.h"
#include "Series.h"

namespace Pages {

// Shows a bar chart page by page and prints a chosen range of its pages. The navigator moves the
// chart, whose page event refreshes the label. The button offers the full range in a print dialog
// and passes the accepted one to the chart. FormCreate must run before the button is used, since
// it creates the dialog as well as the data.
class TPrintPagesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPrintPagesForm(TComponent* AOwner);

  TBarSeries* Series1;
  QPushButton* Button1;
  TChartPageNavigator* ChartPageNavigator1;
  QLabel* Label1;
  QLabel* Label2;
  // The print dialog the page creates and owns.
  TPrintDialog* PrintDialog() const { return FPrintDialog; }

  void FormCreate(TObject* Sender);
  void Button1Click();
  void Chart1PageChange(TObject* Sender);

 private:
  // Null until FormCreate runs, so PrintDialog() returns null before then.
  TPrintDialog* FPrintDialog = nullptr;
};

TPrintPagesForm::TPrintPagesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A chart that shows a number of points per page prints all its pages, one on each"),
      QStringLiteral("sheet, or the range of pages chosen in the print dialog."),
      QStringLiteral("Example:  Chart1->SetMaxPointsPerPage(5); Chart1->PrintPages(1, Chart1->PageCount());"),
  });
  // With the 20 values added in FormCreate this gives four pages of five bars.
  Chart1->SetMaxPointsPerPage(5);
  Chart1->OnPageChange = [this](TObject* Sender) { Chart1PageChange(Sender); };
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Print Pages..."));
  ChartPageNavigator1 = new TChartPageNavigator(Panel1);
  ChartPageNavigator1->setObjectName(QStringLiteral("ChartPageNavigator1"));
  ChartPageNavigator1->SetChart(Chart1);
  ChartPageNavigator1->setFixedSize(4 * 26, 25);
  AddControl(ChartPageNavigator1);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Page:"));
  Label2 = AddLabel(QStringLiteral("Label2"), QString());
  // The width is measured from a text with two-digit numbers, so the label keeps its size when the
  // page goes from 9 to 10.
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("00 of 00")) + 4);
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPrintPagesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FPrintDialog = new TPrintDialog(Self());
  // This option lets the user enter a range of pages in the dialog.
  FPrintDialog->SetOptions(poPageNums);
  Series1->FillSampleValues(20);
  // The navigator was attached while the series was empty, so its buttons are brought up to date
  // after the fill.
  ChartPageNavigator1->EnableButtons();
  // The handler is called directly to give the label its first text once the page count is known,
  // such as 1 of 4.
  Chart1PageChange(Chart1);
}

void TPrintPagesForm::Button1Click() {
  // The count is read at every click, so the dialog's limits follow the current data and page
  // size.
  const int count = Chart1->PageCount();
  // From and To preselect the whole chart, while Min and Max bound what may be entered; for four
  // pages both run from 1 to 4.
  FPrintDialog->SetFromPage(1);
  FPrintDialog->SetToPage(count);
  FPrintDialog->SetMinPage(1);
  FPrintDialog->SetMaxPage(count);
  // Nothing is printed when the dialog is cancelled. Otherwise the range is read back from it, as
  // the user may have narrowed it.
  if (FPrintDialog->Execute(this)) Chart1->PrintPages(FPrintDialog->FromPage(), FPrintDialog->ToPage());
}

void TPrintPagesForm::Chart1PageChange(TObject* Sender) {
  Q_UNUSED(Sender)
  Label2->setText(QStringLiteral("%1 of %2").arg(Chart1->Page()).arg(Chart1->PageCount()));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Print_Pages, Pages::TPrintPagesForm)

#include "Print_Pages.moc"
