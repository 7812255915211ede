// The calendar series' editor: the grid lines, which rows and buttons show, and the
// frame, fill, text and shadow of each of the six kinds of cells on their own tabs.
#pragma once

#include <QPointer>

#include "JovCalendar.h"
#include "JovStdSeriesEdit.h"

class QTabWidget;
class TFormJovShape;

class TCalendarSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCalendarSeriesEditor(TComponent* AOwner);

  // The cells in the order of their tabs (after "Options").
  enum TCellTab : int { ctDays, ctWeekDays, ctToday, ctSunday, ctTrailing, ctMonths, ctCount };

  QTabWidget* PageControl1;
  QWidget* TabOptions;
  TButtonPen* ButtonPen1;
  QCheckBox* CBWeekDays;
  QCheckBox* CBWeekUpper;
  QCheckBox* CBTrailing;
  QCheckBox* CBToday;
  QCheckBox* CBMonths;
  QCheckBox* CBMonthUpper;
  QCheckBox* CBPrevious;
  QCheckBox* CBNext;
  // The tab of each cell and the page control inside it that holds the shape editor's pages.
  QWidget* CellTabs[ctCount];
  QTabWidget* CellPages[ctCount];

  TCalendarSeries* Series() const { return FSeries.data(); }
  TFormJovShape* ShapeEditor(TCellTab Cell) const { return FShapeEditors[Cell]; }
  TCalendarCell* Cell(TCellTab Cell) const;

 protected:
  void FormShow(TObject* Sender) override;

 private:
  QPointer<TCalendarSeries> FSeries;
  TFormJovShape* FShapeEditors[ctCount] = {};
};

void InitializeJovCalendarEdit();
void FinalizeJovCalendarEdit();
