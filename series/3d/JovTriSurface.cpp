// The triangle surface: the sweep triangulation of scattered points and its drawing.
//
// Points are taken in order of distance from the midpoint of the closest pair, so each
// one lies outside the hull built so far: it is joined to the hull edges it sees, each
// new triangle is tested at once against its neighbour, and the edges of the swapped
// pairs are tested again in later passes. The closest pair is found by divide and
// conquer and the first visible hull edge through a table of hull vertices by angle,
// so the whole costs O(n log n).
#include "JovTriSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

#include "Chart.h"
#include "Forms.h"
#include "JovConst.h"
#include "JovQenCo.h"

namespace {

struct TSweep {
  const std::vector<double>& X;
  const std::vector<double>& Z;
  int N;

  std::vector<int> T;  // three vertices per triangle, counter-clockwise in X-Z
  std::vector<int> H;  // the opposite half-edge of each half-edge, -1 on the hull
  std::vector<int> HullNext, HullPrev, HullTri, VertEdge, HullHash;
  double HashX = 0, HashZ = 0;
  int HullStart = 0;

  struct TRemembered {
    int Hint, U, V;
  };
  std::vector<TRemembered> Remembered, NextRemembered;

  TSweep(const std::vector<double>& AX, const std::vector<double>& AZ) : X(AX), Z(AZ), N(int(AX.size())) {}

  static int Next(int E) { return E % 3 == 2 ? E - 2 : E + 1; }
  static int Prev(int E) { return E % 3 == 0 ? E + 2 : E - 1; }

  double Orient(int A, int B, int P) const {
    return (X[size_t(B)] - X[size_t(A)]) * (Z[size_t(P)] - Z[size_t(A)]) -
           (Z[size_t(B)] - Z[size_t(A)]) * (X[size_t(P)] - X[size_t(A)]);
  }
  double Dist2(int A, int B) const {
    const double dx = X[size_t(A)] - X[size_t(B)], dz = Z[size_t(A)] - Z[size_t(B)];
    return dx * dx + dz * dz;
  }

  // The hull edge A -> B faces P; directions from P equal within 1e-6 of the squared
  // distance count as one, so the nearer vertex is the tangent and no flat triangle forms.
  bool Visible(int A, int B, int P) const {
    const double o = Orient(A, B, P);
    return o < 0 && -o > 1e-6 * std::max(Dist2(A, P), Dist2(B, P));
  }

  // The max-min angle test of the diagonal of half-edge E: for a triangle on base U-V
  // with apex W, cross^2 / (max(|UW|^2, |VW|^2) x |UV|^2) is the squared sine of its
  // smaller base angle; the diagonal C-D wins when its triangles' smaller one is larger.
  bool ShouldSwap(int E) const {
    const int F = H[size_t(E)];
    if (F < 0) return false;
    const int a = T[size_t(E)], b = T[size_t(Next(E))], c = T[size_t(Prev(E))], d = T[size_t(Prev(F))];
    const double s1 = Orient(c, d, a), s2 = Orient(c, d, b);
    if (!((s1 > 0 && s2 < 0) || (s1 < 0 && s2 > 0))) return false;
    const double ab = Dist2(a, b), cd = Dist2(c, d), ac = Dist2(a, c), ad = Dist2(a, d), bc = Dist2(b, c),
                 bd = Dist2(b, d);
    auto q = [](double Cross, double Side1, double Side2, double Base) {
      const double den = std::max(Side1, Side2) * Base;
      return den > 0 ? Cross * Cross / den : 0;
    };
    const double abc = Orient(a, b, c), abd = Orient(a, b, d);
    const double onAB = std::min(q(abc, ac, bc, ab), q(abd, ad, bd, ab));
    const double onCD = std::min(q(s1, ac, ad, cd), q(s2, bc, bd, cd));
    return onCD > onAB;
  }

  // B follows A on the hull.
  void Join(int A, int B) {
    HullNext[size_t(A)] = B;
    HullPrev[size_t(B)] = A;
  }

  void Link(int E, int O) {
    H[size_t(E)] = O;
    if (O >= 0)
      H[size_t(O)] = E;
    else
      HullTri[size_t(T[size_t(E)])] = E;
  }

  int AddTriangle(int A, int B, int C) {
    const int t = int(T.size());
    T.push_back(A);
    T.push_back(B);
    T.push_back(C);
    H.push_back(-1);
    H.push_back(-1);
    H.push_back(-1);
    VertEdge[size_t(A)] = t;
    VertEdge[size_t(B)] = t + 1;
    VertEdge[size_t(C)] = t + 2;
    return t;
  }

