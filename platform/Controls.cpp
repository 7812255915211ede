// Controls and their QWidget peers: geometry kept in sync both ways, the peer's events
// turned into the controls' mouse, wheel, key, enter/leave and paint handlers, child
// alignment, and the window canvas of custom controls.
#include "Controls.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>
#include <QWidget>
#include <cstdlib>

#include "Forms.h"

// ---- Keys and shift states --------------------------------------------------------

Word QtKeyToVirtualKey(int QtKey, Qt::KeyboardModifiers Modifiers) {
  // Qt's codes for letters and digits are the ASCII codes of the capitals and digits, the same as
  // the virtual keys. Function keys run consecutively in both, so F5 is VK_F1 + 4.
  if (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) return Word(QtKey);
  if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9)
    return Modifiers.testFlag(Qt::KeypadModifier) ? Word(VK_NUMPAD0 + (QtKey - Qt::Key_0)) : Word(QtKey);
  if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24) return Word(VK_F1 + (QtKey - Qt::Key_F1));
  const bool keypad = Modifiers.testFlag(Qt::KeypadModifier);
  switch (QtKey) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; the Shift itself arrives through the shift state.
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Clear:
      return VK_CLEAR;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Pause:
      return VK_PAUSE;
    case Qt::Key_CapsLock:
      return VK_CAPITAL;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Print:
      return VK_SNAPSHOT;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    case Qt::Key_Help:
      return VK_HELP;
    case Qt::Key_Meta:
      return VK_LWIN;
    case Qt::Key_Menu:
      return VK_APPS;
    case Qt::Key_Asterisk:
      // Qt gives the keypad and main-row keys the same code here, and only the modifier tells them
      // apart.
      return keypad ? VK_MULTIPLY : Word(0);
    case Qt::Key_Plus:
      return keypad ? VK_ADD : Word(0xBB);
    case Qt::Key_Minus:
      return keypad ? VK_SUBTRACT : Word(0xBD);
    case Qt::Key_Period:
      return keypad ? VK_DECIMAL : Word(0xBE);
    case Qt::Key_Slash:
      return keypad ? VK_DIVIDE : Word(0xBF);
    case Qt::Key_Comma:
      return 0xBC;
    case Qt::Key_NumLock:
      return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
      return VK_SCROLL;
    default:
      // For 0 the peer skips KeyDown and KeyUp, but on a press the key's text can still reach
      // KeyPress.
      return 0;
  }
}

// The button bits are those held at the time of the event. Qt leaves the button just released out
// of them, so a MouseUp handler finds it in Button, not in Shift.
TShiftState QtToShiftState(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
  TShiftState S;
  if (Modifiers.testFlag(Qt::ShiftModifier)) S |= ssShift;
  if (Modifiers.testFlag(Qt::AltModifier)) S |= ssAlt;
  if (Modifiers.testFlag(Qt::ControlModifier)) S |= ssCtrl;
  if (Buttons.testFlag(Qt::LeftButton)) S |= ssLeft;
  if (Buttons.testFlag(Qt::RightButton)) S |= ssRight;
  if (Buttons.testFlag(Qt::MiddleButton)) S |= ssMiddle;
  return S;
}

TPoint TMouse::CursorPos() const {
  const QPoint P = QCursor::pos();
  return {P.x(), P.y()};
}

void TMouse::SetCursorPos(TPoint P) { QCursor::setPos(P.X, P.Y); }

// Created at the first call and shared by all callers, who must not delete it.
TMouse* Mouse() {
  static TMouse M;
  return &M;
}

// ---- The peer ---------------------------------------------------------------------

namespace {
enum { mkDown, mkUp, mkDouble };

// Returns false for other buttons and leaves Button unset, and the peer then drops the event.
bool MouseButtonOf(Qt::MouseButton B, TMouseButton& Button) {
  switch (B) {
    case Qt::LeftButton:
      Button = mbLeft;
      return true;
    case Qt::RightButton:
      Button = mbRight;
      return true;
    case Qt::MiddleButton:
      Button = mbMiddle;
      return true;
    default:
      return false;
  }
}
}  // namespace

