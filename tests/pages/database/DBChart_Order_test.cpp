// The sort-order page: the animals' weights in the records' order, ascending or
// descending, read again after each choice.
#include <QRadioButton>
#include <algorithm>

#include "DBPageTest.h"
#include "Series.h"

namespace {

class DBChartOrderTest : public DBPageTest {};

TEST_F(DBChartOrderTest, EachOrderGivesTheRecordsSortedThatWay) {
  ASSERT_NE(OpenPage(QStringLiteral("Sort Order")), nullptr);
  auto* series = Comp<TBarSeries>("Series1");
  EXPECT_TRUE(Ctl<QRadioButton>("RadioGroup1Item1")->isChecked());
  Click(Ctl<QCheckBox>("CheckBox1"));
  const QString file = QStringLiteral("animals.dbf");
  const QString sql = QStringLiteral("SELECT NAME, WEIGHT FROM animals ");
  auto weights = [](const std::vector<QStringList>& Rows) {
    QStringList w;
    for (const QStringList& r : Rows) w << r[1];
    return w;
  };
  // Ascending at first; the weights' order is fixed even where two animals weigh the same.
  EXPECT_EQ(weights(Points(series)), weights(Rows(file, sql + QStringLiteral("ORDER BY WEIGHT ASC"))));
  Click(Ctl<QRadioButton>("RadioGroup1Item2"));
  EXPECT_EQ(series->YValues()->Order(), loDescending);
  EXPECT_EQ(weights(Points(series)), weights(Rows(file, sql + QStringLiteral("ORDER BY WEIGHT DESC"))));
  auto got = Points(series);
  auto want = Rows(file, sql);
  std::sort(got.begin(), got.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
  Click(Ctl<QRadioButton>("RadioGroup1Item0"));
  EXPECT_EQ(Points(series), Rows(file, sql + QStringLiteral("ORDER BY rowid")));
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(';').toStdString();
}

}  // namespace
