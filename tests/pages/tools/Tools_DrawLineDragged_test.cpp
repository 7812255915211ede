// The dragged-line page: the line made at creation, dragged whole or by an end with the
// mouse; on letting go the label shows its ends' values.
#include <QLabel>

#include "JovTools.h"
#include "PageTest.h"
#include "Series.h"

namespace {
// "#.##": at most two decimals, no trailing zeros (values here are above 1).
QString Hash2(double V) {
  QString s = QString::number(V, 'f', 2);
  while (s.endsWith(QLatin1Char('0'))) s.chop(1);
  if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  return s;
}
QString Expected(double X0, double Y0, double X1, double Y1) {
  return QStringLiteral("Start: (x: %1 y: %2) End: (x: %3 y: %4)").arg(Hash2(X0), Hash2(Y0), Hash2(X1), Hash2(Y1));
}
}  // namespace

class DrawLineDraggedPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(OpenChild(QStringLiteral("Draw Line"), QStringLiteral("DrawLine Tool")));
    Tool = Component<TDrawLineTool>("ChartTool1");
    Label = Control<QLabel>("LabelLinePos");
    ASSERT_TRUE(Tool && Label);
    ASSERT_EQ(Tool->Lines()->Count(), 1);
    Line = Tool->Lines()->Items(0);
  }
  // Opens the node Caption under the node Parent of the "All features" tree.
  bool OpenChild(const QString& Parent, const QString& Caption) {
    QTreeWidgetItem* parent = Find(Main->TreeView2, Parent);
    if (!parent) return false;
    for (int i = 0; i < parent->childCount(); ++i)
      if (parent->child(i)->text(0) == Caption) {
        Main->TreeView2->setCurrentItem(parent->child(i));
        Page = qobject_cast<TBaseForm*>(Main->CurrentForm());
        if (Page) Page->Chart1->Widget()->grab();
        return Page != nullptr;
      }
    return false;
  }
  QWidget* W() const { return Page->Chart1->Widget(); }
  TDrawLineTool* Tool = nullptr;
  QLabel* Label = nullptr;
  TDrawLine* Line = nullptr;
};

TEST_F(DrawLineDraggedPage, OneBlueLineFromAFifthBelowTheTopToAFifthAboveTheBottom) {
  EXPECT_EQ(ClassNameOf(Page->metaObject()), "TDrawLineOnDragged");
  TChart* c = Page->Chart1;
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_FALSE(c->Title()->Visible());
  auto* s = Component<TFastLineSeries>("Series1");
  ASSERT_EQ(s->Count(), 20);
  EXPECT_EQ(s->SeriesColor(), clRed);
  double lo = s->YValues()->Value[0], hi = lo;
  for (int i = 0; i < 20; ++i) {
    lo = std::min(lo, s->YValues()->Value[size_t(i)]);
    hi = std::max(hi, s->YValues()->Value[size_t(i)]);
  }
  EXPECT_EQ(Line->X0(), 5);
  EXPECT_DOUBLE_EQ(Line->Y0(), hi - (hi - lo) / 5);
  EXPECT_EQ(Line->X1(), 15);
  EXPECT_DOUBLE_EQ(Line->Y1(), lo + (hi - lo) / 5);
  EXPECT_EQ(Tool->Pen()->Color(), clBlue);
  EXPECT_EQ(Label->text(), "0,0");
}

