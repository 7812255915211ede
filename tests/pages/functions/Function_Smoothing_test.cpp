// The smoothing page: the uniform cubic B-spline of the source sampled Factor times per
// source point, worked out here from the source points (and, interpolating, from the
// control points solved so that the curve passes through them).
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "FittingChecks.h"
#include "JovSpline.h"
#include "StandardFunctionChecks.h"

namespace {

struct TVertex {
  long double X, Y;
};

// The control points: the source points, or with Interpolate the solution of
// P[1] = V[1], P[n] = V[n] and P[j-1] / 6 + 2 P[j] / 3 + P[j+1] / 6 = V[j] between.
std::vector<TVertex> ControlPoints(const std::vector<double>& X, const std::vector<double>& Y, bool Interpolate) {
  const size_t n = X.size();
  std::vector<TVertex> v;
  if (!Interpolate || n < 3) {
    for (size_t i = 0; i < n; ++i) v.push_back({X[i], Y[i]});
    return v;
  }
  std::vector<std::vector<long double>> m(n, std::vector<long double>(n, 0));
  m[0][0] = m[n - 1][n - 1] = 1;
  for (size_t j = 1; j + 1 < n; ++j) {
    m[j][j - 1] = m[j][j + 1] = 1.0L / 6;
    m[j][j] = 2.0L / 3;
  }
  const std::vector<long double> px = SolveLongDouble(m, std::vector<long double>(X.begin(), X.end()));
  const std::vector<long double> py = SolveLongDouble(m, std::vector<long double>(Y.begin(), Y.end()));
  for (size_t i = 0; i < n; ++i) v.push_back({px[i], py[i]});
  return v;
}

// The curve at T (0 .. 1): the four vertices around (n - 1) T, with the phantom
// vertices 2 P1 - P2 and 2 Pn - Pn-1 at both ends.
TResultPoint SplineAt(const std::vector<TVertex>& P, long double T) {
  const size_t n = P.size();
  std::vector<TVertex> v{{2 * P[0].X - P[1].X, 2 * P[0].Y - P[1].Y}};
  v.insert(v.end(), P.begin(), P.end());
  v.push_back({2 * P[n - 1].X - P[n - 2].X, 2 * P[n - 1].Y - P[n - 2].Y});
  const long double b = (n - 1) * T + 1;
  long double x = 0, y = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    const long double d = std::fabs(i - b);
    const long double w = d < 1 ? 2.0L / 3 - d * d + d * d * d / 2 : d < 2 ? (2 - d) * (2 - d) * (2 - d) / 6 : 0;
    x += w * v[i].X;
    y += w * v[i].Y;
  }
  return {double(x), double(y)};
}

std::vector<TResultPoint> HandSmooth(TChartSeries* Source, bool Interpolate, int Factor) {
  const std::vector<TVertex> p = ControlPoints(XsOf(Source), YsOf(Source), Interpolate);
  const int fragments = std::min(600, Source->Count() * Factor);
  std::vector<TResultPoint> out;
  for (int k = 0; k <= fragments; ++k) out.push_back(SplineAt(p, static_cast<long double>(k) / fragments));
  return out;
}

// The result's first, middle and last point, and its count.
void ExpectSmooth(TChartSeries* Result, const std::vector<TResultPoint>& Expected) {
  ASSERT_EQ(size_t(Result->Count()), Expected.size());
  const size_t n = Expected.size();
  for (size_t i : {size_t(0), n / 2, n - 1}) {
    EXPECT_NEAR(Result->XValues()->Value[i], Expected[i].X, 1e-7) << "point " << i;
    EXPECT_NEAR(Result->YValues()->Value[i], Expected[i].Y, 1e-7) << "point " << i;
  }
}

}  // namespace

