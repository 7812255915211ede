// The error, error-bar and high-low series: whiskers from each bar's centre with end
// ticks, their margins, ranges, legend symbol and sample values; the high-low band
// segment by segment with its two lines and connectors, its hit test and variants;
// the registration of the three types.
#include "ErrorBar.h"

#include <algorithm>
#include <cmath>

#include "JovConst.h"
#include "JovQenCo.h"

// ==== TCustomErrorSeries ====

TCustomErrorSeries::TCustomErrorSeries(TComponent* AOwner, bool DrawBar)
    : TBarSeries(AOwner), FDrawBar(DrawBar) {
  FErrorValues = new TChartValueList(this, MsgValueListStdError);
  FErrorPen = new TChartPen([this](TObject* Sender) { CanvasChanged(Sender); }, this);
}

int TCustomErrorSeries::AddErrorBar(double X, double Y, double Error, const QString& Text, TColor Color) {
  // AddXYPoint has no argument for the error, so it is left in TempValue beforehand. Setting it
  // after the call would be too late for this point.
  FErrorValues->TempValue = Error;
  return AddXYPoint(X, Y, Text, Color);
}

void TCustomErrorSeries::SetErrorPen(TChartPen* Value) {
  FErrorPen->Assign(Value);
  // Without bars the pen's colour and the series colour are one setting, kept equal from both
  // sides. SetSeriesColor writes the colour straight to the pen and does not come back here, so
  // the two cannot call each other endlessly.
  if (!FDrawBar) SetSeriesColor(FErrorPen->Color());
}

void TCustomErrorSeries::SetErrorWidthUnits(TErrorWidthUnits Value) {
  if (FErrorWidthUnits == Value) return;
  FErrorWidthUnits = Value;
  Repaint();
}

void TCustomErrorSeries::SetErrorStyle(TErrorSeriesStyle Value) {
  if (FErrorStyle == Value) return;
  FErrorStyle = Value;
  Repaint();
}

void TCustomErrorSeries::SetSeriesColor(TColor Value) {
  TBarSeries::SetSeriesColor(Value);
  if (!FDrawBar) FErrorPen->SetColor(Value);
}

void TCustomErrorSeries::AddedToChart() {
  TBarSeries::AddedToChart();
  // Read after the base call, so that a colour settled there reaches the pen too. clDefault is no
  // real colour to copy, and the pen then keeps its own.
  if (!FDrawBar && SeriesColor() != clDefault) FErrorPen->SetColor(SeriesColor());
}

void TCustomErrorSeries::Assign(TPersistent* Source) {
  // FDrawBar is not copied, as it is fixed by the constructor: a TErrorSeries assigned from a
  // TErrorBarSeries still draws no bars. The fields are written directly, without the repaint that
  // their setters would cause each time.
  if (auto* e = qobject_cast<TCustomErrorSeries*>(Source); e && e != this) {
    FErrorPen->Assign(e->FErrorPen);
    FErrorStyle = e->FErrorStyle;
    FErrorWidth = e->FErrorWidth;
    FErrorWidthUnits = e->FErrorWidthUnits;
  }
  TBarSeries::Assign(Source);
}

bool TCustomErrorSeries::AcceptsValuesOf(TChartSeries* Source) const {
  // The source must have an error list as well as its points, which an ordinary bar series lacks.
  return Source != this && qobject_cast<TCustomErrorSeries*>(Source) != nullptr;
}

void TCustomErrorSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  TCustomBarSeries::ListSubGalleryStyles(Proc, false);
}

// ---- Drawing ----

void TCustomErrorSeries::PrepareErrorPen(int ValueIndex) {
  // Needs a parent chart with a canvas. Index -1 stands for the legend, which has no point to take
  // a colour from. With bars the whiskers keep the pen's own colour; without them they take the
  // point's colour, as nothing else would show it.
  TCanvas3D* canvas = ParentChart()->Canvas();
  if (FDrawBar || ValueIndex == -1)
    canvas->SelectPen(FErrorPen);
  else
    canvas->SelectPenColor(FErrorPen, GetValueColor(ValueIndex));
  canvas->SetBackgroundMode(cbmTransparent);
}

