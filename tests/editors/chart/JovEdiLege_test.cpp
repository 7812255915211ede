// The legend page: its seven tabs, the controls loaded from the legend and writing it,
// the margin that follows the alignment, the custom position and the squared symbol.
#include "JovEdiLege.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>

#include "EditorTest.h"
#include "JovCustomShapeEditor.h"
#include "JovEdiGrad.h"
#include "Series.h"

namespace {

// Opens the legend page on the legend of a painted chart with one bar series and drives it by
// clicks, list choices and typing, then reads the legend back. The fixture shows the page before
// the test body runs, so its controls are already loaded when a test touches them. Data goes both
// ways: some tests set the legend and look at the controls, most set a control and look at the
// legend. Two tests at the end build their own chart and do without the fixture, because they need
// a page that has not been shown or a different size.
class LegendPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Series = new TBarSeries(nullptr);
    Series->SetParentChart(Painted.Chart);
    Series->FillSampleValues(4);
    L = Painted.Chart->Legend();
    Page = TFormJovLegend::CreateLegend(nullptr, L);
    // expandedTo takes the larger of each dimension, so a page that asks for more than 420 by 260
    // still gets the room it needs.
    Page->resize(Page->minimumSizeHint().expandedTo(QSize(420, 260)));
    Page->show();
    // A failure here ends SetUp and skips the test body, but TearDown still runs, which is why the
    // page and series are created before this line.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Page));
    Painted.Paint();
  }
  // The page goes before the series, and both go before the chart, which lives in Painted and is
  // destroyed with the fixture. The series was made without an owner, so it has to be deleted
  // here.
  void TearDown() override {
    Page->Free();
    delete Series;
  }
  void Tab(int Index) { Page->PageControl1->setCurrentIndex(Index); }
  PaintedChart Painted;
  TBarSeries* Series = nullptr;
  TChartLegend* L = nullptr;
  TFormJovLegend* Page = nullptr;
};

TEST_F(LegendPageTest, SevenTabsItsOwnThreeThenTheShapeEditors) {
  QStringList captions;
  // Collecting the captions first lets one comparison check their number, order and wording
  // together.
  for (int i = 0; i < Page->PageControl1->count(); ++i) captions << Page->PageControl1->tabText(i);
  EXPECT_EQ(captions, (QStringList{"Style", "Position", "Symbols", "Format", "Text", "Gradient", "Shadow"}));
  EXPECT_EQ(Page->PageControl1->currentIndex(), 0);
  ASSERT_NE(Page->ShapeEditor(), nullptr);
  // The added tabs have to edit the same legend object as the page, not another shape.
  EXPECT_EQ(Page->ShapeEditor()->Shape(), L);
}

TEST_F(LegendPageTest, TheStyleTabWritesTheLegendAndTheChartRepaints) {
  EXPECT_TRUE(Page->CBShow->isChecked());
  // The list is in the order of the enum, so the index can be compared with the enum value
  // directly.
  EXPECT_EQ(Page->CBLegStyle->currentIndex(), int(ltsLeftValue));
  ClickOn(Page->CBInverted);
  EXPECT_TRUE(L->Inverted());
  EXPECT_TRUE(Painted.Repaints());
  // Painted again between the two Repaints checks, so that the second concerns the edits below and
  // not the inverted switch.
  Painted.Paint();
  ClickOn(Page->CBBoxes);
  EXPECT_TRUE(L->CheckBoxes());
  ClickOn(Page->CBFontColor);
  EXPECT_TRUE(L->FontSeriesColor());
  ChooseItem(Page->CBLegendStyle, 2);
  EXPECT_EQ(L->LegendStyle(), lsValues);
  ChooseItem(Page->CBLegStyle, 6);
  EXPECT_EQ(L->TextStyle(), ltsValue);
  TypeInto(Page->EVertSpacing, QStringLiteral("-4"));
  EXPECT_EQ(L->VertSpacing(), -4);
  EXPECT_TRUE(Painted.Repaints());
  MessageAnswer messages;
  // -4 was accepted and -11 is refused: the legend keeps -4 and one message appears. The message
  // catcher is created just before, so it counts this refusal alone.
  TypeInto(Page->EVertSpacing, QStringLiteral("-11"));
  EXPECT_EQ(L->VertSpacing(), -4);
  EXPECT_EQ(messages.Texts.size(), 1);
  ClickOn(Page->CBShow);
  EXPECT_FALSE(L->Visible());
}

TEST_F(LegendPageTest, TheMarginEditStandsForTheMarginOfTheAlignment) {
  Tab(1);
  // Two different margins, 7 vertical and 3 horizontal, show which of them the single edit stands
  // for. At the top it shows 7 and typing 12 changes the vertical one; at the left it shows 3 and
  // typing 9 changes the horizontal one, each time leaving the other as it was.
  L->SetVertMargin(7);
  L->SetHorizMargin(3);
  // The radio buttons are looked up by object name, so renaming them on the form makes this lookup
  // return null.
  ClickOn(Page->findChild<QRadioButton*>(QStringLiteral("RGPosition2")));  // Top
  EXPECT_EQ(L->Alignment(), laTop);
  EXPECT_EQ(Page->UDMargin->value(), 7);
  TypeInto(Page->SEMargin, QStringLiteral("12"));
  EXPECT_EQ(L->VertMargin(), 12);
  EXPECT_EQ(L->HorizMargin(), 3);
  ClickOn(Page->findChild<QRadioButton*>(QStringLiteral("RGPosition0")));  // Left
  EXPECT_EQ(L->Alignment(), laLeft);
  EXPECT_EQ(Page->UDMargin->value(), 3);
  TypeInto(Page->SEMargin, QStringLiteral("9"));
  EXPECT_EQ(L->HorizMargin(), 9);
  EXPECT_EQ(L->VertMargin(), 12);
  TypeInto(Page->SETopPos, QStringLiteral("25"));
  EXPECT_EQ(L->TopPos(), 25);
  ClickOn(Page->CBResizeChart);
  EXPECT_FALSE(L->ResizeChart());
}

