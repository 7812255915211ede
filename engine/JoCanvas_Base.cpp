// The abstract canvases' shared behaviour: attaching a platform canvas, selecting
// pens, brushes and fonts with the chart rules, text measures, blending, and the
// 3D helpers built on projection (projected rectangles, rotated ellipses, pictures
// at a depth). Also the blend snapshot and its mixing.
#include <cmath>

#include "JoCanvas.h"

// TJovCanvas.

TJovCanvas::TJovCanvas() = default;

// SelectFont leaves a back pointer to this canvas in the font. It is cleared so that it can't
// outlive the canvas, unless the font has since been selected into another one.
TJovCanvas::~TJovCanvas() {
  if (FJovFont && FJovFont->Canvas() == this) FJovFont->SetCanvas(nullptr);
}

TColor TJovCanvas::GetBackgroundColor() { return FCanvas ? FCanvas->BackgroundColor() : clWhite; }

TCanvasBackMode TJovCanvas::GetBackgroundMode() {
  if (!FCanvas) return cbmNone;
  return FCanvas->BackgroundMode() == TRANSPARENT ? cbmTransparent : cbmOpaque;
}

void TJovCanvas::SetBackgroundColor(TColor Color) {
  if (FCanvas) FCanvas->SetBackgroundColor(ColorToRGB(Color));
}

void TJovCanvas::SetBackgroundMode(TCanvasBackMode Mode) {
  if (FCanvas) FCanvas->SetBackgroundMode(Mode == cbmTransparent ? TRANSPARENT : OPAQUE);
}

// The snapshot of R has to be taken before the caller draws there; EndBlending mixes it back over
// the drawing. The transparency is held by the canvas, not by the blend, so EndBlending uses the
// value of the latest BeginBlending.
TJovBlend* TJovCanvas::BeginBlending(const TRect& R, TJovTransparency Transparency) {
  FBlendTransparency = Transparency & 0x7F;
  return new TJovBlend(this, R);
}

void TJovCanvas::EndBlending(TJovBlend* Blend) {
  if (!Blend) return;
  Blend->MixTransparent(FBlendTransparency);
  delete Blend;
}

// The shadow widens the text whichever way it falls: text 40 wide with a HorizSize of 3 or -3
// measures 43.
int TJovCanvas::MeasureTextWidth(const QString& Text) {
  int w = FCanvas ? FCanvas->TextWidth(Text) : 0;
  if (FJovFont && FJovFont->HasShadow()) w += std::abs(FJovFont->Shadow()->HorizSize());
  return w;
}

int TJovCanvas::MeasureTextHeight(const QString& Text) {
  int h = FCanvas ? FCanvas->TextHeight(Text) : 0;
  if (FJovFont && FJovFont->HasShadow()) h += std::abs(FJovFont->Shadow()->VertSize());
  return h;
}

// Pen, font and brush belong to the canvas and change together with it, so they are null exactly
// when it is attached as null.
void TJovCanvas::AttachCanvas(TCanvas* Canvas) {
  FCanvas = Canvas;
  FPen = Canvas ? Canvas->Pen() : nullptr;
  FFont = Canvas ? Canvas->Font() : nullptr;
  FBrush = Canvas ? Canvas->Brush() : nullptr;
}

void TJovCanvas::ResetToDefaults() {
  if (!FCanvas) return;
  FPen->SetGeometric(false);
  FPen->SetAlternate(false);
  FPen->SetColor(clBlack);
  FPen->SetWidth(1);
  FPen->SetStyle(psSolid);
  FBrush->SetBitmap(nullptr);
  FBrush->SetColor(clWhite);
  FBrush->SetStyle(bsSolid);
  FFont->SetColor(clBlack);
  FFont->SetSize(10);
  SetBackgroundColor(clWhite);
  SetBackgroundMode(cbmTransparent);
  SetTextAlignment(TA_LEFT);
}

// The dots come from the alternate flag. Windows allows it for cosmetic pens only, so a geometric
// or wide pen left by an earlier selection is reset first.
void TJovCanvas::CreateSmallDotsPen(TPen* Target, TColor Color) {
  Target->SetGeometric(false);
  Target->SetWidth(1);
  Target->SetStyle(psSolid);
  Target->SetColor(Color);
  Target->SetAlternate(true);
}

