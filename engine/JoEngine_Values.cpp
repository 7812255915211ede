// Value lists of the series: the flat column store with its kept order, cached
// statistics and the obsolete stream property, plus the small lists a series keeps
// beside them (labels, series lists).
#include <algorithm>
#include <cmath>
#include <functional>

#include "Forms.h"
#include "JoEngine.h"
#include "JovConst.h"

// Holds point values in vectors that are usually longer than their used part: Count, not the
// vector's size, says how many entries are live. Edits set Modified, and the first statistics
// query afterwards recomputes all figures in one pass through RecalcStats. Changing a value in
// place notifies the owner's dependents, while inserting and deleting here do not. Sorting
// compares within one list but exchanges whole points through the owner, so that parallel lists
// stay aligned. Labels may be fewer than the points, and their cached widths are dropped or reset
// as labels change.
int ValueListGrowStep = 1000;

// ---- TChartValueList ----

TChartValueList::TChartValueList(TChartSeries* AOwner, const QString& AName)
    : TPersistent(AOwner), FName(AName), FOwner(AOwner) {
  Modified = true;
  // The order of construction decides the list's index in the series, and the point stream relies
  // on it by treating index 2 and up as further lists.
  if (FOwner) FOwner->FValuesList.Add(this);
  Clear();
}

TChartValueList::~TChartValueList() {
  Clear();
  if (FOwner) FOwner->FValuesList.Remove(this);
}

// Checks the storage as well as Count, because Count can be set from outside beyond what is
// allocated.
int TChartValueList::CheckedIndex(int Index) const {
  if (Index < 0 || Index >= Count || Index >= int(Value.size()))
    throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Index}));
  return Index;
}

void TChartValueList::Grow() {
  // Geometric growth keeps one-by-one appends linear; the step is the least increment.
  const size_t old = Value.size();
  // With the step at 1000 the storage goes 0, 1000, 2000, 4000. A step of zero or less counts as
  // 1, so there is always some growth.
  const size_t step = std::max<size_t>(std::max(ValueListGrowStep, 1), old);
  Value.resize(old + step);
}

// Returns the first unused slot with room for Extra values. Count and Modified stay as they are,
// so the caller must update them after filling, and the pointer is valid only until the storage is
// resized.
double* TChartValueList::AppendRoom(int Extra) {
  const size_t total = size_t(Count) + size_t(std::max(Extra, 0));
  if (Value.size() < total) Value.resize(std::max(total, Value.size() * 2));
  return Value.data() + Count;
}

int TChartValueList::AddValue(double AValue) {
  int index = Count;
  if (Count > 0) {
    const auto first = Value.begin();
    const auto last = Value.begin() + Count;
    // A value that belongs at the end skips the search. upper_bound puts equal values after the
    // existing ones: adding 3 to 1, 3, 3, 5 gives index 3.
    if (FOrder == loAscending) {
      if (AValue < Value[Count - 1]) index = int(std::upper_bound(first, last, AValue) - first);
    } else if (FOrder == loDescending) {
      if (AValue > Value[Count - 1])
        index = int(std::upper_bound(first, last, AValue, std::greater<double>()) - first);
    }
  }
  InsertValue(index, AValue);
  return index;
}

void TChartValueList::Clear() {
  // Swapping with an empty vector releases the memory, which clear() would keep.
  TChartValues().swap(Value);
  Count = 0;
  Modified = true;
}

void TChartValueList::InsertValue(int Index, double AValue) {
  if (Index < 0 || Index > Count)
    throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Index}));
  // The shift below writes into slot Count, so the room must exist first.
  if (Count >= int(Value.size())) Grow();
  if (Index < Count)
    std::move_backward(Value.begin() + Index, Value.begin() + Count, Value.begin() + Count + 1);
  Value[Index] = AValue;
  ++Count;
  Modified = true;
}

void TChartValueList::Delete(int Index) { DeleteRange(Index, 1); }

// Quantity 0 is accepted for a Start from 0 to Count and changes nothing. The storage does not
// shrink; slots past Count just keep stale values.
void TChartValueList::DeleteRange(int Start, int Quantity) {
  if (Start < 0 || Quantity < 0 || Start + Quantity > Count || (Quantity > 0 && Start >= Count)) {
    // Reports the first index if that is wrong, otherwise the last one asked for: with Count 5,
    // Start 3 and Quantity 4 it names 6, next to 4 as the highest valid index.
    const int bad = Start < 0 || Start >= Count ? Start : Start + Quantity - 1;
    throw ChartException(Format(MsgSeriesDeleteOutOfBounds, {bad, Count - 1}));
  }
  if (Quantity == 0) return;
  std::move(Value.begin() + Start + Quantity, Value.begin() + Count, Value.begin() + Start);
  Count -= Quantity;
  Modified = true;
}

