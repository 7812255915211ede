// The extended panel: zoom settings and their pen and brush, the background (panel
// shadow, colour or gradient), the back image in its three modes, the inverting zoom
// rectangle drawn into the off-screen buffer, and the legacy zoom stream properties.
#include <QRegion>

#include "JovProcs.h"

// ---- Zoom pen, brush and settings ----

TJovZoomPen::TJovZoomPen(TNotifyEvent OnChangeEvent, QObject* parent)
    : TChartPen(std::move(OnChangeEvent), parent) {
  InitDefaults(clWhite, 1, psSolid, true);
}

TJovZoomBrush::TJovZoomBrush(TNotifyEvent OnChangeEvent, QObject* parent)
    : TChartBrush(std::move(OnChangeEvent), parent) {
  // With a clear style the zoom rectangle starts as an outline only; DrawZoomRectangle tests for
  // this style when it picks the background mode.
  SetColor(clWhite);
  SetStyle(bsClear);
}

TJovZoom::TJovZoom(QObject* parent) : TZoomPanning(parent) {}

TJovZoom::~TJovZoom() {
  delete FBrush;
  delete FPen;
}

// Created on first use, so merely calling this getter allocates a brush. Code that must not create
// one reads FBrush directly, as Assign does with its source.
TJovZoomBrush* TJovZoom::Brush() {
  if (!FBrush) FBrush = new TJovZoomBrush(nullptr, this);
  return FBrush;
}

// Null deletes the brush, which leaves pointers obtained earlier from Brush() dangling. A non-null
// value is copied from, and the caller keeps ownership of it.
void TJovZoom::SetBrush(TJovZoomBrush* Value) {
  if (!Value) {
    delete FBrush;
    FBrush = nullptr;
  } else {
    Brush()->Assign(Value);
  }
}

TJovZoomPen* TJovZoom::Pen() {
  if (!FPen) FPen = new TJovZoomPen(nullptr, this);
  return FPen;
}

void TJovZoom::SetPen(TJovZoomPen* Value) {
  if (!Value) {
    delete FPen;
    FPen = nullptr;
  } else {
    Pen()->Assign(Value);
  }
}

// A source of another type goes to the base class. For a TJovZoom, the raw FBrush and FPen are
// passed on, so a source without a pen or brush removes this object's one too, and nothing gets
// created in the source.
void TJovZoom::Assign(TPersistent* Source) {
  auto* S = qobject_cast<TJovZoom*>(Source);
  if (!S) {
    TZoomPanning::Assign(Source);
    return;
  }
  FAllow = S->FAllow;
  FAnimated = S->FAnimated;
  FAnimatedSteps = S->FAnimatedSteps;
  SetBrush(S->FBrush);
  FDirection = S->FDirection;
  FKeyShift = S->FKeyShift;
  FMouseButton = S->FMouseButton;
  SetPen(S->FPen);
}

// ---- TCustomJovPanelExtended ----

TCustomJovPanelExtended::TCustomJovPanelExtended(TComponent* AOwner) : TCustomJovPanel(AOwner) {
  FZoom = new TJovZoom(this);
}

TCustomJovPanelExtended::~TCustomJovPanelExtended() {
  delete FZoom;
  delete FGradient;
  FGradient = nullptr;
  delete FBackImage;
  FBackImage = nullptr;
}

// The image and gradient go through their setters, so null in the source deletes the local object.
// The base Assign runs last, whatever the source type.
void TCustomJovPanelExtended::Assign(TPersistent* Source) {
  if (auto* S = qobject_cast<TCustomJovPanelExtended*>(Source)) {
    SetBackImage(S->FBackImage);
    FBackImageInside = S->FBackImageInside;
    FBackImageMode = S->FBackImageMode;
    SetGradient(S->FGradient);
    FAllowPanning = S->FAllowPanning;
    FZoom->Assign(S->FZoom);
  }
  TCustomJovPanel::Assign(Source);
}

// The change handler is attached at creation. SetBackImage relies on it, since its copying branch
// does not call Invalidate itself.
TPicture* TCustomJovPanelExtended::BackImage() {
  if (!FBackImage) {
    FBackImage = new TPicture(this);
    FBackImage->OnChange = [this](TObject* Sender) { SubObjectChanged(Sender); };
  }
  return FBackImage;
}

void TCustomJovPanelExtended::SetBackImage(TPicture* Value) {
  if (!Value) {
    if (!FBackImage) return;
    delete FBackImage;
    FBackImage = nullptr;
    Invalidate();
  } else {
    BackImage()->Assign(Value);
  }
}

