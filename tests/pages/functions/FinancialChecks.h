// What the financial function page tests share: the page's own source values read
// from its series, the indicators worked out here from them by their formulas (no
// library routine is used), and the result lines compared at their first, middle and
// last points.
#pragma once

#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <vector>

#include "JovCandle.h"
#include "PageTest.h"

namespace FinancialChecks {

struct TPoint {
  double X;
  double Y;
};
using TPoints = std::vector<TPoint>;

inline std::vector<double> ListOf(TChartValueList* L, int Count) {
  std::vector<double> v;
  for (int i = 0; i < Count; ++i) v.push_back(L->Value[size_t(i)]);
  return v;
}
inline std::vector<double> Xs(TChartSeries* S) { return ListOf(S->XValues(), S->Count()); }
inline std::vector<double> Ys(TChartSeries* S) { return ListOf(S->YValues(), S->Count()); }

// The prices of a candle source.
struct TOHLC {
  std::vector<double> X, O, H, L, C;
  size_t Size() const { return X.size(); }
};
inline TOHLC PricesOf(TOHLCSeries* S) {
  return {Xs(S), ListOf(S->OpenValues(), S->Count()), ListOf(S->HighValues(), S->Count()),
          ListOf(S->LowValues(), S->Count()), ListOf(S->CloseValues(), S->Count())};
}

// Moving windows of W points, one result at the X of each window's last point.
template <class F>
TPoints Moving(const std::vector<double>& X, int W, F Formula) {
  TPoints out;
  if (W < 1) return out;
  for (size_t last = size_t(W) - 1; last < X.size(); ++last) out.push_back({X[last], Formula(last + 1 - W, last)});
  return out;
}

inline TPoints MovingMean(const std::vector<double>& X, const std::vector<double>& V, int W) {
  return Moving(X, W, [&](size_t a, size_t b) {
    double s = 0;
    for (size_t k = a; k <= b; ++k) s += V[k];
    return s / double(b - a + 1);
  });
}

// Each value weighs by its X.
inline TPoints MovingMeanByX(const std::vector<double>& X, const std::vector<double>& V, int W) {
  return Moving(X, W, [&](size_t a, size_t b) {
    double s = 0, w = 0;
    for (size_t k = a; k <= b; ++k) s += V[k] * X[k], w += X[k];
    return w == 0 ? 0 : s / w;
  });
}

// k = 2 / (Period + 1), starting at the first value; nothing under 2 values.
inline std::vector<double> Ema(const std::vector<double>& V, double Period) {
  std::vector<double> out;
  if (Period <= 0 || V.size() < 2) return out;
  const double k = 2 / (Period + 1);
  out.push_back(V[0]);
  for (size_t i = 1; i < V.size(); ++i) out.push_back(V[i] * k + (1 - k) * out.back());
  return out;
}

inline TPoints Zip(const std::vector<double>& X, const std::vector<double>& Y, size_t From = 0) {
  TPoints out;
  for (size_t i = 0; i < Y.size(); ++i) out.push_back({X[From + i], Y[i]});
  return out;
}

// The relative strength of the closes over windows of W candles.
inline TPoints Rsi(const TOHLC& P, int W, bool OpenClose) {
  return Moving(P.X, W, [&](size_t a, size_t b) {
    double up = 0, down = 0;
    if (OpenClose) {
      for (size_t k = a; k <= b; ++k) (P.O[k] > P.C[k] ? down : up) += P.C[k];
    } else {
      for (size_t k = a + 1; k <= b; ++k) {
        const double d = P.C[k] - P.C[k - 1];
        if (d < 0)
          down -= d;
        else
          up += d;
      }
    }
    up /= double(W);
    down /= double(W);
    if (down == 0) return 100.0;
    return std::clamp(100 - 100 / (std::fabs(up / down) + 1), 0.0, 100.0);
  });
}

// The directional lines and the average directional index of period P.
struct TAdx {
  TPoints Up, Down, Adx;
};
inline TAdx Adx(const TOHLC& S, int P) {
  TAdx r;
  const size_t n = S.Size();
  if (P < 2 || size_t(2 * P) > n) return r;
  std::vector<double> tr(n, 0), dp(n, 0), dm(n, 0);
  for (size_t i = 1; i < n; ++i) {
    tr[i] = std::max({S.H[i] - S.L[i], std::fabs(S.H[i] - S.C[i - 1]), std::fabs(S.L[i] - S.C[i - 1])});
    const double u = S.H[i] - S.H[i - 1], d = S.L[i - 1] - S.L[i];
    dp[i] = d >= u ? 0 : std::max(u, 0.0);
    dm[i] = u >= d ? 0 : std::max(d, 0.0);
  }
  double st = 0, sp = 0, sm = 0;
  std::vector<double> dx(n, 0);
  for (size_t i = size_t(P); i < n; ++i) {
    if (i == size_t(P)) {
      for (size_t k = 1; k <= size_t(P); ++k) st += tr[k], sp += dp[k], sm += dm[k];
    } else {
      st = st - st / P + tr[i];
      sp = sp - sp / P + dp[i];
      sm = sm - sm / P + dm[i];
    }
    const double up = sp / st * 100, down = sm / st * 100;
    r.Up.push_back({S.X[i], up});
    r.Down.push_back({S.X[i], down});
    dx[i] = std::fabs(up - down) * 100 / (up + down);
  }
  const size_t q = size_t(2 * P - 2);
  double adx = 0;
  for (size_t k = size_t(P); k <= q; ++k) adx += dx[k];
  adx /= P - 1;
  r.Adx.push_back({S.X[q], adx});
  for (size_t j = q + 1; j < n; ++j) {
    adx = (dx[j] + (P - 1) * adx) / P;
    r.Adx.push_back({S.X[j], adx});
  }
  return r;
}

// Where the close stands in the range from the lowest low to the highest high.
inline TPoints Stochastic(const TOHLC& S, int W) {
  return Moving(S.X, W, [&](size_t a, size_t b) {
    const double lo = *std::min_element(S.L.begin() + long(a), S.L.begin() + long(b) + 1);
    const double hi = *std::max_element(S.H.begin() + long(a), S.H.begin() + long(b) + 1);
    return lo == hi ? 0 : (S.C[b] - lo) / (hi - lo) * 100;
  });
}

// The upper (Sign 1) or lower (Sign -1) band.
inline TPoints Bollinger(const std::vector<double>& X, const std::vector<double>& V, int P, double Deviation,
                         bool Exponential, int Sign) {
  TPoints out;
  if (P < 1) return out;
  const std::vector<double> ema = Ema(V, P);
  for (size_t k = size_t(P) - 1; k < V.size(); ++k) {
    double sum = 0, sq = 0;
    for (size_t j = k + 1 - size_t(P); j <= k; ++j) sum += V[j], sq += V[j] * V[j];
    const double q = (P * sq - sum * sum) / (double(P) * P);
    const double sd = q > 0 ? std::sqrt(q) : 0;
    const double average = Exponential ? ema[k] : sum / P;
    out.push_back({X[k], average + Sign * Deviation * sd});
  }
  return out;
}

// The result's size, and its first, middle and last points against the expected ones.
inline void ExpectPoints(TChartSeries* Result, const TPoints& Expected, double RelTol = 1e-9) {
  ASSERT_EQ(size_t(Result->Count()), Expected.size());
  if (Expected.empty()) return;
  const size_t n = Expected.size();
  for (size_t i : {size_t(0), n / 2, n - 1}) {
    const double tol = RelTol * std::max(1.0, std::fabs(Expected[i].Y));
    EXPECT_DOUBLE_EQ(Result->XValues()->Value[i], Expected[i].X) << "point " << i;
    EXPECT_NEAR(Result->YValues()->Value[i], Expected[i].Y, tol) << "point " << i;
  }
}

// Types Text into the edit and leaves it, as a user does.
inline void TypeInto(QLineEdit* Edit, const QString& Text) {
  Edit->setFocus();
  Edit->selectAll();
  if (Text.isEmpty()) QTest::keyClick(Edit, Qt::Key_Backspace);
  QTest::keyClicks(Edit, Text);
  QTest::keyClick(Edit, Qt::Key_Tab);
}

// The messages shown while Action runs, each answered with OK.
inline QStringList MessagesOf(const std::function<void()>& Action) {
  QStringList messages;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    messages << R.Text;
    return int(mrOk);
  };
  Action();
  MessageBoxHook = nullptr;
  return messages;
}

}  // namespace FinancialChecks
