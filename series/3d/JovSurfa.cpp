// The 3D base, the palette colouring, the grid index, the surface and water fall, the
// colour grid and the registration of the grid family.
#include "JovSurfa.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Chart.h"
#include "JovConst.h"
#include "JovProcs.h"
#include "JovQenCo.h"

namespace {

// A TColor holds red in its lowest byte, then green, then blue: 0x0000FF is pure red. The higher
// bits are ignored here. QRgb orders the channels the other way round, so colours pass through
// these helpers when they go to or come from a QImage.
int Red(TColor C) { return int(C) & 0xFF; }
int Green(TColor C) { return (int(C) >> 8) & 0xFF; }
int Blue(TColor C) { return (int(C) >> 16) & 0xFF; }
TColor Rgb(int R, int G, int B) { return TColor((R & 0xFF) | ((G & 0xFF) << 8) | ((B & 0xFF) << 16)); }
// Nearest integer, halves to even.
int RoundEven(double V) { return int(std::nearbyint(V)); }

// Null when the series has no parent or its parent is a panel that is not a TCustomChart, so
// callers have to test the result.
TCustomChart* ChartOf(const TChartSeries* S) { return qobject_cast<TCustomChart*>(S->ParentChart()); }

}  // namespace

// ---- TCustom3DSeries ----

TCustom3DSeries::TCustom3DSeries(TComponent* AOwner) : TChartSeries(AOwner) {
  FZValues = new TChartValueList(this, QStringLiteral("Z"));
  // Points stay in the order they were added. Many grid points share one X, and the node index
  // refers to points by position, so sorting by X would make it point at the wrong ones.
  XValues()->SetOrder(loNone);
  SetUseVisibleRange(false);
}

// AddXYPoint has no parameter for Z, so the value is left in the Z list's TempValue beforehand.
// The assignment has to come before each call, or the point would be added with the Z of an
// earlier one.
int TCustom3DSeries::AddXYZ(double X, double Y, double Z) {
  FZValues->TempValue = Z;
  return AddXYPoint(X, Y, QString(), clDefault);
}

int TCustom3DSeries::AddXYZColor(double X, double Y, double Z, const QString& Text, TColor Color) {
  FZValues->TempValue = Z;
  return AddXYPoint(X, Y, Text, Color);
}

// The outer index becomes X, the inner one Z and the element Y, both indexes counted from 0:
// Values[2][3] = 7 adds the point (2, 7, 3). The rows may differ in length.
void TCustom3DSeries::AddArray3D(const std::vector<std::vector<double>>& Values) {
  InBatch([&] {
    for (size_t i = 0; i < Values.size(); ++i)
      for (size_t j = 0; j < Values[i].size(); ++j) AddXYZ(double(i), Values[i][j], double(j));
  });
}

void TCustom3DSeries::AssignZOrder() {
  TChartSeries::AssignZOrder();
  if (ParentChart()) ParentChart()->SetMaxZOrder(FTimesZOrder);
}

// Gives 0 when there is no chart or no depth axis, so depth calculations also work on a series
// that is not placed yet.
int TCustom3DSeries::ZValueToScreen(double Z) const {
  const TCustomAxisPanel* chart = ParentChart();
  return chart && chart->DepthAxis() ? chart->DepthAxis()->ValueToPixel(Z) : 0;
}

int TCustom3DSeries::CalcZPos(int ValueIndex) const { return ZValueToScreen(FZValues->Value[size_t(ValueIndex)]); }

void TCustom3DSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  Marks()->SetZPosition(CalcZPos(ValueIndex));
  TChartSeries::DrawPointMark(ValueIndex, Text, Position);
}

void TCustom3DSeries::SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) {
  TChartSeries::SetupLegendCanvas(ValueIndex, BackColor, BrushStyle);
  TCustomChart* chart = ChartOf(this);
  // Continuous legend symbols touch each other, and an outline around each would draw lines across
  // the joined strip.
  if (chart && chart->Legend()->Symbol()->Continuous() && chart->Canvas()) chart->Canvas()->Pen()->SetStyle(psClear);
}

bool TCustom3DSeries::AcceptsValuesOf(TChartSeries* Source) const {
  return qobject_cast<TCustom3DSeries*>(Source) != nullptr;
}

void TCustom3DSeries::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TCustom3DSeries*>(Source); s && s != this) {
    FZValues->Assign(s->FZValues);
    FTimesZOrder = s->FTimesZOrder;
  }
  TChartSeries::Assign(Source);
}

// ---- TCustom3DPaletteSeries ----

TCustom3DPaletteSeries::TCustom3DPaletteSeries(TComponent* AOwner) : TCustom3DSeries(AOwner) {
  CalcColorRangeDeltas();
}

// Splits the colours into channels and stores the differences that RangePercentColor scales.
// Without a middle colour there is one ramp from end to start; with one, FMidRange leads from end
// to middle and FRange from middle to start. It must run after a change to any of the three
// colours, or the ramp keeps using the old ones.
void TCustom3DPaletteSeries::CalcColorRangeDeltas() {
  const int end[3] = {Red(FEndColor), Green(FEndColor), Blue(FEndColor)};
  const int start[3] = {Red(FStartColor), Green(FStartColor), Blue(FStartColor)};
  const int mid[3] = {Red(FMidColor), Green(FMidColor), Blue(FMidColor)};
  for (int i = 0; i < 3; ++i) {
    FEnd[i] = end[i];
    FMid[i] = mid[i];
    if (FMidColor == clNone) {
      FRange[i] = start[i] - end[i];
    } else {
      FRange[i] = start[i] - mid[i];
      FMidRange[i] = mid[i] - end[i];
    }
  }
}

// Fraction 0 gives the end colour and 1 the start colour; a middle colour sits at exactly 0.5.
// Without one, a channel running from 255 at the end to 55 at the start gives 0.25 * -200 + 255 =
// 205 at a quarter. Fraction has to be within 0..1: it is not clamped, and Rgb would wrap a
// channel that leaves 0..255.
TColor TCustom3DPaletteSeries::RangePercentColor(double Fraction) const {
  int c[3];
  for (int i = 0; i < 3; ++i) {
    if (FMidColor == clNone)
      c[i] = RoundEven(Fraction * FRange[i]) + FEnd[i];
    else if (Fraction < 0.5)
      c[i] = RoundEven(2 * Fraction * FMidRange[i]) + FEnd[i];
    else
      c[i] = RoundEven((Fraction - 0.5) * 2 * FRange[i]) + FMid[i];
  }
  return Rgb(c[0], c[1], c[2]);
}

// An entry covers the values below its UpToValue. With entries at 10, 20 and 30, the value 5 takes
// the first colour, 10 already takes the second, and 35 takes the last one, as there is nothing
// above it. The search relies on the ascending order kept by AddPalette.
TColor TCustom3DPaletteSeries::PaletteColor(double Value) const {
  // The first entry whose value is strictly greater.
  auto it = std::upper_bound(FPalette.begin(), FPalette.end(), Value,
                             [](double V, const TCustom3DPalette& P) { return V < P.UpToValue; });
  if (it == FPalette.end()) return FPalette.empty() ? SeriesColor() : FPalette.back().Color;
  return it->Color;
}

// The colour range takes precedence over the palette, and the series colour is used when neither
// applies. The range branch depends on FYMin, FYMax and FIRange as PrepareForDrawing left them;
// values outside those limits get the colour of the nearer end.
TColor TCustom3DPaletteSeries::GetValueColorValue(double Value) const {
  if (FUseColorRange) {
    // FIRange is 0 when all values are equal, and there is no fraction to compute then.
    if (FIRange == 0 || Value < FYMin) return FEndColor;
    if (Value > FYMax) return FStartColor;
    return RangePercentColor((Value - FYMin) * FIRange);
  }
  if (FUsePalette && !FPalette.empty()) return PaletteColor(Value);
  return SeriesColor();
}

