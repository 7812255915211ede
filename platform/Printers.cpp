// The printer over QPrinter and the application's printer. Pages are recorded on a
// picture device of the page's size and resolution while the canvas draws, then played
// onto the one painter that holds the print job open from BeginDoc to EndDoc.
#include "Printers.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Dialogs.h"
#include "Metafile.h"

namespace {

const QString SPrinting = QStringLiteral("Printing in progress");
const QString SNotPrinting = QStringLiteral("Printer is not currently printing");
const QString SPrinterIndexError = QStringLiteral("Printer index out of range");
const QString SInvalidPrinter = QStringLiteral("Printer selected is not valid");

const QString SFilePrinter = QStringLiteral("Print to File (PDF)");
const QString SPrintToFile = QStringLiteral("Print to File");

TPrinter* GPrinter = nullptr;

QStringList InstalledPrinters() { return QPrinterInfo::availablePrinterNames(); }

// The file the file printer writes: asked with the save dialog, starting from the job's
// title in the documents folder.
bool AskPrintFileName(const QString& Title, QString& FileName) {
  QString base = Title.trimmed();
  for (QChar& c : base)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c < QLatin1Char(' ')) c = QLatin1Char('_');
  if (base.isEmpty()) base = QStringLiteral("Chart");
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  TSaveDialog Dialog(nullptr);
  Dialog.SetTitle(SPrintToFile);
  Dialog.SetFilter(QStringLiteral("PDF files (*.pdf)|*.pdf"));
  Dialog.SetDefaultExt(QStringLiteral("pdf"));
  Dialog.SetOptions(Dialog.Options() | ofOverwritePrompt);
  Dialog.SetFileName(QDir(folder).filePath(base + QStringLiteral(".pdf")));
  if (!Dialog.Execute()) return false;
  FileName = Dialog.FileName();
  return !FileName.isEmpty();
}

}  // namespace

TPrinter::TPrinter(QObject* parent)
    : TObject(parent),
      FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      FCanvas(new TCanvas(this)),
      FPrinters(new TStringList(this)) {
  // Without an installed printer the default printer is the file printer.
  if (QPrinterInfo::defaultPrinterName().isEmpty()) FPrinter->setOutputFormat(QPrinter::PdfFormat);
}

TPrinter::~TPrinter() {
  if (FPrinting) {
    // A job left open is abandoned rather than finished half-drawn.
    FCanvas->SetDevice(nullptr);
    FPage.reset();
    if (FPainter && FPainter->isActive()) FPainter->end();
    DropPartFile();
  }
}

// The job's file goes; the file it was to replace stays as it was.
void TPrinter::DropPartFile() {
  if (!FPartFileName.isEmpty()) QFile::remove(FPartFileName);
  FPartFileName.clear();
  EndJobFile();
}

void TPrinter::CheckPrinting() const {
  if (!FPrinting) throw EPrinter(SNotPrinting);
}

int TPrinter::PageWidth() const {
  return FPrinter->width();
}

int TPrinter::PageHeight() const {
  return FPrinter->height();
}

int TPrinter::PixelsPerInchX() const {
  return FPrinter->logicalDpiX();
}

int TPrinter::PixelsPerInchY() const {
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

QString TPrinter::FilePrinterName() { return SFilePrinter; }

TStrings* TPrinter::Printers() {
  FPrinters->Clear();
  FPrinters->AddStrings(InstalledPrinters());
  FPrinters->Add(SFilePrinter);
  return FPrinters;
}

int TPrinter::PrinterIndex() const {
  const QStringList Names = InstalledPrinters();
  // A printer removed since it was chosen leaves the file printer.
  if (FPrinterIndex >= 0) return std::min(FPrinterIndex, int(Names.size()));
  const int Default = int(Names.indexOf(QPrinterInfo::defaultPrinterName()));
  return Default >= 0 ? Default : int(Names.size());
}

bool TPrinter::IsFilePrinter() const { return PrinterIndex() == int(InstalledPrinters().size()); }

void TPrinter::SetPrinterIndex(int Value) {
  if (FPrinting) throw EPrinter(SPrinting);
  const QStringList Names = InstalledPrinters();
  if (Value < -1 || Value > Names.size()) throw EPrinter(SPrinterIndexError);
  const QString Default = QPrinterInfo::defaultPrinterName();
  if (Value == Names.size() || (Value == -1 && Default.isEmpty())) {
    // The page layout chosen so far stays with the file printer.
    const QPageLayout Layout = FPrinter->pageLayout();
    FPrinter->setOutputFormat(QPrinter::PdfFormat);
    FPrinter->setPageLayout(Layout);
  } else {
    FPrinter->setOutputFormat(QPrinter::NativeFormat);
    FPrinter->setPrinterName(Value == -1 ? Default : Names.at(Value));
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
  QString File = FOutputFileName;
  if (File.isEmpty() && IsFilePrinter()) {
    if (!AskPrintFileName(FTitle, File)) throw EAbort(QStringLiteral("Operation aborted"));
    FPrinter->setOutputFileName(File);
  }
  if (!File.isEmpty()) {
    // Printed beside the file and renamed over it when done: a job that fails or is
    // aborted leaves the old file.
    QTemporaryFile Part(File + QStringLiteral(".XXXXXX"));
    Part.setAutoRemove(false);
    if (!Part.open()) {
      FPrinter->setOutputFileName(FOutputFileName);
      throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(File, Part.errorString()));
    }
    FPartFileName = Part.fileName();
    Part.setPermissions(QFile::exists(File) ? QFile::permissions(File)
                                            : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                  QFile::ReadOther);
    Part.close();
    FPrinter->setOutputFileName(FPartFileName);
  }
  FJobFileName = File;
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
  if (FPartFileName.isEmpty()) {
    EndJobFile();
    return;
  }
  // The PDF writer reports no failed write: a document without its end marker is one
  // cut short (a full disk), which must not replace the file.
  QFile Part(FPartFileName);
  const bool Whole = Part.open(QIODevice::ReadOnly) && Part.size() > 0 &&
                     Part.seek(qMax<qint64>(0, Part.size() - 32)) && Part.readAll().contains("%%EOF");
  Part.close();
  const QString Target = FJobFileName;
  if (!Whole) {
    DropPartFile();
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". The document could not be written").arg(Target));
  }
  const QByteArray From = QFile::encodeName(FPartFileName);
  const QByteArray To = QFile::encodeName(Target);
  if (std::rename(From.constData(), To.constData()) != 0) {
    const QString Reason = QString::fromLocal8Bit(std::strerror(errno));
    DropPartFile();
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(Target, Reason));
  }
  FPartFileName.clear();
  EndJobFile();
}

// The next job asks for its file again; a file set by the caller stays the target.
void TPrinter::EndJobFile() {
  FJobFileName.clear();
  FPrinter->setOutputFileName(FOutputFileName);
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
