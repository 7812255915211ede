// The GDI canvas: window set-up with the off-screen buffer, the orthogonal and
// rotated projections and their inverse, clipping, text with shadow, outline and
// gradient, and the flat, depth-placed and stored-quad primitives.
#include <cmath>
#include <vector>

#include "JoCanvas.h"

namespace {
constexpr double DegToRad = M_PI / 180.0;

// One buffer shared by the depth-placed polygons and polylines, which grows and doesn't shrink. It
// still holds earlier points, so callers fill the first Count entries and finish drawing before
// the next call reuses them.
std::vector<TPoint>& ScratchPoints(int Count) {
  static std::vector<TPoint> pts;
  if (int(pts.size()) < Count) pts.resize(Count);
  return pts;
}
}  // namespace

TJovCanvas3D::TJovCanvas3D() {
  FFontZoom = 100;
  FBlendTransparency = 0;
}

TJovCanvas3D::~TJovCanvas3D() { ReleaseBuffer(); }

// Device state.

TColor TJovCanvas3D::GetPixelColor(int X, int Y) { return FCanvas ? FCanvas->Pixel(X, Y) : clNone; }

int TJovCanvas3D::GetTextAlignment() { return FCanvas ? FCanvas->TextAlign() : 0; }

void TJovCanvas3D::SetMonochrome(bool Value) {
  if (FMonochrome != Value) {
    FMonochrome = Value;
    // The buffer still shows the old colours; marking it dirty makes RepaintFromBuffer refuse it
    // until ShowBuffer has run again.
    FBufferDirty = true;
    if (FView3DOptions) FView3DOptions->Repaint();
  }
}

void TJovCanvas3D::SetPixelColor(int X, int Y, TColor Color) {
  if (FCanvas) FCanvas->SetPixel(X, Y, ColorToRGB(Color));
}

void TJovCanvas3D::SetTextAlignment(int Align) {
  if (FCanvas) FCanvas->SetTextAlign(Align);
}

// Buffer.

void TJovCanvas3D::SetBufferedDisplay(bool Value) {
  if (FBufferedDisplay == Value) return;
  FBufferedDisplay = Value;
  if (!Value) {
    ReleaseBuffer();
    FBufferDirty = true;
  } else if (FBufferCanvas) {
    AttachCanvas(FBufferCanvas.get());
  }
}

// FCanvas is detached first if it is the buffer canvas, or it would point to a deleted object. The
// canvas goes before the image it draws into.
void TJovCanvas3D::ReleaseBuffer() {
  if (FBufferCanvas && FCanvas == FBufferCanvas.get()) AttachCanvas(nullptr);
  FBufferCanvas.reset();
  FBuffer.reset();
}

void TJovCanvas3D::CopyBufferTo(int X, int Y, TCanvas* Destination) {
  if (FBuffer && Destination && Destination != FBufferCanvas.get()) Destination->DrawImage(X, Y, *FBuffer);
}

// Prepares a drawing pass: takes over the view options, then attaches either the buffer or Canvas.
// The caller must draw within the returned rectangle, since the buffer starts at (0, 0) wherever
// ABounds lies. CalcProjection comes after this call, as it uses the zoom set here.
TRect TJovCanvas3D::SetupWindow(TCanvas* Canvas, TView3DOptions* Options, TColor, bool Is3D,
                                const TRect& ABounds) {
  FBounds = ABounds;
  FView3DOptions = Options;
  F3D = Is3D;
  FIsOrthogonal = false;
  FZoomFactor = 1;
  if (Is3D && Options) {
    FIsOrthogonal = Options->Orthogonal();
    if (FIsOrthogonal) {
      int angle = Options->OrthoAngle();
      // Above 90 degrees depth runs to the left instead of the right, with the slope of the
      // mirrored angle: 135 gives FDX -1 and the slope of 45.
      if (angle > 90) {
        FDX = -1;
        angle = 180 - angle;
      } else {
        FDX = 1;
      }
      const double c = std::cos(angle * DegToRad), s = std::sin(angle * DegToRad);
      // FDY is the tangent of the angle, the rise for each step of depth: 1 at 45 degrees, about
      // 1.73 at 60. At 90 the cosine is nearly zero, so the slope is set to 1 instead of dividing.
      FDY = c < 0.01 ? 1 : s / c;
    }
    FZoomFactor = Options->Zoom() * 0.01;
    FZoomText = Options->ZoomText();
  }
  if (Is3D) CalcRotationTerms();

  if (FBufferedDisplay && !FBufferSuspended) {
    const int W = ABounds.Width(), H = ABounds.Height();
    // An image with a zero side would be null, so an empty area still gets one pixel. The returned
    // rectangle keeps the real size.
    const int bw = std::max(W, 1), bh = std::max(H, 1);
    if (!FBuffer) {
      FBuffer = std::make_unique<QImage>(bw, bh, QImage::Format_RGB32);
      FBuffer->fill(Qt::white);
      FBufferCanvas = std::make_unique<TCanvas>();
      FBufferCanvas->SetTarget(FBuffer.get());
    } else if (FBuffer->width() != bw || FBuffer->height() != bh) {
      // The painter on the old image has to end before that image is replaced; the canvas is then
      // pointed at the new one. A buffer of unchanged size is reused with its contents.
      FBufferCanvas->EndPaint();
      *FBuffer = QImage(bw, bh, QImage::Format_RGB32);
      FBuffer->fill(Qt::white);
      FBufferCanvas->SetTarget(FBuffer.get());
    }
    AttachCanvas(FBufferCanvas.get());
    return TRect(0, 0, W, H);
  }
  AttachCanvas(Canvas);
  return ABounds;
}

