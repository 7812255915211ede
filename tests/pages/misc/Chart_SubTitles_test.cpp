// The sub-title and sub-foot page: their texts, and the two boxes that show and hide them.
#include <QCheckBox>

#include "MiscPageTest.h"

// Opens the page under its branch, checks the titles as created, then clicks each box twice and
// reads the visibility of the title paired with it.
TEST_F(MiscPageTest, SubTitleAndSubFootBoxes) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Titles and Footers"), QStringLiteral("SubTitle and SubFoot")));
  TChart* chart = Page->Chart1;
  EXPECT_EQ(chart->Foot()->Text()->Text().trimmed(), "This is the Chart Foot");
  EXPECT_EQ(chart->Foot()->Font()->Color(), clYellow);
  EXPECT_EQ(chart->SubTitle()->Text()->Text().trimmed(), "Hello");
  EXPECT_EQ(chart->SubTitle()->Font()->Color(), clGreen);
  EXPECT_EQ(chart->SubTitle()->Font()->Size(), 12);
  EXPECT_FALSE(chart->SubTitle()->Transparent());
  EXPECT_TRUE(chart->SubTitle()->Gradient()->Visible());
  EXPECT_EQ(chart->SubFoot()->Text()->Text().trimmed(), "World !");
  // Pairing a box with its title lets one loop serve both, and a box connected to the wrong title
  // fails under its own name.
  struct Case {
    const char* Box;
    TChartTitle* Title;
  };
  for (const Case& c : {Case{"CheckBox1", chart->SubTitle()}, Case{"CheckBox2", chart->SubFoot()}}) {
    auto* box = Control<QCheckBox>(c.Box);
    EXPECT_TRUE(box->isChecked()) << c.Box;
    EXPECT_TRUE(c.Title->Visible()) << c.Box;
    // The box starts checked, so the first click must hide the title and the second bring it back.
    Click(box);
    EXPECT_FALSE(c.Title->Visible()) << c.Box;
    Click(box);
    EXPECT_TRUE(c.Title->Visible()) << c.Box;
  }
}
