// The axis panel: the chart's series list with its palette colours and listener
// events, the list of its axes, the automatic axis limits over the series, pages and
// their printing, depth slots, legend and measuring helpers, the circular-source check,
// and the engine's class registrations.
#include <QSet>
#include <algorithm>

#include "JoEngine.h"
#include "JovConst.h"
#include "Printers.h"

// ---- TChartAxes ----

TChartAxes::~TChartAxes() { TChartAxes::Clear(); }

// The chart pointer may be null, so the four axis getters then give nullptr, the two flags read as
// false and their setters do nothing.
TChartAxis* TChartAxes::Left() const { return FChart ? FChart->LeftAxis() : nullptr; }
TChartAxis* TChartAxes::Top() const { return FChart ? FChart->TopAxis() : nullptr; }
TChartAxis* TChartAxes::Right() const { return FChart ? FChart->RightAxis() : nullptr; }
TChartAxis* TChartAxes::Bottom() const { return FChart ? FChart->BottomAxis() : nullptr; }
bool TChartAxes::Behind() const { return FChart && FChart->AxisBehind(); }
void TChartAxes::SetBehind(bool Value) {
  if (FChart) FChart->SetAxisBehind(Value);
}
bool TChartAxes::Visible() const { return FChart && FChart->AxisVisible(); }
void TChartAxes::SetVisible(bool Value) {
  if (FChart) FChart->SetAxisVisible(Value);
}

void TChartAxes::SetFastCalculation(bool Value) {
  FFastCalculation = Value;
  for (int i = 0; i < Count(); ++i) Items(i)->InitPositionFunctions();
}

// Additions are ignored. Any other list change makes the axis tools drop their reference to the
// axis. Ptr may belong to an axis that is being destroyed, so it is passed on here and not
// dereferenced.
void TChartAxes::Notify(void* Ptr, TListNotification Action) {
  if (Action == lnAdded || !FChart || !FChart->Tools()) return;
  TChartTools* tools = FChart->Tools();
  for (int i = 0; i < tools->Count(); ++i)
    if (auto* t = qobject_cast<TJovCustomToolAxis*>(tools->Items(i)))
      t->AxisRemoved(static_cast<TChartAxis*>(Ptr));
}

void TChartAxes::Clear() {
  // Each axis takes itself out of the list when it is destroyed.
  while (Count() > 0) {
    const int before = Count();
    delete Items(0);
    // If the count did not fall, the list still holds the pointer just deleted. Dropping the entry
    // by index keeps the loop from deleting the same axis twice or running forever.
    if (Count() == before) TList::Delete(0);
  }
  TList::Clear();
}

// ---- TCustomAxisPanel ----

TCustomAxisPanel::TCustomAxisPanel(TComponent* AOwner) : TCustomJovPanelExtended(AOwner) {
  const bool repaint = AutoRepaint();
  SetAutoRepaint(false);
  // The tools and the lists come before CreateStandardAxes, because the axes are built with this
  // panel as their chart and TChartAxes::Notify asks the chart for its tools.
  FTools = new TChartTools(this);
  FSeriesList = new TChartSeriesList(this);
  FAxes = new TChartAxes(this);
  FCustomAxes = new TChartCustomAxes(this);
  CreateStandardAxes();
  FPage = 1;
  FScaleLastPage = true;
  SetAutoRepaint(repaint || true);
}

// The order matters. Series go first, while the axes they are attached to still exist. The tools
// go last, because clearing the axes runs TChartAxes::Notify, which walks the tools. Each pointer
// is nulled after its delete, so that code called during the rest of the teardown can test it.
TCustomAxisPanel::~TCustomAxisPanel() {
  FreeAllSeries(nullptr);
  FAxes->Clear();
  delete FAxes;
  FAxes = nullptr;
  delete FCustomAxes;
  FCustomAxes = nullptr;
  FBottomAxis = FTopAxis = FLeftAxis = FRightAxis = nullptr;
  FDepthAxis = nullptr;
  delete FSeriesList;
  FSeriesList = nullptr;
  FTools->Clear();
  delete FTools;
  FTools = nullptr;
}

