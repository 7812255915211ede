// The print dialog.
#include "Dialogs_Print.h"

#include <QApplication>
#include <QPrintDialog>
#include <algorithm>

#include "Forms.h"
#include "Printers.h"

// Loads the stored options, page limits and range into a QPrintDialog on the shared printer, runs
// it, and copies the choice back only when it is accepted. The page numbers are put in order
// before the dialog sees them.
bool TPrintDialog::Execute(QWidget* Parent) {
  QPrintDialog dlg(Printer()->Handle(), Parent ? Parent : QApplication::activeWindow());
  dlg.setOption(QAbstractPrintDialog::PrintToFile, (FOptions & poPrintToFile) != 0);
  dlg.setOption(QAbstractPrintDialog::PrintSelection, (FOptions & poSelection) != 0);
  const bool pages = (FOptions & poPageNums) != 0;
  dlg.setOption(QAbstractPrintDialog::PrintPageRange, pages);
  if (pages) {
    // Swapped limits are sorted and kept at 1 or more: 10 and 2 give 2..10, and the defaults 0 and
    // 0 give 1..1.
    const int lo = std::max(1, std::min(FMinPage, FMaxPage));
    const int hi = std::max({1, FMinPage, FMaxPage});
    const int from = std::clamp(FFromPage, lo, hi);
    dlg.setMinMax(lo, hi);
    // The start is the lower bound for the end, so the range cannot run backwards.
    dlg.setFromTo(from, std::clamp(FToPage, from, hi));
  }
  // A stored page range without poPageNums starts as all pages.
  dlg.setPrintRange(FPrintRange == prPageNums && pages    ? QAbstractPrintDialog::PageRange
                    : FPrintRange == prSelection ? QAbstractPrintDialog::Selection
                                                 : QAbstractPrintDialog::AllPages);
  if (ExecuteModal(&dlg) != QDialog::Accepted) return false;
  switch (dlg.printRange()) {
    case QAbstractPrintDialog::PageRange:
      FPrintRange = prPageNums;
      FFromPage = dlg.fromPage();
      FToPage = dlg.toPage();
      break;
    case QAbstractPrintDialog::Selection:
      FPrintRange = prSelection;
      break;
    // FromPage and ToPage keep their old values unless a page range was chosen.
    default:
      FPrintRange = prAllPages;
      break;
  }
  return true;
}
