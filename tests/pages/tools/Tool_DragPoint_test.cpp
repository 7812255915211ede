// The drag-point page: a point pressed and dragged with the mouse takes the values under
// the mouse along X, Y or both as the combo box says, and the grid shows them.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

#include "JovChartGrid.h"
#include "JovDragPoint.h"
#include "JovProcs.h"
#include "PageTest.h"
#include "Series.h"

// Drags points of a line series on a 3D chart with mouse events and compares the new values with
// the axis conversion of the target pixel. The series gives pixels in its own flat plane, while
// the mouse needs the place where they appear on screen, so the fixture projects each position
// before it sends an event. Those pixels are current only after a draw, which is why tests grab
// the widget before they read positions. The combo box sets the tool's style, the check box its
// activity, and the grid is read to see that edits reach it.
class DragPointPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Drag Point")));
    Series1 = Component<TLineSeries>("Series1");
    ASSERT_NE(Series1, nullptr);
    // The tool is found by its index and not by a name, so the chart must hold exactly one.
    ASSERT_EQ(Page->Chart1->Tools()->Count(), 1);
    Tool = qobject_cast<TDragPointTool*>(Page->Chart1->Tools()->Items(0));
    ASSERT_NE(Tool, nullptr);
  }
  QWidget* W() const { return Page->Chart1->Widget(); }
  // Where a pixel of the series' plane is shown on the 3D chart.
  QPoint Shown(int X, int Y) const {
    // The depth is the middle of the series. With the flat X and Y alone the mouse would be off
    // the point by the 3D offset.
    const TPoint p = Page->Chart1->Canvas()->ProjectPoint(X, Y, Series1->MiddleZ());
    return QPoint(p.X, p.Y);
  }
  // Drags point I by DX, DY pixels of its plane with real mouse events.
  void DragPoint(int I, int DX, int DY) {
    // Both are read once before the press, because the drag changes the point and with it the
    // positions reported for it.
    const int x = Series1->XScreenPos(I), y = Series1->YScreenPos(I);
    QTest::mousePress(W(), Qt::LeftButton, {}, Shown(x, y));
    // A stop halfway makes the drag more than one jump. The halves are whole numbers: 3 and -20
    // give 1 and -10.
    QTest::mouseMove(W(), Shown(x + DX / 2, y + DY / 2));
    QTest::mouseMove(W(), Shown(x + DX, y + DY));
    // Released where the last move ended, so letting go adds no further distance.
    QTest::mouseRelease(W(), Qt::LeftButton, {}, Shown(x + DX, y + DY));
  }
  TLineSeries* Series1 = nullptr;
  TDragPointTool* Tool = nullptr;
};

TEST_F(DragPointPage, ALineWithPointsAGridAndTheTool) {
  TChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Drag Point Tool");
  EXPECT_TRUE(c->View3D());
  EXPECT_EQ(c->Chart3DPercent(), 15);
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_EQ(Series1->Count(), 20);
  EXPECT_EQ(Series1->SeriesColor(), clRed);
  EXPECT_TRUE(Series1->Pointer()->Visible());
  EXPECT_EQ(Series1->Pointer()->Style(), psRectangle);
  EXPECT_EQ(Series1->Pointer()->Brush()->Color(), clBlue);
  EXPECT_EQ(Series1->Pointer()->Pen()->Color(), clLime);
  EXPECT_EQ(Series1->Cursor(), crJovHand);
  EXPECT_EQ(Tool->Series(), Series1);
  EXPECT_EQ(Tool->Owner(), static_cast<TComponent*>(Page->Self()));
  EXPECT_EQ(Tool->DragStyle(), dsBoth);
  auto* grid = Control<TChartGrid>("ChartGrid1");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->Series(), Series1);
  EXPECT_EQ(grid->ShowXValues(), cgsYes);
  EXPECT_FALSE(grid->ShowLabels());
  EXPECT_TRUE(grid->isVisible());
  // At the right of the chart.
  EXPECT_GE(grid->mapTo(Page, QPoint(0, 0)).x(), W()->mapTo(Page, QPoint(W()->width(), 0)).x());
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_EQ(combo->currentText(), "X and Y");
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
}

