// The bar-size page: its series, the up-down that chooses a bar, the bars that move it
// and size it, clicks on bars, and the annotation under the chosen bar.
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>

#include "JovBarSizeSeries.h"
#include "JovTools.h"
#include "PageTest.h"
#include "SysUtils.h"

namespace {

// Opens the bar-size page for every test and keeps the series, the annotation and the three
// controls. The up-down holds the index of the chosen bar; the two scroll bars show and change its
// X value and its size in hundredths, and two labels show the same numbers as text. The choice can
// come from the up-down or from a click on a bar, and in both cases the scroll bars and the
// annotation must follow. Most tests act through keys or mouse and then compare the controls with
// the series.
class BarSizePage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Bar Size example")));
    S = Component<TBarSizeSeries>("Series1");
    ASSERT_NE(S, nullptr);
    Tool = Component<TAnnotationTool>("ChartTool1");
    UpDown = Control<QSpinBox>("UpDown1");
    Position = Control<QScrollBar>("ScrollBar1");
    Size = Control<QScrollBar>("ScrollBar2");
    ASSERT_TRUE(Tool && UpDown && Position && Size);
  }
  QString Text(const char* Label) { return Control<QLabel>(Label)->text(); }
  // Draws first, so that the annotation's place and the axis scale belong to the same drawing. The
  // text is the bar's index, not its X value; the box starts 28 pixels above the chart's lower
  // edge and 8 pixels left of the bar's X position.
  void ExpectAnnotationUnder(int Index) {
    Page->Chart1->Widget()->grab();
    EXPECT_EQ(Tool->Text(), QString::number(Index));
    EXPECT_EQ(Tool->Shape()->Top(), Page->Chart1->Height() - 28);
    EXPECT_EQ(Tool->Shape()->Left(), S->XValueToScreen(S->XValues()->GetValue(Index)) - 8);
  }
  TBarSizeSeries* S = nullptr;
  TAnnotationTool* Tool = nullptr;
  QSpinBox* UpDown = nullptr;
  QScrollBar* Position = nullptr;
  QScrollBar* Size = nullptr;
};

TEST_F(BarSizePage, TheSeriesMadeAtCreation) {
  TChart* chart = Page->Chart1;
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Bar Size Series example.");
  EXPECT_FALSE(chart->View3D());
  EXPECT_EQ(S->ParentChart(), chart);
  EXPECT_EQ(S->Owner(), Page->Self());
  const int n = S->Count();
  ASSERT_GE(n, 5);
  const double sizes[] = {0.4, 0, 0.1, 0, 1.1};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(S->SizeValues()->GetValue(i), sizes[i]) << i;
  // Bar 3 stands at 2.8 rather than 3, which lets the tests tell an X value from an index.
  EXPECT_DOUBLE_EQ(S->XValues()->GetValue(3), 2.8);
  EXPECT_EQ(S->ValueColor(1), clBlue);
  EXPECT_EQ(S->ValueColor(4), clYellow);
  EXPECT_FALSE(S->Marks()->Visible());
  EXPECT_EQ(S->Cursor(), crHandPoint);
  // The scroll bars work in whole steps of a hundredth: the position runs from -n to n for n bars,
  // and the size from 0 to 3.
  EXPECT_EQ(Position->minimum(), -100 * n);
  EXPECT_EQ(Position->maximum(), 100 * n);
  EXPECT_EQ(Size->minimum(), 0);
  EXPECT_EQ(Size->maximum(), 300);
  EXPECT_EQ(UpDown->minimum(), 0);
  EXPECT_EQ(UpDown->maximum(), n - 1);
  // The strip shows the first bar.
  EXPECT_EQ(UpDown->value(), 0);
  EXPECT_EQ(Position->value(), 0);
  // The first bar's size of 0.4 is 40 on the scroll bar.
  EXPECT_EQ(Size->value(), 40);
  EXPECT_EQ(Text("Label4"), "0");
  EXPECT_EQ(Text("Label5"), "0.4");
  EXPECT_EQ(Tool->Text(), "0");
  EXPECT_TRUE(Tool->Shape()->Gradient()->Visible());
  EXPECT_EQ(Tool->Shape()->Gradient()->EndColor(), clSilver);
  EXPECT_EQ(Tool->Shape()->Shadow()->Color(), clGray);
  EXPECT_EQ(Tool->Shape()->Shadow()->HorizSize(), 1);
}

// Before any choice the annotation stands under bar 0, at the chart's foot: on the
// first drawing and after the chart is resized.
TEST_F(BarSizePage, TheAnnotationStandsUnderBar0FromTheStart) {
  ExpectAnnotationUnder(0);
  EXPECT_GT(Tool->Shape()->Top(), Page->Chart1->ChartRect().Bottom);
  // Its gradient (white to silver) covers the chart's foot under the bar, not the corner.
  const QImage img = Page->Chart1->Widget()->grab().toImage();
  const int x = S->XValueToScreen(S->XValues()->GetValue(0));
  // The annotation starts at Height - 28, so Height - 20 lies 8 pixels inside it and Height - 40
  // lies 12 pixels above it.
  const QColor under = img.pixelColor(x, Page->Chart1->Height() - 20);
  EXPECT_NE(under, img.pixelColor(x, Page->Chart1->Height() - 40)) << "no annotation at the foot";
  // A left to right change of colour in this row would betray an annotation left in the corner.
  EXPECT_EQ(img.pixelColor(10, 14), img.pixelColor(40, 14)) << "an annotation in the top-left corner";
  Main->resize(Main->width() + 60, Main->height() + 50);
  // Lets the event loop deliver the resize before the positions are compared.
  QTest::qWait(50);
  ExpectAnnotationUnder(0);
}

