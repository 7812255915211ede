// The series list box: one owner-drawn row per series of a chart with its gallery icon,
// an Active check box, its colour and its title. The user reorders series by dragging,
// toggles Active, changes colour or type by double clicks, renames, clones, adds and
// deletes. It listens to its chart so that the rows follow the series.
#pragma once

#include <QListWidget>
#include <QPointer>

#include "Chart.h"
#include "JovPenDlg.h"

using TChangeColorEvent = std::function<void(TObject* Sender, TChartSeries* Series)>;
using TChangeOrderEvent = std::function<void(TObject* Sender, TChartSeries* Series1, TChartSeries* Series2)>;
using TDblClickSeriesEvent = std::function<void(TObject* Sender, int Index)>;

class TChartListBox : public QListWidget, public IJovEventListener {
  Q_OBJECT
 public:
  explicit TChartListBox(QWidget* Parent = nullptr);
  ~TChartListBox() override;

  // The sections of a row, left to right.
  enum TListBoxSection : int { lbsIcon, lbsCheck, lbsColor, lbsTitle };
  static constexpr int RowHeight = 24;

  TCustomChart* Chart() const { return FChart.data(); }
  void SetChart(TCustomChart* Value);

  bool AllowAddSeries = true;
  bool AllowDeleteSeries = true;
  bool AskDelete = true;
  bool EnableChangeColor = true;
  bool EnableDragSeries = true;
  bool EnableChangeType = true;
  bool ShowActiveCheck() const { return FShow[lbsCheck]; }
  void SetShowActiveCheck(bool Value) { SetShow(lbsCheck, Value); }
  bool ShowSeriesColor() const { return FShow[lbsColor]; }
  void SetShowSeriesColor(bool Value) { SetShow(lbsColor, Value); }
  bool ShowSeriesIcon() const { return FShow[lbsIcon]; }
  void SetShowSeriesIcon(bool Value) { SetShow(lbsIcon, Value); }
  bool ShowSeriesTitle() const { return FShow[lbsTitle]; }
  void SetShowSeriesTitle(bool Value) { SetShow(lbsTitle, Value); }

  // The section's left edge: the widths of the visible sections before it.
  int SectionLeft(TListBoxSection Section) const;
  int SectionWidth(TListBoxSection Section) const { return FWidths[Section]; }
  // The section under the x coordinate; -1 right of the last visible one.
  int SectionAt(int X) const;

  // The series combo of a series page, kept in step with the items.
  TStrings* OtherItems = nullptr;

  TChangeColorEvent OnChangeColor;
  TChangeOrderEvent OnChangeOrder;
  TDblClickSeriesEvent OnDblClickSeries;
  TNotifyEvent OnOtherItemsChange;
  TNotifyEvent OnRefresh;
  TChangeColorEvent OnRemovedSeries;

  void RefillSeries(TChartSeries* Series);
  TChartSeries* SeriesAt(int Index) const;
  TChartSeries* CurrentSeries() const { return SeriesAt(currentRow()); }
  void SelectSeries(TChartSeries* Series);
  void ExchangeItems(int A, int B);
  void MoveSelectedUp();
  void MoveSelectedDown();
  bool DeleteSelectedSeries();
  void CloneSelectedSeries();
  bool RenameSeries();
  TChartSeries* AddSeriesFromGallery();
  void ChangeSelectedSeriesType();
  void SelectAll();
  void ClearItems();

  void ProcessEvent(TJovEvent* Event) override;
  // Draws row Index into the canvas whose origin is the row's top left corner.
  void DrawItem(int Index, TCanvas* Canvas, int Width, bool Selected);

 protected:
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  void SetShow(TListBoxSection Section, bool Value);
  void Refresh() {
    if (OnRefresh) OnRefresh(nullptr);
  }
  void CopyToOtherItems();
  void ChartDestroyed();
  // The selected series in list order (the current one when none is selected).
  QList<TChartSeries*> SelectedSeries() const;
  void UpdateCursor(const QPoint& Pos);

  QPointer<TCustomChart> FChart;
  bool FShow[4] = {true, true, true, true};
  int FWidths[4] = {26, 16, 26, 216};
  bool FDblClicked = false;
  bool FDestroying = false;
  // The drag of a row: armed by a press on the title, started past the threshold.
  int FDragRow = -1;
  QPoint FDragStart;
  bool FDragging = false;
  QMetaObject::Connection FChartGone;
};