// The widget behind a control, handing Qt's events to it. Either side may go first: the control
// calls Detach before it deletes the peer, and a peer that Qt deletes tells its control through
// PeerDestroyed. FControl can therefore be null, and the handlers test it.
class TControlPeer : public QWidget {
 public:
  TControlPeer(TControl* AControl, QWidget* AParent) : QWidget(AParent), FControl(AControl) {
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
  }
  ~TControlPeer() override {
    if (FControl) FControl->PeerDestroyed();
  }
  void Detach() { FControl = nullptr; }
  TControl* Control() const { return FControl; }
  // Inside one of its own events the peer must outlive the call.
  bool Dispatching() const { return FDepth > 0; }
  // Every handler below runs the control's code through ShowingExceptions: what that
  // raises is shown from here and never unwinds through QWidget::event, Qt's frames.
  bool event(QEvent* E) override {
    // Counts nested events and counts down on every way out. The destructor touches the peer's own
    // field, so the peer has to exist until the event returns.
    struct Depth {
      int& D;
      ~Depth() { --D; }
    } depth{++FDepth};
    return QWidget::event(E);
  }
  QSize sizeHint() const override {
    // Offers layouts the size last given to SetBounds, not the size a layout has since imposed.
    return FControl && FControl->FDesignSize.isValid() ? FControl->FDesignSize : QWidget::sizeHint();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (FControl)
      ShowingExceptions(
          this, [&] { FControl->PaintWindow(); }, true);
  }
  void resizeEvent(QResizeEvent*) override {
    // geometry() is relative to the parent widget, as the control's Left and Top are, and carries
    // position and size together.
    if (FControl) ShowingExceptions(this, [&] { FControl->PeerGeometryChanged(geometry()); });
  }
  void moveEvent(QMoveEvent*) override {
    if (FControl) ShowingExceptions(this, [&] { FControl->PeerGeometryChanged(geometry()); });
  }
  void mousePressEvent(QMouseEvent* E) override { Mouse(E, mkDown); }
  void mouseReleaseEvent(QMouseEvent* E) override { Mouse(E, mkUp); }
  void mouseDoubleClickEvent(QMouseEvent* E) override { Mouse(E, mkDouble); }
  void mouseMoveEvent(QMouseEvent* E) override {
    if (!FControl) return;
    const QPoint P = E->position().toPoint();
    ShowingExceptions(
        this, [&] { FControl->MouseMove(QtToShiftState(E->modifiers(), E->buttons()), P.x(), P.y()); });
  }
  void wheelEvent(QWheelEvent* E) override {
    if (!FControl) return;
    // A purely horizontal turn is treated as a vertical one.
    const int delta = E->angleDelta().y() != 0 ? E->angleDelta().y() : E->angleDelta().x();
    const QPoint G = E->globalPosition().toPoint();
    // The handler may destroy this widget. The pointer then turns null, and the event is left
    // alone.
    QPointer<TControlPeer> self(this);
    bool handled = true;  // a failed turn goes no further
    ShowingExceptions(this, [&] {
      handled =
          FControl->DoMouseWheel(QtToShiftState(E->modifiers(), E->buttons()), delta, TPoint(G.x(), G.y()));
    });
    // Unhandled turns go on to the parent, as they did on the platform.
    if (self) E->setAccepted(handled);
  }
  void keyPressEvent(QKeyEvent* E) override { Key(E, true); }
  void keyReleaseEvent(QKeyEvent* E) override { Key(E, false); }
  void enterEvent(QEnterEvent*) override {
    if (FControl) ShowingExceptions(this, [&] { FControl->MouseEnter(); });
  }
  void leaveEvent(QEvent*) override {
    if (FControl) ShowingExceptions(this, [&] { FControl->MouseLeave(); });
  }
  void changeEvent(QEvent* E) override {
    if (FControl && (E->type() == QEvent::PaletteChange || E->type() == QEvent::StyleChange))
      ShowingExceptions(this, [&] { FControl->SysColorChange(); });
    QWidget::changeEvent(E);
  }

