// The right wall page: the walls as created, and the box showing and hiding the right
// wall, which changes only the right part of the picture.
#include <QCheckBox>

#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, RightWallPageAsCreatedAndItsBox) {
  ASSERT_TRUE(Open(QStringLiteral("Right Wall")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TRightWallForm"));
  TChart* chart = Page->Chart1;
  EXPECT_FALSE(chart->BackWall()->Transparent());
  EXPECT_EQ(chart->BackWall()->Color(), TColor(16765695));
  EXPECT_EQ(chart->BackWall()->Size(), 10);
  EXPECT_EQ(chart->Walls()->Bottom()->Size(), 10);
  EXPECT_EQ(chart->Walls()->Left()->Size(), 10);
  EXPECT_TRUE(chart->RightWall()->Visible());
  EXPECT_EQ(chart->RightWall()->Size(), 4);
  EXPECT_EQ(chart->Chart3DPercent(), 100);
  const TView3DOptions* view = chart->View3DOptions();
  EXPECT_EQ(view->Elevation(), 360);
  EXPECT_EQ(view->Rotation(), 360);
  EXPECT_EQ(view->Perspective(), 35);
  EXPECT_FALSE(view->Orthogonal());
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 6);
  EXPECT_TRUE(s->Marks()->Visible());

  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_EQ(box->text(), "&Show Right wall");
  EXPECT_TRUE(box->isChecked());
  const QImage shown = Picture();
  Click(box);
  EXPECT_FALSE(chart->RightWall()->Visible());
  const QImage hidden = Picture();
  // The wall stands right of the chart's centre: the left half of the picture is the same.
  const int middle = (chart->ChartRect().Left + chart->ChartRect().Right) / 2;
  int changedLeft = 0, changedRight = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != hidden.pixel(x, y)) ++(x < middle ? changedLeft : changedRight);
  EXPECT_EQ(changedLeft, 0);
  EXPECT_GT(changedRight, 200);
  Click(box);
  EXPECT_TRUE(chart->RightWall()->Visible());
  EXPECT_EQ(Picture(), shown);
}
