// The real-time page: the feed runs without blocking the window, keeps at most the total
// of points and scrolls the axes with them, and stops from its button, when another page
// is chosen and when the window closes; refused numbers leave the page as it was.
#include <QCheckBox>
#include <QLineEdit>
#include <QAbstractButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <random>

#include "PageTest.h"
#include "Series.h"

namespace {

class RealtimePage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Fast Delete and Fast Pen")));
    S1 = Component<TFastLineSeries>("Series1");
    S2 = Component<TFastLineSeries>("Series2");
    Button = Control<QAbstractButton>("BitBtn1");
    Edit1 = Control<QLineEdit>("Edit1");
    Edit2 = Control<QLineEdit>("Edit2");
    ASSERT_TRUE(S1 && S2 && Button && Edit1 && Edit2);
  }
  void TearDown() override {
    MessageBoxHook = nullptr;
    PageTest::TearDown();
  }
  static void Type(QLineEdit* Edit, const QString& Text) {
    Edit->setFocus();
    Edit->selectAll();
    QTest::keyClicks(Edit, Text);
  }
  // Clicks Start; Step runs every few milliseconds while the feed runs, until it answers
  // false. The click returns when the feed has ended.
  void Run(const std::function<bool()>& Step) {
    QTimer timer;
    timer.setInterval(2);
    bool done = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (done) return;
      if (!Step()) {
        done = true;
        timer.stop();
      }
    });
    timer.start();
    // A guard against a feed that never ends.
    QTimer::singleShot(20000, [&] {
      if (Page && Button->text() == "&Stop") {
        ADD_FAILURE() << "the feed did not stop";
        Click(Button);
      }
    });
    Click(Button);
  }
  TFastLineSeries* S1 = nullptr;
  TFastLineSeries* S2 = nullptr;
  QAbstractButton* Button = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
};

TEST_F(RealtimePage, TheStateAtCreation) {
  TChart* chart = Page->Chart1;
  EXPECT_FALSE(chart->View3D());
  EXPECT_FALSE(chart->ClipPoints());
  EXPECT_FALSE(chart->Legend()->Visible());
  EXPECT_FALSE(chart->Title()->Visible());
  EXPECT_EQ(chart->LeftAxis()->Axis()->Width(), 1);
  EXPECT_EQ(chart->BottomAxis()->Axis()->Width(), 1);
  EXPECT_FALSE(chart->BottomAxis()->RoundFirstLabel());
  EXPECT_DOUBLE_EQ(chart->LeftAxis()->Minimum(), 0);
  EXPECT_DOUBLE_EQ(chart->LeftAxis()->Maximum(), 10000);
  EXPECT_DOUBLE_EQ(chart->BottomAxis()->Minimum(), 1);
  EXPECT_DOUBLE_EQ(chart->BottomAxis()->Maximum(), 10000);
  EXPECT_TRUE(chart->Axes()->FastCalculation());
  for (TFastLineSeries* s : {S1, S2}) {
    EXPECT_FALSE(s->AutoRepaint());
    EXPECT_EQ(s->XValues()->Order(), loNone);
    EXPECT_EQ(s->FastPen(), DCPenColorAvailable);
    EXPECT_EQ(s->Count(), 0);
  }
  EXPECT_EQ(S1->SeriesColor(), clRed);
  EXPECT_EQ(S2->SeriesColor(), clGreen);
  EXPECT_EQ(Edit1->text(), "10000");
  EXPECT_EQ(Edit2->text(), "5000");
  EXPECT_EQ(Button->text(), "&Start !");
}

