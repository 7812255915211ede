// The histogram transparency page: the front histogram at 60 percent; the edit steps
// by 5, takes typed values and refuses words.
#include <QLineEdit>

#include "Histogram.h"
#include "JovPenDlg.h"
#include "PageTest.h"

// Both tests reach the same page, the first through Open with the node's text and the second by
// selecting its item under a release node. The first test is one long sequence on the front
// series: it reads the starting percentage, moves it with keys, types a number and then a word.
// Each expected value builds on the step before, so the order of the steps matters.
TEST_F(PageTest, HistogramTransparencyPageEditDrivesTheFrontSeries) {
  ASSERT_TRUE(Open(QStringLiteral("Histogram Transparency")));
  TChart* chart = Page->Chart1;
  auto* s1 = Component<THistogramSeries>("Series1");
  auto* s2 = Component<THistogramSeries>("Series2");
  ASSERT_TRUE(s1 && s2);
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Histogram Series with Transparency");
  EXPECT_EQ(chart->Title()->Font()->Color(), clWhite);
  EXPECT_TRUE(chart->Gradient()->Visible());
  EXPECT_EQ(chart->Gradient()->EndColor(), clNavy);
  EXPECT_FALSE(chart->View3D());
  EXPECT_FALSE(chart->Legend()->Visible());
  EXPECT_EQ(s1->SeriesColor(), clRed);
  EXPECT_TRUE(s2->ColorEachPoint());
  EXPECT_EQ(s1->Count(), 25);
  EXPECT_EQ(s2->Count(), 25);
  EXPECT_EQ(s2->Transparency(), 60);
  auto* ud = Control<TJovUpDown>("UpDown1");
  auto* edit = Control<QLineEdit>("Edit1");
  EXPECT_EQ(ud->value(), 60);
  EXPECT_EQ(edit->text(), "60");
  ud->setFocus();
  QTest::keyClick(ud, Qt::Key_Up);
  EXPECT_EQ(s2->Transparency(), 65);
  // Two steps down from 65 pass 60 and end at 55, below the starting value, so both directions are
  // seen to work.
  QTest::keyClick(ud, Qt::Key_Down);
  QTest::keyClick(ud, Qt::Key_Down);
  EXPECT_EQ(s2->Transparency(), 55);
  // Selecting the text first makes the typed digits replace the old number instead of joining it;
  // Return then enters the value.
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("20"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(s2->Transparency(), 20);
  QStringList messages;
  // The hook stands in for the message box and answers OK at once. It holds a reference to
  // messages, so it is cleared before that list goes out of scope.
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    messages << R.Text;
    return int(mrOk);
  };
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("clear"));
  QTest::keyClick(edit, Qt::Key_Return);
  MessageBoxHook = nullptr;
  EXPECT_EQ(messages, QStringList{"'clear' is not a valid integer value."});
  // The refused word must leave the last accepted value, 20, in force.
  EXPECT_EQ(s2->Transparency(), 20);
}

TEST_F(PageTest, HistogramTransparencyPageOpensFromTheReleaseNode) {
  QTreeWidgetItem* release = Find(Main->TreeView2, QStringLiteral("Release 5.02"));
  ASSERT_NE(release, nullptr);
  QTreeWidgetItem* node = nullptr;
  // The iterator starts at the release item and walks on in tree order; the test of node ends the
  // walk at the first match.
  for (QTreeWidgetItemIterator it(release); *it && !node; ++it)
    if ((*it)->text(0) == QLatin1String("Histogram Transparency")) node = *it;
  ASSERT_NE(node, nullptr);
  Main->TreeView2->setCurrentItem(node);
  ASSERT_NE(Main->CurrentForm(), nullptr);
  EXPECT_EQ(ClassNameOf(Main->CurrentForm()->metaObject()), "THistogramTransp");
}
