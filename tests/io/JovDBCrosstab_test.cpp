// The cross-tab source on a real SQLite table in a temporary folder: sums and counts per
// group and label against SQLite's own GROUP BY, label order and padding, the template
// alone, case folding, series of the chart that are not the source's, refills on posts,
// the dataset closed or freed, the user's Tag left alone, and the one-call form.
#include "JovDBCrosstab.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <map>

#include "Chart.h"
#include "DBTables.h"
#include "Series.h"

namespace {

// One row of the test table. The members stand in the order of the table's columns, so the
// initialisers below and the AppendRecord call in SetUp can list their values the same way.
struct Order {
  const char* Terms;
  const char* ShipVia;
  double AmountPaid;
};

// "DHL" is first seen in the second group, "FedEx" only in the first and the third.
const Order Orders[] = {
    {"Net 30", "UPS", 100.5}, {"Net 30", "FedEx", 20},  {"COD", "UPS", 7.25},    {"Net 30", "UPS", 30},
    {"COD", "DHL", 3},        {"Prepaid", "FedEx", 12}, {"COD", "UPS", 1},       {"Prepaid", "UPS", 0.5},
};

// Each test starts with its own folder, an open table holding the eight orders, and a chart whose
// only series is the empty Template. The source is not made in SetUp, so a test can first add rows
// or series and then activate it through NewSource.
class CrossTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion leaves SetUp at once and skips the test body, but TearDown still runs.
    // Table and Source are null then, and deleting null does nothing.
    ASSERT_TRUE(Folder.isValid());
    Table = new TTable(nullptr);
    Table->SetDatabaseName(Folder.path());
    Table->SetTableName(QStringLiteral("orders.db"));
    // The definitions come before CreateTable, which makes the table from them, and their order is
    // the one AppendRecord takes its values in.
    Table->FieldDefs()->Add(QStringLiteral("Terms"), ftString, 20);
    Table->FieldDefs()->Add(QStringLiteral("ShipVia"), ftString, 20);
    Table->FieldDefs()->Add(QStringLiteral("AmountPaid"), ftFloat);
    Table->CreateTable();
    Table->Open();
    // The insertion order matters: the tests expect groups and labels in the order they are first
    // seen, so moving a row can change the expected titles and label lists.
    for (const Order& o : Orders)
      Table->AppendRecord({QString::fromLatin1(o.Terms), QString::fromLatin1(o.ShipVia), o.AmountPaid});
    // Template is the chart's first series, and the tests count on finding it at index 0. It gets
    // the chart as its owner, so TearDown does not delete it.
    Template = new TBarSeries(&Chart);
    Template->SetParentChart(&Chart);
    Template->SetName(QStringLiteral("Template"));
  }
  // The source goes first, while the table and the series it refers to still exist. A test that
  // deletes either object itself has to set the pointer to null, or it would be deleted twice
  // here.
  void TearDown() override {
    delete Source;
    delete Table;
  }
  // Configures a source on Template and Table and fills the chart. Activation has to be the last
  // step, since changing a property such as the group field switches an active source off. The
  // result is kept in Source for TearDown, so a test that calls this again must delete the earlier
  // source first.
  TDBCrossTabSource* NewSource(const QString& Group, const QString& Label, TGroupFormula Formula = gfSum) {
    Source = new TDBCrossTabSource(nullptr);
    Source->SetSeries(Template);
    Source->SetDataSet(Table);
    Source->SetGroupField(Group);
    Source->SetLabelField(Label);
    Source->SetValueField(QStringLiteral("AmountPaid"));
    Source->SetFormula(Formula);
    Source->SetActive(true);
    return Source;
  }
  // SQLite's own answer, read from the file without our data access.
  std::map<std::pair<QString, QString>, double> Expected(const QString& Aggregate) {
    std::map<std::pair<QString, QString>, double> result;
    // A connection name of its own keeps this reader apart from Qt's default connection and from
    // whatever connection the table uses.
    const QString name = QStringLiteral("crosstab-expected");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
      // The table name given in SetUp is the file's name inside the folder, while the SQL below
      // addresses the table in it as "orders".
      db.setDatabaseName(QDir(Folder.path()).filePath(QStringLiteral("orders.db")));
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      EXPECT_TRUE(q.exec(QStringLiteral("SELECT Terms, ShipVia, %1 FROM orders GROUP BY Terms, ShipVia").arg(Aggregate)));
      while (q.next()) result[{q.value(0).toString(), q.value(1).toString()}] = q.value(2).toDouble();
    }
    // The inner block has ended by now, so the query and the database handle are gone. Qt wants no
    // live handle on a connection when it is removed.
    QSqlDatabase::removeDatabase(name);
    return result;
  }
  // Every series of the chart as "title: label=value ..." with zeros left out.
  static void ExpectCrossTab(TCustomAxisPanel* Chart, const std::map<std::pair<QString, QString>, double>& Want) {
    // Cells are keyed by series title and point label and added up. Zero values are skipped
    // because padding points have no counterpart in a GROUP BY result: the eight orders give six
    // cells, although three series of three labels hold nine points.
    std::map<std::pair<QString, QString>, double> got;
    for (int i = 0; i < Chart->SeriesCount(); ++i) {
      TChartSeries* s = Chart->Series(i);
      for (int k = 0; k < s->Count(); ++k)
        if (s->YValues()->Value[size_t(k)] != 0) got[{s->Title(), s->GetLabel(k)}] += s->YValues()->Value[size_t(k)];
    }
    // The sizes are compared before the loop, because looking up a missing key below would insert
    // it. This check finds cells too many, while a missing cell reads as 0 in the loop and fails
    // against its wanted value.
    EXPECT_EQ(got.size(), Want.size());
    for (const auto& [key, value] : Want) {
      SCOPED_TRACE((key.first + "/" + key.second).toStdString());
      EXPECT_NEAR(got[key], value, 1e-9);
    }
  }
  static QStringList Labels(TChartSeries* S) {
    QStringList l;
    for (int i = 0; i < S->Count(); ++i) l << S->GetLabel(i);
    return l;
  }
  // Titles come in chart order and include Template, which takes the first group.
  static QStringList Titles(TCustomAxisPanel* Chart) {
    QStringList t;
    for (int i = 0; i < Chart->SeriesCount(); ++i) t << Chart->Series(i)->Title();
    return t;
  }

  // Declared first and so destroyed last: the folder is removed only after the chart is gone and
  // TearDown has deleted the table whose file lies in it.
  QTemporaryDir Folder;
  TChart Chart{nullptr};
  TTable* Table = nullptr;
  TBarSeries* Template = nullptr;
  TDBCrossTabSource* Source = nullptr;
};

