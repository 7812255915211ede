// The contour series: levels (automatic or by hand), the tracing of each cell split in
// four triangles around its centre, the joining of the pieces into polylines, the
// drawing in 2D (smoothed on demand) and in 3D, and the hit test on a level line.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "JovConst.h"
#include "JovProcs.h"
#include "JovQenCo.h"
#include "JovSpline.h"
#include "JovSurfa.h"

// ---- TContourLevel ----

TContourLevel::TContourLevel(TCollection* Collection) : TCollectionItem(Collection) { ManualChange(); }

TContourLevel::~TContourLevel() {
  if (TContourSeries* s = Series(); s && !s->CreatingLevels()) {
    s->LevelsEditedByHand();
    if (!s->AutomaticLevels()) s->Repaint();
  }
  delete FPen;
}

TContourSeries* TContourLevel::Series() const {
  auto* levels = qobject_cast<TContourLevels*>(Collection());
  return levels ? levels->Series() : nullptr;
}

void TContourLevel::ManualChange() {
  if (TContourSeries* s = Series()) s->LevelsEditedByHand();
}

void TContourLevel::SetUpToValue(double Value) {
  ManualChange();
  if (FUpToValue == Value) return;
  FUpToValue = Value;
  if (TContourSeries* s = Series()) s->Repaint();
}

void TContourLevel::SetColor(TColor Value) {
  ManualChange();
  if (FPen) FPen->SetColor(Value);
  if (FColor == Value) return;
  FColor = Value;
  if (TContourSeries* s = Series()) s->Repaint();
}

TChartPen* TContourLevel::Pen() {
  if (!FPen) {
    ManualChange();
    TContourSeries* s = Series();
    FPen = new TChartPen([s](TObject*) {
      if (s) s->Repaint();
    });
    FPen->SetColor(FColor);
  }
  return FPen;
}

void TContourLevel::SetPen(TChartPen* Value) {
  if (!Value) {
    delete FPen;
    FPen = nullptr;
    if (TContourSeries* s = Series()) s->Repaint();
    return;
  }
  Pen()->Assign(Value);
}

void TContourLevel::Assign(TPersistent* Source) {
  auto* l = qobject_cast<TContourLevel*>(Source);
  if (!l) {
    TCollectionItem::Assign(Source);
    return;
  }
  FColor = l->FColor;
  FUpToValue = l->FUpToValue;
  if (!l->FPen) {
    delete FPen;
    FPen = nullptr;
  } else {
    Pen()->Assign(l->FPen);
  }
}

std::vector<TPoint> TContourLevel::SegmentPoints(int Segment) const {
  std::vector<TPoint> out;
  TContourSeries* s = Series();
  if (!s || Segment < 0 || Segment >= SegmentCount() || !s->ParentChart()) return out;
  const TChartAxis* h = s->GetHorizAxis();
  const TChartAxis* v = s->ParentChart()->View3D() ? s->ParentChart()->DepthAxis() : s->GetVertAxis();
  const TLevelSegment& seg = Segments[size_t(Segment)];
  out.reserve(seg.size());
  for (const TContourPoint& p : seg) out.push_back(TPoint(h->ValueToPixel(p.X), v->ValueToPixel(p.Z)));
  return out;
}

bool TContourLevel::SegmentClicked(int X, int Y, int& PointIndex, int Segment) const {
  TContourSeries* s = Series();
  if (!s || !s->ParentChart() || !s->ParentChart()->Canvas()) return false;
  if (s->ParentChart()->View3D()) s->ParentChart()->Canvas()->UnprojectPoint(X, Y, s->StartZ());
  const std::vector<TPoint> pts = SegmentPoints(Segment);
  for (size_t i = 0; i + 1 < pts.size(); ++i)
    if (PointNearSegment(TPoint(X, Y), pts[i], pts[i + 1], 0)) {
      PointIndex = int(i);
      return true;
    }
  return false;
}

bool TContourLevel::Clicked(int X, int Y, int& SegmentIndex, int& PointIndex) const {
  for (int i = 0; i < SegmentCount(); ++i)
    if (SegmentClicked(X, Y, PointIndex, i)) {
      SegmentIndex = i;
      return true;
    }
  return false;
}

