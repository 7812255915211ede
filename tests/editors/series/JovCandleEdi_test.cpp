// The candle editor: the style entries, the enabling rules of each style, the width,
// ticks and 3D written at once, a refused width, and the up and down colours.
#include "JovCandleEdi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "SeriesPageTest.h"

namespace {

// Drives the candle page with clicks and typed text and checks both directions: what the series
// receives and which controls the page then enables. The chosen style decides which controls
// react, so a test picks a fitting style before it clicks a tick or 3D box.
class CandleEditorTest : public SeriesPageFixture {};

TEST_F(CandleEditorTest, EachStyleEnablesItsControls) {
  auto* s = Make<TCandleSeries>();
  auto* e = OpenInPage<TCandleEditor>();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->RGStyleButtons->button(0)->isChecked());
  // Entry is the button's position in the group. The rows start at 3 because button 0 is already
  // checked, so each click really changes the style.
  struct Case {
    int Entry;
    TCandleStyle Style;
    bool Ticks, ThreeD, Width, PenColor;
  } cases[] = {{3, csLine, false, false, false, false},
               {1, csCandleBar, true, false, true, false},
               {2, csOpenClose, false, true, true, true},
               {0, csCandleStick, false, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Entry);
    ClickOn(e->RGStyleButtons->button(c.Entry));
    EXPECT_EQ(s->CandleStyle(), c.Style);
    EXPECT_EQ(e->CBShowOpen->isEnabled(), c.Ticks);
    EXPECT_EQ(e->CBShowClose->isEnabled(), c.Ticks);
    EXPECT_EQ(e->CBDraw3D->isEnabled(), c.ThreeD);
    EXPECT_EQ(e->CBDark3D->isEnabled(), c.ThreeD);
    EXPECT_EQ(e->UDWidth->isEnabled(), c.Width);
    EXPECT_EQ(e->Button1->HideColor, !c.PenColor);
  }
  CheckFormLayout(Page, QStringLiteral("SeriesPage-candle"));
}

TEST_F(CandleEditorTest, WritesWidthTicksAnd3DAtOnce) {
  auto* s = Make<TCandleSeries>();
  // The tick boxes are enabled in the bar style alone, so it is set before the page opens.
  s->SetCandleStyle(csCandleBar);
  auto* e = OpenAlone<TCandleEditor>();
  EXPECT_TRUE(e->RGStyleButtons->button(1)->isChecked());
  // Painting first settles earlier changes, so Repaints() answers for the typed width.
  Painted.Paint();
  TypeInto(e->SEWidth, QStringLiteral("9"));
  EXPECT_EQ(s->CandleWidth(), 9);
  EXPECT_TRUE(Painted.Repaints());
  const bool open = s->ShowOpenTick();
  ClickOn(e->CBShowOpen);
  EXPECT_EQ(s->ShowOpenTick(), !open);
  const bool close = s->ShowCloseTick();
  ClickOn(e->CBShowClose);
  EXPECT_EQ(s->ShowCloseTick(), !close);
  // The bar style disables the 3D box, so the stick style is chosen before it is clicked.
  ClickOn(e->RGStyleButtons->button(0));
  const bool d3 = s->Draw3D();
  ClickOn(e->CBDraw3D);
  EXPECT_EQ(s->Draw3D(), !d3);
  MessageAnswer messages;
  const QStringList before = PublishedSnapshot(s);
  TypeInto(e->SEWidth, QStringLiteral("wide"));
  EXPECT_EQ(messages.Texts, QStringList{"'wide' is not a valid integer value."});
  // The snapshot compares the published properties together, so a side effect of the refused text
  // would show as well.
  EXPECT_EQ(PublishedSnapshot(s), before);
  EXPECT_EQ(e->SEWidth->text(), "9");
}

TEST_F(CandleEditorTest, TheColourButtonsEditUpAndDownClose) {
  auto* s = Make<TCandleSeries>();
  auto* e = OpenAlone<TCandleEditor>();
  {
    ModalAnswer answer(PickColor(QColor(0, 0, 255)));
    ClickOn(e->BUpColor);
  }
  // TColor holds blue in its high byte and red in its low byte, so QColor(0, 0, 255) arrives as
  // 0xFF0000.
  EXPECT_EQ(s->UpCloseColor(), TColor(0xFF0000));
  {
    ModalAnswer answer(PickColor(QColor(0, 128, 0)));
    ClickOn(e->BDownColor);
  }
  EXPECT_EQ(s->DownCloseColor(), TColor(0x008000));
}

}  // namespace

namespace {

TEST_F(CandleEditorTest, TheBigCandleSeriesIsEditedByTheCandlePage) {
  auto* s = Make<TBigCandleSeries>();
  auto* e = OpenInPage<TCandleEditor>();
  ASSERT_NE(e, nullptr);
  ClickOn(e->RGStyleButtons->button(2));
  EXPECT_EQ(s->CandleStyle(), csOpenClose);
}

}  // namespace
