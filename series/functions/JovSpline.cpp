// Uniform cubic B-splines. Corner points are repeated three times among the
// vertices; interpolation solves the control points so that the curve passes
// through the vertices; the curve is sampled by its four basis weights.
#include "JovSpline.h"

#include <cmath>

#include "Chart.h"
#include "JovQenCo.h"

// ---- TBSpline ----

void TBSpline::AddPoint(double X, double Y) {
  // Capacity grows by 25 points at a time.
  if (FPoints.size() == FPoints.capacity()) {
    FPoints.reserve(FPoints.capacity() + 25);
    FKnuckles.reserve(FPoints.capacity());
  }
  FPoints.push_back({X, Y});
  FKnuckles.push_back(false);
  FBuilt = false;
}

// Index is 1-based and anything outside 1..NumPoints() is ignored. A flag set on the first or last
// point is stored, but GetKnuckle answers false for it until added points make it an inner one.
void TBSpline::SetKnuckle(int Index, bool Value) {
  if (Index < 1 || Index > NumPoints()) return;
  FKnuckles[size_t(Index - 1)] = Value;
  FBuilt = false;
}

bool TBSpline::GetKnuckle(int Index) const {
  if (Index <= 1 || Index >= NumPoints()) return false;
  return FKnuckles[size_t(Index - 1)];
}

void TBSpline::SetInterpolated(bool Value) {
  if (FInterpolated == Value) return;
  FInterpolated = Value;
  FBuilt = false;
}

// The vertices do not depend on the number of fragments, so FBuilt stays as it is.
void TBSpline::SetFragments(int Value) { FFragments = std::min(Value, MaxFragments); }

void TBSpline::Clear() {
  // Swapping with an empty temporary gives the storage back, which clear() would not do.
  std::vector<TBSplinePoint>().swap(FPoints);
  std::vector<bool>().swap(FKnuckles);
  std::vector<TBSplinePoint>().swap(FVertices);
  FVertexCount = 0;
  FBuilt = false;
  FInterpolated = false;
  FFragments = 100;
}

// Vertices 1..nv hold the points in order, corners three times; slots 0 and nv + 1 are extra ends.
// Four points with the second a corner give nv = 6: P1, P2, P2, P2, P3, P4.
void TBSpline::Build() {
  const int n = NumPoints();
  int nv = n;
  for (int i = 1; i <= n; ++i)
    if (GetKnuckle(i)) nv += 2;
  FVertices.assign(size_t(nv + 2), TBSplinePoint{});
  int k = 1;
  for (int i = 1; i <= n; ++i) {
    const int copies = GetKnuckle(i) ? 3 : 1;
    for (int c = 0; c < copies; ++c) FVertices[size_t(k++)] = FPoints[size_t(i - 1)];
  }
  FVertexCount = nv;
  // Must come before the end vertices are set, since they mirror the solved control points.
  // Outside these limits the vertices serve as control points themselves, and the curve only
  // passes near them.
  if (FInterpolated && nv >= 3 && nv <= MaxInterpolatedVertices) Interpolate();
  FBuilt = true;
  auto& v = FVertices;
  // Mirroring makes the curve start and end on the outer vertices: at T = 0 the weights give (v0 +
  // 4 v1 + v2) / 6, which is v1 when v0 = 2 v1 - v2.
  v[0] = {2 * v[1].X - v[2].X, 2 * v[1].Y - v[2].Y};
  v[size_t(nv + 1)] = {2 * v[size_t(nv)].X - v[size_t(nv - 1)].X, 2 * v[size_t(nv)].Y - v[size_t(nv - 1)].Y};
}

// The system has 1 on the first and last diagonal and 1/6, 2/3, 1/6 around the
// diagonal elsewhere, with identity rows around runs of three equal vertices. It is
// tridiagonal, so the elimination without pivoting touches only the three bands.
void TBSpline::Interpolate() {
  const int nv = FVertexCount;
  auto& v = FVertices;
  // Rows 1..nv; Lower[j], Diag[j], Upper[j] are M[j][j-1], M[j][j], M[j][j+1].
  std::vector<double> lower(size_t(nv + 1), 0), diag(size_t(nv + 1), 1), upper(size_t(nv + 1), 0);
  for (int j = 2; j < nv; ++j) {
    lower[size_t(j)] = 1.0 / 6;
    diag[size_t(j)] = 2.0 / 3;
    upper[size_t(j)] = 1.0 / 6;
  }
  const auto same = [&](int a, int b) {
    return std::fabs(v[size_t(a)].X - v[size_t(b)].X) < 1e-5 &&
           std::fabs(v[size_t(a)].Y - v[size_t(b)].Y) < 1e-5;
  };
  for (int k = 3; k < nv - 1;) {
    if (same(k - 1, k) && same(k, k + 1)) {
      for (int r = k - 1; r <= k + 1; ++r) {
        lower[size_t(r)] = 0;
        diag[size_t(r)] = 1;
        upper[size_t(r)] = 0;
      }
      // The last row of this run may also begin the next, so the search resumes with that row as
      // the left neighbour.
      k += 2;
    } else {
      ++k;
    }
  }
  std::vector<double> bx(size_t(nv + 1)), by(size_t(nv + 1));
  for (int j = 1; j <= nv; ++j) {
    bx[size_t(j)] = v[size_t(j)].X;
    by[size_t(j)] = v[size_t(j)].Y;
  }
  // After row 2, with diagonal 2/3, f is 1/4 and the diagonal of row 3 becomes 2/3 - 1/24 = 0.625.
  // The diagonals stay well away from zero, which is why no row exchange is needed.
  for (int i = 1; i < nv; ++i) {
    const double f = lower[size_t(i + 1)] / diag[size_t(i)];
    diag[size_t(i + 1)] -= f * upper[size_t(i)];
    bx[size_t(i + 1)] -= f * bx[size_t(i)];
    by[size_t(i + 1)] -= f * by[size_t(i)];
  }
  // Solves from the last row up, overwriting the vertices with control points; v[j + 1] is already
  // solved when row j reads it.
  for (int j = nv; j >= 1; --j) {
    const double nx = j < nv ? v[size_t(j + 1)].X : 0, ny = j < nv ? v[size_t(j + 1)].Y : 0;
    v[size_t(j)].X = (bx[size_t(j)] - upper[size_t(j)] * nx) / diag[size_t(j)];
    v[size_t(j)].Y = (by[size_t(j)] - upper[size_t(j)] * ny) / diag[size_t(j)];
  }
}

