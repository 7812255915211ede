// The average and null points page: the label and the result line take the null point
// "Three" in as a zero, or leave it out when "Include &NULLS" is unchecked.
#include <QLabel>

#include "StandardFunctionChecks.h"

TEST_F(PageTest, AverageNullsPageCountsTheNullPointOnlyWhenIncluded) {
  ASSERT_TRUE(Open(QStringLiteral("Average and Nulls")));
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Average function and NULL points.");
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 5);
  auto* source = Component<TBarSeries>("Series1");
  auto* result = Component<TLineSeries>("Series2");
  auto* function = Component<TAverageJovFunction>("JovFunction1");
  auto* box = Control<QCheckBox>("CheckBox1");
  auto* label = Control<QLabel>("LabelAverage");
  ASSERT_TRUE(source && result && function && box && label);
  EXPECT_EQ(box->text(), "Include &NULLS");
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Average is: ");
  EXPECT_EQ(result->SeriesColor(), clLime);
  EXPECT_FALSE(result->Pointer()->Visible());
  EXPECT_EQ(result->DataSource(), source);
  EXPECT_EQ(result->FunctionType(), function);
  EXPECT_EQ(source->Marks()->Style(), smsValue);

  // The source: 10, 20, null, 40, 50 labelled One to Five.
  ASSERT_EQ(source->Count(), 5);
  const QStringList labels = {"One", "Two", "Three", "Four", "Five"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(source->GetLabel(i), labels.at(i));
    EXPECT_EQ(source->IsNull(i), i == 2) << i;
  }
  EXPECT_EQ(source->YValues()->Value[2], 0);

  // Nulls in: (10 + 20 + 0 + 40 + 50) / 5 = 24, one level over the five bars (X 0 to 4),
  // unbroken across the null bar: the line has no null point of its own.
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(function->IncludeNulls());
  EXPECT_EQ(label->text(), "120 / 5 = 24");
  ExpectResultPoints(result, {{0, 24}, {4, 24}});

  // Nulls out: 120 / 4 = 30.
  Click(box);
  EXPECT_FALSE(function->IncludeNulls());
  EXPECT_EQ(label->text(), "120 / 4 = 30");
  ExpectResultPoints(result, {{0, 30}, {4, 30}});

  Click(box);
  EXPECT_TRUE(function->IncludeNulls());
  EXPECT_EQ(label->text(), "120 / 5 = 24");
  ExpectResultPoints(result, {{0, 24}, {4, 24}});
}

// Over windows of two points with the nulls left out, the window of the null alone
// has no value to average; the function gives 0 there, and the line keeps the point.
TEST_F(PageTest, AverageNullsPageWindowsLeaveTheNullOut) {
  ASSERT_TRUE(Open(QStringLiteral("Average and Nulls")));
  auto* source = Component<TBarSeries>("Series1");
  auto* result = Component<TLineSeries>("Series2");
  auto* function = Component<TAverageJovFunction>("JovFunction1");
  ASSERT_TRUE(source && result && function);
  // 10, 20, null, 40, 50 and a sixth point 60: windows {10, 20}, {null, 40}, {50, 60}.
  source->Add(60, QStringLiteral("Six"), clRed);
  function->SetPeriod(2);
  ExpectResultPoints(result, {{0.5, 15}, {2.5, 20}, {4.5, 55}});
  Click(Control<QCheckBox>("CheckBox1"));
  ExpectResultPoints(result, {{0.5, 15}, {2.5, 40}, {4.5, 55}});
  EXPECT_EQ(Control<QLabel>("LabelAverage")->text(), "180 / 5 = 36");
}

// With every point null and the nulls left out nothing is counted: the label says so
// instead of dividing 0 by 0, and the line lies at 0.
TEST_F(PageTest, AverageNullsPageWithNothingCountedShowsNoQuotient) {
  ASSERT_TRUE(Open(QStringLiteral("Average and Nulls")));
  auto* source = Component<TBarSeries>("Series1");
  auto* result = Component<TLineSeries>("Series2");
  ASSERT_TRUE(source && result);
  source->BeginBatch();
  for (int i = 0; i < source->Count(); ++i) source->SetNull(i);
  source->EndBatch();
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_EQ(Control<QLabel>("LabelAverage")->text(), "0 / 0 = ?");
  ExpectResultPoints(result, {{0, 0}, {4, 0}});
}
