// The annotation callout page: the callout points at point 5 at first, then at the point
// nearest to the mouse, or at the point clicked when "Follow mouse" is off.
#include <QCheckBox>
#include <QPushButton>

#include "JovPenDlg.h"
#include "JovTools.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace Pages {
// Checks which point an annotation's callout marks as the mouse moves or clicks, and the search
// for the nearest point behind it. This function is declared here by hand, so the signature must
// stay the same as its definition or the test will not link. The fixture opens the page and keeps
// its point series and annotation tool. At gives a point's screen place for the mouse events, and
// ExpectPointedAt then compares the tool's text and callout with the same point.
int NearestPointIndex(TChartSeries* Series, int X, int Y);
}

namespace {

class AnnotationCalloutPage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Annotation"), QStringLiteral("Annotation Callout")}));
    s = Component<TPointSeries>("Series1");
    tool = Component<TAnnotationTool>("ChartTool1");
  }
  QPoint At(int I) const { return QPoint(s->XScreenPos(I), s->YScreenPos(I)); }
  // For index 5 the text must be "Point: 5", a line separator, then "Value: " and the point's mark
  // text. The callout is compared with the series' present screen position, so the check holds at
  // any chart size.
  void ExpectPointedAt(int I) {
    EXPECT_EQ(tool->Text(), QStringLiteral("Point: %1").arg(I) + JovLineSeparator + QStringLiteral("Value: ") +
                                s->GetMarkText(I));
    EXPECT_TRUE(tool->Callout()->Visible());
    EXPECT_EQ(tool->Callout()->XPosition(), s->XScreenPos(I));
    EXPECT_EQ(tool->Callout()->YPosition(), s->YScreenPos(I));
    EXPECT_EQ(tool->Callout()->ZPosition(), 0);
  }
  TPointSeries* s = nullptr;
  TAnnotationTool* tool = nullptr;
};

TEST_F(AnnotationCalloutPage, OpensPointingAtTheSixthPoint) {
  TCustomChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Move the mouse !");
  EXPECT_EQ(c->MarginTop(), 5);
  EXPECT_EQ(c->Chart3DPercent(), 15);
  EXPECT_TRUE(c->Gradient()->Visible());
  EXPECT_TRUE(s->ColorEachPoint());
  // Index 5 is the sixth point, so at least six are needed before it is looked at.
  ASSERT_GT(s->Count(), 5);
  ExpectPointedAt(5);
  TJovShapePosition* shape = tool->Shape();
  EXPECT_TRUE(shape->CustomPosition());
  EXPECT_EQ(shape->Left(), 160);
  EXPECT_EQ(shape->Top(), 35);
  EXPECT_EQ(shape->Pen()->Color(), clBlue);
  EXPECT_TRUE(shape->Gradient()->Visible());
  EXPECT_EQ(shape->Gradient()->Direction(), gdBottomTop);
  EXPECT_EQ(shape->Shadow()->HorizSize(), 4);
  EXPECT_EQ(shape->Shadow()->VertSize(), 4);
  EXPECT_EQ(shape->Shadow()->Transparency(), 75);
  ::TAnnotationCallout* callout = tool->Callout();
  EXPECT_EQ(callout->Style(), psCircle);
  EXPECT_EQ(callout->HorizSize(), 6);
  EXPECT_EQ(callout->VertSize(), 6);
  EXPECT_EQ(callout->Pen()->Color(), clLime);
  EXPECT_EQ(callout->Pen()->Width(), 2);
  EXPECT_TRUE(callout->Arrow()->Visible());
  EXPECT_EQ(callout->Arrow()->Color(), clBlue);
  EXPECT_EQ(callout->Arrow()->Style(), psDot);
  EXPECT_EQ(callout->Arrow()->Width(), 2);
  EXPECT_EQ(Control<TButtonPen>("ButtonPen1")->Pen(), callout->Arrow());
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  // The marker's orange circle stands on the point.
  const QImage img = Shown();
  // The square reaches 4 pixels to each side of the point, 9 by 9 in all; one pixel of the colour
  // is enough.
  EXPECT_GT(CountColour(img, QRect(At(5) - QPoint(4, 4), QSize(9, 9)), Rgb(TColor(33023))), 0);
}

TEST_F(AnnotationCalloutPage, TheCalloutFollowsTheMouse) {
  // The order goes back to the first point and then to the last, so the callout must move both
  // ways and reach both ends.
  for (int i : {3, 0, s->Count() - 1}) {
    // One pixel beside the point, so the nearest one has to be found without an exact hit.
    Move(At(i) + QPoint(1, 0));
    ExpectPointedAt(i);
  }
  // The picture then shows the marker at the last point.
  const QImage img = Shown();
  EXPECT_GT(CountColour(img, QRect(At(s->Count() - 1) - QPoint(4, 4), QSize(9, 9)), Rgb(TColor(33023))), 0);
}

TEST_F(AnnotationCalloutPage, WithoutFollowingAClickChoosesThePoint) {
  auto* follow = Control<QCheckBox>("CheckBox1");
  Click(follow);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Click a point !");
  EXPECT_EQ(s->Cursor(), crHandPoint);
  Move(At(2));
  // The move over point 2 changes nothing while following is off; the callout stays where the page
  // opened it.
  ExpectPointedAt(5);
  Press(At(7));
  Release(At(7));
  ExpectPointedAt(7);
  Click(follow);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Move the mouse over points !");
  EXPECT_EQ(s->Cursor(), crDefault);
}

// Distances are compared in whole pixels, the first of equals winning; no points, no index.
TEST_F(AnnotationCalloutPage, NearestPointIndexKeepsTheFirstOfEqualRoundedDistances) {
  const QPoint p0 = At(0), p1 = At(1);
  EXPECT_EQ(Pages::NearestPointIndex(s, p0.x(), p0.y()), 0);
  EXPECT_EQ(Pages::NearestPointIndex(s, p1.x(), p1.y()), 1);
  // A series whose two points share a screen place: the lower index.
  TPointSeries twin(nullptr);
  Page->Chart1->AddSeries(&twin);
  twin.AddXYPoint(s->XValues()->Value[0], s->YValues()->Value[0]);
  twin.AddXYPoint(s->XValues()->Value[0], s->YValues()->Value[0]);
  // Draws the chart with the added series in it before screen places are compared.
  Redrawn();
  // Both points lie equally far from the mouse, 5 pixels for an offset of 3 and 4, so only their
  // order decides.
  EXPECT_EQ(Pages::NearestPointIndex(&twin, p0.x() + 3, p0.y() + 4), 0);
  twin.Clear();
  // The cleared series is still on the chart, so -1 comes from its lack of points.
  EXPECT_EQ(Pages::NearestPointIndex(&twin, p0.x(), p0.y()), -1);
  // Must come before twin goes out of scope, or the chart would be left with a series that no
  // longer exists.
  Page->Chart1->RemoveSeries(&twin);
}

TEST_F(AnnotationCalloutPage, EditOpensTheToolsTab) {
  // The click runs inside the lambda, so that the editor it opens is recorded.
  const TEditorSeen seen = EditorOpenedBy([&] { Click(Control<QPushButton>("Button1")); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.MainTab, "TabTools");
}

TEST_F(ToolPageTest, AnnotationCalloutPageOpensFromBothTrees) {
  ExpectNodesOpen("TAnnotationCallout",
                  {{Main->TreeView1, {QStringLiteral("Tools"), QStringLiteral("Annotation Callout")}},
                   {Main->TreeView2, {QStringLiteral("Annotation"), QStringLiteral("Annotation Callout")}}});
}

}  // namespace
