// The dataset chart over real SQLite tables in a temporary folder: records read into
// series, aggregates checked against sums computed here, date groups and sorting, the
// current-record mode, the hooks that follow inserts, edits, deletes, opening and closing,
// the refresh timer and the failures.
#include "DBChart.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

#include "DBTables.h"
#include "JovConst.h"
#include "Series.h"

namespace {

// Expected side of a table row. The order number is not stored because it follows from the
// position: the entry at index i is written as 1001 + i.
struct TOrder {
  QString ShipVia;
  QString Terms;
  double AmountPaid;  // NaN: null
  TDateTime SaleDate;
};

// Deterministic orders: 40 records over three shipping methods and three years.
std::vector<TOrder> MakeOrders() {
  std::vector<TOrder> out;
  const char* ship[] = {"UPS", "DHL", "FedEx"};
  const char* terms[] = {"FOB", "COD"};
  unsigned seed = 12345;
  for (int i = 0; i < 40; ++i) {
    // Unsigned arithmetic wraps, so the sequence is the same on each run. The first step turns
    // 12345 into 3554416254, which gives shipping index 1, "DHL", and the amount 844.38.
    seed = seed * 1103515245u + 12345u;
    const double amount = double((seed >> 8) % 100000) / 100.0;
    // Since 7 % 3 is 1, the year runs 2003, 2004, 2005 and starts again, while the month cycles
    // through twelve. The added 0.25 is 06:00. The record at index 7 gets NaN as its amount, which
    // is the one null in the data.
    out.push_back({QString::fromLatin1(ship[(seed >> 4) % 3]), QString::fromLatin1(terms[i % 2]),
                   i == 7 ? std::nan("") : amount, EncodeDate(Word(2003 + (i * 7) % 3), Word(1 + i % 12), 5) + 0.25});
  }
  return out;
}

QString Labels(TChartSeries* S) {
  QStringList out;
  // An empty label is kept as an empty place between two commas, so a test can see that the point
  // exists.
  for (int i = 0; i < S->Count(); ++i) out << S->GetLabel(i);
  return out.join(QLatin1Char(','));
}

class DBChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here skips the test body but TearDown still runs, which is why the pointers
    // start as null.
    ASSERT_TRUE(Dir.isValid());
    Orders = MakeOrders();
    Table = new TTable(nullptr);
    Table->SetDatabaseName(Dir.path());
    Table->SetTableName(QStringLiteral("ORDERS.DB"));
    Table->FieldDefs()->Add(QStringLiteral("OrderNo"), ftInteger);
    Table->FieldDefs()->Add(QStringLiteral("ShipVia"), ftString, 7);
    Table->FieldDefs()->Add(QStringLiteral("Terms"), ftString, 6);
    Table->FieldDefs()->Add(QStringLiteral("AmountPaid"), ftCurrency);
    Table->FieldDefs()->Add(QStringLiteral("SaleDate"), ftDateTime);
    Table->CreateTable();
    Table->Open();
    int no = 1000;
    // NaN is turned into an empty QVariant so that the column holds a real null and not a number.
    // The counter is raised before use, so the 40 rows carry the numbers 1001 to 1040.
    for (const TOrder& o : Orders)
      Table->AppendRecord({++no, o.ShipVia, o.Terms, std::isnan(o.AmountPaid) ? QVariant() : QVariant(o.AmountPaid),
                           QVariant::fromValue(o.SaleDate)});
    // Closed again so that each test decides whether the table opens before or after the series is
    // bound.
    Table->Close();
    Chart = new TDBChart(nullptr);
    Bar = new TBarSeries(nullptr);
    Bar->SetParentChart(Chart);
  }
  void TearDown() override {
    // The series goes before its chart and the table goes last. Deleting null is harmless, which
    // lets a test free the table itself and reset the pointer.
    delete Bar;
    delete Chart;
    delete Table;
  }
  // Bar bound to the table with these texts; the table opened.
  void Bind(const QString& Value, const QString& Labels) {
    // Value and label texts are set before the source, and the table is opened last, so a read
    // caused by the opening finds the binding complete.
    Bar->YValues()->SetValueSource(Value);
    Bar->SetXLabelsSource(Labels);
    Bar->SetDataSource(Table);
    Table->Open();
  }
  // Sums (or another fold) per shipping method in first-seen order, computed here.
  std::vector<std::pair<QString, double>> Fold(const std::function<double(double, double)>& F, bool Count = false) {
    std::vector<std::pair<QString, double>> out;
    for (const TOrder& o : Orders) {
      // A null amount adds 0 to a sum but still counts as one record. It therefore also lowers a
      // mean: 10, null and 20 give 30 / 3 = 10.
      const double v = Count ? 1 : (std::isnan(o.AmountPaid) ? 0 : o.AmountPaid);
      // A linear search keeps the groups in the order they first occur, which is the order
      // expected of the series; a sorted map would lose it.
      auto it = std::find_if(out.begin(), out.end(), [&](auto& p) { return p.first == o.ShipVia; });
      // The first value of a group becomes its start value and is not passed to F. High and low
      // thus need no artificial start: for 5 and 3 the low begins at 5 and then becomes 3.
      if (it == out.end())
        out.emplace_back(o.ShipVia, v);
      else
        it->second = F(it->second, v);
    }
    return out;
  }
  void ExpectPoints(const std::vector<std::pair<QString, double>>& Expected) {
    // Stops before the loop when the sizes differ, since the loop indexes Expected by the point
    // count. The tolerance below allows for rounding in sums.
    ASSERT_EQ(Bar->Count(), int(Expected.size()));
    for (int i = 0; i < Bar->Count(); ++i) {
      EXPECT_EQ(Bar->GetLabel(i), Expected[size_t(i)].first);
      EXPECT_NEAR(Bar->YValues()->GetValue(i), Expected[size_t(i)].second, 1e-6) << i;
    }
  }

  // The folder is deleted when this member is destroyed, which happens after TearDown has freed
  // the table that has its file there.
  QTemporaryDir Dir;
  std::vector<TOrder> Orders;
  TTable* Table = nullptr;
  TDBChart* Chart = nullptr;
  TBarSeries* Bar = nullptr;
};

