// The moving-window fitting page: a straight line and a fifth-degree curve, each
// fitted to its own window of the source; scroll bars move and size the windows and a
// timer keeps both moving. The page lays out its own components.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Chart.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "JovCommander.h"
#include "JovCurvFit.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

class TDynamicTrend : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDynamicTrend(TComponent* AOwner);

  TChart* Chart1;
  TJovCommander* JovCommander1;
  QFrame* Panel2;
  QGroupBox* GroupBox1;
  QGroupBox* GroupBox2;
  QScrollBar* ScrollBar1;
  QScrollBar* ScrollBar2;
  QScrollBar* ScrollBar3;
  QScrollBar* ScrollBar4;
  TFastLineSeries* Series1;
  TAreaSeries* Series2;
  TLineSeries* Series3;
  TCurveFittingFunction* JovFunction1;
  TCurveFittingFunction* JovFunction2;
  TRotateTool* ChartTool1;
  TTimer* Timer1;

  void FormCreate(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  // Moves Fn's window to start at NewFirst, keeping its size; a window that would run
  // past the last source point stays where it is.
  void MoveFit(TCurveFittingFunction* Fn, int NewFirst);
  // Makes Fn's window Size points longer than its first point; the position bar may
  // then move it no further than the end of the source. A window past the end, or of
  // fewer points than the fit's coefficients, is refused.
  void ResizeFit(TCurveFittingFunction* Fn, int Size, QScrollBar* PositionBar);

 protected:
  // The timer runs while the page is on screen only.
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

 private:
  QScrollBar* AddBar(QGroupBox* Group, QGridLayout* Grid, int Row, const QString& Name, const QString& Caption,
                     int Minimum);
};

namespace {

int SourceCount(TCurveFittingFunction* Fn) {
  TChartSeries* parent = Fn->ParentSeries();
  TChartSeries* source = parent ? qobject_cast<TChartSeries*>(parent->DataSource()) : nullptr;
  return source ? source->Count() : 0;
}

void SetWindow(TCurveFittingFunction* Fn, int First, int Last) {
  Fn->SetFirstPoint(First);
  Fn->SetLastPoint(Last);
  Fn->SetFirstCalcPoint(First);
  Fn->SetLastCalcPoint(Last);
}

}  // namespace

QScrollBar* TDynamicTrend::AddBar(QGroupBox* Group, QGridLayout* Grid, int Row, const QString& Name,
                                  const QString& Caption, int Minimum) {
  auto* bar = new QScrollBar(Qt::Horizontal, Group);
  bar->setObjectName(Name);
  bar->setRange(Minimum, 100);
  bar->setMinimumWidth(100);
  // The bars take the focus and the arrow keys, as the other controls do; the right
  // arrow moves the thumb to the right.
  bar->setFocusPolicy(Qt::StrongFocus);
  bar->setInvertedControls(false);
  auto* label = new QLabel(Caption, Group);
  label->setObjectName(QStringLiteral("L") + Name);
  label->setBuddy(bar);
  Grid->addWidget(label, Row * 2, 0);
  Grid->addWidget(bar, Row * 2 + 1, 0);
  return bar;
}

