// The series-source base: opening and closing fills and clears its series, loading
// defers the fill, moving the source to another series takes it from the first, either
// side may go first, and the class registry and kind questions.
#include <gtest/gtest.h>

#include <memory>

#include "Chart.h"
#include "Forms.h"
#include "JoEngine.h"
#include "TestUtil.h"

class TFillSource : public TJovSeriesSource {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFillSource(TComponent* AOwner) : TJovSeriesSource(AOwner) {}
  void FillSeriesFromSource() override {
    ++Fills;
    ActiveWhileFilling = Active();
    Series()->Clear();
    Series()->Add(1);
    Series()->Add(2);
  }
  void BeginLoading() { IncludeState(csLoading); }
  void EndLoading() { Loaded(); }
  int Fills = 0;
  bool ActiveWhileFilling = true;
};

namespace {

struct SeriesSource : ::testing::Test {
  std::unique_ptr<TChart> Chart{new TChart(nullptr)};
  TChartSeries* A = nullptr;
  TChartSeries* B = nullptr;
  void SetUp() override {
    A = new TChartSeries(Chart.get());
    A->SetParentChart(Chart.get());
    B = new TChartSeries(Chart.get());
    B->SetParentChart(Chart.get());
  }
};

TEST_F(SeriesSource, ActiveFillsAndClearsItsSeries) {
  TFillSource src(nullptr);
  src.SetActive(true);  // no series: nothing to read
  EXPECT_TRUE(src.Active());
  EXPECT_EQ(src.Fills, 0);
  src.SetActive(false);
  src.SetSeries(A);
  EXPECT_EQ(A->DataSource(), &src);
  src.OpenSource();
  EXPECT_EQ(src.Fills, 1);
  EXPECT_FALSE(src.ActiveWhileFilling);
  EXPECT_EQ(A->Count(), 2);
  src.Reload();
  EXPECT_EQ(src.Fills, 2);
  A->ReloadData();  // the chart refreshes the series through its source
  EXPECT_EQ(src.Fills, 3);
  src.CloseSource();
  EXPECT_FALSE(src.Active());
  EXPECT_EQ(A->Count(), 0);
}

TEST_F(SeriesSource, LoadingFillsOnceAfterwards) {
  TFillSource src(nullptr);
  src.SetSeries(A);
  src.BeginLoading();
  src.SetActive(true);
  src.CloseSource();  // a loading source stays open
  EXPECT_EQ(src.Fills, 0);
  src.EndLoading();
  EXPECT_EQ(src.Fills, 1);
  EXPECT_EQ(A->Count(), 2);
}

TEST_F(SeriesSource, MovingToAnotherSeriesTakesItFromTheFirst) {
  TFillSource src(nullptr);
  src.SetSeries(A);
  src.OpenSource();
  src.SetSeries(B);
  EXPECT_EQ(A->DataSource(), nullptr);
  EXPECT_EQ(A->Count(), 0);  // closing cleared it
  EXPECT_EQ(B->DataSource(), &src);
  EXPECT_FALSE(src.Active());
  B->SetDataSource(nullptr);  // the series side lets go too
  EXPECT_EQ(src.Series(), nullptr);
}

TEST_F(SeriesSource, EitherSideMayGoFirst) {
  auto src = std::make_unique<TFillSource>(nullptr);
  src->SetSeries(A);
  src->OpenSource();
  delete A;  // its notice reaches the source after the series' own members are gone
  EXPECT_EQ(src->Series(), nullptr);
  EXPECT_FALSE(src->Active());
  src->SetSeries(B);
  src.reset();
  EXPECT_EQ(B->DataSource(), nullptr);
  EXPECT_TRUE(B->DataSources().isEmpty());
}

TEST_F(SeriesSource, SourceAndSeriesOfOneOwnerGoWithIt) {
  // The owner frees the last one made first: both orders are tried.
  for (const bool seriesFirst : {true, false}) {
    auto* owner = new TComponent(nullptr);
    TChartSeries* s = nullptr;
    TFillSource* src = nullptr;
    if (seriesFirst) s = new TChartSeries(owner);
    src = new TFillSource(owner);
    if (!seriesFirst) s = new TChartSeries(owner);
    s->SetParentChart(Chart.get());
    src->SetSeries(s);
    src->OpenSource();
    EXPECT_EQ(s->Count(), 2);
    delete owner;
    EXPECT_EQ(Chart->SeriesCount(), 2) << "only A and B are left";
  }
}

TEST_F(SeriesSource, SeriesWithoutChartIsRefused) {
  TChartSeries lone(nullptr);
  TFillSource src(nullptr);
  EXPECT_THROW(src.SetSeries(&lone), ChartException);
  EXPECT_EQ(src.Series(), nullptr);
}

TEST_F(SeriesSource, KindAnswersAndRegistry) {
  TFillSource one(nullptr), other(nullptr);
  other.SetSeries(A);
  EXPECT_TRUE(one.FeedsSeries(A));
  EXPECT_FALSE(one.FeedsSeries(B));
  EXPECT_TRUE(one.IsAvailableFor(Chart.get()));
  EXPECT_FALSE(one.CanCreateNew());
  EXPECT_TRUE(one.SourceDescription().isEmpty());
  SeriesSourceClasses()->append(&TFillSource::staticMetaObject);
  EXPECT_TRUE(SeriesSourceClasses()->contains(&TFillSource::staticMetaObject));
  SeriesSourceClasses()->removeAll(&TFillSource::staticMetaObject);
}

TEST_F(SeriesSource, AKindIsAskedThroughASourceMadeOfItsClass) {
  std::unique_ptr<TJovSeriesSource> kind = NewSeriesSourceOfClass(&TFillSource::staticMetaObject);
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->metaObject(), &TFillSource::staticMetaObject);
  EXPECT_EQ(kind->Owner(), nullptr);
  EXPECT_EQ(kind->Series(), nullptr);
  TFillSource feeding(nullptr);
  feeding.SetSeries(A);
  EXPECT_TRUE(kind->FeedsSeries(A));
  EXPECT_FALSE(kind->FeedsSeries(B));
  kind.reset();
  EXPECT_EQ(A->DataSource(), &feeding);  // the asking source touched no series
  // No source class, or none at all: nothing is made.
  EXPECT_EQ(NewSeriesSourceOfClass(&TChartSeries::staticMetaObject), nullptr);
  EXPECT_EQ(NewSeriesSourceOfClass(nullptr), nullptr);
}

TEST(SeriesSourceMessage, ErrorBoxIsCutAt1023Characters) {
  TMessageBoxRequest seen;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    seen = R;
    return mrOk;
  };
  ShowErrorMessage(QString(2000, QLatin1Char('e')));
  MessageBoxHook = nullptr;
  EXPECT_EQ(seen.Text.size(), 1023);
  EXPECT_TRUE(seen.Caption.isEmpty());
  EXPECT_EQ(seen.DlgType, mtError);
}

}  // namespace

#include "JoEngine_SeriesSource_test.moc"
