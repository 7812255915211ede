// The marks rotation page: the up-down sets the angle, the buttons reach 0 and 90 through
// it, and a mark turned by 90 degrees stands taller than wide where it lay wider than tall.
#include <QPushButton>
#include <QSpinBox>

#include "MiscPageTest.h"
#include "Series.h"

namespace {

class MarksAngleTest : public MiscPageTest {
 protected:
  // The box of point 2's mark background, found near where the mark was placed.
  QRect MarkBox(TChartSeries* S) {
    const QImage img = Picture();
    const TSeriesMarkPosition* p = S->Marks()->Positions()->Position(2);
    if (!p) return QRect();
    const QPoint centre = p->Bounds().ToQRect().center();
    return ComponentBounds(img, centre, 40, ColorToQColor(S->Marks()->Color()).rgb());
  }
};

TEST_F(MarksAngleTest, ButtonsAndUpDownTurnTheMarks) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Series Marks"), QStringLiteral("Rotation angle")));
  auto* s = Component<TAreaSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 5);
  EXPECT_EQ(s->Marks()->Angle(), 45);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Elevation(), 315);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Rotation(), 360);
  auto* upDown = Control<QSpinBox>("UpDown1");
  EXPECT_EQ(upDown->maximum(), 360);
  EXPECT_EQ(upDown->singleStep(), 5);

  Click(Control<QPushButton>("Button1"));
  EXPECT_EQ(upDown->value(), 0);
  EXPECT_EQ(s->Marks()->Angle(), 0);
  const QRect flat = MarkBox(s);
  ASSERT_FALSE(flat.isEmpty());
  EXPECT_GT(flat.width(), flat.height());

  Click(Control<QPushButton>("Button2"));
  EXPECT_EQ(s->Marks()->Angle(), 90);
  const QRect upright = MarkBox(s);
  ASSERT_FALSE(upright.isEmpty());
  EXPECT_GT(upright.height(), upright.width());
  // The same box turned: its sides swap, within a pixel or two of rounding.
  EXPECT_NEAR(upright.height(), flat.width(), 3);
  EXPECT_NEAR(upright.width(), flat.height(), 3);

  upDown->setFocus();
  QTest::keyClick(upDown, Qt::Key_Up);
  EXPECT_EQ(s->Marks()->Angle(), 95);
}

}  // namespace
