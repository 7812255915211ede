// Two charts on one sheet: each placed by its own print margins, the boxes choosing which
// the paper shows, the combo box turning the paper, and both printed on one page.
#include <QCheckBox>
#include <QComboBox>

#include "PrintPageTest.h"
#include "Series.h"

namespace {

// The fixture opens the page and looks up the preview and its two charts; the tests then judge the
// layout by where ink falls on the paper. They cover the page as created, the check boxes that add
// and remove charts, the combo that turns the paper, and the printed sheet read back from a PDF.
// PaperInk is the shared measure, and it also repaints the preview, so some tests call it only for
// that before they read the paper or print.
class PrintPreview_MultiPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Multiple Charts")));
    Preview = Component<TJovPreviewPanel>("JovPreviewPanel1");
    First = Component<TChart>("FirstChart");
    Second = Component<TChart>("SecondChart");
    // A failed assertion in SetUp keeps the test body from running, so the tests use these
    // pointers without checking them.
    ASSERT_TRUE(Preview && First && Second);
  }
  // The ink on the paper, inside its border.
  QRect PaperInk() {
    const QImage img = PreviewPixels(Preview);
    const TRect p = Preview->PaperRect();
    // Two pixels are left out on each side, hence four off the width and the height; otherwise the
    // paper's own border would count as ink.
    return InkBox(img, QRect(p.Left + 2, p.Top + 2, p.Width() - 4, p.Height() - 4));
  }
  TJovPreviewPanel* Preview = nullptr;
  TChart* First = nullptr;
  TChart* Second = nullptr;
};

TEST_F(PrintPreview_MultiPage, OpensWithBothChartsOnLandscapePaper) {
  EXPECT_EQ(Preview->Panels()->Count(), 2);
  EXPECT_EQ(Preview->Panels()->Items(0), First);
  EXPECT_EQ(Preview->Panels()->Items(1), Second);
  // The margins are percentages in the order left, top, right, bottom. The first chart thus spans
  // 2% to 40% of the paper both ways, and the second 60% to 98%.
  EXPECT_EQ(First->PrintMargins(), TRect(2, 2, 60, 60));
  EXPECT_EQ(Second->PrintMargins(), TRect(60, 60, 2, 2));
  EXPECT_FALSE(First->PrintProportional());
  EXPECT_FALSE(Second->PrintProportional());
  EXPECT_EQ(Component<TLineSeries>("Series1")->Count(), 8);
  auto* s2 = Component<TPointSeries>("Series2");
  EXPECT_EQ(s2->Count(), 8);
  EXPECT_EQ(s2->VertAxis(), aRightAxis);
  EXPECT_EQ(s2->Pointer()->Style(), psRectangle);
  EXPECT_EQ(Second->Widget()->height(), 126);
  EXPECT_EQ(Page->Chart1->Widget()->width(), 193);
  EXPECT_FALSE(Preview->Margins()->Visible());
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentIndex(), 0);
  const QRect ink = PaperInk();
  const TRect p = Preview->PaperRect();
  EXPECT_GT(p.Width(), p.Height());
  // From the top-left 2% to the bottom-right 2%.
  EXPECT_LT(ink.left(), p.Left + p.Width() / 10);
  EXPECT_LT(ink.top(), p.Top + p.Height() / 10);
  EXPECT_GT(ink.right(), p.Right - p.Width() / 10);
  EXPECT_GT(ink.bottom(), p.Bottom - p.Height() / 10);
}

TEST_F(PrintPreview_MultiPage, TheBoxesChooseTheChartsOnThePaper) {
  auto* box1 = Control<QCheckBox>("CheckBox1");
  auto* box2 = Control<QCheckBox>("CheckBox2");
  Click(box1);
  EXPECT_EQ(Preview->Panels()->Count(), 1);
  // The list closes up: with the first chart gone, the second moves to index 0.
  EXPECT_EQ(Preview->Panels()->Items(0), Second);
  // Only the second chart: ink in the lower right part alone, from 60% of the paper on.
  QRect ink = PaperInk();
  const TRect p = Preview->PaperRect();
  ASSERT_FALSE(ink.isEmpty());
  // The chart begins at 60%; the bound of 58% leaves some slack for rounding and line widths. The
  // 42% used for the first chart does the same around its end at 40%.
  EXPECT_GE(ink.left(), p.Left + p.Width() * 58 / 100);
  EXPECT_GE(ink.top(), p.Top + p.Height() * 58 / 100);
  Click(box2);
  EXPECT_EQ(Preview->Panels()->Count(), 0);
  EXPECT_TRUE(PaperInk().isEmpty());
  Click(box1);
  EXPECT_EQ(Preview->Panels()->Count(), 1);
  EXPECT_EQ(Preview->Panels()->Items(0), First);
  ink = PaperInk();
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_LE(ink.right(), p.Left + p.Width() * 42 / 100);
  EXPECT_LE(ink.bottom(), p.Top + p.Height() * 42 / 100);
}

TEST_F(PrintPreview_MultiPage, PortraitTurnsThePaper) {
  auto* combo = Control<QComboBox>("ComboBox1");
  Choose(combo, 1);
  EXPECT_EQ(Preview->Orientation(), ppoPortrait);
  // Called for its repaint alone, so that the paper rectangle read next is the turned one.
  PaperInk();
  EXPECT_LT(Preview->PaperRect().Width(), Preview->PaperRect().Height());
  Choose(combo, 0);
  EXPECT_EQ(Preview->Orientation(), ppoLandscape);
}

// Both charts print on the one sheet, each in its corner.
TEST_F(PrintPreview_MultiPage, PrintsBothChartsOnOneSheet) {
  if (!HavePoppler()) GTEST_SKIP() << "no poppler";
  // Created before Print, since the sheet is read back from this object's file.
  PrinterToPdf pdf;
  PaperInk();
  Preview->Print();
  int pages = 0;
  const QSizeF size = PdfPageSize(pdf.FileName(), &pages);
  EXPECT_EQ(pages, 1);
  EXPECT_GT(size.width(), size.height());
  const std::vector<QImage> img = RenderPdf(pdf.FileName(), 30, pdf.Dir.filePath(QStringLiteral("p")));
  ASSERT_EQ(img.size(), 1u);
  const int w = img[0].width(), h = img[0].height();
  EXPECT_FALSE(InkBox(img[0], QRect(0, 0, w * 2 / 5, h * 2 / 5)).isEmpty());
  EXPECT_FALSE(InkBox(img[0], QRect(w * 3 / 5, h * 3 / 5, w * 2 / 5, h * 2 / 5)).isEmpty());
  // The gap between the charts must stay blank: on a sheet 350 pixels wide the strip covers
  // columns 157 to 191, between the first chart's end near 140 and the second's start near 210.
  EXPECT_TRUE(InkBox(img[0], QRect(w * 9 / 20, 0, w / 10, h * 2 / 5)).isEmpty());
}

}  // namespace
