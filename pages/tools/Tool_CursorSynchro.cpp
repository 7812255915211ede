// The page of two charts side by side whose cursors follow each other: the cursor moved
// in one chart moves the other chart's cursor to the same values, without repainting
// that chart as a whole.
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QSplitter>

#include "Base.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

class TCursorSynchro : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCursorSynchro(TComponent* AOwner);

  TChart* Chart2;
  QSplitter* Splitter1;
  TFastLineSeries* Series1;
  TFastLineSeries* Series2;
  TCursorTool* ChartTool1;
  TCursorTool* ChartTool2;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QLabel* Label1;

  void FormCreate(TObject* Sender);
  void ChartTool1Change(double XValue, double YValue);
  void ChartTool2Change(double XValue, double YValue);
  void CheckBox1Click();
  void ShowPosition(double X, double Y);
};

// Moves Target's cursor onto Source's values. The cursor is drawn XOR, so drawing it
// once at the old place erases it and once at the new place shows it: the other chart is
// not repainted as a whole while its cursor follows.
void SynchronizeCursor(TCursorTool* Source, TCursorTool* Target) {
  TCustomAxisPanel* chart = Target->ParentChart();
  if (!chart) return;
  const bool oldRepaint = chart->AutoRepaint();
  chart->SetAutoRepaint(false);
  DrawToolFeedback(chart, [Target] { Target->RedrawCursor(); });
  Target->SetYValue(Source->YValue());
  Target->SetXValue(Source->XValue());
  DrawToolFeedback(chart, [Target] { Target->RedrawCursor(); });
  chart->SetAutoRepaint(oldRepaint);
}

TCursorSynchro::TCursorSynchro(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Two charts, each with a cursor that follows the mouse. The cursor's OnChange event"),
      QStringLiteral("of each chart moves the cursor of the other chart to the same values, so both"),
      QStringLiteral("cursors show the same place of the data."),
      QStringLiteral("Example:  ChartTool1->OnChange = ... { ChartTool2->SetXValue(ChartTool1->XValue()); };"),
  });
  // The second chart stands right of the first, with a splitter between them.
  QWidget* lower = Chart1->Widget()->parentWidget();
  Splitter1 = new QSplitter(Qt::Horizontal, lower);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setHandleWidth(3);
  Splitter1->setChildrenCollapsible(false);
  delete lower->layout()->replaceWidget(Chart1->Widget(), Splitter1);  // the old item is ours to free
  Chart1->SetParentWidget(Splitter1);
  Splitter1->addWidget(Chart1->Widget());
  Chart2 = new TChart(Self());
  Chart2->SetName(QStringLiteral("Chart2"));
  Chart2->SetParentWidget(Splitter1);
  Chart2->Widget()->setObjectName(QStringLiteral("Chart2"));
  Splitter1->addWidget(Chart2->Widget());
  Splitter1->setSizes({1, 1});

  Chart1->SetColor(clNavy);
  Chart1->Frame()->SetColor(clLime);
  Chart1->BackWall()->Pen()->SetColor(clLime);
  for (TChartAxis* axis : {Chart1->LeftAxis(), Chart1->BottomAxis(), Chart1->RightAxis(), Chart1->TopAxis()}) {
    axis->Axis()->SetColor(clAqua);
    // Readable on the navy background.
    axis->LabelsFont()->SetColor(clAqua);
  }
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->Zoom()->SetAllow(false);
  // Room for the last bottom label of the narrow charts.
  Chart1->SetMarginRight(6);
  Chart2->SetMarginRight(6);
  // A legend of a thousand values would only cover the last labels.
  Chart2->Legend()->SetVisible(false);
  Chart2->SetColor(clMaroon);
  Chart2->SetView3D(false);
  Chart2->Zoom()->SetAllow(false);

  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  Series2 = new TFastLineSeries(Self());
  Series2->SetName(QStringLiteral("Series2"));
  Series2->SetParentChart(Chart2);
  Series2->SetSeriesColor(TColor(4227327));

  ChartTool1 = new TCursorTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->Pen()->SetColor(clWhite);
  ChartTool1->Pen()->SetWidth(2);
  ChartTool1->SetFollowMouse(true);
  Chart1->Tools()->AddTool(ChartTool1);
  ChartTool1->SetSeries(Series1);
  ChartTool2 = new TCursorTool(Self());
  ChartTool2->SetName(QStringLiteral("ChartTool2"));
  ChartTool2->Pen()->SetColor(clWhite);
  ChartTool2->Pen()->SetWidth(2);
  ChartTool2->SetFollowMouse(true);
  Chart2->Tools()->AddTool(ChartTool2);
  ChartTool2->SetSeries(Series2);
  ChartTool1->OnChange = [this](TCursorTool*, int, int, double X, double Y, TChartSeries*, int) {
    ChartTool1Change(X, Y);
  };
  ChartTool2->OnChange = [this](TCursorTool*, int, int, double X, double Y, TChartSeries*, int) {
    ChartTool2Change(X, Y);
  };

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Follow mouse"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Synchronize"), true);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("0,0"));
  Label1->setMinimumWidth(140);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCursorSynchro::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(1000);
  Series2->SetDataSource(Series1);
  ChartTool1->SetXValue(500);
  ChartTool1->SetYValue((Series1->YValues()->MinValue() + Series1->YValues()->MaxValue()) / 2);
}

void TCursorSynchro::ChartTool1Change(double XValue, double YValue) {
  if (CheckBox2->isChecked()) SynchronizeCursor(ChartTool1, ChartTool2);
  ShowPosition(XValue, YValue);
}

void TCursorSynchro::ChartTool2Change(double XValue, double YValue) {
  if (CheckBox2->isChecked()) SynchronizeCursor(ChartTool2, ChartTool1);
  ShowPosition(XValue, YValue);
}

void TCursorSynchro::CheckBox1Click() {
  ChartTool1->SetFollowMouse(CheckBox1->isChecked());
  ChartTool2->SetFollowMouse(CheckBox1->isChecked());
}

void TCursorSynchro::ShowPosition(double X, double Y) {
  Label1->setText(FormatFloat(QStringLiteral("#.00"), X) + QStringLiteral("   ") +
                  FormatFloat(QStringLiteral("#.00"), Y));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_CursorSynchro, Pages::TCursorSynchro)

#include "Tool_CursorSynchro.moc"
