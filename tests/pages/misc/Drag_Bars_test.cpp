// The dragging page: a bar dragged with the mouse changes its value by the distance moved
// in the axis' units, and the trend line follows; a press off the bars drags nothing; the
// bar style and colour controls.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "JovCommander.h"
#include "JovCurvFit.h"
#include "PageTest.h"
#include "Series.h"

namespace {

// Drags bars with mouse events sent to the chart's widget and compares the result with values
// worked out independently from the axis scale and a least-squares fit. The accessors look their
// components up by name on the opened form at each call, so a test has to open the page before
// using them. The trend check reads the bars' current values, which lets it run both on the fresh
// page and after each drag. The last test works through the page's own controls instead of the
// mouse on the chart.
class DragBarsTest : public PageTest {
 protected:
  TForm* OpenPage() { return OpenForm<TForm>(QStringLiteral("Dragging Bars")); }
  TChart* Chart() const { return Component<TChart>("Chart1"); }
  TBarSeries* Bars() const { return Component<TBarSeries>("Series2"); }
  TLineSeries* Trend() const { return Component<TLineSeries>("Series1"); }
  // The least-squares line through the bars, at X.
  static double TrendAt(const TChartSeries* S, double X) {
    const int n = S->Count();
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < n; ++i) {
      const double x = S->XValues()->GetValue(i), y = S->YValues()->GetValue(i);
      sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    // Slope first, then the intercept plus slope times X. Points (0,1), (1,3), (2,5) give sums 3,
    // 9, 5 and 13, so b = (39 - 27) / (15 - 9) = 2 and the intercept is (9 - 6) / 3 = 1. The
    // divisor is zero unless at least two X values differ.
    const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return (sy - b * sx) / n + b * X;
  }
  void ExpectTrendFollows() {
    TLineSeries* t = Trend();
    // Without this an empty trend would pass, as the loop would compare nothing. A failure here
    // leaves only this helper; the calling test goes on.
    ASSERT_GT(t->Count(), 1);
    for (int i = 0; i < t->Count(); ++i)
      EXPECT_NEAR(t->YValues()->GetValue(i), TrendAt(Bars(), t->XValues()->GetValue(i)), 1e-6) << i;
  }
};

}  // namespace

TEST_F(DragBarsTest, AsCreated) {
  ASSERT_NE(OpenPage(), nullptr);
  EXPECT_EQ(Form->metaObject()->className(), QByteArray("Pages::TDragBarForm"));
  TChart* chart = Chart();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Drag the Pyramids...");
  EXPECT_EQ(chart->Foot()->Text()->Text().trimmed(), "Red Line is a Trend Function.");
  EXPECT_FALSE(chart->Legend()->Visible());
  EXPECT_FALSE(chart->Zoom()->Allow());
  EXPECT_EQ(chart->AllowPanning(), pmNone);
  EXPECT_EQ(chart->Chart3DPercent(), 25);
  EXPECT_EQ(Form->ActiveControl(), chart->Widget());
  auto* commander = Form->findChild<TJovCommander*>(QStringLiteral("JovCommander1"));
  ASSERT_NE(commander, nullptr);
  EXPECT_EQ(commander->Panel(), chart);
  EXPECT_LT(commander->geometry().bottom(), chart->Widget()->geometry().top());
  TBarSeries* bars = Bars();
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->Count(), 7);
  EXPECT_EQ(bars->BarStyle(), bsPyramid);
  EXPECT_EQ(bars->BarWidthPercent(), 80);
  EXPECT_EQ(bars->SeriesColor(), TColor(16711808));
  EXPECT_EQ(Trend()->DataSource(), bars);
  EXPECT_TRUE(qobject_cast<TTrendFunction*>(Trend()->FunctionType()));
  EXPECT_EQ(Trend()->LinePen()->Style(), psDot);
  EXPECT_EQ(Trend()->LinePen()->Color(), clWhite);
  // The trend must already fit the bars before anything is dragged.
  ExpectTrendFollows();
  auto* group = Form->findChild<QGroupBox*>(QStringLiteral("RadioGroup1"));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->title(), "&Bar Style:");
  EXPECT_EQ(group->findChildren<QRadioButton*>().size(), 8);
  EXPECT_FALSE(Form->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());
}

