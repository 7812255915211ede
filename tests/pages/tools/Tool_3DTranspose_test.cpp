// The 3D transpose page: a 30 by 20 surface from the page's formula, and the button that
// exchanges X and Z and draws the turned surface at once.
#include <QPushButton>
#include <set>
#include <tuple>

#include "JovSurfa.h"
#include "JovTransposeTool.h"
#include "ToolPageTest.h"

namespace {

class TransposePage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Tools"), QStringLiteral("3D Transpose")}));
    s = Component<TSurfaceSeries>("Series1");
  }
  using TPoints = std::multiset<std::tuple<double, double, double>>;
  TPoints Points() const {
    TPoints p;
    for (int i = 0; i < s->Count(); ++i)
      p.insert({s->XValues()->Value[size_t(i)], s->YValues()->Value[size_t(i)], s->ZValues()->Value[size_t(i)]});
    return p;
  }
  static double Sample(int A, int B) {
    const double a = std::cos(A / 4.0), b = std::cos(B / 6.0);
    return 0.5 * a * a + b * b - std::cos(B / 15.0);
  }
  TSurfaceSeries* s = nullptr;
};

TEST_F(TransposePage, OpensWithTheThirtyByTwentyGrid) {
  TCustomChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "3D Transpose tool");
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_EQ(c->Chart3DPercent(), 65);
  EXPECT_TRUE(c->DepthAxis()->Visible());
  EXPECT_EQ(c->View3DOptions()->OrthoAngle(), 60);
  ASSERT_EQ(c->Tools()->Count(), 1);
  auto* tool = qobject_cast<TGridTransposeTool*>(c->Tools()->Items(0));
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->Series(), s);
  EXPECT_EQ(tool->Owner(), Page->Self());
  ASSERT_EQ(s->Count(), 600);
  // X outer from 1 to 30, Z inner from 1 to 20, Y from the formula of (Z, X).
  for (int i : {0, 1, 19, 20, 321, 599}) {
    const int x = i / 20 + 1, z = i % 20 + 1;
    EXPECT_EQ(s->XValues()->Value[size_t(i)], x) << i;
    EXPECT_EQ(s->ZValues()->Value[size_t(i)], z) << i;
    EXPECT_NEAR(s->YValues()->Value[size_t(i)], Sample(z, x), 1e-12) << i;
  }
  // The formula against values worked out by hand.
  EXPECT_NEAR(Sample(0, 0), 0.5, 1e-12);
  EXPECT_NEAR(Sample(2, 3), 0.1751601515598631, 1e-12);
  EXPECT_NEAR(Sample(20, 30), 0.536843189739803, 1e-12);
}

TEST_F(TransposePage, TransposeExchangesXAndZAndRedraws) {
  TPoints expected;
  for (const auto& [x, y, z] : Points()) expected.insert({z, y, x});
  const QImage before = Redrawn();
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Transpose !");
  Click(button);
  EXPECT_EQ(Points(), expected);
  const QImage after = Shown();
  EXPECT_NE(after, before);
  EXPECT_EQ(after, Redrawn());
  // Twice gives the first grid back, and its picture.
  Click(button);
  EXPECT_EQ(Shown(), before);
}

TEST_F(ToolPageTest, TransposePageOpensFromBothTrees) {
  ExpectNodesOpen("TTransposeToolDemo",
                  {{Main->TreeView1, {QStringLiteral("New Chart Tools"), QStringLiteral("3D Transpose")}},
                   {Main->TreeView2, {QStringLiteral("Tools"), QStringLiteral("3D Transpose")}}});
}

}  // namespace
