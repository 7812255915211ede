// The series with X, Y and Z values: the 3D base, the palette colouring by Y, the grid
// base that indexes an X-by-Z grid whatever the order of its points, and the grid
// family drawn from it: surface, water fall, colour grid and contour.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Series.h"

// Gives a chart series a Z list beside its X and Y lists and builds the drawing in layers: one
// class holds the list, the next turns Y into a colour, and the grid class finds points by node
// through a flat index. Surface, colour grid, contour and tower share that index, while the vector
// series stops at the colouring layer and adds three lists for end points. Overridden virtuals
// such as PrepareForDrawing, DrawVisiblePoints and Clicked are the way in. Inline setters for
// pens, brushes and lists call Assign on the held object, so pointers handed out earlier still
// refer to it.
class TCustom3DSeries : public TChartSeries {
  Q_OBJECT
  Q_PROPERTY(TChartValueList* ZValues READ ZValues WRITE SetZValues)
  Q_PROPERTY(int TimesZOrder READ TimesZOrder WRITE SetTimesZOrder)
  Q_CLASSINFO("default:TimesZOrder", "3")

 public:
  Q_INVOKABLE explicit TCustom3DSeries(TComponent* AOwner);

  int AddXYZ(double X, double Y, double Z);
  virtual int AddXYZColor(double X, double Y, double Z, const QString& Text, TColor Color);
  // Values[i][j] becomes the point (i, Values[i][j], j).
  void AddArray3D(const std::vector<std::vector<double>>& Values);
  using TChartSeries::AddArray;

  void AssignZOrder() override;
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  void SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) override;
  // Looks only at the Z list. A class whose shapes reach beyond their points overrides this pair,
  // as the tower does by adding half a unit at each end.
  double ZMaximum() override { return FZValues->MaxValue(); }
  double ZMinimum() override { return FZValues->MinValue(); }
  bool AcceptsValuesOf(TChartSeries* Source) const override;
  void Assign(TPersistent* Source) override;
  // The depth pixel of a point's Z.
  int CalcZPos(int ValueIndex) const;

  TChartValueList* ZValues() const { return FZValues; }
  void SetZValues(TChartValueList* Value) { FZValues->Assign(Value); }
  int TimesZOrder() const { return FTimesZOrder; }
  void SetTimesZOrder(int Value) { ChangeInteger(FTimesZOrder, Value); }

 protected:
  int ZValueToScreen(double Z) const;
  // Runs Add inside one batch of points, closed also when Add fails.
  template <class F>
  void InBatch(F&& Add) {
    // Stands outside the try, so when BeginBatch itself throws, EndBatch is not called for a batch
    // that never opened.
    BeginBatch();
    try {
      Add();
    } catch (...) {
      // The batch is closed before the exception travels on; without this a failed Add would leave
      // it open for later calls. The normal path closes it after the try block, so an exception
      // from that EndBatch cannot lead to a second one.
      EndBatch();
      throw;
    }
    EndBatch();
  }

 private:
  // Has no initialiser, and the accessors above use it without a null check, so the constructor
  // must set it before any of them can run.
  TChartValueList* FZValues;
  // Same number as the "default:TimesZOrder" string. The two are separate texts that the compiler
  // does not compare, so change them together; the other properties with a default string follow
  // the same pattern.
  int FTimesZOrder = 3;
};

namespace JovSurfaEnums {
// Gives the namespace a meta-object, which Q_ENUM_NS needs. Property declarations spell the type
// with its namespace because moc works on the written name, while C++ code can use the short name
// through the using directive below.
Q_NAMESPACE
enum TJovPaletteStyle : int { psPale, psStrong, psGrayScale };
Q_ENUM_NS(TJovPaletteStyle)
}  // namespace JovSurfaEnums
using namespace JovSurfaEnums;

// UpToValue has no initialiser, so an entry declared without braces starts with an indeterminate
// number. Fill both fields when creating one.
struct TCustom3DPalette {
  double UpToValue;
  TColor Color;
};

using TChartSurfaceGetColor = std::function<void(TChartSeries* Sender, int ValueIndex, TColor& Color)>;

