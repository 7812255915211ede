// The calendar series: the cell styles, the layout of rows and columns over the axes'
// rectangle, the drawing of the month, the mapping of a clicked cell to its date, the
// month menu and the two month buttons on the chart, and the registration.
#include "JovCalendar.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QWidget>
#include <cmath>

#include "JovConst.h"
#include "JovQenCo.h"

// ---- Cells ----

TCalendarCell::TCalendarCell(TCalendarSeries* ASeries) : TJovShape(nullptr, ASeries), FSeries(ASeries) {}

// The starting format is kept beside the current one because IsFormatStored compares the two to
// tell whether the format has been changed.
TCalendarCellUpper::TCalendarCellUpper(TCalendarSeries* ASeries, const QString& DefaultFormat)
    : TCalendarCell(ASeries), FFormat(DefaultFormat), FDefaultFormat(DefaultFormat) {}

void TCalendarCellUpper::SetFormat(const QString& Value) {
  if (FFormat == Value) return;
  FFormat = Value;
  Repaint();
}

void TCalendarCellUpper::SetUpperCase(bool Value) {
  if (FUpperCase == Value) return;
  FUpperCase = Value;
  Repaint();
}

// Upper-casing works on the finished text, so the stored format is never altered and turning the
// option off restores the normal case.
QString TCalendarCellUpper::DateText(TDateTime Date) const {
  const QString s = FormatDateTime(FFormat, Date);
  return FUpperCase ? AnsiUpperCase(s) : s;
}

// ---- The month buttons ----

void TCalendarButton::Paint() {
  TCanvas* c = Canvas();
  const TRect r = ClientRect();
  c->Brush()->SetColor(clBtnFace);
  c->FillRect(r);
  // FrameRect draws with the brush, not the pen, so the brush colour has to change after the face
  // is filled and before the frame is drawn.
  if (FHot) {
    c->Brush()->SetColor(clBtnShadow);
    c->FrameRect(r);
  }
  // A clear brush and transparent background let the caption sit on the face just painted instead
  // of in its own filled box.
  c->Brush()->SetStyle(bsClear);
  c->SetBackgroundMode(TRANSPARENT);
  c->Font()->SetColor(Enabled() ? clBtnText : clGrayText);
  const QString text = Caption();
  // Half of the space left over goes before the text: in a button 22 pixels wide, a caption 8
  // pixels wide starts at 7.
  c->TextOut((r.Width() - c->TextWidth(text)) / 2, (r.Height() - c->TextHeight(text)) / 2, text);
}

// The hot flag only takes effect in Paint, so each change of it must be followed by Invalidate or
// the frame would appear or vanish late.
void TCalendarButton::MouseEnter() {
  FHot = true;
  Invalidate();
  TCustomControl::MouseEnter();
}

void TCalendarButton::MouseLeave() {
  FHot = false;
  Invalidate();
  TCustomControl::MouseLeave();
}

// ---- TCalendarSeries ----

namespace {

// The locale's first day of the week, 0 Monday .. 6 Sunday.
int LocaleFirstDayOfWeek() {
  const int d = int(QLocale().firstDayOfWeek());  // 1 Monday .. 7 Sunday
  // Shifts the locale's 1 .. 7 to 0 .. 6; a value outside that range falls back to Monday.
  return d >= 1 && d <= 7 ? d - 1 : 0;
}

// The weekday with Monday 1 .. Sunday 7.
int IsoDayOfWeek(TDateTime Date) { return (DayOfWeek(Date) + 5) % 7 + 1; }

}  // namespace