 private:
  void Mouse(QMouseEvent* E, int Kind) {
    TMouseButton button;
    if (!FControl || !MouseButtonOf(E->button(), button)) return;
    const QPoint P = E->position().toPoint();
    ShowingExceptions(this, [&] {
      FControl->PeerMouse(Kind, button, QtToShiftState(E->modifiers(), E->buttons()), P.x(), P.y());
    });
  }
  void Key(QKeyEvent* E, bool Down) {
    if (!FControl) return;
    Word key = QtKeyToVirtualKey(E->key(), E->modifiers());
    // Relies on the four arrow codes being consecutive, from left through up and right to down.
    const bool arrow = key >= VK_LEFT && key <= VK_DOWN;
    // A control that does not want arrows never sees them; the ignored event goes on to the parent
    // widget.
    if (arrow && !FControl->WantsArrows()) {
      E->ignore();
      return;
    }
    const TShiftState shift = QtToShiftState(E->modifiers(), Qt::NoButton);
    QPointer<TControlPeer> self(this);
    bool consumed = true;  // a key whose handler failed goes no further
    ShowingExceptions(this, [&] {
      consumed = false;
      if (key != 0) {
        if (Down)
          FControl->KeyDown(key, shift);
        else
          FControl->KeyUp(key, shift);
        // KeyDown and KeyUp take the key by reference, and a handler marks it as used by setting
        // it to 0.
        consumed = key == 0;
      }
      // Only a press that KeyDown left unused goes on to KeyPress, with the first character of its
      // text. The pointers are tested again because KeyDown may have destroyed the control.
      if (self && FControl && Down && !consumed && !E->text().isEmpty()) {
        QChar ch = E->text().at(0);
        FControl->KeyPress(ch);
        consumed = ch.isNull();
      }
    });
    // Keys the control leaves alone go on to the parent (a dialog's Escape, Return).
    if (self) E->setAccepted(consumed);
  }
  TControl* FControl;
  int FDepth = 0;
};

// Gives null for a null widget, for one that is not a peer, and for a peer whose control is gone.
TControl* FindControl(QWidget* W) {
  auto* peer = dynamic_cast<TControlPeer*>(W);
  return peer ? peer->Control() : nullptr;
}

// ---- TControl ---------------------------------------------------------------------

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(new TFont(this)) {
  // A change inside the font object does not pass through the control, so this callback requests
  // the repaint.
  FFont->OnChange = [this](TObject*) { Invalidate(); };
}

TControl::~TControl() {
  // Leaves the parent first, so that its list holds no dead pointer.
  if (FParent) FParent->RemoveControl(this);
  if (FPeer) {
    // Detached before deletion, or the peer's destructor would call back into this half-destroyed
    // control.
    FPeer->Detach();
    // When the control is destroyed from one of its peer's own events, deleting the peer now would
    // pull it from under the running handler. It is hidden and deleted once control is back in the
    // event loop.
    if (FPeer->Dispatching()) {
      FPeer->hide();
      FPeer->deleteLater();
    } else {
      delete FPeer;
    }
    FPeer = nullptr;
  }
}

TComponent* TControl::GetParentComponent() const { return FParent; }

// Moves the control and then its peer; negative sizes become 0. A call that changes nothing ends
// early, so Resize runs only on a real change of size.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  AWidth = std::max(AWidth, 0);
  AHeight = std::max(AHeight, 0);
  // Recorded even if the bounds are unchanged: a layout may have altered FWidth and FHeight
  // through PeerGeometryChanged, which leaves the design size alone.
  FDesignSize = QSize(AWidth, AHeight);
  const bool sized = AWidth != FWidth || AHeight != FHeight;
  if (!sized && ALeft == FLeft && ATop == FTop) return;
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  if (FPeer) {
    // setGeometry can send move and resize events at once. The flag makes PeerGeometryChanged
    // ignore them, so Resize is not called a second time.
    FSyncing = true;
    FPeer->setGeometry(FLeft, FTop, FWidth, FHeight);
    FPeer->updateGeometry();
    FSyncing = false;
  }
  if (sized && !ComponentState().testFlag(csLoading)) Resize();
  // The new size may shift the aligned siblings. When the call comes from AlignControls itself,
  // FAligning in Realign stops the recursion.
  if (FAlign != alNone) RequestAlign();
}

