// The cross-tab page with real events: the dataset candidates, the field combos, Apply
// making the page's source the series' data source and filling the cross tab from a real
// SQLite table, the series' Tag left alone, the page freeing a source it made and never
// attached, and its layout.
#include "JovDBCrosstabEditor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "DBTables.h"
#include "EditorTest.h"
#include "JovDBCrosstab.h"
#include "Series.h"

namespace {

// Runs the page against a live chart. SetUp builds one owner, Form1, holding a chart, an open
// three-record table and a bar series; a test then calls Show, which puts the series in the page's
// form tag before the window appears. User actions go in through the combos, the check box and the
// Apply button, and results are read back from the source, the series and the chart. A source that
// should exist beforehand must be made before Show, because the page takes up the series' source
// when it is shown. TearDown frees the page and then the owner.
class CrossTabEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    Form1 = new TComponent(nullptr);
    Form1->SetName(QStringLiteral("Form1"));
    // The page offers the datasets of the chart's owner.
    Chart = new TChart(Form1);
    Chart->SetName(QStringLiteral("Chart1"));
    Table = new TTable(Form1);
    Table->SetName(QStringLiteral("Table1"));
    Table->SetDatabaseName(Folder.path());
    Table->SetTableName(QStringLiteral("sales.db"));
    Table->FieldDefs()->Add(QStringLiteral("Region"), ftString, 10);
    Table->FieldDefs()->Add(QStringLiteral("Product"), ftString, 10);
    Table->FieldDefs()->Add(QStringLiteral("Units"), ftInteger);
    Table->FieldDefs()->Add(QStringLiteral("Paid"), ftBoolean);
    Table->CreateTable();
    Table->Open();
    // The records are chosen so that one combination is absent: North has both products, 3 Pens
    // and 2 Ink, while South has only 5 Ink. Without that gap the padding of a missing label could
    // not be checked.
    Table->AppendRecord({QStringLiteral("North"), QStringLiteral("Pens"), 3, true});
    Table->AppendRecord({QStringLiteral("South"), QStringLiteral("Ink"), 5, true});
    Table->AppendRecord({QStringLiteral("North"), QStringLiteral("Ink"), 2, false});
    Bar = new TBarSeries(Form1);
    Bar->SetName(QStringLiteral("Series1"));
    Bar->SetParentChart(Chart);
    // A value unlike any default, so that a page which used the series' own Tag for its
    // bookkeeping would be noticed.
    Bar->SetTag(1234);
  }
  void TearDown() override {
    // The page is created without an owner, so deleting Form1 would not free it. A test that frees
    // the page itself has to set Page to null, or it would be freed twice here.
    if (Page) Page->Free();
    delete Form1;
  }
  void Show() {
    Page = CreateForm<TDBChartCrossTabEditor>(nullptr);
    // This is the form's tag, which tells the page which series to edit; it is separate from the
    // series' Tag set in SetUp.
    SetFormTag(Page, Bar);
    Page->resize(420, 240);
    Page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Page));
  }
  static QStringList Items(QComboBox* C) {
    QStringList s;
    for (int i = 0; i < C->count(); ++i) s << C->itemText(i);
    return s;
  }
  QTemporaryDir Folder;
  TComponent* Form1 = nullptr;
  TTable* Table = nullptr;
  TBarSeries* Bar = nullptr;
  TChart* Chart = nullptr;
  TDBChartCrossTabEditor* Page = nullptr;
};