// The cells start without a parent panel; SetParentChart hands them the chart later. The week
// order is read from the locale once, here, so a later change of locale does not affect an
// existing series.
TCalendarSeries::TCalendarSeries(TComponent* AOwner)
    : TChartSeries(AOwner),
      FDate(::Date()),
      FDays(new TCalendarCell(this)),
      FToday(new TCalendarCell(this)),
      FSunday(new TCalendarCell(this)),
      FTrailing(new TCalendarCell(this)),
      FWeekDays(new TCalendarCellUpper(this, QStringLiteral("ddd"))),
      FMonths(new TCalendarCellUpper(this, QStringLiteral("mmmm, yyyy"))),
      FFirstDay(LocaleFirstDayOfWeek()) {
  SetUseVisibleRange(false);
  SetShowInLegend(false);
  FDays->SetTransparent(true);
  FToday->SetColor(clBlue);
  FToday->Font()->SetColor(clWhite);
  FToday->Shadow()->SetBothSizes(0);
  FSunday->SetColor(clRed);
  FSunday->Font()->SetColor(clWhite);
  FSunday->Shadow()->SetBothSizes(0);
  FTrailing->SetTransparent(true);
  FTrailing->Font()->SetColor(clGray);
  FWeekDays->Pen()->SetVisible(false);
  FMonths->SetTransparent(true);
  // Gives the series a single null point. Clicked reports index 0 for the whole days area, and
  // this is the point that index refers to.
  AddNull();
}

TCalendarSeries::~TCalendarSeries() {
  // The chart must drop its pointer to this listener before the series is gone, or the next mouse
  // event would reach a destroyed object.
  if (FListening) FListening->UnregisterListener(this);
  FListening = nullptr;
  FreeButtons();
}

// The date is copied straight into the field, so OnChange is not called here. The week order is
// not copied: each series keeps the one it took from the locale.
void TCalendarSeries::Assign(TPersistent* Source) {
  if (auto* c = qobject_cast<TCalendarSeries*>(Source); c && c != this) {
    FDate = c->FDate;
    FDays->Assign(c->FDays);
    FToday->Assign(c->FToday);
    FSunday->Assign(c->FSunday);
    FTrailing->Assign(c->FTrailing);
    FWeekDays->Assign(c->FWeekDays);
    // Format and upper case belong to TCalendarCellUpper, which has no Assign of its own, so they
    // are copied separately.
    FWeekDays->SetFormat(c->FWeekDays->Format());
    FWeekDays->SetUpperCase(c->FWeekDays->UpperCase());
    FMonths->Assign(c->FMonths);
    FMonths->SetFormat(c->FMonths->Format());
    FMonths->SetUpperCase(c->FMonths->UpperCase());
    SetNextButtonVisible(c->FNextButtonVisible);
    SetPreviousButtonVisible(c->FPreviousButtonVisible);
  }
  TChartSeries::Assign(Source);
}

// OnChange gets the new date by reference before it is stored, so a handler can replace it or
// refuse it by setting it back to the current date. The second comparison catches the refusal and
// leaves without a repaint. Inside the handler Date() still returns the old value.
void TCalendarSeries::SetDate(TDateTime Value) {
  if (Value.Value == FDate.Value) return;
  if (OnChange) OnChange(this, Value);
  if (Value.Value == FDate.Value) return;
  FDate = Value;
  Repaint();
}

// IncMonth limits the day to the length of the target month, so steps are not always reversible:
// 31 March goes to 30 April, and back from there to 30 March.
void TCalendarSeries::NextMonth() { SetDate(IncMonth(FDate, 1)); }
void TCalendarSeries::PreviousMonth() { SetDate(IncMonth(FDate, -1)); }

// The flag is kept even while there is no button; CreateButtons applies it when the series is next
// put on a chart.
void TCalendarSeries::SetNextButtonVisible(bool Value) {
  FNextButtonVisible = Value;
  if (FNext) FNext->SetVisible(Value);
}

void TCalendarSeries::SetPreviousButtonVisible(bool Value) {
  FPreviousButtonVisible = Value;
  if (FPrevious) FPrevious->SetVisible(Value);
}

// ---- Chart ----