TEST_F(DBChartTest, EveryRecordGivesAPoint) {
  Bind(QStringLiteral("AmountPaid"), QStringLiteral("ShipVia"));
  ASSERT_EQ(Bar->Count(), int(Orders.size()));
  for (int i = 0; i < Bar->Count(); ++i) {
    EXPECT_EQ(Bar->GetLabel(i), Orders[size_t(i)].ShipVia);
    if (std::isnan(Orders[size_t(i)].AmountPaid)) {
      // A null value is a null point of value 0.
      EXPECT_EQ(Bar->ValueColor(i), clNone);
      EXPECT_EQ(Bar->YValues()->GetValue(i), 0.0);
    } else {
      EXPECT_DOUBLE_EQ(Bar->YValues()->GetValue(i), Orders[size_t(i)].AmountPaid);
      // A real value must never get the null colour, otherwise an amount of 0 could not be told
      // from a null.
      EXPECT_NE(Bar->ValueColor(i), clNone);
    }
  }
  // One bound dataset needs exactly one hook.
  EXPECT_EQ(Chart->Hooks()->Count(), 1);
}

TEST_F(DBChartTest, AggregatesByGroupMatchSumsComputedApart) {
  struct TCase {
    const char* Source;
    std::function<double(double, double)> Fold;
    bool Count;
  };
  const TCase cases[] = {
      {"#Sum#AmountPaid", [](double a, double v) { return a + v; }, false},
      {"#sum#AmountPaid", [](double a, double v) { return a + v; }, false},  // any letter case
      {"#Count#AmountPaid", [](double a, double v) { return a + v; }, true},
      {"#High#AmountPaid", [](double a, double v) { return v > a ? v : a; }, false},
      {"#LOW#AmountPaid", [](double a, double v) { return v < a ? v : a; }, false},
  };
  Bind(QStringLiteral("#Sum#AmountPaid"), QStringLiteral("ShipVia"));
  for (const TCase& c : cases) {
    // No RefreshData call follows, so the change of the source text itself has to bring the new
    // read.
    Bar->YValues()->SetValueSource(QString::fromLatin1(c.Source));
    SCOPED_TRACE(c.Source);
    ExpectPoints(Fold(c.Fold, c.Count));
    // The group that contains the null record must show the series colour too; the null colour
    // belongs to single records, not to aggregates.
    for (int i = 0; i < Bar->Count(); ++i) EXPECT_EQ(Bar->ValueColor(i), Bar->SeriesColor());
  }
  // The mean: the sum over the count, every point in the default colour.
  Bar->YValues()->SetValueSource(QStringLiteral("#Avg#AmountPaid"));
  auto sums = Fold([](double a, double v) { return a + v; });
  const auto counts = Fold([](double a, double v) { return a + v; }, true);
  // Both folds walk the same orders, so index i is the same shipping method in sums and counts.
  for (size_t i = 0; i < sums.size(); ++i) sums[i].second /= counts[i].second;
  ExpectPoints(sums);
  for (int i = 0; i < Bar->Count(); ++i) EXPECT_EQ(Bar->ValueColor(i), Bar->SeriesColor());
}