  // Swaps the diagonal p-q of half-edge E (triangles p,q,r and q,p,s) for r-s, in the
  // same two slots: A = (r, p, s), B = (s, q, r). Answers the base of A and of B.
  std::pair<int, int> Flip(int E) {
    const int F = H[size_t(E)];
    const int A = E - E % 3, B = F - F % 3;
    const int p = T[size_t(E)], q = T[size_t(Next(E))], r = T[size_t(Prev(E))], s = T[size_t(Prev(F))];
    const int rp = H[size_t(Prev(E))], qr = H[size_t(Next(E))], ps = H[size_t(Next(F))], sq = H[size_t(Prev(F))];
    T[size_t(A)] = r;
    T[size_t(A + 1)] = p;
    T[size_t(A + 2)] = s;
    T[size_t(B)] = s;
    T[size_t(B + 1)] = q;
    T[size_t(B + 2)] = r;
    Link(A, rp);
    Link(A + 1, ps);
    Link(B, sq);
    Link(B + 1, qr);
    H[size_t(A + 2)] = B + 2;
    H[size_t(B + 2)] = A + 2;
    VertEdge[size_t(r)] = A;
    VertEdge[size_t(p)] = A + 1;
    VertEdge[size_t(s)] = B;
    VertEdge[size_t(q)] = B + 1;
    return {A, B};
  }

  void Remember(std::vector<TRemembered>& List, int E) {
    List.push_back(TRemembered{E, T[size_t(E)], T[size_t(Next(E))]});
  }

  // The half-edge between U and V now (flips move edges between slots).
  int FindEdge(const TRemembered& R) const {
    auto match = [&](int E) {
      const int a = T[size_t(E)], b = T[size_t(Next(E))];
      return (a == R.U && b == R.V) || (a == R.V && b == R.U);
    };
    // A flip keeps an outer edge in one of its two triangles: look there first.
    const int base = R.Hint - R.Hint % 3;
    for (int k = 0; k < 3; ++k)
      if (match(base + k)) return base + k;
    for (int k = 0; k < 3; ++k) {
      const int o = H[size_t(base + k)];
      if (o < 0) continue;
      const int ob = o - o % 3;
      for (int j = 0; j < 3; ++j)
        if (match(ob + j)) return ob + j;
    }
    const int start = VertEdge[size_t(R.U)];
    int e = start;
    do {
      if (T[size_t(Next(e))] == R.V) return e;
      const int pr = Prev(e);
      if (T[size_t(pr)] == R.V) return pr;
      e = H[size_t(pr)];
    } while (e >= 0 && e != start);
    if (e == start) return -1;
    e = start;
    for (;;) {
      const int o = H[size_t(e)];
      if (o < 0) break;
      e = Next(o);
      if (e == start) break;
      if (T[size_t(Next(e))] == R.V) return e;
      if (T[size_t(Prev(e))] == R.V) return Prev(e);
    }
    return -1;
  }

  int HashKey(int P) const {
    const double dx = X[size_t(P)] - HashX, dz = Z[size_t(P)] - HashZ;
    const double s = std::abs(dx) + std::abs(dz);
    const double p = s > 0 ? dx / s : 0;
    const double angle = (dz > 0 ? 3 - p : 1 + p) / 4;  // 0..1, growing with the angle
    const int size = int(HullHash.size());
    return std::clamp(int(std::floor(angle * size)), 0, size - 1);
  }

