// The custom tool page: a tool of the library's kind that writes the large labels of the
// left axis in thousands and millions.
#include <QCheckBox>

#include "Base.h"
#include "JovAxisLabelTool.h"
#include "Series.h"

namespace Pages {

// Builds a bar chart in two stages: the constructor styles the left axis and wires the controls,
// then FormCreate fills the bars and attaches the label tool. The check box reaches that tool
// through the chart's tool list, since no field keeps a pointer to it.
class TAxisLabelToolDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisLabelToolDemo(TComponent* AOwner);

  TBarSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TAxisLabelToolDemo::TAxisLabelToolDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Tools can be written as new classes. This axis label tool is an example: it appends"),
      QStringLiteral("\"K\" or \"M\" to the large labels of its axis, which it writes as thousands or millions."),
      QStringLiteral("Example:  AxisLabelTool->SetAxis(Chart1->LeftAxis());"),
  });
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  TJovFont* font = Chart1->LeftAxis()->LabelsFont();
  font->SetStyle(TFontStyles(fsBold));
  font->SetColor(clNavy);
  font->SetHeight(13);
  font->Shadow()->SetHorizSize(1);
  font->Shadow()->SetVertSize(-1);
  font->Shadow()->SetColor(TColor(16777088));
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Active"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// The values run from 8 to 120000, so the axis reaches well into the thousands and the tool has
// large labels to shorten.
void TAxisLabelToolDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->AddArray({8, 800, 150, 1500, 2000, 1000, 120000, 30000});
  auto* tool = new TAxisLabelTool(Self());
  tool->SetParentChart(Chart1);
  tool->SetAxis(Chart1->LeftAxis());
}

void TAxisLabelToolDemo::CheckBox1Click() {
  // The tool is looked up by position, so it must stay first in the list: a tool added ahead of it
  // would be switched instead. The count check covers an empty list.
  if (Chart1->Tools()->Count() > 0) Chart1->Tools()->Items(0)->SetActive(CheckBox1->isChecked());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tools_Custom, Pages::TAxisLabelToolDemo)

#include "Tools_Custom.moc"
