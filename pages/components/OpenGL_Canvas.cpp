// A textured room drawn over a chart in its after-draw event through the OpenGL canvas:
// floor, walls, ceiling and a picture with brush bitmaps, spheres, a roof, columns, a
// table, a cone and extruded 3D texts, one of them turned by the scroll bars.
#include <QCheckBox>
#include <QPainter>
#include <QScrollBar>

#include "ExtCtrls.h"
#include "GLPageCommon.h"
#include "JovGLCanvas.h"
#include "JovSurfa.h"

namespace Pages {

// Paints a 3D room over a surface chart each time the chart has been drawn, and can spin and zoom
// the view with a timer. The constructor builds the controls and hooks the events; FormCreate then
// switches OpenGL on, makes the brush bitmaps and sets the opening view. Chart1AfterDraw reads the
// scroll bars and check boxes afresh at every paint, so most of their handlers just ask for a
// repaint. The bitmaps belong to the form from FormCreate to FormDestroy, and the text extrusion
// and rotation are shared variables that are put back to 0 after use.
class TOpenGLCanvas : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TOpenGLCanvas(TComponent* AOwner);

  TJovCommander* JovCommander1;
  TSurfaceSeries* Series1;
  TJovOpenGL* JovOpenGL1;
  TTimer* Timer1;
  QFrame* Panel2;
  QScrollBar* ScrollBar[10];  // 1..9
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  // The brush bitmaps: walls, floor, ceiling and the picture on the wall.
  TBitmap* Bitmaps[4] = {};
  int ZoomStep = 2;

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void Chart1AfterDraw(TObject* Sender);

 protected:
  void hideEvent(QHideEvent* Event) override;
};

namespace {

// Our own 64 x 64 pictures, drawn here.
QImage MakePicture(int Kind) {
  // A new QImage holds undefined pixels, so each case has to cover the whole 64 x 64 area, by a
  // fill or by rectangles that meet.
  QImage image(64, 64, QImage::Format_RGB888);
  QPainter p(&image);
  switch (Kind) {
    case 0:  // bricks
      image.fill(QColor(180, 80, 60));
      p.setPen(QColor(220, 210, 200));
      // Courses are 16 high and bricks 32 wide. Odd courses start their upright joints at x = 16
      // instead of 0, which staggers them: joints at 0 and 32, then at 16 and 48.
      for (int y = 0; y < 64; y += 16) {
        p.drawLine(0, y, 63, y);
        for (int x = (y / 16) % 2 * 16; x < 64; x += 32) p.drawLine(x, y, x, y + 15);
      }
      break;
    case 1:  // floor tiles
      // The parity of column plus row picks the colour: tile (0, 0) is light, (16, 0) gives 1 and
      // is dark, (16, 16) gives 2 and is light again.
      for (int y = 0; y < 64; y += 16)
        for (int x = 0; x < 64; x += 16)
          p.fillRect(x, y, 16, 16, ((x + y) / 16) % 2 ? QColor(90, 60, 30) : QColor(230, 210, 170));
      break;
    case 2:  // ceiling panels
      image.fill(QColor(235, 235, 250));
      p.setPen(QColor(160, 160, 200));
      // A step of 21 puts lines at 0, 21, 42 and 63, so the last one falls exactly on the
      // picture's edge.
      for (int i = 0; i < 64; i += 21) {
        p.drawLine(i, 0, i, 63);
        p.drawLine(0, i, 63, i);
      }
      break;
    default:  // a landscape: sky, sun, hills
      p.fillRect(0, 0, 64, 40, QColor(120, 180, 240));
      p.fillRect(0, 40, 64, 24, QColor(60, 150, 60));
      p.setBrush(QColor(250, 220, 40));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPoint(46, 14), 8, 8);
      p.setBrush(QColor(40, 110, 40));
      p.drawEllipse(QPoint(16, 44), 22, 10);
      break;
  }
  return image;
}

}  // namespace

