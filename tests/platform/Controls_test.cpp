// Tests of the controls: a custom control painting on screen through its peer, mouse,
// double click, wheel and keys arriving with the platform's buttons, shift states and
// key codes, geometry kept in sync both ways, alignment, cursors, the window region
// and controls living without any widget.
#include "Controls.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>

#include "Forms.h"
#include "TestUtil.h"

namespace {

// A custom control that draws a red square and logs every handler call.
class TProbe : public TCustomControl {
 public:
  explicit TProbe(TComponent* AOwner) : TCustomControl(AOwner) {}
  void Paint() override {
    ++Paints;
    Canvas()->Brush()->SetColor(clRed);
    // The right and bottom edges are exclusive, so red covers pixels 2 to 9 on both axes; the
    // paint test reads 9 as red and 10 as background.
    Canvas()->FillRect(Rect(2, 2, 10, 10));
  }
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
    // The call is logged before the inherited MouseDown runs, so anything that call triggers lands
    // after its "Down" entry. Button and shift state are logged as plain numbers, which the tests
    // rebuild with ShiftOf.
    Log << QStringLiteral("Down %1 %2 %3,%4").arg(int(Button)).arg(Shift.toInt()).arg(X).arg(Y);
    TCustomControl::MouseDown(Button, Shift, X, Y);
  }
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override {
    Log << QStringLiteral("Up %1 %2 %3,%4").arg(int(Button)).arg(Shift.toInt()).arg(X).arg(Y);
  }
  void MouseMove(TShiftState Shift, int X, int Y) override {
    Log << QStringLiteral("Move %1 %2,%3").arg(Shift.toInt()).arg(X).arg(Y);
  }
  void Click() override { Log << QStringLiteral("Click"); }
  void Invalidate() override {
    ++Invalidates;
    TCustomControl::Invalidate();
  }
  void DblClick() override { Log << QStringLiteral("DblClick"); }
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override {
    Log << QStringLiteral("WheelDown %1").arg(Shift.toInt());
    return TCustomControl::DoMouseWheelDown(Shift, MousePos);
  }
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override {
    Log << QStringLiteral("WheelUp %1").arg(Shift.toInt());
    return TCustomControl::DoMouseWheelUp(Shift, MousePos);
  }
  void KeyDown(Word& Key, TShiftState Shift) override {
    Log << QStringLiteral("KeyDown %1 %2").arg(Key).arg(Shift.toInt());
  }
  void KeyPress(QChar& Key) override { Log << QStringLiteral("KeyPress %1").arg(Key); }
  void Resize() override {
    ++Resizes;
    TCustomControl::Resize();
  }
  void MouseEnter() override { Log << QStringLiteral("Enter"); }
  void MouseLeave() override { Log << QStringLiteral("Leave"); }
  bool WantsArrows() const override { return Arrows; }
  void CreateParams(TCreateParams& Params) override {
    // This runs while the peer is being created, so changing Transparent on a live control has no
    // effect until RecreateWnd builds the peer again.
    if (Transparent) Params.ExStyle |= WS_EX_TRANSPARENT;
  }
  using TControl::RecreateWnd;

  // Holds one entry per logged handler call in order of arrival, so comparing the whole list also
  // checks the order and that nothing extra fired. Paint, Invalidate and Resize are counted
  // instead.
  QStringList Log;
  int Paints = 0;
  int Invalidates = 0;
  int Resizes = 0;
  bool Arrows = false;
  bool Transparent = false;
};

// A shown host window with a probe at (10, 20) sized 50 x 40.
struct Hosted {
  QWidget Host;
  TProbe* Probe;
  Hosted() : Probe(new TProbe(nullptr)) {
    Host.resize(120, 90);
    Probe->SetColor(clWhite);
    Probe->SetBounds(10, 20, 50, 40);
    // The peer joins Host before Host is shown, since showing a Qt widget also shows its children,
    // whereas a child added later stays hidden until shown itself.
    Probe->SetParentWidget(&Host);
    Host.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Host));
    // Drops whatever arrived while the window was being set up and shown, such as an enter from a
    // pointer resting over it, so that each test starts from an empty log.
    Probe->Log.clear();
  }
  // The destructor body runs before the member Host is destroyed, so the control removes its peer
  // while the host widget still exists.
  ~Hosted() { delete Probe; }
  QWidget* Peer() { return Probe->Widget(); }
};

