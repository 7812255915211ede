// The 3D point series: markers at their depth, lines between consecutive points,
// pixels, the hit test, the extents, the gallery, copies and chart files.
#include "JovPoin3.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "StreamRoundTrip.h"
#include "../engine/SeriesChart.h"

namespace {

// Checks a 3D point series by drawing it on a test chart and comparing recorded canvas calls,
// single pixels, hit test answers and stored properties. Points() supplies a red series with a
// blue joining line on axes fixed at 0 to 10, so lines can be picked out by pen colour and
// positions computed with X, Y and ZPx. The drawing tests call Record before Draw and then read
// the calls back. The last test covers the gallery styles, then saves and copies a series that
// belongs to no chart.
struct TPoint3DTest : TSeriesChartTest {
  TPoint3DSeries* Points() {
    auto* s = Add<TPoint3DSeries>(clRed);
    s->LinePen()->SetColor(clBlue);
    Limits(0, 10, 0, 10);
    return s;
  }
  int ZPx(double Z) const { return Chart->DepthAxis()->ValueToPixel(Z); }
};

TEST_F(TPoint3DTest, OnePointDrawsAMarkerAndNoLine) {
  TPoint3DSeries* s = Points();
  s->AddXYZ(5, 5, 0);
  Record();
  Draw();
  EXPECT_TRUE(CallsWithPen("DrawLineTo3D", clBlue).isEmpty());
  // The default marker: a square of 4 pixels each side of the point, in the series colour.
  EXPECT_EQ(Px(X(5), Y(5)), clRed);
  // An offset of 3 lies inside the half size of 4, while 7 in the next check lies outside and must
  // show the background.
  EXPECT_EQ(Px(X(5) + 3, Y(5) - 3), clRed);
  EXPECT_EQ(Px(X(5) + 7, Y(5) - 2), clWhite);
}

TEST_F(TPoint3DTest, ConsecutivePointsAreJoinedUnlessTheLineIsHidden) {
  TPoint3DSeries* s = Points();
  s->AddXYZ(2, 2, 0);
  s->AddXYZ(8, 6, 0);
  s->AddXYZ(4, 9, 0);
  // With the markers hidden, the pixel checked below can only come from the line.
  s->Pointer()->SetVisible(false);
  Record();
  Draw();
  const QList<TCanvasCall> moves = CallsWithPen("MovePenTo3D", clBlue), lines = CallsWithPen("DrawLineTo3D", clBlue);
  // Three points give two segments, each with its own move and draw, so the second move starts
  // again at X = 8 where the first line ended.
  ASSERT_EQ(lines.size(), 2);
  ASSERT_EQ(moves.size(), 2);
  EXPECT_EQ(moves[0][0], X(2));
  EXPECT_EQ(moves[0][1], Y(2));
  EXPECT_EQ(lines[0][0], X(8));
  EXPECT_EQ(lines[0][1], Y(6));
  EXPECT_EQ(moves[1][0], X(8));
  EXPECT_EQ(lines[1][0], X(4));
  EXPECT_EQ(lines[1][1], Y(9));
  EXPECT_EQ(Px(X(5), Y(4)), clBlue);  // half way along the first line
  s->LinePen()->SetVisible(false);
  Draw();
  EXPECT_TRUE(Calls("DrawLineTo3D").isEmpty() || CallsWithPen("DrawLineTo3D", clBlue).isEmpty());
}

TEST_F(TPoint3DTest, MarkersSpanTheirDepthAtLeastTwoPixels) {
  Chart->SetView3D(true);
  TPoint3DSeries* s = Points();
  s->AddXYZ(2, 2, 0);
  s->AddXYZ(8, 6, 10);
  Record();
  Draw();
  QList<TCanvasCall> cubes = Calls("DrawCube");
  ASSERT_EQ(cubes.size(), 2);
  for (int i = 0; i < 2; ++i) {
    // Arguments 4 and 5 of DrawCube are the two depth edges, one pixel either side of the point's
    // Z when the depth size is 0.
    const int middle = ZPx(i == 0 ? 0 : 10);
    EXPECT_EQ(cubes[i][4], middle - 1) << "DepthSize 0 still gives 2 pixels";
    EXPECT_EQ(cubes[i][5], middle + 1);
  }
  const QList<TCanvasCall> lines = CallsWithPen("DrawLineTo3D", clBlue);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0][2], ZPx(10));  // the line runs at the points' middle depth
  s->SetDepthSize(2);
  // The depth size extends the maximum: largest Z 10 plus 2 gives 12.
  EXPECT_EQ(s->ZMaximum(), 12);
  Draw();
  cubes = Calls("DrawCube");
  ASSERT_EQ(cubes.size(), 2);
  // Half the pixel length of 2 depth units, rounded down, but at least 1 so that a marker never
  // becomes flat.
  const int half = std::max(1, Chart->DepthAxis()->SizeInPixels(2) / 2);
  EXPECT_EQ(cubes[0][4], ZPx(0) - half);
  EXPECT_EQ(cubes[0][5], ZPx(0) + half);
}

