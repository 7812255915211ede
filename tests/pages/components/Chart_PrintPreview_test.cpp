// The print preview page: each button shows a print preview of the page's chart: the
// standard one, the page's own with the page navigator on silver paper, and the
// previewer component's with its title, its paper colour and a maximised window.
#include <QPushButton>

#include "ComponentPageTest.h"
#include "JovEdit.h"
#include "JovMapSeries.h"
#include "JovPrevi.h"
#include "JovPreviewPanel.h"

TEST_F(ComponentPageTest, PrintPreviewPageShowsThreePreviews) {
  EXPECT_GE(OpenEveryNode(QStringLiteral("Print Preview"), "Pages::TChartPrintPreviewForm"), 1);
  ASSERT_TRUE(Page);
  auto* s = Component<TMapSeries>("Series1");
  auto* previewer = Component<TChartPreviewer>("ChartPreviewer1");
  ASSERT_TRUE(s && previewer);
  EXPECT_GT(s->Count(), 0);  // the map's sample shapes
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->AxisVisible());
  EXPECT_EQ(previewer->Chart(), Page->Chart1);
  struct TSeen {
    int Count = 0;
    TCustomJovPanel* Panel = nullptr;
    TColor Paper = clNone;
    bool Navigator = false;
    QString Caption;
    bool Maximized = false;
  };
  auto shownBy = [&](const char* Button) {
    TSeen seen;
    ModalDialogHook = [&](QDialog* D) {
      auto* p = D->findChild<TChartPreview*>();
      if (!p) p = qobject_cast<TChartPreview*>(D);
      ++seen.Count;
      EXPECT_NE(p, nullptr);
      D->show();  // the navigator comes as it shows
      if (p) {
        seen.Panel = p->GetPreviewPanel()->Panel();
        seen.Paper = p->GetPreviewPanel()->PaperColor();
        seen.Navigator = qobject_cast<TChartPageNavigator*>(p->PageNavigator()) != nullptr;
        seen.Caption = p->windowTitle();
        seen.Maximized = p->windowState().testFlag(Qt::WindowMaximized) || D->windowState().testFlag(Qt::WindowMaximized);
      }
      D->hide();
      return int(QDialog::Rejected);
    };
    Click(Control<QPushButton>(Button));
    ModalDialogHook = nullptr;
    return seen;
  };
  const TSeen standard = shownBy("Button1");
  EXPECT_EQ(standard.Count, 1);
  EXPECT_EQ(standard.Panel, Page->Chart1);
  const TSeen custom = shownBy("Button2");
  EXPECT_EQ(custom.Count, 1);
  EXPECT_EQ(custom.Panel, Page->Chart1);
  EXPECT_EQ(custom.Paper, TColor(0xC0C0C0));
  EXPECT_TRUE(custom.Navigator);
  const TSeen component = shownBy("Button3");
  EXPECT_EQ(component.Count, 1);
  EXPECT_EQ(component.Panel, Page->Chart1);
  EXPECT_EQ(component.Paper, TColor(0x80FFFF));
  EXPECT_EQ(component.Caption, "This is a Chart preview using the ChartPreviewer component");
  EXPECT_TRUE(component.Maximized);
}
