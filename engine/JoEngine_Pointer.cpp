// Series pointers and callouts: the point marker's settings, its canvas set-up, the
// flat and solid geometry of every style with the optional gradient fill, and the
// callout line with its head and marker that joins a point to its label.
#include <algorithm>

#include "JoEngine.h"
#include "JovConst.h"

// Draws the markers of series points and the callouts that join points to labels, and holds their
// settings. A setter ignores an unchanged value and otherwise ends in Changed, which repaints the
// series or, without one, the pointer itself. Drawing has an order: PrepareCanvas selects pen and
// brush, then DrawPointer lays out the shape with them and passes it to FillGradient when the
// gradient is visible. DrawStyled does only the second step. DrawCallout draws the line first and
// then runs both steps for its marker; it reads the global CheckArrowColor to keep the line
// visible.
bool CheckArrowColor = false;

// ---- TSeriesPointer ----

TSeriesPointer::TSeriesPointer(TChartSeries* ASeries, QObject* parent)
    : TJovCustomShapeBrushPen(parent),
      FSeries(ASeries),
      FGradient(new TJovGradient([this](TObject*) { Changed(); })) {}

TSeriesPointer::~TSeriesPointer() { delete FGradient; }

// A pointer without a series falls back on FParent. With neither the result is null, so the
// drawing methods test it first.
TCustomJovPanel* TSeriesPointer::Chart() const {
  if (FSeries) return FSeries->ParentChart();
  return FParent;
}

void TSeriesPointer::Changed() {
  if (FSeries)
    FSeries->Repaint();
  else
    Repaint();
}

void TSeriesPointer::ChangeBool(bool& Field, bool Value) {
  if (Field == Value) return;
  Field = Value;
  Changed();
}

void TSeriesPointer::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TSeriesPointer*>(Source)) {
    // A source of another class skips this block and goes straight to the base. FOwnGradientEnd is
    // not copied: it stays as the target's own constructor left it.
    FDark3D = s->FDark3D;
    FDraw3D = s->FDraw3D;
    FGradient->Assign(s->FGradient);
    FHorizSize = s->FHorizSize;
    FInflateMargins = s->FInflateMargins;
    FStyle = s->FStyle;
    FVertSize = s->FVertSize;
  }
  TJovCustomShapeBrushPen::Assign(Source);
}

void TSeriesPointer::SetStyle(TSeriesPointerStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  Changed();
}

void TSeriesPointer::ValidatePointerSize(int Value) {
  if (Value <= 0) throw ChartException(MsgPointerSizeInvalid);
}

void TSeriesPointer::SetHorizSize(int Value) {
  // Zero and negative sizes throw before the field is touched, so a refused value leaves the old
  // size in force.
  ValidatePointerSize(Value);
  if (FHorizSize == Value) return;
  FHorizSize = Value;
  Changed();
}

void TSeriesPointer::SetVertSize(int Value) {
  ValidatePointerSize(Value);
  if (FVertSize == Value) return;
  FVertSize = Value;
  Changed();
}

void TSeriesPointer::SetDraw3D(bool Value) { ChangeBool(FDraw3D, Value); }
void TSeriesPointer::SetDark3D(bool Value) { ChangeBool(FDark3D, Value); }
void TSeriesPointer::SetInflateMargins(bool Value) { ChangeBool(FInflateMargins, Value); }

void TSeriesPointer::AddHorizMargins(int& LeftMargin, int& RightMargin) const {
  if (!FVisible || !FInflateMargins) return;
  // The margin can only grow: size 4 asks for 5, so a margin of 3 becomes 5 and one of 10 stays
  // 10.
  LeftMargin = std::max(LeftMargin, FHorizSize + 1);
  RightMargin = std::max(RightMargin, FHorizSize + 1);
}

void TSeriesPointer::AddVertMargins(int& TopMargin, int& BottomMargin) const {
  if (!FVisible || !FInflateMargins) return;
  TopMargin = std::max(TopMargin, FVertSize + 1);
  BottomMargin = std::max(BottomMargin, FVertSize + 1);
}

