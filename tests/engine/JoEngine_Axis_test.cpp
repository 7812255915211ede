// Axis scales: defaults and stored tests, Assign, value-to-pixel and back (linear,
// inverted, logarithmic, clamped, zero range), pixel margins, ranges and scrolling,
// the setters' messages, the automatic increment for numbers and dates, and label
// texts under number and date formats.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "JoEngine.h"
#include "JovConst.h"
#include "TestUtil.h"

namespace {

// These tests drive an axis through its setters and its public working fields, then compare
// conversions, steps, texts and messages with values worked out by hand. An axis holds two layers
// of limits: the stored Minimum and Maximum, and the working scale with its pixel fields, which
// the conversions use. RefreshMinMax fills the working limits from the stored ones or from the
// series, and RecalcScale has to run after the working fields change and before a conversion.
// Plain tests pass this null panel, while those that need series, dates, component state or the
// axes list use the fixture's chart.
TCustomAxisPanel* const NoChart = nullptr;

// Fixed working scale Min..Max over the pixels Start..End, without a chart.
void SetScale(TChartAxis& A, double Min, double Max, int Start, int End) {
  // SetRange also switches the automatic limits off, so RefreshMinMax takes Min and Max as they
  // are instead of asking for series.
  A.SetRange(Min, Max);
  A.RefreshMinMax();
  A.StartPixel = Start;
  A.EndPixel = End;
  // The length is the plain difference, without one added: 100..600 is 500 pixels, so a range of
  // 100 gets exactly 5 pixels per unit.
  A.AxisLength = End - Start;
  A.CenterPixel = (Start + End) / 2;
  // This comes last because the scale is derived from the limits and pixels set above.
  A.RecalcScale();
}

// The axis panel with its component state open to the tests.
struct TTestPanel : TCustomAxisPanel {
  using TComponent::ExcludeState;
  using TComponent::IncludeState;
  using TCustomAxisPanel::TCustomAxisPanel;
};

struct TPanelFixture : ::testing::Test {
  std::unique_ptr<TTestPanel> Chart{new TTestPanel(nullptr)};
  // A series of the chart on the bottom and left axes, owned by the chart.
  TChartSeries* AddSeries() {
    // The series has no owner component, so the chart's list is what leads to its release in
    // TearDown.
    auto* s = new TChartSeries(nullptr);
    Chart->AddSeries(s);
    return s;
  }
  // TearDown runs before the fixture's members are destroyed, so the chart still exists while its
  // series are freed.
  void TearDown() override { Chart->FreeAllSeries(nullptr); }
};

// Runs Call and hands back the text of an AxisException. Another exception type passes through and
// fails the test, and a call that throws nothing yields a marker text, so the comparison shows
// plainly what happened.
template <class F>
QString MessageOf(F&& Call) {
  try {
    Call();
  } catch (const AxisException& E) {
    return E.Message();
  }
  return QStringLiteral("<no exception>");
}

}  // namespace

// ---- Defaults, stored tests and Assign ----

TEST(AxisDefaults, FreshAxisStoresNothingAndKeepsThePartsDefaults) {
  TChartAxis A(NoChart);
  EXPECT_TRUE(A.Automatic());
  EXPECT_TRUE(A.AutomaticMinimum());
  EXPECT_TRUE(A.AutomaticMaximum());
  EXPECT_EQ(A.LabelsSeparation(), 10);
  EXPECT_TRUE(A.LabelsOnAxis());
  EXPECT_TRUE(A.TickOnLabelsOnly());
  EXPECT_TRUE(A.RoundFirstLabel());
  EXPECT_EQ(A.TickLength(), 4);
  EXPECT_EQ(A.MinorTickLength(), 2);
  EXPECT_EQ(A.MinorTickCount(), 3);
  EXPECT_EQ(A.LogarithmicBase(), 10);
  EXPECT_EQ(A.EndPosition(), 100);
  EXPECT_EQ(A.AxisValuesFormat(), QStringLiteral("#,##0.###"));
  EXPECT_TRUE(A.Labels());
  EXPECT_TRUE(A.LabelsFormat()->Transparent());
  EXPECT_FALSE(A.MinorGrid()->Visible());
  EXPECT_TRUE(A.Grid()->Visible());
  const QMetaObject* mo = A.metaObject();
  // Starting at propertyOffset limits the loop to the properties the axis class declares itself,
  // leaving inherited ones out.
  for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
    const QMetaProperty p = mo->property(i);
    // Pointers to parts such as the grid have no simple default to compare; the parts' own values
    // are checked separately.
    if (p.metaType().flags() & QMetaType::PointerToQObject) continue;
    EXPECT_FALSE(IsPropertyStored(&A, p)) << p.name();
  }
  // The depth axis starts hidden, so here it is Visible = true that departs from the default and
  // gets stored.
  TChartDepthAxis D(NoChart);
  EXPECT_FALSE(D.Visible());
  EXPECT_TRUE(D.IsDepthAxis());
  EXPECT_FALSE(IsPropertyStored(&D, "Visible"));
  D.SetVisible(true);
  EXPECT_TRUE(IsPropertyStored(&D, "Visible"));
}

