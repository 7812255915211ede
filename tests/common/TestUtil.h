// Helpers shared by the tests of every layer.
#pragma once

#include <QString>
#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

inline QString TestDataPath(const QString& name) { return QStringLiteral(PLOTVANE_TEST_DATA "/") + name; }

#include <QFile>

// Replaces the file's contents with Bytes; false when it cannot be written.
inline bool WriteTestFile(const QString& name, const QByteArray& bytes) {
  QFile f(name);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

#include <QImage>
#include <QProcess>
#include <QSizeF>
#include <QStringList>
#include <vector>

// Pages of a PDF file rendered at Dpi by poppler's pdftoppm (files Prefix-N.png), or
// none when the renderer is missing or fails.
inline std::vector<QImage> RenderPdf(const QString& Pdf, int Dpi, const QString& Prefix) {
  std::vector<QImage> Pages;
  QProcess P;
  P.start(QStringLiteral("pdftoppm"), {"-r", QString::number(Dpi), "-png", Pdf, Prefix});
  if (!P.waitForFinished(60000) || P.exitCode() != 0) return Pages;
  for (int I = 1;; ++I) {
    QImage Img;
    if (!Img.load(QStringLiteral("%1-%2.png").arg(Prefix).arg(I)) &&
        !Img.load(QStringLiteral("%1-%2.png").arg(Prefix).arg(I, 2, 10, QChar('0'))))
      break;
    Pages.push_back(Img.convertToFormat(QImage::Format_RGB32));
  }
  return Pages;
}

// The first page's width and height in points as poppler's pdfinfo reads them ("842 x
// 595 pts"), empty when the reader is missing or refuses the file; and its page count.
inline QSizeF PdfPageSize(const QString& Pdf, int* Pages = nullptr) {
  QProcess P;
  P.start(QStringLiteral("pdfinfo"), {Pdf});
  if (!P.waitForFinished(60000) || P.exitCode() != 0) return QSizeF();
  QSizeF Size;
  for (const QString& Line : QString::fromUtf8(P.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    const QStringList Words = Line.simplified().split(QLatin1Char(' '));
    if (Line.startsWith(QStringLiteral("Page size:")) && Words.size() >= 5)
      Size = QSizeF(Words.at(2).toDouble(), Words.at(4).toDouble());
    if (Line.startsWith(QStringLiteral("Pages:")) && Pages && Words.size() >= 2) *Pages = Words.at(1).toInt();
  }
  return Size;
}
