// The multi-line marks page: one bar labelled "Hello" and "World" on two lines; switching
// multi-line off relabels point 0 on one line and the mark becomes one line high.
#include <QCheckBox>

#include "JoEngine.h"
#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, MarksMultiLineSwitchesTheLabelAndTheMarkHeight) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Series Marks"), QStringLiteral("Multi-line")));
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Count(), 1);
  EXPECT_EQ(s->GetYValue(0), 123);
  EXPECT_EQ(s->GetLabel(0), QStringLiteral("Hello\rWorld"));
  EXPECT_EQ(s->Marks()->Style(), smsLabelValue);
  EXPECT_TRUE(s->Marks()->MultiLine());
  EXPECT_EQ(Page->Chart1->MarginBottom(), 10);
  EXPECT_EQ(Page->Chart1->Title()->Alignment(), taLeftJustify);

  const QRgb markColor = ColorToQColor(s->Marks()->Color()).rgb();
  // Above the bar's top, centred on it: the mark's box.
  auto markBox = [&] {
    const int x = s->XScreenPos(0), y = s->YScreenPos(0);
    return ColorBounds(Picture(), QRect(x - 60, y - 120, 121, 120), markColor);
  };
  const QRect twoLines = markBox();
  ASSERT_FALSE(twoLines.isEmpty());

  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_FALSE(s->Marks()->MultiLine());
  EXPECT_EQ(s->GetLabel(0), QStringLiteral("Hello World"));
  const QRect oneLine = markBox();
  ASSERT_FALSE(oneLine.isEmpty());
  // Three lines of text (label parts and value) against two: one font line less.
  const int fontLine = QFontMetrics(QFont(QStringLiteral("Arial"), 8)).height();
  EXPECT_LT(oneLine.height(), twoLines.height() - fontLine / 2);
  EXPECT_GT(oneLine.width(), twoLines.width());

  Click(box);
  EXPECT_EQ(s->GetLabel(0), QStringLiteral("Hello\rWorld"));
  EXPECT_EQ(markBox().height(), twoLines.height());
}
