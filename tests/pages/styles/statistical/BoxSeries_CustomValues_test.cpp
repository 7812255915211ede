// The custom box values page: the labels show the median and fences the last drawing
// used: computed from the eight samples, or the program's own once the box is checked.
#include <QCheckBox>
#include <QLabel>

#include "BoxPlot.h"
#include "PageTest.h"

TEST_F(PageTest, BoxCustomValuesPageLabelsFollowTheDrawing) {
  ASSERT_TRUE(Open(QStringLiteral("Custom values"), Main->TreeView1));
  auto* s = Component<TBoxSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_EQ(s->Count(), 8);
  EXPECT_FALSE(s->UseCustomValues());
  EXPECT_EQ(s->Pointer()->Brush()->Color(), clWhite);
  EXPECT_EQ(s->Pointer()->HorizSize(), 15);
  EXPECT_EQ(s->MedianPen()->Style(), psDot);
  auto* median = Control<QLabel>("Label1");
  auto* inner = Control<QLabel>("Label2");
  auto* outer = Control<QLabel>("Label3");
  Page->Chart1->Invalidate();
  Page->Chart1->Widget()->grab();
  // Eight samples: the median halfway between the fourth and fifth, 18.5 and 18.6.
  EXPECT_EQ(median->text(), "Median = 18.55");
  const QString computedInner = inner->text(), computedOuter = outer->text();
  EXPECT_TRUE(computedInner.startsWith("Inner Fences = [")) << computedInner.toStdString();

  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_TRUE(s->UseCustomValues());
  Page->Chart1->Widget()->grab();
  EXPECT_EQ(median->text(), "Median = 15.00");
  EXPECT_EQ(inner->text(), "Inner Fences = [12.00 ; 18.00]");
  EXPECT_EQ(outer->text(), "Outer Fences = [10.00 ; 20.00]");
  EXPECT_EQ(s->Quartile1, 13);
  EXPECT_EQ(s->Quartile3, 17);

  Click(box);
  EXPECT_FALSE(s->UseCustomValues());
  Page->Chart1->Widget()->grab();
  EXPECT_EQ(median->text(), "Median = 18.55");
  EXPECT_EQ(inner->text(), computedInner);
  EXPECT_EQ(outer->text(), computedOuter);
}
