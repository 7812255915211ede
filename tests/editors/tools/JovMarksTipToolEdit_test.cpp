// The mark-tips tool's page: "(all)" for every series, the mark style of the tip, the
// mouse action and the application-wide delay.
#include "JovMarksTipToolEdit.h"

#include <QRadioButton>

#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

class MarksTipPageTest : public ToolPageFixture {};

TEST_F(MarksTipPageTest, AllStandsForEverySeriesAndTheStyleMouseActionAndDelayReachTheTool) {
  auto* tool = NewTool<TMarksTipTool>();
  tool->SetSeries(Lines[0]);
  // The delay belongs to the whole application, so the old value is kept and put back at the end
  // for the tests that follow.
  const int pause = Application()->HintPause();
  auto* page = Open<TMarksTipToolEdit>(tool);
  EXPECT_EQ(ComboItems(page->CBSeries), (QStringList{"(all)", "Line1", "Line2"}));
  EXPECT_EQ(page->CBSeries->currentIndex(), 1);
  EXPECT_EQ(ComboItems(page->CBStyle), MarksStyleItems());
  EXPECT_EQ(page->CBStyle->count(), 10);
  // The items follow the order of the mark styles, so a style's number is also its index in the
  // list.
  EXPECT_EQ(page->CBStyle->currentIndex(), int(smsLabel));
  EXPECT_TRUE(page->findChild<QRadioButton*>("RGMouseAction0")->isChecked());
  EXPECT_EQ(page->UDDelay->value(), pause);
  ChooseItem(page->CBSeries, 0);
  EXPECT_EQ(tool->Series(), nullptr);
  ChooseItem(page->CBStyle, int(smsXY));
  EXPECT_EQ(tool->Style(), smsXY);
  ClickOn(page->findChild<QRadioButton*>("RGMouseAction1"));
  EXPECT_EQ(tool->MouseAction(), mtmClick);
  TypeInto(page->EDelay, "750");
  // One edit writes both the application's pause and the tool's delay.
  EXPECT_EQ(Application()->HintPause(), 750);
  EXPECT_EQ(tool->MouseDelay(), 750);
  // The checks above are EXPECTs, which go on after a failure, so a failed one doesn't keep this
  // line from running.
  Application()->SetHintPause(pause);
}

}  // namespace