// The opposite direction of SetBounds: takes over a geometry that Qt or a layout gave the peer,
// without setting it again.
void TControl::PeerGeometryChanged(const QRect& Geometry) {
  if (FSyncing) return;
  const bool sized = Geometry.width() != FWidth || Geometry.height() != FHeight;
  FLeft = Geometry.x();
  FTop = Geometry.y();
  FWidth = Geometry.width();
  FHeight = Geometry.height();
  if (sized && !ComponentState().testFlag(csLoading)) Resize();
}

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == FParent) return;
  // Walks up from the new parent. Meeting this control on the way means the link would close a
  // circle, and nothing has been changed yet when it throws.
  for (TControl* p = AParent; p; p = p->FParent)
    if (p == this) throw EInvalidOperation(QStringLiteral("A control cannot have itself as its parent"));
  if (FParent) FParent->FControls.removeOne(this);
  FParent = AParent;
  if (FParent) {
    FParent->FControls.append(this);
    QWidget* pw = FParent->Widget();
    if (FPeer) {
      FPeer->setParent(pw);
      FPeer->setGeometry(FLeft, FTop, FWidth, FHeight);
      // QWidget::setParent hides the widget, so its visibility has to be set again.
      FPeer->setVisible(FVisible);
    } else {
      // Called to create the peer, which takes its parent, geometry and visibility on the way.
      Widget();
    }
    FParent->Realign();
  } else if (FPeer) {
    // The peer is kept for a later parent; Qt hides it when the parent is taken away.
    FPeer->setParent(nullptr);
  }
}

// Places the control in a plain Qt widget, without a parent control. A new peer gets its settings
// from CreatePeer; an existing one is moved over and given its geometry and visibility again.
void TControl::SetParentWidget(QWidget* AParent) {
  if (!FPeer) {
    FPeer = static_cast<TControlPeer*>(CreatePeer(AParent));
    return;
  }
  FPeer->setParent(AParent);
  FPeer->setGeometry(FLeft, FTop, FWidth, FHeight);
  if (AParent) FPeer->setVisible(FVisible);
}

QWidget* TControl::ParentWidget() const {
  if (FPeer) return FPeer->parentWidget();
  return nullptr;
}

bool TControl::HasParentWindow() const { return FParent != nullptr || ParentWidget() != nullptr; }

// Creates the peer on demand. Asking the parent control for its widget creates that one too if
// need be, and so on up the chain.
QWidget* TControl::Widget() {
  if (!FPeer) FPeer = static_cast<TControlPeer*>(CreatePeer(FParent ? FParent->Widget() : nullptr));
  return FPeer;
}

QWidget* TControl::CreatePeer(QWidget* ParentWidget) {
  auto* peer = new TControlPeer(this, ParentWidget);
  // Set before the calls below, because ApplyParamsToPeer, UpdateToolTip and UpdatePeerCursor do
  // nothing while FPeer is null.
  FPeer = peer;
  FSyncing = true;
  peer->setGeometry(FLeft, FTop, FWidth, FHeight);
  FSyncing = false;
  peer->setObjectName(Name());
  peer->setEnabled(FEnabled);
  peer->setFocusPolicy(Qt::ClickFocus);
  ApplyParamsToPeer();
  UpdateToolTip();
  UpdatePeerCursor();
  if (!FRegion.IsEmpty()) peer->setMask(FRegion.ToQRegion());
  // A child follows Visible; a top-level peer waits until someone shows it.
  if (ParentWidget) peer->setVisible(FVisible);
  return peer;
}

// A hook for descendants: the ExStyle they set here decides in ApplyParamsToPeer whether the peer
// is transparent.
void TControl::CreateParams(TCreateParams& Params) { Q_UNUSED(Params) }

