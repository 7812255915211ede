// The palette and grid page of the series coloured by a palette: grid size, depth,
// irregular grid, and the choice between one colour, a colour range and a palette. The
// editors of the surface family add it to the series page as the "Grid 3D" tab; the
// colour grid's own page extends it with its grid pen, centring and picture loading.
#pragma once

#include <QPointer>

#include "JovStdSeriesEdit.h"
#include "JovSurfa.h"

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QTabWidget;

class TGrid3DSeriesEditor : public TSeriesFormatEditor, public IJovEventListener {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGrid3DSeriesEditor(TComponent* AOwner);
  ~TGrid3DSeriesEditor() override;

  QGroupBox* GroupBox2;
  QLabel* LXGrid;
  TJovUpDown* UDXGrid;
  QLineEdit* SEXGrid;
  QLabel* LZGrid;
  TJovUpDown* UDZGrid;
  QLineEdit* SEZGrid;
  QCheckBox* CBIrreg;
  QLabel* LDepth;
  TJovUpDown* UDDepth;
  QLineEdit* EDepth;
  QTabWidget* PageControl1;
  QWidget* TabSingle;
  QWidget* TabRange;
  QWidget* TabPalette;
  // Single
  TButtonColor* BColor;
  QPushButton* BRemove;
  // Range
  TButtonColor* BFromColor;
  TButtonColor* BMidColor;
  TButtonColor* BToColor;
  QCheckBox* CheckBox1;
  QPushButton* Button1;
  // Palette
  QLabel* LPalette;
  TJovUpDown* UDPalette;
  QLineEdit* SEPalette;
  QLabel* LPalStyle;
  TComboFlat* CBPalStyle;
  QCheckBox* CBUseMin;
  QLabel* LPaletteMin;
  QLineEdit* EPaletteMin;
  QLabel* LPaletteStep;
  QLineEdit* EPaletteStep;
  QLabel* LLegendEvery;
  TJovUpDown* UDLegendEvery;
  QLineEdit* Edit1;

  TCustom3DPaletteSeries* Series() const { return FSeries.data(); }
  void ProcessEvent(TJovEvent* Event) override;

 protected:
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender);
  TCustom3DGridSeries* GridSeries() const { return qobject_cast<TCustom3DGridSeries*>(FSeries.data()); }
  // The main grid of the form, for the descendants' extra rows.
  QGridLayout* FGrid;

 private:
  void GridSizeChange();
  void TabChange();
  void MiddleColorRule();
  void LeaveChart();
  QPointer<TCustom3DPaletteSeries> FSeries;
  QPointer<TCustomAxisPanel> FChart;
  bool FDestroying = false;
};

// The colour grid's page: the palette page with the grid pen, centred cells and a
// picture loaded as data, without the depth.
class TColorGridEditor : public TGrid3DSeriesEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TColorGridEditor(TComponent* AOwner);

  TButtonPen* BGrid;
  QCheckBox* CBCentered;
  QPushButton* BLoad;

  // The largest picture loaded as a grid: a point per pixel.
  static constexpr int MaxPictureSide = 4096;
  static constexpr qint64 MaxPicturePixels = qint64(MaxPictureSide) * MaxPictureSide;

 protected:
  void FormShow(TObject* Sender) override;

 private:
  void LoadClick();
};

// Inserts a TGrid3DSeriesEditor for Series as the "Grid 3D" tab at index 1 of the series
// page that owns Parent, and answers it; nullptr when Parent is in no series page.
TGrid3DSeriesEditor* AddGrid3DEditorTab(TForm* Parent, TCustom3DPaletteSeries* Series);

void InitializeJovGrid3DEdit();
void FinalizeJovGrid3DEdit();
