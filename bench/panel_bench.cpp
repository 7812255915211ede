// The panel's paint on a 1000 x 600 window: an unchanged repaint, which copies the
// clean off-screen buffer, against a full redraw of the same panel (gradient
// background, bevels, border and a few hundred shapes drawn in OnPaint).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>
#include <memory>

#include "JovDraw3D.h"

namespace {

constexpr int W = 1000, H = 600;

struct TBenchPanel {
  TBenchPanel() : Target(W, H, QImage::Format_RGB32) {
    Window.resize(W, H);
    Panel = std::make_unique<TDraw3D>(nullptr);
    Panel->SetParentWidget(&Window);
    Panel->SetBounds(0, 0, W, H);
    Panel->Border()->SetVisible(true);
    Panel->SetBevelInner(bvLowered);
    Panel->Gradient()->SetVisible(true);
    Panel->Gradient()->SetDirection(gdFromTopLeft);
    Panel->OnPaint = [this](TObject*, const TRect& R) {
      TCanvas3D* C = Panel->Canvas();
      for (int i = 0; i < 300; ++i) {
        C->Brush()->SetColor(TColor((i * 2654435761u) & 0xFFFFFF));
        const int X = R.Left + (i * 37) % (R.Width() - 40), Y = R.Top + (i * 53) % (R.Height() - 30);
        if (i % 2)
          C->DrawRectangle(X, Y, X + 40, Y + 30);
        else
          C->DrawEllipse(X, Y, X + 40, Y + 30);
      }
      C->OutputText(R.Left + 20, R.Top + 20, QStringLiteral("Panel benchmark"));
    };
    Window.show();
  }
  // One paint of the panel's window, as the platform delivers it.
  void PaintOnce() { Panel->Widget()->render(&Target); }
  QWidget Window;
  std::unique_ptr<TDraw3D> Panel;
  QImage Target;
};

void BM_UnchangedRepaint(benchmark::State& State) {
  TBenchPanel B;
  B.PaintOnce();  // fills the buffer
  for (auto _ : State) {
    B.PaintOnce();
    benchmark::DoNotOptimize(B.Target.constBits());
  }
}

void BM_FullRedraw(benchmark::State& State) {
  TBenchPanel B;
  for (auto _ : State) {
    B.Panel->Invalidate();
    B.PaintOnce();
    benchmark::DoNotOptimize(B.Target.constBits());
  }
}

}  // namespace

BENCHMARK(BM_UnchangedRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);
