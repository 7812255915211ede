// The shape text alignment page: three rectangles with their texts at the bottom, the
// centre and the top; the radio group puts all three texts at one place.
#include <QGroupBox>
#include <QRadioButton>

#include "JovShape.h"
#include "PageTest.h"

namespace {

// The middle row of the pixels inside the shape (its border left out) that are drawn
// in the text's black.
double TextRow(const QImage& Image, const TRect& R) {
  double sum = 0;
  int count = 0;
  for (int y = R.Top + 3; y < R.Bottom - 3; ++y)
    for (int x = R.Left + 3; x < R.Right - 3; ++x)
      if (Image.pixel(x, y) == qRgb(0, 0, 0)) {
        sum += y;
        ++count;
      }
  return count ? sum / count : -1;
}

}  // namespace

TEST_F(PageTest, ShapeVertAlignPageRadioGroupAlignsAllThreeTexts) {
  ASSERT_TRUE(Open(QStringLiteral("Vertical text align")));
  TCustomChart* c = Page->Chart1;
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->BottomAxis()->AutomaticMaximum());
  EXPECT_TRUE(c->BottomAxis()->AutomaticMinimum());
  EXPECT_EQ(c->BottomAxis()->Maximum(), 100);
  TChartShape* shapes[3] = {Component<TChartShape>("Series1"), Component<TChartShape>("Series2"),
                            Component<TChartShape>("Series3")};
  ASSERT_TRUE(shapes[0] && shapes[1] && shapes[2]);
  const TJovVertAlign first[3] = {vaBottom, vaCenter, vaTop};
  const char* firstText[3] = {"Text at bottom", "Text at center", "Text at top"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(shapes[i]->Style(), chasRectangle);
    EXPECT_NE(shapes[i]->Brush()->Style(), bsSolid);
    EXPECT_TRUE(shapes[i]->Font()->Style().testFlag(fsBold));
    EXPECT_GT(shapes[i]->Font()->Shadow()->HorizSize(), 0);
    EXPECT_EQ(shapes[i]->VertAlign(), first[i]);
    EXPECT_EQ(shapes[i]->Text()->Strings(0), firstText[i]);
  }
  auto* group = Control<QGroupBox>("RadioGroup1");
  EXPECT_EQ(group->title(), "&Vertical Align:");
  QRadioButton* items[3];
  for (int i = 0; i < 3; ++i) {
    items[i] = Control<QRadioButton>(QStringLiteral("RadioGroup1Item%1").arg(i).toLatin1());
    ASSERT_NE(items[i], nullptr);
    EXPECT_FALSE(items[i]->isChecked());
  }
  EXPECT_EQ(items[0]->text(), "&Top");
  EXPECT_EQ(items[1]->text(), "&Center");
  EXPECT_EQ(items[2]->text(), "&Bottom");

  const TJovVertAlign aligns[3] = {vaTop, vaCenter, vaBottom};
  const char* texts[3] = {"Text at Top", "Text at Center", "Text at Bottom"};
  double rows[3];
  QWidget* chart = c->Widget();
  // The pattern's lines are black too: the middle shape goes solid to find its text.
  shapes[1]->Brush()->SetStyle(bsSolid);
  for (int item : {2, 0, 1}) {
    Click(items[item]);
    EXPECT_TRUE(items[item]->isChecked());
    const QImage image = chart->grab().toImage();
    for (TChartShape* shape : shapes) {
      EXPECT_EQ(shape->VertAlign(), aligns[item]) << item;
      ASSERT_EQ(shape->Text()->Count(), 1);
      EXPECT_EQ(shape->Text()->Strings(0), texts[item]);
    }
    rows[item] = TextRow(image, shapes[1]->ShapeBounds());
    EXPECT_GT(rows[item], 0) << item;
  }
  // Top above centre above bottom; the centre in the middle third of the shape.
  const TRect r = shapes[1]->ShapeBounds();
  EXPECT_LT(rows[0], rows[1]);
  EXPECT_LT(rows[1], rows[2]);
  EXPECT_LT(rows[0], r.Top + r.Height() / 3.0);
  EXPECT_GT(rows[2], r.Bottom - r.Height() / 3.0);
  EXPECT_NEAR(rows[1], (r.Top + r.Bottom) / 2.0, r.Height() / 6.0);
}
