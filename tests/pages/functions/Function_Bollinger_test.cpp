// The Bollinger bands page: the upper and lower bands against the formula worked out
// here from the page's candles, after typed periods and deviations and with the simple
// average; the border button's pen goes to both bands.
#include <QCheckBox>
#include <QDialog>

#include "FinancialChecks.h"
#include "JovPenDlg.h"
#include "JovStatFunc.h"

using namespace FinancialChecks;

namespace {

// Opens the page anew for each test and looks up the candles, the upper band and the function. A
// failed assertion in SetUp keeps the test body from running, so the tests use the three pointers
// without checking them again.
class FunctionBollingerPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Bollinger Bands")));
    Candles = Component<TCandleSeries>("Series1");
    Upper = Component<TFastLineSeries>("Series2");
    F = Component<TBollingerFunction>("JovFunction1");
    ASSERT_TRUE(Candles && Upper && F);
  }
  // Checks the function's three settings first, then both bands against the closing prices read at
  // this moment. The last argument of the hand formula is the side of the average: 1 for the upper
  // band, -1 for the lower, which belongs to the function and not to the page.
  void ExpectBands(int Period, double Deviation, bool Exponential) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(Period).arg(Deviation).arg(Exponential).toStdString());
    EXPECT_EQ(F->Period(), Period);
    EXPECT_EQ(F->Deviation(), Deviation);
    EXPECT_EQ(F->Exponential(), Exponential);
    const TOHLC p = PricesOf(Candles);
    ExpectPoints(Upper, Bollinger(p.X, p.C, Period, Deviation, Exponential, 1));
    ExpectPoints(F->LowBand(), Bollinger(p.X, p.C, Period, Deviation, Exponential, -1));
  }
  TCandleSeries* Candles = nullptr;
  TFastLineSeries* Upper = nullptr;
  TBollingerFunction* F = nullptr;
};

}  // namespace

TEST_F(FunctionBollingerPage, BandsFollowThePeriodDeviationAndAverage) {
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Financial Plotvane - Bollinger bands");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(Candles->Title(), "Candle");
  EXPECT_EQ(Candles->CandleStyle(), csCandleBar);
  EXPECT_EQ(Candles->DownCloseColor(), clGreen);
  EXPECT_EQ(Candles->UpCloseColor(), clRed);
  EXPECT_EQ(Upper->Title(), "Bollinger");
  EXPECT_EQ(Upper->SeriesColor(), clBlue);
  EXPECT_EQ(F->LowBandPen()->Color(), clBlue);
  EXPECT_EQ(Candles->Count(), 400);
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  ExpectBands(50, 2, true);

  TypeInto(Control<QLineEdit>("Edit1"), QStringLiteral("12"));
  ExpectBands(12, 2, true);
  TypeInto(Control<QLineEdit>("Edit2"), QStringLiteral("3"));
  ExpectBands(12, 3, true);
  Click(Control<QCheckBox>("CheckBox1"));
  ExpectBands(12, 3, false);
  // The longest and the shortest window: 400 equals the candle count, so one window spans them
  // all, and 1 leaves a single candle in each.
  TypeInto(Control<QLineEdit>("Edit1"), QStringLiteral("400"));
  ExpectBands(400, 3, false);
  TypeInto(Control<QLineEdit>("Edit1"), QStringLiteral("1"));
  ExpectBands(1, 3, false);
  // The period goes back to 30 before the series shrinks to 90 candles, since 400 would be longer
  // than the data. The second click on the box brings the exponential average back, while the
  // deviation stays at the 3 typed earlier.
  TypeInto(Control<QLineEdit>("Edit1"), QStringLiteral("30"));
  Click(Control<QCheckBox>("CheckBox1"));
  Candles->FillSampleValues(90);
  ExpectBands(30, 3, true);
}

TEST_F(FunctionBollingerPage, TheBorderPenGoesToBothBands) {
  auto* button = Control<TButtonPen>("ButtonPen1");
  EXPECT_EQ(button->text(), "&Border...");
  // The button edits the upper band's own pen object; that the lower band gets the same width is
  // checked after the dialog.
  EXPECT_EQ(button->Pen(), Upper->Pen());
  int dialogs = 0;
  // Takes the place of the user at the dialog: sets the width to 4, presses OK and hands back the
  // result the dialog then holds. Both children are looked up by name and skipped when absent, in
  // which case the width checks below fail.
  ModalDialogHook = [&](QDialog* D) {
    ++dialogs;
    D->show();
    if (auto* width = D->findChild<TJovUpDown*>(QStringLiteral("UDWidth"))) width->setValue(4);
    if (auto* ok = D->findChild<QPushButton*>(QStringLiteral("BOk"))) Click(ok);
    const int result = D->result();
    D->hide();
    return result;
  };
  Click(button);
  // The hook refers to the local counter, so it must be gone before the test returns.
  ModalDialogHook = nullptr;
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(Upper->Pen()->Width(), 4);
  EXPECT_EQ(F->LowBandPen()->Width(), 4);
  EXPECT_EQ(F->LowBandPen()->Color(), Upper->Pen()->Color());
}
