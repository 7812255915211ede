// The chart's layout and helpers: the room the 3D walls take, the effective back
// colour, free colours, the order of legend and titles, axis names, saved scales,
// copying, children and the legacy back colour.
#include "Chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "JovConst.h"
#include "RecordingCanvas.h"
#include "TestUtil.h"

namespace {

// Calls the chart's layout steps and helper methods one at a time and checks the rectangles,
// colours, texts and settings they produce. A recording canvas replaces the normal one, so the
// order in which texts are drawn can be read back as a list. The fixture gives the canvas a window
// and the chart a known plot rectangle. Steps that take room shrink that rectangle, so tests reset
// it before each further run.
class TPlainSeries : public TChartSeries {
 public:
  using TChartSeries::TChartSeries;
  void DrawPoint(int ValueIndex) override { Q_UNUSED(ValueIndex) }
};

struct ChartLayout : ::testing::Test {
  std::unique_ptr<TChart> Chart{new TChart(nullptr)};
  TRecordingCanvas* Rec = new TRecordingCanvas;  // owned by the chart
  TBitmap Bitmap;
  const TRect Area{100, 50, 600, 350};

  void SetUp() override {
    Chart->SetView3D(false);
    Chart->SetCanvas(Rec);
    Bitmap.SetSize(700, 400);
    // The tests call layout steps directly instead of drawing the whole chart, so the canvas gets
    // its target, view and bounds here. It follows SetCanvas, which has put the recorder in place.
    Rec->SetupWindow(Bitmap.Canvas(), Chart->View3DOptions(), clWhite, false, TRect(0, 0, 700, 400));
    Chart->SetChartRect(Area);
    Chart->NormalizeChartRect();
  }
  // AddSeries creates series without an owner, so those still in the chart are freed here. A
  // series that a test takes out for good has to be deleted by that test.
  void TearDown() override { Chart->FreeAllSeries(nullptr); }
  TPlainSeries* AddSeries(const QString& Title = QString()) {
    auto* s = new TPlainSeries(nullptr);
    s->SetTitle(Title);
    Chart->AddSeries(s);
    // One point keeps the series from being empty.
    s->AddXYPoint(1, 1);
    return s;
  }
};

TEST_F(ChartLayout, ReserveWallSpaceTakesDepthAndWalls) {
  AddSeries();
  Chart->SetView3D(true);
  Chart->View3DOptions()->SetOrthogonal(true);
  Chart->BackWall()->SetSize(4);
  Chart->RightWall()->SetVisible(true);
  Chart->RightWall()->SetSize(6);
  Chart->LeftWall()->SetSize(3);
  struct TCase {
    int OrthoAngle;
    bool RightVisible;
  };
  for (const TCase c : {TCase{45, true}, TCase{45, false}, TCase{135, true}}) {
    SCOPED_TRACE(c.OrthoAngle);
    Chart->View3DOptions()->SetOrthoAngle(c.OrthoAngle);
    Chart->RightWall()->SetVisible(c.RightVisible);
    // ReserveWallSpace shrinks the current rectangle, so without this reset the room taken would
    // add up from case to case.
    Chart->SetChartRect(Area);
    Chart->NormalizeChartRect();
    Chart->ReserveWallSpace();
    // The sign of the depth does not matter here; the room taken is its absolute size.
    const int depth = std::abs(Chart->ProjectionDepth());
    ASSERT_GT(depth, 0);
    TRect expected = Area;
    // Up to 90 degrees the depth goes to the right, beyond that to the left. With a depth of 20,
    // the right edge moves from 600 to 600 - 20 - 4 - 7 = 569, where 7 is the right wall's 6 plus
    // 1. At 135 degrees the left edge moves from 100 to 100 + 20 + 4 + 4 = 128, the last 4 being
    // the left wall's 3 plus 1.
    if (c.OrthoAngle <= 90)
      expected.Right -= depth + 4 + (c.RightVisible ? 7 : 0);
    else
      expected.Left += depth + 4 + 4;  // the left wall is visible by default
    expected.Top += 4 + std::abs(Chart->VertDepthOffset());
    EXPECT_EQ(Chart->ChartRect(), expected);
  }
  // In 2D the walls take no room.
  Chart->SetView3D(false);
  Chart->SetChartRect(Area);
  Chart->NormalizeChartRect();
  Chart->ReserveWallSpace();
  EXPECT_EQ(Chart->ChartRect(), Area);
}

TEST_F(ChartLayout, BackColorAndFreeColors) {
  Chart->SetColor(clYellow);
  Chart->BackWall()->SetColor(clAqua);
  EXPECT_EQ(Chart->GetEffectiveBackColor(), clYellow);  // the back wall is transparent
  Chart->BackWall()->SetTransparent(false);
  EXPECT_EQ(Chart->GetEffectiveBackColor(), clAqua);

  TPlainSeries* s = AddSeries();
  s->SetSeriesColor(clRed);
  struct TCase {
    TColor Color;
    bool CheckBackground, Free;
  };
  // Red belongs to the series and is taken either way. Yellow, the panel, and aqua, the back wall,
  // count as taken when the background is checked; without that check yellow is free.
  const TCase cases[] = {{clRed, false, false},   {clRed, true, false},  {clYellow, true, false},
                         {clYellow, false, true}, {clAqua, true, false}, {clGreen, true, true}};
  for (const TCase& c : cases) EXPECT_EQ(Chart->IsColorFree(c.Color, c.CheckBackground), c.Free);

  // Legacy back colour: the back wall's colour; the brush stays as it was without a window.
  const TBrushStyle style = Chart->BackWall()->Brush()->Style();
  Chart->SetBackColor(clLime);
  EXPECT_EQ(Chart->BackWall()->Color(), clLime);
  EXPECT_EQ(Chart->BackWall()->Brush()->Style(), style);
}

TEST_F(ChartLayout, LegendAndTitlesInTheirOrder) {
  // Two series: the legend lists their titles.
  AddSeries("SeriesOne");
  AddSeries("SeriesTwo");
  Chart->Title()->Text()->Add("TheTitle");
  Chart->Foot()->Text()->Add("TheFoot");
  Chart->SubTitle()->Text()->Add("Placed");
  Chart->SubTitle()->SetCustomPosition(true);
  // Returns the texts drawn in one pass, in drawing order. Clearing the recorder and resetting the
  // rectangle make each call independent of the one before, and blank texts are dropped.
  auto textsOf = [&](bool BeforeSeries) {
    Rec->Clear();
    Chart->SetChartRect(Area);
    Chart->NormalizeChartRect();
    Chart->DrawLegendAndTitles(BeforeSeries);
    QStringList t = Rec->Texts();
    t.removeAll(QString());
    return t;
  };
  auto indexOf = [](const QStringList& L, const QString& S) { return L.indexOf(S); };

  QStringList t = textsOf(true);
  // A missing text has index -1, which would satisfy the order checks below as the smaller side,
  // so presence is asserted first.
  ASSERT_GE(indexOf(t, "SeriesOne"), 0);
  ASSERT_GE(indexOf(t, "TheTitle"), 0);
  ASSERT_GE(indexOf(t, "TheFoot"), 0);
  EXPECT_EQ(indexOf(t, "Placed"), -1);
  // A vertical legend comes first.
  EXPECT_LT(indexOf(t, "SeriesOne"), indexOf(t, "TheTitle"));
  EXPECT_LT(indexOf(t, "TheTitle"), indexOf(t, "TheFoot"));
  // After the series only the custom-positioned parts.
  t = textsOf(false);
  EXPECT_EQ(t, QStringList{"Placed"});

  Chart->Legend()->SetAlignment(laTop);
  t = textsOf(true);
  // A legend at the top is drawn after the titles, the reverse of the vertical one.
  EXPECT_LT(indexOf(t, "TheFoot"), indexOf(t, "SeriesOne"));

  // A custom-positioned legend waits for the series; a hidden one is not drawn.
  Chart->Legend()->SetCustomPosition(true);
  EXPECT_EQ(indexOf(textsOf(true), "SeriesOne"), -1);
  EXPECT_GE(indexOf(textsOf(false), "SeriesOne"), 0);
  // The legend's own settings stay as they are; with both series inactive, the entry for the first
  // is no longer drawn.
  Chart->Series(0)->SetActive(false);
  Chart->Series(1)->SetActive(false);
  EXPECT_EQ(indexOf(textsOf(false), "SeriesOne"), -1);
}

TEST_F(ChartLayout, AxisTitleOrName) {
  // Has to come first, because the table below copies the message strings. The check for empty
  // names would fail if they were not filled in.
  InitializeJovConst();
  auto* custom = new TChartAxis(Chart->CustomAxes());
  custom->SetHorizontal(true);
  // Horizontal and on the other side describes the top edge, so this axis without a title is named
  // like the top axis.
  custom->SetOtherSide(true);
  const std::pair<TChartAxis*, QString> cases[] = {
      {Chart->LeftAxis(), MsgLeftAxis},   {Chart->RightAxis(), MsgRightAxis},
      {Chart->TopAxis(), MsgTopAxis},     {Chart->BottomAxis(), MsgBottomAxis},
      {Chart->DepthAxis(), MsgDepthAxis}, {custom, MsgTopAxis},
  };
  for (const auto& [axis, name] : cases) {
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(Chart->AxisTitleOrName(axis), name);
  }
  Chart->LeftAxis()->Title()->SetCaption("Volts");
  EXPECT_EQ(Chart->AxisTitleOrName(Chart->LeftAxis()), "Volts");
}

TEST_F(ChartLayout, SaveAndRestoreScales) {
  TChartAxis* l = Chart->LeftAxis();
  TChartAxis* b = Chart->BottomAxis();
  // The left axis is fixed before saving and the bottom one is left automatic, so the restore has
  // to bring back both kinds of state.
  l->SetRange(2, 8);
  TAllAxisSavedScales scales;
  Chart->SaveAxisScales(scales);
  ASSERT_EQ(int(scales.size()), Chart->Axes()->Count());
  l->SetRange(20, 80);
  b->SetRange(1, 3);
  Chart->RestoreAxisScales(scales);
  // Restoring uses up the saved scales: the list is empty afterwards and cannot be applied a
  // second time.
  EXPECT_TRUE(scales.empty());
  EXPECT_FALSE(l->Automatic());
  EXPECT_DOUBLE_EQ(l->Minimum(), 2);
  EXPECT_DOUBLE_EQ(l->Maximum(), 8);
  // SetRange(1, 3) had fixed this axis, so the automatic flags must have been saved along with the
  // limits.
  EXPECT_TRUE(b->Automatic());
  EXPECT_TRUE(b->AutomaticMinimum());
}

TEST_F(ChartLayout, RemoveAllSeriesKeepsThem) {
  TPlainSeries* a = AddSeries();
  TPlainSeries* b = AddSeries();
  Chart->RemoveAllSeries();
  EXPECT_EQ(Chart->SeriesCount(), 0);
  EXPECT_EQ(a->ParentChart(), nullptr);
  EXPECT_EQ(TCustomChart::FirstActiveSeries(Chart.get()), nullptr);
  // b is put back into the chart and freed by TearDown. a stays outside, so the test deletes it.
  Chart->AddSeries(b);
  EXPECT_EQ(TCustomChart::FirstActiveSeries(Chart.get()), b);
  delete a;
}

TEST_F(ChartLayout, AssignAndChildren) {
  TChart other(nullptr);
  other.SetScrollMouseButton(mbMiddle);
  other.Title()->Text()->Add("Copied");
  other.Legend()->SetAlignment(laBottom);
  Chart->Assign(&other);
  EXPECT_EQ(Chart->ScrollMouseButton(), mbMiddle);
  EXPECT_EQ(Chart->Title()->Text()->Count(), 1);
  EXPECT_EQ(Chart->Legend()->Alignment(), laBottom);

  TPlainSeries* s = AddSeries();
  auto* tool = new TJovCustomTool(nullptr);
  Chart->Tools()->AddTool(tool);
  std::vector<TComponent*> children;
  Chart->GetChildren([&](TComponent* C) { children.push_back(C); }, nullptr);
  ASSERT_GE(children.size(), 2u);
  // The series and then the tool close the list. Counting from the end keeps the check independent
  // of children listed before them, and the size check above protects the index.
  EXPECT_EQ(children[children.size() - 2], s);
  EXPECT_EQ(children.back(), tool);
}

}  // namespace
