// The Gantt drag page: its four tasks, bars moved and stretched by real mouse drags by
// the dragged distance in days, the label of the bar being dragged, the range buttons
// (also once the minimum passes the maximum), the steps and the bar height.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "JovGanttTool.h"
#include "PageTest.h"
#include "SysUtils.h"

namespace {

// Days since 1899-12-30.
constexpr double April1 = 37347, April2 = 37348, April5 = 37351, April8 = 37354, April9 = 37355,
                 April10 = 37356, April15 = 37361, April21 = 37367, May1 = 37377;

}  // namespace

class GanttMouseDragPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Mouse dragging")));
    S = Component<TGanttSeries>("Series1");
    ASSERT_NE(S, nullptr);
    Chart = Page->Chart1->Widget();
  }
  // Days per pixel of the bottom axis as last drawn: 30 days over its length.
  double DaysPerPixel() const {
    TChartAxis* axis = Page->Chart1->BottomAxis();
    return (axis->Maximum() - axis->Minimum()) / (axis->EndPixel - axis->StartPixel);
  }
  int Row(int Bar) const { return S->YScreenPos(Bar); }
  int Px(double Value) const { return S->XValueToScreen(Value); }
  // Presses at From, moves in steps to From + (Dx, 0), and tells what the label read
  // before the button went up.
  QString Drag(const QPoint& From, int Dx) {
    QTest::mousePress(Chart, Qt::LeftButton, {}, From);
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(Chart, From + QPoint(Dx * step / 4, 0));
    const QString during = Control<QLabel>("Label1")->text();
    QTest::mouseRelease(Chart, Qt::LeftButton, {}, From + QPoint(Dx, 0));
    Chart->grab();
    return during;
  }
  TGanttSeries* S = nullptr;
  QWidget* Chart = nullptr;
};

TEST_F(GanttMouseDragPage, OpensWithFourTasksInAprilAndTheToolOnTheSeries) {
  TCustomChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Gantt and mouse drag");
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_FALSE(c->View3D());
  EXPECT_EQ(c->Chart3DPercent(), 10);
  EXPECT_FALSE(c->Zoom()->Allow());
  ASSERT_EQ(S->Count(), 4);
  EXPECT_EQ(S->XValues()->Order(), loNone);
  const double starts[4] = {April1, April5, April2, April9}, ends[4] = {April10, April15, April8, April21};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(S->StartValues()->Value[size_t(i)], starts[i]) << i;
    EXPECT_EQ(S->EndValues()->Value[size_t(i)], ends[i]) << i;
    EXPECT_EQ(S->YValues()->Value[size_t(i)], i);
  }
  EXPECT_EQ(S->Labels()->GetLabel(0), "A");
  EXPECT_EQ(S->Labels()->GetLabel(3), "D");
  EXPECT_EQ(S->Pointer()->VertSize(), 6);
  EXPECT_TRUE(S->Marks()->Visible());
  EXPECT_TRUE(S->Marks()->Gradient()->Visible());
  // One first name per task.
  QSet<QString> names;
  for (int i = 0; i < 4; ++i) names << S->GetMarkText(i);
  EXPECT_EQ(names.size(), 4);
  EXPECT_FALSE(names.contains("A"));

  TChartAxis* bottom = c->BottomAxis();
  EXPECT_EQ(bottom->Minimum(), April1);
  EXPECT_EQ(bottom->Maximum(), May1);
  EXPECT_EQ(bottom->Increment(), 1);
  EXPECT_EQ(bottom->LabelsAngle(), 90);
  EXPECT_EQ(bottom->DateTimeFormat(), "dd-mmm");
  EXPECT_EQ(c->LeftAxis()->Minimum(), -2);
  EXPECT_EQ(c->LeftAxis()->Maximum(), 5);
  EXPECT_FALSE(c->LeftAxis()->GridCentered());

  auto* tool = Component<TGanttTool>("GanttTool");
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->Series(), S);
  EXPECT_EQ(tool->ParentChart(), c);
  EXPECT_TRUE(Control<QLabel>("Label1")->text().isEmpty());
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentIndex(), 0);
  EXPECT_EQ(Control<QScrollBar>("ScrollBar1")->value(), 6);
  const char* captions[4] = {"<<", ">>", "> <", "< >"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Control<QPushButton>(QStringLiteral("Button%1").arg(i + 1).toLatin1())->text(), captions[i]);
}

TEST_F(GanttMouseDragPage, TheWhatsNewAndToolsNodesOpenThePageToo) {
  ASSERT_TRUE(Open(QStringLiteral("Gantt Mouse dragging"), Main->TreeView1));
  EXPECT_EQ(QByteArray(Page->metaObject()->className()), "Pages::TGanttMouseForm");
  ASSERT_TRUE(Open(QStringLiteral("Gantt Mouse dragging")));
  EXPECT_EQ(QByteArray(Page->metaObject()->className()), "Pages::TGanttMouseForm");
}