TEST_F(CrossTabTest, OneSeriesPerGroupWithTheSumsSQLiteComputesAndTheLabelsAligned) {
  NewSource(QStringLiteral("Terms"), QStringLiteral("ShipVia"));
  EXPECT_EQ(Titles(&Chart), (QStringList{"Net 30", "COD", "Prepaid"}));
  for (int i = 0; i < Chart.SeriesCount(); ++i) {
    SCOPED_TRACE(i);
    // First-seen order; DHL, first seen in a later group, is appended to every series.
    EXPECT_EQ(Labels(Chart.Series(i)), (QStringList{"UPS", "FedEx", "DHL"}));
    EXPECT_TRUE(qobject_cast<TBarSeries*>(Chart.Series(i)));
  }
  ExpectCrossTab(&Chart, Expected(QStringLiteral("SUM(AmountPaid)")));
  EXPECT_DOUBLE_EQ(Chart.Series(0)->YValues()->Value[2], 0);  // Net 30 has no DHL
  // Three groups need only two made series, as Template itself shows "Net 30". The list holds just
  // those made for "COD" and "Prepaid".
  EXPECT_EQ(Source->CrossTabSeries().size(), 2);
  for (TChartSeries* s : Source->CrossTabSeries()) {
    EXPECT_TRUE(s->UsedInternally());
    EXPECT_NE(s->SeriesColor(), Template->SeriesColor());
  }
}

