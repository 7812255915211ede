// What a series does for the chart's drawing, legend and mouse: the visible index
// range (binary search over ordered positions), the base mark pass, mark and legend
// texts, the legend symbol, value-to-pixel helpers, mouse-over tracking and the
// gallery preview set-up.
#include <algorithm>
#include <functional>

#include "JoEngine.h"
#include "JovConst.h"

namespace {

// The first index at or after Start whose value is >= Limit, Count when none. An
// ordered list gives the answer of a linear scan without one.
int FirstAtLeast(const TChartValueList* List, int Start, double Limit) {
  const int count = List->Count;
  // Covers an empty list as well, before any element is read.
  if (Start >= count) return count;
  const double* v = List->Value.data();
  if (List->Order() == loAscending) return int(std::lower_bound(v + Start, v + count, Limit) - v);
  // Descending: when the first candidate is below the limit, every later one is too.
  return v[Start] >= Limit ? Start : count;
}

QStringList MarkLines(const QString& Text) { return Text.split(JovLineSeparator); }

}  // namespace

// ---- Visible range ----

void TChartSeries::CalcVisibleRange() {
  // Both indexes stay at -1 when there are no points or all of them lie below the visible range,
  // and DrawAllMarks returns at once on that.
  FFirstVisibleIndex = -1;
  FLastVisibleIndex = -1;
  const int n = Count() - 1;
  if (n < 0) return;
  TChartValueList* pos = FNotMandatory;
  TChartAxis* axis = FVertical ? FGetHorizAxis : FGetVertAxis;
  // Unordered positions cannot be narrowed by a search, and without an axis there are no limits to
  // search for, so the whole series counts as visible.
  if (!FUseVisibleRange || pos->Order() == loNone || !FParentChart || !axis) {
    FFirstVisibleIndex = 0;
    FLastVisibleIndex = n;
    return;
  }
  const TRect& r = FParentChart->ChartRect();
  const bool inv = axis->Inverted();
  // Pixel Y grows downwards, so the low end of an upright vertical axis is at the bottom of the
  // chart. Inversion swaps the ends, which keeps low as the smaller axis value.
  const int lowPixel = FVertical ? (inv ? r.Right : r.Left) : (inv ? r.Top : r.Bottom);
  const int highPixel = FVertical ? (inv ? r.Left : r.Right) : (inv ? r.Bottom : r.Top);
  const double low = axis->PixelToValue(lowPixel);
  const double high = axis->PixelToValue(highPixel);
  const int first = FirstAtLeast(pos, 0, low);
  if (first > n) return;
  FFirstVisibleIndex = first;
  if (pos->Value[size_t(n)] > high) {
    int last = FirstAtLeast(pos, first, high);
    if (last > n) last = n;
    // With positions 0 to 9 and limits 2.5 to 6.5, first is 3 and the search for the upper limit
    // stops at 7. That point is kept when FDrawBeyondVisible is set, otherwise last becomes 6. If
    // no point falls between the limits, last can end up below first, and a loop from first to
    // last does nothing.
    if (!FDrawBeyondVisible && pos->Value[size_t(last)] > high) --last;
    FLastVisibleIndex = last;
  } else {
    FLastVisibleIndex = n;
  }
}

// Both ends are inclusive and the limits may come in either order. For ascending positions 1, 2,
// 3, 4 and limits 2 to 3 the result is 1 to 2. When nothing matches, Last is First - 1, and an
// empty series gives 0 and -1. Unordered positions return the full range, so the caller still has
// to test each point.
void TChartSeries::PositionIndexRange(double Low, double High, int& First, int& Last) const {
  const TChartValueList* pos = FNotMandatory;
  const int count = Count();
  if (Low > High) std::swap(Low, High);
  First = 0;
  Last = count - 1;
  const double* v = pos->Value.data();
  if (pos->Order() == loAscending) {
    First = int(std::lower_bound(v, v + count, Low) - v);
    Last = int(std::upper_bound(v, v + count, High) - v) - 1;
  } else if (pos->Order() == loDescending) {
    // In a descending list the high limit is met first, so the two limits trade places and the
    // comparison is reversed.
    First = int(std::lower_bound(v, v + count, High, std::greater<double>()) - v);
    Last = int(std::upper_bound(v, v + count, Low, std::greater<double>()) - v) - 1;
  }
}

// ---- Marks ----

