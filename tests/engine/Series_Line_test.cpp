// The line, point and area series: segments, markers, fills, stairs and ribbons at
// known pixels in 2D and 3D, the horizontal twins, stacking positions and ranges, the
// line entering from the chart's edge, hit tests, and copies against the published
// properties.
#include <gtest/gtest.h>

#include <QImage>
#include <QMetaProperty>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "Chart.h"
#include "JovConst.h"
#include "RecordingCanvas.h"
#include "Series.h"
#include "TestUtil.h"

namespace {

constexpr int W = 400, H = 300;
constexpr TColor Panel = clWhite;

struct SeriesLine : ::testing::Test {
  std::unique_ptr<TChart> Chart{new TChart(nullptr)};
  TBitmap Bitmap;
  QImage Image;

  void SetUp() override {
    Chart->SetBounds(0, 0, W, H);
    Chart->SetColor(Panel);
    Chart->SetAxisVisible(false);
    Chart->SetView3D(false);
    Chart->Legend()->SetVisible(false);
    Chart->BottomAxis()->SetRange(0, 10);
    Chart->LeftAxis()->SetRange(0, 10);
    Bitmap.SetSize(W, H);
  }
  void TearDown() override { Chart->FreeAllSeries(nullptr); }

  template <class T>
  T* Add(TColor Color, std::initializer_list<std::pair<double, double>> Points) {
    auto* s = new T(nullptr);
    s->SetSeriesColor(Color);
    Chart->AddSeries(s);
    for (const auto& p : Points) s->AddXY(p.first, p.second);
    return s;
  }
  void Draw() {
    Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, W, H));
    Image = Bitmap.ToImage().convertToFormat(QImage::Format_RGB32);
  }
  int X(double V) const { return Chart->BottomAxis()->ValueToPixel(V); }
  int Y(double V) const { return Chart->LeftAxis()->ValueToPixel(V); }
  TColor Px(int AX, int AY) const { return ColorToRGB(QColorToColor(Image.pixelColor(AX, AY))); }
  TColor Px(const TPoint& P) const { return Px(P.X, P.Y); }
  // The colour within one pixel across a sloped line.
  bool NearColor(int AX, int AY, TColor C) const {
    for (int d = -1; d <= 1; ++d)
      if (Px(AX, AY + d) == C || Px(AX + d, AY) == C) return true;
    return false;
  }
  TPoint Project(int AX, int AY, int Z) const { return Chart->Canvas()->ProjectPoint(AX, AY, Z); }
};

}  // namespace

TEST_F(SeriesLine, LineSegmentsAndNullBreaks2D) {
  auto* s = Add<TLineSeries>(clRed, {{0, 2}, {2, 8}, {4, 8}, {6, 4}, {8, 4}});
  s->Pointer()->SetVisible(true);
  s->SetNull(2);
  Draw();
  // 0-1 is drawn; nothing to or from the null point 2.
  EXPECT_TRUE(NearColor(X(1), Y(5), clRed));
  EXPECT_EQ(Px(X(3), Y(8)), Panel);
  EXPECT_FALSE(NearColor(X(5), Y(6), clRed));
  EXPECT_EQ(Px(X(7), Y(4)), clRed);
  // The markers of points 1 and 3 are still there (inside the box, off the line).
  EXPECT_EQ(Px(X(2) - 2, Y(8) + 2), clRed);
  EXPECT_EQ(Px(X(6) + 2, Y(4) - 2), clRed);
  // A hidden pointer draws none.
  s->Pointer()->SetVisible(false);
  Draw();
  EXPECT_EQ(Px(X(6) + 2, Y(4) - 2), Panel);
  EXPECT_EQ(Px(X(7), Y(4)), clRed);
}

TEST_F(SeriesLine, ColorEachLineAndOutline) {
  auto* s = Add<TLineSeries>(clRed, {{0, 5}, {5, 5}, {10, 5}});
  s->SetValueColor(1, clBlue);
  s->SetValueColor(2, clLime);
  Draw();
  EXPECT_EQ(Px(X(2), Y(5)), clBlue);  // each segment in its end point's colour
  EXPECT_EQ(Px(X(7), Y(5)), clLime);
  s->SetColorEachLine(false);
  Draw();
  EXPECT_EQ(Px(X(7), Y(5)), clRed);
  // A wider outline under the line: 1 + 2 + 2 = 5 pixels wide.
  s->OutLine()->SetVisible(true);
  s->OutLine()->SetColor(clGreen);
  s->OutLine()->SetWidth(2);
  Draw();
  EXPECT_EQ(Px(X(7), Y(5)), clRed);
  EXPECT_EQ(Px(X(7), Y(5) - 2), clGreen);
  EXPECT_EQ(Px(X(7), Y(5) + 2), clGreen);
  EXPECT_EQ(Px(X(7), Y(5) - 4), Panel);
}

