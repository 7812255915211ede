// The moving averages page: the green and yellow averages and the blue exponential
// average against the formulas worked out here from the page's prices, after each
// typed period and weight and after the animation moved the price window; a period of
// 0 is refused; the "Fun" view switches the chart between flat and 3D.
#include <QCheckBox>

#include "ExtCtrls.h"
#include "FinancialChecks.h"
#include "JovStatFunc.h"

using namespace FinancialChecks;

namespace {

// (1 - Weight) times the previous price plus Weight times the price.
TPoints ExpAverage(TChartSeries* Prices, double Weight) {
  const std::vector<double> x = Xs(Prices), y = Ys(Prices);
  TPoints out;
  for (size_t i = 0; i < y.size(); ++i) out.push_back({x[i], i == 0 ? y[0] : (1 - Weight) * y[i - 1] + Weight * y[i]});
  return out;
}

class FunctionMovAvePage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Moving Average")));
    Prices = Component<TLineSeries>("PriceLine");
    Green = Component<TLineSeries>("MovingAve1");
    Yellow = Component<TLineSeries>("MovingAve2");
    Blue = Component<TLineSeries>("ExpAve1");
    ASSERT_TRUE(Prices && Green && Yellow && Blue);
  }
  // The three averages for the periods and the weight the page shows.
  void ExpectAverages(int GreenPeriod, int YellowPeriod, int WeightPercent) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(GreenPeriod).arg(YellowPeriod).arg(WeightPercent).toStdString());
    EXPECT_EQ(Control<QLineEdit>("Edit2")->text(), QString::number(GreenPeriod));
    EXPECT_EQ(Control<QLineEdit>("Edit3")->text(), QString::number(YellowPeriod));
    EXPECT_EQ(Control<QLineEdit>("Edit1")->text(), QString::number(WeightPercent));
    ExpectPoints(Green, MovingMean(Xs(Prices), Ys(Prices), GreenPeriod));
    ExpectPoints(Yellow, MovingMean(Xs(Prices), Ys(Prices), YellowPeriod));
    ExpectPoints(Blue, ExpAverage(Prices, WeightPercent / 100.0));
  }
  TLineSeries* Prices = nullptr;
  TLineSeries* Green = nullptr;
  TLineSeries* Yellow = nullptr;
  TLineSeries* Blue = nullptr;
};

}  // namespace

TEST_F(FunctionMovAvePage, ShowsThePriceWithItsAverages) {
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Moving Averages");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(Page->Chart1->Legend()->Alignment(), laLeft);
  EXPECT_FALSE(Page->Chart1->Foot()->Visible());
  EXPECT_EQ(Page->Chart1->BottomAxis()->Title()->Caption(), "Stock Market Date");
  EXPECT_EQ(Page->Chart1->LeftAxis()->Title()->Caption(), "Stock Price");
  EXPECT_EQ(Prices->Count(), 200);
  EXPECT_EQ(Prices->Title(), "Price");
  const struct {
    const char* Name;
    TColor Color;
  } lines[] = {{"Curve1", clAqua}, {"MovingAve1", clLime}, {"ExpAve1", clBlue}, {"MovingAve2", clYellow}};
  for (const auto& l : lines) {
    auto* s = Component<TLineSeries>(l.Name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SeriesColor(), l.Color) << l.Name;
    EXPECT_EQ(s->DataSource(), Prices) << l.Name;
  }
  // The animation takes the leaving point off the averages itself.
  EXPECT_FALSE(Green->SourceUpdateOptions() & suoDelete);
  EXPECT_FALSE(Yellow->SourceUpdateOptions() & suoDelete);
  EXPECT_FALSE(Component<TTimer>("Timer1")->Enabled());
  ExpectAverages(20, 40, 20);
}

TEST_F(FunctionMovAvePage, TypedPeriodsAndWeightRecalculate) {
  TypeInto(Control<QLineEdit>("Edit2"), QStringLiteral("35"));
  ExpectAverages(35, 40, 20);
  TypeInto(Control<QLineEdit>("Edit3"), QStringLiteral("5"));
  ExpectAverages(35, 5, 20);
  TypeInto(Control<QLineEdit>("Edit1"), QStringLiteral("45"));
  ExpectAverages(35, 5, 45);
  // The up-down steps by 5.
  auto* green = Control<TJovUpDown>("UpDown2");
  green->setFocus();
  QTest::keyClick(green, Qt::Key_Down);
  ExpectAverages(30, 5, 45);

  // An average over no points is refused and changes nothing.
  const QStringList messages = MessagesOf([&] {
    auto* yellow = Control<TJovUpDown>("UpDown3");
    yellow->setFocus();
    QTest::keyClick(yellow, Qt::Key_Down);
  });
  EXPECT_EQ(messages.join('|').toStdString(), "Function Period is too small to advance.");
  EXPECT_EQ(Component<TMovingAverageFunction>("MovingAverageFunction2")->Period(), 5);
  ExpectAverages(30, 5, 45);
}

TEST_F(FunctionMovAvePage, AnimationSlidesThePriceWindow) {
  const double firstX = Prices->XValues()->Value[0];
  auto* animate = Control<QCheckBox>("CheckBox1");
  Click(animate);
  EXPECT_TRUE(Component<TTimer>("Timer1")->Enabled());
  for (int t = 0; t < 300 && Prices->XValues()->Value[0] == firstX; ++t) QTest::qWait(10);
  QTest::qWait(20);
  Click(animate);
  EXPECT_FALSE(Component<TTimer>("Timer1")->Enabled());
  EXPECT_EQ(Prices->Count(), 200);
  const double moved = Prices->XValues()->Value[0] - firstX;
  EXPECT_GE(moved, 1);
  // One day after another, as before.
  EXPECT_DOUBLE_EQ(Prices->XValues()->Value[199] - Prices->XValues()->Value[0], 199);
  ExpectAverages(20, 40, 20);
  // A hidden page stops its timer.
  Click(animate);
  Page->hide();
  EXPECT_FALSE(Component<TTimer>("Timer1")->Enabled());
}

TEST_F(FunctionMovAvePage, FunViewTurnsTheChartInto3DAndStartsTheAnimation) {
  TChart* c = Page->Chart1;
  auto* fun = Control<QCheckBox>("CheckBox3");
  Click(fun);
  EXPECT_TRUE(c->View3D());
  EXPECT_FALSE(c->AxisVisible());
  EXPECT_FALSE(c->View3DWalls());
  EXPECT_FALSE(c->Frame()->Visible());
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_FALSE(c->Foot()->Visible());
  EXPECT_EQ(c->Chart3DPercent(), 20);
  EXPECT_TRUE(c->Gradient()->Visible());
  EXPECT_EQ(c->Legend()->Alignment(), laBottom);
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_TRUE(Component<TTimer>("Timer1")->Enabled());

  Click(Control<QCheckBox>("CheckBox1"));
  Click(fun);
  EXPECT_FALSE(c->View3D());
  EXPECT_TRUE(c->AxisVisible());
  EXPECT_TRUE(c->View3DWalls());
  EXPECT_TRUE(c->Title()->Visible());
  EXPECT_FALSE(c->Gradient()->Visible());
  EXPECT_EQ(c->Legend()->Alignment(), laLeft);
  EXPECT_FALSE(Component<TTimer>("Timer1")->Enabled());
}
