// The page that moves a cursor from code: four buttons step its lines left, right, up
// and down, a tenth of the data's height at a time vertically.
#include <QPushButton>

#include "Base.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Moves a cursor over a point series from four buttons, by reading the cursor's present value,
// adding or subtracting a step and writing it back. Because each click starts from the value the
// cursor has now, buttons and mouse dragging can be mixed freely. The horizontal step is fixed,
// while the vertical one is worked out from the series on each click. The series is filled in the
// OnCreate event, which must come before the first vertical step.
class TCursorToolProg : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCursorToolProg(TComponent* AOwner);

  TPointSeries* Series1;
  TCursorTool* ChartTool1;
  QPushButton* ButtonLeft;
  QPushButton* ButtonRight;
  QPushButton* ButtonTop;
  QPushButton* ButtonBottom;

  void FormCreate(TObject* Sender);
  // A tenth of the series' Y range.
  double VerticalStep() const;
  void ButtonLeftClick();
  void ButtonRightClick();
  void ButtonTopClick();
  void ButtonBottomClick();
};

TCursorToolProg::TCursorToolProg(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A cursor's position can be set in code as well as with the mouse: its XValue and"),
      QStringLiteral("YValue properties move the vertical and the horizontal line to those values."),
      QStringLiteral("Use the buttons to move the cursor, or drag its lines."),
      QStringLiteral("Example:  ChartTool1->SetXValue(ChartTool1->XValue() + 1);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);

  Series1 = AddSeries<TPointSeries>(QStringLiteral("Series1"), clRed);
  Series1->Pointer()->SetStyle(psRectangle);
  Series1->Pointer()->Brush()->SetColor(clYellow);
  Series1->Pointer()->SetHorizSize(2);
  Series1->Pointer()->SetVertSize(2);

  ChartTool1 = new TCursorTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->Pen()->SetColor(TColor(4227072));
  ChartTool1->Pen()->SetWidth(2);
  Chart1->Tools()->AddTool(ChartTool1);
  // The cursor belongs to the same series that VerticalStep measures, so the step fits the scale
  // on which the cursor's Y value is read.
  ChartTool1->SetSeries(Series1);

  ButtonLeft = AddButton(QStringLiteral("ButtonLeft"), QStringLiteral("< &Left"));
  ButtonRight = AddButton(QStringLiteral("ButtonRight"), QStringLiteral("&Right >"));
  ButtonTop = AddButton(QStringLiteral("ButtonTop"), QStringLiteral("^ &Top"));
  ButtonBottom = AddButton(QStringLiteral("ButtonBottom"), QStringLiteral("v &Bottom"));
  connect(ButtonLeft, &QPushButton::clicked, this, GuardedSlot(this, [this] { ButtonLeftClick(); }));
  connect(ButtonRight, &QPushButton::clicked, this, GuardedSlot(this, [this] { ButtonRightClick(); }));
  connect(ButtonTop, &QPushButton::clicked, this, GuardedSlot(this, [this] { ButtonTopClick(); }));
  connect(ButtonBottom, &QPushButton::clicked, this, GuardedSlot(this, [this] { ButtonBottomClick(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Runs through OnCreate once the constructor has finished. The values made here give VerticalStep
// its range.
void TCursorToolProg::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
}

// Reads the extremes anew on each call, so the step follows the data if it changes. With values
// from 100 to 350 it returns 25, and ten steps cross the whole range. If all values are equal it
// returns 0, and the up and down buttons leave the cursor where it is.
double TCursorToolProg::VerticalStep() const {
  return (Series1->YValues()->MaxValue() - Series1->YValues()->MinValue()) / 10.0;
}

// The step is one unit of the X axis, not one point and not a share of the range. It equals the
// distance between neighbours only where the X values lie 1 apart.
void TCursorToolProg::ButtonLeftClick() { ChartTool1->SetXValue(ChartTool1->XValue() - 1); }

void TCursorToolProg::ButtonRightClick() { ChartTool1->SetXValue(ChartTool1->XValue() + 1); }

// Adding raises the horizontal line as long as the vertical axis is not inverted. This and the
// next method use the same step, so with unchanged data one click undoes the other.
void TCursorToolProg::ButtonTopClick() { ChartTool1->SetYValue(ChartTool1->YValue() + VerticalStep()); }

void TCursorToolProg::ButtonBottomClick() { ChartTool1->SetYValue(ChartTool1->YValue() - VerticalStep()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_CursorProg, Pages::TCursorToolProg)

#include "Tool_CursorProg.moc"
