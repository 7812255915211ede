// The axis panel's drawing order, checked stage by stage with a recording canvas,
// recording tools, series and events, in 2D and in 3D with series that share a depth
// slot; depth positions and sizes; the chart rectangle the axes leave; axis limits over
// several series; pages with their events; the series list with its listener events.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "Chart.h"
#include "JoEngine.h"
#include "JovConst.h"
#include "Printers.h"
#include "RecordingCanvas.h"
#include "Series.h"
#include "TestUtil.h"

namespace {

QStringList* Log = nullptr;

void Note(const QString& Entry) {
  // Operations that are asked many times in one stage count once.
  if (Log && (Log->isEmpty() || Log->last() != Entry)) Log->append(Entry);
}

class StageCanvas : public TRecordingCanvas {
 public:
  bool True3D = false;
  bool IsTrue3D() override { return True3D; }
  void CalcProjection(int MaxDepth, const TRect& Bounds, const TRect& ChartRect) override {
    Note("CalcProjection");
    TRecordingCanvas::CalcProjection(MaxDepth, Bounds, ChartRect);
  }
  void ClipToCube(const TRect& R, int Z0, int Z1) override {
    Note("Clip");
    TRecordingCanvas::ClipToCube(R, Z0, Z1);
  }
  void RemoveClipping() override {
    Note("Unclip");
    TRecordingCanvas::RemoveClipping();
  }
  void DrawRectangle(int X0, int Y0, int X1, int Y1) override {
    if (X0 == 11 && Y0 == 12 && X1 == 13 && Y1 == 14) Note("ZoomRectangle");
    TRecordingCanvas::DrawRectangle(X0, Y0, X1, Y1);
  }
};

// Stands for the chart, which fills in walls, titles and legend.
class StagePanel : public TCustomAxisPanel {
 public:
  StagePanel() : TCustomAxisPanel(nullptr) {}
  bool AxesDrawn = false;
  TRect LegendRect;
  void DrawBackground(const TRect& Rect) override {
    Note("Background");
    TCustomAxisPanel::DrawBackground(Rect);
  }
  void DrawLegendAndTitles(bool BeforeSeries) override {
    Note(BeforeSeries ? "Legend(before)" : "Legend(after)");
    if (BeforeSeries) LegendRect = ChartRect();
  }
  void ReserveWallSpace() override {
    Note("ReserveWallSpace");
    CalcDepthSizes();
  }
  int AxisWallSize(TChartAxis* Axis) override {
    // The layout of the axes asks it; their drawing too, which is not a stage here.
    if (!AxesDrawn) Note("AxesLayout");
    return TCustomAxisPanel::AxisWallSize(Axis);
  }
  void DrawChartWalls() override { Note("Walls"); }
};

class StageTool : public TJovCustomTool {
 public:
  explicit StageTool(const QString& AName) : TJovCustomTool(nullptr), Name(AName) {}
  QString Name;
  void ChartEvent(TToolDrawStage Stage) override {
    Note(QStringLiteral("%1:%2").arg(Name).arg(int(Stage)));
    // The canvas goes back to its defaults after the last stage.
    if (Stage == tdsAfterDraw && ParentChart()) ParentChart()->Canvas()->Pen()->SetColor(clRed);
  }
};

class StageSeries : public TChartSeries {
 public:
  explicit StageSeries(const QString& AName) : TChartSeries(nullptr), Name(AName) {}
  QString Name;
  int LeftMargin = 0, RightMargin = 0;
  void PrepareForDrawing() override { Note("Prepare " + Name); }
  void DrawAllMarks() override { Note("Marks " + Name); }
  void GetHorizMargins(int& L, int& R) override {
    Note("HMargins " + Name);
    L = LeftMargin;
    R = RightMargin;
  }
  void GetVertMargins(int& T, int& B) override {
    Note("VMargins " + Name);
    T = B = 0;
  }
  void DoBeforeDrawValues() override {
    Note("Before " + Name);
    TChartSeries::DoBeforeDrawValues();
  }
  void DrawVisiblePoints() override {
    Note("Points " + Name);
    TChartSeries::DrawVisiblePoints();
  }
  void DrawPoint(int ValueIndex) override { Note(QStringLiteral("%1%2").arg(Name).arg(ValueIndex)); }
  void DoAfterDrawValues() override {
    Note("After " + Name);
    TChartSeries::DoAfterDrawValues();
  }
};

struct TDrawOrderTest : ::testing::Test {
  QStringList Entries;
  std::unique_ptr<StagePanel> Chart{new StagePanel};
  StageCanvas* Canvas = new StageCanvas;  // owned by the chart
  TBitmap Bitmap;

