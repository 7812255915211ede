// The quality-control page: the control limits of the share of bad pieces worked out
// here from the page's own samples (a p-chart: the mean share p, the mean sample size n,
// p +- 3 sqrt(p (1 - p) / n)), shown with four decimals and drawn as two lines; typed
// limits move the lines at once, text that is no number is refused with the system's
// message and leaves them where they were.
#include <QLineEdit>

#include <cmath>

#include "Chart.h"
#include "PageTest.h"
#include "Series.h"

namespace {

class QualityControlPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    QTreeWidgetItem* node = Find(Main->TreeView2, QStringLiteral("SPC Charts"));
    ASSERT_NE(node, nullptr);
    Main->TreeView2->setCurrentItem(node);
    Form = Main->CurrentForm();
    ASSERT_NE(Form, nullptr);
    ASSERT_EQ(QByteArray(Form->metaObject()->className()), "Pages::TFormQuality");
    Chart = Component<TChart>("Chart1");
    Good = Component<TLineSeries>("Good");
    Bad = Component<TLineSeries>("Bad");
    Upper = Component<TFastLineSeries>("Upper");
    Lower = Component<TFastLineSeries>("Lower");
    UpperEdit = Control<QLineEdit>("UpperEdit");
    LowerEdit = Control<QLineEdit>("LowerEdit");
    ASSERT_TRUE(Chart && Good && Bad && Upper && Lower && UpperEdit && LowerEdit);
    Form->grab();
  }
  double Limit(const char* Name) const { return Form->property(Name).toDouble(); }
  // The line across the 20 samples at Value.
  static void ExpectLine(TChartSeries* Line, double Value) {
    ASSERT_EQ(Line->Count(), 2);
    EXPECT_EQ(Line->XValues()->Value[0], 0);
    EXPECT_EQ(Line->XValues()->Value[1], 19);
    EXPECT_DOUBLE_EQ(Line->YValues()->Value[0], Value);
    EXPECT_DOUBLE_EQ(Line->YValues()->Value[1], Value);
  }
  static QStringList Messages(const std::function<void()>& Action) {
    QStringList messages;
    MessageBoxHook = [&](const TMessageBoxRequest& R) {
      messages << R.Text;
      return int(mrOk);
    };
    Action();
    MessageBoxHook = nullptr;
    return messages;
  }
  static void Type(QLineEdit* Edit, const QString& Text) {
    Edit->setFocus();
    Edit->selectAll();
    if (Text.isEmpty()) QTest::keyClick(Edit, Qt::Key_Backspace);
    QTest::keyClicks(Edit, Text);
  }
  TChart* Chart = nullptr;
  TLineSeries* Good = nullptr;
  TLineSeries* Bad = nullptr;
  TFastLineSeries* Upper = nullptr;
  TFastLineSeries* Lower = nullptr;
  QLineEdit* UpperEdit = nullptr;
  QLineEdit* LowerEdit = nullptr;
};

}  // namespace

