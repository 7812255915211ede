// The printer: a two-page document printed to PDF and read back by a real PDF renderer,
// text scaled to the printer's resolution, the file printer that asks for its file, the
// errors of calls out of order, and an aborted job.
#include "Printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSizeF>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "SizeLimit.h"
#include "Forms.h"
#include "TestUtil.h"

namespace {

// A pixel of the rendered page at a point of the printer's canvas.
QRgb PagePixel(const QImage& Page, TPrinter& P, int X, int Y, int RenderDpi) {
  // Canvas coordinates start at the corner of the printable area, but the rendered page shows the
  // whole sheet, so the margin is added before scaling. With a margin of 60 at 300 per inch, x =
  // 600 rendered at 50 per inch is (60 + 600) x 50 / 300 = 110. Multiplying before dividing
  // matters, as 50 / 300 is 0 in integers.
  const int Dpi = P.PixelsPerInchX();
  const QPoint Origin = P.Handle()->pageLayout().paintRectPixels(Dpi).topLeft();
  return Page.pixel((Origin.x() + X) * RenderDpi / Dpi, (Origin.y() + Y) * RenderDpi / Dpi);
}

// Each channel may be off by up to 39, which leaves room for the renderer's rounding and smoothing
// but keeps the pure colours and white well apart.
bool IsColor(QRgb C, int R, int G, int B) {
  return std::abs(qRed(C) - R) < 40 && std::abs(qGreen(C) - G) < 40 && std::abs(qBlue(C) - B) < 40;
}

class PrintersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running at all, in every test of this fixture.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
      GTEST_SKIP() << "pdftoppm is not installed";
    Printer.SetOutputFileName(Dir.filePath("out.pdf"));
    Printer.SetResolution(300);
  }
  // Dir is declared before Printer and so destroyed after it: the folder is still there while the
  // printer is taken down.
  QTemporaryDir Dir;
  // Inside the fixture this member hides the global function Printer(); GlobalPrinter is a plain
  // TEST and reaches the function.
  TPrinter Printer;
};

}  // namespace

TEST_F(PrintersTest, TwoPagesToPdf) {
  Printer.SetTitle(QStringLiteral("Two pages"));
  Printer.BeginDoc();
  EXPECT_TRUE(Printer.Printing());
  EXPECT_EQ(Printer.PageNumber(), 1);
  const int W = Printer.PageWidth(), H = Printer.PageHeight();
  EXPECT_EQ(Printer.PixelsPerInchX(), 300);
  // A4 or Letter paper at 300 per inch, less the margins.
  EXPECT_GT(W, 2000);
  EXPECT_GT(H, 2800);
  // The same canvas pointer is used for both pages, so it has to stay valid across NewPage.
  TCanvas* C = Printer.Canvas();
  C->Pen()->SetStyle(psClear);
  C->Brush()->SetColor(clRed);
  C->Rectangle(W / 10, H / 10, W / 2, H / 3);
  Printer.NewPage();
  EXPECT_EQ(Printer.PageNumber(), 2);
  // Pen and brush are set again for the new page, so the test does not depend on whether NewPage
  // keeps them.
  C->Pen()->SetStyle(psClear);
  C->Brush()->SetColor(clBlue);
  C->Rectangle(W / 2, H / 2, W * 9 / 10, H * 9 / 10);
  Printer.EndDoc();
  EXPECT_FALSE(Printer.Printing());
  EXPECT_FALSE(Printer.Aborted());

  // At 50 per inch six printer pixels become one, so the point 20 pixels left of the red
  // rectangle, checked last, is still about three rendered pixels away from its edge.
  const std::vector<QImage> Pages = RenderPdf(Dir.filePath("out.pdf"), 50, Dir.filePath("page"));
  ASSERT_EQ(Pages.size(), 2u);
  // A and B are the centres of the two rectangles. With W = 2400, A is at x = (240 + 1200) / 2 =
  // 720 and B at (1200 + 2160) / 2 = 1680. Each is also checked on the other page, where it must
  // be white; that shows the pages are kept apart and come in order.
  const QPoint A((W / 10 + W / 2) / 2, (H / 10 + H / 3) / 2);
  const QPoint B((W / 2 + W * 9 / 10) / 2, (H / 2 + H * 9 / 10) / 2);
  EXPECT_TRUE(IsColor(PagePixel(Pages[0], Printer, A.x(), A.y(), 50), 255, 0, 0));
  EXPECT_TRUE(IsColor(PagePixel(Pages[0], Printer, B.x(), B.y(), 50), 255, 255, 255));
  EXPECT_TRUE(IsColor(PagePixel(Pages[1], Printer, B.x(), B.y(), 50), 0, 0, 255));
  EXPECT_TRUE(IsColor(PagePixel(Pages[1], Printer, A.x(), A.y(), 50), 255, 255, 255));
  // Just outside the first rectangle the page stays white.
  EXPECT_TRUE(IsColor(PagePixel(Pages[0], Printer, W / 10 - 20, A.y(), 50), 255, 255, 255));
}

