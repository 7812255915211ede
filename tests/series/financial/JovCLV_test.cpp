// The close location value, the on-balance volume, the commodity channel index and the
// volume oscillator against values computed by hand from their formulas, with the
// flat bars and zero averages that would divide by zero.
#include <gtest/gtest.h>

#include "FunctionFixture.h"
#include "JovCCI.h"
#include "JovCLV.h"
#include "JovCandle.h"
#include "JovOBV.h"
#include "JovPVO.h"
#include "JovQenCo.h"

namespace {

const std::vector<double> O = {10, 11, 12, 11, 13, 14, 13, 15, 16, 15};
const std::vector<double> Hi = {12, 13, 13, 13, 15, 15, 15, 17, 17, 16};
const std::vector<double> Lo = {9, 10, 11, 10, 12, 13, 12, 14, 15, 14};
const std::vector<double> C = {11, 12, 11.5, 12.5, 14, 13.5, 14.5, 16.5, 15.5, 15};
const std::vector<double> Vol = {100, 150, 120, 200, 180, 90, 160, 210, 130, 170};

struct TVolumeFunctions : TFunctionFixture {
  TCandleSeries* Bars() {
    auto* s = NewSeries<TCandleSeries>();
    s->SetManualData(true);
    for (size_t i = 0; i < C.size(); ++i) s->AddOHLC(double(i), O[i], Hi[i], Lo[i], C[i]);
    return s;
  }
  static void ExpectValues(const TChartSeries* S, const std::vector<double>& Expected) {
    ASSERT_EQ(S->Count(), int(Expected.size()));
    for (int i = 0; i < S->Count(); ++i) EXPECT_NEAR(S->YValues()->GetValue(i), Expected[size_t(i)], 1e-9) << i;
  }
};

TEST_F(TVolumeFunctions, CloseLocationValue) {
  auto [clv, f] = Calculated<TCLVFunction, TLineSeries>({Bars()});
  f->SetAcumulate(false);
  ExpectValues(clv, {0.3333333333333333, 0.3333333333333333, -0.5, 0.6666666666666666, 0.3333333333333333, -0.5,
                     0.6666666666666666, 0.6666666666666666, -0.5, 0.0});
  // Volumes for the first six bars only; accumulated.
  TChartSeries* volume = Source(std::vector<double>(Vol.begin(), Vol.begin() + 6));
  f->SetVolume(volume);
  f->SetAcumulate(true);
  ExpectValues(clv, {33.33333333333333, 83.33333333333333, 23.33333333333333, 156.66666666666663,
                     216.66666666666663, 171.66666666666663, 172.3333333333333, 172.99999999999994,
                     172.49999999999994, 172.49999999999994});
  // The volume series goes: the function forgets it.
  delete volume;
  EXPECT_EQ(f->Volume(), nullptr);
  EXPECT_EQ(clv->Count(), 10);
  // Closing at the high, the low, the middle, and a bar without range.
  auto* edges = NewSeries<TCandleSeries>();
  edges->SetManualData(true);
  edges->AddOHLC(0, 5, 10, 0, 10);
  edges->AddOHLC(1, 5, 10, 0, 0);
  edges->AddOHLC(2, 5, 10, 0, 5);
  edges->AddOHLC(3, 7, 7, 7, 7);
  auto [e, g] = Calculated<TCLVFunction, TLineSeries>({edges});
  g->SetAcumulate(false);
  ExpectValues(e, {1, -1, 0, 0});
  EXPECT_FALSE(g->AcceptsSource(Source({1})));
}

TEST_F(TVolumeFunctions, OnBalanceVolume) {
  auto [obv, f] = Calculated<TOBVFunction, TLineSeries>({Bars()});
  EXPECT_EQ(obv->Count(), 0);  // no volume series
  f->SetVolume(Source(std::vector<double>(Vol.begin(), Vol.begin() + 6)));
  // Stops at the volume's last point; a close equal to the open takes the volume off.
  ExpectValues(obv, {100, 250, 130, 330, 510, 420});
  EXPECT_EQ(obv->XValues()->GetValue(5), 5);
  EXPECT_FALSE(f->AcceptsSource(Source({1})));
}

TEST_F(TVolumeFunctions, CommodityChannelIndex) {
  auto [cci, f] = Calculated<TCCIFunction, TLineSeries>({Bars()});
  EXPECT_EQ(f->Constant(), 0.015);
  EXPECT_FALSE(f->IsConstantStored());
  EXPECT_EQ(cci->Count(), 0);  // period 20 over 10 points
  f->SetPeriod(3);
  // The mean deviation is the mean of the four deviations it sums.
  ExpectValues(cci, {53.33333333333339, 133.33333333333334, 72.46376811594202, 49.52380952380951,
                     133.33333333333317, 66.66666666666667, -11.764705882352938});
  EXPECT_EQ(cci->XValues()->GetValue(0), 3);
  // Flat prices: no deviation, the price on its average.
  auto* flat = NewSeries<TCandleSeries>();
  flat->SetManualData(true);
  for (int i = 0; i < 21; ++i) flat->AddOHLC(i, 5, 5, 5, 5);
  auto [fc, g] = Calculated<TCCIFunction, TLineSeries>({flat});
  ExpectValues(fc, {0});  // 21 points at period 20: one value
  g->SetConstant(0);      // counts as 1
  ExpectValues(fc, {0});
  EXPECT_TRUE(g->IsConstantStored());
}

TEST_F(TVolumeFunctions, VolumeOscillator) {
  auto [pvo, f] = Calculated<TPVOFunction, TLineSeries>({Source(Vol)});
  EXPECT_EQ(f->Period(), 12);
  EXPECT_EQ(f->Period2(), 26);
  f->SuspendRecalc();
  f->SetPeriod(3);
  f->SetPeriod2(5);
  f->ResumeRecalc();
  ExpectValues(pvo, {0.0, 6.6666666666666625, 3.8548752834467055, 9.962675854148719, 8.108352552796996,
                     -3.2339560450405194, 1.473183106161612, 6.8887444526318395, 0.14668229305973582,
                     1.761770730329542});
  f->SetPercentage(false);
  ExpectValues(pvo, {0, 833.3333333333328, 472.22222222222143, 1606.4814814814808, 1383.4876543209873,
                     -421.42489711934275, 213.8417352537715, 1223.2903235025133, 22.55813233500703,
                     285.22104655667135});
  auto [two, g] = Calculated<TPVOFunction, TLineSeries>({Source({5, 3, 3})});
  g->SetPercentage(false);
  g->SetPeriod(1);  // the fast average is the source itself
  g->SetPeriod2(0);
  EXPECT_EQ(two->Count(), 0);  // a slow average of no length
  // Setting the same value recalculates all the same.
  int reloads = 0;
  two->OnClearValues = [&](TObject*) { ++reloads; };
  g->SetPercentage(false);
  EXPECT_GT(reloads, 0);
  // A fast average of 0: the slow one stands in.
  auto [zero, h] = Calculated<TPVOFunction, TLineSeries>({Source({0, 0, 6})});
  h->SetPeriod(1);
  h->SetPeriod2(3);
  ExpectValues(zero, {0, 0, (6 - 3.0) / 6 * 100});
}

TEST_F(TVolumeFunctions, Registered) {
  for (const QString* text : {&MsgFunctionCLV, &MsgFunctionOBV, &MsgFunctionCCI, &MsgFunctionPVO}) {
    bool found = false;
    for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i)
      if (RegisteredSeriesTypes->Items(i)->DescriptionText == text) {
        found = true;
        EXPECT_EQ(RegisteredSeriesTypes->Items(i)->Page(), MsgGalleryPageFinancial);
      }
    EXPECT_TRUE(found) << text->toStdString();
  }
}

}  // namespace
