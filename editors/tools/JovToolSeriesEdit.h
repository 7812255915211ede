// The base page of the editors of tools that work on one series: the series combo.
// A derived page adds its rows below it, fills them in its FormShow after the base one,
// and writes each change straight into the tool.
#pragma once

#include "JoEngine.h"
#include "JovToolEditPage.h"

class TSeriesToolEditor : public TToolEditPage {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesToolEditor(TComponent* AOwner);

  QLabel* LSeries;
  TComboFlat* CBSeries;

  // The edited tool, from FormShow on; nullptr when the page has none.
  TJovCustomToolSeries* Tool() const { return FTool.data(); }

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  virtual void CBSeriesChange();

 protected:
  QPointer<TJovCustomToolSeries> FTool;
};

// The series of Chart that a user may choose, with "(none)" (no object) first, into
// Combo; the entry of Current selected. Enabled only when the chart has series.
void FillToolSeriesCombo(QComboBox* Combo, TCustomAxisPanel* Chart, TChartSeries* Current);
// The series of the chosen entry; nullptr for none.
TChartSeries* ComboSeries(const QComboBox* Combo);

// Registers the page class once; it stays registered (pages are looked up by name).
void InitializeJovToolSeriesEdit();
