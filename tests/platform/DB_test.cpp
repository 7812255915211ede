// Datasets, fields, data sources and links over real SQLite files in a temporary folder.
#include "DB.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DBTables.h"

namespace {

// A folder with one table "Fish.db" (Name, Size, Weight, Born) of three records.
class DBTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Table = new TTable(nullptr);
    Table->SetDatabaseName(Dir.path());
    Table->SetTableName(QStringLiteral("Fish.db"));
    Table->FieldDefs()->Add(QStringLiteral("Name"), ftString, 20);
    Table->FieldDefs()->Add(QStringLiteral("Size"), ftSmallint);
    Table->FieldDefs()->Add(QStringLiteral("Weight"), ftFloat);
    Table->FieldDefs()->Add(QStringLiteral("Born"), ftDateTime);
    // CreateTable writes the file from the FieldDefs added above, so they must be complete before
    // it, and Open needs the file. AppendRecord below takes its values in the same field order.
    Table->CreateTable();
    Table->Open();
    Table->AppendRecord({QStringLiteral("Angel"), 2, 1.5, QVariant::fromValue(EncodeDate(2004, 3, 1))});
    Table->AppendRecord({QStringLiteral("Boa"), 10, 8.25, QVariant::fromValue(EncodeDate(2005, 1, 2) + 0.5)});
    // An invalid QVariant is stored as null; this record gives the tests their null Weight and
    // Born.
    Table->AppendRecord({QStringLiteral("Cat"), 7, QVariant(), QVariant()});
    // The tests begin with a closed table, so each can change properties or attach handlers before
    // opening it.
    Table->Close();
  }
  // The table was created without an owner, so the fixture deletes it. This happens before the
  // member Dir removes the folder, so the table has let go of its file by then.
  void TearDown() override { delete Table; }

  QStringList Names() {
    QStringList out;
    // Walks the whole dataset, so it moves the cursor and leaves it at the end with Eof true; a
    // test that needs a certain record must move there again.
    for (Table->First(); !Table->Eof(); Table->Next()) out << Table->FieldByName(QStringLiteral("Name"))->AsString();
    return out;
  }
  // The rows as another connection reads them from the file.
  QStringList FileNames() {
    QStringList out;
    {
      // A second connection sees what has been written to the file, not edits still held by the
      // dataset. The inner block destroys db and q before removeDatabase, since Qt expects no
      // query or connection object to be left in use under that name.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("db-test-reader"));
      db.setDatabaseName(QDir(Dir.path()).filePath(QStringLiteral("Fish.db")));
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      q.exec(QStringLiteral("SELECT Name FROM Fish ORDER BY rowid"));
      while (q.next()) out << q.value(0).toString();
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("db-test-reader"));
    return out;
  }

  QTemporaryDir Dir;
  TTable* Table = nullptr;
};

TEST_F(DBTest, OpensAndWalksTheRecordsWithTypedFields) {
  Table->Open();
  EXPECT_EQ(Table->State(), dsBrowse);
  EXPECT_EQ(Table->RecordCount(), 3);
  ASSERT_EQ(Table->FieldCount(), 4);
  EXPECT_EQ(Table->FieldByName(QStringLiteral("size"))->DataType(), ftSmallint);  // any letter case
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Born"))->DataType(), ftDateTime);
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Name"))->Size(), 20);
  EXPECT_EQ(Names(), (QStringList{"Angel", "Boa", "Cat"}));
  EXPECT_TRUE(Table->Eof());
  Table->First();
  EXPECT_TRUE(Table->Bof());
  Table->Next();
  TField* born = Table->FieldByName(QStringLiteral("Born"));
  EXPECT_DOUBLE_EQ(born->AsDateTime(), EncodeDate(2005, 1, 2) + 0.5);
  EXPECT_DOUBLE_EQ(Table->FieldByName(QStringLiteral("Weight"))->AsFloat(), 8.25);
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Size"))->AsInteger(), 10);
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Size"))->AsString(), QStringLiteral("10"));
  EXPECT_EQ(Table->RecNo(), 2);
  Table->Last();
  EXPECT_TRUE(Table->Eof());
  EXPECT_TRUE(Table->FieldByName(QStringLiteral("Weight"))->IsNull());
  // A null reads as 0.0 through AsFloat, so IsNull or an invalid Value() is needed to tell it from
  // a stored zero.
  EXPECT_DOUBLE_EQ(Table->FieldByName(QStringLiteral("Weight"))->AsFloat(), 0.0);
  EXPECT_FALSE(Table->FieldByName(QStringLiteral("Weight"))->Value().isValid());
  Table->Prior();
  Table->Prior();
  // Two steps back from record 3 land on record 1, but Bof stays false until a further Prior finds
  // nowhere to go. That third call leaves the cursor on Angel.
  EXPECT_FALSE(Table->Bof());
  Table->Prior();
  EXPECT_TRUE(Table->Bof());
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("Angel"));
}

