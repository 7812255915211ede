// What the standard function page tests share: the layout the pages have in common,
// and the result line checked against points worked out here from the page's own
// source values (read from the source series, computed without the library).
#pragma once

#include <QCheckBox>
#include <QFrame>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "JovFunci.h"
#include "PageTest.h"
#include "Series.h"

struct TResultPoint {
  double X;
  double Y;
};

// A function's formula over a window of source values.
using TWindowFormula = std::function<double(const std::vector<double>& Values)>;

inline std::vector<double> XsOf(TChartSeries* S) {
  std::vector<double> v;
  for (int i = 0; i < S->Count(); ++i) v.push_back(S->XValues()->Value[size_t(i)]);
  return v;
}
inline std::vector<double> YsOf(TChartSeries* S) {
  std::vector<double> v;
  for (int i = 0; i < S->Count(); ++i) v.push_back(S->YValues()->Value[size_t(i)]);
  return v;
}

// A line series with a function over the whole source: one level from the first X to
// the last; over windows of Period points: one result each, at the window's middle X.
inline std::vector<TResultPoint> HandResults(TChartSeries* Source, int Period, const TWindowFormula& Formula) {
  const std::vector<double> x = XsOf(Source), y = YsOf(Source);
  std::vector<TResultPoint> out;
  if (x.empty()) return out;
  if (Period == 0) {
    const double v = Formula(y);
    out.push_back({*std::min_element(x.begin(), x.end()), v});
    out.push_back({*std::max_element(x.begin(), x.end()), v});
    return out;
  }
  for (size_t first = 0; first + size_t(Period) <= y.size(); first += size_t(Period)) {
    const size_t last = first + size_t(Period) - 1;
    out.push_back({(x[first] + x[last]) / 2,
                   Formula(std::vector<double>(y.begin() + long(first), y.begin() + long(last) + 1))});
  }
  return out;
}

// The result's first, middle and last point against the expected ones.
inline void ExpectResultPoints(TChartSeries* Result, const std::vector<TResultPoint>& Expected) {
  ASSERT_EQ(size_t(Result->Count()), Expected.size());
  if (Expected.empty()) return;
  const size_t n = Expected.size();
  for (size_t i : {size_t(0), n / 2, n - 1}) {
    const double tol = 1e-9 * std::max(1.0, std::fabs(Expected[i].Y));
    EXPECT_NEAR(Result->XValues()->Value[i], Expected[i].X, 1e-9) << "point " << i;
    EXPECT_NEAR(Result->YValues()->Value[i], Expected[i].Y, tol) << "point " << i;
    EXPECT_FALSE(Result->IsNull(int(i))) << "point " << i;
  }
}

// The chart, the bars and the green result line every page of the kind has.
template <class TFunction>
void ExpectFunctionPageLayout(TBaseForm* Page, const QString& Function, const QList<const char*>& Sources) {
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), Function + QStringLiteral(" function"));
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 10);
  auto* result = qobject_cast<TLineSeries*>(Page->FindComponent(QStringLiteral("Series2")));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Title(), Function);
  EXPECT_EQ(result->SeriesColor(), clGreen);
  EXPECT_TRUE(result->Marks()->Visible());
  EXPECT_EQ(result->Marks()->ShapeStyle(), fosRoundRectangle);
  EXPECT_TRUE(result->Pointer()->Visible());
  EXPECT_EQ(result->Pointer()->Style(), psRectangle);
  EXPECT_EQ(result->Pointer()->Brush()->Color(), TColor(33023));
  auto* function = qobject_cast<TFunction*>(Page->FindComponent(QStringLiteral("JovFunction1")));
  ASSERT_NE(function, nullptr);
  EXPECT_EQ(result->FunctionType(), function);
  ASSERT_EQ(result->DataSources().size(), Sources.size());
  const TColor colors[] = {clRed, clBlue};
  for (int i = 0; i < Sources.size(); ++i) {
    auto* bars = qobject_cast<TBarSeries*>(Page->FindComponent(QString::fromLatin1(Sources.at(i))));
    ASSERT_NE(bars, nullptr) << Sources.at(i);
    EXPECT_EQ(result->DataSources().at(i), bars);
    EXPECT_EQ(bars->SeriesColor(), colors[i]);
    EXPECT_TRUE(bars->Marks()->Visible());
    EXPECT_EQ(bars->Marks()->BackColor(), clBlack);
    EXPECT_EQ(bars->Marks()->Font()->Color(), clRed);
    EXPECT_EQ(bars->BarStyle(), bsRectGradient);
    const QString title = Sources.size() == 1 ? QStringLiteral("Source") : QStringLiteral("Source%1").arg(i + 1);
    EXPECT_EQ(bars->Title(), title);
  }
}