void TChartValueList::RotateValues() {
  if (Count == 0) return;
  // The first value moves to the end. The set of values is the same, so the cached statistics
  // still hold and Modified is left alone.
  std::rotate(Value.begin(), Value.begin() + 1, Value.begin() + Count);
}

// Writes in place without moving the value, so a kept order can be broken until SortByOrder runs.
void TChartValueList::SetValue(int Index, double AValue) {
  Value[CheckedIndex(Index)] = AValue;
  Modified = true;
  if (FOwner) FOwner->NotifyDependents(cnkModified, Index);
}

double TChartValueList::FirstValue() const {
  if (Count == 0) throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {0}));
  return Value[0];
}

double TChartValueList::LastValue() const {
  if (Count == 0) throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {-1}));
  return Value[Count - 1];
}

void TChartValueList::RecalcStats() {
  if (Count > int(Value.size())) Count = int(Value.size());  // a client set Count beyond the storage
  if (Count <= 0) {
    // An empty list reports 0 for all statistics instead of failing, unlike FirstValue and
    // LastValue.
    FMinValue = FMaxValue = FTotal = FAbsTotal = 0;
  } else {
    const double* v = Value.data();
    double mn = v[0], mx = v[0], total = v[0], abst = std::fabs(v[0]);
    for (int i = 1; i < Count; ++i) {
      const double x = v[i];
      if (x < mn)
        mn = x;
      else if (x > mx)
        mx = x;
      total += x;
      // Sum of magnitudes: for 3 and -5 the total is -2 but this is 8.
      abst += std::fabs(x);
    }
    FMinValue = mn;
    FMaxValue = mx;
    FTotal = total;
    FAbsTotal = abst;
  }
  Modified = false;
}

double TChartValueList::MaxValue() {
  if (Modified) RecalcStats();
  return FMaxValue;
}

double TChartValueList::MinValue() {
  if (Modified) RecalcStats();
  return FMinValue;
}

double TChartValueList::Total() {
  if (Modified) RecalcStats();
  return FTotal;
}

double TChartValueList::AbsTotal() {
  if (Modified) RecalcStats();
  return FAbsTotal;
}

double TChartValueList::ValueRange() {
  if (Modified) RecalcStats();
  return FMaxValue - FMinValue;
}

// Exact comparison in a linear scan; the first of several equal values wins, and -1 means not
// found.
int TChartValueList::IndexOfValue(double AValue) const {
  for (int i = 0; i < Count; ++i)
    if (Value[i] == AValue) return i;
  return -1;
}

// Swaps within this list only; to move a whole point, go through the owner as SortByOrder does.
void TChartValueList::SwapValues(int Index1, int Index2) {
  std::swap(Value[CheckedIndex(Index1)], Value[CheckedIndex(Index2)]);
  Modified = true;
  if (FOwner) FOwner->NotifyDependents(cnkModified, Index1);
}

void TChartValueList::FillWithIndexes() {
  for (int i = 0; i < Count; ++i) Value[i] = i;
  Modified = true;
  if (FOwner) FOwner->NotifyDependents(cnkModified, 0);
}

// Negative means Index1 comes first in the list's order: 2 against 7 gives -1, or 1 when
// descending. The indexes are not checked.
int TChartValueList::CompareValues(int Index1, int Index2) const {
  const double a = Value[Index1], b = Value[Index2];
  const int r = a < b ? -1 : (a > b ? 1 : 0);
  return FOrder == loDescending ? -r : r;
}

void TChartValueList::SortByOrder() {
  if (FOrder == loNone || !FOwner) return;
  // Points a batch appended out of X order take it first, as one-by-one inserts had.
  if (FOwner->FOrderPending) FOwner->ApplyPendingOrder();
  QuickSortByCallbacks(
      0, Count - 1, [this](int I, int J) { return CompareValues(I, J); },
      [this](int I, int J) { FOwner->ExchangePoints(I, J); });
}

QString TChartValueList::ValueToText(int Index) const { return FloatToStr(GetValue(Index)); }

void TChartValueList::SetDateTime(bool Value) {
  if (FDateTime == Value) return;
  FDateTime = Value;
  if (FOwner) FOwner->Repaint();
}

void TChartValueList::SetDefaultDateTime(bool Value) {
  FDateTime = Value;
  FDefaultDateTime = Value;
}

void TChartValueList::SetValueSource(const QString& Value) {
  if (FValueSource == Value) return;
  FValueSource = Value;
  if (FOwner) FOwner->ReloadData();
}

// Copies the settings only; the values themselves and Count stay untouched.
void TChartValueList::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TChartValueList*>(Source)) {
    FOrder = src->FOrder;
    FDateTime = src->FDateTime;
    FValueSource = src->FValueSource;
    return;
  }
  TPersistent::Assign(Source);
}

// Without a writer and with the store condition false, the property is only ever read, so streams
// that still hold it can be loaded.
void TChartValueList::DefineProperties(TFiler* Filer) {
  TPersistent::DefineProperties(Filer);
  Filer->DefineProperty(
      "Multiplier", [this](TReader* Reader) { ReadMultiplier(Reader); }, nullptr, false);
}