TEST_F(PrintersTest, FontSizesFollowThePrinterResolution) {
  Printer.BeginDoc();
  TCanvas* C = Printer.Canvas();
  EXPECT_EQ(C->Font()->PixelsPerInch(), 300);
  C->Font()->SetName(QStringLiteral("Arial"));
  // 36 points at 300 per inch are 36 x 300 / 72 = 150 printer pixels, or 36 in the rendering. At a
  // screen's 96 per inch the font would be 48 printer pixels, and its capitals about 8 rendered
  // pixels tall, far outside the tolerance below.
  C->Font()->SetSize(36);
  C->Font()->SetColor(clBlack);
  C->SetBackgroundMode(TRANSPARENT);
  // The letter H has a flat top and bottom and nothing below the baseline, so the dark rows
  // measure the capital height alone.
  C->TextOut(300, 300, QStringLiteral("HHHH"));
  Printer.EndDoc();
  const std::vector<QImage> Pages = RenderPdf(Dir.filePath("out.pdf"), 72, Dir.filePath("page"));
  ASSERT_EQ(Pages.size(), 1u);
  // At 72 per inch a 36-point capital H is about 26 pixels tall.
  int Top = -1, Bottom = -1;
  const QImage& P = Pages[0];
  for (int Y = 0; Y < P.height(); ++Y)
    for (int X = 0; X < P.width(); ++X)
      if (qGray(P.pixel(X, Y)) < 100) {
        // Rows are scanned from the top, so the first dark one stays in Top while Bottom moves on
        // to the last. The limit of 100 leaves out pale smoothed edges.
        if (Top < 0) Top = Y;
        Bottom = Y;
      }
  ASSERT_GE(Top, 0) << "no text printed";
  EXPECT_NEAR(Bottom - Top + 1, 26, 4);
}

TEST_F(PrintersTest, CallsOutOfOrder) {
  struct Case {
    const char* Name;
    std::function<void(TPrinter&)> Call;
    const char* Message;
  };
  const std::vector<Case> Cases = {
      {"NewPage", [](TPrinter& P) { P.NewPage(); }, "Printer is not currently printing"},
      {"EndDoc", [](TPrinter& P) { P.EndDoc(); }, "Printer is not currently printing"},
      {"Abort", [](TPrinter& P) { P.Abort(); }, "Printer is not currently printing"},
      {"PrinterIndex", [](TPrinter& P) { P.SetPrinterIndex(1000); }, "Printer index out of range"},
  };
  // All cases share one printer with no job running, so a refused call must leave it as it was for
  // the next one, and for the BeginDoc that follows.
  for (const Case& K : Cases) {
    try {
      K.Call(Printer);
      ADD_FAILURE() << K.Name << " did not raise";
    } catch (const EPrinter& E) {
      EXPECT_EQ(E.Message(), QString::fromLatin1(K.Message)) << K.Name;
    }
  }
  Printer.BeginDoc();
  // During a job neither a second start nor a new output file is accepted. Both refusals leave the
  // running job alone, and EndDoc can still finish it.
  EXPECT_THROW(Printer.BeginDoc(), EPrinter);
  EXPECT_THROW(Printer.SetOutputFileName(QString()), EPrinter);
  Printer.EndDoc();
}

TEST_F(PrintersTest, AbortDropsTheDocument) {
  Printer.BeginDoc();
  Printer.Canvas()->Rectangle(10, 10, 100, 100);
  Printer.Abort();
  EXPECT_FALSE(Printer.Printing());
  // Aborted keeps its value after the job is over, so a caller can ask later how it ended; the
  // next BeginDoc clears it.
  EXPECT_TRUE(Printer.Aborted());
  EXPECT_FALSE(QFile::exists(Dir.filePath("out.pdf")));
  // The printer can print again afterwards.
  Printer.BeginDoc();
  EXPECT_FALSE(Printer.Aborted());
  Printer.EndDoc();
  EXPECT_TRUE(QFile::exists(Dir.filePath("out.pdf")));
}

