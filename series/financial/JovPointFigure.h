// The point and figure series: columns of rising (X) and falling (O) boxes of a fixed
// price height drawn from OHLC data, a new column starting only when the price turns
// by the reversal amount of boxes. Columns are numbered 0, 1, 2 ... along the
// horizontal axis, whatever the dates.
#pragma once

#include <functional>
#include <limits>

#include "JovCandle.h"

class TPointFigureSeries : public TOHLCSeries {
  Q_OBJECT
  Q_PROPERTY(double BoxSize READ BoxSize WRITE SetBoxSize)
  Q_CLASSINFO("default:BoxSize", "1")
  Q_PROPERTY(double ReversalAmount READ ReversalAmount WRITE SetReversalAmount)
  Q_CLASSINFO("default:ReversalAmount", "3")
  Q_PROPERTY(TSeriesPointer* UpSymbol READ UpSymbol WRITE SetUpSymbol)
  Q_PROPERTY(TSeriesPointer* DownSymbol READ DownSymbol WRITE SetDownSymbol)

 public:
  Q_INVOKABLE explicit TPointFigureSeries(TComponent* AOwner);
  ~TPointFigureSeries() override;

  QString EditorClassName() const override { return QStringLiteral("TPointFigureEditor"); }
  void DrawVisiblePoints() override;
  int LegendItemCount() const override { return 2; }
  TColor LegendItemColor(int LegendIndex) const override;
  QString LegendItemText(int LegendIndex, TLegendTextStyle Style) override;
  void DrawLegendSymbol(int ValueIndex, const TRect& Rect) override;
  double XMaximum() override { return ColumnCount() - 1; }
  double XMinimum() override { return 0; }
  void SetupForGallery(bool Colored) override;
  void Assign(TPersistent* Source) override;

  double BoxSize() const { return FBoxSize; }
  void SetBoxSize(double Value) { ChangeDouble(FBoxSize, Value); }
  double ReversalAmount() const { return FReversalAmount; }
  void SetReversalAmount(double Value) { ChangeDouble(FReversalAmount, Value); }
  TSeriesPointer* UpSymbol() const { return FUpSymbol; }
  void SetUpSymbol(TSeriesPointer* Value) { FUpSymbol->Assign(Value); }
  TSeriesPointer* DownSymbol() const { return FDownSymbol; }
  void SetDownSymbol(TSeriesPointer* Value) { FDownSymbol->Assign(Value); }

  // The number of columns the points make; 0 without points. A box size of 0 or below
  // (a chart file may hold one) raises ChartException.
  int ColumnCount() const;
  // Walks the columns; Mark gets the column, the price and whether it is a rising box,
  // for the marks priced within Low..High. The number of columns. Raises
  // ChartException for a box size of 0 or below.
  using TMarkProc = std::function<void(int Column, double Price, bool Up)>;
  int WalkColumns(const TMarkProc& Mark, double Low = -std::numeric_limits<double>::infinity(),
                  double High = std::numeric_limits<double>::infinity()) const;

 private:
  double FBoxSize = 1;
  double FReversalAmount = 3;
  TSeriesPointer* FUpSymbol;
  TSeriesPointer* FDownSymbol;
};

// Raised for a box size of 0 or below.
extern QString MsgPointFigureBoxSize;

void InitializeJovPointFigure();
void FinalizeJovPointFigure();
