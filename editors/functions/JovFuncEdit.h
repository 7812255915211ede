// The function page of the series editor: turns a series into a calculated series.
// The user picks a function type and its source series (one with the value list to
// read, or several in the two-list chooser) and edits the function's own settings on
// the Options tab, which hosts the editor form the function names.
#pragma once

#include <QPointer>

#include "JovSelectList.h"
#include "JovSourceEdit.h"

class QTabWidget;
class TTimer;

// What the function page asks of its options form when the user applies: write the
// controls into the function. False when a value was refused; then nothing changed.
class IFunctionOptionsForm {
 public:
  virtual bool FormCloseQuery() = 0;

 protected:
  ~IFunctionOptionsForm() = default;
};

class TJovFuncEditor : public TBaseSourceEditor, public IJovEventListener {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovFuncEditor(TComponent* AOwner);
  ~TJovFuncEditor() override;

  QTabWidget* PageControl1;
  QWidget* TabSource;
  QWidget* TabOptions;
  QWidget* PanSingle;
  QLabel* Label1;
  TComboFlat* CBSingle;
  QLabel* LValues;
  TComboFlat* CBValues;
  QPushButton* BNone;
  TTimer* Timer1;

  // The two-list chooser (made when shown) and the function's editor form.
  TSelectListForm* SelectList() const { return FSelectList.data(); }
  TForm* OptionsForm() const { return FOptions.data(); }
  // The function class chosen in CBSources; nullptr for "Copy".
  const QMetaObject* SelectedFunctionClass() const;

  void FormShow(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void CBSourcesChange();
  void CBSingleChange();
  void BNoneClick();
  void BApplyClick();
  // Leaving: a series on its way out of the chart, not offered.
  void FillSources(TChartSeries* Leaving = nullptr);
  void ProcessEvent(TJovEvent* Event) override;

 private:
  // Replaces the series' function when its class differs from the chosen one.
  // Whether it changed.
  bool ApplyFunctionClass(bool DisableApply);
  void LeaveChart();
  QPointer<TSelectListForm> FSelectList;
  QPointer<TForm> FOptions;
  QPointer<TCustomAxisPanel> FChart;
  bool FDestroying = false;
};

void InitializeJovFuncEdit();
void FinalizeJovFuncEdit();
