// The 3D point page: a hundred points, the five boxes, the animation swinging the view
// between 280 and 350 degrees, and the rotate tool.
#include <QCheckBox>
#include <QTimer>

#include "JovPoin3.h"
#include "Page3DTest.h"

// Two tests drive the 3D point page. The first clicks each box off and on again and reads the
// property behind it, painting the chart while it is off. The second works out the swing of the
// view by hand, then fires the page's timer tick by tick and compares both angles after each one.
TEST_F(Page3DTest, Point3DPageBoxes) {
  ASSERT_TRUE(Open3D({QStringLiteral("Extended"), QStringLiteral("Point 3D")}));
  auto* s = Component<TPoint3DSeries>("Series1");
  ASSERT_NE(s, nullptr);
  TChart* c = Page->Chart1;
  EXPECT_EQ(s->Count(), 100);
  EXPECT_EQ(s->DepthSize(), 3);
  EXPECT_EQ(s->LinePen()->Color(), clBlue);
  EXPECT_EQ(s->LinePen()->Style(), psDot);
  EXPECT_EQ(c->Walls()->Back()->Size(), 10);
  EXPECT_EQ(c->Chart3DPercent(), 100);
  struct Box {
    const char* Name;
    std::function<bool()> Value;
  };
  // The getters read the live property at each call, so one entry serves before and after the
  // clicks.
  const Box boxes[] = {{"CheckBox1", [&] { return s->LinePen()->Visible(); }},
                       {"CheckBox2", [&] { return s->Pointer()->Visible(); }},
                       {"CheckBox3", [&] { return s->ColorEachPoint(); }},
                       {"CheckBox5", [&] { return c->View3DWalls(); }},
                       {"CheckBox6", [&] { return c->Axes()->Visible(); }}};
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.Name);
    auto* box = Control<QCheckBox>(b.Name);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(b.Value());
    Click(box);
    EXPECT_FALSE(b.Value());
    c->Widget()->grab();
    Click(box);
    EXPECT_TRUE(b.Value());
  }
  ExpectDragRotates(c);
}

// From rotation and elevation 345: -5 and -4 a tick, turning back past 280 and 350.
TEST_F(Page3DTest, Point3DPageAnimationSwingsTheView) {
  ASSERT_TRUE(Open3D({QStringLiteral("Extended"), QStringLiteral("Point 3D")}));
  TView3DOptions* v = Page->Chart1->View3DOptions();
  v->SetRotation(345);
  v->SetElevation(345);
  auto* timer = Control<QTimer>("Timer1");
  Click(Control<QCheckBox>("CheckBox4"));
  ASSERT_TRUE(timer->isActive());
  // Hand-made run of the steps for comparison.
  int rot = 345, elev = 345, rs = -5, es = -4;
  std::vector<std::pair<int, int>> seen;
  for (int tick = 0; tick < 40; ++tick) {
    rot += rs;
    // The step turns only after a limit has been passed, and the overshoot is kept: rotation runs
    // 285, 280, 275, then 280 again, and on the way up it turns at 355.
    if (rot < 280 || rot > 350) rs = -rs;
    elev += es;
    if (elev < 280 || elev > 350) es = -es;
    seen.emplace_back(rot, elev);
  }
  Click(Control<QCheckBox>("CheckBox4"));
  ASSERT_FALSE(timer->isActive());
  // Real ticks may have moved the view while the timer ran, so both angles go back to the start of
  // the hand-made run.
  v->SetRotation(345);
  v->SetElevation(345);
  // Ticks driven one by one.
  for (int tick = 0; tick < 40; ++tick) {
    // The timer is stopped, so the signal is raised by hand, and the view is read straight after
    // each tick.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    ASSERT_EQ(v->Rotation(), seen[size_t(tick)].first) << tick;
    ASSERT_EQ(v->Elevation(), seen[size_t(tick)].second) << tick;
  }
}