  void Run(const std::vector<int>& Order) {
    const size_t n = size_t(N);
    T.reserve(n * 6);
    H.reserve(n * 6);
    HullNext.assign(n, -1);
    HullPrev.assign(n, -1);
    HullTri.assign(n, -1);
    VertEdge.assign(n, -1);
    HullHash.assign(size_t(std::max(1.0, std::ceil(std::sqrt(double(n))))), -1);

    const int i0 = Order[0], i1 = Order[1], i2 = Order[2];
    HashX = (X[size_t(i0)] + X[size_t(i1)] + X[size_t(i2)]) / 3;
    HashZ = (Z[size_t(i0)] + Z[size_t(i1)] + Z[size_t(i2)]) / 3;
    AddTriangle(i0, i1, i2);
    Join(i0, i1);
    Join(i1, i2);
    Join(i2, i0);
    HullTri[size_t(i0)] = 0;
    HullTri[size_t(i1)] = 1;
    HullTri[size_t(i2)] = 2;
    for (int v : {i0, i1, i2}) HullHash[size_t(HashKey(v))] = v;
    HullStart = i0;

    for (size_t k = 3; k < n; ++k) {
      const int P = Order[k];
      // A hull vertex near P's direction; removed vertices point at themselves.
      const int key = HashKey(P);
      const int size = int(HullHash.size());
      int start = -1;
      for (int j = 0; j < size; ++j) {
        start = HullHash[size_t((key + j) % size)];
        if (start >= 0 && HullNext[size_t(start)] != start) break;
        start = -1;
      }
      if (start < 0) start = HullStart;
      start = HullPrev[size_t(start)];
      int e = start;
      while (!Visible(e, HullNext[size_t(e)], P)) {
        e = HullNext[size_t(e)];
        if (e == start) {
          e = -1;
          break;
        }
      }
      if (e < 0) continue;  // on the hull within the tolerance: nothing to join
      // The first tangent vertex, then the edges from it to the second.
      for (int guard = 0; guard < N && Visible(HullPrev[size_t(e)], e, P); ++guard) e = HullPrev[size_t(e)];
      const int first = e;
      int v = first, pv = -1, firstVP = -1;
      do {
        const int w = HullNext[size_t(v)];
        const int t = AddTriangle(w, v, P);
        Link(t, HullTri[size_t(v)]);
        if (pv >= 0) Link(t + 1, pv);
        int vp = t + 1, pw = t + 2;
        if (ShouldSwap(t)) {
          const auto [A, B] = Flip(t);
          Remember(Remembered, A + 1);
          Remember(Remembered, B);
          vp = B + 1;
          pw = A;
        }
        if (v == first) firstVP = vp;
        pv = pw;
        if (v != first) HullNext[size_t(v)] = v;  // off the hull now
        v = w;
      } while (Visible(v, HullNext[size_t(v)], P) && v != first);
      Join(first, P);
      Join(P, v);
      HullTri[size_t(first)] = firstVP;
      HullTri[size_t(P)] = pv;
      HullHash[size_t(HashKey(P))] = P;
      HullHash[size_t(HashKey(first))] = first;
      HullStart = P;
    }

    for (int pass = 0; pass < 100 && !Remembered.empty(); ++pass) {
      NextRemembered.clear();
      for (const TRemembered& r : Remembered) {
        const int e = FindEdge(r);
        if (e < 0 || !ShouldSwap(e)) continue;
        const auto [A, B] = Flip(e);
        Remember(NextRemembered, A);
        Remember(NextRemembered, A + 1);
        Remember(NextRemembered, B);
        Remember(NextRemembered, B + 1);
      }
      std::swap(Remembered, NextRemembered);
    }
  }
};

// Closest pair by divide and conquer over the points sorted by X, merged by Z on the
// way up. Every pair at the smallest distance is met, so the first one (smallest first
// index, then second) is kept as a scan over all pairs would keep it.
struct TClosestPair {
  const std::vector<double>& X;
  const std::vector<double>& Z;
  double Best = std::numeric_limits<double>::infinity();
  int A = -1, B = -1;
  std::vector<int> Buffer, Strip;

  TClosestPair(const std::vector<double>& AX, const std::vector<double>& AZ) : X(AX), Z(AZ) {}

  void Consider(int I, int J) {
    const int a = std::min(I, J), b = std::max(I, J);
    const double dx = X[size_t(a)] - X[size_t(b)], dz = Z[size_t(a)] - Z[size_t(b)];
    const double d = dx * dx + dz * dz;
    // The first pair is kept even when every distance overflows to infinity.
    if (A < 0 || d < Best || (d == Best && (a < A || (a == A && b < B)))) {
      Best = d;
      A = a;
      B = b;
    }
  }
  bool ByZ(int I, int J) const { return Z[size_t(I)] < Z[size_t(J)] || (Z[size_t(I)] == Z[size_t(J)] && I < J); }
  // Slightly wide, so that rounding never leaves out a pair at the best distance.
  double Reach() const { return Best * (1 + 1e-9); }

