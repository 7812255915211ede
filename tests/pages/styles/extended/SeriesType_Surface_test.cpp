// The surface page: the chart as created, the colour modes and frame styles, the eight
// formulas behind the up-down, the animation and a drag of the rotate tool.
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTimer>
#include <cmath>

#include "JovSurfa.h"
#include "Page3DTest.h"

namespace {

// Opens the surface page and hands each test its series. The tests compare the created state, walk
// the colour and frame choices, recompute one grid node for each formula, run the animation and
// drag the view. Formulas are stepped with the up-down's keys, one position at a time, so each
// check relies on the position reached before it.
class SurfacePage : public Page3DTest {
 protected:
  TSurfaceSeries* Open() {
    // A page that does not open gives null, so callers must assert the result before they touch
    // the series or Page.
    if (!Open3D({QStringLiteral("Extended"), QStringLiteral("Surface")})) return nullptr;
    return Component<TSurfaceSeries>("SurfaceSeries1");
  }
};

TEST_F(SurfacePage, OpensWithTheGridAndViewOfItsSettings) {
  TSurfaceSeries* s = Open();
  ASSERT_NE(s, nullptr);
  TChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Surface");
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_TRUE(c->Gradient()->Visible());
  EXPECT_EQ(c->Gradient()->StartColor(), clGray);
  EXPECT_EQ(c->Gradient()->MidColor(), TColor(8454143));
  EXPECT_EQ(c->Chart3DPercent(), 90);
  EXPECT_TRUE(c->DepthAxis()->Visible());
  TView3DOptions* v = c->View3DOptions();
  EXPECT_EQ(v->Elevation(), 348);
  EXPECT_EQ(v->Rotation(), 329);
  EXPECT_EQ(v->Perspective(), 62);
  EXPECT_EQ(v->VertOffset(), -20);
  EXPECT_EQ(v->Zoom(), 60);
  EXPECT_FALSE(v->Orthogonal());
  // The grid is complete, with one point for each pair of X and Z nodes.
  EXPECT_EQ(s->NumXValues() * s->NumZValues(), s->Count());
  EXPECT_GT(s->Count(), 0);
  EXPECT_TRUE(s->UsePalette());
  EXPECT_FALSE(s->UseColorRange());
  EXPECT_EQ(s->PaletteStyle(), psStrong);
  EXPECT_EQ(s->SideBrush()->Style(), bsClear);
  EXPECT_EQ(Control<QComboBox>("CBColorMode")->currentIndex(), 3);
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentIndex(), 0);
  EXPECT_EQ(Control<QSpinBox>("UpDown1")->value(), 1);
  EXPECT_FALSE(Component<TRotateTool>("ChartTool1") == nullptr);
  EXPECT_FALSE(Control<QTimer>("Timer1")->isActive());
}

TEST_F(SurfacePage, ColourModesAndFrames) {
  TSurfaceSeries* s = Open();
  ASSERT_NE(s, nullptr);
  struct Mode {
    bool Range, Palette;
    TJovPaletteStyle Style;
  };
  const Mode modes[] = {{false, false, psStrong}, {true, false, psStrong}, {false, true, psPale},
                        {false, true, psStrong},  {false, true, psGrayScale}};
  auto* combo = Control<QComboBox>("CBColorMode");
  // The page opens at mode 3, so each entry is a real change. The jumps make a mode undo what the
  // last one set: going from 1 to 3 must clear the range and turn the palette on.
  for (int i : {4, 0, 2, 1, 3, 4, 0}) {
    SCOPED_TRACE(i);
    Choose(combo, i);
    EXPECT_EQ(s->UseColorRange(), modes[i].Range);
    EXPECT_EQ(s->UsePalette(), modes[i].Palette);
    // The first two modes use no palette, so the style in their rows is only a filler and is not
    // compared.
    if (modes[i].Palette) EXPECT_EQ(s->PaletteStyle(), modes[i].Style);
  }
  auto* frames = Control<QComboBox>("ComboBox1");
  Choose(frames, 2);
  EXPECT_TRUE(s->WireFrame());
  EXPECT_TRUE(s->Pen()->Visible());
  Choose(frames, 1);
  EXPECT_FALSE(s->WireFrame());
  EXPECT_FALSE(s->DotFrame());
  EXPECT_FALSE(s->Pen()->Visible());
  Choose(frames, 3);
  EXPECT_TRUE(s->DotFrame());
  // Follows the dotted frame and, before it, the hidden pen, so this choice must clear both frame
  // flags and leave the pen visible.
  Choose(frames, 0);
  EXPECT_FALSE(s->WireFrame());
  EXPECT_FALSE(s->DotFrame());
  EXPECT_TRUE(s->Pen()->Visible());
  Page->Chart1->Widget()->grab();
}

