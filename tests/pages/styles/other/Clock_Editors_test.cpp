// The editor dialogs page: each button opens the series editor on its series, and the
// clock ticks only while the page is on screen.
#include <QPushButton>
#include <QTabWidget>

#include "ExtCtrls.h"
#include "JovRose.h"
#include "MyPoint.h"
#include "PageTest.h"

// The page holds two charts with one series each, and the test checks first how they are set up,
// then which chart and series each button hands to the editor. EditorOpenedBy runs the click and
// reports how many editors opened and on what. The last part switches the main window's tabs to
// see the clock's timer stop and start again.
TEST_F(PageTest, ClockEditorsPageOpensBothEditors) {
  ASSERT_TRUE(Open(QStringLiteral("Editor dialogs")));
  auto* clock = Component<TClockSeries>("Series1");
  auto* points = Component<TMyPointSeries>("Series2");
  auto* chart2 = Component<TChart>("Chart2");
  ASSERT_TRUE(clock && points && chart2);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Clock Series");
  EXPECT_EQ(chart2->Title()->Text()->Text().trimmed(), "Line-Point Series");
  EXPECT_FALSE(chart2->Legend()->Visible());
  EXPECT_EQ(points->ParentChart(), chart2);
  EXPECT_EQ(points->Count(), 6);
  EXPECT_FALSE(points->ClickableLine());
  EXPECT_FALSE(points->Pointer()->Draw3D());
  EXPECT_EQ(points->Pointer()->Style(), psDiamond);
  EXPECT_EQ(points->Pointer()->HorizSize(), 7);
  EXPECT_EQ(points->LinesPen()->Color(), clLime);
  EXPECT_FALSE(clock->ShowInLegend());
  EXPECT_EQ(clock->Brush()->Color(), clWhite);
  // The second chart stands right of the first.
  EXPECT_GE(chart2->Widget()->mapTo(Page, QPoint(0, 0)).x(),
            Page->Chart1->Widget()->mapTo(Page, QPoint(Page->Chart1->Widget()->width(), 0)).x());

  auto* b1 = Control<QPushButton>("Button1");
  auto* b2 = Control<QPushButton>("Button2");
  EXPECT_EQ(b1->text(), "Edit &Clock...");
  EXPECT_EQ(b2->text(), "Edit &LinePoint...");
  TEditorSeen seen = EditorOpenedBy([&] { Click(b1); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Page->Chart1);
  EXPECT_EQ(seen.Series, clock);
  // The second button must name the second chart, not the page's main one, so both chart and
  // series are compared.
  seen = EditorOpenedBy([&] { Click(b2); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, chart2);
  EXPECT_EQ(seen.Series, points);

  // The timer must be running before the switch, or finding it stopped afterwards would prove
  // nothing.
  EXPECT_TRUE(clock->Timer()->Active());
  Main->PageExample->setCurrentWidget(Main->TabSource);
  // Handles the events still waiting after the tab change before the timer is read.
  QCoreApplication::processEvents();
  EXPECT_FALSE(clock->Timer()->Active());
  Main->PageExample->setCurrentWidget(Main->TabExample);
  QCoreApplication::processEvents();
  EXPECT_TRUE(clock->Timer()->Active());
}