// Two independent switches choose the colouring: a blend between the start, middle and end
// colours, or a stepped palette. Nothing in the field types stops both from being on or off at
// once, so code that reads them has to cope with all four cases. The private integer arrays and
// the Y limits are values worked out beforehand for the blend.
class TCustom3DPaletteSeries : public TCustom3DSeries {
  Q_OBJECT
  Q_PROPERTY(bool UseColorRange READ UseColorRange WRITE SetUseColorRange)
  Q_CLASSINFO("default:UseColorRange", "true")
  Q_PROPERTY(bool UsePalette READ UsePalette WRITE SetUsePalette)
  Q_CLASSINFO("default:UsePalette", "false")
  Q_PROPERTY(TColor StartColor READ StartColor WRITE SetStartColor)
  Q_CLASSINFO("default:StartColor", "clNavy")
  Q_PROPERTY(TColor MidColor READ MidColor WRITE SetMidColor)
  Q_CLASSINFO("default:MidColor", "clNone")
  Q_PROPERTY(TColor EndColor READ EndColor WRITE SetEndColor)
  Q_CLASSINFO("default:EndColor", "clWhite")
  Q_PROPERTY(int PaletteSteps READ PaletteSteps WRITE SetPaletteSteps)
  Q_CLASSINFO("default:PaletteSteps", "32")
  Q_PROPERTY(JovSurfaEnums::TJovPaletteStyle PaletteStyle READ PaletteStyle WRITE SetPaletteStyle)
  Q_CLASSINFO("default:PaletteStyle", "psPale")
  Q_PROPERTY(double PaletteMin READ PaletteMin WRITE SetPaletteMin)
  Q_CLASSINFO("default:PaletteMin", "0")
  Q_PROPERTY(double PaletteStep READ PaletteStep WRITE SetPaletteStep)
  Q_CLASSINFO("default:PaletteStep", "0")
  Q_PROPERTY(bool UsePaletteMin READ UsePaletteMin WRITE SetUsePaletteMin)
  Q_CLASSINFO("default:UsePaletteMin", "false")
  Q_PROPERTY(int LegendEvery READ LegendEvery WRITE SetLegendEvery)
  Q_CLASSINFO("default:LegendEvery", "1")

 public:
  Q_INVOKABLE explicit TCustom3DPaletteSeries(TComponent* AOwner);

  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TGrid3DSeriesEditor"); }
  void PrepareForDrawing() override;
  // "Color Range" after the inherited styles.
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  // Virtual, whereas ListSubGalleryStyles is static and merely hidden by each derived class. A
  // call by class name therefore lists that class's styles, whatever the real type of a series at
  // hand, while this call follows the object.
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  void DrawLegendSymbol(int ValueIndex, const TRect& Rect) override;
  TColor GetValueColor(int ValueIndex) const override;
  void Clear() override;
  int LegendItemCount() const override;
  TColor LegendItemColor(int LegendIndex) const override;
  QString LegendItemText(int LegendIndex, TLegendTextStyle Style) override;
  void SetupForGallery(bool Colored) override;
  void SetGallery3D(bool Is3D) override;

  int AddPalette(double Value, TColor Color);
  // Empties the entries and nothing more: the switches, colours and step settings stay as they
  // are, and no redraw is requested from here.
  void ClearPalette() { FPalette.clear(); }
  void CreateDefaultPalette(int NumSteps);
  void CreateRangePalette();
  TColor GetValueColorValue(double Value) const;
  TColor RangePercentColor(double Fraction) const;
  TColor PaletteColor(double Value) const;
  // A reference to the live vector, not a copy. ClearPalette invalidates references and iterators
  // to its entries, so do not hold them across a change of the palette.
  const std::vector<TCustom3DPalette>& Palette() const { return FPalette; }

  bool UseColorRange() const { return FUseColorRange; }
  void SetUseColorRange(bool Value);
  bool UsePalette() const { return FUsePalette; }
  void SetUsePalette(bool Value);
  TColor StartColor() const { return FStartColor; }
  void SetStartColor(TColor Value);
  TColor MidColor() const { return FMidColor; }
  void SetMidColor(TColor Value);
  TColor EndColor() const { return FEndColor; }
  void SetEndColor(TColor Value);
  int PaletteSteps() const { return FPaletteSteps; }
  void SetPaletteSteps(int Value);
  TJovPaletteStyle PaletteStyle() const { return FPaletteStyle; }
  void SetPaletteStyle(TJovPaletteStyle Value);
  double PaletteMin() const { return FPaletteMin; }
  void SetPaletteMin(double Value);
  double PaletteStep() const { return FPaletteStep; }
  void SetPaletteStep(double Value);
  bool UsePaletteMin() const { return FUsePaletteMin; }
  void SetUsePaletteMin(bool Value);
  int LegendEvery() const { return FLegendEvery; }
  void SetLegendEvery(int Value) { ChangeInteger(FLegendEvery, Value); }

  // Empty until a handler is assigned, and calling an empty std::function throws, so test it
  // first. Color is passed by reference, which lets the handler replace the colour it receives.
  TChartSurfaceGetColor OnGetColor;

 protected:
  // The palette entry a legend item stands for; -1 beyond the items.
  int LegendPaletteIndex(int LegendIndex) const;
  // Needs at least one point and at least one of the two colourings. With no points it is false
  // even though UseColorRange starts as true.
  bool PaletteLegend() const { return Count() > 0 && (FUseColorRange || FUsePalette); }