TEST_F(SeriesLine, StairsAndInvertedStairs2D) {
  auto* s = Add<TLineSeries>(clRed, {{2, 2}, {8, 8}});
  s->SetStairs(true);
  Draw();
  EXPECT_EQ(Px(X(5), Y(2)), clRed);  // tread at the first point's height
  EXPECT_EQ(Px(X(8), Y(5)), clRed);  // riser at the second point
  EXPECT_EQ(Px(X(2), Y(5)), Panel);
  EXPECT_FALSE(NearColor(X(5), Y(5), clRed));
  s->SetInvertedStairs(true);
  Draw();
  EXPECT_EQ(Px(X(2), Y(5)), clRed);  // riser first
  EXPECT_EQ(Px(X(5), Y(8)), clRed);
  EXPECT_EQ(Px(X(5), Y(2)), Panel);
}

TEST_F(SeriesLine, PointMarkersOnlyAndClicks) {
  auto* s = Add<TPointSeries>(clRed, {{2, 2}, {8, 8}});
  s->Pointer()->SetHorizSize(3);
  s->Pointer()->SetVertSize(3);
  Draw();
  EXPECT_EQ(Px(X(2), Y(2)), clRed);
  EXPECT_EQ(Px(X(2) + 3, Y(2)), clBlack);  // the marker's frame
  EXPECT_EQ(Px(X(2) + 5, Y(2)), Panel);
  EXPECT_FALSE(NearColor(X(5), Y(5), clRed));  // no line
  int clicked = -1;
  s->OnClickPointer = [&](TCustomSeries*, int ValueIndex, int, int) { clicked = ValueIndex; };
  EXPECT_EQ(s->Clicked(X(8) + 2, Y(8) - 2), 1);
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(s->Clicked(X(5), Y(5)), -1);  // no clickable line between markers
  EXPECT_EQ(s->Clicked(X(8) + 3, Y(8)), -1);
}

TEST_F(SeriesLine, AreaFillsDownToTheBaseline2D) {
  auto* s = Add<TAreaSeries>(clBlue, {{0, 4}, {10, 4}});
  s->AreaLinesPen()->SetVisible(false);
  s->LinePen()->SetColor(clRed);
  Draw();
  EXPECT_EQ(Px(X(5), Y(2)), clBlue);
  EXPECT_EQ(Px(X(5), Chart->ChartRect().Bottom - 3), clBlue);
  EXPECT_EQ(Px(X(5), Y(4)), clRed);  // LinePen along the top
  EXPECT_EQ(Px(X(5), Y(6)), Panel);
  // AreaColor replaces the point colour; a gradient replaces the plain fill.
  s->SetAreaColor(clYellow);
  Draw();
  EXPECT_EQ(Px(X(5), Y(2)), clYellow);
  s->Gradient()->SetVisible(true);
  s->Gradient()->SetStartColor(clLime);
  s->Gradient()->SetEndColor(clLime);
  Draw();
  EXPECT_EQ(Px(X(5), Y(2)), clLime);
  EXPECT_EQ(Px(X(5), Y(6)), Panel);
}

TEST_F(SeriesLine, AreaTransparencyBlendsWithTheBackground) {
  auto* s = Add<TAreaSeries>(clBlack, {{0, 4}, {10, 4}});
  s->SetTransparency(50);
  Draw();
  const QColor c = ColorToQColor(Px(X(5), Y(2)));
  EXPECT_NEAR(c.red(), 128, 3);
  EXPECT_NEAR(c.green(), 128, 3);
  s->SetTransparency(150);
  EXPECT_EQ(s->Transparency(), 100);
}