TEST_F(DBChartTest, DateGroupsAndLabelSorting) {
  Bind(QStringLiteral("#Sum#AmountPaid"), QStringLiteral("#Year#SaleDate"));
  std::map<int, double> byYear;
  std::vector<int> firstSeen;
  for (const TOrder& o : Orders) {
    Word y, m, d;
    DecodeDate(o.SaleDate, y, m, d);
    // The test for a new year must come before the addition, because byYear[y] creates the entry
    // and the year would then look known.
    if (!byYear.count(y)) firstSeen.push_back(y);
    byYear[y] += std::isnan(o.AmountPaid) ? 0 : o.AmountPaid;
  }
  ASSERT_EQ(Bar->Count(), int(firstSeen.size()));
  for (int i = 0; i < Bar->Count(); ++i) {
    EXPECT_EQ(Bar->GetLabel(i), QString::number(firstSeen[size_t(i)]));
    EXPECT_NEAR(Bar->YValues()->GetValue(i), byYear[firstSeen[size_t(i)]], 1e-6);
  }
  // Without an aggregate: one bar per record, labelled with its year.
  Bar->YValues()->SetValueSource(QStringLiteral("AmountPaid"));
  EXPECT_EQ(Bar->Count(), int(Orders.size()));
  // The first record is dated 5 January 2003, so the year prefix still shapes the label when
  // nothing is grouped.
  EXPECT_EQ(Bar->GetLabel(0), QStringLiteral("2003"));
  // Sorted by label after an aggregate read, descending; no effect without one.
  Bar->YValues()->SetValueSource(QStringLiteral("#Count#AmountPaid"));
  Bar->SetXLabelsSource(QStringLiteral("#SORTDES#ShipVia"));
  EXPECT_EQ(Labels(Bar), QStringLiteral("UPS,FedEx,DHL"));
  Bar->SetXLabelsSource(QStringLiteral("#SortAsc#ShipVia"));
  EXPECT_EQ(Labels(Bar), QStringLiteral("DHL,FedEx,UPS"));
  Bar->YValues()->SetValueSource(QStringLiteral("AmountPaid"));
  EXPECT_EQ(Bar->GetLabel(0), Orders[0].ShipVia);
  // A descending value order is applied after the read.
  Bar->YValues()->SetValueSource(QStringLiteral("#Sum#AmountPaid"));
  Bar->SetXLabelsSource(QStringLiteral("ShipVia"));
  Bar->YValues()->SetOrder(loDescending);
  // Setting the order comes after the last change of a source, so an explicit refresh supplies the
  // read that sorts.
  Chart->RefreshData();
  for (int i = 1; i < Bar->Count(); ++i) EXPECT_GE(Bar->YValues()->GetValue(i - 1), Bar->YValues()->GetValue(i));
}

