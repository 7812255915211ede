// The calendar series: the month laid out in the locale's week (leap February with the
// days of its neighbours, a month that starts on the first day, hidden headers), the
// cell styles at known pixels, the date of each cell, real clicks on the days, the
// title's month menu and the month buttons of a shown chart, the change event, the
// chart file and the gallery.
#include "JovCalendar.h"

#include <QAction>
#include <QLocale>
#include <QMenu>

#include "JovConst.h"
#include "JovQenCo.h"
#include "ChartRoundTrip.h"
#include "ToolChart.h"
#include "../engine/SeriesChart.h"

namespace {

QStringList Numbers(int From, int To) {
  QStringList out;
  for (int i = From; i <= To; ++i) out << QString::number(i);
  return out;
}

struct TCalendarTest : TSeriesChartTest {
  TCalendarSeries* S = nullptr;
  void SetUp() override {
    TSeriesChartTest::SetUp();
    S = Add<TCalendarSeries>();
    S->SetDate(EncodeDate(2024, 2, 15));
  }
  // A pixel inside the cell (Column, Row), clear of its text.
  TColor CellPixel(int Column, int Row) const { return Px(S->ColumnLine(Column - 1) + 4, S->RowLine(Row - 1) + 4); }
};

TEST_F(TCalendarTest, ALeapFebruaryWithTheDaysAroundIt) {
  ASSERT_EQ(S->FirstDayOfWeek(), 0);  // the "C" locale starts on Monday
  Record();
  Draw();
  QStringList expected{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "February, 2024"};
  // 1 February 2024 is a Thursday: three days of January lead.
  expected << Numbers(29, 31) << Numbers(1, 29) << Numbers(1, 10);
  EXPECT_EQ(Rec->Texts(), expected);
  EXPECT_EQ(S->Rows(), 8);
  // The grid: eight column lines from the first week's top, row lines 2 .. 8.
  EXPECT_EQ(Calls("VertLine3D").size(), 8);
  EXPECT_EQ(Calls("HorizLine3D").size(), 7);
  EXPECT_EQ(Calls("VertLine3D")[0][1], S->RowLine(2));
  // The weekday names and the day numbers are centred in their cells.
  const QList<TCanvasCall> texts = Calls("OutputText3D");
  ASSERT_GE(texts.size(), 9);
  EXPECT_EQ(texts[0][0], S->ColumnLine(0.5));
  EXPECT_EQ(texts[8][0], S->ColumnLine(0.5));  // "29" of January in the first column
  EXPECT_EQ(texts[7][0], S->ColumnLine(3.5));  // the title in the middle
}

TEST_F(TCalendarTest, AMonthStartingOnTheFirstDayHasNoLeadingDays) {
  S->SetDate(EncodeDate(2024, 1, 10));  // a Monday the first
  S->WeekDays()->SetVisible(false);
  S->Months()->SetVisible(false);
  Record();
  Draw();
  EXPECT_EQ(S->Rows(), 6);
  // Days from the first row on, January's 31, then February up to row 6.
  EXPECT_EQ(Rec->Texts(), Numbers(1, 31) + Numbers(1, 11));
  EXPECT_EQ(S->DateOfCell(1, 1), EncodeDate(2024, 1, 1));
  EXPECT_EQ(S->DateOfCell(3, 5), EncodeDate(2024, 1, 31));
  EXPECT_EQ(S->DateOfCell(4, 5), EncodeDate(2024, 2, 1));
  EXPECT_EQ(Calls("HorizLine3D").size(), 7);  // row lines 0 .. 6
}

TEST_F(TCalendarTest, TheLocalesFirstDayOfTheWeekAndMonthNames) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  auto* us = Add<TCalendarSeries>();
  QLocale::setDefault(saved);
  EXPECT_EQ(us->FirstDayOfWeek(), 6);
  S->SetActive(false);
  us->SetDate(EncodeDate(2024, 9, 20));  // 1 September 2024 is a Sunday
  us->Trailing()->SetVisible(false);
  Record();
  Draw();
  EXPECT_EQ(Rec->Texts(),
            (QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "September, 2024"} + Numbers(1, 30)));
  QMenu* menu = us->GetMonthMenu();
  ASSERT_EQ(menu->actions().size(), 12);
  EXPECT_EQ(menu->actions()[0]->text(), FormatSettings.LongMonthNames[0]);
  EXPECT_EQ(menu->actions()[11]->text(), "December");
}

