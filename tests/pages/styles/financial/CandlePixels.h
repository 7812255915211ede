// Where a candle's parts fall on the chart's picture, from its prices through the axes,
// and the colours of a grabbed chart there.
#pragma once

#include <QImage>

#include "JovCandle.h"

struct TCandlePixels {
  int X, Open, High, Low, Close, Left, Right;
  int Top() const { return std::min(Open, Close); }
  int Bottom() const { return std::max(Open, Close); }
  int MiddleY() const { return (Top() + Bottom()) / 2; }
};

inline TCandlePixels PixelsOf(TCandleSeries* S, int Index) {
  TCandlePixels p;
  p.X = S->XValueToScreen(S->DateValues()->GetValue(Index));
  p.Open = S->YValueToScreen(S->OpenValues()->GetValue(Index));
  p.High = S->YValueToScreen(S->HighValues()->GetValue(Index));
  p.Low = S->YValueToScreen(S->LowValues()->GetValue(Index));
  p.Close = S->YValueToScreen(S->CloseValues()->GetValue(Index));
  // The width splits at its half: 7 pixels give 3 left of the middle and 4 right.
  p.Left = p.X - S->CandleWidth() / 2;
  p.Right = p.X + (S->CandleWidth() - S->CandleWidth() / 2);
  return p;
}

// The candle with the tallest body among those whose high stands at least 4 pixels
// above the body; -1 when none has.
inline int TallCandle(TCandleSeries* S) {
  int best = -1, bestHeight = 0;
  for (int t = 0; t < S->Count(); ++t) {
    const TCandlePixels p = PixelsOf(S, t);
    const int height = p.Bottom() - p.Top();
    if (p.Top() - p.High >= 4 && height > bestHeight) {
      best = t;
      bestHeight = height;
    }
  }
  return bestHeight >= 6 ? best : -1;
}

inline TColor PixelColor(const QImage& Image, int X, int Y) {
  const QRgb c = Image.pixel(X, Y);
  return TColor(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}
