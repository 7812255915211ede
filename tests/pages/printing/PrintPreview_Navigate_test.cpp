// The paged chart in the preview: six bars a page, the navigator moving the chart and the
// paper together, and the preview printing the page shown.
#include "Histogram.h"
#include "JovEdiGene.h"
#include "JovNavigator.h"
#include "PrintPageTest.h"
#include "Print_Preview.h"

namespace {

class PrintPreview_NavigatePage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Navigate Pages")));
    P = qobject_cast<Pages::TPrintPreviewForm*>(Page.data());
    ASSERT_NE(P, nullptr);
    Nav = Control<TChartPageNavigator>("ChartPageNavigator1");
    ASSERT_NE(Nav, nullptr);
  }
  // The part of the paper where the chart's picture stands.
  QImage Picture() {
    const QImage img = PreviewPixels(P->JovPreviewPanel1);
    const TRect r = P->JovPreviewPanel1->ImageRect();
    return img.copy(r.Left, r.Top, r.Width(), r.Height());
  }
  Pages::TPrintPreviewForm* P = nullptr;
  TChartPageNavigator* Nav = nullptr;
  PrinterToPdf Pdf;
};

TEST_F(PrintPreview_NavigatePage, OpensOnTheFirstOfFourPortraitPages) {
  TCustomChart* c = P->Chart1;
  auto* s = Component<THistogramSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 20);
  EXPECT_FALSE(s->Marks()->Visible());
  EXPECT_EQ(c->MaxPointsPerPage(), 6);
  EXPECT_FALSE(c->View3D());
  EXPECT_EQ(c->PageCount(), 4);  // 20 points, 6 a page
  EXPECT_EQ(c->Page(), 1);
  EXPECT_EQ(Nav->Chart(), c);
  EXPECT_EQ(P->JovPreviewPanel1->Orientation(), ppoPortrait);
  EXPECT_EQ(P->JovPreviewPanel1->Panel(), c);
  const TRect paper = P->JovPreviewPanel1->PaperRect();
  Picture();
  EXPECT_LT(P->JovPreviewPanel1->PaperRect().Width(), P->JovPreviewPanel1->PaperRect().Height()) << paper.Width();
  EXPECT_FALSE(Nav->Buttons[nbFirst]->isEnabled());
  EXPECT_FALSE(Nav->Buttons[nbPrior]->isEnabled());
  EXPECT_TRUE(Nav->Buttons[nbNext]->isEnabled());
  EXPECT_TRUE(Nav->Buttons[nbLast]->isEnabled());
}

TEST_F(PrintPreview_NavigatePage, TheNavigatorChangesTheChartAndThePaperTogether) {
  const QImage first = Picture();
  Click(Nav->Buttons[nbNext]);
  EXPECT_EQ(P->Chart1->Page(), 2);
  const QImage second = Picture();
  EXPECT_NE(first, second);
  Click(Nav->Buttons[nbLast]);
  EXPECT_EQ(P->Chart1->Page(), 4);
  EXPECT_FALSE(Nav->Buttons[nbNext]->isEnabled());
  EXPECT_FALSE(Nav->Buttons[nbLast]->isEnabled());
  EXPECT_TRUE(Nav->Buttons[nbPrior]->isEnabled());
  Click(Nav->Buttons[nbFirst]);
  EXPECT_EQ(P->Chart1->Page(), 1);
  EXPECT_EQ(Picture(), first);
}

// The preview prints the page the chart shows: one portrait sheet; the paged chart itself
// prints all four pages.
TEST_F(PrintPreview_NavigatePage, ThePreviewPrintsThePageShownAndTheChartAllItsPages) {
  if (!HavePoppler()) GTEST_SKIP() << "no poppler";
  Click(Nav->Buttons[nbNext]);
  Picture();
  P->JovPreviewPanel1->Print();
  int pages = 0;
  QSizeF size = PdfPageSize(Pdf.FileName(), &pages);
  EXPECT_EQ(pages, 1);
  EXPECT_LT(size.width(), size.height());
  EXPECT_EQ(P->Chart1->Page(), 2);
  P->Chart1->PrintPages();
  size = PdfPageSize(Pdf.FileName(), &pages);
  EXPECT_EQ(pages, 4);
  EXPECT_EQ(P->Chart1->Page(), 2);
}

}  // namespace
