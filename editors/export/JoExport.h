// The export dialog: copies a panel to the clipboard, saves it or mails it as a picture
// or document in any registered export format, as a native chart file, or as the data of
// its series (delimited text, XML, HTML table, spreadsheet). The base form knows only
// pictures and the panel's own component stream; TJovExportForm adds the chart file and
// the data exporters. It lives among the editors because it runs and embeds forms with
// their helpers (the chart editor embeds it in its Export tab).
#pragma once

#include <QPointer>

#include "Forms.h"
#include "JovPenDlg.h"
#include "JovProcs.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QTabWidget;
class TJovExportFormat;
class TOptionsRadioGroup;
class TSaveDialog;
class TSeriesData;
class TMemoryStream;

class TJovExportFormBase : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovExportFormBase(TComponent* AOwner);
  // Frees the formats also when the form is deleted without Free().
  ~TJovExportFormBase() override;

  QTabWidget* PageControl1;
  QWidget* TabPicture;
  QWidget* TabNative;
  QWidget* TabData;
  QSplitter* Splitter1;
  QGroupBox* RGFormat;
  QListWidget* LBFormat;
  QTabWidget* PageOptions;
  QWidget* TabOptions;
  QWidget* TabSize;
  QLabel* LWidth;
  QLabel* LHeight;
  TJovUpDown* UDWidth;
  TJovUpDown* UDHeight;
  QLineEdit* EWidth;
  QLineEdit* EHeight;
  QCheckBox* CBAspect;
  QCheckBox* CBNativeData;
  QCheckBox* CBFileSize;
  QLabel* LabelSize;
  QLabel* LNativeFormat;
  TComboFlat* CBNativeFormat;
  QLabel* LSeries;
  TComboFlat* CBSeries;
  TOptionsRadioGroup* RGText;
  QLabel* LDelim;
  TComboFlat* CBDelim;
  QLineEdit* ECustom;
  QGroupBox* GroupBox1;
  QCheckBox* CBIndex;
  QCheckBox* CBLabels;
  QCheckBox* CBHeader;
  QCheckBox* CBColors;
  QWidget* Panel1;
  QPushButton* BCopy;
  QPushButton* BSave;
  QPushButton* BSend;
  QPushButton* BClose;
  TSaveDialog* SaveDialogPicture;
  TSaveDialog* SaveDialogData;
  TSaveDialog* SaveDialogNative;

  TCustomJovPanel* ExportPanel() const { return FPanel.data(); }
  void SetExportPanel(TCustomJovPanel* Value) { FPanel = Value; }
  QString MailName = QStringLiteral("Plotvane");
  QString NativeFilter;
  QString NativeExtension = QStringLiteral("jov");

  // The format of the selected format item; nullptr without one.
  TJovExportFormat* SelectedFormat() const;
  QChar SelectedDelimiter() const;
  // The entry of the data save dialog's filter that the data settings stand for (1-based).
  int DataFilterIndex() const;
  bool IsNativeText() const;
  // The size edits follow each other: on screen, not updating, checked, a ratio known.
  bool KeepAspect() const;
  double AspectRatio() const { return FAspect; }

  // The data exporter of the Data tab (owned by the caller); the base has none.
  virtual TSeriesData* BuildExportData() { return nullptr; }
  virtual void SaveNativeFile(const QString& FileName, bool IncludeData);
  virtual bool CanExportData() { return false; }
  // The native file's bytes (owned by the caller).
  virtual TMemoryStream* CreateNativeStream();
  virtual void PrepareDataTab();

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void RGFormatClick();
  void EWidthChange(QObject* Sender);
  void EnableButtons();
  void BCopyClick();
  void BSaveClick();
  void BSendClick();
  void CBFileSizeClick();
  void RGTextClick();
  void CBDelimChange();
  void SavePictureFile(const QString& FileName);
  void SaveNativeAs(const QString& FileName);
  void SaveDataFile(const QString& FileName);
  void FreeFormats();

 private:
  QPointer<TCustomJovPanel> FPanel;
  // The registered formats, one instance each, as the format list's objects.
  TStringList* FFormats;
  double FAspect = 0;
  bool FUpdating = false;
};

class TJovExportForm : public TJovExportFormBase {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovExportForm(TComponent* AOwner);
  TSeriesData* BuildExportData() override;
  void SaveNativeFile(const QString& FileName, bool IncludeData) override;
  bool CanExportData() override;
  TMemoryStream* CreateNativeStream() override;
  void PrepareDataTab() override;
};

// Runs the export dialog on Chart modally.
void ShowExportDialog(TComponent* Owner, TCustomJovPanel* Chart);

void InitializeJoExport();
void FinalizeJoExport();