// Where a position or angle is set, its default is set to the same value, so that it still counts
// as the default. Change both calls of such a pair together.
void TCustomAxisPanel::CreateStandardAxes() {
  FBottomAxis = new TChartAxis(this);
  FBottomAxis->SetHorizontal(true);
  FTopAxis = new TChartAxis(this);
  FTopAxis->SetHorizontal(true);
  FTopAxis->SetOtherSide(true);
  FTopAxis->SetZPosition(100);
  FTopAxis->SetDefaultZPosition(100);
  FTopAxis->Grid()->SetZPosition(100);
  FTopAxis->Grid()->SetDefaultZPosition(100);
  FLeftAxis = new TChartAxis(this);
  FLeftAxis->Title()->SetAngle(90);
  FLeftAxis->Title()->SetDefaultAngle(90);
  FRightAxis = new TChartAxis(this);
  FRightAxis->Title()->SetAngle(270);
  FRightAxis->Title()->SetDefaultAngle(270);
  FRightAxis->SetOtherSide(true);
  FRightAxis->SetZPosition(100);
  FRightAxis->SetDefaultZPosition(100);
  FRightAxis->Grid()->SetZPosition(100);
  FRightAxis->Grid()->SetDefaultZPosition(100);
  FDepthAxis = new TChartDepthAxis(this);
  FDepthAxis->SetVisible(false);
  FDepthAxis->SetIsDepthAxis(true);
  FDepthAxis->SetOtherSide(true);
  // These three axes had their horizontal or depth flag set after construction, so their position
  // functions are chosen again. The left and right axes had neither flag changed.
  for (TChartAxis* a : {FBottomAxis, FTopAxis, static_cast<TChartAxis*>(FDepthAxis)})
    a->InitPositionFunctions();
}

void TCustomAxisPanel::SetCustomAxes(TChartCustomAxes* Value) { FCustomAxes->Assign(Value); }

bool TCustomAxisPanel::IsCustomAxesStored() const { return FCustomAxes->Count() > 0; }

// The depth axis depends on the 3D view alone. For the others, the first active series that either
// uses no axes or belongs to Axis decides. With a series without axes listed first, the result is
// false even if a later one belongs to Axis. With no active series the axis stays visible, so an
// empty chart still shows its axes.
bool TCustomAxisPanel::IsAxisVisible(TChartAxis* Axis) const {
  if (!Axis || !FAxisVisible || !Axis->Visible()) return false;
  if (Axis == FDepthAxis) return View3D();
  bool anyActive = false;
  for (TChartSeries* s : *FSeriesList) {
    if (!s->Active()) continue;
    anyActive = true;
    if (!s->UsesAxes()) return false;
    if (s->BelongsToAxis(Axis)) return true;
  }
  return !anyActive;
}

void TCustomAxisPanel::DoAfterDraw() {
  if (OnAfterDraw) OnAfterDraw(this);
}

void TCustomAxisPanel::DoBeforeDrawAxes() {
  if (OnBeforeDrawAxes) OnBeforeDrawAxes(this);
}

void TCustomAxisPanel::DoBeforeDrawChart() {
  if (OnBeforeDrawChart) OnBeforeDrawChart(this);
}

void TCustomAxisPanel::DoBeforeDrawSeries() {
  if (OnBeforeDrawSeries) OnBeforeDrawSeries(this);
}

// The data source picks the way of filling: another series is copied, a source component reloads
// itself, and without a source the function or the sample values are used. A source of some other
// type leaves the points alone. A series still being loaded is skipped, since its properties may
// not all be read yet.
void TCustomAxisPanel::RefreshSeriesData(TChartSeries* Series) {
  if (!Series || (Series->ComponentState() & csLoading)) return;
  TComponent* source = Series->DataSource();
  if (auto* s = qobject_cast<TChartSeries*>(source)) {
    Series->FillFromSeries(s);
  } else if (auto* src = qobject_cast<TJovSeriesSource*>(source)) {
    src->Reload();
  } else if (!source && Series->FunctionType()) {
    // The batch spans both the clearing and the calculation. EndBatch must run on the failing path
    // too, or the series would be left inside an open batch.
    Series->BeginBatch();
    try {
      Series->Clear();
      Series->FunctionType()->CalculateFromSource(nullptr);
    } catch (...) {
      Series->EndBatch();
      throw;
    }
    Series->EndBatch();
  } else if (!source) {
    // Points entered by hand are not overwritten with samples.
    if (!Series->ManualData() && Series->WantsSampleValues())
      Series->FillSampleValues(Series->DefaultSampleCount());
  }
}