// A colour stored with the point wins over range and palette, which only replace clDefault.
// OnGetColor runs last and may change whatever was chosen. The const_cast is needed because the
// handler takes a non-const sender.
TColor TCustom3DPaletteSeries::GetValueColor(int ValueIndex) const {
  TColor c = StoredColor(ValueIndex);
  if (c == clDefault) {
    if ((FUseColorRange || FUsePalette) && ValueIndex >= 0 && ValueIndex < Count())
      c = GetValueColorValue(MandatoryValueList()->Value[size_t(ValueIndex)]);
    else
      c = TCustom3DSeries::GetValueColor(ValueIndex);
  }
  if (OnGetColor) OnGetColor(const_cast<TCustom3DPaletteSeries*>(this), ValueIndex, c);
  return c;
}

// Inserts in ascending order of value, which PaletteColor's binary search requires; an entry with
// an equal value goes after those already there.
int TCustom3DPaletteSeries::AddPalette(double Value, TColor Color) {
  auto it = std::upper_bound(FPalette.begin(), FPalette.end(), Value,
                             [](double V, const TCustom3DPalette& P) { return V < P.UpToValue; });
  // Taken before the insertion, which may invalidate the iterator.
  const int index = int(it - FPalette.begin());
  FPalette.insert(it, TCustom3DPalette{Value, Color});
  return index;
}

// Replaces the palette with NumSteps entries at equal distances, from the lowest value or from
// PaletteMin. For data from 0 to 10 and 5 steps the distance is 10 / 4 = 2.5, which gives limits
// at 0, 2.5, 5, 7.5 and 10. With NumSteps of 0 or less the palette ends up empty.
void TCustom3DPaletteSeries::CreateDefaultPalette(int NumSteps) {
  FPalette.clear();
  if (Count() > 0) {
    FYMin = MandatoryValueList()->MinValue();
    FYMax = MandatoryValueList()->MaxValue();
  }
  const double pi = 3.14159265358979323846;
  // The step of the colour curve per entry: half a turn in all for psPale, a whole one for
  // psStrong, and the grey scale otherwise, where 5 steps give 0, 51, 102, 153 and 204. With no
  // steps this divides by zero in floating point, but the loop then does not run and the result
  // goes unused.
  const double b = FPaletteStyle == psPale ? pi / NumSteps : FPaletteStyle == psStrong ? 2 * pi / NumSteps : 255.0 / NumSteps;
  // A PaletteStep of 0 means that the distance is derived from the data. The max keeps a single
  // step from dividing by zero.
  const double s = FPaletteStep != 0 ? FPaletteStep : (FYMax - FYMin) / std::max(1, NumSteps - 1);
  const double m = FUsePaletteMin ? FPaletteMin : FYMin;
  FPalette.reserve(size_t(std::max(NumSteps, 0)));
  for (int i = 0; i < NumSteps; ++i) {
    const double e = b * i;
    TColor c;
    if (FPaletteStyle == psGrayScale) {
      const int g = RoundEven(e);
      c = Rgb(g, g, g);
    } else {
      // Sine plus 1 lies within 0..2, so each channel stays within 0..254 and fits its byte.
      c = Rgb(int((std::sin(e / 2.0) + 1) * 127), int((std::sin(e / 1.0) + 1) * 127), int((std::cos(e / 1.0) + 1) * 127));
    }
    AddPalette(m + s * i, c);
  }
  Repaint();
}

// Builds a palette that imitates the colour range. For data from 0 to 100 and 4 steps the limits
// are 25, 50, 75 and 100, coloured at the fractions 0.25, 0.5, 0.75 and 1, so the last entry has
// the start colour.
void TCustom3DPaletteSeries::CreateRangePalette() {
  FPalette.clear();
  if (Count() > 0) {
    FYMin = MandatoryValueList()->MinValue();
    FYMax = MandatoryValueList()->MaxValue();
  }
  const double r = FYMax - FYMin;
  for (int i = 1; i <= FPaletteSteps; ++i) {
    if (r > 0) {
      const double d = (r / FPaletteSteps) * i;
      AddPalette(FYMin + d, RangePercentColor(d / r));
    } else {
      // With all values equal there is no fraction to take, so the entries all share one limit and
      // the end colour.
      AddPalette(FYMin, FEndColor);
    }
  }
}

// Refreshes the limits that GetValueColorValue works with, since points may have changed since the
// last drawing. A missing palette is made here from the data, while an existing one is kept.
// FIRange comes last because it needs the new limits, and 0 in it marks data without any spread.
void TCustom3DPaletteSeries::PrepareForDrawing() {
  TCustom3DSeries::PrepareForDrawing();
  if (Count() > 0) {
    FYMin = MandatoryValueList()->MinValue();
    FYMax = MandatoryValueList()->MaxValue();
    if (FPalette.empty()) CreateDefaultPalette(FPaletteSteps);
  } else {
    FYMin = FYMax = 0;
  }
  FIRange = FYMax > FYMin ? 1.0 / (FYMax - FYMin) : 0;
}

void TCustom3DPaletteSeries::Clear() {
  TCustom3DSeries::Clear();
  // The palette's limits came from the data now removed, so it is dropped and built anew at the
  // next drawing. Entries added by hand go as well, so they have to be added after clearing.
  if (FUsePalette) FPalette.clear();
}

int TCustom3DPaletteSeries::LegendItemCount() const {
  if (!PaletteLegend()) return TCustom3DSeries::LegendItemCount();
  const int n = int(FPalette.size());
  if (FLegendEvery < 2 || n == 0) return n;
  // Rounds up so that the topmost entry is counted: 10 entries with every third one shown give 9 /
  // 3 + 1 = 4 items.
  return (n - 1) / FLegendEvery + 1;
}

// Legend items run from the highest entry downwards. With 10 entries and LegendEvery = 3, the
// items 0 to 3 stand for the entries 9, 6, 3 and 0. The max covers a LegendEvery of 0 or less,
// where each entry is listed. An index outside the legend gives -1, which both callers test.
int TCustom3DPaletteSeries::LegendPaletteIndex(int LegendIndex) const {
  if (LegendIndex < 0 || LegendIndex >= LegendItemCount()) return -1;
  return int(FPalette.size()) - 1 - LegendIndex * std::max(1, FLegendEvery);
}

TColor TCustom3DPaletteSeries::LegendItemColor(int LegendIndex) const {
  if (!PaletteLegend()) return TCustom3DSeries::LegendItemColor(LegendIndex);
  const int i = LegendPaletteIndex(LegendIndex);
  // The colour is asked for by value and not read from the entry, so the legend follows the colour
  // range when that is in use.
  return i < 0 ? SeriesColor() : GetValueColorValue(FPalette[size_t(i)].UpToValue);
}

QString TCustom3DPaletteSeries::LegendItemText(int LegendIndex, TLegendTextStyle Style) {
  if (!PaletteLegend()) return TCustom3DSeries::LegendItemText(LegendIndex, Style);
  const int i = LegendPaletteIndex(LegendIndex);
  return i < 0 ? QString() : FormatFloat(ValueFormat(), FPalette[size_t(i)].UpToValue);
}

// Only the symbol of the whole series (index -1) under a colour range is special: a framed
// gradient through the range's colours. Other cases go to the base class.
void TCustom3DPaletteSeries::DrawLegendSymbol(int ValueIndex, const TRect& Rect) {
  TCustomAxisPanel* chart = ParentChart();
  if (ValueIndex != -1 || !FUseColorRange || !chart || !chart->Canvas()) {
    TCustom3DSeries::DrawLegendSymbol(ValueIndex, Rect);
    return;
  }
  TCanvas3D* canvas = chart->Canvas();
  canvas->Brush()->SetStyle(bsClear);
  canvas->DrawRectangleFromRect(Rect);
  TJovGradient gradient;
  // Start and end are swapped on purpose: in the colour range FEndColor belongs to the lowest
  // value.
  gradient.SetStartColor(FEndColor);
  gradient.SetMidColor(FMidColor);
  gradient.SetEndColor(FStartColor);
  // One pixel smaller on each side, so that the gradient leaves the frame visible.
  gradient.PaintRect(canvas, TRect(Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1));
}

