// What the series-tool and axis-tool base pages share: the grid the pages add their rows
// to, and the show that fills the controls while their handlers stay quiet.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "JovPenDlg.h"

class QGridLayout;

class TToolEditPage : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TToolEditPage(TComponent* AOwner);

  virtual void FormCreate(TObject* Sender);
  // Takes the tool from the Tag and fills the controls; derived pages run the base one
  // first.
  virtual void FormShow(TObject* Sender) { Q_UNUSED(Sender) }

 protected:
  QGridLayout* Grid;
  // Adds Label and Control as the next row; a control without label spans both columns.
  void AddRow(QWidget* Label, QWidget* Control);
  void AddRow(QWidget* Control) { AddRow(nullptr, Control); }
  // Reserves the next Count rows for a page's own placing; the first of them.
  int TakeRows(int Count) {
    const int first = FRows;
    FRows += Count;
    return first;
  }
  // While the page is being shown (its FormShow chain fills the controls), and before.
  bool Filling() const { return FFilling; }

 private:
  bool FFilling = true;
  int FRows = 0;
};
