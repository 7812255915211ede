// The contour series: levels (automatic or by hand), the tracing of each cell split in
// four triangles around its centre, the joining of the pieces into polylines, the
// drawing in 2D (smoothed on demand) and in 3D, and the hit test on a level line.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "JovConst.h"
#include "JovProcs.h"
#include "JovQenCo.h"
#include "JovSpline.h"
#include "JovSurfa.h"

// ---- TContourLevel ----

TContourLevel::TContourLevel(TCollection* Collection) : TCollectionItem(Collection) { ManualChange(); }

// The series hears of the removal unless it is clearing or rebuilding its levels itself, when
// CreatingLevels is set. AutomaticLevels is read after LevelsEditedByHand, so the repaint depends
// on the state that call leaves.
TContourLevel::~TContourLevel() {
  if (TContourSeries* s = Series(); s && !s->CreatingLevels()) {
    s->LevelsEditedByHand();
    if (!s->AutomaticLevels()) s->Repaint();
  }
  delete FPen;
}

// Null when the level has no collection, or one that is not a TContourLevels. Such a level can
// still hold values, so callers test the result before they use it.
TContourSeries* TContourLevel::Series() const {
  auto* levels = qobject_cast<TContourLevels*>(Collection());
  return levels ? levels->Series() : nullptr;
}

void TContourLevel::ManualChange() {
  if (TContourSeries* s = Series()) s->LevelsEditedByHand();
}

void TContourLevel::SetUpToValue(double Value) {
  // The edit is reported before the test for equality, so setting the value a level already has
  // still counts as an edit by hand.
  ManualChange();
  if (FUpToValue == Value) return;
  FUpToValue = Value;
  if (TContourSeries* s = Series()) s->Repaint();
}

void TContourLevel::SetColor(TColor Value) {
  ManualChange();
  // The pen gets the colour before the early return, so a pen whose colour was changed on its own
  // falls back in line even when FColor stays the same.
  if (FPen) FPen->SetColor(Value);
  if (FColor == Value) return;
  FColor = Value;
  if (TContourSeries* s = Series()) s->Repaint();
}

// The pen is made on the first call, so merely asking for it gives the level a pen of its own and
// counts as an edit by hand. It starts in the level's colour, and its change handler repaints the
// series the level belonged to at that moment.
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
  // Null drops the level's own pen, and DrawVisiblePoints then falls back on the series' pen. Any
  // other pen is copied into the level's own, so the caller keeps ownership of Value.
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
  // The fields are written directly, without the setters, so copying the colour and value neither
  // reports an edit nor repaints. The pen is copied by content, since each level deletes its own.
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
  // A bad index, a level without a series or a series without a chart gives an empty list, which
  // SegmentClicked takes as a miss.
  if (!s || Segment < 0 || Segment >= SegmentCount() || !s->ParentChart()) return out;
  const TChartAxis* h = s->GetHorizAxis();
  // Segments are stored in axis values, not pixels, so they are converted anew at each call. The
  // grid's Z runs along the depth axis in 3D and along the vertical axis in 2D; YMaximum and
  // YMinimum follow the same rule.
  const TChartAxis* v = s->ParentChart()->View3D() ? s->ParentChart()->DepthAxis() : s->GetVertAxis();
  const TLevelSegment& seg = Segments[size_t(Segment)];
  out.reserve(seg.size());
  for (const TContourPoint& p : seg) out.push_back(TPoint(h->ValueToPixel(p.X), v->ValueToPixel(p.Z)));
  return out;
}

bool TContourLevel::SegmentClicked(int X, int Y, int& PointIndex, int Segment) const {
  TContourSeries* s = Series();
  if (!s || !s->ParentChart() || !s->ParentChart()->Canvas()) return false;
  // X and Y are this call's own copies, so the next segment tried by Clicked starts again from the
  // raw mouse position.
  if (s->ParentChart()->View3D()) s->ParentChart()->Canvas()->UnprojectPoint(X, Y, s->StartZ());
  const std::vector<TPoint> pts = SegmentPoints(Segment);
  // Written as i + 1 < size because size() - 1 would wrap round on an empty list. A list of fewer
  // than two points has no line to hit.
  for (size_t i = 0; i + 1 < pts.size(); ++i)
    if (PointNearSegment(TPoint(X, Y), pts[i], pts[i + 1], 0)) {
      PointIndex = int(i);
      return true;
    }
  return false;
}

