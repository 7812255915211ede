// The calendar series: a chart turned into one month, with a title row, a row of
// weekday names and six week rows of day numbers in the locale's week order; clicking
// a day selects it, clicking the title offers the months, and two small buttons on
// the chart step to the previous and next month.
#pragma once

#include <functional>
#include <memory>

#include "JoShapes.h"
#include "Series.h"

class QMenu;
class TCalendarSeries;
class TCalendarButton;

// One style of cells: a framed box with its font, repainting the series' chart.
class TCalendarCell : public TJovShape {
  Q_OBJECT
  Q_PROPERTY(TChartBrush* Brush READ Brush WRITE SetBrush)
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(TJovTransparency Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

 public:
  explicit TCalendarCell(TCalendarSeries* ASeries);
  TCalendarSeries* Series() const { return FSeries; }

 private:
  TCalendarSeries* FSeries;
};

// The weekday and month rows: a cell with the date format of its text.
class TCalendarCellUpper : public TCalendarCell {
  Q_OBJECT
  Q_PROPERTY(QString Format READ Format WRITE SetFormat)
  Q_PROPERTY(bool UpperCase READ UpperCase WRITE SetUpperCase)
  Q_CLASSINFO("default:UpperCase", "false")

 public:
  TCalendarCellUpper(TCalendarSeries* ASeries, const QString& DefaultFormat);

  const QString& Format() const { return FFormat; }
  void SetFormat(const QString& Value);
  bool UpperCase() const { return FUpperCase; }
  void SetUpperCase(bool Value);
  // The date in this row's format (upper-cased when asked).
  QString DateText(TDateTime Date) const;

  Q_INVOKABLE bool IsFormatStored() const { return FFormat != FDefaultFormat; }

 private:
  QString FFormat;
  QString FDefaultFormat;
  bool FUpperCase = false;
};

using TCalendarChangeEvent = std::function<void(TCalendarSeries* Sender, TDateTime& Value)>;

class TCalendarSeries : public TChartSeries, public IJovEventListener {
  Q_OBJECT
  Q_PROPERTY(TDateTime Date READ Date WRITE SetDate)
  Q_PROPERTY(TCalendarCell* Days READ Days WRITE SetDays)
  Q_PROPERTY(TCalendarCellUpper* Months READ Months WRITE SetMonths)
  Q_PROPERTY(bool NextButtonVisible READ NextButtonVisible WRITE SetNextButtonVisible)
  Q_CLASSINFO("default:NextButtonVisible", "true")
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(bool PreviousButtonVisible READ PreviousButtonVisible WRITE SetPreviousButtonVisible)
  Q_CLASSINFO("default:PreviousButtonVisible", "true")
  Q_PROPERTY(TCalendarCell* Sunday READ Sunday WRITE SetSunday)
  Q_PROPERTY(TCalendarCell* Today READ Today WRITE SetToday)
  Q_PROPERTY(TCalendarCell* Trailing READ Trailing WRITE SetTrailing)
  Q_PROPERTY(TCalendarCellUpper* WeekDays READ WeekDays WRITE SetWeekDays)
  Q_CLASSINFO("default:ShowInLegend", "false")

 public:
  Q_INVOKABLE explicit TCalendarSeries(TComponent* AOwner);
  ~TCalendarSeries() override;

  QString EditorClassName() const override { return QStringLiteral("TCalendarSeriesEditor"); }
  bool UsesAxes() const override { return false; }
  int DefaultSampleCount() const override { return 1; }
  void SetParentChart(TCustomAxisPanel* Value) override;
  void DrawVisiblePoints() override;
  // 0 inside the days area while active, else -1.
  int Clicked(int X, int Y) override;
  void SetupForGallery(bool Colored) override;
  void Assign(TPersistent* Source) override;
  void ProcessEvent(TJovEvent* Event) override;