TEST_F(SeriesLine, AreaStairsAndYOrigin) {
  auto* s = Add<TAreaSeries>(clBlue, {{2, 6}, {8, 3}});
  s->SetStairs(true);
  Draw();
  EXPECT_EQ(Px(X(5), Y(5)), clBlue);  // the step holds the first point's height
  EXPECT_EQ(Px(X(5), Y(7)), Panel);
  s->SetStairs(false);
  s->SetUseYOrigin(true);
  s->SetYOrigin(5);
  EXPECT_EQ(s->YMaximum(), 6);
  EXPECT_EQ(s->YMinimum(), 3);
  s->SetYOrigin(50);
  EXPECT_EQ(s->YMaximum(), 50);
  s->SetYOrigin(5);
  Draw();
  EXPECT_EQ(s->BaselinePos(0), Y(5));
  EXPECT_EQ(Px(X(3), Y(5.2)), clBlue);  // between the line and the origin
  EXPECT_EQ(Px(X(3), Y(2)), Panel);     // nothing below the origin
  EXPECT_EQ(Px(X(7), Y(4)), clBlue);    // below the origin towards a lower point
}

TEST_F(SeriesLine, HorizontalTwins) {
  auto* line = Add<THorizLineSeries>(clRed, {{2, 1}, {2, 9}});
  EXPECT_FALSE(line->Vertical());
  EXPECT_EQ(line->YValues()->Order(), loAscending);
  EXPECT_EQ(line->XValues()->Order(), loNone);
  Draw();
  EXPECT_EQ(Px(X(2), Y(5)), clRed);
  EXPECT_EQ(line->Clicked(X(2), Y(5)), 0);
  EXPECT_EQ(line->Clicked(X(3), Y(5)), -1);
  Chart->FreeAllSeries(nullptr);

  auto* area = Add<THorizAreaSeries>(clBlue, {{6, 0}, {6, 10}});
  area->AreaLinesPen()->SetVisible(false);
  EXPECT_EQ(area->Gradient()->Direction(), gdRightLeft);
  EXPECT_EQ(area->DefaultSampleCount(), 10);
  Draw();
  EXPECT_EQ(area->BaselinePos(0), Chart->BottomAxis()->StartPixel);
  EXPECT_EQ(Px(X(3), Y(5)), clBlue);  // filled towards the left
  EXPECT_EQ(Px(X(8), Y(5)), Panel);
}

TEST_F(SeriesLine, StackedPositionsAndRanges) {
  auto* a = Add<TAreaSeries>(clBlue, {{0, 3}, {1, -2}, {2, 0}});
  auto* b = Add<TAreaSeries>(clRed, {{0, 4}, {1, 5}, {2, 0}});
  auto* c = Add<TAreaSeries>(clLime, {{0, 1}, {1, 1}, {2, 0}});
  a->SetMultiArea(maStacked);
  for (TAreaSeries* s : {a, b, c}) {
    EXPECT_EQ(s->Stacked(), cssStack);
    EXPECT_EQ(s->MultiArea(), maStacked);
  }
  Draw();
  EXPECT_EQ(b->YScreenPos(0), Y(7));
  EXPECT_EQ(b->BaselinePos(0), Y(3));
  EXPECT_EQ(b->YScreenPos(1), Y(5));  // a negative value adds nothing below
  EXPECT_EQ(c->YScreenPos(0), Y(8));
  EXPECT_EQ(b->YMaximum(), 7);
  EXPECT_EQ(c->YMaximum(), 8);

  c->SetMultiArea(maStacked100);
  EXPECT_EQ(a->Stacked(), cssStack100);
  Draw();
  EXPECT_EQ(b->YScreenPos(0), Y(87.5));
  EXPECT_EQ(b->YScreenPos(2), Chart->LeftAxis()->EndPixel);  // all zero: the axis end
  EXPECT_EQ(c->YMaximum(), 100);
  EXPECT_EQ(c->YMinimum(), 0);
  // Only the types the setter's class is or derives from follow it.
  auto* line = Add<TLineSeries>(clBlack, {{0, 1}});
  a->SetStacked(cssNone);
  EXPECT_EQ(line->Stacked(), cssNone);
  line->SetStacked(cssStack);
  EXPECT_EQ(a->Stacked(), cssNone);
}

