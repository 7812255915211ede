// The modified property page: the button writes a random walk straight into the Y array,
// and the axes fit it at the next repaint because the list is marked modified.
#include <QPushButton>

#include "PageTest.h"
#include "Series.h"
#include "System.h"

namespace {

class ValueList_ModifiedPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Modified property")));
    S = Component<TFastLineSeries>("Series1");
    ASSERT_NE(S, nullptr);
  }
  TFastLineSeries* S = nullptr;
};

TEST_F(ValueList_ModifiedPage, OpensWithAThousandRedPoints) {
  EXPECT_EQ(S->Count(), 1000);
  EXPECT_EQ(S->SeriesColor(), clRed);
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_EQ(Control<QPushButton>("Button1")->text(), "&Modify Values directly");
}

// Value 0 is Random(10000), each next one the previous plus Random(1000) - 500, from the
// platform's generator in that order; X stays; the left axis spans the new walk.
TEST_F(ValueList_ModifiedPage, TheAxesFitTheWalkWrittenInPlace) {
  const std::vector<double> xs(S->XValues()->Value.begin(), S->XValues()->Value.begin() + 1000);
  RandSeed = 5;
  std::vector<double> walk(1000);
  walk[0] = Random(10000);
  for (size_t i = 1; i < walk.size(); ++i) walk[i] = walk[i - 1] + Random(1000) - 500;
  RandSeed = 5;
  const double* storage = S->YValues()->Value.data();
  Click(Control<QPushButton>("Button1"));
  ASSERT_EQ(S->Count(), 1000);
  EXPECT_EQ(S->YValues()->Value.data(), storage);
  for (size_t i = 0; i < walk.size(); ++i) {
    ASSERT_EQ(S->YValues()->Value[i], walk[i]) << i;
    ASSERT_EQ(S->XValues()->Value[i], xs[i]) << i;
  }
  Page->Chart1->Widget()->grab();
  const double lo = *std::min_element(walk.begin(), walk.end());
  const double hi = *std::max_element(walk.begin(), walk.end());
  EXPECT_DOUBLE_EQ(Page->Chart1->LeftAxis()->Minimum(), lo);
  EXPECT_DOUBLE_EQ(Page->Chart1->LeftAxis()->Maximum(), hi);
}

}  // namespace
