// The page number page: ten points a page, the navigator moving through the pages and
// the tool showing the page in the typed format at the chosen corner.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "JovEdiGene.h"
#include "JovNavigator.h"
#include "JovPageNumTool.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace {

// Drives the navigator, the format box and the position combo, and checks the tool's text, format
// and position after each step. SetUp takes the tool by index, so it first asserts that the chart
// holds exactly one and that it has the expected type. The fixture's Shown() hides the base
// version and returns the tool's text, which lets the tests compare pages as plain strings.
class PageNumPage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Tools"), QStringLiteral("Page Number")}));
    ASSERT_EQ(Page->Chart1->Tools()->Count(), 1);
    tool = qobject_cast<TPageNumTool*>(Page->Chart1->Tools()->Items(0));
    ASSERT_NE(tool, nullptr);
  }
  QString Shown() {
    // The qualified name is needed: a bare Shown() would call this method again without end.
    ToolPageTest::Shown();
    QString text;
    tool->GetAnnotationText(text);
    return text;
  }
  TPageNumTool* tool = nullptr;
};

TEST_F(PageNumPage, OpensOnTheFirstOfFivePages) {
  TCustomChart* c = Page->Chart1;
  EXPECT_EQ(c->MaxPointsPerPage(), 10);
  EXPECT_EQ(c->MarginBottom(), 10);
  EXPECT_EQ(c->Legend()->TopPos(), 17);
  EXPECT_FALSE(c->View3D());
  EXPECT_EQ(Component<TPointSeries>("Series1")->Count(), 50);
  EXPECT_EQ(Component<TLineSeries>("Series2")->Count(), 50);
  EXPECT_EQ(tool->Shape()->Font()->Color(), clRed);
  EXPECT_EQ(tool->Shape()->Shadow()->HorizSize(), 1);
  EXPECT_EQ(tool->Shape()->Shadow()->Color(), clGray);
  EXPECT_EQ(Control<QLineEdit>("Edit1")->text(), "Page %d of %d");
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentIndex(), 0);
  // 50 points at 10 a page make 5 pages, and pages count from 1.
  EXPECT_EQ(Shown(), "Page 1 of 5");
  EXPECT_EQ(Control<TChartPageNavigator>("ChartPageNavigator1")->Chart(), c);
}

TEST_F(PageNumPage, TheNavigatorMovesThroughThePages) {
  auto* nav = Control<TChartPageNavigator>("ChartPageNavigator1");
  Click(nav->Buttons[nbNext]);
  EXPECT_EQ(Page->Chart1->Page(), 2);
  EXPECT_EQ(Shown(), "Page 2 of 5");
  Click(nav->Buttons[nbLast]);
  EXPECT_EQ(Shown(), "Page 5 of 5");
  Click(nav->Buttons[nbFirst]);
  EXPECT_EQ(Shown(), "Page 1 of 5");
}

// The typed format is the tool's; one that asks for anything else is shown as it stands.
TEST_F(PageNumPage, TheFormatIsTyped) {
  auto* edit = Control<QLineEdit>("Edit1");
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("%d / %d"));
  // No Return key is sent, so the tool must take the format while it is being typed.
  EXPECT_EQ(tool->Format(), "%d / %d");
  EXPECT_EQ(Shown(), "1 / 5");
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("%s %d %d"));
  EXPECT_EQ(Shown(), "%s %d %d");
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  EXPECT_EQ(tool->Format(), "");
  // For the empty format the returned text is not compared; the call only runs the drawing and the
  // text request.
  Shown();
}

TEST_F(PageNumPage, ThePositionComboMovesTheTool) {
  auto* combo = Control<QComboBox>("ComboBox1");
  const TAnnotationPosition expected[] = {ppLeftTop, ppLeftBottom, ppRightTop, ppRightBottom};
  // The combo opens at 0, so starting from 3 makes each choice a real change. The combo index is
  // also the index into expected: 2 must give ppRightTop.
  for (int i : {3, 2, 1, 0}) {
    Choose(combo, i);
    EXPECT_EQ(tool->Position(), expected[i]) << i;
  }
  Choose(combo, 3);
  Shown();
  const TRect r = tool->Shape()->ShapeRect();
  // Left and top edges past the middle put the whole shape in the bottom right quarter.
  EXPECT_GT(r.Left, Page->Chart1->Width() / 2);
  EXPECT_GT(r.Top, Page->Chart1->Height() / 2);
}

TEST_F(PageNumPage, EditOpensTheToolsTab) {
  const TEditorSeen seen = EditorOpenedBy([&] { Click(Control<QPushButton>("Button1")); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.MainTab, "TabTools");
}

}  // namespace
