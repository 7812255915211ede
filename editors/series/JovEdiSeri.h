// The series page of the chart editor: a combo of the chart's series, the series' icon,
// class and title, its colour box, and the tabs Format (the editor form of the series'
// own class, found by name), General, Marks and Data Source. Other editors add tabs to
// it (InsertSeriesEditorTab). It listens to the series' chart to follow colour changes
// and the removal of its series.
#pragma once

#include <QPointer>
#include <functional>

#include "Chart.h"
#include "JovChartListBox.h"
#include "JovPenDlg.h"

class QGroupBox;
class QTabWidget;
class TChartGrid;
class TChartGridNavigator;
class TFormJovShape;
class TFormJovSeries;
class TTimer;

// The items of a combo box as a string list, each line's object in the item's data, so
// that a series list box keeps a page's series combo in step (its OtherItems).
class TComboItems : public TStrings {
  Q_OBJECT
 public:
  explicit TComboItems(QComboBox* Combo, QObject* Parent = nullptr) : TStrings(Parent), FCombo(Combo) {}
  int Add(const QString& S) override { return AddObject(S, nullptr); }
  int AddObject(const QString& S, TObject* AObject) override;
  void Clear() override;
  void Delete(int Index) override;
  void Exchange(int Index1, int Index2) override;
  void Insert(int Index, const QString& S) override;
  int IndexOf(const QString& S) const override { return FCombo->findText(S); }

 protected:
  QString Get(int Index) const override { return FCombo->itemText(Index); }
  int GetCount() const override { return FCombo->count(); }
  TObject* GetObject(int Index) const override;
  void PutObject(int Index, TObject* AObject) override;

 private:
  QComboBox* FCombo;
};

// The colour box of the page: the series' colour with its legend symbol; a click
// edits the colour.
class TSeriesColorBox : public QWidget {
  Q_OBJECT
 public:
  explicit TSeriesColorBox(QWidget* Parent = nullptr);
  std::function<TChartSeries*()> SeriesProc;
  QSize sizeHint() const override { return QSize(24, 24); }

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
};

// Called from the page's show with the page and the series' chart, when set and a
// series is shown; nothing in the library sets them.
using TSeriesEditorShowProc = void (*)(TFormJovSeries* Page, TCustomAxisPanel* Chart);
extern TSeriesEditorShowProc SeriesEditorShowHook;
extern std::function<void(TFormJovSeries* Page, TCustomAxisPanel* Chart)> OnSeriesEditorShow;

class TFormJovSeries : public TForm, public IJovEventListener {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFormJovSeries(TComponent* AOwner);
  ~TFormJovSeries() override;

  // The data-source styles before the registered sources.
  enum { dsManual = 0, dsRandom = 1, dsFunction = 2, dsFirstSource = 3 };

  // Top
  QWidget* Panel1;
  TComboFlat* CBSeries;
  QLabel* ImageSeries;
  QLabel* LabelSeriesClass;
  TSeriesColorBox* PaintBox1;
  QTabWidget* PageSeries;
  QWidget* TheTabSheet;
  QWidget* TabGeneral;
  QWidget* TabMarks;
  QWidget* TabDataSource;
  QCheckBox* CBPersistent;
  TTimer* Timer1;
  // General
  QCheckBox* CBShowInLegend;
  QLabel* LCursor;
  TComboFlat* CBCursor;
  QLabel* LDepth;
  TJovUpDown* UDDepth;
  QLineEdit* EDepth;
  QCheckBox* CBDepth;
  QGroupBox* GBFormat;
  QLabel* LValueFormat;
  QComboBox* CBFormat;
  QLabel* LPercentFormat;
  QLineEdit* EPercentFormat;
  QGroupBox* GBHorizAxis;
  TComboFlat* CBHorizAxis;
  QCheckBox* CBXDateTime;
  QGroupBox* GBVertAxis;
  TComboFlat* CBVertAxis;
  QCheckBox* CBYDateTime;
  QLabel* LSort;
  TComboFlat* CBSort;
  // Marks
  QTabWidget* PageControlMarks;
  QWidget* TabMarkStyle;
  QWidget* TabArrows;
  QCheckBox* CBMarksVisible;
  QCheckBox* CBMarkClip;
  QLabel* LMarksAngle;
  TJovUpDown* UDMarksAngle;
  QLineEdit* SEMarksAngle;
  QLabel* LEvery;
  TJovUpDown* UDEvery;
  QLineEdit* EMarksEvery;
  QCheckBox* CBMultiLine;
  QCheckBox* CBAllVisible;
  QLabel* LMarkStyle;
  TComboFlat* RGMarkStyle;
  TButtonPen* BMarkLinCol;
  QLabel* LArrowLength;
  TJovUpDown* UDArrowsLength;
  QLineEdit* SEArrowLength;
  QLabel* LArrowDist;
  TJovUpDown* UDArrowDist;
  QLineEdit* EArrowDist;
  QPushButton* BCalloutPointer;
  QLabel* LHead;
  TComboFlat* CBHead;
  QLabel* LHeadSize;
  TJovUpDown* UDHeadSize;
  QLineEdit* Edit1;
  // Data Source
  QWidget* PanTop;
  TComboFlat* CBDataSourcestyle;
  QPushButton* NewDataButton;
  QPushButton* EditDataButton;
  QPushButton* DeleteDataButton;
  QWidget* Panel2;
  TChartGrid* ChartGrid1;
  TChartGridNavigator* ChartGridNavigator1;
  QWidget* Panel4;
  QLabel* LSamples;
  QLineEdit* ESamples;
  QCheckBox* CBSamplesDefault;
  QPushButton* BApply;

