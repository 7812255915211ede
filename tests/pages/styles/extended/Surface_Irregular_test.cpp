// The floating-point surface: the hundred points at the listed X and Z values, the
// irregular grid switched off and on, the flat view, and the rotate tool.
#include <QCheckBox>
#include <cmath>

#include "JovSurfa.h"
#include "Page3DTest.h"

TEST_F(Page3DTest, SurfaceIrregularPageHoldsTheListedPoints) {
  ASSERT_TRUE(Open3D({QStringLiteral("Surface"), QStringLiteral("XYZ floating point")}));
  auto* s = Component<TSurfaceSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->IrregularGrid());
  ASSERT_EQ(s->Count(), 100);
  const double XS[10] = {0.1, 0.2, 0.3, 0.5, 0.8, 1.1, 1.5, 2.0, 2.2, 3.0};
  const double ZS[10] = {0.5, 0.6, 0.7, 0.75, 0.8, 1.1, 1.5, 2.0, 2.2, 5.6};
  // Point 10 i + j, in the order added.
  for (int k : {0, 13, 57, 99}) {
    const int i = k / 10, j = k % 10;
    EXPECT_EQ(s->XValues()->Value[size_t(k)], XS[i]);
    EXPECT_EQ(s->ZValues()->Value[size_t(k)], ZS[j]);
    EXPECT_DOUBLE_EQ(s->YValues()->Value[size_t(k)], std::sin(j * M_PI / 10) * std::cos(i * M_PI / 5));
  }
  EXPECT_EQ(Page->Chart1->LeftAxis()->Minimum(), -2);
  EXPECT_EQ(Page->Chart1->LeftAxis()->Maximum(), 2);
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 85);
  EXPECT_TRUE(Page->Chart1->Legend()->Symbol()->Continuous());
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(s->IrregularGrid());
  Page->Chart1->Widget()->grab();
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(s->IrregularGrid());
  TView3DOptions* v = Page->Chart1->View3DOptions();
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_EQ(v->Elevation(), 270);
  EXPECT_EQ(v->Rotation(), 360);
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_EQ(v->Elevation(), 345);
  EXPECT_EQ(v->Rotation(), 345);
  auto* tool = Component<TRotateTool>("ChartTool1");
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->Pen()->Color(), clWhite);
  ExpectDragRotates(Page->Chart1);
}