TEST_F(PrintersTest, AnOldFileStaysUntilTheDocumentIsWhole) {
  const QString Path = Dir.filePath("out.pdf");
  const QByteArray Old(71, 'o');
  ASSERT_TRUE(WriteTestFile(Path, Old));
  // Opens the file anew on each call, so it shows what is on disk at that moment. A missing file
  // gives no bytes, which differs from Old as well.
  auto Contents = [&] {
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
  };
  Printer.BeginDoc();
  Printer.Canvas()->Rectangle(10, 10, 100, 100);
  EXPECT_EQ(Contents(), Old) << "printing goes beside the file";
  Printer.Abort();
  EXPECT_EQ(Contents(), Old);

  // a document cut short by a file size limit is reported and replaces nothing
  const TLimitedSave R = SaveWithFileSizeLimit(200, [&] {
    Printer.BeginDoc();
    Printer.Canvas()->Rectangle(10, 10, 100, 100);
    Printer.EndDoc();
  });
  ASSERT_TRUE(R.Ran);
  EXPECT_TRUE(R.Raised);
  EXPECT_TRUE(R.Message.startsWith(QStringLiteral("Cannot create file \"") + Path)) << R.Message;
  EXPECT_EQ(Contents(), Old);

  Printer.BeginDoc();
  Printer.Canvas()->Rectangle(10, 10, 100, 100);
  Printer.EndDoc();
  EXPECT_TRUE(Contents().startsWith("%PDF"));
  // Hidden files are listed too, so a partial file left beside the target by the aborted or the
  // failed job would show up here.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
}

// Answers the save dialog the file printer asks with: the file Path, or a refusal when
// Path is empty.
class AnswerFileDialog {
 public:
  explicit AnswerFileDialog(const QString& Path) {
    ModalDialogHook = [this, Path](QDialog* Dialog) {
      auto* F = qobject_cast<QFileDialog*>(Dialog);
      // Any other dialog is turned down and not counted, so Asked counts file dialogs alone.
      if (!F) return int(QDialog::Rejected);
      ++Asked;
      Title = F->windowTitle();
      // value(0) gives an empty string when nothing is selected. Title and Proposed are noted
      // before the answer, so they are filled on a refusal too.
      Proposed = F->selectedFiles().value(0);
      if (Path.isEmpty()) return int(QDialog::Rejected);
      F->selectFile(Path);
      return int(QDialog::Accepted);
    };
  }
  ~AnswerFileDialog() { ModalDialogHook = nullptr; }
  int Asked = 0;
  QString Title;
  QString Proposed;
};

TEST(Printers, TheFilePrinterIsListedLastAndIsTheDefaultWithoutAPrinter) {
  TPrinter P;
  TStrings* Names = P.Printers();
  ASSERT_GE(Names->Count(), 1);
  EXPECT_EQ(Names->Strings(Names->Count() - 1), QStringLiteral("Print to File (PDF)"));
  EXPECT_EQ(TPrinter::FilePrinterName(), QStringLiteral("Print to File (PDF)"));
  // What follows holds only on a machine without a default printer. The checks above have already
  // run by then and count on every machine.
  if (!QPrinterInfo::defaultPrinterName().isEmpty()) GTEST_SKIP() << "a default printer is installed";
  EXPECT_EQ(Names->Count(), 1);
  EXPECT_EQ(P.PrinterIndex(), 0);
  EXPECT_TRUE(P.IsFilePrinter());
  // The page is the PDF page: a sheet of paper at the printer's resolution, not an error.
  P.SetResolution(72);
  EXPECT_GT(P.PageWidth(), 500);
  EXPECT_GT(P.PageHeight(), P.PageWidth());
  EXPECT_EQ(P.PixelsPerInchX(), 72);
  P.SetOrientation(poLandscape);
  EXPECT_GT(P.PageWidth(), P.PageHeight());
  // The last valid index is Count - 1, so Count is the first one too high.
  EXPECT_THROW(P.SetPrinterIndex(Names->Count()), EPrinter);
  EXPECT_THROW(P.SetPrinterIndex(-2), EPrinter);
}