void TChartSeries::MeasureMark(TJovCustomShape* Format, const QString& Text, int& Width, int& Height) {
  // Needs a chart with a canvas, which DrawAllMarks checks before calling. The canvas is left with
  // the mark's font selected.
  TCanvas3D* canvas = FParentChart->Canvas();
  canvas->SelectFont(Format->Font());
  TView3DOptions* opts = FParentChart->View3DOptions();
  // A canvas without 3D text does not scale text by itself, so the zoom goes into the font size
  // before measuring: size 10 at 150 percent is measured as 15. The size never drops below 1.
  if (FParentChart->View3D() && !canvas->Supports3DText() && opts->ZoomText() && opts->Zoom() != 100)
    canvas->Font()->SetSize(std::max(1, int(Round(Format->Font()->Size() * opts->Zoom() / 100.0))));
  const QStringList lines = MarkLines(Text);
  Width = 0;
  for (const QString& line : lines) Width = std::max(Width, canvas->MeasureTextWidth(line));
  // The width of one extra letter serves as horizontal padding around the longest line.
  Width += canvas->MeasureTextWidth(QStringLiteral("W"));
  Height = int(lines.size()) * canvas->GetFontHeight();
  if (Format->Pen()->Visible()) {
    // The border adds its pen width on both sides, so a pen of 2 makes the box 4 pixels wider and
    // higher.
    Width += 2 * Format->Pen()->Width();
    Height += 2 * Format->Pen()->Width();
  } else {
    ++Height;
  }
}

void TChartSeries::DrawAllMarks() {
  if (FFirstVisibleIndex < 0 || !FParentChart) return;
  TCanvas3D* canvas = FParentChart->Canvas();
  if (!canvas) return;
  const int every = std::max(1, FMarks->DrawEvery());
  for (int i = FFirstVisibleIndex; i <= FLastVisibleIndex; ++i) {
    // The test uses the point's own index and not its place in the visible range, so the same
    // points keep their marks while the chart scrolls. With every = 2 and a first visible index of
    // 3, marks appear at 4, 6 and so on.
    if (i % every != 0 || IsNull(i)) continue;
    const QString text = GetMarkText(i);
    if (text.isEmpty()) continue;
    TJovCustomShape* format = FMarks->MarkFormat(i);
    if (!format || !format->Visible()) continue;
    int w = 0, h = 0;
    MeasureMark(format, text, w, h);
    const int x = XScreenPos(i), y = YScreenPos(i);
    TSeriesMarkPosition position;
    position.ArrowStart = Point(x, y);
    position.ArrowEnd = position.ArrowStart;
    // This default box is centred on the point and rests on it: a height of 20 at y = 100 covers
    // rows 81 to 100. The arrow has no length yet, since start and end are equal.
    position.TopLeft = Point(x - w / 2, y - h + 1);
    position.Width = w;
    position.Height = h;
    DrawPointMark(i, text, position);
  }
}

void TChartSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  FMarks->DrawMarkText(ValueIndex, ValueColor(ValueIndex), Position, Text);
}

QString TChartSeries::FormatPercent(int ValueIndex, bool WithTotal) {
  const double total = FMandatory->AbsTotal();
  // The absolute value keeps the share positive: -10 in a total of 40 gives 25. A zero total gives
  // 100 and avoids the division.
  const double p = total != 0 ? std::abs(GetMainValue(ValueIndex)) * 100.0 / total : 100.0;
  const QString text = FormatFloat(FPercentFormat, p);
  if (!WithTotal) return text;
  const QString& fmt = FMarks->MultiLine() ? MsgPercentOfTotalTwoLines : MsgPercentOfTotal;
  return Format(fmt, {text, FormatFloat(FValueFormat, total)});
}

