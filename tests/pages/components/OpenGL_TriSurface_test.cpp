// The tri-surface page: the series as created, adding and removing points (down to 8),
// the chosen point loaded into the scroll bars and moved by real mouse drags on them,
// the check boxes, and OpenGL turned off giving the GDI canvas the same series.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cmath>

#include "GLPageTest.h"
#include "JovPoin3.h"
#include "JovSurfa.h"
#include "JovTriSurface.h"

namespace {

// Works the tri-surface page through its own widgets and reads the effect back from the chart's
// series, so that a test covers the whole way from control to handler to point. Each test starts
// with OpenTri, because controls and series are looked up by name on the open page. Expected
// values are mostly worked out from the points the series holds at that moment, not from fixed
// numbers. The scroll bars hold whole numbers, so a coordinate is scaled and rounded on its way in
// and divided on its way back.
struct TriSurfacePage : GLPageTest {
  void OpenTri() { ASSERT_TRUE(OpenPath({"Components", "OpenGL", "Tri Surface"})); }
  TTriSurfaceSeries* Tri() { return Component<TTriSurfaceSeries>("Series1"); }
  // Drags the bar's thumb by DX pixels with the mouse.
  static void DragThumb(QScrollBar* Bar, int DX) {
    // QScrollBar keeps initStyleOption protected, so the option is filled by hand. The style
    // places the thumb from range, page step and position; if one were left out, the press could
    // land beside the thumb and page the bar instead of dragging it.
    QStyleOptionSlider opt;
    opt.initFrom(Bar);
    opt.orientation = Bar->orientation();
    opt.minimum = Bar->minimum();
    opt.maximum = Bar->maximum();
    opt.sliderPosition = Bar->sliderPosition();
    opt.sliderValue = Bar->value();
    opt.singleStep = Bar->singleStep();
    opt.pageStep = Bar->pageStep();
    opt.upsideDown = Bar->invertedAppearance();
    const QRect thumb = Bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, Bar);
    const QPoint from = thumb.center();
    QTest::mousePress(Bar, Qt::LeftButton, Qt::NoModifier, from);
    // Multiplying before dividing makes the last move land exactly on DX: for 20 the offsets are
    // 5, 10, 15 and 20.
    for (int i = 1; i <= 4; ++i) {
      // Built by hand because QTest::mouseMove takes no button. A move has no causing button but
      // must report the left one as held, or the scroll bar ignores it.
      QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(DX * i / 4, 0)), Bar->mapToGlobal(QPointF(from + QPoint(DX * i / 4, 0))),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Bar, &move);
    }
    // Released where the last move ended, so the release itself does not shift the thumb.
    QTest::mouseRelease(Bar, Qt::LeftButton, Qt::NoModifier, from + QPoint(DX, 0));
  }
};