TEST_F(CrossTabEditorTest, ApplyAttachesTheSourceWithTheChosenFieldsAndFillsTheCrossTab) {
  Show();
  EXPECT_FALSE(Page->CBValue->isEnabled());  // no dataset chosen yet
  // The match is on the end of the text, so the entry is found even if something precedes the
  // table's name.
  const int t = Page->CBSources->findText(QStringLiteral("Table1"), Qt::MatchEndsWith);
  ASSERT_GE(t, 0);
  ChooseItem(Page->CBSources, t);
  EXPECT_TRUE(Page->CBValue->isEnabled());
  // Number, date and text fields are offered; the boolean is not.
  EXPECT_EQ(Items(Page->CBGroup), (QStringList{"Region", "Product", "Units"}));
  // The indexes follow the order of the offered fields: Region 0, Product 1, Units 2.
  ChooseItem(Page->CBValue, 2);   // Units
  ChooseItem(Page->CBGroup, 0);   // Region
  ChooseItem(Page->CBLabels, 1);  // Product
  ClickOn(Page->CBActive);
  EXPECT_TRUE(Page->BApply->isEnabled());
  ClickOn(Page->BApply);
  EXPECT_FALSE(Page->BApply->isEnabled());
  auto* source = qobject_cast<TDBCrossTabSource*>(Bar->DataSource());
  ASSERT_NE(source, nullptr);
  // The series must hold the very object the page was editing, not a copy of it.
  EXPECT_EQ(source, Page->Source());
  EXPECT_EQ(source->Owner(), Form1);
  EXPECT_EQ(source->DataSet(), Table);
  EXPECT_EQ(source->ValueField(), "Units");
  EXPECT_EQ(source->GroupField(), "Region");
  EXPECT_EQ(source->LabelField(), "Product");
  EXPECT_EQ(source->Formula(), gfSum);
  EXPECT_TRUE(source->Active());
  EXPECT_EQ(Bar->Tag(), 1234);  // the user's Tag stays
  // North: Pens 3, Ink 2; South: Ink 5 (and Pens padded with 0).
  ASSERT_EQ(Chart->SeriesCount(), 2);
  // Regions become series in the order they are met: the existing series takes North and a second
  // one is added for South.
  EXPECT_EQ(Bar->Title(), "North");
  ASSERT_EQ(Bar->Count(), 2);
  EXPECT_EQ(Bar->GetLabel(0), "Pens");
  EXPECT_DOUBLE_EQ(Bar->YValues()->Value[0], 3);
  EXPECT_DOUBLE_EQ(Bar->YValues()->Value[1], 2);
  TChartSeries* south = Chart->Series(1);
  EXPECT_EQ(south->Title(), "South");
  // South has no Pens record, yet index 0 is still Pens, so that both series keep the same labels
  // at the same positions.
  EXPECT_DOUBLE_EQ(south->YValues()->Value[0], 0);
  EXPECT_DOUBLE_EQ(south->YValues()->Value[1], 5);
}

TEST_F(CrossTabEditorTest, ThePageShowsTheSourceOfTheSeriesAndCountIsTheSecondFormula) {
  auto* source = new TDBCrossTabSource(Form1);
  source->SetName(QStringLiteral("DBCrossTabSource1"));
  source->SetSeries(Bar);
  source->SetDataSet(Table);
  source->SetValueField(QStringLiteral("Units"));
  source->SetGroupField(QStringLiteral("Product"));
  source->SetFormula(gfCount);
  source->SetCaseSensitive(false);
  Show();
  EXPECT_EQ(Page->Source(), source);
  // Index 1 must stand for gfCount, as the source was given that formula before the page was
  // shown.
  EXPECT_EQ(Page->CBAgg->currentIndex(), 1);
  EXPECT_EQ(Page->CBValue->currentText(), "Units");
  EXPECT_EQ(Page->CBGroup->currentText(), "Product");
  EXPECT_FALSE(Page->CBCase->isChecked());
  EXPECT_FALSE(Page->CBActive->isChecked());
  // Loading the source's values into the controls must not count as a change, so Apply waits for a
  // real click.
  EXPECT_FALSE(Page->BApply->isEnabled());
  ClickOn(Page->CBActive);
  ClickOn(Page->BApply);
  EXPECT_TRUE(source->Active());
  EXPECT_EQ(Chart->SeriesCount(), 2);  // Pens and Ink
  // Pens occurs in one record with 3 units: counting gives 1, where summing would give 3.
  EXPECT_DOUBLE_EQ(Bar->YValues()->Value[0], 1);
}

TEST_F(CrossTabEditorTest, ASourceMadeByThePageAndNeverAppliedGoesWithThePage) {
  Show();
  // QPointer turns null when its object is deleted, so it can be tested after the page is gone.
  // Form1 is still alive at that point, so only the page can have deleted the source.
  QPointer<TDBCrossTabSource> made = Page->Source();
  ASSERT_TRUE(made);
  Page->Free();
  Page = nullptr;
  EXPECT_FALSE(made);
}

TEST_F(CrossTabEditorTest, Layout) {
  Show();
  // A dataset is chosen first so that the field combos are checked in their enabled state.
  ChooseItem(Page->CBSources, 0);
  CheckFormLayout(Page, QStringLiteral("crosstab-page"));
}

}  // namespace
