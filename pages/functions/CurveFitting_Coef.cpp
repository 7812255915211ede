// The coefficients page: the fitted polynomial written out from its coefficients, and
// a white square that follows the curve under the mouse.
#include <QLabel>

#include "Base.h"
#include "JovCurvFit.h"
#include "JovShape.h"
#include "JovTools.h"
#include "Series.h"
#include "SysUtils.h"

namespace Pages {

// Fits a polynomial to sample data, prints its equation and marks the curve under the mouse.
// Series1 holds the source, and Series2 gets its points from JovFunction1 applied to Series1.
// FormCreate fills the source first and then calls ShowEquation, which reads the coefficients of
// that fit. Each mouse move asks the same function for the curve's height and moves the Series3
// rectangle there.
class TCurveFittingCoef : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCurveFittingCoef(TComponent* AOwner);

  TFastLineSeries* Series1;
  TFastLineSeries* Series2;
  TCurveFittingFunction* JovFunction1;
  TChartShape* Series3;
  TMarksTipTool* ChartTool1;
  QLabel* Label1;
  QLabel* Label2;

  void FormCreate(TObject* Sender);
  void Chart1MouseMove(TShiftState Shift, int X, int Y);
  void ShowEquation();
};

TCurveFittingCoef::TCurveFittingCoef(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The coefficients of the fitted polynomial are in the AnswerVector property, from"),
      QStringLiteral("index 1 (the constant) to PolyDegree. They apply to X less the smallest source X"),
      QStringLiteral("and give Y less the smallest source value: both are normalised by their minima."),
      QStringLiteral("Move the mouse over the chart to follow the curve."),
      QStringLiteral("Example:  double c = JovFunction1->AnswerVector(2);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->SetShowHint(true);
  Chart1->OnMouseMove = [this](TObject*, TShiftState Shift, int X, int Y) { Chart1MouseMove(Shift, X, Y); };

  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetTitle(QStringLiteral("Source"));
  Series2 = AddSeries<TFastLineSeries>(QStringLiteral("Series2"), clGreen);
  Series2->SetTitle(QStringLiteral("Curve"));
  JovFunction1 = new TCurveFittingFunction(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  JovFunction1->SetPeriod(1);
  Series2->SetFunctionType(JovFunction1);
  Series2->SetDataSource(Series1);
  Series3 = AddSeries<TChartShape>(QStringLiteral("Series3"), clWhite);
  Series3->SetTitle(QStringLiteral("Shape"));
  Series3->SetShowInLegend(false);
  Series3->SetStyle(chasRectangle);
  // The square stays hidden until the first mouse move gives it a position.
  Series3->SetActive(false);

  ChartTool1 = new TMarksTipTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  // The tip belongs to the fitted curve, so it shows values of Series2 and not of the source.
  ChartTool1->SetSeries(Series2);
  ChartTool1->SetStyle(smsValue);
  Chart1->Tools()->AddTool(ChartTool1);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Function: "));
  Label2 = AddLabel(QStringLiteral("Label2"), QString());

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCurveFittingCoef::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(100);
  // The corners are given in pixels. In axis units, the numbers set by Chart1MouseMove would land
  // elsewhere and the square would change size with the scale.
  Series3->SetXYStyle(xysPixels);
  // The text is written once, after the source is filled; a later change of the data or the degree
  // needs another call.
  ShowEquation();
}

// The square, 20 pixels wide, centred where the curve is at the mouse's X.
void TCurveFittingCoef::Chart1MouseMove(TShiftState Shift, int X, int Y) {
  // Only the mouse's X counts, since the height comes from the curve.
  Q_UNUSED(Shift)
  Q_UNUSED(Y)
  if (Series2->Count() == 0) return;
  // The pixel becomes an axis value, the function gives Y there, and the left axis turns that back
  // into a pixel. With X = 100 and py = 80 the square runs from (90, 70) to (110, 90).
  const double x = Chart1->BottomAxis()->PixelToValue(X);
  const double y = JovFunction1->GetCurveYValue(Series1, x);
  const int py = Chart1->LeftAxis()->ValueToPixel(y);
  Series3->SetX0(X - 10);
  Series3->SetY0(py - 10);
  Series3->SetX1(X + 10);
  Series3->SetY1(py + 10);
  Series3->SetActive(true);
}

// Coefficient i multiplies x to the power i - 1, as the function evaluates its curve.
void TCurveFittingCoef::ShowEquation() {
  QString text = QStringLiteral("y=");
  if (Series2->Count() > 0)
    for (int i = 1; i <= JovFunction1->PolyDegree(); ++i) {
      // PolyDegree counts the coefficients, so the highest power is one less. Coefficients 5, -2
      // and 0.5 give "y= +5.0 -2.0*x +0.5*x^2".
      const double c = JovFunction1->AnswerVector(i);
      text += QStringLiteral(" ");
      // A negative number brings its own minus sign, so only the plus is added by hand.
      if (c >= 0) text += QStringLiteral("+");
      text += FormatFloat(QStringLiteral("0.0##"), c);
      if (i == 2)
        text += QStringLiteral("*x");
      else if (i >= 3)
        text += QStringLiteral("*x^") + QString::number(i - 1);
    }
  // While the curve has no points, the label shows just "y=".
  Label2->setText(text);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(CurveFitting_Coef, Pages::TCurveFittingCoef)

#include "CurveFitting_Coef.moc"
