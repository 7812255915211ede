// The Bezier series: one smooth curve through the screen positions of its points,
// grouped into quadratic or cubic segments, with the points' markers on top.
#pragma once

#include <vector>

#include "Series.h"

namespace BezierEnums {
Q_NAMESPACE
enum TBezierStyle : int { bsWindows, bsBezier3, bsBezier4 };
Q_ENUM_NS(TBezierStyle)
}  // namespace BezierEnums
using namespace BezierEnums;

class TBezierSeries : public TCustomSeries {
  Q_OBJECT
  Q_PROPERTY(BezierEnums::TBezierStyle BezierStyle READ BezierStyle WRITE SetBezierStyle)
  Q_CLASSINFO("default:BezierStyle", "bsWindows")
  Q_PROPERTY(bool ColorEachPoint READ ColorEachPoint WRITE SetColorEachPoint)
  Q_CLASSINFO("default:ColorEachPoint", "false")
  Q_PROPERTY(int NumBezierPoints READ NumBezierPoints WRITE SetNumBezierPoints)
  Q_CLASSINFO("default:NumBezierPoints", "32")

 public:
  // The most points the curve goes through; later points are not drawn.
  static constexpr int MaxBezierPoints = 8000;

  Q_INVOKABLE explicit TBezierSeries(TComponent* AOwner);

  void DrawVisiblePoints() override;
  // One curve: never drawn value by value with other series.
  bool SharesZOrder() const override { return false; }
  void SetSeriesColor(TColor Value) override;
  // The free colour a chart gives a new series is its line's too.
  void AddedToChart() override;
  void SetupForGallery(bool Colored) override;
  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TCustomSeriesEditor"); }

  TBezierStyle BezierStyle() const { return FBezierStyle; }
  void SetBezierStyle(TBezierStyle Value);
  int NumBezierPoints() const { return FNumBezierPoints; }
  // Below 2 raises ChartException (MsgBezierPointsInvalid) and keeps the old value.
  void SetNumBezierPoints(int Value);

 private:
  // The steps of the segment ending at position K (quadratic or cubic).
  void DrawQuadratic(int K, bool In3D);
  void DrawCubic(const TPoint& A, const TPoint& B, const TPoint& C, const TPoint& D, int K, bool In3D);
  void StepTo(double X, double Y, bool In3D);
  TBezierStyle FBezierStyle = bsWindows;
  int FNumBezierPoints = 32;
  // The points' pixels of the drawing under way (reused).
  std::vector<TPoint> FPositions;
};

void InitializeBezier();
void FinalizeBezier();
