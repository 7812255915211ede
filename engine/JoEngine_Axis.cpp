// Axis scales: construction and published settings of TChartAxis and the depth axis,
// the working scale derived before each drawing, the value-to-pixel mappings (linear,
// logarithmic, inverted, clamped) and their inverse, pixel margins, the automatic
// label increment for numbers and dates, scrolling and range setting, and the
// collection of custom axes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "JoEngine.h"
#include "JovConst.h"

// Each axis keeps two ranges: the stored FMinimum and FMaximum, which the setters change, and the
// working copies, which every mapping reads. RefreshMinMax fills the stored ends from the series
// where they are automatic and copies them to the working range, while CalcPixelRange sets the
// pixel ends from the chart rectangle. Both finish in RecalcScale, which derives the factors used
// by the mapping that InitPositionFunctions selected. ApplyPixelMargins then widens only the
// working range, so it needs both of them to have run. Setters store a value and ask the chart to
// repaint.
int AxisPixelLimit = 0x3FFFFFF;

namespace {

// Rounds values that may lie far outside the integer range without overflowing.
int SafeRound(double Value) {
  // NaN fails every comparison below and would reach the integer cast, which is undefined for it.
  if (std::isnan(Value)) return 0;
  constexpr double Limit = 2147483647.0;
  if (Value >= Limit) return std::numeric_limits<int>::max();
  // The lower bound is -2147483647, one above the smallest int, so a result can be negated without
  // overflow.
  if (Value <= -Limit) return -std::numeric_limits<int>::max();
  return int(Round(Value));
}

// The unclamped mappings still stay within the integer range.
int SaturatedPixel(Int64 Value) {
  // The sum arrives as Int64 because StartPixel plus a saturated offset of 2147483647 would
  // already overflow in int before it could be clamped.
  constexpr Int64 Limit = std::numeric_limits<int>::max();
  return int(std::clamp(Value, -Limit, Limit));
}

}  // namespace

// ---- Construction ----

TChartAxis::TChartAxis(TCollection* Collection) : TCollectionItem(Collection) {
  // The chart is found through the collection's owner. With no collection, or an owner of another
  // class, it stays null and the axis works without registering anywhere.
  TCustomAxisPanel* chart = nullptr;
  if (Collection) chart = qobject_cast<TCustomAxisPanel*>(Collection->Owner());
  Init(chart);
}

TChartAxis::TChartAxis(TCustomAxisPanel* Chart) : TCollectionItem(nullptr) { Init(Chart); }

// FParentChart is set first because the pen callbacks end in RepaintChart, which reads it. The
// mapping is chosen last, as the choice depends on the chart's axis list.
void TChartAxis::Init(TCustomAxisPanel* Chart) {
  FParentChart = Chart;
  FAxisValuesFormat = MsgDefaultValueFormat;
  TNotifyEvent changed = [this](TObject* Sender) { PenChanged(Sender); };
  FAxis = new TChartAxisPen(changed, this);
  FTicks = new TDarkGrayPen(changed, this);
  FTicksInner = new TDarkGrayPen(changed, this);
  FMinorTicks = new TDarkGrayPen(changed, this);
  FGrid = new TAxisGridPen(changed, this);
  FMinorGrid = new TChartHiddenPen(changed, this);
  FTitle = new TChartAxisTitle(Chart, this);
  FItems = new TAxisItems(this);
  if (FParentChart && FParentChart->Axes()) FParentChart->Axes()->Add(this);
  InitPositionFunctions();
}

// The series are told while the axis is still in the chart's list and its items still exist; only
// then is it removed and FItems deleted.
TChartAxis::~TChartAxis() {
  if (FParentChart) {
    for (int i = 0; i < FParentChart->SeriesCount(); ++i) FParentChart->Series(i)->AxisRemoved(this);
    if (FParentChart->Axes()) FParentChart->Axes()->Remove(this);
  }
  delete FItems;
  FItems = nullptr;
}

void TChartAxis::PenChanged(TObject* Sender) {
  Q_UNUSED(Sender)
  RepaintChart();
}