// ---- TContourLevels ----

TContourLevels::TContourLevels(TContourSeries* Series)
    : TOwnedCollection(Series, &TContourLevel::staticMetaObject), FSeries(Series) {}

int TContourLevels::Clicked(int X, int Y, int& SegmentIndex, int& PointIndex) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->Clicked(X, Y, SegmentIndex, PointIndex)) return i;
  return -1;
}

// ---- TSmoothPoints ----

void TSmoothPoints::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TSmoothPoints*>(Source))
    FActive = s->FActive;
  else
    TPersistent::Assign(Source);
}

void TSmoothPoints::SetActive(bool Value) {
  FActive = Value;
  if (FSeries) FSeries->Repaint();
}

void TSmoothPoints::SetInterpolate(bool Value) {
  FInterpolate = Value;
  if (FSeries) FSeries->Repaint();
}

void TSmoothPoints::SetFactor(int Value) {
  if (Value < 1) throw ChartException(Format(MsgIncorrectValueReason, {QStringLiteral("the factor must be 1 or more")}));
  if (Value == FFactor) return;
  FFactor = Value;
  if (FSeries) FSeries->Repaint();
}

std::vector<TPoint> TSmoothPoints::Smooth(const std::vector<TPoint>& Points) const {
  TBSpline spline;
  for (const TPoint& p : Points) spline.AddPoint(p.X, p.Y);
  spline.SetInterpolated(FInterpolate);
  spline.SetFragments(int(std::min<int64_t>(int64_t(Points.size()) * FFactor, 1 << 20)));
  const int f = spline.Fragments();
  std::vector<TPoint> out;
  if (f <= 0) return Points;
  out.reserve(size_t(f) + 1);
  for (int j = 0; j <= f; ++j) {
    const TBSplinePoint p = spline.Value(double(j) / f);
    out.push_back(TPoint(int(std::nearbyint(p.X)), int(std::nearbyint(p.Y))));
  }
  return out;
}

// ---- Tracing ----

namespace {

constexpr double JoinTolerance = 0.001;

// Where a piece's end lies in the grid: a cell edge, corner, centre or diagonal. Each
// place has one slot, shared by the cells that meet there; Tag is the grid line (edges
// and corners along a row of nodes), the cell row (vertical edges) or the cell (centre
// and diagonals) the slot stands for now, so slots are reused without being emptied.
struct TSlotRef {
  int Id;
  int Tag;
};

// Joins line pieces into polylines. An end is looked up only in the slot of its place
// in the grid, since the cells meeting at an edge compute the same crossing there; no
// search over the points. Polylines are chains of nodes in one pool, so that growing,
// joining and reversing move no points.
class TPieceJoiner {
 public:
  // Slots, column by column so that a cell reads few cache lines: the horizontal edges
  // and corners of two node rows and the vertical edge of the cell row; then the centre
  // and the four diagonals of the one cell being traced, as a cell's pieces of a level
  // come one after the other. Starting empties the joiner and keeps the room its pools
  // have grown to.
  void Start(int Columns) {
    FWidth = Columns + 2;
    FSlots.assign(size_t(FWidth) * 5 + 5, TSlot{-1, -1});
    FEnds.clear();
    FFree = -1;
    FPoints.clear();
    FLinks.clear();
    FLines.clear();
  }
  TSlotRef HorizEdge(int Line, int Col) const { return {5 * Col + (Line & 1), Line}; }
  TSlotRef Corner(int Line, int Col) const { return {5 * Col + 2 + (Line & 1), Line}; }
  TSlotRef VertEdge(int Row, int Col) const { return {5 * Col + 4, Row}; }
  TSlotRef Centre(int Row, int Col) const { return {5 * FWidth, Row * FWidth + Col}; }
  TSlotRef Diagonal(int Row, int Col, int K) const { return {5 * FWidth + 1 + K, Row * FWidth + Col}; }

