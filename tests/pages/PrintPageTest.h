// What the printing page tests share: a page's preview panel painted and grabbed, and
// what poppler reads back from a printed PDF file.
#pragma once

#include <QStandardPaths>

#include "JovPreviewPanel.h"
#include "PageTest.h"
#include "PrinterToPdf.h"

// The preview painted as it shows on screen.
inline QImage PreviewPixels(TJovPreviewPanel* Preview) {
  return Preview->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the two colours differ by at most Tolerance in every channel.
inline bool NearColor(QRgb Pixel, TColor Expected, int Tolerance = 12) {
  const QColor e = ColorToQColor(Expected);
  return std::abs(qRed(Pixel) - e.red()) <= Tolerance && std::abs(qGreen(Pixel) - e.green()) <= Tolerance &&
         std::abs(qBlue(Pixel) - e.blue()) <= Tolerance;
}

inline bool HavePoppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}