TEST(AxisDefaults, LimitsAreStoredOnlyWhenNotAutomatic) {
  TChartAxis A(NoChart);
  // A maximum set while the limit is automatic is kept but not stored, since the data decides it.
  A.SetMaximum(50);
  EXPECT_FALSE(IsPropertyStored(&A, "Maximum"));
  // One fixed limit is enough to turn Automatic off, yet only that limit becomes stored.
  A.SetAutomaticMaximum(false);
  EXPECT_FALSE(A.Automatic());
  EXPECT_TRUE(IsPropertyStored(&A, "Maximum"));
  EXPECT_FALSE(IsPropertyStored(&A, "Minimum"));
  A.SetAutomaticMaximum(true);
  EXPECT_TRUE(A.Automatic());  // the other one is still automatic
  A.SetAutomatic(false);
  EXPECT_FALSE(A.AutomaticMinimum());
  EXPECT_FALSE(A.AutomaticMaximum());
  // Angles are brought into the range of a full turn: -90 + 360 = 270.
  A.SetLabelsAngle(-90);
  EXPECT_EQ(A.LabelsAngle(), 270);
  A.SetLogarithmicBase(2);
  EXPECT_TRUE(IsPropertyStored(&A, "LogarithmicBase"));
  A.SetAxisValuesFormat(QStringLiteral("0.00"));
  EXPECT_TRUE(IsPropertyStored(&A, "AxisValuesFormat"));
}

TEST_F(TPanelFixture, StandardAxesStoreSidesOnlyForCustomAxes) {
  TChartAxis* top = Chart->TopAxis();
  // The top axis differs from a fresh axis in its side and depth position, but those are its own
  // defaults, so nothing is stored for it.
  EXPECT_TRUE(top->OtherSide());
  EXPECT_FALSE(IsPropertyStored(top, "OtherSide"));
  EXPECT_FALSE(IsPropertyStored(top, "Horizontal"));
  EXPECT_FALSE(IsPropertyStored(top, "ZPosition"));
  EXPECT_EQ(top->ZPosition(), 100);
  EXPECT_EQ(top->Grid()->ZPosition(), 100);
  EXPECT_FALSE(IsPropertyStored(top->Grid(), "ZPosition"));
  top->Grid()->SetZPosition(50);
  EXPECT_TRUE(IsPropertyStored(top->Grid(), "ZPosition"));
  // The same holds for the left title: 90 degrees is its default, not a change made by the user.
  EXPECT_EQ(Chart->LeftAxis()->Title()->Angle(), 90);
  EXPECT_FALSE(IsPropertyStored(Chart->LeftAxis()->Title(), "Angle"));
  EXPECT_EQ(Chart->Axes()->Count(), 5);
  // A custom axis joins the same list as the five standard ones and learns its chart from the
  // collection. Deleting it is enough to take it out of the list again.
  auto* custom = static_cast<TChartAxis*>(Chart->CustomAxes()->Add());
  EXPECT_EQ(Chart->Axes()->Count(), 6);
  EXPECT_EQ(custom->ParentChart(), Chart.get());
  custom->SetHorizontal(true);
  EXPECT_TRUE(IsPropertyStored(custom, "Horizontal"));
  delete custom;
  EXPECT_EQ(Chart->Axes()->Count(), 5);
}

