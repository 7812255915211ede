// The polar transparency page: three see-through polar series, each one's transparency
// stepped by its own up-down; a typed value the edit refuses changes nothing.
#include <QLineEdit>
#include <QSpinBox>

#include "JovPolar.h"
#include "PageTest.h"

TEST_F(PageTest, PolarTransparencyPageStepsEachSeries) {
  ASSERT_TRUE(Open(QStringLiteral("Polar and Radar Transparency")));
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Transparency in Polar Series");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(Page->Chart1->BottomAxis()->Increment(), 10);
  const char* series[] = {"Series1", "Series2", "Series3"};
  const char* upDowns[] = {"UpDown1", "UpDown2", "UpDown3"};
  const TBrushStyle styles[] = {bsBDiagonal, bsCross, bsFDiagonal};
  const TColor colors[] = {clBlack, clBlue, clFuchsia};
  for (int i = 0; i < 3; ++i) {
    auto* s = Component<TPolarSeries>(series[i]);
    auto* ud = Control<QSpinBox>(upDowns[i]);
    ASSERT_TRUE(s && ud);
    EXPECT_EQ(s->Count(), 10);
    EXPECT_TRUE(s->Circled());
    EXPECT_EQ(s->AngleIncrement(), 10);
    EXPECT_EQ(s->Transparency(), 30);
    EXPECT_EQ(s->Brush()->Style(), styles[i]);
    EXPECT_EQ(s->SeriesColor(), colors[i]);
    EXPECT_EQ(ud->value(), 30);
    EXPECT_EQ(ud->minimum(), 0);
    EXPECT_EQ(ud->maximum(), 100);
    EXPECT_EQ(ud->singleStep(), 5);
  }
  auto* s2 = Component<TPolarSeries>("Series2");
  auto* ud2 = Control<QSpinBox>("UpDown2");
  ud2->setFocus();
  QTest::keyClick(ud2, Qt::Key_Up);
  EXPECT_EQ(s2->Transparency(), 35);
  EXPECT_EQ(Component<TPolarSeries>("Series1")->Transparency(), 30);
  auto* edit = Control<QLineEdit>("Edit2");
  edit->selectAll();
  QTest::keyClicks(ud2, QStringLiteral("80"));
  EXPECT_EQ(s2->Transparency(), 80);
  // Letters are refused by the edit: the series keeps its value.
  edit->selectAll();
  QTest::keyClicks(ud2, QStringLiteral("ab"));
  EXPECT_EQ(s2->Transparency(), 80);
  // Nothing beyond 100 is taken.
  edit->selectAll();
  QTest::keyClicks(ud2, QStringLiteral("250"));
  EXPECT_LE(s2->Transparency(), 100);
}
