// The draw-line style page: a line drawn with the mouse takes the combo's style, earlier
// lines keep theirs, and the parallel lines are drawn where their ends say.
#include <QComboBox>

#include "JovTools.h"
#include "PageTest.h"
#include "Series.h"

namespace {
QRgb RgbOf(TColor C) { return ColorToQColor(ColorToRGB(C)).rgb() | 0xFF000000u; }
}  // namespace

class DrawLineStylePage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Draw Line Style")));
    Tool = Component<TDrawLineTool>("ChartTool1");
    Combo = Control<QComboBox>("ComboBox1");
    ASSERT_TRUE(Tool && Combo);
  }
  QWidget* W() const { return Page->Chart1->Widget(); }
  QImage Shown() const { return W()->grab().toImage(); }
  // The pixel of axis values (both axes run from 0 to 100).
  QPoint At(double X, double Y) const {
    return QPoint(Page->Chart1->BottomAxis()->ValueToPixel(X), Page->Chart1->LeftAxis()->ValueToPixel(Y));
  }
  void Drag(QPoint From, QPoint To) {
    QTest::mousePress(W(), Qt::LeftButton, {}, From);
    QTest::mouseMove(W(), (From + To) / 2);
    QTest::mouseMove(W(), To);
    QTest::mouseRelease(W(), Qt::LeftButton, {}, To);
  }
  bool Blue(const QImage& Image, QPoint P) const { return (Image.pixel(P) | 0xFF000000u) == RgbOf(clBlue); }
  TDrawLineTool* Tool = nullptr;
  QComboBox* Combo = nullptr;
};

TEST_F(DrawLineStylePage, StartsWithHorizontalParallelOnAxesFrom0To100) {
  TChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "DrawLine style example");
  EXPECT_FALSE(c->View3D());
  EXPECT_EQ(Component<TFastLineSeries>("Series1")->SeriesColor(), clRed);
  EXPECT_EQ(Tool->Pen()->Color(), clBlue);
  EXPECT_EQ(Tool->Pen()->Width(), 3);
  EXPECT_EQ(Tool->Pen()->EndStyle(), esFlat);
  EXPECT_EQ(Tool->Lines()->Count(), 0);
  EXPECT_EQ(Combo->currentIndex(), 1);
  EXPECT_EQ(Combo->currentText(), "Horizontal Parallel");
  for (TChartAxis* a : {c->LeftAxis(), c->BottomAxis()}) {
    EXPECT_EQ(a->Minimum(), 0);
    EXPECT_EQ(a->Maximum(), 100);
  }
}

TEST_F(DrawLineStylePage, EachNewLineTakesTheChosenStyleOnly) {
  Drag(At(20, 30), At(60, 70));
  ASSERT_EQ(Tool->Lines()->Count(), 1);
  EXPECT_EQ(Tool->Lines()->Items(0)->Style(), dlHorizParallel);
  QImage shown = Shown();
  // Two horizontal lines at both ends' heights, nothing on the diagonal.
  EXPECT_TRUE(Blue(shown, At(40, 30)));
  EXPECT_TRUE(Blue(shown, At(40, 70)));
  EXPECT_FALSE(Blue(shown, At(40, 50)));
  EXPECT_FALSE(Blue(shown, At(20, 50)));

  Choose(Combo, 2);
  Drag(At(70, 20), At(90, 60));
  ASSERT_EQ(Tool->Lines()->Count(), 2);
  EXPECT_EQ(Tool->Lines()->Items(1)->Style(), dlVertParallel);
  EXPECT_EQ(Tool->Lines()->Items(0)->Style(), dlHorizParallel);
  shown = Shown();
  EXPECT_TRUE(Blue(shown, At(70, 40)));
  EXPECT_TRUE(Blue(shown, At(90, 40)));
  EXPECT_FALSE(Blue(shown, At(80, 40)));

  Choose(Combo, 0);
  Drag(At(10, 90), At(50, 90));
  ASSERT_EQ(Tool->Lines()->Count(), 3);
  EXPECT_EQ(Tool->Lines()->Items(2)->Style(), dlLine);
  EXPECT_EQ(Tool->Lines()->Items(1)->Style(), dlVertParallel);
  EXPECT_TRUE(Blue(Shown(), At(30, 90)));
}

// A click a few pixels beside one of the parallel lines, within the tolerance, selects
// the drawn line.
TEST_F(DrawLineStylePage, AClickBesideAParallelLineSelectsIt) {
  Drag(At(20, 30), At(60, 70));
  ASSERT_EQ(Tool->Lines()->Count(), 1);
  Shown();
  QTest::mouseClick(W(), Qt::LeftButton, {}, At(40, 70) + QPoint(0, 3));
  EXPECT_EQ(Tool->Selected(), Tool->Lines()->Items(0));
  EXPECT_EQ(Tool->Lines()->Count(), 1);
}

// The 5.03 release node opens the same page.
TEST_F(PageTest, DrawLineStylePageOpensFromTheReleaseNode) {
  QTreeWidgetItem* release = Find(Main->TreeView2, QStringLiteral("Release 5.03"));
  ASSERT_NE(release, nullptr);
  QTreeWidgetItem* node = nullptr;
  for (QTreeWidgetItemIterator it(release); *it && !node; ++it)
    if ((*it)->text(0) == QLatin1String("Draw Line Style")) node = *it;
  ASSERT_NE(node, nullptr);
  Main->TreeView2->setCurrentItem(node);
  ASSERT_NE(Main->CurrentForm(), nullptr);
  EXPECT_EQ(ClassNameOf(Main->CurrentForm()->metaObject()), "TDrawLineStyle");
}