void TCustom3DPaletteSeries::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TCustom3DPaletteSeries*>(Source); s && s != this) {
    FUsePalette = s->FUsePalette;
    FUseColorRange = s->FUseColorRange;
    FStartColor = s->FStartColor;
    FEndColor = s->FEndColor;
    FMidColor = s->FMidColor;
    FLegendEvery = s->FLegendEvery;
    FPaletteSteps = s->FPaletteSteps;
    FPalette = s->FPalette;
    FUsePaletteMin = s->FUsePaletteMin;
    FPaletteStep = s->FPaletteStep;
    FPaletteMin = s->FPaletteMin;
    // The colours were copied straight into the fields, past the setters that would have refreshed
    // the ramp.
    CalcColorRangeDeltas();
  }
  TCustom3DSeries::Assign(Source);
}

void TCustom3DPaletteSeries::SetStartColor(TColor Value) {
  ChangeColor(FStartColor, Value);
  CalcColorRangeDeltas();
}
void TCustom3DPaletteSeries::SetMidColor(TColor Value) {
  ChangeColor(FMidColor, Value);
  CalcColorRangeDeltas();
}
void TCustom3DPaletteSeries::SetEndColor(TColor Value) {
  ChangeColor(FEndColor, Value);
  CalcColorRangeDeltas();
}
void TCustom3DPaletteSeries::SetUseColorRange(bool Value) {
  ChangeBoolean(FUseColorRange, Value);
  // Colouring by range and one colour per point exclude each other. Switching the range off again
  // does not bring the per-point colours back.
  if (Value) SetColorEachPoint(false);
}
void TCustom3DPaletteSeries::SetUsePalette(bool Value) {
  ChangeBoolean(FUsePalette, Value);
  if (Value) {
    SetColorEachPoint(false);
    // Without points there are no limits to build from; PrepareForDrawing then makes the palette
    // once there are some.
    if (Count() > 0 && FPalette.empty()) CreateDefaultPalette(FPaletteSteps);
  }
}
// Rebuilds at once and replaces whatever palette is there, entries added by hand included. The
// setters for PaletteMin, PaletteStep and UsePaletteMin do the same.
void TCustom3DPaletteSeries::SetPaletteSteps(int Value) {
  FPaletteSteps = std::max(Value, 0);
  CreateDefaultPalette(FPaletteSteps);
}
// Unlike the setters below, this only empties the palette; PrepareForDrawing finds it empty at the
// next drawing and builds it in the new style.
void TCustom3DPaletteSeries::SetPaletteStyle(TJovPaletteStyle Value) {
  if (FPaletteStyle == Value) return;
  FPaletteStyle = Value;
  FPalette.clear();
  Repaint();
}
void TCustom3DPaletteSeries::SetPaletteMin(double Value) {
  FPaletteMin = Value;
  CreateDefaultPalette(FPaletteSteps);
}
void TCustom3DPaletteSeries::SetPaletteStep(double Value) {
  FPaletteStep = Value;
  CreateDefaultPalette(FPaletteSteps);
}
void TCustom3DPaletteSeries::SetUsePaletteMin(bool Value) {
  FUsePaletteMin = Value;
  CreateDefaultPalette(FPaletteSteps);
}

void TCustom3DPaletteSeries::SetupForGallery(bool Colored) {
  TCustom3DSeries::SetupForGallery(Colored);
  SetUseColorRange(false);
  Pen()->SetColor(Colored ? clBlack : TColor(0x808080));
  SetUsePalette(Colored);
}

void TCustom3DPaletteSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  TCustom3DSeries::ListSubGalleryStyles(Proc);
  Proc(MsgSubGalleryColorRange);
}

// Index 1 is the name that ListSubGalleryStyles adds after the base class's entry. The palette is
// switched off as well, leaving the range as the only source of colours.
void TCustom3DPaletteSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* s = qobject_cast<TCustom3DPaletteSeries*>(Series);
  if (s && Index == 1) {
    s->SetUseColorRange(true);
    s->SetUsePalette(false);
  } else {
    TCustom3DSeries::ApplySubGalleryStyle(Series, Index);
  }
}

// Both looks keep the 3D view on. The flat one is made with the camera: no rotation, an elevation
// of 270 and no perspective. Derived classes that want a really flat chart have to switch View3D
// off after calling this.
void TCustom3DPaletteSeries::SetGallery3D(bool Is3D) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return;
  chart->SetView3D(true);
  TView3DOptions* v = chart->View3DOptions();
  v->SetZoom(60);
  v->SetVertOffset(-2);
  v->SetRotation(Is3D ? 335 : 0);
  v->SetElevation(Is3D ? 340 : 270);
  v->SetPerspective(Is3D ? 60 : 0);
}

// ---- TCustom3DGridSeries ----

TCustom3DGridSeries::TCustom3DGridSeries(TComponent* AOwner) : TCustom3DPaletteSeries(AOwner) {
  InitGridIndex(FNumXValues, FNumZValues);
}

// Sizes the node table and marks each node as missing with -1. Nodes count from 1, but row and
// column 0 exist too, hence the + 1 in both directions. A size that is refused leaves FIndexNX and
// FIndexNZ at -1 and the table empty, which is what FillGridIndex tests for.
void TCustom3DGridSeries::InitGridIndex(int NX, int NZ) {
  NX = std::max(NX, 0);
  NZ = std::max(NZ, 0);
  // A size read from a file could ask for more than memory holds: such an index stays
  // empty (every node reads as missing) until FillGridIndex sizes it from the points.
  if ((double(NX) + 1) * (double(NZ) + 1) > MaxSpanNodes) NX = NZ = -1;
  FIndexNX = NX;
  FIndexNZ = NZ;
  FGridIndex.assign(size_t(NX + 1) * size_t(NZ + 1), -1);
}

