// The calendar buttons page: the month buttons shown or hidden with their hints, placed
// left, right or centred from the chart's size at the moment of the choice, the month
// menu popped up under the chart's top centre, and see-through cells.
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

#include "JovCalendar.h"
#include "PageTest.h"

// One long run through the page's controls, in which each step starts from the state the one
// before left. The combo moves the two month buttons, and the expected places are computed from
// the chart's width or centre read just before the choice. The window is made wider halfway
// through, so the right-hand places belong to the old width and the centred ones to the new.
TEST_F(PageTest, CalendarButtonsPagePlacesTheMonthButtons) {
  ASSERT_TRUE(Open(QStringLiteral("Calendar buttons")));
  auto* s = Component<TCalendarSeries>("Series1");
  auto* combo = Control<QComboBox>("ComboBox1");
  ASSERT_TRUE(s && combo);
  TCalendarButton* previous = s->PreviousButton();
  TCalendarButton* next = s->NextButton();
  ASSERT_TRUE(previous && next);
  EXPECT_EQ(s->Date(), EncodeDate(2001, 7, 18));
  EXPECT_EQ(s->Pen()->Style(), psDot);
  EXPECT_EQ(s->Pen()->Width(), 3);
  EXPECT_EQ(s->Days()->Color(), TColor(8454143));
  EXPECT_EQ(s->Today()->ShapeStyle(), fosRoundRectangle);
  EXPECT_TRUE(s->Today()->Gradient()->Visible());
  EXPECT_EQ(previous->Hint(), "Previous Month");
  EXPECT_EQ(next->Hint(), "Next Month");
  EXPECT_TRUE(previous->ShowHint());
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_FALSE(Page->Chart1->Title()->Visible());

  auto* show = Control<QCheckBox>("CheckBox1");
  Click(show);
  EXPECT_FALSE(s->PreviousButtonVisible());
  EXPECT_FALSE(s->NextButtonVisible());
  Click(show);
  EXPECT_TRUE(s->PreviousButtonVisible());
  EXPECT_TRUE(s->NextButtonVisible());

  const int width = Page->Chart1->Width();
  Choose(combo, 1);
  // Both are offsets from the right edge: a chart 400 wide puts the buttons at 352 and 374.
  EXPECT_EQ(previous->Left(), width - 48);
  EXPECT_EQ(next->Left(), width - 26);
  // Resizing later leaves them where they were.
  Main->resize(Main->width() + 100, Main->height());
  // Lets the resize reach the chart. The assertion after it matters, because with an unchanged
  // width the next check would prove nothing.
  QCoreApplication::processEvents();
  ASSERT_NE(Page->Chart1->Width(), width);
  EXPECT_EQ(previous->Left(), width - 48);
  Page->Chart1->Widget()->grab();
  // Read after the repaint, so that it is the centre at the new size. A centre of 300 puts the
  // buttons at 274 and 306, one on each side.
  const int centre = Page->Chart1->ChartXCenter();
  Choose(combo, 2);
  EXPECT_EQ(previous->Left(), centre - 26);
  EXPECT_EQ(next->Left(), centre + 6);
  Choose(combo, 0);
  EXPECT_EQ(previous->Left(), 6);
  EXPECT_EQ(next->Left(), 26);

  Click(Control<QPushButton>("Button1"));
  QMenu* menu = s->GetMonthMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->actions().size(), 12);
  const QPoint at = Page->Chart1->Widget()->mapToGlobal(QPoint(Page->Chart1->ChartXCenter(), 10));
  // The menu's place is in screen coordinates, so the chart point is mapped to them first; two
  // pixels of difference are allowed.
  EXPECT_LE(std::abs(menu->geometry().left() - at.x()), 2);
  menu->close();

  auto* transparency = Control<QCheckBox>("CheckBox2");
  Click(transparency);
  // The one box sets ordinary days, Sundays and today's cell alike.
  EXPECT_EQ(s->Days()->Transparency(), 50);
  EXPECT_EQ(s->Sunday()->Transparency(), 50);
  EXPECT_EQ(s->Today()->Transparency(), 50);
  Click(transparency);
  EXPECT_EQ(s->Days()->Transparency(), 0);
  ExpectEditButtonOpensSeriesEditor("Button2", s);
}