// The first layer of a stack starts at the value axis' start when the axis begins above
// zero: for horizontal areas (the left) and inverted axes too, the plot stays in the chart.
TEST_F(SeriesLine, StackedAreasStartAtTheValueAxisStart) {
  struct {
    bool Horizontal, Inverted;
  } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  for (const auto& c : cases)
    for (bool view3D : {false, true}) {
      SCOPED_TRACE(testing::Message() << "horizontal " << c.Horizontal << ", inverted " << c.Inverted << ", 3D "
                                      << view3D);
      Chart->FreeAllSeries(nullptr);
      Chart->SetView3D(view3D);
      TChartAxis* values = c.Horizontal ? Chart->BottomAxis() : Chart->LeftAxis();
      TChartAxis* positions = c.Horizontal ? Chart->LeftAxis() : Chart->BottomAxis();
      Chart->BottomAxis()->SetInverted(false);
      Chart->LeftAxis()->SetInverted(false);
      values->SetRange(5, 10);  // zero lies outside, before the axis' start
      values->SetInverted(c.Inverted);
      positions->SetRange(0, 10);
      TAreaSeries* a;
      TAreaSeries* b;
      if (c.Horizontal) {
        a = Add<THorizAreaSeries>(clBlue, {});
        b = Add<THorizAreaSeries>(clRed, {});
        for (TAreaSeries* s : {a, b})
          for (double y : {0.0, 10.0}) s->AddXY(3, y);
      } else {
        a = Add<TAreaSeries>(clBlue, {{0, 3}, {10, 3}});
        b = Add<TAreaSeries>(clRed, {{0, 3}, {10, 3}});
      }
      a->SetMultiArea(maStacked);
      Draw();
      const int start = c.Horizontal != c.Inverted ? values->StartPixel : values->EndPixel;
      const int end = start == values->StartPixel ? values->EndPixel : values->StartPixel;
      EXPECT_EQ(a->BaselinePos(0), start);
      EXPECT_EQ(b->BaselinePos(0), start);  // 3 lies before the start too
      EXPECT_EQ(c.Horizontal ? b->XScreenPos(0) : b->YScreenPos(0), values->ValueToPixel(6));
      if (view3D) continue;
      int beyond = 0;  // blue pixels beyond the value axis' start
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          if (Px(x, y) != clBlue) continue;
          const int v = c.Horizontal ? x : y;
          if (start < end ? v < start - 1 : v > start + 1) ++beyond;
        }
      EXPECT_EQ(beyond, 0);
    }
  Chart->BottomAxis()->SetInverted(false);
  Chart->LeftAxis()->SetInverted(false);
}

TEST_F(SeriesLine, StackedAreasPaintEachLayer) {
  Chart->LeftAxis()->SetRange(0, 10);
  auto* a = Add<TAreaSeries>(clBlue, {{0, 3}, {10, 3}});
  auto* b = Add<TAreaSeries>(clRed, {{0, 4}, {10, 4}});
  a->AreaLinesPen()->SetVisible(false);
  b->AreaLinesPen()->SetVisible(false);
  a->SetMultiArea(maStacked);
  for (bool view3D : {false, true}) {
    Chart->SetView3D(view3D);
    Draw();
    const int z = view3D ? b->StartZ() : 0;
    EXPECT_EQ(a->StartZ(), b->StartZ()) << view3D;  // one shared depth slot
    EXPECT_EQ(Px(Project(X(5), Y(1.5), z)), clBlue) << view3D;
    EXPECT_EQ(Px(Project(X(5), Y(5), z)), clRed) << view3D;
    EXPECT_NE(Px(Project(X(5), Y(8), z)), clRed) << view3D;
  }
}

TEST_F(SeriesLine, Line3DRibbonAndArea3D) {
  Chart->SetView3D(true);
  auto* s = Add<TLineSeries>(clRed, {{0, 5}, {10, 5}});
  Draw();
  ASSERT_GT(s->EndZ(), s->StartZ());
  EXPECT_EQ(Px(Project(X(5), Y(5), s->MiddleZ())), clRed);  // the ribbon's top across the depth
  s->SetLineHeight(6);
  Draw();
  EXPECT_EQ(Px(Project(X(5), Y(5) + 3, s->StartZ())), clRed);  // the front face
  Chart->FreeAllSeries(nullptr);

  auto* a = Add<TAreaSeries>(clBlue, {{0, 5}, {10, 5}});
  Draw();
  EXPECT_EQ(Px(Project(X(5), Y(2), a->StartZ())), clBlue);
  EXPECT_EQ(Px(Project(X(5), Y(5), a->MiddleZ())), clBlue);  // the top plane
  EXPECT_NE(Px(Project(X(5), Y(8), a->StartZ())), clBlue);
}

