// The textured room page: the chart as created, the shared text extrusion set while the
// page lives and given back after, the scroll bars, the textures and borders, and the
// animation that stops when the page is hidden or freed.
#include <QCheckBox>
#include <QScrollBar>

#include "ExtCtrls.h"
#include "GLPageTest.h"
#include "JovSurfa.h"

namespace {

struct GLCanvasPage : GLPageTest {
  void OpenCanvas() { ASSERT_TRUE(OpenPath({"Components", "OpenGL", "GL Canvas"})); }
};

TEST_F(GLCanvasPage, OpensAsCreatedAndGivesTheExtrusionBack) {
  OpenCanvas();
  EXPECT_EQ(QByteArray(Page->metaObject()->className()), "Pages::TOpenGLCanvas");
  EXPECT_EQ(GLTextExtrusion, 12);
  TChart* c = Page->Chart1;
  TView3DOptions* v = c->View3DOptions();
  EXPECT_EQ(v->Perspective(), 70);
  EXPECT_EQ(v->Zoom(), 27);
  EXPECT_EQ(v->Rotation(), 348);
  EXPECT_EQ(v->Elevation(), 360);
  EXPECT_EQ(v->HorizOffset(), -38);
  EXPECT_EQ(v->VertOffset(), -130);
  EXPECT_FALSE(v->Orthogonal());
  EXPECT_EQ(c->Color(), clGray);
  EXPECT_EQ(c->Chart3DPercent(), 100);
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_EQ(c->BackWall()->Brush()->Style(), bsClear);
  EXPECT_EQ(Component<TSurfaceSeries>("Series1")->Count(), 20 * 20);
  auto* gl = Component<TJovOpenGL>("JovOpenGL1");
  EXPECT_EQ(gl->Active(), HasContext());
  EXPECT_TRUE(gl->Light()->Visible());
  EXPECT_FALSE(gl->Light1()->Visible());
  const int values[10] = {0, 0, 90, 0, 200, 0, 400, 200, 0, 400};
  for (int i = 1; i <= 9; ++i) {
    auto* bar = Page->findChild<QScrollBar*>(QStringLiteral("ScrollBar%1").arg(i));
    ASSERT_NE(bar, nullptr) << i;
    EXPECT_EQ(bar->value(), values[i]) << i;
    EXPECT_EQ(bar->minimum(), i <= 3 ? 0 : -500) << i;
    EXPECT_EQ(bar->maximum(), i <= 3 ? 360 : 500) << i;
  }
  EXPECT_FALSE(Component<TTimer>("Timer1")->Enabled());
  Leave();
  EXPECT_EQ(GLTextExtrusion, 0);
}

TEST_F(GLCanvasPage, LightBarsMoveTheLight) {
  OpenCanvas();
  TGLPosition* p = Component<TJovOpenGL>("JovOpenGL1")->Light()->Position();
  const char* names[3] = {"ScrollBar7", "ScrollBar8", "ScrollBar9"};
  for (int i = 0; i < 3; ++i) {
    auto* bar = Control<QScrollBar>(names[i]);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_End);
  }
  EXPECT_EQ(p->X(), 500);
  EXPECT_EQ(p->Y(), 500);
  EXPECT_EQ(p->Z(), 500);
}

// The scene over the chart: textures and the rotated text change the picture (through
// OpenGL where it can be made, else through the GDI canvas).
TEST_F(GLCanvasPage, TexturesBordersAndTextChangeThePicture) {
  OpenCanvas();
  QWidget* w = Page->Chart1->Widget();
  const QImage first = Picture(w);
  Click(Control<QCheckBox>("CheckBox2"));
  const QImage plain = Picture(w);
  EXPECT_GT(Differing(first, plain), 500);
  Click(Control<QCheckBox>("CheckBox2"));
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(Component<TSurfaceSeries>("Series1")->Pen()->Visible());
  EXPECT_GT(Differing(first, Picture(w)), 50);
  Click(Control<QCheckBox>("CheckBox1"));
  auto* angle = Control<QScrollBar>("ScrollBar3");
  angle->setFocus();
  QTest::keyClick(angle, Qt::Key_PageDown);
  EXPECT_GT(Differing(first, Picture(w)), 5);
  // The text turns are given back after every frame.
  EXPECT_EQ(GLTextRotationX, 0);
  EXPECT_EQ(GLTextRotationY, 0);
}

// One step: the rotation by 1 (by 2 while the zoom is above 35), back to 0 at 360; the
// zoom by its step, turning above 50 and below 25.
TEST_F(GLCanvasPage, AnimationStepsAndStopsWhenHiddenOrFreed) {
  OpenCanvas();
  auto* timer = Component<TTimer>("Timer1");
  TView3DOptions* v = Page->Chart1->View3DOptions();
  Click(Control<QCheckBox>("CheckBox3"));
  ASSERT_TRUE(timer->Enabled());
  timer->SetEnabled(false);
  v->SetRotation(348);
  v->SetZoom(27);
  timer->OnTimer(timer);
  EXPECT_EQ(v->Rotation(), 349);
  EXPECT_EQ(v->Zoom(), 29);
  int zoomMin = 1000, zoomMax = 0;
  for (int i = 0; i < 400; ++i) {
    timer->OnTimer(timer);
    zoomMin = std::min(zoomMin, v->Zoom());
    zoomMax = std::max(zoomMax, v->Zoom());
    ASSERT_LT(v->Rotation(), 360);
  }
  EXPECT_GE(zoomMin, 23);
  EXPECT_LE(zoomMax, 52);
  EXPECT_TRUE(timer->Enabled());
  Page->hide();
  EXPECT_FALSE(timer->Enabled());
  EXPECT_FALSE(Control<QCheckBox>("CheckBox3")->isChecked());
  QPointer<TTimer> gone = timer;
  Leave();
  EXPECT_TRUE(gone.isNull());
}

}  // namespace

namespace {

// Created for the search and freed unshown: the shared text extrusion is 0 again.
TEST_F(GLCanvasPage, APageCreatedForTheSearchGivesTheExtrusionBack) {
  TForm* form = CreateFormByName(QStringLiteral("TOpenGLCanvas"), nullptr);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(GLTextExtrusion, 12);
  auto* timer = qobject_cast<TTimer*>(form->FindComponent(QStringLiteral("Timer1")));
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->Enabled());
  form->Free();
  EXPECT_EQ(GLTextExtrusion, 0);
}

}  // namespace
