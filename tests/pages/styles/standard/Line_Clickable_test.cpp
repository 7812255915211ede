// The clickable line page: the label names the point under the mouse; between points
// only a clickable line is found.
#include <QCheckBox>
#include <QLabel>

#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, LineClickablePageFindsLinesOnlyWhenClickable) {
  ASSERT_TRUE(Open(QStringLiteral("ClickableLine")));
  auto* s = Component<TLineSeries>("Series1");
  auto* label = Control<QLabel>("Label1");
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_EQ(s->Count(), 8);
  EXPECT_FALSE(s->ClickableLine());
  EXPECT_TRUE(s->Pointer()->Visible());
  EXPECT_EQ(s->Cursor(), crHandPoint);
  EXPECT_EQ(label->text(), "Point: ?");
  EXPECT_FALSE(box->isChecked());

  QWidget* chart = Page->Chart1->Widget();
  // Pixel positions come from the series, so the test follows the layout; the midpoint lies on the
  // segment joining points 2 and 3.
  const QPoint p2(s->XScreenPos(2), s->YScreenPos(2));
  const QPoint p3(s->XScreenPos(3), s->YScreenPos(3));
  const QPoint between = (p2 + p3) / 2;

  QTest::mouseMove(chart, p2);
  EXPECT_EQ(label->text(), "Point: 2");
  QTest::mouseMove(chart, between);
  // Leaving a point empties the label; it does not go back to the opening "Point: ?".
  EXPECT_EQ(label->text(), "");

  Click(box);
  EXPECT_TRUE(s->ClickableLine());
  chart->grab();
  // Moving back near point 2 first makes the next move a real change of position.
  QTest::mouseMove(chart, p2 + QPoint(0, 1));
  QTest::mouseMove(chart, between);
  // The midpoint is about equally far from both ends, so either index is accepted.
  EXPECT_TRUE(label->text() == "Point: 2" || label->text() == "Point: 3") << label->text();
}