QString TChartSeries::GetMarkText(int ValueIndex) {
  const QString sep = FMarks->MultiLine() ? QString(JovLineSeparator) : QStringLiteral(" ");
  auto valueText = [&] { return FormatFloat(FValueFormat, GetMainValue(ValueIndex)); };
  // Points without a label show their value instead, so the label styles do not produce an empty
  // label part.
  auto labelOrValue = [&] {
    const QString label = GetLabel(ValueIndex);
    return label.isEmpty() ? valueText() : label;
  };
  auto xText = [&] {
    const double x = FNotMandatory->GetValue(ValueIndex);
    return FGetHorizAxis ? FGetHorizAxis->LabelText(x) : FormatFloat(FValueFormat, x);
  };
  QString text;
  switch (FMarks->Style()) {
    case smsValue:
      text = valueText();
      break;
    case smsPercent:
      text = FormatPercent(ValueIndex, false);
      break;
    case smsLabel:
      text = labelOrValue();
      break;
    case smsLabelPercent:
      text = labelOrValue() + sep + FormatPercent(ValueIndex, false);
      break;
    case smsLabelValue:
      text = labelOrValue() + sep + valueText();
      break;
    case smsLegend:
      text = FParentChart ? FParentChart->ValueLegendText(this, ValueIndex) : QString();
      break;
    case smsPercentTotal:
      text = FormatPercent(ValueIndex, true);
      break;
    case smsLabelPercentTotal:
      text = labelOrValue() + sep + FormatPercent(ValueIndex, true);
      break;
    case smsXValue:
      text = xText();
      break;
    case smsXY:
      text = xText() + sep + valueText();
      break;
  }
  // The handler runs after the style's text is built. DrawAllMarks skips a point whose final text
  // is empty. LargestMarkWidth comes through here as well, so the handler also runs for points
  // that are only measured.
  if (OnGetMarkText) OnGetMarkText(this, ValueIndex, text);
  return text;
}

int TChartSeries::LargestMarkWidth() {
  if (!FParentChart || !FParentChart->Canvas()) return 0;
  TCanvas3D* canvas = FParentChart->Canvas();
  int result = 0;
  // Goes through all the points, not just the visible ones, so the result does not change with
  // scrolling. It is the bare text width, without the padding and border that MeasureMark adds.
  for (int i = 0; i < Count(); ++i) {
    TJovCustomShape* format = FMarks->MarkFormat(i);
    if (!format || !format->Visible()) continue;
    canvas->SelectFont(format->Font());
    const QString text = GetMarkText(i);
    for (const QString& line : MarkLines(text)) result = std::max(result, canvas->MeasureTextWidth(line));
  }
  return result;
}

// ---- Pixels ----

int TChartSeries::XValueToScreen(double Value) const {
  // Without a resolved axis the result is pixel 0, which cannot be told apart from a real position
  // at 0. The other conversions here do the same.
  return FGetHorizAxis ? FGetHorizAxis->ValueToPixel(Value) : 0;
}

int TChartSeries::YValueToScreen(double Value) const {
  return FGetVertAxis ? FGetVertAxis->ValueToPixel(Value) : 0;
}

double TChartSeries::ScreenToYValue(int Pixel) const {
  return FGetVertAxis ? FGetVertAxis->PixelToValue(Pixel) : 0;
}

// ---- Mouse ----

int TChartSeries::PointAtCursor() {
  if (!FParentChart) return -1;
  // The mouse position is in screen coordinates and has to be made relative to the chart before
  // the hit test.
  return ClickedPoint(FParentChart->ScreenToClient(Mouse()->CursorPos()));
}

bool TChartSeries::TrackMouse(int X, int Y) {
  // With no cursor to set and no handler to call, the hit test is skipped on each mouse move.
  // False therefore does not prove that the mouse is off the series.
  if (FCursor == 0 && !OnMouseEnter && !OnMouseLeave) return false;
  if (Clicked(X, Y) == -1) {
    if (FMouseInside) {
      // The flag changes before the handler is called, so a handler that leads back here does not
      // fire the event twice. It also limits each event to one call per entry or exit.
      FMouseInside = false;
      if (OnMouseLeave) OnMouseLeave(this);
    }
    return false;
  }
  // Set on each move over the series, not only on entry.
  if (FCursor != 0 && FParentChart) FParentChart->SetCursor(FCursor);
  if (!FMouseInside) {
    FMouseInside = true;
    if (OnMouseEnter) OnMouseEnter(this);
  }
  return true;
}

// ---- Legend ----

QString TChartSeries::LegendItemText(int LegendIndex, TLegendTextStyle Style) {
  // Legend rows may be numbered differently from points, so everything below uses the converted
  // index.
  const int i = LegendToValueIndex(LegendIndex);
  const QString label = GetLabel(i);
  const double value = GetMainValue(i);
  auto valueText = [&] {
    return FMandatory->DateTime() ? FormatDateTime(DefaultDateTimeFormatFor(value), value)
                                  : FormatFloat(FValueFormat, value);
  };
  auto percentText = [&] {
    const double total = FMandatory->AbsTotal();
    return FormatFloat(FPercentFormat, total != 0 ? value * 100.0 / total : 100.0);
  };
  auto xText = [&] {
    const double x = GetXValue(i);
    return FGetHorizAxis ? FGetHorizAxis->LabelText(x) : FormatFloat(FValueFormat, x);
  };
  const QString s(LegendColumnSeparator);
  switch (Style) {
    case ltsPlain:
      return label;
    case ltsLeftValue:
      // An empty label drops the separator too, so no blank column is left beside the value. The
      // three cases that follow do the same.
      return label.isEmpty() ? valueText() : valueText() + s + label;
    case ltsRightValue:
      return label.isEmpty() ? valueText() : label + s + valueText();
    case ltsLeftPercent:
      return label.isEmpty() ? percentText() : percentText() + s + label;
    case ltsRightPercent:
      return label.isEmpty() ? percentText() : label + s + percentText();
    case ltsXValue:
      return xText();
    case ltsValue:
      return valueText();
    case ltsPercent:
      return percentText();
    case ltsXAndValue:
      return xText() + s + valueText();
    case ltsXAndPercent:
      return xText() + s + percentText();
  }
  return label;
}

