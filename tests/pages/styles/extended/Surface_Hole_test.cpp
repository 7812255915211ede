// The page of a surface with holes: its own layout, the 10 x 10 grid with its 2 x 2 hole
// and without, the animation that sways the axes, and the back wall.
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "JovCommander.h"
#include "JovSurfa.h"
#include "Page3DTest.h"

namespace {

class SurfaceHolePage : public Page3DTest {
 protected:
  TForm* Form = nullptr;
  TSurfaceSeries* Series = nullptr;
  TChart* Chart = nullptr;
  void Open() {
    Form = OpenPath({QStringLiteral("Surface"), QStringLiteral("With holes")});
    ASSERT_NE(Form, nullptr);
    EXPECT_STREQ(Form->metaObject()->className(), "Pages::TSurfaceHolesForm");
    Series = qobject_cast<TSurfaceSeries*>(Form->FindComponent(QStringLiteral("Series1")));
    Chart = qobject_cast<TChart*>(Form->FindComponent(QStringLiteral("Chart1")));
    ASSERT_TRUE(Series && Chart);
    Chart->Widget()->grab();
  }
  template <class T>
  T* Child(const char* Name) {
    T* c = Form->findChild<T*>(QString::fromLatin1(Name));
    EXPECT_NE(c, nullptr) << Name;
    return c;
  }
  // The colour of node (X, Z), as added.
  TColor NodeColor(int X, int Z) {
    for (int i = 0; i < Series->Count(); ++i)
      if (Series->XValues()->Value[size_t(i)] == X && Series->ZValues()->Value[size_t(i)] == Z)
        return Series->ValueColor(i);
    ADD_FAILURE() << X << "," << Z;
    return clBlack;
  }
};

TEST_F(SurfaceHolePage, OpensWithAHoleInTheMiddle) {
  Open();
  EXPECT_FALSE(Chart->Legend()->Visible());
  EXPECT_FALSE(Chart->Title()->Visible());
  EXPECT_EQ(Chart->BackImageMode(), pbmTile);
  EXPECT_GT(Chart->BackImage()->Width(), 0);
  EXPECT_EQ(Chart->Chart3DPercent(), 70);
  EXPECT_EQ(Chart->View3DOptions()->Perspective(), 55);
  EXPECT_EQ(Chart->View3DOptions()->Zoom(), 70);
  EXPECT_EQ(Chart->LeftAxis()->Increment(), 0.1);
  EXPECT_EQ(Chart->BottomAxis()->Increment(), 1);
  auto* commander = Child<TJovCommander>("JovCommander1");
  ASSERT_NE(commander, nullptr);
  EXPECT_EQ(commander->Panel(), Chart);
  EXPECT_FALSE(commander->LabelValues());
  EXPECT_EQ(Series->NumXValues(), 10);
  ASSERT_EQ(Series->Count(), 100);
  for (int x = 1; x <= 10; ++x)
    for (int z = 1; z <= 10; ++z) {
      const bool hole = (x == 5 || x == 6) && (z == 5 || z == 6);
      EXPECT_EQ(NodeColor(x, z) == clNone, hole) << x << "," << z;
    }
  const int p = Series->GridIndex(3, 7);
  ASSERT_GE(p, 0);
  EXPECT_DOUBLE_EQ(Series->YValues()->Value[size_t(p)], std::cos(0.3) * std::sin(0.7));
  EXPECT_TRUE(Child<QCheckBox>("CheckBox1")->isEnabled());
}

TEST_F(SurfaceHolePage, NormalFillsTheHoleAndTheAnimationSwaysTheAxes) {
  Open();
  Click(Child<QPushButton>("BitBtn1"));
  ASSERT_EQ(Series->Count(), 100);
  for (int x : {5, 6})
    for (int z : {5, 6}) EXPECT_NE(NodeColor(x, z), clNone);
  auto* timer = Child<QTimer>("Timer1");
  Click(Child<QCheckBox>("CheckBox1"));
  ASSERT_TRUE(timer->isActive());
  QTRY_VERIFY_WITH_TIMEOUT(Chart->Chart3DPercent() != 70, 3000);
  // Across both buttons the animation keeps running.
  Click(Child<QPushButton>("BitBtn2"));
  EXPECT_TRUE(timer->isActive());
  QTest::qWait(50);
  Click(Child<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(timer->isActive());
  // The axes stand where the last tick's angle put them: X shifted by sin, Y by cos.
  // With s = sin(angle) and t = span / 10 * cos(angle): s^2 + (t / (span / 10))^2 = 1.
  const double sx = 1 - Chart->BottomAxis()->Minimum();
  EXPECT_NEAR(Chart->BottomAxis()->Maximum(), 10 - sx, 1e-9);
  const double ymin = Series->YValues()->MinValue(), ymax = Series->YValues()->MaxValue();
  const double t = ymin - Chart->LeftAxis()->Minimum();
  EXPECT_NEAR(Chart->LeftAxis()->Maximum(), ymax - t, 1e-9);
  EXPECT_NEAR(sx * sx + std::pow(t / ((ymax - ymin) / 10), 2), 1, 1e-9);
  // From 70 one step up, then down towards 5 and back.
  EXPECT_GE(Chart->Chart3DPercent(), 4);
  EXPECT_LE(Chart->Chart3DPercent(), 71);
}

// Where the four points have no colour the surface leaves a hole: the middle of the
// hole shows what lies behind, which "Normal" covers; a cell away from it looks the same
// both ways.
TEST_F(SurfaceHolePage, TheHoleShowsOnScreen) {
  Open();
  auto pixelAt = [this](double X, double Z) {
    const QImage img = Chart->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double y = std::cos(X / 10) * std::sin(Z / 10);
    const TPoint p = Chart->Canvas()->ProjectPoint(Series->GetHorizAxis()->ValueToPixel(X),
                                                   Series->GetVertAxis()->ValueToPixel(y),
                                                   Chart->DepthAxis()->ValueToPixel(Z));
    return QColorToColor(img.pixelColor(p.X, p.Y));
  };
  const TColor holeWith = pixelAt(5.5, 5.5), otherWith = pixelAt(2.5, 8.5);
  Click(Child<QPushButton>("BitBtn1"));
  const TColor holeNormal = pixelAt(5.5, 5.5), otherNormal = pixelAt(2.5, 8.5);
  EXPECT_NE(holeWith, holeNormal);
  EXPECT_EQ(otherWith, otherNormal);
}

TEST_F(SurfaceHolePage, TheBackWallBox) {
  Open();
  auto* box = Child<QCheckBox>("CheckBox2");
  const bool before = Chart->Walls()->Back()->Transparent();
  Click(box);
  EXPECT_EQ(Chart->Walls()->Back()->Transparent(), !box->isChecked());
  EXPECT_NE(Chart->Walls()->Back()->Transparent(), before);
  Click(box);
  EXPECT_EQ(Chart->Walls()->Back()->Transparent(), before);
}

}  // namespace