  // Inlined at its one call: the points then stay in registers (passed by value, they
  // were stored in halves and read back whole, which stalls).
  [[gnu::always_inline]] void Add(TContourPoint A, TSlotRef SA, TContourPoint B, TSlotRef SB) {
    int bestLine = -1, bestCase = -1;
    double bestDist = 0;
    // The four distances in order: A-start, B-start, A-end, B-end.
    auto consider = [&](const TContourPoint& P, TSlotRef S, bool IsB) {
      const TSlot& slot = FSlots[size_t(S.Id)];
      if (slot.Tag != S.Tag) return;
      for (int n = slot.Head; n >= 0; n = FEnds[size_t(n)].Next) {
        const int end = FEnds[size_t(n)].End;
        const int line = end >> 1;
        const bool atEnd = end & 1;
        const TContourPoint& e = FEnds[size_t(n)].Point;
        const double d = std::abs(e.X - P.X) + std::abs(e.Z - P.Z);
        if (d > JoinTolerance) continue;
        const int c = (atEnd ? 2 : 0) + (IsB ? 1 : 0);
        if (bestLine < 0 || line < bestLine || (line == bestLine && (d < bestDist || (d == bestDist && c > bestCase)))) {
          bestLine = line;
          bestCase = c;
          bestDist = d;
        }
      }
    };
    consider(A, SA, false);
    consider(B, SB, true);
    if (bestLine < 0) {
      const int line = int(FLines.size());
      const int a = NewNode(A), b = NewNode(B);
      Link(a, b);
      FLines.push_back({a, b, 2, SA, SB, true});
      Insert(SA, line * 2, A);
      Insert(SB, line * 2 + 1, B);
      return;
    }
    const bool atEnd = bestCase >= 2;
    const TContourPoint q = (bestCase & 1) ? A : B;  // the other end of the piece
    const TSlotRef qs = (bestCase & 1) ? SA : SB;
    const int node = NewNode(q);
    TLine& l = FLines[size_t(bestLine)];
    int& tip = atEnd ? l.Tail : l.Head;
    TSlotRef& tipSlot = atEnd ? l.EndSlot : l.StartSlot;
    Remove(tipSlot, bestLine * 2 + atEnd);
    Link(tip, node);
    tip = node;
    ++l.Count;
    tipSlot = qs;
    Insert(qs, bestLine * 2 + atEnd, q);
    MergeAt(bestLine, atEnd, q, qs);
  }

  // The polylines into Out, each in a vector taken from the back of Spare when there is
  // one (its room is reused). The links, small, are followed first to give each node its
  // place; the points are then read straight through in the order they were made, as
  // a polyline's nodes lie scattered over the whole tracing's pool.
  void Take(TLevelSegments& Out, std::vector<TLevelSegment>& Spare, std::vector<TContourPoint*>& Place) const {
    constexpr size_t LinksPerLine = 64 / sizeof(unsigned);
    for (size_t n = 0; n < FLinks.size(); n += LinksPerLine) __builtin_prefetch(&FLinks[n]);
    Place.assign(FPoints.size(), nullptr);  // the dropped ends of joined polylines keep none
    for (const TLine& l : FLines) {
      if (!l.Alive) continue;
      TLevelSegment seg;
      if (!Spare.empty()) {
        seg = std::move(Spare.back());
        Spare.pop_back();
      }
      seg.resize(size_t(l.Count));
      TContourPoint* to = seg.data();
      for (unsigned prev = 0, cur = unsigned(l.Head) + 1; cur != 0;) {
        Place[cur - 1] = to++;
        const unsigned next = FLinks[cur - 1] ^ prev;
        prev = cur;
        cur = next;
      }
      Out.push_back(std::move(seg));  // the points stay where they are
    }
    for (size_t n = 0; n < FPoints.size(); ++n)
      if (Place[n]) *Place[n] = FPoints[n];
  }