TEST_F(LegendPageTest, CustomPositionEnablesLeftAndTopAndTypingMovesTheLegend) {
  Tab(1);
  EXPECT_FALSE(Page->UDLeft->isEnabled());
  // The automatic position is read before the switch, because the edits must start from the place
  // the legend already had.
  const int left = L->Left(), top = L->Top();
  ClickOn(Page->CBCustPos);
  EXPECT_TRUE(L->CustomPosition());
  EXPECT_TRUE(Page->UDLeft->isEnabled());
  // The controls of the automatic layout are disabled while the position is custom, and the resize
  // switch is checked again at the end when it comes back.
  EXPECT_FALSE(Page->CBResizeChart->isEnabled());
  EXPECT_FALSE(Page->UDMargin->isEnabled());
  EXPECT_FALSE(Page->UDTopPos->isEnabled());
  EXPECT_EQ(Page->UDLeft->value(), left);
  EXPECT_EQ(Page->UDTop->value(), top);
  EXPECT_EQ(L->Left(), left);  // showing the values wrote nothing
  Painted.Paint();
  TypeInto(Page->ECustLeft, QStringLiteral("50"));
  EXPECT_EQ(L->Left(), 50);
  EXPECT_TRUE(Painted.Repaints());
  ClickOn(Page->CBCustPos);
  EXPECT_FALSE(L->CustomPosition());
  EXPECT_TRUE(Page->CBResizeChart->isEnabled());
  EXPECT_FALSE(Page->UDLeft->isEnabled());
}

TEST_F(LegendPageTest, SymbolsTab) {
  Tab(2);
  TLegendSymbol* s = L->Symbol();
  EXPECT_TRUE(Page->UDColWi->isEnabled());
  ClickOn(Page->CBSquared);
  EXPECT_TRUE(s->Squared());
  EXPECT_FALSE(Page->UDColWi->isEnabled());
  // The second click ends the squared state, which enables the width again for the typing that
  // follows.
  ClickOn(Page->CBSquared);
  TypeInto(Page->SEColWi, QStringLiteral("35"));
  EXPECT_EQ(s->Width(), 35);
  ChooseItem(Page->CBColWUnits, 1);
  EXPECT_EQ(s->WidthUnits(), lcsPixels);
  ChooseItem(Page->CBSymbolPos, 1);
  EXPECT_EQ(s->Position(), spRight);
  ClickOn(Page->CBContinuous);
  EXPECT_TRUE(s->Continuous());
  // The pen button follows the default pen: disabled while the symbol uses it, enabled once the
  // click below gives the symbol its own.
  EXPECT_FALSE(Page->BSymPen->isEnabled());
  ClickOn(Page->CBSymPen);
  EXPECT_FALSE(s->DefaultPen());
  EXPECT_TRUE(Page->BSymPen->isEnabled());
  ClickOn(Page->CBVisible);
  EXPECT_FALSE(s->Visible());
}

// Looking at the page makes no gradient or outline pen that the chart file would then
// store; the Gradient tab makes the gradient it edits.
TEST_F(LegendPageTest, OnlyTheGradientTabMakesTheLegendsGradient) {
  // Indexes 0 to 4 are the tabs before Gradient, which is at 5. HasGradient is asked first, while
  // the gradient itself is fetched only after its tab has been opened.
  for (int i = 0; i < 5; ++i) Tab(i);
  EXPECT_FALSE(L->HasGradient());
  EXPECT_FALSE(L->Font()->HasOutLine());
  EXPECT_FALSE(L->Font()->HasGradient());
  Tab(5);
  EXPECT_TRUE(L->HasGradient());
  TJovGradientEditor* g = Page->ShapeEditor()->GradientEditor;
  EXPECT_EQ(g->Gradient(), L->Gradient());
  ClickOn(g->CBVisible);
  EXPECT_TRUE(L->Gradient()->Visible());
}

// Built and not yet shown, the page writes nothing.
TEST(LegendPage, NothingIsWrittenBeforeTheFirstShowing) {
  TChart chart(nullptr);
  TChartLegend* l = chart.Legend();
  // Taken before the page is created, so a write made during creation would be found as well as
  // one made by the three changes below.
  const QStringList before = PublishedSnapshot(l);
  auto* page = TFormJovLegend::CreateLegend(nullptr, l);
  // The controls are changed in code because the page is not on screen to be clicked. Their change
  // handlers must leave the legend alone until the page has been shown.
  page->UDVertSpacing->setValue(5);
  page->CBInverted->setChecked(true);
  page->UDMargin->setValue(30);
  EXPECT_EQ(PublishedSnapshot(l), before);
  page->Free();
}

TEST(LegendPageLayout, NothingClippedOrOverlapping) {
  TChart chart(nullptr);
  auto* page = TFormJovLegend::CreateLegend(nullptr, chart.Legend());
  // The smallest size the page claims to manage with is where clipped or overlapping controls
  // would appear first.
  page->resize(page->minimumSizeHint());
  CheckFormLayout(page, QStringLiteral("LegendPage"));
  page->Free();
}

}  // namespace
