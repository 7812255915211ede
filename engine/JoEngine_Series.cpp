// Chart elements and the series data model: the element base with its pen, brush and
// repaint helpers, the series' title and legend settings, and the point store of
// TChartSeries (adding in X order, inserting, deleting, colours, nulls, labels,
// sorting, batches and the notices to dependent series).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "JoEngine.h"
#include "JoStreamedStores.h"
#include "JovConst.h"

// ---- TCustomChartElement ----

TCustomChartElement::TCustomChartElement(TComponent* AOwner) : TComponent(AOwner) {
  // Pen and brush report changes through this callback, so editing either one reaches
  // CanvasChanged without the element polling them.
  const TNotifyEvent changed = [this](TObject* Sender) { CanvasChanged(Sender); };
  FBrush = new TChartBrush(changed, this);
  FPen = CreateDefaultPen();
}

TChartPen* TCustomChartElement::CreateDefaultPen() {
  return new TChartPen([this](TObject* Sender) { CanvasChanged(Sender); }, this);
}

void TCustomChartElement::ReplacePen(TChartPen* Value) {
  // The element takes ownership of Value and deletes the old pen. Passing the current pen must do
  // nothing, or FPen would be left pointing at a deleted object.
  if (!Value || Value == FPen) return;
  delete FPen;
  FPen = Value;
}

TCustomChartElement::~TCustomChartElement() {
  // The series level has detached already; this covers other elements.
  if (FParentChart) TCustomChartElement::SetParentChart(nullptr);
}

void TCustomChartElement::Repaint() {
  if (FParentChart) FParentChart->Invalidate();
}

void TCustomChartElement::SetActive(bool Value) { ChangeBoolean(FActive, Value); }

void TCustomChartElement::SetParentChart(TCustomAxisPanel* Value) { FParentChart = Value; }

void TCustomChartElement::SetPen(TChartPen* Value) { FPen->Assign(Value); }

void TCustomChartElement::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TCustomChartElement*>(Source)) {
    FActive = src->FActive;
    FBrush->Assign(src->FBrush);
    FPen->Assign(src->FPen);
    SetTag(src->Tag());
    return;
  }
  TComponent::Assign(Source);
}

TComponent* TCustomChartElement::GetParentComponent() const { return FParentChart; }

void TCustomChartElement::SetParentComponent(TComponent* Value) {
  // A null or a component of another class fails the cast and leaves the present parent in place,
  // so this cannot be used to take an element off its chart.
  if (auto* chart = qobject_cast<TCustomAxisPanel*>(Value)) SetParentChart(chart);
}

void TCustomChartElement::ChangeBoolean(bool& Field, bool Value) {
  if (Field == Value) return;
  Field = Value;
  Repaint();
}

void TCustomChartElement::ChangeColor(TColor& Field, TColor Value) {
  if (Field == Value) return;
  Field = Value;
  Repaint();
}

void TCustomChartElement::ChangeDouble(double& Field, double Value) {
  // NaN never equals itself, so setting NaN over NaN still counts as a change and repaints.
  if (Field == Value) return;
  Field = Value;
  Repaint();
}

void TCustomChartElement::ChangeInteger(int& Field, int Value) {
  if (Field == Value) return;
  Field = Value;
  Repaint();
}

void TCustomChartElement::ChangeString(QString& Field, const QString& Value) {
  if (Field == Value) return;
  Field = Value;
  Repaint();
}

// ---- TCustomChartSeries ----

TCustomChartSeries::TCustomChartSeries(TComponent* AOwner) : TCustomChartElement(AOwner) {}

void TCustomChartSeries::SetGallery3D(bool Is3D) {
  if (FParentChart) FParentChart->SetView3D(Is3D);
}

void TCustomChartSeries::SetTitle(const QString& Value) {
  if (FTitle == Value) return;
  FTitle = Value;
  Repaint();
  // The cast is unchecked: it relies on the object being a TChartSeries, so a class derived
  // directly from TCustomChartSeries must not get here with a chart.
  if (FParentChart) FParentChart->BroadcastSeriesEvent(static_cast<TChartSeries*>(this), sekChanged);
}

void TCustomChartSeries::Assign(TPersistent* Source) {
  TCustomChartElement::Assign(Source);
  if (auto* src = qobject_cast<TCustomChartSeries*>(Source)) {
    FShowInLegend = src->FShowInLegend;
    FTitle = src->FTitle;
    FStyle = src->FStyle;
    FIdentifier = src->FIdentifier;
  }
}

void TCustomChartSeries::DefineProperties(TFiler* Filer) {
  TCustomChartElement::DefineProperties(Filer);
  Filer->DefineProperty(
      "Identifier", [this](TReader* Reader) { FIdentifier = Reader->ReadString(); },
      [this](TWriter* Writer) { Writer->WriteString(FIdentifier); }, !FIdentifier.isEmpty());
  Filer->DefineProperty(
      "Style", [this](TReader* Reader) { FStyle = Reader->ReadInteger() & ChartSeriesStyleMask; },
      [this](TWriter* Writer) { Writer->WriteInteger(FStyle); }, FStyle != 0);
}

// ---- TChartSeries: construction ----