TEST_F(CrossTabTest, CountFormulaCountsTheRecordsOfEachGroupAndLabel) {
  // The value field is still AmountPaid, but the amounts must not matter: "Net 30" with "UPS"
  // gives 2 for its two records, not 130.5.
  NewSource(QStringLiteral("Terms"), QStringLiteral("ShipVia"), gfCount);
  ExpectCrossTab(&Chart, Expected(QStringLiteral("COUNT(*)")));
}

TEST_F(CrossTabTest, WithoutGroupFieldOnlyTheTemplateIsUsedAndTitledWithTheValueField) {
  // With an empty group field all records fall into one group, so no series is made and Template
  // collects everything. The UPS point is 139.25, summed over all three terms.
  NewSource(QString(), QStringLiteral("ShipVia"));
  ASSERT_EQ(Chart.SeriesCount(), 1);
  EXPECT_EQ(Template->Title(), "AmountPaid");
  EXPECT_EQ(Labels(Template), (QStringList{"UPS", "FedEx", "DHL"}));
  EXPECT_DOUBLE_EQ(Template->YValues()->Value[0], 100.5 + 7.25 + 30 + 1 + 0.5);
}

TEST_F(CrossTabTest, WithoutLabelFieldEachSeriesHoldsTheGroupsTotal) {
  NewSource(QStringLiteral("Terms"), QString());
  ASSERT_EQ(Chart.SeriesCount(), 3);
  // The sums over all shipping methods, for example COD as 7.25 + 3 + 1 = 11.25. With no label
  // field each series has a single point with an empty label.
  const std::map<QString, double> totals{{"Net 30", 150.5}, {"COD", 11.25}, {"Prepaid", 12.5}};
  for (int i = 0; i < 3; ++i) {
    TChartSeries* s = Chart.Series(i);
    ASSERT_EQ(s->Count(), 1);
    EXPECT_EQ(s->GetLabel(0), QString());
    EXPECT_DOUBLE_EQ(s->YValues()->Value[0], totals.at(s->Title()));
  }
}

TEST_F(CrossTabTest, CaseInsensitiveFoldsGroupsAndLabels) {
  // This row differs from existing ones only in case. Told apart, it adds a fourth group and a
  // fourth label; folded, its 1000 joins the 130.5 of "Net 30" with "UPS" to make 1130.5.
  Table->AppendRecord({QStringLiteral("net 30"), QStringLiteral("ups"), 1000.0});
  for (bool sensitive : {true, false}) {
    SCOPED_TRACE(sensitive);
    // Switching off removes the series made in the first pass, so the second one starts from
    // Template alone and the series count is not spoilt by leftovers.
    if (Source) Source->SetActive(false);  // what it made goes
    delete Source;
    Source = nullptr;
    NewSource(QStringLiteral("Terms"), QStringLiteral("ShipVia"));
    Source->SetCaseSensitive(sensitive);
    // NewSource has already activated the source, so it is activated again here in case the
    // changed setting switched it off.
    Source->SetActive(true);
    EXPECT_EQ(Chart.SeriesCount(), sensitive ? 4 : 3);
    EXPECT_EQ(Template->Count(), sensitive ? 4 : 3);
    EXPECT_DOUBLE_EQ(Template->YValues()->Value[0], sensitive ? 130.5 : 1130.5);
  }
}

TEST_F(CrossTabTest, AnUnrelatedSeriesTitledAsAGroupTakesItsPointsAndOthersArePadded) {
  auto* cod = new TLineSeries(&Chart);
  cod->SetParentChart(&Chart);
  cod->SetTitle(QStringLiteral("COD"));
  auto* other = new TLineSeries(&Chart);
  other->SetParentChart(&Chart);
  other->SetTitle(QStringLiteral("Other"));
  NewSource(QStringLiteral("Terms"), QStringLiteral("ShipVia"));
  // COD's records went into the chart's own series of that title.
  EXPECT_EQ(Source->CrossTabSeries().size(), 1);  // only Prepaid was made
  EXPECT_EQ(Labels(cod), (QStringList{"UPS", "FedEx", "DHL"}));
  EXPECT_DOUBLE_EQ(cod->YValues()->Value[0], 7.25 + 1);
  EXPECT_DOUBLE_EQ(cod->YValues()->Value[2], 3);
  EXPECT_EQ(Labels(other), (QStringList{"UPS", "FedEx", "DHL"}));
  // No record has the group "Other", yet the series gets all three labels with zeros, so that its
  // points line up with those of the other series.
  for (int i = 0; i < other->Count(); ++i) EXPECT_DOUBLE_EQ(other->YValues()->Value[size_t(i)], 0);
}