TOpenGLCanvas::TOpenGLCanvas(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart's after-draw event paints a whole room through the OpenGL canvas: brush"),
      QStringLiteral("bitmaps become textures, and texts are drawn as solid 3D letters, turned about"),
      QStringLiteral("any axis with the scroll bars. The light follows the last three scroll bars."),
      QStringLiteral("Example:  GLTextExtrusion = 12;  Canvas->OutputRotatedText3D(X, Y, Z, Text, Angle);"),
  });
  JovCommander1 = AddCommander(this, Chart1);
  Chart1->BackWall()->Brush()->SetStyle(bsClear);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->View3DOptions()->SetOrthogonal(false);
  Chart1->View3DOptions()->SetRotation(353);
  Chart1->View3DOptions()->SetZoom(40);
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };
  Series1 = AddSeries<TSurfaceSeries>(QStringLiteral("Series1"));
  Series1->SetNumXValues(15);
  Series1->SetNumZValues(15);
  Series1->SideBrush()->SetStyle(bsClear);

  JovOpenGL1 = new TJovOpenGL(Self());
  JovOpenGL1->SetName(QStringLiteral("JovOpenGL1"));
  JovOpenGL1->Light()->SetVisible(true);
  JovOpenGL1->Light()->SetColor(clGray);
  JovOpenGL1->Light()->Position()->SetX(-100);
  JovOpenGL1->Light()->Position()->SetY(-100);
  JovOpenGL1->Light()->Position()->SetZ(-100);
  JovOpenGL1->Light1()->SetVisible(false);
  JovOpenGL1->Light2()->SetVisible(false);
  JovOpenGL1->SetJovPanel(Chart1);

  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };

  Panel2 = AddStrip(this, QStringLiteral("Panel2"));
  QFrame* panel3 = AddStrip(this, QStringLiteral("Panel3"), Panel2);
  ScrollBar[0] = nullptr;
  // Minimum, maximum and starting value by scroll bar number; row 0 is a filler so that the index
  // equals the number in the control's name.
  const int ranges[10][3] = {{0, 0, 0},          {0, 360, 0},       {0, 360, 90},     {0, 360, 0},
                             {-500, 500, 200},  {-500, 500, 0},     {-500, 500, 400}, {-500, 500, 200},
                             {-500, 500, 0},    {-500, 500, 400}};
  const char* captions[3] = {"Rotate:", "Move:", "Light:"};
  for (int i = 1; i <= 9; ++i) {
    // Bars 1, 4 and 7 open a group of three and get its caption: (4 - 1) / 3 = 1 gives "Move:".
    if ((i - 1) % 3 == 0) {
      auto* label = new QLabel(QString::fromLatin1(captions[(i - 1) / 3]));
      label->setObjectName(QStringLiteral("Label%1").arg((i - 1) / 3 + 1));
      AddToStrip(i <= 6 ? Panel2 : panel3, label);
    }
    auto* bar = new QScrollBar(Qt::Horizontal);
    bar->setObjectName(QStringLiteral("ScrollBar%1").arg(i));
    // The range must come before the value: a new scroll bar ends at 99 and would cut a start of
    // 200 or 400 down to that.
    bar->setRange(ranges[i][0], ranges[i][1]);
    bar->setValue(ranges[i][2]);
    bar->setFixedWidth(i <= 6 ? 50 : 90);
    AddToStrip(i <= 6 ? Panel2 : panel3, bar);
    ScrollBar[i] = bar;
    if (i <= 6)
      connect(bar, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { Chart1->Invalidate(); }));
    else
      connect(bar, &QScrollBar::valueChanged, this, GuardedSlot(this, [this, i] {
                // These bars write straight to the light. They are connected after their starting
                // values are set, so the light keeps the position given above until a bar is
                // moved.
                TGLPosition* p = JovOpenGL1->Light()->Position();
                const double v = ScrollBar[i]->value();
                if (i == 7) p->SetX(v);
                else if (i == 8) p->SetY(v);
                else p->SetZ(v);
              }));
  }
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Animate !"));
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Borders"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Textures"), true);
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Timer1->SetEnabled(CheckBox3->isChecked()); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Series1->Pen()->SetVisible(CheckBox1->isChecked()); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Chart1->Invalidate(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

void TOpenGLCanvas::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  GLTextExtrusion = 12;
  SetOpenGLActive(this, JovOpenGL1, true);
  ZoomStep = 2;
  // Until this loop has run the pointers are null, and a paint then draws the room in plain
  // colours.
  for (int i = 0; i < 4; ++i) {
    Bitmaps[i] = new TBitmap;
    Bitmaps[i]->SetImage(MakePicture(i));
  }
  // These values replace the rotation of 353 and the zoom of 40 set in the constructor.
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetPerspective(70);
  view->SetZoom(27);
  view->SetRotation(348);
  view->SetElevation(360);
  view->SetHorizOffset(-38);
  view->SetVertOffset(-130);
  Chart1->SetColor(clGray);
  Series1->FillSampleValues(20);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->SetChart3DPercent(100);
}

