// The paged chart printed through the print dialog: five bars a page, the label following
// the navigator, the dialog offering the chart's pages, and a range printing only those.
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>

#include "Dialogs_Print.h"
#include "JovEdiGene.h"
#include "JovNavigator.h"
#include "PrintPageTest.h"
#include "Series.h"

namespace {

class Print_PagesPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Multiple Pages")));
    Nav = Control<TChartPageNavigator>("ChartPageNavigator1");
    ASSERT_NE(Nav, nullptr);
  }
  void TearDown() override {
    ModalDialogHook = nullptr;
    PageTest::TearDown();
  }
  // Answers the print dialog as a user does: the range typed (From 0: all pages), then
  // Print, or Cancel. What the dialog offered is kept.
  void Answer(int From, int To, bool Accept = true) {
    ModalDialogHook = [this, From, To, Accept](QDialog* D) {
      auto* p = qobject_cast<QPrintDialog*>(D);
      EXPECT_NE(p, nullptr);
      if (!p) return int(QDialog::Rejected);
      ++Seen;
      OfferedFrom = p->fromPage();
      OfferedTo = p->toPage();
      OfferedMin = p->minPage();
      OfferedMax = p->maxPage();
      OffersRange = p->testOption(QAbstractPrintDialog::PrintPageRange);
      D->show();
      if (From > 0) {
        auto* range = D->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* from = D->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = D->findChild<QSpinBox*>(QStringLiteral("to"));
        EXPECT_TRUE(range && from && to);
        if (!range || !from || !to) return int(QDialog::Rejected);
        Click(range);
        for (auto [box, value] : {std::pair{to, To}, std::pair{from, From}}) {
          box->setFocus();
          box->selectAll();
          QTest::keyClicks(box, QString::number(value));
          QTest::keyClick(box, Qt::Key_Tab);
        }
      }
      auto* buttons = D->findChild<QDialogButtonBox*>();
      EXPECT_NE(buttons, nullptr);
      if (!buttons) return int(QDialog::Rejected);
      Click(buttons->button(Accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel));
      return D->result();
    };
  }
  // The pages printed, read back; the file is then removed, so that the next print does
  // not stop at the dialog's question whether to overwrite it.
  std::vector<QImage> Printed(int* Pages) {
    PdfPageSize(Pdf.FileName(), Pages);
    std::vector<QImage> pages = RenderPdf(Pdf.FileName(), 30, Pdf.Dir.filePath(QStringLiteral("p%1").arg(++Runs)));
    QFile::remove(Pdf.FileName());
    return pages;
  }
  TChartPageNavigator* Nav = nullptr;
  PrinterToPdf Pdf;
  int Seen = 0, Runs = 0;
  int OfferedFrom = 0, OfferedTo = 0, OfferedMin = 0, OfferedMax = 0;
  bool OffersRange = false;
};

TEST_F(Print_PagesPage, TheLabelFollowsTheNavigator) {
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 20);
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(Page->Chart1->MaxPointsPerPage(), 5);
  auto* label = Control<QLabel>("Label2");
  EXPECT_EQ(label->text(), "1 of 4");
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Page:");
  Click(Nav->Buttons[nbNext]);
  EXPECT_EQ(label->text(), "2 of 4");
  Click(Nav->Buttons[nbLast]);
  EXPECT_EQ(label->text(), "4 of 4");
  Click(Nav->Buttons[nbPrior]);
  EXPECT_EQ(label->text(), "3 of 4");
  Click(Nav->Buttons[nbFirst]);
  EXPECT_EQ(label->text(), "1 of 4");
}

TEST_F(Print_PagesPage, TheDialogOffersThePagesAndCancelPrintsNothing) {
  Answer(0, 0, false);
  Click(Control<QPushButton>("Button1"));
  EXPECT_EQ(Seen, 1);
  EXPECT_EQ(OfferedFrom, 1);
  EXPECT_EQ(OfferedTo, 4);
  EXPECT_EQ(OfferedMin, 1);
  EXPECT_EQ(OfferedMax, 4);
  EXPECT_TRUE(OffersRange);
  EXPECT_FALSE(QFile::exists(Pdf.FileName()));
}

// All four pages print, one a sheet; the range 2 to 3 prints those two pages alone, the
// same sheets as pages 2 and 3 of the whole.
TEST_F(Print_PagesPage, ARangePrintsOnlyThosePages) {
  if (!HavePoppler()) GTEST_SKIP() << "no poppler";
  Answer(0, 0);
  Click(Control<QPushButton>("Button1"));
  int pages = 0;
  const std::vector<QImage> all = Printed(&pages);
  EXPECT_EQ(pages, 4);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_NE(all[0], all[1]);
  Answer(2, 3);
  Click(Control<QPushButton>("Button1"));
  const std::vector<QImage> range = Printed(&pages);
  EXPECT_EQ(pages, 2);
  ASSERT_EQ(range.size(), 2u);
  EXPECT_EQ(range[0], all[1]);
  EXPECT_EQ(range[1], all[2]);
  EXPECT_EQ(Seen, 2);
  // The chart stays on its page.
  EXPECT_EQ(Page->Chart1->Page(), 1);
  EXPECT_EQ(Control<QLabel>("Label2")->text(), "1 of 4");
}

}  // namespace
