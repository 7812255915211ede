// The series dataset: its fields and records for line, candle and date-time series,
// edits, appends, ordered inserts and deletes written into the series, bookmarks that
// keep naming their points, the label cut, reopening on outside changes, and the
// refusals.
#include "JovData.h"

#include <gtest/gtest.h>

#include "Chart.h"
#include "JovCandle.h"
#include "Series.h"

namespace {

// Gives each test a line series of five labelled points and a closed dataset not yet bound to it,
// so a test can change the series before opening. Data is declared after Chart and is therefore
// destroyed before it.
class SeriesDataSetTest : public ::testing::Test {
 protected:
  SeriesDataSetTest() : Chart(nullptr), Data(nullptr) {}
  void SetUp() override {
    Line = new TLineSeries(&Chart);
    Line->SetParentChart(&Chart);
    // Points 1..5 at X 10, 20, ..., Y = 100 + X, labelled "P1".."P5".
    for (int i = 1; i <= 5; ++i) Line->AddXY(10.0 * i, 100 + 10.0 * i, QStringLiteral("P%1").arg(i));
  }
  // Closes the dataset while the chart and its series still exist; the tests may leave it open.
  void TearDown() override { Data.Close(); }
  TChart Chart;
  TLineSeries* Line = nullptr;
  TSeriesDataSet Data;
};

TEST_F(SeriesDataSetTest, ALineSeriesGivesOneRecordPerPointWithColorXYAndLabel) {
  Data.SetSeries(Line);
  Data.Open();
  EXPECT_EQ(Data.RecordCount(), 5);
  QStringList names;
  for (TField* f : *Data.Fields()) names << f->FieldName();
  EXPECT_EQ(names, (QStringList{"Color", "X", "Y", "Label"}));
  EXPECT_EQ(Data.FieldByName("Label")->DataType(), ftString);
  EXPECT_EQ(Data.FieldByName("X")->DataType(), ftFloat);
  // Record numbers start at 1 and point indexes at 0, so record 3 is point 2, with X 30 and Y 130.
  Data.SetRecNo(3);
  EXPECT_EQ(Data.RecNo(), 3);
  EXPECT_DOUBLE_EQ(Data.FieldByName("Y")->AsFloat(), 130);
  EXPECT_DOUBLE_EQ(Data.FieldByName("X")->AsFloat(), 30);
  EXPECT_EQ(Data.FieldByName("Label")->AsString(), "P3");
  EXPECT_EQ(TColor(Data.FieldByName("Color")->AsInteger()), Line->GetValueColor(2));
  // Walking reads every point in order.
  QList<double> ys;
  for (Data.First(); !Data.Eof(); Data.Next()) ys << Data.FieldByName("Y")->AsFloat();
  EXPECT_EQ(ys, (QList<double>{110, 120, 130, 140, 150}));
}

TEST_F(SeriesDataSetTest, ExtraListsBecomeFieldsInListOrderAndAnUnnamedOneIsValueN) {
  TCandleSeries candle(nullptr);
  candle.SetParentChart(&Chart);
  // The arguments after the date are open, high, low and close. Close is the candle's main value
  // list, so its field follows the date, and the other lists come after Label.
  candle.AddOHLC(45000, 1, 4, 0.5, 2);
  // The new list attaches itself to the candle as its sixth, at index 5, which gives the field its
  // name "Value5".
  auto* unnamed = new TChartValueList(&candle, QString());
  Q_UNUSED(unnamed)
  Data.SetSeries(&candle);
  Data.Open();
  QStringList names;
  for (TField* f : *Data.Fields()) names << f->FieldName();
  EXPECT_EQ(names, (QStringList{"Color", "Date", "Close", "Label", "High", "Low", "Open", "Value5"}));
  EXPECT_EQ(Data.FieldByName("Date")->DataType(), ftDateTime);  // the candle's dates
  EXPECT_DOUBLE_EQ(Data.FieldByName("Date")->AsDateTime().Value, 45000);
  EXPECT_DOUBLE_EQ(Data.FieldByName("High")->AsFloat(), 4);
  EXPECT_DOUBLE_EQ(Data.FieldByName("Low")->AsFloat(), 0.5);
  EXPECT_DOUBLE_EQ(Data.FieldByName("Open")->AsFloat(), 1);
  Data.Close();
  // The candle is a local and dies at the end of this test, before the fixture's dataset, so the
  // dataset lets go of it first.
  Data.SetSeries(nullptr);
}

TEST_F(SeriesDataSetTest, ASeriesWithMoreThanTwelveListsFitsWhole) {
  // The points go before the lists are added, so that each new point gets a value in all sixteen
  // lists.
  Line->Clear();
  for (int i = 0; i < 14; ++i) new TChartValueList(Line, QStringLiteral("L%1").arg(i));
  for (int i = 0; i < 5; ++i) {
    // AddXY takes only X and Y; each further list gets its value from TempValue, which has to be
    // set before the call. For the last point (i = 4), "L13" at index 15 receives 15004.
    for (int k = 2; k < Line->ValuesList()->Count(); ++k) Line->ValuesList()->ValueList(k)->TempValue = 1000 * k + i;
    Line->AddXY(10.0 * (i + 1), 100 + 10.0 * (i + 1));
  }
  Data.SetSeries(Line);
  Data.Open();
  ASSERT_EQ(Data.Fields()->Count(), 4 + 14);
  Data.SetRecNo(5);
  EXPECT_DOUBLE_EQ(Data.FieldByName("L13")->AsFloat(), 1000 * 15 + 4);
  // Edits the first and the last of the extra lists, so a record buffer too small for them, or a
  // mixed-up offset, would show here or in the untouched Y.
  Data.Edit();
  Data.FieldByName("L13")->SetAsFloat(-1);
  Data.FieldByName("L0")->SetAsFloat(-2);
  Data.Post();
  EXPECT_DOUBLE_EQ(Line->ValuesList()->ValueList(15)->Value[4], -1);
  EXPECT_DOUBLE_EQ(Line->ValuesList()->ValueList(2)->Value[4], -2);
  EXPECT_DOUBLE_EQ(Line->YValues()->Value[4], 150);  // the others as they were
}

TEST_F(SeriesDataSetTest, ADateTimeListIsADateTimeFieldBothWays) {
  // The list is marked as date-time before the dataset opens, as the field types are settled on
  // opening.
  Line->XValues()->SetDateTime(true);
  Line->Clear();
  Line->AddXY(45292.5, 1);  // 2024-01-01 12:00
  Data.SetSeries(Line);
  Data.Open();
  TField* x = Data.FieldByName("X");
  EXPECT_EQ(x->DataType(), ftDateTime);
  EXPECT_DOUBLE_EQ(x->AsDateTime().Value, 45292.5);
  Data.Edit();
  // The fraction is the time of day, so this is 06:00 on the following day.
  x->SetAsDateTime(TDateTime(45293.25));
  Data.Post();
  EXPECT_DOUBLE_EQ(Line->XValues()->Value[0], 45293.25);
}

TEST_F(SeriesDataSetTest, AnEditIsWrittenInPlaceWithoutResortingAndKeepsTheColourRule) {
  Data.SetSeries(Line);
  Data.Open();
  Data.SetRecNo(2);
  Data.Edit();
  Data.FieldByName("Y")->SetAsFloat(-5);
  // Sorted by X, 45 would belong between the points at 40 and 50. Moving it there would change the
  // record's number in the middle of an edit.
  Data.FieldByName("X")->SetAsFloat(45);  // now out of X order: stays at its place
  Data.FieldByName("Label")->SetAsString("edited");
  Data.Post();
  EXPECT_DOUBLE_EQ(Line->YValues()->Value[1], -5);
  EXPECT_DOUBLE_EQ(Line->XValues()->Value[1], 45);
  EXPECT_EQ(Line->GetLabel(1), "edited");
  EXPECT_FALSE(Line->HasColors());  // the colour it read was not stored back
  EXPECT_EQ(Data.RecNo(), 2);
  EXPECT_DOUBLE_EQ(Data.FieldByName("Y")->AsFloat(), -5);
  // A colour set through the field is stored.
  Data.Edit();
  Data.FieldByName("Color")->SetAsInteger(int(clRed));
  Data.Post();
  EXPECT_EQ(Line->GetValueColor(1), clRed);
}

TEST_F(SeriesDataSetTest, AnInsertGoesWhereTheXOrderPutsItAndEveryBookmarkStillNamesItsPoint) {
  Data.SetSeries(Line);
  Data.Open();
  // A bookmark of every record, with the label of its point.
  std::vector<std::pair<TBookmark, QString>> marks;
  for (Data.First(); !Data.Eof(); Data.Next()) marks.emplace_back(Data.GetBookmark(), Data.FieldByName("Label")->AsString());
  Data.First();
  // Append starts from the first record here, yet neither that position nor the end decides the
  // place: X 25 puts the point at index 2, which is record 3.
  Data.Append();
  Data.FieldByName("X")->SetAsFloat(25);  // between P2 and P3
  Data.FieldByName("Y")->SetAsFloat(7);
  Data.FieldByName("Label")->SetAsString("new");
  Data.Post();
  ASSERT_EQ(Line->Count(), 6);
  EXPECT_EQ(Line->GetLabel(2), "new");
  EXPECT_DOUBLE_EQ(Line->XValues()->Value[2], 25);
  // The dataset stands on the new record, at its place.
  EXPECT_EQ(Data.FieldByName("Label")->AsString(), "new");
  EXPECT_EQ(Data.RecNo(), 3);
  const TBookmark added = Data.GetBookmark();
  // The points from P3 on have moved up by one, so a bookmark that stored a position would now
  // land on a neighbour.
  for (const auto& [mark, label] : marks) {
    Data.GotoBookmark(mark);
    EXPECT_EQ(Data.FieldByName("Label")->AsString(), label);
  }
  Data.GotoBookmark(added);
  EXPECT_EQ(Data.FieldByName("Label")->AsString(), "new");
  // An edit after the insert reaches the point it names.
  Data.GotoBookmark(marks[3].first);
  Data.Edit();
  Data.FieldByName("Y")->SetAsFloat(999);
  Data.Post();
  EXPECT_DOUBLE_EQ(Line->YValues()->Value[4], 999);
  EXPECT_EQ(Line->GetLabel(4), "P4");
}

TEST_F(SeriesDataSetTest, DeletingTheLastRecordMovesToTheNewLastAndAMiddleOneKeepsTheBookmarks) {
  Data.SetSeries(Line);
  Data.Open();
  Data.Last();
  Data.Delete();
  EXPECT_EQ(Line->Count(), 4);
  EXPECT_EQ(Data.FieldByName("Label")->AsString(), "P4");
  EXPECT_EQ(Data.RecNo(), 4);
  Data.Last();
  const TBookmark last = Data.GetBookmark();
  // Deleting P2 brings P3 into its place under the cursor and moves P4 from record 4 to record 3,
  // where the bookmark taken above must still find it.
  Data.SetRecNo(2);
  Data.Delete();
  EXPECT_EQ(Data.FieldByName("Label")->AsString(), "P3");
  Data.GotoBookmark(last);
  EXPECT_EQ(Data.FieldByName("Label")->AsString(), "P4");
  EXPECT_EQ((QStringList{Line->GetLabel(0), Line->GetLabel(1), Line->GetLabel(2)}), (QStringList{"P1", "P3", "P4"}));
}

TEST_F(SeriesDataSetTest, ALongLabelReadsBackCutTo128AndAnEmptyOneIsNull) {
  // Two characters over the limit of the Label field, so the cut shows in the text that is read
  // back.
  Line->SetLabel(0, QString(130, QLatin1Char('a')));
  Line->SetLabel(1, QString());
  Data.SetSeries(Line);
  Data.Open();
  EXPECT_EQ(Data.FieldByName("Label")->AsString(), QString(128, QLatin1Char('a')));
  Data.Next();
  EXPECT_TRUE(Data.FieldByName("Label")->IsNull());
}

TEST_F(SeriesDataSetTest, AChangeOfTheSeriesElsewhereReopensAtTheFirstRecord) {
  Data.SetSeries(Line);
  Data.Open();
  Data.SetRecNo(4);
  // The dataset stands on record 4 when the series changes behind its back. Reopening counts the
  // new point and returns to record 1 instead of keeping the place.
  Line->Add(1, QStringLiteral("P6"));
  Line->NotifyDataChanged();  // a values change as a source's refill sends it
  EXPECT_TRUE(Data.Active());
  EXPECT_EQ(Data.RecordCount(), 6);
  EXPECT_EQ(Data.RecNo(), 1);
}

TEST_F(SeriesDataSetTest, OpeningWithoutSeriesAndUnknownBookmarksAreRefused) {
  // A plain try block, since the message is checked as well as the exception. FAIL leaves the test
  // if Open succeeds.
  try {
    Data.Open();
    FAIL() << "opened without a series";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Cannot open SeriesDataSet. No Series assigned.");
  }
  EXPECT_FALSE(Data.Active());
  Data.SetSeries(Line);
  Data.Open();
  qint32 none = 4711;
  // A bookmark of four bytes whose number belongs to no record: BookmarkValid just answers false,
  // while going to it raises.
  const TBookmark bogus(reinterpret_cast<const char*>(&none), 4);
  EXPECT_FALSE(Data.BookmarkValid(bogus));
  EXPECT_THROW(Data.GotoBookmark(bogus), EDatabaseError);
}

TEST_F(SeriesDataSetTest, SettingTheSeriesReopensAndAFreedSeriesClosesTheDataSet) {
  auto* other = new TBarSeries(&Chart);
  other->SetParentChart(&Chart);
  other->Add(3);
  Data.SetSeries(Line);
  Data.Open();
  // Assigning another series to an open dataset keeps it open on the new data, so the count drops
  // from five to one.
  Data.SetSeries(other);
  EXPECT_TRUE(Data.Active());
  EXPECT_EQ(Data.RecordCount(), 1);
  // Deleting the series must clear the dataset's reference as well as close it, or a later call
  // would reach a freed object.
  delete other;
  EXPECT_EQ(Data.Series(), nullptr);
  EXPECT_FALSE(Data.Active());
}

}  // namespace