// Each position of the up-down rebuilds the grid with its formula (a = X pi / N,
// b = Z pi / N), here at the node X = 5, Z = 3.
TEST_F(SurfacePage, TheUpDownChoosesTheFormula) {
  TSurfaceSeries* s = Open();
  ASSERT_NE(s, nullptr);
  auto* ud = Control<QSpinBox>("UpDown1");
  // All of these are doubles, so x / (0.2 * n) and the angles are not cut to whole numbers.
  const double n = s->NumXValues(), x = 5, z = 3, a = x * M_PI / n, b = z * M_PI / n;
  auto sq = [](double v) { return v * v; };
  // Entry 0 is a filler, so that the index equals the up-down's position from 1 to 8.
  const double expected[9] = {0,
                              0.5 * sq(std::cos(x / (0.2 * n))) + sq(std::cos(z / (0.2 * n))) - std::cos(z / (0.5 * n)),
                              sq(std::cos(a)) * sq(std::sin(b)),
                              std::cos(a * a) + std::sin(b * b),
                              sq(std::cos(a)) + sq(std::sin(b)),
                              b * b * std::sin(a * b) - a,
                              std::sqrt(a * a + b * b),
                              std::cos(std::fabs(a - M_PI / 2)) * std::sin(b),
                              std::cos(std::fabs(a - M_PI / 2) * std::fabs(b - M_PI / 2))};
  ud->setFocus();
  // The up-down opens at 1, so the first key lands on 2; formula 1 is checked at the end, after
  // the way back down.
  for (int pos = 2; pos <= 8; ++pos) {
    QTest::keyClick(ud, Qt::Key_Up);
    ASSERT_EQ(ud->value(), pos);
    Page->Chart1->Widget()->grab();  // the grid index follows the drawing
    const int p = s->GridIndex(5, 3);
    // A negative index would become a huge one in the cast to size_t below, so the test stops here
    // first.
    ASSERT_GE(p, 0);
    EXPECT_NEAR(s->YValues()->Value[size_t(p)], expected[pos], 1e-12) << pos;
  }
  QTest::keyClick(ud, Qt::Key_Up);  // the maximum stays
  EXPECT_EQ(ud->value(), 8);
  // Seven keys lead from 8 back to 1.
  for (int pos = 7; pos >= 1; --pos) QTest::keyClick(ud, Qt::Key_Down);
  Page->Chart1->Widget()->grab();
  EXPECT_NEAR(s->YValues()->Value[size_t(s->GridIndex(5, 3))], expected[1], 1e-12);
}

TEST_F(SurfacePage, TheAnimationStepsTheFormulaAndStopsWithThePage) {
  TSurfaceSeries* s = Open();
  ASSERT_NE(s, nullptr);
  auto* timer = Control<QTimer>("Timer1");
  auto* ud = Control<QSpinBox>("UpDown1");
  Click(Control<QCheckBox>("Animation1"));
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1);
  // Runs the event loop until the first step shows, for at most five seconds, so the test does not
  // depend on how long one grid takes.
  QTRY_VERIFY_WITH_TIMEOUT(ud->value() != 1, 5000);
  // It keeps stepping, wrapping from 8 back to 1, and every step is a whole grid.
  QTest::qWait(200);
  EXPECT_EQ(s->Count(), s->NumXValues() * s->NumZValues());
  Click(Control<QCheckBox>("Animation1"));
  EXPECT_FALSE(timer->isActive());
  const int stopped = ud->value();
  // With the timer stopped, the position must stay the same however many events run.
  QTest::qWait(50);
  EXPECT_EQ(ud->value(), stopped);
  // Running when another node is chosen: the page goes with its timer.
  Click(Control<QCheckBox>("Animation1"));
  // A QPointer turns null when its object is destroyed. It is taken before the next page opens,
  // because Page may then point elsewhere.
  QPointer<TForm> first = Page.data();
  Open3D({QStringLiteral("Extended"), QStringLiteral("Surface"), QStringLiteral("Sides")});
  // Runs the event loop so that a deletion put off until later can take place before the check.
  QTest::qWait(20);
  EXPECT_TRUE(first.isNull());
}

TEST_F(SurfacePage, ADragOfTheMouseRotatesTheView) {
  ASSERT_NE(Open(), nullptr);
  ExpectDragRotates(Page->Chart1);
}

}  // namespace
