// Framed shapes: change handling through the owning panel, copying, the legacy shadow
// properties of old streams, and the drawing of the box with its shadow, fill, frame,
// bevel and transparency.
#include "JoShapes.h"

#include <cmath>

#include "Classes.h"
#include "JovProcs.h"

namespace {
// Used for both the frame in DrawOutline and the gradient fill in DrawRectRotated, so the corners
// of the fill follow those of the frame.
constexpr int RoundCornerSize = 16;

TRect Shifted(const TRect& R, int DX, int DY) {
  return TRect(R.Left + DX, R.Top + DY, R.Right + DX, R.Bottom + DY);
}

}  // namespace

// With y growing downwards, a positive Angle turns the box counter-clockwise on screen. For the
// rectangle 0,0,20,10 and Angle 90 the centre is 10,5; the top-left corner has dx = -10, dy = -5
// and lands on 5,15, while the top-right one lands on 5,-5. The order of the corners is kept, so
// the result can be drawn as a closed outline.
void RotatedRectCorners(const TRect& Rect, TPoint (&Points)[4], int Angle) {
  const int Cx = (Rect.Left + Rect.Right) / 2, Cy = (Rect.Top + Rect.Bottom) / 2;
  const double a = Angle * M_PI / 180.0, s = std::sin(a), c = std::cos(a);
  const TPoint Corners[4] = {
      {Rect.Left, Rect.Top}, {Rect.Right, Rect.Top}, {Rect.Right, Rect.Bottom}, {Rect.Left, Rect.Bottom}};
  for (int i = 0; i < 4; ++i) {
    const int dx = Corners[i].X - Cx, dy = Corners[i].Y - Cy;
    Points[i] = TPoint(int(Round(dx * c + dy * s)) + Cx, int(Round(-dx * s + dy * c)) + Cy);
  }
}

// TJovCustomShapeBrushPen.

TJovCustomShapeBrushPen::TJovCustomShapeBrushPen(QObject* parent)
    : TPersistent(parent), FPen(new TChartPen([this](TObject*) { Repaint(); })) {}

// The brush may never have been made; deleting null is harmless.
TJovCustomShapeBrushPen::~TJovCustomShapeBrushPen() {
  delete FBrush;
  delete FPen;
}

// The brush is made here because a virtual call in the constructor would not reach a subclass's
// GetShapeBrushClass. The getter is const, yet the notification needs the non-const Repaint, hence
// the cast.
TChartBrush* TJovCustomShapeBrushPen::Brush() const {
  if (!FBrush) {
    auto* self = const_cast<TJovCustomShapeBrushPen*>(this);
    FBrush = GetShapeBrushClass()([self](TObject*) { self->Repaint(); });
  }
  return FBrush;
}

void TJovCustomShapeBrushPen::Repaint() {
  if (FParent) FParent->Invalidate();
}

// A panel is handed the field itself together with the new value. Without a panel there is nothing
// to repaint, so the value is just stored.
void TJovCustomShapeBrushPen::SetVisible(bool Value) {
  if (FParent)
    FParent->UpdateBooleanField(FVisible, Value);
  else
    FVisible = Value;
}

// Reading the source's Brush makes one there if it had none. The owning panel is not copied: the
// target stays where it is.
void TJovCustomShapeBrushPen::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TJovCustomShapeBrushPen*>(Source)) {
    SetBrush(s->Brush());
    SetPen(s->Pen());
    SetVisible(s->Visible());
    return;
  }
  TPersistent::Assign(Source);
}

// TJovCustomShape.

TJovCustomShape::TJovCustomShape(TCustomJovPanel* Panel, QObject* parent)
    : TJovCustomShapeBrushPen(parent),
      FFont(new TJovFont([this](TObject*) { Repaint(); })),
      FShadow(new TJovShadow()) {
  FParent = Panel;
  FShadow->SetColor(clBlack);
  FShadow->SetBothSizes(3);
  FShadow->SetDefaultColor(clBlack);
  FShadow->SetDefaultSize(3);
  // Connected last, so the settings above cannot invalidate the panel through it while the shape
  // is still being built.
  FShadow->OnChange = [this](TObject*) { Repaint(); };
}