// Inactive series count as well, so a hidden series does not find its colour given to another one
// when it is shown again.
bool TCustomAxisPanel::IsColorFree(TColor Color, bool CheckBackground) {
  Q_UNUSED(CheckBackground)
  for (TChartSeries* s : *FSeriesList)
    if (s->SeriesColor() == Color) return false;
  return true;
}

// The source is released only if it is the one Series uses now; a source component serving another
// series keeps its link.
void TCustomAxisPanel::DetachDataSource(TChartSeries* Series, TComponent* Source) {
  auto* src = qobject_cast<TJovSeriesSource*>(Source);
  if (src && Series && Series->DataSource() == src) src->SetSeries(nullptr);
}

// This rules out a series as its own source. Longer loops through other series are found by
// CheckCircularDataSource.
bool TCustomAxisPanel::AllowsDataSource(TChartSeries* Series, TComponent* Source) {
  if (auto* src = qobject_cast<TJovSeriesSource*>(Source)) return Series && src->IsAvailableFor(this);
  auto* s = qobject_cast<TChartSeries*>(Source);
  return Series && s && s != Series && Series->AcceptsDataSource(Source);
}

// ---- Series list ----

int TCustomAxisPanel::CountActiveSeries() const {
  int n = 0;
  for (TChartSeries* s : *FSeriesList)
    if (s->Active()) ++n;
  return n;
}

TChartSeries* TCustomAxisPanel::AddSeries(TChartSeries* ASeries) {
  if (ASeries) ASeries->SetParentChart(this);
  return ASeries;
}

// The new series is owned by the panel's owner, not by the panel. newInstance gives null when the
// class has no matching invokable constructor; that case and an object that is not a series both
// end in EClassNotFound, the object being deleted first.
TChartSeries* TCustomAxisPanel::AddNewSeries(const QMetaObject* SeriesClass) {
  if (!SeriesClass) return nullptr;
  QObject* obj = SeriesClass->newInstance(Q_ARG(TComponent*, Owner()));
  auto* series = qobject_cast<TChartSeries*>(obj);
  if (!series) {
    delete obj;
    throw EClassNotFound(Format(QStringLiteral("Class %s not found"), {ClassNameOf(SeriesClass)}));
  }
  return AddSeries(series);
}

// The series is detached but not freed, unlike in FreeAllSeries. A series of another chart is left
// alone.
void TCustomAxisPanel::RemoveSeries(TChartSeries* ASeries) {
  if (ASeries && ASeries->ParentChart() == this) ASeries->SetParentChart(nullptr);
}

// A null class matches every series. The walk runs backwards so that a removal does not shift the
// entries still to come, and the index is checked again because freeing one series may take others
// out of the list. Each series is detached before the delete, while it is still a whole object.
void TCustomAxisPanel::FreeAllSeries(const QMetaObject* SeriesClass) {
  for (int i = FSeriesList->Count() - 1; i >= 0; --i) {
    if (i >= FSeriesList->Count()) continue;
    TChartSeries* s = FSeriesList->Items(i);
    if (SeriesClass && !s->metaObject()->inherits(SeriesClass)) continue;
    s->SetParentChart(nullptr);
    delete s;
  }
}

