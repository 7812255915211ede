// The opaque zones page: four series on four stacked vertical axes, scrolled together;
// each series may be clipped to the zone of its own axes so that it never spills over
// the others.
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "Base.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Draws four series in four stacked zones and can keep each inside its own while they scroll. The
// constructor builds axes, series, separating lines and controls in that order, as the later ones
// refer to the earlier. FormCreate fills the series and hooks their draw events, which set a clip
// rectangle before a series is drawn and lift it afterwards. CheckBox1 is not copied anywhere: the
// draw handlers read it directly. ScrollBar1Change shifts the range of each vertical axis.
class TAxisOpaqueZone : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisOpaqueZone(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  TLineSeries* Series3;
  TLineSeries* Series4;
  TColorLineTool* ChartTool1;
  TColorLineTool* ChartTool2;
  TColorLineTool* ChartTool3;
  QCheckBox* CheckBox1;
  QScrollBar* ScrollBar1;

  void FormCreate(TObject* Sender);
  void SeriesBeforeDraw(TObject* Sender);
  void SeriesAfterDraw(TObject* Sender);
  void CheckBox1Click();
  void ScrollBar1Change();
  // The rectangle of the series' horizontal and vertical axes, in pixels.
  static TRect SeriesAxesRect(TChartSeries* Series);
};

TAxisOpaqueZone::TAxisOpaqueZone(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("With several axes on a chart, zooming or scrolling can move points out of the zone"),
      QStringLiteral("of their own axis, over the other axes' zones. A little code in the series'"),
      QStringLiteral("BeforeDrawValues and AfterDrawValues events clips each series to its zone."),
      QStringLiteral("Example:  Chart1->Canvas()->ClipToRect(SeriesAxesRect(Series2));"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  // The left axis takes the lowest quarter, the custom axes the three above it.
  Chart1->LeftAxis()->SetEndPosition(25);
  // Makes a custom axis that covers Start to End percent of the chart's height, with its line in
  // the given colour.
  auto zone = [this](TColor Color, double Start, double End) {
    auto* axis = static_cast<TChartAxis*>(Chart1->CustomAxes()->Add());
    axis->Axis()->SetColor(Color);
    axis->SetStartPosition(Start);
    axis->SetEndPosition(End);
    return axis;
  };
  // The order of creation matters, since the lines below find the lime and blue axes by their
  // place in the chart's list of axes.
  TChartAxis* lime = zone(clLime, 25, 50);
  TChartAxis* blue = zone(clBlue, 50, 75);
  TChartAxis* red = zone(clRed, 75, 100);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clBlack);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series2->SetCustomVertAxis(lime);
  Series3 = AddSeries<TLineSeries>(QStringLiteral("Series3"), clRed);
  // Series3 goes to the top zone and Series4 to the one below it, so the zones do not follow the
  // numbers of the series; each matches its axis by colour instead.
  Series3->SetCustomVertAxis(red);
  Series4 = AddSeries<TLineSeries>(QStringLiteral("Series4"), clBlue);
  Series4->SetCustomVertAxis(blue);

  // A line at the bottom of the left axis and of the two lower custom axes.
  auto line = [this](const QString& Name, int AxisIndex) {
    auto* tool = new TColorLineTool(Self());
    tool->SetName(Name);
    // The index counts through the chart's whole axis list, standard axes included, and not
    // through CustomAxes. That is why the custom axes have the numbers 5 and 6 here and must have
    // been made before.
    tool->SetAxis(Chart1->Axes()->Items(AxisIndex));
    tool->SetStyle(clMinimum);
    Chart1->Tools()->AddTool(tool);
    return tool;
  };
  ChartTool1 = line(QStringLiteral("ChartTool1"), 2);
  ChartTool2 = line(QStringLiteral("ChartTool2"), 5);
  ChartTool3 = line(QStringLiteral("ChartTool3"), 6);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Opaque zones"), true);
  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(0, 100);
  // The middle, 50, stands for no shift. It is set before valueChanged is connected, so the axes
  // are left alone at the start.
  ScrollBar1->setValue(50);
  ScrollBar1->setMinimumWidth(200);
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&Scroll:"), ScrollBar1);
  AddControl(ScrollBar1);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAxisOpaqueZone::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (TLineSeries* s : {Series1, Series2, Series3, Series4}) {
    s->FillSampleValues(100);
    // One pair of handlers serves the four series; the sender passed on tells SeriesBeforeDraw
    // which zone to use.
    s->BeforeDrawValues = [this](TObject* Sender) { SeriesBeforeDraw(Sender); };
    s->AfterDrawValues = [this](TObject* Sender) { SeriesAfterDraw(Sender); };
  }
}

// The horizontal axis gives the left and right edges, the vertical axis the top and bottom. The
// pixels are read anew at each drawing, so the rectangle follows a resized chart.
TRect TAxisOpaqueZone::SeriesAxesRect(TChartSeries* Series) {
  const TChartAxis* h = Series->GetHorizAxis();
  const TChartAxis* v = Series->GetVertAxis();
  return TRect(h->StartPixel, v->StartPixel, h->EndPixel, v->EndPixel);
}

// Clips only if the sender is a series, the box is checked and the chart reports that it can clip.
// Otherwise the series is drawn without a limit and may reach into other zones.
void TAxisOpaqueZone::SeriesBeforeDraw(TObject* Sender) {
  auto* series = qobject_cast<TChartSeries*>(Sender);
  if (series && CheckBox1->isChecked() && Chart1->CanClip()) Chart1->Canvas()->ClipToRect(SeriesAxesRect(series));
}

// The clip has to go after each series, or it would still hold for what is drawn next, such as a
// series in another zone.
void TAxisOpaqueZone::SeriesAfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  if (CheckBox1->isChecked()) Chart1->Canvas()->RemoveClipping();
}

// The box changes nothing in the chart itself, only what the draw handlers do, so a repaint is
// needed to see the effect.
void TAxisOpaqueZone::CheckBox1Click() { Chart1->Repaint(); }

// Every vertical axis shows its series' range moved by a share of it.
void TAxisOpaqueZone::ScrollBar1Change() {
  for (TLineSeries* s : {Series1, Series2, Series3, Series4}) {
    const double minimum = s->YValues()->MinValue();
    const double maximum = s->YValues()->MaxValue();
    // The share runs from -50 to 50 percent of the series' own range. For values from 0 to 200 and
    // the bar at 75, d is 200 * 25 / 100 = 50 and the axis shows 50 to 250; at 50, d is 0.
    const double d = (maximum - minimum) * (ScrollBar1->value() - 50) / 100.0;
    // Starts from the data's range and not the axis' present one, so repeated moves do not add up
    // and the middle position brings back the exact range.
    s->GetVertAxis()->SetRange(minimum + d, maximum + d);
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Axis_OpaqueZone, Pages::TAxisOpaqueZone)

#include "Axis_OpaqueZone.moc"
