// The panel with its bevels, border band and caption, and the timer over QTimer.
#pragma once

#include "Controls.h"

class QTimer;

namespace ExtCtrlsEnums {
Q_NAMESPACE
enum TBevelCut : int { bvNone, bvLowered, bvRaised, bvSpace };
Q_ENUM_NS(TBevelCut)
}  // namespace ExtCtrlsEnums
using namespace ExtCtrlsEnums;
using TPanelBevel = TBevelCut;

// The classic 3D frame: Width rings of TopColor on the top and left edges and
// BottomColor on the bottom and right ones (the top-right and bottom-left corner pixels
// take BottomColor); Rect shrinks by Width on every side.
void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width);

// A panel: outer bevel, a band of BorderWidth in Color, inner bevel, the face in Color
// and the caption centred vertically with Alignment.
class TCustomPanel : public TCustomControl {
  Q_OBJECT
  Q_CLASSINFO("default:Color", "clBtnFace")
 public:
  Q_INVOKABLE explicit TCustomPanel(TComponent* AOwner);

  ControlsEnums::TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(ControlsEnums::TAlignment Value);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut Value);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut Value);
  int BevelWidth() const { return FBevelWidth; }
  // At least 1.
  void SetBevelWidth(int Value);
  int BorderWidth() const { return FBorderWidth; }
  // At least 0.
  void SetBorderWidth(int Value);

  void Paint() override;

 protected:
  // Children align inside the bevels and the border band.
  void AdjustClientRect(TRect& Rect) const override;

 private:
  ControlsEnums::TAlignment FAlignment = taCenter;
  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
};

class TPanel : public TCustomPanel {
  Q_OBJECT
  Q_PROPERTY(ControlsEnums::TAlignment Alignment READ Alignment WRITE SetAlignment)
  Q_CLASSINFO("default:Alignment", "taCenter")
  Q_PROPERTY(ExtCtrlsEnums::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
  Q_CLASSINFO("default:BevelInner", "bvNone")
  Q_PROPERTY(ExtCtrlsEnums::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
  Q_CLASSINFO("default:BevelOuter", "bvRaised")
  Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
  Q_CLASSINFO("default:BevelWidth", "1")
  Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
  Q_CLASSINFO("default:BorderWidth", "0")
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
 public:
  Q_INVOKABLE explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
};

// Fires OnTimer every Interval milliseconds while Enabled and Interval > 0.
class TTimer : public TComponent {
  Q_OBJECT
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_CLASSINFO("default:Enabled", "true")
  Q_PROPERTY(int Interval READ Interval WRITE SetInterval)
  Q_CLASSINFO("default:Interval", "1000")
 public:
  Q_INVOKABLE explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  int Interval() const { return FInterval; }
  void SetInterval(int Value);
  // Whether the underlying timer runs.
  bool Active() const;

  TNotifyEvent OnTimer;

 protected:
  void Loaded() override;

 private:
  void UpdateTimer();
  QTimer* FTimer;
  bool FEnabled = true;
  int FInterval = 1000;
};