// Color replaces the pen's own colour. The rules are tried in order: invisible, small dots, a
// width of 2 or more, plain copy. A pen with small dots and a width of 5 therefore comes out one
// pixel wide.
void TJovCanvas::SelectPenColor(TPen* APen, TColor Color) {
  if (!FCanvas || !APen) return;
  if (GetMonochrome()) Color = clBlack;
  auto* chartPen = qobject_cast<TChartPen*>(APen);
  if (chartPen && !chartPen->Visible()) {
    FPen->SetStyle(psClear);
    return;
  }
  if (chartPen && IsWindowsNT) {
    if (chartPen->SmallDots()) {
      CreateSmallDotsPen(FPen, Color);
      FPen->SetMode(chartPen->Mode());
      return;
    }
    if (chartPen->Width() >= 2) {
      // Windows honours end caps and joins for geometric pens, so a wide chart pen becomes one.
      FPen->SetAlternate(false);
      FPen->SetGeometric(true);
      FPen->SetColor(Color);
      FPen->SetStyle(chartPen->Style());
      FPen->SetWidth(chartPen->Width());
      switch (chartPen->EndStyle()) {
        case esRound:
          FPen->SetEndCap(pecRound);
          FPen->SetJoin(pjRound);
          break;
        case esSquare:
          FPen->SetEndCap(pecSquare);
          FPen->SetJoin(pjBevel);
          break;
        case esFlat:
          FPen->SetEndCap(pecFlat);
          FPen->SetJoin(pjMiter);
          break;
      }
      FPen->SetMode(chartPen->Mode());
      return;
    }
  }
  // Assign brings the source's colour along, so the requested one is set after it. The flags are
  // cleared because an earlier selection may have left them on.
  FPen->Assign(APen);
  FPen->SetGeometric(false);
  FPen->SetAlternate(false);
  FPen->SetColor(Color);
}

// In monochrome the fill becomes white, where SelectPenColor uses black, so outlines stay visible
// on filled shapes.
void TJovCanvas::SelectBrushColors(TChartBrush* ABrush, TColor Color, TColor BackColor) {
  if (!FCanvas || !ABrush) return;
  if (GetMonochrome()) Color = clWhite;
  if (ABrush->HasNonEmptyImage()) {
    FBrush->SetStyle(bsClear);
    FBrush->SetBitmap(ABrush->Image()->Bitmap());
    // GDI paints a two-colour pattern with the text and background colours, so both are set along
    // with the bitmap.
    FCanvas->SetTextColor(ColorToRGB(Color));
    SetBackgroundMode(cbmOpaque);
    SetBackgroundColor(BackColor);
    return;
  }
  if (FBrush->Bitmap()) FBrush->SetBitmap(nullptr);
  if (FBrush->Color() != Color) FBrush->SetColor(Color);
  if (FBrush->Style() != ABrush->Style()) FBrush->SetStyle(ABrush->Style());
  // With clNone the gaps of a hatched brush show what lies behind them; another colour fills them.
  if (BackColor == clNone) {
    SetBackgroundMode(cbmTransparent);
  } else {
    SetBackgroundMode(cbmOpaque);
    SetBackgroundColor(BackColor);
  }
}

void TJovCanvas::SelectFont(TJovFont* AFont) {
  if (!FCanvas || !AFont) return;
  AFont->SetPixelsPerInch(FCanvas->PixelsPerInch());
  FFont->Assign(AFont);
  // The zoom is applied after Assign, which would overwrite it: size 10 at a FFontZoom of 150
  // becomes 15 on the canvas, and the zoomed size is not written back to AFont.
  FFont->SetSize(int(Round(AFont->Size() * FFontZoom * 0.01)));
  if (GetMonochrome()) FFont->SetColor(clBlack);
  if (FCanvas->TextCharacterExtra() != AFont->InterCharSize())
    FCanvas->SetTextCharacterExtra(AFont->InterCharSize());
  // OutputText and the text measures read the shadow, outline and gradient through this pointer.
  FJovFont = AFont;
  AFont->SetCanvas(this);
}

// With a hatch the background colour fills the area between the lines, so that is darkened and the
// brush colour stays.
void TJovCanvas::SetBrushDarkened(TColor Color, int Amount) {
  const TColor c = DarkenColor(Color, Amount);
  if (FBrush->Style() == bsSolid) {
    if (FBrush->Color() != c) FBrush->SetColor(c);
  } else {
    SetBackgroundColor(c);
  }
}

// TCanvas3D.

void TCanvas3D::AssignSettings(TCanvas3D* Source) {
  if (Source) SetMonochrome(Source->GetMonochrome());
}