TChartSeries::TChartSeries(TComponent* AOwner) : TCustomChartSeries(AOwner) {
  // A series hears only of the sources it is linked to, not of every sibling: a form of
  // thousands of series is read and freed in linear time.
  SetHearsSiblings(false);
  // X and Y have to be created first and in this order. Loops elsewhere start at index 2 of
  // FValuesList to reach just the extra lists, and so count on X and Y holding places 0 and 1.
  FXValues = new TChartValueList(this, MsgValueListX);
  FXValues->SetOrder(loAscending);
  FYValues = new TChartValueList(this, MsgValueListY);
  FMandatory = FYValues;
  FNotMandatory = FXValues;
  FLabels = new TLabelsList(this);
  FMarks = new TSeriesMarks(this);
  FMarks->setParent(this);
  FValueFormat = MsgDefaultValueFormat;
  FPercentFormat = MsgDefaultPercentFormat;
  FLinkedSeries = new TChartSeriesList();
}

TChartSeries::~TChartSeries() {
  // Leave the chart while the series is still whole: the chart calls its hooks.
  if (FParentChart) SetParentChart(nullptr);
  if (TJovFunction* f = FFunction) {
    // Both links are cut before the delete, so neither the function nor the series can reach the
    // other while the function is being destroyed.
    FFunction = nullptr;
    f->FParent = nullptr;
    delete f;
  }
  DetachFromSources();
  while (FLinkedSeries->Count() > 0) FLinkedSeries->Items(0)->RemoveSourceSeries(this);
  // The raised count makes NotifyDependents return at once and keeps ReloadData from doing
  // anything for the rest of the destruction.
  ++FBatchCount;  // nobody listens any more
  ClearPointData();
  delete FLinkedSeries;
  FLinkedSeries = nullptr;
  delete FLabels;
  FLabels = nullptr;
  // The value lists and the marks are QObject children, freed with the series.
  while (FValuesList.Count() > 0) delete FValuesList[FValuesList.Count() - 1];
  FXValues = FYValues = FMandatory = FNotMandatory = nullptr;
}

// ---- TChartSeries: points ----

void TChartSeries::CheckPointIndex(int Index) const {
  if (Index < 0 || Index >= Count())
    throw ChartException(Format(MsgSeriesDeleteOutOfBounds, {Index, Count() - 1}));
}

void TChartSeries::InsertColor(int Index, TColor Color) {
  // Colours are stored only once a point has one of its own. If five plain points exist and a red
  // one is inserted at index 2, Count() is already 6, so five defaults are laid down and the
  // insert makes six.
  if (!FHasColors) {
    if (Color == clDefault) return;
    FColors.assign(size_t(Count() - 1), clDefault);  // the point itself is already in the lists
    FHasColors = true;
  }
  if (Index > int(FColors.size())) FColors.resize(size_t(Index), clDefault);
  FColors.insert(FColors.begin() + Index, Color);
}

int TChartSeries::AddXYPoint(double X, double Y, const QString& Label, TColor Color) {
  // TempValue carries the proposed point to OnBeforeAdd, which can look at it there before any
  // list has changed. A refusal answers -1 and leaves the series as it was.
  FXValues->TempValue = X;
  FYValues->TempValue = Y;
  if (OnBeforeAdd && !OnBeforeAdd(this)) return -1;
  int index;
  const int n = FXValues->Count;
  const TChartListOrder order = FXValues->Order();
  // With X values 1 and 5 in an ascending batch, adding 3 appends it at index 2 and sets
  // FOrderPending. From then on even 7 is appended, because an ordered insert into a list that is
  // out of order could land anywhere. The index returned inside a batch may therefore change when
  // the batch ends.
  if (FBatchCount > 0 && n > 0 &&
      (FOrderPending || (order == loAscending && X < FXValues->Value[size_t(n - 1)]) ||
       (order == loDescending && X > FXValues->Value[size_t(n - 1)]))) {
    // Inside a batch a point out of order is appended; the batch orders all of them
    // once at its end, as ordered inserts one by one would have.
    FOrderPending = true;
    index = n;
    FXValues->InsertValue(index, X);
  } else {
    index = FXValues->AddValue(X);
  }
  FYValues->InsertValue(index, Y);
  // The extra lists take their values from TempValue, so a caller with more than X and Y sets
  // those before adding. Every list must gain an entry at the same index, or the points would fall
  // out of step.
  for (int i = 2; i < FValuesList.Count(); ++i) FValuesList[i]->InsertValue(index, FValuesList[i]->TempValue);
  InsertColor(index, Color);
  // Labels start with the first text given; after that each point inserts one, even an empty one,
  // to keep labels and points aligned.
  if (!Label.isEmpty() || FLabels->Count() > 0) FLabels->InsertLabel(index, Label);
  if (FBatchCount == 0) ValueAdded(index);
  return index;
}

