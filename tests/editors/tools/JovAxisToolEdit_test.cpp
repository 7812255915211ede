// The axis-tool base page: the axis list with the custom axes, the selection of the
// tool's axis (none for no axis or the depth axis), moving the tool to another axis, and
// the choice surviving translated item texts.
#include "JovAxisToolEdit.h"

#include <QComboBox>

#include "JovAxisLabelTool.h"
#include "JovProcs.h"
#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

class AxisToolPageTest : public ToolPageFixture {
 protected:
  TChartAxis* AddCustomAxis() { return static_cast<TChartAxis*>(Chart()->CustomAxes()->Add()); }
};

TEST_F(AxisToolPageTest, TheAxisComboListsTheFourAxesThenTheCustomOnesAndSelectsTheToolsAxis) {
  TChartAxis* custom0 = AddCustomAxis();
  TChartAxis* custom1 = AddCustomAxis();
  auto* tool = NewTool<TAxisLabelTool>();
  tool->SetAxis(custom1);
  auto* page = Open<TAxisToolEditor>(tool);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(ComboItems(page->CBAxis),
            (QStringList{"Left Axis", "Right Axis", "Top Axis", "Bottom Axis", "Custom 0", "Custom 1"}));
  EXPECT_EQ(page->CBAxis->currentIndex(), 5);
  EXPECT_EQ(page->BPen->Pen(), tool->Pen());
  ChooseItem(page->CBAxis, 3);
  EXPECT_EQ(tool->Axis(), Chart()->BottomAxis());
  EXPECT_TRUE(Painted.Repaints());
  ChooseItem(page->CBAxis, 4);
  EXPECT_EQ(tool->Axis(), custom0);
  ChooseItem(page->CBAxis, 0);
  EXPECT_EQ(tool->Axis(), Chart()->LeftAxis());
}

TEST_F(AxisToolPageTest, NoAxisAndTheDepthAxisSelectNothing) {
  struct Case {
    const char* Name;
    TChartAxis* Axis;
    int Selected;
  };
  AddCustomAxis();
  for (const Case& c : {Case{"none", nullptr, -1}, Case{"depth", Chart()->DepthAxis(), -1},
                        Case{"right", Chart()->RightAxis(), 1}, Case{"top", Chart()->TopAxis(), 2}}) {
    SCOPED_TRACE(c.Name);
    auto* tool = NewTool<TColorLineTool>();
    tool->SetAxis(c.Axis);
    auto* page = ShowToolPage<TAxisToolEditor>(tool);
    EXPECT_EQ(page->CBAxis->currentIndex(), c.Selected);
    page->Free();
  }
}

TEST_F(AxisToolPageTest, ACustomAxisIsFoundByItsEntryNotByTheEntrysTranslatedText) {
  AddCustomAxis();
  TChartAxis* custom1 = AddCustomAxis();
  auto* tool = NewTool<TColorBandTool>();
  tool->SetAxis(Chart()->LeftAxis());
  auto* page = Open<TAxisToolEditor>(tool);
  // A language whose "Custom " comes after the number, and whose other texts differ too.
  TranslationHook = [](QWidget* Control) {
    for (QComboBox* c : Control->findChildren<QComboBox*>())
      for (int i = 0; i < c->count(); ++i) c->setItemText(i, QStringLiteral("%1 axe").arg(c->count() - i));
  };
  ApplyTranslationHook(page);
  TranslationHook = nullptr;
  ChooseItem(page->CBAxis, 5);
  EXPECT_EQ(tool->Axis(), custom1);
}

}  // namespace