// A segment running along the depth direction turns its ribbon edge-on: it still shows
// in the series colour (darkened where the underside shows), not as its black outline.
TEST_F(SeriesLine, EdgeOnRibbonShowsItsColour) {
  Chart->SetView3D(true);
  auto* s = Add<TLineSeries>(clRed, {{0, 1}, {10, 1}});
  Draw();
  const TPoint d0 = Project(100, 100, s->StartZ()), d1 = Project(100, 100, s->EndZ());
  const int dx = d1.X - d0.X, dy = d1.Y - d0.Y;
  ASSERT_NE(dx, 0);
  // Values whose pixels lie 3 depth steps apart along the depth direction.
  auto valueX = [&](int Px) { return 10.0 * (Px - X(0)) / (X(10) - X(0)); };
  auto valueY = [&](int Py) { return 10.0 * (Py - Y(0)) / (Y(10) - Y(0)); };
  const TPoint p(X(2), Y(2)), q(p.X + 3 * dx, p.Y + 3 * dy);
  s->Clear();
  s->AddXY(valueX(p.X), valueY(p.Y));
  s->AddXY(valueX(q.X), valueY(q.Y));
  Draw();
  ASSERT_EQ(TPoint(s->XScreenPos(1), s->YScreenPos(1)), q);
  int red = 0, black = 0;
  for (int k = 1; k < 3 * std::abs(dx); ++k) {
    const TPoint m = Project(p.X + (q.X - p.X) * k / (3 * std::abs(dx)), p.Y + (q.Y - p.Y) * k / (3 * std::abs(dx)),
                             s->MiddleZ());
    const int r = GetRValue(Px(m)), g = GetGValue(Px(m)), b = GetBValue(Px(m));
    red += r > 100 && g < 60 && b < 60;
    black += r < 60 && g < 60 && b < 60;
  }
  EXPECT_GT(red, 0);
  EXPECT_EQ(black, 0);
}

// In 3D a null point leaves a gap in the ribbon as it does in the 2D line: nothing of the
// ribbon (fill or outline) stands between the points on its two sides.
TEST_F(SeriesLine, NullPointLeavesAGapIn3D) {
  Chart->SetView3D(true);
  auto* s = Add<TLineSeries>(clRed, {{0, 2}, {2, 8}, {4, 3}, {6, 7}, {8, 2}, {10, 6}});
  s->SetNull(3);
  for (int frame = 0; frame < 2; ++frame) {
    Draw();
    // The gap between the points on both sides of the null (x 4 and 8), at every depth.
    const TPoint a0 = Project(X(4), 0, s->StartZ()), a1 = Project(X(4), 0, s->EndZ());
    const TPoint b0 = Project(X(8), 0, s->StartZ()), b1 = Project(X(8), 0, s->EndZ());
    const int from = std::max(a0.X, a1.X) + 2, to = std::min(b0.X, b1.X) - 2;
    ASSERT_LT(from, to);
    // Rows the ribbon could reach there (the chart's frame lies outside them).
    const int top = Project(0, Y(8), s->EndZ()).Y - 2, bottom = Project(0, Y(2), s->StartZ()).Y + 2;
    int ink = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = from; x < to; ++x) {
        const TColor c = Px(x, y);
        const bool grey = GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c) && GetRValue(c) > 100;
        if (!grey) ++ink;  // the panel and the grid are white and greys
      }
    EXPECT_EQ(ink, 0) << frame;
  }
}

TEST_F(SeriesLine, LineEntersFromTheEdgeAtTheInterpolatedHeight) {
  auto* rec = new TRecordingCanvas;
  rec->DrawThrough = true;
  Chart->SetCanvas(rec);
  Chart->BottomAxis()->SetRange(4.5, 9);
  auto* s = Add<TLineSeries>(clRed, {});
  for (int i = 0; i < 10; ++i) s->AddXY(i, i % 2 ? 8 : 2);
  Draw();
  EXPECT_EQ(s->FirstVisibleIndex(), 5);
  const QList<TCanvasCall> lines = rec->CallsOf(QStringLiteral("DrawLine"));
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines[0][0], Chart->ChartRect().Left);
  EXPECT_NEAR(lines[0][1], Y(5), 1);  // halfway between 2 and 8
  EXPECT_EQ(lines[0][2], X(5));
  EXPECT_EQ(lines[0][3], Y(8));

  // Two points on one pixel draw no segment.
  Chart->BottomAxis()->SetRange(0, 10);
  s->Clear();
  s->AddXY(1, 5);
  s->AddXY(1, 5);
  s->AddXY(3, 5);
  rec->Clear();
  Draw();
  EXPECT_EQ(rec->CallsOf(QStringLiteral("DrawLine")).size(), 1);
}

