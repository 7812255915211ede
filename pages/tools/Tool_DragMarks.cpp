// The drag-marks page: the marks of two series are moved with the mouse; a button puts
// every dragged mark back in its automatic place.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Shows two series with visible marks and one tool that lets the user drag them. The tool is added
// to the chart without being bound to a series. The constructor sets up the looks, the tool and
// the controls, and the OnCreate event supplies the sample points whose marks can be moved. A
// checkbox turns dragging on and off, one button discards the moved positions of both series, and
// another opens the tool's editor.
class TDragMarksToolDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDragMarksToolDemo(TComponent* AOwner);

  TPointSeries* Series1;
  TLineSeries* Series2;
  TDragMarksTool* ChartTool1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();
  void Button2Click();
};

TDragMarksToolDemo::TDragMarksToolDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The drag-marks tool lets the user move the mark of any point with the mouse."),
      QStringLiteral("Press on a mark and drag it to another place; its arrow keeps pointing at the point."),
      QStringLiteral("Reset puts every mark back where the series places it."),
      QStringLiteral("Example:  Chart1->Tools()->AddTool(new TDragMarksTool(this));"),
  });
  Chart1->SetChart3DPercent(25);

  Series1 = AddSeries<TPointSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  // The line's points get no symbols of their own, which leaves the marks as the things to see and
  // grab.
  Series2->Pointer()->SetVisible(false);
  // A short name for the marks object that the series holds; the settings below change Series2
  // only, and Series1 keeps its plain marks.
  TSeriesMarks* marks = Series2->Marks();
  marks->SetVisible(true);
  marks->SetBackColor(clSilver);
  marks->Font()->SetColor(clBlue);
  marks->Font()->Shadow()->SetColor(TColor(16777088));
  marks->Font()->Shadow()->SetHorizSize(1);
  marks->Font()->Shadow()->SetVertSize(1);
  marks->SetShapeStyle(fosRoundRectangle);

  ChartTool1 = new TDragMarksTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  Chart1->Tools()->AddTool(ChartTool1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Active"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Reset"));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Edit..."));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TDragMarksToolDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  // Sets the callout length for the marks of Series1 alone; those of Series2 keep theirs.
  Series1->Marks()->Callout()->SetLength(10);
  Series2->FillSampleValues(6);
}

// Only the tool is switched. Moved marks are not put back here, so they keep their places until
// the reset button is used.
void TDragMarksToolDemo::CheckBox1Click() { ChartTool1->SetActive(CheckBox1->isChecked()); }

// Positions are held by the marks of each series, not by the tool, so each series has to be
// cleared separately. A further series with draggable marks would need its own line here.
void TDragMarksToolDemo::Button1Click() {
  Series1->Marks()->ClearCustomPositions();
  Series2->Marks()->ClearCustomPositions();
}

// Opens the editor for this one tool, not for the whole chart.
void TDragMarksToolDemo::Button2Click() { ShowToolEditor(Self(), ChartTool1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_DragMarks, Pages::TDragMarksToolDemo)

#include "Tool_DragMarks.moc"
