// The weekend-free labels: a hundred candles at X 1..100 labelled with the dates from
// tomorrow on; the bottom axis shows a month name at the first candle of each month,
// or the day numbers once it spans 30 units or fewer, and never a label where no
// candle stands.
#include <QDate>

#include "../../../engine/RecordingCanvas.h"
#include "CandlePixels.h"
#include "PageTest.h"

namespace {

// A label drawn under the chart: the candle whose X it stands at (-1 for none).
struct TLabelSeen {
  int ValueIndex;
  QString Text;
};

}  // namespace

class CandleAxisLabelsTest : public PageTest {
 protected:
  void OpenPage() {
    ASSERT_TRUE(Open(QStringLiteral("Axis Labels no Weekends")));
    S = Component<TCandleSeries>("Series1");
    ASSERT_NE(S, nullptr);
    Rec = new TRecordingCanvas;
    Rec->DrawThrough = true;
    Page->Chart1->SetCanvas(Rec);
  }
  // The texts drawn below the chart rectangle (the bottom axis' labels), each with the
  // candle at its X.
  QList<TLabelSeen> Draw() {
    Rec->Clear();
    Page->Chart1->Invalidate();
    Page->Chart1->Widget()->grab();
    QList<TLabelSeen> seen;
    const int bottom = Page->Chart1->ChartRect().Bottom;
    for (const TCanvasCall& c : Rec->Calls) {
      if (!c.Name.contains(QStringLiteral("Text")) || c[1] <= bottom || c.Text.isEmpty()) continue;
      int index = -1;
      for (int t = 0; t < S->Count() && index < 0; ++t)
        if (S->XScreenPos(t) == c[0]) index = t;
      seen.append({index, c.Text});
    }
    return seen;
  }
  // The date of candle Index, counted by hand from today.
  static QDate DateOf(int Index) { return QDate::currentDate().addDays(Index + 1); }
  static QString MonthLabel(int Index) {
    const QDate d = DateOf(Index);
    const bool first = Index == 0 || DateOf(Index - 1).month() != d.month();
    return first ? FormatSettings.ShortMonthNames[size_t(d.month() - 1)] : QString();
  }

  TCandleSeries* S = nullptr;
  TRecordingCanvas* Rec = nullptr;
};

TEST_F(CandleAxisLabelsTest, AHundredCandlesAtARunningIndex) {
  OpenPage();
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_FALSE(S->XValues()->DateTime());
  ASSERT_EQ(S->Count(), 100);
  for (int t = 0; t < S->Count(); ++t) {
    EXPECT_EQ(S->DateValues()->GetValue(t), t + 1);
    EXPECT_EQ(S->GetLabel(t), DateOf(t).toString(QStringLiteral("yyyyMMdd"))) << t;
    // The wick spans the body.
    EXPECT_GE(S->HighValues()->GetValue(t), std::max(S->OpenValues()->GetValue(t), S->CloseValues()->GetValue(t)));
    EXPECT_LE(S->LowValues()->GetValue(t), std::min(S->OpenValues()->GetValue(t), S->CloseValues()->GetValue(t)));
  }
}

TEST_F(CandleAxisLabelsTest, MonthNamesOnlyAtTheFirstCandleOfEachMonth) {
  OpenPage();
  const QList<TLabelSeen> seen = Draw();
  // The month of the first candle, and each month whose first candle stands far enough
  // from it not to overlap its label.
  QStringList expected;
  for (int t = 0; t < 100; ++t)
    if (!MonthLabel(t).isEmpty() && (t == 0 || S->XScreenPos(t) - S->XScreenPos(0) > 40)) expected << MonthLabel(t);
  // A hundred days from tomorrow reach into four months at least.
  ASSERT_GE(expected.size(), 4);
  QStringList shown;
  for (const TLabelSeen& l : seen) {
    // Each label stands at a candle: none at a date without one.
    ASSERT_GE(l.ValueIndex, 0) << l.Text.toStdString();
    EXPECT_EQ(l.Text, MonthLabel(l.ValueIndex)) << l.ValueIndex;
    shown << l.Text;
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(CandleAxisLabelsTest, ZoomedToThirtyUnitsTheLabelsAreDays) {
  OpenPage();
  TChartAxis* axis = Page->Chart1->BottomAxis();
  const struct {
    double Min, Max;
    bool Days;
  } cases[] = {{10, 41, false}, {10, 40, true}, {50, 60, true}, {0, 101, false}};
  for (const auto& c : cases) {
    axis->SetRange(c.Min, c.Max);
    const QList<TLabelSeen> seen = Draw();
    ASSERT_FALSE(seen.isEmpty()) << c.Min << ".." << c.Max;
    for (const TLabelSeen& l : seen) {
      ASSERT_GE(l.ValueIndex, 0) << l.Text.toStdString();
      EXPECT_EQ(l.Text, c.Days ? DateOf(l.ValueIndex).toString(QStringLiteral("dd")) : MonthLabel(l.ValueIndex))
          << l.ValueIndex;
    }
  }
}

// A real zoom with the mouse: a drag over ten candles shows their days.
TEST_F(CandleAxisLabelsTest, ZoomingWithTheMouseShowsDays) {
  OpenPage();
  QWidget* w = Page->Chart1->Widget();
  const int x0 = S->XScreenPos(19), x1 = S->XScreenPos(29);
  const int y0 = Page->Chart1->ChartRect().Top + 5, y1 = Page->Chart1->ChartRect().Bottom - 5;
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(x0, y0));
  QTest::mouseMove(w, QPoint((x0 + x1) / 2, (y0 + y1) / 2));
  QTest::mouseMove(w, QPoint(x1, y1));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(x1, y1));
  TChartAxis* axis = Page->Chart1->BottomAxis();
  ASSERT_LE(axis->Maximum() - axis->Minimum(), 30);
  const QList<TLabelSeen> seen = Draw();
  ASSERT_FALSE(seen.isEmpty());
  for (const TLabelSeen& l : seen) {
    ASSERT_GE(l.ValueIndex, 0) << l.Text.toStdString();
    EXPECT_EQ(l.Text, DateOf(l.ValueIndex).toString(QStringLiteral("dd")));
  }
}