TEST(Printers, TheFilePrinterAsksForItsFileAndWritesThePdfThere) {
  QTemporaryDir Dir;
  TPrinter P;
  // The file printer is the last in the list, so this finds it whether or not real printers are
  // installed.
  P.SetPrinterIndex(P.Printers()->Count() - 1);
  ASSERT_TRUE(P.IsFilePrinter());
  P.SetResolution(72);
  P.SetOrientation(poLandscape);
  P.SetTitle(QStringLiteral("Sales/2026"));
  const QString File = Dir.filePath(QStringLiteral("sales.pdf"));
  {
    // Must exist before BeginDoc, because that call, not EndDoc, puts the question.
    AnswerFileDialog Answer(File);
    P.BeginDoc();
    EXPECT_EQ(Answer.Asked, 1);
    EXPECT_EQ(Answer.Title, QStringLiteral("Print to File"));
    // The title proposes the name, with no folder separator left in it.
    EXPECT_EQ(QFileInfo(Answer.Proposed).fileName(), QStringLiteral("Sales_2026.pdf"));
    P.Canvas()->TextOut(100, 100, QStringLiteral("Landscape sheet"));
    P.EndDoc();
  }
  // The size is read back from the finished PDF, so it shows that the orientation reached the file
  // and not just the printer's own numbers.
  const QSizeF Size = PdfPageSize(File);
  ASSERT_TRUE(Size.isValid()) << "pdfinfo cannot read the file";
  EXPECT_GT(Size.width(), Size.height());
  // A4 (842 x 595) or Letter (792 x 612) turned on its side.
  EXPECT_TRUE(qAbs(Size.width() - 842) < 2 || qAbs(Size.width() - 792) < 2) << Size.width();
  QProcess Text;
  Text.start(QStringLiteral("pdftotext"), {File, QStringLiteral("-")});
  ASSERT_TRUE(Text.waitForFinished(60000));
  EXPECT_TRUE(QString::fromUtf8(Text.readAllStandardOutput()).contains(QStringLiteral("Landscape sheet")));

  // The next job asks again; a refusal starts nothing and writes nothing.
  QFile::remove(File);
  {
    AnswerFileDialog Refuse{QString()};
    // A refusal is raised as EAbort and not as EPrinter, so callers can tell a user who changed
    // their mind from a real error.
    EXPECT_THROW(P.BeginDoc(), EAbort);
    EXPECT_EQ(Refuse.Asked, 1);
  }
  EXPECT_FALSE(P.Printing());
  EXPECT_FALSE(QFile::exists(File));

  // An aborted job leaves no file behind.
  {
    AnswerFileDialog Answer(File);
    P.BeginDoc();
    P.Abort();
  }
  EXPECT_FALSE(QFile::exists(File));
}

TEST(Printers, AnOutputFileNameGoesBeforeTheFilePrintersQuestion) {
  QTemporaryDir Dir;
  TPrinter P;
  P.SetPrinterIndex(P.Printers()->Count() - 1);
  P.SetOutputFileName(Dir.filePath(QStringLiteral("set.pdf")));
  AnswerFileDialog Answer(Dir.filePath(QStringLiteral("asked.pdf")));
  P.BeginDoc();
  P.EndDoc();
  // The hook was ready to answer with another name, so a count of 0 shows that no question was
  // put, and the two checks below show which name was used.
  EXPECT_EQ(Answer.Asked, 0);
  EXPECT_TRUE(QFile::exists(Dir.filePath(QStringLiteral("set.pdf"))));
  EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("asked.pdf"))));
}

TEST(Printers, AFileThatCannotBeMadeIsReportedAndNoJobStarts) {
  QTemporaryDir Dir;
  TPrinter P;
  P.SetPrinterIndex(P.Printers()->Count() - 1);
  // The folders in this path do not exist, so the file cannot be created although the dialog was
  // accepted.
  AnswerFileDialog Answer(Dir.filePath(QStringLiteral("no/such/folder/out.pdf")));
  // The failure comes from BeginDoc, before anything is drawn, and has the type of a file error.
  // Printing must be false afterwards, so no EndDoc or Abort is owed.
  EXPECT_THROW(P.BeginDoc(), EFCreateError);
  EXPECT_FALSE(P.Printing());
}

TEST(Printers, GlobalPrinter) {
  TPrinter* First = Printer();
  EXPECT_EQ(Printer(), First);
  auto* Mine = new TPrinter();
  // SetPrinter returns the printer it replaces and does not delete it: First is used again below.
  EXPECT_EQ(SetPrinter(Mine), First);
  EXPECT_EQ(Printer(), Mine);
  EXPECT_EQ(SetPrinter(First), Mine);
  // Mine may be deleted only now that First is back in place; deleted earlier, it would leave the
  // global printer pointing at a dead object. First is not deleted, as it is the global printer
  // again.
  delete Mine;
}