void TControl::ApplyParamsToPeer() {
  if (!FPeer) return;
  TCreateParams params;
  CreateParams(params);
  const bool transparent = (params.ExStyle & WS_EX_TRANSPARENT) != 0;
  // An opaque peer gets no background from Qt, so the control must paint its whole area itself. A
  // transparent one lets what lies behind show through.
  FPeer->setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
  FPeer->setAttribute(Qt::WA_NoSystemBackground, !transparent);
  FPeer->setAutoFillBackground(false);
}

// Keeps the existing peer, and with it focus and child widgets; only the parameters are read
// again.
void TControl::RecreateWnd() {
  ApplyParamsToPeer();
  Invalidate();
}

void TControl::Loaded() {
  TComponent::Loaded();
  // The parameters may depend on properties that were still missing when the peer was made.
  if (FPeer) RecreateWnd();
}

void TControl::SetAlign(TAlign Value) {
  if (FAlign == Value) return;
  FAlign = Value;
  RequestAlign();
}

void TControl::RequestAlign() {
  if (FParent) FParent->Realign();
}

void TControl::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  // A peer without a parent widget is not shown by this property alone, but hiding always applies.
  if (FPeer && (FPeer->parentWidget() || !Value)) FPeer->setVisible(Value);
  // AlignControls skips hidden controls, so the siblings gain or lose this one's room.
  if (FAlign != alNone) RequestAlign();
}

void TControl::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  if (FPeer) FPeer->setEnabled(Value);
  Invalidate();
}

void TControl::SetColor(TColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  Invalidate();
}

void TControl::SetCursor(TCursor Value) {
  if (FCursor == Value) return;
  FCursor = Value;
  UpdatePeerCursor();
}

void TControl::UpdatePeerCursor() {
  if (!FPeer) return;
  // Without a cursor of its own, the widget shows that of its parent.
  if (FCursor == crDefault)
    FPeer->unsetCursor();
  else
    FPeer->setCursor(Screen()->Cursors(FCursor));
}

void TControl::SetHint(const QString& Value) {
  FHint = Value;
  UpdateToolTip();
}

void TControl::SetShowHint(bool Value) {
  FShowHint = Value;
  UpdateToolTip();
}

void TControl::UpdateToolTip() {
  // Only the part before the bar is shown: "Save|Saves the file" gives "Save". With hints off, the
  // empty text removes the tooltip.
  if (FPeer) FPeer->setToolTip(FShowHint ? FHint.section(QLatin1Char('|'), 0, 0) : QString());
}

void TControl::SetCaption(const QString& Value) {
  if (FCaption == Value) return;
  FCaption = Value;
  Invalidate();
}

void TControl::SetName(const QString& NewName) {
  const QString old = Name();
  // The caption follows the name only while the two are equal. This has to be settled before the
  // base class changes the name.
  const bool follow = FControlStyle.testFlag(csSetCaption) && FCaption == old;
  TComponent::SetName(NewName);
  if (follow) SetCaption(NewName);
  if (FPeer) FPeer->setObjectName(NewName);
}

void TControl::Invalidate() {
  if (FPeer) FPeer->update();
}

// Invalidate first: a control that paints from a picture of its own (a chart's buffer)
// must draw it again, not show the old one.
void TControl::Repaint() {
  Invalidate();
  // Paints before returning, unlike Invalidate, which only schedules it.
  if (FPeer && FPeer->isVisible()) FPeer->repaint();
}

void TControl::Update() { Repaint(); }

TPoint TControl::ScreenToClient(TPoint P) const {
  if (FPeer) {
    const QPoint Q = FPeer->mapFromGlobal(QPoint(P.X, P.Y));
    return {Q.x(), Q.y()};
  }
  // Without a peer, the offsets of this control and its parents are summed. For a control at (10,
  // 20) in a parent at (100, 100), screen point (115, 125) becomes (5, 5).
  for (const TControl* c = this; c; c = c->FParent) P = TPoint(P.X - c->FLeft, P.Y - c->FTop);
  return P;
}

