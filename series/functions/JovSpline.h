// Uniform cubic B-spline curves through a list of points, optionally interpolating
// them and with optional corner points, and the smoothing function that replaces a
// source series by such a curve.
#pragma once

#include <vector>

#include "JoEngine.h"

struct TBSplinePoint {
  double X = 0;
  double Y = 0;
};

// Points are numbered from 1; the first and the last never count as corners.
class TBSpline {
 public:
  TBSpline() { Clear(); }
  void AddPoint(double X, double Y);
  void SetKnuckle(int Index, bool Value);
  bool GetKnuckle(int Index) const;
  int NumPoints() const { return int(FPoints.size()); }
  bool Interpolated() const { return FInterpolated; }
  void SetInterpolated(bool Value);
  // The segments a caller samples; at most MaxFragments.
  int Fragments() const { return FFragments; }
  void SetFragments(int Value);
  // The curve at T (0 the start, 1 the end); (0, 0) with fewer than 2 points.
  TBSplinePoint Value(double T);
  void Clear();

  static constexpr int MaxFragments = 600;
  // Interpolation solves for at most this many vertices; beyond, the curve only
  // approximates its points.
  static constexpr int MaxInterpolatedVertices = 249;

 private:
  void Build();
  void Interpolate();

  std::vector<TBSplinePoint> FPoints;
  std::vector<bool> FKnuckles;
  bool FInterpolated = false;
  int FFragments = 100;
  // V[0] and V[NV+1] are the phantom ends, V[1..NV] the vertices.
  std::vector<TBSplinePoint> FVertices;
  int FVertexCount = 0;
  bool FBuilt = false;
};

class TSmoothingFunction : public TJovFunction {
  Q_OBJECT
  Q_CLASSINFO("default:Period", "1")
  Q_PROPERTY(int Factor READ Factor WRITE SetFactor)
  Q_CLASSINFO("default:Factor", "4")
  Q_PROPERTY(bool Interpolate READ Interpolate WRITE SetInterpolate)
  Q_CLASSINFO("default:Interpolate", "true")
 public:
  Q_INVOKABLE explicit TSmoothingFunction(TComponent* AOwner);
  QString GetEditorClassName() const override { return QStringLiteral("TSmoothFuncEditor"); }
  void CalculateFromSource(TChartSeries* Source) override;
  int Factor() const { return FFactor; }
  // Stores at least 1.
  void SetFactor(int Value);
  bool Interpolate() const { return FInterpolate; }
  void SetInterpolate(bool Value);
  void Assign(TPersistent* Source) override;
  Q_INVOKABLE bool IsPeriodStored() const { return Period() != 1; }

 private:
  int FFactor = 4;
  bool FInterpolate = true;
};

void InitializeJovSpline();
void FinalizeJovSpline();