// Cells that SQLite keeps in another kind than their column's (its columns take any
// value) read as the column's kind; texts beyond ASCII keep every character.
TEST_F(DBTest, CellsOfAnotherKindReadAsTheirColumnsKind) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("db-test-writer"));
    db.setDatabaseName(QDir(Dir.path()).filePath(QStringLiteral("Fish.db")));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    // Size and Weight get texts that are not numbers. They read back as 0 and 0.0, and Weight
    // still counts as not null, whereas Born, left out here, is null.
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Fish (Name, Size, Weight) VALUES (12, 'big', 'heavy')")));
    ASSERT_TRUE(q.exec(QString::fromUtf8("INSERT INTO Fish (Name, Size, Weight) VALUES ('Zürich 日本', 3, 4)")));
    // Replacing the query releases its hold on the connection before that is closed and removed.
    q = QSqlQuery();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("db-test-writer"));
  Table->Open();
  ASSERT_EQ(Table->RecordCount(), 5);
  EXPECT_EQ(Names(), (QStringList{"Angel", "Boa", "Cat", "12", QString::fromUtf8("Zürich 日本")}));
  Table->SetRecNo(4);
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Size"))->AsInteger(), 0);
  EXPECT_FALSE(Table->FieldByName(QStringLiteral("Weight"))->IsNull());
  EXPECT_DOUBLE_EQ(Table->FieldByName(QStringLiteral("Weight"))->AsFloat(), 0.0);
  EXPECT_TRUE(Table->FieldByName(QStringLiteral("Born"))->IsNull());
  Table->Next();
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Size"))->AsInteger(), 3);
  EXPECT_DOUBLE_EQ(Table->FieldByName(QStringLiteral("Weight"))->AsFloat(), 4.0);
}

TEST_F(DBTest, FieldNotFoundNamesTheDataSetAndTheField) {
  Table->SetName(QStringLiteral("Table1"));
  Table->Open();
  EXPECT_EQ(Table->FindField(QStringLiteral("Nope")), nullptr);
  try {
    Table->FieldByName(QStringLiteral("Nope"));
    FAIL();
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.Message(), QStringLiteral("Table1: Field 'Nope' not found"));
  }
}

TEST_F(DBTest, FieldDefsAreReadWithoutOpening) {
  // Clearing first removes the definitions left by SetUp, so the four counted afterwards must have
  // been read from the file.
  Table->FieldDefs()->Clear();
  Table->FieldDefs()->Update();
  ASSERT_EQ(Table->FieldDefs()->Count(), 4);
  EXPECT_EQ(Table->FieldDefs()->Items(3).Name, QStringLiteral("Born"));
  EXPECT_FALSE(Table->Active());
  TStringList names;
  Table->GetFieldNames(&names);
  EXPECT_EQ(names.Count(), 4);
}

