// The polar family: points by angle and radius inside the circle of a circled series,
// over the circle background, the spokes with their angle labels and the rings; the
// radar series spreads its points evenly, one spoke each, and draws polygons.
#pragma once

#include "Series.h"

class TCustomPolarSeries : public TCircledSeries {
  Q_OBJECT
  Q_PROPERTY(double AngleIncrement READ AngleIncrement WRITE SetAngleIncrement STORED false)
  Q_PROPERTY(double RadiusIncrement READ RadiusIncrement WRITE SetRadiusIncrement STORED false)
  Q_PROPERTY(bool CircleLabels READ CircleLabels WRITE SetCircleLabels)
  Q_CLASSINFO("default:CircleLabels", "false")
  Q_PROPERTY(TJovFont* CircleLabelsFont READ CircleLabelsFont WRITE SetCircleLabelsFont)
  Q_PROPERTY(bool CircleLabelsInside READ CircleLabelsInside WRITE SetCircleLabelsInside)
  Q_CLASSINFO("default:CircleLabelsInside", "false")
  Q_PROPERTY(bool CircleLabelsRotated READ CircleLabelsRotated WRITE SetCircleLabelsRotated)
  Q_CLASSINFO("default:CircleLabelsRotated", "false")
  Q_PROPERTY(TChartPen* CirclePen READ CirclePen WRITE SetCirclePen)
  Q_PROPERTY(bool ClockWiseLabels READ ClockWiseLabels WRITE SetClockWiseLabels)
  Q_CLASSINFO("default:ClockWiseLabels", "false")
  Q_PROPERTY(bool CloseCircle READ CloseCircle WRITE SetCloseCircle)
  Q_CLASSINFO("default:CloseCircle", "true")
  Q_PROPERTY(TSeriesPointer* Pointer READ Pointer WRITE SetPointer)
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(TChartValueList* AngleValues READ AngleValues WRITE SetAngleValues)
  Q_PROPERTY(TChartValueList* RadiusValues READ RadiusValues WRITE SetRadiusValues)

 public:
  Q_INVOKABLE explicit TCustomPolarSeries(TComponent* AOwner);
  ~TCustomPolarSeries() override;

  // ---- Virtual operations added here ----
  virtual QString GetCircleLabel(double Angle, int Index);

  QString EditorClassName() const override { return QStringLiteral("TPolarSeriesEditor"); }
  void SetParentChart(TCustomAxisPanel* Value) override;
  // "No Point", "No Line", "Filled", "Labels", "No Border", "No Circle" after the base.
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void DoAfterDrawValues() override;
  void DoBeforeDrawValues() override;
  void DrawVisiblePoints() override;
  void DrawLegendSymbol(int ValueIndex, const TRect& Rect) override;
  // Marks stand at the polar point, lifted by the callout.
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  void DrawPoint(int ValueIndex) override;
  void SetSeriesColor(TColor Value) override;
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  int Clicked(int X, int Y) override;
  bool DrawsForward() const override { return true; }
  void SetupForGallery(bool Colored) override;
  int AddSamplePoints(int NumValues) override;
  void Assign(TPersistent* Source) override;

  int AddPolar(double Angle, double Value, const QString& Text = QString(), TColor Color = clDefault) {
    return AddXYPoint(Angle, Value, Text, Color);
  }
  // The radii of a ring at Value on the radius axis; 0 when its range is empty.
  void CalcRadius(double Value, int& AXRadius, int& AYRadius) const;
  void DrawRing(double Value, int Z);
  // Fills the ring between Value2 and Value1 (Value1 the outer one) with the canvas
  // brush, as one odd-even polygon, so that every canvas can draw it. Z is not used.
  void DrawZone(double Value1, double Value2, int Z);
  // The point's screen position from its angle and radius.
  TPoint PointPosition(int ValueIndex) const;
  int XScreenPos(int ValueIndex) const { return PointPosition(ValueIndex).X; }
  int YScreenPos(int ValueIndex) const { return PointPosition(ValueIndex).Y; }
  // The angle of a point in degrees (the radar spreads them evenly).
  virtual double PointAngle(int ValueIndex) const { return XValues()->Value[size_t(ValueIndex)]; }
  // Polygon corners of the radar (0: circles).
  int Sides() const { return FSides; }
  // The first active series of this class in the chart.
  bool IsFirstOfClass() const;

