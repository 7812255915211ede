// The grid transpose tool: a known grid swapped point by point, the round trip, the
// grid size swapped with it, and the cases where it must leave everything alone.
#include "JovTransposeTool.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "Classes.h"
#include "JovQenCo.h"
#include "JovTools.h"
#include "TestUtil.h"

namespace {

struct TGridTransposeToolTest : ::testing::Test {
  std::unique_ptr<TSurfaceSeries> Grid{new TSurfaceSeries(nullptr)};
  std::unique_ptr<TGridTransposeTool> Tool{new TGridTransposeTool(nullptr)};
  void SetUp() override {
    Grid->Clear();
    Grid->SetNumXValues(2);
    Grid->SetNumZValues(3);
    Grid->Clear();
    // Two columns of X by three rows of Z, Y = 10 X + Z + 100.
    for (int x = 0; x < 2; ++x)
      for (int z = 0; z < 3; ++z) Grid->AddXYZ(x, 100 + 10 * x + z, z);
    Tool->SetSeries(Grid.get());
  }
  std::vector<std::array<double, 3>> Points() const {
    std::vector<std::array<double, 3>> p;
    for (int i = 0; i < Grid->Count(); ++i)
      p.push_back({Grid->XValues()->GetValue(i), Grid->YValues()->GetValue(i), Grid->ZValues()->GetValue(i)});
    return p;
  }
};

TEST_F(TGridTransposeToolTest, SwapsXAndZOfEveryPoint) {
  EXPECT_EQ(TGridTransposeTool::ToolDescription(), "3D Grid Transpose");
  EXPECT_EQ(Tool->EditorClassName(), "TGridTransposeToolEdit");
  Tool->Transpose();
  // Worked by hand: point i (x, y, z) becomes (z, y, x), in the same order.
  const std::vector<std::array<double, 3>> expected = {
      {0, 100, 0}, {1, 101, 0}, {2, 102, 0}, {0, 110, 1}, {1, 111, 1}, {2, 112, 1}};
  EXPECT_EQ(Points(), expected);
  EXPECT_EQ(Grid->NumXValues(), 3);
  EXPECT_EQ(Grid->NumZValues(), 2);
  // The grid index follows: node (X=2, Z=1), 1-based (3, 2), is the point that was
  // (1, 112, 2).
  const int at = Grid->GridIndex(3, 2);
  ASSERT_GE(at, 0);
  EXPECT_EQ(Grid->YValues()->GetValue(at), 112);
}

TEST_F(TGridTransposeToolTest, TwiceGivesTheGridBack) {
  const auto before = Points();
  Tool->Transpose();
  EXPECT_NE(Points(), before);
  Tool->Transpose();
  EXPECT_EQ(Points(), before);
  EXPECT_EQ(Grid->NumXValues(), 2);
  EXPECT_EQ(Grid->NumZValues(), 3);
}

TEST_F(TGridTransposeToolTest, DoesNothingWithoutAGridOrWhenInactive) {
  const auto before = Points();
  Tool->SetActive(false);
  Tool->Transpose();
  EXPECT_EQ(Points(), before);
  Tool->SetActive(true);

  // A series that is not a grid cannot become the tool's series.
  std::unique_ptr<TLineSeries> line{new TLineSeries(nullptr)};
  line->Add(1);
  Tool->SetSeries(nullptr);
  Tool->setProperty("Series", QVariant::fromValue<TChartSeries*>(line.get()));
  EXPECT_EQ(Tool->Series(), nullptr);
  Tool->Transpose();
  EXPECT_EQ(line->Count(), 1);

  // A freed series leaves the tool without one.
  Tool->SetSeries(Grid.get());
  Grid.reset();
  EXPECT_EQ(Tool->Series(), nullptr);
  Tool->Transpose();
}

TEST(JovTransposeToolRegistry, IsStoredAndCreatedByName) {
  EXPECT_NE(FindClass("TGridTransposeTool"), nullptr);
  EXPECT_EQ(ToolTypeDescription(&TGridTransposeTool::staticMetaObject), "3D Grid Transpose");
}

}  // namespace
