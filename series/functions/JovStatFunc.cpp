// The window formulas of the averages, momentum, deviation and RMS, the sliding forms
// that keep long periods as fast as short ones, and the indicators that combine them
// (MACD, stochastic, Bollinger bands, cross points); the unit's gallery registration.
#include "JovStatFunc.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <deque>
#include <mutex>
#include <thread>


#include "JovCandle.h"
#include "JovConst.h"
#include "JovLanes.h"
#include "JovProcs.h"
#include "JovQenCo.h"
#include "JovShares.h"
#include "Series.h"

namespace {

const double* ValuesOf(const TJovFunction* F, TChartSeries* Source) {
  return F->SourceValues(Source)->Value.data();
}

// Window sums slide by one point per step and start afresh every FreshEvery windows
// (every W when windows are longer): rounding builds up over no more steps than that,
// and the blocks between two fresh starts depend on nothing before them, so four run
// interleaved rather than as one chain of additions each waiting on the last.
constexpr int FreshEvery = 4096;

// Lanes blocks of Count windows of W values, the first block's first window starting at
// First and each next block B windows further on. For each step Emit.Four(j, B, Sums,
// SumsOfSquares) takes windows j, j + B, j + 2B and j + 3B at once (Lanes 4), or
// Emit.One(j, Sum, SumOfSquares) window j (Lanes 1).
template <int Lanes, bool WithSquares, class E>
inline void SlideBlocks(const double* V, int W, int First, int B, int Count, E& Emit) {
  double s[Lanes], q[Lanes];
#pragma GCC unroll 4
  for (int l = 0; l < Lanes; ++l) s[l] = q[l] = 0;
  for (int k = 0; k < W; ++k) {
#pragma GCC unroll 4
    for (int l = 0; l < Lanes; ++l) {
      const double v = V[First + l * B + k];
      s[l] += v;
      if constexpr (WithSquares) q[l] += v * v;
    }
  }
  for (int t = 0; t < Count; ++t) {
    if (t > 0) {
#pragma GCC unroll 4
      for (int l = 0; l < Lanes; ++l) {
        const int j = First + l * B + t;
        const double in = V[j + W - 1], out = V[j - 1];
        s[l] += in - out;
        if constexpr (WithSquares) q[l] += in * in - out * out;
      }
    }
    if constexpr (Lanes == 4)
      Emit.Four(First + t, B, s, q);
    else
      Emit.One(First + t, s[0], q[0]);
  }
}

// The windows each fresh start begins: windows of one or two points are summed afresh
// each, no cheaper than sliding, and exact.
inline int FreshBlock(int W) { return W <= 2 ? 1 : std::max(W, FreshEvery); }

// Emit's results (see SlideBlocks) for windows From .. From + Windows - 1, window j
// holding V[j] to V[j + W - 1], in O(Windows) whatever W is; Done(First, Count) after
// each run of windows whose results are all made, in order. From is a multiple of
// 4 FreshBlock(W): the fresh starts fall where they fall for the whole run.
template <bool WithSquares, class E, class D>
void SlidingSums(const double* V, int W, int From, int Windows, E Emit, D&& Done) {
  const int b = FreshBlock(W), end = From + Windows;
  int j = From;
  for (; end - j >= 4 * b; j += 4 * b) {
    SlideBlocks<4, WithSquares>(V, W, j, b, b, Emit);
    Done(j, 4 * b);
  }
  for (; j < end; j += b) {
    const int count = std::min(b, end - j);
    SlideBlocks<1, WithSquares>(V, W, j, b, count, Emit);
    Done(j, count);
  }
}

// Run(First, Count) over shares of the N - W + 1 windows of W values, at once; the
// shares' bounds are fresh starts, so the results are those of one run over them all.
// Run and what it calls are called from several threads.
template <class R>
void InWindowShares(int N, int W, R&& Run) {
  if (W < 1 || N < W) return;
  InShares(N - W + 1, int(std::min<long long>(4LL * FreshBlock(W), INT_MAX)),
           [&](int, int First, int Count) { Run(First, Count); });
}

#if defined(__SSE2__)
// Lanes L and L + 1 of four in one register, and such a pair back to windows J, J + B.
inline __m128d Pair(const double* Lanes, int L) { return _mm_set_pd(Lanes[L + 1], Lanes[L]); }
inline void Store(double* To, int J, int B, __m128d Pair) {
  _mm_storel_pd(To + J, Pair);
  _mm_storeh_pd(To + J + B, Pair);
}
#endif

// The windows' means into Out. A division waits long and would hold up the chain of
// additions: two lanes' are made in one instruction, beside the additions.
struct TMeans {
  double* Out;
  double W;
  void One(int J, double Sum, double) { Out[J] = Sum / W; }
  void Four(int J, int B, const double* Sums, const double*) {
#if defined(__SSE2__)
    const __m128d w = _mm_set1_pd(W);
    Store(Out, J, B, _mm_div_pd(Pair(Sums, 0), w));
    Store(Out, J + 2 * B, B, _mm_div_pd(Pair(Sums, 2), w));
#else
    for (int l = 0; l < 4; ++l) Out[J + l * B] = Sums[l] / W;
#endif
  }
};

#if JOV_AVX_KERNELS
// Four lanes in one register, and back to windows J, J + B, J + 2B, J + 3B.
JOV_AVX inline __m256d Four(const double* Lanes) { return _mm256_set_pd(Lanes[3], Lanes[2], Lanes[1], Lanes[0]); }
JOV_AVX inline void Store(double* To, int J, int B, __m256d Four) {
  Store(To, J, B, _mm256_castpd256_pd128(Four));
  Store(To, J + 2 * B, B, _mm256_extractf128_pd(Four, 1));
}

struct TMeansAvx : TMeans {
  JOV_AVX void Four(int J, int B, const double* Sums, const double*) {
    Store(Out, J, B, _mm256_div_pd(::Four(Sums), _mm256_set1_pd(W)));
  }
};

// The same loops built for AVX, all inlined.
template <class D>
JOV_AVX_FLAT void MeansAvx(const double* V, int W, int From, int Windows, double* Out, D& Done) {
  SlidingSums<false>(V, W, From, Windows, TMeansAvx{{Out, double(W)}}, Done);
}
#endif

// The means of MovingMeans; Done(First, Count) after each run of them, from the
// threads that share the windows. On processors with AVX the divisions take four lanes
// at once.
template <class D>
void Means(const double* V, int N, int W, double* Out, D&& Done) {
  InWindowShares(N, W, [&](int From, int Windows) {
#if JOV_AVX_KERNELS
    if (HasAvx()) return MeansAvx(V, W, From, Windows, Out, Done);
#endif
    SlidingSums<false>(V, W, From, Windows, TMeans{Out, double(W)}, Done);
  });
}

}  // namespace

