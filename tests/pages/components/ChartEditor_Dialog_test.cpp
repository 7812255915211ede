// The editor dialog page: with "Show new &Tabs" unchecked the next "&Edit..." shows the
// editor without its data, export, tools and print-preview tabs; checked, with them.
#include <QCheckBox>

#include "ComponentPageTest.h"
#include "JovEdit.h"
#include "Series.h"

TEST_F(ComponentPageTest, EditorDialogPageHidesTheNewTabs) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Chart Editor dialog"), "Pages::TChartEditorForm"), 1);
  ASSERT_TRUE(Page);
  auto* s = Component<THorizBarSeries>("Series1");
  auto* editor = Component<TChartEditor>("ChartEditor1");
  auto* box = Control<QCheckBox>("CheckBox1");
  auto* button = Control<QPushButton>("Button1");
  ASSERT_TRUE(s && editor && box && button);
  EXPECT_EQ(s->Count(), 6);
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_TRUE(box->isChecked());
  // the four tabs as the dialog shows them: visible or not
  auto tabsShown = [&] {
    std::vector<bool> shown;
    ModalDialogHook = [&](QDialog* Dialog) {
      auto* e = Dialog->findChild<TChartEditForm*>();
      if (!e) e = qobject_cast<TChartEditForm*>(Dialog);
      EXPECT_NE(e, nullptr);
      Dialog->show();  // the tabs are set up as it shows
      if (e) {
        EXPECT_EQ(e->Chart(), Page->Chart1);
        for (QWidget* tab : {e->TabData, e->TabExport, e->TabTools, e->TabPrint})
          shown.push_back(e->MainPage->isTabVisible(e->MainPage->indexOf(tab)));
        EXPECT_TRUE(e->MainPage->isTabVisible(e->MainPage->indexOf(e->TabChart)));
      }
      Dialog->hide();
      return int(QDialog::Rejected);
    };
    Click(button);
    ModalDialogHook = nullptr;
    return shown;
  };
  const std::vector<bool> all(4, true), none(4, false);
  EXPECT_EQ(tabsShown(), all);
  Click(box);
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(editor->HideTabs(), int(EditorTabBit(cetSeriesData) | EditorTabBit(cetExport) | EditorTabBit(cetTools) |
                                    EditorTabBit(cetPrintPreview)));
  EXPECT_EQ(tabsShown(), none);
  Click(box);
  EXPECT_EQ(editor->HideTabs(), 0);
  EXPECT_EQ(tabsShown(), all);
}
