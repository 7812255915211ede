// What the export pages share: the button that opens the export dialog on the page's
// chart and the one that saves the chart in one format through a file dialog.
#pragma once

#include <QPushButton>

#include "Base.h"
#include "JoExport.h"
#include "JovExport.h"

namespace Pages {

// "Show &Export dialog..." (or the caption given) on the page's strip.
inline QPushButton* AddExportDialogButton(TBaseForm* Page, const QString& Name,
                                          const QString& Caption = QStringLiteral("Show &Export dialog...")) {
  QPushButton* Button = AddStripButton(Page->Panel1, Name, Caption);
  QObject::connect(Button, &QPushButton::clicked, Page,
                   GuardedSlot(Page, [Page] { ShowExportDialog(Page->Self(), Page->Chart1); }));
  return Button;
}

// A button that asks for a file name and saves the chart in the format of class F.
template <class F>
QPushButton* AddSaveFormatButton(TBaseForm* Page, const QString& Name, const QString& Caption) {
  QPushButton* Button = AddStripButton(Page->Panel1, Name, Caption);
  QObject::connect(Button, &QPushButton::clicked, Page, GuardedSlot(Page, [Page] {
                     SaveChartWithFormatDialog(&F::staticMetaObject, Page->Chart1);
                   }));
  return Button;
}

}  // namespace Pages
