// The cross points page: a yellow line through the points where the red and the
// green lines cross each other.
#include <QCheckBox>

#include "Base.h"
#include "JovStatFunc.h"
#include "Series.h"

namespace Pages {

// Draws two sample lines and a third through their crossings. Series3 is the result: its function
// reads Series1 and Series2 together, so both have to be attached to it and both need points
// before there is anything to find. FormCreate fills the two after the links are made, and the
// check box shows or hides the result without touching the function.
class TCrossPointsDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCrossPointsDemo(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  TLineSeries* Series3;
  TCrossPointsFunction* JovFunction1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

namespace {

// Makes a line of the given colour with small square marks at its points, owned by the form and
// placed on Chart. All three series come from here, so they differ in name and colour alone, and
// the marks make single crossings visible on the yellow line.
TLineSeries* AddSmallPointLine(TBaseForm* Form, TChart* Chart, const QString& Name, TColor Color) {
  auto* s = new TLineSeries(Form->Self());
  s->SetName(Name);
  s->SetParentChart(Chart);
  s->SetSeriesColor(Color);
  s->Pointer()->SetVisible(true);
  s->Pointer()->SetStyle(psRectangle);
  s->Pointer()->SetHorizSize(2);
  s->Pointer()->SetVertSize(2);
  return s;
}

}  // namespace

TCrossPointsDemo::TCrossPointsDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Cross Points function finds the points where two series' lines cross. Here"),
      QStringLiteral("the yellow series marks where the red and the green lines cross each other."),
      QStringLiteral("Example:  Series3->SetFunctionType(new TCrossPointsFunction(this));"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->Walls()->Left()->SetSize(10);
  Chart1->Walls()->Bottom()->SetSize(10);
  Chart1->Walls()->Back()->SetSize(10);

  Series1 = AddSmallPointLine(this, Chart1, QStringLiteral("Series1"), clRed);
  Series2 = AddSmallPointLine(this, Chart1, QStringLiteral("Series2"), clGreen);
  Series3 = AddSmallPointLine(this, Chart1, QStringLiteral("Series3"), clYellow);
  JovFunction1 = new TCrossPointsFunction(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  Series3->SetFunctionType(JovFunction1);
  // SetDataSource names the first line and AttachDataSource adds the second to it. With one source
  // alone there would be no pair of lines to compare.
  Series3->SetDataSource(Series1);
  Series3->AttachDataSource(Series2);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&View CrossPoints line"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCrossPointsDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(25);
  // Crossings can appear from here on, since Series2 had no points until now. If red rises from 0
  // to 10 while green falls from 10 to 0 over the same step, they meet halfway, at 5.
  Series2->FillSampleValues(25);
}

// Hides the result only; the red and green lines stay, and so does the link between the series.
void TCrossPointsDemo::CheckBox1Click() { Series3->SetActive(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_CrossPoints, Pages::TCrossPointsDemo)

#include "Function_CrossPoints.moc"