void TCalendarSeries::FreeButtons() {
  // The buttons are created without an owner, so the series deletes them. Resetting the pointers
  // makes a second call harmless and lets the visibility setters test for null.
  delete FPrevious;
  delete FNext;
  FPrevious = FNext = nullptr;
}

void TCalendarSeries::CreateButtons(TCustomAxisPanel* Chart) {
  auto make = [&](const char* Caption, int Left, bool Visible, void (TCalendarSeries::*Step)()) {
    auto* b = new TCalendarButton(nullptr);
    b->SetCaption(QString::fromLatin1(Caption));
    b->SetBounds(Left, 6, 22, 22);
    b->SetVisible(Visible);
    // The handler captures the series, so a button must not outlive it; the destructor calls
    // FreeButtons for that reason.
    b->OnClick = [this, Step](TObject*) { (this->*Step)(); };
    b->SetParent(Chart);
    return b;
  };
  FPrevious = make("<", 6, FPreviousButtonVisible, &TCalendarSeries::PreviousMonth);
  FNext = make(">", 30, FNextButtonVisible, &TCalendarSeries::NextMonth);
}

// Moves everything tied to the chart: the listener registration, the cells' parent panel and the
// buttons. The old chart is left first, while FListening still points to it. A null Value detaches
// the series and creates nothing new.
void TCalendarSeries::SetParentChart(TCustomAxisPanel* Value) {
  if (FListening) FListening->UnregisterListener(this);
  FListening = nullptr;
  TChartSeries::SetParentChart(Value);
  // A series being destroyed goes no further: its cells are not touched, and the destructor frees
  // the buttons.
  if (ComponentState() & csDestroying) return;
  for (TCalendarCell* c : {FDays, FToday, FSunday, FTrailing, static_cast<TCalendarCell*>(FWeekDays),
                           static_cast<TCalendarCell*>(FMonths)})
    c->SetParentPanel(Value);
  FreeButtons();
  if (!Value) return;
  Value->Listeners()->AddListener(this);
  FListening = Value;
  CreateButtons(Value);
}

// ---- Layout ----

int TCalendarSeries::Rows() const { return 6 + VisibleHeaders(); }

// Gives the start and length in pixels of one direction of the grid. An axis with a positive
// length decides; otherwise the chart rectangle is used, and without a chart both results come
// from an empty rectangle, which callers must expect.
void TCalendarSeries::AxisSpan(bool Horizontal, int& Start, int& Length) const {
  const TChartAxis* axis = Horizontal ? GetHorizAxis() : GetVertAxis();
  if (axis && axis->AxisLength > 0) {
    Start = axis->StartPixel;
    Length = axis->AxisLength;
    return;
  }
  const TCustomAxisPanel* chart = ParentChart();
  const TRect r = chart ? chart->ChartRect() : TRect();
  Start = Horizontal ? r.Left : r.Top;
  Length = Horizontal ? r.Width() : r.Height();
}

int TCalendarSeries::ColumnLine(double C) const {
  int start, length;
  AxisSpan(true, start, length);
  return start + int(Round(length * C / 7));
}

// Works as ColumnLine does, but divides by Rows(), so hiding a header row makes the remaining rows
// taller.
int TCalendarSeries::RowLine(double R) const {
  int start, length;
  AxisSpan(false, start, length);
  return start + int(Round(length * R / Rows()));
}

TRect TCalendarSeries::DaysArea() const {
  int x, w, y, h;
  AxisSpan(true, x, w);
  AxisSpan(false, y, h);
  TRect r(x, y, x + w, y + h);
  r.Top += VisibleHeaders() * int(Round(h / 8.0));
  return r;
}

