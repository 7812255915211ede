// The dragging page: bars dragged up and down with the mouse, and a trend line that
// follows their values as they change.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Chart.h"
#include "Forms.h"
#include "JovCommander.h"
#include "JovCurvFit.h"
#include "JovPenDlg.h"
#include "JovSeriesEditHelp.h"
#include "Series.h"

namespace Pages {

// The page shows seven sample bars that can be pulled up and down, with a trend line computed from
// them. The constructor builds the chart and wires its mouse events, and the create event fills
// the bars. Pressing the button over a bar stores its index, each move adds the change in value
// under the mouse to that bar, and releasing the button ends the drag. The trend series has the
// bar series as its data source, so it follows without code of its own here. The strip below
// changes only how the bars look.
class TDragBarForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDragBarForm(TComponent* AOwner);

  TJovCommander* JovCommander1;
  TChart* Chart1;
  TBarSeries* Series2;
  TLineSeries* Series1;
  TTrendFunction* JovFunction1;
  QFrame* Panel1;
  QGroupBox* RadioGroup1;
  QButtonGroup* RadioGroup1Items;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void Chart1MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  void Chart1MouseMove(TShiftState Shift, int X, int Y);
  void Chart1MouseUp();
  void RadioGroup1Click();
  void CheckBox1Click();

  int DraggedIndex() const { return FDragged; }

 private:
  int FDragged = -1;  // the bar being dragged, -1 for none
  int FLastY = 0;     // the mouse's last Y, in pixels
};

TDragBarForm::TDragBarForm(TComponent* AOwner) : TForm(AOwner) {
  resize(487, 364);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  Chart1->SetParentWidget(this);
  Chart1->Widget()->setObjectName(QStringLiteral("Chart1"));
  JovCommander1 = new TJovCommander(this);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  JovCommander1->SetAlign(alTop);
  JovCommander1->SetPanel(Chart1);
  layout->addWidget(JovCommander1);
  layout->addWidget(Chart1->Widget(), 1);

  TChartTitle* title = Chart1->Title();
  title->Text()->SetText(QStringLiteral("Drag the Pyramids..."));
  title->SetColor(clSilver);
  title->SetTransparent(false);
  title->SetShapeStyle(fosRoundRectangle);
  title->Font()->SetColor(clBlack);
  title->Font()->SetHeight(-24);
  title->Font()->OutLine()->SetColor(clGreen);
  title->Font()->OutLine()->SetVisible(true);
  title->Font()->Shadow()->SetColor(clAqua);
  title->Font()->Shadow()->SetHorizSize(2);
  title->Font()->Shadow()->SetVertSize(2);
  title->Frame()->SetColor(clGray);
  title->Frame()->SetWidth(3);
  Chart1->Foot()->Text()->SetText(QStringLiteral("Red Line is a Trend Function."));
  Chart1->Foot()->SetVisible(true);
  Chart1->Legend()->SetVisible(false);
  // Zooming and panning are both off, so that a drag with the mouse moves a bar and does nothing
  // else to the chart.
  Chart1->Zoom()->SetAllow(false);
  Chart1->SetAllowPanning(pmNone);
  Chart1->BackWall()->SetSize(8);
  Chart1->Walls()->Bottom()->SetSize(8);
  Chart1->Walls()->Left()->SetSize(8);
  Chart1->RightWall()->SetSize(8);
  Chart1->SetMarginTop(5);
  Chart1->SetMarginBottom(5);
  Chart1->SetChart3DPercent(25);
  Chart1->View3DOptions()->SetOrthoAngle(25);
  Chart1->View3DOptions()->SetPerspective(55);
  Chart1->SetBevelInner(bvRaised);
  Chart1->SetBevelOuter(bvLowered);
  Chart1->SetBorderWidth(5);
  Chart1->SetColor(clSilver);

  Series2 = new TBarSeries(Self());
  Series2->SetName(QStringLiteral("Series2"));
  Series2->SetParentChart(Chart1);
  Series2->SetBarStyle(bsPyramid);
  Series2->SetBarWidthPercent(80);
  Series2->SetCursor(crHandPoint);
  Series2->SetSeriesColor(TColor(16711808));
  Series1 = new TLineSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(Chart1);
  Series1->SetSeriesColor(clRed);
  JovFunction1 = new TTrendFunction(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  // The function and the data source work together: the line holds no values of its own but gets
  // them from the trend function applied to Series2. Filling or dragging the bars is therefore
  // enough to change it.
  Series1->SetFunctionType(JovFunction1);
  Series1->SetDataSource(Series2);
  Series1->LinePen()->SetColor(clWhite);
  Series1->LinePen()->SetStyle(psDot);
  Series1->LinePen()->SetWidth(2);
  Series1->Pointer()->SetVisible(true);
  Series1->Pointer()->SetStyle(psCircle);
  Series1->Pointer()->SetHorizSize(6);
  Series1->Pointer()->SetVertSize(6);
  Series1->Marks()->SetStyle(smsPercent);
  Series1->SetPercentFormat(QStringLiteral("##0.00 %"));

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  auto* strip = new QHBoxLayout(Panel1);
  strip->setContentsMargins(8, 2, 8, 2);
  strip->setSpacing(10);
  RadioGroup1 = NewRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("&Bar Style:"),
                              {QStringLiteral("Bar"), QStringLiteral("Pyramid"), QStringLiteral("Inv. Pyram"),
                               QStringLiteral("Cylinder"), QStringLiteral("Ellipse"), QStringLiteral("Arrow"),
                               QStringLiteral("Gradient"), QStringLiteral("Cone")},
                              Panel1, RadioGroup1Items);
  ArrangeRadioGroup(RadioGroup1, RadioGroup1Items, 4);
  // The checked button has to agree with the bsPyramid style set on Series2 above. Checking it in
  // code emits no idClicked, so RadioGroup1Click does not run to bring the two together.
  RadioGroup1Items->button(1)->setChecked(true);
  strip->addWidget(RadioGroup1);
  CheckBox1 = new QCheckBox(QStringLiteral("&Colors"), Panel1);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  strip->addWidget(CheckBox1);
  strip->addStretch(1);
  layout->addWidget(Panel1);

  connect(RadioGroup1Items, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] { RadioGroup1Click(); }));
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  Chart1->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    Chart1MouseDown(Button, Shift, X, Y);
  };
  Chart1->OnMouseMove = [this](TObject*, TShiftState Shift, int X, int Y) { Chart1MouseMove(Shift, X, Y); };
  Chart1->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { Chart1MouseUp(); };
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  SetActiveControl(Chart1->Widget());
}

