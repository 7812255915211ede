// The print preview page: the chart on the landscape paper of the preview, the preview's
// own colours, its editor, and printing through it.
#include "JovPreviewPanelEditor.h"
#include "PrintPageTest.h"
#include "Print_Preview.h"

namespace {

class Print_PreviewPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Print Preview")));
    P = qobject_cast<Pages::TPrintPreviewForm*>(Page.data());
    ASSERT_NE(P, nullptr);
  }
  Pages::TPrintPreviewForm* P = nullptr;
  PrinterToPdf Pdf;
};

TEST_F(Print_PreviewPage, AlsoOpensAsTheCustomPrintPreviewOfTheComponents) {
  ASSERT_TRUE(Open(QStringLiteral("Custom Print Preview")));
  EXPECT_NE(qobject_cast<Pages::TPrintPreviewForm*>(Page.data()), nullptr);
}

TEST_F(Print_PreviewPage, TheChartStandsOnTheColouredLandscapePaper) {
  TJovPreviewPanel* v = P->JovPreviewPanel1;
  EXPECT_EQ(v->Panel(), P->Chart1);
  EXPECT_EQ(P->Chart1->SeriesCount(), 0);
  EXPECT_EQ(v->Orientation(), ppoLandscape);
  EXPECT_EQ(v->PaperShadow()->Color(), clBlack);
  EXPECT_EQ(v->PaperShadow()->HorizSize(), 4);
  EXPECT_EQ(v->PaperShadow()->VertSize(), 4);
  EXPECT_EQ(v->PaperShadow()->Transparency(), 70);
  EXPECT_LT(P->Chart1->Widget()->width(), P->JovPreviewPanel1->Widget()->width());
  const QImage img = PreviewPixels(v);
  const TRect paper = v->PaperRect();
  EXPECT_GT(paper.Width(), paper.Height());
  // Paper 8454143 (light yellow) in the 15% strip above the chart's picture.
  EXPECT_TRUE(NearColor(img.pixel(paper.Left + paper.Width() / 2, paper.Top + 3), TColor(8454143)));
  // Around the paper the gradient runs between 16777088 and 8454016 (the library's
  // vertical gradient puts the end colour at the top) through black in the middle.
  const QRgb top = img.pixel(2, 1), bottom = img.pixel(2, img.height() - 2);
  EXPECT_TRUE(NearColor(top, TColor(8454016), 24)) << std::hex << top;
  EXPECT_TRUE(NearColor(bottom, TColor(16777088), 24)) << std::hex << bottom;
  EXPECT_TRUE(NearColor(img.pixel(2, img.height() / 2), clBlack, 40)) << std::hex << img.pixel(2, img.height() / 2);
  // The chart's picture lies between the side margins.
  const TRect pic = v->ImageRect();
  EXPECT_GT(pic.Left, paper.Left + paper.Width() / 5);
  EXPECT_LT(pic.Right, paper.Right - paper.Width() / 5);
}

TEST_F(Print_PreviewPage, EditOpensThePreviewPanelsEditor) {
  int seen = 0;
  TJovPreviewPanel* edited = nullptr;
  ModalDialogHook = [&](QDialog* D) {
    ++seen;
    if (auto* e = D->findChild<TFormPreviewPanelEditor*>()) edited = e->PreviewPanel();
    return int(QDialog::Rejected);
  };
  Click(P->Button1);
  ModalDialogHook = nullptr;
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(edited, P->JovPreviewPanel1);
  EXPECT_EQ(P->Button1->text(), "&Edit...");
}

// The preview prints its chart on one landscape A4 page, centred between the equal side
// margins.
TEST_F(Print_PreviewPage, PrintsTheChartThroughThePreview) {
  if (!HavePoppler()) GTEST_SKIP() << "no poppler";
  PreviewPixels(P->JovPreviewPanel1);
  P->JovPreviewPanel1->Print();
  int pages = 0;
  const QSizeF size = PdfPageSize(Pdf.FileName(), &pages);
  EXPECT_EQ(pages, 1);
  EXPECT_NEAR(size.width(), 842, 1);
  EXPECT_NEAR(size.height(), 595, 1);
  const std::vector<QImage> img = RenderPdf(Pdf.FileName(), 30, Pdf.Dir.filePath(QStringLiteral("p")));
  ASSERT_EQ(img.size(), 1u);
  const QRect ink = InkBox(img[0], img[0].rect());
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.center().x(), img[0].width() / 2, img[0].width() / 20);
  EXPECT_LT(ink.width(), img[0].width() * 3 / 4);
}

}  // namespace
