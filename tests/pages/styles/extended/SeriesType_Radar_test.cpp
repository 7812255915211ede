// The radar page: its own layout with the explanation inside the strip, the three radar
// series, and the four check boxes.
#include <QCheckBox>
#include <QFrame>
#include <QPlainTextEdit>

#include "JovCommander.h"
#include "JovPolar.h"
#include "PageTest.h"

// Opens the radar page as a plain form and checks it in three stages: the stacked strip, bar and
// chart with the chart taking up the window's growth, the series as created, and the boxes. The
// boxes are clicked from that created state, so the earlier checks also fix what each click starts
// from.
TEST_F(PageTest, RadarPageLaysOutItsStripAndSwitchesItsSeries) {
  ASSERT_TRUE(OpenForm<TForm>(QStringLiteral("Radar")));
  auto* chart = Component<TChart>("Chart1");
  auto* strip = Control<QFrame>("Panel1");
  auto* memo = Control<QPlainTextEdit>("Memo1");
  auto* bar = Control<TJovCommander>("JovCommander1");
  ASSERT_TRUE(chart && strip && memo && bar);
  EXPECT_EQ(memo->parentWidget(), strip);
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("angle")));
  EXPECT_LE(strip->geometry().bottom(), bar->y());
  EXPECT_LE(bar->geometry().bottom(), chart->Widget()->y());
  // The bottom is the last row inside the chart, hence one less than the form's height.
  EXPECT_EQ(chart->Widget()->geometry().bottom(), Form->height() - 1);
  const int width = chart->Widget()->width();
  Main->resize(Main->width() + 100, Main->height());
  // Lets the pending resize and layout events run before the new width is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(chart->Widget()->width(), width + 100);

  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Radar Series");
  EXPECT_EQ(chart->Title()->Alignment(), taLeftJustify);
  EXPECT_TRUE(chart->Gradient()->Visible());
  EXPECT_EQ(chart->Gradient()->Direction(), gdRightLeft);
  // Five points share the circle, so one step is 360 / 5 = 72 degrees and each point gets its own
  // spoke.
  EXPECT_EQ(chart->BottomAxis()->Increment(), 72);
  TRadarSeries* series[3];
  const char* names[] = {"Series1", "Series2", "Series3"};
  const TColor colors[] = {clRed, clGreen, clBlue};
  for (int i = 0; i < 3; ++i) {
    series[i] = Component<TRadarSeries>(names[i]);
    ASSERT_NE(series[i], nullptr);
    EXPECT_EQ(series[i]->Count(), 5);
    EXPECT_EQ(series[i]->SeriesColor(), colors[i]);
    EXPECT_TRUE(series[i]->Circled());
    EXPECT_EQ(series[i]->Brush()->Style(), bsClear);
  }
  EXPECT_TRUE(series[0]->CircleLabels());
  EXPECT_EQ(series[0]->CirclePen()->Color(), clAqua);

  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(series[0]->Circled());
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(series[0]->CircleLabels());
  Click(Control<QCheckBox>("CheckBox3"));
  // This box acts on the pens of all three series, so each one is read both after hiding and after
  // showing.
  for (TRadarSeries* s : series) EXPECT_FALSE(s->Pen()->Visible());
  Click(Control<QCheckBox>("CheckBox3"));
  for (TRadarSeries* s : series) EXPECT_TRUE(s->Pen()->Visible());
  EXPECT_TRUE(chart->RightAxis()->Visible());
  Click(Control<QCheckBox>("CheckBox5"));
  // The axis was checked as visible just before, so the click must have hidden it.
  EXPECT_FALSE(chart->RightAxis()->Visible());
}
