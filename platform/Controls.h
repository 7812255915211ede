// The platform's controls: mouse buttons, shift states, cursors, virtual-key codes,
// TControl with its own geometry and a QWidget peer, TWinControl with child controls
// and alignment, and TCustomControl, which paints through a canvas bound to the peer.
//
// A control exists and draws without any widget: Width and Height are then its own and
// Invalidate shows nothing. The peer is created when the control gets a parent (a
// TWinControl or a plain QWidget) or when Widget() is asked for; it is kept in sync
// both ways (SetBounds moves it, a layout resizing it updates the bounds and calls
// Resize) and forwards paint, mouse, wheel, keyboard, enter and leave to the control.
// Peers paint opaquely (no system background erase) so that an unchanged repaint costs
// no more than what Paint draws. Deleting the control deletes its peer; a peer deleted
// with its parent widget leaves the control alive and without a peer.
#pragma once

#include <QFlags>
#include <QPointer>
#include <QString>
#include <functional>

#include "Classes.h"
#include "Graphics.h"
#include "Types.h"

class QWidget;
class TWinControl;
class TControlPeer;

namespace ControlsEnums {
Q_NAMESPACE
enum TMouseButton : int { mbLeft, mbRight, mbMiddle };
Q_ENUM_NS(TMouseButton)
enum TShiftStateValue : int {
  ssShift = 0x01,
  ssAlt = 0x02,
  ssCtrl = 0x04,
  ssLeft = 0x08,
  ssRight = 0x10,
  ssMiddle = 0x20,
  ssDouble = 0x40
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateValue)
Q_FLAG_NS(TShiftState)
enum TAlign : int { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)
enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)
enum TControlStyleValue : int {
  csAcceptsControls = 0x01,
  csCaptureMouse = 0x02,
  csClickEvents = 0x04,
  csSetCaption = 0x08,
  csOpaque = 0x10,
  csDoubleClicks = 0x20
};
Q_DECLARE_FLAGS(TControlStyle, TControlStyleValue)
Q_FLAG_NS(TControlStyle)
}  // namespace ControlsEnums
using namespace ControlsEnums;
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlsEnums::TShiftState)
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlsEnums::TControlStyle)

// Cursor numbers: the built-in ones are negative, custom ones (TScreen::SetCursors) positive.
using TCursor = int;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSize = -22,
                  crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10,
                  crHourGlass = -11, crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15,
                  crMultiDrag = -16, crSQLWait = -17, crNo = -18, crAppStart = -19, crHelp = -20,
                  crHandPoint = -21, crSizeAll = -22;

// Virtual-key codes of key events. Letters and digits are their upper-case ASCII codes.
constexpr Word VK_BACK = 8, VK_TAB = 9, VK_CLEAR = 12, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17,
               VK_MENU = 18, VK_PAUSE = 19, VK_CAPITAL = 20, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33,
               VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
               VK_SNAPSHOT = 44, VK_INSERT = 45, VK_DELETE = 46, VK_HELP = 47, VK_LWIN = 91, VK_RWIN = 92,
               VK_APPS = 93, VK_NUMPAD0 = 96, VK_MULTIPLY = 106, VK_ADD = 107, VK_SEPARATOR = 108,
               VK_SUBTRACT = 109, VK_DECIMAL = 110, VK_DIVIDE = 111, VK_F1 = 112, VK_F24 = 135,
               VK_NUMLOCK = 144, VK_SCROLL = 145;

// The virtual-key code of a Qt key (0 when it has none).
Word QtKeyToVirtualKey(int QtKey, Qt::KeyboardModifiers Modifiers);
// Keyboard modifiers and held mouse buttons as a shift state.
TShiftState QtToShiftState(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons);

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent =
    std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;

// Window creation parameters; of the extended styles only WS_EX_TRANSPARENT has an
// effect: the peer then lets its parent show through where it does not paint.
constexpr Cardinal WS_EX_TRANSPARENT = 0x20;
struct TCreateParams {
  Cardinal Style = 0;
  Cardinal ExStyle = 0;
};

// The mouse: its position on the screen.
class TMouse {
 public:
  TPoint CursorPos() const;
  void SetCursorPos(TPoint P);
};
TMouse* Mouse();

class TControl : public TComponent {
  Q_OBJECT
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(int Top READ Top WRITE SetTop)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(ControlsEnums::TAlign Align READ Align WRITE SetAlign)
  Q_CLASSINFO("default:Align", "alNone")
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("default:Color", "clWindow")
  Q_PROPERTY(int Cursor READ Cursor WRITE SetCursor)
  Q_CLASSINFO("default:Cursor", "0")
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_CLASSINFO("default:Enabled", "true")
  Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
  Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_CLASSINFO("default:ShowHint", "false")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default:Visible", "true")

