// The annotation callout page: an annotation whose callout points at a point of the
// series, the point nearest to the mouse or the point clicked.
#include <QCheckBox>
#include <QMetaObject>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovPenDlg.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// The index of the point whose screen position lies nearest to (X, Y) in whole pixels,
// the first of equals; -1 for a series without points.
int NearestPointIndex(TChartSeries* Series, int X, int Y) {
  // Stands for "no point yet" and is also the answer for an empty series, where the loop never
  // runs.
  int result = -1;
  int best = 0;
  for (int t = 0; t < Series->Count(); ++t) {
    // Rounding makes near distances equal: 10.4 and 10.2 both become 10, so the point with the
    // lower index wins although the other is slightly closer.
    const int d = int(Round(Hypotenuse(Series->XScreenPos(t) - X, Series->YScreenPos(t) - Y)));
    // The first point is taken whatever its distance; without the -1 test no distance could be
    // below the starting best of 0.
    if (result == -1 || d < best) {
      result = t;
      best = d;
    }
  }
  return result;
}

// Ties one annotation to one point at a time. Mouse moves and clicks both end in ShowPointInfo,
// which writes the text, moves the callout and remembers the point; resizing uses that index to
// place the callout again. The class has the same name as the library's callout type, so the code
// writes ::TAnnotationCallout where it means the latter.
class TAnnotationCallout : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAnnotationCallout(TComponent* AOwner);

  TPointSeries* Series1;
  TAnnotationTool* ChartTool1;
  QCheckBox* CheckBox1;
  TButtonPen* ButtonPen1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  // The one place that moves the callout to a point; an index outside the series is ignored.
  void ShowPointInfo(int ValueIndex);
  void Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Chart1ClickSeries(TCustomChart* Sender, TChartSeries* Series, int ValueIndex, TMouseButton Button,
                         TShiftState Shift, int X, int Y);
  void CheckBox1Click();
  void Button1Click();

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  // The callout's point stays under it when the chart takes another size.
  void KeepCalloutOnPoint();
  // The point last shown, or -1 before the first one. Only ShowPointInfo sets it, after checking
  // the range.
  int FPointIndex = -1;
};

TAnnotationCallout::TAnnotationCallout(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("An annotation can have a callout: an arrow and a marker that point from the text to"),
      QStringLiteral("any place of the chart. Here the callout follows the point nearest to the mouse, or"),
      QStringLiteral("the point clicked."),
      QStringLiteral("Example:  ChartTool1->Callout()->SetXPosition(Series1->XScreenPos(5));"),
  });
  Chart1->Gradient()->SetEndColor(clSilver);
  Chart1->Gradient()->SetVisible(true);
  Chart1->SetMarginTop(5);
  Chart1->Title()->Text()->SetText(QStringLiteral("Move the mouse !"));
  Chart1->SetChart3DPercent(15);
  Chart1->OnClickSeries = [this](TCustomChart* Sender, TChartSeries* Series, int ValueIndex, TMouseButton Button,
                                 TShiftState Shift, int X, int Y) {
    Chart1ClickSeries(Sender, Series, ValueIndex, Button, Shift, X, Y);
  };
  Chart1->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    Chart1MouseMove(Sender, Shift, X, Y);
  };
  Series1 = AddSeries<TPointSeries>(QStringLiteral("Series1"));
  Series1->SetColorEachPoint(true);

  ChartTool1 = new TAnnotationTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetParentChart(Chart1);
  ChartTool1->SetText(QStringLiteral(" Move the mouse ! "));
  TJovShapePosition* shape = ChartTool1->Shape();
  shape->SetCustomPosition(true);
  shape->SetLeft(160);
  shape->SetTop(35);
  shape->Pen()->SetColor(clBlue);
  shape->Gradient()->SetDirection(gdBottomTop);
  shape->Gradient()->SetStartColor(clSilver);
  shape->Gradient()->SetEndColor(clWhite);
  shape->Gradient()->SetVisible(true);
  shape->Shadow()->SetBothSizes(4);
  shape->Shadow()->SetTransparency(75);
  ::TAnnotationCallout* c = ChartTool1->Callout();
  c->SetVisible(true);
  c->SetStyle(psCircle);
  c->SetHorizSize(6);
  c->SetVertSize(6);
  c->Brush()->SetColor(TColor(33023));
  c->Pen()->SetColor(clLime);
  c->Pen()->SetWidth(2);
  c->Arrow()->SetColor(clBlue);
  c->Arrow()->SetStyle(psDot);
  c->Arrow()->SetWidth(2);
  // The arrow stays hidden until FormCreate has aimed the callout at a real point.
  c->Arrow()->SetVisible(false);
  // A provisional place in pixels, replaced when FormCreate calls ShowPointInfo.
  c->SetXPosition(50);
  c->SetYPosition(90);

  // Starts ticked, so the page opens in the mode where the callout follows the mouse.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Follow mouse"), true);
  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Border..."));
  AddControl(ButtonPen1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAnnotationCallout::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(0);
  // The points need their screen positions before the page is shown.
  Chart1->DrawOnControl();
  // Has to come after the series is filled and the chart drawn, since it reads both the count and
  // the screen positions. Index 5 is the sixth point; with fewer points the call would change
  // nothing.
  ShowPointInfo(5);
  ChartTool1->Callout()->Arrow()->SetVisible(true);
  // The button edits the pen of the callout's arrow, not the blue frame around the text.
  ButtonPen1->LinkPen(ChartTool1->Callout()->Arrow());
}