// A picture object can exist without a graphic, so both are tested. Methods that dereference
// Graphic() check this first.
bool TCustomJovPanelExtended::HasBackImage() const { return FBackImage && FBackImage->Graphic(); }

void TCustomJovPanelExtended::SetBackImageMode(TJovBackImageMode Value) {
  if (FBackImageMode == Value) return;
  FBackImageMode = Value;
  Invalidate();
}

bool TCustomJovPanelExtended::BackImageTransp() const {
  return HasBackImage() && FBackImage->Graphic()->Transparent();
}

void TCustomJovPanelExtended::SetBackImageTransp(bool Value) {
  if (!HasBackImage() || FBackImage->Graphic()->Transparent() == Value) return;
  FBackImage->Graphic()->SetTransparent(Value);
  Invalidate();
}

TJovGradient* TCustomJovPanelExtended::Gradient() {
  if (!FGradient) FGradient = new TJovGradient([this](TObject* Sender) { SubObjectChanged(Sender); }, this);
  return FGradient;
}

void TCustomJovPanelExtended::SetGradient(TJovGradient* Value) {
  if (!Value) {
    if (!FGradient) return;
    delete FGradient;
    FGradient = nullptr;
    Invalidate();
  } else {
    Gradient()->Assign(Value);
  }
}

// True as soon as Gradient() has been called once, even if nothing in the gradient was changed.
bool TCustomJovPanelExtended::IsGradientStored() const { return FGradient != nullptr; }

// These entries have a reader but a null writer and no data to store, so the old names are
// accepted on loading and never saved.
void TCustomJovPanelExtended::DefineProperties(TFiler* Filer) {
  TCustomJovPanel::DefineProperties(Filer);
  // Zoom settings of older streams; written back under Zoom.
  Filer->DefineProperty(
      "AllowZoom", [this](TReader* R) { FZoom->SetAllow(R->ReadBoolean()); }, nullptr, false);
  Filer->DefineProperty(
      "AnimatedZoom", [this](TReader* R) { FZoom->SetAnimated(R->ReadBoolean()); }, nullptr, false);
  Filer->DefineProperty(
      "AnimatedZoomSteps", [this](TReader* R) { FZoom->SetAnimatedSteps(R->ReadInteger()); }, nullptr, false);
}

// ---- Background ----

void TCustomJovPanelExtended::DrawBackground(const TRect& ARect) {
  TRect Rect = ARect;
  TJovShadow* S = Shadow();
  if (S->HorizSize() != 0 || S->VertSize() != 0) {
    // The whole area first gets the parent's colour, so the strips beside the shadow blend with
    // the surroundings. The panel then shrinks: a width of 400 with a horizontal shadow of 3
    // leaves 397 for the fill, image and bevels.
    const TColor Back = Parent() ? Parent()->Color() : Color();
    Canvas()->Brush()->SetStyle(bsSolid);
    Canvas()->Brush()->SetColor(Back);
    Canvas()->EraseBackground(Rect);
    Rect.Right -= S->HorizSize();
    Rect.Bottom -= S->VertSize();
    S->DrawRectShadow(Canvas(), Rect);
  }
  FillBackground(Rect);
  if (HasBackImage() && !FBackImageInside) DrawBackImage(Rect, 0);
  // Bevels come after the fill and image, which would otherwise paint over them.
  if (!Canvas()->IsTrue3D()) DrawBorderAndBevels(Rect);
}

void TCustomJovPanelExtended::FillBackground(const TRect& Rect) {
  // A visible gradient replaces the flat colour and returns before the printing and clNone tests,
  // so those govern the colour only.
  if (FGradient && FGradient->Visible()) {
    FGradient->PaintRect(Canvas(), Rect);
    return;
  }
  if ((Printing() && !PrintBackground) || Color() == clNone) return;
  Canvas()->Brush()->SetStyle(bsSolid);
  Canvas()->Brush()->SetColor(Color());
  Canvas()->EraseBackground(Rect);
}

