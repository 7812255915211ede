// The donut page: the hole follows its up-down only on a page on screen and wraps from
// 100 to 0; the check box runs the chart's 3D action and shows its state.
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include "Donut.h"
#include "JovChartActions.h"
#include "PageTest.h"

TEST_F(PageTest, DonutPageHoleAndThe3DAction) {
  ASSERT_TRUE(Open(QStringLiteral("Donut")));
  auto* s = Component<TDonutSeries>("Series1");
  auto* ud = Control<QSpinBox>("UDDonut");
  auto* box = Control<QCheckBox>("CheckBox1");
  auto* action = Component<TChartAction3D>("ChartAction3D1");
  ASSERT_TRUE(s && ud && box && action);
  EXPECT_EQ(s->Count(), 8);
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_TRUE(s->Circled());
  EXPECT_EQ(s->PiePen()->Color(), clGray);
  EXPECT_EQ(s->DonutPercent(), 50);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Elevation(), 315);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Rotation(), 360);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Perspective(), 0);

  ud->setFocus();
  QTest::keyClick(ud, Qt::Key_Up);
  EXPECT_EQ(s->DonutPercent(), 55);
  auto* edit = Control<QLineEdit>("EDonut");
  edit->selectAll();
  QTest::keyClicks(ud, QStringLiteral("100"));
  EXPECT_EQ(s->DonutPercent(), 100);
  QTest::keyClick(ud, Qt::Key_Up);  // wraps
  EXPECT_EQ(ud->value(), 0);
  EXPECT_EQ(s->DonutPercent(), 0);

  EXPECT_EQ(box->text(), "&3D");
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(Page->Chart1->View3D());
  Click(box);
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(action->Checked());
  Click(box);
  EXPECT_TRUE(Page->Chart1->View3D());
  EXPECT_TRUE(box->isChecked());
  // A change made elsewhere shows on the box once the action updates, as when idle.
  Page->Chart1->SetView3D(false);
  action->Update();
  EXPECT_FALSE(box->isChecked());
}

TEST_F(PageTest, DonutPageCreatedUnshownIgnoresItsUpDown) {
  TForm* page = CreateFormByName(QStringLiteral("TDonutSeriesForm"), nullptr);
  ASSERT_NE(page, nullptr);
  auto* ud = page->findChild<QSpinBox*>(QStringLiteral("UDDonut"));
  auto* s = qobject_cast<TDonutSeries*>(page->FindComponent(QStringLiteral("Series1")));
  ASSERT_TRUE(ud && s);
  ud->setValue(80);
  EXPECT_EQ(s->DonutPercent(), 50);
  page->Free();
}
