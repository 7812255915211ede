// The performance page: how far each bar lies above or below the first one, in
// percent of the first, drawn on the right axis.
#include "Base.h"
#include "JovStatFunc.h"
#include "Series.h"

namespace Pages {

// Compares each bar with the first one and draws the percentage change as a line against a fixed
// right axis. The constructor prepares the axis, the bars and the line, then ties the line to the
// bars through the function. FormCreate adds ten sample bars when OnCreate runs.
class TPerfFuncDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPerfFuncDemo(TComponent* AOwner);

  TBarSeries* Series1;
  TLineSeries* Series2;
  TPerformanceFunction* JovFunction1;

  void FormCreate(TObject* Sender);
};

TPerfFuncDemo::TPerfFuncDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Performance function gives, at every source point, the difference from the"),
      QStringLiteral("first point as a percentage of the first point's value, so it starts at zero."),
      QStringLiteral("Example:  Series2->SetFunctionType(new TPerformanceFunction(this));"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Performance function"));
  Chart1->Legend()->SetAlignment(laBottom);
  Chart1->SetView3D(false);
  Panel1->setVisible(false);
  TChartAxis* right = Chart1->RightAxis();
  // The automatic scale goes off so that the limits below hold. Zero then sits at mid-height, but
  // a bar more than twice the first one gives over 100 percent and falls outside the axis.
  right->SetAutomatic(false);
  right->SetMinimum(-100);
  right->SetMaximum(100);
  right->Grid()->SetVisible(false);

  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  // This name is the key by which Series2 finds the values: the SetValueSource call below must use
  // the same text.
  Series1->YValues()->SetName(QStringLiteral("Barra"));

  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clBlue);
  Series2->SetTitle(QStringLiteral("Performance"));
  Series2->LinePen()->SetWidth(2);
  Series2->LinePen()->SetEndStyle(esFlat);
  Series2->Pointer()->SetVisible(true);
  Series2->Pointer()->SetStyle(psRectangle);
  Series2->Pointer()->Brush()->SetColor(clWhite);
  Series2->SetVertAxis(aRightAxis);
  Series2->YValues()->SetValueSource(QStringLiteral("Barra"));
  JovFunction1 = new TPerformanceFunction(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  Series2->SetFunctionType(JovFunction1);
  // With a first bar of 200, later bars of 250 and 150 come out as 25 and -25.
  Series2->SetDataSource(Series1);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPerfFuncDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Performance, Pages::TPerfFuncDemo)

#include "Function_Performance.moc"