TEST_F(DBTest, EditInsertDeleteReachTheFile) {
  Table->Open();
  Table->Next();
  Table->Edit();
  EXPECT_EQ(Table->State(), dsEdit);
  Table->FieldByName(QStringLiteral("Name"))->SetAsString(QStringLiteral("Python"));
  EXPECT_TRUE(Table->Modified());
  Table->Post();
  EXPECT_EQ(Table->State(), dsBrowse);
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("Python"));
  // The table is still open here, so this shows that Post itself writes to the file.
  EXPECT_EQ(FileNames(), (QStringList{"Angel", "Python", "Cat"}));

  Table->Insert();
  Table->FieldByName(QStringLiteral("Name"))->SetAsString(QStringLiteral("Dory"));
  Table->FieldByName(QStringLiteral("Size"))->SetAsInteger(3);
  Table->Post();
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("Dory"));
  EXPECT_EQ(Table->RecordCount(), 4);
  // Insert was called on the second record, yet Dory is last in the file because the reader orders
  // by rowid. The dataset itself stays on the new record after Post.
  EXPECT_EQ(FileNames(), (QStringList{"Angel", "Python", "Cat", "Dory"}));

  Table->First();
  Table->Delete();
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("Python"));
  EXPECT_EQ(FileNames(), (QStringList{"Python", "Cat", "Dory"}));
  Table->Last();
  Table->Delete();  // the last record: the cursor moves back to the new last one
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("Cat"));
  EXPECT_EQ(Names(), (QStringList{"Python", "Cat"}));
}

TEST_F(DBTest, CancelDropsTheEditAndAnInsertReturnsToTheRecord) {
  Table->Open();
  Table->Next();
  Table->Edit();
  Table->FieldByName(QStringLiteral("Name"))->SetAsString(QStringLiteral("X"));
  Table->Cancel();
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("Boa"));
  Table->Append();
  EXPECT_TRUE(Table->FieldByName(QStringLiteral("Name"))->IsNull());
  // Cancel on a new record discards it and returns the cursor to where Append was called, record
  // 2.
  Table->Cancel();
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("Boa"));
  EXPECT_EQ(FileNames(), (QStringList{"Angel", "Boa", "Cat"}));
}

TEST_F(DBTest, WritingOutsideEditModeAndToReadOnlyTablesIsRefused) {
  Table->Open();
  EXPECT_THROW(Table->FieldByName(QStringLiteral("Name"))->SetAsString(QStringLiteral("X")), EDatabaseError);
  Table->Close();
  Table->SetReadOnly(true);
  Table->Open();
  EXPECT_THROW(Table->Edit(), EDatabaseError);
  EXPECT_THROW(Table->Delete(), EDatabaseError);
  EXPECT_EQ(FileNames(), (QStringList{"Angel", "Boa", "Cat"}));
}

TEST_F(DBTest, BookmarksReturnToTheirRecordEvenAfterDeletes) {
  Table->Open();
  Table->Last();
  const TBookmark cat = Table->GetBookmark();
  ASSERT_FALSE(cat.isEmpty());
  Table->First();
  // Removing Angel moves Cat from position 3 to 2, so a bookmark that held a record number would
  // now miss; it has to identify the record itself.
  Table->Delete();
  EXPECT_TRUE(Table->BookmarkValid(cat));
  Table->GotoBookmark(cat);
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("Cat"));
  Table->Delete();
  EXPECT_FALSE(Table->BookmarkValid(cat));
  EXPECT_THROW(Table->GotoBookmark(cat), EDatabaseError);
}