 private:
  void CalcColorRangeDeltas();
  std::vector<TCustom3DPalette> FPalette;
  bool FUseColorRange = true;
  bool FUsePalette = false;
  // The number form of clNavy from the default string. TColor keeps blue in the high byte, so
  // 0x800000 is blue 128 with no green or red.
  TColor FStartColor = TColor(0x800000);
  // clNone means there is no middle colour, and the blend then runs straight from start to end.
  TColor FMidColor = clNone;
  TColor FEndColor = TColor(0xFFFFFF);
  int FPaletteSteps = 32;
  TJovPaletteStyle FPaletteStyle = psPale;
  double FPaletteMin = 0;
  double FPaletteStep = 0;
  bool FUsePaletteMin = false;
  int FLegendEvery = 1;
  // These arrays hold one integer per colour component and are derived from the three colours, so
  // they are out of date once a colour changes until they are worked out again.
  int FEnd[3] = {};
  int FMid[3] = {};
  // Signed on purpose, since a difference can be negative. With the default navy and white, red
  // and green give 0 - 255 = -255 and blue gives 128 - 255 = -127.
  int FRange[3] = {};     // Start - End, or Start - Mid with a middle colour
  int FMidRange[3] = {};  // Mid - End
  // Stored as a reciprocal so that placing a value in the range takes a multiplication. For Y from
  // 20 to 70 it is 1 / 50 = 0.02, so 45 lies at (45 - 20) * 0.02 = 0.5. When all Y are equal the 0
  // avoids a division by zero and puts every value at fraction 0.
  double FIRange = 0;     // 1 / (Ymax - Ymin), 0 for an empty range
  double FYMin = 0, FYMax = 0;
};

using TChartSurfaceGetY = std::function<double(TChartSeries* Sender, int X, int Z)>;

// Points may arrive in any order, so drawing code asks GridIndex for the point at a node rather
// than working out its position in the lists. The index describes the points as they were when it
// was filled; after points are added, removed or moved it has to be filled again before it is
// read.
class TCustom3DGridSeries : public TCustom3DPaletteSeries {
  Q_OBJECT
  Q_PROPERTY(int NumXValues READ NumXValues WRITE SetNumXValues)
  Q_CLASSINFO("default:NumXValues", "10")
  Q_PROPERTY(int NumZValues READ NumZValues WRITE SetNumZValues)
  Q_CLASSINFO("default:NumZValues", "10")
  Q_PROPERTY(bool IrregularGrid READ IrregularGrid WRITE SetIrregularGrid)
  Q_CLASSINFO("default:IrregularGrid", "false")

 public:
  Q_INVOKABLE explicit TCustom3DGridSeries(TComponent* AOwner);

  virtual void CreateValues(int NumX, int NumZ);
  virtual double GetGridYValue(int X, int Z);

  void Clear() override;
  void FillFromSeries(TChartSeries* Source) override;
  void Assign(TPersistent* Source) override;
  void PrepareForDrawing() override;
  // Counts the nodes along X, not the points of the grid: it is 10 by default, although a 10 by 10
  // grid has 100 points.
  int DefaultSampleCount() const override { return FNumXValues; }
  bool AcceptsDataSource(TComponent* Source) const override;
  int AddSamplePoints(int NumValues) override;
  // A grid draws as a whole, so it never joins the value-by-value drawing of series
  // that share its depth slot (it would draw nothing there).
  bool SharesZOrder() const override { return false; }

  void InitGridIndex(int NX, int NZ);
  void FillGridIndex();
  // The point at node (X, Z) (1-based); -1 for an empty node or one outside the index.
  int GridIndex(int X, int Z) const {
    // Nodes count from 1, yet row and column 0 have slots too, so the stride is FIndexNZ + 1. With
    // FIndexNZ = 10, node (2, 3) is slot 2 * 11 + 3 = 25. The casts make the product size_t, so a
    // large grid cannot overflow int. Before the index is set up both limits are -1, no X or Z
    // passes the test, and the answer is -1 without touching the vector.
    return X >= 0 && X <= FIndexNX && Z >= 0 && Z <= FIndexNZ ? FGridIndex[size_t(X) * size_t(FIndexNZ + 1) + size_t(Z)]
                                                               : -1;
  }
  bool GetCellCorners(int X, int Z);
  void SetCellValue(int X, int Z, double Y);
  bool CanCreateValues() const;
  // Goes through the virtual CreateValues, so a derived class that overrides it also controls the
  // re-creation.
  void ReCreateValues() { CreateValues(FNumXValues, FNumZValues); }
  // Ascending distinct X and Z values of an irregular grid (empty for a regular one).
  const std::vector<double>& DistinctX() const { return FDistinctX; }
  // Like DistinctX, this returns the live vector, so its contents change when the grid is indexed
  // anew. Copy it if it must outlast that.
  const std::vector<double>& DistinctZ() const { return FDistinctZ; }

  int NumXValues() const { return FNumXValues; }
  void SetNumXValues(int Value);
  int NumZValues() const { return FNumZValues; }
  void SetNumZValues(int Value);
  bool IrregularGrid() const { return FIrregularGrid; }
  void SetIrregularGrid(bool Value) { ChangeBoolean(FIrregularGrid, Value); }

  // A regular grid whose span would need more nodes than this (and more than four per
  // point) is indexed by the distinct steps present instead.
  static constexpr double MaxSpanNodes = 4.0 * 1024 * 1024;

