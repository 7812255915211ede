// The 3D colour line page: the line at the middle of the points' range, in 3D or flat,
// behind or in front of the points.
#include <QCheckBox>

#include "JovTools.h"
#include "Series.h"
#include "ToolPageTest.h"

TEST_F(ToolPageTest, ColorLineDraw3DPageDrawsTheLineThroughTheDepth) {
  ExpectNodesOpen("TColorLine3D",
                  {{Main->TreeView1, {QStringLiteral("Tools"), QStringLiteral("ColorLine 3D")}},
                   {Main->TreeView2, {QStringLiteral("Color Line"), QStringLiteral("ColorLine 3D")}}});
  TCustomChart* c = Page->Chart1;
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_EQ(c->Chart3DPercent(), 25);
  auto* s = Component<TPointSeries>("Series1");
  auto* t = Component<TColorLineTool>("ChartTool1");
  EXPECT_TRUE(s->ColorEachPoint());
  ASSERT_GT(s->Count(), 0);
  double min = s->YValues()->Value[0], max = min;
  for (int i = 0; i < s->Count(); ++i) {
    min = std::min(min, s->YValues()->Value[size_t(i)]);
    max = std::max(max, s->YValues()->Value[size_t(i)]);
  }
  EXPECT_DOUBLE_EQ(t->Value(), (min + max) / 2);
  EXPECT_EQ(t->Axis(), c->LeftAxis());
  EXPECT_TRUE(t->Draw3D());
  EXPECT_FALSE(t->DrawBehind());
  // In 3D the line is a rectangle through the depth; flat it is one line: fewer pixels.
  t->Pen()->SetColor(clFuchsia);
  const QImage deep = Shown();
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(t->Draw3D());
  const QImage flat = Shown();
  const QRect all(0, 0, deep.width(), deep.height());
  EXPECT_GT(CountColour(deep, all, Rgb(clFuchsia)), CountColour(flat, all, Rgb(clFuchsia)));
  EXPECT_GT(CountColour(flat, all, Rgb(clFuchsia)), 0);
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_TRUE(t->DrawBehind());
  Shown();
}