TEST_F(RealtimePage, TheFeedScrollsAtTheTotalAndStopsFromItsButton) {
  Type(Edit1, QStringLiteral("300"));
  Type(Edit2, QStringLiteral("100"));
  int looks = 0;
  Run([&] {
    EXPECT_EQ(Button->text(), "&Stop");
    // The first look comes before the first point.
    if (S1->Count() == 0) return true;
    ++looks;
    EXPECT_FALSE(Edit1->isEnabled());
    EXPECT_FALSE(Edit2->isEnabled());
    // Messages run right after each scroll: the oldest hundred points went in one go.
    EXPECT_EQ(S1->Count(), 200);
    EXPECT_EQ(S2->Count(), 200);
    const double last = S1->XValues()->LastValue();
    EXPECT_EQ(S1->XValues()->FirstValue(), last - 199);
    EXPECT_DOUBLE_EQ(Page->Chart1->BottomAxis()->Minimum(), last + 100 - 300);
    EXPECT_DOUBLE_EQ(Page->Chart1->BottomAxis()->Maximum(), last + 100);
    const double min = std::min(S1->YValues()->MinValue(), S2->YValues()->MinValue());
    const double max = std::max(S1->YValues()->MaxValue(), S2->YValues()->MaxValue());
    EXPECT_DOUBLE_EQ(Page->Chart1->LeftAxis()->Minimum(), std::min(min - min / 5, max + max / 5));
    // Each step of a line moves by less than 5.
    EXPECT_LE(std::abs(S1->YValues()->LastValue() - S1->YValues()->GetValue(S1->Count() - 2)), 4.5);
    // Several looks while it feeds, however fast a loaded machine lets it run.
    if (last < 1500 || looks < 4) return true;
    Click(Button);
    return false;
  });
  EXPECT_GT(looks, 3);
  EXPECT_EQ(Button->text(), "&Start");
  EXPECT_TRUE(Edit1->isEnabled());
  EXPECT_TRUE(Edit2->isEnabled());
  const int count = S1->Count();
  QTest::qWait(20);
  EXPECT_EQ(S1->Count(), count);  // nothing is fed any more
  // Started again, the series begin anew at X = 1.
  Run([&] {
    if (S1->Count() > 0) EXPECT_LE(S1->XValues()->LastValue(), 1000);
    Click(Button);
    return false;
  });
  EXPECT_EQ(Button->text(), "&Start");
}

TEST_F(RealtimePage, ALargeTotalStillLetsTheWindowWork) {
  Type(Edit1, QStringLiteral("100000000"));
  Type(Edit2, QStringLiteral("10"));
  int looks = 0;
  Run([&] {
    ++looks;
    EXPECT_LT(S1->Count(), 100000000);
    if (S1->Count() < 5000) return true;
    Click(Button);
    return false;
  });
  EXPECT_GT(looks, 1);
  EXPECT_EQ(Button->text(), "&Start");
}

TEST_F(RealtimePage, ChoosingAnotherPageStopsTheFeed) {
  Type(Edit1, QStringLiteral("200"));
  Type(Edit2, QStringLiteral("50"));
  QPointer<TBaseForm> page = Page;
  Run([&] {
    if (S1->Count() == 0 || S1->XValues()->LastValue() < 600) return true;
    Main->TreeView2->setCurrentItem(Main->TreeView2->topLevelItem(0));
    return false;
  });
  EXPECT_TRUE(page.isNull());
  ASSERT_TRUE(Open(QStringLiteral("Fast Delete and Fast Pen")));
  EXPECT_EQ(Control<QAbstractButton>("BitBtn1")->text(), "&Start !");
}

TEST_F(RealtimePage, ClosingTheWindowStopsTheFeed) {
  Type(Edit1, QStringLiteral("200"));
  Type(Edit2, QStringLiteral("50"));
  Run([&] {
    Main->close();
    return false;
  });
  ASSERT_TRUE(Page);
  EXPECT_EQ(Button->text(), "&Start");
  EXPECT_TRUE(Edit1->isEnabled());
}