  // Supplies Y for a pair of whole X and Z numbers. As with OnGetColor, check that it is set
  // before calling it.
  TChartSurfaceGetY OnGetYValue;

  // The corners of the last cell examined.
  int P0 = -1, P1 = -1, P2 = -1, P3 = -1;
  int XStep = 1, ZStep = 1;

 protected:
  // CreateValues with the sample switch on.
  void CreateSampleValues(int NumX, int NumZ);
  bool FSampling = false;
  // Protected, so a derived class can write the two sizes directly. Doing so skips whatever
  // SetNumXValues and SetNumZValues do besides storing the number.
  int FNumXValues = 10;
  int FNumZValues = 10;

 private:
  // Needs (FIndexNX + 1) * (FIndexNZ + 1) entries, 121 for a 10 by 10 grid. GridIndex checks its
  // arguments against the two limits and never against the vector's size, so vector and limits
  // must change together. An empty node holds -1.
  std::vector<int> FGridIndex;
  int FIndexNX = -1, FIndexNZ = -1;
  bool FIrregularGrid = false;
  std::vector<double> FDistinctX, FDistinctZ;
};

// Also carries the state of the water fall, with its flag, its pen and their accessors, but
// declares no Q_PROPERTY for them. Code can set them on a plain surface, while the property system
// sees them only on TWaterFallSeries.
class TSurfaceSeries : public TCustom3DGridSeries {
  Q_OBJECT
  Q_PROPERTY(bool WireFrame READ WireFrame WRITE SetWireFrame)
  Q_CLASSINFO("default:WireFrame", "false")
  Q_PROPERTY(bool DotFrame READ DotFrame WRITE SetDotFrame)
  Q_CLASSINFO("default:DotFrame", "false")
  Q_PROPERTY(bool SmoothPalette READ SmoothPalette WRITE SetSmoothPalette)
  Q_CLASSINFO("default:SmoothPalette", "false")
  Q_PROPERTY(TChartBrush* SideBrush READ SideBrush WRITE SetSideBrush)
  Q_PROPERTY(TChartHiddenPen* SideLines READ SideLines WRITE SetSideLines)
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")

 public:
  Q_INVOKABLE explicit TSurfaceSeries(TComponent* AOwner);

  virtual void DrawSurfaceCell(int X, int Z);
  QString EditorClassName() const override { return QStringLiteral("TSurfaceSeriesEditor"); }
  void SetupForGallery(bool Colored) override;
  int Clicked(int X, int Y) override;
  void DrawVisiblePoints() override;
  // "Wireframe", "Dot Frame", "Sides", "No Border" after "Color Range".
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  void Assign(TPersistent* Source) override;

  bool WireFrame() const { return FWireFrame; }
  void SetWireFrame(bool Value);
  bool DotFrame() const { return FDotFrame; }
  void SetDotFrame(bool Value);
  bool SmoothPalette() const { return FSmoothPalette; }
  void SetSmoothPalette(bool Value) { ChangeBoolean(FSmoothPalette, Value); }
  TChartBrush* SideBrush() const { return FSideBrush; }
  void SetSideBrush(TChartBrush* Value) { FSideBrush->Assign(Value); }
  TChartHiddenPen* SideLines() const { return FSideLines; }
  void SetSideLines(TChartHiddenPen* Value) { FSideLines->Assign(Value); }
  // The Q_PROPERTY declares this as int, so TJovTransparency must convert to and from int for the
  // generated property code to compile.
  TJovTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TJovTransparency Value) { ChangeInteger(FTransparency, Value); }
  bool WaterFall() const { return FWaterFall; }
  void SetWaterFall(bool Value) { ChangeBoolean(FWaterFall, Value); }
  TChartPen* WaterLines() const { return FWaterLines; }
  void SetWaterLines(TChartPen* Value) { FWaterLines->Assign(Value); }

 protected:
  // Starts as false here, while TWaterFallSeries declares true as its default. Being protected,
  // the field can be set by that class directly, without going through ChangeBoolean.
  bool FWaterFall = false;

 private:
  void DrawSides(bool FirstPass);
  void DrawSideRow(bool AlongX, int Fixed, int Count);
  // Passes the index straight on. GridIndex returns -1 for an empty node, so a caller has to rule
  // that out before asking for a depth.
  int NodeDepth(int Point) const { return CalcZPos(Point); }
  bool FWireFrame = false;
  bool FDotFrame = false;
  bool FSmoothPalette = false;
  TChartBrush* FSideBrush;
  TChartHiddenPen* FSideLines;
  TChartPen* FWaterLines;
  TJovTransparency FTransparency = 0;
  bool FSameBrush = false;
};

// Adds no fields: it publishes the water fall members inherited from TSurfaceSeries and changes
// the editor and gallery parts. The cell drawing is the surface's own, so a change there affects
// both series.
class TWaterFallSeries : public TSurfaceSeries {
  Q_OBJECT
  Q_PROPERTY(bool WaterFall READ WaterFall WRITE SetWaterFall)
  Q_CLASSINFO("default:WaterFall", "true")
  Q_PROPERTY(TChartPen* WaterLines READ WaterLines WRITE SetWaterLines)