void TOpenGLCanvas::FormDestroy(TObject* Sender) {
  Q_UNUSED(Sender)
  Timer1->SetEnabled(false);
  GLTextExtrusion = 0;
  // The loop variable is a reference to the pointer, so the member itself becomes null and a late
  // paint finds no deleted bitmap.
  for (TBitmap*& b : Bitmaps) {
    delete b;
    b = nullptr;
  }
}

void TOpenGLCanvas::hideEvent(QHideEvent* Event) {
  Timer1->SetEnabled(false);
  // Without the blocker, unchecking would run the toggled handler. The box must be cleared as well
  // as the timer, because Timer1Timer restarts the timer from the box; the animation stays off
  // when the page is shown again.
  const QSignalBlocker block(CheckBox3);
  CheckBox3->setChecked(false);
  TBaseForm::hideEvent(Event);
}

// One animation step. The timer is off while the step runs and is started again at the end only if
// the box is still checked, so steps cannot overlap.
void TOpenGLCanvas::Timer1Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  Timer1->SetEnabled(false);
  TView3DOptions* view = Chart1->View3DOptions();
  // The view turns one degree a step, or two when zoomed in beyond 35. The wrap tests for 360 or
  // more because a double step can jump over it: 359 + 2 = 361 becomes 0.
  int rotation = view->Rotation() + 1;
  if (view->Zoom() > 35) ++rotation;
  if (rotation >= 360) rotation = 0;
  view->SetRotation(rotation);
  view->SetZoom(view->Zoom() + ZoomStep);
  // The zoom swings between the limits, overshooting by one step: from 27 it climbs by 2 to 51,
  // turns, falls to 23 and turns again. The reversed step brings it back inside at once, so the
  // sign does not flip twice in a row.
  if (view->Zoom() > 50 || view->Zoom() < 25) ZoomStep = -ZoomStep;
  Timer1->SetEnabled(CheckBox3->isChecked());
}