TEST_F(RealtimePage, RefusedNumbersLeaveThePageAsItWas) {
  QStringList texts;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    texts << R.Text;
    return int(mrOk);
  };
  const struct {
    const char* Total;
    const char* Scroll;
  } cases[] = {{"abc", "10"}, {"100", "x"}, {"100", "101"}, {"0", "0"}, {"100", "0"}, {"-5", "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Total);
    Type(Edit1, QString::fromLatin1(c.Total));
    Type(Edit2, QString::fromLatin1(c.Scroll));
    texts.clear();
    Click(Button);
    EXPECT_EQ(texts.size(), 1);
    EXPECT_EQ(Button->text(), "&Start !");
    EXPECT_TRUE(Edit1->isEnabled());
    EXPECT_TRUE(Edit2->isEnabled());
    EXPECT_EQ(S1->Count(), 0);
  }
  EXPECT_TRUE(texts.first().startsWith(QStringLiteral("Incorrect value"))) << texts.first();
}

// A failure inside the feed (here a handler of the series) reaches the user and leaves
// the page stopped, ready to start again: not a "&Stop" button with no feed behind it.
TEST_F(RealtimePage, AFeedThatFailsIsStoppedAndTellsWhy) {
  QStringList texts;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    texts << R.Text;
    return int(mrOk);
  };
  Type(Edit1, QStringLiteral("300"));
  Type(Edit2, QStringLiteral("100"));
  S1->OnAfterAdd = [](TChartSeries*, int ValueIndex) {
    if (ValueIndex == 250) throw Exception(QStringLiteral("No more points"));
  };
  Click(Button);
  S1->OnAfterAdd = nullptr;
  EXPECT_EQ(texts, QStringList{"No more points."});
  EXPECT_EQ(Button->text(), "&Start");
  EXPECT_TRUE(Edit1->isEnabled());
  EXPECT_TRUE(Edit2->isEnabled());
  // And it starts again.
  Run([&] {
    if (S1->Count() < 50) return true;
    Click(Button);
    return false;
  });
  EXPECT_EQ(Button->text(), "&Start");
}

TEST_F(RealtimePage, TheBoxesSetBothSeries) {
  auto* all = Control<QCheckBox>("CheckBox1");
  auto* pen = Control<QCheckBox>("CheckBox2");
  EXPECT_TRUE(all->isChecked());
  EXPECT_TRUE(pen->isChecked());
  Click(all);
  EXPECT_FALSE(S1->DrawAllPoints());
  EXPECT_FALSE(S2->DrawAllPoints());
  Click(all);
  EXPECT_TRUE(S1->DrawAllPoints());
  EXPECT_TRUE(S2->DrawAllPoints());
  Click(pen);
  EXPECT_FALSE(S1->FastPen());
  EXPECT_FALSE(S2->FastPen());
  Click(pen);
  EXPECT_EQ(S1->FastPen(), DCPenColorAvailable);
  EXPECT_EQ(S2->FastPen(), DCPenColorAvailable);
}

