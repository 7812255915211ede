// What the export tests share: a small chart, its pixels drawn into a bitmap, and the
// real readers the exported files are checked with.
#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "Chart.h"
#include "Series.h"
#include "TestUtil.h"

namespace ExportTest {

// A chart of Width x Height with a bar and a line series and a coloured background.
inline std::unique_ptr<TChart> MakeChart(int Width = 120, int Height = 80) {
  auto C = std::make_unique<TChart>(nullptr);
  C->SetBounds(0, 0, Width, Height);
  C->SetColor(RGB(250, 240, 200));
  C->SetView3D(false);
  C->Legend()->SetVisible(false);
  auto* Bar = new TBarSeries(C.get());
  Bar->SetParentChart(C.get());
  Bar->SetSeriesColor(clRed);
  for (double V : {3.0, 5.0, 2.0, 4.0}) Bar->Add(V);
  auto* Line = new TLineSeries(C.get());
  Line->SetParentChart(C.get());
  Line->SetSeriesColor(clBlue);
  for (double V : {1.0, 4.0, 3.0, 5.0}) Line->Add(V);
  return C;
}

// The chart drawn into a bitmap over its colour, as 32-bit pixels.
inline QImage ChartPixels(TCustomJovPanel* Panel, int Width, int Height) {
  std::unique_ptr<TBitmap> B(Panel->RenderToBitmap(Panel->Color(), Rect(0, 0, Width, Height), pf32bit));
  return B->ToImage().convertToFormat(QImage::Format_RGB32);
}

struct TToolResult {
  int ExitCode = -1;
  QByteArray Out;
  QByteArray Err;
};

// Runs a reader with an argument list.
inline TToolResult RunTool(const QString& Program, const QStringList& Args) {
  QProcess P;
  P.start(Program, Args);
  TToolResult R;
  if (!P.waitForStarted(10000) || !P.waitForFinished(60000)) return R;
  R.ExitCode = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
  R.Out = P.readAllStandardOutput();
  R.Err = P.readAllStandardError();
  return R;
}

// A netpbm picture (P5 or P6) read by Qt's reader.
inline QImage FromPnm(const QByteArray& Bytes) {
  QImage I;
  I.loadFromData(Bytes);
  return I.convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ between two pictures of one size (-1 when the sizes differ).
inline int DifferentPixels(const QImage& A, const QImage& B, int Tolerance = 0) {
  if (A.size() != B.size()) return -1;
  int N = 0;
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x) {
      const QRgb P = A.pixel(x, y), Q = B.pixel(x, y);
      if (std::abs(qRed(P) - qRed(Q)) > Tolerance || std::abs(qGreen(P) - qGreen(Q)) > Tolerance ||
          std::abs(qBlue(P) - qBlue(Q)) > Tolerance)
        ++N;
    }
  return N;
}

inline QByteArray FileBytes(const QString& Name) {
  QFile F(Name);
  return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

}  // namespace ExportTest