namespace {

// The distinct values of a list, ascending (non-finite ones left out).
std::vector<double> DistinctValues(const TChartValueList* List, int Count, double (*Map)(double, double), double Base) {
  std::vector<double> v;
  v.reserve(size_t(Count));
  for (int i = 0; i < Count; ++i) {
    const double x = Map(List->Value[size_t(i)], Base);
    // NaN must not reach std::sort, whose ordering it would break; an infinite value would be no
    // usable grid line.
    if (std::isfinite(x)) v.push_back(x);
  }
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// std::nearbyint without the library call where that is exact (|V| < 2^51: the sum's
// rounding drops the fraction), as the index rounds each point's place.
double NearestWhole(double V) {
  // Adding this moves the sum to where neighbouring doubles are 1 apart, so the addition itself
  // rounds to a whole number, halves to even; subtracting it again leaves that number. 2.5 becomes
  // 2 and 3.5 becomes 4. It depends on the default rounding mode and on the compiler not
  // simplifying the expression.
  constexpr double Shift = 6755399441055744.0;  // 1.5 * 2^52
  return std::abs(V) < 2251799813685248.0 ? (V + Shift) - Shift : std::nearbyint(V);
}

double Identity(double V, double) { return V; }
double StepFrom(double V, double Base) { return std::nearbyint(V - Base); }

// 1-based position of V in the ascending list; 0 when it is not there.
int PositionOf(const std::vector<double>& List, double V) {
  // Comparing doubles for equality works here because the list was built from the very values now
  // looked up, by the same mapping.
  auto it = std::lower_bound(List.begin(), List.end(), V);
  return it != List.end() && *it == V ? int(it - List.begin()) + 1 : 0;
}

}  // namespace

// Rebuilds the table from node to point, and the grid's size with it, in one of three ways. An
// irregular grid numbers its distinct values; a regular one places each point by its rounded
// distance from the minimum; a regular one whose span is too wide numbers the distinct whole
// steps. When several points fall on one node, the last one stays in the table.
void TCustom3DGridSeries::FillGridIndex() {
  const int n = Count();
  FDistinctX.clear();
  FDistinctZ.clear();
  if (n == 0) {
    InitGridIndex(0, 0);
    FNumXValues = FNumZValues = 0;
    return;
  }
  const TChartValueList* xs = XValues();
  const TChartValueList* zs = ZValues();
  if (FIrregularGrid) {
    FDistinctX = DistinctValues(xs, n, Identity, 0);
    FDistinctZ = DistinctValues(zs, n, Identity, 0);
    InitGridIndex(int(FDistinctX.size()), int(FDistinctZ.size()));
    if (FIndexNX >= 0)
      for (int i = 0; i < n; ++i) {
        const int c = PositionOf(FDistinctX, xs->Value[size_t(i)]), r = PositionOf(FDistinctZ, zs->Value[size_t(i)]);
        // The table runs along Z within X: with 4 values in Z, node (2, 3) has the slot 2 * 5 + 3
        // = 13.
        if (c > 0 && r > 0) FGridIndex[size_t(c) * size_t(FIndexNZ + 1) + size_t(r)] = i;
      }
    FNumXValues = int(FDistinctX.size());
    FNumZValues = int(FDistinctZ.size());
    return;
  }
  const double xmin = XValues()->MinValue(), zmin = ZValues()->MinValue();
  // Both ends count, so values from 0 to 9 span 10 columns.
  const double spanX = std::nearbyint(XValues()->MaxValue() - xmin) + 1;
  const double spanZ = std::nearbyint(ZValues()->MaxValue() - zmin) + 1;
  // The product is formed in double, where it cannot overflow as an int would. InitGridIndex has a
  // limit of its own and may still refuse the size; the code then goes on to the sparse way below.
  if (std::isfinite(spanX) && std::isfinite(spanZ) && spanX * spanZ <= std::max(MaxSpanNodes, 4.0 * n)) {
    InitGridIndex(int(spanX), int(spanZ));
    if (FIndexNX >= 0) {
      const double* x = xs->Value.data();
      const double* z = zs->Value.data();
      int* index = FGridIndex.data();
      const size_t stride = size_t(FIndexNZ + 1);
      for (int i = 0; i < n; ++i) {
        // With a minimum of 3, an X of 5.2 lies 2.2 steps away, which rounds to 2 and gives column
        // 3. The range test below also drops NaN, as its comparisons are then false.
        const double c = NearestWhole(x[i] - xmin) + 1, r = NearestWhole(z[i] - zmin) + 1;
        // Within the span, so a whole number below 2^31.
        if (c >= 1 && c <= spanX && r >= 1 && r <= spanZ) index[size_t(int(c)) * stride + size_t(int(r))] = i;
      }
      FNumXValues = int(spanX);
      FNumZValues = int(spanZ);
      return;
    }
  }
  // A span too wide to index node by node (values from a file can be anything): the
  // grid lines become the whole steps present, so the index never outgrows the points.
  const std::vector<double> stepsX = DistinctValues(xs, n, StepFrom, xmin);
  const std::vector<double> stepsZ = DistinctValues(zs, n, StepFrom, zmin);
  InitGridIndex(int(stepsX.size()), int(stepsZ.size()));
  if (FIndexNX >= 0)
    for (int i = 0; i < n; ++i) {
      const int c = PositionOf(stepsX, StepFrom(xs->Value[size_t(i)], xmin));
      const int r = PositionOf(stepsZ, StepFrom(zs->Value[size_t(i)], zmin));
      if (c > 0 && r > 0) FGridIndex[size_t(c) * size_t(FIndexNZ + 1) + size_t(r)] = i;
    }
  // A refused index has -1 here, which must not become the grid's size.
  FNumXValues = std::max(FIndexNX, 0);
  FNumZValues = std::max(FIndexNZ, 0);
}

// Finds the points at the corners of one cell, going round it from (X, Z): P1 is the neighbour in
// X, P2 the one opposite and P3 the neighbour in Z. XStep and ZStep choose the neighbours' side
// and must be set before. On false some of the P fields are left over from an earlier cell, so
// they may be read only after true.
bool TCustom3DGridSeries::GetCellCorners(int X, int Z) {
  P0 = GridIndex(X, Z);
  if (P0 < 0) return false;
  P1 = GridIndex(X + XStep, Z);
  if (P1 < 0) return false;
  P2 = GridIndex(X + XStep, Z + ZStep);
  if (P2 < 0) return false;
  P3 = GridIndex(X, Z + ZStep);
  return P3 >= 0;
}

void TCustom3DGridSeries::SetCellValue(int X, int Z, double Y) {
  const int p = GridIndex(X, Z);
  if (p >= 0) {
    YValues()->Value[size_t(p)] = Y;
    // The value was written straight into the array, past the list's own methods, so the list has
    // to be told of the change.
    YValues()->Modified = true;
    return;
  }
  const int i = AddXYZ(X, Y, Z);
  // Recorded at once, so that a second call for the same node changes this point instead of adding
  // another. A node outside the present index gets its point too, but is found only after
  // FillGridIndex has run.
  if (i >= 0 && X >= 0 && X <= FIndexNX && Z >= 0 && Z <= FIndexNZ)
    FGridIndex[size_t(X) * size_t(FIndexNZ + 1) + size_t(Z)] = i;
}

bool TCustom3DGridSeries::CanCreateValues() const {
  return OnGetYValue || (ComponentState() & csDesigning) || FSampling;
}

// Replaces the points with a full grid, Z in the outer loop and X in the inner one, both from 1.
// The sizes are set before Clear, which dimensions the index by them. Nothing happens unless there
// is a handler, the component is being designed or samples were asked for.
void TCustom3DGridSeries::CreateValues(int NumX, int NumZ) {
  if (!CanCreateValues()) return;
  FNumXValues = NumX;
  FNumZValues = NumZ;
  const int oldStep = ValueListGrowStep;
  // Lets the value lists grow once for the whole grid: 100 x 100 asks for 10000 places. The
  // product is taken in 64 bits and limited to 1..2^24, since two large sizes would overflow an
  // int. The setting is put back on each way out, failures included.
  ValueListGrowStep = int(std::clamp<int64_t>(int64_t(NumX) * NumZ, 1, 1 << 24));
  try {
    Clear();
    BeginBatch();
    try {
      for (int z = 1; z <= NumZ; ++z)
        for (int x = 1; x <= NumX; ++x) AddXYZ(x, GetGridYValue(x, z), z);
    } catch (...) {
      EndBatch();
      throw;
    }
    EndBatch();
  } catch (...) {
    ValueListGrowStep = oldStep;
    throw;
  }
  ValueListGrowStep = oldStep;
  CreateDefaultPalette(PaletteSteps());
}

// The handler has the first say. Without one, a sample surface of cosine waves is made when
// designing or sampling, and 0 otherwise. X and Z are scaled by the grid's size, so the shape
// shows the same number of waves whatever the size.
double TCustom3DGridSeries::GetGridYValue(int X, int Z) {
  if (OnGetYValue) return OnGetYValue(this, X, Z);
  if (!(ComponentState() & csDesigning) && !FSampling) return 0;
  const double a = std::cos(X / (FNumXValues * 0.2)), b = std::cos(Z / (FNumZValues * 0.2));
  return 0.5 * a * a + b * b - std::cos(Z / (FNumZValues * 0.5));
}

// A real change removes all points, as they belong to the old layout; setting the present size
// again keeps them. SetNumZValues works alike.
void TCustom3DGridSeries::SetNumXValues(int Value) {
  if (Value == FNumXValues) return;
  FNumXValues = Value;
  Clear();
  ReCreateValues();
}

void TCustom3DGridSeries::SetNumZValues(int Value) {
  if (Value == FNumZValues) return;
  FNumZValues = Value;
  Clear();
  ReCreateValues();
}

void TCustom3DGridSeries::Clear() {
  TCustom3DPaletteSeries::Clear();
  // Restored here because the node index depends on points that are not sorted.
  XValues()->SetOrder(loNone);
  InitGridIndex(FNumXValues, FNumZValues);
}

// FSampling opens CanCreateValues and the sample formula for this one call. The former state is
// put back, not simply false, and also after an exception.
void TCustom3DGridSeries::CreateSampleValues(int NumX, int NumZ) {
  const bool old = FSampling;
  FSampling = true;
  try {
    CreateValues(NumX, NumZ);
  } catch (...) {
    FSampling = old;
    throw;
  }
  FSampling = old;
}

// NumValues counts the nodes per side: 10 makes a grid of 100 points, and the number of points is
// what is returned.
int TCustom3DGridSeries::AddSamplePoints(int NumValues) {
  if (NumValues <= 0) return 0;
  CreateSampleValues(NumValues, NumValues);
  return Count();
}

void TCustom3DGridSeries::PrepareForDrawing() {
  TCustom3DPaletteSeries::PrepareForDrawing();
  // Points may have been added, moved or removed since the last drawing, so the index is built
  // anew. An empty series is left out because FillGridIndex would reset the sizes that were set
  // for it to 0.
  if (Count() > 0) FillGridIndex();
}

void TCustom3DGridSeries::FillFromSeries(TChartSeries* Source) {
  if (auto* g = qobject_cast<TCustom3DGridSeries*>(Source)) {
    FNumXValues = g->FNumXValues;
    FNumZValues = g->FNumZValues;
  }
  TCustom3DPaletteSeries::FillFromSeries(Source);
  // The sizes copied above are provisional; this derives them from the points actually taken over.
  FillGridIndex();
  Repaint();
}

bool TCustom3DGridSeries::AcceptsDataSource(TComponent* Source) const {
  return qobject_cast<TCustom3DGridSeries*>(Source) != nullptr;
}

void TCustom3DGridSeries::Assign(TPersistent* Source) {
  if (auto* g = qobject_cast<TCustom3DGridSeries*>(Source); g && g != this) {
    FNumXValues = g->FNumXValues;
    FNumZValues = g->FNumZValues;
    FIrregularGrid = g->FIrregularGrid;
  }
  TCustom3DPaletteSeries::Assign(Source);
}

// ---- TSurfaceSeries ----

TSurfaceSeries::TSurfaceSeries(TComponent* AOwner) : TCustom3DGridSeries(AOwner) {
  // With steps of -1 a cell is named by its corner with the highest X and Z. Drawing may change
  // them according to the view.
  XStep = ZStep = -1;
  FSideBrush = new TChartBrush([this](TObject* Sender) { CanvasChanged(Sender); }, this);
  FSideBrush->SetStyle(bsClear);
  FSideLines = new TChartHiddenPen([this](TObject* Sender) { CanvasChanged(Sender); }, this);
  FWaterLines = new TChartPen([this](TObject* Sender) { CanvasChanged(Sender); }, this);
}

// Wire and dot frame exclude each other. Both need the pen, which is therefore made visible; it
// stays so when the frame is switched off.
void TSurfaceSeries::SetWireFrame(bool Value) {
  ChangeBoolean(FWireFrame, Value);
  if (Value) {
    Pen()->SetVisible(true);
    FDotFrame = false;
  }
}

void TSurfaceSeries::SetDotFrame(bool Value) {
  ChangeBoolean(FDotFrame, Value);
  if (Value) {
    Pen()->SetVisible(true);
    FWireFrame = false;
  }
}

void TSurfaceSeries::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TSurfaceSeries*>(Source); s && s != this) {
    FDotFrame = s->FDotFrame;
    FSideBrush->Assign(s->FSideBrush);
    FSideLines->Assign(s->FSideLines);
    FSmoothPalette = s->FSmoothPalette;
    FTransparency = s->FTransparency;
    FWaterFall = s->FWaterFall;
    FWaterLines->Assign(s->FWaterLines);
    FWireFrame = s->FWireFrame;
  }
  TCustom3DGridSeries::Assign(Source);
}

