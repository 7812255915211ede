// The colour line page: two lines, one on the left axis and one on the bottom axis, that
// the mouse drags; the label shows the value of the line while it moves.
#include <QCheckBox>
#include <QLabel>

#include "Base.h"
#include "JovPenDlg.h"
#include "JovTools.h"
#include "PanelRows.h"
#include "Series.h"
#include "SysUtils.h"

namespace Pages {

// Two draggable lines mark a value on the left axis and one on the bottom axis, over two series
// that share the chart's height through separate vertical axes. AddLine creates both lines and
// gives them the same drag handlers, so the label shows whichever line is moving and is cleared
// when the drag ends. FormCreate fills the series first, then fixes the left axis to the range of
// the data and links the pens to their buttons. Apart from the 3D box, which acts on the chart,
// the check boxes set the same property on both lines.
class TColorLineForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TColorLineForm(TComponent* AOwner);

  TPointSeries* Series1;
  TLineSeries* Series2;
  TChartAxis* CustomAxis;
  TColorLineTool* ChartTool1;
  TColorLineTool* ChartTool2;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CB3DLines;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;
  QCheckBox* CheckBox5;
  QCheckBox* CBDrawBehind;
  TButtonPen* ButtonPen1;
  TButtonPen* ButtonPen2;
  QLabel* Label1;