namespace {

// Copies From into To (when Copy; streamed past the caches when Stream) and answers
// whether the values, after Previous, ever fall back: one pass without an early exit,
// two pairs of lanes at a time where the processor compares two doubles at once.
template <bool Copy, bool Stream>
bool CopyFallsBackIn(const double* From, double* To, int Count, double Previous) {
  // The first value is compared with the last one already stored, so the joint between old and new
  // points is checked too. A NaN compares as false and never counts as falling back.
  bool back = From[0] < Previous;
  if (Copy) To[0] = From[0];
  int i = 1;
#if defined(__SSE2__)
  // Streaming stores need an address divisible by 16. Doubles lie 8 bytes apart, so copying at
  // most one value singly is enough to reach it.
  if (Stream && reinterpret_cast<std::uintptr_t>(To + i) % 16 != 0 && i < Count) {
    back |= From[i] < From[i - 1];
    To[i] = From[i];
    ++i;
  }
  __m128d lanes = _mm_setzero_pd();
  for (; Count - i >= 4; i += 4) {
    // Each lane is compared with its left neighbour, which is why the loads start one element
    // earlier. For i = 1, values 1 to 4 are checked against values 0 to 3.
    const __m128d a = _mm_loadu_pd(From + i), b = _mm_loadu_pd(From + i + 2);
    lanes = _mm_or_pd(lanes, _mm_or_pd(_mm_cmplt_pd(a, _mm_loadu_pd(From + i - 1)),
                                       _mm_cmplt_pd(b, _mm_loadu_pd(From + i + 1))));
    if (Copy && Stream) {
      _mm_stream_pd(To + i, a);
      _mm_stream_pd(To + i + 2, b);
    } else if (Copy) {
      _mm_storeu_pd(To + i, a);
      _mm_storeu_pd(To + i + 2, b);
    }
  }
  // Streamed stores are weakly ordered; the fence completes them before any store that follows,
  // such as the new Count.
  if (Stream) _mm_sfence();
  back |= _mm_movemask_pd(lanes) != 0;
#endif
  for (; i < Count; ++i) {
    back |= From[i] < From[i - 1];
    if (Copy) To[i] = From[i];
  }
  return back;
}

// Copies From into To (unless they are one) and answers whether the values, after
// Previous, ever fall back.
bool CopyFallsBack(const double* From, double* To, int Count, double Previous) {
  if (From == To) return CopyFallsBackIn<false, false>(From, To, Count, Previous);
  return Count >= StreamedStoreLength ? CopyFallsBackIn<true, true>(From, To, Count, Previous)
                                      : CopyFallsBackIn<true, false>(From, To, Count, Previous);
}

}  // namespace

int TChartSeries::AddXYPoints(const double* X, const double* Y, int Count) {
  if (Count <= 0) return 0;
  const int n = this->Count();
  // The block copy is allowed only when nothing must see or place single points: no handlers, no
  // labels and no ordered list other than an ascending X. The last test keeps n + Count within
  // int.
  bool plain = !OnBeforeAdd && !OnAfterAdd && FLabels->Count() == 0 && FYValues->Order() == loNone &&
               FXValues->Order() != loDescending && Count <= std::numeric_limits<int>::max() - n;
  for (int i = 2; plain && i < FValuesList.Count(); ++i) plain = FValuesList[i]->Order() == loNone;
  // X or Y may already lie in the room after the last point (AppendRoom): then the
  // room is not grown again, and the point-by-point way copies them out first.
  const bool xInRoom = X == FXValues->Value.data() + n, yInRoom = Y == FYValues->Value.data() + n;
  if (plain) {
    for (TChartValueList* list : FValuesList) list->AppendRoom(Count);
    double* to = FXValues->Value.data() + n;
    if (FXValues->Order() == loAscending)
      // Appending keeps the order only when the new X values do not fall back.
      plain = !CopyFallsBack(X, to, Count, n > 0 ? FXValues->Value[size_t(n - 1)] : X[0]);
    else if (X != to)
      std::copy(X, X + Count, to);
  }
  if (!plain) {
    std::vector<double> xs, ys;
    // Adding point by point writes into the very room the input lies in, so an insert would
    // overwrite values not yet read. They are copied out first.
    if (xInRoom) X = (xs.assign(X, X + Count), xs.data());
    if (yInRoom) Y = (ys.assign(Y, Y + Count), ys.data());
    int added = 0;
    for (int i = 0; i < Count; ++i)
      if (AddXYPoint(X[i], Y[i]) >= 0) ++added;
    // The result is the number of points accepted, not an index; those refused by OnBeforeAdd are
    // left out.
    return added;
  }
  const size_t total = size_t(n) + size_t(Count);
  for (int l = 0; l < FValuesList.Count(); ++l) {
    TChartValueList* list = FValuesList[l];
    double* to = list->Value.data() + n;
    if (list == FYValues) {
      if (Y != to) std::copy(Y, Y + Count, to);
    } else if (list != FXValues) {
      // The added points all get the same TempValue in an extra list, as repeated calls of
      // AddXYPoint would give them.
      std::fill(to, to + Count, list->TempValue);
    }
    // Only here do the copied values become points. Until Count is raised they are spare room
    // after the last one.
    list->Count = int(total);
    list->Modified = true;
  }
  if (FHasColors) FColors.resize(total, clDefault);
  // One reload notice replaces a cnkAdded notice per point, so dependents refill once.
  if (FBatchCount == 0) NotifyDataChanged();
  return Count;
}

// Expects the caller to have written Count values into the room of both lists already. XInOrder is
// the caller's word that the new X values ascend among themselves; only the joint with the last
// stored point is tested here. If that holds 10 and the first new X is 9, the normal checking way
// is taken.
int TChartSeries::AddXYPointsInRoom(int Count, bool XInOrder) {
  const int n = this->Count();
  const double* x = FXValues->AppendRoom(Count);
  const double* y = FYValues->AppendRoom(Count);
  if (Count > 0 && n > 0 && x[0] < FXValues->Value[size_t(n - 1)]) XInOrder = false;
  if (!XInOrder || FXValues->Order() != loAscending) return AddXYPoints(x, y, Count);
  // Without an order to keep, AddXYPoints appends X as it lies.
  FXValues->SetOrder(loNone);
  struct TRestore {
    TChartValueList* List;
    // The destructor puts the ascending order back on a normal return and on an exception alike,
    // so the list cannot be left unordered by a throw in AddXYPoints.
    ~TRestore() { List->SetOrder(loAscending); }
  } restore{FXValues};
  return AddXYPoints(x, y, Count);
}

