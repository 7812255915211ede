// The funnel page: four segments, quotes from the largest down; a left click on a
// segment shows its values, a right click shows nothing.
#include "Funnel.h"
#include "JovPenDlg.h"
#include "PageTest.h"

namespace {

// A point of the chart where the funnel answers segment Index.
QPoint PointOf(TFunnelSeries* F, TChart* Chart, int Index) {
  const TRect r = Chart->ChartRect();
  for (int y = r.Top; y < r.Bottom; y += 2)
    for (int x = r.Left; x < r.Right; x += 2)
      if (F->Clicked(x, y) == Index) return QPoint(x, y);
  return QPoint(-1, -1);
}

}  // namespace

TEST_F(PageTest, FunnelPageFourSegments) {
  ASSERT_TRUE(Open(QStringLiteral("Funnel (Pipeline)")));
  auto* f = Component<TFunnelSeries>("Funnel");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Funnel (Pipeline) series");
  EXPECT_EQ(f->DifferenceLimit(), 30);
  EXPECT_TRUE(f->Marks()->Visible());
  EXPECT_TRUE(f->Marks()->Clip());
  ASSERT_EQ(f->Count(), 4);
  // Sorted by quote, largest first, each with its own opportunity and label.
  const struct {
    double Quote, Opportunity;
    const char* Label;
  } rows[] = {{200, 50, "2nd"}, {100, 50, "3rd"}, {60, 55, "4th"}, {50, 110, "1st"}};
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(f->QuoteValues()->GetValue(t), rows[t].Quote) << t;
    EXPECT_EQ(f->OpportunityValues()->GetValue(t), rows[t].Opportunity) << t;
    EXPECT_EQ(f->GetLabel(t), rows[t].Label) << t;
  }
  auto* ud = Control<TJovUpDown>("UpDown1");
  EXPECT_EQ(ud->minimum(), 1);
  EXPECT_EQ(ud->maximum(), 50);
  EXPECT_EQ(ud->value(), 30);
  ExpectEditButtonOpensSeriesEditor("Button1", f);
}

TEST_F(PageTest, FunnelPageClickShowsTheSegmentsValues) {
  ASSERT_TRUE(Open(QStringLiteral("Funnel (Pipeline)")));
  auto* f = Component<TFunnelSeries>("Funnel");
  QWidget* w = Page->Chart1->Widget();
  w->grab();
  QStringList messages;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    messages << R.Text;
    return int(mrOk);
  };
  const QPoint second = PointOf(f, Page->Chart1, 0);
  ASSERT_NE(second.x(), -1);
  QTest::mouseClick(w, Qt::RightButton, {}, second);
  EXPECT_TRUE(messages.isEmpty());
  QTest::mouseClick(w, Qt::LeftButton, {}, second);
  const QPoint first = PointOf(f, Page->Chart1, 3);
  ASSERT_NE(first.x(), -1);
  QTest::mouseClick(w, Qt::LeftButton, {}, first);
  MessageBoxHook = nullptr;
  // 50 / 200 is 25 percent; 110 / 50 is 220 percent.
  EXPECT_EQ(messages, (QStringList{"Quote = 200.000\nOpportunity =50.000\nPercentage = 25.00%",
                                   "Quote = 50.000\nOpportunity =110.000\nPercentage = 220.00%"}));
}
