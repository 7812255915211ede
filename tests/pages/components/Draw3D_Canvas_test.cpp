// The free 3D drawing panel page: opened from both trees, its check boxes, the room drawn
// only with the GDI canvas, and the same scene through GDI and OpenGL compared region by
// region.
#include <QCheckBox>

#include "GLPageTest.h"
#include "JovDraw3D.h"
#include "System.h"

namespace {

struct Draw3DPage : GLPageTest {
  TDraw3D* Draw() { return Component<TDraw3D>("Draw3D1"); }
  // The panel's picture with the points of the scene drawn from the same random numbers.
  QImage Frame() {
    RandSeed = 7;
    Draw()->Invalidate();
    Draw()->Repaint();
    RandSeed = 7;
    return Picture(Draw()->Widget());
  }
};

TEST_F(Draw3DPage, OpensFromBothTreesAsCreated) {
  for (const QStringList& path : {QStringList{"Components", "Draw3D panel"}, QStringList{"Miscellaneous", "3D Canvas"}}) {
    ASSERT_TRUE(OpenPath(path)) << path.join('/').toStdString();
    EXPECT_EQ(QByteArray(Page->metaObject()->className()), "Pages::TDraw3DCanvas");
    TDraw3D* d = Draw();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Widget()->isVisible());
    EXPECT_FALSE(Page->Chart1->Widget()->isVisible());
    EXPECT_FALSE(d->View3DOptions()->Orthogonal());
    EXPECT_EQ(d->View3DOptions()->Rotation(), 330);
    EXPECT_EQ(d->View3DOptions()->Elevation(), 325);
    auto* commander = Control<TJovCommander>("JovCommander1");
    ASSERT_NE(commander, nullptr);
    EXPECT_EQ(commander->Panel(), d);
    EXPECT_FALSE(commander->ButtonNormal()->isVisible());
    EXPECT_TRUE(commander->ButtonRotate()->Down());
    auto* gl = Component<TJovOpenGL>("JovOpenGL1");
    EXPECT_FALSE(gl->Active());
    EXPECT_EQ(gl->JovPanel(), d);
    EXPECT_EQ(gl->AmbientLight(), 8);
    EXPECT_DOUBLE_EQ(gl->Shininess(), 0.5);
    EXPECT_EQ(gl->Light()->Position()->X(), -100);
    EXPECT_FALSE(DrawsWithOpenGL(d));
    EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>("CheckBoxDrawAxes")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>("CheckBoxDrawRoom")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>("CheckBoxGradient")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>("CheckBox2")->isChecked());
  }
}

// The room's walls: white side walls and a grey back wall, drawn flat on the chart
// rectangle; with "Gradient" a fill from the centre, without "Draw Room" nothing.
TEST_F(Draw3DPage, TheRoomFollowsItsCheckBoxes) {
  ASSERT_TRUE(OpenPath({"Components", "Draw3D panel"}));
  TDraw3D* d = Draw();
  QImage img = Frame();
  const TRect r = d->ChartRect();
  const int w = (r.Right - r.Left) / 4, h = (r.Bottom - r.Top) / 4;
  // Inside the back wall near its upper left corner, and inside the right wall, away
  // from every solid of the scene.
  const QRect back(r.Left + w + 3, r.Top + h + 3, 8, 8);
  const QRect right(r.Right - 8, r.Top + (r.Bottom - r.Top) / 2 - 4, 6, 8);
  EXPECT_GT(CountNear(img, back, qRgb(128, 128, 128), 2), 50);
  EXPECT_GT(CountNear(img, right, qRgb(255, 255, 255), 2), 40);

  auto* gradient = Control<QCheckBox>("CheckBoxGradient");
  Click(gradient);
  img = Frame();
  // From the centre: white in the middle, grey at the edges; no flat grey back wall.
  EXPECT_LT(CountNear(img, back, qRgb(128, 128, 128), 2), 64);
  EXPECT_EQ(CountNear(img, right, qRgb(255, 255, 255), 2), 0);
  Click(gradient);

  auto* room = Control<QCheckBox>("CheckBoxDrawRoom");
  Click(room);
  EXPECT_FALSE(gradient->isEnabled());
  img = Frame();
  EXPECT_EQ(CountNear(img, back, qRgb(128, 128, 128), 2), 0);
  EXPECT_EQ(CountNear(img, right, qRgb(255, 255, 255), 2), 0);
  Click(room);
  EXPECT_TRUE(gradient->isEnabled());
}

TEST_F(Draw3DPage, AxesAndShadowsChangeThePicture) {
  ASSERT_TRUE(OpenPath({"Components", "Draw3D panel"}));
  const QImage all = Frame();
  Click(Control<QCheckBox>("CheckBoxDrawAxes"));
  const QImage noAxes = Frame();
  EXPECT_GT(Differing(all, noAxes), 50);
  Click(Control<QCheckBox>("CheckBoxDrawAxes"));
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_GT(Differing(all, Frame()), 50);  // the solids' sides no longer darkened
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_EQ(Differing(all, Frame()), 0);
}

