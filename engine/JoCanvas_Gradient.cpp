// Gradients of the canvas unit: the gradient objects with their rectangle, polygon
// and 3D quad fills, the radial fill, and the band fill of the GDI canvas that every
// linear, centre and corner gradient reaches.
#include <cmath>

#include "JoCanvas.h"

namespace {
// Colour of step I among S steps from (R0, G0, B0) by (DR, DG, DB).
struct TGradientSteps {
  // S divides in At, so callers must pass a step count above zero; FillGradient returns early
  // where it would not be.
  int R0, G0, B0, DR, DG, DB, S, Balance;
  double Power;
  TGradientSteps(TColor AStart, TColor AEnd, int ASteps, int ABalance) {
    const TColor s = ColorToRGB(AStart), e = ColorToRGB(AEnd);
    R0 = GetRValue(s);
    G0 = GetGValue(s);
    B0 = GetBValue(s);
    DR = GetRValue(e) - R0;
    DG = GetGValue(e) - G0;
    DB = GetBValue(e) - B0;
    S = ASteps;
    Balance = ABalance;
    // Balance 0 gives a power of 0.5, 100 gives 2.0. Balance 50 would give 1.25, not a straight
    // line, so At treats it separately.
    Power = 0.5 + 0.015 * ABalance;
  }
  TColor At(int I) const {
    // Integer steps hit both end colours exactly, at I = 0 and I = S. The division cuts toward
    // zero: R0 = 10, DR = -20, S = 8, I = 3 gives 10 - 7 = 3.
    if (Balance == 50) return RGB(R0 + I * DR / S, G0 + I * DG / S, B0 + I * DB / S);
    // The ratio reaches 1 at I = S, so the end colour is exact, but it starts above 0. With
    // Balance 0 and S = 3, step 0 has r = 0.25 to the power 0.5 = 0.5, already halfway to the end
    // colour.
    const double r = std::pow(double(I + 1) / double(S + 1), Power);
    return RGB(R0 + int(Round(r * DR)), G0 + int(Round(r * DG)), B0 + int(Round(r * DB)));
  }
};

// Keeps one solid brush while the colour does not change; restores the brush after.
class TBandPainter {
 public:
  explicit TBandPainter(TCanvas* C) : FCanvas(C) { FSaved.Assign(C->Brush()); }
  // Restoring in the destructor covers the early returns in FillGradient as well as its normal
  // end.
  ~TBandPainter() { FCanvas->Brush()->Assign(&FSaved); }
  void Fill(int L, int T, int R, int B, TColor Color) {
    if (!FHasColor || Color != FLast) {
      FCanvas->Brush()->SetBitmap(nullptr);
      FCanvas->Brush()->SetStyle(bsSolid);
      FCanvas->Brush()->SetColor(Color);
      FLast = Color;
      FHasColor = true;
    }
    // Empty or inverted bands are dropped here, so the loops in FillGradient can pass zero-sized
    // strips without testing them.
    if (R > L && B > T) FCanvas->FillRect(TRect(L, T, R, B));
  }

 private:
  TCanvas* FCanvas;
  TBrush FSaved;
  TColor FLast;
  // FLast holds no value until the first Fill, so this flag must be tested before FLast is
  // compared.
  bool FHasColor = false;
};

// Plain average of the three channels, after system colours are resolved: pure red (255, 0, 0)
// becomes 85 in each.
TColor GreyOf(TColor C) {
  const TColor c = ColorToRGB(C);
  const int v = (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3;
  return RGB(v, v, v);
}
}  // namespace

// TCustomJovGradient.

TCustomJovGradient::TCustomJovGradient(TNotifyEvent OnChangeEvent, QObject* parent)
    : TPersistent(parent), OnChange(std::move(OnChangeEvent)) {}

void TCustomJovGradient::Changed() {
  if (OnChange) OnChange(this);
}

// Fields are copied directly rather than through the setters, so a copy from another gradient does
// not call OnChange. The handler itself is not copied.
void TCustomJovGradient::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TCustomJovGradient*>(Source)) {
    FBalance = s->FBalance;
    FDirection = s->FDirection;
    FEndColor = s->FEndColor;
    FMidColor = s->FMidColor;
    FStartColor = s->FStartColor;
    FRadialX = s->FRadialX;
    FRadialY = s->FRadialY;
    FVisible = s->FVisible;
    FUseMiddle = s->FUseMiddle;
  } else {
    TPersistent::Assign(Source);
  }
}

void TCustomJovGradient::SetVisible(bool Value) {
  if (FVisible != Value) {
    FVisible = Value;
    Changed();
  }
}

