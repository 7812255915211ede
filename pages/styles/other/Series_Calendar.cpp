// The calendar page: monthly calendars drawn as series, one large and customised in code,
// two smaller ones with other looks; a click on a day cell makes it "today".
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovCalendar.h"
#include "RightPanel.h"

namespace Pages {

class TCalendarSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCalendarSeriesForm(TComponent* AOwner);

  TCalendarSeries* Calendar;
  QWidget* Panel2;
  TChart* Chart2;
  TCalendarSeries* Series1;
  TChart* Chart3;
  TCalendarSeries* Series2;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void Button1Click();

 private:
  TCalendarSeries* AddCalendar(TChart* Chart, const QString& Name);
};

TCalendarSeriesForm::TCalendarSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The calendar series draws a monthly calendar. Click a day cell to make it \"today\"."),
      QStringLiteral("Every part (days, Sundays, today, trailing days, week days and the month name) has"),
      QStringLiteral("its own format, to customise in code or with the series editor."),
      QStringLiteral("Example:  Calendar->Sunday()->Font()->SetColor(clWhite);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Calendar Series"));
  Chart1->SetView3D(false);
  Chart1->Gradient()->SetDirection(gdFromTopLeft);
  Chart1->Gradient()->SetEndColor(clSilver);
  Chart1->Gradient()->SetVisible(true);
  Calendar = AddCalendar(Chart1, QStringLiteral("Calendar"));
  Calendar->SetDate(EncodeDate(2002, 5, 9));
  Calendar->Months()->SetFormat(QStringLiteral("mmmm, yyyy"));
  Calendar->WeekDays()->SetFormat(QStringLiteral("ddd"));
  Calendar->Sunday()->SetColor(clRed);
  Calendar->Sunday()->Font()->SetColor(clWhite);
  Calendar->Today()->SetColor(clBlue);
  Calendar->Today()->Font()->SetColor(clWhite);
  Calendar->Trailing()->Font()->SetColor(clGray);

  Panel2 = AddRightPanel(this, QStringLiteral("Panel2"), 40);
  Chart2 = AddPanelChart(this, Panel2, QStringLiteral("Chart2"));
  Chart3 = AddPanelChart(this, Panel2, QStringLiteral("Chart3"));
  for (TChart* chart : {Chart2, Chart3}) {
    chart->SetView3D(false);
    chart->Title()->SetVisible(false);
    // A row above the small calendars for their month buttons.
    chart->SetMarginUnits(muPixels);
    chart->SetMarginTop(26);
  }
  Series1 = AddCalendar(Chart2, QStringLiteral("Series1"));
  Series1->SetDate(EncodeDate(2000, 9, 18));
  Series1->Months()->SetVisible(false);
  Series1->WeekDays()->SetBevel(bvRaised);
  Series1->WeekDays()->SetColor(clSilver);
  Series1->WeekDays()->Font()->SetColor(clNavy);
  Series1->WeekDays()->Font()->Shadow()->SetColor(clWhite);
  Series1->WeekDays()->Font()->Shadow()->SetBothSizes(1);
  Series1->Today()->SetShapeStyle(fosRoundRectangle);
  Series2 = AddCalendar(Chart3, QStringLiteral("Series2"));
  Series2->SetDate(EncodeDate(2000, 9, 18));
  Series2->Pen()->SetColor(clGray);
  Series2->Pen()->SetSmallDots(true);
  Series2->Days()->Font()->SetColor(clNavy);
  Series2->Days()->Font()->SetStyle(TFontStyles(fsBold));
  Series2->Months()->SetUpperCase(true);
  Series2->Months()->Font()->SetColor(clTeal);
  Series2->Months()->Font()->SetStyle(TFontStyles(fsBold));
  Series2->Sunday()->SetShapeStyle(fosRoundRectangle);
  Series2->Sunday()->SetColor(clBlue);
  Series2->Sunday()->Font()->SetColor(clYellow);
  Series2->Today()->SetColor(clRed);
  Series2->Trailing()->Font()->SetSize(6);
  Series2->WeekDays()->SetVisible(false);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Weekdays"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Month name"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

TCalendarSeries* TCalendarSeriesForm::AddCalendar(TChart* Chart, const QString& Name) {
  auto* s = new TCalendarSeries(Self());
  s->SetName(Name);
  s->SetParentChart(Chart);
  s->SetShowInLegend(false);
  return s;
}

void TCalendarSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  TCalendarCellUpper* weekDays = Calendar->WeekDays();
  weekDays->Font()->SetColor(clBlue);
  weekDays->Font()->SetSize(9);
  weekDays->Font()->SetStyle(TFontStyles(fsItalic));
  weekDays->SetUpperCase(true);
  weekDays->SetColor(clYellow);
  Calendar->Days()->Font()->SetColor(clGreen);
}

void TCalendarSeriesForm::CheckBox1Click() { Calendar->WeekDays()->SetVisible(CheckBox1->isChecked()); }

void TCalendarSeriesForm::CheckBox2Click() { Calendar->Months()->SetVisible(CheckBox2->isChecked()); }

void TCalendarSeriesForm::Button1Click() { ShowSeriesEditor(Self(), Calendar); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_Calendar, Pages::TCalendarSeriesForm)

#include "Series_Calendar.moc"