  void Solve(int* Idx, int Count) {
    if (Best == 0) return;  // coincident points: nothing nearer exists
    if (Count <= 3) {
      for (int i = 0; i < Count; ++i)
        for (int j = i + 1; j < Count; ++j) Consider(Idx[i], Idx[j]);
      std::sort(Idx, Idx + Count, [this](int I, int J) { return ByZ(I, J); });
      return;
    }
    const int half = Count / 2;
    const double xm = X[size_t(Idx[half])];
    Solve(Idx, half);
    Solve(Idx + half, Count - half);
    Buffer.resize(size_t(Count));
    std::merge(Idx, Idx + half, Idx + half, Idx + Count, Buffer.begin(), [this](int I, int J) { return ByZ(I, J); });
    std::copy(Buffer.begin(), Buffer.begin() + Count, Idx);
    if (Best == 0) return;
    Strip.clear();
    for (int i = 0; i < Count; ++i) {
      const double dx = X[size_t(Idx[i])] - xm;
      if (dx * dx <= Reach()) Strip.push_back(Idx[i]);
    }
    for (size_t i = 0; i < Strip.size(); ++i)
      for (size_t j = i + 1; j < Strip.size(); ++j) {
        const double dz = Z[size_t(Strip[j])] - Z[size_t(Strip[i])];
        if (dz * dz > Reach()) break;
        Consider(Strip[i], Strip[j]);
        if (Best == 0) return;
      }
  }
};

}  // namespace

double TriSurfaceClosestPair(const std::vector<double>& X, const std::vector<double>& Z, int& A, int& B) {
  TClosestPair pair(X, Z);
  const int n = int(std::min(X.size(), Z.size()));
  std::vector<int> idx(static_cast<size_t>(n));
  std::iota(idx.begin(), idx.end(), 0);
  std::sort(idx.begin(), idx.end(),
            [&](int I, int J) { return X[size_t(I)] < X[size_t(J)] || (X[size_t(I)] == X[size_t(J)] && I < J); });
  pair.Solve(idx.data(), n);
  A = pair.A;
  B = pair.B;
  return pair.Best;
}

TCustomTriSurfaceSeries::TCustomTriSurfaceSeries(TComponent* AOwner) : TCustom3DPaletteSeries(AOwner) {
  FBorder = new TChartHiddenPen([this](TObject* Sender) { CanvasChanged(Sender); }, this);
  FBorder->SetColor(clWhite);
}

void TCustomTriSurfaceSeries::ClearTriangles() {
  FTriangles.clear();
  FHull.clear();
}

void TCustomTriSurfaceSeries::Triangulate() {
  FValid = false;
  ClearTriangles();
  const int count = Count();
  if (count < 4) throw ETriSurfaceException(MsgTriSurfacePointsMinimum);
  // Points with a coordinate that is no number lie nowhere: they take no part.
  std::vector<double> xs, zs;
  std::vector<int> pointOf;
  xs.reserve(size_t(count));
  zs.reserve(size_t(count));
  pointOf.reserve(size_t(count));
  const TChartValueList* xl = XValues();
  const TChartValueList* zl = ZValues();
  for (int i = 0; i < count; ++i) {
    const double x = xl->Value[size_t(i)], z = zl->Value[size_t(i)];
    if (!std::isfinite(x) || !std::isfinite(z)) continue;
    xs.push_back(x);
    zs.push_back(z);
    pointOf.push_back(i);
  }
  const int n = int(xs.size());
  if (n < 4) throw ETriSurfaceException(MsgTriSurfacePointsMinimum);
  // Coordinates whose squares would overflow are scaled by a power of two, which changes
  // no comparison the triangulation makes.
  double largest = 0;
  for (size_t i = 0; i < xs.size(); ++i) largest = std::max({largest, std::abs(xs[i]), std::abs(zs[i])});
  if (largest > 0x1p+500) {
    const int e = std::ilogb(largest) - 100;
    for (size_t i = 0; i < xs.size(); ++i) {
      xs[i] = std::ldexp(xs[i], -e);
      zs[i] = std::ldexp(zs[i], -e);
    }
  }

  int p1 = -1, p2 = -1;
  const double d0 = TriSurfaceClosestPair(xs, zs, p1, p2);
  if (d0 == 0) throw ETriSurfaceException(MsgTriSurfaceSimilarPoints);

  // The pair first, then the rest by squared distance to the pair's midpoint.
  const double cx = (xs[size_t(p1)] + xs[size_t(p2)]) / 2, cz = (zs[size_t(p1)] + zs[size_t(p2)]) / 2;
  std::vector<std::pair<double, int>> byDistance;
  byDistance.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    if (i == p1 || i == p2) continue;
    const double dx = xs[size_t(i)] - cx, dz = zs[size_t(i)] - cz;
    byDistance.emplace_back(dx * dx + dz * dz, i);
  }
  std::sort(byDistance.begin(), byDistance.end());
  std::vector<int> order;
  order.reserve(size_t(n));
  order.push_back(p1);
  order.push_back(p2);
  for (const auto& d : byDistance) order.push_back(d.second);

  auto cross = [&](int A, int B, int P) {
    return (xs[size_t(B)] - xs[size_t(A)]) * (zs[size_t(P)] - zs[size_t(A)]) -
           (zs[size_t(B)] - zs[size_t(A)]) * (xs[size_t(P)] - xs[size_t(A)]);
  };
  size_t third = 2;
  while (third < order.size() && !(std::abs(cross(p1, p2, order[third])) > d0 * 1e-6)) ++third;
  if (third == order.size()) throw ETriSurfaceException(MsgTriSurfaceColinear);
  std::rotate(order.begin() + 2, order.begin() + ptrdiff_t(third), order.begin() + ptrdiff_t(third) + 1);
  if (cross(p1, p2, order[2]) < 0) std::swap(order[0], order[1]);

  // The sweep works on the points renumbered in the order it takes them, so that the
  // points it meets together lie together in memory.
  const size_t ns = static_cast<size_t>(n);
  std::vector<double> sx(ns), sz(ns);
  std::vector<int> sweepOrder(ns);
  for (size_t k = 0; k < ns; ++k) {
    sx[k] = xs[size_t(order[k])];
    sz[k] = zs[size_t(order[k])];
    sweepOrder[k] = int(k);
    order[k] = pointOf[size_t(order[k])];  // sweep number -> point number
  }
  TSweep sweep(sx, sz);
  sweep.Run(sweepOrder);

  const size_t nt = sweep.T.size() / 3;
  FTriangles.resize(nt);
  for (size_t t = 0; t < nt; ++t)
    FTriangles[t] = {order[size_t(sweep.T[3 * t])], order[size_t(sweep.T[3 * t + 1])], order[size_t(sweep.T[3 * t + 2])]};
  int v = sweep.HullStart;
  do {
    const int w = sweep.HullNext[size_t(v)];
    FHull.push_back(TTriSurfaceHullEdge{order[size_t(v)], order[size_t(w)], sweep.HullTri[size_t(v)] / 3});
    v = w;
  } while (v != sweep.HullStart && FHull.size() <= size_t(n));
  FValid = true;
}

