// The series animation page: the steps from the scroll bar, a run drawn step by step at
// the page's pace with its controls disabled, and a run that stops when the page is
// hidden or freed.
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include "JovTools.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace {

// Runs the page's animation for real and watches it from inside by wrapping the tool's step
// handler. Click(animate) returns only when the run is over, so a test must install its check
// before the click and can read the results right after it. The checks count steps and draws, or
// disturb the run by hiding the page, freeing it or throwing. SetUp keeps the bar values from
// before any run, and ExpectValuesBack compares the series with them afterwards.
class SeriesAnimPage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Tools"), QStringLiteral("Series Animation")}));
    s = Component<TBarSeries>("Series1");
    tool = Component<TSeriesAnimationTool>("ChartTool1");
    bar = Control<QScrollBar>("ScrollBar1");
    animate = Control<QPushButton>("Button1");
    for (int i = 0; i < s->Count(); ++i) values.push_back(s->YValues()->Value[size_t(i)]);
  }
  // Steps := 11: Home gives 1, each click on the right arrow adds 5.
  void ElevenSteps() {
    // The Home key goes to the bar, so it takes the focus first. The steps are then 1, 6 and 11.
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Home);
    ClickArrow(bar, true);
    ClickArrow(bar, true);
  }
  // Wraps the page's step handler, which keeps the pace.
  void OnEachStep(const std::function<void(int)>& Check) {
    // The page's own handler is taken before it is replaced; the wrapper calls it after the check,
    // so the run keeps its pace.
    auto pace = tool->OnStep;
    const QPointer<TSeriesAnimationTool> alive(tool);
    tool->OnStep = [pace, Check, alive](TObject* Sender, int Step) {
      // Copies: freeing the page frees the tool and this handler with it.
      const auto paced = pace;
      const auto check = Check;
      // Becomes null if the check frees the page, and the page's handler is then not called.
      const QPointer<TSeriesAnimationTool> tool = alive;
      check(Step);
      if (tool && paced) paced(Sender, Step);
    };
  }
  void ExpectValuesBack() {
    // The series goes with its page, so s must not be touched once Page is null.
    if (!Page) return;
    ASSERT_EQ(s->Count(), int(values.size()));
    for (int i = 0; i < s->Count(); ++i) EXPECT_EQ(s->YValues()->Value[size_t(i)], values[size_t(i)]) << i;
  }
  TBarSeries* s = nullptr;
  TSeriesAnimationTool* tool = nullptr;
  QScrollBar* bar = nullptr;
  QPushButton* animate = nullptr;
  std::vector<double> values;
};

TEST_F(SeriesAnimPage, OpensWithAHundredSteps) {
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Series Animation tool");
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_EQ(s->Count(), 6);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_EQ(s->Marks()->Callout()->Length(), 20);
  EXPECT_EQ(s->ValueFormat(), "000");
  EXPECT_EQ(tool->Series(), s);
  EXPECT_FALSE(tool->StartAtMin());
  EXPECT_EQ(tool->Steps(), 100);
  EXPECT_EQ(tool->DrawEvery(), 0);
  EXPECT_EQ(bar->minimum(), 1);
  EXPECT_EQ(bar->maximum(), 1000);
  EXPECT_EQ(bar->value(), 100);
  EXPECT_EQ(bar->singleStep(), 5);
  EXPECT_EQ(bar->pageStep(), 20);
  EXPECT_EQ(Control<QLabel>("Label2")->text(), "100");
  EXPECT_FALSE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_FALSE(tool->Running());
}

TEST_F(SeriesAnimPage, ScrollBarAndOneByOne) {
  ElevenSteps();
  EXPECT_EQ(tool->Steps(), 11);
  EXPECT_EQ(Control<QLabel>("Label2")->text(), "11");
  // One click on the left arrow takes 5 off: 11 becomes 6.
  ClickArrow(bar, false);
  EXPECT_EQ(tool->Steps(), 6);
  EXPECT_EQ(Control<QLabel>("Label2")->text(), "6");
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_EQ(tool->DrawEvery(), 1);
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_EQ(tool->DrawEvery(), 0);
}

