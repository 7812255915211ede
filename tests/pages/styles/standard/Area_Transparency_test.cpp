// The area transparency page: each track bar on its area, and the box that sets all to
// opaque while the bars keep their positions.
#include <QCheckBox>
#include <QSlider>

#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, AreaTransparencyPageTrackBarsAndBox) {
  ASSERT_TRUE(Open(QStringLiteral("Area Transparency")));
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  TAreaSeries* s[3];
  QSlider* bar[3];
  const TColor colors[] = {clRed, clGreen, clNavy};
  for (int i = 0; i < 3; ++i) {
    const QByteArray n = QByteArray::number(i + 1);
    s[i] = Component<TAreaSeries>(("Series" + n).constData());
    bar[i] = Control<QSlider>(("TrackBar" + n).constData());
    ASSERT_TRUE(s[i] && bar[i]);
    EXPECT_EQ(s[i]->SeriesColor(), colors[i]);
    EXPECT_EQ(s[i]->Count(), 20);
    EXPECT_EQ(s[i]->Transparency(), 35);
    EXPECT_EQ(bar[i]->value(), 35);
    EXPECT_EQ(bar[i]->minimum(), 0);
    EXPECT_EQ(bar[i]->maximum(), 100);
    EXPECT_EQ(bar[i]->tickInterval(), 10);
  }

  // Each bar moves its own area only.
  bar[0]->setFocus();
  QTest::keyClick(bar[0], Qt::Key_End);
  QTest::keyClick(bar[1], Qt::Key_Home);
  QTest::keyClick(bar[2], Qt::Key_PageUp);
  EXPECT_EQ(s[0]->Transparency(), 100);
  EXPECT_EQ(s[1]->Transparency(), 0);
  EXPECT_EQ(s[2]->Transparency(), bar[2]->value());
  EXPECT_EQ(bar[2]->value(), 45);

  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s[i]->Transparency(), 0) << i;
  EXPECT_EQ(bar[0]->value(), 100);
  EXPECT_EQ(bar[2]->value(), 45);
  Click(box);
  EXPECT_EQ(s[0]->Transparency(), 100);
  EXPECT_EQ(s[1]->Transparency(), 0);
  EXPECT_EQ(s[2]->Transparency(), 45);
}
