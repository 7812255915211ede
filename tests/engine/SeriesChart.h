// A chart fixture for series tests of every layer: a white 2D chart without legend
// drawn into a bitmap, its pixels, the axes' value-to-pixel functions, fixed axis
// limits, and a recording canvas on demand.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>

#include "Chart.h"
#include "RecordingCanvas.h"
#include "TestUtil.h"

struct TSeriesChartTest : ::testing::Test {
  static constexpr int W = 500, H = 400;
  std::unique_ptr<TChart> Chart{new TChart(nullptr)};
  TBitmap Bitmap;
  QImage Image;
  TRecordingCanvas* Rec = nullptr;

  void SetUp() override {
    Chart->SetBounds(0, 0, W, H);
    Chart->SetColor(clWhite);
    Chart->SetView3D(false);
    Chart->Legend()->SetVisible(false);
    Bitmap.SetSize(W, H);
  }
  void TearDown() override { Chart->FreeAllSeries(nullptr); }

  template <class T>
  T* Add(TColor Color = clRed) {
    auto* s = new T(nullptr);
    s->SetSeriesColor(Color);
    Chart->AddSeries(s);
    return s;
  }
  // Records the calls of the next drawings (and still draws pixels).
  TRecordingCanvas* Record() {
    Rec = new TRecordingCanvas;
    Rec->DrawThrough = true;
    Chart->SetCanvas(Rec);
    return Rec;
  }
  void Draw() {
    if (Rec) Rec->Clear();
    Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, W, H));
    Image = Bitmap.ToImage().convertToFormat(QImage::Format_RGB32);
  }
  TColor Px(int X, int Y) const { return QColorToColor(Image.pixelColor(X, Y)); }
  TColor Px(const TPoint& P) const { return Px(P.X, P.Y); }
  int X(double V) const { return Chart->BottomAxis()->ValueToPixel(V); }
  int Y(double V) const { return Chart->LeftAxis()->ValueToPixel(V); }
  static bool Near(TColor A, TColor B) {
    const QColor a = ColorToQColor(A), b = ColorToQColor(B);
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 6;
  }
  QList<TCanvasCall> Calls(const char* Name) const { return Rec->CallsOf(QString::fromLatin1(Name)); }
  // The calls of one operation made with the given pen or brush colour.
  QList<TCanvasCall> CallsWithPen(const char* Name, TColor Pen) const {
    QList<TCanvasCall> out;
    for (const TCanvasCall& c : Calls(Name))
      if (c.PenColor == Pen) out << c;
    return out;
  }
  QList<TCanvasCall> CallsWithBrush(const char* Name, TColor Brush) const {
    QList<TCanvasCall> out;
    for (const TCanvasCall& c : Calls(Name))
      if (c.BrushColor == Brush) out << c;
    return out;
  }
  // The series class is in the gallery registry with its name, page and preview count.
  static void ExpectRegistered(const QMetaObject* Class, const QString& Name, const QString& Page, int Count = 1) {
    const TJovSeriesType* t = FindSeriesType(Class);
    ASSERT_NE(t, nullptr) << Name;
    EXPECT_EQ(t->Description(), Name);
    EXPECT_EQ(t->Page(), Page);
    EXPECT_EQ(t->GallerySeriesCount, Count) << Name;
  }
  // Fixed axis limits, so that pixels do not depend on the automatic range.
  static void SetLimits(TChartAxis* Axis, double Min, double Max) {
    Axis->SetAutomatic(false);
    Axis->SetMaximum(std::max(Max, Axis->Minimum()));
    Axis->SetMinimum(Min);
    Axis->SetMaximum(Max);
  }
  void Limits(double X0, double X1, double Y0, double Y1) {
    SetLimits(Chart->BottomAxis(), X0, X1);
    SetLimits(Chart->LeftAxis(), Y0, Y1);
  }
};