TPoint TControl::ClientToScreen(TPoint P) const {
  if (FPeer) {
    const QPoint Q = FPeer->mapToGlobal(QPoint(P.X, P.Y));
    return {Q.x(), Q.y()};
  }
  for (const TControl* c = this; c; c = c->FParent) P = TPoint(P.X + c->FLeft, P.Y + c->FTop);
  return P;
}

void TControl::SetWindowRegion(const TRegion& Region) {
  // Kept even without a peer, as CreatePeer applies it later. An empty region means no clipping,
  // not an invisible control.
  FRegion = Region;
  if (!FPeer) return;
  if (FRegion.IsEmpty())
    FPeer->clearMask();
  else
    FPeer->setMask(FRegion.ToQRegion());
}

void TControl::PaintWindow() { Paint(); }

void TControl::WMEraseBkgnd(TCanvas* ACanvas) {
  if (!ACanvas || FColor == clNone) return;
  ACanvas->Brush()->SetColor(FColor);
  ACanvas->Brush()->SetStyle(bsSolid);
  ACanvas->FillRect(ClientRect());
}

// Turns the peer's events into presses, clicks and releases. A full double click runs MouseDown,
// Click, MouseUp, DblClick, MouseDown with ssDouble, MouseUp; the second release gives no Click
// because the double press does not set FClicked.
void TControl::PeerMouse(int Kind, TMouseButton Button, TShiftState Shift, int X, int Y) {
  const bool clicks = FControlStyle.testFlag(csClickEvents);
  if (Kind == mkDouble && !FControlStyle.testFlag(csDoubleClicks)) Kind = mkDown;
  switch (Kind) {
    case mkDown:
      if (Button == mbLeft && clicks) FClicked = true;
      MouseDown(Button, Shift, X, Y);
      break;
    case mkDouble: {
      // DblClick may destroy the control, and MouseDown is then not called.
      QPointer<TControl> self(this);
      if (Button == mbLeft && clicks) DblClick();
      if (self) MouseDown(Button, Shift | ssDouble, X, Y);
      break;
    }
    case mkUp: {
      QPointer<TControl> self(this);
      if (Button == mbLeft && FClicked) {
        // Cleared wherever the release happens, so a press dragged off the control leaves nothing
        // behind. Click needs a release inside, with the right and bottom edges excluded.
        FClicked = false;
        const TRect R = ClientRect();
        if (X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom) Click();
      }
      if (self) MouseUp(Button, Shift, X, Y);
      break;
    }
    default:
      break;
  }
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

// OnMouseWheel sees each turn as it comes. If it declines, the turn is added up and passed on in
// whole steps.
bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  constexpr int WheelDeltaStep = 120;
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
  if (handled) return true;
  // Fine-grained wheels send less than a step at a time, so the remainder is kept: three turns of
  // 40 make one DoMouseWheelUp, and -250 makes two DoMouseWheelDown calls and leaves -10.
  FWheelAccumulator += WheelDelta;
  while (std::abs(FWheelAccumulator) >= WheelDeltaStep) {
    if (FWheelAccumulator < 0) {
      FWheelAccumulator += WheelDeltaStep;
      handled = DoMouseWheelDown(Shift, MousePos);
    } else {
      FWheelAccumulator -= WheelDeltaStep;
      handled = DoMouseWheelUp(Shift, MousePos);
    }
  }
  // The answer of the last step; false when the sum has not reached a step yet.
  return handled;
}

bool TControl::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  bool handled = false;
  if (OnMouseWheelDown) OnMouseWheelDown(this, Shift, MousePos, handled);
  return handled;
}

bool TControl::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  bool handled = false;
  if (OnMouseWheelUp) OnMouseWheelUp(this, Shift, MousePos, handled);
  return handled;
}