// Ends the pass begun by SetupWindow. While the buffer is suspended the drawing went straight to
// the target, so there is nothing to copy. The copy isn't scaled; DestRect gives its position
// alone.
void TJovCanvas3D::ShowBuffer(TCanvas* Destination, TCanvas* Next, const TRect& DestRect) {
  if (FBufferedDisplay && FBuffer && !FBufferSuspended) {
    CopyBufferTo(DestRect.Left, DestRect.Top, Destination);
    FBufferDirty = false;
  }
  AttachCanvas(Next);
}

// False tells the caller to draw the chart anew. The copy goes to the canvas attached at the
// moment, normally the one that ShowBuffer attached as Next.
bool TJovCanvas3D::RepaintFromBuffer() {
  if (!FBufferedDisplay || !FBuffer || FBufferDirty) return false;
  CopyBufferTo(0, 0, FCanvas);
  return true;
}

// Projection.

void TJovCanvas3D::CalcRotationTerms() {
  // Perspective is off until CalcProjection turns it on for this pass.
  FIsPerspective = false;
  FPerspectiveFactor = 0;
  const int rot = FView3DOptions ? FView3DOptions->Rotation() : 0;
  const int elev = FView3DOptions ? FView3DOptions->Elevation() : 0;
  const int tilt = FView3DOptions ? FView3DOptions->Tilt() : 0;
  const long double r = rot * (M_PIl / 180), e = elev * (M_PIl / 180), t = tilt * (M_PIl / 180);
  FSinRotation = std::sin(r);
  FCosRotation = std::cos(r);
  FSinElevation = std::sin(e);
  FCosElevation = std::cos(e);
  FSinTilt = std::sin(t);
  FCosTilt = std::cos(t);
  const long double sR = FSinRotation, cR = FCosRotation, sE = FSinElevation, cE = FCosElevation,
                    sT = FSinTilt, cT = FCosTilt;
  // Kept above zero because UnprojectPoint divides by FA and FE. With a rotation of 270 and no
  // tilt FA would otherwise be about 0.
  FA = std::max(double(sR * sE * sT + cR * cT), 0.00001);
  FB = double(cE * sT);
  FC = double(cR * sE * sT - cT * sR);
  FD = double(cT * sR * sE - cR * sT);
  FE = std::max(double(cE * cT), 0.00001);
  FF = double(cR * cT * sE + sR * sT);
  FG = double(cE * sR);
  FH = double(cR * cE);
  FSE = double(sE);
}

// The origin is the point that rotation and zoom leave in place: the middle of the chart and of
// its depth, moved by RotationCenter. The user's offsets go into the screen origin alone, so they
// shift the picture without changing the turning point.
void TJovCanvas3D::CalcProjection(int MaxDepth, const TRect&, const TRect& ChartRect) {
  FOriginX = (ChartRect.Left + ChartRect.Right) / 2 + int(Round(RotationCenter.X));
  FOriginY = (ChartRect.Top + ChartRect.Bottom) / 2 + int(Round(RotationCenter.Y));
  FOriginZ = int(Round(MaxDepth * 0.5 + RotationCenter.Z));
  FScreenX = FOriginX;
  FScreenY = FOriginY;
  if (FView3DOptions) {
    FScreenX += FView3DOptions->HorizOffset();
    FScreenY += FView3DOptions->VertOffset();
    FIsPerspective = FView3DOptions->Perspective() > 0;
    if (FIsPerspective) {
      // An empty chart rectangle counts as one pixel wide.
      const int w = std::max(ChartRect.Width(), 1);
      // Dividing by the width ties the effect to the chart's size: a perspective of 15 at zoom 1
      // and width 300 gives 15 / 150 / 300, about 0.00033 per unit of depth.
      FPerspectiveFactor = FView3DOptions->Perspective() * FZoomFactor * (1.0 / 150) / w;
    }
  }
}

