// The any-dataset page: the pie holds the animals' sizes in the records' order while the
// table is open and nothing once it is closed; an unknown alias is refused on show.
#include "DBPageTest.h"
#include "Series.h"

namespace {

class DBChartAnyTest : public DBPageTest {};

TEST_F(DBChartAnyTest, ThePieFollowsTheTableAndHoldsEveryAnimalsSize) {
  ASSERT_NE(OpenPage(QStringLiteral("Any DataSet")), nullptr);
  auto* pie = Comp<TPieSeries>("Series1");
  auto* table = Comp<TTable>("Table1");
  ASSERT_TRUE(pie && table);
  EXPECT_TRUE(table->ReadOnly());
  EXPECT_EQ(pie->Marks()->Style(), smsPercent);
  EXPECT_NE(Comp<TDBChart>("DBChart1"), nullptr);
  EXPECT_EQ(pie->Count(), 0);
  auto* box = Ctl<QCheckBox>("CheckBox1");
  Click(box);
  ASSERT_TRUE(table->Active());
  EXPECT_EQ(Points(pie), Rows(QStringLiteral("animals.dbf"), QStringLiteral("SELECT NAME, SIZE FROM animals ORDER BY rowid")));
  Click(box);
  EXPECT_FALSE(table->Active());
  EXPECT_EQ(pie->Count(), 0);
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(';').toStdString();
}

TEST_F(DBChartAnyTest, TheShowHandlerRefusesAnUnknownAliasAndASecondAliasIsTaken) {
  ASSERT_NE(OpenPage(QStringLiteral("Any DataSet")), nullptr);
  auto* table = Comp<TTable>("Table1");
  table->SetDatabaseName(QStringLiteral("NOSUCHALIAS"));
  try {
    Form->OnShow(Form);
    ADD_FAILURE() << "no message";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Database BDE Alias \"QXDEMOS\" cannot be found.");
  }
  EXPECT_EQ(table->DatabaseName(), "NOSUCHALIAS");
  Session()->AddAlias(QStringLiteral("QXDEMOS"), Folder.path());
  Form->OnShow(Form);
  Session()->DeleteAlias(QStringLiteral("QXDEMOS"));
  EXPECT_EQ(table->DatabaseName(), "QXDEMOS");
}

}  // namespace
