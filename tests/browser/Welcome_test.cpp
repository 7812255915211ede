// Tests of the welcome page: created and freed unshown it starts nothing; shown it
// animates every 40 ms; the pie turns into the lines when the zoom first passes 200
// and back again; the floating texts bounce at the chart's edges.
#include "Welcome.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "Chart.h"
#include "ExtCtrls.h"
#include "JoCanvas.h"
#include "Series.h"
#include "TestUtil.h"

namespace {

TEST(WelcomeForm, CreatedAndFreedUnshownStartsNothing) {
  RandSeed = 1;
  QPointer<TWelcomeForm> form =
      static_cast<TWelcomeForm*>(CreateFormByName(QStringLiteral("twelcomeform"), nullptr));
  ASSERT_FALSE(form.isNull());
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_FALSE(form->Timer1->Active());
  EXPECT_EQ(form->Timer1->Interval(), 40);
  EXPECT_EQ(form->Series1->Count(), 8);
  EXPECT_EQ(form->Series2->Count(), 30);
  EXPECT_EQ(form->Series3->Count(), 30);
  EXPECT_EQ(form->Series4->Count(), 50);
  EXPECT_EQ(form->ShownSeries(), form->Series1);
  EXPECT_TRUE(form->Series1->Active());
  EXPECT_FALSE(form->Series2->Active());
  EXPECT_EQ(form->Chart1->View3DOptions()->Zoom(), 1);
  EXPECT_EQ(form->Series1->PieValues()->Name(), "Pie");
  QPointer<TChart> chart = form->Chart1;
  QPointer<TTimer> timer = form->Timer1;
  form->Free();
  EXPECT_TRUE(form.isNull());
  EXPECT_TRUE(chart.isNull());
  EXPECT_TRUE(timer.isNull());

  // Owned by a component, it goes with it.
  auto* owner = new TComponent(nullptr);
  form = CreateForm<TWelcomeForm>(owner);
  chart = form->Chart1;
  delete owner;
  EXPECT_TRUE(form.isNull());
  EXPECT_TRUE(chart.isNull());
}

class WelcomeShown : public ::testing::Test {
 protected:
  void SetUp() override {
    RandSeed = 7;
    Host.resize(500, 360);
    Form = CreateForm<TWelcomeForm>(nullptr);
    Form->setParent(&Host);
    Form->SetAlign(alClient);
    Host.show();
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
    Form->Timer1->SetEnabled(false);  // the tests step it themselves
  }
  void TearDown() override {
    if (Form) Form->Free();
  }
  void Step(int Times) {
    for (int i = 0; i < Times; ++i) Form->Timer1Timer(Form->Timer1);
  }
  QWidget Host;
  QPointer<TWelcomeForm> Form;
};

TEST_F(WelcomeShown, ShowingStartsTheTimerAndPlacesTheTexts) {
  Form->Free();
  Form = CreateForm<TWelcomeForm>(nullptr);
  Form->setParent(&Host);
  Form->SetAlign(alClient);
  EXPECT_FALSE(Form->Timer1->Enabled());
  Form->show();
  EXPECT_TRUE(Form->Timer1->Enabled());
  const int w = Form->Chart1->Width(), h = Form->Chart1->Height();
  EXPECT_EQ(w, 500);
  EXPECT_EQ(h, 360);
  EXPECT_EQ(Form->Texts[0].Text, "100% Source Code");
  EXPECT_EQ(Form->Texts[1].Y, h - 30);
  EXPECT_EQ(Form->Texts[2].X, w - 50);
  EXPECT_EQ(Form->Texts[2].Y, h - 30);
  EXPECT_EQ(Form->Texts[2].Text, "Visit our Web Site !");
  // The timer runs by itself: the pie turns.
  const int angle = Form->Series1->RotationAngle();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Form->Series1->RotationAngle() != angle; }, 2000));
}