// Without 3D the point passes unchanged and Z is ignored.
TPoint TJovCanvas3D::ProjectPoint(int X, int Y, int Z) {
  if (!F3D) return TPoint(X, Y);
  // Depth moves a point sideways by FDX and up by FDY, counted from Z 0 and not from FOriginZ.
  // With both origins at (100, 100), zoom 1 and 45 degrees, (120, 130) at depth 10 lands on (130,
  // 120).
  if (FIsOrthogonal)
    return TPoint(int(Round((Z * FDX + (X - FOriginX)) * FZoomFactor)) + FScreenX,
                  int(Round(((Y - FOriginY) - Z * FDY) * FZoomFactor)) + FScreenY);
  // The rotated view turns around FOriginZ as well. With perspective the scale f shrinks as a
  // point lies deeper, so far parts draw smaller.
  const double x = X - FOriginX, y = Y - FOriginY, z = Z - FOriginZ;
  const double f =
      FIsPerspective ? FZoomFactor - (x * FG - y * FSE + z * FH) * FPerspectiveFactor : FZoomFactor;
  return TPoint(int(Round((x * FA + y * FB + z * FC) * f)) + FScreenX,
                int(Round((x * FD + y * FE + z * FF) * f)) + FScreenY);
}

// Goes from the screen back to chart coordinates, for a known depth Z. X and Y come in as screen
// values and are overwritten; without 3D or at zoom 0 they stay as they are. The orthogonal branch
// reverses ProjectPoint up to rounding: (130, 120) at depth 10 gives (120, 130) again.
void TJovCanvas3D::UnprojectPoint(int& X, int& Y, int Z) {
  if (FZoomFactor == 0 || !F3D) return;
  const double k = 1.0 / FZoomFactor;
  if (FIsOrthogonal) {
    X = int(Round((X - FScreenX) * k - Z * FDX)) + FOriginX;
    Y = int(Round((Y - FScreenY) * k + Z * FDY)) + FOriginY;
    return;
  }
  if (FA == 0 || FE == 0) return;
  const double z = Z - FOriginZ;
  // X is overwritten before Y is computed, and the equation for Y needs the incoming value.
  const int x0 = X;
  X = int(Round(((X - FScreenX) * k - z * FC - (Y - FOriginY) * FB) / FA)) + FOriginX;
  Y = int(Round(((Y - FScreenY) * k - z * FF - (x0 - FOriginX) * FD) / FE)) + FOriginY;
}

// There is one saved flag, so suspend and resume have to be paired without nesting: a second
// suspend would save false, and the projection would stay off.
void TJovCanvas3D::SuspendProjection() {
  FWas3D = F3D;
  F3D = false;
}

void TJovCanvas3D::ResumeProjection() { F3D = FWas3D; }

// Clipping.

void TJovCanvas3D::ClipToRect(const TRect& R) { ClipCanvas(FCanvas, R); }

void TJovCanvas3D::RemoveClipping() { UnClipCanvas(FCanvas); }

// Clips to the outline that the box of R between the depths Z0 and Z1 makes on the screen, a
// hexagon in the usual views. In 2D it is R less a pixel at the left, top and bottom.
void TJovCanvas3D::ClipToCube(const TRect& R, int Z0, int Z1) {
  if (!F3D) {
    ClipToRect(TRect(R.Left + 1, R.Top + 1, R.Right, R.Bottom - 1));
    return;
  }
  const int rot = FView3DOptions ? FView3DOptions->Rotation() : 0;
  const int elev = FView3DOptions ? FView3DOptions->Elevation() : 0;
  // Seen from straight above or below the height of R collapses, and the outline is a rectangle
  // spanned by the width and the depth.
  if (elev == 270 && (rot == 270 || rot == 360)) {
    ClipToRect(NormalizedRect(TRect(ProjectPoint(R.Left, R.Top, Z0), ProjectPoint(R.Right, R.Top, Z1))));
    return;
  }
  TPoint p[6];
  // Depth runs to the left here, so the hexagon goes up the back left side and down the front
  // right side.
  if (FIsOrthogonal && FView3DOptions && FView3DOptions->OrthoAngle() > 90) {
    p[0] = ProjectPoint(R.Left, R.Bottom, Z0);
    p[1] = ProjectPoint(R.Left, R.Bottom, Z1);
    p[2] = ProjectPoint(R.Left, R.Top, Z1);
    p[3] = ProjectPoint(R.Right, R.Top, Z1);
    p[4] = ProjectPoint(R.Right, R.Top, Z0);
    p[5] = ProjectPoint(R.Right, R.Bottom, Z0);
  } else if (FIsOrthogonal || rot >= 270) {
    // Which corner sticks out depends on the angles. The higher of two candidates becomes the top
    // point, and the one further right the side point.
    const TPoint rightTop0 = ProjectPoint(R.Right, R.Top, Z0);
    const TPoint leftTop1 = ProjectPoint(R.Left, R.Top, Z1);
    const TPoint rightBottom1 = ProjectPoint(R.Right, R.Bottom, Z1);
    p[0] = ProjectPoint(R.Left, R.Bottom, Z0);
    p[1] = ProjectPoint(R.Left, R.Top, Z0);
    p[2] = rightTop0.Y < leftTop1.Y ? rightTop0 : leftTop1;
    p[3] = ProjectPoint(R.Right, R.Top, Z1);
    p[4] = rightTop0.X > rightBottom1.X ? rightTop0 : rightBottom1;
    p[5] = ProjectPoint(R.Right, R.Bottom, Z0);
    if (p[5].X < p[0].X) {
      p[0].X = p[5].X;
      if (rightTop0.Y < p[0].Y) p[0].Y = rightTop0.Y;
    }
  } else {
    // The other views set no new clip.
    return;
  }
  ClipToPolygon(FCanvas, p, 6);
}

