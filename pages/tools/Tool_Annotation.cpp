// The annotation page: three framed texts over a line, two at places of their own and one
// at the right top corner, shown and hidden together.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Puts three text boxes on one chart, each made by AddAnnotation and then placed and coloured by
// the constructor. The first two use their own left and top position, the third a corner named by
// SetPosition. FormCreate only fills the line underneath, so the annotations do not depend on the
// data. The check box acts on all three tools, the edit button on the first alone.
class TAnnotationToolForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAnnotationToolForm(TComponent* AOwner);

  TFastLineSeries* Series1;
  TAnnotationTool* ChartTool1;
  TAnnotationTool* ChartTool2;
  TAnnotationTool* ChartTool3;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();

 private:
  // Does what the three annotations have in common: creates the tool, names it, ties it to the
  // chart and sets its text. Position and colours are left to the caller.
  TAnnotationTool* AddAnnotation(const QString& Name, const QString& Text);
};

TAnnotationToolForm::TAnnotationToolForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The annotation tool shows text over the chart, in a frame with its own font, colours,"),
      QStringLiteral("gradient and shadow. It stands at a corner of the chart or at any custom place."),
      QStringLiteral("Example:  ChartTool1->SetPosition(ppRightTop);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Annotation Tool Example"));
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);

  ChartTool1 = AddAnnotation(QStringLiteral("ChartTool1"), QStringLiteral("Annotation 1"));
  // Turns on the shape's own position, so that the left and top values below count and not a
  // corner.
  ChartTool1->Shape()->SetCustomPosition(true);
  ChartTool1->Shape()->SetLeft(65);
  ChartTool1->Shape()->SetTop(125);
  ChartTool2 = AddAnnotation(QStringLiteral("ChartTool2"), QStringLiteral("Annotation 2"));
  ChartTool2->Shape()->SetCustomPosition(true);
  ChartTool2->Shape()->SetLeft(130);
  ChartTool2->Shape()->SetTop(70);
  ChartTool2->Shape()->SetColor(TColor(16744703));
  ChartTool2->Shape()->Font()->SetColor(clBlue);
  // One string holds all three lines; the separator between the parts makes the breaks, so the
  // text needs none at its end.
  ChartTool3 = AddAnnotation(QStringLiteral("ChartTool3"), QStringLiteral("Annotations can") + JovLineSeparator +
                                                               QStringLiteral("have several") + JovLineSeparator +
                                                               QStringLiteral("lines of text"));
  ChartTool3->SetPosition(ppRightTop);
  ChartTool3->Shape()->SetColor(TColor(12582911));

  // Starts ticked because the annotations are visible from the start and the handler runs only on
  // a change.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Visible"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

TAnnotationTool* TAnnotationToolForm::AddAnnotation(const QString& Name, const QString& Text) {
  auto* tool = new TAnnotationTool(Self());
  tool->SetName(Name);
  // An annotation has no axis or series here to lead it to the chart, so the chart is set
  // directly.
  tool->SetParentChart(Chart1);
  tool->SetText(Text);
  return tool;
}

void TAnnotationToolForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(30);
}

void TAnnotationToolForm::CheckBox1Click() {
  // Only the active state changes. The tools stay on the chart with their text, place and colours,
  // and ticking the box again brings them back as they were.
  for (TAnnotationTool* tool : {ChartTool1, ChartTool2, ChartTool3}) tool->SetActive(CheckBox1->isChecked());
}

void TAnnotationToolForm::Button1Click() { ShowToolEditor(Self(), ChartTool1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_Annotation, Pages::TAnnotationToolForm)

#include "Tool_Annotation.moc"