void TSeriesPointer::PrepareCanvas(TCanvas3D* Canvas, TColor Color) {
  if (!Canvas) return;
  // A pen colour of clDefault stands for the colour passed in. An invisible pen is still set, to
  // psClear, or the shape would be outlined with whatever pen was used before.
  if (FPen->Visible())
    Canvas->SelectPenColor(FPen, FPen->Color() == clDefault ? Color : FPen->Color());
  else
    Canvas->Pen()->SetStyle(psClear);
  TChartBrush* B = Brush();
  TColor c = B->Color();
  // Without a colour of its own a solid brush takes the point's colour. A patterned one takes
  // black, because Color is also passed as the other colour and the two would merge.
  if (c == clDefault) c = B->Style() == bsSolid ? Color : clBlack;
  Canvas->SelectBrushColors(B, c, Color);
}

void TSeriesPointer::PrepareChartCanvas() {
  if (TCustomJovPanel* chart = Chart()) PrepareCanvas(chart->Canvas(), Brush()->Color());
}

int TSeriesPointer::SeriesStartZ() const { return FSeries ? FSeries->StartZ() : 0; }
int TSeriesPointer::SeriesMiddleZ() const { return FSeries ? FSeries->MiddleZ() : 0; }
int TSeriesPointer::SeriesEndZ() const { return FSeries ? FSeries->EndZ() : 0; }

void TSeriesPointer::DrawPointer(TCanvas3D* Canvas, bool Is3D, int X, int Y, int AHorizSize, int AVertSize,
                                 TColor Color, TSeriesPointerStyle AStyle) {
  if (!Canvas) return;
  // The sizes are half extents: X 100 with size 4 gives L 96 and R 104. The flat rectangle and the
  // crosses pass one more at the far end, here 105.
  const int L = X - AHorizSize, R = X + AHorizSize, T = Y - AVertSize, B = Y + AVertSize;
  const int z0 = SeriesStartZ();

  auto triangle = [&](const TPoint& P0, const TPoint& P1, const TPoint& P2) {
    if (Is3D) {
      Canvas->DrawTriangleAtZ(P0, P1, P2, z0);
    } else {
      const TPoint p[3] = {P0, P1, P2};
      // The number is the index of the last point, 2 for three points here and 3 for the diamond's
      // four. ClipToPolygon in FillGradient takes the count instead.
      Canvas->DrawPolygon(p, 2);
    }
  };
  auto line = [&](int X0, int Y0, int X1, int Y1) {
    if (Is3D)
      Canvas->DrawLineAtZ(X0, Y0, X1, Y1, z0);
    else
      Canvas->DrawLine(X0, Y0, X1, Y1);
  };
  auto cross = [&] {
    line(X, T, X, B + 1);
    line(L, Y, R + 1, Y);
  };
  auto diagCross = [&] {
    line(L, T, R + 1, B + 1);
    line(L, B, R + 1, T - 1);
  };

  switch (AStyle) {
    case psRectangle:
      if (Is3D && FDraw3D)
        Canvas->DrawCube(L, R, T, B, z0, SeriesEndZ(), FDark3D);
      else if (Is3D)
        Canvas->DrawRectangleAtZ(TRect(L, T, R + 1, B + 1), z0);
      else
        Canvas->DrawRectangle(L, T, R + 1, B + 1);
      break;
    case psCircle:
      // A sphere needs a canvas with true 3D and uses the horizontal size alone as its radius; the
      // ellipses follow both sizes.
      if (Is3D && FDraw3D && Canvas->IsTrue3D())
        Canvas->DrawSphere(X, Y, SeriesMiddleZ(), AHorizSize);
      else if (Is3D)
        Canvas->DrawEllipseAtZ(L, T, R, B, z0);
      else
        Canvas->DrawEllipse(L, T, R, B);
      break;
    case psTriangle:
    case psDownTriangle: {
      // The sign of v turns the shape over. At Y 50 with size 4 the base lies at 54 and the tip at
      // 46; psDownTriangle swaps the two.
      const int v = AStyle == psDownTriangle ? -AVertSize : AVertSize;
      if (Is3D && FDraw3D)
        Canvas->DrawPyramid(true, L, Y - v, R, Y + v, z0, SeriesEndZ(), FDark3D);
      else
        triangle(TPoint(L, Y + v), TPoint(R, Y + v), TPoint(X, Y - v));
      break;
    }
    case psCross:
      cross();
      break;
    case psDiagCross:
      diagCross();
      break;
    case psStar:
      cross();
      diagCross();
      break;
    case psDiamond: {
      const TPoint p[4] = {TPoint(L, Y), TPoint(X, T), TPoint(R, Y), TPoint(X, B)};
      if (Is3D)
        Canvas->DrawPolygonAtZ(p, 3, z0);
      else
        Canvas->DrawPolygon(p, 3);
      break;
    }
    case psSmallDot:
      if (Is3D)
        Canvas->SetPixelColor3D(X, Y, SeriesMiddleZ(), Canvas->Brush()->Color());
      else
        Canvas->SetPixelColor(X, Y, Canvas->Brush()->Color());
      break;
    case psNothing:
      break;
    case psLeftTriangle:
      triangle(TPoint(L, Y), TPoint(R, T), TPoint(R, B));
      break;
    case psRightTriangle:
      triangle(TPoint(R, Y), TPoint(L, T), TPoint(L, B));
      break;
  }

  if (FGradient->Visible()) FillGradient(Canvas, Is3D, TRect(L, T, R, B), Color, AStyle);
}