TEST_F(PageTest, SmoothingPageSamplesTheSplineOfTheSource) {
  ASSERT_TRUE(Open(QStringLiteral("Smoothing SpLine")));
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Smoothing using Splines");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_TRUE(Page->Chart1->LeftAxis()->Grid()->SmallDots());
  auto* source = Component<TLineSeries>("Series1");
  auto* smooth = Component<TLineSeries>("Series2");
  auto* function = Component<TSmoothingFunction>("JovFunction1");
  auto* interpolate = Control<QCheckBox>("CheckBox1");
  auto* factor = Control<QSpinBox>("UDFactor");
  auto* viewSource = Control<QCheckBox>("CheckBox2");
  auto* viewPoints = Control<QCheckBox>("CheckBox3");
  auto* random = Control<QPushButton>("Button2");
  ASSERT_TRUE(source && smooth && function && interpolate && factor && viewSource && viewPoints && random);
  EXPECT_EQ(source->LinePen()->Width(), 2);
  EXPECT_EQ(source->Pointer()->Style(), psTriangle);
  EXPECT_EQ(source->Pointer()->Brush()->Color(), clYellow);
  EXPECT_EQ(source->Pointer()->Pen()->Color(), TColor(4227327));
  EXPECT_EQ(smooth->Title(), "Smooth");
  EXPECT_FALSE(smooth->Pointer()->Visible());
  EXPECT_EQ(smooth->YValues()->ValueSource(), "Y");
  EXPECT_EQ(YsOf(source), (std::vector<double>{896, 940, 1001, 1058, 964, 1022, 992, 918, 859, 925, 853, 881}));
  EXPECT_EQ(XsOf(source).back(), 11);

  // The up-down starts at 4 and the curve takes it: 12 x 4 + 1 points, not interpolated.
  EXPECT_EQ(factor->minimum(), 1);
  EXPECT_EQ(factor->maximum(), 100);
  EXPECT_EQ(factor->value(), 4);
  EXPECT_EQ(function->Factor(), 4);
  EXPECT_FALSE(interpolate->isChecked());
  EXPECT_FALSE(function->Interpolate());
  ExpectSmooth(smooth, HandSmooth(source, false, 4));
  // It starts and ends at the source's ends, and misses the points between.
  EXPECT_NEAR(smooth->YValues()->Value[0], 896, 1e-9);
  EXPECT_NEAR(smooth->YValues()->Value[48], 881, 1e-9);
  EXPECT_GT(std::fabs(smooth->YValues()->Value[12] - 940), 1);

  Click(interpolate);
  EXPECT_TRUE(function->Interpolate());
  ExpectSmooth(smooth, HandSmooth(source, true, 4));
  // Interpolating, it passes through every source point. With Factor 11 there are
  // 132 fragments: sample 12 k is at T = k / 11, on source point k.
  factor->setFocus();
  factor->selectAll();
  QTest::keyClicks(factor, "11");
  EXPECT_EQ(function->Factor(), 11);
  ASSERT_EQ(smooth->Count(), 133);
  for (size_t k = 0; k < 12; ++k) {
    EXPECT_NEAR(smooth->XValues()->Value[12 * k], double(k), 1e-7) << k;
    EXPECT_NEAR(smooth->YValues()->Value[12 * k], source->YValues()->Value[k], 1e-7) << k;
  }
  ExpectSmooth(smooth, HandSmooth(source, true, 11));
  factor->selectAll();
  QTest::keyClicks(factor, "4");

  // The factor stepped and typed with the keyboard.
  QTest::keyClick(factor, Qt::Key_Up);
  EXPECT_EQ(function->Factor(), 5);
  ExpectSmooth(smooth, HandSmooth(source, true, 5));
  factor->selectAll();
  QTest::keyClicks(factor, "100");
  EXPECT_EQ(function->Factor(), 100);
  // 12 x 100 samples are capped at 600.
  ExpectSmooth(smooth, HandSmooth(source, true, 100));
  EXPECT_EQ(smooth->Count(), 601);
  // Letters are no factor: the up-down keeps 100 and the curve stays.
  factor->selectAll();
  QTest::keyClicks(factor, "x");
  QTest::keyClick(factor, Qt::Key_Return);
  EXPECT_EQ(factor->value(), 100);
  EXPECT_EQ(function->Factor(), 100);

  // New random source values: the curve follows them.
  factor->selectAll();
  QTest::keyClicks(factor, "3");
  const std::vector<double> before = YsOf(source);
  Click(random);
  EXPECT_NE(YsOf(source), before);
  ExpectSmooth(smooth, HandSmooth(source, true, 3));
  Click(interpolate);
  ExpectSmooth(smooth, HandSmooth(source, false, 3));

  // The source and its points shown and hidden.
  EXPECT_TRUE(viewSource->isChecked());
  Click(viewSource);
  EXPECT_FALSE(source->Active());
  Click(viewSource);
  EXPECT_TRUE(source->Active());
  EXPECT_TRUE(viewPoints->isChecked());
  Click(viewPoints);
  EXPECT_FALSE(source->Pointer()->Visible());
  Click(viewPoints);
  EXPECT_TRUE(source->Pointer()->Visible());
}
