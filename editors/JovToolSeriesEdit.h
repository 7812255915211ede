// The base page of the editors of tools that work on one series: the series combo.
// A derived page adds its controls below it (rows of Grid from 1 on), fills them in its
// FormShow after the base one, and writes each change straight into the tool.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "JoEngine.h"
#include "JovPenDlg.h"

class QGridLayout;

class TSeriesToolEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesToolEditor(TComponent* AOwner);

  QLabel* LSeries;
  TComboFlat* CBSeries;

  // The edited tool, from FormShow on; nullptr when the page has none.
  TJovCustomToolSeries* Tool() const { return FTool.data(); }

  virtual void FormCreate(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  virtual void CBSeriesChange();

 protected:
  // Row 0 holds the series; derived pages add theirs from row 1 (columns 0 and 1).
  QGridLayout* Grid;
  // Adds Label and Control as the next row; a control without label spans both columns.
  void AddRow(QWidget* Label, QWidget* Control);
  void AddRow(QWidget* Control) { AddRow(nullptr, Control); }
  // While the page is being shown (its FormShow chain fills the controls), and before.
  bool Filling() const { return FFilling; }
  QPointer<TJovCustomToolSeries> FTool;
  bool FFilling = true;
};

// The series of Chart that a user may choose, with "(none)" (no object) first, into
// Combo; the entry of Current selected. Enabled only when the chart has series.
void FillToolSeriesCombo(QComboBox* Combo, TCustomAxisPanel* Chart, TChartSeries* Current);
// The series of the chosen entry; nullptr for none.
TChartSeries* ComboSeries(const QComboBox* Combo);

// Registers the page class once; it stays registered (pages are looked up by name).
void InitializeJovToolSeriesEdit();