void TOpenGLCanvas::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  TCanvas3D* c = Chart1->Canvas();
  const int cx = Chart1->ChartXCenter();
  const bool textures = CheckBox2->isChecked();
  c->Brush()->SetStyle(bsSolid);
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetWidth(1);
  c->Pen()->SetStyle(CheckBox1->isChecked() ? psSolid : psClear);
  // The bitmap is set on every call, to null when none is given or textures are off; otherwise a
  // plain shape would inherit the texture of the one before.
  auto brush = [c, textures](TColor Color, TBitmap* Bitmap = nullptr) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color);
    c->Brush()->SetBitmap(textures ? Bitmap : nullptr);
  };

  brush(clWhite, Bitmaps[1]);
  // Y grows downwards: the floor's top is at 500 and the ceiling's underside at 0, and the walls
  // fill the height between them.
  c->DrawCube(cx - 500, cx + 500, 500, 550, -500, 500, true);
  brush(clWhite, Bitmaps[0]);
  c->DrawCube(cx - 500, cx - 450, 0, 500, -500, 500, true);
  c->DrawCube(cx - 450, cx - 100, 0, 500, -500, -400, true);
  c->DrawCube(cx - 450, cx - 100, 0, 500, 400, 500, true);
  brush(RGB(200, 200, 250), Bitmaps[2]);
  c->DrawCube(cx - 500, cx + 500, -100, 0, -500, 500, true);

  brush(clYellow);
  // One sphere at each corner. Centre -150 and radius 50 make them span -200 to -100, so they rest
  // on the ceiling slab and touch the base of the roof.
  for (const int sx : {-1, 1})
    for (const int sz : {-1, 1}) c->DrawSphere(cx + sx * 450, -150, sz * 450, 50);
  brush(RGB(20, 100, 220));
  c->DrawPyramid(true, cx - 500, -400, cx + 500, -200, -500, 500, true);

  // The columns are drawn without outlines; the style chosen by the "Borders" box is kept here and
  // put back for the shapes that follow.
  const TPenStyle penStyle = c->Pen()->Style();
  c->Pen()->SetStyle(psClear);
  brush(RGB(40, 250, 120));
  c->DrawCylinder(true, cx + 450, 0, cx + 500, 500, -500, -450, true);
  c->DrawCylinder(true, cx + 450, 0, cx + 500, 500, 450, 500, true);
  c->Pen()->SetStyle(penStyle);

  brush(clWhite, Bitmaps[3]);
  c->DrawPlaneAtX(cx - 375, 100, 400, -350, 350);
  // The picture's cord: from one upper part of the picture up to a point 50 above its top edge and
  // down again on the other side.
  c->MovePenTo3D(cx - 375, 100, -250);
  c->DrawLineTo3D(cx - 375, 50, 0);
  c->DrawLineTo3D(cx - 375, 100, 250);

  brush(RGB(255, 215, 196));
  c->DrawCube(cx - 100, cx, 400, 500, -200, 200, true);
  brush(clRed, Bitmaps[0]);
  // The table top is at 400, so a radius of 50 needs a centre at 350 for the balls to lie on it.
  c->DrawSphere(cx - 50, 350, -175, 50);
  brush(clBlue);
  c->DrawSphere(cx - 50, 350, 0, 50);
  brush(clGreen);
  c->DrawSphere(cx - 50, 350, 175, 50);

  c->Pen()->SetColor(clRed);
  brush(RGB(234, 106, 218));
  c->DrawCone(true, 300, 250, 500, 500, 0, 300, true, 0);
  c->Brush()->SetBitmap(nullptr);

  c->Font()->SetSize(60);
  c->Font()->SetColor(clBlue);
  c->SetBackgroundMode(cbmTransparent);
  c->OutputText3D(200, 430, -400, QStringLiteral("Plotvane"));
  c->Font()->SetColor(clLime);
  // OutputRotatedText3D takes one angle as an argument; the other two go through these variables,
  // which must therefore be set before the call.
  GLTextRotationX = ScrollBar[1]->value();
  GLTextRotationY = ScrollBar[2]->value();
  c->OutputRotatedText3D(ScrollBar[4]->value(), ScrollBar[5]->value(), ScrollBar[6]->value(),
                         QStringLiteral("Charts in 3D"), ScrollBar[3]->value());
  // Back to 0, so that text drawn later, here or elsewhere, does not pick up this page's angles.
  GLTextRotationX = 0;
  GLTextRotationY = 0;
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(OpenGL_Canvas, Pages::TOpenGLCanvas)
#include "OpenGL_Canvas.moc"