  void SetUp() override {
    Log = &Entries;
    Chart->SetCanvas(Canvas);
    Chart->SetView3D(false);
    Bitmap.SetSize(600, 400);
    Chart->OnBeforeDrawChart = [](TObject*) { Note("BeforeDrawChart"); };
    Chart->OnBeforeDrawAxes = [this](TObject*) {
      Note("BeforeDrawAxes");
      Chart->AxesDrawn = true;
    };
    Chart->OnBeforeDrawSeries = [](TObject*) { Note("BeforeDrawSeries"); };
    Chart->OnAfterDraw = [this](TObject*) {
      Note("AfterDraw");
      EXPECT_EQ(Chart->Canvas()->Pen()->Color(), clBlack);
      EXPECT_FALSE(Chart->AutoRepaint());
    };
  }
  void TearDown() override {
    Chart.reset();
    Log = nullptr;
  }
  StageSeries* AddSeries(const QString& Name, int Points) {
    auto* s = new StageSeries(Name);
    Chart->AddSeries(s);
    for (int i = 0; i < Points; ++i) s->AddXY(i, 10 + i);
    return s;
  }
  QStringList Draw() {
    Chart->AxesDrawn = false;
    Entries.clear();
    Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, 600, 400));
    return Entries;
  }
};

TEST_F(TDrawOrderTest, StagesIn2D) {
  AddSeries("A", 3)->Marks()->SetVisible(true);
  StageSeries* b = AddSeries("B", 2);
  b->Marks()->SetVisible(true);
  b->Marks()->SetClip(true);
  AddSeries("Empty", 0)->Marks()->SetVisible(true);  // neither points nor marks
  Chart->Tools()->AddTool(new StageTool("T1"));
  Chart->Tools()->AddTool(new StageTool("T2"))->SetActive(false);
  const QStringList want = {"Background", "T1:2", "BeforeDrawChart", "Prepare A", "Prepare B",
                            "Prepare Empty", "Legend(before)", "ReserveWallSpace", "AxesLayout", "HMargins A",
                            "HMargins B", "HMargins Empty", "VMargins A", "VMargins B", "VMargins Empty",
                            "CalcProjection", "Walls", "BeforeDrawAxes", "T1:1", "BeforeDrawSeries",
                            // each series on its own: clipped points, then marks (clipped when asked) and the
                            // after event
                            "Before A", "Clip", "Points A", "A0", "A1", "A2", "Unclip", "Marks A", "After A",
                            "Before B", "Clip", "Points B", "B0", "B1", "Unclip", "Clip", "Marks B", "Unclip",
                            "After B", "Legend(after)", "T1:0", "AfterDraw"};
  EXPECT_EQ(Draw(), want);
  EXPECT_TRUE(Chart->AutoRepaint());  // back after the drawing
}

TEST_F(TDrawOrderTest, AxesInFrontZoomRectangleAndNoClipping) {
  AddSeries("A", 1);
  Chart->SetAxisBehind(false);
  Chart->SetClipPoints(false);
  Chart->Zoom()->Active = true;
  Chart->Zoom()->X0 = 11;
  Chart->Zoom()->Y0 = 12;
  Chart->Zoom()->X1 = 13;
  Chart->Zoom()->Y1 = 14;
  const QStringList want = {"Background",       "BeforeDrawChart",
                            "Prepare A",        "Legend(before)",
                            "ReserveWallSpace", "AxesLayout",
                            "HMargins A",       "VMargins A",
                            "CalcProjection",   "Walls",
                            "BeforeDrawSeries", "Before A",
                            "Points A",         "A0",
                            "After A",          "BeforeDrawAxes",
                            "Legend(after)",    "ZoomRectangle",
                            "AfterDraw"};
  EXPECT_EQ(Draw(), want);
  Chart->Zoom()->Active = false;
  Chart->SetAxisVisible(false);  // no axes: neither their event nor their layout
  const QStringList noAxes = Draw();
  EXPECT_FALSE(noAxes.contains("BeforeDrawAxes"));
  EXPECT_FALSE(noAxes.contains("AxesLayout"));
}

