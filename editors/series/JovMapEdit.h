// The map series' editor: the map's own pen and brush, and the list of its shapes with,
// for the chosen one, its text, value, pen, brush, colour and gradient and a grid of its
// vertices. On the series page it also adds the palette page ("Grid 3D") when that page
// is registered.
#pragma once

#include <QList>
#include <QPointer>

#include "JovMapSeries.h"
#include "JovStdSeriesEdit.h"

class QLineEdit;
class QTabWidget;
class QToolButton;
class TChartGrid;
class TChartGridNavigator;
class TChartListBox;

class TMapSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMapSeriesEditor(TComponent* AOwner);

  QTabWidget* PageControl2;
  QWidget* TabGlobal;
  QWidget* TabShapes;
  QPushButton* BMapBrush;
  TButtonPen* ButtonPen1;
  TChartListBox* ChartListBox1;
  QToolButton* SBAdd;
  QToolButton* SBDelete;
  QTabWidget* PageControl1;
  QWidget* TabFormat;
  QWidget* TabData;
  QLabel* LText;
  QLineEdit* EText;
  QLabel* LZ;
  QLineEdit* EditZ;
  TButtonPen* ButtonPen2;
  QCheckBox* CBGlobalPen;
  QPushButton* BBrush;
  QCheckBox* CBGlobalBrush;
  TButtonColor* ButtonColor1;
  QPushButton* BGradient;
  TChartGrid* ChartGrid1;
  TChartGridNavigator* ChartGridNavigator1;

  TMapSeries* Series() const { return FSeries.data(); }
  // The shape of the selected list item; nullptr when none.
  TJovPolygon* SelectedShape() const;
  // The selected list item; -1 when none.
  int SelectedRow() const;
  TForm* Grid3DEditor() const { return FGrid3DTab.data(); }

  void FillShapes();
  void EnableFormat();
  void ChartListBox1Click();
  void SBAddClick();
  void SBDeleteClick();

 protected:
  void FormShow(TObject* Sender) override;

 private:
  // The selected shape's edit, after an edit of its own: nothing without one.
  void WithShape(const std::function<void(TJovPolygon*)>& Edit);
  void Repaint();
  QPointer<TMapSeries> FSeries;
  QPointer<TForm> FGrid3DTab;
  // Set while the form fills the text and Z edits.
  bool FUpdating = false;
  // A shape freed elsewhere (its point deleted in the data grid) takes its item along.
  QList<QMetaObject::Connection> FShapeGone;
};

void InitializeJovMapEdit();
void FinalizeJovMapEdit();
