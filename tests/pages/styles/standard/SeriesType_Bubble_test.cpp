// The bubble series page: a hundred dated bubbles, the style combo, random styles on
// every repaint, the marks box and the zoom buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include "BubbleCh.h"
#include "JovTools.h"
#include "PageTest.h"
#include "SysUtils.h"

// Opens the bubble page through the PageTest fixture, finds its parts by name and drives them with
// clicks, then reads the results from the series, the left axis or a grabbed picture of the chart.
// Each test opens the page anew, so none depends on the state another leaves. The pointer style
// comes from two places: the combo sets it on the series, while the OnGetPointerStyle handler
// answers per bubble and turns random once its box is checked. Pictures are compared because
// random styles show up only when the chart is drawn.
TEST_F(PageTest, BubblePageOpensWithAHundredDatedBubbles) {
  ASSERT_TRUE(Open(QStringLiteral("Bubble")));
  TCustomChart* c = Page->Chart1;
  auto* s = Component<TBubbleSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Bubble");
  EXPECT_TRUE(c->Title()->Font()->Style().testFlag(fsItalic));
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_FALSE(c->View3D());
  EXPECT_TRUE(c->Zoom()->Animated());
  EXPECT_EQ(c->Zoom()->AnimatedSteps(), 3);
  EXPECT_EQ(c->BottomAxis()->LabelsAngle(), 90);
  EXPECT_NE(Component<TAxisArrowTool>("ChartTool1"), nullptr);
  EXPECT_EQ(s->HorizAxis(), aTopAxis);
  EXPECT_TRUE(s->XValues()->DateTime());
  EXPECT_FALSE(s->Marks()->Visible());
  EXPECT_TRUE(s->Marks()->Clip());
  EXPECT_TRUE(s->Marks()->Transparent());
  EXPECT_EQ(s->Marks()->Font()->Color(), clWhite);
  EXPECT_TRUE(s->Marks()->Font()->Style().testFlag(fsItalic));

  // Day i after today at a height below 1000 with a radius of 1000 / 20 .. 1000 / 44.
  ASSERT_EQ(s->Count(), 100);
  // Date() is a whole day number, so today + i + 1 is exact in a double and can be compared
  // without a tolerance; bubble 0 lies on tomorrow.
  const double today = Date();
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(s->XValues()->Value[size_t(i)], today + i + 1);
    EXPECT_GE(s->YValues()->Value[size_t(i)], 0);
    EXPECT_LE(s->YValues()->Value[size_t(i)], 999);
    // The bounds are about 22.73 and exactly 50; the 1e-9 only absorbs rounding in the division.
    EXPECT_GE(s->RadiusValues()->Value[size_t(i)], 1000.0 / 44 - 1e-9);
    EXPECT_LE(s->RadiusValues()->Value[size_t(i)], 1000.0 / 20 + 1e-9);
    EXPECT_EQ(s->ValueColor(i), DefaultPaletteColor(i + 1));
    EXPECT_TRUE(s->Labels()->GetLabel(i).isEmpty());
  }
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentIndex(), 1);
  EXPECT_EQ(s->Pointer()->Style(), psCircle);
}

TEST_F(PageTest, BubblePageComboSetsTheStyleAndRandomGivesNewStylesOnEveryRepaint) {
  ASSERT_TRUE(Open(QStringLiteral("Bubble")));
  auto* s = Component<TBubbleSeries>("Series1");
  ASSERT_NE(s, nullptr);
  auto* combo = Control<QComboBox>("ComboBox1");
  const TSeriesPointerStyle styles[8] = {psRectangle, psCircle, psTriangle, psDownTriangle,
                                         psCross,     psDiagCross, psStar, psDiamond};
  // Style 1 comes last on purpose: it leaves the pointer at psCircle, which the handler checks
  // below and after the box is unchecked rely on.
  for (int i : {0, 2, 3, 4, 5, 6, 7, 1}) {
    Choose(combo, i);
    EXPECT_EQ(s->Pointer()->Style(), styles[i]) << i;
  }
  // Unchecked, every bubble has the pointer's style.
  ASSERT_TRUE(s->OnGetPointerStyle);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(s->OnGetPointerStyle(s, i), psCircle);

  QWidget* chart = Page->Chart1->Widget();
  const QImage before = chart->grab().toImage();
  Click(Control<QCheckBox>("CheckBox3"));
  QSet<int> seen;
  // i % 100 asks for each of the hundred bubbles twice, so the index stays within the series.
  for (int i = 0; i < 200; ++i) {
    const int style = s->OnGetPointerStyle(s, i % 100);
    EXPECT_GE(style, psRectangle);
    EXPECT_LE(style, psLeftTriangle);
    seen << style;
  }
  // At least six different styles must turn up in the 200 answers; a handler that kept returning
  // the pointer's style would give just one.
  EXPECT_GT(seen.size(), 5);
  const QImage first = chart->grab().toImage();
  Page->Chart1->Repaint();
  const QImage second = chart->grab().toImage();
  EXPECT_NE(first, before);
  EXPECT_NE(first, second);
  // Zooming repaints with new styles too.
  Click(Control<QToolButton>("ZoomInButton"));
  EXPECT_NE(chart->grab().toImage(), second);

  Click(Control<QCheckBox>("CheckBox3"));
  EXPECT_EQ(s->OnGetPointerStyle(s, 0), psCircle);
}

TEST_F(PageTest, BubblePageMarksAndZoomButtons) {
  ASSERT_TRUE(Open(QStringLiteral("Bubble")));
  auto* s = Component<TBubbleSeries>("Series1");
  ASSERT_NE(s, nullptr);
  auto* marks = Control<QCheckBox>("CheckBox2");
  EXPECT_EQ(marks->text(), "View &Marks");
  Click(marks);
  EXPECT_TRUE(s->Marks()->Visible());
  Click(marks);
  EXPECT_FALSE(s->Marks()->Visible());

  // 110 percent takes a tenth of the range off each end; 90 percent adds a tenth.
  TChartAxis* left = Page->Chart1->LeftAxis();
  // The automatic scale of the last drawing.
  const double min0 = left->WorkMinimum, max0 = left->WorkMaximum;
  // The range must be above zero, as it also scales the tolerances below.
  ASSERT_LT(min0, max0);
  Click(Control<QToolButton>("ZoomInButton"));
  const double r = max0 - min0;
  EXPECT_NEAR(left->Minimum(), min0 + r * 0.1, 1e-6 * r);
  EXPECT_NEAR(left->Maximum(), max0 - r * 0.1, 1e-6 * r);
  // The second step works on the narrowed range, so zooming out does not restore the start: 0 to
  // 1000 becomes 100 to 900, then a tenth of 800 on each side gives 20 to 980.
  const double min1 = left->Minimum(), max1 = left->Maximum(), r1 = max1 - min1;
  Click(Control<QToolButton>("ZoomOutButton"));
  EXPECT_NEAR(left->Minimum(), min1 - r1 * 0.1, 1e-6 * r);
  EXPECT_NEAR(left->Maximum(), max1 + r1 * 0.1, 1e-6 * r);
  Page->Chart1->Widget()->grab();
}