namespace {

// The weight of the newest value in an exponential average of length Period.
inline double NewestWeight(double Period) { return 2 / (Period + 1); }

// An exponential average, ema = k v + c ema with k = NewestWeight(Period) and c = 1 - k,
// stepped four points at a time: one step waits on a multiplication and an addition,
// and ema[i+4] = c^4 ema[i] + (k v[i+4] + c k v[i+3] + c^2 k v[i+2] + c^3 k v[i+1])
// keeps just one of each on that chain for four points, the partial sums depending
// only on the values. The results may differ from the step by step ones in the last
// bits.
template <class T = double>
struct TExpAverage4 {
  T K, C, C2, C3, C4, Ema;
  // T may hold several averages in the lanes of a register, each with its own K.
  TExpAverage4(T K_, T First) : K(K_), C(1 - K_), C2(C * C), C3(C2 * C), C4(C2 * C2), Ema(First) {}
  // Out[0..3] from V[0..3].
  void Step4(const T* V, T* Out) {
    const T p1 = V[0] * K, p2 = V[1] * K + C * p1, p3 = V[2] * K + C * p2, p4 = V[3] * K + C * p3;
    Out[0] = p1 + C * Ema;
    Out[1] = p2 + C2 * Ema;
    Out[2] = p3 + C3 * Ema;
    Out[3] = Ema = p4 + C4 * Ema;
  }
  T Step(T V) { return Ema = V * K + C * Ema; }
};

// Two doubles in one register, as the compiler's vector extension has them: two
// averages step side by side.
typedef double TDoubles2 __attribute__((vector_size(16)));

// X to the power N, by squaring: the same steps wherever it runs.
template <class T>
T PowerOf(T X, int N) {
  T p = X - X + 1;
  for (; N > 0; N >>= 1, X *= X)
    if (N & 1) p *= X;
  return p;
}

// The exponential average ema[0] = First, ema[i] = K Value(i) + (1 - K) ema[i - 1] for
// i = 1 .. N - 1, four steps at once (TExpAverage4), T holding one average or two side
// by side; Results(i, ema[i], R) gives what To[0][i] .. To[Lists - 1][i] take. Long
// runs are cut into shares taken at once: each share's average is first run from 0,
// the shares' ends carry over (the end from 0 plus (1 - K)^length times the start),
// and each share runs again from its carried start, storing, its values still in the
// core's cache. The results may differ in the last bits from those of one run through,
// which a single core makes.
template <int Lists, class T, class FValue, class FResults>
void ExpAverageInShares(int N, T K, T First, FValue&& Value, double* const (&To)[Lists], FResults&& Results) {
  if (N < 1) return;
  const auto put = [&](int I, T E) {
    double r[Lists];
    Results(I, E, r);
    for (int l = 0; l < Lists; ++l) To[l][I] = r[l];
  };
  put(0, First);
  const auto run = [&](auto Store, int From, int End, T Start) {
    TExpAverage4<T> ema(K, Start);
    int i = From;
    for (; i + 4 <= End; i += 4) {
      const T in[4] = {Value(i), Value(i + 1), Value(i + 2), Value(i + 3)};
      T out[4];
      ema.Step4(in, out);
      if constexpr (decltype(Store)::value)
        for (int l = 0; l < 4; ++l) put(i + l, out[l]);
    }
    for (; i < End; ++i) {
      const T e = ema.Step(Value(i));
      if constexpr (decltype(Store)::value) put(i, e);
    }
    return ema.Ema;
  };
  // Shares of the steps 1 .. N - 1, in fours: the four-steps fall as in one run.
  const int steps = N - 1, shares = ShareCount(steps, 4), size = ShareSize(4);
  // Alone, a core runs it once through.
  if (shares < 2 || ShareThreads() < 2) {
    run(std::true_type{}, 1, N, First);
    return;
  }
  // A share's start is carried on as soon as the shares before it have run from 0; the
  // share then runs again from it, its values still in this core's cache.
  const T decay = PowerOf(1 - K, size);
  std::vector<T> ends(static_cast<size_t>(shares)), starts(static_cast<size_t>(shares));
  std::vector<char> ran(static_cast<size_t>(shares));
  std::mutex guard;
  std::atomic<int> known{1};  // shares whose start is known
  starts[0] = First;
  InShares(steps, 4, [&](int Share, int From, int Count) {
    const size_t s = size_t(Share);
    // From 0, but share 0 from First: its end is the next share's start.
    const T end = run(std::false_type{}, 1 + From, 1 + From + Count, Share == 0 ? First : T{});
    {
      const std::lock_guard<std::mutex> lock(guard);
      ends[s] = end;
      ran[s] = 1;
      int k = known.load(std::memory_order_relaxed);
      for (; k < shares && ran[size_t(k - 1)]; ++k)
        starts[size_t(k)] = k == 1 ? ends[0] : ends[size_t(k - 1)] + decay * starts[size_t(k - 1)];
      known.store(k, std::memory_order_release);
    }
    // The shares before this one are taken already, each by a thread on its way (none
    // of them throws, so none is left out).
    while (known.load(std::memory_order_acquire) <= Share) std::this_thread::yield();
    run(std::true_type{}, 1 + From, 1 + From + Count, starts[s]);
  });
}

}  // namespace

