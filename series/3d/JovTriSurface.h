// The triangle surface: scattered points triangulated in their X-Z plane (taken in
// order of distance from the closest pair, improved by max-min angle swaps) and each
// triangle drawn in 3D at the points' heights, coloured by the palette.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "JovSurfa.h"

PLOTVANE_EXCEPTION(ETriSurfaceException, ChartException)

struct TTriSurfaceHullEdge {
  int From;
  int To;
  int Triangle;  // the triangle on the edge's inner side
};

class TCustomTriSurfaceSeries : public TCustom3DPaletteSeries {
  Q_OBJECT
  Q_PROPERTY(TChartHiddenPen* Border READ Border WRITE SetBorder)

 public:
  Q_INVOKABLE explicit TCustomTriSurfaceSeries(TComponent* AOwner);

  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TTriSurfaceSeriesEditor"); }
  // "Wireframe", "No Line", "Border" after "Color Range".
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  // Triangulates before drawing; a fault of the data is reported once per change of
  // the data and leaves nothing to draw, so that the rest of the chart still draws.
  void DoBeforeDrawValues() override;
  void DrawVisiblePoints() override;
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  void Clear() override;
  // Drawn as a whole, never value by value with the series of its depth slot.
  bool SharesZOrder() const override { return false; }
  int DefaultSampleCount() const override { return 15; }
  int AddSamplePoints(int NumValues) override;

  // Builds the triangles and the hull from the points' X and Z; raises
  // ETriSurfaceException for fewer than 4 points, coincident or collinear points.
  void Triangulate();
  int NumTriangles() const { return int(FTriangles.size()); }
  const std::array<int, 3>& Triangle(int Index) const { return FTriangles[size_t(Index)]; }
  int NumHullEdges() const { return int(FHull.size()); }
  const TTriSurfaceHullEdge& HullEdge(int Index) const { return FHull[size_t(Index)]; }
  bool TrianglesValid() const { return FValid; }

  TChartHiddenPen* Border() const { return FBorder; }
  void SetBorder(TChartHiddenPen* Value) { FBorder->Assign(Value); }
  bool HideTriangles() const { return FHideTriangles; }
  void SetHideTriangles(bool Value) { ChangeBoolean(FHideTriangles, Value); }
  bool CacheTriangles() const { return FCacheTriangles; }
  void SetCacheTriangles(bool Value) { FCacheTriangles = Value; }

 private:
  void ClearTriangles();
  uint64_t DataKey() const;
  TChartHiddenPen* FBorder;
  bool FHideTriangles = true;
  bool FCacheTriangles = false;
  bool FValid = false;
  std::vector<std::array<int, 3>> FTriangles;
  std::vector<TTriSurfaceHullEdge> FHull;
  // The data whose fault was last reported, so that a repaint does not report it again.
  bool FFaultReported = false;
  uint64_t FFaultKey = 0;
  uint64_t FDataKey = 0;  // the data of the triangles held
};

class TTriSurfaceSeries : public TCustomTriSurfaceSeries {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTriSurfaceSeries(TComponent* AOwner) : TCustomTriSurfaceSeries(AOwner) {}
};

// The pair of points nearest to each other in X-Z (the first pair, by first and then
// second index, among equally near ones) into A < B, and their squared distance; 0 as
// soon as two points coincide. O(n log n).
double TriSurfaceClosestPair(const std::vector<double>& X, const std::vector<double>& Z, int& A, int& B);

void InitializeJovTriSurface();
void FinalizeJovTriSurface();