  void FormCreate(TObject* Sender);
  void ChartTool1DragLine(TObject* Sender);
  void ChartTool1EndDragLine(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox4Click();
  void CheckBox5Click();
  void CB3DLinesClick();
  void CBDrawBehindClick();

 private:
  TColorLineTool* AddLine(const QString& Name, TChartAxis* Axis, TColor Color, double Value);
};

TColorLineForm::TColorLineForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The colour line tool draws a line at one value of an axis. It marks a value or"),
      QStringLiteral("separates the regions of custom axes, and the mouse can drag it, within the axis"),
      QStringLiteral("range or beyond it."),
      QStringLiteral("Example:  ChartTool1->SetValue(10);"),
  });
  // Automatic scaling is off because FormCreate sets the range itself once the points exist.
  Chart1->LeftAxis()->SetAutomatic(false);
  // Positions are percentages of the chart's height: the left axis ends at 80, where the custom
  // axis begins, so the two share the height as 80 to 20 without overlapping. Change both numbers
  // together.
  Chart1->LeftAxis()->SetEndPosition(80);
  // The collection returns its general item type, hence the cast. It is not checked at run time
  // and relies on this collection creating TChartAxis items.
  CustomAxis = static_cast<TChartAxis*>(Chart1->CustomAxes()->Add());
  CustomAxis->SetStartPosition(80);

  Series1 = AddSeries<TPointSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  // Moves the green line to the upper part. It therefore has no say in the left axis range, which
  // FormCreate takes from Series1.
  Series2->SetCustomVertAxis(CustomAxis);

  ChartTool1 = AddLine(QStringLiteral("ChartTool1"), Chart1->LeftAxis(), clBlue, 0);
  ChartTool2 = AddLine(QStringLiteral("ChartTool2"), Chart1->BottomAxis(), clLime, 10);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Show Lines"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&3D"), true);
  CB3DLines = AddCheckBox(QStringLiteral("CB3DLines"), QStringLiteral("3D Lines"), true);
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("Allow &Drag"), true);
  CheckBox4 = AddCheckBox(QStringLiteral("CheckBox4"), QStringLiteral("Drag &Repaint"));
  CheckBox5 = AddCheckBox(QStringLiteral("CheckBox5"), QStringLiteral("&No Limit drag"));
  CBDrawBehind = AddCheckBox(QStringLiteral("CBDrawBehind"), QStringLiteral("Draw Behind"));
  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Left..."));
  AddControl(ButtonPen1);
  ButtonPen2 = new TButtonPen(Panel1);
  ButtonPen2->setObjectName(QStringLiteral("ButtonPen2"));
  ButtonPen2->setText(QStringLiteral("&Bottom..."));
  AddControl(ButtonPen2);
  Label1 = AddLabel(QStringLiteral("Label1"), QString());
  // Reserves the width of a long negative value, since the label is empty between drags and would
  // otherwise make the strip jump.
  Label1->setMinimumWidth(Label1->fontMetrics().horizontalAdvance(QStringLiteral("-00000.00")));
  // Nine controls: two rows.
  ArrangePanelRows(this, {{CheckBox1, CheckBox2, CB3DLines, CheckBox3, ButtonPen1},
                          {CheckBox4, CheckBox5, CBDrawBehind, Label1, ButtonPen2}});
  // The boxes got their starting ticks before these connections, so no handler runs during
  // construction. The ticks describe the state in which the tools and the chart start; they do not
  // set it.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  connect(CheckBox4, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox4Click(); }));
  connect(CheckBox5, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox5Click(); }));
  connect(CB3DLines, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CB3DLinesClick(); }));
  connect(CBDrawBehind, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CBDrawBehindClick(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Value is a position on the given axis, so the same method serves a horizontal and a vertical
// line. Both lines call the same two handlers, which is why the drag handler must look at its
// sender to find the value.
TColorLineTool* TColorLineForm::AddLine(const QString& Name, TChartAxis* Axis, TColor Color, double Value) {
  auto* line = new TColorLineTool(Self());
  line->SetName(Name);
  line->SetAxis(Axis);
  line->Pen()->SetColor(Color);
  line->Pen()->SetWidth(2);
  line->SetValue(Value);
  line->OnDragLine = [this](TObject* Sender) { ChartTool1DragLine(Sender); };
  line->OnEndDragLine = [this](TObject* Sender) { ChartTool1EndDragLine(Sender); };
  return line;
}

void TColorLineForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  Series2->FillSampleValues(20);
  // The left axis keeps the range of its points: a dragged line does not rescale it.
  Chart1->LeftAxis()->SetRange(Series1->YValues()->MinValue(), Series1->YValues()->MaxValue());
  // The pairs follow the captions: "Left..." edits the line on the left axis and "Bottom..." the
  // one on the bottom axis.
  ButtonPen1->LinkPen(ChartTool1->Pen());
  ButtonPen2->LinkPen(ChartTool2->Pen());
}

// Serves both lines, with the sender telling which one moves. The cast gives null for any other
// object, and the label then stays as it is. The format keeps two decimals and at least one digit
// before the point: 12.346 shows as 12.35 and 0.5 as 0.50.
void TColorLineForm::ChartTool1DragLine(TObject* Sender) {
  if (auto* line = dynamic_cast<TColorLineTool*>(Sender))
    Label1->setText(FormatFloat(QStringLiteral("#0.00"), line->Value()));
}

// Whichever line was dragged, the label is emptied, so a value is on show just while a line moves.
void TColorLineForm::ChartTool1EndDragLine(TObject* Sender) {
  Q_UNUSED(Sender)
  Label1->clear();
}

void TColorLineForm::CheckBox1Click() {
  ChartTool1->SetActive(CheckBox1->isChecked());
  ChartTool2->SetActive(CheckBox1->isChecked());
}

// The state is read back from the chart, so the "3D Lines" box is enabled according to the view
// actually in force. That box keeps its tick while it is disabled, and the lines keep their own 3D
// setting.
void TColorLineForm::CheckBox2Click() {
  Chart1->SetView3D(CheckBox2->isChecked());
  CB3DLines->setEnabled(Chart1->View3D());
}

// Stops or allows dragging without hiding the lines, which is the job of CheckBox1Click.
void TColorLineForm::CheckBox3Click() {
  ChartTool1->SetAllowDrag(CheckBox3->isChecked());
  ChartTool2->SetAllowDrag(CheckBox3->isChecked());
}

void TColorLineForm::CheckBox4Click() {
  ChartTool1->SetDragRepaint(CheckBox4->isChecked());
  ChartTool2->SetDragRepaint(CheckBox4->isChecked());
}

// Ticked, it lets the lines be dragged beyond the range of their axis; the fixed left range does
// not grow to follow them.
void TColorLineForm::CheckBox5Click() {
  ChartTool1->SetNoLimitDrag(CheckBox5->isChecked());
  ChartTool2->SetNoLimitDrag(CheckBox5->isChecked());
}

void TColorLineForm::CB3DLinesClick() {
  ChartTool1->SetDraw3D(CB3DLines->isChecked());
  ChartTool2->SetDraw3D(CB3DLines->isChecked());
}

// Both lines change together, so they stay on the same side of the series.
void TColorLineForm::CBDrawBehindClick() {
  ChartTool1->SetDrawBehind(CBDrawBehind->isChecked());
  ChartTool2->SetDrawBehind(CBDrawBehind->isChecked());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tools_ColorLine, Pages::TColorLineForm)

#include "Tools_ColorLine.moc"
