// The contour page: ten levels at 0, 100, ..., 900 of (sin(a(X)) + cos²(a(Z))) * 500 over
// a 21 x 21 grid, drawn flat at a chosen height or each at its own, with the surface of
// the same points beneath them on request.
#include <QCheckBox>
#include <QScrollBar>
#include <cmath>

#include "JovSurfa.h"
#include "Page3DControls.h"

namespace Pages {

// Sets up a contour series and, over the same points, a surface that starts switched off. The
// constructor makes the chart settings, series, scroll bar and check boxes and connects them, and
// FormCreate, which runs through OnCreate, needs all of these to exist. It moves the chart into a
// row with the scroll bar, fills the contour grid, picks the starting height and only then makes
// the contour series the surface's data source. From then on each check box passes its state to
// one property, while the scroll bar sets the drawing height. The bar runs against the height: its
// value is 1000 minus the height.
class TContourSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TContourSeriesForm(TComponent* AOwner);

  TSurfaceSeries* SurfaceSeries;
  TContourSeries* ContourSeries;
  TRotateTool* ChartTool1;
  QScrollBar* ScrollBar1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox5;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox4;
  QCheckBox* CheckBox3;

  static double SampleY(int X, int Z);
  void FormCreate(TObject* Sender);
  void ScrollBar1Change();
};

namespace {
// The index -10..10 as 0..360 degrees, in radians.
double GridAngle(int K) { return (K + 10) * 18 * M_PI / 180; }
}  // namespace

// The sine gives -1 to 1 and the squared cosine 0 to 1, so heights lie between -500 and 1000. X =
// -5 is 90 degrees and Z = -10 is 0 degrees: (1 + 1) * 500 = 1000. X = 5 with Z = -5 gives (-1 +
// 0) * 500 = -500.
double TContourSeriesForm::SampleY(int X, int Z) {
  const double c = std::cos(GridAngle(Z));
  return (std::sin(GridAngle(X)) + c * c) * 500;
}

TContourSeriesForm::TContourSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Contour series draw the lines where a grid of X, Y and Z values crosses each level."),
      QStringLiteral("The number of levels, their values, their colours and the height at which all of them"),
      QStringLiteral("are drawn can be set; the levels' values can also come from an event."),
      QStringLiteral("Example:  ContourSeries->SetNumLevels(10);  ContourSeries->SetYPosition(500);"),
  });
  Chart1->SetView3D(true);
  Chart1->Title()->SetVisible(false);
  Chart1->Legend()->SetAlignment(laLeft);
  Chart1->Legend()->SetLegendStyle(lsValues);
  Chart1->Legend()->Symbol()->SetWidth(30);
  Chart1->SetChart3DPercent(80);
  Chart1->DepthAxis()->SetVisible(true);
  TView3DOptions* v = Chart1->View3DOptions();
  v->SetElevation(342);
  v->SetRotation(317);
  v->SetPerspective(55);
  v->SetZoom(72);
  SurfaceSeries = AddSeries<TSurfaceSeries>(QStringLiteral("SurfaceSeries"));
  SurfaceSeries->SetActive(false);
  SurfaceSeries->SetShowInLegend(false);
  SurfaceSeries->SetNumXValues(15);
  SurfaceSeries->SetNumZValues(15);
  ContourSeries = AddSeries<TContourSeries>(QStringLiteral("ContourSeries"));
  ContourSeries->SetNumXValues(15);
  ContourSeries->SetNumZValues(15);
  // Works out each level from its index, so index 0 is 0 and index 9 is 900. The colour parameter
  // has no name here and keeps whatever the series passed in.
  ContourSeries->OnGetLevel = [](TContourSeries*, int LevelIndex, double& Value, TColor&) {
    Value = LevelIndex * 100.0;
  };
  ChartTool1 = AddRotateTool(this);

  ScrollBar1 = new QScrollBar(Qt::Vertical, this);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  // A vertical QScrollBar has its minimum at the top, which is why the height is taken as 1000
  // minus the value: pushing the bar up raises the lines.
  ScrollBar1->setRange(0, 1000);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("2&D"));
  CheckBox5 = AddCheckBox(QStringLiteral("CheckBox5"), QStringLiteral("Show &Walls"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Color Each Level"), true);
  CheckBox4 = AddCheckBox(QStringLiteral("CheckBox4"), QStringLiteral("&Levels at Y"));
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Surface"));
  // The box asks for 2D, hence the negation.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Chart1->SetView3D(!CheckBox1->isChecked()); }));
  connect(CheckBox5, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { Chart1->SetView3DWalls(CheckBox5->isChecked()); }));
  connect(CheckBox2, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { ContourSeries->SetColorEachPoint(CheckBox2->isChecked()); }));
  connect(CheckBox4, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { ContourSeries->SetYPositionLevel(CheckBox4->isChecked()); }));
  connect(CheckBox3, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { SurfaceSeries->SetActive(CheckBox3->isChecked()); }));
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TContourSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  // Aligned right, beside the chart.
  auto* lower = Chart1->Widget()->parentWidget();
  auto* row = new QWidget(lower);
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->setSpacing(0);
  // The cast is unchecked: the widget holding the chart must be laid out by a QVBoxLayout.
  auto* lowerLayout = static_cast<QVBoxLayout*>(lower->layout());
  lowerLayout->removeWidget(Chart1->Widget());
  Chart1->Widget()->setParent(row);
  // Only the chart has a stretch factor in the row, so it takes the spare width and the scroll bar
  // keeps its own.
  rowLayout->addWidget(Chart1->Widget(), 1);
  ScrollBar1->setParent(row);
  rowLayout->addWidget(ScrollBar1);
  lowerLayout->addWidget(row, 1);

  ContourSeries->Clear();
  // 21 steps each way give 441 points. The height is the second argument, between x and z.
  for (int x = -10; x <= 10; ++x)
    for (int z = -10; z <= 10; ++z) ContourSeries->AddXYZColor(x, SampleY(x, z), z, QString(), clDefault);
  ContourSeries->SetNumLevels(10);
  TChartValueList* y = ContourSeries->YValues();
  // Halfway between the extremes: (-500 + 1000) / 2 = 250.
  ContourSeries->SetYPosition((y->MinValue() + y->MaxValue()) / 2);
  {
    // Without the blocker, setValue would run ScrollBar1Change and set the height again from the
    // rounded value. The height 250 puts the bar at 750. The inner braces end the silence right
    // away, so later moves are heard.
    const QSignalBlocker quiet(ScrollBar1);
    ScrollBar1->setValue(1000 - int(std::lround(ContourSeries->YPosition())));
  }
  Chart1->SetChart3DPercent(100);
  SurfaceSeries->SetDataSource(ContourSeries);
}

void TContourSeriesForm::ScrollBar1Change() {
  // Moving the bar returns to one common height for all levels; a value of 0 then means 1000 and a
  // value of 1000 means 0.
  ContourSeries->SetYPositionLevel(false);
  ContourSeries->SetYPosition(1000 - ScrollBar1->value());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Contour, Pages::TContourSeriesForm)

#include "SeriesType_Contour.moc"
