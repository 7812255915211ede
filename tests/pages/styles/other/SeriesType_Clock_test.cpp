// The clock page: six watches in charts of their own, their styles and refresh interval,
// the hands drawn at a fixed time moved by the page's offset (on pixels, computed by
// hand), and the timers that run only while the page is on screen.
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

#include "ExtCtrls.h"
#include "JovRose.h"
#include "PagePixels.h"
#include "PageTest.h"

namespace {

class ClockPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Clock")));
    const char* names[] = {"Series1", "Series2", "Series3", "Series4", "Series5", "Series6"};
    for (int i = 0; i < 6; ++i) {
      S[i] = Component<TClockSeries>(names[i]);
      ASSERT_NE(S[i], nullptr) << names[i];
    }
  }
  // Types Text into the up-down's edit as a user does.
  void Type(const char* UpDown, const QString& Text) {
    auto* ud = Control<QSpinBox>(UpDown);
    ud->setFocus();
    ud->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(ud, Text);
  }
  bool AllRunning() const {
    for (TClockSeries* s : S)
      if (!s->Timer()->Active()) return false;
    return true;
  }
  bool NoneRunning() const {
    for (TClockSeries* s : S)
      if (s->Timer()->Active()) return false;
    return true;
  }
  TClockSeries* S[6] = {};
};

TEST_F(ClockPage, SixWatchesInChartsOfTheirOwn) {
  const char* charts[] = {"Chart2", "Chart3", "Chart4", "Chart5", "Chart6", "Chart7"};
  for (int i = 0; i < 6; ++i) {
    auto* chart = Component<TChart>(charts[i]);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(S[i]->ParentChart(), chart) << i;
    EXPECT_FALSE(chart->View3D());
    EXPECT_FALSE(chart->Legend()->Visible());
    EXPECT_FALSE(S[i]->ShowInLegend());
    EXPECT_TRUE(S[i]->OnGetTime != nullptr);
    EXPECT_EQ(S[i]->Timer()->Interval(), 1000);
    // Every watch on the page's chart, inside it.
    EXPECT_TRUE(Page->Chart1->Widget()->isAncestorOf(chart->Widget()));
    EXPECT_GT(chart->Widget()->width(), 20);
  }
  EXPECT_EQ(Component<TChart>("Chart3")->Title()->Text()->Text().trimmed(), "00");
  EXPECT_EQ(Component<TChart>("Chart3")->Foot()->Text()->Text().trimmed(), "00");
  EXPECT_TRUE(Component<TChart>("Chart6")->HasBackImage());
  EXPECT_EQ(Component<TChart>("Chart6")->BackImageMode(), pbmTile);
  const TClockSeriesStyle styles[] = {cssRoman, cssRoman, cssDecimal, cssDecimal, cssDecimal, cssRoman};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(S[i]->Style(), styles[i]) << i;
  EXPECT_FALSE(S[3]->Circled());
  EXPECT_FALSE(S[3]->CirclePen()->Visible());
  EXPECT_EQ(S[3]->PenHours()->Color(), clBlue);
  EXPECT_EQ(S[3]->PenHours()->Width(), 3);
  EXPECT_EQ(S[3]->PenMinutes()->Color(), clWhite);
  EXPECT_FALSE(S[4]->CircleLabels());
  EXPECT_EQ(S[4]->CircleBackColor(), clGray);
  EXPECT_EQ(S[4]->PenSeconds()->Style(), psDot);
  EXPECT_EQ(S[4]->PenSeconds()->Width(), 2);
}

TEST_F(ClockPage, RomanNumbersAndRefreshInterval) {
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  for (TClockSeries* s : S) EXPECT_EQ(s->Style(), cssDecimal);
  EXPECT_EQ(S[0]->GetCircleLabel(0, 0), "12");
  Click(box);
  for (TClockSeries* s : S) EXPECT_EQ(s->Style(), cssRoman);
  EXPECT_EQ(S[0]->GetCircleLabel(0, 0), "XII");

  Type("UpDown2", QStringLiteral("250"));
  for (TClockSeries* s : S) EXPECT_EQ(s->Timer()->Interval(), 250);
  Type("UpDown2", QStringLiteral("30000"));
  EXPECT_EQ(Control<QLineEdit>("Edit2")->text(), "30000");  // no thousands separator
  for (TClockSeries* s : S) EXPECT_EQ(s->Timer()->Interval(), 30000);
  // Letters are refused by the edit and change nothing.
  Type("UpDown2", QStringLiteral("x"));
  for (TClockSeries* s : S) EXPECT_EQ(s->Timer()->Interval(), 30000);
}