// The first segment hit wins, in stored order. On a miss both indexes keep the values the caller
// gave them.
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
  // Levels are tried in collection order, so where lines of two levels overlap the one with the
  // lower index is reported.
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

std::vector<TPoint> TSmoothPoints::Smooth(const std::vector<TPoint>& Points) const {
  TBSpline spline;
  for (const TPoint& p : Points) spline.AddPoint(p.X, p.Y);
  spline.SetInterpolated(FInterpolate);
  // The number of fragments grows with the number of points, so a long line keeps as much detail
  // per point as a short one.
  spline.SetFragments(int(Points.size()) * Factor);
  const int f = spline.Fragments();
  std::vector<TPoint> out;
  // Without fragments, as with an empty list, the points come back unchanged; the division by f
  // below needs this test.
  if (f <= 0) return Points;
  out.reserve(size_t(f) + 1);
  // Both ends are included, so f fragments give f + 1 points: with f = 20 the spline is read at 0,
  // 0.05 and so on up to 1. The results are rounded to whole pixels.
  for (int j = 0; j <= f; ++j) {
    const TBSplinePoint p = spline.Value(double(j) / f);
    out.push_back(TPoint(int(std::nearbyint(p.X)), int(std::nearbyint(p.Y))));
  }
  return out;
}

// ---- Tracing ----

namespace {

constexpr double JoinTolerance = 0.001;

// A polyline that grows at both ends without moving its points: the points before the
// first one stored, reversed, and the rest in order.
struct TPolyline {
  std::vector<TContourPoint> Front, Back;
  // Needs at least one point in the polyline. The joiner starts each with two and clears one only
  // when it marks it dead.
  const TContourPoint& front() const { return Front.empty() ? Back.front() : Front.back(); }
  const TContourPoint& back() const { return Back.empty() ? Front.front() : Back.back(); }
  size_t size() const { return Front.size() + Back.size(); }
  // Front is stored backwards: a line A, B that gets C and then D before its start holds Front =
  // {C, D} and Back = {A, B}. Then at(0) is D, at(1) is C and at(2) is A.
  const TContourPoint& at(size_t I) const { return I < Front.size() ? Front[Front.size() - 1 - I] : Back[I - Front.size()]; }
  void push_front(const TContourPoint& P) { Front.push_back(P); }
  void push_back(const TContourPoint& P) { Back.push_back(P); }
  void clear() {
    Front = {};
    Back = {};
  }
  TLevelSegment Take() {
    TLevelSegment out;
    out.reserve(size());
    out.assign(Front.rbegin(), Front.rend());
    out.insert(out.end(), Back.begin(), Back.end());
    return out;
  }
};

// Joins line pieces into polylines. Ends are found through a hash of 0.001-wide
// buckets, so that joining costs the same however many polylines a level has.
class TPieceJoiner {
 public:
  // Adds the piece A-B to the polyline it touches, or starts a new one. The piece lengthens a line
  // by one point, its far end, since the near end is already there within the tolerance. That new
  // end may in turn touch a second polyline, which MergeAt then joins.
  void Add(TContourPoint A, TContourPoint B) {
    int bestLine = -1, bestCase = -1;
    double bestDist = 0;
    // The four distances in order: A-start, B-start, A-end, B-end.
    auto consider = [&](const TContourPoint& P, bool IsB) {
      ForNear(P, [&](int End) {
        // End packs a polyline and one of its ends into a number: twice the index, plus 1 for the
        // last point. So 7 is the last point of polyline 3 and 6 its first.
        const int line = End >> 1;
        const bool atEnd = End & 1;
        const TContourPoint& e = atEnd ? FLines[size_t(line)].back() : FLines[size_t(line)].front();
        const double d = std::abs(e.X - P.X) + std::abs(e.Z - P.Z);
        if (d > JoinTolerance) return;
        const int c = (atEnd ? 2 : 0) + (IsB ? 1 : 0);
        // The lowest polyline index wins, then the smallest distance, then the highest case. The
        // result so does not depend on the order in which the buckets list their ends.
        if (bestLine < 0 || line < bestLine || (line == bestLine && (d < bestDist || (d == bestDist && c > bestCase)))) {
          bestLine = line;
          bestCase = c;
          bestDist = d;
        }
      });
    };
    consider(A, false);
    consider(B, true);
    // Nothing touches the piece, so it becomes a polyline of its own with both ends open and in
    // the table.
    if (bestLine < 0) {
      const int line = int(FLines.size());
      FLines.push_back(TPolyline{{}, {A, B}});
      FAlive.push_back(1);
      FStartOpen.push_back(1);
      FEndOpen.push_back(1);
      FOpen.push_back(line);
      Insert(A, line * 2);
      Insert(B, line * 2 + 1);
      return;
    }
    TPolyline& l = FLines[size_t(bestLine)];
    const bool atEnd = bestCase >= 2;
    const TContourPoint q = (bestCase & 1) ? A : B;  // the other end of the piece
    if (atEnd) {
      // The old end must leave the table before the point is added, because Remove finds it by its
      // coordinates. From here on it is an inner point that no piece may join.
      Remove(l.back(), bestLine * 2 + 1);
      l.push_back(q);
      Insert(q, bestLine * 2 + 1);
    } else {
      Remove(l.front(), bestLine * 2);
      l.push_front(q);
      Insert(q, bestLine * 2);
    }
    MergeAt(bestLine, atEnd, q);
  }

