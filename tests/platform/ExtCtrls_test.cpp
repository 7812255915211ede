// Tests of the panel's bevels, border band and caption on the pixels of its peer, and
// of the timer firing only while enabled with a positive interval, going on after a
// handler that failed.
#include "ExtCtrls.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include "Forms.h"
#include "TestUtil.h"

namespace {

// System colours such as clBtnFace are resolved to their RGB first, so that they can be compared
// with painted pixels.
QRgb Rgb(TColor C) { return ColorToQColor(ColorToRGB(C)).rgb(); }

// grab() renders the peer into a pixmap, so the panel need not be on the screen.
QImage Picture(TCustomPanel& P) { return P.Widget()->grab().toImage(); }

}  // namespace

TEST(ExtCtrlsTest, PanelDefaults) {
  TPanel p(nullptr);
  EXPECT_EQ(p.BevelInner(), bvNone);
  EXPECT_EQ(p.BevelOuter(), bvRaised);
  EXPECT_EQ(p.BevelWidth(), 1);
  EXPECT_EQ(p.BorderWidth(), 0);
  EXPECT_EQ(p.Color(), clBtnFace);
  EXPECT_EQ(p.Alignment(), taCenter);
  // A property counts as stored only once it differs from its default: BevelOuter is not stored as
  // bvRaised, but is after the change to bvLowered.
  EXPECT_FALSE(IsPropertyStored(&p, "Color"));
  EXPECT_FALSE(IsPropertyStored(&p, "BevelOuter"));
  p.SetBevelOuter(bvLowered);
  EXPECT_TRUE(IsPropertyStored(&p, "BevelOuter"));
  // The two widths have different lower limits: a bevel width of 0 becomes 1, a negative border
  // width becomes 0.
  p.SetBevelWidth(0);
  EXPECT_EQ(p.BevelWidth(), 1);
  p.SetBorderWidth(-3);
  EXPECT_EQ(p.BorderWidth(), 0);
}

TEST(ExtCtrlsTest, PanelPaintsBevelsBandAndFace) {
  TPanel p(nullptr);
  p.SetBounds(0, 0, 20, 12);
  const QRgb light = Rgb(clBtnHighlight), dark = Rgb(clBtnShadow), face = Rgb(clBtnFace);
  QImage img = Picture(p);
  // Raised: light top and left, dark right and bottom; the corners at top right and
  // bottom left are dark.
  EXPECT_EQ(img.pixel(0, 0), light);
  EXPECT_EQ(img.pixel(18, 0), light);
  EXPECT_EQ(img.pixel(19, 0), dark);
  EXPECT_EQ(img.pixel(0, 10), light);
  EXPECT_EQ(img.pixel(0, 11), dark);
  EXPECT_EQ(img.pixel(19, 11), dark);
  EXPECT_EQ(img.pixel(1, 1), face);

  // Outer raised, a band of 2 in Color, inner lowered of width 2.
  p.SetBounds(0, 0, 20, 30);
  p.SetColor(clRed);
  p.SetBorderWidth(2);
  p.SetBevelInner(bvLowered);
  p.SetBevelWidth(2);
  // Along row 15 of the 20 pixels: outer bevel 0-1, band 2-3, inner bevel 4-5, face 6-13, inner
  // bevel 14-15, band 16-17, outer bevel 18-19. The lowered inner bevel is dark on its left and
  // light on its right.
  img = Picture(p);
  EXPECT_EQ(img.pixel(0, 15), light);
  EXPECT_EQ(img.pixel(1, 15), light);
  EXPECT_EQ(img.pixel(2, 15), Rgb(clRed));
  EXPECT_EQ(img.pixel(3, 15), Rgb(clRed));
  EXPECT_EQ(img.pixel(4, 15), dark);  // the inner bevel is lowered
  EXPECT_EQ(img.pixel(5, 15), dark);
  EXPECT_EQ(img.pixel(6, 15), Rgb(clRed));
  EXPECT_EQ(img.pixel(14, 15), light);
  EXPECT_EQ(img.pixel(15, 15), light);
  EXPECT_EQ(img.pixel(16, 15), Rgb(clRed));
  EXPECT_EQ(img.pixel(18, 15), dark);

  // bvSpace is light on every side.
  p.SetBorderWidth(0);
  p.SetBevelInner(bvNone);
  p.SetBevelOuter(bvSpace);
  p.SetBevelWidth(1);
  img = Picture(p);
  EXPECT_EQ(img.pixel(0, 0), light);
  EXPECT_EQ(img.pixel(19, 29), light);
}