// The bars get their values only when the create event comes, after the constructor has linked the
// trend line to them.
void TDragBarForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series2->FillSampleValues(7);
  FDragged = -1;
}

// Clicked gives the index of the bar under the mouse or -1, and -1 makes the moves that follow do
// nothing. The start height is kept too, because a move is measured from the last position and not
// from the bar's top.
void TDragBarForm::Chart1MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Button)
  Q_UNUSED(Shift)
  FDragged = Series2->Clicked(X, Y);
  FLastY = Y;
}

// The bar moves by the value the mouse moved; the value list tells the series, so the
// trend line is recalculated.
void TDragBarForm::Chart1MouseMove(TShiftState Shift, int X, int Y) {
  Q_UNUSED(Shift)
  Q_UNUSED(X)
  if (FDragged == -1 || FDragged >= Series2->Count()) return;
  // Both pixel positions are turned into axis values and only their difference is used, so the bar
  // does not jump to the mouse when it is gripped below its top. If the last position reads 30 and
  // the new one 35, a bar of 40 becomes 45.
  const double delta = Series2->ScreenToYValue(Y) - Series2->ScreenToYValue(FLastY);
  Series2->YValues()->SetValue(FDragged, Series2->YValues()->GetValue(FDragged) + delta);
  // The next move counts from here. Without this line every move would add the whole distance
  // since the button went down once more.
  FLastY = Y;
}

// With no bar held, moves of the mouse over the chart change nothing.
void TDragBarForm::Chart1MouseUp() { FDragged = -1; }

void TDragBarForm::RadioGroup1Click() {
  const int index = RadioGroup1Items->checkedId();
  // The button's id is used directly as the bar style, so the order of the captions must be that
  // of TBarStyle. An id of -1, when no button is checked, is left out by the range test.
  if (index >= 0 && index <= int(bsCone)) Series2->SetBarStyle(TBarStyle(index));
}

// Checked, each bar gets a colour of its own; unchecked, the bars share the series colour again.
void TDragBarForm::CheckBox1Click() { Series2->SetColorEachPoint(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Drag_Bars, Pages::TDragBarForm)

#include "Drag_Bars.moc"
