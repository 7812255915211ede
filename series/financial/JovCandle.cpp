// The OHLC base with its price lists and random-walk samples, the candle series in its
// four styles with the hit test that follows the drawing pixel for pixel, the big
// candle's four price marks and the volume lines. The ADX and RSI indicators are in
// JovCandle_Functions.cpp.
#include "JovCandle.h"

#include <algorithm>
#include <cmath>

#include "JovConst.h"
#include "JovProcs.h"
#include "JovQenCo.h"
#include "System.h"

namespace {

int Near(double Value) { return int(Round(Value)); }

}  // namespace

// ==== TOHLCSeries ====

TOHLCSeries::TOHLCSeries(TComponent* AOwner) : TCustomSeries(AOwner) {
  // NamedValueList and FindValueList look the price lists up by these names for the ADX and RSI,
  // the former ignoring case. If a list is renamed, the ADX silently reads the Y list in its
  // place.
  XValues()->SetName(QStringLiteral("Date"));
  XValues()->SetDefaultDateTime(true);
  YValues()->SetName(QStringLiteral("Close"));
  FHigh = new TChartValueList(this, QStringLiteral("High"));
  FLow = new TChartValueList(this, QStringLiteral("Low"));
  FOpen = new TChartValueList(this, QStringLiteral("Open"));
}

// AddXYPoint takes only the date and the close, so the other three prices wait in their lists'
// TempValue. They must be set before the call, or the new point would get the prices of an earlier
// one.
int TOHLCSeries::AddOHLC(double Date, double Open, double High, double Low, double Close) {
  FOpen->TempValue = Open;
  FHigh->TempValue = High;
  FLow->TempValue = Low;
  return AddXYPoint(Date, Close);
}

void TOHLCSeries::AssignValues(TChartValueList* Target, TChartValueList* Source) {
  // A null list leaves the target as it was. The test for the same list is needed because
  // std::vector::assign must not be given a range of the vector itself.
  if (!Target || !Source || Target == Source) return;
  // Count, not the vector's size, says how many values are in use, so only that many are copied.
  Target->Value.assign(Source->Value.begin(), Source->Value.begin() + Source->Count);
  Target->Count = Source->Count;
  Target->Modified = true;
}

// Starts from the close and widens over the other three lists, so an open outside the high-low
// range still counts: with highest close 11, high 12 and open 13 the maximum is 13. An empty
// series gives 0.
double TOHLCSeries::PriceExtreme(bool Greater) const {
  if (Count() == 0) return 0;
  double result = Greater ? YValues()->MaxValue() : YValues()->MinValue();
  for (TChartValueList* list : {FHigh, FLow, FOpen})
    result = Greater ? std::max(result, list->MaxValue()) : std::min(result, list->MinValue());
  return result;
}

double TOHLCSeries::YMaximum() { return PriceExtreme(true); }
double TOHLCSeries::YMinimum() { return PriceExtreme(false); }

// The cast gives null for a null source or one without the four price lists, and both are refused.
bool TOHLCSeries::AcceptsValuesOf(TChartSeries* Source) const {
  return Source != this && qobject_cast<TOHLCSeries*>(Source);
}

int TOHLCSeries::AddSamplePoints(int NumValues) {
  TSampleRange r;
  GetSampleRange(NumValues, r);
  // The walk starts at a random price within the sample range; each later candle opens near the
  // close before it.
  double open = Random(Near(r.RangeY)) + r.MinY;
  double x = r.StartX;
  // Stays -1 when no points are asked for.
  int last = -1;
  for (int i = 0; i < NumValues; ++i) {
    // The close moves up to about a fiftieth of the range either way. With RangeY 2000 it is open
    // + Random(80) - 40; a move of 30 then gives a spread of 3 * 3 = 9 and a reach of 5.
    const double close = open + Random(Near(r.RangeY / 25)) - r.RangeY / 50;
    const double spread = 3 * Near(std::fabs(close - open) / 10);
    const int reach = std::abs(Near(r.RangeY / 400));
    double high, low;
    // The wicks grow outward from the higher and the lower of open and close, so the high is not
    // below the body and the low not above it.
    if (open < close) {
      high = close + spread + Random(reach);
      low = open - spread - Random(reach);
    } else {
      high = open + spread + Random(reach);
      low = close - spread - Random(reach);
    }
    last = AddOHLC(x, open, high, low, close);
    x += r.StepX;
    // The next candle opens with a small gap, from 5 below this close to just under 5 above it.
    open = close + Random(10) - 5;
  }
  return last;
}

