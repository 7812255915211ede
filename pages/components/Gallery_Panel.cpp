// The gallery panel page: a panel of four chart styles left of the chart; the style
// chosen there is the chart's, and the label names it.
#include <QBoxLayout>
#include <QLabel>
#include <QLayout>

#include "Base.h"
#include "JovGalleryPanel.h"
#include "Series.h"

namespace Pages {

// Puts a gallery panel left of the chart and turns the chart's series into the style the user
// picks there. The constructor rebuilds the layout so that the panel and the chart share one row,
// then hooks the panel's change event; FormCreate, run later through OnCreate, fills the line
// series and loads the panel with its styles. From then on a choice flows from the panel's
// selected chart through the change handler to the label and to Chart1.
class TGalleryPanelForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGalleryPanelForm(TComponent* AOwner);

  TLineSeries* Series1;
  QLabel* Label1;
  TChartGalleryPanel* ChartGalleryPanel1;

  void FormCreate(TObject* Sender);
  void ChartGalleryPanel1ChangeChart(TObject* Sender);
};

TGalleryPanelForm::TGalleryPanelForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The gallery panel shows series types as small charts in rows and columns. Here it"),
      QStringLiteral("offers four styles: click one (or move with the arrow keys) and the chart takes it."),
      QStringLiteral("Example:  ChartGalleryPanel1->CreateGalleryList({&TBarSeries::staticMetaObject});"),
  });
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Label1"));

  // The panel stands left of the chart.
  QWidget* lower = Chart1->Widget()->parentWidget();
  // The row first takes the chart's place in the page's layout; the chart then moves into the row
  // after the panel, which puts it on the right.
  auto* row = new QWidget(lower);
  row->setObjectName(QStringLiteral("PanelRow"));
  auto* across = new QHBoxLayout(row);
  across->setContentsMargins(0, 0, 0, 0);
  across->setSpacing(0);
  delete lower->layout()->replaceWidget(Chart1->Widget(), row);  // the old item is ours to free
  ChartGalleryPanel1 = new TChartGalleryPanel(Self());
  ChartGalleryPanel1->SetName(QStringLiteral("ChartGalleryPanel1"));
  ChartGalleryPanel1->SetParentWidget(row);
  ChartGalleryPanel1->Widget()->setObjectName(QStringLiteral("ChartGalleryPanel1"));
  ChartGalleryPanel1->Widget()->setFixedWidth(185);
  across->addWidget(ChartGalleryPanel1->Widget());
  Chart1->SetParentWidget(row);
  // Stretch 1 gives the chart all the width the fixed 185 pixels of the panel leave.
  across->addWidget(Chart1->Widget(), 1);
  ChartGalleryPanel1->OnChangeChart = [this](TObject* Sender) { ChartGalleryPanel1ChangeChart(Sender); };

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TGalleryPanelForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
  ChartGalleryPanel1->SetNumCols(2);
  ChartGalleryPanel1->SetNumRows(3);
  ChartGalleryPanel1->CreateGalleryList({&TLineSeries::staticMetaObject, &TBarSeries::staticMetaObject,
                                         &TAreaSeries::staticMetaObject, &TPieSeries::staticMetaObject});
}

void TGalleryPanelForm::ChartGalleryPanel1ChangeChart(TObject* Sender) {
  Q_UNUSED(Sender)
  TGalleryChart* chosen = ChartGalleryPanel1->SelectedChart();
  // With no chart selected, or one without series, there is no class to read, so label and chart
  // stay as they are.
  if (!chosen || chosen->SeriesCount() == 0) return;
  TChartSeries* first = chosen->Series(0);
  Label1->setText(GallerySeriesDescription(first));
  // The class is passed as a Qt meta-object, the same key CreateGalleryList gets, so this handler
  // names no style itself.
  ConvertAllSeriesClass(Chart1, first->metaObject());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Gallery_Panel, Pages::TGalleryPanelForm)

#include "Gallery_Panel.moc"