 private:
  struct TSlot {
    int Tag;
    int Head;  // list of the ends lying there
  };
  // An end lying in a slot, with its point (the point of the polyline's end node while
  // the end is listed), read there without going through the polyline.
  struct TEnd {
    int End;  // polyline * 2, + 1 for its end
    int Next;
    TContourPoint Point;
  };
  struct TLine {
    int Head, Tail;
    int Count;  // of nodes
    TSlotRef StartSlot, EndSlot;
    bool Alive;
  };

  [[gnu::always_inline]] int NewNode(const TContourPoint& P) {
    FPoints.push_back(P);
    FLinks.push_back(0);
    return int(FPoints.size()) - 1;
  }
  // Links the end nodes A and B (each with at most one neighbour).
  void Link(int A, int B) {
    FLinks[size_t(A)] ^= unsigned(B) + 1;
    FLinks[size_t(B)] ^= unsigned(A) + 1;
  }
  [[gnu::always_inline]] void Insert(TSlotRef S, int End, const TContourPoint& P) {
    TSlot& slot = FSlots[size_t(S.Id)];
    if (slot.Tag > S.Tag) return;  // a place the tracing has left behind
    if (slot.Tag != S.Tag) slot = {S.Tag, -1};
    int e;
    if (FFree >= 0) {
      e = FFree;
      FFree = FEnds[size_t(e)].Next;
      FEnds[size_t(e)] = {End, slot.Head, P};
    } else {
      e = int(FEnds.size());
      FEnds.push_back({End, slot.Head, P});
    }
    slot.Head = e;
  }
  void Remove(TSlotRef S, int End) {
    TSlot& slot = FSlots[size_t(S.Id)];
    if (slot.Tag != S.Tag) return;
    int* link = &slot.Head;
    while (*link >= 0 && FEnds[size_t(*link)].End != End) link = &FEnds[size_t(*link)].Next;
    if (*link < 0) return;
    const int e = *link;
    *link = FEnds[size_t(e)].Next;
    FEnds[size_t(e)].Next = FFree;
    FFree = e;
  }
  // Another polyline that touches the new end of Line is joined into it.
  void MergeAt(int Line, bool AtEnd, const TContourPoint& Q, TSlotRef QS) {
    int other = -1;
    bool otherAtEnd = false;
    const TSlot& slot = FSlots[size_t(QS.Id)];
    for (int n = slot.Head; n >= 0; n = FEnds[size_t(n)].Next) {
      const int end = FEnds[size_t(n)].End;
      const int line = end >> 1;
      if (line == Line) continue;
      const bool e = end & 1;
      const TContourPoint& p = FEnds[size_t(n)].Point;
      if (std::abs(p.X - Q.X) > JoinTolerance || std::abs(p.Z - Q.Z) > JoinTolerance) continue;
      if (other < 0 || line < other || (line == other && !e)) {
        other = line;
        otherAtEnd = e;
      }
    }
    if (other < 0) return;
    TLine& o = FLines[size_t(other)];
    Remove(o.StartSlot, other * 2);
    Remove(o.EndSlot, other * 2 + 1);
    // The touching end of the other polyline is dropped (the shared point is kept once);
    // its far end becomes this one's end.
    const int touch = otherAtEnd ? o.Tail : o.Head, far = otherAtEnd ? o.Head : o.Tail;
    const TSlotRef farSlot = otherAtEnd ? o.StartSlot : o.EndSlot;
    const int inner = int(FLinks[size_t(touch)]) - 1;  // an end has one neighbour
    TLine& l = FLines[size_t(Line)];
    int& tip = AtEnd ? l.Tail : l.Head;
    TSlotRef& tipSlot = AtEnd ? l.EndSlot : l.StartSlot;
    Remove(tipSlot, Line * 2 + AtEnd);
    FLinks[size_t(inner)] ^= unsigned(touch) + 1;  // unlinked from the dropped end
    Link(inner, tip);
    tip = far;
    l.Count += o.Count - 1;
    tipSlot = farSlot;
    Insert(farSlot, Line * 2 + AtEnd, FPoints[size_t(far)]);
    o.Alive = false;
  }

