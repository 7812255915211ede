// The depth page: all three series 5 deep, a typed depth unchecking the automatic box,
// and the box setting -1 on all of them and leaving the up-down where it was.
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include "JovCommander.h"
#include "Page3DTest.h"
#include "Series.h"

TEST_F(Page3DTest, SeriesDepthPageSetsEveryDepth) {
  ASSERT_TRUE(Open3D({QStringLiteral("Extended"), QStringLiteral("Depth 3D")}));
  std::vector<TChartSeries*> all;
  for (const char* n : {"Series1", "Series2", "Series3"}) all.push_back(Component<TChartSeries>(n));
  ASSERT_TRUE(all[0] && all[1] && all[2]);
  EXPECT_EQ(all[0]->Count(), 10);
  EXPECT_EQ(all[1]->Count(), 6);
  EXPECT_EQ(all[2]->Count(), 10);
  EXPECT_EQ(all[1]->YValues()->Name(), "Bar");
  for (TChartSeries* s : all) EXPECT_EQ(s->Depth(), 5);
  EXPECT_EQ(Control<TJovCommander>("JovCommander1")->Panel(), Page->Chart1);
  auto* ud = Control<QSpinBox>("UpDown1");
  auto* automatic = Control<QCheckBox>("CheckBox1");
  Click(automatic);
  for (TChartSeries* s : all) EXPECT_EQ(s->Depth(), -1);
  EXPECT_EQ(ud->value(), 5);
  QLineEdit* edit = Control<QLineEdit>("Edit1");
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("30"));
  EXPECT_FALSE(automatic->isChecked());
  for (TChartSeries* s : all) EXPECT_EQ(s->Depth(), 30);
  Page->Chart1->Widget()->grab();
  Click(automatic);
  Click(automatic);
  for (TChartSeries* s : all) EXPECT_EQ(s->Depth(), 30);
}