uint64_t TCustomTriSurfaceSeries::DataKey() const {
  // FNV-1a over the count and the bits of every X and Z.
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t V) {
    for (int i = 0; i < 8; ++i) {
      h ^= (V >> (8 * i)) & 0xFF;
      h *= 1099511628211ull;
    }
  };
  const int n = Count();
  mix(uint64_t(n));
  for (const TChartValueList* list : {XValues(), ZValues()})
    for (int i = 0; i < n; ++i) {
      uint64_t bits;
      std::memcpy(&bits, &list->Value[size_t(i)], sizeof bits);
      mix(bits);
    }
  return h;
}

void TCustomTriSurfaceSeries::DoBeforeDrawValues() {
  TCustom3DPaletteSeries::DoBeforeDrawValues();
  if (Count() == 0) {
    ClearTriangles();
    FValid = false;
    return;
  }
  if (FCacheTriangles && FValid) return;
  // The same X and Z give the same triangles: only a change of them triangulates again.
  const uint64_t key = DataKey();
  if (FFaultReported && key == FFaultKey) return;  // the fault is told already
  if (FValid && key == FDataKey) return;
  try {
    FDataKey = key;
    Triangulate();
    FFaultReported = false;
  } catch (const ETriSurfaceException&) {
    ClearTriangles();
    // Raising here would show the same box at every repaint: tell it once per data.
    FFaultReported = true;
    FFaultKey = key;
    HandleCaughtException(this, std::current_exception(), true);
  }
}

void TCustomTriSurfaceSeries::Clear() {
  TCustom3DPaletteSeries::Clear();
  FValid = false;
  FFaultReported = false;  // the same faulty points added again are told again
}

