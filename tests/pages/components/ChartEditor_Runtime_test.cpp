// The run-time editor page: "&Edit..." opens the chart editor on the page's chart with
// the component's title, remembering its position as the box says.
#include <QCheckBox>

#include "ComponentPageTest.h"
#include "JovEdit.h"
#include "Series.h"

// Presses the edit button once with the box checked and once unchecked, looking at the editor from
// inside the modal dialog hook, which then rejects it.
TEST_F(ComponentPageTest, EditorRuntimePageOpensTheTitledEditor) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Run-time"), "Pages::TChartEditorRunTime"), 1);
  ASSERT_TRUE(Page);
  auto* s = Component<TLineSeries>("Series1");
  auto* editor = Component<TChartEditor>("ChartEditor1");
  auto* box = Control<QCheckBox>("CheckBox1");
  auto* button = Control<QPushButton>("Button1");
  ASSERT_TRUE(s && editor && box && button);
  EXPECT_EQ(s->Count(), 10);
  EXPECT_EQ(editor->Chart(), Page->Chart1);
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(button->text(), "&Edit...");
  for (bool remember : {true, false}) {
    // The box starts checked, so the first pass leaves it alone and the second clicks it once.
    if (box->isChecked() != remember) Click(box);
    int shown = 0;
    // The hook captures the loop's locals by reference, so it must be cleared before the pass
    // ends.
    ModalDialogHook = [&](QDialog* Dialog) {
      ++shown;
      // findChild() searches descendants only, so the dialog itself is tried next.
      auto* e = Dialog->findChild<TChartEditForm*>();
      if (!e) e = qobject_cast<TChartEditForm*>(Dialog);
      EXPECT_NE(e, nullptr);
      if (e) {
        EXPECT_EQ(e->Chart(), Page->Chart1);
        EXPECT_EQ(e->windowTitle(), "Example of ChartEditor component");
        EXPECT_EQ(e->RememberPosition, remember);
      }
      return int(QDialog::Rejected);
    };
    Click(button);
    ModalDialogHook = nullptr;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(editor->RememberPosition(), remember);
  }
}
