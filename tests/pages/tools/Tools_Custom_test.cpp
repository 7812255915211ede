// The custom tool page: the axis label tool writes the left axis' large labels in
// thousands while it is active.
#include <QCheckBox>

#include "JovAxisLabelTool.h"
#include "Series.h"
#include "ToolPageTest.h"

// Opens the page through the tree and checks three things in turn: the chart's font settings, the
// eight bar values and the tool's links to the left axis and the page. The axis is then asked for
// label texts directly, so no pixels are read: 20000 gives "20K" and 3000 gives "3K", while 800
// stays as it is. The check box turns the tool off and on again. With it off, only the missing K
// is checked, so the plain number format may vary.
TEST_F(ToolPageTest, AxisLabelToolPageShortensTheLeftLabels) {
  ASSERT_TRUE(OpenAt({QStringLiteral("Tools"), QStringLiteral("Axis labels")}));
  TCustomChart* c = Page->Chart1;
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_FALSE(c->Title()->Visible());
  TJovFont* font = c->LeftAxis()->LabelsFont();
  EXPECT_TRUE(font->Style().testFlag(fsBold));
  EXPECT_EQ(font->Color(), clNavy);
  EXPECT_EQ(font->Height(), 13);
  EXPECT_EQ(font->Shadow()->HorizSize(), 1);
  EXPECT_EQ(font->Shadow()->VertSize(), -1);
  EXPECT_EQ(font->Shadow()->Color(), TColor(16777088));
  auto* s = Component<TBarSeries>("Series1");
  const double values[] = {8, 800, 150, 1500, 2000, 1000, 120000, 30000};
  ASSERT_EQ(s->Count(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s->YValues()->Value[size_t(i)], values[i]) << i;
  EXPECT_EQ(s->SeriesColor(), clRed);
  EXPECT_TRUE(s->Marks()->Visible());
  ASSERT_EQ(c->Tools()->Count(), 1);
  auto* tool = qobject_cast<TAxisLabelTool*>(c->Tools()->Items(0));
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->Axis(), c->LeftAxis());
  EXPECT_EQ(tool->Owner(), Page->Self());
  Shown();
  EXPECT_EQ(c->LeftAxis()->LabelText(20000), "20K");
  EXPECT_EQ(c->LeftAxis()->LabelText(3000), "3K");
  EXPECT_EQ(c->LeftAxis()->LabelText(800), "800");
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  EXPECT_FALSE(tool->Active());
  Shown();
  EXPECT_FALSE(c->LeftAxis()->LabelText(20000).endsWith(QLatin1Char('K')));
  Click(box);
  EXPECT_TRUE(tool->Active());
  EXPECT_EQ(c->LeftAxis()->LabelText(20000), "20K");
}