TEST_F(DragBarsTest, DraggingABarMovesItsValueByTheDistanceAndTheTrendFollows) {
  ASSERT_NE(OpenPage(), nullptr);
  TChart* chart = Chart();
  TBarSeries* bars = Bars();
  QWidget* w = chart->Widget();
  w->grab();
  // The middle, first and last of the seven bars, moved both up and down.
  struct {
    int Bar, Dy;  // pixels, up is negative
  } const drags[] = {{3, -30}, {0, 25}, {6, -12}};
  for (const auto& d : drags) {
    // Painted again on each pass, because the previous drag changed a value and the positions
    // below must match the current picture.
    w->grab();
    // A point of the bar, the nearest to its middle.
    const QPoint middle(bars->XScreenPos(d.Bar), (bars->YScreenPos(d.Bar) + chart->ChartRect().Bottom) / 2);
    // Stays at -1 when no pixel hits the bar, which the assertion after the scan catches.
    QPoint at(-1, -1);
    int best = 1 << 30;
    // A pyramid does not fill its rectangle, so the scan asks the series itself which pixels
    // belong to the bar.
    for (int y = 0; y < w->height(); ++y)
      for (int x = 0; x < w->width(); ++x)
        if (bars->Clicked(x, y) == d.Bar && (QPoint(x, y) - middle).manhattanLength() < best)
          at = QPoint(x, y), best = (at - middle).manhattanLength();
    ASSERT_GE(at.x(), 0) << d.Bar;
    EXPECT_LT(best, 40) << d.Bar << ": " << at.x() << "," << at.y() << " middle " << middle.x() << "," << middle.y();
    const TChartAxis* axis = chart->LeftAxis();
    // The value moved: the pixels moved in the axis' units, up the scale for up.
    const double perPixel = (axis->WorkMaximum - axis->WorkMinimum) / (axis->EndPixel - axis->StartPixel);
    // Worked out before the press, while value and scale are still the old ones. With 200 units
    // over 100 pixels, perPixel is 2: a Dy of -30 adds 60 and a Dy of 25 takes off 50.
    const double expected = bars->YValues()->GetValue(d.Bar) - d.Dy * perPixel;
    const QList<double> others = [&] {
      QList<double> v;
      for (int i = 0; i < bars->Count(); ++i) v << bars->YValues()->GetValue(i);
      return v;
    }();
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseMove(w, at + QPoint(0, d.Dy));
    QTest::mouseRelease(w, Qt::LeftButton, {}, at + QPoint(0, d.Dy));
    // The tolerance is a millionth of a pixel's worth, so a drag that is one pixel out fails.
    EXPECT_NEAR(bars->YValues()->GetValue(d.Bar), expected, perPixel * 1e-6) << d.Bar;
    for (int i = 0; i < bars->Count(); ++i)
      if (i != d.Bar) EXPECT_EQ(bars->YValues()->GetValue(i), others[i]) << i;
    ExpectTrendFollows();
    // After the release, moving drags nothing.
    QTest::mouseMove(w, at + QPoint(0, d.Dy - 20));
    // The pointer has gone 20 pixels further up with no button held; a drag still running would
    // have added 20 * perPixel.
    EXPECT_NEAR(bars->YValues()->GetValue(d.Bar), expected, perPixel * 1e-6) << d.Bar;
  }

  // A press off every bar starts no drag.
  const QList<double> before = [&] {
    QList<double> v;
    for (int i = 0; i < bars->Count(); ++i) v << bars->YValues()->GetValue(i);
    return v;
  }();
  const QPoint off(chart->ChartRect().Left + 2, chart->ChartRect().Top + 2);
  // Proves that the point misses the bars; otherwise the unchanged values below would say nothing
  // about a press off them.
  ASSERT_EQ(bars->Clicked(off.x(), off.y()), -1);
  QTest::mousePress(w, Qt::LeftButton, {}, off);
  QTest::mouseMove(w, off + QPoint(0, 40));
  QTest::mouseRelease(w, Qt::LeftButton, {}, off + QPoint(0, 40));
  for (int i = 0; i < bars->Count(); ++i) EXPECT_EQ(bars->YValues()->GetValue(i), before[i]) << i;
}

TEST_F(DragBarsTest, StyleButtonsAndColoursBox) {
  ASSERT_NE(OpenPage(), nullptr);
  TBarSeries* bars = Bars();
  auto* group = Form->findChild<QGroupBox*>(QStringLiteral("RadioGroup1"));
  ASSERT_NE(group, nullptr);
  auto radio = [&](const QString& Caption) {
    for (QRadioButton* r : group->findChildren<QRadioButton*>())
      if (r->text() == Caption) return r;
    // A caption that matches no button gives null, which the loop below asserts on before
    // clicking.
    return static_cast<QRadioButton*>(nullptr);
  };
  // The page opens with the pyramid style, so that entry comes last: each click then has to change
  // the style to pass.
  struct {
    const char* Caption;
    TBarStyle Style;
  } const styles[] = {{"Cone", bsCone},         {"Bar", bsRectangle},  {"Inv. Pyram", bsInvPyramid},
                      {"Cylinder", bsCilinder}, {"Ellipse", bsEllipse}, {"Arrow", bsArrow},
                      {"Gradient", bsRectGradient}, {"Pyramid", bsPyramid}};
  for (const auto& s : styles) {
    QRadioButton* r = radio(QString::fromLatin1(s.Caption));
    ASSERT_NE(r, nullptr) << s.Caption;
    QTest::mouseClick(r, Qt::LeftButton);
    EXPECT_EQ(bars->BarStyle(), s.Style) << s.Caption;
  }
  auto* box = Form->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "&Colors");
  Click(box);
  EXPECT_TRUE(bars->ColorEachPoint());
  Click(box);
  EXPECT_FALSE(bars->ColorEachPoint());
}
