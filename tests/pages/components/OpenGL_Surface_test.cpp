// The lit surface page: the chart as created, the four parameters and the three formulas
// (values computed by hand), the check boxes, the spot track bar, and the animation that
// runs while shown and stops when hidden or freed.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <cmath>

#include "ExtCtrls.h"
#include "GLPageTest.h"
#include "JovSurfa.h"

namespace {

struct GLSurfacePage : GLPageTest {
  void OpenSurface() {
    ASSERT_TRUE(OpenPath({"Components", "OpenGL", "Surface"}));
    // Still, so that the values stay as the test sets them.
    auto* animate = Control<QCheckBox>("CheckBox1");
    if (animate->isChecked()) Click(animate);
  }
  TSurfaceSeries* Series() { return Component<TSurfaceSeries>("Series1"); }
  // Y at the point (X, Z); NaN when there is none.
  double YAt(int X, int Z) {
    TSurfaceSeries* s = Series();
    for (int i = 0; i < s->Count(); ++i)
      if (s->XValues()->GetValue(i) == X && s->ZValues()->GetValue(i) == Z) return s->YValues()->GetValue(i);
    return std::nan("");
  }
  void KeyTo(QAbstractSlider* Bar, Qt::Key Key, int Times = 1) {
    Bar->setFocus();
    for (int i = 0; i < Times; ++i) QTest::keyClick(Bar, Key);
  }
  QRadioButton* Formula(int I) {
    return Control<QGroupBox>("RadioGroup1")->findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item%1").arg(I));
  }
};

TEST_F(GLSurfacePage, OpensFromBothTreesAsCreated) {
  for (const QStringList& path : {QStringList{"Components", "OpenGL", "Surface"}, QStringList{"Miscellaneous", "OpenGL"}}) {
    ASSERT_TRUE(OpenPath(path));
    EXPECT_EQ(QByteArray(Page->metaObject()->className()), "Pages::TOpenGLSurface");
    TChart* c = Page->Chart1;
    EXPECT_EQ(c->BackWall()->Size(), 20);
    EXPECT_EQ(c->BackWall()->Color(), TColor(11976410));
    EXPECT_EQ(c->BottomWall()->Color(), TColor(10412523));
    EXPECT_EQ(c->LeftWall()->Color(), TColor(9097972));
    EXPECT_FALSE(c->Legend()->Visible());
    EXPECT_FALSE(c->Title()->Visible());
    EXPECT_EQ(c->Chart3DPercent(), 90);
    EXPECT_EQ(c->View3DOptions()->Perspective(), 51);
    EXPECT_EQ(c->View3DOptions()->Zoom(), 90);
    EXPECT_FALSE(c->View3DWalls());
    EXPECT_EQ(c->Color(), TColor(9143401));
    TSurfaceSeries* s = Component<TSurfaceSeries>("Series1");
    EXPECT_EQ(s->PaletteSteps(), 64);
    EXPECT_EQ(s->StartColor(), TColor(9093367));
    EXPECT_EQ(s->EndColor(), TColor(15899661));
    EXPECT_EQ(s->SideBrush()->Style(), bsClear);
    EXPECT_EQ(s->Count(), 21 * 21);  // X and Z from -10 to 10
    EXPECT_TRUE(c->Axes()->FastCalculation());
    EXPECT_EQ(Control<TJovCommander>("JovCommander1")->Panel(), c);
    auto* gl = Component<TJovOpenGL>("JovOpenGL1");
    EXPECT_TRUE(gl->Light()->Visible());
    EXPECT_FALSE(gl->Light1()->Visible());
    EXPECT_FALSE(gl->Light2()->Visible());
    EXPECT_EQ(gl->Active(), HasContext());
    EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_TRUE(Component<TTimer>("Timer1")->Enabled());  // shown: animating
    EXPECT_EQ(Control<QScrollBar>("ScrollBar4")->value(), 100);
    EXPECT_TRUE(Formula(0)->isChecked());
  }
}

// All four parameters at 1 (each bar at its end): Sample 1 at X 3, Z 0 (x 1, z 0) is
// e^-4 + e^-1 - e^-2 = 0.25086; Sample 3 at (0, 0) is cos(1 + sin 1 cos^2 1) = 0.31945
// and at (5, 9) -0.21921.
TEST_F(GLSurfacePage, TheFormulasGiveTheirValues) {
  OpenSurface();
  // Home first: a bar already at its end would send no change.
  for (const char* name : {"ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar5"}) {
    KeyTo(Control<QScrollBar>(name), Qt::Key_Home);
    KeyTo(Control<QScrollBar>(name), Qt::Key_End);
  }
  EXPECT_EQ(Control<QLabel>("Label6")->text(), "1.00");
  EXPECT_EQ(Control<QLabel>("Label5")->text(), "1.00");
  EXPECT_EQ(Control<QLabel>("Label8")->text(), "1.00");
  EXPECT_NEAR(YAt(3, 0), 0.25086, 1e-4);
  Click(Formula(2));
  EXPECT_NEAR(YAt(0, 0), 0.31945, 1e-4);
  EXPECT_NEAR(YAt(5, 9), -0.21921, 1e-4);
  // Sample 2: cosines of random arguments, all within -1..1.
  Click(Formula(1));
  EXPECT_EQ(Series()->Count(), 441);
  for (int i = 0; i < Series()->Count(); ++i) EXPECT_LE(std::abs(Series()->YValues()->GetValue(i)), 1.0);
  Click(Formula(0));
  EXPECT_NEAR(YAt(3, 0), 0.25086, 1e-4);
  // A at 0.5: A (1)^2 e^-4 + e^-1 - (1 / 0.5) e^-2 = 0.5 e^-4 + e^-1 - 2 e^-2.
  auto* a = Control<QScrollBar>("ScrollBar2");
  KeyTo(a, Qt::Key_PageUp, 5);
  EXPECT_EQ(a->value(), 50);
  EXPECT_EQ(Control<QLabel>("Label5")->text(), "0.50");
  EXPECT_NEAR(YAt(3, 0), 0.5 * std::exp(-4) + std::exp(-1) - 2 * std::exp(-2), 1e-4);
}

// C at 0 divides by zero in Sample 1: the surface keeps numbers (the term counts as 0).
TEST_F(GLSurfacePage, CAtZeroGivesNoBrokenValues) {
  OpenSurface();
  auto* c = Control<QScrollBar>("ScrollBar4");
  KeyTo(c, Qt::Key_PageUp, 10);
  ASSERT_EQ(c->value(), 0);
  EXPECT_EQ(Control<QLabel>("Label7")->text(), "0.00");
  for (int i = 0; i < Series()->Count(); ++i) EXPECT_TRUE(std::isfinite(Series()->YValues()->GetValue(i))) << i;
  EXPECT_TRUE(std::isfinite(Series()->YValues()->MaxValue()));
}

TEST_F(GLSurfacePage, CheckBoxesSetTheirProperties) {
  OpenSurface();
  TSurfaceSeries* s = Series();
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_TRUE(s->UsePalette());
  EXPECT_FALSE(s->UseColorRange());
  KeyTo(Control<QScrollBar>("ScrollBar3"), Qt::Key_Home);  // a recompute with the palette on
  EXPECT_EQ(s->PaletteSteps(), 32);
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(s->UsePalette());
  EXPECT_TRUE(s->UseColorRange());
  Click(Control<QCheckBox>("CheckBox3"));
  EXPECT_TRUE(Page->Chart1->View3DWalls());
  Click(Control<QCheckBox>("CheckBox4"));
  EXPECT_FALSE(s->Pen()->Visible());
  Click(Control<QCheckBox>("CheckBox5"));
  EXPECT_FALSE(Page->Chart1->Axes()->Visible());
  Click(Control<QCheckBox>("CheckBox6"));
  EXPECT_TRUE(s->WireFrame());
  Click(Control<QCheckBox>("CheckBox6"));
  EXPECT_FALSE(s->WireFrame());
}

// 91 is no spot (a cut-off of 180); 0 to 90 that many degrees. Leaving the page gives
// the other OpenGL charts no spot again.
TEST_F(GLSurfacePage, TheSpotTrackBarSetsTheCutOff) {
  OpenSurface();
  auto* spot = Control<QSlider>("TrackBar1");
  EXPECT_EQ(spot->minimum(), 0);
  EXPECT_EQ(spot->maximum(), 91);
  KeyTo(spot, Qt::Key_Home);
  EXPECT_EQ(GLSpotCutOff, 0);
  KeyTo(spot, Qt::Key_PageDown);
  EXPECT_EQ(GLSpotCutOff, spot->value());
  EXPECT_LE(spot->value(), 90);
  KeyTo(spot, Qt::Key_End);
  EXPECT_EQ(GLSpotCutOff, 180);
  KeyTo(spot, Qt::Key_Left);
  EXPECT_EQ(GLSpotCutOff, 90);
  Leave();
  EXPECT_EQ(GLSpotCutOff, 180);
}

// One step moves each bar by its step (A and B by 2, C and D by 6) or turns it back at
// its end; the chart turns by one degree.
TEST_F(GLSurfacePage, AnimationStepsTheParametersAndStops) {
  ASSERT_TRUE(OpenPath({"Components", "OpenGL", "Surface"}));
  auto* timer = Component<TTimer>("Timer1");
  auto* a = Control<QScrollBar>("ScrollBar2");
  auto* d = Control<QScrollBar>("ScrollBar5");
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(timer->Enabled());
  KeyTo(a, Qt::Key_Home);  // 1
  const int rotation = Page->Chart1->View3DOptions()->Rotation();
  Click(Control<QCheckBox>("CheckBox1"));
  ASSERT_TRUE(timer->Enabled());
  timer->SetEnabled(false);
  timer->OnTimer(timer);
  EXPECT_EQ(a->value(), 3);
  EXPECT_EQ(d->value(), 100);  // at its end: the step turned instead
  EXPECT_EQ(Page->Chart1->View3DOptions()->Rotation(), (rotation + 1) % 361);
  timer->OnTimer(timer);
  EXPECT_EQ(a->value(), 5);
  EXPECT_EQ(d->value(), 94);
  EXPECT_TRUE(timer->Enabled());
  for (int i = 0; i < 500; ++i) {
    timer->OnTimer(timer);
    ASSERT_GE(a->value(), 1);
    ASSERT_LE(a->value(), 100);
  }
  QTest::qWait(50);
  Page->hide();
  EXPECT_FALSE(timer->Enabled());
  QPointer<TTimer> gone = timer;
  Leave();
  EXPECT_TRUE(gone.isNull());
}

}  // namespace

namespace {

// Created for the search and never shown: no animation starts, and freeing it is clean.
TEST_F(GLSurfacePage, APageCreatedForTheSearchStartsNoTimer) {
  TForm* form = CreateFormByName(QStringLiteral("TOpenGLSurface"), nullptr);
  ASSERT_NE(form, nullptr);
  auto* timer = qobject_cast<TTimer*>(form->FindComponent(QStringLiteral("Timer1")));
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->Enabled());
  form->Free();
  EXPECT_EQ(GLSpotCutOff, 180);
}

}  // namespace