TEST_F(TDrawOrderTest, True3DCanvasPlacesTitlesAfterTheProjectionOverTheWholePanel) {
  AddSeries("A", 1);
  Canvas->True3D = true;  // such an output does not clip either
  const QStringList got = Draw();
  const QStringList want = {
      "Background",     "BeforeDrawChart",  "Prepare A",      "ReserveWallSpace", "AxesLayout",
      "HMargins A",     "VMargins A",       "CalcProjection", "Legend(before)",   "Walls",
      "BeforeDrawAxes", "BeforeDrawSeries", "Before A",       "Points A",         "A0",
      "After A",        "Legend(after)",    "AfterDraw"};
  EXPECT_EQ(got, want);
  EXPECT_EQ(Chart->LegendRect, Chart->ChartBounds());
  EXPECT_NE(Chart->ChartRect(), Chart->ChartBounds());  // restored afterwards
}

TEST_F(TDrawOrderTest, SeriesSharingADepthSlotAreDrawnValueByValue) {
  Chart->SetView3D(true);
  StageSeries* a = AddSeries("A", 3);
  StageSeries* b = AddSeries("B", 4);
  StageSeries* c = AddSeries("C", 2);
  a->SetZOrder(0);
  b->SetZOrder(0);
  const QStringList got = Draw();
  const qsizetype from = got.indexOf("BeforeDrawSeries");
  ASSERT_GE(from, 0);
  const QStringList want = {"BeforeDrawSeries",
                            // the group: each prepares, one clip, values interleaved;
                            // B's last value has no partner in A
                            "Before A", "Clip", "Before B", "A0", "B0", "A1", "B1", "A2", "B2", "B3",
                            "Unclip", "After A", "After B",
                            // C has a slot of its own
                            "Before C", "Clip", "Points C", "C0", "C1", "Unclip", "After C", "Legend(after)",
                            "AfterDraw"};
  EXPECT_EQ(got.mid(from), want);
  // A and B stand in slot 0, the deepest; C in slot 1 at the front.
  EXPECT_EQ(Chart->MaxZOrder(), 1);
  const int depth = Chart->SeriesDepth();
  EXPECT_GT(depth, 0);
  EXPECT_EQ(a->StartZ(), depth);
  EXPECT_EQ(a->EndZ(), 2 * depth);
  EXPECT_EQ(a->MiddleZ(), (depth + 2 * depth) / 2);
  EXPECT_EQ(b->StartZ(), depth);
  EXPECT_EQ(c->StartZ(), 0);
  EXPECT_EQ(Chart->ProjectionDepth(), 2 * depth);

  // Seen from behind the group runs from the last series back to the first.
  Chart->View3DOptions()->SetOrthoAngle(135);
  const QStringList back = Draw();
  EXPECT_TRUE(Chart->ViewFromBack());
  const qsizetype at = back.indexOf("Before B");
  ASSERT_GE(at, 0);
  EXPECT_EQ(back.mid(at + 1, 7), (QStringList{"B3", "B2", "A2", "B1", "A1", "B0", "A0"}));
}

TEST_F(TDrawOrderTest, AGroupStartsAtTheLargestFirstVisibleIndex) {
  Chart->SetView3D(true);
  StageSeries* a = AddSeries("A", 0);
  StageSeries* b = AddSeries("B", 0);
  for (double x : {0, 1, 2, 3}) a->AddXY(x, 1);
  for (double x : {2, 3}) b->AddXY(x, 1);
  a->SetZOrder(0);
  b->SetZOrder(0);
  Chart->BottomAxis()->SetRange(1, 3);
  const QStringList got = Draw();
  // A starts at its index 1 and B at its index 0; the group starts at 1, so B's first
  // point is left out.
  const qsizetype at = got.indexOf("Before B");
  ASSERT_GE(at, 0);
  EXPECT_EQ(got.mid(at + 1, 4), (QStringList{"A1", "B1", "A2", "A3"}));
}

