// The print dialog over Qt's own: the printer and its settings and, with poPageNums, a
// range of pages between MinPage and MaxPage. After Execute, PrintRange says what was
// chosen and FromPage and ToPage hold the range when pages were chosen.
#pragma once

#include "Classes.h"

class QWidget;

enum TPrintDialogOption : int { poPrintToFile = 0x1, poPageNums = 0x2, poSelection = 0x4 };
enum TPrintRange : int { prAllPages, prSelection, prPageNums };

class TPrintDialog : public TComponent {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPrintDialog(TComponent* AOwner) : TComponent(AOwner) {}

  int FromPage() const { return FFromPage; }
  void SetFromPage(int Value) { FFromPage = Value; }
  int ToPage() const { return FToPage; }
  void SetToPage(int Value) { FToPage = Value; }
  int MinPage() const { return FMinPage; }
  void SetMinPage(int Value) { FMinPage = Value; }
  int MaxPage() const { return FMaxPage; }
  void SetMaxPage(int Value) { FMaxPage = Value; }
  // TPrintDialogOption bits.
  int Options() const { return FOptions; }
  void SetOptions(int Value) { FOptions = Value; }
  TPrintRange PrintRange() const { return FPrintRange; }
  void SetPrintRange(TPrintRange Value) { FPrintRange = Value; }

  // Runs the dialog (through ExecuteModal) on the application's printer. A range outside
  // MinPage..MaxPage is brought inside it first, so the dialog never starts on pages that
  // do not exist. On OK the choice is kept; Cancel changes nothing.
  bool Execute(QWidget* Parent = nullptr);

 private:
  int FFromPage = 0;
  int FToPage = 0;
  int FMinPage = 0;
  int FMaxPage = 0;
  int FOptions = 0;
  TPrintRange FPrintRange = prAllPages;
};