int TChartSeries::Add(double Value, const QString& Label, TColor Color) {
  // The missing coordinate is the present number of points, so the first value gets position 0. A
  // horizontal series puts the value in X and the position in Y.
  return FVertical ? AddXYPoint(Count(), Value, Label, Color) : AddXYPoint(Value, Count(), Label, Color);
}

// A null point is an ordinary point whose colour is clNone. It keeps its place and its values in
// the lists.
int TChartSeries::AddNull(const QString& Label) { return Add(0, Label, clNone); }

int TChartSeries::AddNullXYPoint(double X, double Y, const QString& Label) {
  return AddXYPoint(X, Y, Label, clNone);
}

int TChartSeries::AddArray(const std::vector<double>& Values) {
  BeginBatch();
  try {
    for (double v : Values) Add(v);
  } catch (...) {
    // The batch has to be closed before the exception goes on; otherwise FBatchCount would stay
    // raised and the series would stop notifying for good.
    EndBatch();
    throw;
  }
  EndBatch();
  return int(Values.size());
}

void TChartSeries::ValueAdded(int ValueIndex) {
  if (OnAfterAdd) OnAfterAdd(this, ValueIndex);
  NotifyDependents(cnkAdded, ValueIndex);
  if (FActive) Repaint();
}

void TChartSeries::Delete(int ValueIndex) {
  CheckPointIndex(ValueIndex);
  for (TChartValueList* list : FValuesList) list->Delete(ValueIndex);
  // The colour store may be shorter than the point list, so a point past its end has nothing to
  // erase.
  if (FHasColors && ValueIndex < int(FColors.size())) FColors.erase(FColors.begin() + ValueIndex);
  FLabels->DeleteLabel(ValueIndex);
  FMarks->DeletePoint(ValueIndex);
  NotifyDependents(cnkDeleted, ValueIndex);
  if (FActive) Repaint();
}

void TChartSeries::DeleteRange(int Start, int Quantity) {
  const int n = Count();
  if (Start >= n) return;
  if (Start < 0 || Quantity < 0 || Start + Quantity > n) {
    // The message names the first argument found to be out of range. With 10 points, a start of 8
    // and a quantity of 5, it reports index 12 against a highest index of 9.
    const int bad = Start < 0 ? Start : (Quantity < 0 ? Quantity : Start + Quantity - 1);
    throw ChartException(Format(MsgSeriesDeleteOutOfBounds, {bad, n - 1}));
  }
  for (TChartValueList* list : FValuesList) list->DeleteRange(Start, Quantity);
  if (Quantity > 0) {
    if (FHasColors) {
      const int last = std::min(int(FColors.size()), Start + Quantity);
      if (Start < last) FColors.erase(FColors.begin() + Start, FColors.begin() + last);
      if (FColors.empty()) FHasColors = false;
    }
    FLabels->DeleteLabels(Start, Quantity);
    // Later marks keep their own formats and positions.
    for (int i = 0; i < Quantity; ++i) FMarks->DeletePoint(Start);
  }
  // A range is announced with index -1, which DeleteSourcePoint in a dependent ignores.
  NotifyDependents(cnkDeleted, -1);
  if (FActive) Repaint();
}

void TChartSeries::ClearPointData() {
  for (TChartValueList* list : FValuesList) list->Clear();
  // Swapping with an empty vector gives the memory back, which clear() would not do.
  std::vector<TColor>().swap(FColors);
  FHasColors = false;
  FLabels->Clear();
  FMarks->Clear();
  // With no points left there is nothing to sort, so a batch that clears midway starts again in
  // order.
  FOrderPending = false;
}

void TChartSeries::Clear() {
  ClearPointData();
  if (OnClearValues) OnClearValues(this);
  NotifyDependents(cnkCleared, -1);
  // A chart that is being destroyed must not be asked to repaint.
  if (FActive && FParentChart && !(FParentChart->ComponentState() & csDestroying)) Repaint();
}

void TChartSeries::ExchangeLists(int Index1, int Index2) {
  for (TChartValueList* list : FValuesList) {
    std::swap(list->Value[size_t(Index1)], list->Value[size_t(Index2)]);
    list->Modified = true;
  }
}

void TChartSeries::ExchangePoints(int Index1, int Index2) {
  CheckPointIndex(Index1);
  CheckPointIndex(Index2);
  // ExchangeLists does not check its indexes, so both checks above have to pass before any list is
  // touched.
  ExchangeLists(Index1, Index2);
  if (FHasColors) {
    const size_t need = size_t(std::max(Index1, Index2)) + 1;
    // Points beyond the end of the colour store count as clDefault. They are filled in first so
    // that both places exist for the swap.
    if (FColors.size() < need) FColors.resize(need, clDefault);
    std::swap(FColors[size_t(Index1)], FColors[size_t(Index2)]);
  }
  if (FLabels->Count() > 0) FLabels->Exchange(Index1, Index2);
}

namespace {
void CheckListIndex(int Index, int Count) {
  if (Index < 0 || Index >= Count)
    throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Index}));
}
}  // namespace

void TChartSeries::SetXValue(int Index, double Value) {
  CheckListIndex(Index, Count());
  // The point keeps its index whatever the new value is; nothing is sorted here. Modified marks
  // the list as changed.
  FXValues->Value[size_t(Index)] = Value;
  FXValues->Modified = true;
  Repaint();
}

void TChartSeries::SetYValue(int Index, double Value) {
  CheckListIndex(Index, FYValues->Count);
  FYValues->Value[size_t(Index)] = Value;
  FYValues->Modified = true;
  Repaint();
}

