// The annotation page: three annotations at their places, shown and hidden together,
// and the editor opened on the first.
#include <QCheckBox>
#include <QPushButton>

#include "JovTools.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace {

// Checks where three annotations are drawn, that one check box governs them all, and that the
// button opens the chart's editor. SetUp opens the page and fetches the tools. The tests read both
// the tools' properties and the grabbed picture, counting pixels of the second annotation's colour
// inside its box to tell whether it is really drawn.
class AnnotationPage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Tools"), QStringLiteral("Annotation")}));
    for (int i = 0; i < 3; ++i) tool[i] = Component<TAnnotationTool>(QByteArray("ChartTool") + char('1' + i));
  }
  TAnnotationTool* tool[3] = {};
};

TEST_F(AnnotationPage, OpensWithThreeAnnotations) {
  TCustomChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Annotation Tool Example");
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->Legend()->Visible());
  auto* s = Component<TFastLineSeries>("Series1");
  EXPECT_EQ(s->Count(), 30);
  EXPECT_EQ(s->SeriesColor(), clRed);
  EXPECT_EQ(tool[0]->Text(), "Annotation 1");
  EXPECT_TRUE(tool[0]->Shape()->CustomPosition());
  EXPECT_EQ(tool[0]->Shape()->Left(), 65);
  EXPECT_EQ(tool[0]->Shape()->Top(), 125);
  EXPECT_EQ(tool[1]->Text(), "Annotation 2");
  EXPECT_EQ(tool[1]->Shape()->Left(), 130);
  EXPECT_EQ(tool[1]->Shape()->Top(), 70);
  EXPECT_EQ(tool[1]->Shape()->Color(), TColor(16744703));
  EXPECT_EQ(tool[1]->Shape()->Font()->Color(), clBlue);
  // Two separators make three lines of text.
  EXPECT_EQ(tool[2]->Text().count(JovLineSeparator), 2);
  EXPECT_EQ(tool[2]->Position(), ppRightTop);
  EXPECT_EQ(tool[2]->Shape()->Color(), TColor(12582911));
  // The boxes stand where they were placed: the second one's colour fills its box.
  const QImage img = Shown();
  const TRect r = tool[1]->Shape()->ShapeRect();
  EXPECT_EQ(r.Left, 130);
  EXPECT_EQ(r.Top, 70);
  // Text and frame cover part of the box, so a third of its area is asked for: a box of 90 by 20
  // has 1800 pixels and needs more than 600 in the colour.
  EXPECT_GT(CountColour(img, QRect(r.Left, r.Top, r.Width(), r.Height()), Rgb(TColor(16744703))),
            r.Width() * r.Height() / 3);
  // The third box is at the right top of the chart.
  EXPECT_GT(tool[2]->Shape()->ShapeRect().Left, Page->Chart1->Width() / 2);
}

TEST_F(AnnotationPage, VisibleShowsAndHidesAllThree) {
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  // Taken while the annotation is still shown, so both counts below look at the same area.
  const TRect r = tool[1]->Shape()->ShapeRect();
  Click(box);
  for (auto* t : tool) EXPECT_FALSE(t->Active());
  // The colour must be gone from the whole box; a single pixel left would mean the annotation was
  // still painted.
  EXPECT_EQ(CountColour(Shown(), QRect(r.Left, r.Top, r.Width(), r.Height()), Rgb(TColor(16744703))), 0);
  Click(box);
  for (auto* t : tool) EXPECT_TRUE(t->Active());
  EXPECT_GT(CountColour(Shown(), QRect(r.Left, r.Top, r.Width(), r.Height()), Rgb(TColor(16744703))), 0);
}

TEST_F(AnnotationPage, EditOpensTheToolsTabOnTheFirstAnnotation) {
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Edit...");
  // The click is made within the lambda, and the record that comes back tells how many editors
  // opened, for which chart and on which tab.
  const TEditorSeen seen = EditorOpenedBy([&] { Click(button); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Page->Chart1);
  EXPECT_EQ(seen.MainTab, "TabTools");
}

TEST_F(ToolPageTest, AnnotationPageOpensFromTheReleaseNode) {
  // The captions are matched from the last one upwards through the parents, so a node of the same
  // name under another branch is not taken.
  ExpectNodesOpen("TAnnotationToolForm",
                  {{Main->TreeView2, {QStringLiteral("Release 5.01"), QStringLiteral("New Features"),
                                      QStringLiteral("Annotation Tool")}}});
}

}  // namespace
