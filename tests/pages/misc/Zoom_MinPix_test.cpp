// The minimum pixels page: a drag zooms only when it is larger than the minimum in both
// directions, and only with the chosen button; the zoomed ranges are the axes' values at
// the dragged corners.
#include <QComboBox>
#include <QSpinBox>

#include "Series.h"
#include "ZoomPageTest.h"

// Two tests cover the page: one reads its settings as created, the other runs a table of drags
// through the spin box and the combo. For each drag the expected ranges are worked out from the
// corner pixels beforehand and compared with the axes afterwards. The drags share one page, so
// each row sets both controls again and undoes the previous zoom before it measures.
TEST_F(ZoomPageTest, MinPixelsPageAsCreated) {
  ASSERT_TRUE(Open(QStringLiteral("Minimum pixels")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TZoomMinPixel"));
  EXPECT_FALSE(Page->Chart1->View3D());
  auto* s = Component<THorizLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 80);
  EXPECT_EQ(s->SeriesColor(), clWhite);
  EXPECT_EQ(s->LinePen()->Style(), psDot);
  EXPECT_TRUE(s->Pointer()->Visible());
  EXPECT_EQ(s->Pointer()->Style(), psRectangle);
  EXPECT_EQ(s->Pointer()->Brush()->Color(), clBlue);
  auto* upDown = Control<QSpinBox>("UpDown1");
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(upDown->value(), 16);
  EXPECT_EQ(upDown->minimum(), 0);
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(Page->Chart1->Zoom()->MinimumPixels(), 16);
  EXPECT_EQ(Page->Chart1->Zoom()->MouseButton(), mbLeft);
}

TEST_F(ZoomPageTest, MinPixelsPageZoomsOnlyOnLargeEnoughDragsWithTheChosenButton) {
  ASSERT_TRUE(Open(QStringLiteral("Minimum pixels")));
  TChart* chart = Page->Chart1;
  auto* upDown = Control<QSpinBox>("UpDown1");
  auto* combo = Control<QComboBox>("ComboBox1");
  struct {
    int MinPixels;  // typed into the edit
    // Index 0 is the left button, 1 the right and 2 the middle, as the rows that zoom show.
    int Button;     // the combo's index
    Qt::MouseButton Drag;
    int Dx, Dy;
    // With a minimum of 16, a drag of 20 by 20 zooms, 20 by 10 fails on its height, and 16 by 40
    // fails because a width equal to the minimum is not enough.
    bool Zooms;
  } const cases[] = {
      {16, 0, Qt::LeftButton, 20, 20, true},   {16, 0, Qt::LeftButton, 20, 10, false},
      {16, 0, Qt::LeftButton, 16, 40, false},  {30, 0, Qt::LeftButton, 20, 20, false},
      {30, 0, Qt::LeftButton, 40, 40, true},   {30, 1, Qt::LeftButton, 40, 40, false},
      {30, 1, Qt::RightButton, 40, 40, true},  {0, 2, Qt::MiddleButton, 3, 3, true},
      {0, 2, Qt::LeftButton, 40, 40, false},
  };
  for (const auto& c : cases) {
    upDown->setFocus();
    // The typed digits must replace the old number; without the selection they would be added to
    // it.
    upDown->selectAll();
    QTest::keyClicks(upDown, QString::number(c.MinPixels));
    Choose(combo, c.Button);
    ASSERT_EQ(chart->Zoom()->MinimumPixels(), c.MinPixels);
    chart->UndoZoom();
    // Grabbing paints the chart, so the scales and pixel positions read below belong to the
    // unzoomed state.
    chart->Widget()->grab();
    TChartAxis* bottom = chart->BottomAxis();
    TChartAxis* left = chart->LeftAxis();
    const TRange before[2] = {{bottom->WorkMinimum, bottom->WorkMaximum}, {left->WorkMinimum, left->WorkMaximum}};
    const QPoint from = Inside(30, 30), to = from + QPoint(c.Dx, c.Dy);
    const double bMin = ValueAt(bottom, from.x()), bMax = ValueAt(bottom, to.x());
    // Pixels grow downwards while the values grow upwards, so the lower corner gives the minimum.
    // This is worked out before the drag, which changes the scale.
    const double lMin = ValueAt(left, to.y()), lMax = ValueAt(left, from.y());
    // Twice half a pixel allows an error of one pixel: 100 units over 400 pixels give 0.125 for
    // the half and 0.25 as tolerance.
    const double bTol = HalfPixel(bottom) * 2, lTol = HalfPixel(left) * 2;
    Drag(c.Drag, from, to);
    const char* label = c.Zooms ? "zooms" : "stays";
    if (c.Zooms) {
      EXPECT_NEAR(bottom->Minimum(), bMin, bTol) << c.MinPixels << " " << c.Dx << "x" << c.Dy;
      EXPECT_NEAR(bottom->Maximum(), bMax, bTol) << c.MinPixels << " " << c.Dx << "x" << c.Dy;
      EXPECT_NEAR(left->Minimum(), lMin, lTol) << c.MinPixels << " " << c.Dx << "x" << c.Dy;
      EXPECT_NEAR(left->Maximum(), lMax, lTol) << c.MinPixels << " " << c.Dx << "x" << c.Dy;
    } else {
      // Painted again, so that an unwanted zoom would show in the working range, which must match
      // exactly.
      chart->Widget()->grab();
      EXPECT_EQ(bottom->WorkMinimum, before[0].Min) << label << " " << c.MinPixels << " " << c.Dx << "x" << c.Dy;
      EXPECT_EQ(bottom->WorkMaximum, before[0].Max) << label << " " << c.MinPixels << " " << c.Dx << "x" << c.Dy;
      EXPECT_EQ(left->WorkMinimum, before[1].Min) << label << " " << c.MinPixels << " " << c.Dx << "x" << c.Dy;
      EXPECT_EQ(left->WorkMaximum, before[1].Max) << label << " " << c.MinPixels << " " << c.Dx << "x" << c.Dy;
    }
  }
}