// Draws from the value's pixel (X, Y) to the whisker's end and adds a tick of full width W centred
// there. S is signed: screen Y grows downwards, so essTop with Y = 100 and S = 20 ends at 80,
// while S = -20 ends at 120. Z matters just when In3D is set.
void TCustomErrorSeries::DrawWhiskers(int X, int Y, int S, int W, bool In3D, int Z) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  auto line = [&](int X0, int Y0, int X1, int Y1) {
    if (In3D)
      canvas->DrawLineAtZ(X0, Y0, X1, Y1, Z);
    else
      canvas->DrawLine(X0, Y0, X1, Y1);
  };
  auto vertical = [&](int EndY) {
    line(X, Y, X, EndY);
    line(X - W / 2, EndY, X + W / 2, EndY);
  };
  auto horizontal = [&](int EndX) {
    line(X, Y, EndX, Y);
    line(EndX, Y - W / 2, EndX, Y + W / 2);
  };
  switch (FErrorStyle) {
    case essTop:
      vertical(Y - S);
      break;
    case essBottom:
      vertical(Y + S);
      break;
    case essTopBottom:
      vertical(Y - S);
      vertical(Y + S);
      break;
    case essLeft:
      horizontal(X - S);
      break;
    case essRight:
      horizontal(X + S);
      break;
    case essLeftRight:
      horizontal(X - S);
      horizontal(X + S);
      break;
  }
}

void TCustomErrorSeries::PaintBar(int BarIndex, int StartPos, int EndPos) {
  if (FDrawBar) TBarSeries::PaintBar(BarIndex, StartPos, EndPos);
  const double error = FErrorValues->Value[size_t(BarIndex)];
  // A zero error draws nothing at all, not even the end tick.
  if (!FErrorPen->Visible() || error == 0) return;
  TCustomAxisPanel* chart = ParentChart();
  const int barWidth = BarBounds().Right - BarBounds().Left;
  // A width of 0 means as wide as the bar. Otherwise it is in pixels or a percentage of the bar:
  // 50 percent of a 30 pixel bar gives a 15 pixel tick.
  int w = barWidth;
  if (FErrorWidth != 0)
    w = FErrorWidthUnits == ewuPixels ? FErrorWidth : int(Round(FErrorWidth * barWidth * 0.01));
  const bool vertical = FErrorStyle == essTop || FErrorStyle == essBottom || FErrorStyle == essTopBottom;
  // The length is measured on the axis the whisker runs along, so the horizontal styles use the
  // horizontal axis.
  const TChartAxis* axis = vertical ? GetVertAxis() : GetHorizAxis();
  if (!axis) return;
  // On a linear axis a distance is the same everywhere and can be measured from 0. On a
  // logarithmic one it depends on the place: an error of 90 spans a tenfold step at 10, but just
  // 1000 to 1090 at 1000. The absolute values keep the length positive on an inverted axis too.
  const double e = std::abs(error), y = GetMainValue(BarIndex);
  // The error's size in pixels (at the value on logarithmic axes).
  int s = axis->Logarithmic() ? std::abs(axis->ValueToPixel(y + e) - axis->ValueToPixel(y))
                              : std::abs(axis->ValueToPixel(e) - axis->ValueToPixel(0));
  // A bar below its origin points its whisker away from the origin.
  if (FDrawBar && y < YOrigin()) s = -s;
  // Selected after the bar is painted, because painting it may leave another pen on the canvas.
  PrepareErrorPen(BarIndex);
  // BarBounds() takes no index, so it has to hold the bounds of the bar being painted when this
  // method runs.
  const int x = (BarBounds().Left + BarBounds().Right) / 2;
  DrawWhiskers(x, BarValuePos(BarIndex), s, w, chart->View3D(), MiddleZ());
}

