// The pie page: the view, and each box on the pie; "Partial" takes the shadow away and
// gives back a full pie without it.
#include <QCheckBox>

#include "PageTest.h"
#include "Series.h"

namespace {

// Opens the pie page for every test and keeps its series in S, which SetUp checks so that the
// tests can use it without a null test. The boxes are clicked by name and their effect is read
// from the chart or the pie. Two of them are linked: the partial box also clears the shadow box,
// and turning it off does not bring the shadow back.
class PiePage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Pie")));
    S = Component<TPieSeries>("Series1");
    ASSERT_NE(S, nullptr);
  }
  QCheckBox* Box(const char* Name) { return Control<QCheckBox>(Name); }
  TPieSeries* S = nullptr;
};

TEST_F(PiePage, AThreeDPieWithMarksAndShadow) {
  TChart* chart = Page->Chart1;
  EXPECT_TRUE(chart->View3D());
  TView3DOptions* view = chart->View3DOptions();
  EXPECT_EQ(view->Elevation(), 315);
  EXPECT_EQ(view->Rotation(), 360);
  EXPECT_EQ(view->Perspective(), 0);
  EXPECT_FALSE(view->Orthogonal());
  EXPECT_EQ(S->Count(), 8);
  EXPECT_TRUE(S->Marks()->Visible());
  EXPECT_EQ(S->Shadow()->HorizSize(), 40);
  EXPECT_EQ(S->Shadow()->VertSize(), 40);
  EXPECT_EQ(S->AngleSize(), 360);
  EXPECT_EQ(S->ExplodeBiggest(), 0);
}

TEST_F(PiePage, EachBoxSwitchesItsSetting) {
  // Checked is the state the box starts in, and On tells whether the setting is in force; the two
  // must agree before the first click.
  struct Case {
    const char* Box;
    bool Checked;
    std::function<bool()> On;
  };
  const Case cases[] = {
      {"CheckBox1", true, [&] { return Page->Chart1->View3D(); }},
      {"CheckBox2", false, [&] { return S->ExplodeBiggest() == 30; }},
      {"CheckBox3", true, [&] { return S->Marks()->Visible(); }},
      {"CheckBox4", true, [&] { return S->Shadow()->HorizSize() == 40 && S->Shadow()->VertSize() == 40; }},
  };
  // Working relative to Checked lets one loop serve boxes that start on and the explode box, which
  // starts off.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Box);
    QCheckBox* box = Box(c.Box);
    EXPECT_EQ(box->isChecked(), c.Checked);
    EXPECT_EQ(c.On(), c.Checked);
    Click(box);
    EXPECT_EQ(c.On(), !c.Checked);
    Click(box);
    EXPECT_EQ(c.On(), c.Checked);
  }
  // The loop left the shadow on, so this click turns it off. Its getter only told that the sizes
  // were not both 40; here both must be exactly 0.
  Click(Box("CheckBox4"));
  EXPECT_EQ(S->Shadow()->HorizSize(), 0);
  EXPECT_EQ(S->Shadow()->VertSize(), 0);
}

TEST_F(PiePage, PartialUnchecksTheShadowAndAFullPieComesBackWithout) {
  QCheckBox* partial = Box("CheckBox5");
  QCheckBox* shadow = Box("CheckBox4");
  EXPECT_FALSE(partial->isChecked());
  // A half pie, 180 degrees, must uncheck the shadow box as well as clear the sizes, so that the
  // box and the pie agree.
  Click(partial);
  EXPECT_EQ(S->AngleSize(), 180);
  EXPECT_FALSE(shadow->isChecked());
  EXPECT_EQ(S->Shadow()->HorizSize(), 0);
  Click(partial);
  EXPECT_EQ(S->AngleSize(), 360);
  EXPECT_FALSE(shadow->isChecked());
  EXPECT_EQ(S->Shadow()->VertSize(), 0);
  // With the shadow already off, partial keeps it off.
  Click(partial);
  EXPECT_EQ(S->Shadow()->HorizSize(), 0);
}

TEST_F(PiePage, EditButtonOpensTheSeriesEditorOnSeries1) { ExpectEditButtonOpensSeriesEditor("Button1", S); }

}  // namespace
