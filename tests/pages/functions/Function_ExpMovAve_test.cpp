// The exponential moving average page: the average of the chosen price of the candles
// against the formula worked out here, after each typed period and each choice of the
// price; the animation walks the period up to 20 and back.
#include <QCheckBox>
#include <QComboBox>

#include "ExtCtrls.h"
#include "FinancialChecks.h"
#include "JovStatFunc.h"

using namespace FinancialChecks;

namespace {

// Each check reads the candles afresh, picks one of their four prices and compares the line with
// an exponential average computed from it. The fixture opens the page and finds the candles, line
// and function before each test. One test then varies period and price through the edit and combo
// boxes, and the other records the periods the timer steps through.
const std::vector<double>& PriceOf(const TOHLC& P, int Item) {
  switch (Item) {
    case 0: return P.O;
    case 1: return P.H;
    case 2: return P.L;
    default: return P.C;
  }
}

// A failed assertion in SetUp keeps the test body from running, so the tests use the three
// pointers without checking them again.
class FunctionExpMovAvePage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Exponential Mov.Avrg")));
    Candles = Component<TCandleSeries>("Series1");
    Line = Component<TLineSeries>("Series2");
    F = Component<TExpMovAveFunction>("JovFunction1");
    ASSERT_TRUE(Candles && Line && F);
  }
  void ExpectAverage(int Period, int Item) {
    SCOPED_TRACE(QStringLiteral("period %1, item %2").arg(Period).arg(Item).toStdString());
    EXPECT_EQ(F->Period(), Period);
    // The prices need a named local because PriceOf returns a reference into it.
    const TOHLC p = PricesOf(Candles);
    ExpectPoints(Line, Zip(p.X, Ema(PriceOf(p, Item), Period)));
  }
  TCandleSeries* Candles = nullptr;
  TLineSeries* Line = nullptr;
  TExpMovAveFunction* F = nullptr;
};

}  // namespace

TEST_F(FunctionExpMovAvePage, AveragesTheChosenPriceOverTheTypedPeriod) {
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(Candles->Count(), 20);
  EXPECT_EQ(Line->SeriesColor(), clGreen);
  EXPECT_EQ(Line->LinePen()->Width(), 2);
  EXPECT_TRUE(Line->Pointer()->Visible());
  EXPECT_EQ(Line->YValues()->ValueSource(), "Close");
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->currentIndex(), 3);
  ExpectAverage(10, 3);

  auto* edit = Control<QLineEdit>("Edit1");
  // Steps differ from the state before in the period, the price or both: {4, 3} only types, {4, 0}
  // only chooses. A period of 1 is the lower limit, and 100 is the upper limit and far more than
  // the 20 candles.
  const struct {
    int Period;
    int Item;
  } steps[] = {{4, 3}, {4, 0}, {1, 1}, {100, 2}, {7, 2}};
  for (const auto& s : steps) {
    if (s.Item != combo->currentIndex()) Choose(combo, s.Item);
    if (QString::number(s.Period) != edit->text()) TypeInto(edit, QString::number(s.Period));
    EXPECT_EQ(Line->YValues()->ValueSource(), combo->currentText());
    ExpectAverage(s.Period, s.Item);
  }
  Candles->FillSampleValues(35);
  ExpectAverage(7, 2);

  // The refused 0 must leave the function at period 7 on the low price.
  const QStringList messages = MessagesOf([&] { TypeInto(edit, QStringLiteral("0")); });
  EXPECT_EQ(messages, QStringList{"Value must be between 1 and 100."});
  ExpectAverage(7, 2);
}

TEST_F(FunctionExpMovAvePage, AnimationWalksThePeriodUpAndBack) {
  auto* upDown = Control<TJovUpDown>("UpDown1");
  // From 1 the walk goes up to 20 and turns down again.
  TypeInto(Control<QLineEdit>("Edit1"), QStringLiteral("1"));
  auto* animate = Control<QCheckBox>("CheckBox1");
  auto* timer = Component<TTimer>("Timer1");
  Click(animate);
  EXPECT_TRUE(timer->Enabled());
  // The starting period is stored first so that the first step can be compared too. Going from 1
  // to 20 takes 20 entries, so at least 21 are needed to see the walk turn.
  std::vector<int> seen{upDown->value()};
  const auto watch = QObject::connect(upDown, &QSpinBox::valueChanged, [&](int V) { seen.push_back(V); });
  for (int t = 0; t < 3000 && seen.size() < 25; ++t) QTest::qWait(2);
  QObject::disconnect(watch);
  Click(animate);
  EXPECT_FALSE(timer->Enabled());
  ASSERT_GE(seen.size(), size_t(21));
  EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 20);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(std::abs(seen[i] - seen[i - 1]), 1) << i;
  // The timer can still step between the disconnect and the click that stops it, so the current
  // value is used and not the last one recorded.
  ExpectAverage(upDown->value(), 3);
}