TEST_F(SeriesLine, ClickOnTheLine) {
  auto* s = Add<TLineSeries>(clRed, {{0, 5}, {4, 5}, {8, 1}});
  Draw();
  EXPECT_EQ(s->Clicked(X(2), Y(5)), 0);
  EXPECT_EQ(s->Clicked(X(4), Y(5)), 1);  // on the point itself
  EXPECT_EQ(s->Clicked(X(2), Y(5) - 3), -1);
  s->SetClickableLine(false);
  EXPECT_EQ(s->Clicked(X(2), Y(5)), -1);
  s->SetClickableLine(true);
  s->SetStairs(true);
  Draw();
  EXPECT_EQ(s->Clicked(X(6), Y(5)), 1);  // the tread of the step to point 2
  EXPECT_EQ(s->Clicked(X(8), Y(3)), 1);  // its riser
  Chart->SetView3D(true);
  s->SetStairs(false);
  Draw();
  const TPoint p = Project(X(2), Y(5), s->MiddleZ());
  EXPECT_EQ(s->Clicked(p.X, p.Y), 0);  // on the ribbon across the depth

  Chart->SetView3D(false);
  auto* a = Add<TAreaSeries>(clBlue, {{0, 8}, {10, 8}});
  Draw();
  EXPECT_EQ(a->Clicked(X(5), Y(3)), 0);  // inside the fill
}

TEST_F(SeriesLine, MarginsAndMarks) {
  auto* s = Add<TLineSeries>(clRed, {{0, 5}});
  int a = -1, b = -1;
  s->GetHorizMargins(a, b);
  EXPECT_EQ(a, 0);
  s->Pointer()->SetVisible(true);
  s->GetHorizMargins(a, b);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 5);
  s->Marks()->SetVisible(true);
  s->Marks()->Callout()->SetLength(12);
  s->GetVertMargins(a, b);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 5);
  auto* p = Add<TPointSeries>(clRed, {{0, 5}});
  EXPECT_EQ(p->Marks()->Callout()->Length(), 0);
}

TEST_F(SeriesLine, DefaultsAndGalleryVariants) {
  TLineSeries line(nullptr);
  TPointSeries point(nullptr);
  TAreaSeries area(nullptr);
  EXPECT_FALSE(line.Pointer()->Visible());
  EXPECT_FALSE(IsPropertyStored(line.Pointer(), "Visible"));
  EXPECT_TRUE(point.Pointer()->Visible());
  EXPECT_FALSE(point.ClickableLine());
  EXPECT_TRUE(line.ClickableLine());
  EXPECT_TRUE(area.DrawArea());
  EXPECT_TRUE(line.DrawBeyondVisible());
  EXPECT_EQ(line.EditorClassName(), QStringLiteral("TCustomSeriesEditor"));
  EXPECT_EQ(point.EditorClassName(), QStringLiteral("TSeriesPointerEditor"));
  EXPECT_EQ(area.EditorClassName(), QStringLiteral("TAreaSeriesEditor"));

  QStringList names;
  auto collect = [&](const QString& Name) { names << Name; };
  TLineSeries::ListSubGalleryStyles(collect);
  EXPECT_EQ(names, QStringList({MsgSubGalleryNormal, MsgSubGalleryStairs, MsgSubGalleryPoints,
                                MsgSubGalleryHeight, MsgSubGalleryHollow, MsgSubGalleryColors,
                                MsgSubGalleryMarks, MsgSubGalleryNoBorder}));
  names.clear();
  TPointSeries::ListSubGalleryStyles(collect);
  EXPECT_EQ(names.size(), 13);
  names.clear();
  TPointSeries::ListSubGalleryStyles(collect, false);
  EXPECT_EQ(names.size(), 6);
  names.clear();
  TAreaSeries::ListSubGalleryStyles(collect);
  EXPECT_EQ(names.size(), 10);
  EXPECT_EQ(names[6], MsgSubGalleryStack);

  line.ApplySubGalleryStyle(&line, 3);
  EXPECT_EQ(line.LineHeight(), 5);
  point.ApplySubGalleryStyle(&point, 9);
  EXPECT_EQ(point.Pointer()->Style(), psCircle);
  EXPECT_EQ(point.Pointer()->HorizSize(), 8);
  area.ApplySubGalleryStyle(&area, 7);
  EXPECT_EQ(area.MultiArea(), maStacked100);
  point.SetColorEachPoint(true);
  EXPECT_EQ(point.Pointer()->Brush()->Color(), clDefault);
}

