// The function base of calculated series: period settings, the walk over the source
// in windows of points or of X ranges, the placing of each result, several sources,
// moving windows, and the series' side of owning a function.
#include <algorithm>

#include "JoEngine.h"
#include "JovConst.h"

QString MsgFunctionPeriodTooSmall = QStringLiteral("Function Period is too small to advance");

namespace {

// True when Value rounds (half to even) below 1; asked of the value itself, which may
// be far beyond an integer.
bool RoundsBelowOne(double Value) { return !(Value > 0.5); }

// True when Period gives windows without points: it rounds to no point at all.
bool RoundsToNoPoints(double Period) { return Period > 0 && RoundsBelowOne(Period); }

}  // namespace

// ---- TJovFunction ----

TJovFunction::TJovFunction(TComponent* AOwner) : TComponent(AOwner) {}

TJovFunction::~TJovFunction() {
  // The series forgets its function without freeing it again.
  if (FParent && FParent->FFunction == this) FParent->FFunction = nullptr;
  FParent = nullptr;
}

void TJovFunction::AddCalculatedPoint(TChartSeries* Source, int FirstIndex, int LastIndex, double Position) {
  AddResultPoint(Source, Position, ComputeValue(Source, FirstIndex, LastIndex));
}

void TJovFunction::AddResultPoint(TChartSeries* Source, double Position, double Value) {
  if (!FParent) return;
  if (FGathering) {
    FGatheredPositions.push_back(Position);
    FGatheredValues.push_back(Value);
    return;
  }
  if (Source->Vertical())
    FParent->AddXYPoint(Position, Value);
  else
    FParent->AddXYPoint(Value, Position);
}

void TJovFunction::AddResultPoints(TChartSeries* Source, const double* Positions, const double* Values,
                                   int Count) {
  if (!FParent) return;
  if (Source->Vertical())
    FParent->AddXYPoints(Positions, Values, Count);
  else
    FParent->AddXYPoints(Values, Positions, Count);
}

bool TJovFunction::LastResult(double& Value) const {
  if (FGathering && !FGatheredValues.empty()) {
    Value = FGatheredValues.back();
    return true;
  }
  const TChartValueList* list = FParent ? FParent->MandatoryValueList() : nullptr;
  if (!list || list->Count == 0) return false;
  Value = list->Value[size_t(list->Count - 1)];
  return true;
}

double* TJovFunction::ResultRoom(TChartSeries* Source, int Count) {
  if (!FParent) return nullptr;
  return (Source->Vertical() ? FParent->YValues() : FParent->XValues())->AppendRoom(Count);
}

double* TJovFunction::PositionRoom(TChartSeries* Source, int Count) const {
  if (!FParent) return nullptr;
  return (Source->Vertical() ? FParent->XValues() : FParent->YValues())->AppendRoom(Count);
}

TChartValueList* TJovFunction::SourceValues(TChartSeries* Source) const {
  const QString name = FParent ? FParent->MandatoryValueList()->ValueSource() : QString();
  return name.isEmpty() ? Source->MandatoryValueList() : Source->FindValueList(name);
}

double TJovFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  Q_UNUSED(Source)
  Q_UNUSED(FirstIndex)
  Q_UNUSED(LastIndex)
  return 0;
}

bool TJovFunction::ComputeWindows(TChartSeries* Source, const double* Values, int Points, int Windows,
                                  double* Out) {
  Q_UNUSED(Source)
  Q_UNUSED(Values)
  Q_UNUSED(Points)
  Q_UNUSED(Windows)
  Q_UNUSED(Out)
  return false;
}

double TJovFunction::ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) {
  Q_UNUSED(Sources)
  Q_UNUSED(ValueIndex)
  return 0;
}

void TJovFunction::CalculateSeries(TChartSeries* Source, TChartValueList* PositionList) {
  if (FPeriod != 0)
    CalculatePeriods(Source, PositionList);
  else
    CalculateWhole(Source, PositionList);
}

void TJovFunction::CalculateWhole(TChartSeries* Source, TChartValueList* PositionList) {
  const double v = ComputeValue(Source, -1, -1);
  if (!FParent->OnePointFunctionResult()) {
    // A horizontal line across the source's range.
    AddResultPoint(Source, PositionList->MinValue(), v);
    AddResultPoint(Source, PositionList->MaxValue(), v);
    return;
  }
  const double m = PositionList->MinValue() + PositionList->ValueRange() / 2;
  if (FParent->Vertical())
    FParent->AddXYPoint(m, v);
  else
    FParent->AddXYPoint(v, m);
}

