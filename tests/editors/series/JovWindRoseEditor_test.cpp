// The wind rose editor: no "ClockWise" and no angle increment (the rose is no plain
// polar series), the rest of the polar editor at work.
#include "JovWindRoseEditor.h"

#include <QCheckBox>

#include "JovRose.h"
#include "SeriesPageTest.h"

namespace {

class WindRoseEditorTest : public SeriesPageFixture {};

TEST_F(WindRoseEditorTest, HidesClockWiseAndTheAngleIncrement) {
  auto* s = Make<TWindRoseSeries>();
  auto* e = OpenInPage<TWindRoseEditor>();
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->CBClockWise->isVisible());
  EXPECT_FALSE(e->UDAngleInc->isVisible());
  EXPECT_TRUE(e->CBLabels->isChecked());
  ClickOn(e->CBInside);
  EXPECT_TRUE(s->CircleLabelsInside());
  TypeInto(e->SERadiusInc, QStringLiteral("20"));
  EXPECT_EQ(s->RadiusIncrement(), 20);
}

}  // namespace
