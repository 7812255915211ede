// The chart list box page: the six series of the 3D chart listed in their order, the
// tool bar rotating; a click on a row's check box hides its series, and the four boxes
// at the top hide the parts of the rows.
#include <QCheckBox>

#include "ComponentPageTest.h"
#include "JovChartListBox.h"
#include "JovCommander.h"
#include "Series.h"

// Checks the chart and its list against one table of expected series, then drives the list with
// real mouse clicks and the page's boxes. Each change is made and undone, so every step starts
// with all series active and all row parts shown.
TEST_F(ComponentPageTest, ChartListBoxDemoListsTheSixSeries) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Chart ListBox"), "Pages::TListBoxForm"), 1);
  ASSERT_TRUE(Form);
  auto* list = Control<TChartListBox>("ChartListBox1");
  auto* chart = Component<TChart>("Chart1");
  auto* bar = Control<TJovCommander>("JovCommander1");
  ASSERT_TRUE(list && chart && bar);
  Form->grab();
  EXPECT_FALSE(chart->Title()->Visible());
  EXPECT_EQ(chart->Chart3DPercent(), 60);
  EXPECT_EQ(chart->View3DOptions()->Elevation(), 346);
  EXPECT_EQ(chart->View3DOptions()->Rotation(), 329);
  EXPECT_EQ(chart->View3DOptions()->Perspective(), 35);
  EXPECT_EQ(chart->View3DOptions()->Zoom(), 72);
  struct TRow {
    const char* Name;
    const QMetaObject* Class;
    int Count;
  };
  // Rows stand in chart order, not name order: index 0 is Series3 and index 3 is Series1. The
  // class is compared by meta-object, so a derived class would fail too.
  const TRow rows[] = {{"Series3", &TPointSeries::staticMetaObject, 10}, {"Series6", &TLineSeries::staticMetaObject, 20},
                       {"Series7", &TLineSeries::staticMetaObject, 20},  {"Series1", &TLineSeries::staticMetaObject, 20},
                       {"Series2", &TBarSeries::staticMetaObject, 6},    {"Series4", &TFastLineSeries::staticMetaObject, 20}};
  // Both counts must hold before the loop, which indexes chart, list and table together up to 5.
  ASSERT_EQ(chart->SeriesCount(), 6);
  ASSERT_EQ(list->count(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(chart->Series(i)->Name(), rows[i].Name);
    EXPECT_EQ(chart->Series(i)->metaObject(), rows[i].Class);
    EXPECT_EQ(chart->Series(i)->Count(), rows[i].Count);
    EXPECT_EQ(list->SeriesAt(i), chart->Series(i));
  }
  ASSERT_NE(bar->ButtonRotate(), nullptr);
  EXPECT_TRUE(bar->ButtonRotate()->Down());
  EXPECT_EQ(bar->Panel(), chart);

  const QRect r = list->visualItemRect(list->item(0));
  // The middle of the check section in row 0: a section starting at 4 and 20 wide gives x = 14.
  // Item rectangles are in viewport coordinates, so the clicks go to the viewport.
  const QPoint check(list->SectionLeft(TChartListBox::lbsCheck) + list->SectionWidth(TChartListBox::lbsCheck) / 2,
                     r.center().y());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, check);
  EXPECT_FALSE(chart->Series(0)->Active());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, check);
  EXPECT_TRUE(chart->Series(0)->Active());

  struct TBox {
    const char* Name;
    std::function<bool()> Shown;
  };
  // Each getter reads the list when called, so the same entry serves before and after a click.
  const TBox boxes[] = {{"CheckBox1", [&] { return list->ShowActiveCheck(); }},
                        {"CheckBox2", [&] { return list->ShowSeriesColor(); }},
                        {"CheckBox3", [&] { return list->ShowSeriesIcon(); }},
                        {"CheckBox4", [&] { return list->ShowSeriesTitle(); }}};
  for (const TBox& b : boxes) {
    // Names the box in any failure message, since all four share these lines.
    SCOPED_TRACE(b.Name);
    auto* box = Control<QCheckBox>(b.Name);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    Click(box);
    EXPECT_FALSE(b.Shown());
    Click(box);
    EXPECT_TRUE(b.Shown());
  }
}
