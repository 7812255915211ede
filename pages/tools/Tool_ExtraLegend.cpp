// The extra legend page: a second legend with the values of the green line, placed
// freely, edited with the legend page of the chart editor, and aligned under the chart's
// own legend.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "JovEdiLege.h"
#include "JovExtraLegendTool.h"
#include "JovPenDlg.h"
#include "Series.h"

namespace Pages {

// A chart with two line series gets a second legend through a tool bound to Series2, while the
// chart's own legend stays beside it. The constructor builds the series, the tool and the controls
// and connects them; the sample data and the starting place of the extra legend follow when
// OnCreate runs FormCreate. From then on the check box switches the tool, and both buttons work on
// the legend that the tool holds, so a change made in the editor and one made by aligning meet in
// the same object.
class TExtraLegendDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TExtraLegendDemo(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  TExtraLegendTool* ChartTool1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();
  void Button2Click();
  // Puts the extra legend under the chart's legend, at its left.
  void AlignExtraLegend();
};

TExtraLegendDemo::TExtraLegendDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The extra legend tool shows one more legend on the chart, for one series, with all the"),
      QStringLiteral("settings of a legend: its style, its position, its frame and its shadow."),
      QStringLiteral("Example:  ChartTool1->SetSeries(Series2); ChartTool1->Legend()->SetLeft(50);"),
  });
  Chart1->Legend()->SetLegendStyle(lsValues);
  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  ChartTool1 = new TExtraLegendTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetParentChart(Chart1);
  ChartTool1->SetSeries(Series2);
  ChartTool1->Legend()->SetLegendStyle(lsValues);
  ChartTool1->Legend()->SetCustomPosition(true);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Show extra legend"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit extra legend..."));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Align"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));

  // Hooked up last, when the series and the tool that FormCreate uses exist.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TExtraLegendDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
  Series2->FillSampleValues(5);
  ChartTool1->SetSeries(Series2);
  TChartLegend* legend = ChartTool1->Legend();
  legend->Shadow()->SetTransparency(70);
  // The left and top below are explicit coordinates, so the custom position flag goes on with
  // them.
  legend->SetCustomPosition(true);
  legend->SetLeft(50);
  legend->SetTop(50);
}

void TExtraLegendDemo::CheckBox1Click() { ChartTool1->SetActive(CheckBox1->isChecked()); }

void TExtraLegendDemo::Button1Click() {
  auto* page = CreateDialogForm<TFormJovLegend>(Self());
  // Declared before the page is used, so the freer covers the whole modal call below and releases
  // the page when the method ends.
  TFormFreer freer{page};
  // The editor gets the tool's legend itself, not the chart's, so its changes land on the extra
  // legend.
  page->SetLegend(ChartTool1->Legend());
  ShowModalForm(page);
}

void TExtraLegendDemo::Button2Click() { AlignExtraLegend(); }

void TExtraLegendDemo::AlignExtraLegend() {
  TChartLegend* legend = ChartTool1->Legend();
  // Set again on each alignment, because the user may have changed the position setting in the
  // legend editor since FormCreate.
  legend->SetCustomPosition(true);
  legend->SetLeft(Chart1->Legend()->Left());
  // Measured at the moment of the click: if the chart's legend ends at 120, the extra one starts
  // at 130. A later move of the chart's legend is not followed until the next click.
  legend->SetTop(Chart1->Legend()->ShapeRect().Bottom + 10);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_ExtraLegend, Pages::TExtraLegendDemo)

#include "Tool_ExtraLegend.moc"