TEST_F(CrossTabTest, AChangedPropertyDeactivatesAndRemovesTheMadeSeries) {
  NewSource(QStringLiteral("Terms"), QStringLiteral("ShipVia"));
  ASSERT_EQ(Chart.SeriesCount(), 3);
  // The label field is already ShipVia, so after the next activation group and label are the same
  // column. The titles checked at the end show that the new grouping is used.
  Source->SetGroupField(QStringLiteral("ShipVia"));
  EXPECT_FALSE(Source->Active());
  EXPECT_EQ(Chart.SeriesCount(), 1);
  EXPECT_EQ(Template->Count(), 0);
  EXPECT_EQ(Template->Title(), QString());
  Source->SetActive(true);
  EXPECT_EQ(Titles(&Chart), (QStringList{"UPS", "FedEx", "DHL"}));
}

TEST_F(CrossTabTest, APostRefillsAndClosingTheDataSetEmptiesUntilItOpensAgain) {
  NewSource(QStringLiteral("Terms"), QStringLiteral("ShipVia"));
  // Posting the row is enough to refill the chart; the test does not touch the source. Expected
  // reads the file afresh, so the wanted sums include the new row too.
  Table->AppendRecord({QStringLiteral("Net 60"), QStringLiteral("UPS"), 5.0});
  EXPECT_EQ(Titles(&Chart), (QStringList{"Net 30", "COD", "Prepaid", "Net 60"}));
  ExpectCrossTab(&Chart, Expected(QStringLiteral("SUM(AmountPaid)")));
  Table->Close();
  EXPECT_EQ(Chart.SeriesCount(), 1);
  EXPECT_EQ(Template->Count(), 0);
  // The source stays active while its dataset is closed, and this is why opening the table again
  // brings back all four series without another SetActive.
  EXPECT_TRUE(Source->Active());
  Table->Open();
  EXPECT_EQ(Chart.SeriesCount(), 4);
}

TEST_F(CrossTabTest, TheSeriesTagsAreLeftAlone) {
  Template->SetTag(77);
  auto* mine = new TBarSeries(&Chart);
  mine->SetParentChart(&Chart);
  mine->SetTag(qintptr(Template));  // a user's Tag that happens to hold the template
  NewSource(QStringLiteral("Terms"), QStringLiteral("ShipVia"));
  EXPECT_EQ(Template->Tag(), 77);
  for (TChartSeries* s : Source->CrossTabSeries()) EXPECT_EQ(s->Tag(), 0);
  Source->SetActive(false);
  // Only what the source made goes: the user's series stays.
  EXPECT_EQ(Chart.SeriesCount(), 2);
  EXPECT_EQ(Chart.Series(1), mine);
  EXPECT_EQ(Template->Tag(), 77);
}

TEST_F(CrossTabTest, AFreedDataSetIsForgottenAndWhatCameFromItGoes) {
  NewSource(QStringLiteral("Terms"), QStringLiteral("ShipVia"));
  delete Table;
  // The table is already freed, so the pointer is cleared to keep TearDown from deleting it again.
  Table = nullptr;
  EXPECT_EQ(Source->DataSet(), nullptr);
  EXPECT_FALSE(Source->Active());
  EXPECT_EQ(Chart.SeriesCount(), 1);
  Source->SetActive(true);  // nothing to read, nothing breaks
  EXPECT_EQ(Template->Count(), 0);
}