TEST_F(DrawLineDraggedPage, LettingGoOfADraggedLineShowsItsEnds) {
  TChartAxis* b = Page->Chart1->BottomAxis();
  TChartAxis* l = Page->Chart1->LeftAxis();
  const TPoint s = Line->StartHandle(), e = Line->EndHandle();
  const QPoint mid((s.X + e.X) / 2, (s.Y + e.Y) / 2);
  QTest::mousePress(W(), Qt::LeftButton, {}, mid);
  QTest::mouseMove(W(), mid + QPoint(10, -10));
  // Not let go yet: the label waits.
  EXPECT_EQ(Label->text(), "0,0");
  QTest::mouseMove(W(), mid + QPoint(25, -20));
  QTest::mouseRelease(W(), Qt::LeftButton, {}, mid + QPoint(25, -20));
  const double x0 = b->PixelToValue(s.X + 25), y0 = l->PixelToValue(s.Y - 20);
  const double x1 = b->PixelToValue(e.X + 25), y1 = l->PixelToValue(e.Y - 20);
  EXPECT_DOUBLE_EQ(Line->X0(), x0);
  EXPECT_DOUBLE_EQ(Line->Y1(), y1);
  EXPECT_EQ(Label->text(), Expected(x0, y0, x1, y1));
  // The end handle of the selected line moves only the end.
  W()->grab();
  const TPoint e2 = Line->EndHandle();
  QTest::mousePress(W(), Qt::LeftButton, {}, QPoint(e2.X, e2.Y));
  QTest::mouseMove(W(), QPoint(e2.X + 15, e2.Y + 12));
  QTest::mouseRelease(W(), Qt::LeftButton, {}, QPoint(e2.X + 15, e2.Y + 12));
  EXPECT_DOUBLE_EQ(Line->X0(), x0);
  EXPECT_EQ(Label->text(), Expected(x0, y0, b->PixelToValue(e2.X + 15), l->PixelToValue(e2.Y + 12)));
}

// The 5.01 release node opens the same page.
TEST_F(PageTest, DrawLineDraggedPageOpensFromTheReleaseNode) {
  QTreeWidgetItem* release = Find(Main->TreeView2, QStringLiteral("Release 5.01"));
  ASSERT_NE(release, nullptr);
  QTreeWidgetItem* node = nullptr;
  for (QTreeWidgetItemIterator it(release); *it && !node; ++it)
    if ((*it)->text(0) == QLatin1String("DrawLine Tool")) node = *it;
  ASSERT_NE(node, nullptr);
  Main->TreeView2->setCurrentItem(node);
  ASSERT_NE(Main->CurrentForm(), nullptr);
  EXPECT_EQ(ClassNameOf(Main->CurrentForm()->metaObject()), "TDrawLineOnDragged");
}

// The line dragged by the mouse is XOR feedback: while it is away its old place shows the
// background, and moved back before letting go the chart's pixels are as after the press.
TEST_F(DrawLineDraggedPage, TheDraggedLineLeavesThePixelsAsTheyWere) {
  const TPoint s = Line->StartHandle(), e = Line->EndHandle();
  const QPoint mid((s.X + e.X) / 2, (s.Y + e.Y) / 2);
  QTest::mousePress(W(), Qt::LeftButton, {}, mid);
  const QImage pressed = W()->grab().toImage();
  // A pixel of the line at a quarter of its length, away from the series.
  const QPoint quarter((3 * s.X + e.X) / 4, (3 * s.Y + e.Y) / 4);
  const QRgb blue = ColorToQColor(ColorToRGB(clBlue)).rgb() | 0xFF000000u;
  int onLine = -99;
  for (int dy = -1; dy <= 1 && onLine == -99; ++dy)
    if ((pressed.pixel(quarter.x(), quarter.y() + dy) | 0xFF000000u) == blue) onLine = dy;
  ASSERT_NE(onLine, -99);
  const QPoint at(quarter.x(), quarter.y() + onLine);
  const QRgb back = ColorToQColor(ColorToRGB(Page->Chart1->Color() == clDefault ? clBtnFace : Page->Chart1->Color()))
                        .rgb() |
                    0xFF000000u;
  QTest::mouseMove(W(), mid + QPoint(0, 40));
  const QImage away = W()->grab().toImage();
  EXPECT_EQ(away.pixel(at) | 0xFF000000u, back);
  QTest::mouseMove(W(), mid + QPoint(30, 60));
  QTest::mouseMove(W(), mid);
  EXPECT_EQ(W()->grab().toImage(), pressed);
  QTest::mouseRelease(W(), Qt::LeftButton, {}, mid);
}