bool ExpMovingAverage(const double* V, int N, double Period, double* Out) {
  if (Period <= 0 || N < 2) return false;
  double* const to[1] = {Out};
  ExpAverageInShares(
      N, NewestWeight(Period), V[0], [V](int I) { return V[I]; }, to,
      [](int, double Ema, double* R) { R[0] = Ema; });
  return true;
}

void ExpMovingAverage(const double* V, int N, double Period, std::vector<double>& Out) {
  // Resized, not cleared first: storage of the same length is reused without a fill.
  Out.resize(Period <= 0 || N < 2 ? 0 : size_t(N));
  if (!Out.empty()) ExpMovingAverage(V, N, Period, Out.data());
}

bool MovingMeans(const double* V, int N, int W, double* Out) {
  if (W < 1 || N < W) return false;
  Means(V, N, W, Out, [](int, int) {});
  return true;
}

void MovingMeans(const double* V, int N, int W, std::vector<double>& Out) {
  Out.resize(W < 1 || N < W ? 0 : size_t(N - W + 1));
  if (!Out.empty()) MovingMeans(V, N, W, Out.data());
}

namespace {

#if defined(__SSE2__)
// Whether At holds V's two values bit for bit: equal numbers of another sign of zero,
// or not numbers, are written again.
inline bool SameBits(__m128d V, const double* At) {
  const __m128i a = _mm_castpd_si128(V), b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(At));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(a, b)) == 0xFFFF;
}
#endif

// CopyInOrder of one share, into To and, unless null, into AlsoTo as well.
bool CopyShareInOrder(const double* From, double* To, int Count, double Previous, double* AlsoTo = nullptr) {
  if (Count <= 0) return true;
  bool back = From[0] < Previous;
  To[0] = From[0];
  if (AlsoTo) AlsoTo[0] = From[0];
  int i = 1;
#if defined(__SSE2__)
  // A recalculation usually finds its positions there already (the storage is kept):
  // values that are there stay unwritten, and their memory is not written back.
  __m128d falls = _mm_setzero_pd();
  for (; i + 2 <= Count; i += 2) {
    const __m128d v = _mm_loadu_pd(From + i);
    falls = _mm_or_pd(falls, _mm_cmplt_pd(v, _mm_loadu_pd(From + i - 1)));
    if (!SameBits(v, To + i)) _mm_storeu_pd(To + i, v);
    if (AlsoTo && !SameBits(v, AlsoTo + i)) _mm_storeu_pd(AlsoTo + i, v);
  }
  back |= _mm_movemask_pd(falls) != 0;
#endif
  for (; i < Count; ++i) {
    back |= From[i] < From[i - 1];
    To[i] = From[i];
    if (AlsoTo) AlsoTo[i] = From[i];
  }
  return !back;
}

}  // namespace

bool CopyInOrder(const double* From, double* To, int Count, double Previous, double* AlsoTo) {
  // Long copies wait on memory: cores together fetch it faster than one.
  const int shares = ShareCount(Count);
  if (shares < 2) return CopyShareInOrder(From, To, Count, Previous, AlsoTo);
  std::vector<char> inOrder(static_cast<size_t>(shares));
  InShares(Count, 1, [&](int Share, int First, int Length) {
    inOrder[size_t(Share)] = CopyShareInOrder(From + First, To + First, Length,
                                              First > 0 ? From[First - 1] : Previous, AlsoTo ? AlsoTo + First : nullptr);
  });
  return std::all_of(inOrder.begin(), inOrder.end(), [](char Ok) { return Ok != 0; });
}

void AddRoomResults(const TJovFunction* F, TChartSeries* Source, int Count, bool InOrder) {
  if (TChartSeries* p = F->ParentSeries()) p->AddXYPointsInRoom(Count, InOrder && Source->Vertical());
}

// ==== Moving average ====

double TMovingAverageFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  if (FirstIndex < 0) {
    FirstIndex = 0;
    LastIndex = Source->Count() - 1;
  }
  if (LastIndex < FirstIndex) return 0;
  const double* v = ValuesOf(this, Source);
  const double* x = Source->NotMandatoryValueList()->Value.data();
  double sum = 0, weights = 0;
  for (int k = FirstIndex; k <= LastIndex; ++k) {
    const double w = FWeighted ? x[k] : FWeightedIndex ? k - FirstIndex + 1 : 1;
    sum += v[k] * w;
    weights += w;
  }
  return weights != 0 ? sum / weights : 0;
}