void TChartAxis::RepaintChart() {
  if (FParentChart) FParentChart->Invalidate();
}

// Shared by the simple setters. An unchanged value costs no repaint, but NaN never equals itself,
// so storing NaN repaints every time.
template <class T>
void TChartAxis::ChangeField(T& Field, const T& Value) {
  if (Field == Value) return;
  Field = Value;
  RepaintChart();
}

bool TChartAxis::IsCustom() const {
  // The first five entries of the chart's axis list, indexes 0 to 4, do not count as custom; an
  // axis without a chart does not either.
  return FParentChart && FParentChart->Axes() &&
         FParentChart->Axes()->IndexOf(const_cast<TChartAxis*>(this)) > 4;
}

bool TChartAxis::ChartLoading() const {
  return FParentChart && (FParentChart->ComponentState() & (TComponentState(csLoading) | csReading));
}

TCanvas3D* TChartAxis::ChartCanvas() const { return FParentChart ? FParentChart->Canvas() : nullptr; }

// Fields are copied directly, without the setters' range checks or a repaint for each one. The
// owning chart and the working scale are not copied, so the axis stays in its own chart and its
// scale follows at the next refresh.
void TChartAxis::Assign(TPersistent* Source) {
  auto* src = qobject_cast<TChartAxis*>(Source);
  if (!src) {
    TCollectionItem::Assign(Source);
    return;
  }
  FAutomatic = src->FAutomatic;
  FAutomaticMaximum = src->FAutomaticMaximum;
  FAutomaticMinimum = src->FAutomaticMinimum;
  FAxis->Assign(src->FAxis);
  FAxisValuesFormat = src->FAxisValuesFormat;
  FDateTimeFormat = src->FDateTimeFormat;
  FEndPosition = src->FEndPosition;
  FExactDateTime = src->FExactDateTime;
  FGrid->Assign(src->FGrid);
  FHorizontal = src->FHorizontal;
  FIncrement = src->FIncrement;
  FInverted = src->FInverted;
  FIsDepthAxis = src->FIsDepthAxis;
  FItems->CopyFrom(src->FItems);
  FLabelsAlign = src->FLabelsAlign;
  FLabelsAngle = src->FLabelsAngle;
  FLabelsExponent = src->FLabelsExponent;
  FLabelsMultiLine = src->FLabelsMultiLine;
  FLabelsOnAxis = src->FLabelsOnAxis;
  FLabelsSeparation = src->FLabelsSeparation;
  FLabelsSize = src->FLabelsSize;
  FLabelStyle = src->FLabelStyle;
  FLogarithmic = src->FLogarithmic;
  FLogarithmicBase = src->FLogarithmicBase;
  FMaximum = src->FMaximum;
  FMaximumOffset = src->FMaximumOffset;
  FMinimum = src->FMinimum;
  FMinimumOffset = src->FMinimumOffset;
  FMinorGrid->Assign(src->FMinorGrid);
  FMinorTickCount = src->FMinorTickCount;
  FMinorTickLength = src->FMinorTickLength;
  FMinorTicks->Assign(src->FMinorTicks);
  FOtherSide = src->FOtherSide;
  FPositionPercent = src->FPositionPercent;
  FPositionUnits = src->FPositionUnits;
  FRoundFirstLabel = src->FRoundFirstLabel;
  FStartPosition = src->FStartPosition;
  FTickInnerLength = src->FTickInnerLength;
  FTickLength = src->FTickLength;
  FTickOnLabelsOnly = src->FTickOnLabelsOnly;
  FTicks->Assign(src->FTicks);
  FTicksInner->Assign(src->FTicksInner);
  FTitle->Assign(src->FTitle);
  FTitleSize = src->FTitleSize;
  FVisible = src->FVisible;
  FZPosition = src->FZPosition;
  // The orientation, logarithmic and depth flags were written without their setters, so the
  // mapping has to be chosen again here.
  InitPositionFunctions();
  RepaintChart();
}

// ---- Setters ----

