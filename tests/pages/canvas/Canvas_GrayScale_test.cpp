// The grey-scale page: with the box checked no pixel of the chart has channels that
// differ; the method and the inversion give the hand-computed shade of a known colour.
#include <QCheckBox>
#include <QComboBox>

#include "CanvasPixels.h"
#include "PageTest.h"
#include "Series.h"

namespace {

bool AllGrey(const QImage& Img) {
  for (int y = 0; y < Img.height(); ++y)
    for (int x = 0; x < Img.width(); ++x) {
      const QRgb c = Img.pixel(x, y);
      if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)) return false;
    }
  return true;
}

}  // namespace

TEST_F(PageTest, CanvasGrayScalePageAsCreated) {
  ASSERT_TRUE(Open(QStringLiteral("Gray Scale")));
  auto* s = Component<TPieSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 8);
  EXPECT_TRUE(s->Marks()->Visible());
  TView3DOptions* v = Page->Chart1->View3DOptions();
  EXPECT_EQ(v->Elevation(), 315);
  EXPECT_FALSE(v->Orthogonal());
  EXPECT_EQ(v->Perspective(), 0);
  EXPECT_EQ(v->Rotation(), 360);
  auto* method = Control<QComboBox>("CBMethod");
  ASSERT_NE(method, nullptr);
  EXPECT_EQ(method->currentIndex(), 0);
  EXPECT_EQ(method->count(), 2);
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>("CheckBox2")->isChecked());
  EXPECT_TRUE(AllGrey(ChartPicture(Page->Chart1)));
}

// The panel's colour at a corner of the chart, turned grey by hand: the average of the
// channels, the eye's weights 0.30, 0.59 and 0.11, each inverted as 255 - v.
TEST_F(PageTest, CanvasGrayScaleMethodsAndInversion) {
  ASSERT_TRUE(Open(QStringLiteral("Gray Scale")));
  auto* gray = Control<QCheckBox>("CheckBox1");
  auto* inverted = Control<QCheckBox>("CheckBox2");
  auto* method = Control<QComboBox>("CBMethod");
  ASSERT_TRUE(gray && inverted && method);
  const TColor face = ColorToRGB(Page->Chart1->Color());
  const int r = GetRValue(face), g = GetGValue(face), b = GetBValue(face);
  const int linear = (r + g + b) / 3;
  const int eye = int(std::lround(0.30 * r + 0.59 * g + 0.11 * b));
  const QPoint corner(3, Page->Chart1->Height() - 4);

  Click(gray);
  EXPECT_FALSE(inverted->isEnabled());
  QImage img = ChartPicture(Page->Chart1);
  EXPECT_FALSE(AllGrey(img));  // the pie's colours are back
  EXPECT_EQ(img.pixel(corner), qRgb(r, g, b));
  Click(gray);
  EXPECT_TRUE(inverted->isEnabled());

  const struct {
    int Method;
    bool Inverted;
    int Expected;
  } cases[] = {{0, false, linear}, {1, false, eye}, {0, true, 255 - linear}, {1, true, 255 - eye}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Method << " " << c.Inverted);
    Choose(method, c.Method);
    if (inverted->isChecked() != c.Inverted) Click(inverted);
    img = ChartPicture(Page->Chart1);
    EXPECT_TRUE(AllGrey(img));
    EXPECT_EQ(img.pixel(corner), qRgb(c.Expected, c.Expected, c.Expected));
  }
}
