// Error bars with negative values: gradient bars above and below zero, each with its
// error line, and a gray line at zero.
#include <QCheckBox>

#include "Base.h"
#include "ErrorBar.h"
#include "JovTools.h"

namespace Pages {

// Shows one error-bar series whose values lie on both sides of zero, against a gray line drawn at
// zero. The constructor sets the look, the zero line and the check box but leaves the series
// empty; it stores FormCreate in OnCreate, and the bars are added when that handler runs. The
// check box only switches the chart between flat and 3D and leaves the data alone.
class TErrorBarNegativeForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TErrorBarNegativeForm(TComponent* AOwner);

  TErrorBarSeries* Series1;
  TColorLineTool* ChartTool1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TErrorBarNegativeForm::TErrorBarNegativeForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Error bar series accept negative values: the bars go down from zero and the error"),
      QStringLiteral("lines follow them."),
      QStringLiteral("Example:  Series1->AddErrorBar(0, -123, 23);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Error-Bar series with negative values."));
  Chart1->SetView3D(false);
  Chart1->Gradient()->SetStartColor(clGray);
  Chart1->Gradient()->SetEndColor(clWhite);
  Chart1->Gradient()->SetVisible(true);
  TJovFont* labels = Chart1->BottomAxis()->LabelsFont();
  labels->SetColor(clSilver);
  labels->SetStyle(TFontStyles(fsBold));
  labels->Shadow()->SetColor(clBlack);
  labels->Shadow()->SetBothSizes(1);

  // The gradient runs from its start colour to the bar's colour.
  Series1 = AddSeries<TErrorBarSeries>(QStringLiteral("Series1"), clYellow);
  Series1->SetBarStyle(bsRectGradient);
  Series1->Gradient()->SetStartColor(clBlue);
  Series1->ErrorPen()->SetColor(clBlue);

  // The zero line.
  ChartTool1 = new TColorLineTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  // The tool's value is a position on this axis, so the line sits at 0 on the scale the bars are
  // drawn against.
  ChartTool1->SetAxis(Chart1->LeftAxis());
  ChartTool1->SetValue(0);
  ChartTool1->Pen()->SetColor(clGray);
  Chart1->Tools()->AddTool(ChartTool1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&View 3D"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Clears before it adds, so running it again gives the same five bars and not ten.
void TErrorBarNegativeForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Clear();
  // The arguments are position, value and error size, here a bar down to -123 with an error of 23.
  // The signs alternate from bar to bar, so both directions can be compared side by side.
  Series1->AddErrorBar(0, -123, 23);
  Series1->AddErrorBar(1, 432, 65);
  Series1->AddErrorBar(2, -88, 13);
  Series1->AddErrorBar(3, 222, 44);
  Series1->AddErrorBar(4, -321, 49);
}

void TErrorBarNegativeForm::CheckBox1Click() { Chart1->SetView3D(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ErrorBar_Negative, Pages::TErrorBarNegativeForm)

#include "ErrorBar_Negative.moc"
