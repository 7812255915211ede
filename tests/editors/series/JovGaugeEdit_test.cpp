// The gauge series' editor in the series page, driven with real events: the hand, the
// scale's labels and ticks written into the series and its vertical axis, the limits
// bounding each other, refused numbers changing nothing, a new label format drawn at the
// next painting and the borrowed "Circled" tab.
#include "JovGaugeEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "../engine/RecordingCanvas.h"
#include "JovConst.h"
#include "JovEdiFont.h"
#include "JovEdiPoin.h"
#include "SeriesFormatTest.h"

namespace {

// The tests share the fixture's chart and series page. Each makes its own series, opens the editor
// on it and clicks the inner tab it needs before sending mouse or key events to the controls
// there.
class GaugeEditTest : public SeriesFormatFixture {};

TEST_F(GaugeEditTest, ATriangleHandShowsAsTriangleAndEachOptionIsWritten) {
  auto* s = NewSeries<TGaugeSeries>(1);
  s->SetHandStyle(hsTriangle);
  s->SetValue(40);
  auto* e = Open<TGaugeSeriesEditor>(s);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->PageControl1->currentWidget(), e->TabOptions);
  EXPECT_EQ(e->ComboBox1->currentText(), QStringLiteral("Triangle"));
  EXPECT_EQ(e->UDValue->value(), 40);
  // No angle is set above, so 90 is what the new series already has; the 270 typed below must
  // replace it.
  EXPECT_EQ(e->UDAngle->value(), 90);
  EXPECT_EQ(e->UDDist->value(), s->HandDistance());
  EXPECT_EQ(e->BLine->Pen(), s->Pen());
  // The axis line belongs to the series' vertical axis, so this button edits the pen of the axis
  // and not one of the series.
  EXPECT_EQ(e->BAxis->Pen(), s->GetVertAxis()->Axis());

  ChooseItem(e->ComboBox1, 0);
  EXPECT_EQ(s->HandStyle(), hsLine);
  ClickOn(e->CheckBox4);
  EXPECT_TRUE(s->FullRepaint());
  TypeInto(e->Edit6, QStringLiteral("270"));
  EXPECT_EQ(s->TotalAngle(), 270);
  TypeInto(e->Edit7, QStringLiteral("-20"));
  EXPECT_EQ(s->HandDistance(), -20);
  TypeInto(e->Edit8, QStringLiteral("75"));
  EXPECT_EQ(s->Value(), 75);
  {
    // One answer serves both buttons: the lambda runs for each dialog that opens, looks for the
    // pointer editor in it and closes it again. The count of 2 proves that both clicks opened a
    // dialog.
    ModalAnswer answer([&](QDialog* D) {
      auto* p = D->findChild<TSeriesPointerEditor*>();
      ASSERT_NE(p, nullptr);
      D->reject();
    });
    ClickOn(e->Button1);
    ClickOn(e->Button3);
    EXPECT_EQ(answer.Count, 2);
  }
  CheckLook(QStringLiteral("SeriesPage-gauge-options"));
}

TEST_F(GaugeEditTest, TheLabelsAndTicksTabsWriteTheScalesAxis) {
  auto* s = NewSeries<TGaugeSeries>(1);
  TChartAxis* axis = s->GetVertAxis();
  ASSERT_NE(axis, nullptr);
  auto* e = Open<TGaugeSeriesEditor>(s);
  ASSERT_NE(e, nullptr);
  ClickTab(e->PageControl1, e->TabLabels);
  EXPECT_EQ(e->CheckBox1->isChecked(), axis->Labels());
  // The first click is compared with the box itself, whichever way it turned. The second must
  // bring the labels back, as they have to be on for the stored look.
  ClickOn(e->CheckBox1);
  EXPECT_EQ(axis->Labels(), e->CheckBox1->isChecked());
  ClickOn(e->CheckBox1);
  EXPECT_TRUE(axis->Labels());
  ClickOn(e->CBInside);
  EXPECT_EQ(s->LabelsInside(), e->CBInside->isChecked());
  CheckLook(QStringLiteral("SeriesPage-gauge-labels"));

  ClickTab(e->PageControl1, e->TabTicks);
  EXPECT_EQ(e->BTicks->Pen(), axis->Ticks());
  EXPECT_EQ(e->BMinor->Pen(), axis->MinorTicks());
  EXPECT_EQ(e->UpDown3->value(), axis->TickLength());
  TypeInto(e->Edit2, QStringLiteral("3"));
  EXPECT_EQ(axis->MinorTickCount(), 3);
  TypeInto(e->Edit4, QStringLiteral("9"));
  EXPECT_EQ(axis->TickLength(), 9);
  TypeInto(e->Edit5, QStringLiteral("4"));
  EXPECT_EQ(axis->MinorTickLength(), 4);
  TypeInto(e->Edit3, QStringLiteral("5"));
  // The distance of the minor ticks is kept by the series, while the count and both lengths above
  // are kept by the axis.
  EXPECT_EQ(s->MinorTickDistance(), 5);
  CheckLook(QStringLiteral("SeriesPage-gauge-ticks"));
  // The font of the axis' labels, in the font editor as a dialog.
  ClickTab(e->PageControl1, e->TabLabels);
  {
    ModalAnswer answer([&](QDialog* D) {
      auto* f = D->findChild<TJovFontEditor*>();
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->Font(), axis->LabelsFont());
      D->reject();
    });
    ClickOn(e->Button2);
    EXPECT_EQ(answer.Count, 1);
  }
}

