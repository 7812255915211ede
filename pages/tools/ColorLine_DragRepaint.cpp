// The colour line drag page: three lines over a bar series; while a line is dragged only
// the line is redrawn, unless the check box asks for the whole chart.
#include <QCheckBox>

#include "Base.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Places three lines at fixed heights on the left axis and lets the check boxes switch them as a
// group. The constructor makes the lines through AddLine and gives each its own pen, and
// FormCreate adds the bars afterwards. The drag and draw-behind handlers loop over all three tools
// so that one box stands for one common state, while the 3D box acts on the chart itself. A
// further line would have to be added to both loops to follow the boxes.
class TColorLineDragRepaint : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TColorLineDragRepaint(TComponent* AOwner);

  TBarSeries* Series1;
  TColorLineTool* ChartTool1;
  TColorLineTool* ChartTool2;
  TColorLineTool* ChartTool3;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();

 private:
  // Makes a line on the left axis with the given name and height; the pen is left to the caller.
  TColorLineTool* AddLine(const QString& Name, double Value);
};

TColorLineDragRepaint::TColorLineDragRepaint(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Dragging a colour line no longer repaints the whole chart: only the line is drawn"),
      QStringLiteral("again while it moves, and the chart is repainted when the mouse is released. Set"),
      QStringLiteral("DragRepaint to repaint everything at each move."),
      QStringLiteral("Example:  ChartTool1->SetDragRepaint(true);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("3 Color-Line tools, drag them !"));
  Chart1->SetView3D(false);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->Callout()->SetLength(20);
  // The heights 100, 300 and 500 are axis values, not pixels, and lie within the span of the bar
  // values, which run from 40 to 600.
  ChartTool1 = AddLine(QStringLiteral("ChartTool1"), 100);
  ChartTool1->Pen()->SetColor(clYellow);
  ChartTool1->Pen()->SetWidth(2);
  ChartTool2 = AddLine(QStringLiteral("ChartTool2"), 300);
  ChartTool2->Pen()->SetStyle(psDot);
  ChartTool2->Pen()->SetWidth(3);
  ChartTool3 = AddLine(QStringLiteral("ChartTool3"), 500);
  ChartTool3->Pen()->SetColor(clLime);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Repaint all when dragging"));
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&3D"));
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("Draw &Behind"));
  // The slots are connected after the three tools exist, since the handlers use the pointers
  // without a null check.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

TColorLineTool* TColorLineDragRepaint::AddLine(const QString& Name, double Value) {
  auto* line = new TColorLineTool(Self());
  line->SetName(Name);
  // Setting the axis ties the line to the chart and also gives the value its scale, so 300 means
  // 300 on the left axis.
  line->SetAxis(Chart1->LeftAxis());
  line->SetValue(Value);
  return line;
}

// The bars are fixed numbers and not samples, so the lines cross them at the same places each time
// the page is opened.
void TColorLineDragRepaint::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->AddArray({40, 220, 140, 512, 256, 310, 60, 100, 600});
}

void TColorLineDragRepaint::CheckBox1Click() {
  // The box's state is copied to the tools only when it is toggled. Until then each line keeps the
  // setting it was created with.
  for (TColorLineTool* line : {ChartTool1, ChartTool2, ChartTool3}) line->SetDragRepaint(CheckBox1->isChecked());
}

void TColorLineDragRepaint::CheckBox2Click() { Chart1->SetView3D(CheckBox2->isChecked()); }

void TColorLineDragRepaint::CheckBox3Click() {
  for (TColorLineTool* line : {ChartTool1, ChartTool2, ChartTool3}) line->SetDrawBehind(CheckBox3->isChecked());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ColorLine_DragRepaint, Pages::TColorLineDragRepaint)

#include "ColorLine_DragRepaint.moc"
