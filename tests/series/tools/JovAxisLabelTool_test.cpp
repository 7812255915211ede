// The axis-label tool: labels as thousands and millions, through the chart's label
// event, for its own axis only.
#include "JovAxisLabelTool.h"
#include "SysUtils.h"
#include "ToolChart.h"

namespace {

using AxisLabelTool = ToolChart;

TEST_F(AxisLabelTool, ShortensLabelsOfItsAxis) {
  auto* t = new TAxisLabelTool(nullptr);
  // Setting the axis is enough to connect the tool to the chart's event; it is not added to the
  // chart's tools here.
  t->SetAxis(Chart->LeftAxis());
  ASSERT_TRUE(bool(Chart->OnGetAxisLabel));
  // Separators are dropped before dividing, so 1,500 gives 1.5K. 99999 is still counted in
  // thousands and rounds from 99.999 to 100K, while 400000 already counts as 0.4M. Negative
  // numbers, values below 1000 and text that is no number stay as they are.
  struct {
    const char* In;
    const char* Out;
  } cases[] = {{"1,500", "1.5K"}, {"400000", "0.4M"}, {"999", "999"}, {"-5000", "-5000"},
               {"12/25/2026", "12/25/2026"}, {"1,000", "1K"}, {"2,500,000", "2.5M"}, {"99999", "100K"}};
  for (const auto& c : cases) {
    QString s = QString::fromLatin1(c.In);
    Chart->OnGetAxisLabel(Chart->LeftAxis(), nullptr, -1, s);
    EXPECT_EQ(s, QString::fromLatin1(c.Out)) << c.In;
  }
  QString other = QStringLiteral("5000");
  Chart->OnGetAxisLabel(Chart->BottomAxis(), nullptr, -1, other);
  EXPECT_EQ(other, "5000");
  t->SetThousandText(QStringLiteral(" thousand"));
  QString s = QStringLiteral("2000");
  Chart->OnGetAxisLabel(Chart->LeftAxis(), nullptr, -1, s);
  EXPECT_EQ(s, "2 thousand");
  t->SetActive(false);
  s = QStringLiteral("2000");
  Chart->OnGetAxisLabel(Chart->LeftAxis(), nullptr, -1, s);
  EXPECT_EQ(s, "2000");
}

TEST_F(AxisLabelTool, ReplacesTheChartsHandlerAndReformatsDrawnLabels) {
  int own = 0;
  // Set before the tool takes the axis, so a count of 0 after the layout shows that this handler
  // was replaced and not chained.
  Chart->OnGetAxisLabel = [&](TChartAxis*, TChartSeries*, int, QString&) { ++own; };
  Chart->LeftAxis()->SetRange(0, 5000);
  Chart->LeftAxis()->SetIncrement(1000);
  auto* t = new TAxisLabelTool(nullptr);
  t->SetAxis(Chart->LeftAxis());
  LayOut();
  EXPECT_EQ(own, 0);
  EXPECT_EQ(Chart->LeftAxis()->LabelText(3000), "3K");
  EXPECT_EQ(Chart->LeftAxis()->LabelText(500), "500");
}

}  // namespace
