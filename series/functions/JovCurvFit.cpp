// Curve fitting and trends. The polynomial is fitted in X scaled over the fitted
// points and answered moved by the source's smallest X and smallest value; the trends
// sum over each period window in extended precision.
#include "JovCurvFit.h"

#include <cmath>
#include <functional>
#include <limits>
#include <new>

#include "Chart.h"
#include "JovFunci.h"
#include "JovQenCo.h"
#include "JovStatFunc.h"
#include "SysUtils.h"

QString MsgExpTrendNotPositive = QStringLiteral("Exponential trend needs values of 0 or more");

// ---- TCustomFittingFunction ----

TCustomFittingFunction::TCustomFittingFunction(TComponent* AOwner) : TJovFunction(AOwner) {
  SetUsesPeriod(false);
  InitPeriod(1);
}

void TCustomFittingFunction::CalculateFromSource(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  if (!parent || RecalcSuspended()) return;
  parent->ClearKeepingStorage();
  if (!Source || Source->Count() < FPolyDegree) return;
  const int n = Source->Count();
  TChartValueList* xs = Source->NotMandatoryValueList();
  TChartValueList* vs = SourceValues(Source);
  const TPolyFloat x0 = xs->MinValue(), y0 = vs->MinValue();
  const int first = std::max(0, FFirstCalcPoint);
  const int last = FLastCalcPoint == -1 ? n - 1 : std::min(FLastCalcPoint, n - 1);
  if (last < first) return;
  // Any number of points: the fit keeps no table of them. It scales X over the range
  // of the fitted points, known without a pass when they are all or in order.
  const int count = last - first + 1;
  const double* x = xs->Value.data() + first;
  double xMin, xMax;
  if (count == n) {
    xMin = xs->MinValue();
    xMax = xs->MaxValue();
  } else if (xs->Order() == loAscending) {
    xMin = x[0];
    xMax = x[count - 1];
  } else {
    RangeOf(count, x, xMin, xMax);
  }
  TScaledPoly scaled;
  PolyFitScaled(count, FPolyDegree, x, xMin, xMax, vs->Value.data() + first, double(y0), scaled);
  scaled.Shifted(x0, FAnswer);
  FScaled = scaled;
  FX0 = x0;
  FYOffset = y0;
  AddFittedPoints(Source);
}

void TCustomFittingFunction::AddFittedPoints(TChartSeries* Source) {
  const int n = Source->Count();
  if (n == 0) return;
  TChartValueList* xs = Source->NotMandatoryValueList();
  const TPolyFloat x0 = xs->MinValue(), y0 = SourceValues(Source)->MinValue();
  const auto within = [n](int i, int Default) { return i == -1 ? Default : std::clamp(i, 0, n - 1); };
  const int from = within(FFirstPoint, 0), to = within(FLastPoint, n - 1);
  FFactor = std::max(1, FFactor);
  const double* x = xs->Value.data();
  const size_t total = size_t(std::max(0, to - from)) * size_t(FFactor) + 1;
  if (total > size_t(std::numeric_limits<int>::max())) throw std::bad_alloc();
  const int count = int(total);
  // The values are computed where the parent keeps them; the positions are the
  // source's own X at Factor 1, else the steps between them, computed there too.
  double* values = ResultRoom(Source, count);
  if (!values) return;
  const double* at = x + std::min(from, to);  // a range ending before it starts: its last point
  if (FFactor > 1) {
    double* p = PositionRoom(Source, count);
    at = p;
    for (int k = from; k < to; ++k) {
      const double step = (x[k + 1] - x[k]) / FFactor;
      for (int s = 0; s < FFactor; ++s) *p++ = x[k] + step * s;
    }
    *p = x[to];
  }
  if (FScaled.Count == FPolyDegree) {
    // The fit's own variable, moved as the smallest X of Source moves the curve.
    FScaled.ValuesAt(at, count, double(TPolyFloat(FScaled.Mid) + (x0 - FX0)), double(y0), values);
  } else {
    // Coefficients of another degree than the fit's (it was not redone).
    for (int i = 0; i < count; ++i) values[i] = double(PolyValue(FPolyDegree, FAnswer, at[i] - x0) + y0);
  }
  if (FFactor > 1) {
    AddResultPoints(Source, at, values, count);
    return;
  }
  // The source's own positions, copied and checked in one pass shared among the cores.
  AddRoomResults(this, Source, count, CopyInOrder(at, PositionRoom(Source, count), count));
}

double TCustomFittingFunction::AnswerVector(int Index) const {
  if (Index < 1 || Index > FPolyDegree) throw Exception(Format(MsgAnswerVectorIndexRange, {FPolyDegree}));
  return double(FAnswer[size_t(Index - 1)]);
}

double TCustomFittingFunction::GetCurveYValue(TChartSeries* Source, double X) const {
  const TPolyFloat x0 = Source ? Source->NotMandatoryValueList()->MinValue() : 0;
  // In the fit's own variable where it is the same polynomial: far from X0 the
  // coefficients in X - X0 cancel each other's digits.
  if (FScaled.Count == FPolyDegree && FScaled.Count > 0)
    return double(PolyValue(FScaled.Count, FScaled.C, (X - (FScaled.Mid + (x0 - FX0))) * FScaled.Scale) +
                  FYOffset);
  return double(PolyValue(FPolyDegree, FAnswer, X - x0) + FYOffset);
}