  void NextMonth();
  void PreviousMonth();
  // The number of rows in use: 8 less one for each hidden header row.
  int Rows() const;
  // The date a click on the cell (Column, Row), both from 1, selects; Date when none.
  TDateTime DateOfCell(int Column, int Row) const;
  // The cell under a client pixel (from 1); False outside the days area.
  bool CellAt(int X, int Y, int& Column, int& Row) const;
  // The rectangle of the days (the axes' rectangle below the header rows).
  TRect DaysArea() const;
  // The pixel of column line C (0 .. 7) and row line R (0 .. Rows()).
  int ColumnLine(double C) const;
  int RowLine(double R) const;
  // 0 Monday .. 6 Sunday, from the locale when the series was made.
  int FirstDayOfWeek() const { return FFirstDay; }
  // The menu of the twelve months, made on first use.
  QMenu* GetMonthMenu();
  TCalendarButton* PreviousButton() const { return FPrevious; }
  TCalendarButton* NextButton() const { return FNext; }

  TDateTime Date() const { return FDate; }
  void SetDate(TDateTime Value);
  TCalendarCell* Days() const { return FDays; }
  void SetDays(TCalendarCell* Value) { FDays->Assign(Value); }
  TCalendarCell* Today() const { return FToday; }
  void SetToday(TCalendarCell* Value) { FToday->Assign(Value); }
  TCalendarCell* Sunday() const { return FSunday; }
  void SetSunday(TCalendarCell* Value) { FSunday->Assign(Value); }
  TCalendarCell* Trailing() const { return FTrailing; }
  void SetTrailing(TCalendarCell* Value) { FTrailing->Assign(Value); }
  TCalendarCellUpper* WeekDays() const { return FWeekDays; }
  void SetWeekDays(TCalendarCellUpper* Value) { FWeekDays->Assign(Value); }
  TCalendarCellUpper* Months() const { return FMonths; }
  void SetMonths(TCalendarCellUpper* Value) { FMonths->Assign(Value); }
  bool NextButtonVisible() const { return FNextButtonVisible; }
  void SetNextButtonVisible(bool Value);
  bool PreviousButtonVisible() const { return FPreviousButtonVisible; }
  void SetPreviousButtonVisible(bool Value);

  Q_INVOKABLE bool IsDateStored() const { return true; }

  TCalendarChangeEvent OnChange;

 private:
  void DrawCellBox(TCalendarCell* Cell, int Column, int Row);
  void DrawCellText(TCalendarCell* Cell, int Column, int Row, const QString& Text);
  void DrawDayCell(TCalendarCell* Cell, int Column, int Row, int Day);
  int VisibleHeaders() const { return int(FWeekDays->Visible()) + int(FMonths->Visible()); }
  void AxisSpan(bool Horizontal, int& Start, int& Length) const;
  void FreeButtons();
  void CreateButtons(TCustomAxisPanel* Chart);
  TDateTime FDate;
  TCalendarCell* FDays;
  TCalendarCell* FToday;
  TCalendarCell* FSunday;
  TCalendarCell* FTrailing;
  TCalendarCellUpper* FWeekDays;
  TCalendarCellUpper* FMonths;
  bool FNextButtonVisible = true;
  bool FPreviousButtonVisible = true;
  int FFirstDay = 0;
  // The first day's cell in the last drawing, for mapping clicks to dates.
  int FFirstColumn = 1;
  int FFirstRow = 1;
  TCalendarButton* FPrevious = nullptr;
  TCalendarButton* FNext = nullptr;
  std::unique_ptr<QMenu> FMonthMenu;
  TCustomAxisPanel* FListening = nullptr;
};

// A flat button with a one-character caption, placed on a chart.
class TCalendarButton : public TCustomControl {
  Q_OBJECT
 public:
  explicit TCalendarButton(TComponent* AOwner) : TCustomControl(AOwner) {}

 protected:
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  bool FHot = false;
};

void InitializeJovCalendar();
void FinalizeJovCalendar();