void TChartAxis::SetAutomatic(bool Value) {
  if (FAutomatic == Value) return;
  FAutomatic = Value;
  // While loading, the two separate flags are left alone, so that values read from the stream
  // survive whichever order the properties arrive in.
  if (!(FParentChart && (FParentChart->ComponentState() & csLoading))) {
    FAutomaticMinimum = Value;
    FAutomaticMaximum = Value;
  }
  RepaintChart();
}

void TChartAxis::SetAutomaticMaximum(bool Value) {
  if (FAutomaticMaximum == Value) return;
  FAutomaticMaximum = Value;
  // FAutomatic is true only while both ends are automatic: turning one off clears it, and turning
  // one on sets it only if the other is already on.
  if (!Value)
    FAutomatic = false;
  else if (FAutomaticMinimum)
    FAutomatic = true;
  RepaintChart();
}

void TChartAxis::SetAutomaticMinimum(bool Value) {
  if (FAutomaticMinimum == Value) return;
  FAutomaticMinimum = Value;
  if (!Value)
    FAutomatic = false;
  else if (FAutomaticMaximum)
    FAutomatic = true;
  RepaintChart();
}

void TChartAxis::SetMinimum(double Value) {
  // The check is skipped while loading, since a minimum of 50 may be read before the maximum that
  // belongs to it. Equal ends are accepted.
  if (!ChartLoading() && Value > FMaximum) throw AxisException(MsgAxisMinimumAboveMaximum);
  ChangeField(FMinimum, Value);
}

void TChartAxis::SetMaximum(double Value) {
  if (!ChartLoading() && Value < FMinimum) throw AxisException(MsgAxisMaximumBelowMinimum);
  ChangeField(FMaximum, Value);
}

void TChartAxis::SetIncrement(double Value) {
  if (Value < 0) throw AxisException(MsgAxisIncrementNegative);
  ChangeField(FIncrement, Value);
}

void TChartAxis::SetLabelsSeparation(int Value) {
  if (Value < 0) throw AxisException(MsgLabelsSeparationInvalid);
  ChangeField(FLabelsSeparation, Value);
}

void TChartAxis::SetLogarithmic(bool Value) {
  if (FLogarithmic == Value) return;
  if (Value) {
    if (IsDateTimeAxis()) throw AxisException(MsgDateTimeAxisLogarithmic);
    // The limits are refreshed first so that the sign test sees the current series data. Zero
    // passes the test, because the logarithmic mappings place values of zero or less at the
    // minimum end.
    RefreshMinMax();
    if (WorkMinimum < 0 || WorkMaximum < 0) throw AxisException(MsgLogarithmicAxisNegative);
  }
  // Both checks throw before this point, so a refused change leaves the flag and the mapping as
  // they were. InitPositionFunctions reads the new flag and must follow it.
  FLogarithmic = Value;
  InitPositionFunctions();
  RecalcScale();
  RepaintChart();
}

// The negated comparison also refuses NaN, which a plain "less than 2" test would let through.
void TChartAxis::SetLogarithmicBase(double Value) {
  // A base of 1 or less would never reach the top label.
  if (!(Value >= 2)) throw AxisException(MsgAxisLogarithmicBaseTooSmall);
  ChangeField(FLogarithmicBase, Value);
}

void TChartAxis::SetHorizontal(bool Value) {
  if (FHorizontal == Value) return;
  FHorizontal = Value;
  InitPositionFunctions();
  RepaintChart();
}