TDynamicTrend::TDynamicTrend(TComponent* AOwner) : TForm(AOwner) {
  resize(560, 400);
  QPalette face = palette();
  face.setColor(QPalette::Window, ColorToQColor(clBtnFace));
  setPalette(face);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  Chart1->SetParentWidget(this);
  Chart1->Widget()->setObjectName(QStringLiteral("Chart1"));

  JovCommander1 = new TJovCommander(this);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  JovCommander1->SetAlign(alTop);
  JovCommander1->SetPanel(Chart1);
  layout->addWidget(JovCommander1);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  layout->addLayout(body, 1);

  // The two windows' bars, left of the chart.
  Panel2 = new QFrame(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFrameShape(QFrame::Panel);
  Panel2->setFrameShadow(QFrame::Raised);
  auto* panel = new QVBoxLayout(Panel2);
  panel->setContentsMargins(6, 6, 6, 6);
  panel->setSpacing(8);
  auto addGroup = [this, panel](const char* Name, const QString& Caption) {
    auto* group = new QGroupBox(Caption, Panel2);
    group->setObjectName(QString::fromLatin1(Name));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(2);
    panel->addWidget(group);
    return std::make_pair(group, grid);
  };
  auto [group1, grid1] = addGroup("GroupBox1", QStringLiteral("Blue Area Trend"));
  GroupBox1 = group1;
  ScrollBar3 = AddBar(GroupBox1, grid1, 0, QStringLiteral("ScrollBar3"), QStringLiteral("Position:"), 0);
  ScrollBar4 = AddBar(GroupBox1, grid1, 1, QStringLiteral("ScrollBar4"), QStringLiteral("Size:"), 3);
  auto [group2, grid2] = addGroup("GroupBox2", QStringLiteral("Yellow Curve Fitting"));
  GroupBox2 = group2;
  ScrollBar1 = AddBar(GroupBox2, grid2, 0, QStringLiteral("ScrollBar1"), QStringLiteral("Position:"), 0);
  ScrollBar2 = AddBar(GroupBox2, grid2, 1, QStringLiteral("ScrollBar2"), QStringLiteral("Size:"), 3);
  panel->addStretch(1);
  body->addWidget(Panel2);
  body->addWidget(Chart1->Widget(), 1);

  Chart1->Gradient()->SetDirection(gdFromBottomLeft);
  Chart1->Gradient()->SetEndColor(clGray);
  Chart1->Gradient()->SetVisible(true);
  Chart1->Legend()->SetColor(TColor(8454016));
  Chart1->Legend()->Symbol()->SetWidthUnits(lcsPixels);
  Chart1->Legend()->Symbol()->SetWidth(35);
  Chart1->Walls()->Left()->SetSize(20);
  Chart1->Walls()->Bottom()->SetSize(20);
  Chart1->Walls()->Back()->SetSize(20);
  Chart1->SetChart3DPercent(35);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetOrthogonal(false);
  view->SetElevation(347);
  view->SetRotation(348);
  view->SetPerspective(55);
  view->SetZoom(90);
  Chart1->LeftAxis()->LabelsFont()->SetStyle(TFontStyles(fsBold));
  ChartTool1 = new TRotateTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  Chart1->Tools()->AddTool(ChartTool1);

  Series1 = new TFastLineSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(Chart1);
  Series1->SetSeriesColor(clRed);
  Series2 = new TAreaSeries(Self());
  Series2->SetName(QStringLiteral("Series2"));
  Series2->SetParentChart(Chart1);
  Series2->SetSeriesColor(clBlue);
  Series2->AreaLinesPen()->SetColor(clNavy);
  Series2->AreaLinesPen()->SetStyle(psDot);
  JovFunction1 = new TCurveFittingFunction(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  JovFunction1->SetPolyDegree(2);
  Series2->SetFunctionType(JovFunction1);
  Series2->SetDataSource(Series1);
  Series3 = new TLineSeries(Self());
  Series3->SetName(QStringLiteral("Series3"));
  Series3->SetParentChart(Chart1);
  Series3->SetSeriesColor(clYellow);
  JovFunction2 = new TCurveFittingFunction(Self());
  JovFunction2->SetName(QStringLiteral("JovFunction2"));
  JovFunction2->SetPolyDegree(5);
  Series3->SetFunctionType(JovFunction2);
  Series3->SetDataSource(Series1);

  connect(ScrollBar3, &QScrollBar::valueChanged, this,
          GuardedSlot(this, [this] { MoveFit(JovFunction1, ScrollBar3->value()); }));
  connect(ScrollBar4, &QScrollBar::valueChanged, this,
          GuardedSlot(this, [this] { ResizeFit(JovFunction1, ScrollBar4->value(), ScrollBar3); }));
  connect(ScrollBar1, &QScrollBar::valueChanged, this,
          GuardedSlot(this, [this] { MoveFit(JovFunction2, ScrollBar1->value()); }));
  connect(ScrollBar2, &QScrollBar::valueChanged, this,
          GuardedSlot(this, [this] { ResizeFit(JovFunction2, ScrollBar2->value(), ScrollBar1); }));

  // Wanted from the start, but started only when the page is shown: a page made for
  // the browser's search is never shown and must not run it.
  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TDynamicTrend::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  JovFunction1->SuspendRecalc();
  SetWindow(JovFunction1, 10, 40);
  JovFunction1->ResumeRecalc();
  JovFunction2->SuspendRecalc();
  SetWindow(JovFunction2, 40, 70);
  JovFunction2->ResumeRecalc();
  Series1->FillSampleValues(280);
  ScrollBar1->setMaximum(Series1->Count());
  ScrollBar3->setMaximum(Series1->Count());
  ScrollBar2->setValue(30);
  ScrollBar4->setValue(30);
}

void TDynamicTrend::MoveFit(TCurveFittingFunction* Fn, int NewFirst) {
  const int first = Fn->FirstPoint(), last = Fn->LastPoint();
  if (last + NewFirst - first >= SourceCount(Fn)) return;
  Fn->SuspendRecalc();
  SetWindow(Fn, NewFirst, last + NewFirst - first);
  Fn->ResumeRecalc();
}

void TDynamicTrend::ResizeFit(TCurveFittingFunction* Fn, int Size, QScrollBar* PositionBar) {
  const int first = Fn->FirstPoint();
  if (Size + first >= SourceCount(Fn)) return;
  // Fewer points than the polynomial has coefficients cannot be fitted: such a window
  // is refused as one past the end is.
  if (Size + 1 < Fn->PolyDegree()) return;
  Fn->SuspendRecalc();
  SetWindow(Fn, first, first + Size);
  Fn->ResumeRecalc();
  PositionBar->setMaximum(Series1->Count() - Size);
}

// Each position bar one step on, back to its start before its end.
void TDynamicTrend::Timer1Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  Timer1->SetEnabled(false);
  for (QScrollBar* bar : {ScrollBar1, ScrollBar3}) {
    if (bar->value() >= bar->maximum() - 1)
      bar->setValue(bar->minimum());
    else
      bar->setValue(bar->value() + 1);
  }
  Timer1->SetEnabled(isVisible());
}

void TDynamicTrend::showEvent(QShowEvent* Event) {
  TForm::showEvent(Event);
  if (!TornDown()) Timer1->SetEnabled(true);
}

void TDynamicTrend::hideEvent(QHideEvent* Event) {
  // Not while the page is being freed: its timer may be gone.
  if (!TornDown()) Timer1->SetEnabled(false);
  TForm::hideEvent(Event);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(CurveFitting_Dynamic, Pages::TDynamicTrend)

#include "CurveFitting_Dynamic.moc"