void TCustomAxisPanel::ExchangeSeries(int Index1, int Index2) {
  const int n = FSeriesList->Count();
  if (Index1 < 0 || Index1 >= n || Index2 < 0 || Index2 >= n)
    throw EListError(Format(QStringLiteral("List index out of bounds (%d)"),
                            {Index1 < 0 || Index1 >= n ? Index1 : Index2}));
  TChartSeries* a = FSeriesList->Items(Index1);
  TChartSeries* b = FSeriesList->Items(Index2);
  FSeriesList->Exchange(Index1, Index2);
  // The stored order follows the list.
  if (a->Owner() && a->Owner() == b->Owner()) {
    // Both indexes are read before either is set, because the first move shifts the components in
    // between. With a at 2 and b at 5, moving a to 5 slides b to 4; moving b to 2 then puts the
    // ones between back in place and leaves a at 5.
    const int ia = a->ComponentIndex(), ib = b->ComponentIndex();
    a->SetComponentIndex(ib);
    b->SetComponentIndex(ia);
  }
  BroadcastSeriesEvent(nullptr, sekSwapped);
  Invalidate();
}

// A series that is not in this chart gives index -1, so ExchangeSeries raises EListError before
// anything is changed.
void TCustomAxisPanel::SwapSeries(TChartSeries* Series1, TChartSeries* Series2) {
  ExchangeSeries(FSeriesList->IndexOf(Series1), FSeriesList->IndexOf(Series2));
}

// Attaching twice does nothing. AddedToChart runs with the parent chart set but the series not yet
// in the list, so a colour search made from there does not meet the series itself. Listeners hear
// of it once it is listed.
void TCustomAxisPanel::AttachSeries(TChartSeries* ASeries) {
  if (!ASeries || FSeriesList->Contains(ASeries)) return;
  ASeries->FParentChart = this;
  ASeries->AddedToChart();
  FSeriesList->Add(ASeries);
  BroadcastSeriesEvent(ASeries, sekAdded);
  Invalidate();
}

// Listeners are told while the series is still in the list, so they can still look up its index.
void TCustomAxisPanel::DetachSeries(TChartSeries* ASeries) {
  if (!ASeries || !FSeriesList->Contains(ASeries)) return;
  BroadcastSeriesEvent(ASeries, sekRemoved);
  ASeries->RemovedFromChart();
  FSeriesList->Remove(ASeries);
  Invalidate();
}

TColor TCustomAxisPanel::GetFreeSeriesColor(bool CheckBackground) {
  const int n = int(DefaultColorPalette.size()) - 1;  // entries 1..n
  for (int i = 1; i <= n; ++i)
    if (IsColorFree(DefaultColorPalette[size_t(i)], CheckBackground)) return DefaultColorPalette[size_t(i)];
  // Entry 0 is not tried in the loop. It serves as the fallback once all the others are in use,
  // and from then on new series share it.
  return DefaultPaletteColor(0);
}

int TCustomAxisPanel::MaxActiveSeriesCount() const {
  int n = 0;
  for (TChartSeries* s : *FSeriesList)
    if (s->Active()) n = std::max(n, s->Count());
  return n;
}

void TCustomAxisPanel::BroadcastSeriesEvent(TChartSeries* Series, TJovSeriesEventKind Kind) {
  // The event lives on the stack, so listeners may use the pointer during the call but must not
  // keep it.
  TJovSeriesEvent event;
  event.Sender = this;
  event.Event = Kind;
  event.Series = Series;
  NotifyListeners(&event);
}

// ---- Legend helpers, measuring, mouse and data sources ----

TChartSeries* TCustomAxisPanel::LegendSeriesAt(int Index, bool OnlyActive) const {
  int n = 0;
  for (TChartSeries* s : *FSeriesList) {
    if (!s->ShowInLegend() || (OnlyActive && !s->Active())) continue;
    if (n++ == Index) return s;
  }
  return nullptr;
}

QString TCustomAxisPanel::LegendSeriesTitle(int Index, bool OnlyActive) const {
  TChartSeries* s = LegendSeriesAt(Index, OnlyActive);
  return s ? TChartSeries::SeriesTitleOrName(s) : QString();
}

// An empty text still counts as one line, since split returns a single empty part. The width is
// that of the canvas' current font, so the caller must select the font first.
int TCustomAxisPanel::MultiLineTextWidth(const QString& Text, int& NumLines) {
  const QStringList lines = Text.split(JovLineSeparator);
  NumLines = int(lines.size());
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, Canvas()->MeasureTextWidth(line));
  return widest;
}