// Rows are counted from the top of the axes' rectangle, header rows included, so with both headers
// shown the first week is row 3. An empty rectangle is refused before the divisions.
bool TCalendarSeries::CellAt(int X, int Y, int& Column, int& Row) const {
  int x, w, y, h;
  AxisSpan(true, x, w);
  AxisSpan(false, y, h);
  if (w <= 0 || h <= 0) return false;
  Column = int(std::trunc((X - x) / (w / 7.0))) + 1;
  Row = int(std::trunc((Y - y) / (double(h) / Rows()))) + 1;
  return Column >= 1 && Column <= 7 && Row >= 1 && Row <= Rows();
}

// Turns a cell into a date by using the position of the 1st that DrawVisiblePoints stored, so the
// mapping follows the last drawing. Cells that select nothing, such as the headers or hidden
// trailing days, return the current date, which SetDate then ignores. Day cells give a date
// without a time of day.
TDateTime TCalendarSeries::DateOfCell(int Column, int Row) const {
  Word y, m, d;
  DecodeDate(FDate, y, m, d);
  const int days = DaysInAMonth(y, m);
  const int c0 = FFirstColumn, q0 = FFirstRow;
  if (Row < q0 || y == 0) return FDate;
  const TDateTime first = EncodeDate(y, m, 1);
  if (Row == q0 && Column < c0) {
    if (!FTrailing->Visible() || (y == 1 && m == 1)) return FDate;
    const TDateTime previous = IncMonth(first, -1);
    Word py, pm, pd;
    DecodeDate(previous, py, pm, pd);
    // Counts back from the end of the previous month. With the 1st in column 4 and 31 days in the
    // previous month, column 1 gives 1 + 31 + 1 - 4 = 29.
    return EncodeDate(py, pm, Word(Column + DaysInAMonth(py, pm) + 1 - c0));
  }
  // With the 1st in column 3 of row 3, column 5 of row 4 gives 5 + 7 - 3 + 1 = 10.
  const int day = Column + 7 * (Row - q0) - c0 + 1;
  if (day <= days) return EncodeDate(y, m, Word(day));
  if (!FTrailing->Visible()) return FDate;
  // Days past the end run on into the next month: in a month of 31 days, day 33 is the 1st plus 32
  // days, the 2nd of the next month.
  return TDateTime(double(first) + day - 1);
}

int TCalendarSeries::Clicked(int X, int Y) {
  if (!Active()) return -1;
  const TRect r = DaysArea();
  return X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom ? 0 : -1;
}

// ---- Drawing ----

void TCalendarSeries::DrawCellBox(TCalendarCell* Cell, int Column, int Row) {
  // The box stays one pixel inside the grid lines so that it does not cover them. With lines at
  // 100 and 200 it runs from 101 to 199, then its right edge becomes 200 without a shadow and 197
  // with a shadow of 3, leaving room for the shadow within the cell.
  TRect r(ColumnLine(Column - 1) + 1, RowLine(Row - 1) + 1, ColumnLine(Column) - 1, RowLine(Row) - 1);
  r.Right += 1 - Cell->Shadow()->HorizSize();
  r.Bottom += 1 - Cell->Shadow()->VertSize();
  Cell->SetShapeRect(r);
  Cell->DrawRectRotated(r, 0, StartZ());
}

// Requires a parent chart with a canvas; DrawVisiblePoints checks both before any cell is drawn.
void TCalendarSeries::DrawCellText(TCalendarCell* Cell, int Column, int Row, const QString& Text) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  canvas->SelectFont(Cell->Font());
  canvas->SetBackgroundMode(cbmTransparent);
  canvas->SetTextAlignment(TA_CENTER | TA_TOP);
  const int x = ColumnLine(Column - 0.5);
  // The text is aligned by its top, so half the font height is taken off the middle of the row to
  // centre it vertically.
  const int y = RowLine(Row - 0.5) - canvas->GetFontHeight() / 2;
  canvas->OutputText3D(x, y, StartZ(), Text);
}