namespace {

// The windows of Points points of F's plain formula, computed in one pass over the
// arrays straight into the parent; false when F has no such formula.
bool CalculateWindowsOfPoints(TJovFunction* F, TChartSeries* Source, TChartValueList* PositionList,
                              int Points) {
  const int n = Source->Count();
  const TChartValueList* values = F->SourceValues(Source);
  if (PositionList->Count < n || values->Count < n) return false;
  const int windows = n / Points;
  if (windows == 0) return true;
  double* out = F->ResultRoom(Source, windows);
  if (!out || !F->ComputeWindows(Source, values->Value.data(), Points, windows, out)) return false;
  // The positions go where the parent keeps them, as the windows' results do.
  double* at = F->PositionRoom(Source, windows);
  const double* x = PositionList->Value.data();
  const size_t step = size_t(Points);
  if (F->PeriodAlign() == paFirst)
    for (int w = 0; w < windows; ++w) at[w] = x[w * step];
  else if (F->PeriodAlign() == paLast)
    for (int w = 0; w < windows; ++w) at[w] = x[w * step + step - 1];
  else
    for (int w = 0; w < windows; ++w) at[w] = (x[w * step] + x[w * step + step - 1]) / 2;
  F->AddResultPoints(Source, at, out, windows);
  return true;
}

}  // namespace

void TJovFunction::CalculatePeriods(TChartSeries* Source, TChartValueList* PositionList) {
  const int n = Source->Count();
  if (n == 0) return;
  const bool numPoints = FPeriodStyle == psNumPoints;
  if (numPoints && RoundsBelowOne(FPeriod)) throw ChartException(MsgFunctionPeriodTooSmall);
  // A window longer than the source holds no result (and its length may not fit an int).
  if (numPoints && Round(std::min(FPeriod, double(n) + 1)) > n) return;
  const int points = numPoints ? int(Round(FPeriod)) : 0;
  if (numPoints && CalculateWindowsOfPoints(this, Source, PositionList, points)) return;
  const int step = FindDateTimeStep(FPeriod);
  TChartAxis* axis = FParent->GetHorizAxis();
  const bool calendar = step >= 20 && axis && axis->ExactDateTime() && axis->IsDateTimeAxis();
  const auto x = [PositionList](int i) { return PositionList->GetValue(i); };
  // The windows' results go to the parent in one append at the end, also when a
  // window raises (the ones before it stay, as added one by one they would).
  FGatheredPositions.clear();
  FGatheredValues.clear();
  FGathering = true;
  const auto flush = [this, Source] {
    FGathering = false;
    AddResultPoints(Source, FGatheredPositions.data(), FGatheredValues.data(), int(FGatheredValues.size()));
    FGatheredPositions.clear();
    FGatheredValues.clear();
  };
  try {
    double t = x(0);
    int e = 0;
    while (e <= n - 1) {
      int last;
      double start, end;
      if (numPoints) {
        last = e + points - 1;
        start = x(e);
        end = last < n ? x(last) : 0;
      } else {
        last = e;
        start = t;
        const double before = t;
        if (calendar)
          AdvanceDateTime(true, true, t, step, FPeriod);
        else
          t += FPeriod;
        // A period lost in the magnitude of X would repeat this window forever.
        if (!(t > before)) throw ChartException(MsgFunctionPeriodTooSmall);
        end = t - FPeriod * 0.001;
        while (last < n - 1 && x(last + 1) < t) ++last;
      }
      const bool hasPoints = numPoints || x(e) < t;
      if (last < n) {
        const double position = FPeriodAlign == paFirst  ? start
                                : FPeriodAlign == paLast ? end
                                                         : (start + end) / 2;
        if (hasPoints)
          AddCalculatedPoint(Source, e, last, position);
        else
          AddResultPoint(Source, position, 0);
      }
      if (hasPoints) e = last + 1;
    }
  } catch (...) {
    flush();
    throw;
  }
  flush();
}

void TJovFunction::CalculateFromSource(TChartSeries* Source) {
  if (FRecalcSuspended || !Source || !FParent) return;
  const QList<TComponent*>& components = FParent->DataSources();
  if (components.count() > 1) {
    QList<TChartSeries*> sources;
    for (TComponent* c : components)
      if (auto* s = qobject_cast<TChartSeries*>(c)) sources.append(s);
    TChartSeries* ref = Source;
    for (TChartSeries* s : sources)
      if (s->Count() > ref->Count()) ref = s;
    for (int i = 0; i < ref->Count(); ++i) {
      double x = ref->NotMandatoryValueList()->GetValue(i);
      double y = ComputeAcrossSeries(sources, i);
      if (!ref->Vertical()) std::swap(x, y);
      FParent->AddXYPoint(x, y, ref->GetLabel(i), clDefault);
    }
  } else if (Source->Count() > 0) {
    CalculateSeries(Source, Source->NotMandatoryValueList());
  }
}

