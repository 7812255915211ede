// The least-squares solver: fits checked against coefficients computed by hand or
// sampled from a known polynomial, the elimination's row exchange and determinant,
// fits beyond the old table size, and the refusals.
#include "JovPoly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DatedFit.h"
#include "JovQenCo.h"
#include "SysUtils.h"
#include "TestUtil.h"

namespace {

QString FitError(int N, int Degree, const std::vector<TPolyFloat>& X, const std::vector<TPolyFloat>& Y) {
  TPolyVector c{};
  try {
    PolyFit(N, Degree, X.data(), c, Y.data());
  } catch (const Exception& e) {
    return e.Message();
  }
  return QString();
}

TEST(JovPoly, FitsAgainstCoefficientsComputedByHand) {
  const struct {
    std::vector<TPolyFloat> X, Y;
    int Degree;
    std::vector<long double> Expected;
  } cases[] = {
      {{0, 1, 2}, {1, 3, 5}, 2, {1, 2}},
      // Least squares through three points off a line: slope 9/6, intercept -1/6.
      {{0, 1, 2}, {0, 1, 3}, 2, {-1.0L / 6, 1.5L}},
      // A constant is the mean.
      {{4, 5, 6, 7}, {1, 2, 2, 7}, 1, {3}},
      // Three coefficients through three points reproduce them: y = 2 - x + x^2.
      {{-1, 1, 3}, {4, 2, 8}, 3, {2, -1, 1}},
  };
  for (const auto& c : cases) {
    TPolyVector coefficients{};
    PolyFit(int(c.X.size()), c.Degree, c.X.data(), coefficients, c.Y.data());
    for (size_t k = 0; k < c.Expected.size(); ++k)
      EXPECT_NEAR(double(coefficients[k]), double(c.Expected[k]), 1e-12) << c.Degree << " " << k;
    for (size_t i = 0; c.Degree == int(c.X.size()) && i < c.X.size(); ++i)
      EXPECT_NEAR(double(PolyValue(c.Degree, coefficients, c.X[i])), double(c.Y[i]), 1e-12);
  }
}

TEST(JovPoly, AKnownPolynomialIsFittedBackToItsCoefficients) {
  const TPolyVector known{3, -2, 0.5L, 0.25L, -0.125L, 0.0625L};
  for (int degree = 2; degree <= 6; ++degree) {
    std::vector<TPolyFloat> x, y;
    for (int i = 0; i <= 100; ++i) {
      const TPolyFloat xi = -5 + i * 0.1L;
      x.push_back(xi);
      // Evaluated term by term, not by the code under test.
      TPolyFloat yi = 0;
      for (int k = 0; k < degree; ++k) yi += known[size_t(k)] * std::pow(xi, TPolyFloat(k));
      y.push_back(yi);
    }
    TPolyVector c{};
    PolyFit(int(x.size()), degree, x.data(), c, y.data());
    for (int k = 0; k < degree; ++k)
      EXPECT_NEAR(double(c[size_t(k)]), double(known[size_t(k)]), 1e-9) << degree;
  }
}

TEST(JovPoly, ShiftedFitIsTheFitOfTheShiftedPoints) {
  const std::vector<double> x{10, 11, 12.5, 14, 17, 20}, y{3, 1, 4, 1, 5, 9};
  std::vector<TPolyFloat> xs, ys;
  for (size_t i = 0; i < x.size(); ++i) {
    xs.push_back(x[i] - 10.0L);
    ys.push_back(y[i] - 1.0L);
  }
  TPolyVector a{}, b{};
  PolyFit(6, 4, xs.data(), a, ys.data());
  PolyFitShifted(6, 4, x.data(), 10, y.data(), 1, b);
  // The shifted fit works in another variable, with double power sums: the same
  // coefficients but for the last digits.
  for (int k = 0; k < 4; ++k)
    EXPECT_NEAR(double(b[size_t(k)]), double(a[size_t(k)]), 1e-13 * std::fabs(double(a[size_t(k)]))) << k;
}

TEST(JovPoly, DatesFarFromTheOriginAreFittedInTheirOwnScale) {
  // In raw powers of x (up to 41000^8) the normal equations lose every digit even in
  // extended precision; scaled to [-1, 1] they keep ten.
  std::vector<double> x, y;
  DatedPoints(x, y);
  TPolyVector c{};
  PolyFitShifted(int(x.size()), 5, x.data(), 0, y.data(), 0, c);
  for (int k = 0; k < 5; ++k)
    EXPECT_NEAR(double(c[size_t(k)]), DatedCoefficients[k], 2e-9 * std::fabs(DatedCoefficients[k])) << k;
  // Moved by the smallest X the coefficients are small and kept as well: in u = x - 40000
  // the same curve, through the exact values at its ends and middle (also from fractions).
  PolyFitShifted(int(x.size()), 5, x.data(), 40000, y.data(), 0, c);
  for (const auto& p : DatedCurve)
    EXPECT_NEAR(double(PolyValue(5, c, p.first - 40000)), p.second, 1e-9) << p.first;
}

TEST(JovPoly, FitsFarMoreThanTheOldTableOfPoints) {
  // 100,000 points of 1 + x - 2 x^2 on [0, 1).
  const int n = 100000;
  std::vector<TPolyFloat> x(n), y(n);
  for (int i = 0; i < n; ++i) {
    x[size_t(i)] = TPolyFloat(i) / n;
    y[size_t(i)] = 1 + x[size_t(i)] - 2 * x[size_t(i)] * x[size_t(i)];
  }
  TPolyVector c{};
  PolyFit(n, 3, x.data(), c, y.data());
  EXPECT_NEAR(double(c[0]), 1, 1e-9);
  EXPECT_NEAR(double(c[1]), 1, 1e-9);
  EXPECT_NEAR(double(c[2]), -2, 1e-9);
}

TEST(JovPoly, SingularSystemsAndTooManyCoefficientsAreRefused) {
  const QString cannot = QStringLiteral("Cannot process fitting");
  const QString degree = QStringLiteral("Polynomial degree must be between 1 and 20");
  // Three coefficients from two points.
  EXPECT_EQ(FitError(2, 3, {0, 1}, {1, 2}), cannot);
  // Every X equal, a few points or many, at a magnitude where rounding hides the
  // singular matrix from the pivot test.
  EXPECT_EQ(FitError(3, 2, {0.1L, 0.1L, 0.1L}, {1, 2, 3}), cannot);
  std::vector<TPolyFloat> same(50000, 12345.678L), y(50000);
  for (size_t i = 0; i < y.size(); ++i) y[i] = TPolyFloat(i % 7);
  EXPECT_EQ(FitError(int(same.size()), 2, same, y), cannot);
  // Two distinct X carry a line but not a parabola.
  std::vector<TPolyFloat> two{1, 2, 1, 2, 1, 2};
  EXPECT_EQ(FitError(6, 2, two, {1, 2, 1, 2, 1, 2}), QString());
  EXPECT_EQ(FitError(6, 3, two, {1, 2, 1, 2, 1, 2}), cannot);
  EXPECT_EQ(FitError(3, 21, {0, 1, 2}, {0, 1, 2}), degree);
  EXPECT_EQ(FitError(3, 0, {0, 1, 2}, {0, 1, 2}), degree);
}

TEST(JovPoly, SolveLinearExchangesRowsAndSignsTheDeterminant) {
  // First column (0, 1): the rows are exchanged once.
  TPolyMatrix a{};
  a[0][0] = 0, a[0][1] = 2, a[1][0] = 1, a[1][1] = 3;
  TPolyVector b{4, 5}, x{};
  EXPECT_EQ(SolveLinear(2, a, b, 1e-15L, x), -2);
  EXPECT_EQ(x[0], -1);
  EXPECT_EQ(x[1], 2);
  // A singular matrix answers 0 and leaves X alone.
  TPolyMatrix s{};
  s[0][0] = 1, s[0][1] = 2, s[1][0] = 2, s[1][1] = 4;
  TPolyVector sb{1, 2}, sx{7, 7};
  EXPECT_EQ(SolveLinear(2, s, sb, 1e-15L, sx), 0);
  EXPECT_EQ(sx[0], 7);
}

TEST(JovPoly, PowersAndValues) {
  TPolyVector p{};
  Powers(4, 3, p);
  EXPECT_EQ(p[0], 1);
  EXPECT_EQ(p[3], 27);
  const TPolyVector c{1, 2, 3};
  EXPECT_EQ(PolyValue(0, c, 5), 0);
  EXPECT_EQ(PolyValue(3, c, 2), 17);
}

}  // namespace