// A hidden style leaves its cells empty: neither the box nor the number is drawn, and no other
// style steps in.
void TCalendarSeries::DrawDayCell(TCalendarCell* Cell, int Column, int Row, int Day) {
  if (!Cell->Visible()) return;
  DrawCellBox(Cell, Column, Row);
  DrawCellText(Cell, Column, Row, QString::number(Day));
}

void TCalendarSeries::DrawVisiblePoints() {
  TChartSeries::DrawVisiblePoints();
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  const int rows = Rows();
  if (FWeekDays->Visible()) {
    // The weekday names move up to the first row when the title is hidden.
    const int row = FMonths->Visible() ? 2 : 1;
    for (int c = 1; c <= 7; ++c) {
      DrawCellBox(FWeekDays, c, row);
      // 1899-01-01 was a Sunday: day c + first day + 1 is the weekday of column c.
      DrawCellText(FWeekDays, c, row, FWeekDays->DateText(EncodeDate(1899, 1, Word(c + FFirstDay + 1))));
    }
  }
  if (FMonths->Visible()) {
    // The title is one box across all seven columns, so it cannot use DrawCellBox. The rectangle
    // stored here is also what ProcessEvent tests for clicks on the title.
    TRect r(ColumnLine(0) + 1, RowLine(0) + 1, ColumnLine(7) - 1, RowLine(1) - 1);
    r.Right += 1 - FMonths->Shadow()->HorizSize();
    r.Bottom += 1 - FMonths->Shadow()->VertSize();
    FMonths->SetShapeRect(r);
    FMonths->DrawRectRotated(r, 0, StartZ());
    // Column 4 is the middle one of seven, so its centre is the centre of the whole title.
    DrawCellText(FMonths, 4, 1, FMonths->DateText(FDate));
  }
  Word y, m, d;
  DecodeDate(FDate, y, m, d);
  if (y == 0) return;  // a date outside the years 1 .. 9999 has no month to show
  const TDateTime first = EncodeDate(y, m, 1);
  // Column of the 1st, from 1. For a month that starts on a Wednesday (3), a week from Monday (0)
  // gives (3 - 0 + 6) % 7 + 1 = 3, and a week from Sunday (6) gives (3 - 6 + 6) % 7 + 1 = 4.
  int c = ((IsoDayOfWeek(first) - FFirstDay + 6) % 7) + 1;
  int q = 1 + VisibleHeaders();
  // DateOfCell reads these two, so they must be stored on every drawing that shows a month, before
  // c and q move on.
  FFirstColumn = c;
  FFirstRow = q;
  // January of year 1 has no month before it, so its leading cells stay empty.
  if (FTrailing->Visible() && c > 1 && !(y == 1 && m == 1)) {
    const TDateTime previous = IncMonth(first, -1);
    Word py, pm, pd;
    DecodeDate(previous, py, pm, pd);
    const int last = DaysInAMonth(py, pm);
    for (int k = 1; k < c; ++k) DrawDayCell(FTrailing, k, q, last - (c - 1) + k);
  }
  const int days = DaysInAMonth(y, m);
  for (int day = 1; day <= days; ++day) {
    TCalendarCell* style = FDays;
    // This style marks the day of the series' own Date, not the system's current day. It wins over
    // the Sunday style; when hidden, the day falls back to its ordinary style.
    if (day == d && FToday->Visible())
      style = FToday;
    else if (DayOfWeek(first + (day - 1)) == 1)
      style = FSunday;
    DrawDayCell(style, c, q, day);
    if (++c > 7) {
      c = 1;
      ++q;
    }
  }
  // Fills the grid to its last row. With both headers shown and 30 days starting in column 3, the
  // month ends in column 4 of row 7, so 10 days of the next month follow.
  if (FTrailing->Visible())
    for (int next = 1; q <= rows; ++next) {
      DrawDayCell(FTrailing, c, q, next);
      if (++c > 7) {
        c = 1;
        ++q;
      }
    }
  if (Pen()->Visible()) {
    canvas->SelectPen(Pen());
    int vs, vl;
    AxisSpan(false, vs, vl);
    // The row line above the first week, so the vertical lines do not cut through the title or the
    // weekday names.
    const int top = RowLine(FFirstRow - 1);
    for (int k = 0; k <= 7; ++k) canvas->VertLine3D(ColumnLine(k), top, vs + vl, StartZ());
    for (int r = VisibleHeaders(); r <= rows; ++r) canvas->HorizLine3D(ColumnLine(0), ColumnLine(7), RowLine(r), StartZ());
  }
}

