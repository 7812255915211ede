// The Y origin page: the origin starts between the extremes; the edit follows the
// up-down only while the page is on screen, and the box draws the area from it.
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, AreaOriginPageStartsHalfwayBetweenTheExtremes) {
  ASSERT_TRUE(Open(QStringLiteral("Y Origin")));
  auto* s = Component<TAreaSeries>("Series1");
  auto* ud = Control<QSpinBox>("UDOrigin");
  auto* edit = Control<QLineEdit>("EOrigin");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_EQ(s->Count(), 20);
  EXPECT_EQ(ud->minimum(), -30000);
  EXPECT_EQ(ud->maximum(), 30000);
  const int half = Round((s->YValues()->MaxValue() + s->YValues()->MinValue()) / 2);
  EXPECT_EQ(ud->value(), half);
  EXPECT_EQ(edit->text(), QString::number(half));
  EXPECT_EQ(s->YOrigin(), half);
  EXPECT_FALSE(s->UseYOrigin());
  EXPECT_FALSE(Control<QCheckBox>("CBUseOrigin")->isChecked());
}

TEST_F(PageTest, AreaOriginPageUpDownThenUseOrigin) {
  ASSERT_TRUE(Open(QStringLiteral("Y Origin")));
  auto* s = Component<TAreaSeries>("Series1");
  auto* ud = Control<QSpinBox>("UDOrigin");
  const int start = ud->value();
  const int bottom = s->BaselinePos(0);

  // Unchecked: the origin moves, the area still fills from the bottom.
  ud->setFocus();
  QTest::keyClick(ud, Qt::Key_Up);
  EXPECT_EQ(s->YOrigin(), start + 1);
  EXPECT_FALSE(s->UseYOrigin());
  Page->Chart1->Widget()->grab();
  EXPECT_EQ(s->BaselinePos(0), bottom);

  Click(Control<QCheckBox>("CBUseOrigin"));
  EXPECT_TRUE(s->UseYOrigin());
  EXPECT_EQ(s->YOrigin(), start + 1);
  Page->Chart1->Widget()->grab();
  EXPECT_EQ(s->BaselinePos(0), s->YValueToScreen(start + 1));
  EXPECT_NE(s->BaselinePos(0), bottom);

  // Typing a value in the edit.
  QLineEdit* edit = Control<QLineEdit>("EOrigin");
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("150"));
  EXPECT_EQ(s->YOrigin(), 150);
}

// Built for the search and never shown: moving the up-down changes nothing.
TEST(AreaOriginUnshown, TheEditFollowsOnlyAPageOnScreen) {
  QPointer<TForm> page = CreateFormByName(QStringLiteral("TAreaOriginForm"), nullptr);
  auto* s = qobject_cast<TAreaSeries*>(page->FindComponent(QStringLiteral("Series1")));
  auto* ud = page->findChild<QSpinBox*>(QStringLiteral("UDOrigin"));
  ASSERT_TRUE(s && ud);
  const double origin = s->YOrigin();
  ud->setValue(ud->value() + 7);
  EXPECT_EQ(s->YOrigin(), origin);
  page->Free();
}