// Labels of inactive series are measured too, whereas MaxMarkWidth looks at active series only.
int TCustomAxisPanel::MaxLabelsWidth() {
  int widest = 0, lines = 0;
  for (TChartSeries* s : *FSeriesList)
    for (int i = 0; i < s->Labels()->Count(); ++i)
      widest = std::max(widest, MultiLineTextWidth(s->Labels()->GetLabel(i), lines));
  return widest;
}

int TCustomAxisPanel::MaxMarkWidth() {
  int widest = 0;
  for (TChartSeries* s : *FSeriesList)
    if (s->Active()) widest = std::max(widest, s->LargestMarkWidth());
  return widest;
}

// The last series in the list is asked first, and once one takes the mouse the earlier ones are
// not asked.
bool TCustomAxisPanel::CheckMouseOverSeries(int X, int Y) {
  for (int i = FSeriesList->Count() - 1; i >= 0; --i) {
    TChartSeries* s = FSeriesList->Items(i);
    if (s->Active() && s->TrackMouse(X, Y)) return true;
  }
  return false;
}

// Raises ChartException when Component already feeds Series, directly or through other series. If
// A draws on B and B on C, a call with Component C and Series A walks from A to B, meets C and
// throws.
void TCustomAxisPanel::CheckCircularDataSource(TCustomAxisPanel* Chart, TComponent* Component,
                                               TChartSeries* Series) {
  Q_UNUSED(Chart)
  if (!Series) return;
  // Every source of every source series; the visited set ends the walk on a cycle
  // that is already there.
  QSet<TChartSeries*> visited;
  QList<TChartSeries*> pending{Series};
  while (!pending.isEmpty()) {
    TChartSeries* s = pending.takeLast();
    if (visited.contains(s)) continue;
    visited.insert(s);
    for (TComponent* c : s->DataSources()) {
      if (c == Component) throw ChartException(MsgCircularSeriesDependences);
      if (auto* next = qobject_cast<TChartSeries*>(c)) pending.append(next);
    }
  }
}

// ---- Axis limits ----

bool TCustomAxisPanel::AxisHasNoActiveSeries(TChartAxis* Axis) const {
  for (TChartSeries* s : *FSeriesList)
    if (s->Active() && s->BelongsToAxis(Axis)) return false;
  return true;
}

// When no active series belongs to the axis, inactive ones are accepted, so the axis keeps a
// meaningful scale while its series are hidden. LargestAxisSeries and CalcAxisLimit follow the
// same rule.
TChartSeries* TCustomAxisPanel::FirstAxisSeries(TChartAxis* Axis) const {
  const bool any = AxisHasNoActiveSeries(Axis);
  for (TChartSeries* s : *FSeriesList)
    if ((any || s->Active()) && s->BelongsToAxis(Axis)) return s;
  return nullptr;
}

// On equal counts the earlier series in the list wins.
TChartSeries* TCustomAxisPanel::LargestAxisSeries(TChartAxis* Axis) const {
  const bool any = AxisHasNoActiveSeries(Axis);
  TChartSeries* best = nullptr;
  for (TChartSeries* s : *FSeriesList)
    if ((any || s->Active()) && s->BelongsToAxis(Axis) && (!best || s->Count() > best->Count())) best = s;
  return best;
}