void TChartAxis::SetInverted(bool Value) { ChangeField(FInverted, Value); }
void TChartAxis::SetAxisValuesFormat(const QString& Value) { ChangeField(FAxisValuesFormat, Value); }
void TChartAxis::SetDateTimeFormat(const QString& Value) { ChangeField(FDateTimeFormat, Value); }
void TChartAxis::SetEndPosition(double Value) { ChangeField(FEndPosition, Value); }
void TChartAxis::SetStartPosition(double Value) { ChangeField(FStartPosition, Value); }
void TChartAxis::SetExactDateTime(bool Value) { ChangeField(FExactDateTime, Value); }
void TChartAxis::SetLabelsAlign(TAxisLabelAlign Value) { ChangeField(FLabelsAlign, Value); }
// Brings any angle into 0 to 359: -90 gives -90, then 270, then 270, and 450 gives 90.
void TChartAxis::SetLabelsAngle(int Value) { ChangeField(FLabelsAngle, ((Value % 360) + 360) % 360); }
void TChartAxis::SetLabelsExponent(bool Value) { ChangeField(FLabelsExponent, Value); }
void TChartAxis::SetLabelsMultiLine(bool Value) { ChangeField(FLabelsMultiLine, Value); }
void TChartAxis::SetLabelsOnAxis(bool Value) { ChangeField(FLabelsOnAxis, Value); }
void TChartAxis::SetLabelsSize(int Value) { ChangeField(FLabelsSize, Value); }
void TChartAxis::SetLabelStyle(TAxisLabelStyle Value) { ChangeField(FLabelStyle, Value); }
void TChartAxis::SetMaximumOffset(int Value) { ChangeField(FMaximumOffset, Value); }
void TChartAxis::SetMinimumOffset(int Value) { ChangeField(FMinimumOffset, Value); }
void TChartAxis::SetMinorTickCount(int Value) { ChangeField(FMinorTickCount, Value); }
void TChartAxis::SetMinorTickLength(int Value) { ChangeField(FMinorTickLength, Value); }
void TChartAxis::SetOtherSide(bool Value) { ChangeField(FOtherSide, Value); }
void TChartAxis::SetPositionPercent(double Value) { ChangeField(FPositionPercent, Value); }
void TChartAxis::SetPositionUnits(TJovUnits Value) { ChangeField(FPositionUnits, Value); }
void TChartAxis::SetRoundFirstLabel(bool Value) { ChangeField(FRoundFirstLabel, Value); }
void TChartAxis::SetTickInnerLength(int Value) { ChangeField(FTickInnerLength, Value); }
void TChartAxis::SetTickLength(int Value) { ChangeField(FTickLength, Value); }
void TChartAxis::SetTickOnLabelsOnly(bool Value) { ChangeField(FTickOnLabelsOnly, Value); }
void TChartAxis::SetTitleSize(int Value) { ChangeField(FTitleSize, Value); }
void TChartAxis::SetVisible(bool Value) { ChangeField(FVisible, Value); }
void TChartAxis::SetZPosition(double Value) { ChangeField(FZPosition, Value); }

// Sets the current and the default position together, and does so without a repaint.
void TChartAxis::SetDefaultZPosition(double Value) {
  FZPosition = Value;
  FDefaultZPosition = Value;
}

// Label visibility, font and shape live in the format object of FItems; these accessors pass
// straight through and keep no copy in the axis.
bool TChartAxis::Labels() const { return FItems->Format()->Visible(); }
void TChartAxis::SetLabels(bool Value) { FItems->Format()->SetVisible(Value); }
TJovFont* TChartAxis::LabelsFont() const { return FItems->Format()->Font(); }
void TChartAxis::SetLabelsFont(TJovFont* Value) { FItems->Format()->SetFont(Value); }
TJovShape* TChartAxis::LabelsFormat() const { return FItems->Format(); }

bool TChartAxis::IsAxisValuesFormatStored() const { return FAxisValuesFormat != MsgDefaultValueFormat; }

// ---- Working scale ----

void TChartAxis::RefreshDateTimeScale() {
  FDateTimeScale = false;
  if (!FParentChart) return;
  for (int i = 0; i < FParentChart->SeriesCount(); ++i) {
    TChartSeries* s = FParentChart->Series(i);
    if (s->Active() && s->BelongsToAxis(this)) {
      FDateTimeScale = FHorizontal ? s->XValues()->DateTime() : s->YValues()->DateTime();
      return;
    }
  }
}

bool TChartAxis::IsDateTimeAxis() {
  RefreshDateTimeScale();
  return FDateTimeScale;
}