TJovCustomShape::~TJovCustomShape() {
  delete FShadow;
  delete FFont;
  delete FGradient;
}

// The plain fields are written directly, without the notifications of their setters. The base call
// at the end adds brush, pen and visibility; it also serves a source that is only a
// TJovCustomShapeBrushPen, which then changes nothing but those three. ShapeRect is not copied.
void TJovCustomShape::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TJovCustomShape*>(Source)) {
    FBevel = s->FBevel;
    FBevelWidth = s->FBevelWidth;
    FColor = s->FColor;
    SetFont(s->FFont);
    // Takes the field and not Gradient(), which would create a gradient in the source. A source
    // without one thus frees the gradient of this shape.
    SetGradient(s->FGradient);
    FShapeStyle = s->FShapeStyle;
    SetShadow(s->FShadow);
    FTransparent = s->FTransparent;
    // Subclasses publish it, so a copy must not lose it.
    FTransparency = s->FTransparency;
  }
  TJovCustomShapeBrushPen::Assign(Source);
}

void TJovCustomShape::SetBevel(TBevelCut Value) {
  if (FBevel == Value) return;
  FBevel = Value;
  Repaint();
}

void TJovCustomShape::SetBevelWidth(int Value) {
  if (FBevelWidth == Value) return;
  FBevelWidth = Value;
  Repaint();
}

void TJovCustomShape::SetColor(TColor Value) {
  if (FParent)
    FParent->UpdateColorField(FColor, Value);
  else
    FColor = Value;
}

// Reading is enough to create the gradient, after which HasGradient and IsGradientStored return
// true. Code that only wants to know whether there is one asks HasGradient.
TJovGradient* TJovCustomShape::Gradient() {
  if (!FGradient) FGradient = GetShapeGradientClass()([this](TObject*) { Repaint(); });
  return FGradient;
}

void TJovCustomShape::SetGradient(TJovGradient* Value) {
  if (!Value) {
    if (!FGradient) return;
    delete FGradient;
    FGradient = nullptr;
    Repaint();
    return;
  }
  // Assigning the shape's own gradient is a no-op; any other is copied into this shape's object,
  // so the caller keeps ownership of Value.
  if (Value != FGradient) Gradient()->Assign(Value);
}

void TJovCustomShape::SetShapeStyle(TChartObjectShapeStyle Value) {
  if (FShapeStyle == Value) return;
  FShapeStyle = Value;
  Repaint();
}

void TJovCustomShape::SetTransparency(TJovTransparency Value) {
  if (FTransparency == Value) return;
  FTransparency = Value;
  Repaint();
}

void TJovCustomShape::SetTransparent(bool Value) {
  if (FParent)
    FParent->UpdateBooleanField(FTransparent, Value);
  else
    FTransparent = Value;
}

void TJovCustomShape::DefineProperties(TFiler* Filer) {
  TJovCustomShapeBrushPen::DefineProperties(Filer);
  Filer->DefineProperty(
      "ShadowColor", [this](TReader* R) { ReadShadowColor(R); }, TWriterProc(), false);
  Filer->DefineProperty(
      "ShadowSize", [this](TReader* R) { ReadShadowSize(R); }, TWriterProc(), false);
}

void TJovCustomShape::ReadShadowColor(TReader* Reader) {
  // A colour is streamed either as an identifier or as a number, and the kind must be known before
  // reading, as each has its own read call. An identifier that IdentToColor does not know ends the
  // reading with EReadError.
  if (Reader->NextValue() == vaIdent) {
    const QString Ident = Reader->ReadIdent();
    TColor c;
    if (!IdentToColor(Ident, c)) throw EReadError(QStringLiteral("Invalid property value"));
    FShadow->SetColor(c);
  } else {
    FShadow->SetColor(TColor(Reader->ReadInteger()));
  }
}

void TJovCustomShape::ReadShadowSize(TReader* Reader) { FShadow->SetBothSizes(Reader->ReadInteger()); }