TColor TChartSeries::GetValueColor(int ValueIndex) const {
  if (FHasColors && ValueIndex >= 0 && ValueIndex < int(FColors.size())) {
    const TColor c = FColors[size_t(ValueIndex)];
    // A stored clDefault means no colour of its own, so the search goes on to the palette and then
    // the series colour. clNone is returned as it is, which lets callers see a null point.
    if (c != clDefault) return c;
  }
  if (FColorEachPoint) return DefaultPaletteColor(std::max(ValueIndex, 0));
  return FSeriesColor;
}

void TChartSeries::SetValueColor(int Index, TColor Value) {
  CheckListIndex(Index, Count());
  if (!FHasColors) {
    // Giving the default to a series without stored colours changes nothing, so the store is not
    // created for it.
    if (Value == clDefault) return;
    FColors.assign(size_t(Count()), clDefault);
    FHasColors = true;
  }
  if (Index >= int(FColors.size())) FColors.resize(size_t(Count()), clDefault);
  FColors[size_t(Index)] = Value;
  Repaint();
}

// Being null is held in the colour alone, so making a point null drops its own colour, and undoing
// it brings back the default, not the earlier colour.
void TChartSeries::SetNull(int Index, bool Null) { SetValueColor(Index, Null ? clNone : clDefault); }

void TChartSeries::ColorRange(TChartValueList* ValueList, double FromValue, double ToValue, TColor Color) {
  if (!ValueList) return;
  const int n = std::min(Count(), ValueList->Count);
  for (int i = 0; i < n; ++i) {
    const double v = ValueList->Value[size_t(i)];
    // Both limits are included. Null points are passed over because giving them a colour would
    // make them ordinary points again.
    if (v >= FromValue && v <= ToValue && !IsNull(i)) SetValueColor(i, Color);
  }
  Repaint();
}

void TChartSeries::SortByLabels(TChartListOrder Order) {
  if (Order == loNone) return;
  // An order still pending from a batch must be applied now. Left until the end of the batch, it
  // would sort by X and undo the order by label.
  if (FOrderPending) ApplyPendingOrder();
  const int n = Count();
  QuickSortByCallbacks(
      0, n - 1,
      [this, Order](int I, int J) {
        // Labels are compared by their UTF-8 bytes, so capitals come before small letters whatever
        // the locale. The clamp reduces the result to its sign, which is then safe to negate.
        const QByteArray a = FLabels->GetLabel(I).toUtf8(), b = FLabels->GetLabel(J).toUtf8();
        const int c = std::clamp(a.compare(b), -1, 1);
        return Order == loDescending ? -c : c;
      },
      [this](int I, int J) { ExchangePoints(I, J); });
  // The swaps carried the old positions along with the points; numbering them afresh makes the
  // positions follow the new order.
  FNotMandatory->FillWithIndexes();
  Repaint();
}

void TChartSeries::ApplyValueOrder() {
  if (FMandatory->Order() == loNone) return;
  FMandatory->SortByOrder();
  // Positions that come from a named source are real data and are kept; others are just counters
  // and are renumbered.
  if (FNotMandatory->ValueSource().isEmpty()) FNotMandatory->FillWithIndexes();
  Repaint();
}

TChartValueList* TChartSeries::FindValueList(const QString& AName) const {
  for (int i = 2; i < FValuesList.Count(); ++i)
    if (FValuesList[i]->Name().compare(AName, Qt::CaseInsensitive) == 0) return FValuesList[i];
  // A name that matches no extra list answers the Y values, so the result is never an empty
  // search.
  return FYValues;
}

void TChartSeries::SetHorizontalValues() {
  FMandatory = FXValues;
  FNotMandatory = FYValues;
  FVertical = false;
}

// ---- TChartSeries: batches and dependents ----

void TChartSeries::EndBatch() {
  // An EndBatch without an open batch does nothing. Nested batches count down, and only the
  // outermost one sorts and then notifies, so dependents copy the points in their final order.
  if (FBatchCount == 0) return;
  if (--FBatchCount == 0) {
    if (FOrderPending) ApplyPendingOrder();
    NotifyDataChanged();
  }
}

