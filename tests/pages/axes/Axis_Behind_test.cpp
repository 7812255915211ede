// The axis-behind page: six red bars with the white left grid drawn over them; checked,
// the grid goes under the bars.
#include <QCheckBox>

#include "AxesPageTest.h"
#include "Series.h"

namespace {

// White pixels on the left grid lines that cross the bar, inside the bar.
int WhiteGridOnBar(const QImage& Img, TChart* C, TBarSeries* S, int Bar) {
  const int x = C->BottomAxis()->ValueToPixel(Bar);
  const int top = S->YScreenPos(Bar), bottom = S->GetVertAxis()->ValueToPixel(S->YOrigin());
  int n = 0;
  for (int y : C->LeftAxis()->TickPositions) {
    if (y <= std::min(top, bottom) + 2 || y >= std::max(top, bottom) - 2) continue;
    for (int dx = -4; dx <= 4; ++dx) n += NearColor(Img.pixelColor(x + dx, y), clWhite, 20);
  }
  return n;
}

}  // namespace

TEST_F(AxesPageTest, AxisBehindPageDrawsTheGridOverOrUnderTheBars) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Axis behind Series")));
  TChart* c = Page->Chart1;
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->AxisBehind());
  EXPECT_EQ(s->Count(), 6);
  EXPECT_EQ(s->SeriesColor(), clRed);
  EXPECT_FALSE(s->Marks()->Visible());
  EXPECT_EQ(c->LeftAxis()->Grid()->Color(), clWhite);
  EXPECT_EQ(c->BottomAxis()->Grid()->Color(), clBlue);
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_FALSE(box->isChecked());

  // The tallest bar is crossed by several grid lines.
  int tallest = 0;
  for (int t = 1; t < s->Count(); ++t)
    if (s->YValues()->GetValue(t) > s->YValues()->GetValue(tallest)) tallest = t;
  QImage img = Picture();
  EXPECT_TRUE(ColorAround(img, QPoint(s->XScreenPos(tallest), (s->YScreenPos(tallest) + c->ChartRect().Bottom) / 2),
                          clRed, 3));
  EXPECT_GT(WhiteGridOnBar(img, c, s, tallest), 0);

  Click(box);
  EXPECT_TRUE(c->AxisBehind());
  img = Picture();
  EXPECT_EQ(WhiteGridOnBar(img, c, s, tallest), 0);
}
