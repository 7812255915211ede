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
  const TRect r = d->ChartRect();
  const int w = (r.Right - r.Left) / 4, h = (r.Bottom - r.Top) / 4;
  // Inside the back wall near its lower right corner, and inside the right wall, away
  // from every solid of the scene.
  const QRect back(r.Right - w - 14, r.Bottom - h - 14, 8, 8);
  const QRect right(r.Right - 8, r.Top + (r.Bottom - r.Top) / 2 - 4, 6, 8);
  QImage img = Frame();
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

// The same handler through both canvases, without the room (only GDI draws it): cut the
// panel into cells; in each the share of the scene's pixels (those not of the background)
// and their mean colour must be close.
TEST_F(Draw3DPage, OpenGLDrawsTheSameSceneAsGDI) {
  SKIP_WITHOUT_GL_CONTEXT();
  ASSERT_TRUE(OpenPath({"Components", "Draw3D panel"}));
  Click(Control<QCheckBox>("CheckBoxDrawRoom"));
  const QImage gdi = Frame();
  Click(Control<QCheckBox>("CheckBox2"));
  ASSERT_TRUE(Component<TJovOpenGL>("JovOpenGL1")->Active());
  ASSERT_TRUE(DrawsWithOpenGL(Draw()));
  const QImage gl = Frame();
  ASSERT_EQ(gdi.size(), gl.size());
  const int cols = 8, rows = 6;
  const int cw = gdi.width() / cols, ch = gdi.height() / rows;
  int compared = 0, alike = 0, colourAlike = 0, coloured = 0;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      struct TCell {
        int Count = 0;
        double R = 0, G = 0, B = 0;
      } cell[2];
      const QImage* imgs[2] = {&gdi, &gl};
      for (int k = 0; k < 2; ++k) {
        const QRgb bg = imgs[k]->pixel(2, imgs[k]->height() - 3);
        for (int y = j * ch; y < (j + 1) * ch; ++y)
          for (int x = i * cw; x < (i + 1) * cw; ++x) {
            const QRgb c = imgs[k]->pixel(x, y);
            if (std::abs(qRed(c) - qRed(bg)) + std::abs(qGreen(c) - qGreen(bg)) + std::abs(qBlue(c) - qBlue(bg)) < 30)
              continue;
            ++cell[k].Count;
            cell[k].R += qRed(c);
            cell[k].G += qGreen(c);
            cell[k].B += qBlue(c);
          }
      }
      ++compared;
      const double area = cw * ch;
      if (std::abs(cell[0].Count - cell[1].Count) / area < 0.2) ++alike;
      if (cell[0].Count > area / 4 && cell[1].Count > area / 4) {
        ++coloured;
        const double d = std::abs(cell[0].R / cell[0].Count - cell[1].R / cell[1].Count) +
                         std::abs(cell[0].G / cell[0].Count - cell[1].G / cell[1].Count) +
                         std::abs(cell[0].B / cell[0].Count - cell[1].B / cell[1].Count);
        if (d < 150) ++colourAlike;
      }
    }
  // The outlines and the light shift a few edges between cells; the shapes stay.
  EXPECT_GE(alike, compared * 85 / 100) << alike << " of " << compared;
  EXPECT_GT(coloured, 0);
  EXPECT_GE(colourAlike, coloured * 75 / 100) << colourAlike << " of " << coloured;

  // Back to GDI: the first picture again.
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(DrawsWithOpenGL(Draw()));
  EXPECT_EQ(Differing(gdi, Frame()), 0);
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