// Two opposite corners describe the result while edges stay parallel to the axes. Under rotation
// the other two may fall outside it; ProjectedBounds takes in all four.
TRect TCanvas3D::ProjectRect(const TRect& R, int Z) {
  return TRect(ProjectPoint(R.Left, R.Top, Z), ProjectPoint(R.Right, R.Bottom, Z));
}

void TCanvas3D::ProjectRectCorners(const TRect& R, int Z, TPoint (&P)[4]) {
  P[0] = ProjectPoint(R.Left, R.Top, Z);
  P[1] = ProjectPoint(R.Right, R.Top, Z);
  P[2] = ProjectPoint(R.Right, R.Bottom, Z);
  P[3] = ProjectPoint(R.Left, R.Bottom, Z);
}

TRect TCanvas3D::ProjectedBounds(const TRect& R, int Z) {
  TPoint p[4];
  ProjectRectCorners(R, Z, p);
  return PolygonBounds(p, 4);
}

// Positive angles turn the ellipse counterclockwise on the screen, as Y grows downwards: with half
// axes 10 and 5 and an angle of 90, the right end lands at (cx, cy - 10).
void TCanvas3D::DrawRotatedEllipse(int X0, int Y0, int X1, int Y1, int Z, double Angle) {
  const double cx = (X0 + X1) * 0.5, cy = (Y0 + Y1) * 0.5;
  const double a = cx - X0, b = cy - Y0;
  const double rad = Angle * M_PI / 180.0;
  const double sa = std::sin(rad), ca = std::cos(rad);
  TPoint p[64];
  for (int i = 0; i < 64; ++i) {
    // Dividing by 63 makes the last of the 64 points repeat the first, which closes the polyline.
    const double t = i * 2 * M_PI / 63;
    const double st = std::sin(t), ct = std::cos(t);
    p[i] = TPoint(int(Round(ca * a * st + sa * b * ct + cx)), int(Round(-sa * a * st + ca * b * ct + cy)));
  }
  if (Brush()->Style() != bsClear) {
    // One polygon of the outline: a fan of triangles from the centre left unfilled seams
    // between its triangles, and the ellipse (also projected) is convex.
    const TPenStyle old = Pen()->Style();
    Pen()->SetStyle(psClear);
    DrawPolygonAtZ(p, 63, Z);
    Pen()->SetStyle(old);
  }
  if (Pen()->Style() != psClear) DrawPolylineAtZ(p, 63, Z);
}

// Each pixel becomes a small rectangle at depth Z, so the picture follows the projection. The cost
// grows with the graphic's pixel count, not with the size of R, and the brush keeps the last
// pixel's colour.
void TCanvas3D::StretchGraphicAtZ(const TRect& R, TGraphic* Graphic, int Z) {
  if (!Graphic || Graphic->Empty()) return;
  const QImage img = Graphic->ToImage().convertToFormat(QImage::Format_RGB888);
  const int w = img.width(), h = img.height();
  if (w <= 0 || h <= 0) return;
  const double W = R.Width(), H = R.Height();
  const TPenStyle old = Pen()->Style();
  Pen()->SetStyle(psClear);
  for (int row = 0; row < h; ++row) {
    const uchar* line = img.constScanLine(row);
    // A row ends where the next begins, because both edges come from the same formula: 3 rows over
    // 10 pixels give the edges 0, 3, 7 and 10.
    const int top = R.Top + int(Round(row * H / h)), bottom = R.Top + int(Round((row + 1) * H / h));
    for (int col = 0; col < w; ++col) {
      const uchar* px = line + 3 * col;
      Brush()->SetColor(RGB(px[0], px[1], px[2]));
      DrawRectangleAtZ(
          TRect(R.Left + int(Round(col * W / w)), top, R.Left + int(Round((col + 1) * W / w)), bottom), Z);
    }
  }
  Pen()->SetStyle(old);
}

// Blending.

namespace {
// Finds the image that drawing lands in, or null when the reference canvas has none. The buffer
// counts only while the reference canvas draws into it.
QImage* TargetImage(TJovCanvas* Canvas, bool& Buffered) {
  Buffered = false;
  if (auto* c3 = dynamic_cast<TJovCanvas3D*>(Canvas)) {
    if (c3->GetBufferedDisplay() && c3->Buffer() && c3->ReferenceCanvas() &&
        c3->ReferenceCanvas()->Image() == c3->Buffer()) {
      Buffered = true;
      return c3->Buffer();
    }
  }
  TCanvas* ref = Canvas->ReferenceCanvas();
  return ref ? ref->Image() : nullptr;
}
}  // namespace