// Draws one cell, as a quad between two depths or, for a water fall, as a curtain from the line
// between two points of one row down to the axis end. Cells with a missing corner are left out.
// DrawVisiblePoints must have set XStep, ZStep, FSameBrush and the canvas's pen and brush before.
void TSurfaceSeries::DrawSurfaceCell(int X, int Z) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  TPoint p[4];
  int front, back;
  if (FWaterFall) {
    P0 = GridIndex(X, Z);
    P1 = GridIndex(X + XStep, Z);
    if (P0 < 0 || P1 < 0) return;
    p[0] = TPoint(XScreenPos(P0), YScreenPos(P0));
    p[1] = TPoint(XScreenPos(P1), YScreenPos(P1));
    front = back = CalcZPos(P0);
  } else {
    if (!GetCellCorners(X, Z)) return;
    p[0] = TPoint(XScreenPos(P0), YScreenPos(P0));
    p[1] = TPoint(XScreenPos(P1), YScreenPos(P1));
    p[2] = TPoint(XScreenPos(P2), YScreenPos(P2));
    p[3] = TPoint(XScreenPos(P3), YScreenPos(P3));
    front = CalcZPos(P0);
    back = CalcZPos(P2);
  }
  // Takes the corner with the lower X in both drawing directions, so that a cell keeps its colour
  // when the view turns: between columns 3 and 4 it is the point of column 3.
  TColor color = GetValueColor(XStep == 1 ? P0 : P1);
  if (color == clNone) return;
  if (!FSameBrush) {
    if (FSmoothPalette) {
      const TChartValueList* y = YValues();
      const double mean = FWaterFall ? (y->Value[size_t(P0)] + y->Value[size_t(P1)]) / 2
                                     : (y->Value[size_t(P0)] + y->Value[size_t(P1)] + y->Value[size_t(P2)] +
                                        y->Value[size_t(P3)]) / 4;
      // Colours by the mean of the corners instead of one of them; for a water fall just the two
      // upper points count.
      color = GetValueColorValue(mean);
    }
    if (FWireFrame)
      canvas->Pen()->SetColor(color);
    else
      canvas->Brush()->SetColor(color);
  }
  if (FWaterFall) {
    const int bottom = GetVertAxis()->EndPixel;
    const TPoint q[4] = {p[0], p[1], TPoint(p[1].X, bottom), TPoint(p[0].X, bottom)};
    if (!FWireFrame) {
      const TPenStyle oldStyle = canvas->Pen()->Style();
      // The curtain gets no outline of its own; the top line and the vertical lines follow
      // separately with their own pens.
      canvas->Pen()->SetStyle(psClear);
      TJovBlend* blend = nullptr;
      if (FTransparency > 0) {
        // Bounds exclude their right and bottom edge, hence the + 1, without which a vertical or
        // level piece would have no area.
        TRect r(std::min(p[0].X, p[1].X), std::min({p[0].Y, p[1].Y, bottom}), std::max(p[0].X, p[1].X) + 1, bottom + 1);
        blend = canvas->BeginBlending(canvas->ProjectedBounds(r, front), FTransparency);
      }
      canvas->DrawQuadAtZ(q[0], q[1], q[2], q[3], front);
      if (blend) canvas->EndBlending(blend);
      canvas->Pen()->SetStyle(oldStyle);
    }
    if (Pen()->Visible()) {
      canvas->SelectPenColor(Pen(), FWireFrame && !FSameBrush ? color : Pen()->Color());
      canvas->DrawLineAtZ(p[0].X, p[0].Y, p[1].X, p[1].Y, front);
    }
    if (FWaterLines->Visible()) {
      canvas->SelectPen(FWaterLines);
      canvas->VertLine3D(p[0].X, p[0].Y, bottom, front);
      canvas->VertLine3D(p[1].X, p[1].Y, bottom, front);
    }
    return;
  }
  if (FDotFrame) {
    canvas->SetPixelColor3D(p[0].X, p[0].Y, front, GetValueColor(P0));
    canvas->SetPixelColor3D(p[1].X, p[1].Y, front, GetValueColor(P1));
    canvas->SetPixelColor3D(p[2].X, p[2].Y, back, GetValueColor(P2));
    canvas->SetPixelColor3D(p[3].X, p[3].Y, back, GetValueColor(P3));
    return;
  }
  TJovBlend* blend = nullptr;
  // Blends just the screen area of this cell, the box around its four projected corners. On a true
  // 3D canvas DrawVisiblePoints blends the surface as a whole instead.
  if (FTransparency > 0 && !canvas->IsTrue3D()) {
    const TPoint s[4] = {canvas->ProjectPointZ(p[0], front), canvas->ProjectPointZ(p[1], front),
                         canvas->ProjectPointZ(p[2], back), canvas->ProjectPointZ(p[3], back)};
    TRect r(s[0].X, s[0].Y, s[0].X, s[0].Y);
    for (const TPoint& q : s) {
      r.Left = std::min(r.Left, q.X);
      r.Top = std::min(r.Top, q.Y);
      r.Right = std::max(r.Right, q.X + 1);
      r.Bottom = std::max(r.Bottom, q.Y + 1);
    }
    blend = canvas->BeginBlending(r, FTransparency);
  }
  canvas->DrawQuadTwoDepths(p, front, back);
  if (blend) canvas->EndBlending(blend);
}