TEST_F(CrossTabTest, AMissingFieldRaisesAndTheDataSetKeepsItsPlace) {
  // Moves off the first record so that a lost position would show: the table must still stand on
  // record 8 after the failed activation.
  Table->Last();
  Source = new TDBCrossTabSource(nullptr);
  Source->SetSeries(Template);
  Source->SetDataSet(Table);
  Source->SetGroupField(QStringLiteral("Nope"));
  Source->SetValueField(QStringLiteral("AmountPaid"));
  EXPECT_THROW(Source->SetActive(true), EDatabaseError);
  EXPECT_EQ(Table->RecNo(), int(std::size(Orders)));
  // Controls still disabled here would mean that the exception had skipped the matching enable,
  // leaving the table's controls without updates.
  EXPECT_FALSE(Table->ControlsDisabled());
}

TEST_F(CrossTabTest, FillSeriesCrossTabLeavesTheSeriesFilledAndNoSource) {
  FillSeriesCrossTab(Table, Template, QStringLiteral("Terms"), QStringLiteral("ShipVia"), QStringLiteral("AmountPaid"),
                     gfSum);
  EXPECT_EQ(Template->DataSource(), nullptr);
  EXPECT_EQ(Titles(&Chart), (QStringList{"Net 30", "COD", "Prepaid"}));
  ExpectCrossTab(&Chart, Expected(QStringLiteral("SUM(AmountPaid)")));
  // Closing the table does not take them away: no source follows it.
  Table->Close();
  EXPECT_EQ(Chart.SeriesCount(), 3);
}

TEST_F(CrossTabTest, ARepeatedOneCallCrossTabReplacesTheSeriesOfTheEarlierOne) {
  FillSeriesCrossTab(Table, Template, QStringLiteral("Terms"), QStringLiteral("ShipVia"), QStringLiteral("AmountPaid"),
                     gfSum);
  // The counts, not the sums plus the counts.
  FillSeriesCrossTab(Table, Template, QStringLiteral("Terms"), QStringLiteral("ShipVia"), QStringLiteral("AmountPaid"),
                     gfCount);
  EXPECT_EQ(Titles(&Chart), (QStringList{"Net 30", "COD", "Prepaid"}));
  // Template and the series of the first call are filled anew. Had the earlier values stayed, "Net
  // 30" with "UPS" would read 130.5 + 2 instead of 2.
  ExpectCrossTab(&Chart, {{{"Net 30", "UPS"}, 2}, {{"Net 30", "FedEx"}, 1}, {{"COD", "UPS"}, 2}, {{"COD", "DHL"}, 1},
                          {{"Prepaid", "FedEx"}, 1}, {{"Prepaid", "UPS"}, 1}});
  // Swapped fields: one series per shipping method only.
  FillSeriesCrossTab(Table, Template, QStringLiteral("ShipVia"), QStringLiteral("Terms"), QStringLiteral("AmountPaid"),
                     gfSum);
  EXPECT_EQ(Titles(&Chart), (QStringList{"UPS", "FedEx", "DHL"}));
  // The same six cells as before with group and label exchanged. Leftover series from the earlier
  // grouping would show up as extra titles and extra cells.
  ExpectCrossTab(&Chart, {{{"UPS", "Net 30"}, 130.5}, {{"UPS", "COD"}, 8.25}, {{"UPS", "Prepaid"}, 0.5},
                          {{"FedEx", "Net 30"}, 20}, {{"FedEx", "Prepaid"}, 12}, {{"DHL", "COD"}, 3}});
}

TEST(CrossTabSourceKind, AvailableForAnyChartAndFeedsOnlyItsOwnSeries) {
  TChart chart(nullptr);
  TDBCrossTabSource source(nullptr);
  EXPECT_TRUE(source.IsAvailableFor(&chart));
  EXPECT_EQ(source.SourceDescription(), "CrossTab");
  EXPECT_EQ(source.EditorClass(), "TDBChartCrossTabEditor");
  EXPECT_TRUE(SeriesSourceClasses()->contains(&TDBCrossTabSource::staticMetaObject));
  TBarSeries s(nullptr);
  s.SetParentChart(&chart);
  // Being in the same chart is not enough: the source feeds a series only once it is assigned, and
  // this holds without a dataset or activation.
  EXPECT_FALSE(source.FeedsSeries(&s));
  source.SetSeries(&s);
  EXPECT_TRUE(source.FeedsSeries(&s));
}

}  // namespace