// Many rounds of a feed started and then ended in every way a user can end it while it
// runs: its button, another page, the same page made again through the tabs, the
// previous and next buttons, the check boxes, a second start, the window closed with its
// button, and the window freed. Each round ends at a random moment of the feed (filling,
// or scrolling at the total); nothing of a page or window that went is touched again.
TEST_F(PageTest, RealtimeFeedSurvivesBeingEndedInEveryWayAtAnyMoment) {
  // Other rounds: PLOTVANE_WALK_SEED=n.
  const unsigned seed = qEnvironmentVariableIsSet("PLOTVANE_WALK_SEED") ? qEnvironmentVariableIntValue("PLOTVANE_WALK_SEED") : 43;
  SCOPED_TRACE(seed);
  std::mt19937 rng(seed);
  QStringList boxes;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    boxes << R.Text;
    return int(mrOk);
  };
  const QString caption = QStringLiteral("Fast Delete and Fast Pen");
  constexpr int Ways = 10;
  for (int round = 0; round < 6 * Ways; ++round) {
    SCOPED_TRACE(round);
    if (!Main) {
      Main = CreateForm<TJov6Form>(nullptr);
      Main->StartClassName.clear();
    }
    if (!Main->isVisible()) {
      Main->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(Main));
    }
    if (Main->PageControl1->currentWidget() != Main->TabSheet2) Main->PageControl1->setCurrentWidget(Main->TabSheet2);
    ASSERT_TRUE(Open(caption));
    QPointer<TBaseForm> page = Page;
    auto* button = Control<QToolButton>("BitBtn1");
    auto* total = Control<QLineEdit>("Edit1");
    auto* scroll = Control<QLineEdit>("Edit2");
    ASSERT_TRUE(button && total && scroll);
    // Small totals scroll often; the default one fills for a while first.
    const int totals[] = {1, 2, 50, 300, 2000, 10000};
    const int t = totals[rng() % 6];
    total->setText(QString::number(t));
    scroll->setText(QString::number(1 + int(rng() % unsigned(t))));
    const int way = round % Ways;
    const int delay = int(rng() % 40);
    QPointer<QToolButton> guard(button);
    // The round's timers go with it: none reaches the page of a later round.
    QObject timers;
    QTimer::singleShot(delay, &timers, [&, way] {
      if (!page || !Main) return;
      switch (way) {
        case 0:
          Click(guard);
          break;
        case 1:
          Main->TreeView2->setCurrentItem(Main->TreeView2->topLevelItem(0));
          break;
        case 2:  // away to the search tab and back: the page is made again
          Main->PageControl1->setCurrentWidget(Main->TabSearch);
          Main->PageControl1->setCurrentWidget(Main->TabSheet2);
          break;
        case 3:
          Click(Main->BNext);
          break;
        case 4:
          Click(Main->BPrevious);
          break;
        case 5:  // the boxes while it runs, then stopped
          Click(page->findChild<QCheckBox*>(QStringLiteral("CheckBox1")));
          Click(page->findChild<QCheckBox*>(QStringLiteral("CheckBox2")));
          QTest::qWait(5);
          if (guard) Click(guard);
          break;
        case 6:  // stopped, and started again before the first loop had its next look
          Click(guard);
          QTimer::singleShot(int(rng() % 3), &timers, [&] {
            if (!guard) return;
            QTimer::singleShot(5 + int(rng() % 30), &timers, [&] {
              if (guard && guard->text() == "&Stop") Click(guard);
            });
            Click(guard);
          });
          break;
        case 7:
          Click(Main->Button1);  // "&Close"
          break;
        case 8:
          Main->Free();
          break;
        case 9:  // the source of the page shown, then another page
          Main->PageExample->setCurrentWidget(Main->TabSource);
          QTest::qWait(5);
          if (Main) Main->TreeView2->setCurrentItem(Main->TreeView2->topLevelItem(0));
          break;
      }
    });
    // A feed left running stops here: no round waits for ever.
    QTimer::singleShot(3000, &timers, [&] {
      if (guard && guard->text() == "&Stop") Click(guard);
    });
    Click(button);
    // Back from the start button: the feed has ended, or a later start runs it again.
    if (way == 6) QTest::qWait(10);
    while (guard && guard->text() == "&Stop") QTest::qWait(5);
    if (page) {
      EXPECT_TRUE(page->findChild<QLineEdit*>(QStringLiteral("Edit1"))->isEnabled());
      auto* s1 = qobject_cast<TFastLineSeries*>(page->FindComponent(QStringLiteral("Series1")));
      ASSERT_NE(s1, nullptr);
      EXPECT_LE(s1->Count(), t);
      page->Chart1->Widget()->grab();
    }
    if (way == 1 || way == 2 || way == 3 || way == 4 || way == 9) EXPECT_TRUE(page.isNull() || page != Page);
    if (way == 8) EXPECT_TRUE(Main.isNull());
    if (Main && !Main->isVisible()) {
      Main->Free();  // closed: the next round makes a new window, as a new start would
    }
  }
  MessageBoxHook = nullptr;
  EXPECT_EQ(boxes, QStringList());
}

}  // namespace