void TCustomJovPanelExtended::DrawBackImage(const TRect& ARect, int Z) {
  if (!HasBackImage()) return;
  TCanvas3D* C = Canvas();
  TGraphic* G = FBackImage->Graphic();
  const bool Ortho = View3DOptions()->Orthogonal();
  if (FBackImageMode == pbmStretch) {
    if (Z < 1) {
      C->StretchGraphic(ARect, G);
    } else if (Ortho) {
      TRect R = C->ProjectRect(ARect, Z);
      if (!View3D()) ++R.Top;
      C->StretchGraphic(R, G);
    } else {
      C->StretchGraphicAtZ(ARect, G, Z);
    }
    return;
  }

  // Tiles and oversized centred images can extend past the rectangle; clipping cuts them off and
  // must be removed again at the end.
  const bool Clip = CanClip();
  if (Clip) {
    if (Z != 0)
      C->ClipToCube(ARect, 0, ProjectionDepth());
    else
      C->ClipToRect(ARect);
  }
  TRect R = ARect;
  if (Z > 0 && Ortho) R = C->ProjectRect(R, Z);
  const int W = G->Width(), H = G->Height();
  if (FBackImageMode == pbmTile) {
    // A zero width or height would keep the loop step at zero and never finish. With an area 250
    // wide and tiles of 100, columns start at 0, 100 and 200, and the last overruns by 50.
    if (W > 0 && H > 0) {
      for (int y = 0; y < R.Height(); y += H)
        for (int x = 0; x < R.Width(); x += W) {
          const int X = R.Left + x, Y = R.Top + y;
          if (Z > 0 && !Ortho)
            C->StretchGraphicAtZ(Bounds(X, Y, W, H), G, Z);
          else
            C->DrawGraphic(X, Y, G);
        }
    }
  } else {
    // The centred image may not cover the area, so the background is filled first. An area 400
    // wide and an image of 100 give an offset of 150; an image wider than the area gives a
    // negative offset and is cropped on both sides.
    FillBackground(R);
    const int X = R.Left + (R.Width() - W) / 2, Y = R.Top + (R.Height() - H) / 2;
    if (Z >= 1 && !Ortho) {
      const TPoint P = C->ProjectPoint(X, Y, Z);
      C->DrawGraphic(P.X, P.Y, G);
    } else {
      C->DrawGraphic(X, Y, G);
    }
  }
  if (Clip) C->RemoveClipping();
}

// ---- Zoom rectangle ----

void TCustomJovPanelExtended::DrawZoomRectangle() {
  TCanvas3D* C = Canvas();
  const TColor Back = ColorToRGB(GetEffectiveBackColor());
  // Not-xor drawing yields NOT(pixel XOR pen). Mixing the complement of the background into the
  // pen cancels the background out: on C0C0C0 the complement is 3F3F3F, a white pen becomes
  // C0C0C0, and the result on the background is white again.
  const int Invert = 0xFFFFFF - (Back.Value & 0xFFFFFF);
  // Asked before Brush() is called, because that getter would create a brush.
  const bool HasBrush = FZoom->HasBrush();
  if (HasBrush) {
    TJovZoomBrush* B = FZoom->Brush();
    SetCanvasBrush(TColor((ColorToRGB(B->Color()).Value & 0xFFFFFF) ^ Invert), B, Back);
  } else {
    C->Brush()->SetStyle(bsClear);
  }
  TJovZoomPen* Pen = FZoom->Pen();
  Pen->SetMode(pmNotXor);
  C->SelectPenColor(Pen, TColor((ColorToRGB(Pen->Color()).Value & 0xFFFFFF) ^ Invert));
  if (!HasBrush || FZoom->Brush()->Style() == bsClear) C->SetBackgroundMode(cbmTransparent);
  C->DrawRectangle(FZoom->X0, FZoom->Y0, FZoom->X1, FZoom->Y1);
}

// Drawing the same rectangle twice with the not-xor pen restores the pixels, so one call shows it
// and the next erases it. The corners must therefore stay unchanged until the old rectangle has
// been erased.
void TCustomJovPanelExtended::ToggleZoomRectangle() {
  auto* C = dynamic_cast<TJovCanvas3D*>(Canvas());
  TCanvas* BufferCanvas = C ? C->CleanBufferCanvas() : nullptr;
  if (!BufferCanvas) {
    // Nothing clean to draw into: the drawing order draws the rectangle of the drag.
    Invalidate();
    return;
  }
  TCanvas* Attached = C->ReferenceCanvas();
  // DrawZoomRectangle paints through Canvas(), so that canvas is pointed at the buffer for the
  // call and then returned to its former target.
  C->AttachCanvas(BufferCanvas);
  DrawZoomRectangle();
  C->AttachCanvas(Attached);
  BufferCanvas->EndPaint();
  // Shown from the buffer, which stays clean.
  TCustomPanelNoCaption::Invalidate();
}

void TCustomJovPanelExtended::UndoZoom() {
  // The handler runs while FZoomed still has its old value; the flag is cleared only afterwards.
  if (OnUndoZoom) OnUndoZoom(this);
  Invalidate();
  FZoomed = false;
}
