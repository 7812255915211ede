// The pie slices tool driven by real mouse moves: slices switched on and off, the
// step-wise explosion that never stores a negative amount, and the focus outline.
#include "JovPieTool.h"

#include <QColor>
#include <cmath>

#include "JovQenCo.h"
#include "ToolChart.h"

namespace {

struct TPieToolTest : ToolChart {
  TPieSeries* P = nullptr;
  TPieTool* Tool = nullptr;
  void SetUp() override {
    ToolChart::SetUp();
    Series->SetActive(false);
    P = new TPieSeries(nullptr);
    Chart->AddSeries(P);
    P->SetCircled(true);
    // Four equal slices of distinct colours.
    P->Add(1, "a", clRed);
    P->Add(1, "b", clGreen);
    P->Add(1, "c", clBlue);
    P->Add(1, "d", clYellow);
    Tool = new TPieTool(nullptr);
    Tool->SetSeries(P);
    Chart->Tools()->AddTool(Tool);
    LayOut();
  }
  // A point half way out in the middle of slice I.
  QPoint InSlice(int I) {
    const TPieAngle& a = P->Angles()[size_t(I)];
    int x, y;
    P->AngleToPoint(a.MidAngle, P->XRadius / 2.0, P->YRadius / 2.0, x, y);
    return QPoint(x, y);
  }
  QPoint OnEdge(int I, double Fraction) {
    const TPieAngle& a = P->Angles()[size_t(I)];
    int x, y;
    P->AngleToPoint(a.MidAngle, P->XRadius * Fraction, P->YRadius * Fraction, x, y);
    return QPoint(x, y);
  }
};

TEST_F(TPieToolTest, ExplodeSwitchesSlicesOnAndOffWithoutNegativeAmounts) {
  Tool->SetStyle(ptExplode);
  P->ExplodedSlices()->SetAmount(3, 10);
  QList<int> seen;
  int draws = Draws;
  Move(InSlice(2));
  EXPECT_EQ(Tool->Slice(), 2);
  EXPECT_EQ(P->ExplodedSlices()->GetAmount(2), 40);
  EXPECT_GE(Draws - draws, 20);  // shown at every step
  draws = Draws;
  Move(InSlice(2) + QPoint(2, 1));  // the same slice: nothing
  EXPECT_EQ(Draws, draws);
  EXPECT_EQ(Tool->Slice(), 2);
  // From 2 to 3: 2 back in place, 3 out; 3 returns to its own 10 afterwards.
  Move(InSlice(3));
  EXPECT_EQ(Tool->Slice(), 3);
  EXPECT_EQ(P->ExplodedSlices()->GetAmount(2), 0);
  EXPECT_EQ(P->ExplodedSlices()->GetAmount(3), 40);
  Move(QPoint(2, 2));  // off the pie
  EXPECT_EQ(Tool->Slice(), -1);
  EXPECT_EQ(P->ExplodedSlices()->GetAmount(3), 10);
  for (int a : P->ExplodedSlices()->Items()) EXPECT_GE(a, 0);
  // The exploded slice is drawn moved out: its colour lies beyond the pie's radius.
  Move(InSlice(1));
  const QImage img = LayOut();
  const QPoint out = OnEdge(1, 1.15);
  EXPECT_EQ(img.pixel(out), QRgbOf(clGreen));
}

TEST_F(TPieToolTest, FocusOutlinesTheSliceUnderTheMouse) {
  Tool->Pen()->SetColor(clBlack);
  EXPECT_EQ(Tool->Pen()->Width(), 4);
  EXPECT_EQ(Tool->Style(), ptFocus);
  Move(InSlice(0));
  EXPECT_EQ(Tool->Slice(), 0);
  QImage img = LayOut();
  // The rim of slice 0 is black, the rim of slice 2 keeps its colour.
  const QPoint rim0 = OnEdge(0, 1.0), rim2 = OnEdge(2, 0.97);
  EXPECT_EQ(img.pixel(rim0), QRgbOf(clBlack));
  EXPECT_EQ(img.pixel(rim2), QRgbOf(clBlue));
  Move(InSlice(2));
  img = LayOut();
  EXPECT_NE(img.pixel(OnEdge(0, 0.97)), QRgbOf(clBlack));
  EXPECT_EQ(img.pixel(OnEdge(2, 1.0)), QRgbOf(clBlack));
  // A pen of the slice's own colour turns black or white.
  Tool->Pen()->SetColor(clBlue);
  img = LayOut();
  EXPECT_EQ(img.pixel(OnEdge(2, 1.0)), QRgbOf(clBlack));
  EXPECT_EQ(TPieTool::ToolDescription(), "Pie Slices");
  EXPECT_EQ(ToolTypeDescription(&TPieTool::staticMetaObject), "Pie Slices");
}

TEST_F(TPieToolTest, WithoutAPieNothingHappens) {
  Tool->SetSeries(Series);
  EXPECT_EQ(Tool->Pie(), nullptr);
  Move(InSlice(1));
  EXPECT_EQ(Tool->Slice(), -1);
}

// The outline leaves the picture with the slice: moving to another slice or off the pie
// shows what a fresh drawing shows.
TEST_F(TPieToolTest, TheFocusOutlineGoesWithItsSlice) {
  Tool->Pen()->SetColor(clFuchsia);
  const QImage plain = LayOut();
  auto fuchsia = [](const QImage& I) {
    int n = 0;
    for (int y = 0; y < I.height(); ++y)
      for (int x = 0; x < I.width(); ++x) n += I.pixel(x, y) == QRgbOf(clFuchsia);
    return n;
  };
  Move(QPoint(5, 5));  // a move elsewhere first: the same place twice sends no move
  Move(InSlice(1));
  ASSERT_EQ(Tool->Slice(), 1);
  const QImage one = Shown();
  EXPECT_GT(fuchsia(one), 0);
  Move(InSlice(3));
  ASSERT_EQ(Tool->Slice(), 3);
  const QImage three = Shown();
  EXPECT_GT(fuchsia(three), 0);
  EXPECT_NE(three, one);
  EXPECT_EQ(three, LayOut());
  Move(QPoint(3, 3));
  ASSERT_EQ(Tool->Slice(), -1);
  const QImage off = Shown();
  EXPECT_EQ(fuchsia(off), 0);
  EXPECT_EQ(off, plain);
}

}  // namespace
