// The fixture of the database page tests: the sample database built in a temporary
// folder and known to the session as its sample alias, a page opened from a tree, and
// the answers of a plain SQL statement over the same files.
#pragma once

#include <QCheckBox>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "DBChart.h"
#include "DBTables.h"
#include "PageTest.h"

class DBPageTest : public PageTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    ASSERT_FALSE(BuildSampleDatabase(Folder.path()).isEmpty());
    Session()->AddAlias(QStringLiteral("DBDEMOS"), Folder.path());
    Application()->OnException = [this](TObject*, const std::exception& E) { Messages << QString::fromUtf8(E.what()); };
    PageTest::SetUp();
  }
  void TearDown() override {
    PageTest::TearDown();
    Application()->OnException = nullptr;
    Session()->DeleteAlias(QStringLiteral("DBDEMOS"));
    Session()->CloseAll();
  }

  // Selects the node as a click does and answers the page it shows.
  TForm* OpenPage(const QString& Caption, QTreeWidget* Tree = nullptr) {
    if (!Tree) Tree = Main->TreeView2;
    QTreeWidgetItem* node = Find(Tree, Caption);
    EXPECT_NE(node, nullptr) << Caption;
    if (!node) return nullptr;
    Tree->setCurrentItem(node);
    Form = Main->CurrentForm();
    EXPECT_NE(Form, nullptr) << Caption;
    if (Form) Form->grab();
    return Form;
  }
  template <class T>
  T* Ctl(const char* Name) const {
    T* c = Form->findChild<T*>(QString::fromLatin1(Name));
    EXPECT_NE(c, nullptr) << Name;
    return c;
  }
  template <class T>
  T* Comp(const char* Name) const {
    T* c = qobject_cast<T*>(Form->FindComponent(QString::fromLatin1(Name)));
    EXPECT_NE(c, nullptr) << Name;
    return c;
  }

  // The rows of Sql over one table file of the sample folder, every column as text
  // (numbers with two decimals, so sums compare across summing orders; cast a number to
  // TEXT to read it as a label).
  std::vector<QStringList> Rows(const QString& File, const QString& Sql, const QVariantList& Binds = {}) {
    std::vector<QStringList> rows;
    const QString name = QStringLiteral("dbpage-expected");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
      db.setDatabaseName(QDir(Folder.path()).filePath(File));
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      EXPECT_TRUE(q.prepare(Sql)) << Sql.toStdString();
      for (const QVariant& b : Binds) q.addBindValue(b);
      EXPECT_TRUE(q.exec()) << Sql.toStdString();
      while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i) row << Text(q.value(i));
        rows.push_back(row);
      }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
  }
  static QString Text(const QVariant& V) {
    const int t = V.typeId();
    if (t == QMetaType::Double || t == QMetaType::Int || t == QMetaType::LongLong)
      return QString::number(V.toDouble(), 'f', 2);
    return V.toString();
  }
  // The points of a series as label and value rows, value rounded as above.
  static std::vector<QStringList> Points(TChartSeries* S, TChartValueList* List = nullptr) {
    if (!List) List = S->MandatoryValueList();
    std::vector<QStringList> rows;
    for (int i = 0; i < S->Count(); ++i)
      rows.push_back({S->GetLabel(i), QString::number(List->Value[size_t(i)], 'f', 2)});
    return rows;
  }
  // A pixel of the chart's widget where Series answers ValueIndex; (-1, -1) when none.
  static QPoint PointOf(TCustomChart* Chart, TChartSeries* Series, int ValueIndex) {
    Chart->Widget()->grab();
    for (int y = 0; y < Chart->Widget()->height(); y += 2)
      for (int x = 0; x < Chart->Widget()->width(); x += 2)
        if (Series->Clicked(x, y) == ValueIndex) return QPoint(x, y);
    return QPoint(-1, -1);
  }
  // Every series of Chart as (title, label, value) rows, zeros left out, sorted.
  static std::vector<QStringList> CrossTab(TCustomAxisPanel* Chart) {
    std::vector<QStringList> rows;
    for (int i = 0; i < Chart->SeriesCount(); ++i) {
      TChartSeries* s = Chart->Series(i);
      for (int k = 0; k < s->Count(); ++k)
        if (s->YValues()->Value[size_t(k)] != 0)
          rows.push_back({s->Title(), s->GetLabel(k), QString::number(s->YValues()->Value[size_t(k)], 'f', 2)});
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  // The same from a GROUP BY of Group, Label over the orders.
  std::vector<QStringList> CrossTabOfOrders(const QString& Group, const QString& Label, const QString& Value) {
    auto rows = Rows(QStringLiteral("ORDERS.DB"),
                     QStringLiteral("SELECT CAST(%1 AS TEXT), CAST(%2 AS TEXT), %3 FROM ORDERS GROUP BY 1, 2")
                         .arg(QuoteIdentifier(Group), QuoteIdentifier(Label), Value));
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  static void Check(QCheckBox* Box) {
    if (!Box->isChecked()) Click(Box);
  }

  QTemporaryDir Folder;
  QPointer<TForm> Form;
  QStringList Messages;
};
