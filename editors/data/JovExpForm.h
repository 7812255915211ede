// The chart wizard: a step-by-step dialog that builds a chart from a database table
// (folder, table, value fields, a labels field), from sample values, or from a native
// chart file on disk or at a web address. The user picks a series type in a small
// gallery and sees the result in the preview chart, which is what the wizard produces.
// Also the folder choice, which the demo's source viewer uses too.
#pragma once

#include <QPointer>
#include <QString>

#include "JovGalleryPanel.h"
#include "JovPenDlg.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TCustomChart;
class TSelectListForm;
class TDataSet;
class TTable;

class TJovDlgWizard : public TForm {
  Q_OBJECT
 public:
  // The pages, by index.
  enum { pgStyle = 0, pgTable = 1, pgFields = 2, pgGallery = 3, pgPreview = 4, pgFile = 5 };
  // The items of RGDatabase.
  enum { stDatabase = 0, stNonDatabase = 1, stTemplate = 2 };

  Q_INVOKABLE explicit TJovDlgWizard(TComponent* AOwner);
  ~TJovDlgWizard() override;

  QTabWidget* PageControl;
  QWidget* TabStyle;
  QWidget* TableName;
  QWidget* Buttons;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QWidget* TabFile;

  QWidget* Panel2;  // the bottom strip of buttons
  QPushButton* HelpButton;
  QPushButton* PrevButton;
  QPushButton* NextButton;
  QPushButton* CancelBtn;

  // Page 0.
  QWidget* PanelBanner;
  QLabel* Image1;
  QLabel* Image2;
  QLabel* LabelURL;
  QGroupBox* RGDatabase;
  QButtonGroup* RGDatabaseButtons;

  // Page 1. The "alias" is a folder of database files.
  QLabel* LabelTitleTable;
  QLabel* LabelDBStyle;
  QComboBox* CBDBStyle;
  QLabel* LabelAlias;
  QComboBox* CBAlias;
  QToolButton* SpeedButton1;
  QLabel* LabelTables;
  QComboBox* CBTables;

  // Page 2.
  QLabel* LabelFields;
  QWidget* Panel1;  // hosts the two-list chooser
  QLabel* LabelLabels;
  QComboBox* cbLabelsFields;

  // Page 3.
  QLabel* LabelGallery;
  TChartGalleryPanel* tmpGallery;
  QGroupBox* RG3D;
  QButtonGroup* RG3DButtons;

  // Page 4.
  QTabWidget* PageControl1;
  QWidget* TabPreview;
  QCheckBox* CB3DOption;
  QCheckBox* CBShowLegendOption;
  QCheckBox* CBShowMarksOption;
  QCheckBox* CBColorEach;

  // Page 5.
  QLabel* LabelFile;
  QRadioButton* RBFile;
  QLineEdit* EFile;
  QToolButton* BBrowse;
  QRadioButton* RBWeb;
  QLineEdit* EWeb;

  int CurrentPage() const;
  // The chart the wizard produced (recreated for every result).
  TCustomChart* PreviewChart() const { return FPreviewChart; }
  // The wizard's table; its DatabaseName is the folder, its TableName the table.
  TTable* Table() const { return FTable; }
  TSelectListForm* SelectList() const { return FSelectList; }
  // The folder the table page starts from (the last one chosen, else the current one).
  const QString& LastFolder() const { return FLastFolder; }

  // Fills Chart with series of the gallery's chosen type: from the chosen fields of
  // Table, or with sample values when Table is nil.
  void BuildChart(TComponent* AOwner, TCustomChart* Chart, bool RefreshData, TDataSet* ATable);

  void FormCreate(TObject* Sender);
  void NextButtonClick();
  void PrevButtonClick();
  void CancelBtnClick();
  void HelpButtonClick();
  void CBAliasChange();
  void SpeedButton1Click();
  void CBTablesChange();
  void CBDBStyleChange();
  void RG3DClick();
  void CB3DOptionClick();
  void CBShowLegendOptionClick();
  void CBShowMarksOptionClick();
  void CBColorEachClick();
  void BBrowseClick();
  void RBFileClick();
  void RBWebClick();
  void EFileChange();
  void Image2Click();
  void LabelURLClick();

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void SetPage(int Index);
  void RefreshButtons();
  void RefreshOptions();
  void CreatePreviewChart();
  void ResetAliasList();
  void FillTables();
  void GoToFields();
  void GalleryStep();
  void ShowPreview();
  void LoadTemplate();
  void FormResize();
  void ReadSettings();
  void WriteSettings();
  // Ends the modal run (or, embedded, only stores the settings).
  void CloseWizard(int Result);
  // The database side: the preview chart's class, the table, the chosen fields and the
  // binding of a series to one of them.
  TCustomChart* NewWizardChart(TComponent* AOwner);
  TDataSet* WizardTable() const;
  QStringList ChosenFieldNames() const;
  QString ChosenLabelsField() const;
  void BindSeriesToTable(TCustomChart* Chart, TChartSeries* Series, TDataSet* ATable, const QString& Field,
                         bool First, int Count);
  void SetTableAutoRefresh(TCustomChart* Chart, bool Value);
  QString TableTitle(TDataSet* ATable) const;
  void RefreshTableChart(TCustomChart* Chart);
  bool IsDatabaseStyle() const;
  bool IsTemplateStyle() const;

  TCustomChart* FPreviewChart = nullptr;
  TTable* FTable = nullptr;
  TSelectListForm* FSelectList = nullptr;
  QString FStartFolder;  // the process' current folder when the wizard was made
  // Where the file and folder dialogs start (the original made it the current folder).
  QString FLastFolder;
  QString FListedAlias;  // the alias text whose tables CBTables lists
  bool FLoading = false;
};

// Asks for a folder with the caption, starting at Root (the current folder when empty),
// nothing preselected. On OK Folder becomes the chosen folder and the answer is true;
// otherwise Folder is left as it was.
bool SelectFolderDialog(const QString& Caption, const QString& Root, QString& Folder);

void InitializeJovExpForm();
void FinalizeJovExpForm();