void TSeriesPointer::FillGradient(TCanvas3D* Canvas, bool Is3D, const TRect& Box, TColor Color,
                                  TSeriesPointerStyle AStyle) {
  const bool triangles = AStyle == psTriangle || AStyle == psDownTriangle;
  if (triangles && FDraw3D) return;
  if (AStyle != psRectangle && AStyle != psCircle && !triangles && AStyle != psDiamond &&
      AStyle != psLeftTriangle && AStyle != psRightTriangle)
    return;

  // A copy, so that the point colour never becomes a setting of the pointer.
  TJovGradient g;
  g.Assign(FGradient);
  // Unless FOwnGradientEnd is set, as TCallout does, the gradient ends in the colour of the point
  // being drawn.
  if (!FOwnGradientEnd) g.SetEndColor(Color);

  const int pw = FPen->Visible() ? FPen->Width() : 0;
  TRect R = Box;
  R.Left += pw;
  R.Top += pw;
  const int z0 = SeriesStartZ();

  // Outside an orthogonal view the projected face need not be an upright rectangle, so it is
  // painted by its corners instead of through a rectangular clip.
  if (AStyle == psRectangle && Is3D && !Canvas->IsOrthogonal()) {
    const TPoint q[4] = {TPoint(R.Left, R.Top), TPoint(R.Right - pw, R.Top),
                         TPoint(R.Right - pw, R.Bottom - pw), TPoint(R.Left, R.Bottom - pw)};
    g.PaintQuad3D(Canvas, q, z0);
    return;
  }

  // The clip is set on the device canvas in flat coordinates, so 3D corners are projected at the
  // series' start depth first.
  auto at = [&](int X, int Y) { return Is3D ? Canvas->ProjectPoint(X, Y, z0) : TPoint(X, Y); };
  const TRect PR = Is3D ? Canvas->ProjectRect(R, z0) : R;
  const int cx = (Box.Left + Box.Right) / 2, cy = (Box.Top + Box.Bottom) / 2;
  TCanvas* device = Canvas->ReferenceCanvas();
  switch (AStyle) {
    case psRectangle:
      ClipCanvas(device, PR);
      break;
    case psCircle:
      ClipToEllipse(device, PR);
      break;
    case psTriangle:
    case psDownTriangle: {
      // The box is symmetrical, so its centre comes back exactly: Top 46 and Bottom 54 give cy 50
      // and a v of 4, as in DrawPointer.
      const int v = AStyle == psDownTriangle ? -(cy - Box.Top) : cy - Box.Top;
      const TPoint p[3] = {at(Box.Left, cy + v), at(Box.Right, cy + v), at(cx, cy - v)};
      ClipToPolygon(device, p, 3);
      break;
    }
    case psLeftTriangle: {
      const TPoint p[3] = {at(Box.Left, cy), at(Box.Right, Box.Top), at(Box.Right, Box.Bottom)};
      ClipToPolygon(device, p, 3);
      break;
    }
    case psRightTriangle: {
      const TPoint p[3] = {at(Box.Right, cy), at(Box.Left, Box.Top), at(Box.Left, Box.Bottom)};
      ClipToPolygon(device, p, 3);
      break;
    }
    case psDiamond: {
      const TPoint p[4] = {at(Box.Left, cy), at(cx, Box.Top), at(Box.Right, cy), at(cx, Box.Bottom)};
      // The diamond is painted from its corners without a clip, so it returns before
      // RemoveClipping.
      g.PaintPolygon(Canvas, p);
      return;
    }
    default:
      return;
  }
  g.PaintRect(Canvas, PR);
  Canvas->RemoveClipping();
}

