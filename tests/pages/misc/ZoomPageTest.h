// The fixture of the zoom and scroll pages: mouse drags and wheel turns on the page's
// chart, and the value an axis shows at a pixel worked out from its scale and extent.
#pragma once

#include <QApplication>
#include <QWheelEvent>

#include "MiscPageTest.h"

class ZoomPageTest : public MiscPageTest {
 protected:
  QWidget* ChartWidget() const { return Page->Chart1->Widget(); }
  void Drag(Qt::MouseButton Button, QPoint From, QPoint To) {
    QTest::mousePress(ChartWidget(), Button, {}, From);
    QTest::mouseMove(ChartWidget(), (From + To) / 2);
    QTest::mouseMove(ChartWidget(), To);
    QTest::mouseRelease(ChartWidget(), Button, {}, To);
  }
  static void Wheel(QWidget* W, int Delta) {
    const QPointF at(W->width() / 2, W->height() / 2);
    QWheelEvent e(at, W->mapToGlobal(at), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(W, &e);
  }
  // A point of the chart rectangle, Dx and Dy pixels in from its top left corner.
  QPoint Inside(int Dx, int Dy) const {
    const TRect& r = Page->Chart1->ChartRect();
    return QPoint(r.Left + Dx, r.Top + Dy);
  }
  // The axis' value at Pixel: its range spread evenly over its pixels, upwards on a
  // vertical axis.
  static double ValueAt(const TChartAxis* Axis, int Pixel) {
    const double along = double(Pixel - Axis->StartPixel) / double(Axis->EndPixel - Axis->StartPixel);
    const double range = Axis->WorkMaximum - Axis->WorkMinimum;
    return Axis->Horizontal() ? Axis->WorkMinimum + along * range : Axis->WorkMaximum - along * range;
  }
  struct TRange {
    double Min, Max;
  };
  static TRange RangeOf(const TChartAxis* Axis) { return {Axis->Minimum(), Axis->Maximum()}; }
  // Half a pixel of the axis, in its units.
  static double HalfPixel(const TChartAxis* Axis) {
    return 0.5 * (Axis->WorkMaximum - Axis->WorkMinimum) / std::abs(Axis->EndPixel - Axis->StartPixel);
  }
};