void TMovingAverageFunction::CalculateSeries(TChartSeries* Source, TChartValueList* PositionList) {
  const int w = int(Round(Period()));
  const int n = Source->Count();
  if (w < 1) throw ChartException(MsgFunctionPeriodTooSmall);
  if (n < w) return;
  if (!ParentSeries()) return;
  const double* v = ValuesOf(this, Source);
  const double* x = PositionList->Value.data();
  // The results are computed where the parent keeps them.
  const int count = n - w + 1;
  double* results = ResultRoom(Source, count);
  if (!FWeighted && !FWeightedIndex) {
    // The positions are copied beside the means, run by run, into the room the parent
    // takes them from uncopied and, checked on the way, unchecked.
    double* positions = PositionRoom(Source, count);
    std::atomic<bool> falls{false};
    Means(v, n, w, results, [&](int First, int Count) {
      const double* from = x + (w - 1) + First;
      if (!CopyShareInOrder(from, positions + First, Count, First > 0 ? from[-1] : -HUGE_VAL))
        falls.store(true, std::memory_order_relaxed);
    });
    AddRoomResults(this, Source, count, !falls.load());
    return;
  }
  if (FWeighted) {
    // Sums of v x X and of X slide like the plain sums, restarting every w steps.
    double sum = 0, weights = 0;
    for (int i = w - 1, fresh = 0; i < n; ++i, --fresh) {
      if (fresh == 0) {
        fresh = w;
        sum = weights = 0;
        for (int k = i - w + 1; k <= i; ++k) {
          sum += v[k] * x[k];
          weights += x[k];
        }
      } else {
        sum += v[i] * x[i] - v[i - w] * x[i - w];
        weights += x[i] - x[i - w];
      }
      results[i - w + 1] = weights != 0 ? sum / weights : 0;
    }
  } else {
    // Weights 1..w from the window's first point: one step on takes the plain sum off
    // the weighted one and adds the entering value w times.
    const double weights = double(w) * (w + 1) / 2;
    double plain = 0, weighted = 0;
    for (int i = w - 1, fresh = 0; i < n; ++i, --fresh) {
      if (fresh == 0) {
        fresh = w;
        plain = weighted = 0;
        for (int k = i - w + 1; k <= i; ++k) {
          plain += v[k];
          weighted += v[k] * (k - (i - w + 1) + 1);
        }
      } else {
        weighted += w * v[i] - plain;
        plain += v[i] - v[i - w];
      }
      results[i - w + 1] = weighted / weights;
    }
  }
  AddResultPoints(Source, x + (w - 1), results, count);
}

void TMovingAverageFunction::SetWeighted(bool Value) {
  if (FWeighted == Value) return;
  FWeighted = Value;
  Recompute();
}

void TMovingAverageFunction::SetWeightedIndex(bool Value) {
  if (FWeightedIndex == Value) return;
  FWeightedIndex = Value;
  Recompute();
}

void TMovingAverageFunction::Assign(TPersistent* Source) {
  if (auto* f = qobject_cast<TMovingAverageFunction*>(Source)) {
    FWeighted = f->FWeighted;
    FWeightedIndex = f->FWeightedIndex;
  }
  TJovMovingFunction::Assign(Source);
}

// ==== Exponential averages ====

double TExpAverageFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  Q_UNUSED(FirstIndex)
  if (LastIndex < 0) LastIndex = Source->Count() - 1;
  if (LastIndex < 0) return 0;
  const double* v = ValuesOf(this, Source);
  if (LastIndex == 0) return v[0];
  return (1 - FWeight) * v[LastIndex - 1] + FWeight * v[LastIndex];
}

void TExpAverageFunction::SetWeight(double Value) {
  if (Value < 0 || Value > 1) throw Exception(MsgExpAverageWeightRange);
  if (FWeight == Value) return;
  FWeight = Value;
  Recompute();
}

void TExpAverageFunction::Assign(TPersistent* Source) {
  if (auto* f = qobject_cast<TExpAverageFunction*>(Source)) FWeight = f->FWeight;
  TJovMovingFunction::Assign(Source);
}

TExpMovAveFunction::TExpMovAveFunction(TComponent* AOwner) : TJovFunction(AOwner) {
  InitPeriod(10);
  SetUsesPeriod(false);
  SetSingleSource(true);
}

void TExpMovAveFunction::CalculateFromSource(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  if (!parent || !Source || RecalcSuspended()) return;
  parent->ClearKeepingStorage();
  const int n = Source->Count();
  double* results = ResultRoom(Source, n);
  if (!ExpMovingAverage(ValuesOf(this, Source), n, Period(), results)) return;
  const bool inOrder = CopyInOrder(Source->NotMandatoryValueList()->Value.data(), PositionRoom(Source, n), n);
  AddRoomResults(this, Source, n, inOrder);
}

// ==== Momentum and performance ====

double TMomentumFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  if (FirstIndex < 0) {
    FirstIndex = 0;
    LastIndex = Source->Count() - 1;
  }
  if (LastIndex < 0) return 0;
  const double* v = ValuesOf(this, Source);
  return v[LastIndex] - v[FirstIndex];
}

double TMomentumDivFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  if (FirstIndex < 0) {
    FirstIndex = 0;
    LastIndex = Source->Count() - 1;
  }
  if (LastIndex < 0) return 0;
  const double* v = ValuesOf(this, Source);
  return v[FirstIndex] == 0 ? 0 : v[LastIndex] * 100 / v[FirstIndex];
}

double TPerformanceFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  Q_UNUSED(FirstIndex)
  if (LastIndex < 0) LastIndex = Source->Count() - 1;
  if (LastIndex < 0) return 0;
  const double* v = ValuesOf(this, Source);
  return v[0] == 0 ? 0 : (v[LastIndex] - v[0]) * 100 / v[0];
}

// ==== Standard deviation and RMS ====

