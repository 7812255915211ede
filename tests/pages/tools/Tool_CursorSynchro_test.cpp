// The page of two charts whose cursors follow each other: the mouse moves one chart's
// cursor, the other follows by XOR drawing alone, and the label shows the position.
#include <QCheckBox>
#include <QLabel>
#include <QSplitter>

#include "JovTools.h"
#include "PageTest.h"
#include "Series.h"

namespace {
// Moves the mouse over either of two charts and checks that both cursor tools end with the same
// values and that the one label reports them. The fixture opens the page, draws the second chart
// once and from then on counts its draws. That count separates a cursor drawn over the existing
// image from a full redraw of the chart. Mouse positions come from the axes' pixel limits, so the
// charts must have been drawn before a position is worked out. One test builds a second page of
// its own to see the state before any drawing.
QString Expected(double X, double Y) { return QString::asprintf("%.2f   %.2f", X, Y); }
}  // namespace

class CursorSynchroPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Synchronizing Two")));
    Chart2 = Component<TChart>("Chart2");
    Tool1 = Component<TCursorTool>("ChartTool1");
    Tool2 = Component<TCursorTool>("ChartTool2");
    Label1 = Control<QLabel>("Label1");
    ASSERT_TRUE(Chart2 && Tool1 && Tool2 && Label1);
    // The first draw must come before the handler is set; the other way round it would be counted,
    // and the tests that expect zero draws would fail.
    Chart2->Widget()->grab();
    Chart2->OnAfterDraw = [this](TObject*) { ++Chart2Draws; };
  }
  QWidget* W1() const { return Page->Chart1->Widget(); }
  QWidget* W2() const { return Chart2->Widget(); }
  // A point of Chart1's plotting area, DX and DY pixels from its middle.
  QPoint Inside1(int DX, int DY) const {
    TChartAxis* b = Page->Chart1->BottomAxis();
    TChartAxis* l = Page->Chart1->LeftAxis();
    // The halves are whole numbers: limits 40 and 241 give 140, and a DX of 40 gives 180. A
    // positive DY goes down the screen.
    return QPoint((b->StartPixel + b->EndPixel) / 2 + DX, (l->StartPixel + l->EndPixel) / 2 + DY);
  }
  TChart* Chart2 = nullptr;
  TCursorTool* Tool1 = nullptr;
  TCursorTool* Tool2 = nullptr;
  QLabel* Label1 = nullptr;
  int Chart2Draws = 0;
};

TEST_F(CursorSynchroPage, TwoChartsSideBySideWithWhiteFollowingCursors) {
  TChart* c1 = Page->Chart1;
  auto* splitter = Control<QSplitter>("Splitter1");
  ASSERT_NE(splitter, nullptr);
  EXPECT_EQ(splitter->widget(0), W1());
  EXPECT_EQ(splitter->widget(1), W2());
  EXPECT_LT(W1()->x(), W2()->x());
  EXPECT_EQ(c1->Color(), clNavy);
  EXPECT_EQ(c1->Frame()->Color(), clLime);
  EXPECT_EQ(c1->BackWall()->Pen()->Color(), clLime);
  EXPECT_EQ(c1->LeftAxis()->Axis()->Color(), clAqua);
  EXPECT_EQ(c1->BottomAxis()->Axis()->Color(), clAqua);
  EXPECT_FALSE(c1->View3D());
  EXPECT_FALSE(c1->Legend()->Visible());
  EXPECT_FALSE(c1->Title()->Visible());
  EXPECT_FALSE(c1->Zoom()->Allow());
  EXPECT_EQ(Chart2->Color(), clMaroon);
  EXPECT_FALSE(Chart2->View3D());
  EXPECT_FALSE(Chart2->Zoom()->Allow());
  auto* s1 = Component<TFastLineSeries>("Series1");
  auto* s2 = Component<TFastLineSeries>("Series2");
  EXPECT_EQ(s1->Count(), 1000);
  // The second series takes its points from the first. The count and one sample point show that
  // the data really arrived, and the values are copied, so they must be exactly equal.
  EXPECT_EQ(s2->DataSource(), s1);
  ASSERT_EQ(s2->Count(), 1000);
  EXPECT_EQ(s2->YValues()->Value[123], s1->YValues()->Value[123]);
  EXPECT_EQ(s2->SeriesColor(), TColor(4227327));
  for (TCursorTool* t : {Tool1, Tool2}) {
    EXPECT_EQ(t->Pen()->Color(), clWhite);
    EXPECT_EQ(t->Pen()->Width(), 2);
    EXPECT_TRUE(t->FollowMouse());
  }
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>("CheckBox2")->isChecked());
}