// Each step is drawn before the next one starts; the controls are off meanwhile and on
// again afterwards, and the bars end at their values.
TEST_F(SeriesAnimPage, AnimateDrawsEveryStepAtThePagesPace) {
  // A short run, with few steps to wait for.
  ElevenSteps();
  int draws = 0;
  Page->Chart1->OnAfterDraw = [&](TObject*) { ++draws; };
  std::vector<int> drawsAtStep;
  bool disabled = true;
  OnEachStep([&](int) {
    // Holds the draws made before this step. A larger number at the next step proves that the
    // chart was drawn in between.
    drawsAtStep.push_back(draws);
    // A single step with either control enabled makes this false for the rest of the run.
    disabled = disabled && !bar->isEnabled() && !animate->isEnabled();
  });
  Click(animate);
  ASSERT_EQ(drawsAtStep.size(), 12u);  // steps 0 to 11
  for (size_t i = 1; i < drawsAtStep.size(); ++i) EXPECT_GT(drawsAtStep[i], drawsAtStep[i - 1]) << i;
  EXPECT_TRUE(disabled);
  EXPECT_TRUE(bar->isEnabled());
  EXPECT_TRUE(animate->isEnabled());
  EXPECT_FALSE(tool->Running());
  ExpectValuesBack();
}

TEST_F(SeriesAnimPage, HidingThePageStopsTheRun) {
  int steps = 0;
  OnEachStep([&](int Step) {
    ++steps;
    if (Step == 3) Page->hide();
  });
  Click(animate);
  // Steps 0 to 3 make four calls, and one more is allowed before the run stops. A full run at the
  // opening 100 steps would make far more.
  EXPECT_LE(steps, 5);
  EXPECT_FALSE(tool->Running());
  EXPECT_TRUE(animate->isEnabled());
  EXPECT_TRUE(bar->isEnabled());
  ExpectValuesBack();
}

TEST_F(SeriesAnimPage, FreeingThePageStopsTheRun) {
  int steps = 0;
  OnEachStep([&](int Step) {
    ++steps;
    if (Step == 3) {
      // Selecting another node replaces the page while its own step handler is still running.
      QTreeWidgetItem* other = NodeAt(Main->TreeView2, {QStringLiteral("Tools"), QStringLiteral("Color Band")});
      Main->TreeView2->setCurrentItem(other);
    }
  });
  // Taken before the click, because Page stands for the current page; this pointer turns null when
  // the first one is freed.
  const QPointer<TBaseForm> first = Page;
  Click(animate);
  EXPECT_LE(steps, 5);
  EXPECT_TRUE(first.isNull());
  ASSERT_NE(Main->CurrentForm(), nullptr);
  EXPECT_EQ(ClassNameOf(Main->CurrentForm()->metaObject()), "TColorBandToolForm");
}

// A run that fails still gives the controls back.
TEST_F(SeriesAnimPage, AFailedRunEnablesTheControlsAgain) {
  ElevenSteps();
  OnEachStep([&](int Step) {
    // Thrown before the page's handler gets its turn, so the run breaks off in the middle.
    if (Step == 2) throw Exception(QStringLiteral("step failed"));
  });
  QStringList messages;
  // Answers in place of the user and keeps the text, which arrives with a full stop added.
  MessageBoxHook = [&](const TMessageBoxRequest& Request) {
    messages << Request.Text;
    return int(mrOk);
  };
  Click(animate);
  // The hook refers to the local messages, so it must be gone before the test ends.
  MessageBoxHook = nullptr;
  EXPECT_EQ(messages, QStringList{QStringLiteral("step failed.")});
  EXPECT_TRUE(bar->isEnabled());
  EXPECT_TRUE(animate->isEnabled());
  EXPECT_FALSE(tool->Running());
  ExpectValuesBack();
}

TEST_F(SeriesAnimPage, EditOpensTheToolsTabAndReadsTheSteps) {
  const TEditorSeen seen = EditorOpenedBy([&] {
    // Set on the tool and not through the bar, so the 40 in the bar and label must come from the
    // tool.
    tool->SetSteps(40);
    Click(Control<QPushButton>("Button2"));
  });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.MainTab, "TabTools");
  EXPECT_EQ(bar->value(), 40);
  EXPECT_EQ(Control<QLabel>("Label2")->text(), "40");
}

TEST_F(ToolPageTest, SeriesAnimPageOpensFromBothTrees) {
  ExpectNodesOpen("TSeriesAnimDemo",
                  {{Main->TreeView1, {QStringLiteral("New Chart Tools"), QStringLiteral("Series Animation")}},
                   {Main->TreeView2, {QStringLiteral("Tools"), QStringLiteral("Series Animation")}}});
}

}  // namespace
