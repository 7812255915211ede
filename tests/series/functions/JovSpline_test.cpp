// B-spline smoothing: the curve through its points when interpolating, its ends,
// the size of the result, the limits of interpolation and sampling, corners, and
// the smoothing function over a source series.
#include "JovSpline.h"

#include <cmath>

#include "FunctionFixture.h"
#include "JovQenCo.h"

namespace {

using TJovSpline = TFunctionFixture;

// Twelve points of the smoothing example.
const std::vector<double> Sample{896, 940, 1001, 1058, 964, 1022, 992, 918, 859, 925, 853, 881};

TEST(BSpline, InterpolatedCurvePassesThroughEveryPointAndEndsOnTheEnds) {
  for (const bool interpolated : {true, false}) {
    TBSpline s;
    for (size_t i = 0; i < Sample.size(); ++i) s.AddPoint(double(i), Sample[i]);
    s.SetInterpolated(interpolated);
    const int n = int(Sample.size());
    for (int j = 0; j < n; ++j) {
      const TBSplinePoint p = s.Value(double(j) / (n - 1));
      const bool end = j == 0 || j == n - 1;
      if (interpolated || end) {
        EXPECT_NEAR(p.X, j, 1e-9) << interpolated << " " << j;
        EXPECT_NEAR(p.Y, Sample[size_t(j)], 1e-9) << interpolated << " " << j;
      } else {
        // Approximating: the knot value is the mean (1, 4, 1) / 6 of three points.
        EXPECT_NEAR(p.Y, (Sample[size_t(j - 1)] + 4 * Sample[size_t(j)] + Sample[size_t(j + 1)]) / 6, 1e-9)
            << j;
      }
    }
  }
}

TEST(BSpline, PastTheInterpolationLimitTheCurveOnlyApproximates) {
  for (const int n : {249, 250}) {
    TBSpline s;
    for (int i = 0; i < n; ++i) s.AddPoint(i, i % 2);
    s.SetInterpolated(true);
    const TBSplinePoint p = s.Value(101.0 / (n - 1));
    EXPECT_NEAR(p.Y, n <= TBSpline::MaxInterpolatedVertices ? 1 : 4.0 / 6, 1e-9) << n;
  }
}

TEST(BSpline, ThreeEqualPointsMakeAStraightCorner) {
  TBSpline s;
  const TBSplinePoint pts[] = {{0, 0}, {1, 2}, {2, 3}, {2, 3}, {2, 3}, {3, 1}, {4, 0}};
  for (const auto& p : pts) s.AddPoint(p.X, p.Y);
  s.SetInterpolated(true);
  const int nv = 7;
  const auto at = [&](double knot) { return s.Value((knot - 1) / (nv - 1)); };
  // The corner is on the curve at the middle one's knot, and on each side the curve
  // runs into it in a straight line.
  EXPECT_NEAR(at(4).X, 2, 1e-9);
  EXPECT_NEAR(at(4).Y, 3, 1e-9);
  const auto collinear = [](TBSplinePoint p, TBSplinePoint q) {
    return (p.X - 2) * (q.Y - 3) - (p.Y - 3) * (q.X - 2);
  };
  EXPECT_NEAR(collinear(at(3.1), at(3.7)), 0, 1e-9);
  EXPECT_NEAR(collinear(at(4.3), at(4.9)), 0, 1e-9);
  // Without the equal points the curve bends there.
  TBSpline bent;
  for (const auto& p : {pts[0], pts[1], pts[2], pts[5], pts[6]}) bent.AddPoint(p.X, p.Y);
  bent.SetInterpolated(true);
  EXPECT_GT(std::fabs(collinear(bent.Value(1.1 / 4), bent.Value(1.7 / 4))), 1e-3);
}

TEST(BSpline, LimitsAndCorners) {
  TBSpline s;
  EXPECT_EQ(s.Fragments(), 100);
  s.SetFragments(1000);
  EXPECT_EQ(s.Fragments(), 600);
  // Fewer than two points: the origin.
  s.AddPoint(5, 5);
  EXPECT_EQ(s.Value(0.5).X, 0);
  EXPECT_EQ(s.Value(0.5).Y, 0);
  s.AddPoint(6, 7);
  s.AddPoint(7, 7);
  s.SetKnuckle(1, true);
  s.SetKnuckle(2, true);
  s.SetKnuckle(3, true);
  EXPECT_FALSE(s.GetKnuckle(1));
  EXPECT_TRUE(s.GetKnuckle(2));
  EXPECT_FALSE(s.GetKnuckle(3));
  // A corner is a point of the curve: the middle of the five vertices.
  EXPECT_NEAR(s.Value(0.5).X, 6, 1e-12);
  EXPECT_NEAR(s.Value(0.5).Y, 7, 1e-12);
  s.Clear();
  EXPECT_EQ(s.NumPoints(), 0);
  EXPECT_FALSE(s.Interpolated());
  EXPECT_EQ(s.Fragments(), 100);
}

TEST_F(TJovSpline, SmoothingSamplesTheCurveFromTheFirstSourcePointToTheLast) {
  auto [line, f] = Calculated<TSmoothingFunction, TLineSeries>({Source(Sample)});
  EXPECT_TRUE(f->Interpolate());
  EXPECT_EQ(f->Factor(), 4);
  EXPECT_FALSE(f->UsesPeriod());
  EXPECT_TRUE(f->SingleSource());
  EXPECT_EQ(f->Period(), 1);
  ASSERT_EQ(line->Count(), 12 * 4 + 1);
  EXPECT_NEAR(PointsOf(line).front().first, 0, 1e-9);
  EXPECT_NEAR(PointsOf(line).front().second, 896, 1e-9);
  EXPECT_NEAR(PointsOf(line).back().first, 11, 1e-9);
  EXPECT_NEAR(PointsOf(line).back().second, 881, 1e-9);
  f->SetFactor(0);
  EXPECT_EQ(f->Factor(), 1);
  f->SetFactor(11);  // 132 fragments: knot j at fragment 12 j
  ASSERT_EQ(line->Count(), 133);
  for (int j = 0; j < 12; ++j) {
    EXPECT_NEAR(line->XValues()->GetValue(12 * j), j, 1e-9) << j;
    EXPECT_NEAR(line->YValues()->GetValue(12 * j), Sample[size_t(j)], 1e-9) << j;
  }
  f->SetInterpolate(false);
  EXPECT_NEAR(line->YValues()->GetValue(12 * 3), (Sample[2] + 4 * Sample[3] + Sample[4]) / 6, 1e-9);
}

TEST_F(TJovSpline, ResultSizes) {
  const struct {
    int Points, Factor, Expected;
  } cases[] = {{1, 4, 5}, {0, 4, 0}, {200, 4, 601}, {10, 6, 61}, {2, 1, 3}};
  for (const auto& c : cases) {
    auto* source = Source(std::vector<double>(size_t(c.Points), 3.0));
    auto [line, f] = Calculated<TSmoothingFunction, TLineSeries>({source});
    f->SetFactor(c.Factor);
    EXPECT_EQ(line->Count(), c.Expected) << c.Points;
    // A single point gives only the origin.
    for (int i = 0; c.Points == 1 && i < line->Count(); ++i)
      EXPECT_EQ(PointsOf(line)[size_t(i)], std::make_pair(0.0, 0.0));
  }
}

TEST_F(TJovSpline, SmoothingIsInTheGallery) {
  const TJovSeriesType* entry = nullptr;
  for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i)
    if (RegisteredSeriesTypes->Items(i)->FunctionKind == &TSmoothingFunction::staticMetaObject)
      entry = RegisteredSeriesTypes->Items(i);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(*entry->DescriptionText, "Smoothing");
  EXPECT_EQ(entry->PageText, &MsgGalleryPageExtended);
  EXPECT_EQ(entry->GallerySeriesCount, 1);
  EXPECT_EQ(TSmoothingFunction(nullptr).GetEditorClassName(), "TSmoothFuncEditor");
}

}  // namespace