// T in 0..1 maps to b in 1..nv, and at most four vertices around b carry weight. With nv = 5 and T
// = 0.5, b is 3 and vertices 2, 3, 4 weigh 1/6, 2/3, 1/6. Builds the vertices first if a change
// has outdated them.
TBSplinePoint TBSpline::Value(double T) {
  if (NumPoints() < 2) return {};
  if (!FBuilt) Build();
  const int nv = FVertexCount;
  const double b = (nv - 1) * T + 1;
  // Limited before the conversion, which a parameter far outside 0..1 would overflow.
  const int c = b - 1 >= 0 ? int(std::min(b - 1, double(nv + 1))) : 0;
  TBSplinePoint result;
  for (int i = c; i <= std::min(c + 3, nv + 1); ++i) {
    const double d = std::fabs(i - b);
    double w;
    if (d < 1)
      w = 2.0 / 3 - d * d + d * d * d / 2;
    else if (d < 2)
      w = (2 - d) * (2 - d) * (2 - d) / 6;
    else
      continue;
    result.X += w * FVertices[size_t(i)].X;
    result.Y += w * FVertices[size_t(i)].Y;
  }
  return result;
}

// ---- TSmoothingFunction ----

TSmoothingFunction::TSmoothingFunction(TComponent* AOwner) : TJovFunction(AOwner) {
  SetUsesPeriod(false);
  SetSingleSource(true);
  InitPeriod(1);
}

void TSmoothingFunction::CalculateFromSource(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  if (!parent || !Source || RecalcSuspended()) return;
  // Cleared before the count is checked, so an empty source leaves the parent empty.
  parent->ClearKeepingStorage();
  const int n = Source->Count();
  if (n == 0) return;
  TBSpline spline;
  const TChartValueList* x = Source->NotMandatoryValueList();
  const TChartValueList* y = SourceValues(Source);
  for (int i = 0; i < n; ++i) spline.AddPoint(x->Value[size_t(i)], y->Value[size_t(i)]);
  spline.SetInterpolated(FInterpolate);
  // Multiplied in 64 bits so that a large factor cannot overflow before the cap. Ten points with
  // factor 4 give 40 fragments, hence 41 samples.
  spline.SetFragments(int(std::min<qint64>(qint64(n) * FFactor, TBSpline::MaxFragments)));
  const bool horizontal = parent->MandatoryValueList() == parent->XValues();
  const int fragments = spline.Fragments();
  std::vector<double> xs(size_t(fragments) + 1), ys(size_t(fragments) + 1);
  for (int k = 0; k <= fragments; ++k) {
    const TBSplinePoint p = spline.Value(fragments > 0 ? double(k) / fragments : 0);
    xs[size_t(k)] = p.X;
    ys[size_t(k)] = p.Y;
  }
  if (horizontal)
    parent->AddXYPoints(ys.data(), xs.data(), fragments + 1);
  else
    parent->AddXYPoints(xs.data(), ys.data(), fragments + 1);
}

void TSmoothingFunction::SetFactor(int Value) {
  // Clamped before the comparison, so passing 0 when the factor is already 1 recomputes nothing.
  Value = std::max(1, Value);
  if (FFactor == Value) return;
  FFactor = Value;
  Recompute();
}

void TSmoothingFunction::SetInterpolate(bool Value) {
  if (FInterpolate == Value) return;
  FInterpolate = Value;
  Recompute();
}

void TSmoothingFunction::Assign(TPersistent* Source) {
  if (auto* f = qobject_cast<TSmoothingFunction*>(Source)) {
    // Written straight to the fields, without the Recompute the setters would make for each.
    FFactor = f->FFactor;
    FInterpolate = f->FInterpolate;
  }
  TJovFunction::Assign(Source);
}

// ---- Registration ----

void InitializeJovSpline() {
  RegisterFunctionType(&TSmoothingFunction::staticMetaObject, &MsgFunctionSmoothing, &MsgGalleryPageExtended,
                       1);
}

// Must name the same meta-object that InitializeJovSpline registers.
void FinalizeJovSpline() { UnregisterFunctionTypes({&TSmoothingFunction::staticMetaObject}); }