double TStdDeviationFunction::Result(double Sum, double SumSquares, int N) const {
  if (N < 2) return 0;
  const double d = FComplete ? double(N) * N : double(N) * (N - 1);
  const double v = (N * SumSquares - Sum * Sum) / d;
  return v > 0 ? std::sqrt(v) : 0;
}

double TRMSFunction::Result(double Sum, double SumSquares, int N) const {
  Q_UNUSED(Sum)
  if (N < 2) return 0;
  return std::sqrt(SumSquares / (FComplete ? N : N - 1));
}

double TStdDeviationFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  if (FirstIndex < 0) {
    FirstIndex = 0;
    LastIndex = Source->Count() - 1;
  }
  const double* v = ValuesOf(this, Source);
  double sum = 0, squares = 0;
  for (int k = FirstIndex; k <= LastIndex; ++k) {
    sum += v[k];
    squares += v[k] * v[k];
  }
  return Result(sum, squares, std::max(0, LastIndex - FirstIndex + 1));
}

double TStdDeviationFunction::ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) {
  double sum = 0, squares = 0;
  int n = 0;
  for (TChartSeries* s : Sources) {
    if (ValueIndex >= s->Count()) continue;
    const double v = SourceValues(s)->GetValue(ValueIndex);
    sum += v;
    squares += v * v;
    ++n;
  }
  return Result(sum, squares, n);
}

void TStdDeviationFunction::SetComplete(bool Value) {
  if (FComplete == Value) return;
  FComplete = Value;
  Recompute();
}

void TStdDeviationFunction::Assign(TPersistent* Source) {
  if (auto* f = qobject_cast<TStdDeviationFunction*>(Source)) FComplete = f->FComplete;
  TJovFunction::Assign(Source);
}

// ==== MACD ====

namespace {

// The signal line's function: the exponential average of the MACD line, which fills
// the histogram in the same pass. The signal line follows the MACD line as its source,
// so it is calculated once, when the MACD line's batch ends.
class TMACDSignalFunction : public TExpMovAveFunction {
 public:
  TMACDSignalFunction(TComponent* AOwner, TMACDFunction* MACD) : TExpMovAveFunction(AOwner), FMACD(MACD) {}
  void CalculateFromSource(TChartSeries* Source) override { FMACD->CalculateSignal(Source); }

 private:
  TMACDFunction* FMACD;
};

}  // namespace

TMACDFunction::TMACDFunction(TComponent* AOwner)
    : TJovMovingFunction(AOwner),
      FSignal(this,
              [this] {
                TFastLineSeries* s = NewInternalLine(clGreen);
                auto* signal = new TMACDSignalFunction(s, this);
                signal->InitPeriod(FSignalPeriod);
                s->SetFunctionType(signal);
                return s;
              }),
      FHistogram(this, [] {
        auto* h = new TVolumeSeries(nullptr);
        h->SetSeriesColor(clRed);
        h->SetUseYOrigin(true);
        h->SetYOrigin(0);
        h->SetShowInLegend(false);
        h->SetUsedInternally(true);
        return h;
      }) {
  InitPeriod(26);
  FSignal.Get();
  FHistogram.Get();
}

TMACDFunction::~TMACDFunction() {
  // The lines go before the function's own teardown, which would reach the parent.
  FSignal.Free();
  FHistogram.Free();
}

void TMACDFunction::Notification(TComponent* AComponent, TOperation Operation) {
  TJovMovingFunction::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  FSignal.Forget(AComponent);
  FHistogram.Forget(AComponent);
}

void TMACDFunction::SetPeriod2(double Value) {
  if (Value < 0) throw ChartException(MsgFunctionPeriodNegative);
  Value = std::max(1.0, Value);
  if (FFastPeriod == Value) return;
  FFastPeriod = Value;
  Recompute();
}

int TMACDFunction::Period3() const { return FSignalPeriod; }

void TMACDFunction::SetPeriod3(int Value) {
  FSignal->FunctionType()->SetPeriod(Value);  // raises on a negative period, keeping the old one
  FSignalPeriod = Value;
}

TChartPen* TMACDFunction::MACDPen() const { return ParentSeries() ? ParentSeries()->Pen() : nullptr; }
void TMACDFunction::SetMACDPen(TChartPen* Value) {
  if (ParentSeries()) ParentSeries()->Pen()->Assign(Value);
}
TChartPen* TMACDFunction::MACDExpPen() const { return FSignal->Pen(); }
void TMACDFunction::SetMACDExpPen(TChartPen* Value) { FSignal->Pen()->Assign(Value); }
TChartPen* TMACDFunction::HistogramPen() const { return FHistogram->Pen(); }
void TMACDFunction::SetHistogramPen(TChartPen* Value) { FHistogram->Pen()->Assign(Value); }

void TMACDFunction::CalculateFromSource(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  if (!parent || !Source || RecalcSuspended()) return;
  parent->ClearKeepingStorage();
  const int n = Source->Count();
  if (n > 1 && FFastPeriod > 0 && Period() > 0) {
    // The positions first: the line, written last, is still in the cache when the
    // signal line reads it.
    const bool inOrder =
        CopyInOrder(Source->NotMandatoryValueList()->Value.data(), PositionRoom(Source, n), n);
    // Both averages in one pass, as ExpMovingAverage computes each: the fast one in
    // one lane and the slow one in the other.
    const double* v = ValuesOf(this, Source);
    double* const to[1] = {ResultRoom(Source, n)};
    ExpAverageInShares(
        n, TDoubles2{NewestWeight(FFastPeriod), NewestWeight(Period())}, TDoubles2{v[0], v[0]},
        [v](int I) { return TDoubles2{v[I], v[I]}; }, to,
        [](int, TDoubles2 Ema, double* R) { R[0] = Ema[0] - Ema[1]; });
    AddRoomResults(this, Source, n, inOrder);
  }
  if (FSignal->Active()) {
    PrepareInternalSeries(FSignal.Get(), parent);
    if (parent->SeriesColor() == clWhite) parent->SetSeriesColor(clBlue);
    // Once attached, the signal line recalculates when the MACD line's batch ends.
    if (FSignal->DataSource() != parent) FSignal->SetDataSource(parent);
  }
}

