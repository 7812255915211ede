// The root mean square page: one level over the source, the square root of the summed
// squares over n - 1 values or, complete, over n; the label follows at once.
#include <QCheckBox>
#include <QLabel>

#include "JovStatFunc.h"
#include "StandardFunctionChecks.h"

namespace {

double HandRMS(const std::vector<double>& V, bool Complete) {
  if (V.size() < 2) return 0;
  double squares = 0;
  for (double v : V) squares += v * v;
  return std::sqrt(squares / double(Complete ? V.size() : V.size() - 1));
}

}  // namespace

TEST_F(PageTest, RootMeanSquarePageShowsTheLevelAndItsValue) {
  ASSERT_TRUE(Open(QStringLiteral("Root Mean Square")));
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 5);
  EXPECT_EQ(Page->ActiveControl(), Page->Chart1->Widget());
  auto* source = Component<TLineSeries>("Series1");
  auto* result = Component<TLineSeries>("Series2");
  auto* function = Component<TRMSFunction>("JovFunction1");
  auto* box = Control<QCheckBox>("CheckBox1");
  auto* value = Control<QLabel>("Label2");
  ASSERT_TRUE(source && result && function && box && value);
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Root Mean Square value: ");
  EXPECT_EQ(box->text(), "&Complete");
  EXPECT_FALSE(source->Pointer()->Visible());
  EXPECT_EQ(result->Title(), "Root Mean Sq.");
  EXPECT_TRUE(result->Pointer()->Visible());
  EXPECT_EQ(result->Pointer()->Style(), psRectangle);
  ASSERT_EQ(source->Count(), 20);

  for (bool complete : {false, true, false}) {
    SCOPED_TRACE(complete ? "complete" : "sample");
    if (box->isChecked() != complete) Click(box);
    EXPECT_EQ(function->Complete(), complete);
    const double rms = HandRMS(YsOf(source), complete);
    const std::vector<double> x = XsOf(source);
    ExpectResultPoints(result, {{*std::min_element(x.begin(), x.end()), rms}, {*std::max_element(x.begin(), x.end()), rms}});
    EXPECT_EQ(value->text(), FormatFloat(QStringLiteral("#.##"), rms));
  }

  // Values of a known result: 3 and 4 give sqrt(25 / 1) = 5 as a sample, sqrt(25 / 2) complete.
  source->Clear();
  source->AddArray({3, 4});
  Click(box);
  EXPECT_TRUE(function->Complete());
  ExpectResultPoints(result, {{0, std::sqrt(12.5)}, {1, std::sqrt(12.5)}});
  EXPECT_EQ(value->text(), "3.54");
  Click(box);
  ExpectResultPoints(result, {{0, 5}, {1, 5}});
  EXPECT_EQ(value->text(), "5");
}

// With no source points there is no level: the label is left empty instead of reading
// a point that is not there.
TEST_F(PageTest, RootMeanSquarePageWithAnEmptySourceShowsNoValue) {
  ASSERT_TRUE(Open(QStringLiteral("Root Mean Square")));
  auto* source = Component<TLineSeries>("Series1");
  auto* result = Component<TLineSeries>("Series2");
  ASSERT_TRUE(source && result);
  source->Clear();
  EXPECT_EQ(result->Count(), 0);
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_EQ(Control<QLabel>("Label2")->text(), "");
}