namespace {

// Every property the class publishes beyond the series base, changed from its value.
void ChangePublished(TChartSeries* S) {
  const QMetaObject* m = S->metaObject();
  for (int i = TChartSeries::staticMetaObject.propertyCount(); i < m->propertyCount(); ++i) {
    QMetaProperty p = m->property(i);
    QVariant v = p.read(S);
    if (p.isEnumType()) {
      const QMetaEnum e = p.enumerator();
      p.write(S, e.value((e.keyToValue(e.valueToKey(v.toInt())) + 1) % e.keyCount()));
    } else if (v.typeId() == QMetaType::Bool) {
      p.write(S, !v.toBool());
    } else if (v.typeId() == QMetaType::Int) {
      p.write(S, v.toInt() + 7);
    } else if (v.typeId() == QMetaType::Double) {
      p.write(S, v.toDouble() + 2.5);
    } else if (v.canConvert<TColor>() && QByteArray(p.typeName()) == "TColor") {
      p.write(S, QVariant::fromValue(clOlive));
    } else if (auto* o = v.value<QObject*>()) {
      if (auto* pen = qobject_cast<TChartPen*>(o)) {
        pen->SetWidth(pen->Width() + 3);
        pen->SetColor(clNavy);
      } else if (auto* brush = qobject_cast<TChartBrush*>(o)) {
        brush->SetColor(clTeal);
      } else if (auto* pointer = qobject_cast<TSeriesPointer*>(o)) {
        pointer->SetHorizSize(9);
        pointer->SetStyle(psDiamond);
      } else if (auto* gradient = qobject_cast<TJovGradient*>(o)) {
        gradient->SetVisible(true);
        gradient->SetStartColor(clMaroon);
      }
    }
  }
}

QString FormOf(TChartSeries* S) {
  TMemoryStream bin;
  {
    TWriter w(&bin);
    w.WriteRootComponent(S);
  }
  bin.SetPosition(0);
  TMemoryStream text;
  ObjectBinaryToText(&bin, &text);
  QString form = QString::fromUtf8(static_cast<const char*>(text.Memory()), int(text.Size()));
  return form.mid(form.indexOf('\n'));  // without the object line and its name
}

}  // namespace

TEST_F(SeriesLine, AssignAndDuplicateCopyThePublishedProperties) {
  TComponent form(nullptr);
  for (const QMetaObject* m :
       {&TLineSeries::staticMetaObject, &THorizLineSeries::staticMetaObject, &TPointSeries::staticMetaObject,
        &TAreaSeries::staticMetaObject, &THorizAreaSeries::staticMetaObject}) {
    SCOPED_TRACE(m->className());
    TChartSeries* s = NewChartSeries(&form, Chart.get(), m);
    s->AddXY(1, 2);
    s->AddXY(3, 4);
    ChangePublished(s);
    if (auto* p = qobject_cast<TPointSeries*>(s)) p->SetClickableLine(false);  // never clickable
    const QString before = FormOf(s);
    TChartSeries* copy = DuplicateSeries(s);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->metaObject(), m);
    EXPECT_EQ(FormOf(copy), before);
    Chart->FreeAllSeries(nullptr);
  }
}

TEST_F(SeriesLine, AssignAcrossTypes) {
  auto* line = Add<TLineSeries>(clRed, {{0, 1}});
  auto* area = Add<TAreaSeries>(clRed, {{0, 1}});
  auto* point = Add<TPointSeries>(clRed, {{0, 1}});
  area->SetUseYOrigin(true);
  area->SetYOrigin(3);
  line->Assign(point);  // a line keeps its pointer hidden and draws no area
  EXPECT_FALSE(line->Pointer()->Visible());
  EXPECT_FALSE(line->DrawArea());
  point->Assign(line);
  EXPECT_TRUE(point->Pointer()->Visible());
  EXPECT_FALSE(point->ClickableLine());
  auto* other = Add<TAreaSeries>(clRed, {});
  other->Assign(area);
  EXPECT_TRUE(other->UseYOrigin());
  EXPECT_EQ(other->YOrigin(), 3);
  other->Assign(line);
  EXPECT_TRUE(other->DrawArea());
  EXPECT_FALSE(other->Pointer()->Visible());
}

// A random walk of 20000 points over ten units (about fifty to a pixel column) and at
// its end a last column that turns back to a pixel it visited.
void AddDenseWalk(TChartSeries* S) {
  std::uint32_t seed = 7;
  double y = 5;
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    y = std::clamp(y + (double(seed >> 24) - 127.5) / 400, 0.5, 9.5);
    S->AddXY(i * 0.0005, y);
  }
  for (double v : {9.0, 2.0, 9.0, 5.0, 9.0}) S->AddXY(9.9999, v);
}

