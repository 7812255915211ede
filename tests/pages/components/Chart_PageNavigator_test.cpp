// The page navigator page: a thousand points at fifty a page make twenty pages; the
// navigator's buttons move through them and the label follows.
#include <QLabel>

#include "ComponentPageTest.h"
#include "JovEdiGene.h"
#include "Series.h"

TEST_F(ComponentPageTest, PageNavigatorPageMovesThroughTwentyPages) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Page Navigator"), "Pages::TPageNavigatorForm"), 1);
  ASSERT_TRUE(Page);
  auto* s = Component<TFastLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 1000);
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(Page->Chart1->MaxPointsPerPage(), 50);
  EXPECT_EQ(Page->Chart1->PageCount(), 20);
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Page:");
  auto* label = Control<QLabel>("Label2");
  auto* navigator = Control<TChartPageNavigator>("ChartPageNavigator1");
  ASSERT_TRUE(label && navigator);
  EXPECT_EQ(label->text(), "1");
  const QList<TJovNavButton*> buttons = navigator->findChildren<TJovNavButton*>();
  auto button = [&](int Index) -> TJovNavButton* {
    for (TJovNavButton* b : buttons)
      if (b->Index() == Index) return b;
    return nullptr;
  };
  ASSERT_TRUE(button(nbNext) && button(nbLast) && button(nbPrior) && button(nbFirst));
  struct TStep {
    int Button;
    int Page;
  };
  for (const TStep& step : {TStep{nbNext, 2}, TStep{nbNext, 3}, TStep{nbLast, 20}, TStep{nbPrior, 19}, TStep{nbFirst, 1}}) {
    QTest::mouseClick(button(step.Button), Qt::LeftButton);
    EXPECT_EQ(Page->Chart1->Page(), step.Page);
    EXPECT_EQ(label->text(), QString::number(step.Page) + " of 20");
  }
  // the last page shows its fifty points: the bottom axis ends at the last index
  QTest::mouseClick(button(nbLast), Qt::LeftButton);
  Page->Chart1->Widget()->grab();
  EXPECT_NEAR(Page->Chart1->BottomAxis()->Maximum(), 999, 1);
}