TEST_F(TCalendarTest, CellStylesAtTheirPixels) {
  Chart->SetColor(clWhite);
  Draw();
  // 15 February (Thursday, the selected day) stands in column 4 of row 5; Sunday
  // 4 February in column 7 of row 3; Monday 5 in column 1 of row 4.
  EXPECT_EQ(CellPixel(4, 5), clBlue);
  EXPECT_EQ(CellPixel(7, 3), clRed);
  EXPECT_EQ(CellPixel(1, 4), clWhite);
  EXPECT_EQ(CellPixel(7, 8), clWhite);  // 10 March, a Sunday of the next month: trailing style
  // A hidden style leaves its cells empty.
  S->Sunday()->SetVisible(false);
  S->Today()->SetVisible(false);
  Record();
  Draw();
  EXPECT_EQ(CellPixel(7, 3), clWhite);
  EXPECT_EQ(Rec->Texts().count("4"), 1);  // 4 March, a trailing day, only
  EXPECT_EQ(Rec->Texts().count("18"), 0);
  EXPECT_TRUE(Rec->Texts().contains("15"));  // without the Today style the day is a plain one
  // Upper-case headers in their own format.
  S->Months()->SetFormat("mmm yyyy");
  S->Months()->SetUpperCase(true);
  Draw();
  EXPECT_TRUE(Rec->Texts().contains("FEB 2024"));
}

TEST_F(TCalendarTest, DatesAtTheEndsOfTheCalendar) {
  S->SetDate(EncodeDate(1, 1, 10));  // no month before it; the 1st is a Monday
  Record();
  Draw();
  EXPECT_EQ(S->DateOfCell(1, 3), EncodeDate(1, 1, 1));
  EXPECT_TRUE(Rec->Texts().contains("January, 0001")) << Rec->Texts().join(" ").toStdString();
  S->SetDate(TDateTime(1e9));  // far beyond the year 9999: nothing to show, nothing raised
  Draw();
  EXPECT_FALSE(Rec->Texts().contains("1"));
  EXPECT_EQ(S->DateOfCell(4, 4), TDateTime(1e9));
  S->GetMonthMenu()->actions()[3]->trigger();
  EXPECT_EQ(S->Date(), TDateTime(1e9));
}

TEST_F(TCalendarTest, TheDateOfEachCell) {
  Draw();  // the first day's cell is kept from the drawing: column 4, row 3
  const TDateTime date = S->Date();
  struct Case {
    int Column, Row;
    TDateTime Expected;
  } cases[] = {{1, 3, EncodeDate(2024, 1, 29)}, {3, 3, EncodeDate(2024, 1, 31)}, {4, 3, EncodeDate(2024, 2, 1)},
               {1, 4, EncodeDate(2024, 2, 5)},  {4, 7, EncodeDate(2024, 2, 29)}, {5, 7, EncodeDate(2024, 3, 1)},
               {7, 8, EncodeDate(2024, 3, 10)}, {1, 1, date},                    {7, 2, date}};
  for (const Case& c : cases) EXPECT_EQ(S->DateOfCell(c.Column, c.Row), c.Expected) << c.Column << "," << c.Row;
  S->Trailing()->SetVisible(false);
  EXPECT_EQ(S->DateOfCell(1, 3), date);
  EXPECT_EQ(S->DateOfCell(5, 7), date);
  EXPECT_EQ(S->DateOfCell(4, 7), EncodeDate(2024, 2, 29));
}

