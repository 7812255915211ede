// The Gantt drag page: four tasks whose bars the Gantt tool moves and stretches with
// the mouse, the dates of the bar being dragged, and buttons that move, narrow and
// widen the date axis.
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>

#include "Base.h"
#include "JovGanttTool.h"
#include "SysUtils.h"

namespace Pages {

// Shows four tasks as date bars that the mouse can drag, with controls for the visible dates, the
// label step and the bar height. The constructor builds the strip and connects it; the OnCreate
// handler adds the tasks, sets the axes and attaches the drag tool to the series. While a bar is
// dragged the tool reports its index, and the label shows the dates read from the series until the
// mouse button is released. The four range buttons share one helper that shifts the two ends of
// the date axis.
class TGanttMouseForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGanttMouseForm(TComponent* AOwner);

  TGanttSeries* Series1;
  TGanttTool* GanttTool;
  QLabel* Label1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QComboBox* ComboBox1;
  QScrollBar* ScrollBar1;

  void FormCreate(TObject* Sender);
  void GanttToolDragBar(TGanttTool* Sender, int GanttBar);
  void Chart1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Series1GetMarkText(TChartSeries* Sender, int ValueIndex, QString& MarkText);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void ComboBox1Change();
  void ScrollBar1Change();

 private:
  QPushButton* AddRangeButton(const QString& Name, const QString& Caption);
  // SetRange puts the ends in order when the minimum passes the maximum.
  void MoveRange(double MinDays, double MaxDays);
};

TGanttMouseForm::TGanttMouseForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Gantt tool lets the mouse drag the bars of a Gantt series to other dates and"),
      QStringLiteral("resize them by either end. Its OnDragBar event tells which bar moved; the label"),
      QStringLiteral("shows its new start and end while it is dragged."),
      QStringLiteral("Example:  GanttTool->SetSeries(Series1);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Gantt and mouse drag"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetChart3DPercent(10);
  Chart1->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    Chart1MouseUp(Sender, Button, Shift, X, Y);
  };

  Series1 = AddSeries<TGanttSeries>(QStringLiteral("Series1"));
  Series1->Pointer()->SetStyle(psRectangle);
  Series1->Pointer()->SetVertSize(6);
  Series1->OnGetMarkText = [this](TChartSeries* Sender, int ValueIndex, QString& MarkText) {
    Series1GetMarkText(Sender, ValueIndex, MarkText);
  };

  Label1 = AddLabel(QStringLiteral("Label1"), QString());
  // The start over the end: one date-time per line keeps the strip's width.
  Label1->setWordWrap(true);
  // Wide enough for one date-time but not two, so the text wraps between start and end. The width
  // is fixed, so the strip does not move as the label fills and empties.
  Label1->setFixedWidth(Label1->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 6);
  Button1 = AddRangeButton(QStringLiteral("Button1"), QStringLiteral("<<"));
  Button2 = AddRangeButton(QStringLiteral("Button2"), QStringLiteral(">>"));
  Button3 = AddRangeButton(QStringLiteral("Button3"), QStringLiteral("> <"));
  Button4 = AddRangeButton(QStringLiteral("Button4"), QStringLiteral("< >"));
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"), {QStringLiteral("One day"), QStringLiteral("One week"),
                                                        QStringLiteral("Half month"), QStringLiteral("One month")});
  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  // A bar is at least one pixel high: the pointer refuses a height of 0.
  ScrollBar1->setRange(1, 20);
  // Matches the pointer's height of 6 set above, and comes before the connect, so the handler does
  // not run for it.
  ScrollBar1->setValue(6);
  ScrollBar1->setFixedWidth(90);
  AddControl(ScrollBar1);
  Panel1->layout()->setSpacing(6);
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));
  connect(Button3, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button3Click(); }));
  connect(Button4, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button4Click(); }));
  // QComboBox emits activated when the user picks an item, not when code sets the index. The
  // setCurrentIndex in FormCreate therefore does not run ComboBox1Change.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

QPushButton* TGanttMouseForm::AddRangeButton(const QString& Name, const QString& Caption) {
  QPushButton* button = AddButton(Name, Caption);
  // Measured from one fixed caption, not from the button's own, so that the four buttons come out
  // equally wide.
  button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("< >")) + 16);
  return button;
}

