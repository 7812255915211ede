// The editor page of the delimited-text source: the header lines, the separator, the
// series and its column mappings, and the file or web address to read.
#pragma once

#include <QPointer>

#include "JovSeriesTextEd.h"
#include "JovSourceEdit.h"

class QRadioButton;
class QTabWidget;
class QTableWidget;

class TSeriesTextEditor : public TBaseSourceEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesTextEditor(TComponent* AOwner);
  ~TSeriesTextEditor() override;

  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QLabel* Label1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  QLabel* Label2;
  TComboFlat* CBSep;
  QLabel* LabelSeries;
  TComboFlat* CBSeries;
  QTableWidget* StringGrid1;
  QRadioButton* RBFile;
  QLineEdit* EFile;
  QPushButton* BBrowse;
  QRadioButton* RBWeb;
  QLineEdit* EWeb;
  QPushButton* ButtonLoad;

  // The source edited (made by the page when the series has none).
  TSeriesTextSource* Source() const { return FSource.data(); }

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void CBSeriesChange();
  // Applies the controls to the source.
  void Button1Click();
  void ButtonLoadClick();
  void BApplyClick();
  void RBFileClick(QRadioButton* Sender);
  void SpeedButton1Click();
  void EnableApply();

 private:
  TChartSeries* ChosenSeries() const;
  QPointer<TSeriesTextSource> FSource;
  bool FLoading = false;
};

void InitializeJovSeriesTextEditor();
void FinalizeJovSeriesTextEditor();