  int FWidth = 0;
  std::vector<TSlot> FSlots;
  std::vector<TEnd> FEnds;
  int FFree = -1;
  std::vector<TContourPoint> FPoints;
  // The neighbours of each node along its polyline, + 1 each and xor-ed (0 stands for
  // none), apart from the points: reading a polyline out follows these alone, without
  // a branch on the direction.
  std::vector<unsigned> FLinks;
  std::vector<TLine> FLines;
};

// The CONREC case of a triangle from the signs of its vertices (m, centre, m + 1).
constexpr int CaseTable[3][3][3] = {{{0, 0, 8}, {0, 2, 5}, {7, 6, 9}},
                                    {{0, 3, 4}, {1, 3, 1}, {4, 3, 0}},
                                    {{9, 6, 7}, {5, 2, 0}, {8, 0, 0}}};

// The cases of a cell's four triangles, four bits each (triangle 1 lowest), from the
// signs of its five vertices as one number: the sum of (sign + 1) * 3^vertex, centre
// being vertex 0.
constexpr auto CellCases = [] {
  std::array<uint16_t, 243> cases{};
  for (int code = 0; code < 243; ++code) {
    int digit[5];
    for (int i = 0, c = code; i < 5; ++i, c /= 3) digit[i] = c % 3;
    for (int m = 1; m <= 4; ++m)
      cases[size_t(code)] |= uint16_t(CaseTable[digit[m]][digit[0]][digit[m == 4 ? 1 : m + 1]] << (4 * (m - 1)));
  }
  return cases;
}();

// The sign of V, + 1.
int SignDigit(double V) { return (V > 0) - (V < 0) + 1; }

}  // namespace

// What the tracing keeps from one drawing to the next: the joiners' pools, the
// polylines' vectors, the levels in ascending order.
class TContourTracer {
 public:
  std::vector<TPieceJoiner> Joiners;
  std::vector<TLevelSegment> Spare;
  std::vector<double> Values;  // ascending
  std::vector<int> LevelOf;    // the level of each value
  std::vector<std::pair<double, int>> Sorted;
  std::vector<TContourPoint*> Place;
};

