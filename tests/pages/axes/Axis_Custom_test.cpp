// The custom axes page: four custom axes split the chart in quarters; each series is
// drawn inside the part of the chart that its axes cover; the box hides the custom axes
// and "Edit..." opens the editor on the first one.
#include <QCheckBox>

#include "AxesPageTest.h"
#include "Series.h"

namespace {

// The pixel rectangle the series' points fill.
QRect PointsBox(TChartSeries* S) {
  // The rectangle starts null, and uniting a null QRect with another gives the other, so the first
  // point sets the box alone. One-pixel squares make the edges the points' own pixels: points at
  // (10, 20) and (30, 5) give left 10, top 5, right 30, bottom 20. A series without points returns
  // the null rectangle.
  QRect r;
  for (int t = 0; t < S->Count(); ++t) r |= QRect(S->XScreenPos(t), S->YScreenPos(t), 1, 1);
  return r;
}

}  // namespace

TEST_F(AxesPageTest, AxisCustomPageHoldsFourCustomAxes) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Custom")));
  TChart* c = Page->Chart1;
  EXPECT_FALSE(c->View3D());
  TChartCustomAxes* axes = c->CustomAxes();
  // Fatal on a mismatch, because the loop below indexes items 0 to 3.
  ASSERT_EQ(axes->Count(), 4);
  const struct {
    bool Horizontal, OtherSide, Grid;
    TColor Labels;
    double Start, Position;
  } Want[] = {{false, false, true, clGreen, 50, 0},
              {true, false, true, clRed, 0, 50},
              {true, false, false, clYellow, 55, 0},
              {false, true, false, clYellow, 50, 0}};
  for (int t = 0; t < 4; ++t) {
    TChartAxis* a = axes->Items(t);
    EXPECT_EQ(a->Horizontal(), Want[t].Horizontal) << t;
    EXPECT_EQ(a->OtherSide(), Want[t].OtherSide) << t;
    EXPECT_EQ(a->Grid()->Visible(), Want[t].Grid) << t;
    EXPECT_EQ(a->LabelsFont()->Color(), Want[t].Labels) << t;
    EXPECT_EQ(a->StartPosition(), Want[t].Start) << t;
    EXPECT_EQ(a->PositionPercent(), Want[t].Position) << t;
  }
  // The standard axes stop at 50 percent, where custom axes 0 and 3 start. Vertical percentages
  // run from the top, so the left axis keeps the upper half.
  EXPECT_EQ(c->BottomAxis()->EndPosition(), 50);
  EXPECT_FALSE(c->BottomAxis()->Grid()->Visible());
  EXPECT_EQ(c->BottomAxis()->LabelsFont()->Color(), clGreen);
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 50);
  EXPECT_EQ(c->LeftAxis()->LabelsFont()->Color(), clRed);

  auto* s1 = Component<TLineSeries>("Series1");
  auto* s2 = Component<TLineSeries>("Series2");
  auto* s3 = Component<TLineSeries>("Series3");
  for (TLineSeries* s : {s1, s2, s3}) EXPECT_EQ(s->Count(), 20);
  EXPECT_EQ(s1->SeriesColor(), clRed);
  EXPECT_EQ(s2->SeriesColor(), clGreen);
  EXPECT_EQ(s3->SeriesColor(), clYellow);
  // The pairing decides which quarter each series fills, so the pixel checks below rest on it:
  // series 1 mixes custom axis 1 with the left axis, series 2 the bottom axis with custom axis 0,
  // and series 3 uses custom axes only.
  EXPECT_EQ(s1->GetHorizAxis(), axes->Items(1));
  EXPECT_EQ(s1->GetVertAxis(), c->LeftAxis());
  EXPECT_EQ(s2->GetHorizAxis(), c->BottomAxis());
  EXPECT_EQ(s2->GetVertAxis(), axes->Items(0));
  EXPECT_EQ(s3->GetHorizAxis(), axes->Items(2));
  EXPECT_EQ(s3->GetVertAxis(), axes->Items(3));

  // The halves and the 55 percent the axes name, in pixels of the chart's rectangle.
  const TRect r = c->ChartRect();
  const int midY = (r.Top + r.Bottom) / 2;
  const int midX = (r.Left + r.Right) / 2;
  // Multiplied before dividing, since 55 / 100 alone is 0 in integers; a width of 400 gives 220
  // pixels from the left.
  const int x55 = r.Left + (r.Right - r.Left) * 55 / 100;
  const QRect b1 = PointsBox(s1), b2 = PointsBox(s2), b3 = PointsBox(s3);
  // One pixel of slack here and below absorbs rounding to whole pixels.
  EXPECT_LE(b1.bottom(), midY + 1) << "left axis: upper half";
  EXPECT_GE(b2.top(), midY - 1) << "custom axis 0: lower half";
  EXPECT_LE(b2.right(), midX + 1) << "bottom axis: left half";
  EXPECT_GE(b3.top(), midY - 1) << "custom axis 3: lower half";
  EXPECT_GE(b3.left(), x55 - 1) << "custom axis 2: from 55 percent";
  // An axis confined to half the width would fail this: at 400 pixels the points must span more
  // than 360.
  EXPECT_GT(b1.width(), (r.Right - r.Left) * 9 / 10) << "custom axis 1: the whole width";
}

TEST_F(AxesPageTest, AxisCustomPageBoxHidesTheCustomAxes) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Persistent custom axes")));
  TChart* c = Page->Chart1;
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  // Hiding leaves the axes in the collection, so the same four indexes still work when the second
  // click shows them again.
  for (int t = 0; t < 4; ++t) EXPECT_FALSE(c->CustomAxes()->Items(t)->Visible()) << t;
  EXPECT_TRUE(c->LeftAxis()->Visible());
  Click(box);
  for (int t = 0; t < 4; ++t) EXPECT_TRUE(c->CustomAxes()->Items(t)->Visible()) << t;
}

TEST_F(AxesPageTest, AxisCustomPageEditsTheFirstCustomAxisElseTheLeftAxis) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Custom")));
  TChart* c = Page->Chart1;
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(AxisEditorOpenedBy([&] { Click(button); }), c->CustomAxes()->Items(0));
  // With the collection empty there is no item 0 to edit, and the same button must fall back to
  // the left axis.
  c->CustomAxes()->Clear();
  EXPECT_EQ(AxisEditorOpenedBy([&] { Click(button); }), c->LeftAxis());
}
