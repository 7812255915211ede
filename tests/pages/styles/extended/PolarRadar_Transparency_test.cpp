// The polar transparency page: three see-through polar series, each one's transparency
// stepped by its own up-down; a typed value the edit refuses changes nothing.
#include <QLineEdit>
#include <QSpinBox>

#include "JovPolar.h"
#include "PagePixels.h"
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

namespace {

// Pixels of the third series' hatch (drawn in the series' fuchsia) in a box half way from the centre to its point.
int HatchNear(TBaseForm* Page, TPolarSeries* S, int Index) {
  const QImage image = ChartPixels(Page->Chart1);
  const TPoint p = S->PointPosition(Index);
  const QPoint mid((p.X + S->CircleXCenter) / 2, (p.Y + S->CircleYCenter) / 2);
  int n = 0;
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx)
      if (image.rect().contains(mid + QPoint(dx, dy)) && NearColor(image.pixelColor(mid + QPoint(dx, dy)), clFuchsia, 20))
        ++n;
  return n;
}

}  // namespace

TEST_F(PageTest, PolarTransparencyShowsOnThePixels) {
  ASSERT_TRUE(Open(QStringLiteral("Polar and Radar Transparency")));
  auto* s3 = Component<TPolarSeries>("Series3");
  auto* ud3 = Control<QSpinBox>("UpDown3");
  ASSERT_TRUE(s3 && ud3);
  // The point furthest from the centre, so that the box lies well inside the fill.
  int far = 0;
  for (int i = 1; i < s3->Count(); ++i)
    if (s3->YValues()->Value[size_t(i)] > s3->YValues()->Value[size_t(far)]) far = i;
  auto type = [&](const QString& Text) {
    ud3->setFocus();
    Control<QLineEdit>("Edit3")->selectAll();
    QTest::keyClicks(ud3, Text);
  };
  type(QStringLiteral("0"));
  EXPECT_EQ(s3->Transparency(), 0);
  const int opaque = HatchNear(Page, s3, far);
  EXPECT_GT(opaque, 0);
  type(QStringLiteral("100"));
  EXPECT_EQ(s3->Transparency(), 100);
  EXPECT_EQ(HatchNear(Page, s3, far), 0);
}
