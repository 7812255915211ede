// Pixels of a page's chart: the chart drawn as on screen, colours compared with a
// tolerance, and the places on a circled series' circle by angle and radius.
#pragma once

#include <QImage>
#include <cmath>

#include "Chart.h"
#include "Series.h"

// The chart as the screen shows it, at one pixel per unit.
inline QImage ChartPixels(TCustomAxisPanel* Chart) {
  return Chart->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline bool NearColor(QColor Got, TColor Want, int Tolerance = 40) {
  const QColor w = ColorToQColor(Want);
  return std::abs(Got.red() - w.red()) <= Tolerance && std::abs(Got.green() - w.green()) <= Tolerance &&
         std::abs(Got.blue() - w.blue()) <= Tolerance;
}

// Whether a pixel within Radius of P has the colour.
inline bool ColorAround(const QImage& Image, QPoint P, TColor Want, int Radius = 2, int Tolerance = 40) {
  for (int dy = -Radius; dy <= Radius; ++dy)
    for (int dx = -Radius; dx <= Radius; ++dx) {
      const QPoint q = P + QPoint(dx, dy);
      if (Image.rect().contains(q) && NearColor(Image.pixelColor(q), Want, Tolerance)) return true;
    }
  return false;
}

// The point at Angle degrees (counter-clockwise from the right, as on screen) and at
// Fraction of the radii from the centre of the series' circle.
inline QPoint OnCircle(const TCircledSeries* Series, double Angle, double Fraction) {
  const double a = Angle * M_PI / 180;
  return QPoint(Series->CircleXCenter + int(std::lround(std::cos(a) * Series->XRadius * Fraction)),
                Series->CircleYCenter - int(std::lround(std::sin(a) * Series->YRadius * Fraction)));
}