void TMACDFunction::CalculateSignal(TChartSeries* MACDLine) {
  TFastLineSeries* signal = FSignal.Get();
  TJovFunction* f = signal->FunctionType();
  TChartSeries* parent = ParentSeries();
  if (!f || !MACDLine || f->RecalcSuspended()) return;
  signal->ClearKeepingStorage();
  const int n = MACDLine->Count();
  const double* macd = f->SourceValues(MACDLine)->Value.data();
  const double* x = MACDLine->NotMandatoryValueList()->Value.data();
  double* average = f->ResultRoom(MACDLine, n);
  const bool histogram = parent && FHistogram->Active();
  // The difference is the histogram's when the signal line averages the parent's Y
  // values into its own Y values; otherwise it is taken from the two lines afterwards.
  const bool together = histogram && MACDLine == parent && MACDLine->Vertical() &&
                        f->SourceValues(MACDLine) == parent->YValues();
  double* diff = nullptr;
  if (histogram) {
    PrepareInternalSeries(FHistogram.Get(), parent);
    FHistogram->BeginBatch();
    FHistogram->ClearKeepingStorage();
    if (together) diff = FHistogram->YValues()->AppendRoom(n);
  }
  bool any = false, fusedInOrder = false;
  double* fused = nullptr;
  const double period = f->Period();
  if (period > 0 && n >= 2) {
    any = true;
    const auto value = [macd](int I) { return macd[I]; };
    if (diff) {
      double* const to[2] = {average, diff};
      ExpAverageInShares(n, NewestWeight(period), macd[0], value, to, [macd](int I, double Ema, double* R) {
        R[0] = Ema;
        R[1] = macd[I] - Ema;
      });
    } else {
      double* const to[1] = {average};
      ExpAverageInShares(n, NewestWeight(period), macd[0], value, to, [](int, double Ema, double* R) { R[0] = Ema; });
    }
    // The histogram's positions are the signal line's: copied in the same pass.
    fused = together ? FHistogram->XValues()->AppendRoom(n) : nullptr;
    fusedInOrder = CopyInOrder(x, f->PositionRoom(MACDLine, n), n, -HUGE_VAL, fused);
    AddRoomResults(f, MACDLine, n, fusedInOrder);
  }
  if (!histogram) return;
  const int m = any ? std::min(signal->Count(), parent->Count()) : 0;
  const double* line = parent->YValues()->Value.data();
  const double* sig = signal->YValues()->Value.data();
  if (!together || m != n) {
    diff = FHistogram->YValues()->AppendRoom(m);
    for (int i = 0; i < m; ++i) diff[i] = line[i] - sig[i];
  }
  // The signal line's X values, as they lie beside the difference.
  const bool inOrder = fused && m == n ? fusedInOrder
                                       : CopyInOrder(signal->XValues()->Value.data(),
                                                     FHistogram->XValues()->AppendRoom(m), m);
  FHistogram->AddXYPointsInRoom(m, inOrder);
  FHistogram->EndBatch();
}

// ==== Stochastic ====

double TStochasticFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  if (FirstIndex < 0) {
    FirstIndex = 0;
    LastIndex = Source->Count() - 1;
  }
  if (LastIndex < FirstIndex) return 0;
  const double* low = Source->FindValueList(QStringLiteral("LOW"))->Value.data();
  const double* high = Source->FindValueList(QStringLiteral("HIGH"))->Value.data();
  double l = low[FirstIndex], h = high[FirstIndex];
  for (int k = FirstIndex + 1; k <= LastIndex; ++k) {
    l = std::min(l, low[k]);
    h = std::max(h, high[k]);
  }
  // A window without range has no position within it.
  return l == h ? 0 : (ValuesOf(this, Source)[LastIndex] - l) / (h - l) * 100;
}

void TStochasticFunction::CalculateSeries(TChartSeries* Source, TChartValueList* PositionList) {
  const int w = int(Round(Period()));
  const int n = Source->Count();
  if (w < 1) throw ChartException(MsgFunctionPeriodTooSmall);
  if (n < w) return;
  const double* low = Source->FindValueList(QStringLiteral("LOW"))->Value.data();
  const double* high = Source->FindValueList(QStringLiteral("HIGH"))->Value.data();
  const double* v = ValuesOf(this, Source);
  // Indexes whose value may still become the window's extreme, best first.
  std::deque<int> lows, highs;
  std::vector<double> results(size_t(n - w + 1));
  for (int i = 0; i < n; ++i) {
    while (!lows.empty() && low[lows.back()] >= low[i]) lows.pop_back();
    lows.push_back(i);
    while (!highs.empty() && high[highs.back()] <= high[i]) highs.pop_back();
    highs.push_back(i);
    if (lows.front() <= i - w) lows.pop_front();
    if (highs.front() <= i - w) highs.pop_front();
    if (i < w - 1) continue;
    const double l = low[lows.front()], h = high[highs.front()];
    results[size_t(i - w + 1)] = l == h ? 0 : (v[i] - l) / (h - l) * 100;
  }
  AddResultPoints(Source, PositionList->Value.data() + (w - 1), results.data(), int(results.size()));
}