// Writes only the ends that are automatic, so a fixed end keeps the value passed in. Without a
// chart both stay unchanged.
void TChartAxis::AutoMinMax(double& Min, double& Max) {
  if (!FParentChart) return;
  if (FAutomatic || FAutomaticMaximum) Max = FParentChart->CalcAxisLimit(this, false, FHorizontal);
  if (FAutomatic || FAutomaticMinimum) Min = FParentChart->CalcAxisLimit(this, true, FHorizontal);
}

void TChartAxis::RefreshMinMax() {
  RefreshDateTimeScale();
  // The stored limits are passed by reference, so automatic values overwrite FMinimum and FMaximum
  // themselves and SetMinimum and SetMaximum later compare against them.
  AutoMinMax(FMinimum, FMaximum);
  WorkMinimum = FMinimum;
  WorkMaximum = FMaximum;
  RecalcScale();
}

void TChartAxis::RecalcScale() {
  WorkRange = WorkMaximum - WorkMinimum;
  RangeIsZero = WorkRange == 0;
  // With a length of 400 pixels and a range of 0 to 100 this gives 4 pixels per unit. A zero range
  // gives 0 instead of a division by zero, and the mappings then return CenterPixel.
  PixelsPerUnit = RangeIsZero ? 0 : AxisLength / WorkRange;
  // A limit of zero or less has no logarithm and counts as 0, the same as a limit of 1.
  LogMinimum = WorkMinimum > 0 ? std::log(WorkMinimum) : 0;
  LogMaximum = WorkMaximum > 0 ? std::log(WorkMaximum) : 0;
  LogRange = LogMaximum - LogMinimum;
  PixelsPerLogUnit = LogRange == 0 ? 0 : AxisLength / LogRange;
  ZPixel = 0;
  if (FParentChart) {
    const int depth = FIsDepthAxis ? FParentChart->ChartHeight() : FParentChart->ProjectionDepth();
    // FZPosition is a percentage, taken of the chart height for the depth axis and of the
    // projection depth for the others.
    ZPixel = SafeRound(FZPosition * depth / 100.0);
  }
}

// Start and end positions are percentages of the chart rectangle's side. With Left 50, width 400
// and positions 10 and 90, StartPixel is 90, EndPixel 410, AxisLength 320 and CenterPixel 250. The
// depth axis counts from 0.
void TChartAxis::CalcPixelRange() {
  int origin = 0, size = 0;
  if (FParentChart) {
    const TRect& r = FParentChart->ChartRect();
    if (FIsDepthAxis) {
      size = FParentChart->ProjectionDepth();
    } else if (FHorizontal) {
      origin = r.Left;
      size = FParentChart->ChartWidth();
    } else {
      origin = r.Top;
      size = FParentChart->ChartHeight();
    }
  }
  StartPixel = origin + SafeRound(size * FStartPosition / 100.0);
  EndPixel = origin + SafeRound(size * FEndPosition / 100.0);
  AxisLength = EndPixel - StartPixel;
  CenterPixel = (StartPixel + EndPixel) / 2;
  RecalcScale();
}

// Widens the working range so that the old limits fall inside the margins. For pixels 0 to 100,
// values 0 to 80 and margins of 10, the shrunk axis runs from 10 to 90; its pixels 0 and 100 then
// read as -10 and 90. Over the full length, value 0 now lands on pixel 10 and 80 on pixel 90.
void TChartAxis::ApplyPixelMargins(const TRect& Margins) {
  const int a = FHorizontal ? Margins.Left : Margins.Top;
  const int b = FHorizontal ? Margins.Right : Margins.Bottom;
  const int oldStart = StartPixel, oldEnd = EndPixel, oldLength = AxisLength, oldCenter = CenterPixel;
  StartPixel += a;
  EndPixel -= b;
  AxisLength = EndPixel - StartPixel;
  // PixelToValue works from the pixel ends, AxisLength and the unchanged ranges, not from the
  // pixels-per-unit factors, so no RecalcScale is needed before these two calls.
  const double va = PixelToValue(oldStart);
  const double vb = PixelToValue(oldEnd);
  // The pixel range is the one the chart rectangle gave; restoring it equals
  // recomputing it and also serves axes placed by DrawAt.
  StartPixel = oldStart;
  EndPixel = oldEnd;
  AxisLength = oldLength;
  CenterPixel = oldCenter;
  WorkMaximum = vb;
  WorkMinimum = va;
  // On a vertical axis, or an inverted horizontal one, the start pixel may carry the larger value.
  if (WorkMinimum > WorkMaximum) std::swap(WorkMinimum, WorkMaximum);
  RecalcScale();
}

