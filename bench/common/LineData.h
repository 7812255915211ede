// The points every contender of a line benchmark draws, made once per size and shared, with
// their range worked out here so that no contender is timed scanning for it.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

struct TLineData {
  std::vector<double> X, Y;
  double MinY = 0, MaxY = 0;
};

// N points at X 0..N-1 whose Y values NextY() gives in order, kept in Cache by size.
template <class F>
const TLineData& CachedLineData(std::map<int, TLineData>& Cache, int N, F&& NextY) {
  TLineData& d = Cache[N];
  if (!d.X.empty() || N <= 0) return d;
  d.X.resize(size_t(N));
  d.Y.resize(size_t(N));
  for (int i = 0; i < N; ++i) {
    d.X[size_t(i)] = i;
    d.Y[size_t(i)] = NextY();
  }
  const auto [lo, hi] = std::minmax_element(d.Y.begin(), d.Y.end());
  d.MinY = *lo;
  d.MaxY = *hi;
  return d;
}
