// The tool bar page: pyramid bars under the standard commander, turned upright, without
// hints or status text, and unbound from the chart and bound again.
#include <QCheckBox>
#include <QLabel>

#include "Bar3D.h"
#include "JovCommander.h"
#include "PageTest.h"

namespace {

class CommanderDemoTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Toolbar")));
    Bar = Control<TJovCommander>("JovCommander1");
    ASSERT_NE(Bar, nullptr);
  }
  // The bar's place within the chart's own frame.
  QRect BarOnChart() const {
    QWidget* chart = Page->Chart1->Widget();
    return QRect(Bar->mapTo(chart->parentWidget(), QPoint(0, 0)), Bar->size());
  }
  // Drags on the chart from (100, 100) by (25, -10).
  void DragOnChart() {
    QWidget* w = Page->Chart1->Widget();
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(w, QPoint(125, 90));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(125, 90));
  }
  TJovCommander* Bar = nullptr;
};

TEST_F(CommanderDemoTest, PyramidBarsUnderTheStandardBarAcrossTheChartsTop) {
  auto* s = Component<TBar3DSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 5);
  EXPECT_EQ(s->BarStyle(), bsPyramid);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_TRUE(s->Marks()->Visible());

  EXPECT_EQ(Bar->Panel(), Page->Chart1);
  QWidget* chart = Page->Chart1->Widget();
  // Across the top of the chart, as wide as it, 33 pixels high, the chart right below.
  EXPECT_EQ(Bar->height(), 33);
  EXPECT_EQ(Bar->width(), chart->width());
  EXPECT_EQ(BarOnChart().bottom() + 1, chart->y());
  EXPECT_EQ(BarOnChart().x(), chart->x());
  EXPECT_EQ(Bar->Controls().size(), 13);
  EXPECT_TRUE(Bar->ButtonNormal()->Down());
  EXPECT_TRUE(Bar->ShowHint());
  EXPECT_TRUE(Bar->LabelValues());
}

TEST_F(CommanderDemoTest, VerticalStandsTheBarUprightAtTheChartsLeftEdge) {
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_EQ(box->text(), "&Vertical");
  Click(box);
  EXPECT_TRUE(Bar->Vertical());
  EXPECT_EQ(Bar->Align(), alLeft);
  QWidget* chart = Page->Chart1->Widget();
  EXPECT_EQ(Bar->width(), 33);
  EXPECT_EQ(Bar->height(), chart->height());
  EXPECT_EQ(BarOnChart().right() + 1, chart->x());
  EXPECT_EQ(BarOnChart().y(), chart->y());
  // The buttons in a column: Normal at 4, Rotate after the separator at 4 + 29 + 6.
  EXPECT_EQ(Bar->ButtonNormal()->pos(), QPoint(4, 4));
  EXPECT_EQ(Bar->ButtonRotate()->pos(), QPoint(4, 39));
  EXPECT_TRUE(Bar->Label()->isHidden());

  Click(box);
  EXPECT_FALSE(Bar->Vertical());
  EXPECT_EQ(Bar->Align(), alTop);
  EXPECT_EQ(Bar->height(), 33);
  EXPECT_EQ(BarOnChart().bottom() + 1, chart->y());
  EXPECT_EQ(Bar->ButtonRotate()->pos(), QPoint(39, 4));
}

TEST_F(CommanderDemoTest, HintsAndTextFollowTheirBoxes) {
  auto* hints = Control<QCheckBox>("CheckBox2");
  auto* text = Control<QCheckBox>("CheckBox3");
  EXPECT_EQ(hints->text(), "&Hints");
  EXPECT_EQ(text->text(), "&Text");
  Click(hints);
  EXPECT_FALSE(Bar->ShowHint());
  Click(hints);
  EXPECT_TRUE(Bar->ShowHint());

  Click(Bar->ButtonRotate());
  EXPECT_TRUE(Bar->Label()->isVisible());
  EXPECT_EQ(Bar->Label()->text(), "Drag Chart to Rotate");
  Click(text);
  EXPECT_FALSE(Bar->LabelValues());
  EXPECT_FALSE(Bar->Label()->isVisible());
  // Nor does a drag bring it back.
  DragOnChart();
  EXPECT_FALSE(Bar->Label()->isVisible());
  Click(text);
  EXPECT_TRUE(Bar->Label()->isVisible());
}

TEST_F(CommanderDemoTest, UncheckingEnableLeavesTheButtonsWithNoChartUntilCheckedAgain) {
  auto* enable = Control<QCheckBox>("CheckBox4");
  EXPECT_EQ(enable->text(), "&Enable");
  Click(Bar->ButtonMove());
  Click(enable);
  EXPECT_EQ(Bar->Panel(), nullptr);
  for (QWidget* w : Bar->Controls()) {
    EXPECT_TRUE(w->isVisible());
    if (qobject_cast<TJovSpeedButton*>(w)) EXPECT_FALSE(w->isEnabled());
  }
  // A drag on the chart moves nothing.
  const int h = Page->Chart1->View3DOptions()->HorizOffset();
  DragOnChart();
  EXPECT_EQ(Page->Chart1->View3DOptions()->HorizOffset(), h);

  Click(enable);
  EXPECT_EQ(Bar->Panel(), Page->Chart1);
  EXPECT_TRUE(Bar->ButtonMove()->isEnabled());
  EXPECT_TRUE(Bar->ButtonEdit()->isEnabled());
  DragOnChart();
  EXPECT_EQ(Page->Chart1->View3DOptions()->HorizOffset(), h + 25);
}

}  // namespace