TEST(AxisAssign, CopiesEveryPublishedValueAndTheCustomLabels) {
  TChartAxis A(NoChart), B(NoChart);
  // A property that Assign skipped shows up only if its value here differs from a fresh axis, for
  // example a tick length of 7 against 4.
  A.SetRange(-3, 7);
  A.SetIncrement(2.5);
  A.SetInverted(true);
  A.SetLogarithmicBase(3);
  A.SetLabelsAngle(90);
  A.SetLabelsSeparation(25);
  A.SetLabelStyle(talMark);
  A.SetLabelsAlign(alOpposite);
  A.SetDateTimeFormat(QStringLiteral("yyyy"));
  A.SetAxisValuesFormat(QStringLiteral("0.0"));
  A.SetStartPosition(10);
  A.SetEndPosition(90);
  A.SetPositionPercent(5);
  A.SetPositionUnits(muPixels);
  A.SetMinorTickCount(4);
  A.SetTickLength(7);
  A.SetTitleSize(11);
  A.SetHorizontal(true);
  A.SetOtherSide(true);
  A.SetZPosition(30);
  A.SetGridCentered(true);
  A.Grid()->SetZPosition(40);
  A.Title()->SetCaption(QStringLiteral("Time"));
  A.Items()->Add(5, QStringLiteral("five"));
  B.Assign(&A);
  const QMetaObject* mo = A.metaObject();
  // Going through the meta-object compares newly declared properties too, but such a property also
  // needs a non-default value above for a missed copy to be noticed.
  for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
    const QMetaProperty p = mo->property(i);
    // Each axis has its own parts, so the pointers differ by design; their contents are compared
    // after the loop.
    if (p.metaType().flags() & QMetaType::PointerToQObject) continue;
    EXPECT_EQ(p.read(&A), p.read(&B)) << p.name();
  }
  EXPECT_EQ(B.Grid()->ZPosition(), 40);
  EXPECT_EQ(B.Title()->Caption(), QStringLiteral("Time"));
  ASSERT_EQ(B.Items()->Count(), 1);
  EXPECT_EQ(B.Items()->Items(0)->Text(), QStringLiteral("five"));
}

// ---- Value to pixel and back ----

TEST(AxisMapping, LinearHorizontalAndVerticalNormalAndInverted) {
  struct Case {
    bool Horizontal, Inverted;
    // With 5 pixels per unit, 25 lies 125 pixels from the minimum's end. That end is the left for
    // a horizontal axis (100 + 125 = 225) and the bottom for a vertical one (600 - 125 = 475);
    // inverting swaps the ends.
    int Pixel25;
  } cases[] = {{true, false, 225}, {false, false, 475}, {true, true, 475}, {false, true, 225}};
  for (const Case& c : cases) {
    TChartAxis A(NoChart);
    A.SetHorizontal(c.Horizontal);
    A.SetInverted(c.Inverted);
    SetScale(A, 0, 100, 100, 600);
    EXPECT_EQ(A.ValueToPixel(25), c.Pixel25) << c.Horizontal << c.Inverted;
    for (double v : {0.0, 12.6, 25.0, 50.0, 99.8, 100.0}) {
      const int p = A.ValueToPixel(v);
      // Rounding to a whole pixel can lose half a pixel, which is 0.1 at 5 pixels per unit.
      EXPECT_NEAR(A.PixelToValue(p), v, 0.1 + 1e-9) << v;
    }
    EXPECT_EQ(A.SizeInPixels(10), 50);
    // A negative size gives no pixels rather than a negative length.
    EXPECT_EQ(A.SizeInPixels(-10), 0);
  }
}

TEST(AxisMapping, LogarithmicRoundTripsAndEnds) {
  struct Case {
    bool Horizontal, Inverted;
    // 1..1000 is three decades over 300 pixels, so each decade takes 100. Zero and negative values
    // have no logarithm and land on the minimum's end, which is 0 or 300 depending on direction.
    int P10, P100, PZero;
  } cases[] = {{true, false, 100, 200, 0},
               {false, false, 200, 100, 300},
               {true, true, 200, 100, 300},
               {false, true, 100, 200, 0}};
  for (const Case& c : cases) {
    TChartAxis A(NoChart);
    A.SetHorizontal(c.Horizontal);
    A.SetInverted(c.Inverted);
    SetScale(A, 1, 1000, 0, 300);
    // The limits must already be in place, because the setter checks them before it accepts the
    // logarithmic scale.
    A.SetLogarithmic(true);
    EXPECT_EQ(A.ValueToPixel(10), c.P10);
    EXPECT_EQ(A.ValueToPixel(100), c.P100);
    EXPECT_EQ(A.ValueToPixel(0), c.PZero);
    EXPECT_EQ(A.ValueToPixel(-5), c.PZero);
    // The comparison is made between logarithms because a pixel stands for a constant ratio here,
    // not a constant difference; the tolerance is one pixel, ln(1000) / 300, or about 0.023.
    for (double v : {1.0, 3.0, 10.0, 42.0, 1000.0})
      EXPECT_NEAR(std::log(A.PixelToValue(A.ValueToPixel(v))), std::log(v), std::log(1000.0) / 300) << v;
    EXPECT_EQ(A.SizeInPixels(10), 100);
  }
}

