// Gridding scattered points: nodes on source points give their values back exactly (a
// plane stays the plane), the nearest point wins and the first of a tie, an empty source
// gives zeros, and a grid size out of range is refused.
#include "JovGridding.h"

#include "JovPoin3.h"
#include "../engine/SeriesChart.h"

namespace {

struct TGriddingTest : TSeriesChartTest {
  TPoint3DSeries* Source = Add<TPoint3DSeries>();
  TSurfaceSeries* Target = Add<TSurfaceSeries>();
  double Cell(int Row, int Col) const {
    const int p = Target->GridIndex(Row, Col);
    EXPECT_GE(p, 0) << Row << "," << Col;
    return p < 0 ? NAN : Target->YValues()->Value[size_t(p)];
  }
};

// Points on every whole X 0..10 and Z 0..20 of the plane Y = 2X - 3Z + 1: with N = 10 the
// nodes are x = row - 1 and z = 2 (col - 1), each on a source point.
TEST_F(TGriddingTest, APlaneSampledOnTheNodesComesBackExactly) {
  for (int z = 20; z >= 0; --z)
    for (int x = 0; x <= 10; ++x) Source->AddXYZ(x, 2.0 * x - 3.0 * z + 1, z);
  GridFromXYZ(Source, Target, 10);
  EXPECT_EQ(Target->NumXValues(), 10);
  EXPECT_EQ(Target->NumZValues(), 10);
  ASSERT_EQ(Target->Count(), 100);
  for (int row = 1; row <= 10; ++row)
    for (int col = 1; col <= 10; ++col) {
      const double x = row - 1, z = 2.0 * (col - 1);
      EXPECT_EQ(Cell(row, col), 2 * x - 3 * z + 1) << row << "," << col;
    }
  // The cells carry the indexes, not the source coordinates.
  EXPECT_EQ(Target->XValues()->MinValue(), 1);
  EXPECT_EQ(Target->XValues()->MaxValue(), 10);
  EXPECT_EQ(Target->ZValues()->MaxValue(), 10);
}

// Three points; with N = 2 the nodes are (0, 0), (0, 5), (5, 0) and (5, 5) over the span
// 0..10 of X and Z.
TEST_F(TGriddingTest, EachNodeTakesTheNearestPoint) {
  Source->AddXYZ(0, 7, 0);
  Source->AddXYZ(10, 8, 10);
  Source->AddXYZ(6, 9, 4);
  GridFromXYZ(Source, Target, 2);
  EXPECT_EQ(Cell(1, 1), 7);  // (0, 0): on the first point
  EXPECT_EQ(Cell(1, 2), 7);  // (0, 5): 5 from the first, sqrt(37) from the third
  EXPECT_EQ(Cell(2, 1), 9);  // (5, 0): sqrt(17) from the third
  EXPECT_EQ(Cell(2, 2), 9);  // (5, 5): sqrt(2) from the third
}

TEST_F(TGriddingTest, OfEquallyNearPointsTheLowerIndexWins) {
  Source->AddXYZ(2, 1, 0);
  Source->AddXYZ(0, 2, 2);
  Source->AddXYZ(-2, 3, 0);
  Source->AddXYZ(0, 4, -2);
  // (0, 0) is 2 from all four.
  EXPECT_EQ(NearestPointY(Source, 0, 0), 1);
  EXPECT_EQ(NearestPointY(Source, 0, 0.5), 2);
}

TEST_F(TGriddingTest, AnEmptySourceGivesZeroEverywhere) {
  EXPECT_EQ(NearestPointY(Source, 3, 4), 0);
  GridFromXYZ(Source, Target, 3);
  ASSERT_EQ(Target->Count(), 9);
  for (double y : Target->YValues()->Value) EXPECT_EQ(y, 0);
}

TEST_F(TGriddingTest, AGridSizeOutOfRangeIsRefusedAndChangesNothing) {
  Source->AddXYZ(1, 5, 1);
  Target->AddXYZ(1, 2, 1);
  for (int n : {0, -3, MaxGriddingSize + 1}) {
    SCOPED_TRACE(n);
    try {
      GridFromXYZ(Source, Target, n);
      ADD_FAILURE() << "accepted";
    } catch (const ChartException& e) {
      EXPECT_TRUE(e.Message().contains("grid size")) << e.Message().toStdString();
    }
    EXPECT_EQ(Target->Count(), 1);
  }
}

}  // namespace
