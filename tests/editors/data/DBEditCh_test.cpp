// The dataset source pages with real events on a real SQLite table: the kinds the series
// editor offers and picks, the "Dataset" page's rows and its refusal of unknown fields, the
// "Summary" page's controls and the texts it writes, the "Single Record" page's chooser,
// and their layouts.
#include "DBEditCh.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "DBChart.h"
#include "DBCtrls.h"
#include "DBTables.h"
#include "EditorTest.h"
#include "JovCandle.h"
#include "JovConst.h"
#include "JovDBEdit.h"
#include "JovDBSourceEditor.h"
#include "JovDBSumEdit.h"
#include "JovEdiSeri.h"
#include "JovSelectList.h"
#include "Series.h"

namespace {

// Tests the source pages against one small table in a temporary folder and reads the outcome back
// from a bar series bound to it. Show creates a page, hands it the series through the form tag and
// opens it; the helpers then pick or type entries in its combos. A click on Apply turns the
// controls into the series' source texts and data source, and the chart reads the table again, so
// the tests check both the texts and the resulting points. The pages point at a series owned by
// Form1, so a page has to be freed before Form1.
class DBPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Form1 = new TComponent(nullptr);
    Form1->SetName(QStringLiteral("Form1"));
    Table1 = new TTable(Form1);
    Table1->SetName(QStringLiteral("Table1"));
    Table1->SetDatabaseName(Dir.path());
    Table1->SetTableName(QStringLiteral("orders.db"));
    // Five fields of five types, because the pages filter fields by type: each list a test reads
    // back shows which types were let through. The definitions must be in place before CreateTable
    // builds the table from them.
    Table1->FieldDefs()->Add(QStringLiteral("OrderNo"), ftInteger);
    Table1->FieldDefs()->Add(QStringLiteral("ShipVia"), ftString, 7);
    Table1->FieldDefs()->Add(QStringLiteral("AmountPaid"), ftCurrency);
    Table1->FieldDefs()->Add(QStringLiteral("SaleDate"), ftDateTime);
    Table1->FieldDefs()->Add(QStringLiteral("Paid"), ftBoolean);
    Table1->CreateTable();
    Table1->Open();
    // Values follow the order of the field definitions. "UPS" appears twice, so grouping by
    // ShipVia gives two groups, with sums of 10 + 5 = 15 and 20, while the three dates lie in
    // three different months.
    Table1->AppendRecord({1, QStringLiteral("UPS"), 10.0, QVariant::fromValue(EncodeDate(2004, 1, 5)), 1});
    Table1->AppendRecord({2, QStringLiteral("DHL"), 20.0, QVariant::fromValue(EncodeDate(2004, 2, 5)), 0});
    Table1->AppendRecord({3, QStringLiteral("UPS"), 5.0, QVariant::fromValue(EncodeDate(2005, 3, 5)), 1});
    DataSource1 = new TDataSource(Form1);
    DataSource1->SetName(QStringLiteral("DataSource1"));
    DataSource1->SetDataSet(Table1);
    Chart = new TDBChart(Form1);
    Chart->SetName(QStringLiteral("DBChart1"));
    Series1 = new TBarSeries(Form1);
    Series1->SetName(QStringLiteral("Series1"));
    Series1->SetParentChart(Chart);
  }
  void TearDown() override {
    // Page stays null in tests that open no page or free their form themselves.
    if (Page) Page->Free();
    delete Form1;
  }
  template <class T>
  T* Show() {
    auto* page = CreateForm<T>(nullptr);
    Page = page;
    // The tag is set before the page is shown, so the page already has its series when it appears.
    SetFormTag(page, Series1);
    page->resize(420, 300);
    page->show();
    // EXPECT is used because the ASSERT macros return without a value, which does not compile in a
    // function that returns a pointer.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(page));
    return page;
  }
  // Picks the source listed as Text in the page's source combo with the keyboard.
  static void ChooseSource(TBaseSourceEditor* P, const QString& Text) {
    const int i = P->CBSources->findText(Text);
    // A failed ASSERT leaves only this helper and the calling test runs on, so the missing text is
    // printed to explain the failures that follow.
    ASSERT_GE(i, 0) << Text.toStdString();
    P->CBSources->setFocus();
    // With nothing chosen the index is -1; one Down key moves the combo onto an entry before
    // ChooseItem goes to the wanted one.
    if (P->CBSources->currentIndex() < 0) QTest::keyClick(P->CBSources, Qt::Key_Down);
    ChooseItem(P->CBSources, i);
    // The keyboard changes the index; the page hears the choice as Qt's "activated".
    emit P->CBSources->activated(i);
  }
  static void TypeCombo(QComboBox* C, const QString& Text) {
    C->setFocus();
    // The old text is deleted as a step of its own, so an empty Text leaves the combo empty.
    // Unlike Choose, this sends no "activated" signal: the page gets the text through the line
    // edit alone.
    C->lineEdit()->selectAll();
    QTest::keyClick(C->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(C->lineEdit(), Text);
  }
  static void Choose(QComboBox* C, const QString& Text) {
    const int i = C->findText(Text);
    ASSERT_GE(i, 0) << Text.toStdString();
    ChooseItem(C, i);
    emit C->activated(i);
  }

  QTemporaryDir Dir;
  TComponent* Form1 = nullptr;
  TTable* Table1 = nullptr;
  TDataSource* DataSource1 = nullptr;
  TDBChart* Chart = nullptr;
  TBarSeries* Series1 = nullptr;
  TForm* Page = nullptr;
};