// ==== TCandleSeries ====

TCandleSeries::TCandleSeries(TComponent* AOwner) : TOHLCSeries(AOwner) {
  Pointer()->SetDraw3D(false);
  SetPointerVisibleDefault(true);
}

void TCandleSeries::SetCandleStyle(TCandleStyle Value) {
  if (FCandleStyle == Value) return;
  FCandleStyle = Value;
  // The line style uses no pointer; going back to another style shows it again, even if it had
  // been hidden separately.
  Pointer()->SetVisible(Value != csLine);
  Repaint();
}

TColor TCandleSeries::CandleColor(int ValueIndex) const {
  const TColor own = GetValueColor(ValueIndex);
  // A point whose own colour equals the series colour counts as having none, and gets the up or
  // down colour.
  if (own != SeriesColor()) return own;
  const double open = OpenValues()->GetValue(ValueIndex), close = CloseValues()->GetValue(ValueIndex);
  if (close < open) return FDownCloseColor;
  if (close > open) return FUpCloseColor;
  // Open equals close from here on, so the previous close decides: at 10 after a close of 12 the
  // candle is coloured as down. The first candle has no predecessor and counts as up, which also
  // keeps the index below from reaching -1.
  if (ValueIndex == 0) return FUpCloseColor;
  const double previous = CloseValues()->GetValue(ValueIndex - 1);
  if (close < previous) return FDownCloseColor;
  if (close > previous) return FUpCloseColor;
  return GetValueColor(ValueIndex - 1);
}

TCandleSeries::TCandleGeometry TCandleSeries::GeometryOf(int ValueIndex) const {
  TCandleGeometry g;
  g.X = XValueToScreen(DateValues()->GetValue(ValueIndex));
  g.Open = YValueToScreen(OpenValues()->GetValue(ValueIndex));
  g.High = YValueToScreen(HighValues()->GetValue(ValueIndex));
  g.Low = YValueToScreen(LowValues()->GetValue(ValueIndex));
  g.Close = YValueToScreen(CloseValues()->GetValue(ValueIndex));
  // An odd width puts the spare pixel on the right: width 5 gives X - 2 and X + 3, so Right - Left
  // is still 5.
  const int half = FCandleWidth / 2;
  g.Left = g.X - half;
  g.Right = g.X + (FCandleWidth - half);
  return g;
}

// DrawPoint and Clicked both take the flat body from here, so a change to the filled area changes
// the clickable area with it.
TRect TCandleSeries::BodyRect2D(const TCandleGeometry& G) const {
  int top = G.Top();
  if (!Pen()->Visible()) --top;  // no border: the fill takes its row
  return TRect(G.Left, top, G.Right + 1, G.Bottom());
}

// When the series is drawn backwards, the first point drawn is the last visible one; the line
// style needs to know it because no segment leads to it.
bool TCandleSeries::IsFirstDrawn(int ValueIndex) const {
  return ValueIndex == (DrawsForward() ? FirstVisibleIndex() : LastVisibleIndex());
}

void TCandleSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  // The event may change this candle's pen: ask it before the pen is taken.
  if (OnGetPointerStyle) OnGetPointerStyle(this, ValueIndex);
  Pointer()->PrepareCanvas(canvas, SeriesColor());
  const TColor color = CandleColor(ValueIndex);
  const bool is3D = chart->View3D();
  const int z = MiddleZ();
  TCandleGeometry g = GeometryOf(ValueIndex);

  switch (FCandleStyle) {
    case csCandleStick:
    case csOpenClose: {
      const bool stick = FCandleStyle == csCandleStick;
      if (is3D && Draw3D()) {
        // The lower wick is drawn before the box and the upper one after it, so the box can cover
        // the first but not the second. Keep this order.
        if (stick) canvas->VertLine3D(g.X, g.Bottom(), g.Low, z);
        canvas->Brush()->SetColor(color);
        // A box without height shows little but its outline, so the pen takes the candle's colour.
        if (g.Open == g.Close) canvas->Pen()->SetColor(color);
        canvas->DrawCube(g.Left, g.Right, g.Top(), g.Bottom(), StartZ(), EndZ(), Dark3D());
        if (stick) canvas->VertLine3D(g.X, g.Top(), g.High, z);
        break;
      }
      // One line runs the full length from low to high, and the body drawn next covers its middle
      // part.
      if (stick) {
        if (is3D)
          canvas->VertLine3D(g.X, g.Low, g.High, z);
        else
          canvas->DrawVertLine(g.X, g.Low, g.High);
      }
      // Moves the close up one pixel, so open and close both at 200 give a body from 199 to 200.
      // Clicked makes the same shift.
      if (g.Open == g.Close) --g.Close;  // a flat candle still shows a body
      canvas->Brush()->SetColor(color);
      if (is3D)
        canvas->DrawRectangleAtZ(TRect(g.Left, g.Top(), g.Right, g.Bottom()), z);
      else
        canvas->DrawRectangleFromRect(BodyRect2D(g));
      break;
    }
    case csCandleBar:
      canvas->SelectPenColor(Pen(), color);
      // With a clear brush and a transparent background, the gaps of a dashed pen stay unpainted.
      canvas->Brush()->SetStyle(bsClear);
      canvas->SetBackgroundMode(cbmTransparent);
      if (is3D) {
        canvas->VertLine3D(g.X, g.Low, g.High, z);
        // The open tick points left and the close tick right, each ending one pixel beyond the
        // candle's width. Clicked tests the same ends.
        if (FShowOpenTick) canvas->HorizLine3D(g.X, g.Left - 1, g.Open, z);
        if (FShowCloseTick) canvas->HorizLine3D(g.X, g.Right + 1, g.Close, z);
      } else {
        canvas->DrawVertLine(g.X, g.Low, g.High);
        if (FShowOpenTick) canvas->DrawHorizLine(g.X, g.Left - 1, g.Open);
        if (FShowCloseTick) canvas->DrawHorizLine(g.X, g.Right + 1, g.Close);
      }
      break;
    case csLine: {
      const TPoint p(g.X, g.Close);
      // Each segment starts at the point left in FOldPoint by the previous call, so points must be
      // drawn one after another in drawing order. The first only stores its position.
      if (!IsFirstDrawn(ValueIndex) && !IsNull(ValueIndex)) {
        canvas->SelectPenColor(Pen(), color);
        if (is3D)
          canvas->DrawLinePointsAtZ(FOldPoint, p, z);
        else
          canvas->DrawLine(FOldPoint.X, FOldPoint.Y, p.X, p.Y);
      }
      FOldPoint = p;
      break;
    }
  }
}