  // Ends lower than Z can meet no later piece: they leave the table, which so stays
  // about two rows of the grid in size.
  void Prune(double Z) {
    // The margin is twice the tolerance, so an end that a piece starting at Z could still touch is
    // kept: with Z = 5, ends below 4.998 are closed. Closing is final, which needs calls with a Z
    // that does not fall from one to the next.
    const double limit = Z - 2 * JoinTolerance;
    size_t k = 0;
    for (int line : FOpen) {
      if (!FAlive[size_t(line)]) continue;
      const TPolyline& l = FLines[size_t(line)];
      if (FStartOpen[size_t(line)] && l.front().Z < limit) FStartOpen[size_t(line)] = 0;
      if (FEndOpen[size_t(line)] && l.back().Z < limit) FEndOpen[size_t(line)] = 0;
      // The list is compacted in place; k cannot overtake the reading position. A polyline with
      // both ends closed leaves it but stays in FLines for Take.
      if (FStartOpen[size_t(line)] || FEndOpen[size_t(line)]) FOpen[k++] = line;
    }
    FOpen.resize(k);
    // Only the slots taken since the last pruning are emptied, not the whole table.
    for (size_t i : FTaken) FHeads[i] = Empty;
    FTaken.clear();
    FUsed = 0;
    // The nodes are dropped altogether, so the free list must be reset with them. The ends still
    // open are then entered afresh.
    FNodes.clear();
    FFree = -1;
    for (int line : FOpen) {
      if (FStartOpen[size_t(line)]) Insert(FLines[size_t(line)].front(), line * 2);
      if (FEndOpen[size_t(line)]) Insert(FLines[size_t(line)].back(), line * 2 + 1);
    }
  }

  TLevelSegments Take() {
    TLevelSegments out;
    // Polylines merged into another are dead and skipped. The rest come out in the order in which
    // they were started.
    for (size_t i = 0; i < FLines.size(); ++i)
      if (FAlive[i]) out.push_back(FLines[i].Take());
    return out;
  }

