// The RSI page: the index in the lower chart against the formula worked out here from
// the candles of the upper one, in both styles and at typed periods; the two plots line
// up over the same X range.
#include <QComboBox>

#include "FinancialChecks.h"
#include "JovTools.h"

using namespace FinancialChecks;

// Opens the page once and checks it in stages: the fixed layout, the index as first shown, then a
// chain of changes made through the combo box and the edit. State carries over, so each step
// starts from the style and period the one before left behind. The expected points are worked out
// again from the current candles at each stage, with the last argument of Rsi true for the
// open-close style and false for the close style.
TEST_F(PageTest, RSIFunctionPageFollowsTheStyleAndThePeriod) {
  ASSERT_TRUE(Open(QStringLiteral("RSI")));
  auto* candles = Component<TCandleSeries>("Series1");
  auto* chart2 = Component<TChart>("Chart2");
  auto* line = Component<TLineSeries>("Series2");
  auto* f = Component<TRSIFunction>("JovFunction1");
  ASSERT_TRUE(candles && chart2 && line && f);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "R.S.I. financial function example");
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_EQ(candles->ParentChart(), Page->Chart1);
  EXPECT_EQ(line->ParentChart(), chart2);
  EXPECT_EQ(line->DataSource(), candles);
  EXPECT_EQ(line->SeriesColor(), clBlue);
  EXPECT_FALSE(chart2->Legend()->Visible());
  EXPECT_FALSE(chart2->Title()->Visible());
  EXPECT_FALSE(chart2->View3D());
  EXPECT_FALSE(chart2->LeftAxis()->Automatic());
  EXPECT_EQ(chart2->LeftAxis()->Minimum(), 0);
  EXPECT_EQ(chart2->LeftAxis()->Maximum(), 100);
  EXPECT_EQ(Page->Chart1->LeftAxis()->LabelsSize(), 30);
  EXPECT_EQ(chart2->LeftAxis()->LabelsSize(), 30);
  EXPECT_EQ(chart2->BottomAxis()->Minimum(), candles->XValues()->MinValue());
  EXPECT_EQ(chart2->BottomAxis()->Maximum(), candles->XValues()->MaxValue());
  // Below the upper chart, the same width.
  QWidget* upper = Page->Chart1->Widget();
  QWidget* lower = chart2->Widget();
  EXPECT_GE(lower->y(), upper->y() + upper->height());
  EXPECT_EQ(lower->width(), upper->width());
  const struct {
    const char* Name;
    double Value;
    TColor Color;
  } levels[] = {{"ChartTool1", 20, TColor(4227327)}, {"ChartTool2", 80, TColor(4227072)}};
  for (const auto& l : levels) {
    auto* tool = Component<TColorLineTool>(l.Name);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->Axis(), chart2->LeftAxis());
    EXPECT_EQ(tool->Value(), l.Value);
    EXPECT_EQ(tool->Pen()->Color(), l.Color);
  }
  EXPECT_EQ(candles->Count(), 50);
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(f->Style(), rsiOpenClose);
  ExpectPoints(line, Rsi(PricesOf(candles), 10, true));

  auto* edit = Control<QLineEdit>("Edit1");
  const struct {
    int Style;
    int Period;
  } steps[] = {{1, 10}, {1, 3}, {0, 3}, {0, 50}, {1, 1}, {1, 24}};
  // From style 0 and period 10 the steps change the style alone, the period alone, the style back,
  // the period to 50 (as many as there are candles), both at once, and the period again.
  for (const auto& s : steps) {
    SCOPED_TRACE(QStringLiteral("style %1 period %2").arg(s.Style).arg(s.Period).toStdString());
    // A control that already holds the wanted value is left alone, so a step such as {1, 10} shows
    // that the style change by itself recalculates the line.
    if (combo->currentIndex() != s.Style) Choose(combo, s.Style);
    if (edit->text() != QString::number(s.Period)) TypeInto(edit, QString::number(s.Period));
    EXPECT_EQ(f->Style(), s.Style == 0 ? rsiOpenClose : rsiClose);
    EXPECT_EQ(f->Period(), s.Period);
    ExpectPoints(line, Rsi(PricesOf(candles), s.Period, s.Style == 0));
  }
  // No control is touched here: the new candles alone must trigger the recalculation, with style 1
  // and period 24 still set by the last step.
  candles->FillSampleValues(80);
  ExpectPoints(line, Rsi(PricesOf(candles), 24, false));
}
