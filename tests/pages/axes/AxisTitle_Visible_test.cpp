// The axis title page: "Temperature" in bold, spaced and shadowed, beside the left axis;
// the box hides it (the chart's rectangle then reaches further left), the edit renames it.
#include <QCheckBox>
#include <QLineEdit>

#include "AxesPageTest.h"
#include "Series.h"

TEST_F(AxesPageTest, AxisTitleVisiblePageShowsHidesAndRenamesTheTitle) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Visible property")));
  TChart* c = Page->Chart1;
  auto* s = Component<TPointSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(c->View3D());
  EXPECT_EQ(s->Count(), 15);
  TChartAxisTitle* title = c->LeftAxis()->Title();
  EXPECT_EQ(title->Caption(), "Temperature");
  EXPECT_TRUE(title->Visible());
  EXPECT_TRUE(title->Font()->Style() & fsBold);
  EXPECT_EQ(title->Font()->Height(), -15);
  EXPECT_EQ(title->Font()->InterCharSize(), 6);
  ASSERT_TRUE(title->Font()->HasShadow());
  EXPECT_EQ(title->Font()->Shadow()->Color(), clWhite);
  EXPECT_EQ(title->Font()->Shadow()->HorizSize(), 1);
  EXPECT_EQ(title->Font()->Shadow()->VertSize(), 1);
  auto* edit = Control<QLineEdit>("Edit1");
  EXPECT_EQ(edit->text(), "Temperature");

  const int withTitle = c->ChartRect().Left;
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(title->Visible());
  Picture();
  EXPECT_LT(c->ChartRect().Left, withTitle);
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(title->Visible());

  TypeInto(edit, QStringLiteral("Celsius"));
  EXPECT_EQ(title->Caption(), "Celsius");
  // An empty caption leaves no room for the title.
  TypeInto(edit, QString());
  EXPECT_EQ(title->Caption(), "");
  c->Widget()->grab();
  EXPECT_LT(c->ChartRect().Left, withTitle);
}
