// The multiple-legend page: two bar series of 4 points; after the chart is drawn a second
// legend, 125 pixels from the top, lists the green series; the chart's legend is left as
// it was (listing the red series, automatic place), and drawing it twice does not make the
// chart paint again and again.
#include <QCheckBox>

#include "MiscPageTest.h"
#include "Series.h"

namespace {
// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  int Count = 0;
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) ++Count;
    return QObject::eventFilter(Watched, Event);
  }
};
}  // namespace

TEST_F(MiscPageTest, LegendMultiDrawsASecondLegend) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Multiple Legends")));
  auto* s1 = Component<TBarSeries>("Series1");
  auto* s2 = Component<TBarSeries>("Series2");
  ASSERT_TRUE(s1 && s2);
  EXPECT_EQ(s1->Count(), 4);
  EXPECT_EQ(s2->Count(), 4);
  TCustomChart* chart = Page->Chart1;
  TChartLegend* legend = chart->Legend();
  EXPECT_EQ(legend->LegendStyle(), lsValues);

  QImage img = Picture();
  EXPECT_EQ(legend->Series(), s1);
  EXPECT_FALSE(legend->CustomPosition());
  // Right of the plot, green symbols only in the second legend, from 125 pixels down.
  const int right = chart->ChartRect().Right + 2;
  const QRect side(right, 0, img.width() - right, img.height());
  const QRect below(right, 125, img.width() - right, img.height() - 125);
  EXPECT_GT(CountColor(img, below, qRgb(0, 128, 0)), 20);
  EXPECT_EQ(CountColor(img, side, qRgb(0, 128, 0)), CountColor(img, below, qRgb(0, 128, 0)));
  EXPECT_GT(CountColor(img, side, qRgb(255, 0, 0)), 20);

  // Shown once, the page does not keep painting.
  PaintCounter counter;
  chart->Widget()->installEventFilter(&counter);
  chart->Widget()->update();
  QTest::qWait(300);
  chart->Widget()->removeEventFilter(&counter);
  EXPECT_LE(counter.Count, 2);

  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  img = Picture();
  EXPECT_EQ(CountColor(img, side, qRgb(0, 128, 0)), 0);
  EXPECT_GT(CountColor(img, side, qRgb(255, 0, 0)), 20);
  EXPECT_EQ(legend->Series(), s1);
}
