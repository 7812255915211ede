// The annotation click page: the label names the annotation under the mouse, each has
// its cursor, and a click shows the clicked one's text.
#include <QLabel>
#include <QRegularExpression>

#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

// Points and clicks at three annotations and checks the label, the cursor and the message that
// follow. SetUp opens the page and keeps the tools and the label; Centre supplies the mouse
// position from a tool's current box. Messages are caught through MessageBoxHook, which a test
// sets before clicking and clears afterwards.
class AnnotationClickPage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Annotation"), QStringLiteral("Annotation Click")}));
    for (int i = 0; i < 3; ++i) tool[i] = Component<TAnnotationTool>(QByteArray("ChartTool") + char('1' + i));
    label = Control<QLabel>("Label1");
  }
  // The box is read at each call, so the result follows an annotation that has moved.
  QPoint Centre(int I) const {
    const TRect r = tool[I]->Shape()->ShapeRect();
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  TAnnotationTool* tool[3] = {};
  QLabel* label = nullptr;
};

TEST_F(AnnotationClickPage, OpensWithThreeAnnotationsAndAnEmptyLabel) {
  // Splitting at runs of line break characters gives two captions whichever kind of break the
  // title holds.
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed().split(QRegularExpression(QStringLiteral("[\r\n]+"))),
            QStringList({QStringLiteral("Annotation tools."), QStringLiteral("Click and Cursor example.")}));
  EXPECT_EQ(tool[0]->Text(), "ABCD");
  EXPECT_FALSE(tool[0]->Shape()->CustomPosition());
  EXPECT_EQ(tool[1]->Text(), QStringLiteral("Hello") + JovLineSeparator + QStringLiteral("World !"));
  EXPECT_EQ(tool[1]->Shape()->Left(), 60);
  EXPECT_EQ(tool[1]->Shape()->Top(), 80);
  EXPECT_EQ(tool[1]->Shape()->Color(), TColor(8454143));
  EXPECT_EQ(tool[1]->Shape()->Font()->InterCharSize(), 2);
  EXPECT_EQ(tool[2]->Text(), "1234567");
  EXPECT_EQ(tool[2]->Position(), ppRightTop);
  EXPECT_EQ(tool[2]->Shape()->Color(), TColor(8240895));
  EXPECT_EQ(tool[2]->Shape()->Font()->Color(), clNavy);
  EXPECT_EQ(tool[2]->Shape()->Font()->Height(), 16);
  EXPECT_TRUE(tool[2]->Shape()->Font()->Style().testFlag(fsBold));
  EXPECT_EQ(tool[0]->Cursor(), crHandPoint);
  EXPECT_EQ(tool[1]->Cursor(), crCross);
  EXPECT_EQ(tool[2]->Cursor(), crHandPoint);
  EXPECT_EQ(label->text(), "");
}

TEST_F(AnnotationClickPage, MovingTheMouseNamesTheAnnotationUnderIt) {
  const struct {
    int Tool;
    TCursor Cursor;
  } cases[] = {{0, crHandPoint}, {1, crCross}, {2, crHandPoint}};
  for (const auto& c : cases) {
    Move(Centre(c.Tool));
    EXPECT_EQ(label->text(), tool[c.Tool]->Text()) << c.Tool;
    EXPECT_EQ(Page->Chart1->Cursor(), c.Cursor) << c.Tool;
  }
  const TRect plot = Page->Chart1->ChartRect();
  // A place low in the middle of the plot, clear of the three boxes, must empty the label again.
  Move(QPoint((plot.Left + plot.Right) / 2, plot.Bottom - 3));
  EXPECT_EQ(label->text(), "");
}

// Where two annotations overlap, the first in the list names the place.
TEST_F(AnnotationClickPage, OverlappingAnnotationsGiveTheFirstOnesText) {
  const TRect second = tool[1]->Shape()->ShapeRect();
  // This annotation opens without a custom position, so that is switched on before Left and Top
  // are set.
  tool[0]->Shape()->SetCustomPosition(true);
  tool[0]->Shape()->SetLeft(second.Left + 2);
  tool[0]->Shape()->SetTop(second.Top + 2);
  Redrawn();
  // The first box now starts 2 pixels inside the second, so a point 4 pixels in lies within both.
  Move(QPoint(second.Left + 4, second.Top + 4));
  EXPECT_EQ(label->text(), "ABCD");
}

TEST_F(AnnotationClickPage, ClickingAnAnnotationShowsItsText) {
  QStringList shown;
  MessageBoxHook = [&](const TMessageBoxRequest& Request) {
    shown << Request.Text;
    return int(mrOk);
  };
  // Taking the third before the second makes the expected list show the order of the clicks as
  // well.
  for (int i : {2, 1}) {
    Press(Centre(i));
    Release(Centre(i));
  }
  const TRect plot = Page->Chart1->ChartRect();
  // A click on the empty plot must add no message, so the list ends with two texts.
  Press(QPoint((plot.Left + plot.Right) / 2, plot.Bottom - 3));
  Release(QPoint((plot.Left + plot.Right) / 2, plot.Bottom - 3));
  // The hook writes to the local list, so it is removed before that list goes away.
  MessageBoxHook = nullptr;
  EXPECT_EQ(shown, QStringList({QStringLiteral("1234567"), tool[1]->Text()}));
}

}  // namespace