TEST_F(DBTest, NamesFromUsersAreQuotedAndValuesBound) {
  // A field and a table whose names would break pasted SQL.
  auto* t = new TTable(nullptr);
  t->SetDatabaseName(Dir.path());
  t->SetTableName(QStringLiteral("Odd\"; DROP TABLE Fish; --.db"));
  // Between plain quotes this name would close the identifier early and declare two columns; the
  // FieldCount of 1 shows that the inner quote was escaped.
  t->FieldDefs()->Add(QStringLiteral("Who\" TEXT, \"x"), ftString, 40);
  t->CreateTable();
  t->Open();
  t->AppendRecord({QStringLiteral("Robert'); DROP TABLE Fish;--")});
  t->Close();
  t->Open();
  EXPECT_EQ(t->FieldCount(), 1);
  EXPECT_EQ(t->Fields()->Fields(0)->FieldName(), QStringLiteral("Who\" TEXT, \"x"));
  EXPECT_EQ(t->Fields()->Fields(0)->AsString(), QStringLiteral("Robert'); DROP TABLE Fish;--"));
  delete t;
  Table->Open();
  EXPECT_EQ(Table->RecordCount(), 3);
  EXPECT_EQ(QuoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
}

TEST_F(DBTest, QueryBindsItsParametersAndReadsTheFolderTables) {
  TQuery q(nullptr);
  q.SetDatabaseName(Dir.path());
  q.SQL()->SetText(QStringLiteral("SELECT Name, Size * 2 AS Twice FROM Fish WHERE Size > :min OR Name = :who ORDER BY Name"));
  EXPECT_EQ(TQuery::ParamNames(q.SQL()->Text()), (QStringList{"min", "who"}));
  q.Open();  // names the parameters; both are null
  // A comparison with null is never true in SQL, so neither half of the WHERE lets a record
  // through.
  EXPECT_EQ(q.RecordCount(), 0);
  q.Close();
  q.ParamByName(QStringLiteral("min")).SetAsInteger(5);
  // Bound as a value, this text matches no name; pasted into the SQL it would have matched every
  // record. Size > 5 then gives Boa (10) and Cat (7).
  q.ParamByName(QStringLiteral("who")).SetAsString(QStringLiteral("x' OR '1'='1"));
  q.Open();
  EXPECT_EQ(q.RecordCount(), 2);
  EXPECT_EQ(q.FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("Boa"));
  EXPECT_EQ(q.FieldByName(QStringLiteral("Twice"))->AsInteger(), 20);
  EXPECT_THROW(q.Edit(), EDatabaseError);
  EXPECT_THROW(q.ParamByName(QStringLiteral("nope")), EDatabaseError);
  q.Close();
  // A colon inside a string literal or a comment starts no parameter.
  q.SQL()->SetText(QStringLiteral("SELECT ':not' AS t FROM Fish -- :neither"));
  EXPECT_TRUE(TQuery::ParamNames(q.SQL()->Text()).isEmpty());
}

TEST_F(DBTest, SessionListsTheTableFilesOfAFolder) {
  QFile junk(QDir(Dir.path()).filePath(QStringLiteral("notes.txt")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a table");
  junk.close();
  TStringList names;
  Session()->GetTableNames(Dir.path(), QStringLiteral("*"), true, false, &names);
  EXPECT_EQ(names.Text(), QStringLiteral("Fish.db\n"));
  // The first flag decides whether names keep their extension: true gave "Fish.db", false gives
  // "Fish". The list is replaced by each call, not extended.
  Session()->GetTableNames(Dir.path(), QStringLiteral("*"), false, false, &names);
  EXPECT_EQ(names.Text(), QStringLiteral("Fish\n"));
  EXPECT_THROW(Session()->GetTableNames(Dir.path() + QStringLiteral("/missing"), QString(), true, false, &names),
               EDatabaseError);
  Session()->AddAlias(QStringLiteral("FISHY"), Dir.path());
  TTable t(nullptr);
  t.SetDatabaseName(QStringLiteral("fishy"));
  t.SetTableName(QStringLiteral("FISH.DB"));  // file names match in any letter case
  t.Open();
  EXPECT_EQ(t.RecordCount(), 3);
  t.Close();
  // The session is shared by the tests, so the alias is taken away again.
  Session()->DeleteAlias(QStringLiteral("FISHY"));
}

TEST_F(DBTest, AMissingOrForeignTableFileIsAClearError) {
  TTable t(nullptr);
  t.SetDatabaseName(Dir.path());
  t.SetTableName(QStringLiteral("none.db"));
  EXPECT_THROW(t.Open(), EDatabaseError);
  EXPECT_FALSE(t.Active());
  QFile junk(QDir(Dir.path()).filePath(QStringLiteral("junk.db")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  // These bytes do not begin with SQLite's file header, so Open refuses the file although its name
  // fits. The earlier failed Open left the table closed, which lets the new name be set.
  junk.write(QByteArray(4096, 'x'));
  junk.close();
  t.SetTableName(QStringLiteral("junk.db"));
  EXPECT_THROW(t.Open(), EDatabaseError);
  EXPECT_FALSE(t.Active());
}

// Records what a data source and a link hear.
class RecordingLink : public TDataLink {
 public:
  QStringList Heard;

 protected:
  void ActiveChanged() override { Heard << QStringLiteral("active:%1").arg(Active()); }
  void DataSetChanged() override { Heard << QStringLiteral("changed"); }
  void DataSetScrolled(int Distance) override { Heard << QStringLiteral("scrolled:%1").arg(Distance); }
  void EditingChanged() override { Heard << QStringLiteral("editing:%1").arg(Editing()); }
  void RecordChanged(TField* Field) override {
    // A null field stands for a change of the whole record and is logged as "-".
    Heard << QStringLiteral("record:%1").arg(Field ? Field->FieldName() : QStringLiteral("-"));
  }
  void UpdateData() override { Heard << QStringLiteral("update"); }
};

TEST_F(DBTest, DataSourcesAndLinksHearTheDataSetEvents) {
  TDataSource src(nullptr);
  src.SetDataSet(Table);
  RecordingLink link;
  // Events travel from the table to the source and from there to the link. Both are locals of the
  // test, so they are gone before TearDown deletes the table.
  link.SetDataSource(&src);
  QStringList events;
  src.OnStateChange = [&](TObject*) { events << QStringLiteral("state:%1").arg(int(src.State())); };
  src.OnDataChange = [&](TObject*, TField* F) { events << QStringLiteral("data:%1").arg(F ? F->FieldName() : "-"); };
  src.OnUpdateData = [&](TObject*) { events << QStringLiteral("update"); };

  Table->Open();
  // States are logged as numbers: 0 inactive, 1 browsing, 2 editing. Opening reports the new state
  // with no data change of its own.
  EXPECT_EQ(events, (QStringList{"state:1"}));
  EXPECT_EQ(link.Heard, (QStringList{"active:1"}));
  events.clear();
  link.Heard.clear();
  Table->Next();
  EXPECT_EQ(events, (QStringList{"data:-"}));
  EXPECT_EQ(link.Heard, (QStringList{"scrolled:1"}));
  events.clear();
  link.Heard.clear();
  Table->Edit();
  Table->FieldByName(QStringLiteral("Size"))->SetAsInteger(11);
  Table->Post();
  // Edit gives "state:2" and then "data:-" for the whole record, and the assignment gives
  // "data:Size". Post asks for pending data with "update", returns to browsing and reports the
  // record once more. The link hears the same steps, ending in "changed".
  EXPECT_EQ(events, (QStringList{"state:2", "data:-", "data:Size", "update", "state:1", "data:-"}));
  EXPECT_EQ(link.Heard, (QStringList{"editing:1", "record:-", "record:Size", "update", "editing:0", "changed"}));

  // Disabled controls hear nothing, then one change.
  events.clear();
  link.Heard.clear();
  Table->DisableControls();
  // The calls nest: two disables need two enables. After the first enable the count is still 1 and
  // nothing is heard; the second brings it to 0 and sends one change for the whole walk.
  Table->DisableControls();
  for (Table->First(); !Table->Eof(); Table->Next()) {
  }
  Table->EnableControls();
  EXPECT_TRUE(events.isEmpty());
  Table->EnableControls();
  EXPECT_EQ(events, (QStringList{"data:-"}));
  EXPECT_EQ(link.Heard, (QStringList{"changed"}));

  events.clear();
  src.SetEnabled(false);
  // A disabled source reports itself inactive although the table stays open, and the Next below
  // adds no event, so the size stays 1. Whatever enabling it again reports is cleared before Close
  // is checked.
  EXPECT_EQ(events, (QStringList{"state:0"}));
  Table->Next();
  EXPECT_EQ(events.size(), 1);
  src.SetEnabled(true);
  events.clear();
  Table->Close();
  EXPECT_EQ(events, (QStringList{"state:0"}));
  EXPECT_FALSE(link.Active());
}

TEST_F(DBTest, TheDataSetEventsFireInOrder) {
  QStringList order;
  Table->BeforeOpen = [&](TDataSet*) { order << "BeforeOpen"; };
  Table->AfterOpen = [&](TDataSet*) { order << "AfterOpen"; };
  Table->BeforePost = [&](TDataSet*) { order << "BeforePost"; };
  Table->AfterPost = [&](TDataSet*) { order << "AfterPost"; };
  Table->BeforeDelete = [&](TDataSet*) { order << "BeforeDelete"; };
  Table->AfterDelete = [&](TDataSet*) { order << "AfterDelete"; };
  Table->OnNewRecord = [&](TDataSet* D) {
    order << "OnNewRecord";
    // The handler runs inside Append with the new record already writable, so a default set here
    // is in place before the caller fills in the rest, and Size is still 1 after Post.
    D->FieldByName(QStringLiteral("Size"))->SetAsInteger(1);
  };
  Table->AfterClose = [&](TDataSet*) { order << "AfterClose"; };
  Table->Open();
  Table->Append();
  Table->FieldByName(QStringLiteral("Name"))->SetAsString(QStringLiteral("Eel"));
  Table->Post();
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Size"))->AsInteger(), 1);
  Table->Delete();
  Table->Close();
  EXPECT_EQ(order, (QStringList{"BeforeOpen", "AfterOpen", "OnNewRecord", "BeforePost", "AfterPost", "BeforeDelete",
                                "AfterDelete", "AfterClose"}));
}

TEST_F(DBTest, LocateAndRecNoMoveTheCursor) {
  Table->Open();
  EXPECT_TRUE(Table->Locate(QStringLiteral("Name"), QStringLiteral("boa"), true));
  EXPECT_EQ(Table->RecNo(), 2);
  // Without the third argument the comparison respects letter case, so "boa" does not match Boa,
  // and the failed search leaves the cursor on record 2.
  EXPECT_FALSE(Table->Locate(QStringLiteral("Name"), QStringLiteral("boa")));
  EXPECT_EQ(Table->RecNo(), 2);
  EXPECT_TRUE(Table->Locate(QStringLiteral("Size"), 7));
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("Cat"));
  Table->SetRecNo(1);
  EXPECT_EQ(Table->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("Angel"));
}

TEST_F(DBTest, MasterDetailFollowsTheMaster) {
  TTable master(nullptr);
  master.SetDatabaseName(Dir.path());
  master.SetTableName(QStringLiteral("Tank.db"));
  master.FieldDefs()->Add(QStringLiteral("Size"), ftInteger);
  master.CreateTable();
  master.Open();
  // The values match the Size of Boa (10) and Cat (7), so each master record selects one detail
  // record.
  master.AppendRecord({10});
  master.AppendRecord({7});
  master.First();
  TDataSource ms(nullptr);
  ms.SetDataSet(&master);
  Table->SetMasterSource(&ms);
  Table->SetMasterFields(QStringLiteral("Size"));
  Table->Open();
  EXPECT_EQ(Names(), (QStringList{"Boa"}));
  master.Next();
  EXPECT_EQ(Names(), (QStringList{"Cat"}));
  Table->Close();
  // master and ms end with this test body, before TearDown deletes the table, so the connection is
  // cut while all of them still exist.
  Table->SetMasterSource(nullptr);
  Table->SetMasterFields(QString());
}

TEST(DBNative, DateTimesTravelAsMillisecondsSinceDayOne) {
  // 0001-01-01 is day 1; 1899-12-30 (TDateTime 0) is day 693594.
  EXPECT_DOUBLE_EQ(DateTimeToNative(EncodeDate(1, 1, 1)), MSecsPerDay);
  EXPECT_DOUBLE_EQ(DateTimeToNative(0), 693594 * MSecsPerDay);
  // The values cover zero, a quarter day, a date before day 0 and one second before the end of day
  // 2, where rounding could spill into the next day. The tolerance of 1e-8 days is about 0.86 ms,
  // just under the one-millisecond unit of the native form.
  for (double d : {0.0, 38353.25, -1.25, 2.999988425925926}) {
    EXPECT_NEAR(NativeToDateTime(DateTimeToNative(d)).Value, d, 1e-8) << d;
  }
}

TEST(SampleDatabase, IsBuiltFromTheShippedDataIntoAFolder) {
  QTemporaryDir dir;
  const QStringList files = BuildSampleDatabase(dir.path());
  EXPECT_EQ(files.size(), 6);
  TStringList names;
  Session()->GetTableNames(dir.path(), QStringLiteral("*"), true, false, &names);
  // The names come back sorted without regard to letter case, in the spelling of the files
  // themselves.
  EXPECT_EQ(names.Text(), QStringLiteral("animals.dbf\nCUSTOMER.DB\nitems.db\nORDERS.DB\nPARTS.DB\nRESERVAT.DB\n"));
  TTable t(nullptr);
  t.SetDatabaseName(dir.path());
  t.SetTableName(QStringLiteral("orders.db"));
  t.Open();
  for (const char* f : {"Terms", "ShipVia", "PaymentMethod", "EmpNo", "SaleDate", "AmountPaid", "CustNo", "OrderNo"})
    EXPECT_NE(t.FindField(QString::fromLatin1(f)), nullptr) << f;
  EXPECT_EQ(t.FieldByName(QStringLiteral("SaleDate"))->DataType(), ftDateTime);
  EXPECT_GT(t.RecordCount(), 100);
  Word y, m, d;
  DecodeDate(t.FieldByName(QStringLiteral("SaleDate"))->AsDateTime(), y, m, d);
  EXPECT_GE(y, 1988);
  t.Close();
  t.SetTableName(QStringLiteral("animals.dbf"));
  t.Open();
  EXPECT_EQ(t.FieldByName(QStringLiteral("NAME"))->Size(), 10);
  EXPECT_EQ(t.FieldByName(QStringLiteral("SIZE"))->DataType(), ftSmallint);
  EXPECT_NE(t.FindField(QStringLiteral("WEIGHT")), nullptr);
}

TEST(SampleDatabase, TheAliasIsBuiltOnceIntoTheUsersDataFolder) {
  // The user's data folder points into a temporary one for this run.
  QTemporaryDir home;
  const QByteArray old = qgetenv("XDG_DATA_HOME");
  // The variable has to change before the alias is used, because the database is built into
  // whatever data folder is in force at that moment.
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  TStringList aliases;
  Session()->GetAliasNames(&aliases);
  EXPECT_GE(aliases.IndexOf(QStringLiteral("DBDEMOS")), 0);
  const QString folder = Session()->GetAliasPath(QStringLiteral("dbdemos"));
  // The variable is put back as soon as the path is known, so later tests see the user's own
  // setting even if something below ends this test early.
  if (old.isEmpty())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", old);
  EXPECT_TRUE(folder.startsWith(home.path())) << folder.toStdString();
  EXPECT_FALSE(folder.startsWith(QStringLiteral(PLOTVANE_TEST_DATA)));
  TTable t(nullptr);
  t.SetDatabaseName(QStringLiteral("DBDEMOS"));
  t.SetTableName(QStringLiteral("CUSTOMER.DB"));
  t.Open();
  EXPECT_GT(t.RecordCount(), 10);
  EXPECT_NE(t.FindField(QStringLiteral("Company")), nullptr);
  // The file's modification time is kept from after the first build and compared after the second
  // request; an equal time shows that the file was not written again.
  const QDateTime built = QFileInfo(QDir(folder).filePath(QStringLiteral("CUSTOMER.DB"))).lastModified();
  t.Close();
  // Asked again, the alias is not built again.
  EXPECT_EQ(Session()->GetAliasPath(QStringLiteral("DBDEMOS")), folder);
  EXPECT_EQ(QFileInfo(QDir(folder).filePath(QStringLiteral("CUSTOMER.DB"))).lastModified(), built);
  // The unknown alias of the pages is no folder.
  TTable other(nullptr);
  other.SetDatabaseName(QStringLiteral("QXDEMOS"));
  other.SetTableName(QStringLiteral("ORDERS.DB"));
  EXPECT_THROW(other.Open(), EDatabaseError);
}

}  // namespace
