// The database pages' base form (memo, strip and dataset chart, the memo's double click
// into the chart editor) and the check of a table's database alias.
#include "Base_DBChart.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTest>
#include <QTemporaryDir>

#include "JovEditCha.h"
#include "TestUtil.h"

namespace {

TEST(BaseDBChart, HoldsTheMemoTheStripAndADatasetChartTitledTDBChart) {
  auto* form = CreateForm<TBaseDBChart>(nullptr);
  EXPECT_EQ(form->DBChart1->Title()->Text()->Text().trimmed(), "TDBChart");
  EXPECT_EQ(form->FindComponent(QStringLiteral("DBChart1")), form->DBChart1);
  EXPECT_TRUE(form->Memo1->isReadOnly());
  EXPECT_EQ(form->Memo1->palette().color(QPalette::Base), ColorToQColor(clBtnFace));
  form->show();
  // The positions compared below are only meaningful once the window is shown and laid out.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  // Memo above the strip, the strip above the chart.
  const QPoint memo = form->Memo1->mapTo(form, QPoint(0, 0));
  const QPoint strip = form->Panel1->mapTo(form, QPoint(0, 0));
  const QPoint chart = form->DBChart1->Widget()->mapTo(form, QPoint(0, 0));
  EXPECT_LT(memo.y(), strip.y());
  EXPECT_LT(strip.y(), chart.y());
  int seen = 0;
  TCustomChart* edited = nullptr;
  // The hook stands in for the user: it notes which chart the editor holds and answers Rejected,
  // so the test doesn't wait on a modal dialog.
  ModalDialogHook = [&](QDialog* Dialog) {
    ++seen;
    if (auto* e = Dialog->findChild<TChartEditForm*>()) edited = e->Chart();
    return int(QDialog::Rejected);
  };
  // The viewport, not the memo itself, receives the mouse events of a QPlainTextEdit.
  QTest::mouseDClick(form->Memo1->viewport(), Qt::LeftButton);
  // The hook captures locals by reference, so it must be cleared before they go out of scope.
  ModalDialogHook = nullptr;
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(edited, form->DBChart1);
  form->Free();
}

TEST(CheckDataBaseAlias, AKnownAliasOrTheSampleAliasIsLeftAsItIs) {
  TTable table(nullptr);
  table.SetDatabaseName(QStringLiteral("DBDEMOS"));
  EXPECT_NO_THROW(CheckDataBaseAlias(&table));
  EXPECT_EQ(table.DatabaseName(), "DBDEMOS");
  // Aliases belong to the session, not the table, so the test removes its own at the end.
  Session()->AddAlias(QStringLiteral("MyAlias"), QDir::tempPath());
  table.SetDatabaseName(QStringLiteral("MyAlias"));
  EXPECT_NO_THROW(CheckDataBaseAlias(&table));
  EXPECT_EQ(table.DatabaseName(), "MyAlias");
  Session()->DeleteAlias(QStringLiteral("MyAlias"));
}

TEST(CheckDataBaseAlias, AnUnknownAliasTakesTheSecondAliasOrIsRefused) {
  TTable table(nullptr);
  table.SetDatabaseName(QStringLiteral("NoSuchAlias"));
  // Without QXDEMOS registered, the check throws and leaves the table's name unchanged.
  try {
    CheckDataBaseAlias(&table);
    ADD_FAILURE() << "no message";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Database BDE Alias \"QXDEMOS\" cannot be found.");
  }
  EXPECT_EQ(table.DatabaseName(), "NoSuchAlias");
  QTemporaryDir folder;
  Session()->AddAlias(QStringLiteral("QXDEMOS"), folder.path());
  // The same table, still named NoSuchAlias, now passes because the fallback exists, and its name
  // is switched to it.
  EXPECT_NO_THROW(CheckDataBaseAlias(&table));
  EXPECT_EQ(table.DatabaseName(), "QXDEMOS");
  // Left registered, the alias would make the refusal above impossible in a repeated run within
  // the same process.
  Session()->DeleteAlias(QStringLiteral("QXDEMOS"));
}

}  // namespace
