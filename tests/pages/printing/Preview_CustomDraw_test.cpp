// The custom drawing page: the red text the after-draw event writes at the paper's top
// left corner, whatever the check box shows, also when the preview prints.
#include <QCheckBox>

#include "PrintPageTest.h"

namespace {

class Preview_CustomDrawPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Custom Drawing")));
    Preview = Component<TJovPreviewPanel>("JovPreviewPanel1");
    ASSERT_NE(Preview, nullptr);
  }
  // Red pixels in the band where the text stands: from 10 right of and 6 below the paper's
  // top-left corner, a 12-point line high.
  int RedInTextBand() {
    const QImage img = PreviewPixels(Preview);
    const TRect p = Preview->PaperRect();
    int red = 0;
    for (int y = p.Top + 6; y < p.Top + 6 + 20 && y < img.height(); ++y)
      for (int x = p.Left + 10; x < p.Left + 10 + 90 && x < img.width(); ++x) {
        const QRgb c = img.pixel(x, y);
        if (qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80) ++red;
      }
    return red;
  }
  // Red pixels left of or above the band: none should be there.
  int RedBeforeTheBand() {
    const QImage img = PreviewPixels(Preview);
    const TRect p = Preview->PaperRect();
    int red = 0;
    for (int y = p.Top + 1; y < p.Top + 26; ++y)
      for (int x = p.Left + 1; x < p.Left + 10; ++x) {
        const QRgb c = img.pixel(x, y);
        if (qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80) ++red;
      }
    return red;
  }
  TJovPreviewPanel* Preview = nullptr;
};

TEST_F(Preview_CustomDrawPage, OpensFromBothTrees) {
  EXPECT_EQ(Preview->Panel(), Page->Chart1);
  EXPECT_EQ(Page->Chart1->PrintMargins(), TRect(15, 33, 15, 33));
  EXPECT_EQ(Page->Chart1->SeriesCount(), 0);
  EXPECT_EQ(Preview->Widget()->width(), 193);
  EXPECT_GE(Preview->Widget()->geometry().right(), 192);
  EXPECT_LT(Preview->Widget()->x(), Page->Chart1->Widget()->x());
  ASSERT_TRUE(Open(QStringLiteral("Custom Drawing"), Main->TreeView1));
  EXPECT_EQ(QByteArray(Page->metaObject()->className()), "Pages::TPreviewCustomDraw");
}

TEST_F(Preview_CustomDrawPage, TheTextStandsOnThePaperWhateverTheBoxShows) {
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  EXPECT_GT(RedInTextBand(), 20);
  EXPECT_EQ(RedBeforeTheBand(), 0);
  Click(box);
  EXPECT_FALSE(box->isChecked());
  EXPECT_GT(RedInTextBand(), 20);
}

// Printing runs the after-draw event too. The handler draws on the preview's canvas, which
// draws only while the preview paints: the sheet holds the chart alone, and nothing fails.
TEST_F(Preview_CustomDrawPage, PrintsThroughThePreview) {
  if (!HavePoppler()) GTEST_SKIP() << "no poppler";
  PrinterToPdf pdf;
  PreviewPixels(Preview);
  Preview->Print();
  int pages = 0;
  EXPECT_TRUE(PdfPageSize(pdf.FileName(), &pages).isValid());
  EXPECT_EQ(pages, 1);
  const std::vector<QImage> img = RenderPdf(pdf.FileName(), 30, pdf.Dir.filePath(QStringLiteral("p")));
  ASSERT_EQ(img.size(), 1u);
  EXPECT_FALSE(InkBox(img[0], img[0].rect()).isEmpty());
  int red = 0;
  for (int y = 0; y < img[0].height(); ++y)
    for (int x = 0; x < img[0].width(); ++x) {
      const QRgb c = img[0].pixel(x, y);
      if (qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80) ++red;
    }
  EXPECT_EQ(red, 0);
}

}  // namespace