TJovBlend::TJovBlend(TJovCanvas* Canvas, const TRect& R) : FCanvas(Canvas) { CaptureRect(R); }

// Negative coordinates are cut to 0 because MixBitmaps does the same to its offset; otherwise the
// snapshot would go back shifted. A span from -5 to 20 becomes 0 to 20. R may reach past the right
// or bottom edge, where MixBitmaps stops at the image.
void TJovBlend::CaptureRect(const TRect& R) {
  FRect = NormalizedRect(R);
  FRect.Left = std::max(FRect.Left, 0);
  FRect.Top = std::max(FRect.Top, 0);
  FRect.Right = std::max(FRect.Right, 0);
  FRect.Bottom = std::max(FRect.Bottom, 0);
  FValidSize = FRect.Width() > 0 && FRect.Height() > 0;
  if (!FValidSize) return;
  bool buffered;
  QImage* src = TargetImage(FCanvas, buffered);
  if (!src || src->isNull()) {
    // A device that cannot be read back (printer, metafile) is drawn opaque.
    FValidSize = false;
    return;
  }
  FBitmap = src->copy(FRect.ToQRect()).convertToFormat(QImage::Format_RGB888);
}

void TJovBlend::MixTransparent(int Transparency) {
  if (!FValidSize) return;
  bool buffered;
  QImage* target = TargetImage(FCanvas, buffered);
  if (!target || target->isNull()) return;
  // Ending the painter can change the text alignment, so it is read before and compared
  // afterwards.
  const int align = FCanvas->GetTextAlignment();
  // The pixels are mixed in place: end the platform's cached painter first.
  if (FCanvas->ReferenceCanvas()) FCanvas->ReferenceCanvas()->EndPaint();
  MixBitmaps(FBitmap, *target, FRect.TopLeft(), 100 - Transparency);
  if (FCanvas->GetTextAlignment() != align) {
    if (FCanvas->CurrentFont()) FCanvas->SelectFont(FCanvas->CurrentFont());
    FCanvas->SetTextAlignment(align);
  }
}

// Opacity is the weight of what Destination already holds, here the fresh drawing over a stored
// background. A Destination in another pixel format is replaced by an RGB32 copy, and an overlap
// less than two pixels wide or high is left unmixed.
void MixBitmaps(const QImage& Source, QImage& Destination, TPoint Offset, double Opacity) {
  if (Source.isNull() || Destination.isNull()) return;
  const QImage src = Source.convertToFormat(QImage::Format_RGB888);
  if (Destination.format() != QImage::Format_RGB32 && Destination.format() != QImage::Format_ARGB32 &&
      Destination.format() != QImage::Format_RGB888)
    Destination = Destination.convertToFormat(QImage::Format_RGB32);
  Offset.X = std::max(Offset.X, 0);
  Offset.Y = std::max(Offset.Y, 0);
  const int w = std::min(src.width(), Destination.width() - Offset.X);
  const int h = std::min(src.height(), Destination.height() - Offset.Y);
  if (w < 2 || h < 2) return;
  const int T = 100 - int(Round(Opacity));
  const bool rgb888 = Destination.format() == QImage::Format_RGB888;
  // T is the share of the source: at T 25 a drawn 200 over a stored 100 gives 200 + 25 * -100 /
  // 100 = 175. T 0 returns the drawing and T 100 the source.
  auto mix = [T](int d, int s) { return d + T * (s - d) / 100; };
  for (int y = 0; y < h; ++y) {
    const uchar* s = src.constScanLine(y);
    uchar* line = Destination.scanLine(Offset.Y + y);
    for (int x = 0; x < w; ++x) {
      const int sr = s[3 * x], sg = s[3 * x + 1], sb = s[3 * x + 2];
      if (rgb888) {
        uchar* d = line + 3 * (Offset.X + x);
        int r = d[0], g = d[1], b = d[2];
        if (r == 255 && g == 255 && b == 255) r = 254;
        d[0] = uchar(mix(r, sr));
        d[1] = uchar(mix(g, sg));
        d[2] = uchar(mix(b, sb));
      } else {
        QRgb* d = reinterpret_cast<QRgb*>(line) + Offset.X + x;
        int r = qRed(*d), g = qGreen(*d), b = qBlue(*d);
        if (r == 255 && g == 255 && b == 255) r = 254;
        *d = qRgba(mix(r, sr), mix(g, sg), mix(b, sb), qAlpha(*d));
      }
    }
  }
}