namespace {

// The positions of X's values stably sorted (descending when asked): the order ordered
// inserts one by one give, equal values in insertion order. A radix sort of the values'
// bits, 11 a pass, with the passes that all keys share skipped.
std::vector<int> StableOrderOf(const double* X, int N, bool Descending) {
  struct TKey {
    uint64_t Key;
    int Index;
  };
  std::vector<TKey> a(static_cast<size_t>(N)), b(static_cast<size_t>(N));
  for (int i = 0; i < N; ++i) {
    const double v = X[i] + 0.0;  // -0 sorts as 0
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    // Turns the bits into an unsigned key that sorts like the number. Positive values get the top
    // bit set; negative ones are inverted, since their bits grow as the value falls. So 1.0
    // becomes 0xBFF0000000000000, and -2.0 becomes 0x3FFFFFFFFFFFFFFF, which is smaller.
    u = (u >> 63) ? ~u : (u | (uint64_t(1) << 63));
    // Inverting the key for a descending sort, rather than reversing the result, keeps equal
    // values in insertion order.
    a[size_t(i)] = {Descending ? ~u : u, i};
  }
  // Bits is 11, so Passes is 74 / 11 = 6, enough to cover 64 bits, and each pass has 2048 buckets.
  constexpr int Bits = 11, Passes = (64 + Bits - 1) / Bits, Buckets = 1 << Bits;
  if (N < 512) {
    std::stable_sort(a.begin(), a.end(), [](const TKey& l, const TKey& r) { return l.Key < r.Key; });
  } else {
    std::vector<uint32_t> counts(size_t(Passes) * Buckets, 0);
    // One reading of the keys counts the digits for all passes. The counts stay valid because the
    // passes move keys around but do not change them.
    for (const TKey& k : a)
      for (int p = 0; p < Passes; ++p) ++counts[size_t(p) * Buckets + ((k.Key >> (p * Bits)) & (Buckets - 1))];
    for (int p = 0; p < Passes; ++p) {
      uint32_t* c = counts.data() + size_t(p) * Buckets;
      const int shift = p * Bits;
      // If one bucket holds all N keys, this pass would leave the order alone, so it is skipped.
      // Testing the first key's bucket is enough.
      if (c[(a[0].Key >> shift) & (Buckets - 1)] == uint32_t(N)) continue;
      uint32_t sum = 0;
      for (int d = 0; d < Buckets; ++d) {
        const uint32_t k = c[d];
        // Counts become starting places: 3, 0 and 2 turn into 0, 3 and 3.
        c[d] = sum;
        sum += k;
      }
      // Keys are placed in reading order, so ties keep the order of the lower digits. The whole
      // sort depends on that.
      for (const TKey& k : a) b[c[(k.Key >> shift) & (Buckets - 1)]++] = k;
      a.swap(b);
    }
  }
  std::vector<int> order(static_cast<size_t>(N));
  for (int i = 0; i < N; ++i) order[size_t(i)] = a[size_t(i)].Index;
  return order;
}

}  // namespace

void TChartSeries::ApplyPendingOrder() {
  // Cleared before the early return, so the flag does not outlive the batch even when there is
  // nothing to order.
  FOrderPending = false;
  const TChartListOrder order = FXValues->Order();
  const int n = Count();
  if (order == loNone || n < 2) return;
  // Point k of the ordered series is point from[k] of the series as added.
  const std::vector<int> from = StableOrderOf(FXValues->Value.data(), n, order == loDescending);
  std::vector<double> values(static_cast<size_t>(n));
  for (TChartValueList* list : FValuesList) {
    double* v = list->Value.data();
    for (int k = 0; k < n; ++k) values[size_t(k)] = v[from[size_t(k)]];
    std::copy(values.begin(), values.end(), v);
    list->Modified = true;
  }
  if (FHasColors) {
    // The store may be shorter than the point list; it is filled up first because from can name
    // any point.
    FColors.resize(std::max(FColors.size(), size_t(n)), clDefault);
    std::vector<TColor> colors(FColors);
    for (int k = 0; k < n; ++k) FColors[size_t(k)] = colors[size_t(from[size_t(k)])];
  }
  if (FLabels->Count() > 0) {
    // Labels move along the permutation's cycles, one exchange a step.
    std::vector<char> placed(static_cast<size_t>(n), 0);
    for (int s = 0; s < n; ++s) {
      for (int k = s; !placed[size_t(k)];) {
        placed[size_t(k)] = 1;
        const int j = from[size_t(k)];
        // With from = 2, 0, 1 and labels A, B, C, the exchanges are 0 with 2 and then 2 with 1,
        // giving C, A, B. The step leading back to s is left out, as its label is already in
        // place.
        if (j == s) break;
        FLabels->Exchange(k, j);
        k = j;
      }
    }
  }
}

void TChartSeries::NotifyDataChanged() {
  NotifyDependents(cnkReload, -1);
  if (FParentChart) FParentChart->BroadcastSeriesEvent(this, sekValues);
  // The points added inside the batch asked for no repaint of their own.
  if (FActive) Repaint();
}

void TChartSeries::NotifyDependents(int Kind, int ValueIndex) {
  // Single changes made inside a batch are dropped here; the reload sent at the end of the batch
  // stands in for them.
  if (FBatchCount > 0) return;
  // A dependent may leave the list while it reacts; walk a copy.
  const QList<TChartSeries*> deps(FLinkedSeries->begin(), FLinkedSeries->end());
  for (TChartSeries* d : deps) {
    // An earlier dependent's reaction may have removed or destroyed this one. Membership is tested
    // before d is used, since the copied pointer may no longer be valid.
    if (FLinkedSeries->IndexOf(d) < 0) continue;
    const int opts = d->SourceUpdateOptions();
    switch (Kind) {
      case cnkCleared:
        if (opts & suoClear) d->Clear();
        break;
      case cnkAdded:
        // A dependent with a function cannot take over single points, as its values are computed
        // from the source as a whole. It is recalculated by FillFromSeries instead.
        if ((opts & suoAdd) && !d->FunctionType()) d->AddSourcePoint(this, ValueIndex);
        break;
      case cnkDeleted:
        if ((opts & suoDelete) && !d->FunctionType()) d->DeleteSourcePoint(this, ValueIndex);
        break;
      case cnkReload:
        // A reload ignores the update options, unlike the other kinds.
        d->FillFromSeries(this);
        break;
      case cnkModified:
        if (opts & suoModify) d->FillFromSeries(this);
        break;
      default:
        break;
    }
  }
}

void TChartSeries::AddDependent(TChartSeries* Series) {
  // A series entered twice would be sent the same notice twice and add each point double.
  if (Series && FLinkedSeries->IndexOf(Series) < 0) FLinkedSeries->Add(Series);
}

