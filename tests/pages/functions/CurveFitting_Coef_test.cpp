// The coefficients page: the label writes out the coefficients least squares gives for
// the page's 100 points (solved here from the normal equations in long double), and a
// white square follows the curve under the mouse.
#include <QLabel>
#include <QRegularExpression>

#include "FittingChecks.h"
#include "JovCurvFit.h"
#include "JovShape.h"
#include "JovTools.h"
#include "StandardFunctionChecks.h"

namespace {

// The fit as the page's coefficients describe it: in X less the smallest X, giving Y
// less the smallest Y; solved in X scaled by the width of the source.
THandPoly HandCoefficients(TChartSeries* Source, int Coefficients) {
  const std::vector<double> x = XsOf(Source), y = YsOf(Source);
  const double x0 = *std::min_element(x.begin(), x.end()), y0 = *std::min_element(y.begin(), y.end());
  const double width = *std::max_element(x.begin(), x.end()) - x0;
  return HandFit(x, y, 0, x.size() - 1, Coefficients, x0, width, y0);
}

// A coefficient with at least one and at most three decimals, rounded.
QString Written(double C) {
  QString s = QString::number(C, 'f', 3);
  while (s.endsWith(QLatin1Char('0')) && s.indexOf(QLatin1Char('.')) < s.size() - 2) s.chop(1);
  if (s == QLatin1String("-0.0")) s = QStringLiteral("0.0");
  return s;
}

QString Equation(const std::vector<double>& C) {
  QString text = QStringLiteral("y=");
  for (size_t i = 0; i < C.size(); ++i) {
    text += QStringLiteral(" ") + (C[i] >= 0 ? QStringLiteral("+") : QString()) + Written(C[i]);
    if (i == 1) text += QStringLiteral("*x");
    if (i >= 2) text += QStringLiteral("*x^%1").arg(i);
  }
  return text;
}

}  // namespace

TEST_F(PageTest, CurveFittingCoefPageShowsTheLeastSquaresCoefficients) {
  ASSERT_TRUE(Open(QStringLiteral("Finding Coefficients")));
  TChart* c = Page->Chart1;
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_FALSE(c->View3D());
  EXPECT_TRUE(c->ShowHint());
  auto* source = Component<TFastLineSeries>("Series1");
  auto* curve = Component<TFastLineSeries>("Series2");
  auto* shape = Component<TChartShape>("Series3");
  auto* fit = Component<TCurveFittingFunction>("JovFunction1");
  auto* tool = Component<TMarksTipTool>("ChartTool1");
  auto* label = Control<QLabel>("Label2");
  ASSERT_TRUE(source && curve && shape && fit && tool && label);
  EXPECT_EQ(source->Title(), "Source");
  EXPECT_EQ(source->SeriesColor(), clRed);
  EXPECT_EQ(curve->Title(), "Curve");
  EXPECT_EQ(curve->SeriesColor(), clGreen);
  EXPECT_EQ(curve->FunctionType(), fit);
  EXPECT_EQ(shape->Title(), "Shape");
  EXPECT_FALSE(shape->Active());
  EXPECT_FALSE(shape->ShowInLegend());
  EXPECT_EQ(shape->SeriesColor(), clWhite);
  EXPECT_EQ(shape->XYStyle(), xysPixels);
  EXPECT_EQ(shape->Style(), chasRectangle);
  EXPECT_EQ(tool->Series(), curve);
  EXPECT_EQ(tool->Style(), smsValue);
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Function: ");
  ASSERT_EQ(source->Count(), 100);

  // Degree 5: a constant and the terms in x, x^2, x^3 and x^4, each with its sign.
  EXPECT_EQ(fit->PolyDegree(), 5);
  const THandPoly p = HandCoefficients(source, 5);
  const std::vector<double> coefficients = p.InShifted();
  for (int i = 1; i <= 5; ++i) {
    const double expected = coefficients[size_t(i - 1)];
    EXPECT_NEAR(fit->AnswerVector(i), expected, 1e-7 * std::fabs(expected) + 1e-12) << i;
  }
  EXPECT_EQ(label->text(), Equation(coefficients));
  static const QRegularExpression shape5(
      QStringLiteral("^y= [+-]\\d+\\.\\d{1,3} [+-]\\d+\\.\\d{1,3}\\*x( [+-]\\d+\\.\\d{1,3}\\*x\\^[234]){3}$"));
  EXPECT_TRUE(shape5.match(label->text()).hasMatch()) << label->text().toStdString();

  // The curve itself is that polynomial.
  const size_t n = 100;
  for (size_t i : {size_t(0), n / 2, n - 1})
    EXPECT_NEAR(curve->YValues()->Value[i], p.At(source->XValues()->Value[i]), 1e-6) << i;
}

TEST_F(PageTest, CurveFittingCoefPageSquareFollowsTheCurveUnderTheMouse) {
  ASSERT_TRUE(Open(QStringLiteral("Finding Coefficients")));
  TChart* c = Page->Chart1;
  auto* source = Component<TFastLineSeries>("Series1");
  auto* shape = Component<TChartShape>("Series3");
  ASSERT_TRUE(source && shape);
  const THandPoly p = HandCoefficients(source, 5);
  QWidget* w = c->Widget();
  const int left = c->BottomAxis()->ValueToPixel(source->XValues()->Value[10]);
  const int right = c->BottomAxis()->ValueToPixel(source->XValues()->Value[80]);
  for (int X : {left, (left + right) / 2, right}) {
    SCOPED_TRACE(X);
    QTest::mouseMove(w, QPoint(X, w->height() / 2));
    const double x = c->BottomAxis()->PixelToValue(X);
    const int py = c->LeftAxis()->ValueToPixel(p.At(x));
    EXPECT_TRUE(shape->Active());
    EXPECT_EQ(shape->X0(), X - 10);
    EXPECT_EQ(shape->X1(), X + 10);
    EXPECT_NEAR(shape->Y0(), py - 10, 1);
    EXPECT_NEAR(shape->Y1(), py + 10, 1);
    // Drawn: the square's inside is white, but where the curve crosses it.
    const QImage img = w->grab().toImage();
    int white = 0;
    for (int py2 = int(shape->Y0()) + 2; py2 <= int(shape->Y1()) - 2; ++py2)
      for (int px = X - 8; px <= X + 8; ++px) white += (img.pixel(px, py2) & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_GT(white, 17 * 17 * 6 / 10);
  }
}
