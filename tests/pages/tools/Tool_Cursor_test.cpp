// The cursor page: the red cursor dragged with the mouse in the upper half, the blue one
// following the mouse in the lower half, each label showing its cursor's values.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "JovTools.h"
#include "PageTest.h"
#include "Series.h"

namespace {
// "#.00" of both values joined by a comma (the values here are above 1).
QString Expected(double X, double Y) { return QString::asprintf("%.2f,%.2f", X, Y); }
}  // namespace

class CursorPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Cursor")));
    Chart = Page->Chart1;
    W = Chart->Widget();
    Tool1 = Component<TCursorTool>("ChartTool1");
    Tool2 = Component<TCursorTool>("ChartTool2");
    Label1 = Control<QLabel>("Label1");
    Label2 = Control<QLabel>("Label2");
    ASSERT_TRUE(Tool1 && Tool2 && Label1 && Label2);
  }
  TChartAxis* Lower() const { return Chart->CustomAxes()->Items(0); }
  QImage Shown() const { return W->grab().toImage(); }
  TChart* Chart = nullptr;
  QWidget* W = nullptr;
  TCursorTool* Tool1 = nullptr;
  TCursorTool* Tool2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
};

TEST_F(CursorPage, ShowsTwoCursorsOnTwoHalvesAndAColourLine) {
  EXPECT_EQ(Chart->Title()->Text()->Text().trimmed(), "Cursors example");
  EXPECT_FALSE(Chart->View3D());
  EXPECT_EQ(Chart->LeftAxis()->EndPosition(), 50);
  EXPECT_EQ(Chart->LeftAxis()->Minimum(), 0);
  EXPECT_FALSE(Chart->LeftAxis()->AutomaticMinimum());
  ASSERT_EQ(Chart->CustomAxes()->Count(), 1);
  EXPECT_EQ(Lower()->StartPosition(), 50);
  auto* s1 = Component<TFastLineSeries>("Series1");
  auto* s2 = Component<TFastLineSeries>("Series2");
  EXPECT_EQ(s1->Count(), 100);
  EXPECT_EQ(s2->Count(), 100);
  EXPECT_EQ(s1->SeriesColor(), clGreen);
  EXPECT_EQ(s2->SeriesColor(), TColor(4227327));
  EXPECT_EQ(s2->CustomVertAxis(), Lower());
  EXPECT_EQ(Tool1->Series(), s1);
  EXPECT_EQ(Tool1->Pen()->Color(), clRed);
  EXPECT_EQ(Tool1->Pen()->Style(), psDot);
  EXPECT_FALSE(Tool1->FollowMouse());
  EXPECT_EQ(Tool2->Series(), s2);
  EXPECT_EQ(Tool2->Pen()->Color(), clBlue);
  EXPECT_TRUE(Tool2->FollowMouse());
  auto* line = Component<TColorLineTool>("ChartTool3");
  EXPECT_EQ(line->AxisID(), 2);
  EXPECT_EQ(line->Pen()->Color(), TColor(8421440));
  EXPECT_EQ(line->Pen()->Width(), 2);
  // The first drawing placed both cursors at the middle of their axes and reported it.
  TChartAxis* b = Chart->BottomAxis();
  EXPECT_EQ(Tool1->CursorX(), (b->StartPixel + b->EndPixel) / 2);
  EXPECT_EQ(Label1->text(), Expected(Tool1->XValue(), Tool1->YValue()));
  EXPECT_EQ(Label2->text(), Expected(Tool2->XValue(), Tool2->YValue()));
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>("CheckBox2")->isChecked());
}

