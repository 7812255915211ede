// The printer: a two-page document printed to PDF and read back by a real PDF renderer,
// text scaled to the printer's resolution, the errors of a missing printer and of calls
// out of order, and an aborted job.
#include "Printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "SizeLimit.h"
#include "TestUtil.h"

namespace {

// A pixel of the rendered page at a point of the printer's canvas.
QRgb PagePixel(const QImage& Page, TPrinter& P, int X, int Y, int RenderDpi) {
  const int Dpi = P.PixelsPerInchX();
  const QPoint Origin = P.Handle()->pageLayout().paintRectPixels(Dpi).topLeft();
  return Page.pixel((Origin.x() + X) * RenderDpi / Dpi, (Origin.y() + Y) * RenderDpi / Dpi);
}

bool IsColor(QRgb C, int R, int G, int B) {
  return std::abs(qRed(C) - R) < 40 && std::abs(qGreen(C) - G) < 40 && std::abs(qBlue(C) - B) < 40;
}

class PrintersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
      GTEST_SKIP() << "pdftoppm is not installed";
    Printer.SetOutputFileName(Dir.filePath("out.pdf"));
    Printer.SetResolution(300);
  }
  QTemporaryDir Dir;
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
  TCanvas* C = Printer.Canvas();
  C->Pen()->SetStyle(psClear);
  C->Brush()->SetColor(clRed);
  C->Rectangle(W / 10, H / 10, W / 2, H / 3);
  Printer.NewPage();
  EXPECT_EQ(Printer.PageNumber(), 2);
  C->Pen()->SetStyle(psClear);
  C->Brush()->SetColor(clBlue);
  C->Rectangle(W / 2, H / 2, W * 9 / 10, H * 9 / 10);
  Printer.EndDoc();
  EXPECT_FALSE(Printer.Printing());
  EXPECT_FALSE(Printer.Aborted());

  const std::vector<QImage> Pages = RenderPdf(Dir.filePath("out.pdf"), 50, Dir.filePath("page"));
  ASSERT_EQ(Pages.size(), 2u);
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
  C->Font()->SetSize(36);
  C->Font()->SetColor(clBlack);
  C->SetBackgroundMode(TRANSPARENT);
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
  for (const Case& K : Cases) {
    try {
      K.Call(Printer);
      ADD_FAILURE() << K.Name << " did not raise";
    } catch (const EPrinter& E) {
      EXPECT_EQ(E.Message(), QString::fromLatin1(K.Message)) << K.Name;
    }
  }
  Printer.BeginDoc();
  EXPECT_THROW(Printer.BeginDoc(), EPrinter);
  EXPECT_THROW(Printer.SetOutputFileName(QString()), EPrinter);
  Printer.EndDoc();
}

TEST_F(PrintersTest, AbortDropsTheDocument) {
  Printer.BeginDoc();
  Printer.Canvas()->Rectangle(10, 10, 100, 100);
  Printer.Abort();
  EXPECT_FALSE(Printer.Printing());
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
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
}

TEST(Printers, NoPrinterAndNoFile) {
  if (!QPrinterInfo::defaultPrinterName().isEmpty()) GTEST_SKIP() << "a default printer is installed";
  TPrinter P;
  const QString Msg = QStringLiteral("There is no default printer currently selected");
  const std::vector<std::pair<const char*, std::function<void()>>> Calls = {
      {"BeginDoc", [&] { P.BeginDoc(); }},
      {"PageWidth", [&] { P.PageWidth(); }},
      {"PageHeight", [&] { P.PageHeight(); }},
      {"PixelsPerInchX", [&] { P.PixelsPerInchX(); }},
  };
  for (const auto& [Name, Call] : Calls) {
    try {
      Call();
      ADD_FAILURE() << Name << " did not raise";
    } catch (const EPrinter& E) {
      EXPECT_EQ(E.Message(), Msg) << Name;
    }
  }
  EXPECT_FALSE(P.Printing());
  EXPECT_EQ(P.PrinterIndex(), -1);
}

TEST(Printers, GlobalPrinter) {
  TPrinter* First = Printer();
  EXPECT_EQ(Printer(), First);
  auto* Mine = new TPrinter();
  EXPECT_EQ(SetPrinter(Mine), First);
  EXPECT_EQ(Printer(), Mine);
  EXPECT_EQ(SetPrinter(First), Mine);
  delete Mine;
}