// Draws one side of the surface as quads from the edge down to the baseline: a row of fixed Z when
// AlongX is set, a column of fixed X otherwise. Count is the number of nodes along it. A pair with
// a missing node is skipped, which leaves a gap in the wall.
void TSurfaceSeries::DrawSideRow(bool AlongX, int Fixed, int Count) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  const TChartAxis* v = GetVertAxis();
  // The baseline is the value at the bottom of the axis: the lowest one, or the highest when the
  // axis is inverted.
  const double base = v->Inverted() ? YValues()->MaxValue() : YValues()->MinValue();
  const int baseline = YValueToScreen(base);
  int last = -1;
  for (int i = Count; i >= 2; --i) {
    const int a = AlongX ? GridIndex(i, Fixed) : GridIndex(Fixed, i);
    const int b = AlongX ? GridIndex(i - 1, Fixed) : GridIndex(Fixed, i - 1);
    if (a < 0 || b < 0) continue;
    // The loop runs downwards, so this keeps the highest node that has a wall, where the closing
    // line is drawn.
    if (last < 0) last = a;
    const TPoint q[4] = {TPoint(XScreenPos(a), YScreenPos(a)), TPoint(XScreenPos(a), baseline),
                         TPoint(XScreenPos(b), baseline), TPoint(XScreenPos(b), YScreenPos(b))};
    canvas->DrawQuadTwoDepths(q, CalcZPos(a), CalcZPos(b));
  }
  if (AlongX && last >= 0) {
    // Closes the front side at its last column.
    const TPenStyle old = canvas->Pen()->Style();
    canvas->Pen()->SetStyle(psSolid);
    canvas->VertLine3D(XScreenPos(last), YScreenPos(last), baseline, CalcZPos(last));
    canvas->Pen()->SetStyle(old);
  }
}

// Called before the cells and again after them when painting back to front. Each of the three
// sides compares FirstPass with its own position, so one pair of calls draws it exactly once: a
// left or right wall that lies in front comes after the cells, to cover them.
void TSurfaceSeries::DrawSides(bool FirstPass) {
  TCustomChart* chart = ChartOf(this);
  if (!chart || FWaterFall) return;
  TCanvas3D* canvas = chart->Canvas();
  canvas->SelectBrush(FSideBrush, FSideBrush->Color());
  if (FSideLines->Visible())
    canvas->SelectPen(FSideLines);
  else
    canvas->Pen()->SetStyle(psClear);
  const bool xInverted = GetHorizAxis()->Inverted();
  const bool zInverted = chart->DepthAxis()->Inverted();
  // An inverted axis puts the last column on the left, so the column drawn has to change with it.
  if (FirstPass == !IsLeftWallInFront(chart)) DrawSideRow(false, xInverted ? FNumXValues : 1, FNumZValues);
  if (FirstPass == !IsRightWallInFront(chart)) DrawSideRow(false, xInverted ? 1 : FNumXValues, FNumZValues);
  const TRect& r = chart->ChartRect();
  const TPoint a = canvas->ProjectPoint(r.Left, r.Top, 0), b = canvas->ProjectPoint(r.Right, r.Top, 0),
               c = canvas->ProjectPoint(r.Right, r.Bottom, 0);
  // Cross product of two projected edges of the chart rectangle; its sign tells which way round
  // the rectangle appears. An unturned one of 100 x 50 pixels gives 100 * 50 - 0 * 0 = 5000. The
  // products are formed in double so that large coordinates cannot overflow.
  const bool frontFaces = double(b.X - a.X) * (c.Y - b.Y) - double(b.Y - a.Y) * (c.X - b.X) >= 0;
  if (FirstPass == frontFaces) DrawSideRow(true, zInverted ? FNumZValues : 1, FNumXValues);
}

