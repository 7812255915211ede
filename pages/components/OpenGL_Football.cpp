// A football pitch on the free 3D drawing panel: markings, goals with their nets, seats,
// a ball and five players that run about while "Animate" is on, rendered with OpenGL.
#include <QCheckBox>
#include <QPushButton>
#include <cmath>

#include "ExtCtrls.h"
#include "GLPageCommon.h"
#include "JovConst.h"
#include "JovGLEditor.h"
#include "System.h"

namespace Pages {

// Draws a football pitch with goals, seats, ball and players on a 3D panel that replaces the
// chart, and animates it with a timer. The constructor wires the controls, and FormCreate sets the
// starting positions and colours and switches OpenGL on. A timer step moves the ball and players,
// turns and zooms the view and asks for a repaint; Draw3D1Paint then draws the scene anew from the
// stored positions, colours and control values. Movement works in coordinates around the pitch's
// centre, which painting shifts to the panel's centre and to depth 50.
class TOpenGLFootBall : public TBaseForm {
  Q_OBJECT
  // The ball's X and Z, then each player's.
  Q_PROPERTY(QVariantList Movers READ Movers)
 public:
  Q_INVOKABLE explicit TOpenGLFootBall(TComponent* AOwner);

  // A position on the pitch (X along its length, Z across it) and its speed.
  struct TMover {
    // Speeds are in units per animation step, not per second; 0 means standing still along that
    // axis.
    int X = 0, Z = 0, DX = 0, DZ = 0;
  };

  TDraw3D* Draw3D1;
  TJovCommander* JovCommander1;
  TJovOpenGL* JovOpenGL1;
  TTimer* Timer1;
  QFrame* Panel2;
  QFrame* Panel3;
  QSlider* TrackBar1;
  QSlider* TrackBar2;
  QSlider* TrackBar3;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;

