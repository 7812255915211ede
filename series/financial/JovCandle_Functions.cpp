// The ADX with its two directional lines and the RSI over a moving window, both read
// from the named price lists of an OHLC source; and the registration of the unit.
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>


#include "JovCandle.h"
#include "JovConst.h"
#include "JovLanes.h"
#include "JovQenCo.h"
#include "JovShares.h"
#include "JovStatFunc.h"

TChartValueList* NamedValueList(TChartSeries* Series, const QString& Name) {
  for (TChartValueList* list : *Series->ValuesList())
    if (list->Name().compare(Name, Qt::CaseInsensitive) == 0) return list;
  return nullptr;
}

void PrepareInternalSeries(TChartSeries* Internal, TChartSeries* Parent) {
  Internal->SetParentChart(Parent->ParentChart());
  Internal->SetCustomVertAxis(Parent->CustomVertAxis());
  Internal->SetVertAxis(Parent->VertAxis());
  Internal->XValues()->SetDateTime(Parent->XValues()->DateTime());
  Internal->AfterDrawValues = Parent->AfterDrawValues;
  Internal->BeforeDrawValues = Parent->BeforeDrawValues;
}

TFastLineSeries* NewInternalLine(TColor Color) {
  auto* s = new TFastLineSeries(nullptr);
  s->SetSeriesColor(Color);
  s->SetShowInLegend(false);
  s->SetUsedInternally(true);
  return s;
}

namespace {

// The price list of the name, else the Y list.
TChartValueList* PriceList(TChartSeries* Source, const QString& Name) {
  TChartValueList* list = NamedValueList(Source, Name);
  return list ? list : Source->YValues();
}

}  // namespace

// ==== TADXFunction ====

TADXFunction::TADXFunction(TComponent* AOwner)
    : TJovFunction(AOwner),
      FUp(this, [] { return NewInternalLine(clGreen); }),
      FDown(this, [] { return NewInternalLine(clRed); }) {
  InitPeriod(14);
  SetSingleSource(true);
  SetHideValueSource(true);
  FDown.Get();
  FUp.Get();
}

TADXFunction::~TADXFunction() {
  FUp.Free();
  FDown.Free();
}

void TADXFunction::Notification(TComponent* AComponent, TOperation Operation) {
  TJovFunction::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  FUp.Forget(AComponent);
  FDown.Forget(AComponent);
}

bool TADXFunction::AcceptsSource(TChartSeries* Series) const { return qobject_cast<TOHLCSeries*>(Series); }

TChartPen* TADXFunction::UpLinePen() const { return FUp->Pen(); }
void TADXFunction::SetUpLinePen(TChartPen* Value) { FUp->Pen()->Assign(Value); }
TChartPen* TADXFunction::DownLinePen() const { return FDown->Pen(); }
void TADXFunction::SetDownLinePen(TChartPen* Value) { FDown->Pen()->Assign(Value); }

