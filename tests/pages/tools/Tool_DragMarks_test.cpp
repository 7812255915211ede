// The drag-marks page: a mark dragged with the mouse stays where it was let go, Reset
// puts it back, and the inactive tool drags nothing.
#include <QCheckBox>
#include <QPushButton>

#include "JovTools.h"
#include "PageTest.h"
#include "Series.h"

class DragMarksPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Drag Marks")));
    Series1 = Component<TPointSeries>("Series1");
    Series2 = Component<TLineSeries>("Series2");
    ASSERT_TRUE(Series1 && Series2);
  }
  QWidget* W() const { return Page->Chart1->Widget(); }
  // A pixel where the chart shows a mark of Series1 and no mark of Series2, and where the
  // pixel 20 right and 15 up shows no mark of Series1 yet; the mark's index, -1 when none.
  // The marks of the 3D chart are shown projected, away from their stored places.
  int FreeMark(QPoint& At) const {
    for (int i = 0; i < Series1->Count(); ++i) {
      const TRect r = Series1->Marks()->Positions()->GetPosition(i)->Bounds();
      const QPoint middle((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
      for (int dy = -40; dy <= 40; dy += 2)
        for (int dx = -40; dx <= 40; dx += 2) {
          At = middle + QPoint(dx, dy);
          if (Series1->Marks()->Clicked(At.x(), At.y()) == i && Series2->Marks()->Clicked(At.x(), At.y()) == -1 &&
              Series1->Marks()->Clicked(At.x() + 20, At.y() - 15) == -1)
            return i;
        }
    }
    return -1;
  }
  TPointSeries* Series1 = nullptr;
  TLineSeries* Series2 = nullptr;
};

TEST_F(DragMarksPage, TwoSeriesWithMarksAndTheTool) {
  TChart* c = Page->Chart1;
  EXPECT_TRUE(c->View3D());
  EXPECT_EQ(c->Chart3DPercent(), 25);
  EXPECT_EQ(Series1->Count(), 10);
  EXPECT_EQ(Series1->SeriesColor(), clRed);
  EXPECT_TRUE(Series1->Marks()->Visible());
  EXPECT_EQ(Series1->Marks()->Callout()->Length(), 10);
  EXPECT_EQ(Series2->Count(), 6);
  EXPECT_EQ(Series2->SeriesColor(), clGreen);
  EXPECT_FALSE(Series2->Pointer()->Visible());
  TSeriesMarks* m = Series2->Marks();
  EXPECT_TRUE(m->Visible());
  EXPECT_EQ(m->BackColor(), clSilver);
  EXPECT_EQ(m->Font()->Color(), clBlue);
  EXPECT_EQ(m->Font()->Shadow()->Color(), TColor(16777088));
  EXPECT_EQ(m->Font()->Shadow()->HorizSize(), 1);
  EXPECT_EQ(m->Font()->Shadow()->VertSize(), 1);
  EXPECT_EQ(m->ShapeStyle(), fosRoundRectangle);
  auto* tool = Component<TDragMarksTool>("ChartTool1");
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->ParentChart(), c);
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
}

TEST_F(DragMarksPage, AMarkDraggedWithTheMouseStaysThereUntilReset) {
  QPoint mid;
  const int i = FreeMark(mid);
  ASSERT_NE(i, -1);
  const TPoint start = Series1->Marks()->Positions()->GetPosition(i)->TopLeft;
  QTest::mousePress(W(), Qt::LeftButton, {}, mid);
  QTest::mouseMove(W(), mid + QPoint(8, -5));
  QTest::mouseMove(W(), mid + QPoint(20, -15));
  QTest::mouseRelease(W(), Qt::LeftButton, {}, mid + QPoint(20, -15));
  TSeriesMarkPosition* p = Series1->Marks()->Positions()->GetPosition(i);
  EXPECT_TRUE(p->Custom);
  EXPECT_EQ(p->TopLeft.X, start.X + 20);
  EXPECT_EQ(p->TopLeft.Y, start.Y - 15);
  // Drawn there: the mark answers at its new place after the repaint.
  W()->grab();
  EXPECT_EQ(Series1->Marks()->Clicked(mid.x() + 20, mid.y() - 15), i);
  // Reset: back to the automatic place.
  Click(Control<QPushButton>("Button1"));
  W()->grab();
  p = Series1->Marks()->Positions()->GetPosition(i);
  EXPECT_FALSE(p->Custom);
  EXPECT_EQ(p->TopLeft.X, start.X);
  EXPECT_EQ(p->TopLeft.Y, start.Y);
  EXPECT_EQ(Series1->Marks()->Clicked(mid.x(), mid.y()), i);
}

TEST_F(DragMarksPage, InactiveTheToolDragsNothing) {
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(Component<TDragMarksTool>("ChartTool1")->Active());
  QPoint mid;
  const int i = FreeMark(mid);
  ASSERT_NE(i, -1);
  const TPoint start = Series1->Marks()->Positions()->GetPosition(i)->TopLeft;
  QTest::mousePress(W(), Qt::LeftButton, {}, mid);
  QTest::mouseMove(W(), mid + QPoint(10, 8));
  QTest::mouseRelease(W(), Qt::LeftButton, {}, mid + QPoint(10, 8));
  EXPECT_FALSE(Series1->Marks()->Positions()->GetPosition(i)->Custom);
  EXPECT_EQ(Series1->Marks()->Positions()->GetPosition(i)->TopLeft.X, start.X);
}

TEST_F(DragMarksPage, EditOpensTheToolsTab) {
  auto* button = Control<QPushButton>("Button2");
  EXPECT_EQ(button->text(), "&Edit...");
  const TEditorSeen seen = EditorOpenedBy([&] { Click(button); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Page->Chart1);
  EXPECT_EQ(seen.MainTab, "TabTools");
}