// The order of the tests sets the priority: a turned box is a polygon with square corners even
// when ShapeStyle is rounded, and hardware 3D also ignores the rounding. Z matters only in the
// second case.
void TJovCustomShape::DrawOutline(TCanvas3D* Canvas, const TRect& R, int Angle, int Z) {
  if (Angle >= 1) {
    TPoint P[4];
    RotatedRectCorners(R, P, Angle);
    Canvas->DrawPolygon(P, 3);
  } else if (Canvas->IsTrue3D()) {
    Canvas->DrawRectangleAtZ(R, Z);
  } else if (FShapeStyle == fosRoundRectangle) {
    Canvas->DrawRoundRectFromRect(R, RoundCornerSize, RoundCornerSize);
  } else {
    Canvas->DrawRectangleFromRect(R);
  }
}

// Paints from back to front: shadow, fill, frame, bevel. Shadow and box share one outline routine,
// so they have the same form.
void TJovCustomShape::DrawRectRotated(const TRect& Rect, int Angle, int Z) {
  if (FTransparent || !FParent || !FParent->Canvas()) return;
  TCanvas3D* C = FParent->Canvas();
  TPoint P[4];
  if (Angle != 0) RotatedRectCorners(Rect, P, Angle);

  TJovBlend* Blend = nullptr;
  // Opened before anything is painted, with an area that must hold the whole box. A box of 100 by
  // 20 turned by 90 degrees covers 20 by 100, so the bounds of the corners are taken instead of
  // Rect.
  if (FTransparency > 0) Blend = C->BeginBlending(Angle != 0 ? PolygonBounds(P, 4) : Rect, FTransparency);

  TChartBrush* B = Brush();
  // The shadow is a solid copy of the box, which would show through an unfilled one, so a clear
  // brush suppresses it. That test looks at the brush even when a gradient does the filling.
  if ((FShadow->HorizSize() != 0 || FShadow->VertSize() != 0) && FShadow->Color() != clNone &&
      B->Style() != bsClear && !C->IsTrue3D()) {
    int dx = FShadow->HorizSize(), dy = FShadow->VertSize();
    // A visible frame takes up part of the offset, so its width is added: sizes of 3 and a pen of
    // 2 shift the shadow by 5 each way.
    if (FShadow->LargerSize() > 0 && FPen->Visible()) {
      dx += FPen->Width();
      dy += FPen->Width();
    }
    // These settings are made on the canvas, not on the shape's own pen and brush. The fill and
    // frame steps below select theirs again, so they must stay after the shadow.
    C->Pen()->SetStyle(psClear);
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(FShadow->Color());
    const TRect SR = Shifted(Rect, dx, dy);
    TJovBlend* ShadowBlend = nullptr;
    if (FShadow->Transparency() > 0) {
      TRect BR = SR;
      if (Angle != 0) {
        TPoint SP[4];
        RotatedRectCorners(SR, SP, Angle);
        BR = PolygonBounds(SP, 4);
      }
      ShadowBlend = C->BeginBlending(BR, FShadow->Transparency());
    }
    DrawOutline(C, SR, Angle, Z);
    if (ShadowBlend) {
      // Closed before the box is painted, so that the shadow's transparency does not affect the
      // box.
      C->EndBlending(ShadowBlend);
      // The canvas remembers only the last transparency: the box's own blend must mix
      // at the box's transparency, not at the shadow's.
      if (Blend) C->EndBlending(C->BeginBlending(TRect(), FTransparency));
    }
  }

  if (FGradient && FGradient->Visible()) {
    if (Angle < 1)
      FGradient->PaintRect(C, Rect, FShapeStyle == fosRoundRectangle ? RoundCornerSize : 0);
    else
      FGradient->PaintPolygon(C, P);
    // The outline drawn next would otherwise fill its inside and cover the gradient.
    C->Brush()->SetStyle(bsClear);
  } else {
    C->SelectBrush(B, FColor);
  }

  C->SelectPen(FPen);
  DrawOutline(C, Rect, Angle, Z);

  if (Angle == 0) {
    TRect R = Rect;
    DrawBevelCut(C, FBevel, R, 0, FBevelWidth);
  }

  // Closed only now, so that shadow, fill, frame and bevel are all mixed at the box's
  // transparency.
  if (Blend) C->EndBlending(Blend);
}

// TJovShape.

TJovShape::TJovShape(TCustomJovPanel* Panel, QObject* parent) : TJovCustomShape(Panel, parent) {}
