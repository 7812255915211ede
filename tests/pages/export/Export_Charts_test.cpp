// The export overview page: a red line of twenty points and the button that opens the
// export dialog on the chart.
#include "ExportPageTest.h"
#include "Series.h"

namespace {

class ExportChartsPage : public ExportPageTest {};

TEST_F(ExportChartsPage, ShowsARedLineAndOpensTheExportDialogOnTheChart) {
  ASSERT_TRUE(OpenAt(Exporting({})));
  ASSERT_NE(Page, nullptr);
  auto* s = Component<TLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->SeriesColor(), clRed);
  EXPECT_FALSE(s->Pointer()->Visible());
  EXPECT_FALSE(s->Marks()->Visible());
  EXPECT_EQ(s->Count(), 20);
  TCustomJovPanel* shown = nullptr;
  ModalDialogHook = [&shown](QDialog* Dialog) {
    if (auto* e = Dialog->findChild<TJovExportForm*>()) shown = e->ExportPanel();
    return int(QDialog::Rejected);
  };
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Show Export dialog...");
  Click(button);
  EXPECT_EQ(shown, Page->Chart1);
}

}  // namespace
