// The gallery panel: a grid of small live charts, one per registered series type (or
// function) of a gallery page, each drawing sample values of its type. The user picks
// a type with the mouse or the keyboard; the triangle in the corner of the focused chart
// opens the pop-up sub-gallery of that type's variants.
#pragma once

#include <QList>

#include "Chart.h"
#include "JovProcs.h"

class TChartGalleryPanel;

// The end colour of the focused chart's gradient.
extern TColor GalleryFocusEndColor;
// Gallery charts show their axis labels while the form holding the panel is maximized.
extern bool GalleryLabelsWhenMaximized;

// One small chart of the gallery.
class TGalleryChart : public TCustomChart {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGalleryChart(TComponent* AOwner);
  // The chosen sub-style (0 when none or the plain look).
  int Tag = 0;
  // Whether it shows the focus highlight (its gradient is visible).
  bool Highlighted();
  // The point of the last mouse press, in the chart's coordinates.
  TPoint LastMouse;
  bool Hot() const { return FHot; }

  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  void DrawMarks();
  bool FHot = false;
};

// The panel's gallery charts in creation order; Clear frees them.
class TChartList : public QList<TGalleryChart*> {
 public:
  ~TChartList() { Clear(); }
  void Clear();
};

class TChartGalleryPanel : public TCustomPanelNoCaption {
  Q_OBJECT
  Q_PROPERTY(bool DisplaySub READ DisplaySub WRITE SetDisplaySub)
  Q_CLASSINFO("default:DisplaySub", "true")
  Q_PROPERTY(int NumRows READ NumRows WRITE SetNumRows)
  Q_CLASSINFO("default:NumRows", "3")
  Q_PROPERTY(int NumCols READ NumCols WRITE SetNumCols)
  Q_CLASSINFO("default:NumCols", "4")
  Q_PROPERTY(bool View3D READ View3D WRITE SetView3D)
  Q_CLASSINFO("default:View3D", "true")
 public:
  Q_INVOKABLE explicit TChartGalleryPanel(TComponent* AOwner);
  ~TChartGalleryPanel() override;

  bool DisplaySub() const { return FDisplaySub; }
  void SetDisplaySub(bool Value) { FDisplaySub = Value; }
  int NumRows() const { return FNumRows; }
  void SetNumRows(int Value);
  int NumCols() const { return FNumCols; }
  void SetNumCols(int Value);
  bool View3D() const { return FView3D; }
  void SetView3D(bool Value);

  // Fills the panel with the types of one gallery page.
  void CreateGalleryPage(const QString& PageName);
  // One chart per class the registry knows, in the order given.
  void CreateGalleryList(const QList<const QMetaObject*>& SeriesClasses);
  // False when no chart is focused.
  bool GetSeriesClass(const QMetaObject*& SeriesClass, const QMetaObject*& FunctionClass, int& SubIndex);
  virtual void SelectChart(TGalleryChart* Chart);
  void ShowSubGallery();
  // One chart per sub-style of the class, styled as in the sub-gallery; their count.
  int CreateSubStyleCharts(const QMetaObject* SeriesClass);
  // The panel shows the sub-styles of the class in place of a page (none for nullptr).
  void ShowSubStyles(const QMetaObject* SeriesClass);
  void LayoutCharts();
  // The chart of the cell at the column and row, nullptr when none.
  TGalleryChart* ChartAt(int Column, int Row) const;

  const TChartList& Charts() const { return FCharts; }
  TGalleryChart* SelectedChart() const { return FSelectedChart; }
  int CellWidth() const { return FCellWidth; }
  int CellHeight() const { return FCellHeight; }

  // Set by the gallery dialog: the page lists functions rather than series types.
  bool FunctionsMode = false;
  // Set by the gallery dialog while a series' type is changed: types that cannot take
  // its values are disabled.
  TChartSeries* CurrentSeries = nullptr;
  bool CheckSeries = false;
  // A panel that is itself a sub-gallery.
  bool IsSubGallery = false;

  TNotifyEvent OnChangeChart;
  TNotifyEvent OnSelectedChart;
  TNotifyEvent OnSubSelected;

  void Resize() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  bool WantsArrows() const override { return true; }

 private:
  friend class TSubGalleryForm;
  void CalcCellSize();
  void PlaceChart(TGalleryChart* Chart, int Index);
  void SetAxisLabels(TGalleryChart* Chart);
  TGalleryChart* CreateGalleryChart(TJovSeriesType* Entry);
  void SelectCurrentType();
  void UpdateFocus();
  void Highlight(TGalleryChart* Chart, bool On);
  void SetMargins(TGalleryChart* Chart);
  // The divisor of the cells: NumCols, at least 1.
  int Columns() const { return std::max(1, FNumCols); }
  void ApplySubStyle(TGalleryChart* Chosen);

  bool FDisplaySub = true;
  int FNumRows = 3;
  int FNumCols = 4;
  bool FView3D = true;
  int FCellWidth = 0;
  int FCellHeight = 0;
  TChartList FCharts;
  TGalleryChart* FSelectedChart = nullptr;
  TChartGalleryPanel* FMainPanel = nullptr;  // of a sub-gallery
};

// The side of a series class' picture, as the series list's rows are high.
constexpr int SeriesIconSize = 24;
// The picture of a series class: its gallery chart drawn small, made once per class and
// kept; false for a class that is no series type.
bool LoadSeriesClassIcon(const QMetaObject* SeriesClass, TBitmap* Bitmap);

void InitializeJovGalleryPanel();
void FinalizeJovGalleryPanel();