// Each limit moves the range of the other's control. A minimum of 20 raises the lower bound of
// UDMax to 20, so 10 is refused; a maximum of 60 then lowers the upper bound of UDMin to 60.
TEST_F(GaugeEditTest, AMinimumOfTwentyKeepsTheMaximumFromGoingBelowIt) {
  auto* s = NewSeries<TGaugeSeries>(1);
  auto* e = Open<TGaugeSeriesEditor>(s);
  ASSERT_NE(e, nullptr);
  ClickTab(e->PageControl1, e->TabTicks);
  TypeInto(e->Edit9, QStringLiteral("20"));
  EXPECT_EQ(s->Minimum(), 20);
  EXPECT_EQ(e->UDMax->minimum(), 20);
  // The value has to stay between the limits as well, so it is checked after each of them moves.
  EXPECT_GE(s->Value(), 20);
  ExpectRefused(e->Edit10, {QStringLiteral("10")}, {"Value must be between 20 and 32767."});
  EXPECT_EQ(s->Maximum(), 100);
  // After the refusal the edit shows the kept maximum again, not the typed 10.
  EXPECT_EQ(e->Edit10->text(), QStringLiteral("100"));
  TypeInto(e->Edit10, QStringLiteral("60"));
  EXPECT_EQ(s->Maximum(), 60);
  EXPECT_EQ(e->UDMin->maximum(), 60);
  EXPECT_LE(s->Value(), 60);
}

TEST_F(GaugeEditTest, WrongNumbersAreRefusedWithTheSystemsMessageAndChangeNothing) {
  auto* s = NewSeries<TGaugeSeries>(1);
  auto* e = Open<TGaugeSeriesEditor>(s);
  ASSERT_NE(e, nullptr);
  // Taken before the first refused entry and compared once at the end, so a refused number that
  // reached any published property of the series shows up there.
  const QStringList before = PublishedSnapshot(s);
  // The two entries fail in different ways: "abc" is no number at all, while 400 is one but lies
  // outside 0 to 360. The messages come in the order of the entries.
  ExpectRefused(e->Edit6, {QStringLiteral("abc"), QStringLiteral("400")},
                {"'abc' is not a valid integer value.", "Value must be between 0 and 360."});
  ExpectRefused(e->Edit7, {QStringLiteral("-501")}, {"Value must be between -500 and 500."});
  ExpectRefused(e->Edit8, {QStringLiteral("1.5")}, {"'1.5' is not a valid integer value."});
  ClickTab(e->PageControl1, e->TabTicks);
  ExpectRefused(e->Edit2, {QStringLiteral("x")}, {"'x' is not a valid integer value."});
  // The upper bound in this message is the series' current maximum of 100, so 200 cannot become
  // the minimum.
  ExpectRefused(e->Edit9, {QStringLiteral("200")}, {"Value must be between -32767 and 100."});
  EXPECT_EQ(PublishedSnapshot(s), before);
}

TEST_F(GaugeEditTest, ANewFormatRelabelsTheScaleAtTheNextDrawing) {
  auto* s = NewSeries<TGaugeSeries>(1);
  // The recording canvas keeps the texts that are drawn, which lets the test read the scale's
  // labels without comparing pixels.
  auto* rec = new TRecordingCanvas;
  rec->DrawThrough = true;
  Painted.Chart->SetCanvas(rec);
  auto* e = Open<TGaugeSeriesEditor>(s);
  ASSERT_NE(e, nullptr);
  ClickTab(e->PageControl1, e->TabLabels);
  Painted.Paint();
  // The label "50" must be there before the change; otherwise its absence at the end would prove
  // nothing.
  EXPECT_TRUE(rec->Texts().contains(QStringLiteral("50")));
  e->Edit1->setFocus();
  e->Edit1->selectAll();
  // Neither Enter nor a change of focus follows the keys, so the format has to be written while it
  // is being typed.
  QTest::keyClicks(e->Edit1, QStringLiteral("0.00"));
  EXPECT_EQ(s->ValueFormat(), QStringLiteral("0.00"));
  EXPECT_TRUE(Painted.Repaints());
  // Without this the texts of the first painting would still be in the list, and the old "50"
  // would fail the last check.
  rec->Clear();
  Painted.Paint();
  const QStringList texts = rec->Texts();
  EXPECT_TRUE(texts.contains(QStringLiteral("50.00"))) << texts.join(' ').toStdString();
  // The list is searched for whole texts, so "50.00" does not count as "50".
  EXPECT_FALSE(texts.contains(QStringLiteral("50")));
}

TEST_F(GaugeEditTest, OnTheSeriesPageItAddsTheCircledTabWithoutTheBackColour) {
  auto* s = NewSeries<TGaugeSeries>(1);
  auto* e = Open<TGaugeSeriesEditor>(s);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(TabCaptions(), (QStringList{"Format", MsgCircled, "General", "Marks", "Data Source"}));
  auto* circled = TabEditor<TCircledSeriesEditor>(MsgCircled);
  ASSERT_NE(circled, nullptr);
  // The tab must hold the very editor that the gauge's editor hands out, not a second one.
  EXPECT_EQ(circled, e->CircledEditor());
  EXPECT_FALSE(circled->BCircleColor->isVisible());
  EXPECT_FALSE(circled->CBTransparent->isVisible());
  // The gradient button is visible, which shows that the tab is in front and that the two controls
  // above are hidden by themselves.
  EXPECT_TRUE(circled->BCircleGradient->isVisible());
  TypeInto(circled->UDRotation->Edit(), QStringLiteral("90"));
  EXPECT_EQ(s->RotationAngle(), 90);
  CheckLook(QStringLiteral("SeriesPage-gauge-circled"));
  // Shown again, it still hides them.
  Tab(Page->TheTabSheet);
  Tab(Sheet(MsgCircled));
  EXPECT_FALSE(circled->BCircleColor->isVisible());
  EXPECT_TRUE(circled->BCircleGradient->isVisible());
}

}  // namespace
