// A printer that writes a PDF file for the scope of a test, and the bounding box of the
// ink on a rendered page.
#pragma once

#include <QImage>
#include <QRect>
#include <QPageSize>
#include <QProcess>
#include <QSizeF>
#include <QPrinter>
#include <QTemporaryDir>

#include "Printers.h"

// A printer of its own for the scope, printing to a PDF file on A4 portrait at 150 dots
// per inch; the program's printer comes back afterwards.
class PrinterToPdf {
 public:
  PrinterToPdf() : FOld(SetPrinter(new TPrinter)) {
    Printer()->SetOutputFileName(FileName());
    Printer()->SetResolution(150);
    Printer()->Handle()->setPageSize(QPageSize(QPageSize::A4));
    Printer()->SetOrientation(poPortrait);
  }
  ~PrinterToPdf() { delete SetPrinter(FOld); }
  QString FileName() const { return Dir.filePath(QStringLiteral("out.pdf")); }
  // The page's printable area in a page rendered at RenderDpi.
  QRect PaintRect(int RenderDpi) const {
    const QRectF r = Printer()->Handle()->pageLayout().paintRect(QPageLayout::Inch);
    return QRect(qRound(r.left() * RenderDpi), qRound(r.top() * RenderDpi), qRound(r.width() * RenderDpi),
                 qRound(r.height() * RenderDpi));
  }
  QTemporaryDir Dir;

 private:
  TPrinter* FOld;
};

// The bounding box of the pixels within Area that are not (near) white.
inline QRect InkBox(const QImage& Image, const QRect& Area) {
  QRect box;
  const QRect a = Area.intersected(Image.rect());
  for (int y = a.top(); y <= a.bottom(); ++y)
    for (int x = a.left(); x <= a.right(); ++x) {
      const QRgb c = Image.pixel(x, y);
      if (qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200) box |= QRect(x, y, 1, 1);
    }
  return box;
}
