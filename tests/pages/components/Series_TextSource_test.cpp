// The text source page: the memo's lines give seven bars; a text file at a web address
// (served from the loopback address) replaces them and turns the memo into the
// tab-delimited export, which the fill button reads back; an address that cannot be
// read, or a memo line that is no number, is refused with the system's message and the
// chart keeps its bars.
#include <QElapsedTimer>
#include <QLineEdit>

#include "../../io/LocalServers.h"
#include "JovSeriesTextEd.h"
#include "JovURL.h"
#include "PageTest.h"
#include "Series.h"

namespace {

class SeriesTextSourcePage : public PageTest {
 protected:
  static void SetUpTestSuite() { Servers = new TLocalServers; }
  static void TearDownTestSuite() {
    delete Servers;
    Servers = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(Servers && Servers->Running()) << "the local servers did not start";
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Text Source")));
    MessageBoxHook = [this](const TMessageBoxRequest& R) {
      Messages << R.Text;
      return mrOk;
    };
  }
  void TearDown() override {
    MessageBoxHook = nullptr;
    DownloadTimeout = 30;
    PageTest::TearDown();
  }
  TBarSeries* Bars() const { return Component<TBarSeries>("Series1"); }
  QList<std::tuple<double, double, QString>> Points() const {
    QList<std::tuple<double, double, QString>> p;
    for (int i = 0; i < Bars()->Count(); ++i)
      p << std::make_tuple(Bars()->GetXValue(i), Bars()->GetYValue(i), Bars()->GetLabel(i));
    return p;
  }
  void FillFrom(const QString& Address) {
    auto* edit = Control<QLineEdit>("Edit1");
    edit->clear();
    QTest::keyClicks(edit, Address);
    Click(Control<QPushButton>("Button2"));
  }
  static inline TLocalServers* Servers = nullptr;
  QStringList Messages;
};

using TPoints = QList<std::tuple<double, double, QString>>;
const TPoints MemoPoints = {{1, 123, "A"}, {2, 456, "B"}, {3, 321, "C"}, {4, 222, "D"},
                            {5, 90, "E"},  {6, 111, "F"}, {7, -10, "G"}};

TEST_F(SeriesTextSourcePage, StartsEmptyAndFillsSevenBarsFromTheMemo) {
  EXPECT_EQ(Bars()->Count(), 0);
  EXPECT_EQ(Bars()->DataSource(), Component<TSeriesTextSource>("SeriesTextSource1"));
  EXPECT_EQ(Control<QPlainTextEdit>("Memo2")->lineWrapMode(), QPlainTextEdit::NoWrap);
  Click(Control<QPushButton>("Button1"));
  EXPECT_EQ(Points(), MemoPoints);
  // Again: the same seven, not fourteen.
  Click(Control<QPushButton>("Button1"));
  EXPECT_EQ(Points(), MemoPoints);
  EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(SeriesTextSourcePage, AWebFileReplacesTheBarsAndTheMemoTakesItsTabDelimitedExport) {
  Click(Control<QPushButton>("Button1"));
  FillFrom(Servers->Http(QStringLiteral("textsource.txt")));
  ASSERT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  const TPoints web = {{1, 10, "P"}, {2, 20, "Q"}, {3, 30, "R"}};
  EXPECT_EQ(Points(), web);
  auto* source = Component<TSeriesTextSource>("SeriesTextSource1");
  EXPECT_EQ(source->HeaderLines(), 0);
  EXPECT_EQ(source->FieldSeparator(), QString(QChar(9)));
  EXPECT_EQ(Control<QPlainTextEdit>("Memo2")->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0),
            QStringLiteral("P\t1\t10"));
  // The memo read back in that layout gives the same bars.
  Bars()->Clear();
  Click(Control<QPushButton>("Button1"));
  EXPECT_EQ(Points(), web);
}

TEST_F(SeriesTextSourcePage, AnAddressThatCannotBeReadIsRefusedWithinTheTimeOutAndChangesNothing) {
  Click(Control<QPushButton>("Button1"));
  DownloadTimeout = 2;
  for (const QString& address : {Servers->Refused(), Servers->Http(QStringLiteral("stall")),
                                 Servers->Http(QStringLiteral("missing.txt"))}) {
    Messages.clear();
    QElapsedTimer clock;
    clock.start();
    FillFrom(address);
    EXPECT_LT(clock.elapsed(), DownloadTimeout * 1000 + 3000) << address;
    ASSERT_EQ(Messages.size(), 1) << address;
    EXPECT_TRUE(Messages.at(0).contains(QStringLiteral("downloading Series data from URL"))) << Messages.at(0);
    EXPECT_EQ(Points(), MemoPoints) << address;
    EXPECT_EQ(Component<TSeriesTextSource>("SeriesTextSource1")->HeaderLines(), 2);
    EXPECT_EQ(Screen()->Cursor(), crDefault);
  }
}

TEST_F(SeriesTextSourcePage, AMemoLineThatIsNoNumberIsRefusedAndTheBarsStay) {
  Click(Control<QPushButton>("Button1"));
  auto* memo = Control<QPlainTextEdit>("Memo2");
  memo->moveCursor(QTextCursor::End);
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, QStringLiteral("8,lots,H"));
  Click(Control<QPushButton>("Button1"));
  ASSERT_EQ(Messages.size(), 1);
  EXPECT_EQ(Points(), MemoPoints);
}

}  // namespace