void TADXFunction::CalculateFromSource(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  const double P = Period();
  if (!parent || !Source || RecalcSuspended() || P < 2) return;
  parent->ClearKeepingStorage();
  FUp->ClearKeepingStorage();
  FDown->ClearKeepingStorage();
  PrepareInternalSeries(FUp.Get(), parent);
  PrepareInternalSeries(FDown.Get(), parent);
  const int n = Source->Count();
  if (2 * P > n) return;
  const int p = int(Round(P));
  const double* h = PriceList(Source, QStringLiteral("HIGH"))->Value.data();
  const double* l = PriceList(Source, QStringLiteral("LOW"))->Value.data();
  const double* c = PriceList(Source, QStringLiteral("CLOSE"))->Value.data();
  const double* x = Source->XValues()->Value.data();
  std::vector<double> tr(size_t(n), 0.0), plus(size_t(n), 0.0), minus(size_t(n), 0.0);
  for (int i = 1; i < n; ++i) {
    tr[size_t(i)] = std::max({h[i] - l[i], std::fabs(h[i] - c[i - 1]), std::fabs(l[i] - c[i - 1])});
    const double up = h[i] - h[i - 1], down = l[i - 1] - l[i];
    plus[size_t(i)] = down >= up ? 0 : std::max(up, 0.0);
    minus[size_t(i)] = up >= down ? 0 : std::max(down, 0.0);
  }
  // Smoothed sums from index p on; a range of 0 (flat prices) shows no direction.
  const size_t lines = size_t(n - p);
  std::vector<double> ups(lines), downs(lines), dx(lines);
  double trSum = 0, plusSum = 0, minusSum = 0;
  for (int i = 1; i <= p; ++i) {
    trSum += tr[size_t(i)];
    plusSum += plus[size_t(i)];
    minusSum += minus[size_t(i)];
  }
  for (int i = p; i < n; ++i) {
    if (i > p) {
      trSum = trSum - trSum / P + tr[size_t(i)];
      plusSum = plusSum - plusSum / P + plus[size_t(i)];
      minusSum = minusSum - minusSum / P + minus[size_t(i)];
    }
    const size_t k = size_t(i - p);
    ups[k] = trSum != 0 ? plusSum / trSum * 100 : 0;
    downs[k] = trSum != 0 ? minusSum / trSum * 100 : 0;
    const double both = ups[k] + downs[k];
    dx[k] = both != 0 ? std::fabs(ups[k] - downs[k]) * 100 / both : 0;
  }
  FUp->AddXYPoints(x + p, ups.data(), int(lines));
  FDown->AddXYPoints(x + p, downs.data(), int(lines));
  const int q = int(Round(2 * P - 2));
  if (q >= n || q < p) return;
  std::vector<double> adx(size_t(n - q));
  double sum = 0;
  for (int k = p; k <= q; ++k) sum += dx[size_t(k - p)];
  double value = sum / (P - 1);
  adx[0] = value;
  for (int j = q + 1; j < n; ++j) {
    value = (dx[size_t(j - p)] + (P - 1) * value) / P;
    adx[size_t(j - q)] = value;
  }
  parent->AddXYPoints(x + q, adx.data(), n - q);
}

// ==== TRSIFunction ====

bool TRSIFunction::AcceptsSource(TChartSeries* Series) const { return qobject_cast<TOHLCSeries*>(Series); }

void TRSIFunction::SetStyle(TRSIStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  Recompute();
}

void TRSIFunction::FindLists(TChartSeries* Source) {
  if (Source == FSource && FClose && FOpen) return;
  FSource = Source;
  FClose = Source->FindValueList(QStringLiteral("CLOSE"));
  FOpen = Source->FindValueList(QStringLiteral("OPEN"));
}