 private:
  // Buckets of 1/64, centred on the grid's whole and half steps, where most ends lie: a
  // point within the tolerance of P lies in P's bucket, or also in the neighbour on P's
  // nearer side when P is that close to the edge, on each axis. Most lookups so read one
  // bucket.
  static constexpr double Scale = 64;
  // This is 0.128 of a bucket, so a point in the middle of its bucket needs no neighbour, while
  // one within 0.128 of an edge does.
  static constexpr double Margin = 2 * JoinTolerance * Scale;  // in bucket widths, with room for rounding
  static double Scaled(double V) { return V * Scale + 0.5; }
  // floor of the scaled value without a library call (it runs for every end looked up);
  // values beyond +-1e15 buckets share the outermost one, NaN the bucket 0.
  static int64_t Cell(double V) {
    const double s = Scaled(V);
    if (!(s > -1e15 && s < 1e15)) return s >= 1e15 ? int64_t(1e15) : s <= -1e15 ? int64_t(-1e15) : 0;
    // The conversion cuts towards zero, which is one too high for negative fractions: V = -1.3
    // scales to -82.7, is cut to -82 and corrected to -83.
    int64_t c = int64_t(s);
    if (double(c) > s) --c;
    return c;
  }
  // The cell of V and the neighbour to visit as well (the same cell when none).
  static void Cells(double V, int64_t& C, int64_t& N) {
    C = Cell(V);
    // The position within the bucket, from 0 to 1. V = 1 scales to 64.5 and gives 0.5, so one cell
    // will do; V = 0.0077 gives about 0.993 in cell 0, so cell 1 is visited too.
    const double f = Scaled(V) - double(C);
    N = !(f >= 0 && f < 1) ? C : f < Margin ? C - 1 : f > 1 - Margin ? C + 1 : C;  // clamped or NaN: one cell
  }
  // Mixes both cell numbers into the low bits, which choose the slot. Should two cells ever share
  // a key, their ends share a list; that is harmless, because Add and MergeAt check the real
  // distance of each end they are shown.
  static uint64_t Key(int64_t X, int64_t Z) {
    uint64_t k = uint64_t(X) * 0x9E3779B97F4A7C15ull + uint64_t(Z);
    k ^= k >> 31;
    k *= 0xBF58476D1CE4E5B9ull;
    k ^= k >> 29;
    return k;
  }
  // Open addressing: each slot holds a key and the head of its list of ends.
  int& Head(uint64_t K) {
    // The table is kept at most half full, so a probe is sure to reach an empty slot and stop.
    // With 1024 slots, a call that finds 512 taken doubles it first. The reference returned holds
    // until the next growth.
    if ((FUsed + 1) * 2 > FKeys.size()) Grow();
    // The mask stands in for a remainder, which needs a table size that is a power of two; Grow
    // starts at 1024 and doubles.
    size_t i = size_t(K) & (FKeys.size() - 1);
    while (FHeads[i] != Empty && FKeys[i] != K) i = (i + 1) & (FKeys.size() - 1);
    if (FHeads[i] == Empty) {
      FHeads[i] = -1;
      FKeys[i] = K;
      FTaken.push_back(i);
      ++FUsed;
    }
    return FHeads[i];
  }
  // Looks up without taking a slot, unlike Head. An absent key and a key whose list has run empty
  // both give -1.
  int Find(uint64_t K) const {
    if (FKeys.empty()) return -1;
    size_t i = size_t(K) & (FKeys.size() - 1);
    while (FHeads[i] != Empty) {
      if (FKeys[i] == K) return FHeads[i];
      i = (i + 1) & (FKeys.size() - 1);
    }
    return -1;
  }
  void Grow() {
    std::vector<uint64_t> keys = std::move(FKeys);
    std::vector<int> heads = std::move(FHeads);
    const size_t n = std::max<size_t>(1024, keys.size() * 2);
    FKeys.assign(n, 0);
    FHeads.assign(n, Empty);
    FTaken.clear();
    FUsed = 0;
    // Only list heads move to new slots; the nodes keep their indexes, so the lists stay whole.
    // The new table is at most a quarter full, so Head does not call Grow again from here.
    for (size_t i = 0; i < keys.size(); ++i)
      if (heads[i] != Empty) Head(keys[i]) = heads[i];
  }
  template <class F>
  void ForNear(const TContourPoint& P, F&& Visit) {
    // Visits the ends in the one, two or four buckets that can hold a point near P. The visitor
    // must not insert or remove ends, as that would change the lists being walked; Add and MergeAt
    // just note their choice and act afterwards.
    int64_t cx, nx, cz, nz;
    Cells(P.X, cx, nx);
    Cells(P.Z, cz, nz);
    auto visit = [&](int64_t X, int64_t Z) {
      for (int n = Find(Key(X, Z)); n >= 0; n = FNodes[size_t(n)].Next) Visit(FNodes[size_t(n)].End);
    };
    visit(cx, cz);
    if (nx != cx) visit(nx, cz);
    if (nz != cz) {
      visit(cx, nz);
      if (nx != cx) visit(nx, nz);
    }
  }
  void Insert(const TContourPoint& P, int End) {
    int& head = Head(Key(Cell(P.X), Cell(P.Z)));
    int node;
    // Freed nodes are used again first, their Next serving as the link of the free list. The new
    // node goes to the head of its bucket's list.
    if (FFree >= 0) {
      node = FFree;
      FFree = FNodes[size_t(node)].Next;
      FNodes[size_t(node)] = {End, head};
    } else {
      node = int(FNodes.size());
      FNodes.push_back({End, head});
    }
    head = node;
  }
  void Remove(const TContourPoint& P, int End) {
    // The pointer walks the links themselves, so removing the first node or a later one is the
    // same step. P must be the very point the end was entered with, or another bucket is searched.
    int* link = &Head(Key(Cell(P.X), Cell(P.Z)));
    while (*link >= 0 && FNodes[size_t(*link)].End != End) link = &FNodes[size_t(*link)].Next;
    // An end already closed by Prune is not in the table, so there is nothing to remove.
    if (*link < 0) return;
    const int node = *link;
    *link = FNodes[size_t(node)].Next;
    FNodes[size_t(node)].Next = FFree;
    FFree = node;
  }
  // Another polyline that touches the new end of Line is joined into it.
  void MergeAt(int Line, bool AtEnd, const TContourPoint& Q) {
    int other = -1;
    bool otherAtEnd = false;
    ForNear(Q, [&](int End) {
      const int line = End >> 1;
      // A line that meets its own other end is left alone. A closed contour so ends as one
      // polyline whose last point repeats its first within the tolerance.
      if (line == Line) return;
      const bool e = End & 1;
      const TContourPoint& p = e ? FLines[size_t(line)].back() : FLines[size_t(line)].front();
      if (std::abs(p.X - Q.X) > JoinTolerance || std::abs(p.Z - Q.Z) > JoinTolerance) return;
      if (other < 0 || line < other || (line == other && !e)) {
        other = line;
        otherAtEnd = e;
      }
    });
    if (other < 0) return;
    TPolyline& l = FLines[size_t(Line)];
    TPolyline& o = FLines[size_t(other)];
    const size_t n = o.size();
    // Both ends of the absorbed polyline leave the table while its points are still there to find
    // them by.
    Remove(o.front(), other * 2);
    Remove(o.back(), other * 2 + 1);
    // The far end of the other polyline becomes this one's end, open or not.
    const bool farOpen = otherAtEnd ? FStartOpen[size_t(other)] : FEndOpen[size_t(other)];
    // The other polyline is copied from its touching end outwards, without the touching point,
    // which this line already has. If it has three points and touches with its last, at(1) and
    // then at(0) are added.
    if (AtEnd) {
      Remove(l.back(), Line * 2 + 1);
      if (otherAtEnd)
        for (size_t i = n - 1; i-- > 0;) l.push_back(o.at(i));
      else
        for (size_t i = 1; i < n; ++i) l.push_back(o.at(i));
      FEndOpen[size_t(Line)] = farOpen;
      if (farOpen) Insert(l.back(), Line * 2 + 1);
    } else {
      Remove(l.front(), Line * 2);
      if (otherAtEnd)
        for (size_t i = n - 1; i-- > 0;) l.push_front(o.at(i));
      else
        for (size_t i = 1; i < n; ++i) l.push_front(o.at(i));
      FStartOpen[size_t(Line)] = farOpen;
      if (farOpen) Insert(l.front(), Line * 2);
    }
    o.clear();
    FAlive[size_t(other)] = 0;
  }