 public:
  Q_INVOKABLE explicit TWaterFallSeries(TComponent* AOwner);
  QString EditorClassName() const override { return QStringLiteral("TWaterFallEditor"); }
  // "No Lines" after the surface's styles.
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  void SetGallery3D(bool Is3D) override;
};

// Lays the grid out flat, with X across and Z on the vertical axis, and leaves Y to be shown by
// colour alone. That is why its Y limits are those of Z.
class TColorGridSeries : public TCustom3DGridSeries {
  Q_OBJECT
  Q_PROPERTY(bool CenteredPoints READ CenteredPoints WRITE SetCenteredPoints)
  Q_CLASSINFO("default:CenteredPoints", "false")

 public:
  Q_INVOKABLE explicit TColorGridSeries(TComponent* AOwner);
  ~TColorGridSeries() override;

  QString EditorClassName() const override { return QStringLiteral("TColorGridEditor"); }
  // "No Grid" after "Color Range".
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void DrawVisiblePoints() override;
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  double XMaximum() override;
  double XMinimum() override;
  // The vertical axis has to span Z here. ZMaximum is virtual and overridden in this class, so the
  // axis gets the adjusted limit and not the plain maximum of the list. For points with Z from 1
  // to 10 the axis covers that range, whatever their Y values are.
  double YMaximum() override { return ZMaximum(); }
  double YMinimum() override { return ZMinimum(); }
  double ZMaximum() override;
  double ZMinimum() override;
  int Clicked(int X, int Y) override;
  void SetupForGallery(bool Colored) override;
  void SetGallery3D(bool Is3D) override;

  // Loads a picture as data: a point per pixel, its colour as value and colour.
  void SetBitmap(TBitmap* Value);
  // Returns the pointer the series itself goes on using, not a copy, so changes made to the bitmap
  // are seen by the series as well.
  TBitmap* CellBitmap() const { return FBitmap; }

  bool CenteredPoints() const { return FCenteredPoints; }
  void SetCenteredPoints(bool Value) { ChangeBoolean(FCenteredPoints, Value); }

 private:
  // Takes the list as an argument so that X and Z limits can follow the same rule.
  double AxisMin(TChartValueList* List) const;
  double AxisMax(TChartValueList* List) const;
  bool FCenteredPoints = false;
  TBitmap* FBitmap;
};

// ---- Contour ----

class TContourSeries;
class TContourTracer;

// Holds no Y, because all points of a contour line share the height of its level.
struct TContourPoint {
  double X, Z;
};
using TLevelSegment = std::vector<TContourPoint>;
using TLevelSegments = std::vector<TLevelSegment>;

// One height with its colour, an optional pen of its own, and the polylines traced for it. A null
// FPen means that the default pen is in use, so the pointer doubles as the record of whether the
// pen was customised.
class TContourLevel : public TCollectionItem {
  Q_OBJECT
  Q_PROPERTY(double UpToValue READ UpToValue WRITE SetUpToValue)
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)

 public:
  Q_INVOKABLE explicit TContourLevel(TCollection* Collection = nullptr);
  ~TContourLevel() override;

  void Assign(TPersistent* Source) override;
  double UpToValue() const { return FUpToValue; }
  void SetUpToValue(double Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  // Created on first read.
  TChartPen* Pen();
  void SetPen(TChartPen* Value);
  // Asks without creating anything. Pen() makes the object on first read, so merely reading that
  // property turns this to false and IsPenStored to true. Code that walks the properties should
  // ask IsPenStored first, and code that only wants to look should use OwnPen, which may return
  // null.
  bool UsesDefaultPen() const { return FPen == nullptr; }
  Q_INVOKABLE bool IsPenStored() const { return FPen != nullptr; }
  TChartPen* OwnPen() const { return FPen; }

  int SegmentCount() const { return int(Segments.size()); }
  std::vector<TPoint> SegmentPoints(int Segment) const;
  bool SegmentClicked(int X, int Y, int& PointIndex, int Segment) const;
  // The two indexes are results handed back by reference; use them only when the call returns
  // true.
  bool Clicked(int X, int Y, int& SegmentIndex, int& PointIndex) const;
  TContourSeries* Series() const;

  // Outcome of the latest tracing, and empty in a new level. Until TraceLevels has run,
  // SegmentCount is 0 and there is no line to hit.
  TLevelSegments Segments;

 private:
  void ManualChange();
  double FUpToValue = 0;
  TColor FColor = clBlack;
  TChartPen* FPen = nullptr;
};

