// The gridding page: 40,401 points of the damped wave, the 15 x 15 surface of their
// nearest values, and the two views.
#include <QRadioButton>
#include <cmath>

#include "JovPoin3.h"
#include "JovSurfa.h"
#include "Page3DTest.h"

namespace {
double Wave(int X, int Z) {
  const double r = std::sqrt(std::pow(X / 30.0, 2) + std::pow(Z / 30.0, 2));
  return 4 * std::cos(3 * r) * std::exp(-r / 2);
}
}  // namespace

TEST_F(Page3DTest, XYZGriddingPageGridsTheWave) {
  ExpectNewInBothTrees({QStringLiteral("Extended"), QStringLiteral("XYZ Gridding")},
                       {QStringLiteral("All 3D Series"), QStringLiteral("XYZ Gridding")}, "Pages::TXYZGridding");
  auto* points = Component<TPoint3DSeries>("Series1");
  auto* surface = Component<TSurfaceSeries>("Series2");
  ASSERT_TRUE(points && surface);
  ASSERT_EQ(points->Count(), 40401);
  EXPECT_DOUBLE_EQ(points->YValues()->Value[0], Wave(-100, -100));
  EXPECT_DOUBLE_EQ(points->YValues()->Value[20200], Wave(0, 0));  // the centre: 4
  EXPECT_FALSE(points->Active());
  EXPECT_TRUE(surface->Active());
  ASSERT_EQ(surface->Count(), 225);
  // The span 200 in 15 steps: node (row, col) at -100 + (row - 1) 200 / 15; the nearest
  // whole point is the rounded one.
  for (auto [row, col] : {std::pair{1, 1}, {8, 8}, {3, 12}, {15, 15}}) {
    const double x = -100 + (row - 1) * 200.0 / 15, z = -100 + (col - 1) * 200.0 / 15;
    const int p = surface->GridIndex(row, col);
    ASSERT_GE(p, 0);
    EXPECT_DOUBLE_EQ(surface->YValues()->Value[size_t(p)], Wave(int(std::lround(x)), int(std::lround(z))))
        << row << "," << col;
  }
  auto* original = Control<QRadioButton>("RadioButton1");
  auto* grid = Control<QRadioButton>("RadioButton2");
  EXPECT_TRUE(grid->isChecked());
  Click(original);
  EXPECT_TRUE(original->isChecked());
  EXPECT_FALSE(grid->isChecked());
  EXPECT_TRUE(points->Active());
  EXPECT_FALSE(surface->Active());
  Page->Chart1->Widget()->grab();
  Click(original);  // a second click keeps it
  EXPECT_TRUE(original->isChecked());
  Click(grid);
  EXPECT_FALSE(points->Active());
  EXPECT_TRUE(surface->Active());
  ExpectDragRotates(Page->Chart1);
}