// A dense plain line is drawn as its pixel columns: the same pixels as point by point
// (which a colour stored for one point brings back, in the same colour), with at most
// three segments inside a column and one into the next.
TEST_F(SeriesLine, ADenseLineDrawsTheSamePixelsWithFewerSegments) {
  struct TCase {
    const char* Name;
    double From, To;  // horizontal axis range
    bool Inverted;    // vertical axis
  };
  const TCase cases[] = {{"whole", 0, 10, false}, {"scrolled", 3.3, 8.1, false}, {"inverted", 0, 10, true}};
  auto* s = Add<TLineSeries>(clRed, {});
  auto* rec = new TRecordingCanvas;
  rec->DrawThrough = true;
  Chart->SetCanvas(rec);
  for (const TCase& c : cases) {
    s->Clear();
    AddDenseWalk(s);
    Chart->BottomAxis()->SetRange(c.From, c.To);
    Chart->LeftAxis()->SetInverted(c.Inverted);
    rec->Clear();
    Draw();
    const QImage plain = Image;
    const qsizetype plainSegments = rec->CallsOf(QStringLiteral("DrawLine")).size();
    s->SetValueColor(0, clRed);  // a point's own colour: drawn point by point
    rec->Clear();
    Draw();
    const qsizetype segments = rec->CallsOf(QStringLiteral("DrawLine")).size();
    EXPECT_TRUE(plain == Image) << c.Name;
    EXPECT_GT(segments, 5000) << c.Name;
    const int columns = Chart->ChartRect().Right - Chart->ChartRect().Left + 1;
    EXPECT_LE(plainSegments, 4 * columns + 8) << c.Name;
    EXPECT_GT(plainSegments, columns / 2) << c.Name;
  }
}

// The plain drawing keeps to lines that give the same picture: a dashed or wide pen, a
// colour for each point or stairs are drawn point by point.
TEST_F(SeriesLine, OnlyAPlainLineIsDrawnByColumns) {
  auto* s = Add<TLineSeries>(clRed, {});
  for (int i = 0; i < 20000; ++i) s->AddXY(i * 0.0005, i % 2 ? 8 : 2);
  auto* rec = new TRecordingCanvas;
  rec->DrawThrough = true;
  Chart->SetCanvas(rec);
  auto calls = [&](const char* Name) {
    rec->Clear();
    Draw();
    return rec->CallsOf(QString::fromLatin1(Name)).size();
  };
  EXPECT_LT(calls("DrawLine"), 2000);
  s->LinePen()->SetStyle(psDash);
  EXPECT_EQ(calls("DrawLine"), 19999);
  s->LinePen()->SetStyle(psSolid);
  s->LinePen()->SetWidth(2);
  EXPECT_EQ(calls("DrawLine"), 19999);
  s->LinePen()->SetWidth(1);
  s->SetColorEachPoint(true);
  EXPECT_EQ(calls("DrawLine"), 19999);
  s->SetColorEachPoint(false);
  s->SetStairs(true);
  EXPECT_EQ(calls("DrawHorizLine"), 19999);
  s->SetStairs(false);
  EXPECT_LT(calls("DrawLine"), 2000);
}

// Sample values are written in one go: the random walk stays what it was point by point
// (X from 0 by 1, each Y the absolute value of a step from the last), and a count whose
// arrays cannot be had is refused before the old points go.
TEST_F(SeriesLine, SampleValuesInOneGoAndACountTooLarge) {
  auto* s = Add<TLineSeries>(clRed, {});
  s->FillSampleValues(1000);
  ASSERT_EQ(s->Count(), 1000);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(s->XValues()->GetValue(i), i);
    EXPECT_GE(s->YValues()->GetValue(i), 0);
  }
  const double y0 = s->YValues()->GetValue(0), y999 = s->YValues()->GetValue(999);
  if (MemoryAvailable(quint64(2147483647) * 2 * 8 * 2)) GTEST_SKIP() << "this machine could hold the arrays";
  try {
    s->FillSampleValues(2147483647);
    ADD_FAILURE() << "no refusal";
  } catch (const EOutOfMemory& e) {
    EXPECT_EQ(e.Message(), "Out of memory");
  }
  ASSERT_EQ(s->Count(), 1000);
  EXPECT_EQ(s->YValues()->GetValue(0), y0);
  EXPECT_EQ(s->YValues()->GetValue(999), y999);
}
