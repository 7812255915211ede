// The template page: a chart saved without its data serves as the template of another:
// the second chart takes the template's settings and series, without their points.
#include <QGridLayout>
#include <QPushButton>

#include "Base.h"
#include "CommanderHost.h"
#include "JovChartActions.h"
#include "JovStore.h"
#include "Series.h"

namespace Pages {

// Copies one chart's settings and series into another by way of a memory stream. TemplateChart,
// with a bar and a line series, stands beside the base form's Chart1. Button1Click opens the
// editor on the template; Button2Click writes the template without its points and reads it into
// Chart1. FormCreate and FormDestroy switch AlwaysSampleValues on and off around the page's life,
// so that series without points still have something to draw.
class TTemplateChart : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTemplateChart(TComponent* AOwner);

  TChart* TemplateChart;
  TBarSeries* Series1;
  TLineSeries* Series2;
  TChartActionEdit* ChartActionEdit1;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void Button1Click();
  void Button2Click();
};

TTemplateChart::TTemplateChart(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Native chart files saved without their data serve as templates: reading one"),
      QStringLiteral("into a chart gives it the template's look and series, ready for new points."),
      QStringLiteral("Edit the template on the left, then run the example to copy it into the chart"),
      QStringLiteral("on the right."),
      QString(),
      QStringLiteral("Example:  WriteChartToStream(TemplateChart, &Stream, false);  ReadChartFromStream(Chart, &Stream);"),
  });
  QGridLayout* grid = HostChart(this);
  TemplateChart = new TChart(Self());
  TemplateChart->SetName(QStringLiteral("TemplateChart"));
  // The new chart's widget gets the same parent as the grid that lays it out.
  TemplateChart->SetParentWidget(grid->parentWidget());
  TemplateChart->Widget()->setObjectName(QStringLiteral("TemplateChart"));
  TemplateChart->Title()->Text()->SetText(QStringLiteral("Template"));
  grid->addWidget(TemplateChart->Widget(), 1, 0);
  // Column 0, which holds the template, gets a share of any extra width.
  grid->setColumnStretch(0, 1);
  // The template's series hold no points: they show sample values while the page runs.
  Series1 = new TBarSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(TemplateChart);
  Series1->SetSeriesColor(clRed);
  Series2 = new TLineSeries(Self());
  Series2->SetName(QStringLiteral("Series2"));
  Series2->SetParentChart(TemplateChart);
  Series2->SetSeriesColor(clBlue);

  ChartActionEdit1 = new TChartActionEdit(Self());
  ChartActionEdit1->SetName(QStringLiteral("ChartActionEdit1"));
  // The action is tied to the template, not to Chart1, so edits reach the right-hand chart only
  // when the example is run.
  ChartActionEdit1->SetChart(TemplateChart);
  ChartActionEdit1->SetCaption(QStringLiteral("&Edit..."));
  ChartActionEdit1->SetHint(QStringLiteral("Edit Chart"));

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit Template..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Run the example"));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  // This handler must stay paired with OnCreate: the switch it resets is not a member of this
  // class and can outlast the page.
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

void TTemplateChart::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  AlwaysSampleValues = true;
  // The template's series were made before the switch: they take their samples now.
  Series1->ReloadData();
  Series2->ReloadData();
}

void TTemplateChart::FormDestroy(TObject* Sender) {
  Q_UNUSED(Sender)
  AlwaysSampleValues = false;
}

void TTemplateChart::Button1Click() { ChartActionEdit1->Execute(); }

void TTemplateChart::Button2Click() {
  // The stream is local, so each click starts with an empty one and copies the template as it is
  // at that moment, edits included.
  TMemoryStream stream;
  // The final false leaves the points out, which is what makes the stream a template.
  WriteChartToStream(TemplateChart, &stream, false);
  // Writing leaves the position at the end of the data; without the rewind the reader would find
  // nothing to read.
  stream.SetPosition(0);
  TCustomChart* chart = Chart1;
  ReadChartFromStream(chart, &stream);
  Chart1->Repaint();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Template_Chart, Pages::TTemplateChart)

#include "Template_Chart.moc"
