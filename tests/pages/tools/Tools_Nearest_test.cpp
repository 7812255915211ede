// The nearest-point page: moving the mouse marks the nearest point with the chosen shape
// and a line from the mouse; the controls change the shape, the line and the tool.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "JovTools.h"
#include "PageTest.h"
#include "Series.h"

// Drives the page with mouse moves placed relative to a point's screen position, then reads the
// tool's Point or compares grabbed pictures of the chart. Two pictures that differ in one setting
// show what that setting draws, and DiffersOnlyAround tells where the differing pixels lie and how
// many there are. The pointers are looked up again in SetUp for each test, after the page is open.
class NearestPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Nearest Point")));
    Tool = Component<TNearestTool>("ChartTool1");
    Series1 = Component<TPointSeries>("Series1");
    Combo = Control<QComboBox>("ComboBox1");
    ASSERT_TRUE(Tool && Series1 && Combo);
  }
  QWidget* W() const { return Page->Chart1->Widget(); }
  QImage Shown() const { return W()->grab().toImage(); }
  QPoint PointOf(int I) const { return QPoint(Series1->XScreenPos(I), Series1->YScreenPos(I)); }
  // The mouse a little right of and below point I.
  void MoveNear(int I) {
    // Two moves to different places, so the last one is a real change of position. The mouse ends
    // at (8, 6) from the point, which the line test counts on.
    QTest::mouseMove(W(), PointOf(I) + QPoint(9, 7));
    QTest::mouseMove(W(), PointOf(I) + QPoint(8, 6));
  }
  // True when every pixel where the images differ lies within the box around P.
  static bool DiffersOnlyAround(const QImage& A, const QImage& B, QPoint P, int Half, int& Count) {
    // Count starts afresh on each call and takes in pixels outside the box too. Equal pictures
    // give true with a count of 0, so callers must check the count as well.
    Count = 0;
    bool inside = true;
    for (int y = 0; y < A.height(); ++y)
      for (int x = 0; x < A.width(); ++x)
        if (A.pixel(x, y) != B.pixel(x, y)) {
          ++Count;
          // The border belongs to the box: a Half of 21 allows 43 by 43 pixels.
          if (std::abs(x - P.x()) > Half || std::abs(y - P.y()) > Half) inside = false;
        }
    return inside;
  }
  TNearestTool* Tool = nullptr;
  TPointSeries* Series1 = nullptr;
  QComboBox* Combo = nullptr;
};

TEST_F(NearestPage, SixPointsWithMarksAndACircleHint) {
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(Series1->Count(), 6);
  EXPECT_EQ(Series1->SeriesColor(), clRed);
  EXPECT_TRUE(Series1->Marks()->Visible());
  EXPECT_EQ(Tool->Series(), Series1);
  EXPECT_EQ(Tool->Brush()->Style(), bsClear);
  EXPECT_EQ(Tool->Brush()->Color(), clWhite);
  EXPECT_EQ(Tool->Pen()->Color(), clWhite);
  EXPECT_EQ(Tool->Pen()->Style(), psDot);
  EXPECT_EQ(Combo->currentIndex(), 1);
  EXPECT_EQ(Tool->Style(), hsCircle);
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>("CheckBox2")->isChecked());
  EXPECT_TRUE(Tool->DrawLine());
}

TEST_F(NearestPage, TheMouseMarksTheNearestPoint) {
  for (int i : {0, 3, 5, 2}) {
    MoveNear(i);
    EXPECT_EQ(Tool->Point, i);
  }
}

TEST_F(NearestPage, EachStyleDrawsItsShapeAroundThePointOnly) {
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(Tool->DrawLine());
  const int i = 3;
  MoveNear(i);
  Choose(Combo, 0);
  EXPECT_EQ(Tool->Style(), hsNone);
  // With the line off and no shape, this picture is the base that each shape is compared with.
  const QImage none = Shown();
  // Indexed by combo item; hsNone fills place 0 so that item 1 finds hsCircle.
  const TNearestToolStyle styles[] = {hsNone, hsCircle, hsRectangle, hsDiamond};
  QList<QImage> pictures;
  for (int item = 1; item <= 3; ++item) {
    Choose(Combo, item);
    EXPECT_EQ(Tool->Style(), styles[item]);
    const QImage shape = Shown();
    int count = 0;
    // The shape is Size (20) pixels around the point.
    EXPECT_TRUE(DiffersOnlyAround(none, shape, PointOf(i), 21, count)) << item;
    EXPECT_GT(count, 20) << item;
    for (const QImage& other : pictures) EXPECT_NE(shape, other) << item;
    pictures << shape;
  }
}

TEST_F(NearestPage, TheLineRunsFromTheMouseToThePoint) {
  // No shape, so the line is the only hint that can differ between the pictures.
  Choose(Combo, 0);
  const int i = 1;
  MoveNear(i);
  const QImage withLine = Shown();
  Click(Control<QCheckBox>("CheckBox2"));
  MoveNear(i);
  const QImage without = Shown();
  int count = 0;
  // The line spans (0, 0) to (8, 6) from the point, so its middle is (4, 3). A Half of 5 covers -1
  // to 9 across and -2 to 8 down, which leaves a small margin at both ends.
  EXPECT_TRUE(DiffersOnlyAround(without, withLine, PointOf(i) + QPoint(4, 3), 5, count));
  EXPECT_GT(count, 3);
}

TEST_F(NearestPage, InactiveNothingFollowsTheMouse) {
  MoveNear(2);
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(Tool->Active());
  const QImage off = Shown();
  MoveNear(4);
  // Still the point from before the tool was switched off, not the 4 just approached.
  EXPECT_EQ(Tool->Point, 2);
  EXPECT_EQ(Shown(), off);
  // Inactive the chart shows what no hint and no line show.
  Click(Control<QCheckBox>("CheckBox1"));
  Click(Control<QCheckBox>("CheckBox2"));
  Choose(Combo, 0);
  MoveNear(4);
  EXPECT_EQ(Tool->Point, 4);
  EXPECT_EQ(Shown(), off);
}

TEST_F(NearestPage, EditOpensTheToolsTab) {
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Edit...");
  const TEditorSeen seen = EditorOpenedBy([&] { Click(button); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Page->Chart1);
  EXPECT_EQ(seen.MainTab, "TabTools");
}
