// The print preview dialog page: the previewer opens its dialog on the chart, titled as
// the page sets it, and the dialog prints the chart.
#include <QPushButton>

#include "JovEdit.h"
#include "JovPrevi.h"
#include "PrintPageTest.h"
#include "Series.h"

namespace {

class Print_PreviewDialogPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Preview Dialog")));
  }
  void TearDown() override {
    ModalDialogHook = nullptr;
    PageTest::TearDown();
  }
  PrinterToPdf Pdf;
};

TEST_F(Print_PreviewDialogPage, OpensWithSixCylinderBars) {
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 6);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(s->BarStyle(), bsCilinder);
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 20);
  EXPECT_EQ(Page->Chart1->PrintMargins(), TRect(15, 30, 15, 30));
  auto* previewer = Component<TChartPreviewer>("ChartPreviewer1");
  ASSERT_NE(previewer, nullptr);
  EXPECT_EQ(previewer->Chart(), Page->Chart1);
}

// The button opens the dialog on the chart with the page's title; its Print button prints
// the chart on one sheet.
TEST_F(Print_PreviewDialogPage, TheButtonOpensTheDialogWhichPrintsTheChart) {
  int seen = 0;
  QString title;
  TCustomJovPanel* shown = nullptr;
  ModalDialogHook = [&](QDialog* D) {
    ++seen;
    auto* f = D->findChild<TChartPreview*>();
    EXPECT_NE(f, nullptr);
    if (!f) return int(QDialog::Rejected);
    D->show();
    title = D->windowTitle();
    shown = f->GetPreviewPanel()->Panel();
    Click(f->BPrint);
    Click(f->BClose);
    return D->result();
  };
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Print Preview...");
  Click(button);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(title, "This is the Chart Preview dialog.");
  EXPECT_EQ(shown, Page->Chart1);
  if (!HavePoppler()) GTEST_SKIP() << "no poppler";
  int pages = 0;
  EXPECT_TRUE(PdfPageSize(Pdf.FileName(), &pages).isValid());
  EXPECT_EQ(pages, 1);
  const std::vector<QImage> img = RenderPdf(Pdf.FileName(), 30, Pdf.Dir.filePath(QStringLiteral("p")));
  ASSERT_EQ(img.size(), 1u);
  EXPECT_FALSE(InkBox(img[0], img[0].rect()).isEmpty());
}

}  // namespace