TEST_F(TDrawOrderTest, DepthPositionsAndSizes) {
  Chart->SetView3D(true);
  StageSeries* a = AddSeries("A", 2);
  StageSeries* b = AddSeries("B", 2);
  b->SetDepth(7);
  Draw();
  // The first series stands behind the second.
  const int d = Chart->SeriesDepth();
  EXPECT_EQ(a->StartZ(), d);
  EXPECT_EQ(b->StartZ(), 0);
  EXPECT_EQ(b->EndZ(), 7);
  EXPECT_EQ(b->MiddleZ(), 3);
  // Orthogonal at 45 degrees: the tangent is 1, so one slot is Chart3DPercent
  // thousandths of the chart width, as deep as it is high.
  EXPECT_EQ(d, int(Round(Chart->ChartWidth() * 15 * 0.001)));
  EXPECT_EQ(Chart->SeriesVertDepth(), d);
  EXPECT_EQ(Chart->VertDepthOffset(), 2 * d);

  Chart->SetSeriesInDepth(false);  // every series at position 0, one slot deep
  Draw();
  EXPECT_EQ(a->StartZ(), 0);
  EXPECT_EQ(b->StartZ(), 0);
  EXPECT_EQ(Chart->ProjectionDepth(), Chart->SeriesDepth());

  Chart->SetView3D(false);
  Draw();
  EXPECT_EQ(Chart->SeriesDepth(), 0);
  EXPECT_EQ(Chart->ProjectionDepth(), 0);
  EXPECT_EQ(Chart->VertDepthOffset(), 0);
}

TEST_F(TDrawOrderTest, AxesTakeTheirRoomAndTheSeriesMargins) {
  StageSeries* a = AddSeries("A", 5);  // X 0..4, Y 10..14
  Chart->LeftAxis()->Title()->SetCaption("Left");
  Draw();
  const TRect r = Chart->ChartRect();
  EXPECT_GT(r.Left, Chart->LegendRect.Left);  // the left labels and title
  EXPECT_LT(r.Bottom, Chart->LegendRect.Bottom);
  EXPECT_EQ(r.Top, Chart->LegendRect.Top);  // the top axis has no series and is hidden
  EXPECT_EQ(Chart->BottomAxis()->Minimum(), 0);
  EXPECT_EQ(Chart->BottomAxis()->Maximum(), 4);
  EXPECT_EQ(Chart->LeftAxis()->Minimum(), 10);
  EXPECT_EQ(Chart->LeftAxis()->Maximum(), 14);
  EXPECT_EQ(Chart->BottomAxis()->ValueToPixel(0), r.Left);

  // 20 pixels wanted at both ends, 10 more at the minimum from the axis' offset.
  a->LeftMargin = a->RightMargin = 20;
  Chart->BottomAxis()->SetMinimumOffset(10);
  Draw();
  const TRect m = Chart->ChartRect();
  EXPECT_NEAR(Chart->BottomAxis()->ValueToPixel(0), m.Left + 30, 1);
  EXPECT_NEAR(Chart->BottomAxis()->ValueToPixel(4), m.Right - 20, 1);

  // A fixed minimum ignores the series' left margin; the offset still counts.
  Chart->BottomAxis()->SetAutomaticMinimum(false);
  Chart->BottomAxis()->SetMinimum(0);
  Draw();
  EXPECT_NEAR(Chart->BottomAxis()->ValueToPixel(0), Chart->ChartRect().Left + 10, 1);
}

// ---- Axis limits, pages and the series list ----

TEST(AxisPanel, LimitsOverSeveralSeries) {
  TCustomAxisPanel chart(nullptr);
  auto* a = chart.AddSeries(new TChartSeries(nullptr));
  auto* b = chart.AddSeries(new TChartSeries(nullptr));
  auto* c = chart.AddSeries(new TChartSeries(nullptr));
  a->AddXY(1, 5);
  a->AddXY(3, 7);
  b->AddXY(-2, 6);
  b->AddXY(2, 20);
  c->SetHorizAxis(aTopAxis);
  c->SetVertAxis(aBothVertAxis);
  c->AddXY(100, -50);
  struct Case {
    TChartAxis* Axis;
    bool IsX;
    double Min, Max;
  };
  const Case cases[] = {
      {chart.BottomAxis(), true, -2, 3},
      {chart.LeftAxis(), false, -50, 20},
      {chart.TopAxis(), true, 100, 100},
      {chart.RightAxis(), false, -50, -50},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(chart.CalcAxisLimit(k.Axis, true, k.IsX), k.Min);
    EXPECT_EQ(chart.CalcAxisLimit(k.Axis, false, k.IsX), k.Max);
  }
  // Inactive series count no more, unless the axis has no active series at all.
  b->SetActive(false);
  EXPECT_EQ(chart.MinimumXValue(chart.BottomAxis()), 1);
  a->SetActive(false);
  EXPECT_EQ(chart.MinimumXValue(chart.BottomAxis()), -2);
  EXPECT_EQ(chart.MaximumYValue(chart.LeftAxis()), -50);  // c, on both vertical axes
  // The depth axis counts slots.
  EXPECT_EQ(chart.MinimumXValue(chart.DepthAxis()), -0.5);
  EXPECT_EQ(chart.MaximumXValue(chart.DepthAxis()), chart.MaxZOrder() + 0.5);
}