TEST_F(CursorSynchroPage, CreationPutsTheFirstCursorAtTheMiddleOfTheData) {
  // Freshly created, before any drawing could move it.
  auto* page = qobject_cast<TBaseForm*>(CreateFormByName(QStringLiteral("TCursorSynchro"), nullptr));
  ASSERT_NE(page, nullptr);
  // Looked up in the new page, because the fixture's tools belong to the page that is already open
  // and drawn.
  auto* t = qobject_cast<TCursorTool*>(page->FindComponent(QStringLiteral("ChartTool1")));
  auto* s = qobject_cast<TFastLineSeries*>(page->FindComponent(QStringLiteral("Series1")));
  ASSERT_TRUE(t && s);
  double lo = s->YValues()->Value[0], hi = lo;
  for (int i = 0; i < s->Count(); ++i) {
    lo = std::min(lo, s->YValues()->Value[size_t(i)]);
    hi = std::max(hi, s->YValues()->Value[size_t(i)]);
  }
  // X is half the number of points, 1000 / 2 = 500. Y lies halfway between the extremes: data from
  // 20 to 80 would give 50.
  EXPECT_EQ(t->XValue(), 500);
  EXPECT_DOUBLE_EQ(t->YValue(), (lo + hi) / 2);
  // The label still has its initial text, not the two-decimal form that a mouse move writes.
  EXPECT_EQ(page->findChild<QLabel*>("Label1")->text(), "0,0");
  // Created with a null argument and outside the tree's handling, this page is released by the
  // test itself.
  page->Free();
}

TEST_F(CursorSynchroPage, MovingOverOneChartMovesTheOtherCursorWithoutARepaint) {
  const QPoint p = Inside1(40, -30);
  QTest::mouseMove(W1(), p);
  TChartAxis* b = Page->Chart1->BottomAxis();
  TChartAxis* l = Page->Chart1->LeftAxis();
  EXPECT_DOUBLE_EQ(Tool1->XValue(), b->PixelToValue(p.x()));
  EXPECT_DOUBLE_EQ(Tool1->YValue(), l->PixelToValue(p.y()));
  EXPECT_DOUBLE_EQ(Tool2->XValue(), Tool1->XValue());
  EXPECT_DOUBLE_EQ(Tool2->YValue(), Tool1->YValue());
  // The charts share values, not pixels: each converts the common X with its own axis, so the
  // pixel columns may differ.
  EXPECT_EQ(Tool2->CursorX(), Chart2->BottomAxis()->ValueToPixel(Tool1->XValue()));
  EXPECT_EQ(Label1->text(), Expected(Tool1->XValue(), Tool1->YValue()));
  // A grab makes the widget paint, so a redraw still waiting would happen here and raise the
  // counter. Without it the zero could merely mean that nothing had been painted yet.
  W2()->grab();
  EXPECT_EQ(Chart2Draws, 0);
  // And the other way round.
  TChartAxis* b2 = Chart2->BottomAxis();
  TChartAxis* l2 = Chart2->LeftAxis();
  const QPoint q((b2->StartPixel + b2->EndPixel) / 2 - 20, (l2->StartPixel + l2->EndPixel) / 2 + 15);
  QTest::mouseMove(W2(), q);
  EXPECT_DOUBLE_EQ(Tool2->XValue(), b2->PixelToValue(q.x()));
  EXPECT_DOUBLE_EQ(Tool1->XValue(), Tool2->XValue());
  EXPECT_DOUBLE_EQ(Tool1->YValue(), Tool2->YValue());
  EXPECT_EQ(Label1->text(), Expected(Tool2->XValue(), Tool2->YValue()));
}

