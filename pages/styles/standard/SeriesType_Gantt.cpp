// The Gantt series page: a schedule of tasks drawn as bars from their start to their
// end date.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "GanttCh.h"

namespace Pages {

// Shows a schedule of sample tasks as bars along a date axis. The constructor sets up the chart,
// the series and two controls, and the OnCreate hook fills the series. The check box switches the
// chart between 2D and 3D, and the button opens the editor for the series, where the rest of its
// look can be changed.
class TGanttSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGanttSeriesForm(TComponent* AOwner);

  TGanttSeries* Series1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();
};

TGanttSeriesForm::TGanttSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Gantt series draw tasks as bars from a start date to an end date, one row per"),
      QStringLiteral("task. The bars take every pointer style and its options: colours, 3D, pattern,"),
      QStringLiteral("border and height, and a line can join each task to its next task."),
      QStringLiteral("Example:  Series1->AddGantt(EncodeDate(2002, 4, 1), EncodeDate(2002, 4, 10), 0, \"Design\");"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Gantt - Scheduling"));
  Chart1->SetView3D(false);
  // Day and month without the year, which keeps the labels short.
  Chart1->BottomAxis()->SetDateTimeFormat(QStringLiteral("dd/MM"));
  // The unit goes with the width on the next line: 10 is meant in pixels.
  Chart1->Legend()->Symbol()->SetWidthUnits(lcsPixels);
  Chart1->Legend()->Symbol()->SetWidth(10);
  Series1 = AddSeries<TGanttSeries>(QStringLiteral("Series1"));
  Series1->Pointer()->SetStyle(psRectangle);
  Series1->Pointer()->SetVertSize(5);

  // Starts unchecked to agree with SetView3D(false) above.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&3D"));
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// The series makes up its twenty tasks itself, so the page needs no data of its own.
void TGanttSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
}

void TGanttSeriesForm::CheckBox1Click() { Chart1->SetView3D(CheckBox1->isChecked()); }

void TGanttSeriesForm::Button1Click() { ShowSeriesEditor(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Gantt, Pages::TGanttSeriesForm)

#include "SeriesType_Gantt.moc"
