// The Bezier series: the segments each style draws, their steps worked out by hand,
// markers on every drawn point, the cap on the points taken, the refused number of
// steps, 3D, colours and registration.
#include "Bezier.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

// Checks which curve segments the Bezier series builds from its points and where each step of a
// segment lands. Make fills a series with a fixed zigzag of values, a test picks a style and a
// step count, and the recorded line calls in this colour are compared with positions computed from
// the points. Markers are counted separately, because points left over after the last segment
// still get one.
constexpr TColor Line = TColor(0x3366CC);

// B must be set, by Make or directly, before P is used, as P reads the point's values through it.
struct TBezierTest : TSeriesChartTest {
  TBezierSeries* B = nullptr;
  void Make(int N) {
    B = Add<TBezierSeries>(Line);
    const double ys[] = {2, 8, 3, 9, 1, 7, 4, 6, 5};
    for (int i = 0; i < N; ++i) B->AddXY(i, ys[i % 9]);
    // Points lie at X 0 to N - 1, so these limits leave one unit free on both sides and the outer
    // markers stay inside the axes.
    Limits(-1, N, 0, 10);
  }
  QList<TCanvasCall> Steps(const char* Name = "DrawLineTo") const {
    QList<TCanvasCall> out;
    // Only lines in the series' colour count, which keeps axis and grid lines out of the totals.
    for (const TCanvasCall& c : Calls(Name))
      if (c.PenColor == Line) out << c;
    return out;
  }
  TPoint P(int I) const { return TPoint(X(B->XValues()->Value[size_t(I)]), Y(B->YValues()->Value[size_t(I)])); }
  int Markers() const {
    int n = 0;
    // Width tells markers from other rectangles: those of 20 pixels or more are left out.
    for (const TCanvasCall& c : Calls("DrawRectangle")) n += c[2] - c[0] < 20;
    return n;
  }
};

TEST_F(TBezierTest, StylesGroupThePointsIntoSegments) {
  struct TCase {
    TBezierStyle Style;
    int Points, Segments, LastEnd;
  };
  // Neighbouring segments share an end point. With bsBezier4, 7 points give 0..3 and 3..6. With
  // bsBezier3, 4 points give 0..2 and leave point 3 over. With bsWindows the first segment ends at
  // point 2 and later ones take three more points, so 9 points end at 2, 5 and 8.
  const TCase cases[] = {{bsBezier4, 5, 1, 3}, {bsBezier4, 7, 2, 6}, {bsBezier3, 5, 2, 4},
                         {bsBezier3, 4, 1, 2}, {bsWindows, 7, 2, 5}, {bsWindows, 9, 3, 8},
                         {bsWindows, 2, 0, 0}};
  for (const TCase& c : cases) {
    // Without this the series of earlier cases would add their steps and markers to the counts.
    Chart->FreeAllSeries(nullptr);
    Make(c.Points);
    B->SetBezierStyle(c.Style);
    Record();
    Draw();
    const QList<TCanvasCall> steps = Steps();
    // The step count is not set here, so 32 is the default for a segment.
    EXPECT_EQ(steps.size(), c.Segments * 32) << int(c.Style) << " " << c.Points;
    if (c.Segments > 0) {
      const TPoint end = P(c.LastEnd);
      EXPECT_EQ(steps.last().Ints, (std::vector<int>{end.X, end.Y}));
    }
    const QList<TCanvasCall> moves = Calls("MovePenTo");
    bool startsAtFirst = false;
    for (const TCanvasCall& m : moves) startsAtFirst = startsAtFirst || (m[0] == P(0).X && m[1] == P(0).Y);
    EXPECT_TRUE(startsAtFirst);
    // Every point gets its marker, also those after the last segment.
    EXPECT_EQ(Markers(), c.Points);
  }
}

