// The calendar series' editor.
#include "JovCalendarEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "JovConst.h"
#include "JovCustomShapeEditor.h"

// Edits a calendar series through one page of options and one tab for each kind of cell, each
// holding a nested page control. The constructor builds the empty tabs and connects the check
// boxes; FormShow fetches the series from the form's tag, puts a shape editor into each cell tab
// and loads the current values. Cell links the two halves by turning a tab's index into the
// matching part of the series.
TCalendarSeriesEditor::TCalendarSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("CalendarSeriesEditor"));
  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), this);
  TabOptions = AddTabSheet(PageControl1, QStringLiteral("TabOptions"), QStringLiteral("Options"));
  ButtonPen1 = NewPenButton(QStringLiteral("ButtonPen1"), QStringLiteral("&Lines..."), TabOptions);
  CBWeekDays = NewCheckBox(QStringLiteral("CBWeekDays"), QStringLiteral("Show &Weekdays"), TabOptions);
  CBWeekUpper = NewCheckBox(QStringLiteral("CBWeekUpper"), QStringLiteral("&Uppercase"), TabOptions);
  CBTrailing = NewCheckBox(QStringLiteral("CBTrailing"), QStringLiteral("&Trailing days"), TabOptions);
  CBToday = NewCheckBox(QStringLiteral("CBToday"), QStringLiteral("Show T&oday"), TabOptions);
  CBMonths = NewCheckBox(QStringLiteral("CBMonths"), QStringLiteral("Show &Months"), TabOptions);
  CBMonthUpper = NewCheckBox(QStringLiteral("CBMonthUpper"), QStringLiteral("U&ppercase"), TabOptions);
  CBPrevious = NewCheckBox(QStringLiteral("CBPrevious"), QStringLiteral("Show Pr&evious Button"), TabOptions);
  CBNext = NewCheckBox(QStringLiteral("CBNext"), QStringLiteral("Show Ne&xt Button"), TabOptions);
  // These are only starting states, set before the handlers are connected; FormShow replaces them
  // with the values of the series.
  for (QCheckBox* b : {CBWeekDays, CBWeekUpper, CBTrailing, CBToday, CBMonths, CBMonthUpper}) b->setChecked(true);
  auto* options = new QGridLayout(TabOptions);
  options->addWidget(ButtonPen1, 0, 0);
  options->addWidget(CBWeekDays, 1, 0);
  options->addWidget(CBWeekUpper, 1, 1);
  options->addWidget(CBMonths, 2, 0);
  options->addWidget(CBMonthUpper, 2, 1);
  options->addWidget(CBTrailing, 3, 0);
  options->addWidget(CBToday, 4, 0);
  options->addWidget(CBPrevious, 5, 0);
  options->addWidget(CBNext, 6, 0);
  options->setColumnStretch(2, 1);
  options->setRowStretch(7, 1);

  // The names must follow the order of TCellTab, because FormShow pairs CellPages[i] with
  // Cell(TCellTab(i)). A swapped name would put one cell's settings under another cell's caption.
  // The name also forms the object names: "Today" gives TabToday and PageControlToday.
  const char* names[ctCount] = {"Days", "Weekdays", "Today", "Sunday", "Trailing", "Months"};
  for (int i = 0; i < ctCount; ++i) {
    const QString name = QString::fromLatin1(names[i]);
    CellTabs[i] = AddTabSheet(PageControl1, QStringLiteral("Tab") + name, name);
    CellPages[i] = NewPageControl(QStringLiteral("PageControl") + name, CellTabs[i]);
    auto* box = new QVBoxLayout(CellTabs[i]);
    box->setContentsMargins(2, 2, 2, 2);
    box->addWidget(CellPages[i]);
  }
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(PageControl1);
  SetActiveControl(PageControl1);

  // Each box writes its property at once.
  auto bind = [this](QCheckBox* Box, void (*Set)(TCalendarSeries*, bool)) {
    // Set is a plain function pointer, so the lambdas passed to bind cannot capture anything and
    // get the series as an argument. A toggle is dropped unless FShowing is set and the series
    // still exists.
    connect(Box, &QCheckBox::toggled, this, [this, Set](bool On) {
      if (FShowing && FSeries) Set(FSeries.data(), On);
    });
  };
  // These properties belong to parts of the series, such as its weekdays or months, so each needs
  // a small function to reach them. The two button settings below are setters of the series itself
  // and can be passed directly.
  bind(CBWeekDays, [](TCalendarSeries* S, bool On) { S->WeekDays()->SetVisible(On); });
  bind(CBWeekUpper, [](TCalendarSeries* S, bool On) { S->WeekDays()->SetUpperCase(On); });
  bind(CBTrailing, [](TCalendarSeries* S, bool On) { S->Trailing()->SetVisible(On); });
  bind(CBToday, [](TCalendarSeries* S, bool On) { S->Today()->SetVisible(On); });
  bind(CBMonths, [](TCalendarSeries* S, bool On) { S->Months()->SetVisible(On); });
  bind(CBMonthUpper, [](TCalendarSeries* S, bool On) { S->Months()->SetUpperCase(On); });
  BindCheck(CBPrevious, FSeries, &TCalendarSeries::SetPreviousButtonVisible);
  BindCheck(CBNext, FSeries, &TCalendarSeries::SetNextButtonVisible);
}

