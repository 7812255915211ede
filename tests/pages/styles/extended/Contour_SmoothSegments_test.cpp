// The smooth-segments page: the ten stored levels, the smoothing controls enabled with
// their box, the factor, the tip over a level and off every line, and the points drawn
// after the chart.
#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QSpinBox>

#include "JovSurfa.h"
#include "Page3DTest.h"

namespace {

// Exercises one contour page in three ways: its stored levels and smoothing controls, the text of
// its tip tool, and the squares drawn at segment points. A test calls Open itself with the tree to
// use, which leaves the series in S. The tests that read a level's Segments repaint the chart
// first, then turn a segment point into pixels through the series' own axes.
class SmoothSegmentsPage : public Page3DTest {
 protected:
  TContourSeries* S = nullptr;
  // A failed assertion in here ends only this helper; the calling test runs on.
  void Open(QTreeWidget* Tree) {
    if (Tree == Main->TreeView2)
      ASSERT_TRUE(Open3D({QStringLiteral("Contour"), QStringLiteral("Smooth segments")}, Tree));
    else
      ASSERT_TRUE(Open3D({QStringLiteral("Contour"), QStringLiteral("Smooth segments")}, Tree));
    S = Component<TContourSeries>("Series1");
    ASSERT_NE(S, nullptr);
  }
};

TEST_F(SmoothSegmentsPage, StoredLevelsAndTheSmoothingControls) {
  // The second pass leaves S on the page opened from TreeView2, the one checked below.
  for (QTreeWidget* tree : {Main->TreeView1, Main->TreeView2}) {
    Open(tree);
    EXPECT_STREQ(Page->metaObject()->className(), "Pages::TContourSmooth");
  }
  EXPECT_FALSE(S->AutomaticLevels());
  ASSERT_EQ(S->Levels()->Count(), 10);
  const TColor colors[10] = {clRed, clGreen, clYellow, clBlue, clWhite, clGray, clFuchsia, clTeal, clNavy, clMaroon};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(S->Levels()->Items(i)->Color(), colors[i]);
    EXPECT_EQ(S->Levels()->Items(i)->Pen()->Color(), colors[i]);
    // For example, level 4 ends at -0.818 + 0.806 = -0.012 and level 9 at 0.9955.
    EXPECT_NEAR(S->Levels()->Items(i)->UpToValue(), -0.818 + 0.2015 * i, 1e-9);
  }
  Page->Chart1->Widget()->grab();
  EXPECT_FALSE(S->AutomaticLevels());
  auto* smooth = Control<QCheckBox>("CheckBox1");
  auto* interp = Control<QCheckBox>("CheckBox2");
  auto* ud = Control<QSpinBox>("UpDown1");
  EXPECT_FALSE(interp->isEnabled());
  EXPECT_FALSE(ud->isEnabled());
  EXPECT_EQ(ud->value(), 4);
  Click(smooth);
  EXPECT_TRUE(S->Smoothing()->Active());
  EXPECT_TRUE(interp->isEnabled());
  EXPECT_TRUE(ud->isEnabled());
  Click(interp);
  EXPECT_TRUE(S->Smoothing()->Interpolate());
  ud->setFocus();
  QTest::keyClick(ud, Qt::Key_Up);
  EXPECT_EQ(S->Smoothing()->Factor(), 5);
  QLineEdit* edit = Control<QLineEdit>("Edit1");
  // With everything selected, the typed digits replace the old text instead of joining it.
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("12"));
  EXPECT_EQ(S->Smoothing()->Factor(), 12);
  Page->Chart1->Widget()->grab();
  Click(smooth);
  EXPECT_FALSE(S->Smoothing()->Active());
  EXPECT_FALSE(ud->isEnabled());
}

TEST_F(SmoothSegmentsPage, TheTipNamesLevelSegmentAndPoint) {
  Open(Main->TreeView2);
  TChart* c = Page->Chart1;
  c->Widget()->grab();
  auto* tip = Component<TMarksTipTool>("ChartTool1");
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->OnGetText);
  EXPECT_EQ(tip->Series(), S);
  EXPECT_EQ(tip->Style(), smsValue);
  // On the first point of the first segment of a level.
  int level = -1;
  for (int l = 0; l < S->Levels()->Count() && level < 0; ++l)
    if (S->Levels()->Items(l)->SegmentCount() > 0) level = l;
  ASSERT_GE(level, 0);
  const TContourPoint p = S->Levels()->Items(level)->Segments[0][0];
  const QPoint at(S->GetHorizAxis()->ValueToPixel(p.X), S->GetVertAxis()->ValueToPixel(p.Z));
  // The handler gets no coordinates, so the real cursor has to be moved before it is called.
  QCursor::setPos(c->Widget()->mapToGlobal(at));
  QString text;
  tip->OnGetText(tip, text);
  int seg = -1, pt = -1;
  // The expected numbers come from a hit test at the same pixel, not from level, 0 and 0, because
  // lines may lie close together and another one may be reported.
  const int found = S->Levels()->Clicked(at.x(), at.y(), seg, pt);
  ASSERT_GE(found, 0);
  EXPECT_EQ(text, QStringLiteral("Level: %1\rSegment: %2\rPoint: %3").arg(found).arg(seg).arg(pt));
  // Off every line: the corner of the chart.
  QCursor::setPos(c->Widget()->mapToGlobal(QPoint(2, 2)));
  tip->OnGetText(tip, text);
  EXPECT_EQ(text, "?");
}

TEST_F(SmoothSegmentsPage, SegmentPointsDrawAsGreenSquares) {
  Open(Main->TreeView2);
  TChart* c = Page->Chart1;
  const QImage before = c->Widget()->grab().toImage();
  Click(Control<QCheckBox>("CheckBox3"));
  const QImage after = c->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Level 0 may have no segments; level 5 is then used and must have one.
  const TContourPoint p = S->Levels()->Items(0)->SegmentCount() > 0 ? S->Levels()->Items(0)->Segments[0][0]
                                                                      : S->Levels()->Items(5)->Segments[0][0];
  const int x = S->GetHorizAxis()->ValueToPixel(p.X), y = S->GetVertAxis()->ValueToPixel(p.Z);
  // The square's outline is green, its inside black.
  EXPECT_EQ(QColorToColor(after.pixelColor(x - 2, y)), clGreen);
  EXPECT_EQ(QColorToColor(after.pixelColor(x, y)), clBlack);
  // Both images are brought to one format, since images of different formats compare unequal
  // whatever their pixels.
  EXPECT_NE(after, before.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
