// Least squares worked out in the tests, apart from the library: the normal equations
// of a polynomial fit solved in long double, and the curve they give.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// A polynomial fitted to points (x, y): Y - Y0 = sum of C[r] t^r, t = (X - Mid) / Half.
struct THandPoly {
  long double Mid = 0, Half = 1, Y0 = 0;
  std::vector<long double> C;
  double At(double X) const {
    const long double t = (X - Mid) / Half;
    long double sum = 0, power = 1;
    for (long double c : C) {
      sum += c * power;
      power *= t;
    }
    return double(sum + Y0);
  }
  // The coefficients of the same polynomial in u = X - X0 (Mid must then be X0): C[r] / Half^r.
  std::vector<double> InShifted() const {
    std::vector<double> out;
    long double scale = 1;
    for (long double c : C) {
      out.push_back(double(c / scale));
      scale *= Half;
    }
    return out;
  }
};

// Solves A x = b by Gaussian elimination with partial pivoting.
inline std::vector<long double> SolveLongDouble(std::vector<std::vector<long double>> A, std::vector<long double> b) {
  const size_t n = b.size();
  for (size_t i = 0; i < n; ++i) {
    size_t p = i;
    for (size_t j = i + 1; j < n; ++j)
      if (std::fabs(A[j][i]) > std::fabs(A[p][i])) p = j;
    std::swap(A[i], A[p]);
    std::swap(b[i], b[p]);
    for (size_t j = i + 1; j < n; ++j) {
      const long double f = A[j][i] / A[i][i];
      for (size_t k = i; k < n; ++k) A[j][k] -= f * A[i][k];
      b[j] -= f * b[i];
    }
  }
  std::vector<long double> x(n);
  for (size_t i = n; i-- > 0;) {
    long double s = b[i];
    for (size_t k = i + 1; k < n; ++k) s -= A[i][k] * x[k];
    x[i] = s / A[i][i];
  }
  return x;
}

// Fits Coefficients coefficients (degree Coefficients - 1) to the points First..Last of
// (X, Y), in t = (X - Mid) / Half, Y less Y0; the normal equations sum t^(r + c) and t^r y.
inline THandPoly HandFit(const std::vector<double>& X, const std::vector<double>& Y, size_t First, size_t Last,
                         int Coefficients, long double Mid, long double Half, long double Y0) {
  const size_t n = size_t(Coefficients);
  std::vector<std::vector<long double>> M(n, std::vector<long double>(n, 0));
  std::vector<long double> V(n, 0);
  std::vector<long double> powers(2 * n);
  for (size_t k = First; k <= Last; ++k) {
    const long double t = (X[k] - Mid) / Half, y = Y[k] - Y0;
    powers[0] = 1;
    for (size_t p = 1; p < 2 * n; ++p) powers[p] = powers[p - 1] * t;
    for (size_t r = 0; r < n; ++r) {
      for (size_t c = 0; c < n; ++c) M[r][c] += powers[r + c];
      V[r] += powers[r] * y;
    }
  }
  THandPoly poly;
  poly.Mid = Mid;
  poly.Half = Half;
  poly.Y0 = Y0;
  poly.C = SolveLongDouble(M, V);
  return poly;
}

// The fit in X scaled to -1 .. 1 over the fitted points, which keeps the equations of
// the high degrees solvable.
inline THandPoly HandFitCentred(const std::vector<double>& X, const std::vector<double>& Y, size_t First,
                                size_t Last, int Coefficients) {
  const auto [lo, hi] = std::minmax_element(X.begin() + long(First), X.begin() + long(Last) + 1);
  const long double mid = (static_cast<long double>(*lo) + *hi) / 2, half = (static_cast<long double>(*hi) - *lo) / 2;
  return HandFit(X, Y, First, Last, Coefficients, mid, half > 0 ? half : 1, 0);
}
