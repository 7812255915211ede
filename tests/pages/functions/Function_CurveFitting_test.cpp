// The curve fitting page: both curves checked against least-squares polynomials solved
// here (normal equations in long double) on the page's own 200 points, after each
// degree change, after changes of the source and after animation steps.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "ExtCtrls.h"
#include "FittingChecks.h"
#include "JovCurvFit.h"
#include "StandardFunctionChecks.h"

namespace {

double RangeOf(const std::vector<double>& V) {
  const auto [lo, hi] = std::minmax_element(V.begin(), V.end());
  return std::max(1.0, *hi - *lo);
}

// The curve over all of Source at the source's own X values, first, middle and last.
void ExpectFit(TChartSeries* Curve, TChartSeries* Source, int Coefficients) {
  SCOPED_TRACE(Coefficients);
  const std::vector<double> x = XsOf(Source), y = YsOf(Source);
  ASSERT_EQ(Curve->Count(), Source->Count());
  ASSERT_GE(x.size(), size_t(Coefficients));
  const THandPoly p = HandFitCentred(x, y, 0, x.size() - 1, Coefficients);
  // Extended precision carries the equations of the low degrees to many digits; those
  // of degree 19 keep fewer.
  const double tol = (Coefficients <= 10 ? 1e-7 : 1e-4) * RangeOf(y);
  const size_t n = x.size();
  for (size_t i : {size_t(0), n / 2, n - 1}) {
    EXPECT_EQ(Curve->XValues()->Value[i], x[i]) << i;
    EXPECT_NEAR(Curve->YValues()->Value[i], p.At(x[i]), tol) << i;
  }
}

}  // namespace

class CurveFittingPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Curve fitting")));
    Data = Component<TFastLineSeries>("Data");
    Curve1 = Component<TFastLineSeries>("Curve1");
    Curve2 = Component<TFastLineSeries>("Curve2");
    Fit1 = Component<TCurveFittingFunction>("JovFunction1");
    Fit2 = Component<TCurveFittingFunction>("JovFunction2");
    Degree1 = Control<QSpinBox>("UpDown1");
    Degree2 = Control<QSpinBox>("UpDown2");
    ASSERT_TRUE(Data && Curve1 && Curve2 && Fit1 && Fit2 && Degree1 && Degree2);
  }
  static void Type(QSpinBox* Spin, const char* Text) {
    Spin->setFocus();
    Spin->selectAll();
    QTest::keyClicks(Spin, Text);
  }
  TFastLineSeries* Data = nullptr;
  TFastLineSeries* Curve1 = nullptr;
  TFastLineSeries* Curve2 = nullptr;
  TCurveFittingFunction* Fit1 = nullptr;
  TCurveFittingFunction* Fit2 = nullptr;
  QSpinBox* Degree1 = nullptr;
  QSpinBox* Degree2 = nullptr;
};