  double AngleIncrement() const;
  void SetAngleIncrement(double Value);
  double RadiusIncrement() const;
  void SetRadiusIncrement(double Value);
  bool CircleLabels() const { return FCircleLabels; }
  void SetCircleLabels(bool Value) { ChangeBoolean(FCircleLabels, Value); }
  TJovFont* CircleLabelsFont() const { return FCircleLabelsFont; }
  void SetCircleLabelsFont(TJovFont* Value) { FCircleLabelsFont->Assign(Value); }
  bool CircleLabelsInside() const { return FCircleLabelsInside; }
  void SetCircleLabelsInside(bool Value) { ChangeBoolean(FCircleLabelsInside, Value); }
  bool CircleLabelsRotated() const { return FCircleLabelsRotated; }
  void SetCircleLabelsRotated(bool Value) { ChangeBoolean(FCircleLabelsRotated, Value); }
  TChartPen* CirclePen() const { return FCirclePen; }
  void SetCirclePen(TChartPen* Value) { FCirclePen->Assign(Value); }
  bool ClockWiseLabels() const { return FClockWiseLabels; }
  void SetClockWiseLabels(bool Value) { ChangeBoolean(FClockWiseLabels, Value); }
  bool CloseCircle() const { return FCloseCircle; }
  void SetCloseCircle(bool Value) { ChangeBoolean(FCloseCircle, Value); }
  TSeriesPointer* Pointer() const { return FPointer; }
  void SetPointer(TSeriesPointer* Value) { FPointer->Assign(Value); }
  TJovTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TJovTransparency Value) { ChangeInteger(FTransparency, std::clamp(Value, 0, 100)); }
  TChartValueList* AngleValues() const { return XValues(); }
  void SetAngleValues(TChartValueList* Value) { SetXValues(Value); }
  TChartValueList* RadiusValues() const { return YValues(); }
  void SetRadiusValues(TChartValueList* Value) { SetYValues(Value); }

  TOnGetPointerStyle OnGetPointerStyle;

 protected:
  // The circle or polygon of radii (A, B) at depth Z.
  void DrawCircleOrPolygon(int A, int B, int Z);
  void DrawGrid();
  void DrawRings();
  void SelectGridStyle(TChartAxis* Axis);
  void DrawRadiusScales();
  void DrawAngleLabel(int Index, double Angle);
  void DrawSector(const TPoint& P, TColor Color);
  void SelectPointPen(int ValueIndex);
  int FSides = 0;

 private:
  bool FCircleLabels = false;
  TJovFont* FCircleLabelsFont;
  bool FCircleLabelsInside = false;
  bool FCircleLabelsRotated = false;
  TChartPen* FCirclePen;
  bool FClockWiseLabels = false;
  bool FCloseCircle = true;
  TSeriesPointer* FPointer;
  TJovTransparency FTransparency = 0;
  // The drawing under way.
  bool FHasPrevious = false;
  TPoint FPrevious;
};

class TPolarSeries : public TCustomPolarSeries {
  Q_OBJECT
  Q_PROPERTY(bool Circled READ Circled WRITE SetCircled)
  Q_PROPERTY(TColor CircleBackColor READ CircleBackColor WRITE SetCircleBackColor)
  Q_PROPERTY(int RotationAngle READ RotationAngle WRITE SetRotationAngle)
 public:
  Q_INVOKABLE explicit TPolarSeries(TComponent* AOwner) : TCustomPolarSeries(AOwner) {}
};

class TRadarSeries : public TCustomPolarSeries {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRadarSeries(TComponent* AOwner) : TCustomPolarSeries(AOwner) {}
  void PrepareForDrawing() override;
  double PointAngle(int ValueIndex) const override;
  QString GetCircleLabel(double Angle, int Index) override;
  int AddSamplePoints(int NumValues) override;
  void SetupForGallery(bool Colored) override;
  int DefaultSampleCount() const override { return 5; }
};

// Follows every angle label.
extern QChar PolarDegreeSymbol;

// Shared by the series that label their circle (polar family, Smith).
// The chart rectangle less room for a line of Font above and below and "360" beside.
void ShrinkForCircleLabels(TCustomAxisPanel* Chart, TJovFont* Font);
// The circle's fill: solid in its back colour when it has one, else clear.
void SelectCircleBackBrush(const TCircledSeries* Series, TCanvas3D* Canvas);
// Moves P (on the circle, at angle M degrees from the right, counter-clockwise) to
// where a label of the canvas font starts, and gives its alignment: above the point
// in the upper half, beside it at 0 and 180, centred at 90 and 270.
int PlaceCircleLabel(TCanvas3D* Canvas, double M, bool Inside, TPoint& P);

void InitializeJovPolar();
void FinalizeJovPolar();
