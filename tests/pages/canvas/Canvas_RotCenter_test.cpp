// The rotation centre page: the swing turns one degree a tick between 270 and 90
// through 0; the three dotted blue axes cross at the rotation centre, which stays on
// screen at the chart's centre plus the X and Y offsets whatever the rotation.
#include <QCheckBox>
#include <QSlider>

#include "CanvasPixels.h"
#include "ExtCtrls.h"
#include "JovSurfa.h"
#include "JovTools.h"
#include "PageTest.h"

namespace {

bool BlueNear(const QImage& Img, int X, int Y) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const QRgb c = Img.pixel(X + dx, Y + dy);
      if (qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60) return true;
    }
  return false;
}

}  // namespace

TEST_F(PageTest, CanvasRotCenterPageAsCreated) {
  ASSERT_TRUE(Open(QStringLiteral("Rotation center")));
  auto* s = Component<TSurfaceSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->WireFrame());
  EXPECT_TRUE(s->UsePalette());
  EXPECT_EQ(s->PaletteStyle(), psStrong);
  EXPECT_FALSE(s->UseColorRange());
  EXPECT_EQ(s->SideBrush()->Style(), bsClear);
  auto* rotate = Component<TRotateTool>("ChartTool1");
  ASSERT_NE(rotate, nullptr);
  EXPECT_EQ(rotate->Pen()->Mode(), pmXor);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Perspective(), 65);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Zoom(), 60);
  EXPECT_TRUE(Page->Chart1->RightWall()->Visible());
  EXPECT_EQ(Page->Panel1->height(), 64);
  auto* timer = Component<TTimer>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->Interval(), 1);
  // Animated while on screen; the rotation moves.
  EXPECT_TRUE(timer->Enabled());
  const int before = Page->Chart1->View3DOptions()->Rotation();
  QTest::qWait(60);
  EXPECT_NE(Page->Chart1->View3DOptions()->Rotation(), before);
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(timer->Enabled());
  const int stopped = Page->Chart1->View3DOptions()->Rotation();
  QTest::qWait(30);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Rotation(), stopped);
  // The surface box shows and hides the series through its action.
  auto* surface = Control<QCheckBox>("CheckBox3");
  Click(surface);
  EXPECT_FALSE(s->Active());
  EXPECT_FALSE(surface->isChecked());
  Click(surface);
  EXPECT_TRUE(s->Active());
}

TEST_F(PageTest, CanvasRotCenterSwing) {
  ASSERT_TRUE(Open(QStringLiteral("Rotation center")));
  Click(Control<QCheckBox>("CheckBox1"));
  auto* timer = Component<TTimer>("Timer1");
  ASSERT_TRUE(timer && timer->OnTimer);
  TView3DOptions* v = Page->Chart1->View3DOptions();
  auto ticks = [&](int Start, int Count) {
    v->SetRotation(Start);
    QList<int> seen;
    for (int i = 0; i < Count; ++i) {
      timer->OnTimer(timer);
      seen << v->Rotation();
    }
    return seen;
  };
  EXPECT_EQ(ticks(88, 3), QList<int>({89, 90, 89}));  // turns back at 90
  EXPECT_EQ(ticks(1, 2), QList<int>({0, 359}));       // through 0 on the way down
  EXPECT_EQ(ticks(271, 2), QList<int>({270, 271}));   // turns back at 270
  EXPECT_EQ(ticks(359, 2), QList<int>({360, 1}));     // through 360 on the way up
}

TEST_F(PageTest, CanvasRotCenterAxesCrossAtTheCentre) {
  ASSERT_TRUE(Open(QStringLiteral("Rotation center")));
  Click(Control<QCheckBox>("CheckBox1"));
  auto* tx = Control<QSlider>("TrackBar1");
  auto* ty = Control<QSlider>("TrackBar2");
  auto* tz = Control<QSlider>("TrackBar3");
  ASSERT_TRUE(tx && ty && tz);
  EXPECT_EQ(tx->minimum(), -100);
  EXPECT_EQ(tz->maximum(), 100);
  const struct {
    int X, Y, Z, Rotation;
  } cases[] = {{0, 0, 0, 345}, {40, -20, 30, 345}, {40, -20, 30, 20}, {-60, 30, -50, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << " " << c.Y << " " << c.Z << " " << c.Rotation);
    tx->setValue(c.X);
    ty->setValue(c.Y);
    tz->setValue(c.Z);
    EXPECT_EQ(Page->Chart1->Canvas()->RotationCenter.X, c.X);
    EXPECT_EQ(Page->Chart1->Canvas()->RotationCenter.Z, c.Z);
    Page->Chart1->View3DOptions()->SetRotation(c.Rotation);
    const QImage img = ChartPicture(Page->Chart1);
    EXPECT_TRUE(BlueNear(img, Page->Chart1->ChartXCenter() + c.X, Page->Chart1->ChartYCenter() + c.Y));
  }
  // Without the axes there is no blue there.
  Click(Control<QCheckBox>("CheckBox2"));
  const QImage img = ChartPicture(Page->Chart1);
  EXPECT_FALSE(BlueNear(img, Page->Chart1->ChartXCenter() - 60, Page->Chart1->ChartYCenter() + 30));
}
