// Framed shapes: the brush-and-pen base that the series pointer shares, and the framed
// box behind titles, the legend, walls, marks and annotations, with its colour, font,
// gradient, drop shadow, bevel and transparency, drawn as a plain, rounded or rotated
// rectangle on the owning panel's canvas.
#pragma once

#include "ExtCtrls.h"
#include "JoCanvas.h"

class TCustomJovPanel;
class TFiler;
class TReader;

namespace JoShapesEnums {
Q_NAMESPACE
enum TChartObjectShapeStyle : int { fosRectangle, fosRoundRectangle };
Q_ENUM_NS(TChartObjectShapeStyle)
}  // namespace JoShapesEnums
using namespace JoShapesEnums;

// Class references of the shapes' brush and gradient: they make a new object of the
// class with the given change notification.
using TChartBrushClass = TChartBrush* (*)(TNotifyEvent OnChangeEvent);
using TJovGradientClass = TJovGradient* (*)(TNotifyEvent OnChangeEvent);
template <class T>
TChartBrush* NewShapeBrush(TNotifyEvent OnChangeEvent) {
  return new T(std::move(OnChangeEvent));
}
template <class T>
TJovGradient* NewShapeGradient(TNotifyEvent OnChangeEvent) {
  return new T(std::move(OnChangeEvent));
}

// The corners (top-left, top-right, bottom-right, bottom-left) of Rect turned by Angle
// degrees around its centre.
void RotatedRectCorners(const TRect& Rect, TPoint (&Points)[4], int Angle);

// Brush, pen and visibility of anything that belongs to a panel. Subclasses publish
// what they show of it.
class TJovCustomShapeBrushPen : public TPersistent {
  Q_OBJECT
 public:
  explicit TJovCustomShapeBrushPen(QObject* parent = nullptr);
  ~TJovCustomShapeBrushPen() override;
  void Assign(TPersistent* Source) override;

  TCustomJovPanel* ParentPanel() const { return FParent; }
  virtual void SetParentPanel(TCustomJovPanel* Value) { FParent = Value; }
  // The class of Brush; the brush is made through it on first use.
  virtual TChartBrushClass GetShapeBrushClass() const { return &NewShapeBrush<TChartBrush>; }
  // Invalidates the owning panel, when there is one.
  void Repaint();

  TChartBrush* Brush() const;
  void SetBrush(TChartBrush* Value) { Brush()->Assign(Value); }
  TChartPen* Pen() const { return FPen; }
  void SetPen(TChartPen* Value) { FPen->Assign(Value); }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  Q_INVOKABLE bool IsVisibleStored() const { return !FVisible; }

 protected:
  TCustomJovPanel* FParent = nullptr;
  mutable TChartBrush* FBrush = nullptr;
  TChartPen* FPen;
  bool FVisible = true;
};

// The framed box: fill colour or gradient, frame, font, drop shadow, bevel and
// transparency.
class TJovCustomShape : public TJovCustomShapeBrushPen {
  Q_OBJECT
 public:
  explicit TJovCustomShape(TCustomJovPanel* Panel = nullptr, QObject* parent = nullptr);
  ~TJovCustomShape() override;
  void Assign(TPersistent* Source) override;

  // The class of Gradient; the gradient is made through it on first use.
  virtual TJovGradientClass GetShapeGradientClass() const { return &NewShapeGradient<TJovGradient>; }

  TBevelCut Bevel() const { return FBevel; }
  void SetBevel(TBevelCut Value);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  TJovFont* Font() const { return FFont; }
  void SetFont(TJovFont* Value) { FFont->Assign(Value); }
  // Created on first read; nullptr frees it, another gradient is copied.
  TJovGradient* Gradient();
  void SetGradient(TJovGradient* Value);
  bool HasGradient() const { return FGradient != nullptr; }
  TJovShadow* Shadow() const { return FShadow; }
  void SetShadow(TJovShadow* Value) { FShadow->Assign(Value); }
  TChartObjectShapeStyle ShapeStyle() const { return FShapeStyle; }
  void SetShapeStyle(TChartObjectShapeStyle Value);
  // Percent 0..100 of the whole box.
  TJovTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TJovTransparency Value);
  // A transparent box is not drawn at all.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  const TRect& ShapeRect() const { return FShapeRect; }
  void SetShapeRect(const TRect& Value) { FShapeRect = Value; }

  // DrawRectRotated(ShapeRect, 0, 0).
  void DrawInBounds() { DrawRectRotated(FShapeRect, 0, 0); }
  // Shadow, fill, frame and (unrotated) bevel of Rect turned by Angle degrees, at depth
  // Z on a hardware-3D canvas.
  void DrawRectRotated(const TRect& Rect, int Angle = 0, int Z = 0);

  Q_INVOKABLE bool IsBevelStored() const { return FBevel != bvNone; }
  Q_INVOKABLE bool IsBevelWidthStored() const { return FBevelWidth != 2; }
  Q_INVOKABLE bool IsColorStored() const { return FColor != clWhite; }
  Q_INVOKABLE bool IsGradientStored() const { return FGradient != nullptr; }
  Q_INVOKABLE bool IsShapeStyleStored() const { return FShapeStyle != fosRectangle; }
  Q_INVOKABLE bool IsTransparencyStored() const { return FTransparency != 0; }
  Q_INVOKABLE bool IsTransparentStored() const { return FTransparent; }

 protected:
  // The legacy "ShadowColor" and "ShadowSize", read into Shadow and never written.
  void DefineProperties(TFiler* Filer) override;
  // The outline of R: rectangle (at depth Z in hardware 3D), rounded rectangle, or the
  // rotated polygon for Angle >= 1.
  void DrawOutline(TCanvas3D* Canvas, const TRect& R, int Angle, int Z);

  TBevelCut FBevel = bvNone;
  int FBevelWidth = 2;
  TColor FColor = clWhite;
  TJovFont* FFont;
  TJovGradient* FGradient = nullptr;
  TJovShadow* FShadow;
  TChartObjectShapeStyle FShapeStyle = fosRectangle;
  TJovTransparency FTransparency = 0;
  bool FTransparent = false;
  TRect FShapeRect;

 private:
  void ReadShadowColor(TReader* Reader);
  void ReadShadowSize(TReader* Reader);
};

// The published framed shape.
class TJovShape : public TJovCustomShape {
  Q_OBJECT
  Q_PROPERTY(ExtCtrlsEnums::TBevelCut Bevel READ Bevel WRITE SetBevel)
  Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(TJovFont* Font READ Font WRITE SetFont)
  Q_PROPERTY(TJovGradient* Gradient READ Gradient WRITE SetGradient)
  Q_PROPERTY(TJovShadow* Shadow READ Shadow WRITE SetShadow)
  Q_PROPERTY(JoShapesEnums::TChartObjectShapeStyle ShapeStyle READ ShapeStyle WRITE SetShapeStyle)
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_CLASSINFO("default:Bevel", "bvNone")
  Q_CLASSINFO("default:BevelWidth", "2")
  Q_CLASSINFO("default:Color", "clWhite")
  Q_CLASSINFO("default:ShapeStyle", "fosRectangle")
  Q_CLASSINFO("default:Transparent", "false")
 public:
  explicit TJovShape(TCustomJovPanel* Panel = nullptr, QObject* parent = nullptr);
};