// ---- Value to pixel ----

void TChartAxis::InitPositionFunctions() {
  if (FIsDepthAxis) {
    FValueToPixel = &TChartAxis::DepthPosition;
  } else if (FLogarithmic) {
    FValueToPixel = FHorizontal ? &TChartAxis::LogHoriz : &TChartAxis::LogVert;
  } else {
    const bool fast = FParentChart && FParentChart->Axes() && FParentChart->Axes()->FastCalculation();
    if (FHorizontal)
      FValueToPixel = fast ? &TChartAxis::LinearHoriz : &TChartAxis::LinearHorizClamped;
    else
      FValueToPixel = fast ? &TChartAxis::LinearVert : &TChartAxis::LinearVertClamped;
  }
}

void TChartAxis::SetIsDepthAxis(bool Value) {
  FIsDepthAxis = Value;
  InitPositionFunctions();
}

// The result is an offset into the depth, counted from 0 at the working minimum, or from the
// maximum when inverted.
int TChartAxis::DepthPosition(double Value) const {
  if (RangeIsZero) return CenterPixel;
  return FInverted ? SafeRound(PixelsPerUnit * (WorkMaximum - Value))
                   : SafeRound((Value - WorkMinimum) * PixelsPerUnit);
}

int TChartAxis::LinearHorizClamped(double Value) const {
  if (RangeIsZero) return CenterPixel;
  // The fourth argument is the pixel where the working minimum lies, and the last tells whether
  // pixels grow with the value.
  return ClampedLinearPixel(Value, WorkMinimum, PixelsPerUnit, FInverted ? EndPixel : StartPixel, !FInverted);
}

int TChartAxis::LinearVertClamped(double Value) const {
  if (RangeIsZero) return CenterPixel;
  // Pixels grow downwards, so the minimum lies at EndPixel and values rise towards smaller pixels
  // unless the axis is inverted.
  return ClampedLinearPixel(Value, WorkMinimum, PixelsPerUnit, FInverted ? StartPixel : EndPixel, FInverted);
}

int TChartAxis::LinearHoriz(double Value) const {
  if (RangeIsZero) return CenterPixel;
  // Held as Int64 so that adding it to or taking it from a pixel end cannot overflow;
  // SaturatedPixel brings the result back to int.
  const Int64 p = SafeRound((Value - WorkMinimum) * PixelsPerUnit);
  return SaturatedPixel(FInverted ? EndPixel - p : StartPixel + p);
}

int TChartAxis::LinearVert(double Value) const {
  if (RangeIsZero) return CenterPixel;
  const Int64 p = SafeRound((Value - WorkMinimum) * PixelsPerUnit);
  return SaturatedPixel(FInverted ? StartPixel + p : EndPixel - p);
}

// Equal ratios take equal distances: with StartPixel 0, a length of 300 and a range of 1 to 1000,
// the value 10 lands on pixel 100 and 100 on pixel 200.
int TChartAxis::LogHoriz(double Value) const {
  if (LogRange == 0) return CenterPixel;
  if (Value <= 0) return FInverted ? EndPixel : StartPixel;
  const double lv = std::log(Value);
  return StartPixel + SafeRound(PixelsPerLogUnit * (FInverted ? LogMaximum - lv : lv - LogMinimum));
}

