// The draw-line style page: each line drawn with the mouse takes the style chosen in the
// combo box: a single line, or two horizontal or two vertical parallel lines.
#include <QComboBox>
#include <QLabel>
#include <QLayout>

#include "Base.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Gives the user an empty plot to draw on and styles each line as it arrives. FormShow picks a
// style and fixes the axes, then the tool's OnNewLine event calls ChartTool1NewLine, which reads
// the combo box and sets the style of the last line in the tool's list. Lines drawn earlier keep
// theirs when the choice changes.
class TDrawLineStyle : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDrawLineStyle(TComponent* AOwner);

  TFastLineSeries* Series1;
  TDrawLineTool* ChartTool1;
  QLabel* Label1;
  QComboBox* ComboBox1;

  void FormShow(TObject* Sender);
  void ChartTool1NewLine(TObject* Sender);
};

TDrawLineStyle::TDrawLineStyle(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Drawn lines have a style: a single line from the start to the end, two horizontal"),
      QStringLiteral("lines at the heights of both ends, or two vertical lines at both ends. Choose a style"),
      QStringLiteral("and draw with the mouse: the new line takes it in the OnNewLine event. A click selects"),
      QStringLiteral("a line, which the OnSelecting event may allow or refuse."),
      QStringLiteral("Example:  ChartTool1->Lines()->Last()->SetStyle(dlHorizParallel);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("DrawLine style example"));
  Chart1->SetView3D(false);

  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  ChartTool1 = new TDrawLineTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->Pen()->SetColor(clBlue);
  ChartTool1->Pen()->SetWidth(3);
  ChartTool1->Pen()->SetEndStyle(esFlat);
  Chart1->Tools()->AddTool(ChartTool1);
  ChartTool1->OnNewLine = [this](TObject* Sender) { ChartTool1NewLine(Sender); };

  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"), {QStringLiteral("Normal single Line"),
                                                        QStringLiteral("Horizontal Parallel"),
                                                        QStringLiteral("Vertical Parallel")});
  // The label takes the combo box as an argument, so the combo box has to be created first
  // although it is shown second.
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Style:"), ComboBox1);
  // The label stands before the combo box it names.
  Panel1->layout()->removeWidget(ComboBox1);
  // removeWidget takes the combo box out of the layout without deleting it, so the same object can
  // be added again at the end.
  AddControl(ComboBox1);

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TDrawLineStyle::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(1);
  // The series gets no points on this page, so both axes receive fixed ranges to give drawn lines
  // a scale.
  Chart1->LeftAxis()->SetRange(0, 100);
  Chart1->BottomAxis()->SetRange(0, 100);
}

void TDrawLineStyle::ChartTool1NewLine(TObject* Sender) {
  Q_UNUSED(Sender)
  static const JovToolsEnums::TDrawLineStyle Styles[] = {dlLine, dlHorizParallel, dlVertParallel};
  // The new line is expected at the end of the list; the null check covers an empty one.
  TDrawLine* line = ChartTool1->Lines()->Last();
  const int i = ComboBox1->currentIndex();
  // The combo box entries and Styles must stay in the same order: index 1, "Horizontal Parallel",
  // gives dlHorizParallel. With no selection the index is -1 and the line keeps the style it has.
  if (line && i >= 0 && i < int(std::size(Styles))) line->SetStyle(Styles[i]);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(DrawLine_Style, Pages::TDrawLineStyle)

#include "DrawLine_Style.moc"