void TCustomErrorSeries::SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) {
  if (FDrawBar) {
    TBarSeries::SetupLegendCanvas(ValueIndex, BackColor, BrushStyle);
    return;
  }
  // Without bars there is no filled symbol, so BackColor and BrushStyle stay as the caller set
  // them.
  if (ParentChart() && ParentChart()->Canvas()) PrepareErrorPen(-1);
}

void TCustomErrorSeries::DrawLegendSymbol(int ValueIndex, const TRect& Rect) {
  if (FDrawBar) TBarSeries::DrawLegendSymbol(ValueIndex, Rect);
  if (!ParentChart() || !ParentChart()->Canvas() || !FErrorPen->Visible()) return;
  PrepareErrorPen(-1);
  // The symbol is one flat whisker figure from the centre of the rectangle, in the current style.
  // A rectangle 20 wide and 12 high gives a length of 5 and a tick of 20, which leaves one pixel
  // free at the end.
  DrawWhiskers((Rect.Left + Rect.Right) / 2, (Rect.Top + Rect.Bottom) / 2, (Rect.Bottom - Rect.Top) / 2 - 1,
               Rect.Right - Rect.Left, false, 0);
}

// ---- Margins and ranges ----

void TCustomErrorSeries::GetHorizMargins(int& LeftMargin, int& RightMargin) {
  TBarSeries::GetHorizMargins(LeftMargin, RightMargin);
  // Room for the pen's thickness is kept on the sides the whiskers point to. The larger of the two
  // margins wins; they are not added up.
  const int w = FErrorPen->Width();
  if (FErrorStyle == essLeft || FErrorStyle == essLeftRight) LeftMargin = std::max(LeftMargin, w);
  if (FErrorStyle == essRight || FErrorStyle == essLeftRight) RightMargin = std::max(RightMargin, w);
}

void TCustomErrorSeries::GetVertMargins(int& TopMargin, int& BottomMargin) {
  TBarSeries::GetVertMargins(TopMargin, BottomMargin);
  const int w = FErrorPen->Width();
  if (FErrorStyle == essTop || FErrorStyle == essTopBottom) TopMargin = std::max(TopMargin, w);
  if (FErrorStyle == essBottom || FErrorStyle == essTopBottom) BottomMargin = std::max(BottomMargin, w);
}

double TCustomErrorSeries::YMaximum() {
  const int n = Count();
  const double* y = YValues()->Value.data();
  const double* e = FErrorValues->Value.data();
  // With bars, a whisker extends the range just on the side it points to: a value of -5 with an
  // error of 2 lowers the minimum to -7 and leaves the maximum alone. Without bars both ends count
  // whatever the style, so 5 with an error of 2 covers 3 to 7.
  if (FDrawBar) {
    double result = TBarSeries::YMaximum();
    for (int i = 0; i < n; ++i)
      if (y[i] >= 0) result = std::max(result, y[i] + std::abs(e[i]));
    return result;
  }
  // Comes before y[0] is read, which an empty series does not have.
  if (n == 0) return 0;
  double result = y[0] + std::abs(e[0]);
  for (int i = 1; i < n; ++i) result = std::max(result, y[i] + std::abs(e[i]));
  return result;
}

double TCustomErrorSeries::YMinimum() {
  const int n = Count();
  const double* y = YValues()->Value.data();
  const double* e = FErrorValues->Value.data();
  // The mirror of YMaximum: bars below zero extend the range downwards. A change to the sign rule
  // has to be made in both methods.
  if (FDrawBar) {
    double result = TBarSeries::YMinimum();
    for (int i = 0; i < n; ++i)
      if (y[i] < 0) result = std::min(result, y[i] - std::abs(e[i]));
    return result;
  }
  if (n == 0) return 0;
  double result = y[0] - std::abs(e[0]);
  for (int i = 1; i < n; ++i) result = std::min(result, y[i] - std::abs(e[i]));
  return result;
}

// ---- Samples and gallery ----

