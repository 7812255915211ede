// The printer: TPrinter over QPrinter, with the global Printer(). Between BeginDoc and
// EndDoc its Canvas draws the current page; each page is gathered as a picture and
// handed to the printer when the next page begins or the document ends, so that the
// canvas may start and end its painters freely. An output file name sends the document
// to a PDF file instead of a printer. After the installed printers the list always holds
// the file printer, which writes a PDF file named when the job starts; with no printer
// installed it is the default printer.
#pragma once

#include <QString>
#include <memory>

#include "Classes.h"
#include "Graphics.h"
#include "SysUtils.h"

class QPrinter;
class QPainter;
class TMetafileRecorder;

PLOTVANE_EXCEPTION(EPrinter, Exception)

enum TPrinterOrientation : int { poPortrait, poLandscape };

class TPrinter : public TObject {
  Q_OBJECT
 public:
  explicit TPrinter(QObject* parent = nullptr);
  ~TPrinter() override;

  // Raises EPrinter "Printing in progress" when already printing. On the file printer
  // without an output file name it asks for the file first; a refusal raises EAbort.
  void BeginDoc();
  void NewPage();
  void EndDoc();  // "Printer is not currently printing" when not printing
  // Ends the job at once; a document going to a file is not kept.
  void Abort();
  bool Printing() const { return FPrinting; }
  bool Aborted() const { return FAborted; }
  int PageNumber() const { return FPageNumber; }

  TCanvas* Canvas() const { return FCanvas; }
  // Printable area of the page in device pixels, and the device's pixels per inch.
  int PageWidth() const;
  int PageHeight() const;
  int PixelsPerInchX() const;
  int PixelsPerInchY() const;
  // Printer resolution asked for (dots per inch).
  void SetResolution(int Dpi);

  TPrinterOrientation Orientation() const;
  void SetOrientation(TPrinterOrientation Value);
  QString Title() const { return FTitle; }
  void SetTitle(const QString& Value) { FTitle = Value; }
  int Copies() const;
  void SetCopies(int Value);

  // Installed printers and, last, the file printer; PrinterIndex -1 is the default
  // printer. An index outside the list raises EPrinter "Printer index out of range".
  TStrings* Printers();
  int PrinterIndex() const;
  void SetPrinterIndex(int Value);
  // Whether the chosen printer is the file printer.
  bool IsFilePrinter() const;
  // The file printer's entry in the list.
  static QString FilePrinterName();

  // Non-empty: the document goes to this PDF file.
  QString OutputFileName() const { return FOutputFileName; }
  void SetOutputFileName(const QString& Value);

  QPrinter* Handle() const { return FPrinter.get(); }

 private:
  void CheckPrinting() const;
  // The PDF file the current job writes ("" while not printing to a file).
  QString JobFileName() const { return FJobFileName; }
  void EndJobFile();
  void DropPartFile();
  void StartPage();
  void FlushPage();

  std::unique_ptr<QPrinter> FPrinter;
  std::unique_ptr<QPainter> FPainter;
  std::unique_ptr<TMetafileRecorder> FPage;
  TCanvas* FCanvas;
  TStringList* FPrinters;
  QString FTitle;
  QString FOutputFileName;
  QString FJobFileName;
  // The file being printed beside the job's file; it takes that file's place at EndDoc.
  QString FPartFileName;
  int FPrinterIndex = -1;
  int FPageNumber = 0;
  bool FPrinting = false;
  bool FAborted = false;
};

// The application's printer, created on first use.
TPrinter* Printer();
// Installs another printer and returns the previous one (the caller then owns it).
TPrinter* SetPrinter(TPrinter* NewPrinter);
// Frees the application's printer.
void FinalizePrinters();