// The following cursor in the other chart is XOR: moved away and back, every pixel of
// that chart is as it was.
TEST_F(CursorSynchroPage, TheFollowingCursorLeavesTheOtherChartsPixelsAsTheyWere) {
  const QPoint p = Inside1(10, 10);
  QTest::mouseMove(W1(), p);
  // Taken after the first move, so the image already holds the following cursor at the place it
  // will return to.
  const QImage before = W2()->grab().toImage();
  QTest::mouseMove(W1(), Inside1(-60, 35));
  // Shows that the cursor can be seen in the other chart at all; otherwise the equality below
  // would hold even if nothing were drawn. XOR undoes itself when repeated: 0x12 ^ 0xFF is 0xED,
  // and 0xED ^ 0xFF is 0x12 again.
  EXPECT_NE(W2()->grab().toImage(), before);
  QTest::mouseMove(W1(), p);
  EXPECT_EQ(W2()->grab().toImage(), before);
  EXPECT_EQ(Chart2Draws, 0);
}

TEST_F(CursorSynchroPage, WithoutSynchronizeOnlyTheMovedCursorMoves) {
  Click(Control<QCheckBox>("CheckBox2"));
  // Read after the box is cleared, so only the mouse move that follows could change them.
  const double x2 = Tool2->XValue(), y2 = Tool2->YValue();
  const QPoint p = Inside1(-45, 20);
  QTest::mouseMove(W1(), p);
  EXPECT_DOUBLE_EQ(Tool1->XValue(), Page->Chart1->BottomAxis()->PixelToValue(p.x()));
  EXPECT_EQ(Tool2->XValue(), x2);
  EXPECT_EQ(Tool2->YValue(), y2);
  EXPECT_EQ(Label1->text(), Expected(Tool1->XValue(), Tool1->YValue()));
}

TEST_F(CursorSynchroPage, FollowMouseOffLeavesTheCursorsToBeDragged) {
  // One check box governs both tools, and the box starts checked, so this click switches following
  // off and the later one switches it on again.
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(Tool1->FollowMouse());
  EXPECT_FALSE(Tool2->FollowMouse());
  const double x1 = Tool1->XValue();
  // A move with no button held must leave the value alone, which sets it apart from the drag
  // below.
  QTest::mouseMove(W1(), Inside1(30, 30));
  EXPECT_EQ(Tool1->XValue(), x1);
  // A drag of the vertical line still moves it, and the other chart follows.
  const QPoint on(Tool1->CursorX(), Tool1->CursorY() + 20);
  // The press is 20 pixels below the crossing, where only the vertical line can be caught.
  QTest::mousePress(W1(), Qt::LeftButton, {}, on);
  QTest::mouseMove(W1(), on + QPoint(25, 0));
  QTest::mouseRelease(W1(), Qt::LeftButton, {}, on + QPoint(25, 0));
  EXPECT_DOUBLE_EQ(Tool1->XValue(), Page->Chart1->BottomAxis()->PixelToValue(on.x() + 25));
  EXPECT_DOUBLE_EQ(Tool2->XValue(), Tool1->XValue());
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(Tool1->FollowMouse());
  EXPECT_TRUE(Tool2->FollowMouse());
}

// The 5.02 release node opens the same page.
TEST_F(PageTest, CursorSynchroPageOpensFromTheReleaseNode) {
  ASSERT_TRUE(Open(QStringLiteral("Synchronizing Cursors")));
  EXPECT_EQ(ClassNameOf(Page->metaObject()), "TCursorSynchro");
}