double TCustomAxisPanel::CalcAxisLimit(TChartAxis* Axis, bool IsMinimum, bool IsX) {
  if (Axis && Axis->IsDepthAxis()) {
    // Without value labels the depth axis spans the series slots with half a slot on either side:
    // a highest slot of 2 gives -0.5 to 2.5.
    if (Axis->EffectiveLabelStyle() != talValue) return IsMinimum ? -0.5 : FMaxZOrder + 0.5;
    bool found = false;
    double result = 0;
    for (TChartSeries* s : *FSeriesList) {
      if (!s->Active()) continue;
      const double v = IsMinimum ? s->ZMinimum() : s->ZMaximum();
      if (!found || (IsMinimum ? v < result : v > result)) result = v;
      found = true;
    }
    return result;
  }
  TChartSeries* first = FirstAxisSeries(Axis);
  // Pages run along X when the axis' first series is Vertical and along Y otherwise. PageCount
  // chooses its axes by the same flag, so the two must stay in step.
  bool paged = IsX;
  if (first && !first->Vertical()) paged = !paged;
  if (FMaxPointsPerPage > 0 && paged) {
    TChartSeries* largest = LargestAxisSeries(Axis);
    if (!largest || largest->Count() == 0) return 0;
    const int c = largest->Count(), m = FMaxPointsPerPage;
    // With 25 points, 10 per page and page 3, the first index is 20; the last would be 29 and is
    // cut to 20 + 5 - 1 = 24. A page beyond the data falls back to the last full page: page 5
    // starts at 10. The remainder is not zero when the cut applies, because the first index is a
    // multiple of the page size.
    int firstIdx = (FPage - 1) * m;
    if (firstIdx >= c) firstIdx = std::max(0, c / m - 1) * m;
    int lastIdx = firstIdx + m - 1;
    if (lastIdx >= c) lastIdx = firstIdx + (c % m) - 1;
    TChartValueList* list = IsX ? largest->XValues() : largest->YValues();
    // The limits are the first and last points of the page, not a search for extremes, so this
    // relies on the list being in ascending order.
    const double v0 = list->Value[size_t(firstIdx)], v1 = list->Value[size_t(lastIdx)];
    if (IsMinimum) return v0;
    const int inPage = lastIdx - firstIdx + 1;
    // A short last page is stretched by the ratio of the page size to its points: 5 points from 20
    // to 24 with 10 per page give 20 + 4 * 10 / 5 = 28.
    if (!FScaleLastPage && inPage < m) return v0 + (v1 - v0) * m / inPage;
    return v1;
  }
  const bool any = AxisHasNoActiveSeries(Axis);
  bool found = false;
  double result = 0;
  for (TChartSeries* s : *FSeriesList) {
    if (!(any || s->Active()) || s->Count() == 0) continue;
    // A series drawn at pixel positions (a shape in pixels) holds no axis values.
    if (!s->UsesAxes() && !s->BelongsToAxis(Axis)) continue;
    const bool attached = IsX ? (s->HorizAxis() == aBothHorizAxis || s->GetHorizAxis() == Axis)
                              : (s->VertAxis() == aBothVertAxis || s->GetVertAxis() == Axis);
    if (!attached) continue;
    const double v =
        IsX ? (IsMinimum ? s->XMinimum() : s->XMaximum()) : (IsMinimum ? s->YMinimum() : s->YMaximum());
    // The found flag keeps the initial 0 out of the comparison: series starting at 50 and 70 give
    // a minimum of 50, not 0. The 0 is returned only if no series counted.
    if (!found || (IsMinimum ? v < result : v > result)) result = v;
    found = true;
  }
  return result;
}

// ---- Depth and pages ----

void TCustomAxisPanel::AssignSeriesZOrders() {
  FMaxZOrder = 0;
  if (SeriesInDepth() && View3D()) {
    // Counting starts below slot 0, so the value stays at -1 when no series is active. Without
    // depth it is 0, which makes a single slot for CalcAxisLimit.
    FMaxZOrder = -1;
    for (TChartSeries* s : *FSeriesList)
      if (s->Active()) s->AssignZOrder();
  }
}

// There is at least one page, even without series or with paging off. The first series in the list
// sets the direction, active or not.
int TCustomAxisPanel::PageCount() {
  if (FMaxPointsPerPage < 1 || FSeriesList->Count() == 0) return 1;
  auto axisPages = [this](TChartAxis* Axis) {
    int n = 0;
    for (TChartSeries* s : *FSeriesList)
      if (s->Active() && s->BelongsToAxis(Axis)) n = std::max(n, s->Count());
    // Rounds up: 25 points at 10 per page give (25 + 9) / 10 = 3.
    return n == 0 ? 1 : (n + FMaxPointsPerPage - 1) / FMaxPointsPerPage;
  };
  if (FSeriesList->Items(0)->Vertical()) return std::max(axisPages(FTopAxis), axisPages(FBottomAxis));
  return std::max(axisPages(FLeftAxis), axisPages(FRightAxis));
}