namespace {

// From the gains and losses of a window (sums or averages alike): a window without
// losses is all strength, and sums that are not numbers give 0. 100 - 100 / (|u / d| + 1)
// is 100 |u| / (|u| + |d|), one division, and within 0..100 by itself.
double RelativeStrength(double Up, double Down) {
  if (Down == 0) return 100;
  const double u = std::fabs(Up), r = 100 * u / (u + std::fabs(Down));
  return std::isfinite(r) ? r : 0;
}

// Value as a loss where From > To, else as a gain, without a branch or an integer to
// double conversion (whose false dependency would chain the iterations): prices move
// up as often as down, and a mispredicted branch costs more than the arithmetic.
inline int SplitByDirection(double From, double To, double Value, double& Gain, double& Loss) {
#if defined(__SSE2__)
  const __m128d down = _mm_cmpgt_sd(_mm_set_sd(From), _mm_set_sd(To));
  const __m128d v = _mm_set_sd(Value);
  Loss = _mm_cvtsd_f64(_mm_and_pd(down, v));
  Gain = _mm_cvtsd_f64(_mm_andnot_pd(down, v));
#else
  Loss = From > To ? Value : 0;
  Gain = From > To ? 0 : Value;
#endif
  return From > To;
}

// The gain and the loss point K (from 1 on in rsiClose) brings to a window, and
// whether it counts as a loss.
template <TRSIStyle Style>
inline int GainAndLoss(const double* Open, const double* Close, int K, double& Gain, double& Loss) {
  if constexpr (Style == rsiOpenClose)
    return SplitByDirection(Open[K], Close[K], Close[K], Gain, Loss);
  else
    return SplitByDirection(Close[K - 1], Close[K], std::fabs(Close[K] - Close[K - 1]), Gain, Loss);
}

#if JOV_AVX_KERNELS
// RelativeStrengths four at a time.
JOV_AVX int RelativeStrengthsAvx(double* Up, const double* Down, int Count) {
  const __m256d abs = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL)), zero = _mm256_setzero_pd(),
                hundred = _mm256_set1_pd(100);
  int i = 0;
  for (; i + 4 <= Count; i += 4) {
    const __m256d down = _mm256_loadu_pd(Down + i), u = _mm256_and_pd(_mm256_loadu_pd(Up + i), abs);
    __m256d r = _mm256_div_pd(_mm256_mul_pd(hundred, u), _mm256_add_pd(u, _mm256_and_pd(down, abs)));
    r = _mm256_and_pd(r, _mm256_cmp_pd(_mm256_sub_pd(r, r), zero, _CMP_EQ_OQ));  // not finite: 0
    _mm256_storeu_pd(Up + i, _mm256_blendv_pd(r, hundred, _mm256_cmp_pd(down, zero, _CMP_EQ_OQ)));
  }
  return i;
}
#endif

// RelativeStrength of Up[i] and Down[i] into Up[i], several at a time where the
// processor can: the division is kept out of the sliding sums' loop, whose chain it
// would hold up.
void RelativeStrengths(double* Up, const double* Down, int Count) {
  int i = 0;
#if JOV_AVX_KERNELS
  if (HasAvx()) i = RelativeStrengthsAvx(Up, Down, Count);
#endif
#if defined(__SSE2__)
  const __m128d abs = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL)), zero = _mm_setzero_pd(),
                hundred = _mm_set1_pd(100);
  for (; i + 2 <= Count; i += 2) {
    const __m128d down = _mm_loadu_pd(Down + i), u = _mm_and_pd(_mm_loadu_pd(Up + i), abs);
    __m128d r = _mm_div_pd(_mm_mul_pd(hundred, u), _mm_add_pd(u, _mm_and_pd(down, abs)));
    r = _mm_and_pd(r, _mm_cmpeq_pd(_mm_sub_pd(r, r), zero));  // not finite: 0
    const __m128d none = _mm_cmpeq_pd(down, zero);
    _mm_storeu_pd(Up + i, _mm_or_pd(_mm_and_pd(none, hundred), _mm_andnot_pd(none, r)));
  }
#endif
  for (; i < Count; ++i) Up[i] = RelativeStrength(Up[i], Down[i]);
}

// The sums of a window's gains and losses and its count of losses, from its points.
struct TStrengthSums {
  double Up = 0, Down = 0;
  int Losses = 0;
};

// In rsiClose the window's first point brings no difference of its own.
template <TRSIStyle Style>
constexpr int Skip = Style == rsiClose ? 1 : 0;

template <TRSIStyle Style>
TStrengthSums FreshSums(const double* Open, const double* Close, int Window, int N) {
  TStrengthSums s;
  double g, l;
  for (int k = Window + Skip<Style>; k < Window + N; ++k) {
    s.Losses += GainAndLoss<Style>(Open, Close, k, g, l);
    s.Up += g;
    s.Down += l;
  }
  return s;
}

