// The exponent page: seven powers of ten on the left axis with a format that writes the
// exponent; the box switches the raised exponent, the edit sets the format.
#include <QCheckBox>
#include <QLineEdit>

#include "AxesPageTest.h"
#include "Series.h"

TEST_F(AxesPageTest, AxisExponentPageSwitchesAndFormats) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Exponent super-script")));
  TChart* c = Page->Chart1;
  auto* s = Component<TLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(c->View3D());
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_FALSE(s->Pointer()->Visible());
  ASSERT_EQ(s->Count(), 7);
  double v = 1;
  for (int t = 0; t < 7; ++t, v *= 10) EXPECT_EQ(s->YValues()->GetValue(t), v) << t;
  TChartAxis* left = c->LeftAxis();
  EXPECT_EQ(left->AxisValuesFormat(), "#,# x10E+0");
  EXPECT_TRUE(left->LabelsExponent());
  auto* edit = Control<QLineEdit>("Edit1");
  EXPECT_EQ(edit->text(), "#.0 \"x10\" E+0");

  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_FALSE(left->LabelsExponent());
  Click(box);
  EXPECT_TRUE(left->LabelsExponent());

  // A format of its own for every label; whatever is typed, the chart draws.
  for (const QString& f : {QStringLiteral("0.00E+00"), QStringLiteral("\"x10"), QStringLiteral("E"), QString()}) {
    TypeInto(edit, f);
    EXPECT_EQ(left->AxisValuesFormat(), f);
    EXPECT_FALSE(Picture().isNull()) << f.toStdString();
  }
  TypeInto(edit, QStringLiteral("0.00E+00"));
  EXPECT_EQ(left->LabelText(1000), "1.00E+03");
}