TEST(AxisPanel, AxisVisibility) {
  TCustomAxisPanel chart(nullptr);
  EXPECT_TRUE(chart.IsAxisVisible(chart.LeftAxis()));  // no series
  EXPECT_FALSE(chart.IsAxisVisible(chart.DepthAxis()));
  auto* a = chart.AddSeries(new TChartSeries(nullptr));
  EXPECT_TRUE(chart.IsAxisVisible(chart.BottomAxis()));
  EXPECT_FALSE(chart.IsAxisVisible(chart.TopAxis()));
  a->SetActive(false);
  EXPECT_TRUE(chart.IsAxisVisible(chart.TopAxis()));
  chart.SetAxisVisible(false);
  EXPECT_FALSE(chart.IsAxisVisible(chart.BottomAxis()));
}

TEST_F(TDrawOrderTest, LegendSeriesAndMeasuring) {
  StageSeries* a = AddSeries("A", 0);
  StageSeries* b = AddSeries("B", 0);
  StageSeries* c = AddSeries("C", 0);
  a->SetTitle("First");
  b->SetShowInLegend(false);
  c->SetActive(false);
  EXPECT_EQ(Chart->LegendSeriesAt(0), a);
  EXPECT_EQ(Chart->ActiveLegendSeriesAt(1), nullptr);
  EXPECT_EQ(Chart->LegendSeriesAt(1, false), c);
  EXPECT_EQ(Chart->LegendSeriesTitle(0), "First");
  EXPECT_EQ(Chart->LegendSeriesTitle(1, false), "Series3");
  EXPECT_EQ(Chart->LegendSeriesTitle(5), "");

  Draw();  // the canvas is set up
  int lines = 0;
  const int wide = Canvas->MeasureTextWidth("wider line");
  EXPECT_EQ(Chart->MultiLineTextWidth(QStringLiteral("ab") + JovLineSeparator + "wider line", lines), wide);
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(Chart->MultiLineTextWidth("", lines), 0);
  EXPECT_EQ(lines, 1);
  a->Add(1, "wider line");
  c->Add(1, "x");
  EXPECT_EQ(Chart->MaxLabelsWidth(), wide);
}

TEST(AxisPanel, CircularDataSources) {
  TCustomAxisPanel chart(nullptr);
  auto* a = chart.AddSeries(new TChartSeries(nullptr));
  auto* b = chart.AddSeries(new TChartSeries(nullptr));
  auto* c = chart.AddSeries(new TChartSeries(nullptr));
  b->SetDataSource(a);
  c->SetDataSource(b);
  try {
    chart.CheckCircularDataSource(&chart, a, c);  // a feeds c through b
    ADD_FAILURE();
  } catch (const ChartException& e) {
    EXPECT_EQ(e.Message(), "Circular Series dependences are not allowed");
  }
  EXPECT_THROW(chart.CheckCircularDataSource(&chart, b, c), ChartException);
  EXPECT_NO_THROW(chart.CheckCircularDataSource(&chart, c, a));
  EXPECT_NO_THROW(chart.CheckCircularDataSource(&chart, a, nullptr));
  EXPECT_FALSE(chart.CheckMouseOverSeries(1, 1));  // the base finds no point
}

class PageEvents : public IJovEventListener {
 public:
  int Pages = 0;
  std::vector<std::pair<int, TChartSeries*>> Series;
  void ProcessEvent(TJovEvent* Event) override {
    if (dynamic_cast<TChartChangePage*>(Event)) ++Pages;
    if (auto* e = dynamic_cast<TJovSeriesEvent*>(Event)) Series.push_back({int(e->Event), e->Series});
  }
};

