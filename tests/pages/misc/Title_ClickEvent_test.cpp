// The title click page: a click on each of the four titles shows its text in the strip;
// the hand cursor shows over them and the default one elsewhere.
#include <QLabel>

#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, TitleClickShowsTheTextAndTheHandCursor) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Titles and Footers"), QStringLiteral("Click event")));
  TChart* chart = Page->Chart1;
  auto* s = Component<TPieSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 6);
  auto* caption = Control<QLabel>("PanelCaption");
  QWidget* w = chart->Widget();
  struct Case {
    TChartTitle* Title;
    const char* Text;
  };
  for (const Case& c : {Case{chart->Title(), "This is the Title"}, Case{chart->Foot(), "This is the foot"},
                        Case{chart->SubTitle(), "This is the subtitle"},
                        Case{chart->SubFoot(), "This is the subfoot"}}) {
    // Near the left end: the pie, seen tilted, reaches over the middle of the sub-title.
    const QRect r = c.Title->ShapeRect().ToQRect();
    const QPoint centre(r.left() + 3, r.center().y());
    ASSERT_FALSE(c.Title->ShapeRect().IsEmpty()) << c.Text;
    QTest::mouseMove(w, centre);
    EXPECT_EQ(chart->Cursor(), crHandPoint) << c.Text;
    EXPECT_EQ(chart->OriginalCursor(), crHandPoint) << c.Text;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(caption->text(), QString::fromLatin1(c.Text));
  }
  // Over the pie and over the empty background: the default cursor again.
  for (QPoint p : {chart->ChartRect().ToQRect().center(), QPoint(3, w->height() / 2)}) {
    QTest::mouseMove(w, p);
    EXPECT_EQ(chart->Cursor(), crDefault) << p.x() << "," << p.y();
    EXPECT_EQ(chart->OriginalCursor(), crDefault);
  }
}
