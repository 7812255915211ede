// The drag-point page: the points of a line series are dragged with the mouse, along X,
// along Y or both; the grid beside the chart shows the dragged values.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovChartGrid.h"
#include "JovDragPoint.h"
#include "JovProcs.h"
#include "Series.h"

namespace Pages {

// Lets the user drag the points of a line series while a grid beside the chart displays the same
// series. The constructor rearranges the layout and creates the controls, but the drag tool is
// made only in the OnCreate event, after the series has its points. Tool and grid share the series
// as their data: the tool changes a point, its event asks the grid to repaint, and no values are
// copied here. The combo box sets the direction of dragging, and the checkbox controls both the
// tool and the series' cursor.
class TDragPointToolDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDragPointToolDemo(TComponent* AOwner);

  TLineSeries* Series1;
  TChartGrid* ChartGrid1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  // The tool made in code, owned by the page.
  TDragPointTool* DragTool() const { return FDragTool; }

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
  void CheckBox1Click();
  void Button1Click();
  void PointDragged(TObject* Sender);

 private:
  // Null until FormCreate has run. The control handlers use it without a test, so they may be
  // called only after that, and DragTool returns null before it.
  TDragPointTool* FDragTool = nullptr;
};

TDragPointToolDemo::TDragPointToolDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The drag-point tool moves the points of a series with the mouse. Click a point and"),
      QStringLiteral("drag it: horizontally, vertically or both, as the combo box says. The grid at the"),
      QStringLiteral("right shows the values while they change."),
      QStringLiteral("Example:  Tool->SetDragStyle(dsY);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Drag Point Tool"));
  Chart1->SetChart3DPercent(15);
  Chart1->Legend()->SetVisible(false);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->Pointer()->SetVisible(true);
  Series1->Pointer()->SetStyle(psRectangle);
  Series1->Pointer()->Brush()->SetColor(clBlue);
  Series1->Pointer()->Pen()->SetColor(clLime);

  // The grid stands right of the chart.
  QWidget* lower = Chart1->Widget()->parentWidget();
  // This widget takes the chart's place in the page's layout and then holds chart and grid side by
  // side. The chart must be taken out of the old layout before it is given its new parent.
  auto* row = new QWidget(lower);
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->setSpacing(0);
  delete lower->layout()->replaceWidget(Chart1->Widget(), row);  // the old item is ours to free
  Chart1->SetParentWidget(row);
  // The stretch factor of 1 gives the chart all the spare width, while the grid stays at its fixed
  // 190 pixels when the page is resized.
  rowLayout->addWidget(Chart1->Widget(), 1);
  ChartGrid1 = new TChartGrid(row);
  ChartGrid1->setObjectName(QStringLiteral("ChartGrid1"));
  ChartGrid1->setFixedWidth(190);
  rowLayout->addWidget(ChartGrid1);

  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("X only"), QStringLiteral("Y only"), QStringLiteral("X and Y")});
  // The label is handed the combo box it belongs to, so the combo box has to be created first,
  // although it is to stand second.
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Drag:"), ComboBox1);
  // The label stands before the combo box it names.
  Panel1->layout()->removeWidget(ComboBox1);
  // Adding it again after its removal puts it at the end of the row, behind the label.
  AddControl(ComboBox1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Active"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // The activated signal comes from a choice made by the user, not from setCurrentIndex. Selecting
  // an entry in code, as FormShow does, therefore changes the display without calling
  // ComboBox1Change.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TDragPointToolDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  FDragTool = new TDragPointTool(Self());
  FDragTool->SetParentChart(Chart1);
  FDragTool->SetSeries(Series1);
  // The point index is dropped because the handler repaints the grid's visible area as a whole.
  FDragTool->OnDragPoint = [this](TDragPointTool* Tool, int) { PointDragged(Tool); };
  ChartGrid1->SetSeries(Series1);
  ChartGrid1->SetShowXValues(cgsYes);
  ChartGrid1->SetShowLabels(false);
  Series1->SetCursor(crJovHand);
}

void TDragPointToolDemo::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(2);
}

void TDragPointToolDemo::ComboBox1Change() {
  // The cases depend on the order of the combo box entries: 0 is "X only" and 1 is "Y only". The
  // default branch takes 2, "X and Y", and also -1, which Qt returns when nothing is selected.
  switch (ComboBox1->currentIndex()) {
    case 0:
      FDragTool->SetDragStyle(dsX);
      break;
    case 1:
      FDragTool->SetDragStyle(dsY);
      break;
    default:
      FDragTool->SetDragStyle(dsBoth);
      break;
  }
}

void TDragPointToolDemo::CheckBox1Click() {
  FDragTool->SetActive(CheckBox1->isChecked());
  // The cursor follows the state read back from the tool, not the checkbox, so the hand appears
  // only while dragging is really switched on.
  Series1->SetCursor(FDragTool->Active() ? crJovHand : crDefault);
}

void TDragPointToolDemo::Button1Click() { ShowToolEditor(Self(), FDragTool); }

// The grid draws its cells on its viewport, so the update has to go there and not to the grid
// widget itself. Calling update only schedules the painting, which lets Qt merge several quick
// drag events into one repaint.
void TDragPointToolDemo::PointDragged(TObject* Sender) {
  Q_UNUSED(Sender)
  ChartGrid1->viewport()->update();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_DragPoint, Pages::TDragPointToolDemo)

#include "Tool_DragPoint.moc"