TEST_F(ClockPage, TheHandsShowAFixedTimeMovedByTheOffset) {
  // The page's handler on a fixed time, 3:00:00, instead of now.
  TClockSeries* s = S[0];
  const TClockSeriesGetTimeEvent pageHandler = s->OnGetTime;
  const TDateTime fixed = EncodeDate(2020, 6, 1) + EncodeTime(3, 0, 0, 0);
  s->OnGetTime = [&](TClockSeries* Sender, TDateTime& T) {
    T = fixed;
    pageHandler(Sender, T);
  };
  s->Repaint();
  auto* chart = Component<TChart>("Chart2");
  const TColor hand = s->SeriesColor();
  // Screen angles, counter-clockwise from the right: 3 o'clock at 0, 4 o'clock at -30.
  auto hourHandAt = [&](double Angle) { return ColorAround(ChartPixels(chart), OnCircle(s, Angle, 0.4), hand, 1); };
  EXPECT_TRUE(hourHandAt(0));
  EXPECT_FALSE(hourHandAt(180));
  EXPECT_FALSE(hourHandAt(-30));
  // The minute hand at 12.
  EXPECT_TRUE(ColorAround(ChartPixels(chart), OnCircle(s, 90, 0.6), hand, 1));
  // Forty-five seconds later the red second hand points at 9, the others stay.
  const TDateTime fixedLater = fixed + EncodeTime(0, 0, 45, 0);
  s->OnGetTime = [&](TClockSeries* Sender, TDateTime& T) {
    T = fixedLater;
    pageHandler(Sender, T);
  };
  s->Repaint();
  EXPECT_TRUE(ColorAround(ChartPixels(chart), OnCircle(s, 180, 0.75), clRed, 1));
  EXPECT_FALSE(ColorAround(ChartPixels(chart), OnCircle(s, 0, 0.75), clRed, 1));
  EXPECT_TRUE(hourHandAt(0));

  Type("UpDown1", QStringLiteral("1"));
  // Seen at the next tick only.
  EXPECT_TRUE(hourHandAt(0));
  s->Timer()->OnTimer(s->Timer());
  EXPECT_TRUE(hourHandAt(-30));
  EXPECT_FALSE(hourHandAt(0));
  // A whole day either way shows the same hands as no offset.
  for (const char* hours : {"24", "-24", "0"}) {
    Type("UpDown1", QString::fromLatin1(hours));
    s->Timer()->OnTimer(s->Timer());
    EXPECT_TRUE(hourHandAt(0)) << hours;
    EXPECT_FALSE(hourHandAt(-30)) << hours;
  }
  // Beyond a day the edit refuses the value.
  Type("UpDown1", QStringLiteral("30"));
  EXPECT_LE(Control<QSpinBox>("UpDown1")->value(), 24);
  s->OnGetTime = pageHandler;
}

TEST_F(ClockPage, TimersRunOnlyWhileThePageIsOnScreen) {
  EXPECT_TRUE(AllRunning());
  Main->PageExample->setCurrentWidget(Main->TabSource);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Page->isVisible());
  EXPECT_TRUE(NoneRunning());
  Main->PageExample->setCurrentWidget(Main->TabExample);
  QCoreApplication::processEvents();
  EXPECT_TRUE(AllRunning());
  // Another node frees the page, its watches and their timers.
  QPointer<TClockSeries> first(S[0]);
  Main->TreeView2->setCurrentItem(Find(Main->TreeView2, QStringLiteral("Wind-Rose")));
  EXPECT_TRUE(first.isNull());
}

TEST_F(ClockPage, APageCreatedUnshownStartsNoTimer) {
  TForm* page = CreateFormByName(QStringLiteral("TClockSeriesForm"), nullptr);
  ASSERT_NE(page, nullptr);
  int seen = 0;
  for (const char* name : {"Series1", "Series2", "Series3", "Series4", "Series5", "Series6"}) {
    auto* s = qobject_cast<TClockSeries*>(page->FindComponent(QString::fromLatin1(name)));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->Timer()->Active()) << name;
    ++seen;
  }
  EXPECT_EQ(seen, 6);
  page->Free();
}

}  // namespace