TEST_F(TriSurfacePage, OpensAsCreated) {
  OpenTri();
  EXPECT_EQ(QByteArray(Page->metaObject()->className()), "Pages::TOpenGLTriSurface");
  TChart* c = Page->Chart1;
  EXPECT_EQ(c->BackWall()->Color(), TColor(16777143));
  EXPECT_EQ(c->LeftWall()->Size(), 20);
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "TChart");
  EXPECT_EQ(c->Chart3DPercent(), 100);
  EXPECT_TRUE(c->DepthAxis()->Visible());
  EXPECT_EQ(c->RightAxis()->StartPosition(), 50);
  EXPECT_EQ(c->TopAxis()->StartPosition(), 50);
  EXPECT_EQ(c->View3DOptions()->Perspective(), 30);
  EXPECT_EQ(c->View3DOptions()->Zoom(), 150);
  EXPECT_EQ(c->View3DOptions()->VertOffset(), -69);
  EXPECT_EQ(c->Color(), TColor(7176338));
  TTriSurfaceSeries* tri = Tri();
  EXPECT_EQ(tri->Count(), 30);
  EXPECT_TRUE(tri->UsePalette());
  EXPECT_FALSE(tri->UseColorRange());
  EXPECT_EQ(tri->Title(), "Tri-Surface");
  EXPECT_EQ(tri->Border()->Color(), clRed);
  EXPECT_EQ(tri->Border()->Width(), 2);
  // Every point: x and z in -0.5..0.49, y = sin(z^2) - sqrt(e^(x cos(x^2))).
  for (int i = 0; i < tri->Count(); ++i) {
    // The height is recomputed from the stored x and z, so the check holds whichever points the
    // page made. At x 0, z 0 it is sin 0 - sqrt(e^0) = -1.
    const double x = tri->XValues()->GetValue(i), z = tri->ZValues()->GetValue(i);
    EXPECT_GE(x, -0.5);
    EXPECT_LE(x, 0.49);
    EXPECT_NEAR(tri->YValues()->GetValue(i), std::sin(z * z) - std::sqrt(std::exp(x * std::cos(x * x))), 1e-9);
  }
  QString mark;
  // The handler is called directly, with no drawing involved; it answers through the last
  // argument, the point's index as text.
  tri->OnGetMarkText(tri, 7, mark);
  EXPECT_EQ(mark, "7");
  auto* points = Component<TPoint3DSeries>("Series2");
  EXPECT_TRUE(points->Active());
  // The point series takes its data from the surface, which is why both count 30.
  EXPECT_EQ(points->DataSource(), tri);
  EXPECT_EQ(points->Count(), 30);
  EXPECT_EQ(points->Pointer()->HorizSize(), 8);
  auto* surface = Component<TSurfaceSeries>("Series3");
  EXPECT_FALSE(surface->Active());
  EXPECT_EQ(surface->HorizAxis(), aTopAxis);
  EXPECT_EQ(surface->VertAxis(), aRightAxis);
  EXPECT_TRUE(surface->IrregularGrid());
  ASSERT_EQ(surface->Count(), 100);
  // The first point: i = j = 1: X -0.4, Y e^(cos 1 + 1 + sin 1 cos 1), Z 1.
  EXPECT_NEAR(surface->XValues()->GetValue(0), -0.4, 1e-12);
  // The exponent is 0.5403 + 1 + 0.4546 = 1.9950, so Y is about 7.352.
  EXPECT_NEAR(surface->YValues()->GetValue(0), std::exp(std::cos(1.0) + 1 + std::sin(1.0) * std::cos(1.0)), 1e-9);
  // The spin box holds a zero-based point index, so its maximum is Count - 1.
  EXPECT_EQ(Control<QSpinBox>("UpDown1")->maximum(), 29);
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Num.Points: 30");
  EXPECT_TRUE(Control<TJovCommander>("JovCommander1")->ButtonRotate()->Down());
  EXPECT_EQ(Component<TJovOpenGL>("JovOpenGL1")->AmbientLight(), 20);
  // Compared with HasContext rather than true, so the test also holds where no OpenGL context can
  // be made.
  EXPECT_EQ(Component<TJovOpenGL>("JovOpenGL1")->Active(), HasContext());
}

TEST_F(TriSurfacePage, AddAndRemoveStopAtEight) {
  OpenTri();
  auto* add = Control<QPushButton>("Button1");
  auto* remove = Control<QPushButton>("Button2");
  auto* updown = Control<QSpinBox>("UpDown1");
  Click(add);
  EXPECT_EQ(Tri()->Count(), 31);
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Num.Points: 31");
  EXPECT_EQ(updown->maximum(), 30);
  // Going from 31 to 8 takes 23 clicks; the other 17 must change nothing.
  for (int i = 0; i < 40; ++i) Click(remove);
  EXPECT_EQ(Tri()->Count(), 8);
  EXPECT_EQ(updown->maximum(), 7);
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Num.Points: 8");
  // Forces a paint with the fewest points allowed. The picture is not compared.
  Page->Chart1->Widget()->grab();  // still draws
}