// ==== Bollinger ====

namespace {

// Each window's bands from its sums: the average (Average's, for the window's last point,
// else the plain mean) plus and minus Deviation standard deviations, taken over Period.
// Two lanes' square roots and divisions are made in one instruction each, beside the
// chain of additions.
struct TBands {
  double *Upper, *Lower;
  const double* Average;
  double P, Period, Inverse, Deviation;
  void One(int J, double Sum, double SumSquares) {
    const double q = (Period * SumSquares - Sum * Sum) * Inverse;
    const double sd = Deviation * (q > 0 ? std::sqrt(q) : 0);
    const double a = Average ? Average[J] : Sum / P;
    Upper[J] = a + sd;
    Lower[J] = a - sd;
  }
  void Four(int J, int B, const double* Sums, const double* SumsSquares) {
#if defined(__SSE2__)
    const __m128d period = _mm_set1_pd(Period), inverse = _mm_set1_pd(Inverse), dev = _mm_set1_pd(Deviation),
                  points = _mm_set1_pd(P);
    for (int l = 0; l < 4; l += 2) {
      const int j = J + l * B;
      const __m128d sum = Pair(Sums, l);
      const __m128d q = _mm_mul_pd(_mm_sub_pd(_mm_mul_pd(period, Pair(SumsSquares, l)), _mm_mul_pd(sum, sum)), inverse);
      // max(q, 0) is 0 for a q that is not a number too.
      const __m128d sd = _mm_mul_pd(dev, _mm_sqrt_pd(_mm_max_pd(q, _mm_setzero_pd())));
      const __m128d a = Average ? _mm_set_pd(Average[j + B], Average[j]) : _mm_div_pd(sum, points);
      Store(Upper, j, B, _mm_add_pd(a, sd));
      Store(Lower, j, B, _mm_sub_pd(a, sd));
    }
#else
    for (int l = 0; l < 4; ++l) One(J + l * B, Sums[l], SumsSquares[l]);
#endif
  }
};

#if JOV_AVX_KERNELS
struct TBandsAvx : TBands {
  JOV_AVX void Four(int J, int B, const double* Sums, const double* SumsSquares) {
    const __m256d sum = ::Four(Sums);
    const __m256d q = _mm256_mul_pd(
        _mm256_sub_pd(_mm256_mul_pd(_mm256_set1_pd(Period), ::Four(SumsSquares)), _mm256_mul_pd(sum, sum)),
        _mm256_set1_pd(Inverse));
    const __m256d sd =
        _mm256_mul_pd(_mm256_set1_pd(Deviation), _mm256_sqrt_pd(_mm256_max_pd(q, _mm256_setzero_pd())));
    const __m256d a = Average ? _mm256_set_pd(Average[J + 3 * B], Average[J + 2 * B], Average[J + B], Average[J])
                              : _mm256_div_pd(sum, _mm256_set1_pd(P));
    Store(Upper, J, B, _mm256_add_pd(a, sd));
    Store(Lower, J, B, _mm256_sub_pd(a, sd));
  }
};

template <class D>
JOV_AVX_FLAT void BandsAvx(const double* V, int W, int From, int Windows, const TBands& Bands, D& Done) {
  SlidingSums<true>(V, W, From, Windows, TBandsAvx{Bands}, Done);
}
#endif

// The bands of SlidingSums' windows; Done(First, Count) after each run of them, from
// the threads that share the windows.
template <class D>
void SlideBands(const double* V, int N, int W, const TBands& Bands, D&& Done) {
  InWindowShares(N, W, [&](int From, int Windows) {
#if JOV_AVX_KERNELS
    if (HasAvx()) return BandsAvx(V, W, From, Windows, Bands, Done);
#endif
    SlidingSums<true>(V, W, From, Windows, Bands, Done);
  });
}

}  // namespace

TBollingerFunction::TBollingerFunction(TComponent* AOwner)
    : TJovFunction(AOwner), FLowBand(this, [] { return NewInternalLine(clDefault); }) {
  InitPeriod(10);
  SetSingleSource(true);
  FLowBand.Get();
}

TBollingerFunction::~TBollingerFunction() { FLowBand.Free(); }

void TBollingerFunction::Notification(TComponent* AComponent, TOperation Operation) {
  TJovFunction::Notification(AComponent, Operation);
  if (Operation == opRemove) FLowBand.Forget(AComponent);
}

void TBollingerFunction::SetDeviation(double Value) {
  if (FDeviation == Value) return;
  FDeviation = Value;
  Recompute();
}

void TBollingerFunction::SetExponential(bool Value) {
  if (FExponential == Value) return;
  FExponential = Value;
  Recompute();
}

TChartPen* TBollingerFunction::UpperBandPen() const { return ParentSeries() ? ParentSeries()->Pen() : nullptr; }
void TBollingerFunction::SetUpperBandPen(TChartPen* Value) {
  if (ParentSeries()) ParentSeries()->Pen()->Assign(Value);
}
TChartPen* TBollingerFunction::LowBandPen() const { return FLowBand->Pen(); }
void TBollingerFunction::SetLowBandPen(TChartPen* Value) { FLowBand->Pen()->Assign(Value); }

