// The box-plot page: three boxes of the same six samples at 0, 1 and 2, each drawn
// its own way; unchecking "Vertical" lays all three down with the same data.
#include <QCheckBox>

#include "BoxPlot.h"
#include "PageTest.h"

namespace {

// Reads the values in index order up to Count(), so comparing the whole vector checks the number
// of samples and their order together. A series without samples gives an empty vector.
std::vector<double> Samples(TCustomBoxSeries* S) {
  std::vector<double> v;
  for (int t = 0; t < S->Count(); ++t) v.push_back(S->SampleValues()->GetValue(t));
  return v;
}

}  // namespace

TEST_F(PageTest, BoxPlotPageThreeBoxes) {
  ASSERT_TRUE(Open(QStringLiteral("Box-Plot")));
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  // Only what differs from box to box is listed here; the settings shared by all three are
  // literals in the loop below.
  const struct {
    const char* Name;
    double Position;
    TColor Colour, Box;
    TSeriesPointerStyle Mild;
  } boxes[] = {{"Series1", 0, TColor(0x0080FF), clYellow, psRectangle},
               {"Series2", 1, clRed, clRed, psCircle},
               {"Series3", 2, clYellow, clWhite, psCircle}};
  for (const auto& b : boxes) {
    auto* s = Component<TBoxSeries>(b.Name);
    // A failed ASSERT leaves the test at once, so the null pointer is never used in the checks
    // that follow.
    ASSERT_NE(s, nullptr) << b.Name;
    EXPECT_EQ(s->Position(), b.Position);
    EXPECT_EQ(s->SeriesColor(), b.Colour);
    EXPECT_EQ(s->Pointer()->Brush()->Color(), b.Box);
    EXPECT_EQ(s->Pointer()->HorizSize(), 15);
    EXPECT_FALSE(s->Pointer()->Draw3D());
    EXPECT_EQ(s->ExtrOut()->Style(), psStar);
    EXPECT_EQ(s->MildOut()->Style(), b.Mild);
    EXPECT_EQ(s->MedianPen()->Style(), psDot);
    EXPECT_EQ(s->WhiskerLength(), 1.5);
    EXPECT_EQ(Samples(s), (std::vector<double>{3, 6, 8, 15, 19, 21}));
  }
  EXPECT_EQ(Component<TBoxSeries>("Series1")->MildOut()->HorizSize(), 6);
  EXPECT_EQ(Component<TBoxSeries>("Series1")->WhiskerPen()->Color(), clBlue);
}

TEST_F(PageTest, BoxPlotPageVerticalBoxTurnsTheBoxes) {
  ASSERT_TRUE(Open(QStringLiteral("Box-Plot")));
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  for (const char* name : {"Series1", "Series2", "Series3"}) {
    // Looked up afresh by name after the click, since the same name must now give a horizontal
    // series; a pointer taken before the click is not relied on.
    auto* s = Component<THorizBoxSeries>(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->ParentChart(), Page->Chart1);
    EXPECT_EQ(Samples(s), (std::vector<double>{3, 6, 8, 15, 19, 21}));
  }
  EXPECT_EQ(Component<THorizBoxSeries>("Series3")->Position(), 2);
  // Still three: the horizontal boxes take the place of the vertical ones instead of joining them
  // in the chart.
  EXPECT_EQ(Page->Chart1->SeriesCount(), 3);
  // The picture is thrown away; grabbing it makes the chart paint itself with the boxes lying down
  // before they are turned back.
  Page->Chart1->Widget()->grab();
  Click(box);
  for (const char* name : {"Series1", "Series2", "Series3"}) {
    auto* s = Component<TBoxSeries>(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(Samples(s), (std::vector<double>{3, 6, 8, 15, 19, 21}));
  }
  Page->Chart1->Widget()->grab();
}