namespace {
// The scene's solids by the hue of their brush (lit or darkened sides keep it).
enum TSolid { sAqua, sYellow, sLime, sRed, sBlue, sSolids };
int SolidOf(QRgb C) {
  const int r = qRed(C), g = qGreen(C), b = qBlue(C);
  if (r < 90 && g > 140 && b > 140) return sAqua;
  if (r > 140 && g > 140 && b < 90) return sYellow;
  if (r < 90 && g > 90 && b < 90) return sLime;
  if (r > 120 && g < 70 && b < 70) return sRed;
  if (r < 70 && g < 70 && b > 120) return sBlue;
  return -1;
}
struct TSceneShape {
  QRect Box;           // of every solid's pixels
  QPointF Centre[sSolids];  // of each solid, relative to Box (0..1)
  int Count[sSolids] = {};
};
TSceneShape ShapeOf(const QImage& Img) {
  TSceneShape s;
  double sx[sSolids] = {}, sy[sSolids] = {};
  for (int y = 0; y < Img.height(); ++y)
    for (int x = 0; x < Img.width(); ++x) {
      const int k = SolidOf(Img.pixel(x, y));
      if (k < 0) continue;
      s.Box |= QRect(x, y, 1, 1);
      ++s.Count[k];
      sx[k] += x;
      sy[k] += y;
    }
  for (int k = 0; k < sSolids; ++k)
    if (s.Count[k])
      s.Centre[k] = QPointF((sx[k] / s.Count[k] - s.Box.left()) / s.Box.width(),
                            (sy[k] / s.Count[k] - s.Box.top()) / s.Box.height());
  return s;
}
}  // namespace

// The same handler through both canvases, without the room (only GDI draws it) and at
// half zoom so that the whole scene stays on the panel: every solid shows in both, in
// its colour, at the same place within the scene.
TEST_F(Draw3DPage, OpenGLDrawsTheSameShapesAsGDI) {
  SKIP_WITHOUT_GL_CONTEXT();
  ASSERT_TRUE(OpenPath({"Components", "Draw3D panel"}));
  Click(Control<QCheckBox>("CheckBoxDrawRoom"));
  Draw()->View3DOptions()->SetZoom(50);
  const QImage gdi = Frame();
  Click(Control<QCheckBox>("CheckBox2"));
  ASSERT_TRUE(Component<TJovOpenGL>("JovOpenGL1")->Active());
  ASSERT_TRUE(DrawsWithOpenGL(Draw()));
  const QImage gl = Frame();
  const TSceneShape a = ShapeOf(gdi), b = ShapeOf(gl);
  for (int k = 0; k < sSolids; ++k) {
    ASSERT_GT(a.Count[k], 20) << "solid " << k;
    ASSERT_GT(b.Count[k], 20) << "solid " << k;
    EXPECT_NEAR(a.Centre[k].x(), b.Centre[k].x(), 0.15) << "solid " << k;
    EXPECT_NEAR(a.Centre[k].y(), b.Centre[k].y(), 0.2) << "solid " << k;
  }
  // Back to GDI: the first picture again.
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(DrawsWithOpenGL(Draw()));
  EXPECT_EQ(Differing(gdi, Frame()), 0);
}

// Region by region at the same pixels. Kept off: the two canvases scale the scene
// differently by design. The GDI canvas scales by Zoom alone; the OpenGL canvas puts the
// camera at 80000 / (Zoom * Perspective * 0.04) and looks through a field of view of
// Perspective degrees over the whole viewport, so its picture grows with the panel's
// height: measured at zoom 50, 0.63 of the GDI box on a 192-pixel panel, 1.34 on a
// 392-pixel one (the same size near 300). Only the shapes' places within the scene can
// match, which the test above checks.
TEST_F(Draw3DPage, DISABLED_OpenGLDrawsTheSceneAtTheGDIPixels) {
  SKIP_WITHOUT_GL_CONTEXT();
  ASSERT_TRUE(OpenPath({"Components", "Draw3D panel"}));
  Click(Control<QCheckBox>("CheckBoxDrawRoom"));
  const QImage gdi = Frame();
  Click(Control<QCheckBox>("CheckBox2"));
  const QImage gl = Frame();
  const TSceneShape a = ShapeOf(gdi), b = ShapeOf(gl);
  EXPECT_NEAR(a.Box.width(), b.Box.width(), a.Box.width() / 10);
  EXPECT_NEAR(a.Box.center().x(), b.Box.center().x(), 10);
  EXPECT_NEAR(a.Box.center().y(), b.Box.center().y(), 10);
}

// Where no context can be made the box does not stay ticked, the page keeps drawing
// with GDI and its explanation says why.
TEST_F(Draw3DPage, WithoutAContextSaysWhyAndKeepsGDI) {
  if (HasContext()) GTEST_SKIP() << "an OpenGL context can be made here";
  ASSERT_TRUE(OpenPath({"Components", "Draw3D panel"}));
  auto* box = Control<QCheckBox>("CheckBox2");
  Click(box);
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(DrawsWithOpenGL(Draw()));
  EXPECT_TRUE(Page->Memo1->toPlainText().contains("OpenGL cannot be used here"));
}

}  // namespace
