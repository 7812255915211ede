// The point and figure series: the column walk over the highs and lows, the marks
// drawn with the up and down symbols, and the two legend items.
#include "JovPointFigure.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "JovConst.h"
#include "JovQenCo.h"

QString MsgPointFigureBoxSize = QStringLiteral("Point and figure box size must be greater than zero");

TPointFigureSeries::TPointFigureSeries(TComponent* AOwner) : TOHLCSeries(AOwner) {
  XValues()->SetDateTime(false);
  XValues()->SetDefaultDateTime(false);
  FUpSymbol = new TSeriesPointer(this, this);
  FUpSymbol->SetDefaultStyle(psDiagCross);
  FUpSymbol->Brush()->SetColor(clGreen);
  FDownSymbol = new TSeriesPointer(this, this);
  FDownSymbol->SetDefaultStyle(psCircle);
  FDownSymbol->Brush()->SetColor(clRed);
}

TPointFigureSeries::~TPointFigureSeries() {
  delete FUpSymbol;
  delete FDownSymbol;
}

void TPointFigureSeries::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TPointFigureSeries*>(Source)) {
    FBoxSize = s->FBoxSize;
    FReversalAmount = s->FReversalAmount;
    FUpSymbol->Assign(s->FUpSymbol);
    FDownSymbol->Assign(s->FDownSymbol);
  }
  TOHLCSeries::Assign(Source);
}

namespace {

// The marks of one run: From upward in steps of Box while not above To, at least one,
// kept to the prices within Low..High. Counted in whole steps, so that a price too
// large for the step to move it still ends.
void MarkRun(const TPointFigureSeries::TMarkProc& Mark, int Column, double From, double To, double Box, bool Up,
             double Low, double High) {
  if (!Mark || !std::isfinite(From) || !std::isfinite(To)) return;
  // A small allowance: prices that are whole boxes apart land on the limit exactly.
  const double steps = std::max(0.0, std::floor((To - From) / Box + 1e-9));
  double first = 0, last = steps;
  if (std::isfinite(Low)) first = std::max(first, std::ceil((Low - From) / Box - 1e-9));
  if (std::isfinite(High)) last = std::min(last, std::floor((High - From) / Box + 1e-9));
  if (!(last >= first)) return;
  // Counted in integers: a double counter stops moving past 2^53.
  const double span = std::min(last - first, 9.0e15);
  const auto count = static_cast<long long>(span) + 1;
  for (long long j = 0; j < count; ++j) Mark(Column, From + (first + double(j)) * Box, Up);
}

}  // namespace

int TPointFigureSeries::WalkColumns(const TMarkProc& Mark, double Low, double High) const {
  const int n = Count();
  if (n == 0) return 0;
  // Also refuses NaN: no step would ever move on.
  if (!(FBoxSize > 0)) throw ChartException(MsgPointFigureBoxSize);
  const double box = FBoxSize, rev = FReversalAmount * FBoxSize;
  const double low = Low, high = High;
  const TChartValueList* H = HighValues();
  const TChartValueList* L = LowValues();
  double top = H->GetValue(0), bottom = L->GetValue(0);
  bool up = false;
  int column = 0;
  MarkRun(Mark, column, bottom, top, box, false, low, high);
  for (int i = 1; i < n; ++i) {
    const double hi = H->GetValue(i), lo = L->GetValue(i);
    if (!up) {
      if (lo <= bottom - box) {
        MarkRun(Mark, column, lo, bottom - box, box, false, low, high);
        bottom = lo;
      } else if (hi >= bottom + rev) {
        ++column;
        MarkRun(Mark, column, bottom + box, hi, box, true, low, high);
        up = true;
        top = hi;
      }
    } else {
      if (hi >= top + box) {
        MarkRun(Mark, column, top + box, hi, box, true, low, high);
        top = hi;
      } else if (lo <= top - rev) {
        ++column;
        MarkRun(Mark, column, lo, top - box, box, false, low, high);
        up = false;
        bottom = lo;
      }
    }
  }
  return column + 1;
}

int TPointFigureSeries::ColumnCount() const {
  // The axes ask before anything is drawn: a bad box size shows no column here and
  // raises its error when the series is drawn.
  if (!(FBoxSize > 0)) return 0;
  return WalkColumns(nullptr);
}

void TPointFigureSeries::DrawVisiblePoints() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  // Only the marks the vertical axis shows (and one box beyond) are walked, so that
  // a box far smaller than the prices' span costs what the view shows.
  double low = -std::numeric_limits<double>::infinity(), high = -low;
  if (TChartAxis* axis = GetVertAxis(); axis && FBoxSize > 0) {
    low = std::min(axis->Minimum(), axis->Maximum()) - FBoxSize;
    high = std::max(axis->Minimum(), axis->Maximum()) + FBoxSize;
  }
  WalkColumns(
      [this](int Column, double Price, bool Up) {
        TSeriesPointer* symbol = Up ? FUpSymbol : FDownSymbol;
        if (!symbol->Visible()) return;
        symbol->PrepareChartCanvas();
        symbol->DrawAt(XValueToScreen(Column), YValueToScreen(Price));
      },
      low, high);
}

TColor TPointFigureSeries::LegendItemColor(int LegendIndex) const {
  return (LegendIndex == 0 ? FUpSymbol : FDownSymbol)->Brush()->Color();
}

QString TPointFigureSeries::LegendItemText(int LegendIndex, TLegendTextStyle Style) {
  Q_UNUSED(Style)
  return LegendIndex == 0 ? MsgUp : MsgDown;
}

void TPointFigureSeries::DrawLegendSymbol(int ValueIndex, const TRect& Rect) {
  if (ValueIndex < 0) {
    TOHLCSeries::DrawLegendSymbol(ValueIndex, Rect);
    return;
  }
  TSeriesPointer* symbol = ValueIndex == 0 ? FUpSymbol : FDownSymbol;
  DrawPointerLegendSymbol(symbol, symbol->Brush()->Color(), Rect, false);
}

void TPointFigureSeries::SetupForGallery(bool Colored) {
  TOHLCSeries::SetupForGallery(Colored);
  if (Colored) return;
  for (TSeriesPointer* symbol : {FUpSymbol, FDownSymbol}) {
    symbol->Brush()->SetColor(clSilver);
    symbol->Pen()->SetColor(clGray);
  }
}

void InitializeJovPointFigure() {
  RegisterSeriesType(&TPointFigureSeries::staticMetaObject, &MsgGalleryPointFigure, &MsgGalleryPageFinancial, 1);
}

void FinalizeJovPointFigure() { UnregisterSeriesTypes({&TPointFigureSeries::staticMetaObject}); }
