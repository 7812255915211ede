// The pie focus page: the slice under the mouse is outlined by the tool, and the strip
// shows its label and a swatch of its colour.
#include <QFrame>
#include <QMetaObject>
#include <QLabel>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovPenDlg.h"
#include "JovPieTool.h"
#include "Series.h"

namespace Pages {

// The tool finds the slice under the mouse, and the page mirrors its choice in a label and a
// colour swatch. A mouse move on the chart reaches Chart1MouseMove, which queues ShowSlice; that
// method asks the tool for its slice and the series for the label and colour of that index. The
// page does no hit testing of its own, so the strip and the outline cannot disagree about the
// rule. The pen button is linked to the tool's pen in FormCreate, and the edit button opens the
// editor for the whole tool.
class TPieToolDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPieToolDemo(TComponent* AOwner);

  TPieSeries* Series1;
  TPieTool* ChartTool1;
  TButtonPen* ButtonPen1;
  QPushButton* Button1;
  QLabel* Label1;
  QLabel* Label2;
  QFrame* Shape1;

  void FormCreate(TObject* Sender);
  void Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Button1Click();

 private:
  // The strip for the tool's current slice.
  void ShowSlice();
};

TPieToolDemo::TPieToolDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The pie tool focuses the slice under the mouse: it outlines the slice with its pen,"),
      QStringLiteral("or explodes it, and tells which slice it holds."),
      QStringLiteral("Example:  ChartTool1->Pen()->SetWidth(4);"),
  });
  Chart1->Title()->Text()->SetText(QString());
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetElevation(315);
  view->SetRotation(360);
  view->SetPerspective(0);
  view->SetOrthogonal(false);
  Chart1->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    Chart1MouseMove(Sender, Shift, X, Y);
  };
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"));
  // The order of the rows gives the slices their index, starting with 0 for "Cars" and ending with
  // 7 for "Chairs"; ShowSlice looks up label and colour by that index.
  const struct {
    const char* Label;
    double Value;
  } slices[] = {{"Cars", 238},  {"Phones", 81},    {"Tables", 676}, {"Monitors", 173},
                {"Lamps", 606}, {"Keyboards", 433}, {"Bikes", 810}, {"Chairs", 808}};
  for (const auto& s : slices) Series1->Add(s.Value, QString::fromLatin1(s.Label));
  Series1->OtherSlice()->Legend()->SetVisible(false);
  ChartTool1 = new TPieTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetParentChart(Chart1);
  ChartTool1->SetSeries(Series1);
  ChartTool1->Pen()->SetWidth(4);

  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Pen..."));
  AddControl(ButtonPen1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Slice:"));
  Shape1 = new QFrame(Panel1);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setFrameShape(QFrame::Box);
  Shape1->setFixedSize(20, 20);
  // Without this the frame would not paint the Window colour of its palette, which is where
  // ShowSlice puts the slice colour.
  Shape1->setAutoFillBackground(true);
  Shape1->setVisible(false);
  AddControl(Shape1);
  Label2 = AddLabel(QStringLiteral("Label2"), QString());
  // Room for the label with the most letters, so the strip keeps its width while the mouse goes
  // from slice to slice.
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("Keyboards")) + 8);
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPieToolDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  ButtonPen1->LinkPen(ChartTool1->Pen());
}

// The arguments are ignored because the tool, not the position, names the slice. With this page as
// the context object, Qt drops a queued call that is still waiting when the page is destroyed.
void TPieToolDemo::Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Sender)
  Q_UNUSED(Shift)
  Q_UNUSED(X)
  Q_UNUSED(Y)
  // The chart hands the move to its tools after this event: the strip reads the tool's
  // slice once the tool has taken the move.
  QMetaObject::invokeMethod(this, [this] { ShowSlice(); }, Qt::QueuedConnection);
}

void TPieToolDemo::ShowSlice() {
  const int slice = ChartTool1->Slice();
  // An index of -1 means that no slice is held, so the text and the swatch go away together.
  if (slice == -1) {
    Label2->clear();
    Shape1->setVisible(false);
  } else {
    Label2->setText(Series1->GetLabel(slice));
    // A copy is changed and handed back, since the widget's own palette cannot be edited in place.
    QPalette palette = Shape1->palette();
    // ColorToRGB comes first because a TColor can stand for a system colour, which has to be
    // resolved to plain red, green and blue.
    palette.setColor(QPalette::Window, ColorToQColor(ColorToRGB(Series1->ValueColor(slice))));
    Shape1->setPalette(palette);
    Shape1->setVisible(true);
  }
}

void TPieToolDemo::Button1Click() { ShowToolEditor(Self(), ChartTool1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_Pie, Pages::TPieToolDemo)

#include "Tool_Pie.moc"