TEST_F(CurveFittingPage, DegreesChooseEachCurvesFit) {
  TChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Curve Fitting");
  EXPECT_EQ(c->Legend()->Alignment(), laBottom);
  EXPECT_FALSE(c->View3D());
  EXPECT_EQ(Data->SeriesColor(), clRed);
  EXPECT_EQ(Curve1->SeriesColor(), clGreen);
  EXPECT_EQ(Curve2->SeriesColor(), clYellow);
  EXPECT_EQ(Curve1->DataSource(), Data);
  EXPECT_EQ(Curve2->DataSource(), Data);
  EXPECT_EQ(Curve1->FunctionType(), Fit1);
  EXPECT_EQ(Curve2->FunctionType(), Fit2);
  EXPECT_EQ(Fit1->Period(), 1);
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Poly. degree &1:");
  EXPECT_EQ(Control<QLabel>("Label2")->text(), "&2: ");
  for (QSpinBox* spin : {Degree1, Degree2}) {
    EXPECT_EQ(spin->minimum(), 2);
    EXPECT_EQ(spin->maximum(), 20);
  }
  ASSERT_EQ(Data->Count(), 200);

  EXPECT_EQ(Degree1->value(), 5);
  EXPECT_EQ(Degree2->value(), 3);
  EXPECT_EQ(Fit1->PolyDegree(), 5);
  EXPECT_EQ(Fit2->PolyDegree(), 3);
  ExpectFit(Curve1, Data, 5);
  ExpectFit(Curve2, Data, 3);

  Degree1->setFocus();
  QTest::keyClick(Degree1, Qt::Key_Up);
  EXPECT_EQ(Fit1->PolyDegree(), 6);
  ExpectFit(Curve1, Data, 6);
  ExpectFit(Curve2, Data, 3);
  Type(Degree1, "20");
  EXPECT_EQ(Fit1->PolyDegree(), 20);
  ExpectFit(Curve1, Data, 20);
  Type(Degree2, "2");
  EXPECT_EQ(Fit2->PolyDegree(), 2);
  ExpectFit(Curve2, Data, 2);
  Degree2->setFocus();
  QTest::keyClick(Degree2, Qt::Key_Up);
  QTest::keyClick(Degree2, Qt::Key_Up);
  EXPECT_EQ(Fit2->PolyDegree(), 4);
  ExpectFit(Curve2, Data, 4);

  // No number: the up-downs keep their degrees, the curves stay.
  struct {
    const char* Text;
  } const refused[] = {{"abc"}, {"#"}, {" "}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.Text);
    Type(Degree1, r.Text);
    QTest::keyClick(Degree1, Qt::Key_Return);
    EXPECT_EQ(Degree1->value(), 20);
    EXPECT_EQ(Fit1->PolyDegree(), 20);
    ExpectFit(Curve1, Data, 20);
  }
}

// The first curve follows added points and clearing only; the second every change;
// both follow a clearing.
TEST_F(CurveFittingPage, FirstCurveFollowsAddingAndClearingOnly) {
  EXPECT_EQ(Curve1->SourceUpdateOptions(), suoAdd | suoClear);
  EXPECT_EQ(Curve2->SourceUpdateOptions(), SourceUpdateAll);
  Data->Clear();
  EXPECT_EQ(Curve1->Count(), 0);
  EXPECT_EQ(Curve2->Count(), 0);
}

TEST_F(CurveFittingPage, AnimationWalksTheWindowAndBothCurvesFollow) {
  auto* timer = Component<TTimer>("Timer1");
  auto* animate = Control<QCheckBox>("CheckBox1");
  ASSERT_TRUE(timer && animate);
  EXPECT_EQ(animate->text(), "&Animate");
  EXPECT_FALSE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1);

  // Each step: the first point off, one after the last on, 500 up or down at most.
  const std::vector<double> x0 = XsOf(Data);
  std::vector<std::vector<double>> ys{YsOf(Data)};
  const TNotifyEvent tick = timer->OnTimer;
  timer->OnTimer = [&](TObject* Sender) {
    tick(Sender);
    ys.push_back(YsOf(Data));
    if (ys.size() == 4) timer->SetEnabled(false);
  };
  Click(animate);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ys.size() >= 4; }, 10000));
  timer->OnTimer = tick;
  ASSERT_EQ(Data->Count(), 200);
  const std::vector<double> x = XsOf(Data);
  EXPECT_EQ(x.front(), x0.front() + 3);
  EXPECT_EQ(x.back(), x0.back() + 3);
  for (size_t s = 1; s < ys.size(); ++s) {
    EXPECT_TRUE(std::equal(ys[s].begin(), ys[s].end() - 1, ys[s - 1].begin() + 1)) << s;
    const double step = ys[s].back() - ys[s - 1].back();
    EXPECT_GE(step, -500) << s;
    EXPECT_LE(step, 499) << s;
  }
  ExpectFit(Curve1, Data, 5);
  ExpectFit(Curve2, Data, 3);

  // Unchecked it stops; hidden it stops and shown it goes on.
  Click(animate);
  EXPECT_FALSE(timer->Enabled());
  Click(animate);
  EXPECT_TRUE(timer->Enabled());
  Page->hide();
  EXPECT_FALSE(timer->Enabled());
  Page->show();
  EXPECT_TRUE(timer->Enabled());
  Click(animate);
  EXPECT_FALSE(timer->Enabled());
}