TEST_F(TCalendarTest, TheChangeEventMayReplaceTheDate) {
  int calls = 0;
  S->OnChange = [&](TCalendarSeries* Sender, TDateTime& Value) {
    EXPECT_EQ(Sender, S);
    ++calls;
    if (Value == EncodeDate(2024, 2, 13)) Value = EncodeDate(2024, 2, 14);
  };
  S->SetDate(EncodeDate(2024, 2, 15));
  EXPECT_EQ(calls, 0);
  S->SetDate(EncodeDate(2024, 2, 13));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(S->Date(), EncodeDate(2024, 2, 14));
  S->NextMonth();
  EXPECT_EQ(S->Date(), EncodeDate(2024, 3, 14));
  S->SetDate(EncodeDate(2024, 1, 31));
  S->NextMonth();  // clipped to the month's length
  EXPECT_EQ(S->Date(), EncodeDate(2024, 2, 29));
  S->PreviousMonth();
  EXPECT_EQ(S->Date(), EncodeDate(2024, 1, 29));
}

TEST_F(TCalendarTest, SettingsSurviveACopyAndTheChartFile) {
  S->SetName("Calendar1");
  S->Today()->SetColor(clGreen);
  S->Sunday()->Font()->SetColor(clYellow);
  S->WeekDays()->SetUpperCase(true);
  S->Months()->SetFormat("mmm yy");
  S->Trailing()->SetVisible(false);
  S->SetNextButtonVisible(false);
  auto check = [](TCalendarSeries* C) {
    EXPECT_EQ(C->Date(), EncodeDate(2024, 2, 15));
    EXPECT_EQ(C->Today()->Color(), clGreen);
    EXPECT_EQ(C->Sunday()->Font()->Color(), clYellow);
    EXPECT_EQ(C->Sunday()->Color(), clRed);
    EXPECT_TRUE(C->Days()->Transparent());
    EXPECT_TRUE(C->WeekDays()->UpperCase());
    EXPECT_FALSE(C->WeekDays()->Pen()->Visible());
    EXPECT_EQ(C->WeekDays()->Format(), "ddd");
    EXPECT_EQ(C->Months()->Format(), "mmm yy");
    EXPECT_FALSE(C->Trailing()->Visible());
    EXPECT_FALSE(C->NextButtonVisible());
    EXPECT_TRUE(C->PreviousButtonVisible());
  };
  TCalendarSeries copy(nullptr);
  copy.Assign(S);
  check(&copy);
  ExpectChartFileRoundTrip<TCalendarSeries>(Chart.get(), [&](TCalendarSeries* C, const QString&) {
    check(C);
    ASSERT_NE(C->NextButton(), nullptr);
    EXPECT_FALSE(C->NextButton()->Visible());
  });
}

TEST_F(TCalendarTest, TheGalleryShowsTheDaysOnly) {
  ExpectRegistered(&TCalendarSeries::staticMetaObject, "Calendar", "Other");
  QStringList styles;
  ListSubGalleryStylesOf(&TCalendarSeries::staticMetaObject, [&](const QString& N) { styles << N; });
  EXPECT_EQ(styles, QStringList{"Normal"});
  EXPECT_FALSE(S->ShowInLegend());
  EXPECT_FALSE(S->UsesAxes());
  EXPECT_EQ(S->Count(), 1);
  S->SetupForGallery(true);
  EXPECT_FALSE(S->Months()->Visible());
  EXPECT_FALSE(S->Trailing()->Visible());
  EXPECT_FALSE(S->Pen()->Visible());
  EXPECT_EQ(S->Days()->Font()->Size(), 6);
  EXPECT_EQ(S->WeekDays()->Font()->Size(), 5);
  EXPECT_EQ(S->WeekDays()->Shadow()->HorizSize(), 0);
  ASSERT_NE(S->NextButton(), nullptr);
  EXPECT_FALSE(S->NextButton()->Visible());
  EXPECT_FALSE(S->PreviousButton()->Visible());
  EXPECT_EQ(S->Rows(), 7);
}

