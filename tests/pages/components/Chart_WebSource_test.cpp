// The web source page: the tool bar over the chart and the address in the edit and the
// component; an address that cannot be reached (a closed local port: nothing leaves the
// machine) shows the download error with its code and the address, leaves the chart as
// it was and gives the cursor back.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ComponentPageTest.h"
#include "JovCommander.h"
#include "JovURL.h"

TEST_F(ComponentPageTest, WebSourcePageReportsAnUnreachableAddress) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Web Source"), "Pages::TChartWebSourceForm"), 1);
  ASSERT_TRUE(Page);
  auto* source = Component<TChartWebSource>("ChartWebSource1");
  auto* edit = Control<QLineEdit>("Edit1");
  auto* bar = Control<TJovCommander>("JovCommander1");
  ASSERT_TRUE(source && edit && bar);
  EXPECT_EQ(source->Chart(), Page->Chart1);
  EXPECT_EQ(source->URL(), edit->text());
  EXPECT_TRUE(IsURL(edit->text()));
  EXPECT_EQ(Control<QLabel>("Label1")->buddy(), edit);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_LE(bar->geometry().bottom(), Page->Chart1->Widget()->geometry().top());

  const QString address = QStringLiteral("http://127.0.0.1:1/chart.tee");
  edit->selectAll();
  QTest::keyClicks(edit, address);
  const int series = Page->Chart1->SeriesCount();
  QStringList messages;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    messages << R.Text;
    return int(mrOk);
  };
  Click(Control<QPushButton>("Button1"));
  MessageBoxHook = nullptr;
  EXPECT_EQ(source->URL(), address);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("Error code: ")) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains(address)) << messages[0].toStdString();
  EXPECT_EQ(Screen()->Cursor(), crDefault);
  EXPECT_EQ(Page->Chart1->SeriesCount(), series);
}