void TContourSeries::TraceLevels() {
  const int nLevels = FLevels->Count();
  if (!FTracer) FTracer = std::make_unique<TContourTracer>();
  TContourTracer& t = *FTracer;
  // The last polylines' vectors, last first, so that each level takes its own back.
  t.Spare.clear();
  for (int i = nLevels - 1; i >= 0; --i) {
    TLevelSegments& segs = FLevels->Items(i)->Segments;
    for (auto it = segs.rbegin(); it != segs.rend(); ++it) t.Spare.push_back(std::move(*it));
    segs.clear();
  }
  if (Count() == 0 || nLevels == 0) {
    t.Spare.clear();
    return;
  }
  XStep = ZStep = 1;
  // The range test needs the levels in ascending order whatever order they were given in.
  std::vector<std::pair<double, int>>& sorted = t.Sorted;
  sorted.clear();
  for (int i = 0; i < nLevels; ++i) sorted.emplace_back(FLevels->Items(i)->UpToValue(), i);
  std::sort(sorted.begin(), sorted.end());
  t.Values.clear();
  t.LevelOf.clear();
  for (const auto& [value, level] : sorted) {
    t.Values.push_back(value);
    t.LevelOf.push_back(level);
  }
  const double* values = t.Values.data();
  const double* const valuesEnd = values + nLevels;
  const double lowest = values[0], highest = values[nLevels - 1];
  // The first level at or above a cell's lowest corner is most often the last cell's:
  // it is tried before the search. Not with a level that is not a number, as the order
  // of the search matters then.
  const bool hinted = std::none_of(values, valuesEnd, [](double v) { return std::isnan(v); });
  int hint = 0;
  t.Joiners.resize(size_t(nLevels));
  std::vector<TPieceJoiner>& joiners = t.Joiners;
  for (int i = 0; i < nLevels; ++i) joiners[size_t(i)].Start(FNumXValues);
  const double* xs = XValues()->Value.data();
  const double* ys = YValues()->Value.data();
  const double* zs = ZValues()->Value.data();
  double h[5], x[5], z[5];
  // The places of the five vertices (centre, then the corners) and of the sides: the
  // diagonal from the centre to corner k, and the edge from corner k to the next one.
  TSlotRef vs[5], diag[5], edge[5];
  const TPieceJoiner& places = joiners.front();
  for (int row = 1; row < FNumZValues; ++row) {
    // The corners of the cell (GetCellCorners with steps of 1): the right ones of a cell
    // are the left ones of the next.
    int c0, c1 = GridIndex(1, row), c2 = GridIndex(1, row + 1), c3;
    for (int col = 1; col < FNumXValues; ++col) {
      c0 = c1, c3 = c2;
      c1 = GridIndex(col + 1, row), c2 = GridIndex(col + 1, row + 1);
      // The next row's cells read this node's place: fetched now, so that a cell the
      // levels cross does not wait for it.
      if (c2 >= 0) {
        __builtin_prefetch(xs + c2);
        __builtin_prefetch(zs + c2);
      }
      if (c0 < 0 || c1 < 0 || c2 < 0 || c3 < 0) continue;
      const double h1 = ys[c0], h2 = ys[c1], h3 = ys[c2], h4 = ys[c3];
      // A corner with no real value has no place for a line to cross: the cell is left
      // as a missing node leaves it.
      if (!(std::isfinite(h1) && std::isfinite(h2) && std::isfinite(h3) && std::isfinite(h4))) continue;
      // As std::min and std::max of the four (the first of equal ones).
      double dmin = h1, dmax = h1;
      if (h2 < dmin) dmin = h2;
      if (h3 < dmin) dmin = h3;
      if (h4 < dmin) dmin = h4;
      if (dmax < h2) dmax = h2;
      if (dmax < h3) dmax = h3;
      if (dmax < h4) dmax = h4;
      if (dmin > highest || dmax < lowest) continue;
      if (!hinted || (hint > 0 && !(values[hint - 1] < dmin)) || (hint < nLevels && values[hint] < dmin))
        hint = int(std::lower_bound(values, valuesEnd, dmin) - values);
      const int first = hint;
      if (first == nLevels || values[first] > dmax) continue;  // between two levels
      const double x0 = xs[c0], x1 = xs[c1], z0 = zs[c0], z1 = zs[c3];
      x[1] = x0, z[1] = z0;
      x[2] = x1, z[2] = z0;
      x[3] = x1, z[3] = z1;
      x[4] = x0, z[4] = z1;
      x[0] = (x0 + x1) / 2, z[0] = (z0 + z1) / 2;
      vs[0] = places.Centre(row, col);
      vs[1] = places.Corner(row, col);
      vs[2] = places.Corner(row, col + 1);
      vs[3] = places.Corner(row + 1, col + 1);
      vs[4] = places.Corner(row + 1, col);
      for (int k = 1; k <= 4; ++k) diag[k] = places.Diagonal(row, col, k - 1);
      edge[1] = places.HorizEdge(row, col);
      edge[2] = places.VertEdge(row, col + 1);
      edge[3] = places.HorizEdge(row + 1, col);
      edge[4] = places.VertEdge(row, col);
      const double centre = (h1 + h2 + h3 + h4) / 4;
      for (int k = first; k < nLevels && values[k] <= dmax; ++k) {
        const double v = values[k];
        // A cell lying wholly on the level has no line through it, only a flat area.
        if (dmin == v && dmax == v) continue;
        h[0] = centre - v, h[1] = h1 - v, h[2] = h2 - v, h[3] = h3 - v, h[4] = h4 - v;
        unsigned cases = CellCases[size_t(SignDigit(h[0]) +
                                          3 * (SignDigit(h[1]) + 3 * (SignDigit(h[2]) + 3 * (SignDigit(h[3]) + 3 * SignDigit(h[4])))))];
        TPieceJoiner& joiner = joiners[size_t(t.LevelOf[size_t(k)])];
        auto sect = [&](int a, int b) {
          return TContourPoint{(h[b] * x[a] - h[a] * x[b]) / (h[b] - h[a]), (h[b] * z[a] - h[a] * z[b]) / (h[b] - h[a])};
        };
        auto vert = [&](int a) { return TContourPoint{x[a], z[a]}; };
        for (int m = 1; cases != 0; ++m, cases >>= 4) {
          // Triangle (m, centre, m + 1): its sides are the diagonals m and m + 1 and edge m.
          const int m1 = m, m2 = 0, m3 = m == 4 ? 1 : m + 1;
          const TSlotRef d1 = diag[m1], d3 = diag[m3], e = edge[m1];
          TContourPoint a, b;
          TSlotRef sa, sb;
          switch (cases & 15) {
            case 1: a = vert(m1), sa = vs[m1], b = vert(m2), sb = vs[m2]; break;
            case 2: a = vert(m2), sa = vs[m2], b = vert(m3), sb = vs[m3]; break;
            case 3: a = vert(m3), sa = vs[m3], b = vert(m1), sb = vs[m1]; break;
            case 4: a = vert(m1), sa = vs[m1], b = sect(m2, m3), sb = d3; break;
            case 5: a = vert(m2), sa = vs[m2], b = sect(m3, m1), sb = e; break;
            case 6: a = vert(m3), sa = vs[m3], b = sect(m1, m2), sb = d1; break;
            case 7: a = sect(m1, m2), sa = d1, b = sect(m2, m3), sb = d3; break;
            case 8: a = sect(m2, m3), sa = d3, b = sect(m3, m1), sb = e; break;
            case 9: a = sect(m3, m1), sa = e, b = sect(m1, m2), sb = d1; break;
            default: continue;
          }
          joiner.Add(a, sa, b, sb);
        }
      }
    }
  }
  for (int i = 0; i < nLevels; ++i) joiners[size_t(i)].Take(FLevels->Items(i)->Segments, t.Spare, t.Place);
  t.Spare.clear();
}