// A page with one source and "&By every 2 points": six results reduce to three with the
// box checked, back to one level over all six without, and the result follows new
// source data in either state.
template <class TFunction>
void CheckPeriodPage(PageTest& T, TBaseForm* Page, const QString& Function, const TWindowFormula& Formula) {
  ExpectFunctionPageLayout<TFunction>(Page, Function, {"Series1"});
  auto* source = qobject_cast<TBarSeries*>(Page->FindComponent(QStringLiteral("Series1")));
  auto* result = qobject_cast<TLineSeries*>(Page->FindComponent(QStringLiteral("Series2")));
  auto* function = qobject_cast<TFunction*>(Page->FindComponent(QStringLiteral("JovFunction1")));
  auto* box = Page->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
  ASSERT_TRUE(source && result && function && box);
  EXPECT_EQ(box->text(), "&By every 2 points");
  EXPECT_FALSE(box->isChecked());
  EXPECT_TRUE(Page->Panel1->isVisible());
  ASSERT_EQ(source->Count(), 6);
  EXPECT_EQ(function->Period(), 0);
  {
    SCOPED_TRACE("whole source");
    ExpectResultPoints(result, HandResults(source, 0, Formula));
  }

  T.Click(box);
  EXPECT_EQ(function->Period(), 2);
  {
    SCOPED_TRACE("every 2 points");
    ASSERT_EQ(result->Count(), 3);
    ExpectResultPoints(result, HandResults(source, 2, Formula));
  }

  // New source data: the windows are taken again over them.
  source->Clear();
  source->AddArray({4, -3, 8.5, 2, 11, 7, 0.25, 6});
  {
    SCOPED_TRACE("every 2 points of new data");
    ExpectResultPoints(result, HandResults(source, 2, Formula));
  }

  T.Click(box);
  EXPECT_EQ(function->Period(), 0);
  {
    SCOPED_TRACE("whole new source");
    ExpectResultPoints(result, HandResults(source, 0, Formula));
  }
}

// A page with the two fixed sources and no controls: the result at each index is the
// two values combined (Expected, worked out by hand for the fixed values), on the
// right axis; new values in the second source give new results.
template <class TFunction>
void CheckTwoSourcePage(TBaseForm* Page, const QString& Function, const std::vector<double>& Expected,
                        const std::function<double(double, double)>& Combine) {
  ExpectFunctionPageLayout<TFunction>(Page, Function, {"Series1", "Series3"});
  auto* s1 = qobject_cast<TBarSeries*>(Page->FindComponent(QStringLiteral("Series1")));
  auto* s3 = qobject_cast<TBarSeries*>(Page->FindComponent(QStringLiteral("Series3")));
  auto* result = qobject_cast<TLineSeries*>(Page->FindComponent(QStringLiteral("Series2")));
  ASSERT_TRUE(s1 && s3 && result);
  EXPECT_EQ(YsOf(s1), (std::vector<double>{2, 3, 5, 7, 1, 4}));
  EXPECT_EQ(YsOf(s3), (std::vector<double>{1, 5, 9, 3, 8, 2}));
  EXPECT_EQ(result->VertAxis(), aRightAxis);
  EXPECT_FALSE(Page->Panel1->isVisible());
  std::vector<TResultPoint> expected;
  for (size_t i = 0; i < Expected.size(); ++i) expected.push_back({double(i), Expected[i]});
  {
    SCOPED_TRACE("fixed values");
    ExpectResultPoints(result, expected);
  }

  s3->Clear();
  s3->AddArray({4, 0.5, -2, 10, 3, 6});
  const std::vector<double> a = YsOf(s1), b = YsOf(s3);
  expected.clear();
  for (size_t i = 0; i < a.size(); ++i) expected.push_back({double(i), Combine(a[i], b[i])});
  {
    SCOPED_TRACE("new second source");
    ExpectResultPoints(result, expected);
  }
}
