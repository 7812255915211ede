// Curve fitting and trends: fits checked against the polynomial or line the points
// were made from, the fit and drawing ranges, the result sizes, the refusals, the
// trend per period and over unordered X, the exponential trend, and the gallery.
#include "JovCurvFit.h"

#include <cmath>

#include "DatedFit.h"
#include "FunctionFixture.h"
#include "JoStreamedStores.h"
#include "JovQenCo.h"

namespace {

struct TJovCurvFit : TFunctionFixture {
  // Y = P(X) at the given X, P's coefficients from the constant term up.
  TChartSeries* Sampled(const std::vector<double>& Coefficients, const std::vector<double>& Xs) {
    TPoints p;
    for (double x : Xs) {
      double y = 0;
      for (size_t k = 0; k < Coefficients.size(); ++k) y += Coefficients[k] * std::pow(x, double(k));
      p.emplace_back(x, y);
    }
    return SourceXY(p);
  }
  static std::vector<double> Range(double From, double Step, int Count) {
    std::vector<double> x;
    for (int i = 0; i < Count; ++i) x.push_back(From + Step * i);
    return x;
  }
};

const QString Cannot = QStringLiteral("Cannot process fitting");

TEST_F(TJovCurvFit, AKnownPolynomialIsFittedBackToItsCoefficients) {
  // y = 2 + 0.5 x - 0.25 x^2 + 0.125 x^3 - 0.01 x^4 on X 0 .. 10; the smallest X is 0,
  // so the coefficients are those of P less the smallest value for the constant.
  const std::vector<double> p{2, 0.5, -0.25, 0.125, -0.01};
  auto* source = Sampled(p, Range(0, 0.25, 41));
  double y0 = source->YValues()->GetValue(0);
  for (int i = 0; i < source->Count(); ++i) y0 = std::min(y0, source->YValues()->GetValue(i));
  auto [curve, f] = Calculated<TCurveFittingFunction, TLineSeries>({source});
  EXPECT_EQ(f->PolyDegree(), 5);
  EXPECT_NEAR(f->AnswerVector(1), p[0] - y0, 1e-9);
  for (int k = 2; k <= 5; ++k) EXPECT_NEAR(f->AnswerVector(k), p[size_t(k - 1)], 1e-9) << k;
  // The curve goes through the points it was fitted to.
  ASSERT_EQ(curve->Count(), 41);
  for (int i = 0; i < 41; ++i) {
    EXPECT_EQ(curve->XValues()->GetValue(i), source->XValues()->GetValue(i));
    EXPECT_NEAR(curve->YValues()->GetValue(i), source->YValues()->GetValue(i), 1e-9);
  }
  EXPECT_NEAR(f->GetCurveYValue(source, 3.1),
              2 + 0.5 * 3.1 - 0.25 * 3.1 * 3.1 + 0.125 * std::pow(3.1, 3) - 0.01 * std::pow(3.1, 4), 1e-9);
}

TEST_F(TJovCurvFit, AStraightLineWithItsSlopeAndMovedOrigin) {
  // y = 3 x + 7 on X 2 .. 11: in X - 2 and Y - 13 the line is 3 (X - 2).
  auto* source = Sampled({7, 3}, Range(2, 1, 10));
  auto [curve, f] = Calculated<TCurveFittingFunction, TLineSeries>({source});
  f->SetPolyDegree(2);
  EXPECT_NEAR(f->AnswerVector(1), 0, 1e-12);
  EXPECT_NEAR(f->AnswerVector(2), 3, 1e-12);
  EXPECT_EQ(ErrorOf([&] { f->AnswerVector(3); }), "Answer Vector index must be between 1 and 2");
  EXPECT_EQ(ErrorOf([&] { f->AnswerVector(0); }), "Answer Vector index must be between 1 and 2");
  EXPECT_NEAR(f->GetCurveYValue(source, 20), 67, 1e-9);
}

TEST_F(TJovCurvFit, FitsMoreThanTheOldTableOfPoints) {
  auto* source = Sampled({-1, 4, 0.5}, Range(0, 0.001, 40000));
  auto [curve, f] = Calculated<TCurveFittingFunction, TFastLineSeries>({source});
  f->SetPolyDegree(3);
  EXPECT_EQ(curve->Count(), 40000);
  EXPECT_NEAR(f->AnswerVector(2), 4, 1e-9);
  EXPECT_NEAR(f->AnswerVector(3), 0.5, 1e-9);
}

TEST_F(TJovCurvFit, AFitOfDatesFarFromTheSmallestX) {
  // Days 0 .. 39999 at 1500, then the dated points: fitted alone, they lie 40000 days
  // from the smallest X that the coefficients are answered in.
  std::vector<double> x, y;
  DatedPoints(x, y);
  TPoints p;
  for (int d = 0; d < 40000; ++d) p.emplace_back(d, 1500);
  for (size_t i = 0; i < x.size(); ++i) p.emplace_back(x[i], y[i]);
  auto* source = SourceXY(p);
  auto [curve, f] = Calculated<TCurveFittingFunction, TFastLineSeries>({});
  f->SetFirstCalcPoint(40000);
  f->SetFirstPoint(40000);
  curve->SetDataSource(source);
  EXPECT_NEAR(f->AnswerVector(1) + 1500, DatedCoefficients[0], 2e-9 * std::fabs(DatedCoefficients[0]));
  for (int k = 2; k <= 5; ++k)
    EXPECT_NEAR(f->AnswerVector(k), DatedCoefficients[k - 1], 2e-9 * std::fabs(DatedCoefficients[k - 1]))
        << k;
  ASSERT_EQ(curve->Count(), 1001);
  for (const auto& [day, value] : DatedCurve) {
    const int i = int(day) - 40000;
    EXPECT_EQ(curve->XValues()->GetValue(i), day);
    EXPECT_NEAR(curve->YValues()->GetValue(i), value, 1e-9) << day;
    EXPECT_NEAR(f->GetCurveYValue(source, day), value, 1e-9) << day;
  }
}

TEST_F(TJovCurvFit, FittedPointsOverAnotherSourceFollowItsSmallestValues) {
  // Fitted to y = 1 + x^2 on X 0 .. 4, then drawn over a source 10 further on in X and
  // 3 up in its smallest value: the curve in X - 10, from 3 + P(X - 10) - 1.
  auto* source = Sampled({1, 0, 1}, Range(0, 1, 5));
  auto [curve, f] = Calculated<TCurveFittingFunction, TLineSeries>({source});
  f->SetPolyDegree(3);
  ASSERT_EQ(curve->Count(), 5);
  auto* other = SourceXY({{10, 5}, {11, 3}, {12, 8}});
  curve->Clear();
  f->AddFittedPoints(other);
  ASSERT_EQ(curve->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(curve->XValues()->GetValue(i), 10 + i);
    EXPECT_NEAR(curve->YValues()->GetValue(i), 3 + i * i, 1e-12) << i;
  }
  EXPECT_NEAR(f->GetCurveYValue(other, 12.5), 1 + 2.5 * 2.5, 1e-12);
}

TEST_F(TJovCurvFit, ALongCurveGoesThroughItsPoints) {
  // Long enough for the curve to be stored past the caches, of an odd count.
  const int n = StreamedStoreLength + 5;
  const auto x = [](int i) { return i * 1e-5; };
  const auto y = [&x](int i) { return -1 + 4 * x(i) + 0.5 * x(i) * x(i); };
  auto [curve, f] = Calculated<TCurveFittingFunction, TFastLineSeries>({});
  f->SetPolyDegree(3);
  curve->SetDataSource(Generated(n, x, y));
  ASSERT_EQ(curve->Count(), n);
  for (int i = 0; i < n; ++i) {
    ASSERT_EQ(curve->XValues()->Value[size_t(i)], x(i)) << i;
    ASSERT_NEAR(curve->YValues()->Value[size_t(i)], y(i), 1e-9) << i;
  }
}

TEST_F(TJovCurvFit, FitAndDrawingRanges) {
  // Points 0 .. 4 lie off the line y = x that points 5 .. 19 are on.
  TPoints p;
  for (int i = 0; i < 20; ++i) p.emplace_back(i, i < 5 ? 100.0 * (i % 2) : i);
  auto* source = SourceXY(p);
  const struct {
    int FirstCalc, LastCalc, First, Last, Factor, Count;
    double FirstX, LastX;
  } cases[] = {
      {-1, -1, -1, -1, 1, 20, 0, 19},
      {-1, -1, -1, -1, 4, 77, 0, 19},
      {5, 100, -1, -1, 1, 20, 0, 19},
      {5, 19, 2, 5, 2, 7, 2, 5},
      {5, 19, -3, 400, 1, 20, 0, 19},
      {5, 19, 7, 7, 3, 1, 7, 7},
      // A drawing range that ends before it starts keeps its last point.
      {5, 19, 9, 4, 1, 1, 4, 4},
      {5, 19, 9, 4, 2, 1, 4, 4},
  };
  for (const auto& c : cases) {
    auto [curve, f] = Calculated<TCurveFittingFunction, TLineSeries>({source});
    f->SuspendRecalc();
    f->SetPolyDegree(2);
    f->SetFirstCalcPoint(c.FirstCalc);
    f->SetLastCalcPoint(c.LastCalc);
    f->SetFirstPoint(c.First);
    f->SetLastPoint(c.Last);
    f->SetFactor(c.Factor);
    f->ResumeRecalc();
    ASSERT_EQ(curve->Count(), c.Count) << c.Factor << " " << c.First;
    EXPECT_EQ(curve->XValues()->GetValue(0), c.FirstX);
    EXPECT_EQ(curve->XValues()->GetValue(c.Count - 1), c.LastX);
    if (c.FirstCalc == 5) {  // fitted to the line alone
      for (int i = 0; i < curve->Count(); ++i)
        EXPECT_NEAR(curve->YValues()->GetValue(i), curve->XValues()->GetValue(i), 1e-9);
    }
  }
}

TEST_F(TJovCurvFit, RefusalsAndEmptyResults) {
  auto [curve, f] = Calculated<TCurveFittingFunction, TLineSeries>({Source({1, 5, 2, 8})});
  // Four points cannot take five coefficients: an empty curve, no error.
  EXPECT_EQ(curve->Count(), 0);
  const QString range = QStringLiteral("Polynomial degree must be between 1 and 20");
  EXPECT_EQ(ErrorOf([&] { f->SetPolyDegree(21); }), range);
  EXPECT_EQ(ErrorOf([&] { f->SetPolyDegree(0); }), range);
  EXPECT_EQ(f->PolyDegree(), 5);
  f->SetFactor(-3);
  EXPECT_EQ(f->Factor(), 1);
  f->SetPolyDegree(2);
  EXPECT_EQ(curve->Count(), 4);
  // A range of fewer points than coefficients cannot be solved, and the curve stays empty.
  EXPECT_EQ(ErrorOf([&] { f->SetFirstCalcPoint(3); }), Cannot);
  EXPECT_EQ(f->FirstCalcPoint(), 3);
  EXPECT_EQ(curve->Count(), 0);
  EXPECT_EQ(ErrorOf([&] { curve->ReloadData(); }), Cannot);
  EXPECT_EQ(curve->Count(), 0);
  // Every X equal.
  auto [flat, g] = Calculated<TCurveFittingFunction, TLineSeries>({});
  g->SetPolyDegree(2);
  auto* same = NewSeries();
  same->XValues()->SetOrder(loNone);
  for (int i = 0; i < 6; ++i) same->AddXY(0.1, i);
  EXPECT_EQ(ErrorOf([&] { flat->SetDataSource(same); }), Cannot);
  EXPECT_EQ(flat->Count(), 0);
}

TEST_F(TJovCurvFit, TrendIsTheLeastSquaresLinePerPeriod) {
  // Points off a line: the least-squares line of (0, 0), (1, 1), (2, 3) is 1.5 x - 1/6.
  auto [whole, f] = Calculated<TTrendFunction, TLineSeries>({Source({0, 1, 3})});
  ASSERT_EQ(whole->Count(), 2);
  EXPECT_NEAR(whole->YValues()->GetValue(0), -1.0 / 6, 1e-12);
  EXPECT_NEAR(whole->YValues()->GetValue(1), 3 - 1.0 / 6, 1e-12);
  // Period 5 over 20 points: two points per window at its ends, each window's own line.
  std::vector<double> ys;
  for (int i = 0; i < 20; ++i) ys.push_back((i / 5) * 100 + (i % 5) * (i / 5 + 1));
  auto* source = Source(ys);
  auto [periods, g] = Calculated<TTrendFunction, TLineSeries>({source});
  g->SetPeriod(5);
  ASSERT_EQ(periods->Count(), 8);
  for (int w = 0; w < 4; ++w) {
    EXPECT_EQ(periods->XValues()->GetValue(2 * w), 5 * w);
    EXPECT_EQ(periods->XValues()->GetValue(2 * w + 1), 5 * w + 4);
    EXPECT_NEAR(periods->YValues()->GetValue(2 * w), 100 * w, 1e-9);
    EXPECT_NEAR(periods->YValues()->GetValue(2 * w + 1), 100 * w + 4 * (w + 1), 1e-9);
  }
}

TEST_F(TJovCurvFit, TrendOverUnorderedXSpansTheWholeSource) {
  auto* s = NewSeries();
  s->XValues()->SetOrder(loNone);
  for (const auto& [x, y] : TPoints{{5, 11}, {1, 3}, {9, 19}, {3, 7}}) s->AddXY(x, y);
  auto [trend, f] = Calculated<TTrendFunction, TLineSeries>({s});
  ASSERT_EQ(trend->Count(), 2);
  EXPECT_EQ(trend->XValues()->GetValue(0), 1);
  EXPECT_EQ(trend->XValues()->GetValue(1), 9);
  EXPECT_NEAR(trend->YValues()->GetValue(0), 3, 1e-12);
  EXPECT_NEAR(trend->YValues()->GetValue(1), 19, 1e-12);
}

TEST_F(TJovCurvFit, ExponentialTrend) {
  const double e = std::exp(1.0);
  auto [trend, f] = Calculated<TExpTrendFunction, TLineSeries>({Source({1, e, e * e})});
  EXPECT_EQ(f->Kind(), TTrendKind::Exponential);
  ASSERT_EQ(trend->Count(), 2);
  EXPECT_EQ(trend->XValues()->GetValue(0), 0);
  EXPECT_NEAR(trend->YValues()->GetValue(0), 1, 1e-12);
  EXPECT_EQ(trend->XValues()->GetValue(1), 2);
  EXPECT_NEAR(trend->YValues()->GetValue(1), e * e, 1e-12);
  // y = 0.5 e^(-0.3 x) sampled at X 0 .. 9.
  std::vector<double> ys;
  for (int i = 0; i < 10; ++i) ys.push_back(0.5 * std::exp(-0.3 * i));
  auto [decay, g] = Calculated<TExpTrendFunction, TLineSeries>({Source(ys)});
  EXPECT_NEAR(decay->YValues()->GetValue(0), 0.5, 1e-12);
  EXPECT_NEAR(decay->YValues()->GetValue(1), 0.5 * std::exp(-2.7), 1e-12);
}

TEST_F(TJovCurvFit, TrendRefusesWhatHasNoTrend) {
  const QString positive = QStringLiteral("Exponential trend needs values of 0 or more");
  const struct {
    bool Exponential;
    TPoints Points;
    QString Error;
  } cases[] = {
      {true, {{0, 1}, {1, -2}, {2, 3}}, positive},    {true, {{0, -0.5}, {1, 2}}, positive},
      {false, {{4, 1}, {4, 2}, {4, 3}}, Cannot},      {true, {{4, 1}, {4, 2}, {4, 3}}, Cannot},
      {false, {{0, -1}, {1, 0}, {2, -5}}, QString()},
  };
  for (const auto& c : cases) {
    auto* target = NewSeries<TLineSeries>();
    target->SetFunctionType(c.Exponential ? static_cast<TJovFunction*>(new TExpTrendFunction(Form.get()))
                                          : new TTrendFunction(Form.get()));
    EXPECT_EQ(ErrorOf([&] { target->SetDataSource(SourceXY(c.Points)); }), c.Error);
    EXPECT_EQ(target->Count(), c.Error.isEmpty() ? 2 : 0);
  }
}

// A value of 0 counts as a logarithm of 0: over (0, 1), (1, 0), (2, e^3) the logarithms
// 0, 0, 3 give b = 1.5 and ln a = 1 - 1.5 = -0.5.
TEST_F(TJovCurvFit, ExponentialTrendCountsAZeroAsALogarithmOfZero) {
  auto [trend, f] = Calculated<TExpTrendFunction, TLineSeries>({SourceXY({{0, 1}, {1, 0}, {2, std::exp(3.0)}})});
  ASSERT_EQ(trend->Count(), 2);
  EXPECT_NEAR(trend->YValues()->GetValue(0), std::exp(-0.5), 1e-12);
  EXPECT_NEAR(trend->YValues()->GetValue(1), std::exp(-0.5 + 3.0), 1e-12);
}

TEST_F(TJovCurvFit, FittingFunctionsAreInTheGallery) {
  const struct {
    const QMetaObject* Class;
    QString Description;
  } cases[] = {
      {&TCurveFittingFunction::staticMetaObject, "Curve Fitting"},
      {&TTrendFunction::staticMetaObject, "Trend"},
      {&TExpTrendFunction::staticMetaObject, "Exponential\rTrend"},
  };
  for (const auto& c : cases) {
    const TJovSeriesType* entry = nullptr;
    for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i)
      if (RegisteredSeriesTypes->Items(i)->FunctionKind == c.Class) entry = RegisteredSeriesTypes->Items(i);
    ASSERT_NE(entry, nullptr) << c.Class->className();
    EXPECT_EQ(*entry->DescriptionText, c.Description);
    EXPECT_EQ(entry->PageText, &MsgGalleryPageExtended);
    EXPECT_EQ(entry->GallerySeriesCount, 1);
    EXPECT_EQ(FindClass(QString::fromLatin1(c.Class->className())), c.Class);
  }
  TCurveFittingFunction f(nullptr);
  EXPECT_FALSE(f.UsesPeriod());
  EXPECT_EQ(f.Period(), 1);
  for (const char* p : {"Period", "PolyDegree", "Factor", "FirstPoint", "LastPoint", "FirstCalcPoint",
                        "LastCalcPoint", "TypeFitting"})
    EXPECT_FALSE(IsPropertyStored(&f, p)) << p;
}

}  // namespace