TEST_F(CursorPage, DraggingTheRedCursorReportsItsValues) {
  TChartAxis* b = Chart->BottomAxis();
  TChartAxis* l = Chart->LeftAxis();
  const int x = Tool1->CursorX(), y = Tool1->CursorY();
  const double y0 = Tool1->YValue();
  const double bMin = b->WorkMinimum, bMax = b->WorkMaximum;
  // A press on the vertical line, away from the crossing, drags X only.
  QTest::mousePress(W, Qt::LeftButton, {}, QPoint(x, y + 20));
  QTest::mouseMove(W, QPoint(x + 40, y + 20));
  EXPECT_DOUBLE_EQ(Tool1->XValue(), b->PixelToValue(x + 40));
  EXPECT_DOUBLE_EQ(Tool1->YValue(), y0);
  EXPECT_EQ(Label1->text(), Expected(b->PixelToValue(x + 40), y0));
  QTest::mouseRelease(W, Qt::LeftButton, {}, QPoint(x + 40, y + 20));
  // The horizontal line drags Y only.
  QTest::mousePress(W, Qt::LeftButton, {}, QPoint(x + 80, y));
  QTest::mouseMove(W, QPoint(x + 80, y - 15));
  QTest::mouseRelease(W, Qt::LeftButton, {}, QPoint(x + 80, y - 15));
  EXPECT_DOUBLE_EQ(Tool1->YValue(), l->PixelToValue(y - 15));
  EXPECT_EQ(Label1->text(), Expected(b->PixelToValue(x + 40), l->PixelToValue(y - 15)));
  // The drags moved cursors, not the chart.
  Shown();
  EXPECT_EQ(b->WorkMinimum, bMin);
  EXPECT_EQ(b->WorkMaximum, bMax);
}

TEST_F(CursorPage, TheBlueCursorFollowsTheMouseInTheLowerHalf) {
  TChartAxis* b = Chart->BottomAxis();
  const QString before = Label1->text();
  const QPoint p(b->StartPixel + 30, (Lower()->StartPixel + Lower()->EndPixel) / 2 + 12);
  QTest::mouseMove(W, p);
  EXPECT_EQ(Tool2->CursorX(), p.x());
  EXPECT_EQ(Label2->text(), Expected(b->PixelToValue(p.x()), Lower()->PixelToValue(p.y())));
  EXPECT_EQ(Label1->text(), before);
}

// The blue cursor is drawn XOR: moved away and back it leaves every pixel of the chart
// as it was.
TEST_F(CursorPage, TheFollowingCursorLeavesThePixelsAsTheyWere) {
  const QPoint home(Tool2->CursorX(), Tool2->CursorY());
  const QImage before = Shown();
  QTest::mouseMove(W, home + QPoint(25, 10));
  const QImage moved = Shown();
  EXPECT_NE(moved, before);
  QTest::mouseMove(W, home + QPoint(-35, -5));
  QTest::mouseMove(W, home);
  EXPECT_EQ(Shown(), before);
}

TEST_F(CursorPage, SnapMakesTheRedCursorVerticalOnThePoints) {
  auto* s1 = Component<TFastLineSeries>("Series1");
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_TRUE(Tool1->Snap());
  EXPECT_EQ(Tool1->Style(), cssVertical);
  Shown();
  TChartAxis* b = Chart->BottomAxis();
  const int x = Tool1->CursorX(), y = (Chart->LeftAxis()->StartPixel + Chart->LeftAxis()->EndPixel) / 2;
  const int to = x + 37;
  QTest::mousePress(W, Qt::LeftButton, {}, QPoint(x, y));
  QTest::mouseMove(W, QPoint(to, y));
  QTest::mouseRelease(W, Qt::LeftButton, {}, QPoint(to, y));
  // The sample X values are the indexes: the nearest point is the rounded value.
  const int k = int(std::lround(b->PixelToValue(to)));
  EXPECT_EQ(Tool1->XValue(), k);
  EXPECT_EQ(Label1->text(), Expected(k, Tool1->YValue()));
  // Unchecked, snapping stops and the style stays vertical.
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(Tool1->Snap());
  EXPECT_EQ(Tool1->Style(), cssVertical);
  EXPECT_EQ(s1->XValues()->Value[size_t(k)], k);
}

TEST_F(CursorPage, InactiveTheRedCursorIgnoresTheMouse) {
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(Tool1->Active());
  Shown();
  const int x = Tool1->CursorX(), y = Tool1->CursorY();
  const QString before = Label1->text();
  QTest::mousePress(W, Qt::LeftButton, {}, QPoint(x, y + 20));
  QTest::mouseMove(W, QPoint(x + 40, y + 20));
  QTest::mouseRelease(W, Qt::LeftButton, {}, QPoint(x + 40, y + 20));
  EXPECT_EQ(Label1->text(), before);
  EXPECT_EQ(Tool1->CursorX(), x);
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(Tool1->Active());
}

TEST_F(CursorPage, EditOpensTheChartEditor) {
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Edit...");
  const TEditorSeen seen = EditorOpenedBy([&] { Click(button); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Chart);
}