// Bar B runs from 5 to 15 April on row 1; C starts on 2 April, so the drag moves B's
// start past C's without the bars changing places.
TEST_F(GanttMouseDragPage, DraggingABarMovesBothEndsByTheDraggedDaysAndTheLabelShowsThem) {
  const double perPixel = DaysPerPixel();
  ASSERT_GT(perPixel, 0);
  const QPoint middle((Px(April5) + Px(April15)) / 2, Row(1));
  const QString during = Drag(middle, 60);
  const double moved = 60 * perPixel;
  EXPECT_NEAR(S->StartValues()->Value[1], April5 + moved, 1e-6);
  EXPECT_NEAR(S->EndValues()->Value[1], April15 + moved, 1e-6);
  EXPECT_EQ(during, DateTimeToStr(S->StartValues()->Value[1]) + " " + DateTimeToStr(S->EndValues()->Value[1]));
  // The button going up empties it.
  EXPECT_TRUE(Control<QLabel>("Label1")->text().isEmpty());
  // The other bars stay.
  EXPECT_EQ(S->StartValues()->Value[0], April1);
  EXPECT_EQ(S->StartValues()->Value[2], April2);

  const QPoint back((Px(S->StartValues()->Value[1]) + Px(S->EndValues()->Value[1])) / 2, Row(1));
  Drag(back, -160);
  EXPECT_NEAR(S->StartValues()->Value[1], April5 + moved - 160 * perPixel, 1e-6);
  EXPECT_NEAR(S->EndValues()->Value[1], April15 + moved - 160 * perPixel, 1e-6);
  EXPECT_LT(S->StartValues()->Value[1], April2);
}

TEST_F(GanttMouseDragPage, DraggingAnEndResizesTheBarByTheDraggedDays) {
  const double perPixel = DaysPerPixel();
  // The end of D (21 April) moves 30 pixels right; its start stays.
  Drag(QPoint(Px(April21), Row(3)), 30);
  EXPECT_EQ(S->StartValues()->Value[3], April9);
  EXPECT_NEAR(S->EndValues()->Value[3], April21 + 30 * perPixel, 1e-6);
  // The start of A (1 April) moves 24 pixels right; its end stays.
  Drag(QPoint(Px(April1), Row(0)), 24);
  EXPECT_NEAR(S->StartValues()->Value[0], April1 + 24 * perPixel, 1e-6);
  EXPECT_EQ(S->EndValues()->Value[0], April10);
  // A start dragged past its end stops there.
  Drag(QPoint(Px(S->StartValues()->Value[0]), Row(0)), 400);
  EXPECT_EQ(S->StartValues()->Value[0], April10);
  EXPECT_EQ(S->EndValues()->Value[0], April10);
}

TEST_F(GanttMouseDragPage, RangeButtonsMoveNarrowAndWidenTheDateAxisByOneDay) {
  TChartAxis* bottom = Page->Chart1->BottomAxis();
  const struct {
    const char* Button;
    double Min, Max;
  } steps[] = {{"Button1", April1 - 1, May1 - 1}, {"Button1", April1 - 2, May1 - 2},
               {"Button2", April1 - 1, May1 - 1}, {"Button2", April1, May1},
               {"Button3", April1 + 1, May1 - 1}, {"Button4", April1, May1},
               {"Button4", April1 - 1, May1 + 1}, {"Button3", April1, May1}};
  for (const auto& step : steps) {
    Click(Control<QPushButton>(step.Button));
    EXPECT_EQ(bottom->Minimum(), step.Min) << step.Button;
    EXPECT_EQ(bottom->Maximum(), step.Max) << step.Button;
  }
}

// From 1 April to 1 May "> <" narrows by two days a press: after 15 presses both ends
// meet on 16 April (37362); the 16th asks for 17 to 15 April, which the axis takes in
// order, from 15 to 17 April. The chart draws at every step.
TEST_F(GanttMouseDragPage, NarrowingPastTheMiddleSwapsTheEnds) {
  TChartAxis* bottom = Page->Chart1->BottomAxis();
  auto* narrow = Control<QPushButton>("Button3");
  for (int press = 1; press <= 14; ++press) {
    Click(narrow);
    EXPECT_EQ(bottom->Minimum(), April1 + press);
    EXPECT_EQ(bottom->Maximum(), May1 - press);
    Chart->grab();
  }
  Click(narrow);
  EXPECT_EQ(bottom->Minimum(), 37362);
  EXPECT_NEAR(bottom->Maximum(), 37362, 1e-6);
  EXPECT_GE(bottom->Maximum(), bottom->Minimum());
  Chart->grab();
  Click(narrow);
  EXPECT_NEAR(bottom->Minimum(), 37361, 1e-6);
  EXPECT_EQ(bottom->Maximum(), 37363);
  Chart->grab();
  EXPECT_TRUE(Chart->isVisible());
}

TEST_F(GanttMouseDragPage, TheComboSetsTheStepAndTheScrollBarTheBarHeight) {
  auto* combo = Control<QComboBox>("ComboBox1");
  const double days[4] = {1, 7, 15, 30};
  for (int i : {1, 2, 3, 0}) {
    Choose(combo, i);
    EXPECT_EQ(Page->Chart1->BottomAxis()->Increment(), days[i]) << i;
  }
  auto* bar = Control<QScrollBar>("ScrollBar1");
  // The arrow at the right end adds one.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
  EXPECT_EQ(S->Pointer()->VertSize(), 7);
  // The lowest position is a bar one pixel high: a height of 0 is refused by the pointer.
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_Home);
  EXPECT_EQ(bar->value(), 1);
  EXPECT_EQ(S->Pointer()->VertSize(), 1);
  Chart->grab();
}
