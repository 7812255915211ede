// The X-and-Y marks page: the mark text event turns only the first blank into a dash.
#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, MarksXYStyleJoinsXAndYWithADash) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Series Marks"), QStringLiteral("XY style")));
  auto* s = Component<TPointSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 6);
  EXPECT_EQ(s->Marks()->Style(), smsXY);
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(Page->Chart1->Legend()->TextStyle(), ltsXAndValue);
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 15);
  EXPECT_FALSE(Page->Panel1->isVisibleTo(Page));
  ASSERT_TRUE(s->OnGetMarkText);
  struct Case {
    const char* In;
    const char* Out;
  };
  for (const Case& c : {Case{"1 23", "1-23"}, Case{"1 2 3", "1-2 3"}, Case{"123", "123"}, Case{"", ""},
                        Case{" 5", "-5"}}) {
    QString text = QString::fromLatin1(c.In);
    s->OnGetMarkText(s, 0, text);
    EXPECT_EQ(text, QString::fromLatin1(c.Out)) << c.In;
  }
  // The mark of point 0 reads X-Y: its X (0 for sample points) and its Y.
  const QString mark = s->GetMarkText(0);
  EXPECT_TRUE(mark.contains(QLatin1Char('-'))) << mark;
  EXPECT_FALSE(mark.contains(QLatin1Char(' '))) << mark;
}
