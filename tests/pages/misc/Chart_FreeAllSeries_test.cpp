// The freeing page: each button frees the series of its class only, and disables itself.
#include <QPushButton>

#include "PageTest.h"
#include "Series.h"

namespace {

// Goes by inheritance, so a series of a class derived from Class counts too. A chart with no
// series gives 0.
int CountOf(TCustomChart* Chart, const QMetaObject* Class) {
  int n = 0;
  for (int i = 0; i < Chart->SeriesCount(); ++i)
    if (Chart->Series(i)->metaObject()->inherits(Class)) ++n;
  return n;
}

}  // namespace

TEST_F(PageTest, FreeAllSeriesPageAsCreated) {
  ASSERT_TRUE(Open(QStringLiteral("Freeing Series")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TFreeAllSeriesForm"));
  EXPECT_FALSE(Page->Chart1->View3D());
  ASSERT_EQ(Page->Chart1->SeriesCount(), 5);
  // Three bar series and two line series: the button test's expected counts rest on this mix.
  struct {
    const char* Name;
    const QMetaObject* Class;
    TColor Color;
    int Count;
  } const cases[] = {{"Series1", &TBarSeries::staticMetaObject, clRed, 6},
                     {"Series2", &TLineSeries::staticMetaObject, clGreen, 21},
                     {"Series3", &TBarSeries::staticMetaObject, clYellow, 6},
                     {"Series4", &TLineSeries::staticMetaObject, clBlue, 16},
                     {"Series5", &TBarSeries::staticMetaObject, clWhite, 6}};
  for (const auto& c : cases) {
    auto* s = Component<TChartSeries>(c.Name);
    ASSERT_NE(s, nullptr) << c.Name;
    EXPECT_TRUE(s->metaObject()->inherits(c.Class)) << c.Name;
    EXPECT_EQ(s->SeriesColor(), c.Color) << c.Name;
    EXPECT_EQ(s->Count(), c.Count) << c.Name;
  }
  EXPECT_TRUE(Component<TChartSeries>("Series1")->Marks()->Visible());
  EXPECT_EQ(Control<QPushButton>("Button1")->text(), "&Remove all LINE Series");
  EXPECT_EQ(Control<QPushButton>("Button2")->text(), "Remove all &BAR Series");
}

// Either order: the other class stays until its own button; at the end nothing is left.
TEST_F(PageTest, FreeAllSeriesButtonsFreeTheirClassOnly) {
  // Each round needs a newly opened page, because the round before it frees all the series and
  // leaves both buttons disabled.
  for (bool linesFirst : {true, false}) {
    ASSERT_TRUE(Open(QStringLiteral("Freeing Series")));
    auto* lines = Control<QPushButton>("Button1");
    auto* bars = Control<QPushButton>("Button2");
    // A QPointer turns null when its object is destroyed, so it can be tested after the click,
    // where a plain pointer would dangle.
    QPointer<TChartSeries> line = Component<TChartSeries>("Series2");
    QPointer<TChartSeries> bar = Component<TChartSeries>("Series1");
    Click(linesFirst ? lines : bars);
    // Of the five series, removing the two lines leaves 3 and removing the three bars leaves 2.
    EXPECT_EQ(Page->Chart1->SeriesCount(), linesFirst ? 3 : 2);
    EXPECT_EQ(CountOf(Page->Chart1, &TLineSeries::staticMetaObject), linesFirst ? 0 : 2);
    EXPECT_EQ(CountOf(Page->Chart1, &TBarSeries::staticMetaObject), linesFirst ? 3 : 0);
    // Freed, not only detached.
    EXPECT_EQ(linesFirst ? line.isNull() : bar.isNull(), true);
    // The series of the other class must still be alive, not just counted in the chart.
    EXPECT_EQ(linesFirst ? bar.isNull() : line.isNull(), false);
    // Only the clicked button is disabled; the other must stay enabled, or the second click would
    // do nothing.
    EXPECT_EQ(lines->isEnabled(), !linesFirst);
    EXPECT_EQ(bars->isEnabled(), linesFirst);
    Click(linesFirst ? bars : lines);
    EXPECT_EQ(Page->Chart1->SeriesCount(), 0);
    EXPECT_FALSE(lines->isEnabled());
    EXPECT_FALSE(bars->isEnabled());
    EXPECT_TRUE(line.isNull());
    EXPECT_TRUE(bar.isNull());
    // A disabled button does nothing more.
    Click(lines);
    EXPECT_EQ(Page->Chart1->SeriesCount(), 0);
    // Draws the chart once with no series left, so that any use of a freed series while painting
    // would show up here.
    Page->Chart1->Widget()->grab();
    // Moves to another node so that the page is left, and the next round's Open builds it anew
    // with its five series.
    Main->TreeView2->setCurrentItem(Main->TreeView2->topLevelItem(0));
  }
}
