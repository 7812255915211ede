// The flat combo page: the flat drop-down with its four fruits; each choice made with
// the keyboard shows one bar labelled with it, the marks showing label and value.
#include <QLabel>

#include "ComponentPageTest.h"
#include "Series.h"

TEST_F(ComponentPageTest, ComboFlatPageShowsOneBarPerChoice) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("ComboFlat component"), "Pages::TComboFlatForm"), 2);
  ASSERT_TRUE(Page);
  auto* s = Component<TBarSeries>("Series1");
  auto* combo = Control<TComboFlat>("ComboFlat1");
  ASSERT_TRUE(s && combo);
  EXPECT_EQ(Control<QLabel>("Label1")->buddy(), combo);
  ASSERT_EQ(combo->count(), 4);
  EXPECT_EQ(combo->itemText(3), "Bananas");
  EXPECT_EQ(combo->currentIndex(), 0);
  const char* fruits[] = {"Apples", "Oranges", "Lemons", "Bananas"};
  auto expectBar = [&](const char* Fruit) {
    ASSERT_EQ(s->Count(), 1);
    EXPECT_EQ(s->GetLabel(0), Fruit);
    EXPECT_GE(s->YValues()->Value[0], 0);
    EXPECT_LT(s->YValues()->Value[0], 1000);
    EXPECT_EQ(s->Marks()->Style(), smsLabelValue);
    EXPECT_TRUE(s->Marks()->Visible());
  };
  expectBar("Apples");
  for (int i : {2, 3, 1, 0}) {
    Choose(combo, i);
    expectBar(fruits[i]);
  }
}
