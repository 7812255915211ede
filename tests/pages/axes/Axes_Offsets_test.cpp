// The offsets page: a thick red line whose bottom axis keeps 4 pixels free at each end;
// the up-downs set the offsets of the chosen axis, negative ones pull the line beyond
// the axis ends; a word or a value out of range is refused.
#include <QComboBox>
#include <QLineEdit>

#include "AxesPageTest.h"
#include "JovPenDlg.h"
#include "Series.h"

TEST_F(AxesPageTest, AxesOffsetsPageKeepsFourPixelsFree) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Min and Max Offsets")));
  TChart* c = Page->Chart1;
  auto* s = Component<TFastLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_EQ(s->SeriesColor(), clRed);
  EXPECT_EQ(s->LinePen()->Width(), 3);
  EXPECT_EQ(s->Count(), 20);
  EXPECT_TRUE(c->BottomAxis()->Grid()->SmallDots());
  EXPECT_EQ(c->BottomAxis()->MinimumOffset(), 4);
  EXPECT_EQ(c->BottomAxis()->MaximumOffset(), 4);
  auto* ud1 = Control<TJovUpDown>("UpDown1");
  auto* ud2 = Control<TJovUpDown>("UpDown2");
  EXPECT_EQ(ud1->minimum(), -400);
  EXPECT_EQ(ud1->maximum(), 400);
  EXPECT_EQ(ud2->minimum(), -400);
  EXPECT_EQ(ud2->maximum(), 400);
  EXPECT_EQ(Control<QLineEdit>("Edit1")->text(), "4");
  EXPECT_EQ(Control<QLineEdit>("Edit2")->text(), "4");
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentIndex(), 0);
  // The first and last points stand inside the ends of the chart's rectangle.
  const TRect r = c->ChartRect();
  EXPECT_GE(s->XScreenPos(0), r.Left + 4);
  EXPECT_LE(s->XScreenPos(19), r.Right - 4);
}

TEST_F(AxesPageTest, AxesOffsetsPageSetsTheChosenAxis) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Min and Max Offsets")));
  TChart* c = Page->Chart1;
  auto* s = Component<TFastLineSeries>("Series1");
  auto* combo = Control<QComboBox>("ComboBox1");
  auto* edit1 = Control<QLineEdit>("Edit1");
  auto* edit2 = Control<QLineEdit>("Edit2");

  // The bottom axis: negative offsets put the end points outside the rectangle.
  Choose(combo, 1);
  EXPECT_EQ(edit1->text(), "4");
  const int first = s->XScreenPos(0), last = s->XScreenPos(19);
  TypeInto(edit1, QStringLiteral("-20"));
  TypeInto(edit2, QStringLiteral("-30"));
  EXPECT_EQ(c->BottomAxis()->MinimumOffset(), -20);
  EXPECT_EQ(c->BottomAxis()->MaximumOffset(), -30);
  c->Widget()->grab();
  const TRect r = c->ChartRect();
  // The ends move by the change of their offsets: 24 and 34 pixels outwards.
  EXPECT_EQ(s->XScreenPos(0), first - 24);
  EXPECT_EQ(s->XScreenPos(19), last + 34);
  EXPECT_LT(s->XScreenPos(0), r.Left);
  EXPECT_GT(s->XScreenPos(19), r.Right);

  // The left axis shows and takes its own offsets; the bottom axis keeps its own.
  Choose(combo, 0);
  const double top = s->YValues()->MaxValue();
  const int topPixel = c->LeftAxis()->ValueToPixel(top);
  EXPECT_EQ(edit1->text(), "0");
  EXPECT_EQ(edit2->text(), "0");
  TypeInto(edit2, QStringLiteral("25"));
  EXPECT_EQ(c->LeftAxis()->MaximumOffset(), 25);
  EXPECT_EQ(c->LeftAxis()->MinimumOffset(), 0);
  EXPECT_EQ(c->BottomAxis()->MaximumOffset(), -30);
  c->Widget()->grab();
  EXPECT_EQ(c->LeftAxis()->ValueToPixel(top), topPixel + 25);

  const QStringList messages = MessagesShownBy([&] {
    TypeInto(edit1, QStringLiteral("wide"));
    TypeInto(edit1, QStringLiteral("401"));
  });
  EXPECT_EQ(messages, (QStringList{"'wide' is not a valid integer value.", "Value must be between -400 and 400."}));
  EXPECT_EQ(c->LeftAxis()->MinimumOffset(), 0);
  EXPECT_EQ(edit1->text(), "0");
}
