// The base page of the editors of tools that work on one axis: the axis combo and the
// tool's pen. A derived page adds its rows below (Grid rows from 2 on).
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "JoEngine.h"
#include "JovPenDlg.h"

class QGridLayout;

class TAxisToolEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisToolEditor(TComponent* AOwner);

  QLabel* LAxis;
  TComboFlat* CBAxis;
  TButtonPen* BPen;

  // The edited tool, from FormShow on; nullptr when the page has none.
  TJovCustomToolAxis* Tool() const { return FTool.data(); }

  virtual void FormCreate(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  virtual void CBAxisChange();

 protected:
  QGridLayout* Grid;
  // Adds Label and Control as the next row; a control without label spans both columns.
  void AddRow(QWidget* Label, QWidget* Control);
  void AddRow(QWidget* Control) { AddRow(nullptr, Control); }
  bool Filling() const { return FFilling; }
  QPointer<TJovCustomToolAxis> FTool;
  bool FFilling = true;
};

// The axes of Chart a tool may work on, each entry holding its axis: "Left Axis",
// "Right Axis", "Top Axis", "Bottom Axis", then "Custom " and the number of each custom
// axis from 0 (no depth axis).
void FillToolAxisCombo(QComboBox* Combo, TCustomAxisPanel* Chart);

void InitializeJovAxisToolEdit();