TEST_F(DBPageTest, KindsAreOfferedOnlyToADataSetChartAndPickedByTheBinding) {
  const QList<const QMetaObject*>& kinds = *SeriesSourceClasses();
  const int sum = int(kinds.indexOf(&TDBSummarySource::staticMetaObject));
  const int single = int(kinds.indexOf(&TSingleRecordSeriesSource::staticMetaObject));
  const int whole = int(kinds.indexOf(&TDataSetSeriesSource::staticMetaObject));
  // indexOf gives -1 for a class that is not registered, so a first index of at least 0 and two
  // strict increases prove that all three kinds are present as well as in order.
  ASSERT_GE(sum, 0);
  EXPECT_LT(sum, single);
  EXPECT_LT(single, whole);
  TChart plain(nullptr);
  for (const QMetaObject* m : {&TDBSummarySource::staticMetaObject, &TSingleRecordSeriesSource::staticMetaObject,
                               &TDataSetSeriesSource::staticMetaObject}) {
    auto kind = NewSeriesSourceOfClass(m);
    ASSERT_TRUE(kind);
    // The same kind object is asked about both charts: a plain TChart is refused and the dataset
    // chart accepted.
    EXPECT_FALSE(kind->IsAvailableFor(&plain));
    EXPECT_TRUE(kind->IsAvailableFor(Chart));
  }
  EXPECT_EQ(NewSeriesSourceOfClass(&TDBSummarySource::staticMetaObject)->SourceDescription(), QStringLiteral("Summary"));
  EXPECT_EQ(NewSeriesSourceOfClass(&TDataSetSeriesSource::staticMetaObject)->EditorClass(), QStringLiteral("TDBChartEditor"));
  // The series editor asks the kinds in order; the first that feeds the series is shown.
  auto picked = [&] {
    // The order of the list decides when more than one kind would accept the binding; an empty
    // string means that none did.
    for (const QMetaObject* m : kinds)
      if (auto k = NewSeriesSourceOfClass(m); k && k->FeedsSeries(Series1)) return k->SourceDescription();
    return QString();
  };
  Series1->YValues()->SetValueSource(QStringLiteral("#SUM#AmountPaid"));
  Series1->SetDataSource(Table1);
  EXPECT_EQ(picked(), MsgSummary);
  // The table stays the same and only the text changes: without the "#SUM#" mark the binding
  // counts as a whole dataset. Below, the text stays and the source object changes, which is
  // enough to make it a single record.
  Series1->YValues()->SetValueSource(QStringLiteral("AmountPaid"));
  EXPECT_EQ(picked(), MsgDataset);
  Series1->SetDataSource(DataSource1);
  EXPECT_EQ(picked(), MsgSingleRecord);
}