TEST(AxisMapping, ZeroRangeMapsToTheCentre) {
  TChartAxis A(NoChart);
  A.SetHorizontal(true);
  A.SetRange(5, 5);  // widened to 1e-10, so set the working scale directly
  A.WorkMinimum = A.WorkMaximum = 5;
  A.StartPixel = 100;
  A.EndPixel = 301;
  A.AxisLength = 201;
  A.CenterPixel = 200;
  A.RecalcScale();
  EXPECT_TRUE(A.RangeIsZero);
  // With no range there is nothing to divide by, so every value goes to CenterPixel, and below
  // every pixel gives back the single value.
  for (double v : {-1e9, 5.0, 1e9}) EXPECT_EQ(A.ValueToPixel(v), 200);
  EXPECT_EQ(A.PixelToValue(150), 5);
  EXPECT_EQ(A.SizeInPixels(3), 0);
  A.SetLogarithmic(true);  // refreshes the working scale from Minimum..Maximum
  // The refresh has brought back the range widened by 1e-10, so the limits are made equal again
  // before the scale is recalculated.
  A.WorkMinimum = A.WorkMaximum = 5;
  A.RecalcScale();
  EXPECT_EQ(A.ValueToPixel(7), 200);
  EXPECT_EQ(A.PixelToValue(150), 5);
}

TEST(AxisMapping, FarValuesAreClampedToThePixelLimit) {
  // The limit is a global shared by all axes, so it is put back at the end for the tests that
  // follow.
  const int saved = AxisPixelLimit;
  for (int limit : {0x3FFFFFF, 0x7FFF}) {
    AxisPixelLimit = limit;
    for (bool horizontal : {true, false}) {
      TChartAxis A(NoChart);
      A.SetHorizontal(horizontal);
      SetScale(A, 0, 100, 0, 500);
      // The absolute value is taken because the sign depends on direction: a huge value runs to
      // the right on a horizontal axis but upwards, to negative pixels, on a vertical one.
      // Unclamped, 1e15 * 5 would not fit in an int.
      EXPECT_EQ(std::abs(A.ValueToPixel(1e15)), limit);
      EXPECT_EQ(std::abs(A.ValueToPixel(-1e15)), limit);
      EXPECT_EQ(std::abs(A.ValueToPixel(std::numeric_limits<double>::infinity())), limit);
    }
  }
  AxisPixelLimit = saved;
}

TEST(AxisMapping, PixelMarginsKeepTheDataInsideTheSamePixels) {
  TChartAxis A(NoChart);
  A.SetHorizontal(true);
  SetScale(A, 0, 100, 0, 100);
  // Margins of 10 at both ends leave 80 of the 100 pixels for the data, so a pixel is worth 100 /
  // 80 = 1.25. The working limits grow by 10 * 1.25 = 12.5 on each side, while the pixel ends stay
  // put.
  A.ApplyPixelMargins(TRect(10, 0, 10, 0));
  EXPECT_DOUBLE_EQ(A.WorkMinimum, -12.5);
  EXPECT_DOUBLE_EQ(A.WorkMaximum, 112.5);
  EXPECT_EQ(A.StartPixel, 0);
  EXPECT_EQ(A.EndPixel, 100);
  EXPECT_EQ(A.ValueToPixel(0), 10);
  EXPECT_EQ(A.ValueToPixel(100), 90);
  TChartAxis V(NoChart);
  SetScale(V, 0, 100, 0, 100);
  // Only the maximum's end moves: 20 pixels at 1.25 each extend the range to 0..125, which puts
  // 100 at pixel 20 and leaves 0 at the bottom.
  V.ApplyPixelMargins(TRect(0, 20, 0, 0));  // top margin on a vertical axis
  EXPECT_EQ(V.ValueToPixel(100), 20);
  EXPECT_EQ(V.ValueToPixel(0), 100);
}

// ---- Range, scrolling and messages ----

