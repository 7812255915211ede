// The radial gradient page: the back wall's radial gradient is lightest at its centre,
// which the track bars move by their positions in pixels.
#include <QPushButton>
#include <QSlider>

#include "CanvasPixels.h"
#include "JovEdiGrad.h"
#include "PageTest.h"

namespace {

// Brightness of a pixel: the gradient runs from white to navy.
int Light(QRgb C) { return qRed(C) + qGreen(C) + qBlue(C); }

}  // namespace

TEST_F(PageTest, GradientRadialCenterPageAsCreated) {
  ASSERT_TRUE(Open(QStringLiteral("Radial Gradient")));
  TJovGradient* g = Page->Chart1->BackWall()->Gradient();
  EXPECT_TRUE(g->Visible());
  EXPECT_EQ(g->Direction(), gdRadial);
  EXPECT_EQ(g->EndColor(), clNavy);
  EXPECT_FALSE(Page->Chart1->BackWall()->Transparent());
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Radial gradient center offset");
  for (const char* name : {"TrackBar1", "TrackBar2"}) {
    auto* t = Control<QSlider>(name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->minimum(), -300);
    EXPECT_EQ(t->maximum(), 300);
    EXPECT_EQ(t->pageStep(), 100);
    EXPECT_EQ(t->tickInterval(), 50);
    EXPECT_EQ(t->value(), 0);
  }
  const TEditorSeen seen = EditorOpenedBy([&] { Click(Control<QPushButton>("Button1")); });
  EXPECT_EQ(seen.Count, 1);
}

TEST_F(PageTest, GradientRadialCenterMovesWithTheBars) {
  ASSERT_TRUE(Open(QStringLiteral("Radial Gradient")));
  auto* h = Control<QSlider>("TrackBar1");
  auto* v = Control<QSlider>("TrackBar2");
  ASSERT_TRUE(h && v);
  TChart* chart = Page->Chart1;
  h->setFocus();
  QTest::keyClick(h, Qt::Key_PageUp);
  EXPECT_EQ(chart->BackWall()->Gradient()->RadialX(), 100);
  v->setValue(-40);
  EXPECT_EQ(chart->BackWall()->Gradient()->RadialY(), -40);
  ChartPicture(chart);
  // The back wall at the back of the depth: the chart rectangle moved by the depth.
  TCanvas3D* c = chart->Canvas();
  const TRect r = chart->ChartRect();
  const TPoint mid = c->ProjectPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, chart->ProjectionDepth());
  const QImage img = ChartPicture(chart);
  // Lighter at the moved centre than at its mirror image; the vertical offset likewise.
  EXPECT_GT(Light(img.pixel(mid.X + 100, mid.Y - 40)), Light(img.pixel(mid.X - 100, mid.Y - 40)) + 30);
  EXPECT_GT(Light(img.pixel(mid.X + 100, mid.Y - 40)), Light(img.pixel(mid.X + 100, mid.Y + 40)) + 20);
  // Back to the middle: the two sides match again.
  h->setValue(0);
  v->setValue(0);
  const QImage again = ChartPicture(chart);
  EXPECT_NEAR(Light(again.pixel(mid.X + 60, mid.Y)), Light(again.pixel(mid.X - 60, mid.Y)), 12);
}