// The starts stay where the mouse puts them: the X values are not kept in order.
void TGanttMouseForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->SetView3D(false);
  Series1->XValues()->SetOrder(loNone);
  // The third argument is the task's row, 0 to 3. The rows follow the order of adding, so a task's
  // index and its row are the same number, and Series1GetMarkText relies on that order for its
  // names.
  Series1->AddGantt(EncodeDate(2002, 4, 1), EncodeDate(2002, 4, 10), 0, QStringLiteral("A"));
  Series1->AddGantt(EncodeDate(2002, 4, 5), EncodeDate(2002, 4, 15), 1, QStringLiteral("B"));
  Series1->AddGantt(EncodeDate(2002, 4, 2), EncodeDate(2002, 4, 8), 2, QStringLiteral("C"));
  Series1->AddGantt(EncodeDate(2002, 4, 9), EncodeDate(2002, 4, 21), 3, QStringLiteral("D"));
  TSeriesMarks* marks = Series1->Marks();
  marks->SetVisible(true);
  marks->Shadow()->SetBothSizes(0);
  marks->Gradient()->SetVisible(true);

  TChartAxis* bottom = Chart1->BottomAxis();
  // Thirty days, from April 1 to May 1. The latest task ends on April 21, which leaves room to
  // drag bars to later dates.
  bottom->SetRange(EncodeDate(2002, 4, 1), EncodeDate(2002, 5, 1));
  // The rows run from 0 to 3, so this leaves two units free below the first and above the last.
  Chart1->LeftAxis()->SetRange(-2, 5);
  Chart1->LeftAxis()->SetGridCentered(false);
  // Dragging with the mouse is meant for the bars here, so it must not start a zoom as well.
  Chart1->Zoom()->SetAllow(false);
  // The same entry as the first of ComboBox1Change's steps. It is set here because selecting "One
  // day" below does not call that handler.
  bottom->SetIncrement(DateTimeStep[16]);  // one day
  bottom->SetLabelsAngle(90);
  bottom->SetDateTimeFormat(QStringLiteral("dd-mmm"));

  GanttTool = new TGanttTool(Self());
  GanttTool->SetName(QStringLiteral("GanttTool"));
  GanttTool->SetSeries(Series1);
  Chart1->Tools()->AddTool(GanttTool);
  GanttTool->OnDragBar = [this](TGanttTool* Sender, int GanttBar) { GanttToolDragBar(Sender, GanttBar); };
  ComboBox1->setCurrentIndex(0);
}

void TGanttMouseForm::GanttToolDragBar(TGanttTool* Sender, int GanttBar) {
  Q_UNUSED(Sender)
  if (GanttBar < 0 || GanttBar >= Series1->Count()) return;
  // Start and end are stored as date-time numbers in two parallel lists, so one index reads both.
  // The range check above keeps that index inside them.
  Label1->setText(DateTimeToStr(Series1->StartValues()->Value[size_t(GanttBar)]) + QLatin1Char(' ') +
                  DateTimeToStr(Series1->EndValues()->Value[size_t(GanttBar)]));
}

// Runs for a release anywhere on the chart, whether or not a bar was being dragged; clearing an
// empty label changes nothing.
void TGanttMouseForm::Chart1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Sender)
  Q_UNUSED(Button)
  Q_UNUSED(Shift)
  Q_UNUSED(X)
  Q_UNUSED(Y)
  Label1->clear();
}

// Who does each task.
void TGanttMouseForm::Series1GetMarkText(TChartSeries* Sender, int ValueIndex, QString& MarkText) {
  Q_UNUSED(Sender)
  static const char* const People[4] = {"Laura", "Peter", "Maria", "Oscar"};
  // An index outside the table leaves the mark's text as it came in. A fifth task would need a
  // fifth name and a higher limit here.
  if (ValueIndex >= 0 && ValueIndex < 4) MarkText = QString::fromLatin1(People[ValueIndex]);
}

// Shifts each end of the date axis by its own number of days. Equal shifts move the range,
// opposite ones resize it: from April 1 to May 1, (1, 1) gives April 2 to May 2, while (1, -1)
// gives April 2 to April 30, 28 days instead of 30.
void TGanttMouseForm::MoveRange(double MinDays, double MaxDays) {
  TChartAxis* bottom = Chart1->BottomAxis();
  bottom->SetRange(bottom->Minimum() + MinDays, bottom->Maximum() + MaxDays);
}

void TGanttMouseForm::Button1Click() { MoveRange(-1, -1); }

void TGanttMouseForm::Button2Click() { MoveRange(1, 1); }

void TGanttMouseForm::Button3Click() { MoveRange(1, -1); }

void TGanttMouseForm::Button4Click() { MoveRange(-1, 1); }

void TGanttMouseForm::ComboBox1Change() {
  // Positions in DateTimeStep, in the order of the combo box's items: a new item needs its step at
  // the same place, and a higher limit in the check below.
  static const int Steps[4] = {16, 19, 20, 21};  // one day, one week, half month, one month
  const int index = ComboBox1->currentIndex();
  // QComboBox gives -1 when nothing is selected; the axis then keeps its present step.
  if (index < 0 || index >= 4) return;
  Chart1->BottomAxis()->SetIncrement(DateTimeStep[Steps[index]]);
}

void TGanttMouseForm::ScrollBar1Change() { Series1->Pointer()->SetVertSize(ScrollBar1->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Gantt_MouseDrag, Pages::TGanttMouseForm)

#include "Gantt_MouseDrag.moc"