TEST(AxisRange, SetRangeSwapsWidensAndSwitchesAutomaticOff) {
  TChartAxis A(NoChart);
  A.SetRange(5, 1);
  EXPECT_EQ(A.Minimum(), 1);
  EXPECT_EQ(A.Maximum(), 5);
  EXPECT_FALSE(A.Automatic() || A.AutomaticMinimum() || A.AutomaticMaximum());
  // Equal limits are pulled apart by a tiny amount, so the stored range does not collapse to zero.
  A.SetRange(3, 3);
  EXPECT_EQ(A.Minimum(), 3);
  EXPECT_EQ(A.Maximum(), 3 + 1e-10);
  A.SetRange(20, 30);  // beyond the old maximum: no check
  EXPECT_EQ(A.Minimum(), 20);
  A.ShiftScale(10, false);
  EXPECT_EQ(A.Minimum(), 30);
  EXPECT_EQ(A.Maximum(), 40);
  // With the limit flag set, a shift needs data beyond the current range, and an axis without a
  // chart has none.
  A.ShiftScale(10, true);  // no chart, no data beyond the limits
  EXPECT_EQ(A.Maximum(), 40);
}

TEST(AxisRange, BadSettingsRaiseTheMessagesAndLeaveTheAxisUnchanged) {
  TChartAxis A(NoChart);
  A.SetRange(0, 5);
  // Each refused value is followed by a read of the property, which proves that the setter checks
  // before it stores.
  EXPECT_EQ(MessageOf([&] { A.SetMinimum(10); }), QStringLiteral("Axis Minimum Value must be <= Maximum"));
  EXPECT_EQ(A.Minimum(), 0);
  EXPECT_EQ(MessageOf([&] { A.SetMaximum(-1); }), QStringLiteral("Axis Maximum Value must be >= Minimum"));
  EXPECT_EQ(A.Maximum(), 5);
  EXPECT_EQ(MessageOf([&] { A.SetIncrement(-1); }), QStringLiteral("Axis increment must be >= 0"));
  EXPECT_EQ(A.Increment(), 0);
  EXPECT_EQ(MessageOf([&] { A.SetLabelsSeparation(-1); }),
            QStringLiteral("Labels Separation % must be greater than 0"));
  EXPECT_EQ(A.LabelsSeparation(), 10);
  A.SetLabelsSeparation(0);  // accepted, whatever the message says
  EXPECT_EQ(A.LabelsSeparation(), 0);
  EXPECT_EQ(MessageOf([&] { A.SetLogarithmicBase(1); }),
            QStringLiteral("Axis Logarithmic Base should be >= 2"));
  EXPECT_EQ(A.LogarithmicBase(), 10);
  // A negative minimum is a legal range for a linear axis, so the conflict only appears when the
  // scale type changes.
  A.SetRange(-5, 10);
  EXPECT_EQ(MessageOf([&] { A.SetLogarithmic(true); }),
            QStringLiteral("Logarithmic Axis Min and Max values should be >= 0"));
  EXPECT_FALSE(A.Logarithmic());
  A.SetRange(0, 10);
  A.SetLogarithmic(true);  // 0 is allowed
  EXPECT_TRUE(A.Logarithmic());
}

TEST_F(TPanelFixture, LimitChecksAreSkippedWhileTheChartReads) {
  TChartAxis* A = Chart->LeftAxis();
  A->SetRange(0, 5);
  // While a component is being read its properties arrive one at a time, so a minimum may come
  // before the maximum that fits it. The check has to stay quiet then, even though 10 now stands
  // above the maximum of 5.
  Chart->IncludeState(csReading);
  A->SetMinimum(10);
  Chart->ExcludeState(csReading);
  EXPECT_EQ(A->Minimum(), 10);
}

TEST_F(TPanelFixture, DateTimeAxisRefusesLogarithmic) {
  TChartSeries* s = AddSeries();
  // The date flag sits on the series' X values, and the bottom axis takes its date nature from
  // there; the left axis is unaffected.
  s->XValues()->SetDateTime(true);
  s->AddXY(EncodeDate(2024, 1, 1), 1);
  s->AddXY(EncodeDate(2024, 2, 1), 2);
  EXPECT_EQ(MessageOf([&] { Chart->BottomAxis()->SetLogarithmic(true); }),
            QStringLiteral("DateTime Axis cannot be Logarithmic"));
  EXPECT_FALSE(Chart->BottomAxis()->Logarithmic());
  Chart->LeftAxis()->SetLogarithmic(true);  // the Y values are numbers
}