int TCustomErrorSeries::AddSamplePoints(int NumValues) {
  TSampleRange r;
  GetSampleRange(NumValues, r);
  double x = r.StartX;
  // Held at 1 or more, so that a small or zero range still gives Random a usable bound.
  const int range = std::max(1, int(Round(r.RangeY)));
  for (int i = 0; i < NumValues; ++i) {
    // The errors are about a twentieth of the range: for a RangeY of 100, Random giving 0 makes 5
    // and giving 3 makes about 4.35.
    AddErrorBar(x, Random(range), r.RangeY / (20 + Random(4)));
    x += r.StepX;
  }
  return NumValues;
}

void TCustomErrorSeries::SetupForGallery(bool Colored) {
  TBarSeries::SetupForGallery(Colored);
  // This colour lasts just with bars, as red whiskers on blue bars. Without them the
  // SetSeriesColor call that follows gives the pen the series colour as well.
  FErrorPen->SetColor(Colored ? clRed : clWhite);
  SetSeriesColor(Colored ? clBlue : clSilver);
}

TErrorSeries::TErrorSeries(TComponent* AOwner) : TCustomErrorSeries(AOwner, false) { Marks()->SetVisible(false); }

TErrorBarSeries::TErrorBarSeries(TComponent* AOwner) : TCustomErrorSeries(AOwner, true) {
  // One whisker is enough here, because PaintBar turns it round for a bar below its origin.
  SetErrorStyle(essTop);
}

void TErrorBarSeries::SetupForGallery(bool Colored) {
  ErrorPen()->SetWidth(2);
  TCustomErrorSeries::SetupForGallery(Colored);
}

// ==== THighLowSeries ====

THighLowSeries::THighLowSeries(TComponent* AOwner) : TChartSeries(AOwner) {
  const TNotifyEvent changed = [this](TObject* Sender) { CanvasChanged(Sender); };
  FLowValues = new TChartValueList(this, MsgValueListLow);
  FHighPen = new TChartPen(changed, this);
  FLowPen = new TChartPen(changed, this);
  FLowBrush = new TChartBrush(changed, this);
  // Both brushes start clear, so the band is unfilled until one of them is given a style.
  FLowBrush->SetStyle(bsClear);
  Brush()->SetStyle(bsClear);
  // clDefault is a marker, not a colour to paint with: DrawPoint replaces it by the colour of the
  // point.
  Pen()->SetColor(clDefault);
}

int THighLowSeries::AddHighLow(double X, double High, double Low) {
  // The high value is the point's Y; the low one waits in TempValue for AddXYPoint and must be set
  // before the call.
  FLowValues->TempValue = Low;
  return AddXYPoint(X, High);
}

void THighLowSeries::Assign(TPersistent* Source) {
  if (auto* h = qobject_cast<THighLowSeries*>(Source); h && h != this) {
    FHighPen->Assign(h->FHighPen);
    FLowPen->Assign(h->FLowPen);
    FLowBrush->Assign(h->FLowBrush);
    FTransparency = h->FTransparency;
  }
  TChartSeries::Assign(Source);
}

void THighLowSeries::DefineProperties(TFiler* Filer) {
  TChartSeries::DefineProperties(Filer);
  // One flag per brush, stored just while the brush is solid. If it is absent, the reader is not
  // called and the brush keeps its style; a stored false sets it to clear.
  auto solid = [Filer](const char* Name, TChartBrush* Brush) {
    Filer->DefineProperty(
        Name, [Brush](TReader* Reader) { Brush->SetStyle(Reader->ReadBoolean() ? bsSolid : bsClear); },
        [](TWriter* Writer) { Writer->WriteBoolean(true); }, Brush->Style() == bsSolid);
  };
  solid("SolidHighBrush", Brush());
  solid("SolidLowBrush", FLowBrush);
  // The connector pen is of the point's colour by default: a black one is stored here.
  Filer->DefineProperty(
      "BlackPen", [this](TReader* Reader) { Pen()->SetColor(Reader->ReadBoolean() ? clBlack : clDefault); },
      [](TWriter* Writer) { Writer->WriteBoolean(true); }, Pen()->Color() == clBlack);
}