  struct TNode {
    int End;
    int Next;
  };
  // Differs from -1, the end of a list. A slot whose list has run empty keeps its key and -1, so
  // probes still pass over it to keys stored further on.
  static constexpr int Empty = -2;
  std::vector<TPolyline> FLines;
  std::vector<char> FAlive;
  std::vector<char> FStartOpen, FEndOpen;
  std::vector<int> FOpen;  // polylines with an end still in the table
  std::vector<uint64_t> FKeys;
  std::vector<int> FHeads;
  std::vector<size_t> FTaken;  // the slots holding a key
  size_t FUsed = 0;
  std::vector<TNode> FNodes;
  int FFree = -1;
};

// The CONREC case of a triangle from the signs of its vertices (m, centre, m + 1).
constexpr int CaseTable[3][3][3] = {{{0, 0, 8}, {0, 2, 5}, {7, 6, 9}},
                                    {{0, 3, 4}, {1, 3, 1}, {4, 3, 0}},
                                    {{9, 6, 7}, {5, 2, 0}, {8, 0, 0}}};

// An exact zero is a case of its own: the level passes through the vertex itself, and the piece
// uses that vertex instead of a computed crossing.
int Sign(double V) { return V > 0 ? 1 : V < 0 ? -1 : 0; }

}  // namespace