 public:
  Q_INVOKABLE explicit TControl(TComponent* AOwner);
  ~TControl() override;

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  // Negative sizes become 0. A change of size calls Resize (not while loading).
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }
  virtual TRect ClientRect() const { return Rect(0, 0, FWidth, FHeight); }
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }

  TWinControl* Parent() const { return FParent; }
  // The peer becomes a child of the parent's peer.
  virtual void SetParent(TWinControl* AParent);
  // A plain Qt widget as the parent (a form, a layout's widget); nullptr makes the peer
  // a top-level widget again.
  void SetParentWidget(QWidget* AParent);
  // The widget the peer lives in: the parent's peer or a plain widget.
  QWidget* ParentWidget() const;
  // Whether the control sits in a window (a parent control or a parent widget).
  bool HasParentWindow() const;
  bool HasParent() const override { return FParent != nullptr; }
  TComponent* GetParentComponent() const override;

  // The peer, created on request (top-level and hidden when there is no parent).
  QWidget* Widget();
  bool HandleAllocated() const { return FPeer != nullptr; }

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Value);
  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool Value);
  TColor Color() const { return FColor; }
  virtual void SetColor(TColor Value);
  TCursor Cursor() const { return FCursor; }
  virtual void SetCursor(TCursor Value);
  TFont* Font() const { return FFont; }
  void SetFont(TFont* Value) { FFont->Assign(Value); }
  // "Short|Long": the tool tip shows the short part.
  const QString& Hint() const { return FHint; }
  void SetHint(const QString& Value);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool Value);
  // The window text (the caption of panels and buttons).
  const QString& Caption() const { return FCaption; }
  virtual void SetCaption(const QString& Value);
  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }
  // A name change also renames the caption while it equals the name and csSetCaption is set.
  void SetName(const QString& NewName) override;

  // Invalidate asks the peer for a paint; Repaint and Update paint at once.
  virtual void Invalidate();
  virtual void Repaint();
  void Refresh() { Repaint(); }
  void Update();

  TPoint ScreenToClient(TPoint P) const;
  TPoint ClientToScreen(TPoint P) const;

  // The window's shape; an empty region means none (the whole rectangle).
  void SetWindowRegion(const TRegion& Region);
  const TRegion& WindowRegion() const { return FRegion; }

  // The handlers the peer calls; subclasses override them and call the inherited ones,
  // which fire the events.
  virtual void Paint() {}
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  // OnMouseWheel first; unless it handled the turn, one DoMouseWheelDown/Up per 120 of
  // accumulated delta. MousePos is in screen coordinates. True when handled.
  virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
  virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
  virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);
  virtual void KeyDown(Word& Key, TShiftState Shift);
  virtual void KeyUp(Word& Key, TShiftState Shift);
  virtual void KeyPress(QChar& Key);
  virtual void Click();
  virtual void DblClick();
  virtual void Resize();
  virtual void MouseEnter();
  virtual void MouseLeave();
  // Whether the arrow keys reach KeyDown (otherwise they go on to the parent).
  virtual bool WantsArrows() const { return false; }
  // The system colours changed.
  virtual void SysColorChange() {}

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TMouseWheelEvent OnMouseWheel;
  TMouseWheelUpDownEvent OnMouseWheelDown;
  TMouseWheelUpDownEvent OnMouseWheelUp;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnResize;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

 protected:
  // What the peer paints: erase, then Paint (TCustomControl binds its canvas around both).
  virtual void PaintWindow();
  // The background erase before Paint: fills the client area with Color (clNone: nothing).
  virtual void WMEraseBkgnd(TCanvas* ACanvas);
  virtual void CreateParams(TCreateParams& Params);
  // Applies CreateParams to the peer again (its attributes; the widget stays).
  void RecreateWnd();
  void Loaded() override;
  // Called when a property changed that a parent aligns on.
  void RequestAlign();
  virtual QWidget* CreatePeer(QWidget* ParentWidget);

 private:
  friend class TControlPeer;
  friend class TWinControl;
  void ApplyParamsToPeer();
  void PeerGeometryChanged(const QRect& Geometry);
  void PeerDestroyed() { FPeer = nullptr; }
  void PeerMouse(int Kind, TMouseButton Button, TShiftState Shift, int X, int Y);
  void UpdateToolTip();
  void UpdatePeerCursor();
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  QSize FDesignSize;
  TWinControl* FParent = nullptr;
  TControlPeer* FPeer = nullptr;
  TAlign FAlign = alNone;
  bool FVisible = true;
  bool FEnabled = true;
  bool FShowHint = false;
  bool FClicked = false;
  bool FSyncing = false;
  TColor FColor = clWindow;
  TCursor FCursor = crDefault;
  TFont* FFont;
  QString FHint;
  QString FCaption;
  TControlStyle FControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  TRegion FRegion;
  int FWheelAccumulator = 0;
};

// A control that holds child controls and can take the keyboard focus.
class TWinControl : public TControl {
  Q_OBJECT
  Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
  Q_CLASSINFO("default:TabStop", "false")
 public:
  Q_INVOKABLE explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  int ControlCount() const { return int(FControls.size()); }
  // Raises EListError "List index out of bounds (%d)".
  TControl* Controls(int Index) const;
  void InsertControl(TControl* AControl) { AControl->SetParent(this); }
  void RemoveControl(TControl* AControl);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool Value);
  bool Focused() const;
  bool CanFocus() const;
  void SetFocus();
  // Places the aligned children: top, bottom, left, right, then client.
  void Realign();
  void Resize() override;
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

 protected:
  // The area the aligned children share.
  virtual void AdjustClientRect(TRect& Rect) const { Q_UNUSED(Rect) }
  virtual void AlignControls(TControl* AControl, TRect& Rect);

 private:
  friend class TControl;
  QList<TControl*> FControls;
  bool FTabStop = false;
  bool FAligning = false;
};

// The control that W shows on screen; nullptr for any other widget.
TControl* FindControl(QWidget* W);

// A windowed control that paints itself: Canvas is bound to the peer during Paint.
class TCustomControl : public TWinControl {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;
  // The window canvas; it draws only while the peer paints.
  TCanvas* Canvas() const { return FCanvas; }

 protected:
  void PaintWindow() override;

 private:
  TCanvas* FCanvas;
};
