// A shown 2D chart with three points on fixed axes, driven by real mouse events on its
// widget, for the tests of the chart tools.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <QtTest/QTest>

#include "Chart.h"
#include "Series.h"
#include "TestUtil.h"

inline QRgb QRgbOf(TColor C) { return ColorToQColor(ColorToRGB(C)).rgb() | 0xFF000000u; }

struct ToolChart : ::testing::Test {
  QWidget Window;
  TChart* Chart = nullptr;
  TPointSeries* Series = nullptr;
  int Draws = 0;

  void SetUp() override {
    Window.resize(400, 300);
    Chart = new TChart(nullptr);
    Chart->SetView3D(false);
    Chart->Legend()->SetVisible(false);
    Chart->SetParentWidget(&Window);
    Chart->SetBounds(0, 0, 400, 300);
    Chart->OnAfterDraw = [this](TObject*) { ++Draws; };
    Series = new TPointSeries(nullptr);
    Chart->AddSeries(Series);
    Series->AddXYPoint(1, 20);
    Series->AddXYPoint(5, 50);
    Series->AddXYPoint(9, 80);
    Chart->BottomAxis()->SetRange(0, 10);
    Chart->LeftAxis()->SetRange(0, 100);
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    LayOut();
  }
  void TearDown() override {
    Chart->Tools()->Clear();
    Chart->FreeAllSeries();
    delete Chart;
  }
  // Draws the chart afresh, so that the chart rectangle and scales stand; the picture.
  QImage LayOut() {
    Chart->Invalidate();
    return Shown();
  }
  // What the window shows now (the buffer when nothing asked for a drawing).
  QImage Shown() { return Chart->Widget()->grab().toImage(); }
  QWidget* W() { return Chart->Widget(); }
  // The panel's off-screen buffer as it stands.
  QImage Buffer() {
    auto* c = dynamic_cast<TJovCanvas3D*>(Chart->Canvas());
    return c && c->Buffer() ? c->Buffer()->copy() : QImage();
  }
  bool BufferClean() {
    auto* c = dynamic_cast<TJovCanvas3D*>(Chart->Canvas());
    return c && c->CleanBufferCanvas();
  }
  QPoint At(double X, double Y) {
    return QPoint(Chart->BottomAxis()->ValueToPixel(X), Chart->LeftAxis()->ValueToPixel(Y));
  }
  QPoint PointOf(int Index) { return QPoint(Series->XScreenPos(Index), Series->YScreenPos(Index)); }
  void Press(QPoint P, Qt::MouseButton B = Qt::LeftButton) { QTest::mousePress(W(), B, {}, P); }
  void Move(QPoint P) { QTest::mouseMove(W(), P); }
  void Release(QPoint P, Qt::MouseButton B = Qt::LeftButton) { QTest::mouseRelease(W(), B, {}, P); }
  void Drag(QPoint From, QPoint To, Qt::MouseButton B = Qt::LeftButton) {
    Press(From, B);
    Move(To);
    Release(To, B);
  }
};
