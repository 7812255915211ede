// What the document-canvas tests share: richer charts and the comparison of a rendered
// page with the same chart drawn into a bitmap.
#pragma once

#include <QRegularExpression>
#include <gtest/gtest.h>

#include "ExportTestUtil.h"

namespace ExportTest {

// A document canvas of type C on its output, set up on a 400 x 250 page with a canvas
// of its own for measuring texts.
template <class TDocCanvas, class Out>
struct TDocumentCanvasFixture : ::testing::Test {
  QImage RefImage{1, 1, QImage::Format_RGB32};
  TCanvas Ref;
  Out Output;
  std::unique_ptr<TDocCanvas> Owned;
  TDocCanvas* C = nullptr;
  void SetUp() override {
    Ref.SetTarget(&RefImage);
    Owned = std::make_unique<TDocCanvas>(&Output);
    C = Owned.get();
    C->SetupWindow(&Ref, nullptr, clWhite, false, Rect(0, 0, 400, 250));
  }
};

// Bars, a line, a title and a legend over a gradient back wall.
inline std::unique_ptr<TChart> MakeRichChart(int Width, int Height, bool View3D) {
  auto C = MakeChart(Width, Height);
  C->SetView3D(View3D);
  C->Legend()->SetVisible(true);
  C->Title()->Text()->Add(QStringLiteral("Quarterly Sales"));
  TJovGradient* g = C->BackWall()->Gradient();
  g->SetStartColor(clWhite);
  g->SetEndColor(clAqua);
  g->SetVisible(true);
  return C;
}

inline std::unique_ptr<TChart> MakePieChart(int Width, int Height) {
  auto C = std::make_unique<TChart>(nullptr);
  C->SetBounds(0, 0, Width, Height);
  C->SetColor(RGB(250, 240, 200));
  C->SetView3D(false);
  auto* P = new TPieSeries(C.get());
  P->SetParentChart(C.get());
  P->Marks()->SetVisible(false);
  const TColor Colors[] = {clRed, clGreen, clBlue, clYellow};
  int i = 0;
  for (double V : {4.0, 3.0, 2.0, 1.0}) {
    P->Add(V, QStringLiteral("Slice%1").arg(i), Colors[i]);
    ++i;
  }
  return C;
}

// Pixels inside flat areas of the bitmap (their whole 7 x 7 neighbourhood one colour):
// the centres of walls, bars, slices and legend symbols. Returns how many of them the
// page shows in another colour, and how many there are.
inline std::pair<int, int> FlatAreaMismatches(const QImage& Bitmap, const QImage& Page, int Tolerance = 24) {
  int Bad = 0, All = 0;
  for (int y = 3; y < Bitmap.height() - 3; ++y)
    for (int x = 3; x < Bitmap.width() - 3; ++x) {
      const QRgb C = Bitmap.pixel(x, y);
      bool Flat = true;
      for (int dy = -3; dy <= 3 && Flat; ++dy)
        for (int dx = -3; dx <= 3 && Flat; ++dx) Flat = Bitmap.pixel(x + dx, y + dy) == C;
      if (!Flat) continue;
      ++All;
      const QRgb P = Page.pixel(x, y);
      if (std::abs(qRed(P) - qRed(C)) > Tolerance || std::abs(qGreen(P) - qGreen(C)) > Tolerance ||
          std::abs(qBlue(P) - qBlue(C)) > Tolerance)
        ++Bad;
    }
  return {Bad, All};
}

// Whether the bitmap has dark (text) pixels inside the box.
inline bool HasDarkPixels(const QImage& Bitmap, const QRectF& Box) {
  const QRect R = Box.toAlignedRect().adjusted(-2, -2, 2, 2).intersected(Bitmap.rect());
  for (int y = R.top(); y <= R.bottom(); ++y)
    for (int x = R.left(); x <= R.right(); ++x)
      if (qGray(Bitmap.pixel(x, y)) < 100) return true;
  return false;
}

}  // namespace ExportTest