class TContourLevels : public TOwnedCollection {
  Q_OBJECT
 public:
  explicit TContourLevels(TContourSeries* Series);
  // Hides the base version to return the derived type. The static_cast is unchecked, so the
  // collection must hold nothing but TContourLevel items; AddLevel relies on the same rule for
  // what Add creates.
  TContourLevel* Items(int Index) const { return static_cast<TContourLevel*>(TCollection::Items(Index)); }
  TContourLevel* operator[](int Index) const { return Items(Index); }
  TContourLevel* AddLevel() { return static_cast<TContourLevel*>(Add()); }
  int Clicked(int X, int Y, int& SegmentIndex, int& PointIndex) const;
  TContourSeries* Series() const { return FSeries; }

 private:
  TContourSeries* FSeries;
};

class TSmoothPoints : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(bool Active READ Active WRITE SetActive)
  Q_CLASSINFO("default:Active", "false")
  Q_PROPERTY(bool Interpolate READ Interpolate WRITE SetInterpolate)
  Q_CLASSINFO("default:Interpolate", "false")

 public:
  // Hands the series to the base constructor and also keeps it as a typed pointer. The pointer is
  // never tested here, so Series should be a live object that outlasts this one.
  explicit TSmoothPoints(TChartSeries* Series) : TPersistent(Series), FSeries(Series) {}
  void Assign(TPersistent* Source) override;
  bool Active() const { return FActive; }
  void SetActive(bool Value);
  bool Interpolate() const { return FInterpolate; }
  void SetInterpolate(bool Value);
  // Fragments of the spline per point of a segment (1 or more).
  int Factor() const { return FFactor; }
  void SetFactor(int Value);
  // The smoothed polyline of screen points.
  std::vector<TPoint> Smooth(const std::vector<TPoint>& Points) const;

 private:
  TChartSeries* FSeries;
  bool FActive = false;
  bool FInterpolate = false;
  // Has no Q_PROPERTY, unlike Active and Interpolate, so code that walks the properties does not
  // meet it. At 4, a segment of 25 points yields about 4 * 25 = 100 fragments; raising it makes
  // curves finer and drawing slower.
  int FFactor = 4;
};

using TOnGetLevelEvent = std::function<void(TContourSeries* Sender, int LevelIndex, double& Value, TColor& Color)>;
using TOnBeforeDrawLevelEvent = std::function<void(TContourSeries* Sender, int LevelIndex)>;

// Works in stages: the levels are settled first, then each one's polylines are traced from the
// grid, and the drawing uses those polylines. Levels come either from CreateAutoLevels or from the
// user, and FAutomaticLevels tells which.
class TContourSeries : public TCustom3DGridSeries {
  Q_OBJECT
  Q_PROPERTY(bool AutomaticLevels READ AutomaticLevels WRITE SetAutomaticLevels)
  Q_CLASSINFO("default:AutomaticLevels", "true")
  Q_PROPERTY(TContourLevels* Levels READ Levels WRITE SetLevels)
  Q_PROPERTY(int NumLevels READ NumLevels WRITE SetNumLevels)
  Q_CLASSINFO("default:NumLevels", "10")
  Q_PROPERTY(double YPosition READ YPosition WRITE SetYPosition)
  Q_CLASSINFO("default:YPosition", "0")
  Q_PROPERTY(bool YPositionLevel READ YPositionLevel WRITE SetYPositionLevel)
  Q_CLASSINFO("default:YPositionLevel", "false")
  Q_PROPERTY(TSmoothPoints* Smoothing READ Smoothing WRITE SetSmoothing)

 public:
  Q_INVOKABLE explicit TContourSeries(TComponent* AOwner);
  // Must be defined where TContourTracer is a complete type. The class is only forward declared
  // here, and the unique_ptr member cannot delete an incomplete type, so an inline or defaulted
  // destructor in this header would not compile.
  ~TContourSeries() override;

  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TContourSeriesEditor"); }
  void PrepareForDrawing() override;
  // "Colors", "Positions" after "Color Range".
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void DrawVisiblePoints() override;
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  // One item per level, in place of the palette's own count, so LegendIndex in the two methods
  // below is a level index.
  int LegendItemCount() const override { return FLevels->Count(); }
  TColor LegendItemColor(int LegendIndex) const override;
  QString LegendItemText(int LegendIndex, TLegendTextStyle Style) override;
  double YMaximum() override;
  double YMinimum() override;
  // The level whose line passes through the pixel; -1 when none.
  int Clicked(int X, int Y) override;
  void SetupForGallery(bool Colored) override;
  int AddSamplePoints(int NumValues) override;

  void CreateAutoLevels();
  // Traces every level's polylines from the grid (the first step of the drawing).
  void TraceLevels();

