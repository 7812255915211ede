// The chart editor: one dialog with the tabs Chart, Series, Data, Tools, Export and
// Print, from which every part of a chart is edited. The Chart tab holds the series
// list and eight sub-pages. Every page but the series list and the data grid is an
// editor form of its own, created the first time its tab is shown and kept until the
// editor goes. The editor forgets its chart when the chart is freed.
#pragma once

#include <QPointer>

#include "Chart.h"
#include "JovPenDlg.h"

class QMenu;
class QAction;
class QTabWidget;
class QToolButton;
class TChartListBox;
class TChartGrid;
class TChartGridNavigator;
class TJovExportForm;

namespace JovEditChaEnums {
Q_NAMESPACE
// The pages of the editor, as hidden tabs (bit n of the set is ordinal n) and as the
// default tab.
enum TChartEditorTab : int {
  cetMain,
  cetGeneral,
  cetAxis,
  cetTitles,
  cetLegend,
  cetPanel,
  cetPaging,
  cetWalls,
  cet3D,
  cetSeriesGeneral,
  cetSeriesMarks,
  cetAllSeries,
  cetSeriesData,
  cetExport,
  cetTools,
  cetPrintPreview
};
Q_ENUM_NS(TChartEditorTab)
// What the user may do in the editor, one bit each.
enum TChartEditorOption : int {
  ceAdd = 0x01,
  ceDelete = 0x02,
  ceChange = 0x04,
  ceClone = 0x08,
  ceDataSource = 0x10,
  ceTitle = 0x20,
  ceHelp = 0x40
};
Q_DECLARE_FLAGS(TChartEditorOptions, TChartEditorOption)
Q_FLAG_NS(TChartEditorOptions)
}  // namespace JovEditChaEnums
using namespace JovEditChaEnums;
Q_DECLARE_OPERATORS_FOR_FLAGS(JovEditChaEnums::TChartEditorOptions)

// A set of editor tabs: bit n stands for the tab of ordinal n.
using TChartEditorHiddenTabs = quint16;
constexpr TChartEditorHiddenTabs EditorTabBit(TChartEditorTab Tab) { return TChartEditorHiddenTabs(1u << int(Tab)); }
constexpr TChartEditorOptions AllEditorOptions = TChartEditorOptions(0x7F);

// The size of a design dimension given as text ("414") on a screen of PixelsPerInch.
int ScaledSize(const QString& Text, int PixelsPerInch);

class TChartEditForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartEditForm(TComponent* AOwner);
  ~TChartEditForm() override;

  QTabWidget* MainPage;
  QWidget* TabChart;
  QWidget* TabSeries;
  QWidget* TabData;
  QWidget* TabTools;
  QWidget* TabExport;
  QWidget* TabPrint;
  QTabWidget* SubPage;
  QWidget* TabSeriesList;
  QWidget* TabGeneral;
  QWidget* TabAxis;
  QWidget* TabTitle;
  QWidget* TabLegend;
  QWidget* TabPanel;
  QWidget* TabPaging;
  QWidget* TabWalls;
  QWidget* Tab3D;
  // Series list
  TChartListBox* LBSeries;
  QToolButton* BMoveUP;
  QToolButton* BMoveDown;
  QPushButton* BAddSeries;
  QPushButton* BDeleteSeries;
  QPushButton* BRenameSeries;
  QPushButton* BCloneSeries;
  QPushButton* BChangeTypeSeries;
  // Data
  TChartGrid* ChartGrid1;
  TChartGridNavigator* ChartGridNavigator1;
  QToolButton* SBGridText;
  QToolButton* SBGridCol;
  QToolButton* SBGrid3D;
  QToolButton* SBGridX;
  QMenu* PopupData;
  QAction* Deleterow1;
  // Bottom
  QWidget* PanBottom;
  QPushButton* ButtonHelp;
  QPushButton* BClose;

  // ---- State ----
  TCustomChart* Chart() const { return FChart.data(); }
  // Stores the chart and enables the pages; with a chart, reads the stored position when
  // remember position is on, else takes it from whether the chart is being designed.
  void SetChart(TCustomChart* Value);
  // The help option: the help file and the Help button.
  void ApplyOptions();

  TChartAxis* TheAxis() const { return FTheAxis.data(); }
  void SetTheAxis(TChartAxis* Value) { FTheAxis = Value; }
  TChartTitle* TheTitle() const { return FTheTitle.data(); }
  void SetTheTitle(TChartTitle* Value) { FTheTitle = Value; }
  TChartWall* TheWall() const { return FTheWall.data(); }
  void SetTheWall(TChartWall* Value) { FTheWall = Value; }
  TJovCustomTool* TheTool() const { return FTheTool.data(); }
  void SetTheTool(TJovCustomTool* Value) { FTheTool = Value; }
  TChartSeries* TheEditSeries() const { return FTheEditSeries.data(); }
  void SetTheEditSeries(TChartSeries* Value) { FTheEditSeries = Value; }
  // A TChartEditorTab ordinal, or -1 for none.
  int TheActivePageIndex = -1;
  TChartEditorHiddenTabs TheHiddenTabs = 0;
  TChartEditorOptions EditorOptions = AllEditorOptions;
  bool HighLightTabs = false;
  bool RememberPosition = false;
  QString HelpFile;
  // Whether the help border icon is shown (a help file was found).
  bool HelpIconShown() const { return FHelpIcon; }

  // The pages created so far (nullptr until their tab was first shown).
  TForm* SubPageForm(int Index) const;
  TForm* SeriesPage() const { return FSeriesPage; }
  TForm* ToolsPage() const { return FToolsPage; }
  TJovExportForm* ExportPage() const { return FExportPage; }
  TForm* PreviewPage() const { return FPreviewPage; }

  // ---- Handlers ----
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void MainPageChange();
  void MainPageChanging(bool& AllowChange);
  void SubPageChange();
  void SubPageChanging(bool& AllowChange);
  void LBSeriesEditSeries(TObject* Sender, int Index);
  void LBSeriesOtherItemsChange(TObject* Sender);
  void LBSeriesRefreshButtons(TObject* Sender);
  void BMoveUPClick();
  void BMoveDownClick();
  void BAddSeriesClick();
  void BDeleteSeriesClick();
  void BRenameSeriesClick();
  void BCloneSeriesClick();
  void BChangeTypeSeriesClick();
  void BCloseClick();
  void ButtonHelpClick();
  void SBGridTextClick();
  void SBGridColClick();
  void SBGrid3DClick();
  void SBGridXClick();
  void ChartGrid1SetEditText(TObject* Sender, int ACol, int ARow, const QString& Value);
  void Deleterow1Click();

  // Shows the Series tab for the list's current series (the series page is created on
  // first use) and activates the series page's tab of that caption when given.
  void ShowSeriesPageTab(const QString& TabCaption = QString());
  // The axis page shows TheAxis again; the titles page TheTitle.
  void RefreshAxisPage();
  void RefreshTitlePage();

 protected:
  void closeEvent(QCloseEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 public:
  QSize sizeHint() const override;

 private:
  void ApplyHiddenTabs();
  void ApplyDefaultTab();
  void CreateSubPage(int Index);
  void CreateSeriesPage();
  void PointSeriesPage(TChartSeries* Series);
  void ShowToolsTab();
  void ShowExportTab();
  void ShowPrintTab();
  void ShowDataTab();
  void Highlight(QTabWidget* Pages, int Index, bool On);
  void ChartGone();
  void FreePages();
  // Puts a page form borderless and client-aligned into its tab sheet and translates it.
  void EmbedPage(TForm* Page, QWidget* Sheet);

  QPointer<TCustomChart> FChart;
  QMetaObject::Connection FChartGone;
  QPointer<TChartAxis> FTheAxis;
  QPointer<TChartTitle> FTheTitle;
  QPointer<TChartWall> FTheWall;
  QPointer<TJovCustomTool> FTheTool;
  QPointer<TChartSeries> FTheEditSeries;
  TForm* FSubPages[9] = {};
  TForm* FSeriesPage = nullptr;
  TForm* FToolsPage = nullptr;
  TJovExportForm* FExportPage = nullptr;
  TForm* FPreviewPage = nullptr;
  QSize FDesignSize;
  int FMainIndex = 0;
  int FSubIndex = 0;
  bool FHelpIcon = false;
  bool FAllSeriesOnly = false;
  bool FClosing = false;
};

// Routines the OpenGL editor unit may hook into every showing of the editor.
extern std::function<void(TChartEditForm* Form)> ChartEditorShowHook;

void InitializeJovEditCha();
void FinalizeJovEditCha();
