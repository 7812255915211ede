// The speed page: every part's cost as a bar, and the count of records processed.
#include <QLabel>

#include "DBPageTest.h"
#include "Series.h"

namespace {

// Opens the parts table through the check box, compares the bars with PARTS.DB in record order,
// then closes it and expects the bars and the label to go.
class DBChartSpeedTest : public DBPageTest {};

TEST_F(DBChartSpeedTest, TheBarsHoldEveryPartAndTheLabelCountsThem) {
  ASSERT_NE(OpenPage(QStringLiteral("Improved speed")), nullptr);
  auto* series = Comp<TBarSeries>("Series1");
  auto* label = Ctl<QLabel>("Label1");
  auto* box = Ctl<QCheckBox>("CheckBox1");
  ASSERT_TRUE(series && label && box);
  EXPECT_FALSE(label->isVisible());
  EXPECT_EQ(series->Marks()->DrawEvery(), 8);
  Click(box);
  // Rows writes a number with two decimals, so without the cast part 900 would read "900.00" and
  // not match its bar's label.
  const auto want =
      Rows(QStringLiteral("PARTS.DB"), QStringLiteral("SELECT CAST(PartNo AS TEXT), Cost FROM PARTS ORDER BY rowid"));
  EXPECT_EQ(Points(series), want);
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->text(), QStringLiteral("Processed records: %1").arg(want.size()));
  Click(box);
  EXPECT_FALSE(label->isVisible());
  EXPECT_EQ(series->Count(), 0);
}

}  // namespace
