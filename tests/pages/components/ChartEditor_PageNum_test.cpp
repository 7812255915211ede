// The editor page-number page: twenty coloured bars five a page, the navigator moving
// through the four pages, and "&Edit Paging..." opening the editor on its paging tab.
#include "ComponentPageTest.h"
#include "JovEdiGene.h"
#include "Series.h"

TEST_F(ComponentPageTest, EditorPageNumberPageOpensThePagingTab) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Editor Page Number"), "Pages::TChartEditorPageNum"), 2);
  ASSERT_TRUE(Page);
  auto* s = Component<TBarSeries>("Series1");
  auto* navigator = Control<TChartPageNavigator>("ChartPageNavigator1");
  auto* button = Control<QPushButton>("Button1");
  ASSERT_TRUE(s && navigator && button);
  EXPECT_EQ(s->Count(), 20);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(Page->Chart1->MaxPointsPerPage(), 5);
  EXPECT_EQ(Page->Chart1->PageCount(), 4);
  EXPECT_EQ(navigator->Chart(), Page->Chart1);
  for (TJovNavButton* b : navigator->findChildren<TJovNavButton*>())
    if (b->Index() == nbLast) QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(Page->Chart1->Page(), 4);
  EXPECT_EQ(button->text(), "&Edit Paging...");
  int shown = 0;
  ModalDialogHook = [&](QDialog* Dialog) {
    ++shown;
    auto* e = Dialog->findChild<TChartEditForm*>();
    if (!e) e = qobject_cast<TChartEditForm*>(Dialog);
    EXPECT_NE(e, nullptr);
    Dialog->show();  // the tab is chosen as it shows
    if (e) {
      EXPECT_EQ(e->Chart(), Page->Chart1);
      EXPECT_EQ(e->MainPage->currentWidget(), e->TabChart);
      EXPECT_EQ(e->SubPage->currentWidget(), e->TabPaging);
    }
    Dialog->hide();
    return int(QDialog::Rejected);
  };
  Click(button);
  ModalDialogHook = nullptr;
  EXPECT_EQ(shown, 1);
}
