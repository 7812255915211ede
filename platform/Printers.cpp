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
    if (!FOutputFileName.isEmpty()) QFile::remove(FOutputFileName);
  }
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
    QFile Probe(FOutputFileName);
    if (!Probe.open(QIODevice::WriteOnly))
      throw EFCreateError(
          QStringLiteral("Cannot create file \"%1\". %2").arg(FOutputFileName, Probe.errorString()));
  }
  FPrinter->setDocName(FTitle);
  FPainter = std::make_unique<QPainter>();
  if (!FPainter->begin(FPrinter.get())) {
    FPainter.reset();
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
}

void TPrinter::Abort() {
  CheckPrinting();
  FCanvas->SetDevice(nullptr);
  FPage.reset();
  FPrinter->abort();
  if (FPainter->isActive()) FPainter->end();
  FPainter.reset();
  if (!FOutputFileName.isEmpty()) QFile::remove(FOutputFileName);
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