TEST_F(BarSizePage, TheUpDownChoosesABarAndTheStripFollowsIt) {
  UpDown->setFocus();
  QTest::keyClick(UpDown, Qt::Key_Up);
  // Bar 1 has X value 1, so the position shows 100; its size is 0.
  EXPECT_EQ(Position->value(), 100);
  EXPECT_EQ(Size->value(), 0);
  ExpectAnnotationUnder(1);
  QTest::keyClick(UpDown, Qt::Key_Up);
  QTest::keyClick(UpDown, Qt::Key_Up);
  // Two more steps choose bar 3, whose 2.8 becomes 280, not 300.
  EXPECT_EQ(Position->value(), 280);
  EXPECT_EQ(Text("Label4"), "2.8");
  ExpectAnnotationUnder(3);
  QTest::keyClick(UpDown, Qt::Key_Up);
  EXPECT_EQ(Size->value(), 110);
  EXPECT_EQ(Text("Label5"), "1.1");
}

TEST_F(BarSizePage, ThePositionBarMovesTheChosenBarAndTheAxisFollows) {
  Position->setFocus();
  for (int t = 0; t < 3; ++t) QTest::keyClick(Position, Qt::Key_PageDown);
  // The page step is not assumed: the expected X is read back from the scroll bar and divided by
  // 100.
  const double x = Position->value() / 100.0;
  EXPECT_GT(x, 0);
  EXPECT_DOUBLE_EQ(S->XValues()->GetValue(0), x);
  EXPECT_EQ(Text("Label4"), FormatFloat(QStringLiteral("0.##"), x));
  ExpectAnnotationUnder(0);
  // Left of the first X value: the automatic axis reaches it.
  QTest::keyClick(Position, Qt::Key_Home);
  // Home goes to the minimum, -100 * n, which puts the bar at -n.
  EXPECT_DOUBLE_EQ(S->XValues()->GetValue(0), -S->Count());
  Page->Chart1->Widget()->grab();
  EXPECT_LE(Page->Chart1->BottomAxis()->Minimum(), -S->Count());
  EXPECT_GE(S->XValueToScreen(-S->Count()), Page->Chart1->ChartRect().Left);
  EXPECT_EQ(S->XValues()->GetValue(1), 1);  // the others stay
}

TEST_F(BarSizePage, TheSizeBarSizesTheChosenBar) {
  Size->setFocus();
  QTest::keyClick(Size, Qt::Key_End);
  EXPECT_DOUBLE_EQ(S->SizeValues()->GetValue(0), 3);
  EXPECT_EQ(Text("Label5"), "3");
  QTest::keyClick(Size, Qt::Key_Home);
  EXPECT_DOUBLE_EQ(S->SizeValues()->GetValue(0), 0);
  EXPECT_EQ(Text("Label5"), "0");
  QTest::keyClick(Size, Qt::Key_PageDown);
  for (int t = 0; t < 5; ++t) Size->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // its right arrow
  // Starting from 0, one page step and five single steps must make 15 on the scroll bar, which is
  // 0.15.
  EXPECT_DOUBLE_EQ(S->SizeValues()->GetValue(0), 0.15);
  EXPECT_EQ(Text("Label5"), "0.15");
  // Bar 2 was not chosen, so it keeps its size.
  EXPECT_DOUBLE_EQ(S->SizeValues()->GetValue(2), 0.1);
}

TEST_F(BarSizePage, AClickOnABarChoosesItAndAClickBesideEveryBarChangesNothing) {
  QWidget* chart = Page->Chart1->Widget();
  chart->grab();
  // Half the bar's value gives a height inside the bar, away from its ends.
  const int y = S->YValueToScreen(S->YValues()->GetValue(4) / 2);
  QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(S->XValueToScreen(4), y));
  EXPECT_EQ(UpDown->value(), 4);
  EXPECT_EQ(Size->value(), 110);
  ExpectAnnotationUnder(4);
  // Point 2 is a tenth of a unit wide: beside it, inside a common bar's width, is nothing.
  const int beside = S->XValueToScreen(2) + (S->XValueToScreen(2.4) - S->XValueToScreen(2));
  // This point is 0.4 to the right of a bar only 0.1 wide, at a height that would hit it, so the
  // miss is due to X alone.
  QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(beside, S->YValueToScreen(S->YValues()->GetValue(2) / 2)));
  EXPECT_EQ(UpDown->value(), 4);
  QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(S->XValueToScreen(2), S->YValueToScreen(S->YValues()->GetValue(2) / 2)));
  EXPECT_EQ(UpDown->value(), 2);
}

}  // namespace