TEST(DBChartDates, GroupLabels) {
  int year = 0;
  // The ISO year is returned through the first argument and can differ from the calendar year: 1
  // January 2005 is a Saturday and still belongs to week 53 of 2004.
  EXPECT_EQ(ISOWeekNumber(year, EncodeDate(2005, 1, 1)), 53);
  EXPECT_EQ(year, 2004);
  EXPECT_EQ(ISOWeekNumber(year, EncodeDate(2005, 1, 3)), 1);
  EXPECT_EQ(year, 2005);
  EXPECT_EQ(ISOWeekNumber(year, EncodeDate(2008, 12, 29)), 1);  // a Monday in the next year's week 1
  EXPECT_EQ(year, 2009);
  const TDateTime d = EncodeDate(2005, 1, 1) + EncodeTime(14, 35, 0, 0);  // a Saturday
  struct TCase {
    int Group;
    const char* Label;
  };
  // Groups 0 to 6 run from hour to year. The hour is cut, not rounded, so 14:35 gives 14:00. The
  // week label carries the ISO year, 53/2004, while month, quarter and year keep the calendar year
  // 2005.
  const TCase cases[] = {{0, "01 14:00"}, {1, "01/Jan"}, {2, "53/2004"}, {3, "Sat"},
                         {4, "Jan/05"},   {5, "1/2005"}, {6, "2005"}};
  for (const TCase& c : cases) EXPECT_EQ(DateGroupLabel(c.Group, d), QString::fromLatin1(c.Label)) << c.Group;
  EXPECT_EQ(DateGroupLabel(5, EncodeDate(2005, 12, 31)), QStringLiteral("4/2005"));
}

TEST(DBChartParsing, PrefixesAndFieldTypes) {
  EXPECT_EQ(SplitPrefixedName(1, QStringLiteral("#SUM#Amount")), QStringLiteral("SUM"));
  EXPECT_EQ(SplitPrefixedName(2, QStringLiteral("#SUM#Amount")), QStringLiteral("Amount"));
  // A prefix needs two marks. With a single one the first part is empty and the second is the
  // whole text, mark included; "##" has both marks and so yields an empty name.
  EXPECT_EQ(SplitPrefixedName(1, QStringLiteral("#Amount")), QString());
  EXPECT_EQ(SplitPrefixedName(2, QStringLiteral("#Amount")), QStringLiteral("#Amount"));
  EXPECT_EQ(SplitPrefixedName(2, QStringLiteral("##")), QString());
  EXPECT_EQ(ParseDateGroup(QStringLiteral("weekday")), 3);
  // 7 means no date group, one past the last valid group 6. For sorting, 0 plays that part.
  EXPECT_EQ(ParseDateGroup(QStringLiteral("SUM")), 7);
  EXPECT_EQ(ParseLabelSort(QStringLiteral("sortdes")), 2);
  EXPECT_EQ(ParseLabelSort(QStringLiteral("YEAR")), 0);
  // The classes are 0 for numbers, 1 for dates, 2 for text and 3 for the rest. A timestamp falls
  // into 3 and is not treated as a date.
  EXPECT_EQ(ClassifyFieldType(ftCurrency), 0);
  EXPECT_EQ(ClassifyFieldType(ftDate), 1);
  EXPECT_EQ(ClassifyFieldType(ftWideString), 2);
  EXPECT_EQ(ClassifyFieldType(ftBoolean), 3);
  EXPECT_EQ(ClassifyFieldType(ftTimeStamp), 3);
}

TEST_F(DBChartTest, InsertsEditsAndDeletesShowAfterTheDataSetEvents) {
  Bind(QStringLiteral("#Sum#AmountPaid"), QStringLiteral("ShipVia"));
  auto sums = Fold([](double a, double v) { return a + v; });
  ExpectPoints(sums);
  // A new shipping method, posted.
  Table->Append();
  Table->FieldByName(QStringLiteral("ShipVia"))->SetAsString(QStringLiteral("Boat"));
  Table->FieldByName(QStringLiteral("AmountPaid"))->SetAsFloat(12.5);
  Table->Post();
  // The appended record is the last one read, so its new group comes last in first-seen order.
  sums.emplace_back(QStringLiteral("Boat"), 12.5);
  ExpectPoints(sums);
  // An edit moves an amount.
  Table->Last();
  Table->Edit();
  Table->FieldByName(QStringLiteral("AmountPaid"))->SetAsFloat(100);
  Table->Post();
  // "Boat" has a single record, so its sum is simply the edited amount.
  sums.back().second = 100;
  ExpectPoints(sums);
  // A delete takes it out.
  Table->Delete();
  sums.pop_back();
  ExpectPoints(sums);
  // Closing empties the series, opening reads again.
  Table->Close();
  EXPECT_EQ(Bar->Count(), 0);
  Table->Open();
  ExpectPoints(sums);
  // Moving does not read a whole-table binding again.
  int reads = 0;
  // The counter is attached only now, so it leaves out the reads caused by the changes above and
  // sees just the cursor moves.
  Chart->OnProcessRecord = [&](TCustomDBChart*, TDataSet*) { ++reads; };
  Table->Next();
  Table->Last();
  EXPECT_EQ(reads, 0);
}

