// The trend page: the straight line that fits the source area best, drawn from its
// first point to its last; a button gives the source new random values.
#include <QPushButton>

#include "Base.h"
#include "JovCurvFit.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Draws an area series and the straight line that fits it best by least squares, and shows a
// point's X and Y under the mouse. The constructor links the line to the area through the
// function, then adds the hint tool and the button. Filling is left to Button1Click, which serves
// both the first load through FormCreate and each later click.
class TTrendForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTrendForm(TComponent* AOwner);

  TAreaSeries* Series1;
  TLineSeries* Series2;
  TTrendFunction* JovFunction1;
  TMarksTipTool* ChartTool1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TTrendForm::TTrendForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Trend function draws the best-fit straight line of its source, found by least"),
      QStringLiteral("squares. Move the mouse over the source to see its points' X and Y values."),
      QStringLiteral("Example:  Series2->SetFunctionType(new TTrendFunction(this));"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Trend function example"));
  Chart1->SetChart3DPercent(10);
  Chart1->SetShowHint(true);

  Series1 = AddSeries<TAreaSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetTitle(QStringLiteral("Source"));
  Series1->Pointer()->SetVisible(false);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series2->SetTitle(QStringLiteral("Trend"));
  Series2->Brush()->SetColor(clAqua);
  Series2->Pointer()->SetVisible(false);
  JovFunction1 = new TTrendFunction(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  Series2->SetFunctionType(JovFunction1);
  // For the points (0, 1), (1, 3) and (2, 2) the slope is 0.5 and the line runs from 1.5 at X 0 to
  // 2.5 at X 2.
  Series2->SetDataSource(Series1);

  ChartTool1 = new TMarksTipTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  // The tool is tied to the source, so that hints give the original points and not those of the
  // fitted line.
  ChartTool1->SetSeries(Series1);
  ChartTool1->SetStyle(smsXY);
  Chart1->Tools()->AddTool(ChartTool1);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Random !"));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Calling the button's handler keeps the point count of 20 in one place.
void TTrendForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Button1Click();
}

void TTrendForm::Button1Click() { Series1->FillSampleValues(20); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Trend, Pages::TTrendForm)

#include "Function_Trend.moc"