// ---- Clicks on a shown chart ----

struct TCalendarShown : ToolChart {
  TCalendarSeries* C = nullptr;
  void SetUp() override {
    ToolChart::SetUp();
    Series->SetActive(false);
    C = new TCalendarSeries(nullptr);
    Chart->AddSeries(C);
    C->SetDate(EncodeDate(2024, 2, 15));
    LayOut();
  }
  void TearDown() override {
    if (QMenu* m = C->GetMonthMenu()) m->hide();
    ToolChart::TearDown();
  }
  QPoint Cell(int Column, int Row) { return QPoint(C->ColumnLine(Column - 0.5), C->RowLine(Row - 0.5)); }
  void Click(QPoint P) {
    QTest::mouseClick(W(), Qt::LeftButton, {}, P);
    LayOut();
  }
};

TEST_F(TCalendarShown, ClickingADaySelectsIt) {
  Click(Cell(5, 3));
  EXPECT_EQ(C->Date(), EncodeDate(2024, 2, 2));
  Click(Cell(4, 7));
  EXPECT_EQ(C->Date(), EncodeDate(2024, 2, 29));
  Click(Cell(2, 1));  // the title row is no day
  Click(Cell(2, 2));  // nor the weekday row
  EXPECT_EQ(C->Date(), EncodeDate(2024, 2, 29));
  // A trailing day of March, then one of February seen from March.
  Click(Cell(6, 7));
  EXPECT_EQ(C->Date(), EncodeDate(2024, 3, 2));
  // 1 March 2024 is a Friday: column 5 of row 3; Thursday 29 February before it.
  Click(Cell(4, 3));
  EXPECT_EQ(C->Date(), EncodeDate(2024, 2, 29));
  // Without trailing days a click before the first day changes nothing.
  C->Trailing()->SetVisible(false);
  LayOut();
  Click(Cell(1, 3));
  EXPECT_EQ(C->Date(), EncodeDate(2024, 2, 29));
  // An inactive calendar takes no clicks.
  C->SetActive(false);
  Click(Cell(5, 3));
  EXPECT_EQ(C->Date(), EncodeDate(2024, 2, 29));
}

TEST_F(TCalendarShown, TheTitleOffersTheMonthsAndTheButtonsStepThem) {
  C->SetDate(EncodeDate(2024, 1, 31));
  LayOut();
  QMenu* menu = C->GetMonthMenu();
  EXPECT_FALSE(menu->isVisible());
  Click(Cell(4, 1));
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(C->Date(), EncodeDate(2024, 1, 31));
  menu->actions()[1]->trigger();  // "February": its last day
  EXPECT_EQ(C->Date(), EncodeDate(2024, 2, 29));
  menu->hide();

  ASSERT_NE(C->NextButton(), nullptr);
  QWidget* next = C->NextButton()->Widget();
  QWidget* previous = C->PreviousButton()->Widget();
  EXPECT_EQ(next->parentWidget(), W());
  EXPECT_TRUE(next->isVisible());
  EXPECT_EQ(next->geometry().topLeft(), QPoint(30, 6));
  EXPECT_EQ(previous->geometry().topLeft(), QPoint(6, 6));
  QTest::mouseClick(next, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(C->Date(), EncodeDate(2024, 3, 29));
  QTest::mouseClick(previous, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(previous, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(C->Date(), EncodeDate(2024, 1, 29));
  C->SetPreviousButtonVisible(false);
  EXPECT_FALSE(previous->isVisible());
  // The picture: the month, its title and the two buttons.
  const QImage shot = Window.grab().toImage();
  EXPECT_FALSE(shot.isNull());
  if (qEnvironmentVariableIsSet("PLOTVANE_SHOTS")) shot.save(qEnvironmentVariable("PLOTVANE_SHOTS") + "/calendar.png");
}

}  // namespace