void TSeriesPointer::DrawStyled(int X, int Y, TColor Color, TSeriesPointerStyle AStyle) {
  TCustomJovPanel* chart = Chart();
  if (!chart || !chart->Canvas()) return;
  DrawPointer(chart->Canvas(), chart->View3D(), X, Y, FHorizSize, FVertSize, Color, AStyle);
}

// ---- TCallout ----

TCallout::TCallout(TChartSeries* ASeries, QObject* parent)
    : TSeriesPointer(ASeries, parent), FArrow(new TWhitePen([this](TObject*) { Changed(); })) {
  FDraw3D = false;
  FDefaultDraw3D = false;
  FInflateMargins = true;
  Brush()->SetColor(clBlack);
  FOwnGradientEnd = true;
}

TCallout::~TCallout() { delete FArrow; }

void TCallout::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TCallout*>(Source)) {
    FDistance = s->FDistance;
    FArrow->Assign(s->FArrow);
    FArrowHead = s->FArrowHead;
    FArrowHeadSize = s->FArrowHeadSize;
  }
  TSeriesPointer::Assign(Source);
}

void TCallout::SetArrowHead(TArrowHeadStyle Value) {
  if (FArrowHead == Value) return;
  FArrowHead = Value;
  Changed();
}

void TCallout::SetArrowHeadSize(int Value) {
  if (FArrowHeadSize == Value) return;
  FArrowHeadSize = Value;
  Changed();
}

void TCallout::SetDistance(int Value) {
  if (FDistance == Value) return;
  FDistance = Value;
  Changed();
}

void TCallout::DrawCallout(TColor Color, const TPoint& Start, const TPoint& End, int Z) {
  TCustomJovPanel* chart = Chart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* C = chart->Canvas();
  const bool is3D = chart->View3D();

  if (FArrow->Visible()) {
    PrepareCanvas(C, Color);
    // Only a solid head is filled. The marker's own brush style is selected again below.
    if (FArrowHead != ahSolid) C->Brush()->SetStyle(bsClear);
    TColor c = FArrow->Color();
    if (CheckArrowColor) {
      const TColor back = chart->GetEffectiveBackColor();
      // A line in the colour of the point or of the background would vanish, so it turns black, or
      // white when the background is black.
      if (c == Color || c == back) c = back == clBlack ? clWhite : clBlack;
    }
    // This must follow PrepareCanvas, which has just selected the marker's pen.
    C->SelectPenColor(FArrow, c);
    switch (FArrowHead) {
      case ahLine:
        C->DrawArrowAtZ(false, End, Start, FArrowHeadSize, FArrowHeadSize, Z);
        break;
      case ahSolid:
        C->DrawArrowAtZ(true, End, Start, FArrowHeadSize, FArrowHeadSize, Z);
        break;
      case ahNone:
        if (is3D)
          C->DrawLineAtZ(Start.X, Start.Y, End.X, End.Y, Z);
        else
          C->DrawLine(Start.X, Start.Y, End.X, End.Y);
        break;
    }
  }

  if (FArrowHead == ahNone && FVisible) {
    PrepareCanvas(C, Color);
    // The position is projected here and the marker then drawn flat, so its size does not change
    // with depth. Passing Is3D as true as well would project it twice.
    const TPoint P = is3D ? C->ProjectPoint(Start.X, Start.Y, Z) : Start;
    DrawPointer(C, false, P.X, P.Y, FHorizSize, FVertSize, Brush()->Color(), FStyle);
  }
}

// ---- TMarksCallout ----

TMarksCallout::TMarksCallout(TChartSeries* ASeries, QObject* parent) : TCallout(ASeries, parent) {
  FVisible = false;
  FDefaultVisible = false;
}

void TMarksCallout::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TMarksCallout*>(Source)) FLength = s->FLength;
  TCallout::Assign(Source);
}

void TMarksCallout::SetLength(int Value) {
  if (FLength == Value) return;
  FLength = Value;
  Changed();
}