TEST_F(DBPageTest, DataSetPageWritesTheFieldsOfEveryValueList) {
  auto* page = Show<TDBChartEditor>();
  EXPECT_EQ(page->LLabel->text(), MsgDatasetLabel);
  // The table is listed (the data source is no dataset), nothing chosen yet.
  EXPECT_GE(page->CBSources->findText(QStringLiteral("Table1")), 0);
  EXPECT_LT(page->CBSources->findText(QStringLiteral("DataSource1")), 0);
  EXPECT_FALSE(page->CBLabelsField->isEnabled());
  // A combo has the index of its value list, so Combos[0] and CheckBoxes[0] belong to X and index
  // 1 to Y throughout these tests.
  ASSERT_EQ(page->Combos.size(), 2u);  // X and Y of a bar series
  ChooseSource(page, QStringLiteral("Table1"));
  EXPECT_TRUE(page->CBLabelsField->isEnabled());
  EXPECT_TRUE(page->BApply->isEnabled());
  // Numbers and dates for the value lists, texts also for the labels, booleans nowhere.
  QStringList values, labels;
  for (int i = 0; i < page->Combos[1]->count(); ++i) values << page->Combos[1]->itemText(i);
  for (int i = 0; i < page->CBLabelsField->count(); ++i) labels << page->CBLabelsField->itemText(i);
  // Of the five fields, ShipVia is missing here as a text and Paid as a boolean; the label list
  // below takes ShipVia back in.
  EXPECT_EQ(values, (QStringList{"OrderNo", "AmountPaid", "SaleDate"}));
  EXPECT_EQ(labels, (QStringList{"OrderNo", "ShipVia", "AmountPaid", "SaleDate"}));
  Choose(page->Combos[0], QStringLiteral("SaleDate"));
  EXPECT_TRUE(page->CheckBoxes[0]->isChecked());  // a date field ticks its row's box
  Choose(page->Combos[1], QStringLiteral("AmountPaid"));
  EXPECT_FALSE(page->CheckBoxes[1]->isChecked());
  Choose(page->CBLabelsField, QStringLiteral("ShipVia"));
  ClickOn(page->BApply);
  // A successful Apply switches its own button off; the refusal test below relies on the opposite,
  // that it stays on after an error.
  EXPECT_FALSE(page->BApply->isEnabled());
  EXPECT_EQ(Series1->DataSource(), Table1);
  EXPECT_EQ(Series1->XValues()->ValueSource(), QStringLiteral("SaleDate"));
  EXPECT_TRUE(Series1->XValues()->DateTime());
  EXPECT_EQ(Series1->YValues()->ValueSource(), QStringLiteral("AmountPaid"));
  EXPECT_EQ(Series1->XLabelsSource(), QStringLiteral("ShipVia"));
  // The chart read the table once with the new texts.
  ASSERT_EQ(Series1->Count(), 3);
  EXPECT_EQ(Series1->GetLabel(1), QStringLiteral("DHL"));
  EXPECT_DOUBLE_EQ(Series1->YValues()->GetValue(1), 20.0);
}

