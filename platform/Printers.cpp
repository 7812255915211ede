// The printer over QPrinter and the application's printer. Pages are recorded on a
// picture device of the page's size and resolution while the canvas draws, then played
// onto the one painter that holds the print job open from BeginDoc to EndDoc.
#include "Printers.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Metafile.h"

namespace {

const QString SNoDefaultPrinter = QStringLiteral("There is no default printer currently selected");
const QString SPrinting = QStringLiteral("Printing in progress");
const QString SNotPrinting = QStringLiteral("Printer is not currently printing");
const QString SPrinterIndexError = QStringLiteral("Printer index out of range");
const QString SInvalidPrinter = QStringLiteral("Printer selected is not valid");

TPrinter* GPrinter = nullptr;

}  // namespace

TPrinter::TPrinter(QObject* parent)
    : TObject(parent),
      FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      FCanvas(new TCanvas(this)),
      FPrinters(new TStringList(this)) {}

TPrinter::~TPrinter() {
  if (FPrinting) {
    // A job left open is abandoned rather than finished half-drawn.
    FCanvas->SetDevice(nullptr);
    FPage.reset();
    if (FPainter && FPainter->isActive()) FPainter->end();
    DropPartFile();
  }
}

void TPrinter::DropPartFile() {
  if (FPartFileName.isEmpty()) return;
  QFile::remove(FPartFileName);
  FPartFileName.clear();
  FPrinter->setOutputFileName(FOutputFileName);
}

bool TPrinter::HasDevice() const {
  return !FOutputFileName.isEmpty() || FPrinterIndex >= 0 || !QPrinterInfo::defaultPrinterName().isEmpty();
}

void TPrinter::CheckDevice() const {
  if (!HasDevice()) throw EPrinter(SNoDefaultPrinter);
}

void TPrinter::CheckPrinting() const {
  if (!FPrinting) throw EPrinter(SNotPrinting);
}

int TPrinter::PageWidth() const {
  CheckDevice();
  return FPrinter->width();
}

int TPrinter::PageHeight() const {
  CheckDevice();
  return FPrinter->height();
}

int TPrinter::PixelsPerInchX() const {
  CheckDevice();
  return FPrinter->logicalDpiX();
}

int TPrinter::PixelsPerInchY() const {
  CheckDevice();
  return FPrinter->logicalDpiY();
}

void TPrinter::SetResolution(int Dpi) {
  if (FPrinting) throw EPrinter(SPrinting);
  if (Dpi > 0) FPrinter->setResolution(Dpi);
}

