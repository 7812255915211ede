// The level-pen page: the level of the up-down's position draws three pixels wide,
// the others one.
#include <QSpinBox>

#include "JovSurfa.h"
#include "Page3DTest.h"
#include "../../../engine/RecordingCanvas.h"

#include <map>

// Opens the page from both trees, then repaints the chart through a recording canvas and compares
// the pen width recorded for each level's colour with the up-down's position. One key press moves
// the position from 6 to 5 and the comparison runs again, so the wide pen must move and level 6
// must go back to one pixel.
TEST_F(Page3DTest, ContourOnBeforeDrawPageWidensTheChosenLevel) {
  ExpectNewInBothTrees({QStringLiteral("Contour"), QStringLiteral("OnBeforeDrawLevel event")},
                       {QStringLiteral("Contour"), QStringLiteral("OnBeforeDrawLevel event")}, "Pages::TContourOnBefore");
  auto* s = Component<TContourSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->AutomaticLevels());
  EXPECT_EQ(s->Levels()->Count(), 10);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Contour levels with different pens");
  auto* ud = Control<QSpinBox>("UpDown1");
  EXPECT_EQ(ud->minimum(), 1);
  EXPECT_EQ(ud->maximum(), 9);
  EXPECT_EQ(ud->value(), 6);
  auto widths = [&] {
    auto* rec = new TRecordingCanvas;
    rec->DrawThrough = true;
    Page->Chart1->SetCanvas(rec);
    Page->Chart1->Widget()->grab();
    std::map<TColor, int> byColor;
    // The map keeps the last width recorded for a colour, so looking a level up by colour works
    // only while the levels' colours differ.
    for (const TCanvasCall& c : rec->CallsOf(QStringLiteral("DrawPolyline"))) byColor[c.PenColor] = c.PenWidth;
    return byColor;
  };
  auto w = widths();
  for (int i = 0; i < 10; ++i) {
    const TColor color = s->Levels()->Items(i)->Color();
    if (!w.count(color)) continue;  // a level without a line
    EXPECT_EQ(w[color], i == 6 ? 3 : 1) << i;
  }
  ud->setFocus();
  QTest::keyClick(ud, Qt::Key_Down);
  w = widths();
  for (int i = 0; i < 10; ++i) {
    const TColor color = s->Levels()->Items(i)->Color();
    if (w.count(color)) EXPECT_EQ(w[color], i == 5 ? 3 : 1) << i;
  }
}
