// The axes page: the line on the bottom and left axes of a 3D chart; the boxes switch
// the axes, their grids, the depth axis, the drawing order and 3D; the combo boxes move
// the series to other axes; "Edit..." opens the editor on the left axis.
#include <QCheckBox>
#include <QComboBox>

#include "AxesPageTest.h"
#include "Series.h"

TEST_F(AxesPageTest, ChartAxesPageOpensAsCreated) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Axes")));
  TChart* c = Page->Chart1;
  auto* s = Component<TLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(c->View3D());
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_EQ(s->SeriesColor(), clRed);
  EXPECT_FALSE(s->Pointer()->Visible());
  EXPECT_EQ(s->Count(), 10);
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentText(), "Bottom");
  EXPECT_EQ(Control<QComboBox>("ComboBox2")->currentText(), "Left");
  EXPECT_EQ(s->HorizAxis(), aBottomAxis);
  EXPECT_EQ(s->VertAxis(), aLeftAxis);
  for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox5", "CheckBox6"})
    EXPECT_TRUE(Control<QCheckBox>(name)->isChecked()) << name;
  EXPECT_FALSE(Control<QCheckBox>("CheckBox4")->isChecked());
  EXPECT_FALSE(c->DepthAxis()->Visible());
}

TEST_F(AxesPageTest, ChartAxesPageBoxesSwitchTheAxes) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Axes")));
  TChart* c = Page->Chart1;
  auto* grid = Control<QCheckBox>("CheckBox2");
  auto* behind = Control<QCheckBox>("CheckBox5");

  // Unchecking the grid hides the grid of every axis and disables "Behind".
  Click(grid);
  for (int t = 0; t < c->Axes()->Count(); ++t) EXPECT_FALSE(c->Axes()->Items(t)->Grid()->Visible()) << t;
  EXPECT_FALSE(behind->isEnabled());
  Click(grid);
  for (int t = 0; t < c->Axes()->Count(); ++t) EXPECT_TRUE(c->Axes()->Items(t)->Grid()->Visible()) << t;
  EXPECT_TRUE(behind->isEnabled());

  Click(Control<QCheckBox>("CheckBox4"));
  EXPECT_TRUE(c->DepthAxis()->Visible());
  EXPECT_TRUE(c->IsAxisVisible(c->DepthAxis()));
  EXPECT_EQ(c->MarginRight(), 15);
  Click(Control<QCheckBox>("CheckBox4"));
  EXPECT_FALSE(c->DepthAxis()->Visible());
  EXPECT_EQ(c->MarginRight(), 3);

  Click(behind);
  EXPECT_FALSE(c->AxisBehind());
  Click(Control<QCheckBox>("CheckBox6"));
  EXPECT_FALSE(c->View3D());
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(c->AxisVisible());
  EXPECT_FALSE(c->IsAxisVisible(c->LeftAxis()));
}

TEST_F(AxesPageTest, ChartAxesPageCombosMoveTheSeries) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Axes")));
  TChart* c = Page->Chart1;
  auto* s = Component<TLineSeries>("Series1");
  auto* horiz = Control<QComboBox>("ComboBox1");
  auto* vert = Control<QComboBox>("ComboBox2");
  const struct {
    int Item;
    THorizAxis Horiz;
    TVertAxis Vert;
    TChartAxis* H;
    TChartAxis* V;
  } Cases[] = {{0, aTopAxis, aLeftAxis, c->TopAxis(), c->LeftAxis()},
               {2, aBothHorizAxis, aBothVertAxis, c->BottomAxis(), c->LeftAxis()},
               {1, aBottomAxis, aRightAxis, c->BottomAxis(), c->RightAxis()}};
  for (const auto& k : Cases) {
    Choose(horiz, k.Item);
    Choose(vert, k.Vert == aRightAxis ? 1 : k.Vert == aBothVertAxis ? 2 : 0);
    EXPECT_EQ(s->HorizAxis(), k.Horiz) << k.Item;
    EXPECT_EQ(s->VertAxis(), k.Vert) << k.Item;
    EXPECT_EQ(s->GetHorizAxis(), k.H) << k.Item;
    EXPECT_EQ(s->GetVertAxis(), k.V) << k.Item;
  }
  // On the top axis, the line's points stand where the top axis puts their X values.
  Choose(horiz, 0);
  Page->Chart1->Widget()->grab();
  EXPECT_EQ(s->XScreenPos(3), c->TopAxis()->ValueToPixel(s->XValues()->GetValue(3)));
}

TEST_F(AxesPageTest, ChartAxesPageEditsTheLeftAxis) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Axes")));
  int count = 0;
  TChartAxis* axis = AxisEditorOpenedBy([&] { Click(Control<QPushButton>("Button1")); }, &count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(axis, Page->Chart1->LeftAxis());
}