void TBollingerFunction::CalculateFromSource(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  if (!parent || !Source || RecalcSuspended()) return;
  PrepareInternalSeries(FLowBand.Get(), parent);
  FLowBand->SetSeriesColor(parent->SeriesColor());
  if (parent->metaObject() == FLowBand->metaObject()) FLowBand->Pen()->Assign(parent->Pen());
  parent->ClearKeepingStorage();
  FLowBand->ClearKeepingStorage();
  if (Period() <= 0) return;
  const int p = int(Round(Period()));
  const int n = Source->Count();
  if (p < 1 || n < p) return;
  const double* v = ValuesOf(this, Source);
  const double* x = Source->NotMandatoryValueList()->Value.data();
  // One average serves both bands: the exponential one has a value per point; the
  // simple one is the windows' own sums over the period, as MovingMeans gives it.
  const double* avg = nullptr;
  if (FExponential) {
    ExpMovingAverage(v, n, Period(), FAverage);
    if (FAverage.empty()) return;
    avg = FAverage.data();
  }
  const int count = n - p + 1;
  double* up = ResultRoom(Source, count);
  double* low = FLowBand->YValues()->AppendRoom(count);
  // The deviation divides by the period as given, not by the window's point count.
  // Each band's positions are copied beside, run by run.
  double* positions = PositionRoom(Source, count);
  double* lowPositions = FLowBand->XValues()->AppendRoom(count);
  std::atomic<bool> falls{false};
  SlideBands(v, n, p,
             TBands{up, low, avg ? avg + (p - 1) : nullptr, double(p), Period(), 1 / (Period() * Period()),
                    FDeviation},
             [&](int First, int Count) {
               const double* from = x + (p - 1) + First;
               if (!CopyShareInOrder(from, positions + First, Count, First > 0 ? from[-1] : -HUGE_VAL))
                 falls.store(true, std::memory_order_relaxed);
               // From the run just copied, still in the cache.
               CopyShareInOrder(positions + First, lowPositions + First, Count, -HUGE_VAL);
             });
  const bool inOrder = !falls.load();
  AddRoomResults(this, Source, count, inOrder);
  FLowBand->AddXYPointsInRoom(count, inOrder);
}

// ==== Cross points ====

void TCrossPointsFunction::CalculateFromSource(TChartSeries* Source) {
  Q_UNUSED(Source)
  TChartSeries* parent = ParentSeries();
  if (!parent || RecalcSuspended()) return;
  QList<TChartSeries*> sources;
  for (TComponent* c : parent->DataSources())
    if (auto* s = qobject_cast<TChartSeries*>(c)) sources.append(s);
  if (sources.size() < 2) return;
  TChartSeries* a = sources[0];
  TChartSeries* b = sources[1];
  parent->ClearKeepingStorage();
  const int na = a->Count(), nb = b->Count();
  if (na < 2 || nb < 2) return;
  const double* ay = ValuesOf(this, a);
  const double* by = ValuesOf(this, b);
  const double* ax = a->XValues()->Value.data();
  const double* bx = b->XValues()->Value.data();
  int i = 0, j = 0;
  while (i < na - 1 && j < nb - 1) {
    double x = 0, y = 0;
    if (SegmentIntersection(ax[i], ay[i], ax[i + 1], ay[i + 1], bx[j], by[j], bx[j + 1], by[j + 1], x, y))
      parent->AddXY(x, y);
    if (bx[j + 1] >= ax[i + 1])
      ++i;
    else
      ++j;
  }
}

// ==== Registration ====

void InitializeJovStatFunc() {
  const QString* financial = &MsgGalleryPageFinancial;
  const QString* extended = &MsgGalleryPageExtended;
  RegisterFunctionType(&TMovingAverageFunction::staticMetaObject, &MsgFunctionMovingAverage, financial, 1);
  RegisterFunctionType(&TExpMovAveFunction::staticMetaObject, &MsgFunctionExpMovingAverage, financial, 1);
  RegisterFunctionType(&TExpAverageFunction::staticMetaObject, &MsgFunctionExpAverage, extended, 1);
  RegisterFunctionType(&TMomentumFunction::staticMetaObject, &MsgFunctionMomentum, financial, 1);
  RegisterFunctionType(&TMomentumDivFunction::staticMetaObject, &MsgFunctionMomentumDivision, financial, 1);
  RegisterFunctionType(&TStdDeviationFunction::staticMetaObject, &MsgFunctionStdDeviation, extended, 1);
  RegisterFunctionType(&TRMSFunction::staticMetaObject, &MsgFunctionRMS, extended, 1);
  RegisterFunctionType(&TPerformanceFunction::staticMetaObject, &MsgFunctionPerformance, extended, 1);
  RegisterFunctionType(&TMACDFunction::staticMetaObject, &MsgFunctionMACD, financial, 1);
  RegisterFunctionType(&TStochasticFunction::staticMetaObject, &MsgFunctionStochastic, financial, 1);
  RegisterFunctionType(&TBollingerFunction::staticMetaObject, &MsgFunctionBollinger, financial, 1);
  RegisterFunctionType(&TCrossPointsFunction::staticMetaObject, &MsgFunctionCrossPoints, extended, 1);
}

void FinalizeJovStatFunc() {
  UnregisterFunctionTypes(
      {&TMovingAverageFunction::staticMetaObject, &TExpMovAveFunction::staticMetaObject,
       &TExpAverageFunction::staticMetaObject, &TMomentumFunction::staticMetaObject,
       &TMomentumDivFunction::staticMetaObject, &TStdDeviationFunction::staticMetaObject,
       &TRMSFunction::staticMetaObject, &TPerformanceFunction::staticMetaObject, &TMACDFunction::staticMetaObject,
       &TStochasticFunction::staticMetaObject, &TBollingerFunction::staticMetaObject,
       &TCrossPointsFunction::staticMetaObject});
}
