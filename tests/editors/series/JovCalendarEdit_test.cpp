// The calendar series' editor in the series page, driven with real events: each box
// writes its property, hiding the months row moves the days up, the cells' tabs edit
// their cells and languages without upper case hide the "Uppercase" boxes.
#include "JovCalendarEdit.h"

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>

#include "JovConst.h"
#include "JovCustomShapeEditor.h"
#include "SeriesFormatTest.h"

namespace {

class CalendarEditTest : public SeriesFormatFixture {
 protected:
  TCalendarSeries* NewCalendar() {
    auto* s = NewSeries<TCalendarSeries>(1);
    s->SetDate(EncodeDate(2024, 2, 15));
    return s;
  }
};

TEST_F(CalendarEditTest, EachBoxShowsAndWritesItsProperty) {
  auto* s = NewCalendar();
  s->Trailing()->SetVisible(false);
  s->Months()->SetUpperCase(true);
  s->SetNextButtonVisible(false);
  auto* e = Open<TCalendarSeriesEditor>(s);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->PageControl1->currentWidget(), e->TabOptions);
  EXPECT_EQ(e->ButtonPen1->Pen(), s->Pen());
  EXPECT_FALSE(e->CBTrailing->isChecked());
  EXPECT_TRUE(e->CBMonthUpper->isChecked());
  EXPECT_FALSE(e->CBWeekUpper->isChecked());
  EXPECT_FALSE(e->CBNext->isChecked());
  EXPECT_TRUE(e->CBPrevious->isChecked());
  struct Case {
    QCheckBox* Box;
    std::function<bool()> Value;
    // The two buttons are controls of their own on the chart: it has nothing to redraw.
    bool Repaints = true;
  };
  const QList<Case> cases{
      {e->CBWeekDays, [s] { return s->WeekDays()->Visible(); }},
      {e->CBWeekUpper, [s] { return s->WeekDays()->UpperCase(); }},
      {e->CBTrailing, [s] { return s->Trailing()->Visible(); }},
      {e->CBToday, [s] { return s->Today()->Visible(); }},
      {e->CBMonths, [s] { return s->Months()->Visible(); }},
      {e->CBMonthUpper, [s] { return s->Months()->UpperCase(); }},
      {e->CBPrevious, [s] { return s->PreviousButtonVisible() && s->PreviousButton()->Visible(); }, false},
      {e->CBNext, [s] { return s->NextButtonVisible() && s->NextButton()->Visible(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Box->objectName().toStdString());
    const bool was = c.Value();
    Painted.Paint();
    ClickOn(c.Box);
    EXPECT_EQ(c.Value(), !was);
    EXPECT_EQ(c.Box->isChecked(), !was);
    EXPECT_EQ(Painted.Repaints(), c.Repaints);
  }
}

TEST_F(CalendarEditTest, UncheckingShowMonthsMovesTheDaysUpOneRow) {
  auto* s = NewCalendar();
  auto* e = Open<TCalendarSeriesEditor>(s);
  ASSERT_NE(e, nullptr);
  Painted.Paint();
  const TRect before = s->DaysArea();
  const TDateTime day = s->DateOfCell(4, 4);
  EXPECT_EQ(s->Rows(), 8);
  ClickOn(e->CBMonths);
  EXPECT_FALSE(s->Months()->Visible());
  Painted.Paint();
  const TRect after = s->DaysArea();
  EXPECT_EQ(s->Rows(), 7);
  // One header row less above the days: the area starts a row (an eighth of the height) higher.
  const int top = 2 * after.Top - before.Top;
  EXPECT_EQ(before.Top - after.Top, int(Round((before.Bottom - top) / 8.0)));
  EXPECT_GT(before.Top, after.Top);
  EXPECT_EQ(s->DateOfCell(4, 3), day);
}

TEST_F(CalendarEditTest, EachCellsTabHoldsTheShapeEditorOfThatCell) {
  auto* s = NewCalendar();
  auto* e = Open<TCalendarSeriesEditor>(s);
  ASSERT_NE(e, nullptr);
  QStringList captions;
  for (int i = 0; i < e->PageControl1->count(); ++i) captions << e->PageControl1->tabText(i);
  EXPECT_EQ(captions, (QStringList{"Options", "Days", "Weekdays", "Today", "Sunday", "Trailing", "Months"}));
  const QList<TCalendarCell*> cells{s->Days(),  s->WeekDays(), s->Today(),
                                    s->Sunday(), s->Trailing(), s->Months()};
  for (int i = 0; i < TCalendarSeriesEditor::ctCount; ++i) {
    SCOPED_TRACE(captions[i + 1].toStdString());
    TFormJovShape* shape = e->ShapeEditor(TCalendarSeriesEditor::TCellTab(i));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Shape(), cells[i]);
    EXPECT_EQ(e->CellPages[i]->count(), 4);
    ClickTab(e->PageControl1, e->CellTabs[i]);
    ClickTab(e->CellPages[i], e->CellPages[i]->widget(0));
    const bool was = cells[i]->Transparent();
    Painted.Paint();
    ClickOn(shape->CBTransparent);
    EXPECT_EQ(cells[i]->Transparent(), !was);
    EXPECT_TRUE(Painted.Repaints());
    CheckLook(QStringLiteral("SeriesPage-calendar-") + captions[i + 1]);
  }
  // The shape editor's other pages, in the narrower room of a cell's tab.
  ClickTab(e->PageControl1, e->CellTabs[TCalendarSeriesEditor::ctDays]);
  QTabWidget* pages = e->CellPages[TCalendarSeriesEditor::ctDays];
  for (int k = 1; k < pages->count(); ++k) {
    ClickTab(pages, pages->widget(k));
    CheckLook(QStringLiteral("SeriesPage-calendar-Days-") + pages->tabText(k));
  }
  ClickTab(e->PageControl1, e->TabOptions);
  CheckLook(QStringLiteral("SeriesPage-calendar-Options"));
}

TEST_F(CalendarEditTest, ALanguageWithoutUpperCaseHidesBothUppercaseBoxes) {
  auto* s = NewCalendar();
  LanguageCanUpperCase = false;
  auto* e = Open<TCalendarSeriesEditor>(s);
  LanguageCanUpperCase = true;
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->CBWeekUpper->isVisible());
  EXPECT_FALSE(e->CBMonthUpper->isVisible());
  EXPECT_TRUE(e->CBWeekDays->isVisible());
  EXPECT_TRUE(e->CBMonths->isVisible());
  // Another calendar, with a language that has it.
  e = Open<TCalendarSeriesEditor>(NewCalendar());
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->CBWeekUpper->isVisible());
  EXPECT_TRUE(e->CBMonthUpper->isVisible());
}

}  // namespace