// Text.

TRect TJovCanvas3D::TextRect(int X, int Y, const QString& Text) {
  const int w = MeasureTextWidth(Text), h = MeasureTextHeight(Text);
  const int align = GetTextAlignment();
  int left = X;
  // TA_CENTER contains the bit of TA_RIGHT, so it must be tested first or centred text would count
  // as right-aligned. TA_BASELINE and TA_BOTTOM overlap in the same way.
  if ((align & TA_CENTER) == TA_CENTER)
    left = X - w / 2;
  else if ((align & TA_RIGHT) == TA_RIGHT)
    left = X - w;
  int top = Y;
  if ((align & TA_BASELINE) == TA_BASELINE)
    top = Y - FCanvas->TextAscent();
  else if ((align & TA_BOTTOM) == TA_BOTTOM)
    top = Y - h;
  return TRect(left, top, left + w, top + h);
}

// Draws the shadow first, then the text as plain output, as an outlined path or as a clip filled
// with the gradient. The canvas pen and brush may be left changed, so a caller that draws shapes
// next has to select its own.
void TJovCanvas3D::OutputText(int X, int Y, const QString& Text) {
  if (!FCanvas) return;
  TJovFont* f = FJovFont.data();
  int tx = X, ty = Y;
  if (f && f->HasShadow()) {
    TJovShadow* s = f->Shadow();
    if (s->HorizSize() != 0 || s->VertSize() != 0) {
      // Text and shadow together keep their corner at X, Y for either sign: a HorizSize of 3 puts
      // the shadow at X + 3, while -3 leaves the shadow at X and moves the text to X + 3. The
      // shift also holds when the shadow colour is clNone.
      int sx = X, sy = Y;
      if (s->HorizSize() > 0)
        sx += s->HorizSize();
      else
        tx -= s->HorizSize();
      if (s->VertSize() > 0)
        sy += s->VertSize();
      else
        ty -= s->VertSize();
      if (s->Color() != clNone) {
        // The snapshot must be taken before the shadow is drawn, and mixed before the text so that
        // the text itself stays opaque.
        TJovBlend* blend =
            s->Transparency() > 0 ? BeginBlending(TextRect(sx, sy, Text), s->Transparency()) : nullptr;
        FCanvas->SetTextColor(ColorToRGB(s->Color()));
        FCanvas->TextOut(sx, sy, Text);
        if (blend) EndBlending(blend);
      }
    }
  }
  const TColor fontColor = FFont->Color();
  // Set after the shadow, which used the text colour for itself.
  FCanvas->SetTextColor(ColorToRGB(fontColor));

  const bool outline = f && f->HasOutLine() && f->OutLine()->Visible();
  const bool gradient = f && f->HasGradient() && f->Gradient()->Visible();
  if (!outline && !gradient) {
    FCanvas->TextOut(tx, ty, Text);
    return;
  }
  if (outline)
    SelectPen(f->OutLine());
  else
    FPen->SetStyle(psClear);
  FBrush->SetBitmap(nullptr);
  FBrush->SetStyle(bsSolid);
  FBrush->SetColor(fontColor);
  FCanvas->SetBackgroundMode(TRANSPARENT);
  // In GDI, text put out between BeginPath and EndPath isn't drawn; its outlines become the
  // current path. Stroking a path or clipping to it uses it up, hence a function that can build it
  // again.
  auto textPath = [&] {
    FCanvas->BeginPath();
    FCanvas->TextOut(tx, ty, Text);
    FCanvas->EndPath();
  };
  textPath();
  if (gradient) {
    TJovFontGradient* g = f->Gradient();
    // Widening turns the path into the area the pen would cover, so the gradient fills the outline
    // of the letters instead of their inside. No stroke follows in that case.
    if (g->Outline()) FCanvas->WidenPath();
    // The clip is replaced by the letters for the fill, so the caller's clip is saved here and put
    // back after it.
    const bool hadClip = FCanvas->HasClip();
    const TRegion oldClip = FCanvas->ClipRegion();
    const TRect r = TextRect(tx, ty, Text);
    FCanvas->SelectClipPath();
    g->PaintRect(this, r);
    if (hadClip)
      FCanvas->SetClipRegion(oldClip);
    else
      FCanvas->RemoveClip();
    if (g->Outline()) return;
    if (outline) {
      // The gradient consumed the path as a clip. The new one is stroked with a clear brush, or
      // the fill would cover the gradient.
      textPath();
      FBrush->SetStyle(bsClear);
    }
  }
  if (outline) {
    // A font colour of clNone gives hollow letters.
    if (fontColor == clNone)
      FCanvas->StrokePath();
    else
      FCanvas->StrokeAndFillPath();
  }
}