int TChartAxis::LogVert(double Value) const {
  if (LogRange == 0) return CenterPixel;
  // Values without a logarithm go to the minimum end, which is the bottom unless the axis is
  // inverted.
  if (Value <= 0) return FInverted ? StartPixel : EndPixel;
  const double lv = std::log(Value);
  return EndPixel -
         SafeRound(FInverted ? PixelsPerLogUnit * (LogMaximum - lv) : (lv - LogMinimum) * PixelsPerLogUnit);
}

// Inverse of the mappings. For a horizontal axis over pixels 0 to 200 and values 0 to 50, pixel
// 100 gives 25. Vertical axes subtract from the maximum because StartPixel is the top. Pixels
// outside the axis extrapolate, which ApplyPixelMargins relies on.
double TChartAxis::PixelToValue(int Pixel) const {
  if (!FLogarithmic) {
    if (AxisLength < 1) return 0;
    const double t = (FInverted ? EndPixel - Pixel : Pixel - StartPixel) * WorkRange / AxisLength;
    return FHorizontal ? WorkMinimum + t : WorkMaximum - t;
  }
  // The minimum lies at StartPixel on a normal horizontal or an inverted vertical axis. The two
  // ends return the exact limits, free of the rounding of a logarithm and its exponential.
  const bool minAtStart = FHorizontal != FInverted;
  if (Pixel == StartPixel) return minAtStart ? WorkMinimum : WorkMaximum;
  if (Pixel == EndPixel) return minAtStart ? WorkMaximum : WorkMinimum;
  if (LogRange == 0 || AxisLength == 0) return WorkMinimum;
  const double t = (FInverted ? EndPixel - Pixel : Pixel - StartPixel) * LogRange / AxisLength;
  return FHorizontal ? std::exp(LogMinimum + t) : std::exp(LogMaximum - t);
}

int TChartAxis::SizeInPixels(double Value) const {
  if (!(Value > 0)) return 0;
  // On a logarithmic axis Value acts as a ratio, not a difference: with 300 pixels for 1 to 1000,
  // a value of 10 measures 100 pixels wherever it starts.
  if (FLogarithmic) return LogRange != 0 ? SafeRound(std::log(Value) * PixelsPerLogUnit) : 0;
  return WorkRange != 0 ? SafeRound(Value * PixelsPerUnit) : 0;
}

// ---- Range and scrolling ----

void TChartAxis::SetRange(double AMin, double AMax) {
  FAutomatic = false;
  FAutomaticMinimum = false;
  FAutomaticMaximum = false;
  if (AMin > AMax) std::swap(AMin, AMax);
  ChangeField(FMinimum, AMin);
  ChangeField(FMaximum, AMax);
  // Equal or nearly equal limits are spread by 1e-10 to avoid a zero range.
  if (FMaximum - FMinimum < 1e-10) ChangeField(FMaximum, FMinimum + 1e-10);
}

// Moves both ends by the same offset, keeping the width, and turns automatic limits off, since the
// next refresh would otherwise undo the move. The working range follows only at that refresh.
void TChartAxis::ShiftScale(double Offset, bool CheckLimits) {
  if (CheckLimits) {
    if (Offset == 0 || !FParentChart) return;
    // With CheckLimits, a move upwards is allowed only while the series reach beyond the current
    // maximum, and a move downwards only while they reach below the minimum.
    if (Offset > 0 && !(FParentChart->CalcAxisLimit(this, false, FHorizontal) > FMaximum)) return;
    if (Offset < 0 && !(FParentChart->CalcAxisLimit(this, true, FHorizontal) < FMinimum)) return;
  }
  FAutomatic = false;
  FAutomaticMaximum = false;
  FAutomaticMinimum = false;
  FMaximum += Offset;
  FMinimum += Offset;
  RepaintChart();
}

// ---- Automatic increment ----

double TChartAxis::NextRoundStep(double Value) {
  if (!(Value > 0) || std::isinf(Value)) return Value;
  const double p = std::pow(10.0, std::floor(std::log10(Value)));
  // The tolerance keeps a mantissa that is 2 or 5 but for rounding from staying put.
  const double m = Value / p * (1 + 1e-9);
  // The entries 10 and 20 cover mantissas near 10, including a logarithm rounded just below a
  // whole number, where 1000 is seen as 10 times 100 and still gives 2000.
  for (double c : {2.0, 5.0, 10.0, 20.0})
    if (c > m) return c * p;
  return 50 * p;
}

