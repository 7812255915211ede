// The line series page: its data with null points, and each box on both lines.
#include <QCheckBox>
#include <QPushButton>

#include "PageTest.h"
#include "Series.h"

namespace {

// Opens the line page for every test here and keeps its two series at hand, so each test starts
// from a fresh page and only clicks and compares. The boxes act on both lines, which is why the
// tests look at S1 and S2 after each click. The editor tests pass through helpers that report
// which editor opened and on what.
class LinePage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Line(Strip)")));
    S1 = Component<TLineSeries>("Series1");
    S2 = Component<TLineSeries>("Series2");
  }
  TLineSeries* S1 = nullptr;
  TLineSeries* S2 = nullptr;
};

TEST_F(LinePage, TwoLinesOfTwentyRandomValuesWithOneNullEach) {
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Lines with some null points");
  EXPECT_TRUE(Page->Chart1->View3D());
  EXPECT_EQ(S1->SeriesColor(), clRed);
  EXPECT_EQ(S2->SeriesColor(), clGreen);
  for (TLineSeries* s : {S1, S2}) {
    ASSERT_EQ(s->Count(), 20);
    EXPECT_FALSE(s->Pointer()->Visible());
    for (int i = 0; i < 20; ++i) {
      // The null points are included here: being null does not exempt their stored value from the
      // range 0 to below 100.
      EXPECT_GE(s->YValues()->GetValue(i), 0);
      EXPECT_LT(s->YValues()->GetValue(i), 100);
    }
  }
  for (int i = 0; i < 20; ++i) {
    // Comparing with i == 3 checks both sides at once: that point is null and the other nineteen
    // are not.
    EXPECT_EQ(S1->IsNull(i), i == 3) << i;
    EXPECT_EQ(S2->IsNull(i), i == 10) << i;
  }
}

TEST_F(LinePage, StairsMarksAndPointersChangeBothLines) {
  struct Case {
    const char* Box;
    std::function<bool(TLineSeries*)> Get;
  };
  // Each getter takes the series as its argument, so one entry serves both lines.
  const Case cases[] = {
      {"CheckBox1", [](TLineSeries* s) { return s->Stairs(); }},
      {"CheckBox2", [](TLineSeries* s) { return s->Marks()->Visible(); }},
      {"CheckBox3", [](TLineSeries* s) { return s->Pointer()->Visible(); }},
  };
  for (const Case& c : cases) {
    auto* box = Control<QCheckBox>(c.Box);
    // The box must start off, otherwise the first click would clear the setting and the
    // expectations below would be reversed.
    ASSERT_FALSE(box->isChecked());
    Click(box);
    EXPECT_TRUE(c.Get(S1)) << c.Box;
    EXPECT_TRUE(c.Get(S2)) << c.Box;
    Click(box);
    EXPECT_FALSE(c.Get(S1)) << c.Box;
    EXPECT_FALSE(c.Get(S2)) << c.Box;
  }
}

TEST_F(LinePage, StackingTheFirstLineStacksEveryLine) {
  auto* box = Control<QCheckBox>("CheckBox4");
  // One click must change the stacking of both series, and the second click must take both back to
  // cssNone.
  Click(box);
  EXPECT_EQ(S1->Stacked(), cssStack);
  EXPECT_EQ(S2->Stacked(), cssStack);
  Click(box);
  EXPECT_EQ(S1->Stacked(), cssNone);
  EXPECT_EQ(S2->Stacked(), cssNone);
}

TEST_F(LinePage, TheThreeDBoxStartsCheckedAndSwitchesTheView) {
  auto* box = Control<QCheckBox>("CheckBox5");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  EXPECT_FALSE(Page->Chart1->View3D());
  Click(box);
  EXPECT_TRUE(Page->Chart1->View3D());
}

TEST_F(LinePage, EditButtonOpensTheSeriesEditorOnSeries1) { ExpectEditButtonOpensSeriesEditor("Button1", S1); }

// A double click on the explanation opens the chart editor on the page's chart.
TEST_F(LinePage, DoubleClickOnTheExplanationOpensTheChartEditor) {
  // The click goes to the memo's viewport, since a Qt scroll area receives its mouse events there.
  // It is handed over as an action so that the helper can record the editor it opens.
  const TEditorSeen seen = EditorOpenedBy(
      [&] { QTest::mouseDClick(Page->Memo1->viewport(), Qt::LeftButton, {}, QPoint(20, 10)); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Page->Chart1);
  EXPECT_EQ(seen.MainTab, "TabChart");
}

}  // namespace
