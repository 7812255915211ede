// Compression by calendar period and by point count, from OHLC and plain sources:
// groups, their open, high, low and close, and periods that must stay apart.
#include <gtest/gtest.h>

#include "FunctionFixture.h"
#include "JovCandle.h"
#include "JovCompress.h"
#include "JovQenCo.h"

namespace {

struct TCompressTest : TFunctionFixture {
  // One bar a day on each date, open i, high i + 10, low i - 10, close i + 0.5.
  TCandleSeries* Daily(const std::vector<TDateTime>& Dates) {
    auto* s = NewSeries<TCandleSeries>();
    s->SetManualData(true);
    for (size_t i = 0; i < Dates.size(); ++i) {
      const double v = double(i);
      s->AddOHLC(Dates[i], v, v + 10, v - 10, v + 0.5);
    }
    return s;
  }
  std::pair<TCandleSeries*, TCompressFunction*> Compressed(TChartSeries* Source, TCompressionPeriod Period) {
    auto [target, f] = Calculated<TCompressFunction, TCandleSeries>({Source});
    f->SetCompress(Period);
    target->ReloadData();
    return {target, f};
  }
};

TEST_F(TCompressTest, WeeksOfTradingDays) {
  // Monday 2 January 2023 to Friday 13 January 2023, weekdays only.
  std::vector<TDateTime> days;
  for (int d = 2; d <= 13; ++d)
    if (DayOfWeek(EncodeDate(2023, 1, Word(d))) % 7 > 1) days.push_back(EncodeDate(2023, 1, Word(d)));
  ASSERT_EQ(days.size(), 10u);
  auto [w, f] = Compressed(Daily(days), ocWeek);
  ASSERT_EQ(w->Count(), 2);
  EXPECT_EQ(w->OpenValues()->GetValue(0), 0);     // Monday's open
  EXPECT_EQ(w->CloseValues()->GetValue(0), 4.5);  // Friday's close
  EXPECT_EQ(w->HighValues()->GetValue(0), 14);
  EXPECT_EQ(w->LowValues()->GetValue(0), -10);
  EXPECT_EQ(w->DateValues()->GetValue(0), EncodeDate(2023, 1, 6));  // the last day of the group
  EXPECT_EQ(w->OpenValues()->GetValue(1), 5);
  EXPECT_EQ(w->CloseValues()->GetValue(1), 9.5);
}

TEST_F(TCompressTest, PeriodsThatMustStayApart) {
  struct TCase {
    const char* Name;
    TCompressionPeriod Period;
    std::vector<TDateTime> Dates;
    int Points;
  };
  const std::vector<TCase> cases = {
      // A Monday and the Wednesday of the next week: the weekday rose, but a week lies between.
      {"week gap", ocWeek, {EncodeDate(2023, 1, 2), EncodeDate(2023, 1, 11)}, 2},
      {"same week", ocWeek, {EncodeDate(2023, 1, 2), EncodeDate(2023, 1, 4), EncodeDate(2023, 1, 8)}, 1},
      {"sunday then monday", ocWeek, {EncodeDate(2023, 1, 8), EncodeDate(2023, 1, 9)}, 2},
      {"month end", ocMonth, {EncodeDate(2023, 1, 31), EncodeDate(2023, 2, 1)}, 2},
      {"month of two years", ocMonth, {EncodeDate(2022, 2, 1), EncodeDate(2023, 2, 1)}, 2},
      {"two months", ocBiMonth, {EncodeDate(2023, 1, 5), EncodeDate(2023, 2, 25), EncodeDate(2023, 3, 1)}, 2},
      {"quarter", ocQuarter, {EncodeDate(2023, 1, 5), EncodeDate(2023, 3, 31), EncodeDate(2023, 4, 1)}, 2},
      {"quarter of two years", ocQuarter, {EncodeDate(2022, 1, 5), EncodeDate(2023, 1, 5)}, 2},
      {"year", ocYear, {EncodeDate(2022, 1, 5), EncodeDate(2022, 12, 31), EncodeDate(2023, 1, 1)}, 2},
      {"day", ocDay, {EncodeDate(2023, 1, 5) + 0.25, EncodeDate(2023, 1, 5) + 0.75, EncodeDate(2023, 1, 6)}, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto [target, f] = Compressed(Daily(c.Dates), c.Period);
    EXPECT_EQ(target->Count(), c.Points);
  }
}

TEST_F(TCompressTest, ByPointCountAndFromPlainSources) {
  auto [target, f] = Calculated<TCompressFunction, TCandleSeries>({Source({5, 9, 2, 7, 3, 8, 1, 6, 4, 10})});
  f->SetPeriod(3);
  ASSERT_EQ(target->Count(), 4);  // 3 + 3 + 3 + 1
  // A plain source's value is its open, high, low and close alike.
  EXPECT_EQ(target->OpenValues()->GetValue(0), 5);
  EXPECT_EQ(target->HighValues()->GetValue(0), 9);
  EXPECT_EQ(target->LowValues()->GetValue(0), 2);
  EXPECT_EQ(target->CloseValues()->GetValue(0), 2);
  EXPECT_EQ(target->DateValues()->GetValue(0), 2);
  EXPECT_EQ(target->OpenValues()->GetValue(3), 10);
  // A handler that dates every point alike makes one group.
  f->SetPeriod(0);
  f->OnGetDate = [](TJovFunction*, TChartSeries*, int, TDateTime& Date) { Date = 40000; };
  target->ReloadData();
  ASSERT_EQ(target->Count(), 1);
  EXPECT_EQ(target->HighValues()->GetValue(0), 10);
  EXPECT_EQ(target->LowValues()->GetValue(0), 1);
}

TEST_F(TCompressTest, LabelsAndParents) {
  TCandleSeries* src = Daily({EncodeDate(2023, 1, 2), EncodeDate(2023, 1, 3), EncodeDate(2023, 1, 10)});
  src->SetLabel(0, "a");
  src->SetLabel(1, "b");
  src->SetLabel(2, "c");
  auto [w, f] = Compressed(src, ocWeek);
  ASSERT_EQ(w->Count(), 2);
  EXPECT_EQ(w->GetLabel(0), "b");  // the group's last label
  EXPECT_EQ(w->GetLabel(1), "c");
  // A line parent is no OHLC series: it keeps its points.
  auto* line = NewSeries<TLineSeries>();
  line->SetManualData(true);
  line->AddXY(1, 1);
  auto* g = new TCompressFunction(Form.get());
  g->CalculateFromSource(src);  // no parent at all: nothing
  line->SetFunctionType(g);
  g->CalculateFromSource(src);
  EXPECT_EQ(line->Count(), 0);  // the reload cleared it; the function added nothing
  EXPECT_FALSE(f->UsesPeriod());
  EXPECT_EQ(f->GetEditorClassName(), "TCompressFuncEditor");
}

TEST_F(TCompressTest, GalleryPreviewIsACompressedCandle) {
  auto* f = new TCompressFunction(Form.get());
  NewSeries<TLineSeries>();
  f->InitGalleryPreview(Chart);
  ASSERT_EQ(Chart->SeriesCount(), 1);
  EXPECT_TRUE(qobject_cast<TCandleSeries*>(Chart->Series(0)));
  EXPECT_TRUE(qobject_cast<TCompressFunction*>(Chart->Series(0)->FunctionType()));
  delete f;
}

}  // namespace
