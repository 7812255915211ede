// Line throughput of the GDI-semantics canvas on a 1000 x 600 off-screen image:
// single LineTo calls and 1000-point polylines, with a 1-pixel pen and a 2-pixel
// geometric pen; the one-pixel polylines also drawn by the painter itself.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <vector>

#include "Graphics.h"

namespace {

constexpr int W = 1000, H = 600;

// A chart line: X across the image, Y a bounded random walk of steps up to Step; with
// PerColumn, that many points in each pixel column (as a dense line reduced per column).
std::vector<TPoint> Walk(int Count, unsigned Seed, int Step = 20, int PerColumn = 0) {
  std::vector<TPoint> P(Count);
  int Y = H / 2;
  for (int i = 0; i < Count; ++i) {
    Seed = Seed * 1103515245u + 12345u;
    Y = qBound(0, Y + int((Seed >> 16) % (2 * Step + 1)) - Step, H - 1);
    P[i] = TPoint(PerColumn ? i / PerColumn : i * (W - 1) / (Count - 1), Y);
  }
  return P;
}

// The worst case: every segment crosses most of the image.
std::vector<TPoint> Zigzag(int Count, int Seed) {
  std::vector<TPoint> P(Count);
  for (int i = 0; i < Count; ++i) P[i] = TPoint(i * (W - 1) / (Count - 1), (i * 37 + Seed * 91) % H);
  return P;
}

std::vector<TPoint> Polyline(int Kind) {
  return Kind == 2 ? Walk(3800, 3, 60, 4) : Kind == 1 ? Zigzag(1000, 2) : Walk(1000, 2);
}

void SetPen(TCanvas& C, int Width) {
  C.Pen()->SetWidth(Width);
  C.Pen()->SetGeometric(Width > 1);
  C.Pen()->SetEndCap(pecRound);
}

void BM_LineTo(benchmark::State& State) {
  QImage Img(W, H, QImage::Format_RGB32);
  Img.fill(Qt::white);
  TCanvas C;
  C.SetTarget(&Img);
  SetPen(C, int(State.range(0)));
  const std::vector<TPoint> P = Walk(1000, 1);
  C.MoveTo(P[0].X, P[0].Y);
  size_t i = 1;
  for (auto _ : State) {
    C.LineTo(P[i].X, P[i].Y);
    if (++i == P.size()) {
      i = 1;
      C.MoveTo(P[0].X, P[0].Y);
    }
  }
  C.EndPaint();
  State.SetItemsProcessed(State.iterations());
}

void BM_Polyline1000(benchmark::State& State) {
  QImage Img(W, H, QImage::Format_RGB32);
  Img.fill(Qt::white);
  TCanvas C;
  C.SetTarget(&Img);
  SetPen(C, int(State.range(0)));
  const std::vector<TPoint> P = Polyline(int(State.range(1)));
  for (auto _ : State) C.Polyline(P);
  C.EndPaint();
  State.SetItemsProcessed(State.iterations() * int64_t(P.size() - 1));
}

// The same one-pixel polylines through QPainter::drawPolyline, clipped to the image as a
// chart clips its series: the raster engine's stroker writes pixels directly only with a
// rectangular clip (without one it goes through spans, several times slower).
void BM_PainterPolyline(benchmark::State& State) {
  QImage Img(W, H, QImage::Format_RGB32);
  Img.fill(Qt::white);
  QPainter Painter(&Img);
  Painter.setClipRect(Img.rect());
  QPen Pen(Qt::black, 1);
  Pen.setCosmetic(true);
  Pen.setCapStyle(Qt::FlatCap);
  Painter.setPen(Pen);
  std::vector<QPoint> P;
  for (const TPoint& T : Polyline(int(State.range(0)))) P.emplace_back(T.X, T.Y);
  for (auto _ : State) Painter.drawPolyline(P.data(), int(P.size()));
  State.SetItemsProcessed(State.iterations() * int64_t(P.size() - 1));
}

}  // namespace

BENCHMARK(BM_LineTo)->Arg(1)->Arg(2);
// Args: pen width, and 1 for the worst-case zigzag instead of a chart line, 2 for the
// 3800 points of a dense line's columns.
BENCHMARK(BM_Polyline1000)->Args({1, 0})->Args({2, 0})->Args({1, 1})->Args({2, 1})->Args({1, 2});
BENCHMARK(BM_PainterPolyline)->Arg(0)->Arg(1)->Arg(2);