  bool AutomaticLevels() const { return FAutomaticLevels; }
  void SetAutomaticLevels(bool Value) { ChangeBoolean(FAutomaticLevels, Value); }
  TContourLevels* Levels() const { return FLevels; }
  void SetLevels(TContourLevels* Value) { FLevels->Assign(Value); }
  // Automatic levels can be rebuilt from the data, so only hand-made ones need to be saved.
  Q_INVOKABLE bool IsLevelsStored() const { return !FAutomaticLevels; }
  // Reads from two sources. In automatic mode it is the number asked for, 10 by default, even
  // before any level exists. Otherwise it is the number of levels present: with three hand-made
  // levels it returns 3, although FNumLevels may still be 10.
  int NumLevels() const { return FAutomaticLevels ? FNumLevels : FLevels->Count(); }
  void SetNumLevels(int Value);
  double YPosition() const { return FYPosition; }
  void SetYPosition(double Value) { ChangeDouble(FYPosition, Value); }
  bool YPositionLevel() const { return FYPositionLevel; }
  void SetYPositionLevel(bool Value) { ChangeBoolean(FYPositionLevel, Value); }
  TSmoothPoints* Smoothing() const { return FSmoothing; }
  void SetSmoothing(TSmoothPoints* Value) { FSmoothing->Assign(Value); }
  bool CreatingLevels() const { return FCreatingLevels; }
  // A hand-made level switches the automatic levels off (the field only).
  void LevelsEditedByHand() {
    // The check keeps automatic creation from switching itself off, since it fills the same level
    // objects a user would edit. Writing the field directly also avoids the setter's change
    // handling in the middle of an edit.
    if (!FCreatingLevels) FAutomaticLevels = false;
  }

  // Value and Color are references, so a handler can move a level or recolour it.
  // OnBeforeDrawLevel gets only the index and has to reach the level through Sender.
  TOnGetLevelEvent OnGetLevel;
  TOnBeforeDrawLevelEvent OnBeforeDrawLevel;

 private:
  TContourLevels* FLevels;
  TSmoothPoints* FSmoothing;
  // The tracing's pools, kept from one drawing to the next.
  std::unique_ptr<TContourTracer> FTracer;
  bool FAutomaticLevels = true;
  int FNumLevels = 10;
  double FYPosition = 0;
  bool FYPositionLevel = false;
  // True only while the series makes its own levels. It has to be reset on every way out, an
  // exception included, or later edits by hand would no longer switch the automatic mode off.
  bool FCreatingLevels = false;
};

// ---- Vector 3D ----

class TVector3DSeries : public TCustom3DPaletteSeries {
  Q_OBJECT
  Q_PROPERTY(TChartValueList* EndXValues READ EndXValues WRITE SetEndXValues)
  Q_PROPERTY(TChartValueList* EndYValues READ EndYValues WRITE SetEndYValues)
  Q_PROPERTY(TChartValueList* EndZValues READ EndZValues WRITE SetEndZValues)
  Q_PROPERTY(int ArrowWidth READ ArrowWidth WRITE SetArrowWidth)
  Q_CLASSINFO("default:ArrowWidth", "4")
  Q_PROPERTY(int ArrowHeight READ ArrowHeight WRITE SetArrowHeight)
  Q_CLASSINFO("default:ArrowHeight", "4")
  Q_PROPERTY(TChartHiddenPen* StartArrow READ StartArrow WRITE SetStartArrow)
  Q_PROPERTY(TChartPen* EndArrow READ EndArrow WRITE SetEndArrow)

 public:
  Q_INVOKABLE explicit TVector3DSeries(TComponent* AOwner);

  int AddVector(double X0, double Y0, double Z0, double X1, double Y1, double Z1, const QString& Text = QString(),
                TColor Color = clDefault);
  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TVectorSeriesEditor"); }
  // Works on one vector at a time. The class derives from the palette series and not from the
  // grid, so its points need no regular X and Z steps and no index.
  void DrawPoint(int ValueIndex) override;
  // The limits are overridden because half of the coordinates lie in the end lists, which the
  // inherited versions do not know. A single vector from X = 1 to X = 9 needs an axis up to 9,
  // though the start list holds only 1. Vectors may point either way, so the minimum needs both
  // lists as well.
  double XMaximum() override;
  double YMaximum() override;
  double ZMaximum() override;
  double XMinimum() override;
  double YMinimum() override;
  double ZMinimum() override;
  int DefaultSampleCount() const override { return 250; }
  bool AcceptsValuesOf(TChartSeries* Source) const override;
  int AddSamplePoints(int NumValues) override;

  TChartValueList* EndXValues() const { return FEndXValues; }
  void SetEndXValues(TChartValueList* Value) { FEndXValues->Assign(Value); }
  TChartValueList* EndYValues() const { return FEndYValues; }
  void SetEndYValues(TChartValueList* Value) { FEndYValues->Assign(Value); }
  TChartValueList* EndZValues() const { return FEndZValues; }
  void SetEndZValues(TChartValueList* Value) { FEndZValues->Assign(Value); }
  int ArrowWidth() const { return FArrowWidth; }
  void SetArrowWidth(int Value) { ChangeInteger(FArrowWidth, Value); }
  int ArrowHeight() const { return FArrowHeight; }
  void SetArrowHeight(int Value) { ChangeInteger(FArrowHeight, Value); }
  TChartHiddenPen* StartArrow() const { return FStartArrow; }
  void SetStartArrow(TChartHiddenPen* Value) { FStartArrow->Assign(Value); }
  TChartPen* EndArrow() const { return FEndArrow; }
  void SetEndArrow(TChartPen* Value) { FEndArrow->Assign(Value); }