// Draws the surface in one of two ways. A true 3D canvas asks for the nodes through a callback and
// settles what hides what by itself; on other canvases the cells are painted from back to front,
// so that nearer ones cover farther ones.
void TSurfaceSeries::DrawVisiblePoints() {
  TCustomAxisPanel* chart = ParentChart();
  if (Count() == 0 || !chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  if (Pen()->Visible() || FWireFrame || FDotFrame)
    canvas->SelectPen(Pen());
  else
    canvas->Pen()->SetStyle(psClear);
  canvas->SelectBrush(Brush(), SeriesColor());
  // One brush serves all cells when neither range nor palette is in use, or when the brush has an
  // image, which a colour per cell would not suit.
  FSameBrush = (!UseColorRange() && !UsePalette()) || Brush()->HasNonEmptyImage();
  if (FWireFrame || FDotFrame) canvas->Brush()->SetStyle(bsClear);
  const bool sides = FSideBrush->Style() != bsClear || FSideLines->Visible();

  if (canvas->IsTrue3D()) {
    const TJovCanvasSurfaceStyle style = FWireFrame ? tcsWire : FDotFrame ? tcsDot : tcsSolid;
    // Supplies the nodes (X - 1, Z) and (X, Z) of one strip, or false when either is missing. The
    // colours are filled in only when cells differ in colour, so they may be read only then.
    auto cell = [this](int X, int Z, TPoint3D& A, TPoint3D& B, TColor& CA, TColor& CB) {
      const int a = GridIndex(X - 1, Z), b = GridIndex(X, Z);
      if (a < 0 || b < 0) return false;
      A = TPoint3D{XScreenPos(a), YScreenPos(a), CalcZPos(a)};
      B = TPoint3D{XScreenPos(b), YScreenPos(b), CalcZPos(b)};
      if (!FSameBrush) {
        CA = GetValueColorValue(YValues()->Value[size_t(a)]);
        CB = GetValueColorValue(YValues()->Value[size_t(b)]);
      }
      return true;
    };
    TJovBlend* blend = FTransparency > 0 ? canvas->BeginBlending(TRect(), FTransparency) : nullptr;
    canvas->DrawSurface3D(style, FSameBrush, FNumXValues, FNumZValues, cell);
    if (blend) canvas->EndBlending(blend);
  } else {
    if (sides) {
      DrawSides(true);
      // Drawing the sides has changed the canvas's pen and brush, so the surface's own are
      // selected again.
      if (Pen()->Visible() || FWireFrame || FDotFrame)
        canvas->SelectPen(Pen());
      else
        canvas->Pen()->SetStyle(psClear);
      canvas->SelectBrush(Brush(), SeriesColor());
      if (FWireFrame || FDotFrame) canvas->Brush()->SetStyle(bsClear);
    }
    // Back to front: the cells farthest from the viewer first.
    const int w = FWaterFall ? 0 : 1;
    const bool forward = DrawsForward();
    XStep = forward ? -1 : 1;
    int z0, z1, dz;
    if (chart->DepthAxis()->Inverted()) {
      ZStep = 1;
      z0 = 1, z1 = FNumZValues - w, dz = 1;
    } else {
      ZStep = -1;
      // With 10 rows this runs from 10 to 2, each cell reaching to the row before it; a water fall
      // goes on to row 1.
      z0 = FNumZValues, z1 = w + 1, dz = -1;
    }
    // Both directions cover the same cells. With 5 columns, forward starts cells at 2 to 5 and
    // reaches back to the column before; backward starts them at 4 down to 1 and reaches on to the
    // next.
    const int x0 = forward ? 2 : FNumXValues - 1, x1 = forward ? FNumXValues : 1, dx = forward ? 1 : -1;
    for (int x = x0; forward ? x <= x1 : x >= x1; x += dx)
      for (int z = z0; dz > 0 ? z <= z1 : z >= z1; z += dz) DrawSurfaceCell(x, z);
  }
  if (sides) DrawSides(false);
}

// Tests the cells in ascending order and returns the point at the corner with the highest X and Z
// of the first one hit. The steps are set anew because drawing may have left others; cells with
// missing corners cannot be hit.
int TSurfaceSeries::Clicked(int X, int Y) {
  if (Count() == 0 || FNumXValues <= 1) return -1;
  XStep = ZStep = -1;
  const TPoint pt(X, Y);
  for (int x = 2; x <= FNumXValues; ++x)
    for (int z = 2; z <= FNumZValues; ++z) {
      if (!GetCellCorners(x, z)) continue;
      const TPoint q[4] = {TPoint(XScreenPos(P0), YScreenPos(P0)), TPoint(XScreenPos(P1), YScreenPos(P1)),
                           TPoint(XScreenPos(P2), YScreenPos(P2)), TPoint(XScreenPos(P3), YScreenPos(P3))};
      if (PointWithinPolygon(pt, q, 3)) return P0;
    }
  return -1;
}

void TSurfaceSeries::SetupForGallery(bool Colored) {
  TCustom3DGridSeries::SetupForGallery(Colored);
  CreateSampleValues(10, 10);
}

void TSurfaceSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  TCustom3DPaletteSeries::ListSubGalleryStyles(Proc);
  Proc(MsgSubGalleryWireframe);
  Proc(MsgSubGalleryDotFrame);
  Proc(MsgSubGallerySides);
  Proc(MsgSubGalleryNoBorder);
}

// The indexes continue the names of ListSubGalleryStyles: 0 and 1 come from the palette class, 2
// to 5 from here. A new name has to go to the end of the list, since TWaterFallSeries counts on
// from 6.
void TSurfaceSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* s = qobject_cast<TSurfaceSeries*>(Series);
  if (!s) return;
  switch (Index) {
    case 2:
      s->SetWireFrame(true);
      break;
    case 3:
      s->SetDotFrame(true);
      break;
    case 4:
      s->SideBrush()->SetStyle(bsSolid);
      break;
    case 5:
      s->Pen()->SetVisible(false);
      break;
    default:
      TCustom3DGridSeries::ApplySubGalleryStyle(Series, Index);
  }
}

// ---- TWaterFallSeries ----

TWaterFallSeries::TWaterFallSeries(TComponent* AOwner) : TSurfaceSeries(AOwner) { FWaterFall = true; }

void TWaterFallSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  TSurfaceSeries::ListSubGalleryStyles(Proc);
  Proc(MsgSubGalleryNoLines);
}

void TWaterFallSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  if (auto* s = qobject_cast<TWaterFallSeries*>(Series); s && Index == 6)
    s->WaterLines()->SetVisible(false);
  else
    TSurfaceSeries::ApplySubGalleryStyle(Series, Index);
}

void TWaterFallSeries::SetGallery3D(bool Is3D) {
  TSurfaceSeries::SetGallery3D(Is3D);
  // Has to follow the base call, which switches the 3D view on for both looks.
  if (ParentChart()) ParentChart()->SetView3D(Is3D);
}

// ---- TColorGridSeries ----

TColorGridSeries::TColorGridSeries(TComponent* AOwner) : TCustom3DGridSeries(AOwner), FBitmap(new TBitmap) {
  // Marks belong in the middle of their cell here, so no distance is kept between mark and point.
  Marks()->Callout()->SetLength(0);
}

TColorGridSeries::~TColorGridSeries() { delete FBitmap; }

double TColorGridSeries::AxisMin(TChartValueList* List) const { return List->MinValue() - (FCenteredPoints ? 0.5 : 0); }

// For X values from 1 to 5 the axis runs from 0.5 to 5.5 with centred points and from 1 to 6
// without, because the last cell needs its own width. An irregular grid ends at 5, its values
// being the borders of the cells.
double TColorGridSeries::AxisMax(TChartValueList* List) const {
  if (FCenteredPoints) return List->MaxValue() + 0.5;
  return IrregularGrid() ? List->MaxValue() : List->MaxValue() + 1;
}

double TColorGridSeries::XMinimum() { return AxisMin(XValues()); }
double TColorGridSeries::XMaximum() { return AxisMax(XValues()); }
double TColorGridSeries::ZMinimum() { return AxisMin(ZValues()); }
double TColorGridSeries::ZMaximum() { return AxisMax(ZValues()); }

// Paints the nodes into an image of one pixel per cell and stretches that over the grid's area,
// then draws the grid lines on top. This costs far less than one rectangle per cell.
void TColorGridSeries::DrawVisiblePoints() {
  TCustomAxisPanel* chart = ParentChart();
  if (Count() == 0 || !chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  // In an irregular grid that is not centred, the values are borders, and n borders enclose n - 1
  // cells.
  const int k = FCenteredPoints || !IrregularGrid() ? 0 : 1;
  const int w = std::max(FNumXValues - k, 0), h = std::max(FNumZValues - k, 0);
  if (w == 0 || h == 0) return;
  const TChartAxis* v = GetVertAxis();
  const TRect target(XValueToScreen(XMinimum()), v->ValueToPixel(ZMinimum()), XValueToScreen(XMaximum()),
                     v->ValueToPixel(ZMaximum()));
  // The first row and column go where the smallest Z and X are, whichever way the axes run.
  const bool flipX = target.Left > target.Right, flipY = target.Top > target.Bottom;
  const TRect r = NormalizedRect(target);
  // One pass over the nodes straight into the pixels.
  QImage image(w, h, QImage::Format_RGB32);
  // Nodes without a point keep this white.
  image.fill(Qt::white);
  for (int z = 1; z <= h; ++z) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(flipY ? h - z : z - 1));
    for (int x = 1; x <= w; ++x) {
      const int p = GridIndex(x, z);
      if (p < 0) continue;
      const TColor c = GetValueColor(p);
      // When flipped, x = 1 of 5 columns goes to pixel 4 instead of 0.
      line[flipX ? w - x : x - 1] = qRgb(Red(c), Green(c), Blue(c));
    }
  }
  FBitmap->SetImage(image);
  const bool rotated = chart->View3D() && !chart->View3DOptions()->Orthogonal();
  // A turned view needs the image distorted at its depth; otherwise it is enough to project the
  // rectangle and stretch the image into it.
  if (rotated)
    canvas->StretchGraphicAtZ(r, FBitmap, StartZ());
  else
    canvas->StretchGraphic(chart->View3D() ? canvas->ProjectRect(r, StartZ()) : r, FBitmap);

  if (!Pen()->Visible()) return;
  canvas->SetBackgroundMode(cbmTransparent);
  canvas->SelectPen(Pen());
  canvas->Brush()->SetStyle(bsClear);
  const double hc = FCenteredPoints ? 0.5 : 0;
  const double zmin = ZValues()->MinValue(), xmin = XValues()->MinValue();
  // The grid line values come from the grid itself, so a missing node leaves no gap.
  auto zAt = [&](int z) { return IrregularGrid() ? DistinctZ()[size_t(z - 1)] : zmin + (z - 1); };
  auto xAt = [&](int x) { return IrregularGrid() ? DistinctX()[size_t(x - 1)] : xmin + (x - 1); };
  const bool is3D = chart->View3D();
  // Only the borders between cells are drawn, hence the start at 2. Centred rows at 1 to 5 get
  // lines at 1.5, 2.5, 3.5 and 4.5.
  for (int z = 2; z <= FNumZValues - k; ++z) {
    const int y = v->ValueToPixel(zAt(z) - hc);
    if (is3D)
      canvas->HorizLine3D(r.Left, r.Right, y, StartZ());
    else
      canvas->DrawHorizLine(r.Left, r.Right, y);
  }
  for (int x = 2; x <= FNumXValues - k; ++x) {
    const int px = XValueToScreen(xAt(x) - hc);
    if (is3D)
      canvas->VertLine3D(px, r.Top, r.Bottom, StartZ());
    else
      canvas->DrawVertLine(px, r.Top, r.Bottom);
  }
}

