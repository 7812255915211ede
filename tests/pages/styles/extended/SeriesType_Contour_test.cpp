// The contour page: the 21 x 21 points of the sample formula, the ten levels the event
// places at 0, 100, ..., 900, the height scroll bar, the boxes and the surface beneath.
#include <QCheckBox>
#include <QScrollBar>
#include <cmath>

#include "JovSurfa.h"
#include "Page3DTest.h"

namespace {

double Angle(int K) { return (K + 10) * 18 * M_PI / 180; }
double SampleY(int X, int Z) { return (std::sin(Angle(X)) + std::pow(std::cos(Angle(Z)), 2)) * 500; }

class ContourPage : public Page3DTest {
 protected:
  TContourSeries* Contour = nullptr;
  TSurfaceSeries* Surface = nullptr;
  void Open() {
    ASSERT_TRUE(Open3D({QStringLiteral("Extended"), QStringLiteral("Contour")}));
    Contour = Component<TContourSeries>("ContourSeries");
    Surface = Component<TSurfaceSeries>("SurfaceSeries");
    ASSERT_TRUE(Contour && Surface);
  }
};

TEST_F(ContourPage, PointsLevelsAndHeight) {
  Open();
  ASSERT_EQ(Contour->Count(), 441);
  // X outer, Z inner: point 21 (X + 10) + (Z + 10).
  for (auto [x, z] : {std::pair{-10, -10}, {0, 5}, {10, 10}, {-3, 7}}) {
    const size_t k = size_t(21 * (x + 10) + (z + 10));
    EXPECT_EQ(Contour->XValues()->Value[k], x);
    EXPECT_EQ(Contour->ZValues()->Value[k], z);
    EXPECT_NEAR(Contour->YValues()->Value[k], SampleY(x, z), 1e-9);
  }
  // sin runs -1..1 and cos² 0..1: Y from -500 to 1000, halfway 250.
  EXPECT_NEAR(Contour->YPosition(), 250, 1e-9);
  EXPECT_EQ(Control<QScrollBar>("ScrollBar1")->value(), 750);
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 100);
  ASSERT_EQ(Contour->Levels()->Count(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Contour->Levels()->Items(i)->UpToValue(), i * 100.0) << i;
  EXPECT_FALSE(Surface->Active());
  EXPECT_FALSE(Surface->ShowInLegend());
  EXPECT_EQ(Surface->Count(), Contour->Count());
  EXPECT_EQ(Page->Chart1->Legend()->LegendStyle(), lsValues);
}

// Dragging the bar switches the levels' own heights off, though the box stays checked.
TEST_F(ContourPage, TheScrollBarSetsTheHeightAndSwitchesLevelsAtYOff) {
  Open();
  auto* levelsAtY = Control<QCheckBox>("CheckBox4");
  Click(levelsAtY);
  EXPECT_TRUE(Contour->YPositionLevel());
  auto* bar = Control<QScrollBar>("ScrollBar1");
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_PageDown);
  EXPECT_EQ(Contour->YPosition(), 1000 - bar->value());
  EXPECT_FALSE(Contour->YPositionLevel());
  EXPECT_TRUE(levelsAtY->isChecked());
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_EQ(Contour->YPosition(), 0);
}

TEST_F(ContourPage, TheBoxes) {
  Open();
  TChart* c = Page->Chart1;
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(c->View3D());
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(c->View3D());
  Click(Control<QCheckBox>("CheckBox5"));
  EXPECT_FALSE(c->View3DWalls());
  EXPECT_TRUE(Contour->ColorEachPoint());
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(Contour->ColorEachPoint());
  Click(Control<QCheckBox>("CheckBox3"));
  EXPECT_TRUE(Surface->Active());
  // The surface and the contour share the chart and both draw.
  c->Widget()->grab();
  ExpectDragRotates(c);
}

}  // namespace