TEST_F(DBPageTest, DataSetPageRefusesATypedNameThatIsNoField) {
  // The binding is made before the page opens, so the page has to show it at once, and there is a
  // known state to compare with after the refusal.
  Series1->YValues()->SetValueSource(QStringLiteral("AmountPaid"));
  Series1->SetDataSource(Table1);
  auto* page = Show<TDBChartEditor>();
  EXPECT_EQ(page->CBSources->currentText(), QStringLiteral("Table1"));
  EXPECT_EQ(page->Combos[1]->currentText(), QStringLiteral("AmountPaid"));
  // The typed text holds a quote and a whole SQL statement. It has to come back unchanged in the
  // message as an unknown field name, and the record count at the end of the test shows the table
  // still there with its three records.
  TypeCombo(page->Combos[1], QStringLiteral("Amount'; DROP TABLE orders; --"));
  // It has to exist before the click, because the message box opens and is answered while the
  // click is being handled.
  MessageAnswer boxes;
  ClickOn(page->BApply);  // the page's handler shows the error
  ASSERT_EQ(boxes.Texts.size(), 1);
  EXPECT_EQ(boxes.Texts[0].toStdString(), (Format(MsgFieldNotFound, {QStringLiteral("Amount'; DROP TABLE orders; --")}) + QLatin1Char('.')).toStdString());
  // Nothing written, the series back on its table, Apply still on.
  EXPECT_EQ(Series1->YValues()->ValueSource(), QStringLiteral("AmountPaid"));
  EXPECT_EQ(Series1->DataSource(), Table1);
  EXPECT_EQ(Series1->Count(), 3);
  EXPECT_TRUE(page->BApply->isEnabled());
  // An emptied combo clears that list's source; the typed name in any case is the field.
  TypeCombo(page->Combos[1], QStringLiteral("orderno"));
  TypeCombo(page->Combos[0], QString());
  ClickOn(page->BApply);
  // The name was typed in lower case, yet the series gets it in the table's own spelling.
  EXPECT_EQ(Series1->YValues()->ValueSource(), QStringLiteral("OrderNo"));
  EXPECT_EQ(Series1->XValues()->ValueSource(), QString());
  EXPECT_EQ(Table1->RecordCount(), 3);
}

TEST_F(DBPageTest, DataSetPageHasARowForEveryValueListAndShowsThemAll) {
  // A candle series: X, Y and the four price lists.
  auto* candle = new TCandleSeries(Form1);
  candle->SetParentChart(Chart);
  // The bar series leaves the chart, so the candle series is the only one on it.
  Series1->SetParentChart(nullptr);
  auto* page = CreateForm<TDBChartEditor>(nullptr);
  Page = page;
  SetFormTag(page, candle);
  ASSERT_TRUE(ShowAtLeast(page, QSize(420, 300)));
  ASSERT_EQ(int(page->Combos.size()), candle->ValuesList()->Count());
  int bold = 0;
  for (size_t i = 0; i < page->Combos.size(); ++i) {
    const QString name = candle->ValuesList()->ValueList(int(i))->Name();
    // A value list without a name still has its combo, which keeps the indexes aligned, but the
    // row stays hidden.
    EXPECT_EQ(page->Combos[i]->isVisible(), !name.isEmpty());
    if (page->Labels[i]->font().bold()) ++bold;
    if (!name.isEmpty()) {
      EXPECT_EQ(page->Labels[i]->text(), name + QLatin1Char(':'));
    }
  }
  // Exactly one row is set in bold, whatever the number of value lists.
  EXPECT_EQ(bold, 1);
  QWidget* client = page->GroupFields->widget();
  for (size_t i = 1; i < page->Combos.size(); ++i)
    EXPECT_GT(page->Combos[i]->y(), page->Combos[i - 1]->y());
  // The last row must lie inside the scroll area's content widget, or no amount of scrolling would
  // reach it.
  EXPECT_TRUE(client->rect().contains(page->CheckBoxes.back()->geometry()));
  CheckFormLayout(page, QStringLiteral("DBChartEditor"));
}

