// The calendar page: three calendars with their dates and looks, the week-day and month
// boxes, the series editor, and a click on a day cell that makes it "today".
#include <QCheckBox>

#include "JovCalendar.h"
#include "PageTest.h"

TEST_F(PageTest, CalendarPageShowsThreeCalendars) {
  ASSERT_TRUE(Open(QStringLiteral("Calendar")));
  auto* c = Component<TCalendarSeries>("Calendar");
  auto* s1 = Component<TCalendarSeries>("Series1");
  auto* s2 = Component<TCalendarSeries>("Series2");
  ASSERT_TRUE(c && s1 && s2);
  EXPECT_EQ(c->Date(), EncodeDate(2002, 5, 9));
  EXPECT_EQ(s1->Date(), EncodeDate(2000, 9, 18));
  EXPECT_EQ(s2->Date(), EncodeDate(2000, 9, 18));
  EXPECT_EQ(s1->ParentChart(), Component<TChart>("Chart2"));
  EXPECT_EQ(s2->ParentChart(), Component<TChart>("Chart3"));
  EXPECT_FALSE(c->ShowInLegend());
  EXPECT_EQ(c->Months()->Format(), "mmmm, yyyy");
  EXPECT_EQ(c->Months()->DateText(c->Date()), "May, 2002");
  EXPECT_EQ(c->WeekDays()->Format(), "ddd");
  EXPECT_EQ(c->Sunday()->Color(), clRed);
  EXPECT_EQ(c->Sunday()->Font()->Color(), clWhite);
  EXPECT_EQ(c->Today()->Color(), clBlue);
  // Set when the page is created.
  EXPECT_EQ(c->WeekDays()->Font()->Color(), clBlue);
  EXPECT_EQ(c->WeekDays()->Font()->Size(), 9);
  EXPECT_TRUE(c->WeekDays()->UpperCase());
  EXPECT_EQ(c->WeekDays()->Color(), clYellow);
  EXPECT_EQ(c->Days()->Font()->Color(), clGreen);
  EXPECT_FALSE(s1->Months()->Visible());
  EXPECT_EQ(s1->Today()->ShapeStyle(), fosRoundRectangle);
  EXPECT_FALSE(s2->WeekDays()->Visible());
  EXPECT_TRUE(s2->Months()->UpperCase());
  EXPECT_EQ(s2->Sunday()->Font()->Color(), clYellow);

  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(c->WeekDays()->Visible());
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(c->Months()->Visible());
  Click(Control<QCheckBox>("CheckBox1"));
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_TRUE(c->WeekDays()->Visible());
  EXPECT_TRUE(c->Months()->Visible());
  ExpectEditButtonOpensSeriesEditor("Button1", c);

  // 1 May 2002 was a Wednesday (2, counting from Monday): the 20th is 19 cells later.
  Page->Chart1->Widget()->grab();
  const int firstColumn = (2 - c->FirstDayOfWeek() + 7) % 7;
  const int cell = firstColumn + 19;
  const int row = 3 + cell / 7, column = cell % 7 + 1;  // below the month and week-day rows
  QTest::mouseClick(Page->Chart1->Widget(), Qt::LeftButton, {},
                    QPoint(c->ColumnLine(column - 0.5), c->RowLine(row - 0.5)));
  EXPECT_EQ(c->Date(), EncodeDate(2002, 5, 20));
}
