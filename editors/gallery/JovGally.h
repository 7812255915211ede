// The gallery dialog: the modal choice of a series type or a function when a series is
// added or its type changed. Its unit installs the engine's gallery hooks, through which
// the series list box and other editors create and convert series without knowing it.
#pragma once

#include "JovGalleryPanel.h"
#include "JovPenDlg.h"

class QTabBar;

class TJovGallery : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovGallery(TComponent* AOwner);

  QTabBar* TabTypes;
  QTabBar* TabPages;
  TChartGalleryPanel* ChartGalleryPanel1;
  QPushButton* BOk;
  QPushButton* BCancel;
  QCheckBox* CB3D;

  // Whether the "Functions" type tab is offered.
  bool FunctionsAllowed() const;
  void RemoveFunctionsTab();

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void TabTypesChange();
  void TabPagesChange();
  void CB3DClick();
  void ChartGalleryPanel1SelectedChart(TObject* Sender);

 private:
  bool FFilling = false;
};

// Runs the dialog. False when it was not closed with OK; otherwise the chosen classes,
// sub-style and 3D setting (on only when both the check box and the chosen chart are 3D).
bool ShowGalleryDialog(TComponent* Owner, TChartSeries* Series, bool AllowFunctions,
                       const QMetaObject*& SeriesClass, bool& View3D, const QMetaObject*& FunctionClass,
                       bool CheckCompatible, int& SubIndex);
// A new series of the chosen type in Panel (owned as Series, else as Panel), nullptr
// when the dialog was cancelled.
TChartSeries* CreateSeriesFromGallery(TComponent* Owner, TChartSeries* Series, TCustomAxisPanel* Panel,
                                      bool AllowFunctions, bool CheckCompatible, int& SubIndex);
// Replaces Series by a series of the chosen type (no functions, only compatible types).
void ChangeSeriesTypeFromGallery(TComponent* Owner, TChartSeries*& Series);
// The procedures stored in the engine's gallery hooks.
TChartSeries* GalleryCreateSeries(TComponent* Owner, TCustomAxisPanel* Panel, TChartSeries* Series);
const QMetaObject* GalleryChangeSeriesType(TComponent* Owner, TChartSeries*& Series);

void InitializeJovGally();
void FinalizeJovGally();