void TContourSeries::TraceLevels() {
  const int nLevels = FLevels->Count();
  // Cleared before the early return, so a series that has lost its points keeps no old lines to
  // draw or hit.
  for (int i = 0; i < nLevels; ++i) FLevels->Items(i)->Segments.clear();
  if (Count() == 0 || nLevels == 0) return;
  XStep = ZStep = 1;
  // The range test needs the levels in ascending order whatever order they were given in.
  std::vector<std::pair<double, int>> sorted;
  sorted.reserve(size_t(nLevels));
  // The index travels with the value, so the lines get back to the right level after sorting.
  // Equal values are both kept and traced separately.
  for (int i = 0; i < nLevels; ++i) sorted.emplace_back(FLevels->Items(i)->UpToValue(), i);
  std::sort(sorted.begin(), sorted.end());
  std::vector<TPieceJoiner> joiners(static_cast<size_t>(nLevels));
  const double* xs = XValues()->Value.data();
  const double* ys = YValues()->Value.data();
  const double* zs = ZValues()->Value.data();
  // The smallest Z of the nodes of each row and of every row above it: no piece of a
  // later row lies lower, so the joiners may forget ends below it.
  std::vector<double> rowMin(size_t(std::max(FNumZValues, 0)) + 2, HUGE_VAL);
  // Filled from the last row down, so each entry can build on the one after it; the extra entry at
  // the end stays infinite. The values cannot fall as the row rises, which is what Prune needs. A
  // negative index means that the grid has no point there.
  for (int row = FNumZValues; row >= 1; --row) {
    double m = rowMin[size_t(row) + 1];
    for (int col = 1; col <= FNumXValues; ++col)
      if (const int p = GridIndex(col, row); p >= 0) m = std::min(m, zs[p]);
    rowMin[size_t(row)] = m;
  }
  double h[5], x[5], z[5];
  int sh[5];
  for (int row = 1; row < FNumZValues; ++row) {
    if (std::isfinite(rowMin[size_t(row)]))
      for (TPieceJoiner& j : joiners) j.Prune(rowMin[size_t(row)]);
    for (int col = 1; col < FNumXValues; ++col) {
      // A cell with a missing corner is left out whole. The call also sets P0 to P3, which run
      // round the cell: P1 is across in X from P0, P3 across in Z, and P2 opposite.
      if (!GetCellCorners(col, row)) continue;
      const double h1 = ys[P0], h2 = ys[P1], h3 = ys[P2], h4 = ys[P3];
      const double dmin = std::min({h1, h2, h3, h4}), dmax = std::max({h1, h2, h3, h4});
      if (dmin > sorted.back().first || dmax < sorted.front().first) continue;
      const double x0 = xs[P0], x1 = xs[P1], z0 = zs[P0], z1 = zs[P3];
      x[1] = x0, z[1] = z0;
      x[2] = x1, z[2] = z0;
      x[3] = x1, z[3] = z1;
      x[4] = x0, z[4] = z1;
      x[0] = (x0 + x1) / 2, z[0] = (z0 + z1) / 2;
      const double centre = (h1 + h2 + h3 + h4) / 4;
      // The index -1 sorts before every real one, so a level equal to dmin is included. With
      // levels 10, 20 and 30, a cell from 12 to 30 gets 20 and 30.
      auto first = std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(dmin, -1));
      for (auto it = first; it != sorted.end() && it->first <= dmax; ++it) {
        const double v = it->first;
        // A cell lying wholly on the level has no line through it, only a flat area.
        if (dmin == v && dmax == v) continue;
        // Heights are taken relative to the level, so the line lies where h is zero and the sign
        // tells the side. Index 0 is the centre, 1 to 4 the corners.
        h[0] = centre - v, h[1] = h1 - v, h[2] = h2 - v, h[3] = h3 - v, h[4] = h4 - v;
        for (int m = 0; m < 5; ++m) sh[m] = Sign(h[m]);
        TPieceJoiner& joiner = joiners[size_t(it->second)];
        auto sect = [&](int a, int b) {
          // Linear interpolation to the zero of h: with h[a] = -1, h[b] = 3, x[a] = 0 and x[b] = 1
          // the crossing is at 0.25. The table leads here just for vertices of opposite sign, so
          // the divisor is not zero.
          return TContourPoint{(h[b] * x[a] - h[a] * x[b]) / (h[b] - h[a]), (h[b] * z[a] - h[a] * z[b]) / (h[b] - h[a])};
        };
        auto vert = [&](int a) { return TContourPoint{x[a], z[a]}; };
        for (int m = 1; m <= 4; ++m) {
          const int m1 = m, m2 = 0, m3 = m == 4 ? 1 : m + 1;
          // With the first corner below the level and the centre and next corner above, the signs
          // -1, 1, 1 select entry [0][2][2], which is 9: a line cutting off the first corner.
          switch (CaseTable[sh[m1] + 1][sh[m2] + 1][sh[m3] + 1]) {
            case 1: joiner.Add(vert(m1), vert(m2)); break;
            case 2: joiner.Add(vert(m2), vert(m3)); break;
            case 3: joiner.Add(vert(m3), vert(m1)); break;
            case 4: joiner.Add(vert(m1), sect(m2, m3)); break;
            case 5: joiner.Add(vert(m2), sect(m3, m1)); break;
            case 6: joiner.Add(vert(m3), sect(m1, m2)); break;
            case 7: joiner.Add(sect(m1, m2), sect(m2, m3)); break;
            case 8: joiner.Add(sect(m2, m3), sect(m3, m1)); break;
            case 9: joiner.Add(sect(m3, m1), sect(m1, m2)); break;
            default: break;
          }
        }
      }
    }
  }
  for (int i = 0; i < nLevels; ++i) FLevels->Items(i)->Segments = joiners[size_t(i)].Take();
}