TEST_F(DragPointPage, DraggingMovesThePointAsTheComboSays) {
  TChartAxis* b = Page->Chart1->BottomAxis();
  TChartAxis* l = Page->Chart1->LeftAxis();
  auto* combo = Control<QComboBox>("ComboBox1");
  auto* grid = Control<TChartGrid>("ChartGrid1");
  struct Case {
    int Item;
    TDragPointStyle Style;
    bool MovesX, MovesY;
  } Cases[] = {{0, dsX, true, false}, {1, dsY, false, true}, {2, dsBoth, true, true}};
  for (const Case& c : Cases) {
    Choose(combo, c.Item);
    EXPECT_EQ(Tool->DragStyle(), c.Style) << c.Item;
    // Redraws after the previous case's drag, so that the positions read below match what is on
    // the chart.
    W()->grab();
    // Gives points 5, 9 and 13, a different one for each case and all within the 20 points, so no
    // case starts from a point that another has moved.
    const int i = 5 + c.Item * 4;
    const double x0 = Series1->XValues()->Value[size_t(i)], y0 = Series1->YValues()->Value[size_t(i)];
    const int px = Series1->XScreenPos(i), py = Series1->YScreenPos(i);
    DragPoint(i, 3, -20);
    const double x = Series1->XValues()->Value[size_t(i)], y = Series1->YValues()->Value[size_t(i)];
    // The expected value comes from the pixel in the series' plane, not from the projected mouse
    // position. The coordinate that the style locks must stay exactly as it was.
    if (c.MovesX)
      EXPECT_DOUBLE_EQ(x, b->PixelToValue(px + 3)) << c.Item;
    else
      EXPECT_EQ(x, x0) << c.Item;
    if (c.MovesY)
      EXPECT_DOUBLE_EQ(y, l->PixelToValue(py - 20)) << c.Item;
    else
      EXPECT_EQ(y, y0) << c.Item;
    // The grid's row of the point shows the new Y value.
    QString cell = grid->Cells(grid->ColCount() - 1, grid->FixedRows() + i);
    // The conversion to a number rejects group separators: "1,234.5" has to become "1234.5" first.
    cell.remove(QLatin1Char(','));
    bool ok = false;
    // The cell is formatted text with limited decimals, hence the tolerance. A failed conversion
    // returns 0, which could pass for a Y near zero, so the flag is checked as well.
    EXPECT_NEAR(cell.toDouble(&ok), y, 0.001) << c.Item << " " << cell.toStdString();
    EXPECT_TRUE(ok) << cell.toStdString();
  }
}

TEST_F(DragPointPage, SwitchedOffTheSeriesShowsTheDefaultCursorAndNothingDrags) {
  W()->grab();
  const QPoint over = Shown(Series1->XScreenPos(8), Series1->YScreenPos(8));
  QTest::mouseMove(W(), over);
  EXPECT_EQ(Page->Chart1->Cursor(), crJovHand);
  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_FALSE(Tool->Active());
  EXPECT_EQ(Series1->Cursor(), crDefault);
  // The mouse already rests on the point, so it steps one pixel aside and back to give the chart
  // real moves from which to choose the cursor again.
  QTest::mouseMove(W(), over + QPoint(1, 0));
  QTest::mouseMove(W(), over);
  EXPECT_EQ(Page->Chart1->Cursor(), crDefault);
  const double y0 = Series1->YValues()->Value[8];
  // The point gets a full drag, so the unchanged Y shows that the inactive tool ignores the mouse
  // and not just that the cursor shape differs.
  DragPoint(8, 0, 10);
  EXPECT_EQ(Series1->YValues()->Value[8], y0);
  Click(box);
  EXPECT_TRUE(Tool->Active());
  EXPECT_EQ(Series1->Cursor(), crJovHand);
  W()->grab();
  QTest::mouseMove(W(), over + QPoint(1, 0));
  QTest::mouseMove(W(), over);
  EXPECT_EQ(Page->Chart1->Cursor(), crJovHand);
}

TEST_F(DragPointPage, EditOpensTheToolsTab) {
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Edit...");
  const TEditorSeen seen = EditorOpenedBy([&] { Click(button); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Page->Chart1);
  EXPECT_EQ(seen.MainTab, "TabTools");
}

// The tool made in code goes with its page: another node frees both, and the page opened
// again has a tool of its own.
TEST_F(DragPointPage, TheToolIsFreedWithThePage) {
  // A QPointer turns null when its object is destroyed, which a plain pointer could not show.
  QPointer<TDragPointTool> old = Tool;
  QPointer<TBaseForm> oldPage = Page;
  ASSERT_TRUE(Open(QStringLiteral("Nearest Point")));
  // Objects released with deleteLater wait for the event loop, which does not run by itself in a
  // test. Sending the deferred deletes here destroys them before the checks.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(oldPage.isNull());
  EXPECT_TRUE(old.isNull());
  ASSERT_TRUE(Open(QStringLiteral("Drag Point")));
  ASSERT_EQ(Page->Chart1->Tools()->Count(), 1);
  auto* fresh = qobject_cast<TDragPointTool*>(Page->Chart1->Tools()->Items(0));
  ASSERT_NE(fresh, nullptr);
  // The fixture's own Series1 and Tool still point to the freed page, so the series is looked up
  // anew. The new tool must be tied to the new page's series.
  EXPECT_EQ(static_cast<TComponent*>(fresh->Series()), Page->FindComponent(QStringLiteral("Series1")));
}