TEST_F(DBPageTest, SummaryPageWritesTheAggregateAndTheGroup) {
  auto* page = Show<TDBChartSumEditor>();
  ChooseSource(page, QStringLiteral("Table1"));
  EXPECT_TRUE(page->CBAgg->isEnabled());
  EXPECT_FALSE(page->CBTimeStep->isEnabled());
  // "Count" needs no value field.
  Choose(page->CBAgg, QStringLiteral("Count"));
  EXPECT_FALSE(page->CBValue->isEnabled());
  EXPECT_EQ(page->CBValue->currentText(), QString());
  Choose(page->CBGroup, QStringLiteral("ShipVia"));
  EXPECT_TRUE(page->CBSort->isEnabled());
  Choose(page->CBSort, QStringLiteral("Group"));
  EXPECT_TRUE(page->CBSortType->isEnabled());
  Choose(page->CBSortType, QStringLiteral("Descending"));
  ClickOn(page->BApply);
  // The part after the second "#" is the value field; it is empty because a count uses none.
  EXPECT_EQ(Series1->YValues()->ValueSource(), QStringLiteral("#COUNT#"));
  EXPECT_EQ(Series1->XLabelsSource(), QStringLiteral("#SORTDES#ShipVia"));
  // Sorting by group is carried by the "#SORTDES#" mark in the label source, so the values
  // themselves must stay unsorted.
  EXPECT_EQ(Series1->YValues()->Order(), loNone);
  EXPECT_EQ(Series1->DataSource(), Table1);
  // Three records fall into two groups. Descending by name puts "UPS" before "DHL", and "UPS" has
  // two records.
  ASSERT_EQ(Series1->Count(), 2);
  EXPECT_EQ(Series1->GetLabel(0), QStringLiteral("UPS"));
  EXPECT_EQ(Series1->YValues()->GetValue(0), 2);
  // Sum by calculation, ascending.
  Choose(page->CBAgg, QStringLiteral("Sum"));
  EXPECT_TRUE(page->CBValue->isEnabled());
  Choose(page->CBValue, QStringLiteral("AmountPaid"));
  Choose(page->CBSort, QStringLiteral("Calculation"));
  Choose(page->CBSortType, QStringLiteral("Ascending"));
  ClickOn(page->BApply);
  EXPECT_EQ(Series1->YValues()->ValueSource(), QStringLiteral("#SUM#AmountPaid"));
  // Sorting by calculation works the other way round: the label source loses its mark and the
  // order moves to the Y values.
  EXPECT_EQ(Series1->XLabelsSource(), QStringLiteral("ShipVia"));
  EXPECT_EQ(Series1->YValues()->Order(), loAscending);
  ASSERT_EQ(Series1->Count(), 2);
  EXPECT_DOUBLE_EQ(Series1->YValues()->GetValue(0), 15.0);  // UPS 10 + 5, below DHL 20
  EXPECT_DOUBLE_EQ(Series1->YValues()->GetValue(1), 20.0);
  // A date group field: the time step instead of the sort.
  Choose(page->CBGroup, QStringLiteral("SaleDate"));
  EXPECT_TRUE(page->CBTimeStep->isEnabled());
  EXPECT_FALSE(page->CBSort->isEnabled());
  EXPECT_FALSE(page->CBSortType->isEnabled());
  Choose(page->CBTimeStep, QStringLiteral("Month"));
  ClickOn(page->BApply);
  EXPECT_EQ(Series1->XLabelsSource(), QStringLiteral("#MONTH#SaleDate"));
  // January 2004, February 2004 and March 2005 are three months, so each record forms a group of
  // its own.
  EXPECT_EQ(Series1->Count(), 3);
}

TEST_F(DBPageTest, SummaryPageReadsTheSeriesBinding) {
  // The aggregate is written in mixed case here, while the pages write it in capitals; reading has
  // to accept both.
  Series1->YValues()->SetValueSource(QStringLiteral("#High#AmountPaid"));
  Series1->SetXLabelsSource(QStringLiteral("#YEAR#SaleDate"));
  Series1->SetDataSource(Table1);
  auto* page = Show<TDBChartSumEditor>();
  EXPECT_EQ(page->CBAgg->currentText(), QStringLiteral("High"));
  EXPECT_EQ(page->CBValue->currentText(), QStringLiteral("AmountPaid"));
  EXPECT_EQ(page->CBGroup->currentText(), QStringLiteral("SaleDate"));
  EXPECT_EQ(page->CBTimeStep->currentText(), QStringLiteral("Year"));
  EXPECT_FALSE(page->CBSort->isEnabled());
  // Filling the controls from the binding must not count as a change, so there is nothing to apply
  // yet.
  EXPECT_FALSE(page->BApply->isEnabled());
  CheckFormLayout(page, QStringLiteral("DBChartSumEditor"));
}

