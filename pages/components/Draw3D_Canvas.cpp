// The free 3D drawing panel: one paint handler draws a room, axes, points, solids, a
// small table and a text through the panel's canvas, so the same scene shows through the
// GDI canvas and, with the check box, through OpenGL (the room only without OpenGL).
#include <QCheckBox>

#include "GLPageCommon.h"
#include "JovConst.h"
#include "System.h"

namespace Pages {

// Draws a fixed scene through a panel's 3D canvas, with either GDI or OpenGL behind the same
// calls. The constructor puts the panel in the chart's place and binds the tool bar and the OpenGL
// component to it. The check boxes keep the state: a toggle asks for a repaint, and Draw3D1Paint
// reads the boxes afresh. The OpenGL box can be refused, in which case it goes back to unticked
// and GDI draws on.
class TDraw3DCanvas : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDraw3DCanvas(TComponent* AOwner);

  TDraw3D* Draw3D1;
  TJovCommander* JovCommander1;
  TJovOpenGL* JovOpenGL1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBoxDrawAxes;
  QCheckBox* CheckBoxGradient;
  QCheckBox* CheckBoxDrawRoom;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void CheckBoxDrawRoomClick();
  void CheckBox2Click();
  void Draw3D1Paint(TObject* Sender, const TRect& ARect);
};

