// The drawing events page: the yellow ellipse lands where the chosen event stands in the
// drawing order. Before the chart, the legend and the axes' labels cover it; before the
// axes it covers the legend and the labels cover it; before the series it covers the
// labels and the bars cover it; after the chart it covers the bars too.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "MiscPageTest.h"
#include "Series.h"

namespace {

const QRgb Yellow = qRgb(255, 255, 0);

struct TCovered {
  int Legend = 0, LegendYellow = 0;  // pixels inside the legend box, of them yellow
  int Labels = 0, LabelsYellow = 0;  // pixels of the strip of the bottom axis' labels
  int Bars = 0, BarsYellow = 0;      // the middles of the bars
};

}  // namespace

TEST_F(MiscPageTest, BeforeDrawPageEllipseLandsAtTheChosenStepOfTheDrawing) {
  ASSERT_TRUE(Open(QStringLiteral("OnBeforeDrawChart")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TChartBeforeDraw"));
  TChart* chart = Page->Chart1;
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 6);
  EXPECT_TRUE(s->Marks()->Visible());
  auto* group = Control<QGroupBox>("RadioGroup1");
  const QList<QRadioButton*> radios = group->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 4);
  const QStringList captions = {"Before Chart", "Before Axes", "Before Series", "After Chart"};
  for (QRadioButton* r : radios) EXPECT_TRUE(captions.contains(r->text())) << r->text();
  auto radio = [&](const QString& Caption) {
    for (QRadioButton* r : radios)
      if (r->text() == Caption) return r;
    return static_cast<QRadioButton*>(nullptr);
  };
  EXPECT_TRUE(radio("Before Chart")->isChecked());

  // Well inside the ellipse from (10, 10) to (width - 10, height - 10), off its dotted edge.
  const int w = chart->Width(), h = chart->Height();
  const double cx = w / 2.0, cy = h / 2.0, rx = (w - 20) / 2.0, ry = (h - 20) / 2.0;
  auto inside = [&](int x, int y) {
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v < 0.9 * 0.9;
  };
  auto look = [&]() {
    const QImage img = Picture().convertToFormat(QImage::Format_RGB32);
    TCovered c;
    const TRect& legend = chart->Legend()->ShapeRect();
    for (int y = legend.Top + 3; y < legend.Bottom - 3; ++y)
      for (int x = legend.Left + 3; x < legend.Right - 3; ++x)
        if (inside(x, y)) ++c.Legend, c.LegendYellow += img.pixel(x, y) == Yellow;
    const TRect& r = chart->ChartRect();
    for (int y = r.Bottom + 4; y < r.Bottom + 16; ++y)
      for (int x = r.Left; x <= r.Right; ++x)
        if (inside(x, y)) ++c.Labels, c.LabelsYellow += img.pixel(x, y) == Yellow;
    const int zero = s->YValueToScreen(0);
    for (int i = 0; i < s->Count(); ++i) {
      const int x = s->XScreenPos(i), y = (s->YScreenPos(i) + zero) / 2;
      if (inside(x, y)) ++c.Bars, c.BarsYellow += img.pixel(x, y) == Yellow;
    }
    return c;
  };

  struct {
    const char* Caption;
    bool LegendCovered, LabelsCovered, BarsCovered;  // covered by the ellipse
  } const steps[] = {{"Before Axes", true, false, false},
                     {"Before Series", true, true, false},
                     {"After Chart", true, true, true},
                     {"Before Chart", false, false, false}};
  for (const auto& step : steps) {
    QTest::mouseClick(radio(step.Caption), Qt::LeftButton);
    ASSERT_TRUE(radio(step.Caption)->isChecked());
    const TCovered c = look();
    ASSERT_GT(c.Legend, 50) << step.Caption;
    ASSERT_GT(c.Labels, 50) << step.Caption;
    ASSERT_GE(c.Bars, 4) << step.Caption;
    if (step.LegendCovered)
      EXPECT_EQ(c.LegendYellow, c.Legend) << step.Caption;
    else
      EXPECT_EQ(c.LegendYellow, 0) << step.Caption;
    if (step.LabelsCovered)
      EXPECT_EQ(c.LabelsYellow, c.Labels) << step.Caption;
    else
      EXPECT_LT(c.LabelsYellow, c.Labels) << step.Caption;
    if (step.BarsCovered)
      EXPECT_EQ(c.BarsYellow, c.Bars) << step.Caption;
    else
      EXPECT_EQ(c.BarsYellow, 0) << step.Caption;
  }
}
