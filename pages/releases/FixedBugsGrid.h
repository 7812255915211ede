// What the release pages of corrected defects share: the grid of area and correction
// that fills the page (its header the one fixed row), its rows, and the copy of the
// whole list to the clipboard.
#pragma once

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Clipbrd.h"
#include "Forms.h"

namespace Pages {

struct TFixedBug {
  QString Area, Text;
};

// Rows 18 pixels high, columns 102 and 412 wide, whole rows selected, nothing edited.
inline QTableWidget* NewFixedBugsGrid(TForm* Form) {
  auto* layout = new QVBoxLayout(Form);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* grid = new QTableWidget(0, 2, Form);
  grid->setObjectName(QStringLiteral("StringGrid1"));
  grid->setFrameShape(QFrame::NoFrame);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setDefaultSectionSize(18);
  grid->horizontalHeader()->setFixedHeight(18);
  grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid->horizontalHeader()->setHighlightSections(false);
  grid->setColumnWidth(0, 102);
  grid->setColumnWidth(1, 412);
  grid->setShowGrid(true);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setWordWrap(false);
  layout->addWidget(grid);
  return grid;
}

// RowCount counts the header, as the grid's fixed row.
template <size_t N>
void FillFixedBugsGrid(QTableWidget* Grid, int RowCount, const TFixedBug (&Rows)[N]) {
  Grid->setRowCount(RowCount - 1);
  int row = 0;
  for (const TFixedBug& r : Rows) {
    Grid->setItem(row, 0, new QTableWidgetItem(r.Area));
    Grid->setItem(row, 1, new QTableWidgetItem(r.Text));
    ++row;
  }
}

// The grid as lines "-" + area + tab + correction, the header first, put on the
// clipboard as one text.
inline void CopyFixedBugsToClipboard(QTableWidget* Grid) {
  QStringList list;
  for (int row = 0; row < Grid->rowCount() + 1; ++row) {
    const QString area = row == 0 ? Grid->horizontalHeaderItem(0)->text() : Grid->item(row - 1, 0)->text();
    const QString text = row == 0 ? Grid->horizontalHeaderItem(1)->text() : Grid->item(row - 1, 1)->text();
    list << QLatin1Char('-') + area + QLatin1Char('\t') + text;
  }
  Clipboard()->SetAsText(list.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
}

}  // namespace Pages