TEST_F(TPanelFixture, ShiftScaleWithLimitsMovesOnlyTowardsData) {
  TChartSeries* s = AddSeries();
  for (int x = 0; x <= 100; x += 10) s->AddXY(x, x);
  TChartAxis* A = Chart->BottomAxis();
  A->SetRange(0, 100);
  // The range already reaches both ends of the data, so a shift in either direction is refused and
  // the limits stay.
  A->ShiftScale(10, true);
  EXPECT_EQ(A->Maximum(), 100);
  A->ShiftScale(-10, true);
  EXPECT_EQ(A->Minimum(), 0);
  A->ShiftScale(0, true);
  A->SetRange(0, 50);
  // Data continues past 50, so the whole window moves from 0..50 to 10..60 with its width kept.
  A->ShiftScale(10, true);
  EXPECT_EQ(A->Minimum(), 10);
  EXPECT_EQ(A->Maximum(), 60);
  A->ShiftScale(10, false);
  EXPECT_EQ(A->Maximum(), 70);
}

TEST_F(TPanelFixture, AutomaticLimitsComeFromTheSeries) {
  TChartSeries* s = AddSeries();
  s->AddXY(2, 30);
  s->AddXY(8, -4);
  // Points added to a series reach the working limits only through this refresh. The Y values are
  // given in falling order, so the limits must come from a search and not from the first and last
  // point.
  Chart->BottomAxis()->RefreshMinMax();
  Chart->LeftAxis()->RefreshMinMax();
  EXPECT_EQ(Chart->BottomAxis()->WorkMinimum, 2);
  EXPECT_EQ(Chart->BottomAxis()->WorkMaximum, 8);
  EXPECT_EQ(Chart->LeftAxis()->WorkMinimum, -4);
  EXPECT_EQ(Chart->LeftAxis()->WorkMaximum, 30);
  // Each limit is resolved on its own: the maximum now comes from the setting while the minimum
  // still follows the data.
  Chart->LeftAxis()->SetAutomaticMaximum(false);
  Chart->LeftAxis()->SetMaximum(100);
  Chart->LeftAxis()->RefreshMinMax();
  EXPECT_EQ(Chart->LeftAxis()->WorkMaximum, 100);
  EXPECT_EQ(Chart->LeftAxis()->WorkMinimum, -4);
}

// ---- Automatic increment ----

TEST(AxisIncrement, NextRoundStepAlwaysMovesUp) {
  // Round steps are 1, 2 and 5 times a power of ten. A value that is already round still moves on,
  // as 5 to 10, so a search that climbs by this method makes progress each time.
  struct Case {
    double In, Out;
  } cases[] = {{1, 2},      {2, 5},     {5, 10},      {0.3, 0.5},     {9.0909, 10}, {20, 50},
               {0.05, 0.1}, {0.2, 0.5}, {7e-6, 1e-5}, {1.5e12, 2e12}, {0.1, 0.2},   {99, 100}};
  for (const Case& c : cases) EXPECT_NEAR(TChartAxis::NextRoundStep(c.In), c.Out, c.Out * 1e-12) << c.In;
}

TEST(AxisIncrement, NumericStepsForRangesAndRoomForLabels) {
  // The search starts at the fixed increment or, without one, at the range divided by MaxLabels +
  // 1, and climbs through round steps until the rounded number of steps in the range is no more
  // than MaxLabels.
  struct Case {
    double Min, Max, Increment;
    int MaxLabels;
    double Step;
  } cases[] = {
      {0, 100, 0, 10, 10},     // 100 / 11 = 9.09 gives 11 labels, 10 gives 10
      {0, 100, 0, 4, 50},      // 100 / 5 = 20 gives 5, the next round step 50 gives 2
      {-50, 50, 0, 10, 10},    // only the range counts
      {0, 1000, 0, 5, 200},    // 166.7 gives 6; 200 gives 5
      {0, 1e6, 0, 7, 200000},  // 125000 gives 8; 200000 gives 5
      {0, 0.5, 0, 10, 1},      // the automatic step is at least 1
      {0, 0.5, 0, 100, 1},     //   whatever room there is
      {0, 0.5, 0.1, 10, 0.1},  // a fixed increment below 1 stays when it fits
      {0, 0.5, 0.1, 3, 0.2},   //   else the next round steps: 0.5 / 0.2 rounds to 2
      {0, 0.5, 0.1, 1, 0.5},   //   0.2 still gives 2 labels
      {3, 3, 0, 10, 1},        // zero range
      {0, 100, 0, 0, 1e-12},   // no room at all
      {0, 100, 30, 10, 30},    // a fixed increment that fits is kept
  };
  for (const Case& c : cases) {
    TChartAxis A(NoChart);
    A.SetIncrement(c.Increment);
    // The working limits are written directly because SetRange would widen the case 3..3 and no
    // longer give a zero range.
    A.WorkMinimum = c.Min;
    A.WorkMaximum = c.Max;
    A.RecalcScale();
    EXPECT_NEAR(A.IncrementForLabels(c.MaxLabels), c.Step, c.Step * 1e-9)
        << c.Min << ".." << c.Max << " inc " << c.Increment << " room " << c.MaxLabels;
  }
}