void TCustomJovGradient::SetDirection(TGradientDirection Value) {
  if (FDirection != Value) {
    FDirection = Value;
    Changed();
  }
}

void TCustomJovGradient::SetStartColor(TColor Value) {
  if (FStartColor != Value) {
    FStartColor = Value;
    Changed();
  }
}

void TCustomJovGradient::SetEndColor(TColor Value) {
  if (FEndColor != Value) {
    FEndColor = Value;
    Changed();
  }
}

// clNone switches the middle colour off but keeps the stored FMidColor, which UseMiddleColor can
// bring back. Unlike the other setters, this one notifies even when nothing changed.
void TCustomJovGradient::SetMidColor(TColor Value) {
  if (Value == clNone) {
    FUseMiddle = false;
  } else {
    FMidColor = Value;
    FUseMiddle = true;
  }
  Changed();
}

void TCustomJovGradient::UseMiddleColor() {
  FUseMiddle = true;
  Changed();
}

void TCustomJovGradient::SetBalance(int Value) {
  if (FBalance != Value) {
    FBalance = Value;
    Changed();
  }
}

void TCustomJovGradient::SetRadialX(int Value) {
  if (FRadialX != Value) {
    FRadialX = Value;
    Changed();
  }
}

void TCustomJovGradient::SetRadialY(int Value) {
  if (FRadialY != Value) {
    FRadialY = Value;
    Changed();
  }
}

// Greying works on local copies, so the stored colours survive a monochrome paint. FVisible is not
// consulted here; that decision belongs to the caller.
void TCustomJovGradient::PaintRect(TJovCanvas* Canvas, const TRect& R, int RoundSize) {
  TColor start = FStartColor, end = FEndColor, mid = FMidColor;
  if (Canvas->GetMonochrome()) {
    start = GreyOf(start);
    end = GreyOf(end);
    mid = GreyOf(mid);
  }
  if (RoundSize > 0) ClipToRoundRect(Canvas->ReferenceCanvas(), R, RoundSize);

  if (FDirection == gdRadial) {
    DoRadial(Canvas, R, start, end);
  } else if (FUseMiddle) {
    if (FDirection == gdTopBottom || FDirection == gdBottomTop) {
      // The two halves share the edge m and both have the middle colour there. For gdTopBottom the
      // band fill puts its first colour at the bottom, so the upper half runs from mid up to end
      // and the lower from start up to mid.
      const int m = (R.Top + R.Bottom) / 2;
      const TRect upper(R.Left, R.Top, R.Right, m), lower(R.Left, m, R.Right, R.Bottom);
      if (FDirection == gdTopBottom) {
        Canvas->FillGradient(upper, mid, end, FDirection, 50);
        Canvas->FillGradient(lower, start, mid, FDirection, 50);
      } else {
        Canvas->FillGradient(upper, start, mid, FDirection, 50);
        Canvas->FillGradient(lower, mid, end, FDirection, 50);
      }
    } else if (FDirection == gdLeftRight || FDirection == gdRightLeft) {
      // Same split sideways: for gdLeftRight the band fill puts its first colour at the right
      // edge, so start ends up on the right and end on the left.
      const int m = (R.Left + R.Right) / 2;
      const TRect left(R.Left, R.Top, m, R.Bottom), right(m, R.Top, R.Right, R.Bottom);
      if (FDirection == gdLeftRight) {
        Canvas->FillGradient(left, mid, end, FDirection, 50);
        Canvas->FillGradient(right, start, mid, FDirection, 50);
      } else {
        Canvas->FillGradient(left, start, mid, FDirection, 50);
        Canvas->FillGradient(right, mid, end, FDirection, 50);
      }
    } else {
      // Centre and corner directions have no middle stop; they run straight from start to end,
      // with the balance fixed at 50 as in the split fills.
      Canvas->FillGradient(R, start, end, FDirection, 50);
    }
  } else {
    Canvas->FillGradient(R, start, end, FDirection, FBalance);
  }

  if (RoundSize > 0) Canvas->RemoveClipping();
}

// The gradient spans the polygon's bounding box and the clip cuts it to shape, so a slanted
// polygon may not show the full colour range along each side.
void TCustomJovGradient::PaintPolygon(TJovCanvas* Canvas, const TPoint (&P)[4]) {
  ClipToPolygon(Canvas->ReferenceCanvas(), P, 4);
  PaintRect(Canvas, PolygonBounds(P, 4), 0);
  Canvas->RemoveClipping();
}

void TCustomJovGradient::PaintQuad3D(TCanvas3D* Canvas, const TPoint (&P)[4], int Z) {
  // All four corners are projected at the same depth Z, after which the quad is an ordinary 2D
  // polygon.
  const TPoint q[4] = {Canvas->ProjectPointZ(P[0], Z), Canvas->ProjectPointZ(P[1], Z),
                       Canvas->ProjectPointZ(P[2], Z), Canvas->ProjectPointZ(P[3], Z)};
  PaintPolygon(Canvas, q);
}