  // Set by the creator before the first show.
  bool ShowPersistentCheck = false;
  bool AllowDataSource = true;
  bool ShowTabGeneral = true;
  bool ShowTabMarks = true;
  // The data buttons of a source that can create new ones show when handled.
  TNotifyEvent OnNewData;
  TNotifyEvent OnEditData;
  TNotifyEvent OnDeleteData;

  // The series list box of the chart editor: it keeps CBSeries filled (its OtherItems)
  // and shows the chosen series selected. Without one the page lists the chart's series.
  TChartListBox* SeriesListBox() const { return FListBox.data(); }
  void SetSeriesListBox(TChartListBox* Value);
  // CBSeries' items as a string list.
  TStrings* SeriesItems() const { return FSeriesItems; }

  TChartSeries* TheSeries() const { return FSeries.data(); }
  // Stores the series and selects it: the page shows it, or hides its tabs for none.
  void SetTheSeries(TChartSeries* Value);

  // Adds a tab at PageIndex holding a new EditorClass form owned by SeriesForm, which
  // edits Item (the series, or a part of it); the form is freed with the page's other
  // embedded editors.
  TForm* InsertSeriesEditorTab(TForm* SeriesForm, const QMetaObject* EditorClass, int PageIndex,
                               const QString& Caption, QObject* Item);
  // The series' own editor first, then the inserted ones.
  QList<TForm*> EmbeddedEditors() const;
  TForm* DataSourceEditor() const { return FDataSourceEditor.data(); }
  TFormJovShape* MarksShapeEditor() const { return FMarksShape; }
  // Whether the page may be left: the data-source editor's answer (always without one).
  bool CloseQuery();

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void CBSeriesChange();
  void PageSeriesChange();
  void CBDataSourcestyleChange();
  void ProcessEvent(TJovEvent* Event) override;

 private:
  struct TEmbedded {
    QPointer<TForm> Form;
    QPointer<QWidget> Sheet;
  };
  // Runs Edit on the series unless the page is filling its controls.
  void Apply(const std::function<void(TChartSeries*)>& Edit);
  bool Quiet() const { return FBusy || FTabChange || !FSeries; }
  void BuildGeneral();
  void BuildMarks();
  void BuildDataSource();
  void FillGeneral();
  void FillMarks();
  void FillDataSource();
  void RebuildDataSource();
  void FreeEmbeddedEditors();
  bool FreeDataSourceEditor();
  TForm* EmbedEditor(const QMetaObject* EditorClass, TComponent* Owner, QWidget* Sheet, QObject* Item);
  void RefillSourceStyles();
  int DataSourceStyleOf(TChartSeries* Series) const;
  void ListChartSeries();
  void SelectInCombo(TChartSeries* Series);
  void EnableMultiLine();
  void SamplesDefaultRule();
  void ESamplesChange();
  void CBSortChange();
  void AxisComboChange(bool Horizontal);
  void ChartGone();
  void LeaveChart();
  void ShowTab(QWidget* Sheet, bool Visible);
  bool TabShown(QWidget* Sheet) const;

  QPointer<TChartSeries> FSeries;
  QPointer<TChartSeries> FOldSeries;
  QPointer<TCustomAxisPanel> FChart;
  QMetaObject::Connection FChartGone;
  QPointer<TChartListBox> FListBox;
  TComboItems* FSeriesItems;
  QList<TEmbedded> FEmbedded;
  QPointer<TForm> FDataSourceEditor;
  TFormJovShape* FMarksShape = nullptr;
  const QMetaObject* FFunctionEditorClass = nullptr;
  QWidget* FLastTab = nullptr;
  bool FBusy = true;
  bool FTabChange = false;
  bool FDestroyingPage = false;
};

void InitializeJovEdiSeri();
void FinalizeJovEdiSeri();