// ---- TContourSeries ----

TContourSeries::TContourSeries(TComponent* AOwner) : TCustom3DGridSeries(AOwner) {
  FLevels = new TContourLevels(this);
  FSmoothing = new TSmoothPoints(this);
  SetColorEachPoint(true);
}

TContourSeries::~TContourSeries() {
  // Set before the levels go, because each level's destructor calls back into this series and
  // would otherwise report an edit and ask for a repaint.
  FCreatingLevels = true;
  delete FLevels;
  FLevels = nullptr;
}

void TContourSeries::Assign(TPersistent* Source) {
  if (auto* c = qobject_cast<TContourSeries*>(Source); c && c != this) {
    FCreatingLevels = true;
    FLevels->Assign(c->FLevels);
    FCreatingLevels = false;
    // Copied after the levels, so the source's setting stands whatever copying the levels did to
    // this one.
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
    // The clearing cannot be left to CreateAutoLevels, which returns early for a count of zero or
    // less: the old levels would stay on show.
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
  // Each level setter below may ask for a repaint, and this method itself runs while a drawing is
  // being prepared.
  if (chart) chart->SetAutoRepaint(false);
  const int n = FNumLevels;
  const double ymin = Count() ? YValues()->MinValue() : 0, ymax = Count() ? YValues()->MaxValue() : 0;
  const double r = ymax - ymin;
  FLevels->Clear();
  for (int b = 0; b < n; ++b) {
    TContourLevel* level = FLevels->AddLevel();
    // The levels start at the minimum and stop one step short of the maximum: a range of 0 to 100
    // with 5 levels gives 0, 20, 40, 60 and 80.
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
  // Automatic levels are rebuilt before each drawing, so pointers to them must not be kept from
  // one drawing to the next.
  CreateAutoLevels();
}

void TContourSeries::DrawVisiblePoints() {
  TCustomAxisPanel* chart = ParentChart();
  if (Count() == 0 || !chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  canvas->SetBackgroundMode(cbmTransparent);
  // The segments found here stay in the levels after drawing, and the hit test works on them until
  // the next trace.
  TraceLevels();
  const bool is3D = chart->View3D();
  int height = is3D ? YValueToScreen(FYPosition) : 0;
  const TChartAxis* h = GetHorizAxis();
  const TChartAxis* d = chart->DepthAxis();
  for (int i = 0; i < FLevels->Count(); ++i) {
    TContourLevel* level = FLevels->Items(i);
    canvas->SelectPenColor(level->OwnPen() ? level->OwnPen() : Pen(), level->Color());
    // Each level is then drawn at the height of its own value; otherwise all share the plane at
    // FYPosition.
    if (is3D && FYPositionLevel) height = YValueToScreen(level->UpToValue());
    // Called after the pen is selected, so a handler can still change the canvas pen for this
    // level.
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
        // Smoothing touches just the points drawn. The hit test keeps to the traced ones, which
        // its point index refers to.
        if (FSmoothing->Active()) pts = FSmoothing->Smooth(pts);
        canvas->DrawPolyline(pts.data(), int(pts.size()) - 1);
      }
    }
  }
}

TColor TContourSeries::LegendItemColor(int LegendIndex) const {
  // The legend runs from the last level to the first: with 5 levels, item 0 is level 4. Items past
  // the levels get the series colour here and an empty text in LegendItemText.
  const int i = FLevels->Count() - 1 - LegendIndex;
  return i >= 0 && i < FLevels->Count() ? FLevels->Items(i)->Color() : SeriesColor();
}

QString TContourSeries::LegendItemText(int LegendIndex, TLegendTextStyle Style) {
  Q_UNUSED(Style)
  const int i = FLevels->Count() - 1 - LegendIndex;
  return i >= 0 && i < FLevels->Count() ? FormatFloat(ValueFormat(), FLevels->Items(i)->UpToValue()) : QString();
}

double TContourSeries::YMaximum() {
  // In 2D the vertical axis carries the grid's Z, so its range comes from the Z values. In 3D, or
  // without a chart, the base class decides.
  return ParentChart() && !ParentChart()->View3D() ? ZValues()->MaxValue() : TCustom3DGridSeries::YMaximum();
}

double TContourSeries::YMinimum() {
  return ParentChart() && !ParentChart()->View3D() ? ZValues()->MinValue() : TCustom3DGridSeries::YMinimum();
}

// The result is the index of a level, not of a point as in the grid, or -1 on a miss. The segment
// and point found are dropped; callers that need them can ask the levels directly.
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
  // Puts the drawing plane for 3D halfway up the new data, for example at 5 for heights from 0 to
  // 10.
  if (Count() > 0) SetYPosition((YValues()->MinValue() + YValues()->MaxValue()) / 2);
  return n;
}

void TContourSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  TCustom3DPaletteSeries::ListSubGalleryStyles(Proc);
  // The order of these two calls matters, since ApplySubGalleryStyle selects by number: 2 is
  // colours and 3 is positions, and other numbers go to the base class.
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