// The brush is left clear, while the font's angle, quality and height are restored.
void TJovCanvas3D::OutputRotatedText(int X, int Y, const QString& Text, int Angle) {
  if (!FCanvas) return;
  FBrush->SetStyle(bsClear);
  if (Angle > 360) Angle -= 360;
  const int oldEsc = FFont->Escapement(), oldOrient = FFont->Orientation(), oldHeight = FFont->Height();
  const TFontQuality oldQuality = FFont->Quality();
  // Windows counts font angles in tenths of a degree, so 45 becomes 450.
  FFont->SetEscapement(Angle * 10);
  FFont->SetOrientation(Angle * 10);
  FFont->SetQuality(fqAntialiased);
  // A negative height stands for the character height without internal leading. Size 10 at zoom
  // 1.5 and 96 pixels per inch gives 15 * 96 / 72, so -20. The size is held at 1 or more.
  if (FZoomText && FZoomFactor != 1)
    FFont->SetHeight(
        -MulDiv(std::max(int(Round(FFont->Size() * FZoomFactor)), 1), FFont->PixelsPerInch(), 72));
  OutputText(X, Y, Text);
  FFont->SetEscapement(oldEsc);
  FFont->SetOrientation(oldOrient);
  FFont->SetQuality(oldQuality);
  FFont->SetHeight(oldHeight);
}

void TJovCanvas3D::OutputText3D(int X, int Y, int Z, const QString& Text) {
  const TPoint p = ProjectPoint(X, Y, Z);
  if (FCanvas && FZoomText && FZoomFactor != 1) {
    const int oldHeight = FFont->Height(), oldSize = FFont->Size();
    const int size = std::max(int(Round(oldSize * FZoomFactor)), 1);
    // A zoom too small to change the rounded size leaves the font alone: 8 at 1.05 is still 8.
    // After a change the height is restored rather than the size, so no rounding between the two
    // creeps in.
    if (size != oldSize) {
      FFont->SetSize(size);
      OutputText(p.X, p.Y, Text);
      FFont->SetHeight(oldHeight);
      return;
    }
  }
  OutputText(p.X, p.Y, Text);
}

void TJovCanvas3D::OutputRotatedText3D(int X, int Y, int Z, const QString& Text, int Angle) {
  const TPoint p = ProjectPoint(X, Y, Z);
  // The zoom of the text is applied in OutputRotatedText, so just the position is projected here.
  OutputRotatedText(p.X, p.Y, Text, Angle);
}

// Flat primitives.

void TJovCanvas3D::DrawArc(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) {
  FCanvas->Arc(X0, Y0, X1, Y1, X2, Y2, X3, Y3);
}

void TJovCanvas3D::DrawPie(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) {
  FCanvas->Pie(X0, Y0, X1, Y1, X2, Y2, X3, Y3);
}

void TJovCanvas3D::DrawEllipse(int X0, int Y0, int X1, int Y1) { FCanvas->Ellipse(X0, Y0, X1, Y1); }

void TJovCanvas3D::DrawRectangle(int X0, int Y0, int X1, int Y1) { FCanvas->Rectangle(X0, Y0, X1, Y1); }

void TJovCanvas3D::DrawRoundRect(int X0, int Y0, int X1, int Y1, int CornerWidth, int CornerHeight) {
  FCanvas->RoundRect(X0, Y0, X1, Y1, CornerWidth, CornerHeight);
}

void TJovCanvas3D::DrawLine(int X0, int Y0, int X1, int Y1) {
  FCanvas->MoveTo(X0, Y0);
  FCanvas->LineTo(X1, Y1);
}

void TJovCanvas3D::MovePenTo(int X, int Y) { FCanvas->MoveTo(X, Y); }

void TJovCanvas3D::DrawLineTo(int X, int Y) { FCanvas->LineTo(X, Y); }

void TJovCanvas3D::DrawHorizLine(int X0, int X1, int Y) {
  FCanvas->MoveTo(X0, Y);
  FCanvas->LineTo(X1, Y);
}

void TJovCanvas3D::DrawVertLine(int X, int Y0, int Y1) {
  FCanvas->MoveTo(X, Y0);
  FCanvas->LineTo(X, Y1);
}

// HighIndex is the last index, not the count, so -1 means no points. The polygon and depth-placed
// versions follow the same rule.
void TJovCanvas3D::DrawPolyline(const TPoint* Points, int HighIndex) {
  if (HighIndex >= 0) FCanvas->Polyline(Points, HighIndex + 1);
}

void TJovCanvas3D::DrawPolygon(const TPoint* Points, int HighIndex) {
  if (HighIndex >= 0) FCanvas->Polygon(Points, HighIndex + 1);
}