TEST(AxisPanel, PagesSplitThePoints) {
  TCustomAxisPanel chart(nullptr);
  PageEvents events;
  chart.Listeners()->AddListener(&events);
  int changes = 0;
  chart.OnPageChange = [&changes](TObject*) { ++changes; };
  auto* s = chart.AddSeries(new TChartSeries(nullptr));
  for (int i = 0; i < 25; ++i) s->AddXY(i * 10, i);
  chart.SetMaxPointsPerPage(10);
  EXPECT_EQ(events.Pages, 1);
  EXPECT_EQ(chart.PageCount(), 3);
  struct Case {
    int Page;
    double Min, Max;
  };
  for (const Case& k : {Case{1, 0, 90}, Case{2, 100, 190}, Case{3, 200, 240}}) {
    chart.SetPage(k.Page);
    EXPECT_EQ(chart.MinimumXValue(chart.BottomAxis()), k.Min) << k.Page;
    EXPECT_EQ(chart.MaximumXValue(chart.BottomAxis()), k.Max) << k.Page;
    EXPECT_EQ(chart.MinimumYValue(chart.LeftAxis()), 0);  // not paged: all points
    EXPECT_EQ(chart.MaximumYValue(chart.LeftAxis()), 24);
  }
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(events.Pages, 3);
  chart.SetPage(3);  // unchanged: no event
  EXPECT_EQ(changes, 2);
  // Fewer points leave Page where it is; the limits fall back to the last full page.
  s->DeleteRange(10, 15);
  EXPECT_EQ(chart.Page(), 3);
  EXPECT_EQ(chart.MinimumXValue(chart.BottomAxis()), 0);
  // A larger page shrinks the count and moves Page into it.
  for (int i = 10; i < 25; ++i) s->AddXY(i * 10, i);
  chart.SetMaxPointsPerPage(20);
  EXPECT_EQ(chart.PageCount(), 2);
  EXPECT_EQ(chart.Page(), 2);
  EXPECT_EQ(changes, 3);
  chart.SetMaxPointsPerPage(0);
  EXPECT_EQ(chart.PageCount(), 1);
  chart.Listeners()->DropListener(&events);
}

TEST(AxisPanel, PrintPagesPrintsEachPageAndRestoresTheCurrentOne) {
  QTemporaryDir dir;
  auto* printer = new TPrinter;
  printer->SetOutputFileName(dir.filePath("pages.pdf"));
  printer->SetResolution(30);
  std::unique_ptr<TPrinter> old(SetPrinter(printer));
  TCustomAxisPanel chart(nullptr);
  chart.SetBounds(0, 0, 300, 200);
  auto* s = chart.AddSeries(new TChartSeries(nullptr));
  for (int i = 0; i < 25; ++i) s->AddXY(i, i);
  chart.SetMaxPointsPerPage(10);
  std::vector<int> printed;
  chart.OnAfterDraw = [&](TObject*) { printed.push_back(chart.Page()); };
  chart.PrintPages(2, 0);
  EXPECT_EQ(printed, (std::vector<int>{2, 3}));
  EXPECT_EQ(chart.Page(), 1);
  EXPECT_FALSE(printer->Printing());
  EXPECT_TRUE(QFile::exists(dir.filePath("pages.pdf")));

  // A failure on a page aborts the job, restores the page and passes on.
  chart.OnAfterDraw = [&](TObject*) {
    if (chart.Page() == 3) throw ChartException("broken");
  };
  chart.SetPage(2);
  EXPECT_THROW(chart.PrintPages(), ChartException);
  EXPECT_EQ(chart.Page(), 2);
  EXPECT_FALSE(printer->Printing());
  EXPECT_TRUE(printer->Aborted());
  EXPECT_TRUE(chart.AutoRepaint());  // not left off by the failed drawing
  delete SetPrinter(old.release());
}

TEST(AxisPanel, SeriesListAndItsEvents) {
  TComponent owner(nullptr);
  TCustomAxisPanel chart(&owner);
  PageEvents events;
  chart.Listeners()->AddListener(&events);
  auto* a = chart.AddNewSeries(&TChartSeries::staticMetaObject);
  auto* b = chart.AddNewSeries(&TChartSeries::staticMetaObject);
  auto* c = chart.AddSeries(new TChartSeries(&owner));
  EXPECT_EQ(a->Owner(), &owner);
  EXPECT_EQ(chart.SeriesCount(), 3);
  chart.AddSeries(a);  // listed already: nothing happens
  EXPECT_EQ(chart.SeriesCount(), 3);
  const int ia = a->ComponentIndex(), ic = c->ComponentIndex();
  chart.SwapSeries(a, c);
  EXPECT_EQ(chart.Series(0), c);
  EXPECT_EQ(chart.Series(2), a);
  EXPECT_EQ(a->ComponentIndex(), ic);  // the stored order follows
  EXPECT_EQ(c->ComponentIndex(), ia);
  EXPECT_THROW(chart.ExchangeSeries(0, 3), EListError);
  chart.RemoveSeries(b);
  EXPECT_EQ(chart.SeriesCount(), 2);
  EXPECT_EQ(b->ParentChart(), nullptr);
  delete b;
  chart.FreeAllSeries();
  EXPECT_EQ(chart.SeriesCount(), 0);
  const std::vector<std::pair<int, TChartSeries*>> want = {
      {sekAdded, a},   {sekAdded, b},   {sekAdded, c},  {sekSwapped, nullptr},
      {sekRemoved, b}, {sekRemoved, a}, {sekRemoved, c}};
  EXPECT_EQ(events.Series, want);
  chart.Listeners()->DropListener(&events);
}

}  // namespace