TEST_F(DBPageTest, SummaryDialogAppliesOnOkAndLeavesTheSeriesOnCancel) {
  Series1->YValues()->SetValueSource(QStringLiteral("#Sum#AmountPaid"));
  Series1->SetXLabelsSource(QStringLiteral("ShipVia"));
  Series1->SetDataSource(Table1);
  {
    // Installed before the dialog opens, since EditSeriesSummary returns only once the dialog is
    // closed; the function given here works the controls in the meantime. The block ends its life
    // before the second answer is set up.
    ModalAnswer answer([](QDialog* D) {
      auto* page = D->findChild<TDBChartSumEditor*>();
      ASSERT_NE(page, nullptr);
      EXPECT_EQ(D->windowTitle(), QStringLiteral("Summary properties"));
      EXPECT_TRUE(page->BOk->isVisible());
      ExpectNothingClippedOrOverlapping(page);
      const int i = page->CBAgg->findText(QStringLiteral("Low"));
      ChooseItem(page->CBAgg, i);
      emit page->CBAgg->activated(i);
      ClickOn(page->BOk);
    });
    EXPECT_TRUE(EditSeriesSummary(Form1, Series1));
    EXPECT_EQ(answer.Count, 1);
  }
  EXPECT_EQ(Series1->YValues()->ValueSource(), QStringLiteral("#LOW#AmountPaid"));
  ASSERT_EQ(Series1->Count(), 2);
  // The lowest "UPS" amount is 5, from 10 and 5, which shows that the chart was read again with
  // the new aggregate.
  EXPECT_DOUBLE_EQ(Series1->YValues()->GetValue(0), 5.0);
  {
    ModalAnswer answer([](QDialog* D) {
      auto* page = D->findChild<TDBChartSumEditor*>();
      ChooseItem(page->CBAgg, 0);
      emit page->CBAgg->activated(0);
      // The aggregate has been changed in the control by now, so Escape has a pending choice to
      // discard; the source text checked below must still be the one from the first dialog.
      QTest::keyClick(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(EditSeriesSummary(Form1, Series1));
  }
  EXPECT_EQ(Series1->YValues()->ValueSource(), QStringLiteral("#LOW#AmountPaid"));
}

TEST_F(DBPageTest, SingleRecordPageChoosesFieldsOfTheCurrentRecord) {
  // "Nope" stands between two real fields, so dropping it must also keep the order of its
  // neighbours.
  Series1->YValues()->SetValueSource(QStringLiteral("AmountPaid;Nope;OrderNo"));
  Series1->SetXLabelsSource(QStringLiteral("ShipVia"));
  // Appending left the table on its last record; the values expected below start from the first.
  Table1->First();
  auto* page = Show<TDBChartSourceEditor>();
  EXPECT_EQ(page->LLabel->text(), MsgDataSource);
  EXPECT_LT(page->CBSources->findText(QStringLiteral("Table1")), 0);
  ChooseSource(page, QStringLiteral("DataSource1"));
  // The label source is already empty before Apply is clicked; on this page the labels come from
  // the field names instead.
  EXPECT_EQ(Series1->XLabelsSource(), QString());
  TSelectListForm* chooser = page->SelectList();
  ASSERT_NE(chooser, nullptr);
  // Fields already in the value source stand chosen in its order; a name the table lacks
  // is dropped; texts and booleans are not offered.
  auto items = [](QListWidget* L) {
    QStringList out;
    for (int i = 0; i < L->count(); ++i) out << L->item(i)->text();
    return out;
  };
  EXPECT_EQ(items(chooser->ToList), (QStringList{"AmountPaid", "OrderNo"}));
  EXPECT_EQ(items(chooser->FromList), (QStringList{"SaleDate"}));
  chooser->FromList->setCurrentRow(0);
  ClickOn(chooser->BRightOne);
  EXPECT_TRUE(page->BApply->isEnabled());
  ClickOn(page->BApply);
  EXPECT_EQ(Series1->YValues()->ValueSource(), QStringLiteral("AmountPaid;OrderNo;SaleDate"));
  EXPECT_EQ(Series1->DataSource(), DataSource1);
  // Here a point stands for a field, not a record: three chosen fields give three points. Point 1
  // is OrderNo, whose value is 1 in the first record.
  ASSERT_EQ(Series1->Count(), 3);
  EXPECT_EQ(Series1->GetLabel(1), QStringLiteral("OrderNo"));
  EXPECT_EQ(Series1->YValues()->GetValue(1), 1);
  // The navigator moves the record and the chart follows.
  TDBNavigator* nav = page->Navigator();
  ASSERT_NE(nav, nullptr);
  EXPECT_TRUE(nav->Button(nbNext)->isVisible());
  // The page's navigator offers movement but no inserting, so that button is hidden rather than
  // disabled.
  EXPECT_FALSE(nav->Button(nbInsert)->isVisible());
  ClickOn(nav->Button(nbNext));
  // OrderNo equals the record's position in this table, so point 1 reads 2 after one step and 3 on
  // the last record, without another click on Apply.
  EXPECT_EQ(Series1->YValues()->GetValue(1), 2);
  ClickOn(nav->Button(nbLast));
  EXPECT_EQ(Series1->YValues()->GetValue(1), 3);
  EXPECT_FALSE(nav->Button(nbNext)->isEnabled());
  CheckFormLayout(page, QStringLiteral("DBChartSourceEditor"));
}

TEST_F(DBPageTest, TheSeriesPageShowsThePageOfTheBinding) {
  Series1->YValues()->SetValueSource(QStringLiteral("#SUM#AmountPaid"));
  Series1->SetXLabelsSource(QStringLiteral("ShipVia"));
  Series1->SetDataSource(Table1);
  auto* series = CreateForm<TFormJovSeries>(nullptr);
  // An ASSERT that fails leaves the test at once; the destructor frees the form on that path too,
  // and before TearDown deletes the series it shows.
  struct TFree {
    TFormJovSeries* F;
    ~TFree() { F->Free(); }
  } freer{series};
  // The minimum size hint can exceed 620 x 420 with other fonts or styles, so the larger of the
  // two is taken in each direction.
  series->resize(series->minimumSizeHint().expandedTo(QSize(620, 420)));
  series->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(series));
  series->SetTheSeries(Series1);
  QTabWidget* tabs = series->PageSeries;
  // The tab is looked up by its page, so the click stays right if tabs are added or reordered.
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tabs->indexOf(series->TabDataSource)).center());
  ASSERT_EQ(tabs->currentWidget(), series->TabDataSource);
  EXPECT_EQ(series->CBDataSourcestyle->currentText(), MsgSummary);
  auto* sum = qobject_cast<TDBChartSumEditor*>(series->DataSourceEditor());
  ASSERT_NE(sum, nullptr);
  EXPECT_TRUE(sum->isVisible());
  EXPECT_EQ(sum->CBAgg->currentText(), QStringLiteral("Sum"));
  EXPECT_EQ(sum->CBGroup->currentText(), QStringLiteral("ShipVia"));
  // The "Dataset" kind is offered too; choosing it shows its page for the same series.
  const int whole = series->CBDataSourcestyle->findText(MsgDataset);
  // findText gives -1 for a missing entry; 0 is refused as well, so the entry has to stand below
  // the first.
  ASSERT_GT(whole, 0);
  // Stands ready to answer No should choosing another kind raise a question, which would otherwise
  // block the test.
  MessageAnswer no(mrNo);
  ChooseItem(series->CBDataSourcestyle, whole);
  auto* page = qobject_cast<TDBChartEditor*>(series->DataSourceEditor());
  ASSERT_NE(page, nullptr);
  // The new page must get the same series through its tag and find the table still bound, so
  // changing the kind has not cut the series off its source.
  EXPECT_EQ(FormTag(page), Series1);
  EXPECT_EQ(page->CBSources->currentText(), QStringLiteral("Table1"));
}

}  // namespace