void TChartValueList::ReadMultiplier(TReader* Reader) {
  // A multiplier of 1 changes nothing and passes silently; any other is reported and then dropped,
  // and reading goes on.
  if (Reader->ReadFloat() != 1)
    Application()->MessageBox(
        QStringLiteral(
            "Error: Multiplier property is obsolete.\rModify JovDefs (enable Multiplier) and recompile."),
        QString(), MB_ICONERROR | MB_TASKMODAL);
}

// ---- TChartSeriesList ----

int TChartSeriesList::IndexOf(const TChartSeries* Series) const {
  // The membership test spares the scan for series that are not in the list, so FMembers and
  // FItems must be kept in step.
  if (!FMembers.contains(Series)) return -1;
  // Each series is in the list once; series leave mostly from the end.
  return int(FItems.lastIndexOf(const_cast<TChartSeries*>(Series)));
}

int TChartSeriesList::Remove(TChartSeries* Series) {
  const int i = IndexOf(Series);
  if (i >= 0) Delete(i);
  return i;
}

// ---- TLabelsList ----

QString TLabelsList::GetLabel(int Index) const {
  return Index >= 0 && Index < int(FItems.size()) ? FItems[size_t(Index)] : QString();
}

const QString& TLabelsList::LabelAt(int Index) const {
  // A static empty string gives the returned reference something lasting to point to when there is
  // no label.
  static const QString none;
  return Index >= 0 && Index < int(FItems.size()) ? FItems[size_t(Index)] : none;
}

void TLabelsList::SetLabel(int Index, const QString& Text) {
  if (Index < 0) throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Index}));
  // Fills the gap with empty labels: setting index 5 in a list of 2 makes it 6 long, with 2 to 4
  // empty.
  if (Index >= int(FItems.size())) FItems.resize(size_t(Index) + 1);
  FItems[size_t(Index)] = Text;
  // -1 marks a width as unknown; Widths uses the same value for new entries.
  if (size_t(Index) < FWidths.size()) FWidths[size_t(Index)] = -1;
  if (FSeries) FSeries->Repaint();
}

int TLabelsList::IndexOfLabel(const QString& Text, bool CaseSensitive) const {
  const QString up = Text.toUpper();
  for (size_t i = 0; i < FItems.size(); ++i)
    if (CaseSensitive ? FItems[i] == Text : FItems[i].toUpper() == up) return int(i);
  return -1;
}

// Index must not be negative, as there is no check. An index past the end first fills up with
// empty labels.
void TLabelsList::InsertLabel(int Index, const QString& Text) {
  if (Index > int(FItems.size())) FItems.resize(size_t(Index));
  FItems.insert(FItems.begin() + Index, Text);
  if (size_t(Index) < FWidths.size()) FWidths.insert(FWidths.begin() + Index, -1);
}

// An index past the end is ignored, because a point need not have a label.
void TLabelsList::DeleteLabel(int Index) {
  if (Index >= 0 && Index < int(FItems.size())) FItems.erase(FItems.begin() + Index);
  if (Index >= 0 && size_t(Index) < FWidths.size()) FWidths.erase(FWidths.begin() + Index);
}

void TLabelsList::DeleteLabels(int Start, int Quantity) {
  const int n = int(FItems.size());
  if (Start >= n || Quantity <= 0) return;
  // The range is clipped to the labels there are: of 4 labels, Start 2 with Quantity 5 removes
  // just 2 and 3. The widths are clipped separately, since that cache can be shorter.
  FItems.erase(FItems.begin() + Start, FItems.begin() + std::min(n, Start + Quantity));
  const int w = int(FWidths.size());
  if (Start < w) FWidths.erase(FWidths.begin() + Start, FWidths.begin() + std::min(w, Start + Quantity));
}

void TLabelsList::Exchange(int Index1, int Index2) {
  // Points beyond the end have no label; fill up so that both can move.
  const int need = std::max(Index1, Index2) + 1;
  if (need > int(FItems.size())) FItems.resize(size_t(need));
  std::swap(FItems[size_t(Index1)], FItems[size_t(Index2)]);
  for (int i : {Index1, Index2})
    if (size_t(i) < FWidths.size()) FWidths[size_t(i)] = -1;
}

// Widths hold for one canvas and font key, so a change of either drops them all; otherwise known
// widths stay and missing ones are added as -1. The result is the cache itself, so what the caller
// writes into it is kept.
std::vector<int>& TLabelsList::Widths(const void* Canvas, const QString& FontKey) {
  if (Canvas != FWidthsCanvas || FontKey != FWidthsFont) {
    FWidths.clear();
    FWidthsCanvas = Canvas;
    FWidthsFont = FontKey;
  }
  FWidths.resize(FItems.size(), -1);
  return FWidths;
}
