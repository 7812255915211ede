// Least-squares polynomial fitting in extended precision: normal equations from
// running power sums, elimination with partial pivoting, evaluation by Horner.
#include "JovPoly.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "JoStreamedStores.h"
#include "JovQenCo.h"
#include "JovShares.h"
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

// The points as the fit reads them: the extended tables, or the X of doubles.
struct TPolyDoubles {
  const double* X;
  double XAt(int i) const { return X[i]; }
};

struct TPolyTables {
  const TPolyFloat* X;
  const TPolyFloat* Y;
  TPolyFloat XAt(int i) const { return X[i]; }
  TPolyFloat YAt(int i) const { return Y[i]; }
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

// ---- The fit of double points in the scaled variable ----

namespace {

// Four lanes of doubles: plain element-wise IEEE operations, the same on every machine
// whatever instructions carry them. Neither clone below may contract a product and a
// sum into one rounding (neither has FMA), so the results do not depend on the machine.
using TLanes = double __attribute__((vector_size(4 * sizeof(double))));
constexpr int LaneCount = 4;
// Points per block of lane sums: a block's sums start from 0 and are added to the
// extended totals at its end, which bounds the rounding of long runs.
constexpr int BlockPoints = 512;

// S[k] += the sum of t^k, 1 <= k < 2 D - 1, and V[k] += the sum of t^k (y - Y0), k < D,
// over the N points, t = (x - Mid) * Scale.
template <int D>
[[gnu::always_inline]] inline void PowerSumsOf(int N, const double* X, const double* Y, double Mid,
                                               double Scale, double Y0, TPolyFloat* S, TPolyFloat* V) {
  constexpr int K = 2 * D - 1;
  int i = 0;
  while (N - i >= LaneCount) {
    const int end = i + std::min(BlockPoints, (N - i) / LaneCount * LaneCount);
    TLanes s[K] = {}, v[D] = {};
    for (; i < end; i += LaneCount) {
      TLanes x, y;
      __builtin_memcpy(&x, X + i, sizeof x);
      __builtin_memcpy(&y, Y + i, sizeof y);
      const TLanes t = (x - Mid) * Scale;
      TLanes p = t;
#pragma GCC unroll 40
      for (int k = 1; k < K; ++k) {
        s[k] += p;
        p *= t;
      }
      TLanes q = y - Y0;
#pragma GCC unroll 20
      for (int k = 0; k < D; ++k) {
        v[k] += q;
        q *= t;
      }
    }
    for (int k = 1; k < K; ++k) S[k] += (TPolyFloat(s[k][0]) + s[k][1]) + (TPolyFloat(s[k][2]) + s[k][3]);
    for (int k = 0; k < D; ++k) V[k] += (TPolyFloat(v[k][0]) + v[k][1]) + (TPolyFloat(v[k][2]) + v[k][3]);
  }
  for (; i < N; ++i) {
    const double t = (X[i] - Mid) * Scale;
    double p = t;
    for (int k = 1; k < K; ++k) {
      S[k] += p;
      p *= t;
    }
    double q = Y[i] - Y0;
    for (int k = 0; k < D; ++k) {
      V[k] += q;
      q *= t;
    }
  }
}

template <int... D>
[[gnu::always_inline]] inline void PowerSumsFor(int Degree, std::integer_sequence<int, D...>, int N,
                                                const double* X, const double* Y, double Mid, double Scale,
                                                double Y0, TPolyFloat* S, TPolyFloat* V) {
  ((Degree == D + 1 ? PowerSumsOf<D + 1>(N, X, Y, Mid, Scale, Y0, S, V) : void()), ...);
}

// One kernel per degree, each with the sums in registers; built for AVX2 beside the
// plain instruction set and chosen as the program starts.
__attribute__((target_clones("avx2", "default"))) void PowerSums(int Degree, int N, const double* X,
                                                                 const double* Y, double Mid, double Scale,
                                                                 double Y0, TPolyFloat* S, TPolyFloat* V) {
  PowerSumsFor(Degree, std::make_integer_sequence<int, MaxPolyCoefficients>(), N, X, Y, Mid, Scale, Y0, S, V);
}

// Values[i] = the polynomial of C (K coefficients) at (X[i] - Mid) * Scale, + Y0, for
// i from I on while four remain; a long run streamed past the caches. The next index.
template <int K>
[[gnu::always_inline]] inline int ScaledValuesOf(const double* C, double Mid, double Scale, double Y0,
                                                 const double* X, int N, double* Values, int I, bool Stream) {
  TLanes c[K];
  for (int k = 0; k < K; ++k) c[k] = TLanes{} + C[k];
  for (; N - I >= LaneCount; I += LaneCount) {
    TLanes x;
    __builtin_memcpy(&x, X + I, sizeof x);
    const TLanes t = (x - Mid) * Scale;
    TLanes r = c[K - 1];
#pragma GCC unroll 20
    for (int k = K - 2; k >= 0; --k) r = r * t + c[k];
    r += Y0;
#if defined(__SSE2__)
    if (Stream) {
      _mm_stream_pd(Values + I, _mm_set_pd(r[1], r[0]));
      _mm_stream_pd(Values + I + 2, _mm_set_pd(r[3], r[2]));
      continue;
    }
#endif
    __builtin_memcpy(Values + I, &r, sizeof r);
  }
  return I;
}

template <int... K>
[[gnu::always_inline]] inline int ScaledValuesFor(int Count, std::integer_sequence<int, K...>,
                                                  const double* C, double Mid, double Scale, double Y0,
                                                  const double* X, int N, double* Values, int I,
                                                  bool Stream) {
  ((Count == K + 1 ? I = ScaledValuesOf<K + 1>(C, Mid, Scale, Y0, X, N, Values, I, Stream) : 0), ...);
  return I;
}

// Values[i] = the polynomial of C (Count coefficients) at (X[i] - Mid) * Scale, + Y0;
// one kernel per number of coefficients, as for the sums. Stream: stored past the caches.
__attribute__((target_clones("avx2", "default"))) void ScaledValues(int Count, const double* C, double Mid,
                                                                    double Scale, double Y0, const double* X,
                                                                    int N, double* Values, bool Stream) {
  const auto one = [=](int i) {
    const double t = (X[i] - Mid) * Scale;
    double r = Count > 0 ? C[Count - 1] : 0;
    for (int k = Count - 2; k >= 0; --k) r = r * t + C[k];
    return r + Y0;
  };
  int i = 0;
  bool stream = false;
#if defined(__SSE2__)
  stream = Stream;
  if (stream && reinterpret_cast<std::uintptr_t>(Values) % 16 != 0 && N > 0) {
    Values[0] = one(0);
    i = 1;
  }
#endif
  i = ScaledValuesFor(Count, std::make_integer_sequence<int, MaxPolyCoefficients>(), C, Mid, Scale, Y0, X, N,
                      Values, i, stream);
#if defined(__SSE2__)
  if (stream) _mm_sfence();
#endif
  for (; i < N; ++i) Values[i] = one(i);
}

}  // namespace

void RangeOf(int N, const double* X, double& Min, double& Max) {
  double mn = X[0], mx = X[0];
  for (int i = 1; i < N; ++i) {
    mn = X[i] < mn ? X[i] : mn;
    mx = X[i] > mx ? X[i] : mx;
  }
  Min = mn;
  Max = mx;
}

void PolyFitScaled(int NumPoints, int Degree, const double* X, double XMin, double XMax, const double* Y,
                   double Y0, TScaledPoly& P) {
  if (Degree < 1 || Degree > MaxPolyCoefficients) throw Exception(MsgPolynomialDegreeRange);
  if (NumPoints < Degree || !HasDistinctValues(NumPoints, TPolyDoubles{X}, Degree))
    throw Exception(MsgCannotProcessFitting);
  // One X for every point (a constant fit) leaves nothing to scale.
  const double half = XMax / 2 - XMin / 2;
  const double scale = half > 0 && std::isfinite(1 / half) ? 1 / half : 1;
  const double mid = XMin / 2 + XMax / 2;
  using TSums = std::array<TPolyFloat, 2 * MaxPolyCoefficients - 1>;
  TSums S{};
  TPolyVector V{};
  // Long runs in shares taken at once, each a whole number of blocks; their sums are
  // added in the shares' order, so every machine gives the same ones.
  const int shares = ShareCount(NumPoints, BlockPoints);
  if (shares < 2) {
    PowerSums(Degree, NumPoints, X, Y, mid, scale, Y0, S.data(), V.data());
  } else {
    std::vector<TSums> sums(static_cast<size_t>(shares));
    std::vector<TPolyVector> values(static_cast<size_t>(shares));
    InShares(NumPoints, BlockPoints, [&](int Share, int First, int Count) {
      TSums& s = sums[size_t(Share)];
      TPolyVector& v = values[size_t(Share)];
      s = TSums{};
      v = TPolyVector{};
      PowerSums(Degree, Count, X + First, Y + First, mid, scale, Y0, s.data(), v.data());
    });
    for (int k = 0; k < shares; ++k) {
      for (size_t j = 0; j < S.size(); ++j) S[j] += sums[size_t(k)][j];
      for (size_t j = 0; j < V.size(); ++j) V[j] += values[size_t(k)][j];
    }
  }
  S[0] = NumPoints;
  TPolyMatrix M;
  for (int r = 0; r < Degree; ++r)
    for (int c = 0; c < Degree; ++c) M[size_t(r)][size_t(c)] = S[size_t(r + c)];
  TPolyVector C{};
  if (SolveLinear(Degree, M, V, 1e-15L, C) == 0) throw Exception(MsgCannotProcessFitting);
  P.Count = Degree;
  P.Mid = mid;
  P.Scale = scale;
  P.C = C;
}

void TScaledPoly::Shifted(TPolyFloat X0, TPolyVector& Result) const {
  // t = Scale u + c with u = x - X0: the polynomial moved by c (a Taylor shift by
  // repeated synthetic division), then each coefficient k times Scale^k.
  const TPolyFloat c = (X0 - TPolyFloat(Mid)) * Scale;
  TPolyVector b = C;
  for (int i = 0; i < Count - 1; ++i)
    for (int j = Count - 2; j >= i; --j) b[size_t(j)] += c * b[size_t(j + 1)];
  TPolyFloat power = 1;
  Result = TPolyVector{};
  for (int k = 0; k < Count; ++k) {
    Result[size_t(k)] = b[size_t(k)] * power;
    power *= Scale;
  }
}

void TScaledPoly::ValuesAt(const double* X, int N, double AtMid, double Y0, double* Values) const {
  std::array<double, MaxPolyCoefficients> c{};
  for (int k = 0; k < Count; ++k) c[size_t(k)] = double(C[size_t(k)]);
  // Long runs in shares taken at once, stored past the caches: they would only push out
  // what comes next.
  const bool stream = N >= StreamedStoreLength;
  InShares(N, 2, [&](int, int First, int Length) {
    ScaledValues(Count, c.data(), AtMid, Scale, Y0, X + First, Length, Values + First, stream);
  });
}

void PolyFitShifted(int NumPoints, int Degree, const double* X, TPolyFloat X0, const double* Y, TPolyFloat Y0,
                    TPolyVector& C) {
  double mn = 0, mx = 0;
  if (NumPoints > 0) RangeOf(NumPoints, X, mn, mx);
  TScaledPoly p;
  PolyFitScaled(NumPoints, Degree, X, mn, mx, Y, double(Y0), p);
  p.Shifted(X0, C);
}