// Returns the lowest visible index whose shape contains the point, or -1 when none does. Any
// change to the shapes in DrawPoint must be repeated here.
int TCandleSeries::Clicked(int X, int Y) {
  TCustomAxisPanel* chart = ParentChart();
  // The last index is limited to existing points; a negative first index means nothing is visible.
  const int first = FirstVisibleIndex(), last = std::min(LastVisibleIndex(), Count() - 1);
  if (!chart || first < 0 || last < first) return -1;
  // The mouse position goes through UnprojectPoint before p is made from it, so the segment and
  // rectangle tests below work on the same coordinates.
  if (TCanvas3D* canvas = chart->Canvas()) canvas->UnprojectPoint(X, Y, StartZ());
  const TPoint p(X, Y);
  const bool is3D = chart->View3D();
  // A local copy follows the line, so that a hit test does not disturb the point DrawPoint keeps.
  TPoint old = FOldPoint;
  for (int i = first; i <= last; ++i) {
    TCandleGeometry g = GeometryOf(i);
    switch (FCandleStyle) {
      case csCandleStick:
      case csOpenClose: {
        if (FCandleStyle == csCandleStick && PointOnSegment(p, g.X, g.Low, g.X, g.High)) return i;
        if (is3D && Draw3D()) {
          // Only the front face of the box is tested, matching the StartZ depth used for the mouse
          // position.
          if (PointInsideRect(TRect(g.Left, g.Top(), g.Right, g.Bottom()), X, Y)) return i;
          break;
        }
        if (g.Open == g.Close) --g.Close;
        const TRect body = is3D ? TRect(g.Left, g.Top(), g.Right, g.Bottom()) : BodyRect2D(g);
        if (PointInsideRect(body, X, Y)) return i;
        break;
      }
      case csCandleBar:
        if (PointOnSegment(p, g.X, g.Low, g.X, g.High)) return i;
        if (FShowOpenTick && PointOnSegment(p, g.Left - 1, g.Open, g.X, g.Open)) return i;
        if (FShowCloseTick && PointOnSegment(p, g.X, g.Close, g.Right + 1, g.Close)) return i;
        break;
      case csLine: {
        const TPoint q(g.X, g.Close);
        // A hit on the segment between two points reports the later one; the first visible point
        // has no segment of its own.
        if (i != first && PointOnSegment(p, old, q)) return i;
        old = q;
        break;
      }
    }
  }
  return -1;
}

// The line style shows closes only, so highs and lows must not stretch the axis: with a top close
// of 11 and a top high of 15 the maximum is 11.
double TCandleSeries::YMaximum() {
  return FCandleStyle == csLine ? CloseValues()->MaxValue() : TOHLCSeries::YMaximum();
}

double TCandleSeries::YMinimum() {
  return FCandleStyle == csLine ? CloseValues()->MinValue() : TOHLCSeries::YMinimum();
}

void TCandleSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  TChartSeries::ListSubGalleryStyles(Proc);
  // The order of these names must match cases 1 to 5 of ApplySubGalleryStyle, which knows a style
  // only by its index.
  for (const QString* name : {&MsgSubGalleryBar, &MsgSubGalleryNoOpen, &MsgSubGalleryNoClose,
                              &MsgSubGalleryNoBorder, &MsgSubGalleryLine})
    Proc(*name);
}

void TCandleSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* s = qobject_cast<TCandleSeries*>(Series);
  if (!s) return;
  switch (Index) {
    case 1:
      s->SetCandleStyle(csCandleBar);
      break;
    case 2:
      // A bar consists of pen lines alone, so the pen is switched on in case it was hidden.
      s->Pen()->SetVisible(true);
      s->SetCandleStyle(csCandleBar);
      s->SetShowOpenTick(false);
      break;
    case 3:
      s->Pen()->SetVisible(true);
      s->SetCandleStyle(csCandleBar);
      s->SetShowCloseTick(false);
      break;
    case 4:
      s->SetCandleStyle(csCandleStick);
      s->Pen()->SetVisible(false);
      break;
    case 5:
      s->SetCandleStyle(csLine);
      break;
    default:
      TOHLCSeries::ApplySubGalleryStyle(Series, Index);
      break;
  }
}

void TCandleSeries::SetupForGallery(bool Colored) {
  TOHLCSeries::SetupForGallery(Colored);
  FillSampleValues(4);
  SetColorEachPoint(Colored);
  if (Colored) {
    SetUpCloseColor(clBlue);
  } else {
    SetUpCloseColor(clSilver);
    SetDownCloseColor(clGray);
    Pen()->SetColor(clGray);
  }
  Pen()->SetWidth(2);
  SetCandleWidth(12);
}

