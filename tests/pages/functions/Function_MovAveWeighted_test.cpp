// The weighted moving average page: the average of each ten points weighted by their
// X, and the plain average once "Weighted" is cleared, against the formulas worked out
// here from the page's source.
#include <QCheckBox>

#include "FinancialChecks.h"
#include "JovStatFunc.h"

using namespace FinancialChecks;

TEST_F(PageTest, MovAveWeightedPageSwitchesBetweenWeightedAndPlain) {
  ASSERT_TRUE(Open(QStringLiteral("Weighted Mov. Ave.")));
  auto* source = Component<TFastLineSeries>("Series1");
  auto* average = Component<TFastLineSeries>("Series2");
  auto* f = Component<TMovingAverageFunction>("MovingAverageFunction1");
  ASSERT_TRUE(source && average && f);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Weighted Moving Average example");
  EXPECT_EQ(Page->Chart1->Legend()->Alignment(), laBottom);
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(source->Title(), "Source");
  EXPECT_EQ(average->Title(), "Moving Average");
  EXPECT_EQ(source->SeriesColor(), clRed);
  EXPECT_EQ(average->SeriesColor(), clBlue);
  EXPECT_EQ(source->Count(), 100);
  EXPECT_EQ(f->Period(), 10);
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(f->Weighted());

  const TPoints weighted = MovingMeanByX(Xs(source), Ys(source), 10);
  const TPoints plain = MovingMean(Xs(source), Ys(source), 10);
  ExpectPoints(average, weighted);
  // The two differ, so the check above tells them apart.
  EXPECT_GT(std::fabs(weighted[45].Y - plain[45].Y), 1e-6);
  Click(box);
  EXPECT_FALSE(f->Weighted());
  ExpectPoints(average, plain);
  Click(box);
  ExpectPoints(average, weighted);

  // New source values: the weights are taken from their X again.
  // In one batch: its end has the average recalculated.
  source->BeginBatch();
  source->Clear();
  for (int i = 0; i < 30; ++i) source->AddXYPoint(5 + 2 * i, (i * 37) % 11 - 4.5);
  source->EndBatch();
  ExpectPoints(average, MovingMeanByX(Xs(source), Ys(source), 10));
}