TEST_F(QualityControlPage, ComputesTheLimitsOfTheSamples) {
  EXPECT_EQ(Chart->Title()->Text()->Text().trimmed(), "Quality Control Chart");
  EXPECT_EQ(Chart->Legend()->Alignment(), laBottom);
  EXPECT_EQ(Bad->Title(), "Bad % on Good");
  EXPECT_EQ(Upper->Title(), "Upper %");
  EXPECT_EQ(Lower->Title(), "Lower %");
  EXPECT_EQ(Bad->VertAxis(), aRightAxis);
  EXPECT_EQ(Upper->VertAxis(), aRightAxis);
  EXPECT_EQ(Upper->SeriesColor(), clYellow);
  EXPECT_EQ(Lower->SeriesColor(), clBlue);
  EXPECT_EQ(Chart->LeftAxis()->Minimum(), 0);
  EXPECT_EQ(Chart->LeftAxis()->Maximum(), 1100);
  EXPECT_EQ(Chart->RightAxis()->Minimum(), 0);
  EXPECT_EQ(Chart->RightAxis()->Maximum(), 10);
  ASSERT_EQ(Good->Count(), 20);
  ASSERT_EQ(Bad->Count(), 20);
  long double proportions = 0, totals = 0;
  for (int i = 0; i < 20; ++i) {
    const double good = Good->YValues()->Value[size_t(i)], bad = Bad->YValues()->Value[size_t(i)];
    EXPECT_TRUE(good >= 800 && good <= 999 && good == std::floor(good)) << good;
    EXPECT_TRUE(bad >= 4 && bad <= 7 && bad == std::floor(bad)) << bad;
    const long double pieces = (long double)good * bad / 100;
    proportions += pieces / (good + pieces);
    totals += good + pieces;
  }
  const long double p = proportions / 20, n = totals / 20;
  const long double s = 3 * std::sqrt(p * (1 - p) / n);
  const double upper = double((p + s) * 100), lower = double((p - s) * 100);
  // About 5 % bad, limits about 7.4 % and 3.1 %.
  EXPECT_NEAR(double(p) * 100, 5.1, 0.6);
  EXPECT_NEAR(upper, 7.4, 0.5);
  EXPECT_NEAR(lower, 3.1, 0.5);
  EXPECT_NEAR(Limit("UpperLimit"), upper, 1e-12);
  EXPECT_NEAR(Limit("LowerLimit"), lower, 1e-12);
  EXPECT_EQ(UpperEdit->text(), QString::number(upper, 'f', 4));
  EXPECT_EQ(LowerEdit->text(), QString::number(lower, 'f', 4));
  ExpectLine(Upper, UpperEdit->text().toDouble());
  ExpectLine(Lower, LowerEdit->text().toDouble());
}

TEST_F(QualityControlPage, TypedLimitsMoveTheLinesAndTextIsRefused) {
  Type(UpperEdit, QStringLiteral("8.25"));
  // At once, before the edit is left.
  ExpectLine(Upper, 8.25);
  Type(LowerEdit, QStringLiteral("2.5"));
  ExpectLine(Lower, 2.5);
  ExpectLine(Upper, 8.25);

  const struct {
    const char* Text;
    const char* Message;
  } refused[] = {{"abc", "'abc' is not a valid floating point value."},
                 {"", "'' is not a valid floating point value."},
                 {"x7", "'x7' is not a valid floating point value."}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.Text);
    const QStringList messages = Messages([&] {
      Type(UpperEdit, QString::fromLatin1(r.Text));
      ExpectLine(Upper, 8.25);
      QTest::keyClick(UpperEdit, Qt::Key_Tab);
    });
    EXPECT_EQ(messages.join('|').toStdString(), r.Message);
    ExpectLine(Upper, 8.25);
    EXPECT_EQ(UpperEdit->text(), "8.2500");
  }
  ExpectLine(Lower, 2.5);
}

TEST_F(QualityControlPage, SamplesWithoutPiecesOrWithoutBadOnesGiveNoLimits) {
  const struct {
    std::vector<double> Good, Bad;
    double Upper, Lower;
  } cases[] = {
      // No sample has pieces: nothing to average.
      {{0, 0, -5}, {4, 5, 6}, 0, 0},
      // No bad pieces: p = 0, no spread.
      {{900, 950}, {0, 0}, 0, 0},
      // One sample of 1000 good pieces with 25 % bad on them: p = 0.2, n = 1250.
      {{1000}, {25}, (0.2 + 3 * std::sqrt(0.2 * 0.8 / 1250)) * 100, (0.2 - 3 * std::sqrt(0.2 * 0.8 / 1250)) * 100},
  };
  for (const auto& c : cases) {
    Good->Clear();
    Bad->Clear();
    for (double v : c.Good) Good->Add(v);
    for (double v : c.Bad) Bad->Add(v);
    ASSERT_TRUE(QMetaObject::invokeMethod(Form, "CalcLimits", Q_ARG(TLineSeries*, Good), Q_ARG(TLineSeries*, Bad)));
    EXPECT_NEAR(Limit("UpperLimit"), c.Upper, 1e-9);
    EXPECT_NEAR(Limit("LowerLimit"), c.Lower, 1e-9);
  }
}
