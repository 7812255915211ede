// The self-stacked page: one series stacking its three labelled points, or standing
// them side by side with their marks.
#include <QCheckBox>

#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, BarSelfStackBoxSwitchesStackingAndMarks) {
  // Also in the "What's New ?" tree.
  ASSERT_TRUE(Open(QStringLiteral("Self Stacked"), Main->TreeView1));
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "\"Self Stacked\" bar series");
  EXPECT_TRUE(Page->Chart1->View3D());
  ASSERT_EQ(s->Count(), 3);
  const double values[] = {100, 300, 200};
  const char* labels[] = {"Cars", "Phones", "Lamps"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s->YValues()->GetValue(i), values[i]);
    EXPECT_EQ(s->GetLabel(i), labels[i]);
  }
  EXPECT_EQ(s->MultiBar(), mbSelfStack);
  EXPECT_FALSE(s->Marks()->Visible());
  EXPECT_EQ(s->Marks()->Style(), smsValue);
  EXPECT_TRUE(s->ColorEachPoint());
  Page->Chart1->Widget()->grab();
  // One bar of 600: its top point stands at the sum.
  EXPECT_EQ(s->YScreenPos(2), s->YValueToScreen(600));

  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  EXPECT_EQ(s->MultiBar(), mbNone);
  EXPECT_TRUE(s->Marks()->Visible());
  Page->Chart1->Widget()->grab();
  EXPECT_EQ(s->YScreenPos(1), s->YValueToScreen(300));
  Click(box);
  EXPECT_EQ(s->MultiBar(), mbSelfStack);
  EXPECT_FALSE(s->Marks()->Visible());
}
