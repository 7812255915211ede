// The pie focus page: the slice under the mouse is outlined, the label and the swatch
// name it, and the chart is drawn again at each change of slice.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "JovPenDlg.h"
#include "JovPieTool.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace {

// Moves the mouse over the pie and checks that the tool's slice, the label, the swatch and the
// picture agree. SetUp opens the page and keeps pointers to the series, tool, label and frame that
// the tests share. Pictures are compared in two forms: Shown() for what the page displays after a
// mouse move, and Redrawn() for a fresh drawing. A slice of -1 means that none is under the mouse.
class PieFocusPage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Tools"), QStringLiteral("Pie focus")}));
    s = Component<TPieSeries>("Series1");
    tool = Component<TPieTool>("ChartTool1");
    label = Control<QLabel>("Label2");
    shape = Control<QFrame>("Shape1");
  }
  // This overload hides the base one, so the base must be named in full; it supplies the pie
  // series to each call.
  QPoint Inside(int I) const { return ToolPageTest::Inside(s, I); }
  TPieSeries* s = nullptr;
  TPieTool* tool = nullptr;
  QLabel* label = nullptr;
  QFrame* shape = nullptr;
};

TEST_F(PieFocusPage, OpensWithEightSlices) {
  TCustomChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "");
  TView3DOptions* v = c->View3DOptions();
  EXPECT_EQ(v->Elevation(), 315);
  EXPECT_EQ(v->Rotation(), 360);
  EXPECT_EQ(v->Perspective(), 0);
  EXPECT_FALSE(v->Orthogonal());
  const struct {
    const char* Label;
    double Value;
  } slices[] = {{"Cars", 238},  {"Phones", 81},    {"Tables", 676}, {"Monitors", 173},
                {"Lamps", 606}, {"Keyboards", 433}, {"Bikes", 810}, {"Chairs", 808}};
  // An ASSERT, because the loop below reads eight points by index and must not run on a shorter
  // series.
  ASSERT_EQ(s->Count(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(s->GetLabel(i), QString::fromLatin1(slices[i].Label)) << i;
    EXPECT_EQ(s->MandatoryValueList()->Value[size_t(i)], slices[i].Value) << i;
  }
  EXPECT_FALSE(s->OtherSlice()->Legend()->Visible());
  EXPECT_EQ(tool->Series(), s);
  EXPECT_EQ(tool->Pen()->Width(), 4);
  EXPECT_EQ(Control<TButtonPen>("ButtonPen1")->Pen(), tool->Pen());
  EXPECT_EQ(tool->Slice(), -1);
  EXPECT_EQ(label->text(), "");
  EXPECT_FALSE(shape->isVisible());
}

TEST_F(PieFocusPage, TheSliceUnderTheMouseIsOutlinedAndNamed) {
  // Taken before the pen colour is changed and with no slice outlined; the end of the test
  // compares against it.
  const QImage plain = Redrawn();
  // A colour of its own lets the outline be found by counting exact pixels.
  tool->Pen()->SetColor(TColor(RGB(17, 201, 133)));
  Redrawn();
  // Ends on slice 0, which must not be mistaken for no slice (-1).
  for (int i : {2, 6, 7, 0}) {
    const QPoint p = Inside(i);
    MoveAndSettle(p);
    EXPECT_EQ(tool->Slice(), i);
    EXPECT_EQ(label->text(), s->GetLabel(i));
    EXPECT_TRUE(shape->isVisible());
    EXPECT_EQ(shape->palette().color(QPalette::Window), ColorToQColor(ColorToRGB(s->ValueColor(i))));
    // Drawn for this slice, as a fresh drawing draws it.
    const QImage shown = Shown();
    // If a mouse move left part of an earlier outline behind, the displayed picture would differ
    // from the fresh one.
    EXPECT_EQ(shown, Redrawn()) << i;
    EXPECT_GT(CountColour(shown, QRect(0, 0, shown.width(), shown.height()), Rgb(TColor(RGB(17, 201, 133)))), 20) << i;
  }
  // Off the pie: no slice, and the chart without any outline.
  MoveAndSettle(QPoint(2, 2));
  EXPECT_EQ(tool->Slice(), -1);
  EXPECT_EQ(label->text(), "");
  EXPECT_FALSE(shape->isVisible());
  const QImage off = Shown();
  EXPECT_EQ(off, Redrawn());
  EXPECT_EQ(CountColour(off, QRect(0, 0, off.width(), off.height()), Rgb(TColor(RGB(17, 201, 133)))), 0);
  // Equal to the first picture although the pen colour has changed since: without a slice the pen
  // leaves no mark.
  EXPECT_EQ(off, plain);
}

TEST_F(PieFocusPage, EditOpensTheToolsTab) {
  const TEditorSeen seen = EditorOpenedBy([&] { Click(Control<QPushButton>("Button1")); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.MainTab, "TabTools");
}

TEST_F(ToolPageTest, PieFocusPageOpensFromBothTrees) {
  ExpectNodesOpen("TPieToolDemo", {{Main->TreeView1, {QStringLiteral("New Chart Tools"), QStringLiteral("Pie focus")}},
                                   {Main->TreeView2, {QStringLiteral("Tools"), QStringLiteral("Pie focus")}}});
}

}  // namespace