void TJovFunction::InitGalleryPreview(TCustomAxisPanel* Chart) {
  if (!Chart) return;
  for (int i = 0; i < Chart->SeriesCount(); ++i) Chart->Series(i)->SetupForGallery(true);
}

void TJovFunction::SetParentSeries(TChartSeries* Value) {
  if (FParent == Value) return;
  if (FParent && FParent->FFunction == this) FParent->FFunction = nullptr;
  FParent = nullptr;
  if (Value) Value->SetFunctionType(this);
}

void TJovFunction::SetPeriod(double Value) {
  if (Value < 0) throw ChartException(MsgFunctionPeriodNegative);
  // A moving window always counts points, and has no whole-range form for 0.
  const bool moving = qobject_cast<TJovMovingFunction*>(this);
  // A function without sources walks no windows: its Period is a step of its own.
  if ((moving && RoundsBelowOne(Value)) ||
      (!FNoSourceRequired && FPeriodStyle == psNumPoints && RoundsToNoPoints(Value)))
    throw ChartException(MsgFunctionPeriodTooSmall);
  if (FPeriod == Value) return;
  FPeriod = Value;
  Recompute();
}

void TJovFunction::SetPeriodAlign(TFunctionPeriodAlign Value) {
  if (FPeriodAlign == Value) return;
  FPeriodAlign = Value;
  Recompute();
}

void TJovFunction::SetPeriodStyle(TFunctionPeriodStyle Value) {
  if (FPeriodStyle == Value) return;
  if (!FNoSourceRequired && Value == psNumPoints && RoundsToNoPoints(FPeriod))
    throw ChartException(MsgFunctionPeriodTooSmall);
  FPeriodStyle = Value;
  Recompute();
}

void TJovFunction::ResumeRecalc() {
  if (!FRecalcSuspended) return;
  FRecalcSuspended = false;
  Recompute();
}

void TJovFunction::Recompute() {
  if (!FRecalcSuspended && FParent) FParent->ReloadData();
}

void TJovFunction::Assign(TPersistent* Source) {
  auto* f = qobject_cast<TJovFunction*>(Source);
  if (!f) {
    TComponent::Assign(Source);
    return;
  }
  FPeriod = f->FPeriod;
  FPeriodStyle = f->FPeriodStyle;
  FPeriodAlign = f->FPeriodAlign;
}

TComponent* TJovFunction::GetParentComponent() const { return FParent; }

void TJovFunction::SetParentComponent(TComponent* Value) {
  SetParentSeries(qobject_cast<TChartSeries*>(Value));
}

// ---- TJovMovingFunction ----

TJovMovingFunction::TJovMovingFunction(TComponent* AOwner) : TJovFunction(AOwner) {
  InitPeriod(1);
  SetSingleSource(true);
}

void TJovMovingFunction::CalculateSeries(TChartSeries* Source, TChartValueList* PositionList) {
  // A window of no points would read before the first one.
  if (RoundsBelowOne(Period())) throw ChartException(MsgFunctionPeriodTooSmall);
  const int count = Source->Count();
  if (Round(std::min(Period(), double(count) + 1)) > count) return;
  const int n = int(Round(Period()));
  if (!ParentSeries()) return;
  double* values = ResultRoom(Source, count - n + 1);
  for (int i = n - 1; i < count; ++i) values[i - n + 1] = ComputeValue(Source, i - n + 1, i);
  AddResultPoints(Source, PositionList->Value.data() + (n - 1), values, count - n + 1);
}

// ---- TChartSeries: owning a function ----

void TChartSeries::SetFunctionType(TJovFunction* Value) {
  if (FFunction == Value) return;
  if (TJovFunction* old = FFunction) {
    FFunction = nullptr;
    old->FParent = nullptr;
    delete old;
  }
  if (Value) {
    if (Value->FParent && Value->FParent != this) Value->FParent->FFunction = nullptr;
    Value->FParent = this;
  }
  FFunction = Value;
  FManualData = false;
  ReloadData();
}

void TChartSeries::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  TCustomChartSeries::GetChildren(Proc, Root);
  if (FFunction) Proc(FFunction);
}