constexpr int ShiftOf(TShiftState S) { return S.toInt(); }

}  // namespace

TEST(ControlsTest, PaintDrawsOnScreenThroughTheWindowCanvas) {
  Hosted h;
  h.Host.setStyleSheet(QStringLiteral("background: black"));
  // grab() renders the host with its children into a pixmap in host coordinates, hence the 10 and
  // 20 added to the probe's own positions below.
  const QImage img = h.Host.grab().toImage();
  EXPECT_GT(h.Probe->Paints, 0);
  EXPECT_EQ(img.pixel(10 + 2, 20 + 2), qRgb(255, 0, 0));
  EXPECT_EQ(img.pixel(10 + 9, 20 + 9), qRgb(255, 0, 0));
  // The rest of the control is erased in its Color; outside it the host shows.
  EXPECT_EQ(img.pixel(10 + 10, 20 + 10), qRgb(255, 255, 255));
  // Pixel 49,39 is the last one inside the 50 x 40 control and 50,40 the first one diagonally
  // outside, so the two checks pin the corner of the erased area.
  EXPECT_EQ(img.pixel(10 + 49, 20 + 39), qRgb(255, 255, 255));
  EXPECT_NE(img.pixel(10 + 50, 20 + 40), qRgb(255, 255, 255));
  EXPECT_FALSE(h.Probe->Canvas()->HandleAllocated()) << "the canvas is unbound after the paint";
  EXPECT_TRUE(h.Peer()->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST(ControlsTest, MouseReachesTheHandlersWithButtonShiftAndPosition) {
  Hosted h;
  QTest::mousePress(h.Peer(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
  QTest::mouseMove(h.Peer(), QPoint(7, 8));
  QTest::mouseRelease(h.Peer(), Qt::LeftButton, Qt::ShiftModifier, QPoint(7, 8));
  QTest::mousePress(h.Peer(), Qt::RightButton, Qt::ControlModifier, QPoint(1, 2));
  QTest::mouseRelease(h.Peer(), Qt::RightButton, Qt::ControlModifier, QPoint(1, 2));
  // The state after a press includes the pressed button, and after a release it no longer does.
  // The move has no Shift because QTest::mouseMove takes no modifiers. Click comes before the Up
  // of the same release, so a Click handler runs ahead of MouseUp.
  const QStringList expected = {
      QStringLiteral("Down 0 %1 5,6").arg(ShiftOf(ssShift | ssLeft)),
      QStringLiteral("Move %1 7,8").arg(ShiftOf(ssLeft)),
      QStringLiteral("Click"),
      QStringLiteral("Up 0 %1 7,8").arg(ShiftOf(ssShift)),
      QStringLiteral("Down 1 %1 1,2").arg(ShiftOf(ssCtrl | ssRight)),
      QStringLiteral("Up 1 %1 1,2").arg(ShiftOf(ssCtrl)),
  };
  EXPECT_EQ(h.Probe->Log, expected);
}

TEST(ControlsTest, DoubleClickFiresDblClickThenMouseDownWithDouble) {
  Hosted h;
  // What a widget hears of a double click: press, release, double click, release.
  auto doubleClick = [&] {
    QTest::mouseClick(h.Peer(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
    QTest::mouseDClick(h.Peer(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
    QTest::mouseRelease(h.Peer(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
  };
  doubleClick();
  // DblClick takes the place of the second Click: it comes ahead of the second Down, which carries
  // ssDouble, and the release that follows gives an Up with no Click.
  const QStringList expected = {
      QStringLiteral("Down 0 %1 3,4").arg(ShiftOf(ssLeft)),
      QStringLiteral("Click"),
      QStringLiteral("Up 0 0 3,4"),
      QStringLiteral("DblClick"),
      QStringLiteral("Down 0 %1 3,4").arg(ShiftOf(ssLeft | ssDouble)),
      QStringLiteral("Up 0 0 3,4"),
  };
  EXPECT_EQ(h.Probe->Log, expected);

  // Without csDoubleClicks the second press is an ordinary one.
  h.Probe->Log.clear();
  h.Probe->SetControlStyle(h.Probe->ControlStyle() & ~TControlStyle(csDoubleClicks));
  doubleClick();
  EXPECT_EQ(h.Probe->Log.count(QStringLiteral("Click")), 2);
  EXPECT_FALSE(h.Probe->Log.contains(QStringLiteral("DblClick")));
}

TEST(ControlsTest, ReleaseOutsideTheControlIsNoClick) {
  Hosted h;
  QTest::mousePress(h.Peer(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // The x of 70 lies beyond the 50 pixel width. The release still reaches the control that got the
  // press, with x past its edge, but no Click is made of it.
  QTest::mouseRelease(h.Peer(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 5));
  EXPECT_FALSE(h.Probe->Log.contains(QStringLiteral("Click")));
  EXPECT_EQ(h.Probe->Log.last(), QStringLiteral("Up 0 0 70,5"));
}

TEST(ControlsTest, WheelTurnsBecomeOneCallPerNotch) {
  Hosted h;
  auto turn = [&](int Delta, Qt::KeyboardModifiers Mods) {
    const QPointF local(5, 5), global = h.Peer()->mapToGlobal(local);
    // A mouse wheel reports 120 per notch in the vertical angle delta, negative when turned
    // towards the user. A new event starts out accepted, so a false result means that it was
    // refused.
    QWheelEvent ev(local, global, QPoint(), QPoint(0, Delta), Qt::NoButton, Mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(h.Peer(), &ev);
    return ev.isAccepted();
  };
  TPoint seenPos;
  int seenDelta = 0;
  h.Probe->OnMouseWheel = [&](TObject*, TShiftState, int WheelDelta, TPoint MousePos, bool&) {
    seenDelta = WheelDelta;
    seenPos = MousePos;
  };
  // -240 is two notches: OnMouseWheel sees the whole -240, and DoMouseWheelDown runs twice, once
  // per 120. Nothing handles the turn, so the event ends up unaccepted.
  EXPECT_FALSE(turn(-240, Qt::ShiftModifier)) << "an unhandled turn goes on to the parent";
  EXPECT_EQ(seenDelta, -240);
  EXPECT_EQ(seenPos, h.Probe->ClientToScreen(TPoint(5, 5)));
  EXPECT_EQ(h.Probe->Log, QStringList({QStringLiteral("WheelDown 1"), QStringLiteral("WheelDown 1")}));

  // Half notches accumulate.
  h.Probe->Log.clear();
  turn(60, Qt::NoModifier);
  // 60 is half of 120, so no notch is complete yet; the remainder is kept and the next 60
  // completes one WheelUp.
  EXPECT_TRUE(h.Probe->Log.isEmpty());
  turn(60, Qt::NoModifier);
  EXPECT_EQ(h.Probe->Log, QStringList({QStringLiteral("WheelUp 0")}));

  // A handler that handles the turn stops the per-notch calls.
  h.Probe->Log.clear();
  h.Probe->OnMouseWheel = [](TObject*, TShiftState, int, TPoint, bool& Handled) { Handled = true; };
  EXPECT_TRUE(turn(120, Qt::NoModifier));
  EXPECT_TRUE(h.Probe->Log.isEmpty());
}

TEST(ControlsTest, KeysArriveAsVirtualKeysAndArrowsOnlyWhenWanted) {
  Hosted h;
  QTest::keyClick(h.Peer(), Qt::Key_A);
  QTest::keyClick(h.Peer(), Qt::Key_Left);
  h.Probe->Arrows = true;
  QTest::keyClick(h.Peer(), Qt::Key_Left, Qt::ShiftModifier);
  // The first Left leaves no entry because Arrows was still off. The A key gives virtual key 65,
  // followed by the typed character as a lower-case KeyPress; the arrow has no KeyPress.
  const QStringList expected = {
      QStringLiteral("KeyDown 65 0"),
      QStringLiteral("KeyPress a"),
      QStringLiteral("KeyDown 16 %1").arg(ShiftOf(ssShift)),  // the Shift key itself
      QStringLiteral("KeyDown 37 %1").arg(ShiftOf(ssShift)),
  };
  EXPECT_EQ(h.Probe->Log, expected);
}

TEST(ControlsTest, QtKeysMapToVirtualKeyCodes) {
  const struct {
    int Qt;
    // Qt uses one key code for a digit on the main row and on the keypad, and the modifier tells
    // them apart: Key_5 gives '5' (53) alone and 101 with KeypadModifier.
    Qt::KeyboardModifiers Mods;
    Word Vk;
  } cases[] = {
      {Qt::Key_Left, {}, VK_LEFT},
      {Qt::Key_Up, {}, VK_UP},
      {Qt::Key_Right, {}, VK_RIGHT},
      {Qt::Key_Down, {}, VK_DOWN},
      {Qt::Key_Escape, {}, VK_ESCAPE},
      {Qt::Key_Return, {}, VK_RETURN},
      {Qt::Key_Enter, {}, VK_RETURN},
      {Qt::Key_Delete, {}, VK_DELETE},
      {Qt::Key_Shift, {}, VK_SHIFT},
      {Qt::Key_Control, {}, VK_CONTROL},
      {Qt::Key_Alt, {}, VK_MENU},
      {Qt::Key_PageUp, {}, VK_PRIOR},
      {Qt::Key_PageDown, {}, VK_NEXT},
      {Qt::Key_Home, {}, VK_HOME},
      {Qt::Key_End, {}, VK_END},
      {Qt::Key_Insert, {}, VK_INSERT},
      {Qt::Key_Space, {}, VK_SPACE},
      {Qt::Key_Backspace, {}, VK_BACK},
      {Qt::Key_Tab, {}, VK_TAB},
      {Qt::Key_F1, {}, VK_F1},
      {Qt::Key_F12, {}, 123},
      {Qt::Key_Z, {}, 'Z'},
      {Qt::Key_5, {}, '5'},
      {Qt::Key_5, Qt::KeypadModifier, 101},
      {Qt::Key_Plus, Qt::KeypadModifier, VK_ADD},
      {Qt::Key_Minus, Qt::KeypadModifier, VK_SUBTRACT},
      {Qt::Key_unknown, {}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(QtKeyToVirtualKey(c.Qt, c.Mods), c.Vk) << std::hex << c.Qt;
}

TEST(ControlsTest, EnterAndLeaveReachTheControl) {
  Hosted h;
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), h.Peer()->mapToGlobal(QPointF(1, 1)));
  QApplication::sendEvent(h.Peer(), &enter);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(h.Peer(), &leave);
  EXPECT_EQ(h.Probe->Log, QStringList({QStringLiteral("Enter"), QStringLiteral("Leave")}));
}

TEST(ControlsTest, GeometryFollowsBothWays) {
  Hosted h;
  // Setting up the host already sized the probe, so the count starts afresh; width and height
  // changing together must then give one Resize.
  h.Probe->Resizes = 0;
  h.Probe->SetBounds(30, 15, 60, 50);
  EXPECT_EQ(h.Peer()->geometry(), QRect(30, 15, 60, 50));
  EXPECT_EQ(h.Probe->Resizes, 1);
  h.Probe->SetLeft(5);  // a move is no resize
  EXPECT_EQ(h.Peer()->pos(), QPoint(5, 15));
  EXPECT_EQ(h.Probe->Resizes, 1);
  EXPECT_EQ(h.Probe->ClientRect(), Rect(0, 0, 60, 50));

  // A layout that sizes the peer updates the bounds and calls Resize.
  auto* layout = new QVBoxLayout(&h.Host);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(h.Peer());
  h.Host.resize(200, 150);
  QCoreApplication::processEvents();
  // Margins of 4 on each side leave 200 - 8 = 192 by 150 - 8 = 142. The Resize count is checked as
  // at least 2 because the layout may get there in more than one step.
  EXPECT_EQ(h.Probe->Width(), 192);
  EXPECT_EQ(h.Probe->Height(), 142);
  EXPECT_EQ(h.Probe->Left(), 4);
  EXPECT_GE(h.Probe->Resizes, 2);
  const QPoint origin = h.Host.mapToGlobal(QPoint(4, 4));
  EXPECT_EQ(h.Probe->ClientToScreen(TPoint(1, 2)), TPoint(origin.x() + 1, origin.y() + 2));
  EXPECT_EQ(h.Probe->ScreenToClient(TPoint(origin.x(), origin.y())), TPoint(0, 0));
}

// A control that keeps a picture of its own drops it in Invalidate; Repaint goes
// through it before painting at once.
TEST(ControlsTest, RepaintInvalidatesThenPaintsAtOnce) {
  Hosted h;
  // Painting once first gives a settled count. No event loop runs between Repaint and the checks,
  // so the extra paint has to happen inside Repaint itself.
  h.Host.grab();
  const int paints = h.Probe->Paints;
  h.Probe->Invalidates = 0;
  h.Probe->Repaint();
  EXPECT_EQ(h.Probe->Invalidates, 1);
  EXPECT_EQ(h.Probe->Paints, paints + 1);
}

TEST(ControlsTest, ControlWithoutWidgetKeepsItsOwnGeometry) {
  TProbe p(nullptr);
  p.SetBounds(0, 0, 400, 250);
  EXPECT_EQ(p.Resizes, 1);
  EXPECT_FALSE(p.HandleAllocated());
  EXPECT_FALSE(p.HasParentWindow());
  p.Invalidate();
  p.Repaint();
  EXPECT_EQ(p.Paints, 0);
  EXPECT_EQ(p.Width(), 400);
  p.SetBounds(0, 0, -5, 10);  // negative sizes are empty
  EXPECT_EQ(p.Width(), 0);
}

TEST(ControlsTest, PeerAndControlSurviveEachOther) {
  auto* host = new QWidget;
  TProbe p(nullptr);
  p.SetParentWidget(host);
  EXPECT_TRUE(p.HasParentWindow());
  // QPointer becomes null by itself when the widget is destroyed, which lets the test see the
  // deletion without touching freed memory.
  QPointer<QWidget> peer = p.Widget();
  delete host;  // takes the peer with it
  EXPECT_TRUE(peer.isNull());
  EXPECT_FALSE(p.HandleAllocated());
  p.Invalidate();

  QWidget host2;
  auto* q = new TProbe(nullptr);
  q->SetParentWidget(&host2);
  peer = q->Widget();
  delete q;
  EXPECT_TRUE(peer.isNull());
  EXPECT_TRUE(host2.children().isEmpty());
}

TEST(ControlsTest, ChildControlsAlignInsideTheirParent) {
  TWinControl parent(nullptr);
  parent.SetBounds(0, 0, 100, 80);
  TProbe top(nullptr), left(nullptr), client(nullptr), bottom(nullptr);
  // Each side-aligned control keeps the one size its side needs: top its height 15, left its width
  // 20 and bottom its height 5. The rest comes from the parent.
  top.SetBounds(0, 0, 10, 15);
  left.SetBounds(0, 0, 20, 10);
  bottom.SetBounds(0, 0, 10, 5);
  for (TProbe* c : {&top, &left, &client, &bottom}) c->SetParent(&parent);
  top.SetAlign(alTop);
  left.SetAlign(alLeft);
  client.SetAlign(alClient);
  bottom.SetAlign(alBottom);
  EXPECT_EQ(parent.ControlCount(), 4);
  // Top and bottom take the full width, and left gets the height between them, 15 to 75, although
  // bottom was aligned last: setting an alignment lays out the siblings again. The client takes
  // what remains.
  EXPECT_EQ(top.BoundsRect(), Rect(0, 0, 100, 15));
  EXPECT_EQ(bottom.BoundsRect(), Rect(0, 75, 100, 80));
  EXPECT_EQ(left.BoundsRect(), Rect(0, 15, 20, 75));
  EXPECT_EQ(client.BoundsRect(), Rect(20, 15, 100, 75));
  EXPECT_EQ(client.Widget()->parentWidget(), parent.Widget());
  parent.SetBounds(0, 0, 120, 80);
  EXPECT_EQ(client.BoundsRect(), Rect(20, 15, 120, 75));
  EXPECT_THROW(parent.Controls(4), EListError);
  EXPECT_THROW(parent.SetParent(&parent), EInvalidOperation);
}

TEST(ControlsTest, NameSetsTheCaptionOnlyWithSetCaptionStyle) {
  TProbe a(nullptr);
  a.SetName(QStringLiteral("Panel1"));
  EXPECT_EQ(a.Caption(), QStringLiteral("Panel1"));
  a.SetCaption(QStringLiteral("Other"));
  a.SetName(QStringLiteral("Panel2"));
  EXPECT_EQ(a.Caption(), QStringLiteral("Other"));
  TProbe b(nullptr);
  b.SetControlStyle(b.ControlStyle() & ~TControlStyle(csSetCaption));
  b.SetName(QStringLiteral("Chart1"));
  EXPECT_TRUE(b.Caption().isEmpty());
}

TEST(ControlsTest, CursorsHintsAndRegionReachThePeer) {
  Hosted h;
  Screen()->SetCursors(2020, CreateHandCursor());
  h.Probe->SetCursor(2020);
  EXPECT_EQ(h.Peer()->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(h.Peer()->cursor().hotSpot(), QPoint(12, 1));
  h.Probe->SetCursor(crHandPoint);
  EXPECT_EQ(h.Peer()->cursor().shape(), Qt::PointingHandCursor);
  // crDefault takes the cursor off the peer instead of setting an arrow, so the peer shows its
  // parent's cursor again.
  h.Probe->SetCursor(crDefault);
  EXPECT_FALSE(h.Peer()->testAttribute(Qt::WA_SetCursor));
  Screen()->RemoveCursor(2020);

  h.Probe->SetHint(QStringLiteral("Short|Long text"));
  EXPECT_TRUE(h.Peer()->toolTip().isEmpty());
  h.Probe->SetShowHint(true);
  // The part before the bar becomes the tooltip, and turning hints on is enough to apply a hint
  // set earlier.
  EXPECT_EQ(h.Peer()->toolTip(), QStringLiteral("Short"));

  const TRegion round = TRegion::FromRoundRect(Rect(0, 0, 50, 40), 10, 10);
  h.Probe->SetWindowRegion(round);
  EXPECT_EQ(h.Peer()->mask(), round.ToQRegion());
  EXPECT_FALSE(h.Peer()->mask().contains(QPoint(0, 0)));
  // An empty region removes the mask, which makes the control a full rectangle again; it does not
  // hide the control.
  h.Probe->SetWindowRegion(TRegion());
  EXPECT_TRUE(h.Peer()->mask().isEmpty());

  // A region set before the peer exists is applied when it is created.
  TProbe later(nullptr);
  later.SetBounds(0, 0, 50, 40);
  later.SetWindowRegion(round);
  EXPECT_EQ(later.Widget()->mask(), round.ToQRegion());
}

TEST(ControlsTest, TransparentParamsLetTheParentShowThrough) {
  Hosted h;
  h.Probe->Transparent = true;
  h.Probe->RecreateWnd();
  EXPECT_FALSE(h.Peer()->testAttribute(Qt::WA_OpaquePaintEvent));
  h.Probe->Transparent = false;
  h.Probe->RecreateWnd();
  EXPECT_TRUE(h.Peer()->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST(ControlsTest, VisibleAndEnabledFollowThePeer) {
  Hosted h;
  h.Probe->SetVisible(false);
  EXPECT_FALSE(h.Peer()->isVisible());
  h.Probe->Show();
  EXPECT_TRUE(h.Peer()->isVisible());
  h.Probe->SetEnabled(false);
  EXPECT_FALSE(h.Peer()->isEnabled());
  QTest::mousePress(h.Peer(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_TRUE(h.Probe->Log.isEmpty()) << "a disabled control hears no mouse";
}
