// Least-squares polynomial fitting in extended precision: normal equations from
// running power sums, elimination with partial pivoting, evaluation by Horner.
#include "JovPoly.h"

#include <algorithm>
#include <cmath>

#include "JovQenCo.h"
#include "SysUtils.h"

void Powers(int Count, TPolyFloat X, TPolyVector& P) {
  if (Count <= 0) return;
  P[0] = 1;
  for (int k = 1; k < Count; ++k) P[size_t(k)] = X * P[size_t(k - 1)];
}

TPolyFloat PolyValue(int Count, const TPolyVector& C, TPolyFloat X) {
  TPolyFloat result = 0;
  for (int k = Count - 1; k >= 0; --k) result = result * X + C[size_t(k)];
  return result;
}

TPolyFloat SolveLinear(int N, TPolyMatrix& A, TPolyVector& B, TPolyFloat Eps, TPolyVector& X) {
  if (N <= 0) return 0;
  int exchanges = 0;
  for (int i = 0; i < N - 1; ++i) {
    // Ties keep the upper row.
    int d = i;
    for (int r = i + 1; r < N; ++r)
      if (std::fabs(A[size_t(r)][size_t(i)]) > std::fabs(A[size_t(d)][size_t(i)])) d = r;
    if (d != i) {
      for (int k = i; k < N; ++k) std::swap(A[size_t(i)][size_t(k)], A[size_t(d)][size_t(k)]);
      std::swap(B[size_t(i)], B[size_t(d)]);
      ++exchanges;
    }
    const TPolyFloat pivot = A[size_t(i)][size_t(i)];
    if (std::fabs(pivot) < Eps) return 0;
    for (int j = i + 1; j < N; ++j) {
      const TPolyFloat f = A[size_t(j)][size_t(i)] / pivot;
      for (int k = i + 1; k < N; ++k) A[size_t(j)][size_t(k)] -= f * A[size_t(i)][size_t(k)];
      B[size_t(j)] -= f * B[size_t(i)];
    }
  }
  if (std::fabs(A[size_t(N - 1)][size_t(N - 1)]) < Eps) return 0;
  TPolyFloat det = 1;
  for (int j = N - 1; j >= 0; --j) {
    TPolyFloat s = B[size_t(j)];
    for (int k = j + 1; k < N; ++k) s -= A[size_t(j)][size_t(k)] * X[size_t(k)];
    X[size_t(j)] = s / A[size_t(j)][size_t(j)];
    det *= A[size_t(j)][size_t(j)];
  }
  return exchanges % 2 ? -det : det;
}

namespace {

// The points as the fit reads them: the extended tables, or doubles less an origin.
struct TPolyTables {
  const TPolyFloat* X;
  const TPolyFloat* Y;
  TPolyFloat XAt(int i) const { return X[i]; }
  TPolyFloat YAt(int i) const { return Y[i]; }
};

struct TPolyShifted {
  const double* X;
  TPolyFloat X0;
  const double* Y;
  TPolyFloat Y0;
  TPolyFloat XAt(int i) const { return X[i] - X0; }
  TPolyFloat YAt(int i) const { return Y[i] - Y0; }
};

// At least Wanted distinct X among the N points (it stops looking once found).
template <class TPoints>
bool HasDistinctValues(int N, const TPoints& P, int Wanted) {
  TPolyVector seen{};
  int count = 0;
  for (int i = 0; i < N && count < Wanted; ++i) {
    const TPolyFloat x = P.XAt(i);
    bool known = false;
    for (int k = 0; k < count && !known; ++k) known = seen[size_t(k)] == x;
    if (!known) seen[size_t(count++)] = x;
  }
  return count >= Wanted;
}

// Sums[k] += the sum over the points of X^k (times Y when WithY), k < Count. Four
// powers at a time, so that the running sums stay in registers (extended values are
// slow to store); each sum still adds its terms in point order.
template <class TPoints>
void AccumulatePowers(int N, const TPoints& P, bool WithY, int Count, TPolyFloat* Sums) {
  for (int k0 = 0; k0 < Count; k0 += 4) {
    const int width = std::min(4, Count - k0);
    TPolyFloat a0 = 0, a1 = 0, a2 = 0, a3 = 0;
    for (int i = 0; i < N; ++i) {
      const TPolyFloat x = P.XAt(i);
      TPolyFloat p = WithY ? P.YAt(i) : 1;
      for (int k = 0; k < k0; ++k) p *= x;
      a0 += p;
      if (width > 1) a1 += (p *= x);
      if (width > 2) a2 += (p *= x);
      if (width > 3) a3 += (p *= x);
    }
    const TPolyFloat a[4] = {a0, a1, a2, a3};
    for (int k = 0; k < width; ++k) Sums[k0 + k] += a[k];
  }
}

template <class TPoints>
void Fit(int NumPoints, int Degree, const TPoints& P, TPolyVector& C) {
  if (Degree < 1 || Degree > MaxPolyCoefficients) throw Exception(MsgPolynomialDegreeRange);
  // With fewer distinct X than coefficients the normal matrix is singular; rounding
  // could hide that from the pivot test and answer a meaningless curve.
  if (NumPoints < Degree || !HasDistinctValues(NumPoints, P, Degree))
    throw Exception(MsgCannotProcessFitting);
  // M[r][c] is the sum of X^(r+c): the 2 Degree - 1 power sums, and V[r] the sum of
  // X^r Y, gathered without a table of powers.
  std::array<TPolyFloat, 2 * MaxPolyCoefficients - 1> S{};
  TPolyVector V{};
  AccumulatePowers(NumPoints, P, false, 2 * Degree - 1, S.data());
  AccumulatePowers(NumPoints, P, true, Degree, V.data());
  TPolyMatrix M;
  for (int r = 0; r < Degree; ++r)
    for (int c = 0; c < Degree; ++c) M[size_t(r)][size_t(c)] = S[size_t(r + c)];
  if (SolveLinear(Degree, M, V, 1e-15L, C) == 0) throw Exception(MsgCannotProcessFitting);
}

}  // namespace

void PolyFit(int NumPoints, int Degree, const TPolyFloat* X, TPolyVector& C, const TPolyFloat* Y) {
  Fit(NumPoints, Degree, TPolyTables{X, Y}, C);
}

void PolyFitShifted(int NumPoints, int Degree, const double* X, TPolyFloat X0, const double* Y, TPolyFloat Y0,
                    TPolyVector& C) {
  Fit(NumPoints, Degree, TPolyShifted{X, X0, Y, Y0}, C);
}