void TCandleSeries::Assign(TPersistent* Source) {
  // Any other kind of source skips this block but still reaches the base class. The pen, Draw3D
  // and Dark3D belong to the pointer and are not copied here.
  if (auto* c = qobject_cast<TCandleSeries*>(Source)) {
    FCandleWidth = c->FCandleWidth;
    FCandleStyle = c->FCandleStyle;
    FUpCloseColor = c->FUpCloseColor;
    FDownCloseColor = c->FDownCloseColor;
    FShowOpenTick = c->FShowOpenTick;
    FShowCloseTick = c->FShowCloseTick;
  }
  TOHLCSeries::Assign(Source);
}

// ==== TBigCandleSeries ====

TBigCandleSeries::TBigCandleSeries(TComponent* AOwner) : TCandleSeries(AOwner) {
  Marks()->SetVisible(true);
  Marks()->Callout()->SetLength(0);
}

// Uses the incoming mark only for its left edge and size, and draws four marks in its place. With
// left 100, width 40, height 14 and the default gaps, the open mark starts at 60 and the others at
// 140; the high mark's top is 20 pixels above its price, the low mark's 6 below.
void TBigCandleSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  Q_UNUSED(Text)
  const int w = Position.Width, h = Position.Height, left = Position.TopLeft.X;
  const int x = XValueToScreen(DateValues()->GetValue(ValueIndex));
  TJovCustomShape* format = Marks()->MarkFormat(ValueIndex);
  // Each price beside or above its pixel; high and low share the close mark's left edge.
  const auto mark = [&](TChartValueList* List, int Left, int TopOf) {
    const double v = List->GetValue(ValueIndex);
    const QString text = FormatFloat(ValueFormat(), v);
    const int y = YValueToScreen(v);
    TSeriesMarkPosition p;
    // Each price is measured anew because its text can be wider or narrower than the mark passed
    // in.
    if (format) MeasureMark(format, text, p.Width, p.Height);
    p.TopLeft = Point(Left, TopOf);
    p.ArrowStart = Point(x, y);
    // Both arrow ends lie on the price's pixel, so the arrow has no length.
    p.ArrowEnd = p.ArrowStart;
    // The base class is named explicitly; a plain call would come back to this override without
    // end.
    TCandleSeries::DrawPointMark(ValueIndex, text, p);
  };
  const int closeLeft = left + (w / 2 + FHorizGap);
  mark(OpenValues(), left - (w / 2 + FHorizGap), YValueToScreen(OpenValues()->GetValue(ValueIndex)) - h / 2);
  mark(CloseValues(), closeLeft, YValueToScreen(CloseValues()->GetValue(ValueIndex)) - h / 2);
  mark(HighValues(), closeLeft, YValueToScreen(HighValues()->GetValue(ValueIndex)) - (h + FVertGap));
  mark(LowValues(), closeLeft, YValueToScreen(LowValues()->GetValue(ValueIndex)) + FVertGap);
}

// ==== TVolumeSeries ====

TVolumeSeries::TVolumeSeries(TComponent* AOwner) : TCustomSeries(AOwner) {
  FDrawArea = false;
  SetPointerVisibleDefault(false);
  SetClickableLine(false);
  YValues()->SetName(QStringLiteral("Volume"));
}

// Without an origin the lines start at the axis end where its values begin: EndPixel normally,
// StartPixel when inverted, so the lines then hang down. A series without a vertical axis gets 0.
int TVolumeSeries::BasePixel() const {
  if (FUseYOrigin) return YValueToScreen(FYOrigin);
  const TChartAxis* axis = GetVertAxis();
  if (!axis) return 0;
  return axis->Inverted() ? axis->StartPixel : axis->EndPixel;
}

void TVolumeSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  const TColor color = GetValueColor(ValueIndex);
  // The pen is set up again only when the colour changes. The first visible point does it
  // regardless, since other drawing may have changed the canvas since FLastColor was stored.
  if (ValueIndex == FirstVisibleIndex() || color != FLastColor) {
    canvas->SelectPenColor(LinePen(), color);
    canvas->Brush()->SetStyle(bsClear);
    canvas->SetBackgroundMode(cbmTransparent);
    FLastColor = color;
  }
  // The qualified calls go straight to TChartSeries, past any override in between.
  const int x = TChartSeries::XScreenPos(ValueIndex), y = TChartSeries::YScreenPos(ValueIndex);
  if (chart->View3D())
    canvas->VertLine3D(x, BasePixel(), y, MiddleZ());
  else
    canvas->DrawVertLine(x, BasePixel(), y);
}

void TVolumeSeries::SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) {
  // Both output parameters keep the caller's values; only the pen is set. An index of -1 stands
  // for the whole series and takes the series colour.
  Q_UNUSED(BackColor)
  Q_UNUSED(BrushStyle)
  if (TCustomAxisPanel* chart = ParentChart(); chart && chart->Canvas())
    chart->Canvas()->SelectPenColor(LinePen(), ValueIndex == -1 ? SeriesColor() : GetValueColor(ValueIndex));
}

void TVolumeSeries::DrawLegendSymbol(int ValueIndex, const TRect& Rect) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  // These two exist only to satisfy SetupLegendCanvas; the symbol is a single pen line at half the
  // height of the rectangle.
  TColor back = clNone;
  TBrushStyle style = bsClear;
  SetupLegendCanvas(ValueIndex, back, style);
  chart->Canvas()->DrawHorizLine(Rect.Left, Rect.Right, (Rect.Top + Rect.Bottom) / 2);
}

void TVolumeSeries::SetSeriesColor(TColor Value) {
  TCustomSeries::SetSeriesColor(Value);
  // The lines are drawn with LinePen, so its colour follows the series colour.
  LinePen()->SetColor(Value);
}

void TVolumeSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  TChartSeries::ListSubGalleryStyles(Proc);
  // As with the candles, the order must match the case numbers, here 1 to 3.
  for (const QString* name : {&MsgSubGalleryDotted, &MsgSubGalleryColors, &MsgSubGalleryOrigin}) Proc(*name);
}

void TVolumeSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* s = qobject_cast<TVolumeSeries*>(Series);
  if (!s) return;
  switch (Index) {
    case 1:
      s->LinePen()->SetSmallDots(true);
      break;
    case 2:
      s->SetColorEachPoint(true);
      break;
    case 3:
      s->SetUseYOrigin(true);
      break;
    default:
      TCustomSeries::ApplySubGalleryStyle(Series, Index);
      break;
  }
}

int TVolumeSeries::AddSamplePoints(int NumValues) {
  TSampleRange r;
  GetSampleRange(NumValues, r);
  double x = r.StartX;
  int last = -1;
  for (int i = 0; i < NumValues; ++i) {
    // The range is rounded first and then divided as integers: 1000 gives Random(66). Volumes thus
    // stay within the lowest fifteenth of the range's size.
    last = AddXYPoint(x, Random(Near(r.RangeY) / 15));
    x += r.StepX;
  }
  return last;
}

void TVolumeSeries::SetupForGallery(bool Colored) {
  TCustomSeries::SetupForGallery(Colored);
  FillSampleValues(26);
  Pointer()->SetInflateMargins(true);
}

void TVolumeSeries::Assign(TPersistent* Source) {
  // FLastColor is left out because it is drawing state, renewed at the first visible point.
  if (auto* v = qobject_cast<TVolumeSeries*>(Source)) {
    FUseYOrigin = v->FUseYOrigin;
    FYOrigin = v->FYOrigin;
  }
  TCustomSeries::Assign(Source);
}