void TJovCanvas3D::FillRectangle(const TRect& R) { FCanvas->FillRect(R); }

void TJovCanvas3D::DrawGraphic(int X, int Y, TGraphic* Graphic) {
  if (Graphic && !Graphic->Empty()) FCanvas->Draw(X, Y, Graphic);
}

void TJovCanvas3D::StretchGraphic(const TRect& R, TGraphic* Graphic) {
  if (Graphic && !Graphic->Empty()) FCanvas->StretchDraw(R, Graphic);
}

namespace {

// Whether the lines of a bevel ring with corners (R.Left, R.Top) and (R.Right, R.Bottom)
// stay on the image and inside a clip of one rectangle: a line cut to nothing there
// also loses the corner pixel it would add. Only the pixel left of the bottom-left
// corner may lie outside; it is cut off alone.
bool RingDrawnWhole(TCanvas* C, const TRect& R) {
  const QImage* image = C->Image();
  if (!image || R.Right <= R.Left || R.Bottom <= R.Top) return false;
  // QRect built from two points includes both, which fits the ring's corners: they are its last
  // pixels, not one past them.
  const QRect ring(QPoint(R.Left, R.Top), QPoint(R.Right, R.Bottom));
  if (!image->rect().contains(ring)) return false;
  if (!C->HasClip()) return true;
  const QRegion& clip = C->ClipRegion().ToQRegion();
  return clip.rectCount() == 1 && clip.boundingRect().contains(ring);
}

}  // namespace

void TJovCanvas3D::DrawBevelFrame(const TRect& R, TColor TopLeftColor, TColor BottomRightColor, int Width) {
  FPen->SetGeometric(false);
  FPen->SetAlternate(false);
  FPen->SetWidth(1);
  FPen->SetStyle(psSolid);
  // The corners now name the last pixels. A frame of 10 by 10 at (0, 0) has its first ring from 0
  // to 9 and the next from 1 to 8, each pass moving one pixel inwards.
  TRect r(R.Left, R.Top, R.Right - 1, R.Bottom - 1);
  for (int i = 0; i < Width; ++i) {
    FPen->SetColor(TopLeftColor);
    // The pixels the two polylines below set, as four fills: each line leaves out its
    // lower or right end, and the bottom one also sets the corner where the right one
    // stopped and the pixel left of its own end.
    if (RingDrawnWhole(FCanvas, r) && FCanvas->FillWithPen(TRect(r.Left, r.Top, r.Right, r.Top + 1))) {
      FCanvas->FillWithPen(TRect(r.Left, r.Top, r.Left + 1, r.Bottom));
      FPen->SetColor(BottomRightColor);
      FCanvas->FillWithPen(TRect(r.Right, r.Top, r.Right + 1, r.Bottom));
      FCanvas->FillWithPen(TRect(r.Left - 1, r.Bottom, r.Right + 1, r.Bottom + 1));
    } else {
      const TPoint a[3] = {{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}};
      FCanvas->Polyline(a, 3);
      FPen->SetColor(BottomRightColor);
      // A line leaves out its end pixel, so it runs one further left to include the corner.
      const TPoint b[3] = {{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left - 1, r.Bottom}};
      FCanvas->Polyline(b, 3);
    }
    ++r.Left;
    ++r.Top;
    --r.Right;
    --r.Bottom;
  }
}

// Angles are in radians and run counterclockwise, hence the minus in Y. The slice is one polygon:
// along the outer arc, across to the inner one and back. DonutPercent is the hole's share of the
// radius, so 50 on a radius of 100 leaves a hole of 50.
void TJovCanvas3D::DrawDonutSlice(int XCenter, int YCenter, int XRadius, int YRadius, double StartAngle,
                                  double EndAngle, double DonutPercent) {
  const double ix = XRadius * DonutPercent * 0.01, iy = YRadius * DonutPercent * 0.01;
  auto outer = [&](double a) {
    return TPoint(XCenter + int(Round(XRadius * std::cos(a))), YCenter - int(Round(YRadius * std::sin(a))));
  };
  auto inner = [&](double a) {
    return TPoint(XCenter + int(Round(ix * std::cos(a))), YCenter - int(Round(iy * std::sin(a))));
  };
  // The arcs as polylines, about one point every two degrees.
  const int steps = std::max(2, int(std::ceil(std::fabs(EndAngle - StartAngle) / (2 * DegToRad))));
  std::vector<TPoint> pts;
  pts.reserve(2 * steps + 4);
  for (int i = 0; i <= steps; ++i) pts.push_back(outer(StartAngle + (EndAngle - StartAngle) * i / steps));
  // With no hole both inner points are the centre; adding it once turns the slice into a pie
  // piece.
  const TPoint innerEnd = inner(EndAngle), innerStart = inner(StartAngle);
  pts.push_back(innerEnd);
  // The inner arc back, unless there is no hole (a whole ring still needs it).
  if (ix != 0 || iy != 0) {
    for (int i = steps - 1; i > 0; --i)
      pts.push_back(inner(StartAngle + (EndAngle - StartAngle) * i / steps));
    pts.push_back(innerStart);
  }
  FCanvas->Polygon(pts.data(), int(pts.size()));
}