// Colours arrive as arguments because PaintRect may have greyed them and FillGradient supplies its
// own; balance and centre offset come from the object.
void TCustomJovGradient::DoRadial(TJovCanvas* Canvas, const TRect& ARect, TColor AStart, TColor AEnd) {
  const TRect R = NormalizedRect(ARect);
  const int W = R.Width(), H = R.Height();
  // Returning before ClipToRect leaves no clip to undo, and keeps A at 1 or more for the division
  // below.
  if (W <= 0 || H <= 0) return;
  Canvas->ClipToRect(R);

  int A = std::min(255, std::max(W, H));
  const double d = 1.0 / A;
  const TColor s = ColorToRGB(AStart), e = ColorToRGB(AEnd);
  const int sr = GetRValue(s), sg = GetGValue(s), sb = GetBValue(s);
  const int dr = GetRValue(e) - sr, dg = GetGValue(e) - sg, db = GetBValue(e) - sb;
  double kr = dr, kg = dg, kb = db;
  // For the linear case the channel differences become per-ring increments, so n * kr reaches the
  // full difference at n = A.
  if (FBalance == 50) {
    kr *= d;
    kg *= d;
    kb *= d;
  }

  TPen* pen = Canvas->Pen();
  TBrush* brush = Canvas->Brush();
  const TPenStyle oldPenStyle = pen->Style();
  const TColor oldBrushColor = brush->Color();
  // Pen style, brush colour and clip must be put back on both paths, so the handler repeats the
  // cleanup below before rethrowing.
  try {
    pen->SetStyle(psClear);
    brush->SetColor(AEnd);
    // The ellipses leave the corners uncovered, and an offset centre leaves more, so the whole
    // rectangle gets the end colour first.
    Canvas->FillRectangle(R);
    // Only the ring count drops; d keeps the old value. For 101 by 101, A goes from 101 to 100 and
    // the largest half width is 100 / 101 * 101 / 2 = 50.
    if ((W % 2) != 0 || (H % 2) != 0) --A;
    const double cx = FRadialX + 1 + (R.Left + R.Right) / 2.0;
    const double cy = FRadialY + 1 + (R.Top + R.Bottom) / 2.0;
    const double power = 0.5 + 0.015 * FBalance;
    // Rings go from largest to smallest, each covering the middle of the one before, so the start
    // colour ends at the centre. Reversing the order would hide all but the last ring.
    for (int n = A; n >= 0; --n) {
      TColor c;
      if (FBalance == 50) {
        c = RGB(Byte(Round(sr + n * kr)), Byte(Round(sg + n * kg)), Byte(Round(sb + n * kb)));
      } else {
        const double r = std::pow(double(n + 1) / double(A + 1), power);
        c = RGB(sr + int(Round(r * dr)), sg + int(Round(r * dg)), sb + int(Round(r * db)));
      }
      brush->SetColor(c);
      const double hx = n * d * W / 2.0, hy = n * d * H / 2.0;
      Canvas->DrawEllipse(int(Round(cx - hx)), int(Round(cy - hy)), int(Round(cx + hx)), int(Round(cy + hy)));
    }
  } catch (...) {
    pen->SetStyle(oldPenStyle);
    brush->SetColor(oldBrushColor);
    Canvas->RemoveClipping();
    throw;
  }
  pen->SetStyle(oldPenStyle);
  brush->SetColor(oldBrushColor);
  Canvas->RemoveClipping();
}

TJovGradient::TJovGradient(TNotifyEvent OnChangeEvent, QObject* parent)
    : TCustomJovGradient(std::move(OnChangeEvent), parent) {}

TJovFontGradient::TJovFontGradient(TNotifyEvent OnChangeEvent, QObject* parent)
    : TJovGradient(std::move(OnChangeEvent), parent) {}

// The outline flag is taken only from another font gradient; from any other source it keeps its
// value while the base class handles the rest.
void TJovFontGradient::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TJovFontGradient*>(Source)) FOutline = s->FOutline;
  TJovGradient::Assign(Source);
}

void TJovFontGradient::SetOutline(bool Value) {
  if (FOutline != Value) {
    FOutline = Value;
    Changed();
  }
}

// The GDI canvas's gradient fill.

