// Pixel helpers of the canvas page tests: the chart's picture as drawn on screen.
#pragma once

#include <QImage>

#include "Chart.h"

inline QImage ChartPicture(TCustomChart* Chart) {
  return Chart->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline bool SameRgb(QRgb A, QRgb B, int Tolerance = 0) {
  return std::abs(qRed(A) - qRed(B)) <= Tolerance && std::abs(qGreen(A) - qGreen(B)) <= Tolerance &&
         std::abs(qBlue(A) - qBlue(B)) <= Tolerance;
}

inline QRgb Rgb(TColor Color) {
  const TColor c = ColorToRGB(Color);
  return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Pixels of a colour within a rectangle of the picture.
inline int CountColor(const QImage& Img, QRgb Color, const QRect& Area, int Tolerance = 0) {
  int n = 0;
  const QRect r = Area.intersected(Img.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (SameRgb(Img.pixel(x, y), Color, Tolerance)) ++n;
  return n;
}