// Depth-placed primitives.

void TJovCanvas3D::MovePenTo3D(int X, int Y, int Z) {
  const TPoint p = ProjectPoint(X, Y, Z);
  FCanvas->MoveTo(p.X, p.Y);
}

void TJovCanvas3D::DrawLineTo3D(int X, int Y, int Z) {
  const TPoint p = ProjectPoint(X, Y, Z);
  FCanvas->LineTo(p.X, p.Y);
}

void TJovCanvas3D::DrawLineAtZ(int X0, int Y0, int X1, int Y1, int Z) {
  MovePenTo3D(X0, Y0, Z);
  DrawLineTo3D(X1, Y1, Z);
}

void TJovCanvas3D::HorizLine3D(int X0, int X1, int Y, int Z) {
  const TPoint a = ProjectPoint(X0, Y, Z), b = ProjectPoint(X1, Y, Z);
  // Under rotation the projected ends may differ in Y as well, so the line is drawn normally when
  // the direct fill declines.
  if (FCanvas->FillWideStraightLine(a.X, a.Y, b.X, b.Y)) return;
  FCanvas->MoveTo(a.X, a.Y);
  FCanvas->LineTo(b.X, b.Y);
}

void TJovCanvas3D::VertLine3D(int X, int Y0, int Y1, int Z) {
  const TPoint a = ProjectPoint(X, Y0, Z), b = ProjectPoint(X, Y1, Z);
  if (FCanvas->FillWideStraightLine(a.X, a.Y, b.X, b.Y)) return;
  FCanvas->MoveTo(a.X, a.Y);
  FCanvas->LineTo(b.X, b.Y);
}

void TJovCanvas3D::DepthLine3D(int X, int Y, int Z0, int Z1) {
  MovePenTo3D(X, Y, Z0);
  DrawLineTo3D(X, Y, Z1);
}

void TJovCanvas3D::DrawPolygonAtZ(const TPoint* Points, int HighIndex, int Z) {
  if (HighIndex < 0) return;
  std::vector<TPoint>& p = ScratchPoints(HighIndex + 1);
  for (int i = 0; i <= HighIndex; ++i) p[i] = ProjectPoint(Points[i].X, Points[i].Y, Z);
  FCanvas->Polygon(p.data(), HighIndex + 1);
}

void TJovCanvas3D::DrawPolylineAtZ(const TPoint* Points, int HighIndex, int Z) {
  if (HighIndex < 0) return;
  std::vector<TPoint>& p = ScratchPoints(HighIndex + 1);
  for (int i = 0; i <= HighIndex; ++i) p[i] = ProjectPoint(Points[i].X, Points[i].Y, Z);
  FCanvas->Polyline(p.data(), HighIndex + 1);
}

void TJovCanvas3D::DrawTriangleAtZ(const TPoint& P1, const TPoint& P2, const TPoint& P3, int Z) {
  const TPoint p[3] = {ProjectPoint(P1.X, P1.Y, Z), ProjectPoint(P2.X, P2.Y, Z), ProjectPoint(P3.X, P3.Y, Z)};
  FCanvas->Polygon(p, 3);
}

// The triangle has one flat colour, the first of the three. A clear brush stays clear, so an
// outline-only triangle isn't filled.
void TJovCanvas3D::DrawTriangle3D(const TPoint3D (&P)[3], const TColor (&Colors)[3]) {
  if (FBrush->Style() != bsClear) FBrush->SetColor(Colors[0]);
  const TPoint p[3] = {ProjectPoint(P[0].X, P[0].Y, P[0].Z), ProjectPoint(P[1].X, P[1].Y, P[1].Z),
                       ProjectPoint(P[2].X, P[2].Y, P[2].Z)};
  FCanvas->Polygon(p, 3);
}

TColor TJovCanvas3D::GetPixelColor3D(int X, int Y, int Z) {
  const TPoint p = ProjectPoint(X, Y, Z);
  return GetPixelColor(p.X, p.Y);
}

void TJovCanvas3D::SetPixelColor3D(int X, int Y, int Z, TColor Color) {
  const TPoint p = ProjectPoint(X, Y, Z);
  // With a wide pen the point is a line without length, which makes a dot of the pen's width. The
  // pen keeps Color afterwards.
  if (FPen->Width() > 1) {
    FPen->SetColor(Color);
    FCanvas->MoveTo(p.X, p.Y);
    FCanvas->LineTo(p.X, p.Y);
  } else {
    SetPixelColor(p.X, p.Y, Color);
  }
}

// Stored quads.