void TCustomAxisPanel::SetPage(int Value) {
  // A stream sets the page before the series and their points are there to count.
  if (ComponentState() & csLoading) {
    FPage = std::max(1, Value);
    return;
  }
  Value = std::max(1, std::min(Value, PageCount()));
  // Listeners and OnPageChange hear only of a real change, after clamping; asking for page 9 of 3
  // while on page 3 does nothing.
  if (Value == FPage) return;
  FPage = Value;
  Invalidate();
  TChartChangePage event;
  event.Sender = this;
  NotifyListeners(&event);
  if (OnPageChange) OnPageChange(this);
}

void TCustomAxisPanel::SetMaxPointsPerPage(int Value) {
  if (Value < 0) throw ChartException(MsgMaxPointsPerPageNegative);
  UpdateIntegerField(FMaxPointsPerPage, Value);
  // Larger pages mean fewer of them. With 100 points on page 8 at 10 per page, a change to 50
  // leaves 2 pages, and the panel moves to page 2.
  if (PageCount() < FPage) SetPage(PageCount());
  TChartChangePage event;
  event.Sender = this;
  NotifyListeners(&event);
}

// A zero stands for the first or the last page. BeginDoc stays outside the try block, so a failure
// to start the job does not lead to Abort.
void TCustomAxisPanel::PrintPages(int FromPage, int ToPage) {
  TPrinter* printer = Printer();
  if (!Name().isEmpty()) printer->SetTitle(Name());
  printer->BeginDoc();
  try {
    if (ToPage == 0) ToPage = PageCount();
    if (FromPage == 0) FromPage = 1;
    const int saved = FPage;
    try {
      TRect r;
      GetPrintPageRect(r);
      for (int p = FromPage; p <= ToPage; ++p) {
        // Printing goes through the current page, so page listeners are notified on the way. The
        // page shown before is restored on success and on failure.
        SetPage(p);
        PrintInRect(r);
        // A new sheet is started only between pages, which avoids a blank one at the end.
        if (p < ToPage) printer->NewPage();
      }
    } catch (...) {
      SetPage(saved);
      throw;
    }
    SetPage(saved);
    printer->EndDoc();
  } catch (...) {
    printer->Abort();
    if (printer->Printing()) printer->EndDoc();
    throw;
  }
}

// ---- Platform overrides ----

void TCustomAxisPanel::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  TCustomJovPanelExtended::GetChildren(Proc, Root);
  for (TChartSeries* s : *FSeriesList)
    if (!s->UsedInternally()) Proc(s);
}

// The axes are assigned by content and the panel keeps its own axis objects. Series are not copied
// here. The fields are set directly, so no page event is sent, and the base class gets Source
// whatever its type.
void TCustomAxisPanel::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TCustomAxisPanel*>(Source)) {
    FAxisBehind = src->FAxisBehind;
    FAxisVisible = src->FAxisVisible;
    FClipPoints = src->FClipPoints;
    FMaxPointsPerPage = src->FMaxPointsPerPage;
    FPage = src->FPage;
    FScaleLastPage = src->FScaleLastPage;
    FView3DWalls = src->FView3DWalls;
    FBottomAxis->Assign(src->FBottomAxis);
    FTopAxis->Assign(src->FTopAxis);
    FLeftAxis->Assign(src->FLeftAxis);
    FRightAxis->Assign(src->FRightAxis);
    FDepthAxis->Assign(src->FDepthAxis);
    FCustomAxes->Assign(src->FCustomAxes);
  }
  TCustomJovPanelExtended::Assign(Source);
}

// ---- Registration ----

void InitializeJoEngine() {
  RegisterClasses({&TChartSeries::staticMetaObject, &TChartAxis::staticMetaObject,
                   &TChartDepthAxis::staticMetaObject, &TChartAxisTitle::staticMetaObject,
                   &TSeriesMarks::staticMetaObject});
}

// The class list must match the one in InitializeJoEngine; a class added there has to be added
// here too.
void FinalizeJoEngine() {
  FreeSeriesSourceClasses();
  UnRegisterClasses({&TChartSeries::staticMetaObject, &TChartAxis::staticMetaObject,
                     &TChartDepthAxis::staticMetaObject, &TChartAxisTitle::staticMetaObject,
                     &TSeriesMarks::staticMetaObject});
}