TEST_F(DBChartTest, ReadingRestoresTheCursorAndPausesRepaint) {
  Table->Open();
  Table->MoveBy(5);
  const QString at = Table->FieldByName(QStringLiteral("OrderNo"))->AsString();
  Chart->SetAutoRepaint(true);
  bool paused = true;
  Chart->OnProcessRecord = [&](TCustomDBChart* C, TDataSet* D) {
    // The flag is and-ed over the records, so one record read with repaint on, controls enabled or
    // Refreshing false is enough to fail the test.
    paused = paused && !C->AutoRepaint() && D->ControlsDisabled() && C->Refreshing();
  };
  Bind(QStringLiteral("AmountPaid"), QStringLiteral("ShipVia"));
  EXPECT_TRUE(paused);
  EXPECT_TRUE(Chart->AutoRepaint());
  EXPECT_FALSE(Chart->Refreshing());
  EXPECT_FALSE(Table->ControlsDisabled());
  EXPECT_EQ(Table->FieldByName(QStringLiteral("OrderNo"))->AsString(), at);
}

TEST_F(DBChartTest, AbortInProcessRecordKeepsWhatWasRead) {
  int n = 0;
  Chart->OnProcessRecord = [&](TCustomDBChart*, TDataSet*) {
    // The event fires before the point is added: the 11th call aborts, which leaves exactly 10
    // points. Abort ends the read quietly and does not reach the caller.
    if (++n > 10) Abort();
  };
  Bind(QStringLiteral("AmountPaid"), QStringLiteral("ShipVia"));
  EXPECT_EQ(Bar->Count(), 10);
  EXPECT_FALSE(Chart->Refreshing());
  // Any other exception passes on, with the dataset and chart restored.
  Chart->OnProcessRecord = [&](TCustomDBChart*, TDataSet*) { throw Exception(QStringLiteral("boom")); };
  EXPECT_THROW(Chart->RefreshData(), Exception);
  EXPECT_FALSE(Chart->Refreshing());
  EXPECT_FALSE(Table->ControlsDisabled());
}

TEST_F(DBChartTest, AMissingFieldRaisesBeforeAnythingChanges) {
  TBarSeries bad(nullptr);
  bad.SetParentChart(Chart);
  Bind(QStringLiteral("AmountPaid"), QStringLiteral("ShipVia"));
  ASSERT_EQ(Bar->Count(), int(Orders.size()));
  Table->MoveBy(3);
  // With automatic refresh on, binding the bad series could already raise. Switching it off moves
  // the failure into RefreshData, inside the try block.
  Chart->SetAutoRefresh(false);
  bad.YValues()->SetValueSource(QStringLiteral("AmountPaid"));
  bad.SetXLabelsSource(QStringLiteral("Nope"));
  bad.SetDataSource(Table);
  Chart->SetAutoRefresh(true);
  try {
    Chart->RefreshData();
    FAIL();
  } catch (const EDatabaseError& E) {
    EXPECT_TRUE(E.Message().contains(QStringLiteral("Field 'Nope' not found")));
  }
  // The other series keeps its points, the cursor stays.
  EXPECT_EQ(Bar->Count(), int(Orders.size()));
  // Record numbers start at 1, so three steps from the first record give 4.
  EXPECT_EQ(Table->RecNo(), 4);
  EXPECT_FALSE(Chart->Refreshing());
  bad.SetParentChart(nullptr);
}