// Choosing a point loads X * 100, Y * 50 and Z * 100 into the bars; dragging a bar's
// thumb writes position / 100 (or / 50) back into that point.
TEST_F(TriSurfacePage, ThePointMovesWithMouseDrags) {
  OpenTri();
  auto* updown = Control<QSpinBox>("UpDown1");
  updown->setFocus();
  QTest::keyClick(updown, Qt::Key_Up);
  QTest::keyClick(updown, Qt::Key_Up);
  ASSERT_EQ(updown->value(), 2);
  TTriSurfaceSeries* tri = Tri();
  auto* bx = Control<QScrollBar>("ScrollBar1");
  auto* by = Control<QScrollBar>("ScrollBar2");
  auto* bz = Control<QScrollBar>("ScrollBar3");
  // Rounded, not truncated: a stored -0.37 times 100 may come out just short of -37, and
  // truncation would then give -36.
  EXPECT_EQ(bx->value(), std::lround(tri->XValues()->GetValue(2) * 100));
  // The formula keeps Y between about -1.27 and -0.54, so the bar shows roughly -63 to -27, well
  // inside -150..0. clamp needs its type spelled out because lround gives a long and the limits
  // are ints.
  EXPECT_EQ(by->value(), std::clamp<long>(std::lround(tri->YValues()->GetValue(2) * 50), -150, 0));
  EXPECT_EQ(bz->value(), std::lround(tri->ZValues()->GetValue(2) * 100));
  const double y2 = tri->YValues()->GetValue(2);
  const double x3 = tri->XValues()->GetValue(3);
  const QImage before = Picture(Page->Chart1->Widget());

  const int startX = bx->value();
  // The drag goes against the sign of the value, back towards zero, so that a point near one end
  // of the range still leaves the thumb room to move.
  DragThumb(bx, startX > 0 ? -20 : 20);
  EXPECT_NE(bx->value(), startX);
  EXPECT_DOUBLE_EQ(tri->XValues()->GetValue(2), bx->value() / 100.0);
  // Only the X bar was dragged, yet Y now equals its bar's value too: the write-back covers Y as
  // well and leaves it rounded to steps of 0.02. A Y of -1.013 loads as -51 and comes back as
  // -1.02.
  EXPECT_DOUBLE_EQ(tri->YValues()->GetValue(2), by->value() / 50.0);
  EXPECT_DOUBLE_EQ(tri->XValues()->GetValue(3), x3);  // only the chosen point moves
  const int startZ = bz->value();
  DragThumb(bz, startZ > 0 ? -20 : 20);
  EXPECT_NE(bz->value(), startZ);
  EXPECT_DOUBLE_EQ(tri->ZValues()->GetValue(2), bz->value() / 100.0);
  EXPECT_GT(Differing(before, Picture(Page->Chart1->Widget())), 20);
  Q_UNUSED(y2)

  // Choosing another point loads it without moving the first one.
  const double x2 = tri->XValues()->GetValue(2);
  // Loading point 3 changes the bars' values. Neither the point just left nor point 3 itself may
  // be written by that.
  QTest::keyClick(updown, Qt::Key_Up);
  EXPECT_EQ(bx->value(), std::lround(tri->XValues()->GetValue(3) * 100));
  EXPECT_DOUBLE_EQ(tri->XValues()->GetValue(2), x2);
  EXPECT_DOUBLE_EQ(tri->XValues()->GetValue(3), x3);
}

TEST_F(TriSurfacePage, CheckBoxesSetTheirProperties) {
  OpenTri();
  TTriSurfaceSeries* tri = Tri();
  // Each click flips a box from its state at creation, so the expectations depend on the page
  // being freshly opened.
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(tri->Pen()->Visible());
  Click(Control<QCheckBox>("CheckBox3"));
  EXPECT_FALSE(tri->UsePalette());
  EXPECT_TRUE(tri->UseColorRange());
  Click(Control<QCheckBox>("CheckBox6"));
  EXPECT_TRUE(tri->Border()->Visible());
  Click(Control<QCheckBox>("CheckBox8"));
  EXPECT_FALSE(Component<TPoint3DSeries>("Series2")->Active());
  auto* surfaces = Control<QCheckBox>("CheckBox9");
  Click(surfaces);
  EXPECT_TRUE(Component<TSurfaceSeries>("Series3")->Active());
  // The third series uses the top and right axes, which start at 50. Ending the left and bottom
  // axes at 50 keeps the two surfaces from sharing the same area; unchecking gives the full length
  // back.
  EXPECT_EQ(Page->Chart1->LeftAxis()->EndPosition(), 50);
  EXPECT_EQ(Page->Chart1->BottomAxis()->EndPosition(), 50);
  Click(surfaces);
  EXPECT_FALSE(Component<TSurfaceSeries>("Series3")->Active());
  EXPECT_EQ(Page->Chart1->LeftAxis()->EndPosition(), 100);
}

// OpenGL off: the chart draws with its GDI canvas, the same series on it.
TEST_F(TriSurfacePage, OpenGLOffGivesTheGDICanvasWithTheSameSeries) {
  // Without a context the chart never draws with OpenGL, so there would be nothing to turn off.
  SKIP_WITHOUT_GL_CONTEXT();
  OpenTri();
  ASSERT_TRUE(DrawsWithOpenGL(Page->Chart1));
  const QImage withGL = Picture(Page->Chart1->Widget());
  const int series = Page->Chart1->SeriesCount();
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(Component<TJovOpenGL>("JovOpenGL1")->Active());
  EXPECT_FALSE(DrawsWithOpenGL(Page->Chart1));
  EXPECT_EQ(Page->Chart1->SeriesCount(), series);
  EXPECT_EQ(Tri()->Count(), 30);
  const QImage img = Picture(Page->Chart1->Widget());
  // The two canvases render differently, so a large difference shows that the drawing really
  // switched and not just the Active flag.
  EXPECT_GT(Differing(withGL, img), 1000);
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(DrawsWithOpenGL(Page->Chart1));
}

}  // namespace