TEST_F(TPoint3DTest, ClickingWithinAMarkerAnswersItsPoint) {
  TPoint3DSeries* s = Points();
  s->AddXYZ(2, 2, 0);
  s->AddXYZ(8, 6, 0);
  Draw();
  int fired = -1;
  s->OnClickPointer = [&](TPoint3DSeries*, int Index, int, int) { fired = Index; };
  EXPECT_EQ(s->Clicked(X(8) + 3, Y(6) - 3), 1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(s->Clicked(X(8) + 4, Y(6)), -1);  // the half size is exclusive
  s->Pointer()->SetVisible(false);
  // Reset first, because the earlier hit left 1 here and would hide whether the handler ran again.
  fired = -1;
  EXPECT_EQ(s->Clicked(X(2), Y(2)), -1);
  EXPECT_EQ(fired, -1);
}

TEST_F(TPoint3DTest, PerPointStylesAndColours) {
  TPoint3DSeries* s = Points();
  s->AddXYZ(2, 2, 0);
  s->AddXYZ(8, 6, 0);
  s->Pointer()->SetStyle(psCircle);
  // The handler overrides the series style point by point: point 0 becomes a triangle, so just one
  // ellipse remains, whichever of the two ellipse calls draws it.
  s->OnGetPointerStyle = [](TChartSeries*, int Index) { return Index == 0 ? psTriangle : psCircle; };
  Record();
  Draw();
  EXPECT_EQ(Calls("DrawEllipse").size() + Calls("DrawEllipseAtZ").size(), 1);
  // The legend shows each point's marker in its colour, with a line across.
  Chart->Legend()->SetVisible(true);
  Chart->Legend()->SetLegendStyle(lsValues);
  Draw();
  EXPECT_EQ(s->LegendItemCount(), 2);
  EXPECT_EQ(CallsWithPen("DrawHorizLine", clBlue).size(), 2);
  s->ApplySubGalleryStyle(s, 3);  // "Colors"
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_NE(s->GetValueColor(0), s->GetValueColor(1));
}

TEST_F(TPoint3DTest, GalleryCopyAndChartFile) {
  ExpectRegistered(&TPoint3DSeries::staticMetaObject, "Point 3D", "3D");
  QStringList styles;
  ListSubGalleryStylesOf(&TPoint3DSeries::staticMetaObject, [&](const QString& N) { styles << N; });
  // The order matters, since a name's position is the index ApplySubGalleryStyle takes: 1 is "No
  // Point", 7 is "Point 2D".
  EXPECT_EQ(styles, (QStringList{"Normal", "No Point", "No Line", "Colors", "Marks", "Hollow", "No Border", "Point 2D",
                                 "Triangle", "Star", "Circle", "Down Tri.", "Cross", "Diamond"}));
  auto* s = Add<TPoint3DSeries>();
  const TSeriesPointerStyle byIndex[] = {psTriangle, psStar, psCircle, psDownTriangle, psCross, psDiamond};
  for (int i = 8; i <= 13; ++i) {
    // Index 10, for example, is "Circle" and is compared with byIndex[2], psCircle.
    s->ApplySubGalleryStyle(s, i);
    EXPECT_EQ(s->Pointer()->Style(), byIndex[i - 8]);
  }
  s->ApplySubGalleryStyle(s, 1);
  EXPECT_FALSE(s->Pointer()->Visible());
  s->ApplySubGalleryStyle(s, 2);
  EXPECT_FALSE(s->LinePen()->Visible());
  s->ApplySubGalleryStyle(s, 7);
  EXPECT_FALSE(s->Pointer()->Draw3D());
  s->SetupForGallery(true);
  EXPECT_EQ(s->LinePen()->Color(), clNavy);
  // Gallery setup changes the chart's 3D options as well as the series.
  EXPECT_EQ(Chart->View3DOptions()->Zoom(), 60);
  RandSeed = 3;
  s->Clear();
  s->FillSampleValues(7);
  ASSERT_EQ(s->Count(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_GE(s->ZValues()->Value[size_t(i)], 0);
    EXPECT_LT(s->ZValues()->Value[size_t(i)], 100);
  }

  TPoint3DSeries c(nullptr);
  c.SetName("Point1");
  // Marks the points as entered by hand so that they are stored; the count of 2 after reading back
  // relies on it.
  c.SetManualData(true);
  c.AddXYZ(1, 2, 3);
  c.AddXYZ(4, 5, 6);
  // This depth size, the diamond and the size of 7 all differ from the defaults of 0, square and
  // 4, so a property lost on the way would show.
  c.SetDepthSize(1.5);
  c.Pointer()->SetStyle(psDiamond);
  c.Pointer()->SetHorizSize(7);
  c.LinePen()->SetColor(clGreen);
  const auto r = StreamRoundTrip(c);
  EXPECT_EQ(r->DepthSize(), 1.5);
  EXPECT_EQ(r->Pointer()->Style(), psDiamond);
  EXPECT_EQ(r->Pointer()->HorizSize(), 7);
  EXPECT_EQ(r->LinePen()->Color(), clGreen);
  ASSERT_EQ(r->Count(), 2);
  EXPECT_EQ(r->ZValues()->Value[1], 6.0);
  TPoint3DSeries copy(nullptr);
  copy.Assign(&c);
  EXPECT_EQ(copy.DepthSize(), 1.5);
  EXPECT_EQ(copy.Pointer()->Style(), psDiamond);
  EXPECT_EQ(copy.LinePen()->Color(), clGreen);
  EXPECT_EQ(copy.Count(), 2);
}

}  // namespace