  void FormCreate(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void Draw3D1Paint(TObject* Sender, const TRect& ARect);
  void CheckBox1Click();
  // One step of the animation, as the timer makes it.
  Q_INVOKABLE void Step() { Timer1Timer(Timer1); }
  // Gives 12 whole numbers, X before Z for the ball and for each of the five players; speeds are
  // left out.
  QVariantList Movers() const {
    QVariantList list{Ball.X, Ball.Z};
    for (const TMover& p : Players) list << p.X << p.Z;
    return list;
  }

  // Half the length and width of the pitch the ball and players stay on.
  int HalfLength = 210;
  int HalfWidth = 100;
  TMover Ball;
  TMover Players[5];
  // Added to the zoom at each animated step; its sign is the direction and flips at the limits in
  // Timer1Timer.
  int ZoomStep = 2;
  TColor PitchColor = RGB(0, 144, 0);
  TColor LineColor = RGB(176, 176, 176);
  TColor BallColor = RGB(176, 176, 176);

 protected:
  void hideEvent(QHideEvent* Event) override;

 private:
  void ChooseColor(TColor& Color);
  // The X and Z speeds are negated when the position leaves the pitch.
  void MoveAndBounce(TMover& M) const;
  // Y is the height of the waist. The caller must have set a solid brush and the pen it wants,
  // since only the brush colour is changed here.
  void DrawPlayer(TCanvas3D* C, int X, int Y, int Z, bool Home);
};

TOpenGLFootBall::TOpenGLFootBall(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A whole scene drawn in the paint event of the free 3D drawing panel and rendered"),
      QStringLiteral("with OpenGL: spheres, cylinders, boxes, planes and lines at any depth. Turn on"),
      QStringLiteral("\"Animate\" to see the ball and the players run; drag the panel to rotate it."),
      QStringLiteral("Example:  Draw3D1->Canvas()->DrawSphere(X, Y, Z, Radius);"),
  });
  Draw3D1 = ReplaceChartByDraw3D(this, QStringLiteral("Draw3D1"));
  Draw3D1->SetBufferedDisplay(false);
  Draw3D1->SetColor(TColor(8284506));
  TView3DOptions* view = Draw3D1->View3DOptions();
  view->SetElevation(333);
  view->SetHorizOffset(100);
  view->SetOrthogonal(false);
  view->SetPerspective(45);
  view->SetVertOffset(10);
  Draw3D1->OnPaint = [this](TObject* Sender, const TRect& R) { Draw3D1Paint(Sender, R); };
  JovCommander1 = AddCommander(this, Draw3D1);
  JovCommander1->SetLabelValues(false);

  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };

  JovOpenGL1 = new TJovOpenGL(Self());
  JovOpenGL1->SetName(QStringLiteral("JovOpenGL1"));
  JovOpenGL1->SetAmbientLight(8);
  JovOpenGL1->Light()->SetColor(clGray);
  JovOpenGL1->Light()->SetVisible(true);
  JovOpenGL1->Light()->Position()->SetX(-100);
  JovOpenGL1->Light()->Position()->SetY(-100);
  JovOpenGL1->Light()->Position()->SetZ(-100);
  JovOpenGL1->SetShininess(0.5);
  JovOpenGL1->SetJovPanel(Draw3D1);

  QFrame* strip1 = Panel1;
  TrackBar1 = AddTrackBar(strip1, QStringLiteral("TrackBar1"), QStringLiteral("Ball &size:"), 1, 10, 2, 60);
  TrackBar2 = AddTrackBar(strip1, QStringLiteral("TrackBar2"), QStringLiteral("&Perspective:"), 1, 180, 15, 60);
  TrackBar3 = AddTrackBar(strip1, QStringLiteral("TrackBar3"), QStringLiteral("Light &X:"), -200, 200, -100, 60);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Animate !"));
  Panel2 = AddStrip(this, QStringLiteral("Panel2"));
  CheckBox2 = new QCheckBox(QStringLiteral("&Draw seats"));
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox2->setChecked(true);
  AddToStrip(Panel2, CheckBox2);
  CheckBox3 = new QCheckBox(QStringLiteral("Dra&w players"));
  CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  CheckBox3->setChecked(true);
  AddToStrip(Panel2, CheckBox3);
  // The colour buttons on a third strip: two rows hold no more.
  Panel3 = AddStrip(this, QStringLiteral("Panel3"), Panel2);
  auto button = [](QFrame* Strip, const char* Name, const char* Caption) {
    auto* b = new QPushButton(QString::fromLatin1(Caption));
    b->setObjectName(QString::fromLatin1(Name));
    AddToStrip(Strip, b);
    return b;
  };
  Button1 = button(Panel2, "Button1", "&Back...");
  Button5 = button(Panel2, "Button5", "&Edit...");
  Button2 = button(Panel3, "Button2", "&Field color...");
  Button3 = button(Panel3, "Button3", "&Lines color...");
  Button4 = button(Panel3, "Button4", "B&all color...");

  // This slider and the two boxes below just force a repaint, because Draw3D1Paint reads their
  // state itself.
  connect(TrackBar1, &QSlider::valueChanged, this, GuardedSlot(this, [this] { Draw3D1->Invalidate(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Draw3D1->Invalidate(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Draw3D1->Invalidate(); }));
  connect(TrackBar2, &QSlider::valueChanged, this,
          GuardedSlot(this, [this] { Draw3D1->View3DOptions()->SetPerspective(TrackBar2->value()); }));
  connect(TrackBar3, &QSlider::valueChanged, this, GuardedSlot(this, [this] {
            JovOpenGL1->Light()->Position()->SetX(TrackBar3->value());
            Draw3D1->Invalidate();
          }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            Draw3D1->SetColor(ShowColorDialog(this, Draw3D1->Color()));
            Draw3D1->Invalidate();
          }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { ChooseColor(PitchColor); }));
  connect(Button3, &QPushButton::clicked, this, GuardedSlot(this, [this] { ChooseColor(LineColor); }));
  connect(Button4, &QPushButton::clicked, this, GuardedSlot(this, [this] { ChooseColor(BallColor); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button5, &QPushButton::clicked, this, GuardedSlot(this, [this] { ShowOpenGLEditor(Self(), JovOpenGL1); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  // Stops further steps before the page goes away.
  OnDestroy = [this](TObject*) { Timer1->SetEnabled(false); };
}

void TOpenGLFootBall::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  HalfLength = 210;
  HalfWidth = 100;
  Ball = {-20, 20, 2, 3};
  // With Random(200) giving 0 to 199, X starts between -100 and 99, and Z likewise between -50 and
  // 49, well inside the limits. The players stand still until Timer1Timer hands out speeds.
  for (TMover& p : Players) p = {Random(200) - 100, Random(100) - 50, 0, 0};
  ZoomStep = 2;
  PitchColor = RGB(0, 144, 0);
  LineColor = RGB(176, 176, 176);
  BallColor = RGB(176, 176, 176);
  SetOpenGLActive(this, JovOpenGL1, true);
  Draw3D1->SetBufferedDisplay(false);  // the GDI canvas, where OpenGL could not start
}

// Hidden (another tab, a minimised browser), the page stops animating.
void TOpenGLFootBall::hideEvent(QHideEvent* Event) {
  Timer1->SetEnabled(false);
  // The toggled handler is kept quiet because the timer is already stopped. Clearing the box also
  // keeps Timer1Timer from starting the timer again, so the user has to turn the animation on
  // anew.
  const QSignalBlocker block(CheckBox1);
  CheckBox1->setChecked(false);
  TBaseForm::hideEvent(Event);
}

void TOpenGLFootBall::CheckBox1Click() { Timer1->SetEnabled(CheckBox1->isChecked()); }

// The colour comes in by reference, so the dialog's result goes straight into the member the
// button passed; the repaint then picks it up.
void TOpenGLFootBall::ChooseColor(TColor& Color) {
  Color = ShowColorDialog(this, Color);
  Draw3D1->Invalidate();
}

// A speed is turned back only while it points out of the pitch: a player who stopped
// outside and starts again outwards would otherwise walk away for good.
void TOpenGLFootBall::MoveAndBounce(TMover& M) const {
  auto bounce = [](int Position, int& Speed, int Half) {
    if ((Position > Half && Speed > 0) || (Position < -Half && Speed < 0)) Speed = -Speed;
  };
  // Checked before the move for a speed handed out since the last step: a player standing at 211
  // who gets +2 is turned to -2 and moves to 209.
  bounce(M.X, M.DX, HalfLength);
  bounce(M.Z, M.DZ, HalfWidth);
  M.X += M.DX;
  M.Z += M.DZ;
  // Checked again after the move, so the next step already leads back: the ball at X = 210 with
  // speed 2 moves to 212 and leaves here with -2. A position can thus pass the limit by up to one
  // step.
  bounce(M.X, M.DX, HalfLength);
  bounce(M.Z, M.DZ, HalfWidth);
}

// One step of the whole scene, run by the timer or through Step. The timer is off meanwhile and
// comes back only if the box is checked, so a call to Step with the box off moves the ball and
// players once without turning the view or starting the animation.
void TOpenGLFootBall::Timer1Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  Timer1->SetEnabled(false);
  MoveAndBounce(Ball);
  for (TMover& p : Players) {
    // About one step in twenty a player stops on both axes. MoveAndBounce still runs for him below
    // but leaves him where he is.
    if (Random(100) < 5) {
      p.DX = 0;
      p.DZ = 0;
    } else {
      // The axes are treated separately, and one already moving keeps its speed, so a player can
      // run straight or diagonally.
      for (int* d : {&p.DX, &p.DZ})
        if (*d == 0) {
          // The second draw happens only if the first fails: about 10% start at 2, 9% (a tenth of
          // the remaining 90%) at -2, and 81% stay at rest for this step.
          if (Random(100) < 10)
            *d = 2;
          else if (Random(100) < 10)
            *d = -2;
        }
    }
    MoveAndBounce(p);
  }
  if (CheckBox1->isChecked()) {
    TView3DOptions* view = Draw3D1->View3DOptions();
    // The remainder brings 359 + 1 back to 0.
    view->SetRotation((view->Rotation() + 1) % 360);
    view->SetZoom(view->Zoom() + ZoomStep);
    // The zoom goes one step past a limit before it turns: 502 flips the step to -2, and the next
    // zoom is 500, inside again.
    if (view->Zoom() < 60 || view->Zoom() > 500) ZoomStep = -ZoomStep;
  }
  Draw3D1->Invalidate();
  Timer1->SetEnabled(CheckBox1->isChecked());
}

namespace {

// Polyline points of a circle of radius R around (X, Z) at height Y, in 10-degree steps
// from step First to step Last.
QVector<TPoint3D> ArcPoints(int X, int Y, int Z, int R, int First, int Last) {
  // Step 0 lies at Z + R, 9 at X - R, 18 at Z - R and 27 at X + R. Step 36 falls on step 0 again,
  // so 0 to 36 gives a closed circle and any nine steps a quarter. Coordinates are rounded to
  // whole numbers.
  QVector<TPoint3D> points;
  for (int i = First; i <= Last; ++i)
    points.append(TPoint3D{X - int(std::lround(std::sin(i * M_PI / 18) * R)), Y,
                           Z + int(std::lround(std::cos(i * M_PI / 18) * R))});
  return points;
}

void DrawPath(TCanvas3D* C, const QVector<TPoint3D>& Points) {
  // An empty path has no first point to move to. The path is not closed here; a caller who wants a
  // closed shape repeats the first point at the end.
  if (Points.isEmpty()) return;
  C->MovePenTo3D(Points.first().X, Points.first().Y, Points.first().Z);
  for (int i = 1; i < Points.size(); ++i) C->DrawLineTo3D(Points[i].X, Points[i].Y, Points[i].Z);
}

void Line3D(TCanvas3D* C, int X0, int Y0, int Z0, int X1, int Y1, int Z1) {
  C->MovePenTo3D(X0, Y0, Z0);
  C->DrawLineTo3D(X1, Y1, Z1);
}

}  // namespace

void TOpenGLFootBall::DrawPlayer(TCanvas3D* C, int X, int Y, int Z, bool Home) {
  const TColor skin = RGB(241, 226, 190);
  // Home picks between two complete kits; skin, eyes and shoes are the same for both.
  const TColor socks = Home ? RGB(231, 116, 118) : clYellow;
  const TColor shorts = Home ? clMaroon : clRed;
  const TColor sleeves = Home ? clBlue : clLime;
  const TColor shirt = Home ? clNavy : clWhite;
  auto brush = [C](TColor Color) { C->Brush()->SetColor(Color); };
  // Y is the waist; the player stands on the ground 9 pixels below it.
  brush(skin);
  // Radius 2.5 around Y - 10 reaches down to Y - 7.5, so the head overlaps the neck and no gap
  // shows.
  C->DrawSphere(X, Y - 10, Z, 2.5);
  brush(clBlack);
  // The eyes sit almost on the head's surface: the offset (1, 1, 2) is about 2.45 long against a
  // radius of 2.5. They are on the side of smaller Z, which is where the player faces.
  C->DrawSphere(X - 1, Y - 11, Z - 2, 0.5);
  C->DrawSphere(X + 1, Y - 11, Z - 2, 0.5);
  brush(skin);
  C->DrawCylinder(true, X - 1, Y - 8, X + 1, Y - 7, Z - 1, Z + 1, true);  // neck
  brush(sleeves);
  C->DrawCylinder(true, X - 5, Y - 7, X - 3, Y - 2, Z - 1, Z + 1, true);
  C->DrawCylinder(true, X + 3, Y - 7, X + 5, Y - 2, Z - 1, Z + 1, true);
  brush(skin);
  C->DrawCylinder(true, X - 5, Y - 2, X - 3, Y, Z - 1, Z + 1, true);  // hands
  C->DrawCylinder(true, X + 3, Y - 2, X + 5, Y, Z - 1, Z + 1, true);
  brush(shirt);
  C->DrawCube(X - 3, X + 3, Y - 7, Y, Z - 2, Z + 2, true);
  brush(shorts);
  C->DrawCube(X - 3, X + 3, Y, Y + 3, Z - 2, Z + 2, true);
  brush(skin);
  C->DrawCylinder(true, X - 3, Y + 3, X - 1, Y + 5, Z - 1, Z + 1, true);  // legs
  C->DrawCylinder(true, X + 1, Y + 3, X + 3, Y + 5, Z - 1, Z + 1, true);
  brush(socks);
  C->DrawCylinder(true, X - 3, Y + 5, X - 1, Y + 8, Z - 1, Z + 1, true);
  C->DrawCylinder(true, X + 1, Y + 5, X + 3, Y + 8, Z - 1, Z + 1, true);
  brush(clBlack);
  // The shoes reach one unit further than the legs towards smaller Z, the side of the eyes, and
  // their soles at Y + 9 are the lowest part of the figure.
  C->DrawCube(X - 3, X - 1, Y + 8, Y + 9, Z - 2, Z + 1, true);
  C->DrawCube(X + 1, X + 3, Y + 8, Y + 9, Z - 2, Z + 1, true);
}

void TOpenGLFootBall::Draw3D1Paint(TObject* Sender, const TRect& ARect) {
  Q_UNUSED(Sender)
  Q_UNUSED(ARect)
  TCanvas3D* c = Draw3D1->Canvas();
  const int cx = Draw3D1->ChartXCenter();
  const int cy = Draw3D1->ChartYCenter();
  // The level of the markings, on which the goals, seats and players stand too. Y grows downwards,
  // so this is 6 above the top of the pitch slab at cy - 2.
  const int y0 = cy - 8;

  // The pitch.
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(RGB(0, 128, 0));
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(PitchColor);
  // The slab runs past the outer lines, which lie at 190 either side and from -80 to 180 in depth,
  // by 40 at the ends and 20 along the sides.
  c->DrawCube(cx - 230, cx + 230, cy - 2, cy + 4, -100, 200, true);

  // The markings.
  c->Pen()->SetColor(LineColor);
  // A clear brush leaves just the outline of the plane below, so the pitch colour shows through.
  c->Brush()->SetStyle(bsClear);
  c->DrawPlaneAtY(cx - 190, y0, cx + 190, -80, 180);
  Line3D(c, cx, y0, -80, cx, y0, 180);
  // Depth 50 is halfway between the side lines at -80 and 180; the same 50 is added to the Z of
  // the ball and players.
  DrawPath(c, ArcPoints(cx, y0, 50, 40, 0, 36));
  // Both ends share this code: side mirrors positions about the middle and in mirrors directions,
  // so a distance times in always leads into the pitch.
  for (const int side : {-1, 1}) {
    const int gx = cx + side * 190;  // the goal line
    const int in = -side;            // towards the middle
    // The penalty box and the part of its arc outside it.
    DrawPath(c, {{gx, y0, -20}, {gx + in * 60, y0, -20}, {gx + in * 60, y0, 120}, {gx, y0, 120}});
    QVector<TPoint3D> arc;
    // Keeps the circle's points 60 or more from the goal line, the depth of the penalty box. On
    // the right that leaves steps 4 to 14, on the left 22 to 32; neither run crosses the seam at
    // step 0, so the points join into one arc.
    for (const TPoint3D& p : ArcPoints(cx + side * 155, y0, 50, 40, 0, 36))
      if ((p.X - gx) * in >= 60) arc.append(p);
    DrawPath(c, arc);
    // The goal box.
    DrawPath(c, {{gx, y0, 20}, {gx + in * 20, y0, 20}, {gx + in * 20, y0, 80}, {gx, y0, 80}});
    // The goal: posts and crossbar, the back frame 10 behind.
    const int bx = gx - in * 10;
    // The front frame is 18 high and 40 wide; the back one is 12 high and 2 narrower on each side,
    // so the net slopes down and inwards.
    DrawPath(c, {{gx, y0, 30}, {gx, y0 - 18, 30}, {gx, y0 - 18, 70}, {gx, y0, 70}});
    DrawPath(c, {{bx, y0, 32}, {bx, y0 - 12, 32}, {bx, y0 - 12, 68}, {bx, y0, 68}});
    // The net.
    c->Pen()->SetStyle(psDot);
    // Strands from the crossbar to the back bar and down to the ground. Multiplying before
    // dividing spreads the 19 strands over the full width in whole numbers: k = 18 gives 70 in
    // front and 68 behind.
    for (int k = 0; k < 19; ++k) {
      const int zf = 30 + k * 40 / 18;
      const int zb = 32 + k * 36 / 18;
      Line3D(c, gx, y0 - 18, zf, bx, y0 - 12, zb);
      Line3D(c, bx, y0 - 12, zb, bx, y0, zb);
    }
    // The side nets. Front ends drop by 3 and back ends by 2, so after six steps both reach the
    // ground: 18 - 6 * 3 = 0 and 12 - 6 * 2 = 0.
    for (int j = 0; j < 7; ++j) {
      Line3D(c, gx, y0 - 18 + j * 3, 30, bx, y0 - 12 + j * 2, 32);
      Line3D(c, gx, y0 - 18 + j * 3, 70, bx, y0 - 12 + j * 2, 68);
    }
    // Solid lines again for the penalty spot, the other goal and the corner arcs.
    c->Pen()->SetStyle(psSolid);
    // The penalty spot.
    DrawPath(c, ArcPoints(cx + side * 155, y0, 50, 1, 0, 36));
  }
  // The corner arcs, a quarter each, inside the pitch.
  DrawPath(c, ArcPoints(cx - 190, y0, -80, 12, 27, 36));
  // Each corner takes the nine steps that open inwards: here 0 to 9 run from larger Z round to
  // smaller X, away from the corner at the right end.
  DrawPath(c, ArcPoints(cx + 190, y0, -80, 12, 0, 9));
  DrawPath(c, ArcPoints(cx - 190, y0, 180, 12, 18, 27));
  DrawPath(c, ArcPoints(cx + 190, y0, 180, 12, 9, 18));
  DrawPath(c, ArcPoints(cx, y0, 50, 1, 0, 36));

  // The ball.
  const int size = TrackBar1->value();
  c->Pen()->SetStyle(psClear);
  // The markings left the brush clear; the ball, seats and players need it solid.
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(BallColor);
  // The centre rises with the size so that the ball stays on the ground: size 2 puts it at y0 - 1
  // and size 10 at y0 - 9, both with the lowest point at y0 + 1.
  c->DrawSphere(cx + Ball.X, y0 - size + 1, Ball.Z + 50, size);

  if (CheckBox2->isChecked()) {
    // Ten steps, each an upright face 6 high and a seat 16 deep. Row 1 stands at depth 200, the
    // slab's edge, and its seat ends at 216, where row 2 rises; the last seat ends at 360, 60
    // above the markings.
    for (int i = 1; i <= 10; ++i) {
      const int y = y0 - 6 * i;
      c->Brush()->SetColor(RGB(176, 96, 112));
      c->DrawRectangleAtZ(TRect(cx - 198, y, cx + 198, y + 6), 184 + 16 * i);
      c->Brush()->SetColor(RGB(112, 112, 176));
      c->DrawPlaneAtY(cx - 198, y, cx + 198, 184 + 16 * i, 200 + 16 * i);
    }
  }

  if (CheckBox3->isChecked()) {
    c->Pen()->SetStyle(psClear);
    // A waist at cy - 17 puts the soles, 9 lower, at cy - 8, the level of the markings. The first
    // three players wear the home kit and the other two the second one.
    for (int i = 0; i < 5; ++i) DrawPlayer(c, cx + Players[i].X, cy - 17, Players[i].Z + 50, i < 3);
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(OpenGL_Football, Pages::TOpenGLFootBall)
#include "OpenGL_Football.moc"