// ---- TContourSeries ----

TContourSeries::TContourSeries(TComponent* AOwner) : TCustom3DGridSeries(AOwner) {
  FLevels = new TContourLevels(this);
  FSmoothing = new TSmoothPoints(this);
  SetColorEachPoint(true);
}

TContourSeries::~TContourSeries() {
  FCreatingLevels = true;
  delete FLevels;
  FLevels = nullptr;
}

void TContourSeries::Assign(TPersistent* Source) {
  if (auto* c = qobject_cast<TContourSeries*>(Source); c && c != this) {
    FCreatingLevels = true;
    FLevels->Assign(c->FLevels);
    FCreatingLevels = false;
    FAutomaticLevels = c->FAutomaticLevels;
    FNumLevels = c->FNumLevels;
    FYPosition = c->FYPosition;
    FYPositionLevel = c->FYPositionLevel;
  }
  TCustom3DGridSeries::Assign(Source);
}

void TContourSeries::SetNumLevels(int Value) {
  if (FNumLevels == Value) return;
  FNumLevels = Value;
  if (FAutomaticLevels) {
    FCreatingLevels = true;
    FLevels->Clear();
    FCreatingLevels = false;
    FAutomaticLevels = true;
  }
  Repaint();
}

void TContourSeries::CreateAutoLevels() {
  if (!FAutomaticLevels || FNumLevels <= 0) return;
  FCreatingLevels = true;
  TCustomAxisPanel* chart = ParentChart();
  const bool oldRepaint = chart ? chart->AutoRepaint() : false;
  if (chart) chart->SetAutoRepaint(false);
  const int n = FNumLevels;
  const double ymin = Count() ? YValues()->MinValue() : 0, ymax = Count() ? YValues()->MaxValue() : 0;
  const double r = ymax - ymin;
  FLevels->Clear();
  for (int b = 0; b < n; ++b) {
    TContourLevel* level = FLevels->AddLevel();
    double value = ymin + (r / n) * b;
    // A level past the last point has no point colour to take: it takes its value's.
    TColor color = ColorEachPoint() && b < Count() ? GetValueColor(b) : GetValueColorValue(value);
    if (OnGetLevel) OnGetLevel(this, b, value, color);
    level->SetUpToValue(value);
    level->SetColor(color);
  }
  if (chart) chart->SetAutoRepaint(oldRepaint);
  FCreatingLevels = false;
}

