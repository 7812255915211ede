// The fast dynamic arrays page: the typed number of points made into two arrays that the
// series takes over uncopied; numbers that are no count of points are refused.
#include <QLineEdit>
#include <QPushButton>

#include "PageTest.h"
#include "Series.h"
#include "DynArrays.h"
#include "System.h"

namespace {

class Series_ValueListPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Fast Dynamic Arrays")));
    S = Component<TFastLineSeries>("Series1");
    Edit = Control<QLineEdit>("Edit1");
    Button = Control<QPushButton>("Button1");
    ASSERT_TRUE(S && Edit && Button);
  }
  void TearDown() override {
    MessageBoxHook = nullptr;
    PageTest::TearDown();
  }
  void Type(const QString& Text) {
    Edit->setFocus();
    Edit->selectAll();
    QTest::keyClicks(Edit, Text);
  }
  // Page's chart drawn, so that the axes take their ranges.
  void Paint() { Page->Chart1->Widget()->grab(); }
  TFastLineSeries* S = nullptr;
  QLineEdit* Edit = nullptr;
  QPushButton* Button = nullptr;
};

TEST_F(Series_ValueListPage, OpensEmptyWithAThousandOffered) {
  EXPECT_EQ(S->Count(), 0);
  EXPECT_EQ(Edit->text(), "1000");
  EXPECT_EQ(S->SeriesColor(), clRed);
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_EQ(Button->text(), "&Add custom Array");
}

// The points are X 0 .. N-1 and a walk from Random(10000) in steps of Random(101) - 50,
// drawn from the platform's generator in that order.
TEST_F(Series_ValueListPage, TheArraysHoldTheWalk) {
  for (int n : {1000, 10, 1}) {
    SCOPED_TRACE(n);
    Type(QString::number(n));
    RandSeed = 77;
    std::vector<double> walk(static_cast<size_t>(n));
    walk[0] = Random(10000);
    for (int i = 1; i < n; ++i) walk[size_t(i)] = walk[size_t(i) - 1] + Random(101) - 50;
    RandSeed = 77;
    Click(Button);
    ASSERT_EQ(S->Count(), n);
    ASSERT_EQ(S->YValues()->Count, n);
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(S->XValues()->Value[size_t(i)], i) << i;
      ASSERT_EQ(S->YValues()->Value[size_t(i)], walk[size_t(i)]) << i;
    }
    if (n == 1) continue;  // one point: the axis widens around it
    Paint();
    EXPECT_EQ(Page->Chart1->BottomAxis()->Minimum(), 0);
    EXPECT_EQ(Page->Chart1->BottomAxis()->Maximum(), n - 1);
  }
}

// The hand-over keeps the arrays' own storage: no value is copied, and the cached
// statistics follow the new values.
TEST_F(Series_ValueListPage, TheSeriesTakesTheArraysThemselves) {
  auto* p = qobject_cast<Pages::TDynArrays*>(Page.data());
  ASSERT_NE(p, nullptr);
  TChartValues x{0, 1, 2}, y{5, 7, 6};
  const double* xs = x.data();
  const double* ys = y.data();
  p->HandOver(std::move(x), std::move(y));
  EXPECT_EQ(S->XValues()->Value.data(), xs);
  EXPECT_EQ(S->YValues()->Value.data(), ys);
  EXPECT_EQ(S->Count(), 3);
  EXPECT_EQ(S->YValues()->MaxValue(), 7);
  EXPECT_EQ(S->YValues()->MinValue(), 5);
}

TEST_F(Series_ValueListPage, AZoomedChartReturnsToItsFullScale) {
  Type(QStringLiteral("1000"));
  Click(Button);
  Paint();
  QWidget* w = Page->Chart1->Widget();
  const QPoint from(w->width() / 3, w->height() / 3), to(w->width() / 2, w->height() / 2);
  QTest::mousePress(w, Qt::LeftButton, {}, from);
  QTest::mouseMove(w, (from + to) / 2);
  QTest::mouseMove(w, to);
  QTest::mouseRelease(w, Qt::LeftButton, {}, to);
  ASSERT_TRUE(Page->Chart1->Zoomed());
  EXPECT_GT(Page->Chart1->BottomAxis()->Minimum(), 0);
  Type(QStringLiteral("500"));
  Click(Button);
  EXPECT_FALSE(Page->Chart1->Zoomed());
  Paint();
  EXPECT_EQ(Page->Chart1->BottomAxis()->Minimum(), 0);
  EXPECT_EQ(Page->Chart1->BottomAxis()->Maximum(), 499);
}

// What is no count of points gets the system's message, and the chart keeps its points.
TEST_F(Series_ValueListPage, RefusedNumbersChangeNothing) {
  Type(QStringLiteral("10"));
  Click(Button);
  ASSERT_EQ(S->Count(), 10);
  const std::vector<double> before(S->YValues()->Value.begin(), S->YValues()->Value.begin() + 10);
  QStringList texts;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    texts << R.Text;
    return int(mrOk);
  };
  const struct {
    const char* Text;
    const char* Message;
  } cases[] = {{"abc", "'abc' is not a valid integer value"},
               {"1.5", "'1.5' is not a valid integer value"},
               {"", "'' is not a valid integer value"},
               {"0", "Incorrect value"},
               {"-5", "Incorrect value"},
               {"10000001", "Incorrect value"},
               {"99999999999", "'99999999999' is not a valid integer value"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    Type(QString::fromLatin1(c.Text));
    if (!*c.Text) QTest::keyClick(Edit, Qt::Key_Delete);
    texts.clear();
    Click(Button);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().startsWith(QString::fromLatin1(c.Message))) << texts.first();
    EXPECT_EQ(S->Count(), 10);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), S->YValues()->Value.begin()));
  }
}

}  // namespace