void TJovCanvas3D::FillGradient(const TRect& ARect, TColor StartColor, TColor EndColor,
                                TGradientDirection Direction, int Balance) {
  // DoRadial uses the colours passed to it and reads balance and centre offset from the temporary
  // object, which keeps its defaults for both.
  if (Direction == gdRadial) {
    TJovGradient g;
    g.SetDirection(gdRadial);
    g.SetStartColor(StartColor);
    g.SetEndColor(EndColor);
    g.DoRadial(this, ARect, StartColor, EndColor);
    return;
  }
  // The loops below start at the bottom, the right, the outer frame or the named corner. After the
  // swap, centre fills have EndColor at the rim and corner fills have it at the named corner.
  if (Direction != gdTopBottom && Direction != gdLeftRight) std::swap(StartColor, EndColor);
  const TRect R = NormalizedRect(ARect);
  const int W = R.Width(), H = R.Height();
  TBandPainter bands(FCanvas);

  switch (Direction) {
    case gdTopBottom:
    case gdBottomTop: {
      // At most 256 bands; S is N - 1 so that the last band gets the exact end colour.
      const int a = H, N = std::min(a, 256), S = N - 1;
      if (S <= 0) return;
      const TGradientSteps steps(StartColor, EndColor, S, Balance);
      // Neighbouring bands compute their shared edge with the same formula, so rounding leaves no
      // gaps. With a = 600 and N = 256 the first edges lie 0, 2, 4 and 7 pixels from the bottom.
      for (int i = 0; i < N; ++i)
        bands.Fill(R.Left, R.Bottom - a * (i + 1) / N, R.Right, R.Bottom - a * i / N, steps.At(i));
      break;
    }
    case gdLeftRight:
    case gdRightLeft: {
      const int a = W, N = std::min(a, 256), S = N - 1;
      if (S <= 0) return;
      const TGradientSteps steps(StartColor, EndColor, S, Balance);
      for (int i = 0; i < N; ++i)
        bands.Fill(R.Right - a * (i + 1) / N, R.Top, R.Right - a * i / N, R.Bottom, steps.At(i));
      break;
    }
    case gdFromCenter: {
      // Frames shrink inward, c being the inset from top and bottom and d from the sides. The
      // shorter one stops at its half while the other goes on: W = 10, H = 4 uses steps 0, 2, 4,
      // 5, 6, 7, ending at S = 7.
      const int a = W / 2, b = H / 2, S = a + b;
      if (S <= 0) return;
      const TGradientSteps steps(StartColor, EndColor, S, Balance);
      int c = 0, d = 0;
      for (;;) {
        const TColor col = steps.At(c + d);
        const int h = H - 2 * c, w = W - 2 * d;
        bands.Fill(R.Left + d, R.Top + c, R.Left + d + 1, R.Top + c + h, col);
        bands.Fill(R.Right - d - 1, R.Top + c, R.Right - d, R.Top + c + h, col);
        bands.Fill(R.Left + d, R.Top + c, R.Left + d + w, R.Top + c + 1, col);
        bands.Fill(R.Left + d, R.Bottom - c - 1, R.Left + d + w, R.Bottom - c, col);
        if (c >= b && d >= a) break;
        if (c < b) ++c;
        if (d < a) ++d;
      }
      break;
    }
    case gdFromTopLeft:
    case gdFromBottomLeft: {
      // Each pass adds one column and one row around the block already painted, until both sides
      // are used up. W = 3, H = 2 uses steps 0, 2 and 4.
      const int S = W + H;
      if (W <= 0 || H <= 0) return;
      const TGradientSteps steps(StartColor, EndColor, S, Balance);
      const bool top = Direction == gdFromTopLeft;
      int i = 0, j = 0, y = top ? R.Top : R.Bottom;
      // Columns and rows stop at the rectangle's right edge, which the plain
      // staircase would overrun by one when the rectangle is higher than wide.
      while (!(i == W && j == H)) {
        const TColor col = steps.At(i + j);
        // The column spans only the rows painted so far, since y has not moved yet; the row that
        // follows reaches i + 1 and fills the new corner pixel. Hence i may advance only after the
        // row.
        if (i < W) {
          if (top)
            bands.Fill(R.Left + i, R.Top, R.Left + i + 1, y, col);
          else
            bands.Fill(R.Left + i, y, R.Left + i + 1, R.Bottom, col);
        }
        if (j < H) {
          ++j;
          const int right = R.Left + std::min(i + 1, W);
          if (top) {
            bands.Fill(R.Left, y, right, y + 1, col);
            if (y < R.Bottom) ++y;
          } else {
            // From the bottom, y is the exclusive lower edge of the next row, so the row lies at y
            // - 1.
            bands.Fill(R.Left, y - 1, right, y, col);
            if (y > R.Top) --y;
          }
        }
        if (i < W) ++i;
      }
      break;
    }
    case gdRadial:
      break;
  }
}