// Windows First .. First + Count - 1 of N points, the first summed afresh and each next
// one slid from it: the point entering added, the one leaving taken off. The losses
// are counted too: a window without any has a loss sum of exactly 0, whatever rounding
// the sliding left behind. Out takes the gain sums, Scratch from its start the loss sums.
template <TRSIStyle Style>
void SlideOne(const double* Open, const double* Close, int N, int First, int Count, double* Out, double* Scratch) {
  TStrengthSums s = FreshSums<Style>(Open, Close, First, N);
  double g, l, g0, l0;
  for (int j = First;; ++j) {
    Out[j] = s.Up;
    Scratch[j - First] = s.Losses > 0 ? s.Down : 0;
    if (j + 1 == First + Count) break;
    if (N > Skip<Style>) {
      s.Losses += GainAndLoss<Style>(Open, Close, j + N, g, l);
      s.Losses -= GainAndLoss<Style>(Open, Close, j + Skip<Style>, g0, l0);
      s.Up += g - g0;
      s.Down += l - l0;
    }
  }
}

#if defined(__SSE2__)
// GainAndLoss of points A and B in the two lanes, the loss as 1 in Losses.
template <TRSIStyle Style>
inline void GainsAndLosses(const double* Open, const double* Close, int A, int B, __m128d& Gains, __m128d& Losses,
                           __m128d& Count) {
  const __m128d to = _mm_set_pd(Close[B], Close[A]);
  __m128d from, value;
  if constexpr (Style == rsiOpenClose) {
    from = _mm_set_pd(Open[B], Open[A]);
    value = to;
  } else {
    from = _mm_set_pd(Close[B - 1], Close[A - 1]);
    value = _mm_and_pd(_mm_sub_pd(to, from), _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL)));
  }
  const __m128d down = _mm_cmplt_pd(to, from);
  Losses = _mm_and_pd(down, value);
  Gains = _mm_andnot_pd(down, value);
  Count = _mm_and_pd(down, _mm_set1_pd(1));
}

// SlideOne over two blocks of Count windows at once, the first from window First and
// the second B windows further on, one in each lane of a register: the same additions
// in the same order, half the instructions. The second block's loss sums go to Scratch
// from B on.
template <TRSIStyle Style>
void SlideTwo(const double* Open, const double* Close, int N, int First, int B, int Count, double* Out,
              double* Scratch) {
  const TStrengthSums a = FreshSums<Style>(Open, Close, First, N), b = FreshSums<Style>(Open, Close, First + B, N);
  __m128d up = _mm_set_pd(b.Up, a.Up), down = _mm_set_pd(b.Down, a.Down), losses = _mm_set_pd(b.Losses, a.Losses);
  const __m128d zero = _mm_setzero_pd();
  for (int j = First;; ++j) {
    _mm_storel_pd(Out + j, up);
    _mm_storeh_pd(Out + j + B, up);
    const __m128d sums = _mm_and_pd(_mm_cmpgt_pd(losses, zero), down);
    _mm_storel_pd(Scratch + (j - First), sums);
    _mm_storeh_pd(Scratch + (j - First) + B, sums);
    if (j + 1 == First + Count) break;
    if (N > Skip<Style>) {
      __m128d g, l, c, g0, l0, c0;
      GainsAndLosses<Style>(Open, Close, j + N, j + B + N, g, l, c);
      GainsAndLosses<Style>(Open, Close, j + Skip<Style>, j + B + Skip<Style>, g0, l0, c0);
      losses = _mm_add_pd(losses, _mm_sub_pd(c, c0));
      up = _mm_add_pd(up, _mm_sub_pd(g, g0));
      down = _mm_add_pd(down, _mm_sub_pd(l, l0));
    }
  }
}
#endif

