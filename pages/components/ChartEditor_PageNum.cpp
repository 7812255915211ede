// The editor page-number page: twenty bars five a page, a navigator over the pages, and
// the chart editor opened on its paging tab.
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovEdiGene.h"
#include "Series.h"

namespace Pages {

// Splits a bar series into pages and gives two ways to work with them: a navigator on the panel
// and the chart editor. Both are given the same Chart1, whose points-per-page setting is the state
// they share. The constructor wires the controls, and FormCreate later supplies the points and the
// page size.
class TChartEditorPageNum : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartEditorPageNum(TComponent* AOwner);

  TBarSeries* Series1;
  TChartPageNavigator* ChartPageNavigator1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TChartEditorPageNum::TChartEditorPageNum(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The paging tab of the chart editor sets how many points a page shows and can add"),
      QStringLiteral("a page number to the chart: the page number tool, which shows the current page and"),
      QStringLiteral("the number of pages."),
      QStringLiteral("Example:  ShowChartEditorAt(this, Chart1, cetPaging);"),
  });
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);
  ChartPageNavigator1 = new TChartPageNavigator(Panel1);
  ChartPageNavigator1->setObjectName(QStringLiteral("ChartPageNavigator1"));
  ChartPageNavigator1->SetChart(Chart1);
  // The size is fixed at 4 * 26 = 104 by 25 pixels, so the panel's layout cannot stretch the
  // navigator.
  ChartPageNavigator1->setFixedSize(4 * 26, 25);
  AddControl(ChartPageNavigator1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit Paging..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TChartEditorPageNum::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  Series1->SetColorEachPoint(true);
  // Twenty points at five a page make 20 / 5 = 4 pages, enough for the navigator to have somewhere
  // to go.
  Chart1->SetMaxPointsPerPage(5);
}

void TChartEditorPageNum::Button1Click() { ShowChartEditorAt(Self(), Chart1, cetPaging); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ChartEditor_PageNum, Pages::TChartEditorPageNum)

#include "ChartEditor_PageNum.moc"