void TChartSeries::RemoveDependent(TChartSeries* Series) { FLinkedSeries->Remove(Series); }

void TChartSeries::DetachFromSources() {
  // Only the sources' lists of dependents are changed. FDataSources itself is kept, so the series
  // still knows what it was linked to.
  for (TComponent* c : FDataSources)
    if (auto* s = qobject_cast<TChartSeries*>(c)) s->RemoveDependent(this);
}

void TChartSeries::RemoveSourceSeries(TChartSeries* Series) {
  FDataSources.removeAll(Series);
  if (Series) Series->RemoveDependent(this);
  ReloadData();
}

void TChartSeries::ReloadData() {
  if (FBatchCount == 0 && FParentChart) FParentChart->RefreshSeriesData(this);
}

int TChartSeries::AddSourceValues(TChartSeries* Source, int SourceIndex) {
  double x = Source->FXValues->GetValue(SourceIndex);
  double y = Source->FYValues->GetValue(SourceIndex);
  // Between a vertical and a horizontal series the roles of X and Y change over: a source point of
  // 3, 20 arrives as 20, 3.
  if (Source->FVertical != FVertical) std::swap(x, y);
  // The X list decides the index from its own order, and every other list then inserts at that
  // same index. It can differ from SourceIndex.
  const int index = FXValues->AddValue(x);
  FYValues->InsertValue(index, y);
  for (int k = 2; k < FValuesList.Count(); ++k) {
    const TChartValueList* src = k < Source->FValuesList.Count() ? Source->FValuesList[k] : nullptr;
    // Extra lists are matched by position, not by name. Where the source has no counterpart, or a
    // shorter one, the value is 0.
    FValuesList[k]->InsertValue(index,
                                src && SourceIndex < src->Count ? src->Value[size_t(SourceIndex)] : 0.0);
  }
  return index;
}

void TChartSeries::AddSourcePoint(TChartSeries* Source, int SourceIndex) {
  const int index = AddSourceValues(Source, SourceIndex);
  const TColor color = Source->FHasColors && SourceIndex < int(Source->FColors.size())
                           ? Source->FColors[size_t(SourceIndex)]
                           : clDefault;
  InsertColor(index, color);
  // InsertColor pads only as far as the index it is given, so the store is brought up to the full
  // number of points here.
  if (FHasColors && int(FColors.size()) < Count()) FColors.resize(size_t(Count()), clDefault);
  if (SourceIndex < Source->FLabels->Count() || FLabels->Count() > 0)
    FLabels->InsertLabel(index, Source->FLabels->GetLabel(SourceIndex));
  ValueAdded(index);
}

void TChartSeries::ClearKeepingStorage() {
  std::vector<TChartValues> storage;
  // The vectors are moved out so that Clear has no memory to release. Until Clear has run, the
  // lists have a Count but no values, so nothing may read them in between.
  for (TChartValueList* list : FValuesList) storage.push_back(std::move(list->Value));
  Clear();
  // An OnClearValues handler may have added points during Clear; such a list keeps its new values.
  // Vectors handed back still hold old numbers, but with Count at 0 they are only room to write
  // in.
  for (int i = 0; i < FValuesList.Count() && i < int(storage.size()); ++i)
    if (FValuesList[i]->Count == 0) FValuesList[i]->Value = std::move(storage[size_t(i)]);
}

void TChartSeries::FillFromSeries(TChartSeries* Source) {
  // The batch turns clearing and refilling into a single notice, so a chain of dependent series
  // does not react to the empty state in between.
  BeginBatch();
  try {
    // A recalculation fills the storage the old results had, with no new memory.
    if (FFunction)
      ClearKeepingStorage();
    else
      Clear();
    if (FFunction) {
      // The date setting is passed on before the calculation, so results of dated values are
      // treated as dates as well.
      FXValues->SetDateTime(Source->FXValues->DateTime());
      FYValues->SetDateTime(Source->FYValues->DateTime());
      FFunction->CalculateFromSource(Source);
    } else if (AcceptsValuesOf(Source)) {
      for (int i = 0; i < Source->Count(); ++i) AddSourcePoint(Source, i);
    }
  } catch (...) {
    EndBatch();
    throw;
  }
  EndBatch();
}

void TChartSeries::DeleteSourcePoint(TChartSeries* Source, int ValueIndex) {
  Q_UNUSED(Source)
  if (ValueIndex < 0) return;  // a range left the source; the next reload refills
  Delete(ValueIndex);
}

bool TChartSeries::AcceptsDataSource(TComponent* Source) const {
  auto* series = qobject_cast<TChartSeries*>(Source);
  // Without a function any source is accepted at this level. With one, the source must be a series
  // that the function agrees to.
  return !FFunction || (series && FFunction->AcceptsSource(series));
}

// ---- TChartSeries: drawing hooks kept here for the drawing order ----

void TChartSeries::DoAfterDrawValues() {
  if (AfterDrawValues) AfterDrawValues(this);
}

void TChartSeries::DoBeforeDrawValues() {
  if (BeforeDrawValues) BeforeDrawValues(this);
}

void TChartSeries::DrawVisiblePoints() {
  if (FFirstVisibleIndex < 0) return;
  // Points drawn later cover earlier ones, so the direction decides which of two overlapping
  // points ends up in front.
  if (DrawsForward())
    for (int i = FFirstVisibleIndex; i <= FLastVisibleIndex; ++i) DrawPoint(i);
  else
    for (int i = FLastVisibleIndex; i >= FFirstVisibleIndex; --i) DrawPoint(i);
}

