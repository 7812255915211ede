// The calendar buttons page: the two month buttons of a calendar series, shown or hidden
// and placed left, right or centred; the month menu popped up from a button; see-through
// cells.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovCalendar.h"

namespace Pages {

// Shows a calendar series for a fixed date and lets the user try its month buttons, month menu and
// cell transparency. The constructor styles the cells, builds the control strip and connects each
// control to a handler that writes straight to Series1. FormCreate, run through OnCreate, selects
// the first alignment and sets the button hints. The page keeps no state of its own beyond the
// controls, which the handlers read when they run.
class TCalendarButtons : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCalendarButtons(TComponent* AOwner);

  TCalendarSeries* Series1;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QPushButton* Button1;
  QCheckBox* CheckBox2;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void ComboBox1Change();
  void Button1Click();
  void CheckBox2Click();
  void Button2Click();
};

TCalendarButtons::TCalendarButtons(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Calendar series have two buttons that show the previous and the next month, and a menu"),
      QStringLiteral("of the months on their month name. The buttons can be hidden or moved, and the cells"),
      QStringLiteral("can be drawn transparent."),
      QStringLiteral("Example:  Series1->PreviousButton()->SetLeft(6);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetMarginTop(5);
  Chart1->Gradient()->SetStartColor(clNavy);
  Chart1->Gradient()->SetMidColor(clSilver);
  Chart1->Gradient()->SetEndColor(clGray);
  Chart1->Gradient()->SetVisible(true);
  Series1 = AddSeries<TCalendarSeries>(QStringLiteral("Series1"));
  Series1->SetShowInLegend(false);
  Series1->SetDate(EncodeDate(2001, 7, 18));
  Series1->Pen()->SetStyle(psDot);
  Series1->Pen()->SetWidth(3);
  Series1->Days()->SetColor(TColor(8454143));
  Series1->Months()->Font()->SetColor(clNavy);
  Series1->Months()->Font()->SetStyle(TFontStyles(fsBold) | fsItalic);
  // The accessor gives the series' own cell object, so the settings below take effect on the
  // series without being assigned back.
  TCalendarCell* today = Series1->Today();
  today->SetShapeStyle(fosRoundRectangle);
  today->Gradient()->SetStartColor(clBlue);
  today->Gradient()->SetEndColor(clWhite);
  today->Gradient()->SetVisible(true);
  today->Font()->SetColor(clNavy);
  today->Font()->SetStyle(TFontStyles(fsBold));
  today->Font()->SetSize(14);
  TCalendarCellUpper* weekDays = Series1->WeekDays();
  weekDays->SetShapeStyle(fosRoundRectangle);
  weekDays->Gradient()->SetDirection(gdLeftRight);
  weekDays->Gradient()->SetStartColor(clGray);
  weekDays->Gradient()->SetMidColor(clWhite);
  weekDays->Gradient()->SetEndColor(clSilver);
  weekDays->Gradient()->SetVisible(true);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Show &Buttons"), true);
  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  // The order matters: ComboBox1Change switches on the index, so 0 must stay left, 1 right and 2
  // centred.
  ComboBox1->addItems({QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Centered")});
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Align:"), ComboBox1);
  AddControl(ComboBox1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Popup !"));
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Transparency"));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Edit..."));
  // Six controls share the strip: the buttons as wide as their texts.
  Panel1->layout()->setSpacing(6);
  // The 20 extra pixels leave room for the button's frame. A text 50 pixels wide gives a button of
  // 70.
  for (QPushButton* b : {Button1, Button2}) b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 20);
  // Measured on the longest of the three items, with 34 pixels more for the frame and the
  // drop-down arrow.
  ComboBox1->setFixedWidth(ComboBox1->fontMetrics().horizontalAdvance(QStringLiteral("Centered")) + 34);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  // The activated signal comes from a choice by the user, not from setCurrentIndex, so the
  // selection made in FormCreate does not move the buttons. Choosing the same item again does
  // signal, which places them anew after the chart has changed size.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCalendarButtons::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
  Series1->PreviousButton()->SetHint(QStringLiteral("Previous Month"));
  Series1->PreviousButton()->SetShowHint(true);
  Series1->NextButton()->SetHint(QStringLiteral("Next Month"));
  Series1->NextButton()->SetShowHint(true);
}

// One check box drives both buttons, so they are shown and hidden together.
void TCalendarButtons::CheckBox1Click() {
  Series1->SetPreviousButtonVisible(CheckBox1->isChecked());
  Series1->SetNextButtonVisible(CheckBox1->isChecked());
}

// Placed from the chart's size at the moment of the choice.
void TCalendarButtons::ComboBox1Change() {
  TCalendarButton* previous = Series1->PreviousButton();
  TCalendarButton* next = Series1->NextButton();
  // For a chart 400 wide with its centre at 200, right puts the buttons at 352 and 374, and
  // centred puts them at 174 and 206. Left uses the fixed positions 6 and 26. Only the horizontal
  // position is changed.
  switch (ComboBox1->currentIndex()) {
    case 0:
      previous->SetLeft(6);
      next->SetLeft(26);
      break;
    case 1:
      previous->SetLeft(Chart1->Width() - 48);
      next->SetLeft(Chart1->Width() - 26);
      break;
    case 2:
      previous->SetLeft(Chart1->ChartXCenter() - 26);
      next->SetLeft(Chart1->ChartXCenter() + 6);
      break;
    // Without a selection the index is -1, and the buttons stay where they are.
    default:
      break;
  }
}

void TCalendarButtons::Button1Click() {
  QMenu* menu = Series1->GetMonthMenu();
  // QMenu::popup takes screen coordinates, hence the mapping from a point 10 pixels below the top
  // of the chart widget, at the chart's centre. It returns at once, without waiting for a choice.
  menu->popup(Chart1->Widget()->mapToGlobal(QPoint(Chart1->ChartXCenter(), 10)));
}

void TCalendarButtons::CheckBox2Click() {
  // Clearing the box sets 0, not a remembered earlier value. The three kinds of day cell are set
  // together so that they match, while the weekday and month headings are left alone.
  const int transparency = CheckBox2->isChecked() ? 50 : 0;
  Series1->Days()->SetTransparency(transparency);
  Series1->Sunday()->SetTransparency(transparency);
  Series1->Today()->SetTransparency(transparency);
}

void TCalendarButtons::Button2Click() { ShowSeriesEditor(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Calendar_Buttons, Pages::TCalendarButtons)

#include "Calendar_Buttons.moc"
