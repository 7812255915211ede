// The map series: filled polygons ("shapes", such as the regions of a map), each one
// point of the series with its value Z, label and colour, filled by the palette or
// colour range of that value unless it has a colour of its own. A shape keeps its
// vertices in a small hidden series, stored with the chart as a binary property.
#pragma once

#include <vector>

#include "JovSurfa.h"

class TMapSeries;
class TJovPolygon;

// The vertices of one shape; never in a chart, and no legend entry of its own.
class TPolygonSeries : public TChartSeries {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPolygonSeries(TComponent* AOwner);

  TJovPolygon* Polygon() const { return FPolygon; }
  void SetActive(bool Value) override;
  void NotifyDependents(int Kind, int ValueIndex) override;
  void SetSeriesColor(TColor Value) override;
  void SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) override;
  void DrawLegendSymbol(int ValueIndex, const TRect& Rect) override;
  void FillSampleValues(int NumValues = 0) override { Q_UNUSED(NumValues) }

 private:
  friend class TJovPolygon;
  TJovPolygon* FPolygon = nullptr;
};

// One shape of a map: point Index() of the map series.
class TJovPolygon : public TCollectionItem {
  Q_OBJECT
  Q_PROPERTY(TChartBrush* Brush READ Brush WRITE SetBrush)
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(TJovGradient* Gradient READ Gradient WRITE SetGradient)
  Q_PROPERTY(bool ParentBrush READ ParentBrush WRITE SetParentBrush)
  Q_CLASSINFO("default:ParentBrush", "true")
  Q_PROPERTY(bool ParentPen READ ParentPen WRITE SetParentPen)
  Q_CLASSINFO("default:ParentPen", "true")
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(double Z READ Z WRITE SetZ)
  Q_CLASSINFO("default:Z", "0")

 public:
  // Adds the shape's point (0, 0) to the map, so that shape i is point i.
  Q_INVOKABLE explicit TJovPolygon(TCollection* Collection);
  ~TJovPolygon() override;
  // The other shape's value, label, own colour, formats and vertices.
  void Assign(TPersistent* Source) override;

  void AddPoint(double X, double Y);
  TPolygonSeries* Points() const { return FPoints; }
  TMapSeries* ParentSeries() const;
  // The vertices through the map's horizontal and vertical axes.
  void GetScreenPoints(std::vector<TPoint>& Points) const;
  // The bounding rectangle of the screen points, right and bottom one past the largest
  // (empty without vertices).
  TRect Bounds() const;

  double Z() const;
  void SetZ(double Value);
  QString Text() const;
  void SetText(const QString& Value);
  // The map's colour of the shape's point; setting it gives the point a colour of its own.
  TColor Color() const;
  void SetColor(TColor Value);
  TChartPen* Pen() const { return FPoints->Pen(); }
  void SetPen(TChartPen* Value) { FPoints->Pen()->Assign(Value); }
  TChartBrush* Brush() const { return FPoints->Brush(); }
  void SetBrush(TChartBrush* Value) { FPoints->Brush()->Assign(Value); }
  TJovGradient* Gradient() const { return FGradient; }
  void SetGradient(TJovGradient* Value) { FGradient->Assign(Value); }
  bool ParentPen() const { return FParentPen; }
  void SetParentPen(bool Value);
  bool ParentBrush() const { return FParentBrush; }
  void SetParentBrush(bool Value);

  // Only a colour of the shape's own is stored: the others follow the value.
  Q_INVOKABLE bool IsColorStored() const;

 protected:
  // "Vertices": the count, then X and Y of each vertex as 8-byte reals.
  void DefineProperties(TFiler* Filer) override;

 private:
  void ReadVertices(TStream* Stream);
  void WriteVertices(TStream* Stream);
  void Changed();
  TPolygonSeries* FPoints;
  TJovGradient* FGradient;
  bool FParentPen = true;
  bool FParentBrush = true;
};

class TJovPolygonList : public TOwnedCollection {
  Q_OBJECT
 public:
  explicit TJovPolygonList(TMapSeries* AOwner);
  TJovPolygon* Add();
  TJovPolygon* Polygon(int Index) const { return static_cast<TJovPolygon*>(Items(Index)); }
  TMapSeries* Map() const { return FMap; }

 private:
  TMapSeries* FMap;
};

class TMapSeries : public TCustom3DPaletteSeries {
  Q_OBJECT
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(TJovPolygonList* Shapes READ Shapes WRITE SetShapes)

 public:
  Q_INVOKABLE explicit TMapSeries(TComponent* AOwner);
  ~TMapSeries() override;

  QString EditorClassName() const override { return QStringLiteral("TMapSeriesEditor"); }
  void GetHorizMargins(int& LeftMargin, int& RightMargin) override;
  void GetVertMargins(int& TopMargin, int& BottomMargin) override;
  // "Colors" after the palette styles.
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  void DrawPoint(int ValueIndex) override;
  void Clear() override;
  void Delete(int ValueIndex) override;
  void DeleteRange(int Start, int Quantity) override;
  double XMaximum() override;
  double XMinimum() override;
  double YMaximum() override;
  double YMinimum() override;
  int Clicked(int X, int Y) override;
  void ExchangePoints(int Index1, int Index2) override;
  void SetupForGallery(bool Colored) override;
  // Twelve sample shapes, whatever the number asked.
  int AddSamplePoints(int NumValues) override;
  void SetGallery3D(bool Is3D) override;
  void Assign(TPersistent* Source) override;

  TJovPolygonList* Shapes() const { return FShapes; }
  void SetShapes(TJovPolygonList* Value);
  Q_INVOKABLE bool IsShapesStored() const { return !DontStoreData && FShapes->Count() > 0; }

 protected:
  // The points are the shapes, stored with them: no point block of their own.
  void DefineProperties(TFiler* Filer) override;

 private:
  friend class TJovPolygon;
  // Frees the shapes from Start on without touching the points.
  void FreeShapes(int Start, int Quantity);
  TJovPolygonList* FShapes;
  // Set while the map itself frees shapes: a freed shape then leaves its point alone.
  int FFreeingShapes = 0;
  // Screen points of the shape at hand, kept so that drawing allocates once.
  std::vector<TPoint> FScreenPoints;
  std::vector<TPoint> FProjected;
};

void InitializeJovMapSeries();
void FinalizeJovMapSeries();