bool THighLowSeries::AcceptsValuesOf(TChartSeries* Source) const {
  return Source != this && qobject_cast<THighLowSeries*>(Source) != nullptr;
}

// The corners go round the outline: previous high, previous low, this low, this high. DrawPoint
// builds its polygon in the same order, so a click tests the shape that was painted. ValueIndex
// must be at least 1, since the point before it is read.
void THighLowSeries::BandQuad(int ValueIndex, TPoint (&P)[4]) const {
  const int prev = ValueIndex - 1;
  const int px = XScreenPos(prev), x = XScreenPos(ValueIndex);
  P[0] = TPoint(px, YValueToScreen(YValues()->Value[size_t(prev)]));
  P[1] = TPoint(px, YValueToScreen(FLowValues->Value[size_t(prev)]));
  P[2] = TPoint(x, YValueToScreen(FLowValues->Value[size_t(ValueIndex)]));
  P[3] = TPoint(x, YValueToScreen(YValues()->Value[size_t(ValueIndex)]));
}

void THighLowSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  const bool is3D = chart->View3D();
  const int x = XScreenPos(ValueIndex);
  const double high = YValues()->Value[size_t(ValueIndex)], low = FLowValues->Value[size_t(ValueIndex)];
  const int yh = YValueToScreen(high), yl = YValueToScreen(low);
  // Each call paints the segment from the point before, whose pixels were saved in FOldX, FOldHigh
  // and FOldLow, so points have to arrive in ascending order. The first visible one just saves its
  // pixels, which keeps leftovers from an earlier paint out of the band.
  if (ValueIndex != FirstVisibleIndex() && ValueIndex > 0) {
    const TColor color = GetValueColor(ValueIndex);
    // The fill depends on this end of the segment alone: the high brush if high is above low, the
    // low brush if it is equal or below.
    TChartBrush* brush = high > low ? Brush() : FLowBrush;
    const TPoint q[4] = {TPoint(FOldX, FOldHigh), TPoint(FOldX, FOldLow), TPoint(x, yl), TPoint(x, yh)};
    if (brush->Style() != bsClear && color != clNone) {
      // The polygon gets no outline; its edges are drawn afterwards with their own pens.
      canvas->Pen()->SetStyle(psClear);
      canvas->SelectBrush(brush, color);
      TJovBlend* blend = nullptr;
      // Blending has to begin before the polygon and end right after it, so that the lines stay
      // opaque. Its bounds must cover the band as it appears on screen, hence the projection in
      // 3D.
      if (FTransparency > 0) {
        TRect bounds(std::min(FOldX, x), std::min({FOldHigh, FOldLow, yl, yh}), std::max(FOldX, x),
                     std::max({FOldHigh, FOldLow, yl, yh}));
        if (is3D) bounds = canvas->ProjectedBounds(bounds, MiddleZ());
        blend = canvas->BeginBlending(bounds, FTransparency);
      }
      if (is3D)
        canvas->DrawPolygonAtZ(q, 3, MiddleZ());
      else
        canvas->DrawPolygon(q, 3);
      if (blend) canvas->EndBlending(blend);
    }
    auto line = [&](int X0, int Y0, int X1, int Y1) {
      if (is3D)
        canvas->DrawLineAtZ(X0, Y0, X1, Y1, MiddleZ());
      else
        canvas->DrawLine(X0, Y0, X1, Y1);
    };
    canvas->Brush()->SetStyle(bsClear);
    if (FHighPen->Visible()) {
      canvas->SelectPen(FHighPen);
      line(FOldX, FOldHigh, x, yh);
    }
    if (FLowPen->Visible()) {
      canvas->SelectPen(FLowPen);
      line(FOldX, FOldLow, x, yl);
    }
    // The connector stands at the start of the segment, at the previous point, but in the default
    // case it takes this point's colour.
    if (Pen()->Visible()) {
      canvas->SelectPenColor(Pen(), Pen()->Color() == clDefault ? color : Pen()->Color());
      line(FOldX, FOldHigh, FOldX, FOldLow);
    }
  }
  // Saved last, as everything above still needs the previous point, and saved even if nothing was
  // drawn, so that the next segment starts in the right place.
  FOldX = x;
  FOldHigh = yh;
  FOldLow = yl;
}