TEST_F(DBChartTest, CurrentRecordModeFollowsTheRecord) {
  TDataSource src(nullptr);
  src.SetDataSet(Table);
  Table->Open();
  // Through a TDataSource the series shows the current record, one point per field name between
  // the semicolons. The empty third name keeps its place as a point with an empty label and value
  // 0.
  Bar->YValues()->SetValueSource(QStringLiteral("OrderNo;AmountPaid;;SaleDate"));
  Bar->SetDataSource(&src);
  ASSERT_EQ(Bar->Count(), 4);
  EXPECT_EQ(Labels(Bar), QStringLiteral("OrderNo,AmountPaid,,SaleDate"));
  EXPECT_EQ(Bar->YValues()->GetValue(0), 1001);
  EXPECT_DOUBLE_EQ(Bar->YValues()->GetValue(1), Orders[0].AmountPaid);
  EXPECT_EQ(Bar->YValues()->GetValue(2), 0);
  Table->Next();
  EXPECT_EQ(Bar->YValues()->GetValue(0), 1002);
  Table->Last();
  EXPECT_EQ(Bar->YValues()->GetValue(0), 1000 + int(Orders.size()));
  // One field without a label field: the label is the value source.
  Bar->YValues()->SetValueSource(QStringLiteral("AmountPaid"));
  ASSERT_EQ(Bar->Count(), 1);
  EXPECT_EQ(Bar->GetLabel(0), QStringLiteral("AmountPaid"));
}

TEST_F(DBChartTest, CurrentRecordAverageKeepsTheDefaultColour) {
  TDataSource src(nullptr);
  src.SetDataSet(Table);
  Table->Open();
  Bar->YValues()->SetValueSource(QStringLiteral("#Avg#AmountPaid"));
  Bar->SetXLabelsSource(QStringLiteral("ShipVia"));
  Bar->SetDataSource(&src);
  ASSERT_EQ(Bar->Count(), 1);
  // Only one record is read, so the mean is its own amount divided by 1.
  EXPECT_DOUBLE_EQ(Bar->YValues()->GetValue(0), Orders[0].AmountPaid);
  EXPECT_EQ(Bar->ValueColor(0), Bar->SeriesColor());
}

TEST_F(DBChartTest, HooksStayWhileAnotherSeriesReadsTheTable) {
  TBarSeries other(nullptr);
  other.SetParentChart(Chart);
  other.YValues()->SetValueSource(QStringLiteral("AmountPaid"));
  other.SetDataSource(Table);
  Bind(QStringLiteral("AmountPaid"), QStringLiteral("ShipVia"));
  EXPECT_EQ(Chart->Hooks()->Count(), 1);
  // Hooks are counted per dataset, not per series. The other series still reads the table, so the
  // hook must stay, and the close and open that follow show that it still works.
  Bar->SetDataSource(nullptr);
  EXPECT_EQ(Chart->Hooks()->Count(), 1);
  Table->Close();
  EXPECT_EQ(other.Count(), 0);
  Table->Open();
  EXPECT_EQ(other.Count(), int(Orders.size()));
  // With the last reader gone the hook goes too.
  other.SetDataSource(nullptr);
  EXPECT_EQ(Chart->Hooks()->Count(), 0);
  other.SetParentChart(nullptr);
}

TEST_F(DBChartTest, ATableReadWholeAndByRecordHearsTheRecordMoves) {
  TBarSeries single(nullptr);
  single.SetParentChart(Chart);
  Bind(QStringLiteral("AmountPaid"), QStringLiteral("ShipVia"));
  TDataSource src(nullptr);
  src.SetDataSet(Table);
  single.YValues()->SetValueSource(QStringLiteral("OrderNo"));
  // The same table now feeds one series whole and another by record. A single hook serves both, so
  // it must pass on record moves for this series and leave the points of Bar alone.
  single.SetDataSource(&src);
  EXPECT_EQ(Chart->Hooks()->Count(), 1);
  Table->Next();
  ASSERT_EQ(single.Count(), 1);
  EXPECT_EQ(single.YValues()->GetValue(0), 1002);
  EXPECT_EQ(Bar->Count(), int(Orders.size()));
  single.SetParentChart(nullptr);
}

