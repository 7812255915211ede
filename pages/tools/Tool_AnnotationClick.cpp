// The annotation click page: three annotations with cursors of their own; the label names
// the one under the mouse and a click on one shows its text.
#include <QLabel>

#include "Base.h"
#include "JovTools.h"

namespace Pages {

// Shows three annotations on the chart and reports mouse activity over them in two ways. The
// constructor makes each annotation through one helper, which links its click event to a handler
// shared by all three. Once the page's OnCreate event runs, the annotations get their cursors and
// the label is emptied. From then on, every mouse move over the chart is tested against the three
// annotations in turn and the label is rewritten, while a click finds its annotation through the
// event's Sender.
class TAnnotationClick : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAnnotationClick(TComponent* AOwner);

  TAnnotationTool* ChartTool1;
  TAnnotationTool* ChartTool2;
  TAnnotationTool* ChartTool3;
  QLabel* Label1;

  void FormCreate(TObject* Sender);
  void Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void ChartTool1Click(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

 private:
  TAnnotationTool* AddAnnotation(const QString& Name, const QString& Text);
};

TAnnotationClick::TAnnotationClick(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Annotations have a mouse cursor of their own, shown while the mouse is over them, and"),
      QStringLiteral("an OnClick event. Clicked(X, Y) tells whether a point lies inside an annotation."),
      QStringLiteral("Example:  ChartTool1->SetCursor(crHandPoint);"),
  });
  Chart1->Title()->Text()->Clear();
  Chart1->Title()->Text()->Add(QStringLiteral("Annotation tools."));
  Chart1->Title()->Text()->Add(QStringLiteral("Click and Cursor example."));
  Chart1->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    Chart1MouseMove(Sender, Shift, X, Y);
  };
  ChartTool1 = AddAnnotation(QStringLiteral("ChartTool1"), QStringLiteral("ABCD"));
  ChartTool2 = AddAnnotation(QStringLiteral("ChartTool2"),
                             QStringLiteral("Hello") + JovLineSeparator + QStringLiteral("World !"));
  // ChartTool2 stands at explicit coordinates, 60 from the left and 80 from the top, and so has
  // its custom position switched on. ChartTool3 below takes a preset corner instead, and
  // ChartTool1 keeps its initial place.
  ChartTool2->Shape()->SetCustomPosition(true);
  ChartTool2->Shape()->SetLeft(60);
  ChartTool2->Shape()->SetTop(80);
  ChartTool2->Shape()->SetColor(TColor(8454143));
  ChartTool2->Shape()->Font()->SetInterCharSize(2);
  ChartTool2->Shape()->Font()->Shadow()->SetBothSizes(1);
  ChartTool3 = AddAnnotation(QStringLiteral("ChartTool3"), QStringLiteral("1234567"));
  ChartTool3->SetPosition(ppRightTop);
  ChartTool3->Shape()->SetColor(TColor(8240895));
  ChartTool3->Shape()->Font()->SetColor(clNavy);
  ChartTool3->Shape()->Font()->SetStyle(TFontStyles(fsBold));
  ChartTool3->Shape()->Font()->SetHeight(16);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Label1"));
  // The minimum width is that of the longest text measured on one line, plus 8 pixels, so the
  // label does not collapse when its text is empty. It is measured once with the label's present
  // font and does not follow a later font change.
  Label1->setMinimumWidth(Label1->fontMetrics().horizontalAdvance(QStringLiteral("Hello World !")) + 8);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

TAnnotationTool* TAnnotationClick::AddAnnotation(const QString& Name, const QString& Text) {
  auto* tool = new TAnnotationTool(Self());
  tool->SetName(Name);
  tool->SetParentChart(Chart1);
  tool->SetText(Text);
  // Each annotation gets its own copy of this lambda, but all copies lead to the same handler.
  // Sender is passed on because it is the only thing that tells the handler which annotation was
  // clicked.
  tool->OnClick = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    ChartTool1Click(Sender, Button, Shift, X, Y);
  };
  return tool;
}

void TAnnotationClick::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  ChartTool1->SetCursor(crHandPoint);
  ChartTool2->SetCursor(crCross);
  ChartTool3->SetCursor(crHandPoint);
  // Removes the caption given in the constructor, so the label is blank until the mouse first
  // reaches an annotation.
  Label1->clear();
}

void TAnnotationClick::Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Sender)
  Q_UNUSED(Shift)
  QString text;
  // The first hit wins, in the order of this list. Where ChartTool2 and ChartTool3 overlap, for
  // example, the label shows the text of ChartTool2.
  for (TAnnotationTool* tool : {ChartTool1, ChartTool2, ChartTool3})
    if (tool->Clicked(X, Y)) {
      text = tool->Text();
      break;
    }
  // This also runs when no annotation was hit. The text is then still empty, which clears the
  // label as the mouse leaves an annotation.
  Label1->setText(text);
}

// Serves all three annotations despite its name. The cast yields null for a null Sender or one of
// another type, and then no message appears.
void TAnnotationClick::ChartTool1Click(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Button)
  Q_UNUSED(Shift)
  Q_UNUSED(X)
  Q_UNUSED(Y)
  if (auto* tool = dynamic_cast<TAnnotationTool*>(Sender)) ShowMessage(tool->Text());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_AnnotationClick, Pages::TAnnotationClick)

#include "Tool_AnnotationClick.moc"
