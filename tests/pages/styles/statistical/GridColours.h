// Colours of the palette series worked out by hand from their definitions, and the
// pixel of a colour grid cell, for the statistical page tests.
#pragma once

#include <QImage>
#include <cmath>

#include "JovSurfa.h"

// A colour of a grabbed picture as a TColor.
inline TColor PixelAt(const QImage& Image, int X, int Y) {
  const QRgb c = Image.pixel(X, Y);
  return TColor(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

// Within one step on each channel: the range colours round their fractions.
inline bool NearColour(TColor A, TColor B) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((A >> shift) & 0xFF) - int((B >> shift) & 0xFF)) > 1) return false;
  return true;
}

// The colour range without a middle colour: the end colour at the smallest value, the
// start colour at the largest, in proportion between.
inline TColor RangeColour(double Value, double Min, double Max, TColor Start, TColor End) {
  const double f = Max > Min ? (Value - Min) / (Max - Min) : 0;
  int c[3];
  for (int i = 0; i < 3; ++i) {
    const int s = (Start >> (8 * i)) & 0xFF, e = (End >> (8 * i)) & 0xFF;
    c[i] = e + int(std::lround(f * (s - e)));
  }
  return TColor(c[0] | (c[1] << 8) | (c[2] << 16));
}

// The default palette of Steps entries (pale: half a sine turn over the steps; strong: a
// whole turn) and the entry a value falls in: the first whose upper value is above it,
// the entries spaced evenly from the smallest value to the largest.
inline TColor PaletteColour(double Value, double Min, double Max, int Steps, bool Strong) {
  const double pi = 3.14159265358979323846;
  const double b = (Strong ? 2 * pi : pi) / Steps;
  const double s = (Max - Min) / std::max(1, Steps - 1);
  int k = Steps - 1;
  for (int i = 0; i < Steps; ++i)
    if (Min + s * i > Value) {
      k = i;
      break;
    }
  const double e = b * k;
  const int r = int((std::sin(e / 2.0) + 1) * 127), g = int((std::sin(e) + 1) * 127), bl = int((std::cos(e) + 1) * 127);
  return TColor(r | (g << 8) | (bl << 16));
}

// The pixel inside cell (X, Z) of a 2D colour grid at fractions Fx, Fz of the cell from
// its low corner (a centred cell is centred on its X and Z).
inline QPoint CellPixel(TColorGridSeries* S, double X, double Z, double Fx = 0.5, double Fz = 0.5) {
  const double low = S->CenteredPoints() ? -0.5 : 0;
  return QPoint(S->XValueToScreen(X + low + Fx), S->GetVertAxis()->ValueToPixel(Z + low + Fz));
}