int THighLowSeries::Clicked(int X, int Y) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas() || FirstVisibleIndex() < 0) return -1;
  TCanvas3D* canvas = chart->Canvas();
  // A segment is known by its end point, so the search starts one after the first visible index:
  // if that is 4, the first quad tested joins 4 and 5. The inside of the band counts as a hit even
  // when it is not filled.
  for (int i = std::max(1, FirstVisibleIndex() + 1); i <= LastVisibleIndex(); ++i) {
    TPoint q[4];
    BandQuad(i, q);
    if (chart->View3D())
      for (TPoint& p : q) p = canvas->ProjectPoint(p.X, p.Y, MiddleZ());
    if (PointWithinPolygon(TPoint(X, Y), q, 3)) return i;
  }
  return -1;
}

double THighLowSeries::YMaximum() {
  if (Count() == 0) return 0;
  // Both lists are searched at both ends of the range, because a low value may lie above its high.
  return std::max(YValues()->MaxValue(), FLowValues->MaxValue());
}

double THighLowSeries::YMinimum() {
  if (Count() == 0) return 0;
  return std::min(YValues()->MinValue(), FLowValues->MinValue());
}

int THighLowSeries::AddSamplePoints(int NumValues) {
  TSampleRange r;
  GetSampleRange(NumValues, r);
  const int range = std::max(1, int(Round(r.RangeY)));
  // For a range of 100, fifth is 20 and the high value moves by Random(20) - 10, so it drifts both
  // ways; the low value is then set below or level with it.
  const int fifth = std::max(1, range / 5);
  double x = r.StartX, high = Random(range);
  for (int i = 0; i < NumValues; ++i) {
    high += Random(fifth) - range / 10;
    AddHighLow(x, high, high - Random(fifth));
    x += r.StepX;
  }
  return NumValues;
}

void THighLowSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  TChartSeries::ListSubGalleryStyles(Proc);
  Proc(MsgSubGalleryFilled);
  Proc(MsgSubGalleryNoLines);
  Proc(MsgSubGalleryNoHigh);
  Proc(MsgSubGalleryNoLow);
}

void THighLowSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* h = qobject_cast<THighLowSeries*>(Series);
  if (!h) return;
  // The numbers follow the order in which ListSubGalleryStyles passes its four names, counted
  // after the base's entry at 0. A name inserted there shifts the cases here.
  switch (Index) {
    case 1:
      h->HighBrush()->SetStyle(bsSolid);
      break;
    case 2:
      h->Pen()->SetVisible(false);
      break;
    case 3:
      h->HighPen()->SetVisible(false);
      break;
    case 4:
      h->LowPen()->SetVisible(false);
      break;
    default:
      break;
  }
}

void InitializeErrorBar() {
  const QString* page = &MsgGalleryPageStats;
  RegisterSeriesType(&TErrorBarSeries::staticMetaObject, &MsgGalleryErrorBar, page, 1);
  RegisterSeriesType(&TErrorSeries::staticMetaObject, &MsgGalleryError, page, 1);
  RegisterSeriesType(&THighLowSeries::staticMetaObject, &MsgGalleryHighLow, page, 1);
}

void FinalizeErrorBar() {
  // Has to list the same types that InitializeErrorBar registers.
  UnregisterSeriesTypes({&TErrorBarSeries::staticMetaObject, &TErrorSeries::staticMetaObject,
                         &THighLowSeries::staticMetaObject});
}