TDraw3DCanvas::TDraw3DCanvas(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("TDraw3D is a small component for drawing in 3D without axes or series: its paint"),
      QStringLiteral("event draws through the panel's 3D canvas. It prints, exports, zooms and rotates as"),
      QStringLiteral("a chart does, and the OpenGL component renders it with OpenGL: the same calls draw"),
      QStringLiteral("with either canvas."),
      QStringLiteral("Example:  Draw3D1->Canvas()->DrawCube(5, 80, 80, 120, 5, 30);"),
  });
  // Comes first because the paint handler, tool bar and OpenGL component below are attached to
  // this panel. The helper hides Chart1 and does not delete it.
  Draw3D1 = ReplaceChartByDraw3D(this, QStringLiteral("Draw3D1"));
  Draw3D1->SetBufferedDisplay(true);
  Draw3D1->OnPaint = [this](TObject* Sender, const TRect& R) { Draw3D1Paint(Sender, R); };
  // The last argument hides the tool bar's Normal button; the helper also presses Rotate, so
  // dragging turns the scene from the start.
  JovCommander1 = AddCommander(this, Draw3D1, true);

  JovOpenGL1 = new TJovOpenGL(Self());
  JovOpenGL1->SetName(QStringLiteral("JovOpenGL1"));
  JovOpenGL1->SetAmbientLight(8);
  JovOpenGL1->Light()->SetColor(clGray);
  JovOpenGL1->Light()->SetVisible(true);
  JovOpenGL1->Light()->Position()->SetX(-100);
  JovOpenGL1->Light()->Position()->SetY(-100);
  JovOpenGL1->Light()->Position()->SetZ(-100);
  JovOpenGL1->SetShininess(0.5);
  // Binding does not activate OpenGL; that waits for CheckBox2Click.
  JovOpenGL1->SetJovPanel(Draw3D1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("With &Shadows"), true);
  CheckBoxDrawAxes = AddCheckBox(QStringLiteral("CheckBoxDrawAxes"), QStringLiteral("Draw &Axes"), true);
  CheckBoxDrawRoom = AddCheckBox(QStringLiteral("CheckBoxDrawRoom"), QStringLiteral("Draw &Room"), true);
  CheckBoxGradient = AddCheckBox(QStringLiteral("CheckBoxGradient"), QStringLiteral("&Gradient"));
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&OpenGL"));
  // These three need no more than a repaint, as the paint handler reads them itself. The other two
  // have further work to do and get handlers of their own.
  for (QCheckBox* box : {CheckBox1, CheckBoxDrawAxes, CheckBoxGradient})
    connect(box, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Draw3D1->Invalidate(); }));
  connect(CheckBoxDrawRoom, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBoxDrawRoomClick(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TDraw3DCanvas::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  TView3DOptions* view = Draw3D1->View3DOptions();
  view->SetOrthogonal(false);
  // The angles are degrees on a full circle: 330 is the same as -30, and the elevation of 325 the
  // same as -35.
  view->SetRotation(330);
  view->SetElevation(325);
}

void TDraw3DCanvas::CheckBoxDrawRoomClick() {
  Draw3D1->Invalidate();
  // The gradient is one way to draw the room, so its box is greyed while there is no room; its
  // tick is kept for later.
  CheckBoxGradient->setEnabled(CheckBoxDrawRoom->isChecked());
}

void TDraw3DCanvas::CheckBox2Click() {
  // A refused activation unticks the box again: the page draws with GDI and says why.
  if (!SetOpenGLActive(this, JovOpenGL1, CheckBox2->isChecked())) {
    // The box is connected by toggled, which code also triggers, so unticking it unblocked would
    // run this handler again. Switching off does not come here, because SetOpenGLActive returns
    // true for it.
    const QSignalBlocker block(CheckBox2);
    CheckBox2->setChecked(false);
  }
  Draw3D1->Invalidate();
}

// Runs at each repaint and draws from back to front, since on the GDI canvas later shapes cover
// earlier ones. The axes, cone, table and text are placed from the panel's centre across; the
// other solids and the points have fixed coordinates and do not move when the panel is resized.
void TDraw3DCanvas::Draw3D1Paint(TObject* Sender, const TRect& ARect) {
  Q_UNUSED(Sender)
  Q_UNUSED(ARect)
  TCanvas3D* c = Draw3D1->Canvas();
  const int cx = Draw3D1->ChartXCenter();
  const int cy = Draw3D1->ChartYCenter();
  const bool dark = CheckBox1->isChecked();
  const TRect r = Draw3D1->ChartRect();
  // Sets style and width along with the colour, so a plain pen(clBlack) also undoes a dotted,
  // clear or thick pen left by an earlier step.
  auto pen = [c](TColor Color, TPenStyle Style = psSolid, int Width = 1) {
    c->Pen()->SetColor(Color);
    c->Pen()->SetStyle(Style);
    c->Pen()->SetWidth(Width);
  };
  auto brush = [c](TColor Color) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color);
  };

  // The room is flat drawing in the panel's own rectangle, without depth coordinates, so it is
  // left out while OpenGL is active. It comes first to lie behind the rest.
  if (CheckBoxDrawRoom->isChecked() && !JovOpenGL1->Active()) {
    if (CheckBoxGradient->isChecked()) {
      c->FillGradient(r, clWhite, clGray, gdFromCenter, 50);
    } else {
      pen(clBlack);
      brush(clWhite);
      // The back wall is inset by a quarter on each side. For a rectangle from 0,0 to 400,300, w
      // is 100 and h is 75: the back wall runs from 100,75 to 300,225, and the left wall joins its
      // left edge to the panel's.
      const int w = (r.Right - r.Left) / 4;
      const int h = (r.Bottom - r.Top) / 4;
      const TPoint left[4] = {{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Left + w, r.Top + h}, {r.Left + w, r.Bottom - h}};
      c->DrawPolygon(left, 3);
      const TPoint right[4] = {
          {r.Right, r.Bottom}, {r.Right, r.Top}, {r.Right - w, r.Top + h}, {r.Right - w, r.Bottom - h}};
      c->DrawPolygon(right, 3);
      brush(clGray);
      c->DrawRectangle(r.Left + w, r.Top + h, r.Right - w, r.Bottom - h);
    }
  }

  if (CheckBoxDrawAxes->isChecked()) {
    pen(clNavy, psDot);
    // Lets the scene show through the gaps of the dotted pen, which would otherwise be filled with
    // the background colour.
    c->SetBackgroundMode(cbmTransparent);
    // Three lines of 300 units cross at the centre, at depth 0.
    c->VertLine3D(cx, cy - 150, cy + 150, 0);
    c->HorizLine3D(cx - 150, cx + 150, cy, 0);
    c->DepthLine3D(cx, cy, -150, 150);
  }

  static const TColor PointColors[] = {clRed, clYellow, clGreen, clBlue, clNavy, clAqua, clLime, clWhite};
  // Counts from 0 to 100, so 101 points. They are drawn anew at each repaint, so the cloud changes
  // whenever the panel is redrawn; x stays within 200 to 249, y within 120 to 219 and z within 20
  // to 119.
  for (int i = 0; i <= 100; ++i) {
    const int x = 200 + Random(50);
    const int y = 120 + Random(100);
    const int z = 20 + Random(100);
    // The 8 is the length of PointColors and has to change with it, or the index could run past
    // the end.
    c->SetPixelColor3D(x, y, z, PointColors[Random(8)]);
  }

  pen(clBlack);
  brush(clAqua);
  c->DrawPlane3D(TPoint{5, 200}, TPoint{90, 240}, -10, 30);
  brush(clYellow);
  c->DrawPyramid(false, 5, 150, 130, 200, 5, 30, dark);
  brush(clWhite);
  c->DrawCube(5, 80, 80, 120, 5, 30, dark);
  brush(clLime);
  c->DrawCylinder(false, 150, 50, 190, 200, 5, 50, dark);
  pen(clBlue);
  brush(clWhite);
  c->DrawCone(true, cx - 50, 20, cx, 50, 20, 80, dark, 0);
  brush(clRed);
  c->DrawEllipseAtZ(40, 100, 80, 140, -20);

  // The table: four legs, two bars and a top.
  pen(clYellow);
  brush(clBlue);
  // The legs stand in pairs at two depths, 70 to 100 here and 10 to 30 below; across, they reach
  // from cx + 30 to cx + 170, the width the bars and the top share.
  c->DrawCube(cx + 130, cx + 170, 120, 190, 70, 100, dark);
  c->DrawCube(cx + 30, cx + 70, 120, 190, 70, 100, dark);
  pen(clWhite);
  brush(clRed);
  c->DrawCube(cx + 130, cx + 170, 120, 190, 10, 30, dark);
  c->DrawCube(cx + 30, cx + 70, 120, 190, 10, 30, dark);
  // The bars are drawn without an outline; the next call to pen makes the style solid again.
  c->Pen()->SetStyle(psClear);
  brush(clRed);
  c->DrawCylinder(false, cx + 30, 70, cx + 170, 100, 70, 100, dark);
  c->DrawCylinder(false, cx + 30, 70, cx + 170, 100, 10, 40, dark);
  pen(clSilver);
  brush(clWhite);
  c->DrawPyramid(true, cx + 30, 40, cx + 170, 60, 10, 100, dark);

  pen(clBlack, psSolid, 2);
  // Moves without drawing, so the line runs from y 40 up to y 20 and ends under the text. cx + 100
  // is the middle of the table, halfway between cx + 30 and cx + 170.
  c->MovePenTo3D(cx + 100, 40, 45);
  c->DrawLineTo3D(cx + 100, 20, 45);
  c->Font()->SetColor(clBlack);
  c->SetTextAlignment(6);
  c->SetBackgroundMode(cbmTransparent);
  c->OutputText3D(cx + 100, 0, 45, QStringLiteral("Hello!"));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Draw3D_Canvas, Pages::TDraw3DCanvas)
#include "Draw3D_Canvas.moc"