 private:
  // The end lists run parallel to the X, Y and Z lists: entry i of all six describes vector i.
  // Adding or removing a point in some of them only would pair starts with the wrong ends.
  TChartValueList* FEndXValues;
  TChartValueList* FEndYValues;
  TChartValueList* FEndZValues;
  int FArrowWidth = 4;
  int FArrowHeight = 4;
  TChartHiddenPen* FStartArrow;
  TChartPen* FEndArrow;
};

// ---- Tower ----

namespace JovTowerEnums {
Q_NAMESPACE
enum TTowerStyle : int { tsCube, tsRectangle, tsCover, tsCylinder, tsArrow, tsCone, tsPyramid };
Q_ENUM_NS(TTowerStyle)
}  // namespace JovTowerEnums
using namespace JovTowerEnums;

// Stands a solid on each grid point, its footprint scaled by the width and depth percentages.
// TowerBox turns a point into screen coordinates, giving drawing, marks and hit testing one common
// geometry to work from.
class TTowerSeries : public TCustom3DGridSeries {
  Q_OBJECT
  Q_PROPERTY(JovTowerEnums::TTowerStyle TowerStyle READ TowerStyle WRITE SetTowerStyle)
  Q_CLASSINFO("default:TowerStyle", "tsCube")
  Q_PROPERTY(int PercentWidth READ PercentWidth WRITE SetPercentWidth)
  Q_CLASSINFO("default:PercentWidth", "100")
  Q_PROPERTY(int PercentDepth READ PercentDepth WRITE SetPercentDepth)
  Q_CLASSINFO("default:PercentDepth", "100")
  Q_PROPERTY(double Origin READ Origin WRITE SetOrigin)
  Q_CLASSINFO("default:Origin", "0")
  Q_PROPERTY(bool UseOrigin READ UseOrigin WRITE SetUseOrigin)
  Q_CLASSINFO("default:UseOrigin", "false")
  Q_PROPERTY(bool Dark3D READ Dark3D WRITE SetDark3D)
  Q_CLASSINFO("default:Dark3D", "true")
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")

 public:
  Q_INVOKABLE explicit TTowerSeries(TComponent* AOwner);

  QString EditorClassName() const override { return QStringLiteral("TTowerSeriesEditor"); }
  // "No Border", "Single Color", "Marks", "Hollow" and the six other styles after "Color Range".
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  void DrawVisiblePoints() override;
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  // Half a unit of margin leaves room for a full-width tower at the edge. With X from 1 to 10 the
  // axis runs from 0.5 to 10.5, so the tower at 10 is not cut through its middle. Z is widened in
  // the same way.
  double XMaximum() override { return XValues()->MaxValue() + 0.5; }
  double XMinimum() override { return XValues()->MinValue() - 0.5; }
  double ZMaximum() override { return ZValues()->MaxValue() + 0.5; }
  double ZMinimum() override { return ZValues()->MinValue() - 0.5; }
  // The point whose top plane holds the pixel, in the cover style only; -1 otherwise.
  int Clicked(int X, int Y) override;
  void SetupForGallery(bool Colored) override;
  void Assign(TPersistent* Source) override;

  // Plain integers in screen pixels without initialisers, so a local box has to be filled
  // completely before any of its fields is read.
  struct TTowerBox {
    int Left, Right, Top, Bottom, Front, Back, Value, Origin;
  };
  // The screen box of point i's tower.
  TTowerBox TowerBox(int ValueIndex) const;

  TTowerStyle TowerStyle() const { return FTowerStyle; }
  void SetTowerStyle(TTowerStyle Value);
  int PercentWidth() const { return FPercentWidth; }
  void SetPercentWidth(int Value) { ChangeInteger(FPercentWidth, Value); }
  int PercentDepth() const { return FPercentDepth; }
  void SetPercentDepth(int Value) { ChangeInteger(FPercentDepth, Value); }
  double Origin() const { return FOrigin; }
  void SetOrigin(double Value) { ChangeDouble(FOrigin, Value); }
  bool UseOrigin() const { return FUseOrigin; }
  void SetUseOrigin(bool Value) { ChangeBoolean(FUseOrigin, Value); }
  bool Dark3D() const { return FDark3D; }
  void SetDark3D(bool Value) { ChangeBoolean(FDark3D, Value); }
  TJovTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TJovTransparency Value) { ChangeInteger(FTransparency, Value); }

 private:
  void DrawTower(int ValueIndex, bool Filled);
  TTowerStyle FTowerStyle = tsCube;
  int FPercentWidth = 100;
  int FPercentDepth = 100;
  double FOrigin = 0;
  bool FUseOrigin = false;
  bool FDark3D = true;
  TJovTransparency FTransparency = 0;
};

// Nothing in this header calls either function, so including it sets nothing up by itself.
void InitializeJovSurfa();
void FinalizeJovSurfa();