// Turned 40 degrees in perspective (a view the cube clip leaves whole), tall 3D bars and
// a line reach over the title and the legend below unless they are kept inside the
// frame the titles and the legend left: then every pixel of both is what it is with the
// series scrolled out of sight.
TEST(AxisPanel, TurnedSeriesLeaveTheTitleAndTheLegendReadable) {
  constexpr int W = 420, H = 360;
  TChart chart(nullptr);
  chart.SetBounds(0, 0, W, H);
  chart.SetColor(clWhite);
  chart.SetView3D(true);
  chart.SetChart3DPercent(60);
  TView3DOptions* o = chart.View3DOptions();
  o->SetOrthogonal(false);
  o->SetRotation(40);
  o->SetPerspective(60);
  chart.Title()->Text()->Add("Readable Title");
  chart.Title()->Font()->SetSize(14);
  chart.Legend()->SetAlignment(laBottom);
  auto* bars = new TBarSeries(nullptr);
  bars->SetSeriesColor(clRed);
  chart.AddSeries(bars);
  auto* line = new TLineSeries(nullptr);
  line->SetSeriesColor(clBlue);
  chart.AddSeries(line);
  for (int i = 0; i < 5; ++i) {
    bars->AddXY(i, i % 2 ? 98 : 60);
    line->AddXY(i, i % 2 ? 5 : 99);
  }
  // Fixed scales without labels: the chart rectangle stays when the view scrolls away.
  chart.LeftAxis()->SetRange(0, 100);
  for (TChartAxis* a : {chart.LeftAxis(), chart.BottomAxis()}) a->SetLabels(false);
  TBitmap bitmap;
  bitmap.SetSize(W, H);
  auto draw = [&](double From) {
    chart.BottomAxis()->SetRange(From, From + 4.5);
    chart.DrawToCanvas(bitmap.Canvas(), TRect(0, 0, W, H));
    return bitmap.ToImage().convertToFormat(QImage::Format_RGB32);
  };
  // The pixels of Image inside R that differ from Reference.
  auto changed = [](const QImage& Image, const QImage& Reference, const TRect& R) {
    int n = 0;
    for (int y = std::max(R.Top, 0); y < std::min(R.Bottom, Image.height()); ++y)
      for (int x = std::max(R.Left, 0); x < std::min(R.Right, Image.width()); ++x)
        n += Image.pixel(x, y) != Reference.pixel(x, y);
    return n;
  };
  const QImage away = draw(100);
  const TRect title = chart.Title()->ShapeRect(), legend = chart.Legend()->ShapeRect();
  ASSERT_GT(title.Right - title.Left, 20);
  ASSERT_GT(legend.Bottom - legend.Top, 5);
  ASSERT_GT(legend.Top, H / 2);
  chart.SetClipPoints(false);  // unclipped, as the cube clip leaves this view
  const QImage over = draw(-0.5);
  EXPECT_GT(changed(over, away, title) + changed(over, away, legend), 0) << "the series never reach them";
  chart.SetClipPoints(true);
  const QImage kept = draw(-0.5);
  EXPECT_EQ(changed(kept, away, title), 0);
  EXPECT_EQ(changed(kept, away, legend), 0);
  EXPECT_GT(changed(kept, away, TRect(0, 0, W, H)), 1000);  // the series are drawn
  if (const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR"); !dir.isEmpty()) {
    over.save(dir + QStringLiteral("/turned-unclipped.png"));
    kept.save(dir + QStringLiteral("/turned-clipped.png"));
  }
}