bool TChartSeries::SeriesDrawnForward(int ValueIndex) const {
  Q_UNUSED(ValueIndex)
  return !(FParentChart && FParentChart->ViewFromBack());
}

// ---- TChartSeries: properties ----

void TChartSeries::SetColorEachPoint(bool Value) { ChangeBoolean(FColorEachPoint, Value); }

void TChartSeries::SetSeriesColor(TColor Value) {
  if (FSeriesColor == Value) return;
  FSeriesColor = Value;
  Repaint();
  if (FParentChart) FParentChart->BroadcastSeriesEvent(this, sekColor);
}

void TChartSeries::SetActive(bool Value) {
  // The base setter ignores an equal value by itself; the test here also keeps the chart from
  // broadcasting a change that did not happen.
  if (FActive == Value) return;
  TCustomChartSeries::SetActive(Value);
  if (FParentChart) FParentChart->BroadcastSeriesEvent(this, sekActive);
}

void TChartSeries::SetColorSource(const QString& Value) {
  if (FColorSource == Value) return;
  FColorSource = Value;
  ReloadData();
}

void TChartSeries::SetXLabelsSource(const QString& Value) {
  if (FXLabelsSource == Value) return;
  FXLabelsSource = Value;
  ReloadData();
}

bool TChartSeries::IsPercentFormatStored() const { return FPercentFormat != MsgDefaultPercentFormat; }
bool TChartSeries::IsValueFormatStored() const { return FValueFormat != MsgDefaultValueFormat; }

void TChartSeries::SetParentChart(TCustomAxisPanel* Value) {
  if (FParentChart == Value) return;
  // The old chart is left while FParentChart still points to it, because RemovedFromChart needs it
  // to restore the cursor.
  if (FParentChart) FParentChart->DetachSeries(this);
  FParentChart = Value;
  if (FParentChart) FParentChart->AttachSeries(this);
}

void TChartSeries::AddedToChart() {
  // A series being read gets its colour from the stream; one stored without a colour
  // gets a free one when the reading ends, not a search of every series per series.
  if (FSeriesColor == clDefault && FParentChart && !(ComponentState() & csLoading))
    FSeriesColor = FParentChart->GetFreeSeriesColor(true);
  // Custom axes are looked up from their streamed indexes before ResolveAxes picks the axes to
  // use, and the data is loaded last.
  ResolveStreamedCustomAxes();
  ResolveAxes();
  ReloadData();
}

void TChartSeries::RemovedFromChart() {
  // The chart's cursor is restored only if it is the one this series set; one set by someone else
  // is left alone.
  if (FParentChart && FCursor != 0 && FParentChart->Cursor() == FCursor)
    FParentChart->SetCursor(FParentChart->OriginalCursor());
  DetachFromSources();
  FGetHorizAxis = FGetVertAxis = nullptr;
  FParentChart = nullptr;
}

QString TChartSeries::SeriesTitleOrName(const TChartSeries* Series) {
  if (!Series) return QString();
  if (!Series->Title().isEmpty()) return Series->Title();
  if (!Series->Name().isEmpty()) return Series->Name();
  const int pos = Series->ParentChart() ? Series->ParentChart()->SeriesList()->IndexOf(Series) : -1;
  // The number is the place in the chart counted from 1. A series without a chart has position -1
  // and so gets 0.
  return MsgSeries + QString::number(pos + 1);
}

void TChartSeries::FillSeriesList(TStrings* Items, TCustomAxisPanel* Chart) {
  if (!Items || !Chart) return;
  for (TChartSeries* s : *Chart->SeriesList())
    if (!s->UsedInternally()) Items->AddObject(SeriesTitleOrName(s), s);
}

void TChartSeries::DefineProperties(TFiler* Filer) {
  TCustomChartSeries::DefineProperties(Filer);
  TChartCustomAxes* axes = FParentChart ? FParentChart->CustomAxes() : nullptr;
  auto indexOf = [axes](TChartAxis* Axis) {
    if (!axes || !Axis) return -1;
    for (int i = 0; i < axes->Count(); ++i)
      if (axes->Items(i) == Axis) return i;
    return -1;
  };
  // The indexes are worked out now and captured by value. An axis that is not among the chart's
  // custom axes gives -1, and the property is then not written.
  const int h = indexOf(FCustomHorizAxis), v = indexOf(FCustomVertAxis);
  Filer->DefineProperty(
      "CustomHorizAxis",
      [this](TReader* Reader) {
        FStreamedCustomHorizAxis = Reader->ReadInteger();
        // The index is kept as well as tried at once. AddedToChart and Loaded try again, for the
        // case that the chart or its axes are not there yet.
        ResolveStreamedCustomAxes();
      },
      [h](TWriter* Writer) { Writer->WriteInteger(h); }, h >= 0);
  Filer->DefineProperty(
      "CustomVertAxis",
      [this](TReader* Reader) {
        FStreamedCustomVertAxis = Reader->ReadInteger();
        ResolveStreamedCustomAxes();
      },
      [v](TWriter* Writer) { Writer->WriteInteger(v); }, v >= 0);
  DefineDataSources(Filer);
  DefinePointData(Filer);
}

void TChartSeries::Loaded() {
  TCustomChartSeries::Loaded();
  // A series still without a colour after reading gets a free one here, as AddedToChart held back
  // while it was loading.
  if (FSeriesColor == clDefault && FParentChart) FSeriesColor = FParentChart->GetFreeSeriesColor(true);
  ResolveStreamedCustomAxes();
  LoadDataSources();
}
