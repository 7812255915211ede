// The colour-each-line page: the point box enables the line box.
#include <QCheckBox>
#include <QStyle>

#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, LineColorEachLinePageBoxes) {
  ASSERT_TRUE(Open(QStringLiteral("Color Each Line")));
  auto* s = Component<TLineSeries>("Series1");
  auto* lines = Control<QCheckBox>("CheckBox1");
  auto* points = Control<QCheckBox>("CheckBox2");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(Page->Chart1->Legend()->Symbol()->Width(), 35);
  EXPECT_EQ(Page->Chart1->Legend()->Symbol()->WidthUnits(), lcsPixels);
  EXPECT_EQ(s->Count(), 20);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_FALSE(s->ColorEachLine());
  EXPECT_TRUE(points->isChecked());
  EXPECT_TRUE(lines->isEnabled());

  Click(lines);
  EXPECT_TRUE(s->ColorEachLine());
  Click(points);
  EXPECT_FALSE(s->ColorEachPoint());
  EXPECT_FALSE(lines->isEnabled());
  Click(points);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_TRUE(lines->isEnabled());
  Click(lines);
  EXPECT_FALSE(s->ColorEachLine());
}

// The line box disabled still reads: its caption stands out from the strip's face, which
// is the face colour of the whole window.
TEST_F(PageTest, LineColorEachLineDisabledCaptionReads) {
  ASSERT_TRUE(Open(QStringLiteral("Color Each Line")));
  auto* lines = Control<QCheckBox>("CheckBox1");
  Click(Control<QCheckBox>("CheckBox2"));
  ASSERT_FALSE(lines->isEnabled());
  const QColor face = ColorToQColor(clBtnFace);
  EXPECT_EQ(Page->Panel1->palette().color(QPalette::Window), face);
  EXPECT_EQ(Main->palette().color(QPalette::Window), face);
  EXPECT_EQ(Main->palette().color(QPalette::Button), face);
  const QImage img = lines->grab().toImage();
  // The caption lies right of the indicator box.
  const int from = lines->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, lines) +
                   lines->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, lines) + 2;
  int ink = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = std::max(from, 0); x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < qGray(face.rgb()) - 50) ++ink;
  EXPECT_GT(ink, 20);
}