void TCustomTriSurfaceSeries::DrawVisiblePoints() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas() || FTriangles.empty() || Count() == 0) return;
  TCanvas3D* canvas = chart->Canvas();
  const TChartValueList* zs = ZValues();
  const int n = Count();
  auto valid = [n](const std::array<int, 3>& Tri) { return Tri[0] < n && Tri[1] < n && Tri[2] < n; };
  if (Pen()->Visible() || Brush()->Style() != bsClear) {
    canvas->SelectBrush(Brush(), Brush()->Color());
    canvas->SelectPen(Pen());
    if (!Pen()->Visible()) canvas->Pen()->SetStyle(psClear);
    auto corner = [&](int I) { return TPoint3D{XScreenPos(I), YScreenPos(I), CalcZPos(I)}; };
    if (!FHideTriangles || canvas->IsTrue3D() || Brush()->Style() != bsSolid) {
      for (const auto& tri : FTriangles) {
        if (!valid(tri)) continue;
        const TPoint3D p[3] = {corner(tri[0]), corner(tri[1]), corner(tri[2])};
        const TColor c[3] = {GetValueColor(tri[0]), GetValueColor(tri[1]), GetValueColor(tri[2])};
        canvas->DrawTriangle3D(p, c);
      }
    } else {
      // Back to front as flat polygons, so nearer triangles hide farther ones.
      std::vector<std::pair<double, int>> keys;
      keys.reserve(FTriangles.size());
      for (size_t t = 0; t < FTriangles.size(); ++t) {
        const auto& tri = FTriangles[t];
        if (!valid(tri)) continue;
        keys.emplace_back(std::max({zs->Value[size_t(tri[0])], zs->Value[size_t(tri[1])], zs->Value[size_t(tri[2])]}),
                          int(t));
      }
      const bool inverted = chart->DepthAxis() && chart->DepthAxis()->Inverted();
      std::stable_sort(keys.begin(), keys.end(), [inverted](const auto& A, const auto& B) {
        return inverted ? A.first < B.first : A.first > B.first;
      });
      for (const auto& k : keys) {
        const auto& tri = FTriangles[size_t(k.second)];
        TPoint p[3];
        for (int j = 0; j < 3; ++j) {
          const int i = tri[size_t(j)];
          p[j] = canvas->ProjectPoint(XScreenPos(i), YScreenPos(i), CalcZPos(i));
        }
        canvas->Brush()->SetColor(GetValueColor(tri[0]));
        canvas->DrawPolygon(p, 2);
      }
    }
  }
  if (FBorder->Visible()) {
    canvas->SelectPen(FBorder);
    for (const TTriSurfaceHullEdge& e : FHull) {
      if (e.From >= n || e.To >= n) continue;
      canvas->MovePenTo3D(XScreenPos(e.From), YScreenPos(e.From), CalcZPos(e.From));
      canvas->DrawLineTo3D(XScreenPos(e.To), YScreenPos(e.To), CalcZPos(e.To));
    }
  }
}

void TCustomTriSurfaceSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  Marks()->OffsetByCallout(Position);
  TCustom3DPaletteSeries::DrawPointMark(ValueIndex, Text, Position);
}

int TCustomTriSurfaceSeries::AddSamplePoints(int NumValues) {
  InBatch([&] {
    for (int i = 0; i < NumValues + 4; ++i) {
      const double x = Random(1000) * 0.001;
      const double z = Random(1000) * 0.001;
      const double e = std::exp(z);
      AddXYZ(x, e * e * std::cos(x * z), z);
    }
  });
  return NumValues + 4;
}

void TCustomTriSurfaceSeries::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TCustomTriSurfaceSeries*>(Source); s && s != this) {
    FBorder->Assign(s->FBorder);
    FHideTriangles = s->FHideTriangles;
  }
  TCustom3DPaletteSeries::Assign(Source);
}

void TCustomTriSurfaceSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  TCustom3DPaletteSeries::ListSubGalleryStyles(Proc);
  Proc(MsgSubGalleryWireframe);
  Proc(MsgSubGalleryNoLine);
  Proc(MsgSubGalleryBorder);
}

void TCustomTriSurfaceSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* s = qobject_cast<TCustomTriSurfaceSeries*>(Series);
  if (!s) return;
  switch (Index) {
    case 2:
      s->Brush()->SetStyle(bsClear);
      break;
    case 3:
      s->Pen()->SetVisible(false);
      break;
    case 4:
      s->Border()->SetVisible(true);
      break;
    default:
      TCustom3DPaletteSeries::ApplySubGalleryStyle(Series, Index);
  }
}

void InitializeJovTriSurface() {
  RegisterSeriesType(&TTriSurfaceSeries::staticMetaObject, &MsgGalleryTriSurface, &MsgGalleryPage3D, 1);
  RegisterSubGalleryStyles<TTriSurfaceSeries>();
}

void FinalizeJovTriSurface() { UnregisterSeriesTypes({&TTriSurfaceSeries::staticMetaObject}); }