// ---- Mouse and the month menu ----

QMenu* TCalendarSeries::GetMonthMenu() {
  if (!FMonthMenu) {
    FMonthMenu = std::make_unique<QMenu>();
    for (int k = 0; k < 12; ++k) {
      QAction* a = FMonthMenu->addAction(FormatSettings.LongMonthNames[size_t(k)]);
      // The lambda captures the series; the menu is a member of it, so the connection cannot
      // outlive the object it uses.
      QObject::connect(a, &QAction::triggered, FMonthMenu.get(), [this, k] {
        Word y, m, d;
        DecodeDate(FDate, y, m, d);
        if (y == 0) return;
        const Word month = Word(k + 1);
        // The day is limited to the length of the chosen month, so picking February on the 31st
        // gives the 28th or 29th. The fraction of the old date is carried over as the time.
        SetDate(ComposeDateTime(EncodeDate(y, month, std::min<Word>(d, DaysInAMonth(y, month))),
                                TDateTime(FDate.Value - std::floor(FDate.Value))));
      });
    }
  }
  return FMonthMenu.get();
}

// Handles left presses only. The title is tested first and opens the month menu; a press in the
// days area becomes a cell, then a date, then a call to SetDate, so OnChange applies to clicks
// too.
void TCalendarSeries::ProcessEvent(TJovEvent* Event) {
  auto* e = dynamic_cast<TJovMouseEvent*>(Event);
  if (!e || e->Event != meDown || e->Button != mbLeft || !Active()) return;
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return;
  const TRect title = FMonths->ShapeRect();
  if (FMonths->Visible() && e->X >= title.Left && e->X < title.Right && e->Y >= title.Top && e->Y < title.Bottom) {
    QWidget* w = chart->HandleAllocated() ? chart->Widget() : nullptr;
    // popup returns at once, so the date changes later, from the menu's action. The menu has to
    // stay alive after this call, which is why the series keeps it.
    GetMonthMenu()->popup(w ? w->mapToGlobal(QPoint(e->X, e->Y)) : QPoint(e->X, e->Y));
    return;
  }
  int column, row;
  if (Clicked(e->X, e->Y) == 0 && CellAt(e->X, e->Y, column, row)) SetDate(DateOfCell(column, row));
}

// ---- Gallery ----

void TCalendarSeries::SetupForGallery(bool Colored) {
  TChartSeries::SetupForGallery(Colored);
  Pen()->SetVisible(false);
  FDays->Font()->SetSize(6);
  FSunday->Font()->SetSize(6);
  FToday->Font()->SetSize(6);
  FWeekDays->Font()->SetSize(5);
  FWeekDays->Shadow()->SetBothSizes(0);
  // Without the title the grid has seven rows instead of eight, which leaves more height for each
  // in the small gallery picture.
  FMonths->SetVisible(false);
  FTrailing->SetVisible(false);
  SetNextButtonVisible(false);
  SetPreviousButtonVisible(false);
}

// ---- Registration ----

void InitializeJovCalendar() {
  RegisterSeriesType(&TCalendarSeries::staticMetaObject, &MsgGalleryCalendar, &MsgGalleryPageOther, 1);
}

// Uses the same meta-object as the registration, which identifies the type to remove.
void FinalizeJovCalendar() { UnregisterSeriesTypes({&TCalendarSeries::staticMetaObject}); }
