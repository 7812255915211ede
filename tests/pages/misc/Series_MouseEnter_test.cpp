// The mouse-enter page: the label names the series, the point and its value while the
// mouse is over a point, and empties when it leaves.
#include <QCursor>
#include <QLabel>

#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, MouseEnterPageAsCreated) {
  for (QTreeWidget* tree : {Main->TreeView1, Main->TreeView2}) {
    ASSERT_TRUE(Open(QStringLiteral("OnMouseEnter/Leave events"), tree));
    EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TSeriesMouseEnter"));
    EXPECT_FALSE(Page->Chart1->View3D());
    EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "OnMouseEnter and OnMouseLeave events");
    auto* bars = Component<TBarSeries>("Series1");
    auto* line = Component<TLineSeries>("Series2");
    ASSERT_TRUE(bars && line);
    const QList<double> barValues{1019, 981, 998, 964, 867, 879}, lineValues{645, 731, 654, 742, 817, 701};
    ASSERT_EQ(bars->Count(), 6);
    ASSERT_EQ(line->Count(), 6);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(bars->YValues()->GetValue(i), barValues[i]);
      EXPECT_EQ(line->YValues()->GetValue(i), lineValues[i]);
    }
    EXPECT_EQ(line->LinePen()->Width(), 3);
    EXPECT_EQ(line->Pointer()->Brush()->Color(), clLime);
    EXPECT_TRUE(bool(bars->OnMouseEnter) && bool(line->OnMouseLeave));
    EXPECT_TRUE(Control<QLabel>("Label1")->text().isEmpty());
  }
}