// The result is a part of the current series, so it is fetched anew for each use instead of being
// kept. It is nullptr while there is no series.
TCalendarCell* TCalendarSeriesEditor::Cell(TCellTab Cell) const {
  if (!FSeries) return nullptr;
  switch (Cell) {
    case ctDays: return FSeries->Days();
    case ctWeekDays: return FSeries->WeekDays();
    case ctToday: return FSeries->Today();
    case ctSunday: return FSeries->Sunday();
    case ctTrailing: return FSeries->Trailing();
    case ctMonths: return FSeries->Months();
    // This is the number of cell tabs, not a cell, so it falls through to the nullptr below.
    case ctCount: break;
  }
  return nullptr;
}

void TCalendarSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TCalendarSeries*>(FormTag(this));
  // Without a calendar series nothing is loaded and no shape editors are made; only the upper case
  // boxes are still adjusted.
  if (TCalendarSeries* S = FSeries.data()) {
    ButtonPen1->LinkPen(S->Pen());
    // The shape editors are inserted at the first show and kept, since inserting them again on a
    // later show would add their tabs twice.
    for (int i = 0; i < ctCount; ++i)
      if (!FShapeEditors[i]) FShapeEditors[i] = InsertShapeEditorTabs(CellPages[i], Cell(TCellTab(i)));
    CBWeekDays->setChecked(S->WeekDays()->Visible());
    CBWeekUpper->setChecked(S->WeekDays()->UpperCase());
    CBTrailing->setChecked(S->Trailing()->Visible());
    CBToday->setChecked(S->Today()->Visible());
    CBMonths->setChecked(S->Months()->Visible());
    CBMonthUpper->setChecked(S->Months()->UpperCase());
    CBPrevious->setChecked(S->PreviousButtonVisible());
    CBNext->setChecked(S->NextButtonVisible());
    // Runs on every show, because kept editors must be given the cells of the series shown now,
    // which may differ from the one they were made for.
    for (int i = 0; i < ctCount; ++i) FShapeEditors[i]->RefreshControls(Cell(TCellTab(i)));
    SetAlign(alClient);
  }
  // Some languages have no upper case.
  ShowControls(LanguageCanUpperCase, {CBWeekUpper, CBMonthUpper});
}

void InitializeJovCalendarEdit() { RegisterClass(&TCalendarSeriesEditor::staticMetaObject); }

// Takes back the registration made by InitializeJovCalendarEdit.
void FinalizeJovCalendarEdit() { UnRegisterClass(&TCalendarSeriesEditor::staticMetaObject); }