namespace {

void ChangeInt(TJovFunction* F, int& Field, int Value) {
  if (Field == Value) return;
  Field = Value;
  F->Recompute();
}

}  // namespace

void TCustomFittingFunction::SetFirstCalcPoint(int Value) { ChangeInt(this, FFirstCalcPoint, Value); }
void TCustomFittingFunction::SetFirstPoint(int Value) { ChangeInt(this, FFirstPoint, Value); }
void TCustomFittingFunction::SetLastCalcPoint(int Value) { ChangeInt(this, FLastCalcPoint, Value); }
void TCustomFittingFunction::SetLastPoint(int Value) { ChangeInt(this, FLastPoint, Value); }
void TCustomFittingFunction::SetFactor(int Value) { ChangeInt(this, FFactor, std::max(1, Value)); }

void TCustomFittingFunction::SetPolyDegree(int Value) {
  if (FPolyDegree == Value) return;
  if (Value < 1 || Value > MaxPolyCoefficients) throw Exception(MsgPolynomialDegreeRange);
  ChangeInt(this, FPolyDegree, Value);
}

void TCustomFittingFunction::SetTypeFitting(TTypeFitting Value) {
  if (FTypeFitting == Value) return;
  FTypeFitting = Value;
  Recompute();
}

void TCustomFittingFunction::Assign(TPersistent* Source) {
  if (auto* f = qobject_cast<TCustomFittingFunction*>(Source)) {
    FFactor = f->FFactor;
    FFirstCalcPoint = f->FFirstCalcPoint;
    FFirstPoint = f->FFirstPoint;
    FLastCalcPoint = f->FLastCalcPoint;
    FLastPoint = f->FLastPoint;
    FPolyDegree = f->FPolyDegree;
    FTypeFitting = f->FTypeFitting;
  }
  TJovFunction::Assign(Source);
}

// ---- Trends ----

void TCustomTrendFunction::AddCalculatedPoint(TChartSeries* Source, int FirstIndex, int LastIndex,
                                              double Position) {
  Q_UNUSED(Position)
  const int n = LastIndex - FirstIndex + 1;
  if (n < 2) return;
  TChartValueList* xs = Source->NotMandatoryValueList();
  const double* x = xs->Value.data();
  const double* v = SourceValues(Source)->Value.data();
  const bool exponential = FKind == TTrendKind::Exponential;
  TPolyFloat sx = 0, sxx = 0, sy = 0, sxy = 0;
  double xmin = x[FirstIndex], xmax = xmin;
  for (int i = FirstIndex; i <= LastIndex; ++i) {
    const TPolyFloat xi = x[i];
    TPolyFloat yi = v[i];
    if (exponential) {
      // A value of 0 counts as a logarithm of 0 (sample values touch 0); below it
      // there is none.
      if (!(v[i] >= 0)) throw Exception(MsgExpTrendNotPositive);
      yi = v[i] == 0 ? 0 : std::log(yi);
    }
    xmin = std::min(xmin, x[i]);
    xmax = std::max(xmax, x[i]);
    sx += xi;
    sxx += xi * xi;
    sy += yi;
    sxy += xi * yi;
  }
  // One X for every point leaves the slope undefined.
  if (xmin == xmax) throw Exception(MsgCannotProcessFitting);
  std::function<double(double)> curve;
  if (exponential) {
    const TPolyFloat mx = sx / n, my = sy / n, sxx2 = sxx - n * mx * mx;
    if (!(sxx2 > 0)) throw Exception(MsgCannotProcessFitting);
    const TPolyFloat b = (sxy - n * mx * my) / sxx2, a = std::exp(my - b * mx);
    curve = [a, b](double X) { return double(a * std::exp(b * X)); };
  } else {
    const TPolyFloat d = n * sxx - sx * sx;
    if (!(d > 0)) throw Exception(MsgCannotProcessFitting);
    const TPolyFloat slope = (n * sxy - sx * sy) / d, intercept = (sxx * sy - sx * sxy) / d;
    curve = [slope, intercept](double X) { return double(slope * X + intercept); };
  }
  double from, to;
  if (xs->Order() != loNone) {
    from = x[FirstIndex];
    to = x[LastIndex];
  } else {
    from = xs->MinValue();
    to = xs->MaxValue();
  }
  AddResultPoint(Source, from, curve(from));
  AddResultPoint(Source, to, curve(to));
}

void TCustomTrendFunction::CalculateWhole(TChartSeries* Source, TChartValueList* PositionList) {
  Q_UNUSED(PositionList)
  AddCalculatedPoint(Source, 0, Source->Count() - 1, 0);
}

// ---- Registration ----

void InitializeJovCurvFit() {
  const QString* page = &MsgGalleryPageExtended;
  RegisterFunctionType(&TCurveFittingFunction::staticMetaObject, &MsgFunctionCurveFitting, page, 1);
  RegisterFunctionType(&TTrendFunction::staticMetaObject, &MsgFunctionTrend, page, 1);
  RegisterFunctionType(&TExpTrendFunction::staticMetaObject, &MsgFunctionExpTrend, page, 1);
}

void FinalizeJovCurvFit() {
  UnregisterFunctionTypes({&TCurveFittingFunction::staticMetaObject, &TTrendFunction::staticMetaObject,
                           &TExpTrendFunction::staticMetaObject});
}