// The strengths of the windows of N points over Count points into Out, sliding so that
// the time does not grow with the period. The sums start afresh every max(N, Run)
// windows, so rounding builds up over no more steps than that, and the blocks between
// fresh starts slide two at a time. Each run of windows becomes strengths while its
// loss sums are in the cache, in a buffer of the run's length.
template <TRSIStyle Style>
void SlideRSI(const double* Open, const double* Close, int Count, int N, double* Out) {
  constexpr int Run = 4096;
  const int m = Count - N + 1, b = std::max(N, Run);
  // Long sources in shares taken at once, each a whole number of double blocks: the
  // fresh starts fall where they fall in one run.
  InShares(m, int(std::min<long long>(2LL * b, INT_MAX)), [&](int, int From, int Windows) {
    const int end = From + Windows;
    std::vector<double> scratch(size_t(std::min(Windows, 2 * b)));
    int j = From;
#if defined(__SSE2__)
    for (; end - j >= 2 * b; j += 2 * b) {
      SlideTwo<Style>(Open, Close, N, j, b, b, Out, scratch.data());
      RelativeStrengths(Out + j, scratch.data(), 2 * b);
    }
#endif
    for (; j < end; j += b) {
      const int count = std::min(b, end - j);
      SlideOne<Style>(Open, Close, N, j, count, Out, scratch.data());
      RelativeStrengths(Out + j, scratch.data(), count);
    }
  });
}

}  // namespace

double TRSIFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  FindLists(Source);
  if (FirstIndex < 0) {
    FirstIndex = 0;
    LastIndex = Source->Count() - 1;
  }
  const double* close = FClose->Value.data();
  const double* open = FOpen->Value.data();
  double up = 0, down = 0;
  if (FStyle == rsiOpenClose) {
    // The close itself counts, as gain or loss by the bar's direction.
    for (int k = FirstIndex; k <= LastIndex; ++k) (open[k] > close[k] ? down : up) += close[k];
  } else {
    for (int k = FirstIndex + 1; k <= LastIndex; ++k) {
      const double diff = close[k] - close[k - 1];
      if (diff < 0)
        down -= diff;
      else
        up += diff;
    }
  }
  // Both styles divide by the window's points, even where fewer differences were summed.
  const int w = LastIndex - FirstIndex + 1;
  return RelativeStrength(up / w, down / w);
}

void TRSIFunction::CalculateSeries(TChartSeries* Source, TChartValueList* PositionList) {
  const int n = int(Round(Period()));
  const int count = Source->Count();
  if (n < 1 || count < n) return;
  if (!ParentSeries()) return;
  FindLists(Source);
  // Computed where the parent keeps them, the positions copied beside.
  const int m = count - n + 1;
  TChartSeries* parent = ParentSeries();
  double* values = ResultRoom(Source, m);
  double* positions = (Source->Vertical() ? parent->XValues() : parent->YValues())->AppendRoom(m);
  // The averages' common divisor cancels in the ratio: the sums serve.
  if (FStyle == rsiOpenClose)
    SlideRSI<rsiOpenClose>(FOpen->Value.data(), FClose->Value.data(), count, n, values);
  else
    SlideRSI<rsiClose>(FOpen->Value.data(), FClose->Value.data(), count, n, values);
  AddRoomResults(this, Source, m, CopyInOrder(PositionList->Value.data() + (n - 1), positions, m));
}

// ==== Registration ====

void InitializeJovCandle() {
  RegisterSeriesType(&TCandleSeries::staticMetaObject, &MsgGalleryCandle, &MsgGalleryPageFinancial, 1);
  RegisterSeriesType(&TVolumeSeries::staticMetaObject, &MsgGalleryVolume, &MsgGalleryPageFinancial, 1);
  RegisterSeriesType(&TBigCandleSeries::staticMetaObject, &MsgGalleryBigCandle, &MsgGalleryPageOther, 1);
  RegisterFunctionType(&TADXFunction::staticMetaObject, &MsgFunctionADX, &MsgGalleryPageFinancial, 1);
  RegisterFunctionType(&TRSIFunction::staticMetaObject, &MsgFunctionRSI, &MsgGalleryPageFinancial, 1);
}

void FinalizeJovCandle() {
  UnregisterFunctionTypes({&TADXFunction::staticMetaObject, &TRSIFunction::staticMetaObject});
  UnregisterSeriesTypes({&TCandleSeries::staticMetaObject, &TVolumeSeries::staticMetaObject,
                         &TBigCandleSeries::staticMetaObject});
}