TEST_F(TBezierTest, StepsOfQuadraticAndCubicSegments) {
  Make(5);
  B->SetNumBezierPoints(2);
  B->SetBezierStyle(bsBezier3);
  Record();
  Draw();
  QList<TCanvasCall> s = Steps();
  // Two segments of two steps: entries 0 and 2 are the midpoints, 1 and 3 the segment ends. In
  // axis values the first midpoint is (2 + 2 * 8 + 3) / 4 = 5.25.
  ASSERT_EQ(s.size(), 4);
  // t = 1/2: (A + 2B + C) / 4.
  auto half2 = [](int A, int B, int C) { return int(Round((A + 2.0 * B + C) / 4)); };
  EXPECT_EQ(s[0][0], half2(P(0).X, P(1).X, P(2).X));
  EXPECT_EQ(s[0][1], half2(P(0).Y, P(1).Y, P(2).Y));
  EXPECT_EQ(s[1].Ints, (std::vector<int>{P(2).X, P(2).Y}));
  EXPECT_EQ(s[2][1], half2(P(2).Y, P(3).Y, P(4).Y));
  B->SetBezierStyle(bsBezier4);
  Draw();
  s = Steps();
  // Recording is still on, and a count of 2 holds only if a new Draw drops the calls of the one
  // before.
  ASSERT_EQ(s.size(), 2);
  // t = 1/2: (A + 3B + 3C + D) / 8.
  EXPECT_EQ(s[0][1], int(Round((P(0).Y + 3.0 * P(1).Y + 3.0 * P(2).Y + P(3).Y) / 8)));
  // The platform style starts with P0 as its own first control point.
  B->SetBezierStyle(bsWindows);
  Draw();
  s = Steps();
  ASSERT_EQ(s.size(), 2);
  // P0 counts four times in all: in axis values (2 + 6 + 24 + 3) / 8 = 4.375.
  EXPECT_EQ(s[0][1], int(Round((P(0).Y + 3.0 * P(0).Y + 3.0 * P(1).Y + P(2).Y) / 8)));
  // A pixel on the curve near its middle.
  EXPECT_TRUE(Near(Px(s[0][0], s[0][1]), Line));
}

TEST_F(TBezierTest, OneStepIsRefusedAndTheValueKept) {
  Make(3);
  // A known value is set first, so that the checks after the refused calls can tell a kept value
  // from a changed one.
  B->SetNumBezierPoints(5);
  try {
    B->SetNumBezierPoints(1);
    ADD_FAILURE() << "no exception";
  } catch (const ChartException& e) {
    EXPECT_EQ(e.Message(), "Number of Bezier points should be > 1");
  }
  EXPECT_EQ(B->NumBezierPoints(), 5);
  EXPECT_THROW(B->SetNumBezierPoints(0), ChartException);
  EXPECT_THROW(B->SetNumBezierPoints(-7), ChartException);
  EXPECT_EQ(B->NumBezierPoints(), 5);
}

TEST_F(TBezierTest, OnlyTheFirstPointsAreTaken) {
  B = Add<TBezierSeries>(Line);
  std::vector<double> ys(TBezierSeries::MaxBezierPoints + 100);
  for (size_t i = 0; i < ys.size(); ++i) ys[i] = double(i % 17);
  B->AddArray(ys);
  B->SetNumBezierPoints(2);
  B->SetBezierStyle(bsBezier3);
  Record();
  Draw();
  EXPECT_EQ(Markers(), TBezierSeries::MaxBezierPoints);
  // A quadratic takes two new points after the first, and the integer division drops a point that
  // completes no segment.
  EXPECT_EQ(Steps().size(), (TBezierSeries::MaxBezierPoints - 1) / 2 * 2);
}

TEST_F(TBezierTest, ThreeDColoursGalleryAndRegistration) {
  Make(6);
  Chart->SetView3D(true);
  Record();
  Draw();
  const QList<TCanvasCall> s = Steps("DrawLineTo3D");
  ASSERT_EQ(s.size(), 2 * 32);  // a quadratic on 0..2, a cubic on 2..5
  for (const TCanvasCall& c : s) EXPECT_EQ(c[2], B->StartZ());
  // Step 31 is the last of the first segment, so it must land exactly on the shared point 2.
  EXPECT_EQ(s[31][0], P(2).X);
  EXPECT_EQ(s.last()[0], P(5).X);

  B->SetSeriesColor(clGreen);
  EXPECT_EQ(B->LinePen()->Color(), clGreen);
  B->SetBezierStyle(bsBezier4);
  B->SetNumBezierPoints(9);
  auto* copy = new TBezierSeries(nullptr);
  copy->Assign(B);
  EXPECT_EQ(copy->BezierStyle(), bsBezier4);
  EXPECT_EQ(copy->NumBezierPoints(), 9);
  delete copy;
  B->SetupForGallery(true);
  EXPECT_EQ(B->Count(), 3);
  EXPECT_TRUE(B->ColorEachPoint());
  EXPECT_FALSE(B->Pointer()->Draw3D());
  ExpectRegistered(&TBezierSeries::staticMetaObject, "Bezier", MsgGalleryPageExtended);
}

}  // namespace