TPrinterOrientation TPrinter::Orientation() const {
  return FPrinter->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation Value) {
  FPrinter->setPageOrientation(Value == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int TPrinter::Copies() const { return FPrinter->copyCount(); }

void TPrinter::SetCopies(int Value) {
  if (FPrinting) throw EPrinter(SPrinting);
  FPrinter->setCopyCount(std::max(1, Value));
}

TStrings* TPrinter::Printers() {
  FPrinters->Clear();
  FPrinters->AddStrings(QPrinterInfo::availablePrinterNames());
  return FPrinters;
}

int TPrinter::PrinterIndex() const {
  if (FPrinterIndex >= 0) return FPrinterIndex;
  const QString Default = QPrinterInfo::defaultPrinterName();
  return Default.isEmpty() ? -1 : int(QPrinterInfo::availablePrinterNames().indexOf(Default));
}

void TPrinter::SetPrinterIndex(int Value) {
  if (FPrinting) throw EPrinter(SPrinting);
  const QStringList Names = QPrinterInfo::availablePrinterNames();
  if (Value == -1) {
    FPrinter->setPrinterName(QPrinterInfo::defaultPrinterName());
  } else {
    if (Value < 0 || Value >= Names.size()) throw EPrinter(SPrinterIndexError);
    FPrinter->setPrinterName(Names.at(Value));
  }
  FPrinterIndex = Value;
  // Choosing a printer resets the output format; a file set stays the target.
  if (!FOutputFileName.isEmpty()) FPrinter->setOutputFileName(FOutputFileName);
}

void TPrinter::SetOutputFileName(const QString& Value) {
  if (FPrinting) throw EPrinter(SPrinting);
  FOutputFileName = Value;
  FPrinter->setOutputFileName(Value);
  if (!Value.isEmpty()) FPrinter->setOutputFormat(QPrinter::PdfFormat);
}

void TPrinter::BeginDoc() {
  if (FPrinting) throw EPrinter(SPrinting);
  CheckDevice();
  if (!FOutputFileName.isEmpty()) {
    // Printed beside the file and renamed over it when done: a job that fails or is
    // aborted leaves the old file.
    QTemporaryFile Part(FOutputFileName + QStringLiteral(".XXXXXX"));
    Part.setAutoRemove(false);
    if (!Part.open())
      throw EFCreateError(
          QStringLiteral("Cannot create file \"%1\". %2").arg(FOutputFileName, Part.errorString()));
    FPartFileName = Part.fileName();
    Part.setPermissions(QFile::exists(FOutputFileName)
                            ? QFile::permissions(FOutputFileName)
                            : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    Part.close();
    FPrinter->setOutputFileName(FPartFileName);
  }
  FPrinter->setDocName(FTitle);
  FPainter = std::make_unique<QPainter>();
  if (!FPainter->begin(FPrinter.get())) {
    FPainter.reset();
    DropPartFile();
    throw EPrinter(SInvalidPrinter);
  }
  FPrinting = true;
  FAborted = false;
  FPageNumber = 1;
  FCanvas->Font()->SetPixelsPerInch(FPrinter->logicalDpiY());
  StartPage();
}

void TPrinter::StartPage() {
  FPage = std::make_unique<TMetafileRecorder>(QSize(FPrinter->width(), FPrinter->height()),
                                              FPrinter->logicalDpiY(), false);
  FCanvas->SetDevice(FPage.get());
}

void TPrinter::FlushPage() {
  FCanvas->SetDevice(nullptr);
  if (!FPage) return;
  FPage->Finish();
  TMetafileRecorder::Play(FPainter.get(), *FPage->Picture());
  FPage.reset();
}

void TPrinter::NewPage() {
  CheckPrinting();
  FlushPage();
  FPrinter->newPage();
  ++FPageNumber;
  StartPage();
}

void TPrinter::EndDoc() {
  CheckPrinting();
  FlushPage();
  FPainter->end();
  FPainter.reset();
  FPrinting = false;
  FAborted = false;
  FPageNumber = 0;
  if (!FPartFileName.isEmpty()) {
    // The PDF writer reports no failed write: a document without its end marker is
    // one cut short (a full disk), which must not replace the file.
    QFile Part(FPartFileName);
    const bool Whole = Part.open(QIODevice::ReadOnly) && Part.size() > 0 &&
                       Part.seek(qMax<qint64>(0, Part.size() - 32)) && Part.readAll().contains("%%EOF");
    Part.close();
    if (!Whole) {
      DropPartFile();
      throw EFCreateError(
          QStringLiteral("Cannot create file \"%1\". The document could not be written").arg(FOutputFileName));
    }
    const QByteArray From = QFile::encodeName(FPartFileName);
    const QByteArray To = QFile::encodeName(FOutputFileName);
    if (std::rename(From.constData(), To.constData()) != 0) {
      const QString Reason = QString::fromLocal8Bit(std::strerror(errno));
      DropPartFile();
      throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(FOutputFileName, Reason));
    }
    FPartFileName.clear();
    FPrinter->setOutputFileName(FOutputFileName);
  }
}

void TPrinter::Abort() {
  CheckPrinting();
  FCanvas->SetDevice(nullptr);
  FPage.reset();
  FPrinter->abort();
  if (FPainter->isActive()) FPainter->end();
  FPainter.reset();
  DropPartFile();
  FPrinting = false;
  FAborted = true;
  FPageNumber = 0;
}

TPrinter* Printer() {
  if (!GPrinter) GPrinter = new TPrinter();
  return GPrinter;
}

TPrinter* SetPrinter(TPrinter* NewPrinter) {
  TPrinter* Old = GPrinter;
  GPrinter = NewPrinter;
  return Old;
}

void FinalizePrinters() {
  delete GPrinter;
  GPrinter = nullptr;
}