TEST(AxisIncrement, EndlessRangesStillGiveAStep) {
  TChartAxis A(NoChart);
  A.WorkMinimum = 0;
  A.WorkMaximum = 1e300;
  A.RecalcScale();
  const double step = A.IncrementForLabels(10);
  EXPECT_GE(step, 1e299);
  // The search has to end with an infinite step here instead of climbing for ever.
  A.WorkMaximum = std::numeric_limits<double>::infinity();
  A.RecalcScale();
  EXPECT_TRUE(std::isinf(A.IncrementForLabels(10)));
}

TEST_F(TPanelFixture, DateStepsClimbTheTable) {
  TChartSeries* s = AddSeries();
  s->XValues()->SetDateTime(true);
  s->AddXY(0, 0);
  s->AddXY(1, 1);
  TChartAxis* A = Chart->BottomAxis();
  A->RefreshMinMax();
  // The date cases below mean nothing on a numeric axis, so the test stops at once if this fails.
  ASSERT_TRUE(A->IsDateTimeAxis());
  struct Case {
    // Ranges are in days. For 10 days with room for 2 labels, a step of 3 gives 10 / 3, rounded to
    // 3 labels, which is too many; 7 gives 1 and is taken.
    double Range;
    int MaxLabels;
    double Step;
  } cases[] = {
      {10, 4, 3},  // 1 and 2 days give 10 and 5 labels
      {10, 5, 2},
      {10, 10, 1},
      {10, 2, 7},
      {365, 12, 30},
      {1095, 2, 730},              // beyond a year the step doubles
      {1.0 / 24, 6, 10.0 / 1440},  // an hour: ten minutes
      {1.0 / 86400, 5, 5e-6},      // below a second: round steps of days
  };
  for (const Case& c : cases) {
    // Starting at 100 instead of 0 shows that the step depends on the width of the range and not
    // on where it lies.
    A->WorkMinimum = 100;
    A->WorkMaximum = 100 + c.Range;
    A->RecalcScale();
    EXPECT_NEAR(A->IncrementForLabels(c.MaxLabels), c.Step, c.Step * 1e-9)
        << c.Range << " room " << c.MaxLabels;
  }
  A->SetIncrement(1);
  // The minimum is still 100 from the last case, so this is a range of ten days.
  A->WorkMaximum = 110;
  A->RecalcScale();
  EXPECT_EQ(A->IncrementForLabels(20), 1);  // the increment is the smallest step
  // With no room for labels a date axis answers with the first entry of its table, where a numeric
  // axis answers 1e-12.
  EXPECT_EQ(A->IncrementForLabels(0), DateTimeStep[0]);
}

// ---- Label texts ----

TEST(AxisLabelText, NumbersUnderFormats) {
  // A # place drops out when it has no digit, and a 0 place is kept, which is why -0.5 retains its
  // leading zero. A half is rounded away from zero in texts (2.5 gives 3), unlike pixel positions,
  // which round a half to even.
  struct Case {
    const char* Format;
    double Value;
    const char* Text;
  } cases[] = {
      {"#,##0.###", 1234.5678, "1,234.568"},
      {"#,##0.###", 0, "0"},
      {"#,##0.###", -0.5, "-0.5"},
      {"0.00", 3.14159, "3.14"},
      {"0.0E+00", 1000, "1.0E+03"},
      {"#,##0.###", 1e6, "1,000,000"},
      {"0", 2.5, "3"},
  };
  for (const Case& c : cases) {
    TChartAxis A(NoChart);
    A.SetAxisValuesFormat(QString::fromLatin1(c.Format));
    EXPECT_EQ(A.LabelText(c.Value), QString::fromLatin1(c.Text)) << c.Format << " " << c.Value;
  }
}