void TChartSeries::DrawLegendItem(int ValueIndex, const TRect& Rect) {
  if (!FParentChart || !FParentChart->Canvas()) return;
  // -1 stands for the series as a whole. When each point has its own colour there is no single
  // colour to show for it.
  if (ValueIndex == -1 && FColorEachPoint) return;
  const TColor color = ValueIndex == -1 ? FSeriesColor : LegendItemColor(ValueIndex);
  TCanvas3D* canvas = FParentChart->Canvas();
  canvas->Brush()->SetColor(color);
  if (color == clNone) return;
  TColor back = FParentChart->LegendBackColor();
  TBrushStyle style = Brush()->Style();
  canvas->SelectPen(Pen());
  SetupLegendCanvas(ValueIndex, back, style);
  // The legend's own symbol pen is selected after the series has set up the canvas, so it
  // overrides the pen chosen there.
  if (TChartPen* SymbolPen = FParentChart->LegendSymbolPen()) canvas->SelectPen(SymbolPen);
  // A default background is resolved in two steps, first to the legend's colour and then, if that
  // is default as well, to the chart's.
  if (back == clDefault) back = FParentChart->LegendBackColor();
  if (back == clDefault) back = FParentChart->Color();
  const TBrushStyle old = Brush()->Style();
  const bool switched = style != old && !Brush()->HasNonEmptyImage();
  // The brush is ours for the duration of this item only; no repaint for it.
  const QSignalBlocker quiet(Brush());
  // The style is changed on the series' own brush, so it must be put back after the symbol is
  // drawn, or the series itself would be painted with the legend's style.
  if (switched) Brush()->SetStyle(style);
  FParentChart->SetCanvasBrush(color, Brush(), back);
  DrawLegendSymbol(ValueIndex, Rect);
  if (switched) Brush()->SetStyle(old);
}

void TChartSeries::DrawLegendSymbol(int ValueIndex, const TRect& Rect) {
  Q_UNUSED(ValueIndex)
  if (!FParentChart || !FParentChart->Canvas()) return;
  TCanvas3D* canvas = FParentChart->Canvas();
  canvas->DrawRectangleFromRect(Rect);
  const TColor brushColor = canvas->Brush()->Color();
  TColor back = FParentChart->LegendBackColor();
  if (back == clDefault) back = FParentChart->Color();
  if (brushColor == back) {
    // Same colour as the background: frame it again so that the symbol stays visible.
    canvas->Brush()->SetStyle(bsClear);
    // A black symbol on a black background gets a white pen, as a black frame would be just as
    // invisible. Clearing the brush first makes this second pass draw only the outline.
    if (brushColor == clBlack) canvas->Pen()->SetColor(clWhite);
    canvas->DrawRectangleFromRect(Rect);
  }
}

// ---- Gallery ----

void TChartSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (Proc) Proc(MsgSubGalleryNormal);
}

void TChartSeries::SetupForGallery(bool Colored) {
  // This replaces the points the series holds with four samples, so it suits a preview series and
  // not one with real data.
  FillSampleValues(4);
  FMarks->SetVisible(false);
  FMarks->Font()->SetSize(7);
  FMarks->Callout()->SetLength(4);
  FMarks->SetDrawEvery(2);
  // Colouring per point is turned off so that the single series colour set below applies to the
  // whole preview.
  SetColorEachPoint(false);
  const bool first = FParentChart && FParentChart->SeriesCount() > 0 && FParentChart->Series(0) == this;
  // The first series in the chart and the others take different palette entries, which keeps them
  // distinct in a preview with several series. Without colour they all share the same grey.
  SetSeriesColor(Colored ? DefaultPaletteColor(first ? 1 : 4) : TColor(0xC0C0C0));
}
