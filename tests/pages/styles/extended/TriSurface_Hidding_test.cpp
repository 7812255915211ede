// The triangle-hiding page: the 441 points of the damped wave, both boxes, and OpenGL
// switched on (where a context can be made) disabling the hiding box but keeping it.
#include <QCheckBox>
#include <cmath>

#include "JovOpenGL.h"
#include "JovTriSurface.h"
#include "Page3DTest.h"

TEST_F(Page3DTest, TriSurfaceHiddingPage) {
  ASSERT_TRUE(Open3D({QStringLiteral("Tri. Surface"), QStringLiteral("TriSurface Hiding")}));
  auto* s = Component<TTriSurfaceSeries>("Series1");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Count(), 441);
  // X outer, Z inner: point 21 (X + 10) + (Z + 10).
  const double r = std::sqrt(std::pow(4 / 3.0, 2) + std::pow(-2 / 3.0, 2));
  EXPECT_DOUBLE_EQ(s->YValues()->Value[21 * 14 + 8], 4 * std::cos(3 * r) * std::exp(-0.5 * r));
  EXPECT_TRUE(s->HideTriangles());
  EXPECT_TRUE(s->CacheTriangles());
  auto* hide = Control<QCheckBox>("CheckBox1");
  auto* cache = Control<QCheckBox>("CheckBox2");
  Click(hide);
  EXPECT_FALSE(s->HideTriangles());
  Click(cache);
  EXPECT_FALSE(s->CacheTriangles());
  Page->Chart1->Widget()->grab();
  Click(hide);
  EXPECT_TRUE(s->HideTriangles());
  auto* gl = Component<TJovOpenGL>("JovOpenGL1");
  ASSERT_NE(gl, nullptr);
  EXPECT_FALSE(gl->Active());
  EXPECT_EQ(gl->JovPanel(), Page->Chart1);
  EXPECT_EQ(gl->AmbientLight(), 8);
  auto* openGL = Control<QCheckBox>("CheckBox3");
  Click(openGL);
  EXPECT_EQ(openGL->isChecked(), gl->Active());
  EXPECT_EQ(hide->isEnabled(), !gl->Active());
  EXPECT_TRUE(hide->isChecked());
  EXPECT_TRUE(s->HideTriangles());
  if (gl->Active()) Click(openGL);
  EXPECT_TRUE(hide->isEnabled());
  ExpectDragRotates(Page->Chart1);
}