TEST(ExtCtrlsTest, PanelCaptionFollowsAlignment) {
  TPanel p(nullptr);
  p.SetBounds(0, 0, 120, 30);
  p.SetCaption(QStringLiteral("WWW"));
  p.Font()->SetColor(clBlack);
  // Gives the first and last column holding a purely black pixel, or -1 and -1 if there is none.
  // The scan stays 2 pixels off the edges to miss the bevel, and blended pixels at the edges of
  // the letters do not count.
  auto inkColumns = [&] {
    const QImage img = Picture(p);
    int l = -1, r = -1;
    for (int x = 2; x < 118; ++x)
      for (int y = 2; y < 28; ++y)
        if (img.pixel(x, y) == qRgb(0, 0, 0)) {
          if (l < 0) l = x;
          r = x;
        }
    return std::make_pair(l, r);
  };
  const auto centred = inkColumns();
  ASSERT_GE(centred.first, 0);
  // Ink placed evenly in 120 columns has first and last adding up to 119, for example 40 and 79;
  // the tolerance covers rounding and the letters' side bearings.
  EXPECT_NEAR(centred.first + centred.second, 120, 3);
  p.SetAlignment(taLeftJustify);
  EXPECT_LE(inkColumns().first, 3);
  p.SetAlignment(taRightJustify);
  EXPECT_GE(inkColumns().second, 116);
}

TEST(ExtCtrlsTest, ChildrenAlignInsideTheFrame) {
  TPanel p(nullptr);
  p.SetBounds(0, 0, 100, 50);
  p.SetBorderWidth(3);
  TPanel child(nullptr);
  child.SetParent(&p);
  child.SetAlign(alClient);
  // The default outer bevel of 1 and the border of 3 take 4 pixels from each side: 100 - 4 = 96
  // and 50 - 4 = 46.
  EXPECT_EQ(child.BoundsRect(), Rect(4, 4, 96, 46));
}

TEST(ExtCtrlsTest, TimerFiresOnlyWhileEnabledWithAnInterval) {
  TTimer t(nullptr);
  EXPECT_TRUE(t.Enabled());
  EXPECT_EQ(t.Interval(), 1000);
  EXPECT_TRUE(t.Active());
  int fired = 0;
  t.OnTimer = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &t);
    ++fired;
  };
  t.SetInterval(5);
  // Waits in a running event loop, which the timer needs. Two firings show that it repeats; 5000
  // ms is only the limit for a slow machine.
  EXPECT_TRUE(QTest::qWaitFor([&] { return fired >= 2; }, 5000));

  t.SetEnabled(false);
  EXPECT_FALSE(t.Active());
  // Reset after the timer is stopped, so the 30 ms, six intervals long, start from zero.
  fired = 0;
  QTest::qWait(30);
  EXPECT_EQ(fired, 0);

  t.SetEnabled(true);
  // Enabled stays true here, so the interval alone must stop the timer.
  t.SetInterval(0);
  EXPECT_FALSE(t.Active());
  QTest::qWait(30);
  EXPECT_EQ(fired, 0);
  t.SetInterval(-5);
  EXPECT_FALSE(t.Active());
}

TEST(ExtCtrlsTest, TimerCreatedDisabledStaysQuiet) {
  TTimer t(nullptr);
  t.SetEnabled(false);
  // Setting an interval must not start a disabled timer.
  t.SetInterval(1);
  int fired = 0;
  t.OnTimer = [&](TObject*) { ++fired; };
  QTest::qWait(20);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(t.Active());
}

TEST(ExtCtrlsTest, AFailingTimerHandlerIsShownAndTheTimerGoesOn) {
  QStringList shown;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    shown << R.Text;
    return mrOk;
  };
  TTimer t(nullptr);
  t.SetInterval(5);
  int fired = 0;
  t.OnTimer = [&](TObject*) {
    // Only the first call throws, so reaching three calls proves that the timer went on after the
    // failure.
    if (++fired == 1) throw EInvalidOperation(QStringLiteral("Timer handler failed"));
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return fired >= 3; }, 5000));
  // The hook refers to a local list and must be gone before the test returns.
  MessageBoxHook = nullptr;
  EXPECT_TRUE(t.Active());
  EXPECT_EQ(shown, QStringList{QStringLiteral("Timer handler failed.")});
}