// Puts the mark in the middle of the cell, which lies half a step further on when the point is the
// cell's corner. A position set by the user is kept. The direct parent's version is passed over,
// so the mark's depth is set here.
void TColorGridSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  const double h = FCenteredPoints || IrregularGrid() ? 0 : 0.5;
  const int x = XValueToScreen(XValues()->Value[size_t(ValueIndex)] + h);
  const int y = GetVertAxis()->ValueToPixel(ZValues()->Value[size_t(ValueIndex)] + h);
  if (!Position.Custom) {
    Position.TopLeft = TPoint(x - Position.Width / 2, y - Position.Height / 2);
    Position.ArrowStart = Position.ArrowEnd = TPoint(x, y);
  }
  Marks()->SetZPosition(CalcZPos(ValueIndex));
  TChartSeries::DrawPointMark(ValueIndex, Text, Position);
}

int TColorGridSeries::Clicked(int X, int Y) {
  if (Count() == 0 || !GetHorizAxis() || !GetVertAxis()) return -1;
  const double c = GetHorizAxis()->PixelToValue(X), d = GetVertAxis()->PixelToValue(Y);
  if (!IrregularGrid()) {
    const double dz = d - ZValues()->MinValue(), dx = c - XValues()->MinValue();
    // The range is tested before the conversion, as a far away click could give a number no int
    // can hold. With a Z minimum of 1 and points that are not centred, a click at 3.7 is 2.7 steps
    // away and answers row 3.
    const int i = dz >= 0 && dz < FNumZValues ? int(dz) : -1;
    const int j = dx >= 0 && dx < FNumXValues ? int(dx) : -1;
    if (i < 0 || i >= FNumZValues - 1 + (FCenteredPoints ? 0 : 1) || j < 0 || j >= FNumXValues - 1 + (FCenteredPoints ? 0 : 1))
      return -1;
    return GridIndex(j + 1, i + 1);
  }
  // Irregular: the cell between two neighbouring distinct values, looked up in the
  // index, so that missing nodes or points in any order answer the right point or -1.
  const std::vector<double>& xs = DistinctX();
  const std::vector<double>& zs = DistinctZ();
  auto cell = [](const std::vector<double>& L, double V) {
    // With the values 1, 4 and 9, a click at 4 belongs to the second cell, while 9 itself and
    // anything below 1 lie outside.
    auto it = std::upper_bound(L.begin(), L.end(), V);
    const int i = int(it - L.begin()) - 1;  // L[i] <= V < L[i + 1]
    return i >= 0 && i + 1 < int(L.size()) ? i : -1;
  };
  const int i = cell(zs, d), j = cell(xs, c);
  if (i < 0 || j < 0) return -1;
  return GridIndex(j + 1, i + 1);
}

// Turns each pixel into a point: column as X, row as Z, the colour's number as Y. The colour is
// also stored with the point, so GetValueColor returns it whatever range or palette is in use.
// Null is ignored and keeps the present points.
void TColorGridSeries::SetBitmap(TBitmap* Value) {
  if (!Value) return;
  // Taken before Clear, so the pixels are at hand before anything in the series changes.
  const QImage image = Value->ToImage().convertToFormat(QImage::Format_RGB32);
  BeginBatch();
  try {
    Clear();
    FCenteredPoints = true;
    FNumXValues = image.width();
    FNumZValues = image.height();
    const int oldStep = ValueListGrowStep;
    ValueListGrowStep = int(std::clamp<int64_t>(int64_t(image.width()) * image.height(), 1, 1 << 24));
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y) {
        const QRgb p = image.pixel(x, y);
        const TColor c = Rgb(qRed(p), qGreen(p), qBlue(p));
        AddXYZColor(x, double(c), y, QString(), c);
      }
    ValueListGrowStep = oldStep;
  } catch (...) {
    EndBatch();
    throw;
  }
  EndBatch();
}

void TColorGridSeries::SetupForGallery(bool Colored) {
  TCustom3DGridSeries::SetupForGallery(Colored);
  CreateSampleValues(8, 4);
}

void TColorGridSeries::SetGallery3D(bool Is3D) {
  TCustom3DGridSeries::SetGallery3D(Is3D);
  if (auto* chart = ParentChart()) {
    // Follows the base call, which switches the 3D view on in both cases.
    chart->SetView3D(Is3D);
    chart->SetClipPoints(true);
  }
}

void TColorGridSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  TCustom3DPaletteSeries::ListSubGalleryStyles(Proc);
  Proc(MsgSubGalleryNoGrid);
}

void TColorGridSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  // Index 2 follows the two names of the palette class; hiding the pen leaves out the grid lines.
  if (auto* s = qobject_cast<TColorGridSeries*>(Series); s && Index == 2)
    s->Pen()->SetVisible(false);
  else
    TCustom3DGridSeries::ApplySubGalleryStyle(Series, Index);
}

// ---- Registration ----

void InitializeJovSurfa() {
  RegisterSeriesType(&TSurfaceSeries::staticMetaObject, &MsgGallerySurface, &MsgGalleryPage3D, 1);
  RegisterSeriesType(&TContourSeries::staticMetaObject, &MsgGalleryContour, &MsgGalleryPage3D, 1);
  RegisterSeriesType(&TWaterFallSeries::staticMetaObject, &MsgGalleryWaterFall, &MsgGalleryPage3D, 1);
  RegisterSeriesType(&TColorGridSeries::staticMetaObject, &MsgGalleryColorGrid, &MsgGalleryPage3D, 1);
  RegisterSeriesType(&TVector3DSeries::staticMetaObject, &MsgGalleryVector3D, &MsgGalleryPage3D, 1);
  RegisterSeriesType(&TTowerSeries::staticMetaObject, &MsgGalleryTower, &MsgGalleryPage3D, 1);
  RegisterSubGalleryStyles<TSurfaceSeries>();
  RegisterSubGalleryStyles<TContourSeries>();
  RegisterSubGalleryStyles<TWaterFallSeries>();
  RegisterSubGalleryStyles<TColorGridSeries>();
  RegisterSubGalleryStyles<TVector3DSeries>();
  RegisterSubGalleryStyles<TTowerSeries>();
}

void FinalizeJovSurfa() {
  // The same six types as in InitializeJovSurfa; a type added there has to be added here too.
  UnregisterSeriesTypes({&TSurfaceSeries::staticMetaObject, &TContourSeries::staticMetaObject,
                         &TWaterFallSeries::staticMetaObject, &TColorGridSeries::staticMetaObject,
                         &TVector3DSeries::staticMetaObject, &TTowerSeries::staticMetaObject});
}