void TControl::KeyDown(Word& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TControl::KeyUp(Word& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

// A handler marks the character as used by setting it to null, which the peer checks afterwards.
void TControl::KeyPress(QChar& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

void TControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}

// ---- TWinControl ------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

// Each SetParent(nullptr) takes the control off the list, which ends the loop. This runs before
// ~TControl deletes the peer, since Qt would delete the child widgets along with it.
TWinControl::~TWinControl() {
  // Children outlive their parent only as controls without a window.
  while (!FControls.isEmpty()) FControls.last()->SetParent(nullptr);
}

TControl* TWinControl::Controls(int Index) const {
  if (Index < 0 || Index >= FControls.size())
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
  return FControls[Index];
}

// Ignores null and controls of another parent. The list itself is changed by SetParent.
void TWinControl::RemoveControl(TControl* AControl) {
  if (AControl && AControl->FParent == this) AControl->SetParent(nullptr);
}

void TWinControl::SetTabStop(bool Value) {
  FTabStop = Value;
  if (HandleAllocated()) Widget()->setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TWinControl::Focused() const { return FPeer && FPeer->hasFocus(); }

bool TWinControl::CanFocus() const { return FPeer && FPeer->isVisible() && FPeer->isEnabled(); }

void TWinControl::SetFocus() {
  // Qt counts a widget as visible only if its ancestors are shown too, so this also throws while
  // the surrounding window is hidden.
  if (!CanFocus()) throw EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
  FPeer->setFocus(Qt::OtherFocusReason);
}

void TWinControl::Resize() {
  // The children are placed first, so an OnResize handler finds the new layout.
  Realign();
  TControl::Resize();
}

void TWinControl::Realign() {
  // Placing the children calls back here through SetBounds and RequestAlign; those inner calls are
  // dropped.
  if (FAligning) return;
  FAligning = true;
  TRect R = ClientRect();
  AdjustClientRect(R);
  try {
    AlignControls(nullptr, R);
  } catch (...) {
    // Left set, the flag would block every later alignment.
    FAligning = false;
    throw;
  }
  FAligning = false;
}

// Each control takes its strip off Rect and the next gets what is left, in list order within one
// kind. In a 200 by 100 area, a top control 20 high and a left one 50 wide leave the client 150 by
// 80 at (50, 20). Client controls do not shrink Rect, so several of them overlap.
void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
  Q_UNUSED(AControl)
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* c : FControls) {
      if (c->FAlign != a || !c->FVisible) continue;
      // Read before SetBounds, so the strip taken off Rect is the size the control asked for.
      const int w = c->FWidth, h = c->FHeight;
      switch (a) {
        case alTop:
          c->SetBounds(Rect.Left, Rect.Top, Rect.Width(), h);
          Rect.Top += h;
          break;
        case alBottom:
          c->SetBounds(Rect.Left, Rect.Bottom - h, Rect.Width(), h);
          Rect.Bottom -= h;
          break;
        case alLeft:
          c->SetBounds(Rect.Left, Rect.Top, w, Rect.Height());
          Rect.Left += w;
          break;
        case alRight:
          c->SetBounds(Rect.Right - w, Rect.Top, w, Rect.Height());
          Rect.Right -= w;
          break;
        case alClient:
          c->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
          break;
        default:
          break;
      }
    }
  }
}

// Reports only controls owned by Root; those with another owner, such as the inner parts of a
// compound control, are left out of the stream.
void TWinControl::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  for (TControl* c : FControls)
    if (c->Owner() == Root) Proc(c);
}

// ---- TCustomControl ---------------------------------------------------------------

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), FCanvas(new TCanvas(this)) {}

TCustomControl::~TCustomControl() { FCanvas->SetDevice(nullptr); }

// Binds the canvas to the peer for the length of one paint: background first, then Paint over it.
void TCustomControl::PaintWindow() {
  QWidget* peer = Widget();
  // Unbound again even when Paint throws: the canvas must never outlive the paint event.
  struct Unbind {
    TCanvas* C;
    ~Unbind() { C->SetDevice(nullptr); }
  } unbind{FCanvas};
  FCanvas->SetDevice(peer);
  WMEraseBkgnd(FCanvas);
  Paint();
}
