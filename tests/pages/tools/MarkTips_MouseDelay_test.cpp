// The mark tips delay page: one tool for every series or for one, and its delay.
#include <QComboBox>
#include <QLineEdit>

#include "JovTools.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace {

// Moves the mouse over bars and edits a delay, to check which series one tip tool serves and what
// delay it holds. SetUp reads the application's hint pause before the page opens, and TearDown
// writes it back after the base teardown, so a pause changed in between does not reach later
// tests. The tests compare the chart's hint with the mark text of the bar under the mouse.
class MarkTipsDelayPage : public ToolPageTest {
 protected:
  void SetUp() override {
    pause = Application()->HintPause();
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Mark tips"), QStringLiteral("Marks Tip tool")}));
    for (int i = 0; i < 3; ++i) s[i] = Component<TBarSeries>(QByteArray("Series") + char('1' + i));
    tool = Component<TMarksTipTool>("ChartTool1");
  }
  void TearDown() override {
    ToolPageTest::TearDown();
    Application()->SetHintPause(pause);
  }
  QPoint OnBar(TBarSeries* S, int I) const { return Inside(S, I); }
  int pause = 0;
  TBarSeries* s[3] = {};
  TMarksTipTool* tool = nullptr;
};

TEST_F(MarkTipsDelayPage, OpensWithOneToolForAllSeries) {
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_FALSE(Page->Chart1->View3D());
  const TColor colours[] = {clRed, clGreen, clYellow};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s[i]->Count(), 4) << i;
    EXPECT_EQ(s[i]->SeriesColor(), colours[i]) << i;
  }
  EXPECT_EQ(tool->Series(), nullptr);
  EXPECT_EQ(tool->MouseDelay(), 500);
  EXPECT_EQ(Control<QLineEdit>("Edit1")->text(), "500");
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentIndex(), 0);
}

TEST_F(MarkTipsDelayPage, TheComboChoosesTheSeriesOfTheTips) {
  auto* combo = Control<QComboBox>("ComboBox1");
  Move(OnBar(s[2], 1));
  EXPECT_EQ(Page->Chart1->Hint(), s[2]->GetMarkText(1));
  for (int i = 1; i <= 3; ++i) {
    Choose(combo, i);
    // Entry 0 stands for all series, so entry i belongs to s[i - 1]: choosing 1 gives s[0].
    EXPECT_EQ(tool->Series(), s[i - 1]) << i;
  }
  // On the first series only: a bar of the third gives no new tip.
  Choose(combo, 1);
  Move(OnBar(s[0], 2));
  EXPECT_EQ(Page->Chart1->Hint(), s[0]->GetMarkText(2));
  Move(OnBar(s[2], 3));
  // Only the third series' own text is ruled out; the hint may be empty or still hold the earlier
  // tip.
  EXPECT_NE(Page->Chart1->Hint(), s[2]->GetMarkText(3));
  Choose(combo, 0);
  EXPECT_EQ(tool->Series(), nullptr);
}

TEST_F(MarkTipsDelayPage, TheUpDownSetsTheDelayInSteps) {
  auto* edit = Control<QLineEdit>("Edit1");
  auto* upDown = Control<QSpinBox>("UpDown1");
  upDown->setFocus();
  QTest::keyClick(upDown, Qt::Key_Up);
  // One key press adds 100 to the opening delay of 500.
  EXPECT_EQ(tool->MouseDelay(), 600);
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("1200"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(tool->MouseDelay(), 1200);
  int messages = 0;
  // Answers a message box with OK from code, so the test does not wait for a user.
  MessageBoxHook = [&](const TMessageBoxRequest&) { return ++messages, int(mrOk); };
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("x1"));
  QTest::keyClick(edit, Qt::Key_Return);
  // The hook refers to a local variable, so it is taken off before the test returns.
  MessageBoxHook = nullptr;
  EXPECT_EQ(tool->MouseDelay(), 1200);
}

}  // namespace