void TContourSeries::PrepareForDrawing() {
  TCustom3DGridSeries::PrepareForDrawing();
  CreateAutoLevels();
}

void TContourSeries::DrawVisiblePoints() {
  TCustomAxisPanel* chart = ParentChart();
  if (Count() == 0 || !chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  canvas->SetBackgroundMode(cbmTransparent);
  TraceLevels();
  const bool is3D = chart->View3D();
  int height = is3D ? YValueToScreen(FYPosition) : 0;
  const TChartAxis* h = GetHorizAxis();
  const TChartAxis* d = chart->DepthAxis();
  for (int i = 0; i < FLevels->Count(); ++i) {
    TContourLevel* level = FLevels->Items(i);
    canvas->SelectPenColor(level->OwnPen() ? level->OwnPen() : Pen(), level->Color());
    if (is3D && FYPositionLevel) height = YValueToScreen(level->UpToValue());
    if (OnBeforeDrawLevel) OnBeforeDrawLevel(this, i);
    for (int s = 0; s < level->SegmentCount(); ++s) {
      const TLevelSegment& seg = level->Segments[size_t(s)];
      if (seg.empty()) continue;
      if (is3D) {
        canvas->MovePenTo3D(h->ValueToPixel(seg[0].X), height, d->ValueToPixel(seg[0].Z));
        for (size_t k = 1; k < seg.size(); ++k)
          canvas->DrawLineTo3D(h->ValueToPixel(seg[k].X), height, d->ValueToPixel(seg[k].Z));
      } else {
        std::vector<TPoint> pts = level->SegmentPoints(s);
        if (FSmoothing->Active()) pts = FSmoothing->Smooth(pts);
        canvas->DrawPolyline(pts.data(), int(pts.size()) - 1);
      }
    }
  }
}

TColor TContourSeries::LegendItemColor(int LegendIndex) const {
  const int i = FLevels->Count() - 1 - LegendIndex;
  return i >= 0 && i < FLevels->Count() ? FLevels->Items(i)->Color() : SeriesColor();
}

QString TContourSeries::LegendItemText(int LegendIndex, TLegendTextStyle Style) {
  Q_UNUSED(Style)
  const int i = FLevels->Count() - 1 - LegendIndex;
  return i >= 0 && i < FLevels->Count() ? FormatFloat(ValueFormat(), FLevels->Items(i)->UpToValue()) : QString();
}

double TContourSeries::YMaximum() {
  return ParentChart() && !ParentChart()->View3D() ? ZValues()->MaxValue() : TCustom3DGridSeries::YMaximum();
}

double TContourSeries::YMinimum() {
  return ParentChart() && !ParentChart()->View3D() ? ZValues()->MinValue() : TCustom3DGridSeries::YMinimum();
}

int TContourSeries::Clicked(int X, int Y) {
  int segment = -1, point = -1;
  return FLevels->Clicked(X, Y, segment, point);
}

void TContourSeries::SetupForGallery(bool Colored) {
  TCustom3DGridSeries::SetupForGallery(Colored);
  if (!Colored) SetSeriesColor(TColor(0x808080));
}

int TContourSeries::AddSamplePoints(int NumValues) {
  const int n = TCustom3DGridSeries::AddSamplePoints(NumValues);
  if (Count() > 0) SetYPosition((YValues()->MinValue() + YValues()->MaxValue()) / 2);
  return n;
}

void TContourSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  TCustom3DPaletteSeries::ListSubGalleryStyles(Proc);
  Proc(MsgSubGalleryColors);
  Proc(MsgSubGalleryPositions);
}

void TContourSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* c = qobject_cast<TContourSeries*>(Series);
  if (c && Index == 2)
    c->SetColorEachPoint(true);
  else if (c && Index == 3)
    c->SetYPositionLevel(true);
  else
    TCustom3DGridSeries::ApplySubGalleryStyle(Series, Index);
}