TEST_F(WelcomeShown, ThePieTurnsIntoTheLinesWhenTheZoomFirstPasses200) {
  TView3DOptions* view = Form->Chart1->View3DOptions();
  Step(199);
  EXPECT_EQ(Form->ShownSeries(), Form->Series1);
  EXPECT_EQ(Form->Series1->RotationAngle(), (199 * 2) % 360);
  EXPECT_EQ(view->Zoom(), 200);
  Step(1);
  EXPECT_EQ(Form->ShownSeries(), Form->Series2);
  EXPECT_FALSE(Form->Series1->Active());
  EXPECT_TRUE(Form->Series2->Active());
  EXPECT_TRUE(Form->Series3->Active());
  EXPECT_TRUE(Form->Series4->Active());
  EXPECT_EQ(view->Perspective(), 85);
  EXPECT_EQ(view->Rotation(), 300);
  EXPECT_EQ(Form->Angle(), 30);
  EXPECT_EQ(Form->ZoomStep(), -1);

  // The lines scroll: one point in, one out.
  const double lastX = Form->Series4->XValues()->LastValue();
  const int elevation = view->Elevation();
  Step(1);
  EXPECT_EQ(Form->Series2->Count(), 30);
  EXPECT_EQ(Form->Series4->Count(), 50);
  EXPECT_EQ(Form->Series4->XValues()->LastValue(), lastX + 1);
  EXPECT_EQ(view->Elevation(), elevation + Form->ElevationStep());
  EXPECT_EQ(Form->Angle(), 31);
  EXPECT_EQ(view->Rotation(), 31 + 270);

  // The pie gave the chart its own 3D options back (zoom 100); down to the smallest
  // zoom and up past 200 again, then the pie is back with new colours.
  const int zoom = view->Zoom();
  const int back = (zoom - 1) + 200;
  Step(back - 1);
  EXPECT_EQ(Form->ShownSeries(), Form->Series2);
  Step(1);
  EXPECT_EQ(Form->ShownSeries(), Form->Series1);
  EXPECT_TRUE(Form->Series1->Active());
  EXPECT_FALSE(Form->Series2->Active());
  EXPECT_EQ(view->Rotation(), 360);
  const int n = Form->Series1->Count();
  for (int i = 0; i < n; ++i)
    EXPECT_EQ(Form->Series1->ValueColor(i), LightenColor(TColor(0x800000), i * (255 / n)));
  // Elevation stayed in its band all along.
  EXPECT_GE(view->Elevation(), 279);
  EXPECT_LE(view->Elevation(), 321);
}

TEST_F(WelcomeShown, TextsBounceAtTheEdgesAndChangeSize) {
  const int w = Form->Chart1->Width(), h = Form->Chart1->Height();
  struct Case {
    int X, Y, DX, DY;
    int WantDX, WantDY;
  } cases[] = {
      {w, 10, 2, 1, -2, 1},    // beyond the right edge
      {-30, 10, -2, 1, 2, 1},  // beyond the left margin
      {100, 0, 1, -3, 1, 3},   // above the top
      {100, h, 1, 2, 1, -2},   // below the bottom
      {100, 100, 1, 1, 1, 1},  // inside: keeps going
  };
  for (const Case& c : cases) {
    Form->Texts[0].X = c.X;
    Form->Texts[0].Y = c.Y;
    Form->Texts[0].DX = c.DX;
    Form->Texts[0].DY = c.DY;
    Form->Texts[0].Size = 23;
    Form->Texts[0].SizeStep = 1;
    Form->Texts[0].Counter = 0;
    Form->Chart1->Invalidate();
    Form->Chart1->Repaint();
    EXPECT_EQ(Form->Texts[0].DX, c.WantDX) << c.X << "," << c.Y;
    EXPECT_EQ(Form->Texts[0].DY, c.WantDY) << c.X << "," << c.Y;
    EXPECT_EQ(Form->Texts[0].SizeStep, -1);  // grown past 22: shrinks again
  }
}

}  // namespace