void TAnnotationCallout::ShowPointInfo(int ValueIndex) {
  if (ValueIndex < 0 || ValueIndex >= Series1->Count()) return;
  // Stored only after the range check, so a bad index leaves the last good point in place.
  FPointIndex = ValueIndex;
  ChartTool1->SetText(QStringLiteral("Point: ") + QString::number(ValueIndex) + JovLineSeparator +
                      QStringLiteral("Value: ") + Series1->GetMarkText(ValueIndex));
  ::TAnnotationCallout* c = ChartTool1->Callout();
  c->SetVisible(true);
  // Screen positions are pixels valid for the chart's present size and scale, so they must be read
  // again after anything that moves the points.
  c->SetXPosition(Series1->XScreenPos(ValueIndex));
  c->SetYPosition(Series1->YScreenPos(ValueIndex));
  c->SetZPosition(0);
}

void TAnnotationCallout::resizeEvent(QResizeEvent* Event) {
  // The base class handles the event first; the queued call then runs when control is back in the
  // event loop. With the page as its context, Qt drops the call if the page is destroyed before
  // that.
  TBaseForm::resizeEvent(Event);
  // The positions were taken at the chart's earlier size (at first, the size it had
  // before the page was shown): they are taken again once the layout is done.
  QMetaObject::invokeMethod(this, [this] { KeepCalloutOnPoint(); }, Qt::QueuedConnection);
}

void TAnnotationCallout::KeepCalloutOnPoint() {
  // Nothing to do before a point has been shown or while the page is hidden.
  if (FPointIndex < 0 || !isVisible()) return;
  // Drawing first brings the points' screen positions up to date; without it ShowPointInfo would
  // read those of the old size.
  Chart1->DrawOnControl();
  ShowPointInfo(FPointIndex);
}

void TAnnotationCallout::Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Sender)
  Q_UNUSED(Shift)
  if (!CheckBox1->isChecked()) return;
  // Looks through all points at each mouse move, so the cost grows with the size of the series.
  const int index = NearestPointIndex(Series1, X, Y);
  if (index != -1) ShowPointInfo(index);
}

// Acts only while the box is unticked, the opposite of Chart1MouseMove, so a click and a mouse
// move never compete for the callout.
void TAnnotationCallout::Chart1ClickSeries(TCustomChart* Sender, TChartSeries* Series, int ValueIndex,
                                           TMouseButton Button, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Sender)
  Q_UNUSED(Series)
  Q_UNUSED(Button)
  Q_UNUSED(Shift)
  Q_UNUSED(X)
  Q_UNUSED(Y)
  if (!CheckBox1->isChecked()) ShowPointInfo(ValueIndex);
}

// Changes only the title and the series' cursor to suit the mode. The callout stays on its last
// point until the next move or click.
void TAnnotationCallout::CheckBox1Click() {
  if (CheckBox1->isChecked()) {
    Chart1->Title()->Text()->SetText(QStringLiteral("Move the mouse over points !"));
    Series1->SetCursor(crDefault);
  } else {
    Chart1->Title()->Text()->SetText(QStringLiteral("Click a point !"));
    Series1->SetCursor(crHandPoint);
  }
}

void TAnnotationCallout::Button1Click() { ShowToolEditor(Self(), ChartTool1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_AnnotationCallout, Pages::TAnnotationCallout)

#include "Tool_AnnotationCallout.moc"