// Estimates how many labels fit, using the larger of the two end labels. With a length of 400, an
// extent of 40 and a separation of 10 percent, the gap is 4 and 400 / 44 rounds to 9 labels. An
// extent of zero allows one label.
double TChartAxis::LabelsIncrement() {
  const int s = std::max(LabelExtentAlong(LabelText(WorkMaximum)), LabelExtentAlong(LabelText(WorkMinimum)));
  int maxLabels = 1;
  if (s != 0) {
    const int gap = FLabelsSeparation > 0 ? SafeRound(FLabelsSeparation * 0.01 * s) : 0;
    maxLabels = SafeRound(double(AxisLength) / (s + gap));
  }
  return IncrementForLabels(maxLabels);
}

// Returns a step that keeps the label count within MaxLabels. A set FIncrement is only the
// starting point and grows if it would give too many labels.
double TChartAxis::IncrementForLabels(int MaxLabels) {
  const double smallest = DateTimeStep[0];
  if (MaxLabels < 1) return FDateTimeScale ? smallest : 1e-12;
  if (FDateTimeScale) {
    double step = std::max(smallest, FIncrement);
    if (step > 0 && std::isfinite(WorkRange)) {
      // Starting at no more than a million steps keeps the loop short when a tiny increment meets
      // a long range.
      if (WorkRange / step > 1000000) step = WorkRange / 1000000;
      while (SafeRound(WorkRange / step) > MaxLabels) {
        // Steps below the third table entry grow by round numbers, those from there up follow the
        // table, and from its last entry on they double, so the loop can always go on.
        if (step >= DateTimeStep[DateTimeStepCount - 1])
          step *= 2;
        else if (step >= DateTimeStep[2])
          step = NextDateTimeStep(step);
        else
          step = NextRoundStep(step);
      }
    }
    return std::max(smallest, step);
  }
  double step;
  if (FIncrement > 0)
    step = FIncrement;
  else if (WorkRange == 0)
    step = 1;
  else
    step = std::max(std::fabs(WorkRange) / (MaxLabels + 1), 1.0);
  if (FLabelsSeparation >= 0) {
    // Starts above MaxLabels, and in Int64 so the addition cannot overflow. The loop thus
    // continues while the ratio is too large to round. For a range of 100 and 9 labels, the first
    // step of 10 gives 10 labels, so it becomes 20, which gives 5.
    Int64 n = Int64(MaxLabels) + 1;
    do {
      const double ratio = WorkRange / step;
      if (std::fabs(ratio) < 2147483647.0) {
        n = Round(ratio);
        if (n > MaxLabels) step = NextRoundStep(step);
      } else {
        step = NextRoundStep(step);
      }
    } while (!(n <= MaxLabels || step > WorkRange || std::isinf(step) || std::isnan(step)));
  }
  // If the step grew to infinity, the whole range serves as the increment. The floor of 1e-12
  // below keeps the result positive.
  if (std::isinf(step)) return WorkRange;
  return std::max(1e-12, step);
}

// ---- Depth axis and custom axes ----

TChartDepthAxis::TChartDepthAxis(TCollection* Collection) : TChartAxis(Collection) {
  FVisible = false;
  // The base constructor has already chosen a mapping before the flag is set here, so
  // SetIsDepthAxis chooses again.
  SetIsDepthAxis(true);
}

TChartDepthAxis::TChartDepthAxis(TCustomAxisPanel* Chart) : TChartAxis(Chart) {
  FVisible = false;
  SetIsDepthAxis(true);
}

// The chart is passed as the collection's owner, which is where the TChartAxis constructor taking
// a collection looks for it.
TChartCustomAxes::TChartCustomAxes(TCustomAxisPanel* Chart)
    : TOwnedCollection(Chart, &TChartAxis::staticMetaObject) {}