TEST_F(DBChartTest, WithoutAutoRefreshTheSeriesWaitsForRefreshData) {
  Chart->SetAutoRefresh(false);
  Bind(QStringLiteral("AmountPaid"), QStringLiteral("ShipVia"));
  EXPECT_EQ(Bar->Count(), 0);
  Chart->RefreshData();
  EXPECT_EQ(Bar->Count(), int(Orders.size()));
}

TEST_F(DBChartTest, RefreshIntervalAndTimer) {
  // The timer does not exist until an interval other than 0 is set.
  EXPECT_EQ(Chart->RefreshTimer(), nullptr);
  for (int bad : {61, -1}) {
    try {
      // Values outside the range raise before anything is stored, so the interval is still 0
      // afterwards.
      Chart->SetRefreshInterval(bad);
      FAIL() << bad;
    } catch (const DBChartException& E) {
      EXPECT_EQ(E.Message(), MsgRefreshIntervalRange);
    }
  }
  EXPECT_EQ(Chart->RefreshInterval(), 0);
  Chart->SetRefreshInterval(5);
  ASSERT_NE(Chart->RefreshTimer(), nullptr);
  EXPECT_TRUE(Chart->RefreshTimer()->Enabled());
  // The interval is given in seconds and the timer runs in milliseconds: 5 becomes 5000.
  EXPECT_EQ(Chart->RefreshTimer()->Interval(), 5000);
  Bind(QStringLiteral("AmountPaid"), QStringLiteral("ShipVia"));
  // A row written by another connection shows at the next tick.
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dbchart-writer"));
    db.setDatabaseName(QDir(Dir.path()).filePath(QStringLiteral("ORDERS.DB")));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO ORDERS (ShipVia, AmountPaid) VALUES ('Rail', 7)")));
    // Qt wants no query or connection object left when a connection is removed. The query is
    // cleared before the close, and the block ends the life of both before removeDatabase.
    q = QSqlQuery();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("dbchart-writer"));
  EXPECT_EQ(Bar->Count(), int(Orders.size()));
  // The tick is called directly, so the test needs neither an event loop nor a five-second wait.
  // Until then the foreign row goes unnoticed.
  Chart->RefreshTimerTick();
  EXPECT_EQ(Bar->Count(), int(Orders.size()) + 1);
  EXPECT_EQ(Bar->GetLabel(Bar->Count() - 1), QStringLiteral("Rail"));
  EXPECT_TRUE(Chart->RefreshTimer()->Enabled());
  Chart->SetRefreshInterval(0);
  // An interval of 0 stops the timer but keeps the object.
  EXPECT_FALSE(Chart->RefreshTimer()->Enabled());
  TDBChart copy(nullptr);
  Chart->SetRefreshInterval(7);
  copy.Assign(Chart);
  EXPECT_EQ(copy.RefreshInterval(), 7);
}

TEST_F(DBChartTest, SeriesOfAnotherChartIsRefused) {
  TChart plain(nullptr);
  TBarSeries s(nullptr);
  s.SetParentChart(&plain);
  // The series belongs to the other chart, so this chart must refuse to fill it.
  EXPECT_THROW(Chart->RefreshSeriesData(&s), ChartException);
  // A plain chart takes no dataset as a source.
  EXPECT_THROW(s.SetDataSource(Table), ChartException);
  s.SetParentChart(nullptr);
}

TEST_F(DBChartTest, FieldListsForTheEditors) {
  // The test never opens the table itself; the names are expected in the order in which the fields
  // were defined.
  Bar->SetDataSource(Table);
  QStringList names;
  Chart->FillValueSources(Bar, [&](const QString& N) { names << N; }, nullptr);
  EXPECT_EQ(names, (QStringList{"OrderNo", "ShipVia", "Terms", "AmountPaid", "SaleDate"}));
}

TEST_F(DBChartTest, ADataSetFreedLeavesNoHookBehind) {
  Bind(QStringLiteral("AmountPaid"), QStringLiteral("ShipVia"));
  delete Table;
  // Keeps TearDown from deleting the table a second time.
  Table = nullptr;
  EXPECT_EQ(Bar->DataSource(), nullptr);
  EXPECT_EQ(Chart->Hooks()->Count(), 0);
}

}  // namespace