TEST_F(TPanelFixture, DatesUnderFormatsAndTheDefaultFromTheRange) {
  TChartSeries* s = AddSeries();
  s->XValues()->SetDateTime(true);
  // The fraction is the time of day: 0.75 of a day is 18:00.
  s->AddXY(EncodeDate(2024, 3, 5) + 0.75, 1);
  s->AddXY(EncodeDate(2024, 3, 25), 2);
  TChartAxis* A = Chart->BottomAxis();
  A->RefreshMinMax();
  const double v = EncodeDate(2024, 3, 5) + 0.75;
  EXPECT_EQ(A->LabelText(v), FormatDateTime(FormatSettings.ShortDateFormat, v));  // range above a day
  // In these patterns mm is the month and nn the minutes.
  A->SetDateTimeFormat(QStringLiteral("yyyy-mm-dd hh:nn"));
  EXPECT_EQ(A->LabelText(v), QStringLiteral("2024-03-05 18:00"));
  // A negative value gives an empty text on a date axis.
  EXPECT_EQ(A->LabelText(-1), QString());
  A->SetDateTimeFormat(QString());
  // An empty format means a default chosen from the working range, not from the value: the same v
  // now shows its time instead of its date.
  A->WorkMaximum = A->WorkMinimum + 0.5;  // below a day: the time
  A->RecalcScale();
  EXPECT_EQ(A->LabelText(v), FormatDateTime(FormatSettings.ShortTimeFormat, v));
  A->SetDateTimeFormat(QStringLiteral("mmm yyyy"));
  // Multi-line labels break at the space, which is replaced by the line separator.
  A->SetLabelsMultiLine(true);
  EXPECT_EQ(A->LabelText(v), QStringLiteral("Mar") + JovLineSeparator + QStringLiteral("2024"));
}

// ---- Owned parts ----

TEST(AxisParts, GridPenTitleAndItemsCopyAndNotify) {
  int changes = 0;
  // The callback counts real changes: one for the depth position and one for centring, while the
  // repeated centring adds nothing.
  TAxisGridPen grid([&](TObject*) { ++changes; });
  grid.SetZPosition(30);
  grid.SetCentered(true);
  grid.SetCentered(true);  // unchanged: no event
  EXPECT_EQ(changes, 2);
  TAxisGridPen copy;
  copy.Assign(&grid);
  EXPECT_EQ(copy.ZPosition(), 30);
  EXPECT_TRUE(copy.Centered());
  EXPECT_EQ(copy.Style(), psDot);
  TChartAxisTitle title, other;
  // This sets the angle together with its default, so the title is not stored until the angle
  // moves away from 90.
  title.SetDefaultAngle(90);
  EXPECT_FALSE(IsPropertyStored(&title, "Angle"));
  title.SetAngle(-90);
  EXPECT_EQ(title.Angle(), 270);
  EXPECT_TRUE(IsPropertyStored(&title, "Angle"));
  title.SetCaption(QStringLiteral("Y"));
  other.Assign(&title);
  EXPECT_EQ(other.Angle(), 270);
  EXPECT_EQ(other.Caption(), QStringLiteral("Y"));
  TChartAxis axis(NoChart);
  TAxisItem* item = axis.Items()->Add(1.5, QStringLiteral("a"));
  EXPECT_TRUE(item->Transparent());
  // A label item starts out transparent, so only an opaque one needs storing.
  EXPECT_FALSE(IsPropertyStored(item, "Transparent"));
  item->SetTransparent(false);
  EXPECT_TRUE(IsPropertyStored(item, "Transparent"));
  TChartAxis second(NoChart);
  second.LabelsFormat()->SetColor(clRed);
  axis.Items()->CopyFrom(second.Items());  // the other format, and its (no) items
  EXPECT_EQ(axis.LabelsFormat()->Color(), clRed);
  EXPECT_EQ(axis.Items()->Count(), 0);
}

TEST_F(TPanelFixture, FastCalculationRoundsThePixelOffsetFirst) {
  TChartAxis* A = Chart->BottomAxis();
  // The normal way rounds the complete position, 101 + 0.5, while the fast way rounds the offset
  // alone and then adds the start. The two can therefore differ by a pixel when a value falls on a
  // half.
  SetScale(*A, 0, 100, 101, 301);         // two pixels per unit
  EXPECT_EQ(A->ValueToPixel(0.25), 102);  // Round(101.5): even
  Chart->Axes()->SetFastCalculation(true);
  // This call follows each switch of the setting so that the axis converts in the newly chosen
  // way.
  A->InitPositionFunctions();
  EXPECT_EQ(A->ValueToPixel(0.25), 101);  // 101 + Round(0.5)
  EXPECT_EQ(A->ValueToPixel(30), 161);
  // The fast way stops at the largest int, whereas the normal one stops at AxisPixelLimit, as the
  // last check shows.
  EXPECT_EQ(A->ValueToPixel(1e300), std::numeric_limits<int>::max());  // no overflow
  Chart->Axes()->SetFastCalculation(false);
  A->InitPositionFunctions();
  EXPECT_EQ(A->ValueToPixel(1e300), AxisPixelLimit);
}
