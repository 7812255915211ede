// The welcome page of the "All features" tree: its bullets, one before each feature
// line, and the strip chart that draws one period of a sine wave and starts again; the
// strip stops while the page is hidden and goes with the page.
#include <QLabel>
#include <QTextEdit>
#include <cmath>

#include "ExtCtrls.h"
#include "Series.h"
#include "TextPageTest.h"

namespace {

class WelcomeAllPage : public TextPageTest {
 protected:
  void SetUp() override {
    TextPageTest::SetUp();
    ASSERT_TRUE(OpenPage({"Welcome !"}, Main->TreeView2));
    Timer = qobject_cast<TTimer*>(Form->FindComponent(QStringLiteral("Timer1")));
    S = qobject_cast<TLineSeries*>(Form->FindComponent(QStringLiteral("Series1")));
    Image1 = Child<QLabel>("Image1");
    ASSERT_TRUE(Timer && S && Image1);
  }
  // The bullets made at run time: pictures without a name beside Image1.
  QList<QLabel*> Bullets() const {
    QList<QLabel*> result;
    for (QLabel* l : Image1->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      if (l != Image1 && l->objectName().isEmpty() && !l->pixmap().isNull()) result << l;
    return result;
  }
  void Tick() { Timer->OnTimer(Timer); }
  TTimer* Timer = nullptr;
  TLineSeries* S = nullptr;
  QLabel* Image1 = nullptr;
};

TEST_F(WelcomeAllPage, ThirteenBulletsOneBeforeEachLineAfterTheFirst) {
  EXPECT_STREQ(Form->metaObject()->className(), "Pages::TWelcomeAllForm");
  EXPECT_EQ(Image1->size(), QSize(17, 17));
  EXPECT_EQ(Image1->y(), 69);
  auto* label1 = Child<QLabel>("Label1");
  auto* label2 = Child<QLabel>("Label2");
  ASSERT_TRUE(label1 && label2);
  EXPECT_EQ(label1->y(), 69);
  EXPECT_EQ(label2->y() - label1->y(), 16);
  const QList<QLabel*> bullets = Bullets();
  ASSERT_EQ(bullets.size(), 13);
  QList<int> tops;
  for (QLabel* b : bullets) {
    EXPECT_EQ(b->x(), Image1->x());
    tops << b->y();
  }
  std::sort(tops.begin(), tops.end());
  for (int i = 0; i < 13; ++i) EXPECT_EQ(tops[i], 69 + 16 * (i + 1));
  // Each line has its label, the last at 69 + 13 x 16.
  EXPECT_EQ(Child<QLabel>("Label14")->y(), 69 + 13 * 16);
  // Shown once more, the page still has one bullet a line.
  Form->hide();
  Form->show();
  EXPECT_EQ(Bullets().size(), 13);
}

TEST_F(WelcomeAllPage, TheStripDrawsOnePeriodAndStartsAgain) {
  auto* chart = qobject_cast<TChart*>(Form->FindComponent(QStringLiteral("Chart1")));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->Widget()->height(), 39);
  EXPECT_DOUBLE_EQ(chart->LeftAxis()->Minimum(), -100);
  EXPECT_DOUBLE_EQ(chart->LeftAxis()->Maximum(), 100);
  EXPECT_DOUBLE_EQ(chart->BottomAxis()->Minimum(), 0);
  EXPECT_DOUBLE_EQ(chart->BottomAxis()->Maximum(), 360);
  EXPECT_TRUE(S->Stairs());
  EXPECT_EQ(S->SeriesColor(), clBlue);
  EXPECT_EQ(Timer->Interval(), 1);
  EXPECT_TRUE(Timer->Enabled());
  Timer->SetEnabled(false);
  S->Clear();
  for (int i = 0; i < 360; ++i) Tick();
  ASSERT_EQ(S->Count(), 360);
  // sin(Count degrees) x 100: 0 at 0, 50 at 30, 100 at 90, 0 at 180, -100 at 270.
  const struct {
    int Index;
    double Value;
  } points[] = {{0, 0}, {30, 50}, {90, 100}, {180, 0}, {270, -100}, {359, -1.7452406}};
  for (const auto& p : points) EXPECT_NEAR(S->YValues()->GetValue(p.Index), p.Value, 1e-6) << p.Index;
  Tick();
  EXPECT_EQ(S->Count(), 0);
  Tick();
  ASSERT_EQ(S->Count(), 1);
  EXPECT_DOUBLE_EQ(S->YValues()->GetValue(0), 0);
}

TEST_F(WelcomeAllPage, TheStripRunsOnItsOwnAndStopsWhileHidden) {
  QTest::qWait(60);
  EXPECT_GT(S->Count(), 0);
  // Another tab of the browser hides the page.
  Main->PageExample->setCurrentWidget(Main->TabSource);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_FALSE(Timer->Enabled());
  const int count = S->Count();
  QTest::qWait(40);
  EXPECT_EQ(S->Count(), count);
  // Back on its tab, it goes on.
  Main->PageExample->setCurrentWidget(Main->PageExample->widget(0));
  EXPECT_TRUE(Form->isVisible());
  EXPECT_TRUE(Timer->Enabled());
}

TEST_F(WelcomeAllPage, TheStripGoesWithThePage) {
  QPointer<TTimer> timer = Timer;
  QPointer<TForm> page = Form;
  Main->PageControl1->setCurrentWidget(Main->TabSheet1);
  Main->TreeView1->setCurrentItem(Main->TreeView1->topLevelItem(0));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(page.isNull());
  EXPECT_TRUE(timer.isNull());
}

TEST_F(WelcomeAllPage, ThePageMadeForTheSearchStartsNothing) {
  TForm* unshown = CreateFormByName(QStringLiteral("TWelcomeAllForm"), nullptr);
  auto* timer = qobject_cast<TTimer*>(unshown->FindComponent(QStringLiteral("Timer1")));
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->Enabled());
  EXPECT_TRUE(unshown->findChild<QTextEdit*>(QStringLiteral("Memo1"))->toPlainText().contains(QStringLiteral("edition")));
  unshown->Free();
}

}  // namespace