void TJovCanvas3D::StoreQuad(const TPoint3D& P0, const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3) {
  FQuad[0] = ProjectPoint(P0.X, P0.Y, P0.Z);
  FQuad[1] = ProjectPoint(P1.X, P1.Y, P1.Z);
  FQuad[2] = ProjectPoint(P2.X, P2.Y, P2.Z);
  FQuad[3] = ProjectPoint(P3.X, P3.Y, P3.Z);
}

void TJovCanvas3D::DrawStoredQuad() { FCanvas->Polygon(FQuad, 4); }

void TJovCanvas3D::DrawRectangleAtZ(const TRect& R, int Z) {
  StoreQuad({R.Left, R.Top, Z}, {R.Right, R.Top, Z}, {R.Right, R.Bottom, Z}, {R.Left, R.Bottom, Z});
  DrawStoredQuad();
}

void TJovCanvas3D::DrawQuadAtZ(const TPoint& P1, const TPoint& P2, const TPoint& P3, const TPoint& P4,
                               int Z) {
  StoreQuad({P1.X, P1.Y, Z}, {P2.X, P2.Y, Z}, {P3.X, P3.Y, Z}, {P4.X, P4.Y, Z});
  DrawStoredQuad();
}

// The first two points lie at Z0 and the last two at Z1, which gives a sloping face.
void TJovCanvas3D::DrawQuadTwoDepths(const TPoint (&P)[4], int Z0, int Z1) {
  StoreQuad({P[0].X, P[0].Y, Z0}, {P[1].X, P[1].Y, Z0}, {P[2].X, P[2].Y, Z1}, {P[3].X, P[3].Y, Z1});
  DrawStoredQuad();
}

// A wall over the line from P1 to P2: out along it at Z0 and back along it at Z1.
void TJovCanvas3D::DrawPlane3D(const TPoint& P1, const TPoint& P2, int Z0, int Z1) {
  StoreQuad({P1.X, P1.Y, Z0}, {P2.X, P2.Y, Z0}, {P2.X, P2.Y, Z1}, {P1.X, P1.Y, Z1});
  DrawStoredQuad();
}

void TJovCanvas3D::DrawPlaneAtX(int X, int Top, int Bottom, int Z0, int Z1) {
  StoreQuad({X, Top, Z0}, {X, Top, Z1}, {X, Bottom, Z1}, {X, Bottom, Z0});
  DrawStoredQuad();
}

void TJovCanvas3D::DrawPlaneAtY(int Left, int Y, int Right, int Z0, int Z1) {
  StoreQuad({Left, Y, Z0}, {Right, Y, Z0}, {Right, Y, Z1}, {Left, Y, Z1});
  DrawStoredQuad();
}

// Ellipses at a depth.

void TJovCanvas3D::DrawEllipseAtZ(int X0, int Y0, int X1, int Y1, int Z) {
  if (!F3D) {
    // GDI leaves out the right and bottom edges of an ellipse's box, so one pixel is added to
    // reach X1 and Y1.
    FCanvas->Ellipse(X0, Y0, X1 + 1, Y1 + 1);
    return;
  }
  if (FIsOrthogonal) {
    // The orthogonal view shifts and scales without turning, so the ellipse keeps its shape and
    // two corners are enough.
    const TPoint a = ProjectPoint(X0, Y0, Z), b = ProjectPoint(X1, Y1, Z);
    FCanvas->Ellipse(a.X, a.Y, b.X, b.Y);
    return;
  }
  const int cx = (X0 + X1) / 2, cy = (Y0 + Y1) / 2, rx = (X1 - X0) / 2, ry = (Y1 - Y0) / 2;
  TPoint p[64];
  p[0] = ProjectPoint(cx, Y1, Z);
  for (int i = 1; i < 64; ++i) {
    // Steps of 9 degrees from the bottom point: the ellipse closes after 40, and the remaining
    // points follow its first part again.
    const double a = i * M_PI / 20;
    p[i] = ProjectPoint(cx + int(Trunc(rx * std::sin(a))), cy + int(Trunc(ry * std::cos(a))), Z);
  }
  if (FBrush->Style() != bsClear) {
    const TPoint c = ProjectPoint(cx, cy, Z);
    const TPenStyle old = FPen->Style();
    // Without a pen the spokes of the fan don't show; the outline is drawn after the fill.
    FPen->SetStyle(psClear);
    for (int i = 0; i < 63; ++i) {
      const TPoint tri[3] = {c, p[i], p[i + 1]};
      FCanvas->Polygon(tri, 3);
    }
    FPen->SetStyle(old);
  }
  if (FPen->Style() != psClear) FCanvas->Polyline(p, 64);
}

// Drawn as a flat disc at the depth of the centre, so in a rotated view it narrows like any
// ellipse there.
void TJovCanvas3D::DrawSphere(int X, int Y, int Z, double Radius) {
  const int r = int(Round(Radius));
  DrawEllipseAtZ(X - r, Y - r, X + r, Y + r, Z);
}
