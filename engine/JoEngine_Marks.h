// The series pointer, the callouts and the series marks with their items and
// positions. JoEngine.h includes it in its place; include JoEngine.h.
#pragma once

#include "JoEngine_Series.h"

// ==== Series pointer and marks ======================================================

namespace JoPointerEnums {
Q_NAMESPACE
enum TSeriesPointerStyle : int {
  psRectangle,
  psCircle,
  psTriangle,
  psDownTriangle,
  psCross,
  psDiagCross,
  psStar,
  psDiamond,
  psSmallDot,
  psNothing,
  psLeftTriangle,
  psRightTriangle
};
Q_ENUM_NS(TSeriesPointerStyle)
enum TArrowHeadStyle : int { ahNone, ahLine, ahSolid };
Q_ENUM_NS(TArrowHeadStyle)
}  // namespace JoPointerEnums
using namespace JoPointerEnums;

// When set, a callout arrow of the point's or the chart's background colour is drawn
// black (white on a black chart) so that it stays visible.
extern bool CheckArrowColor;

// The point marker of a series, flat or as a solid in 3D, optionally gradient-filled.
class TSeriesPointer : public TJovCustomShapeBrushPen {
  Q_OBJECT
  Q_PROPERTY(TChartBrush* Brush READ Brush WRITE SetBrush)
  Q_PROPERTY(bool Dark3D READ Dark3D WRITE SetDark3D)
  Q_CLASSINFO("default:Dark3D", "true")
  Q_PROPERTY(bool Draw3D READ Draw3D WRITE SetDraw3D)
  Q_PROPERTY(TJovGradient* Gradient READ Gradient WRITE SetGradient)
  Q_PROPERTY(int HorizSize READ HorizSize WRITE SetHorizSize)
  Q_CLASSINFO("default:HorizSize", "4")
  Q_PROPERTY(bool InflateMargins READ InflateMargins WRITE SetInflateMargins)
  Q_CLASSINFO("default:InflateMargins", "true")
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(JoPointerEnums::TSeriesPointerStyle Style READ Style WRITE SetStyle)
  Q_PROPERTY(int VertSize READ VertSize WRITE SetVertSize)
  Q_CLASSINFO("default:VertSize", "4")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

 public:
  explicit TSeriesPointer(TChartSeries* ASeries, QObject* parent = nullptr);
  ~TSeriesPointer() override;
  void Assign(TPersistent* Source) override;

  TChartSeries* ParentSeries() const { return FSeries; }
  // The series' chart, or the panel given to the shape when there is no series.
  TCustomJovPanel* Chart() const;

  TSeriesPointerStyle Style() const { return FStyle; }
  void SetStyle(TSeriesPointerStyle Value);
  int HorizSize() const { return FHorizSize; }
  void SetHorizSize(int Value);
  int VertSize() const { return FVertSize; }
  void SetVertSize(int Value);
  // Raises ChartException (MsgPointerSizeInvalid) for Value <= 0.
  static void ValidatePointerSize(int Value);
  // Used by series while drawing: no check, no repaint.
  void ChangeHorizSize(int Value) { FHorizSize = Value; }
  void ChangeVertSize(int Value) { FVertSize = Value; }
  bool Draw3D() const { return FDraw3D; }
  void SetDraw3D(bool Value);
  bool Dark3D() const { return FDark3D; }
  void SetDark3D(bool Value);
  bool InflateMargins() const { return FInflateMargins; }
  void SetInflateMargins(bool Value);
  TJovGradient* Gradient() const { return FGradient; }
  void SetGradient(TJovGradient* Value) { FGradient->Assign(Value); }
  bool SizeEditable() const { return FSizeEditable; }
  void SetSizeEditable(bool Value) { FSizeEditable = Value; }
  // The gradient keeps its own end colour instead of the point's.
  bool OwnGradientEnd() const { return FOwnGradientEnd; }
  void SetOwnGradientEnd(bool Value) { FOwnGradientEnd = Value; }

  void AddHorizMargins(int& LeftMargin, int& RightMargin) const;
  void AddVertMargins(int& TopMargin, int& BottomMargin) const;
  void PrepareCanvas(TCanvas3D* Canvas, TColor Color);
  void PrepareChartCanvas();
  void DrawPointer(TCanvas3D* Canvas, bool Is3D, int X, int Y, int AHorizSize, int AVertSize, TColor Color,
                   TSeriesPointerStyle AStyle);
  void DrawStyled(int X, int Y, TColor Color, TSeriesPointerStyle AStyle);
  void DrawAt(int X, int Y) { DrawStyled(X, Y, Brush()->Color(), FStyle); }
  void DrawAtPoint(const TPoint& P) { DrawAt(P.X, P.Y); }

  Q_INVOKABLE bool IsDraw3DStored() const { return FDraw3D != FDefaultDraw3D; }
  Q_INVOKABLE bool IsStyleStored() const { return FStyle != FDefaultStyle; }
  Q_INVOKABLE bool IsVisibleStored() const { return FVisible != FDefaultVisible; }
  // A series whose pointer is hidden by default moves the stored test's default with it.
  void SetDefaultVisible(bool Value) { FDefaultVisible = Value; }
  // Likewise for a series whose pointer has another shape or is flat by default.
  void SetDefaultStyle(TSeriesPointerStyle Value) { FStyle = FDefaultStyle = Value; }
  void SetDefaultDraw3D(bool Value) { FDraw3D = FDefaultDraw3D = Value; }

 protected:
  // Repaints the series' chart (or the panel).
  void Changed();
  void ChangeBool(bool& Field, bool Value);
  // Series-less callouts (annotations) draw at depth 0.
  int SeriesStartZ() const;
  int SeriesMiddleZ() const;
  int SeriesEndZ() const;
  void FillGradient(TCanvas3D* Canvas, bool Is3D, const TRect& Box, TColor Color, TSeriesPointerStyle AStyle);

  TChartSeries* FSeries;
  TSeriesPointerStyle FStyle = psRectangle;
  int FHorizSize = 4;
  int FVertSize = 4;
  bool FDraw3D = true;
  bool FDark3D = true;
  bool FInflateMargins = true;
  bool FSizeEditable = true;
  bool FOwnGradientEnd = false;
  TJovGradient* FGradient;
  // What the stored-tests compare against; callouts change them.
  bool FDefaultDraw3D = true;
  TSeriesPointerStyle FDefaultStyle = psRectangle;
  bool FDefaultVisible = true;
};

// The line (and optional head and marker) from a point to its label box.
class TCallout : public TSeriesPointer {
  Q_OBJECT
  Q_PROPERTY(TChartPen* Arrow READ Arrow WRITE SetArrow)
  Q_PROPERTY(JoPointerEnums::TArrowHeadStyle ArrowHead READ ArrowHead WRITE SetArrowHead)
  Q_CLASSINFO("default:ArrowHead", "ahNone")
  Q_PROPERTY(int ArrowHeadSize READ ArrowHeadSize WRITE SetArrowHeadSize)
  Q_CLASSINFO("default:ArrowHeadSize", "8")
  Q_PROPERTY(int Distance READ Distance WRITE SetDistance)
  Q_CLASSINFO("default:Distance", "0")

 public:
  explicit TCallout(TChartSeries* ASeries, QObject* parent = nullptr);
  ~TCallout() override;
  void Assign(TPersistent* Source) override;

  TChartPen* Arrow() const { return FArrow; }
  void SetArrow(TChartPen* Value) { FArrow->Assign(Value); }
  TArrowHeadStyle ArrowHead() const { return FArrowHead; }
  void SetArrowHead(TArrowHeadStyle Value);
  int ArrowHeadSize() const { return FArrowHeadSize; }
  void SetArrowHeadSize(int Value);
  int Distance() const { return FDistance; }
  void SetDistance(int Value);

  // Start at the point, End at the label; Color is the point's (clNone: no override).
  void DrawCallout(TColor Color, const TPoint& Start, const TPoint& End, int Z);

 protected:
  TWhitePen* FArrow;
  TArrowHeadStyle FArrowHead = ahNone;
  int FArrowHeadSize = 8;
  int FDistance = 0;
};

// The callout of series marks: an arrow of a given length, no marker by default.
class TMarksCallout : public TCallout {
  Q_OBJECT
  Q_PROPERTY(int Length READ Length WRITE SetLength)
  Q_CLASSINFO("default:Length", "8")

 public:
  explicit TMarksCallout(TChartSeries* ASeries, QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;
  int Length() const { return FLength; }
  void SetLength(int Value);

 private:
  int FLength = 8;
};

// The marks' gradient, with its own defaults.
class TSeriesMarksGradient : public TJovGradient {
  Q_OBJECT
  Q_CLASSINFO("default:Direction", "gdRightLeft")
  Q_CLASSINFO("default:EndColor", "clWhite")
  Q_CLASSINFO("default:StartColor", "clSilver")

 public:
  explicit TSeriesMarksGradient(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
  Q_INVOKABLE bool IsDirectionStored() const { return FDirection != gdRightLeft; }
  Q_INVOKABLE bool IsEndColorStored() const { return FEndColor != clWhite; }
  Q_INVOKABLE bool IsStartColorStored() const { return FStartColor != clSilver; }
};

// The format of one point's mark.
class TMarksItem : public TJovCustomShape {
  Q_OBJECT
  Q_PROPERTY(ExtCtrlsEnums::TBevelCut Bevel READ Bevel WRITE SetBevel)
  Q_CLASSINFO("default:Bevel", "bvNone")
  Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
  Q_CLASSINFO("default:BevelWidth", "2")
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("default:Color", "clInfoBk")
  Q_PROPERTY(TJovFont* Font READ Font WRITE SetFont)
  Q_PROPERTY(TJovGradient* Gradient READ Gradient WRITE SetGradient)
  Q_PROPERTY(TJovShadow* Shadow READ Shadow WRITE SetShadow)
  Q_PROPERTY(JoShapesEnums::TChartObjectShapeStyle ShapeStyle READ ShapeStyle WRITE SetShapeStyle)
  Q_CLASSINFO("default:ShapeStyle", "fosRectangle")
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_CLASSINFO("default:Transparent", "false")

 public:
  explicit TMarksItem(TCustomJovPanel* Panel = nullptr, QObject* parent = nullptr);
  TJovGradientClass GetShapeGradientClass() const override { return &NewShapeGradient<TSeriesMarksGradient>; }
  Q_INVOKABLE bool IsColorStored() const { return FColor != clInfoBk; }
};

class TSeriesMarks;

// The per-point formats by point index; entries may be missing.
class TMarksItems {
 public:
  explicit TMarksItems(TSeriesMarks* AMarks) : FMarks(AMarks) {}
  ~TMarksItems() { Clear(); }
  TMarksItems(const TMarksItems&) = delete;
  TMarksItems& operator=(const TMarksItems&) = delete;

  int Count() const { return int(FItems.size()); }
  // nullptr for a missing entry or an index outside the list.
  TMarksItem* Item(int Index) const {
    return Index >= 0 && Index < Count() ? FItems[size_t(Index)] : nullptr;
  }
  // Pads with empty entries and creates the item when missing.
  TMarksItem* GetItem(int Index);
  void Clear();
  // Drops the entry of a deleted point; later entries move down.
  void Delete(int Index);
  TSeriesMarks* Marks() const { return FMarks; }
  // The items were read from a stream.
  bool Loaded() const { return FLoaded; }
  void SetLoaded(bool Value) { FLoaded = Value; }

 private:
  TSeriesMarks* FMarks;
  std::vector<TMarksItem*> FItems;
  bool FLoaded = false;
};

// Where one mark was drawn, or where the user placed it.
struct TSeriesMarkPosition {
  TPoint ArrowStart;  // at the point
  TPoint ArrowEnd;    // at the mark
  TPoint TopLeft;
  int Width = 0;
  int Height = 0;
  bool Custom = false;           // placed by the user; overrides the computed one
  bool ArrowStartFixed = false;  // the arrow still starts at the point when custom

  TRect Bounds() const { return TRect(TopLeft.X, TopLeft.Y, TopLeft.X + Width, TopLeft.Y + Height); }
  void Assign(const TSeriesMarkPosition& Source) { *this = Source; }
  // Moves the box and the arrow end to a new top-left corner.
  void MoveTo(const TPoint& NewTopLeft);
  // Moves the whole mark, arrow start included.
  void Offset(int DX, int DY) {
    ArrowStart = TPoint(ArrowStart.X + DX, ArrowStart.Y + DY);
    ArrowEnd = TPoint(ArrowEnd.X + DX, ArrowEnd.Y + DY);
    TopLeft = TPoint(TopLeft.X + DX, TopLeft.Y + DY);
  }
};

// Size of a mark position in a series' point data.
constexpr int MarkPositionRecordSize = 34;
void WriteMarkPositionRecord(TStream* Stream, const TSeriesMarkPosition& Position);
// Raises EReadError "Stream read error" when the stream holds less than a record.
TSeriesMarkPosition ReadMarkPositionRecord(TStream* Stream);

// The stored mark positions by point index; entries may be missing.
class TSeriesMarksPositions {
 public:
  int Count() const { return int(FItems.size()); }
  // The stored position, or nullptr.
  TSeriesMarkPosition* GetPosition(int Index) const {
    return Index >= 0 && Index < Count() ? FItems[size_t(Index)].get() : nullptr;
  }
  TSeriesMarkPosition* Position(int Index) const { return GetPosition(Index); }
  // Pads the list to Index and creates the entry when missing.
  TSeriesMarkPosition* EnsurePosition(int Index);
  // Appends a copy (point data read back from a stream).
  void Add(const TSeriesMarkPosition& Position);
  void Clear() { FItems.clear(); }
  // Drops the entry of a deleted point; later entries move down.
  void Delete(int Index);
  // Any stored position is custom.
  bool HasCustom() const;
  // Clears Custom of every stored position.
  void Automatic();

 private:
  std::vector<std::unique_ptr<TSeriesMarkPosition>> FItems;
};

// The value labels of a series: a framed box per point joined to it by a callout.
class TSeriesMarks : public TJovCustomShape {
  Q_OBJECT
  Q_PROPERTY(int Angle READ Angle WRITE SetAngle)
  Q_CLASSINFO("default:Angle", "0")
  Q_PROPERTY(TChartPen* Arrow READ Arrow WRITE SetArrow STORED false)
  Q_PROPERTY(int ArrowLength READ ArrowLength WRITE SetArrowLength STORED false)
  Q_PROPERTY(TColor BackColor READ BackColor WRITE SetBackColor STORED false)
  Q_PROPERTY(ExtCtrlsEnums::TBevelCut Bevel READ Bevel WRITE SetBevel)
  Q_CLASSINFO("default:Bevel", "bvNone")
  Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
  Q_CLASSINFO("default:BevelWidth", "2")
  Q_PROPERTY(TChartBrush* Brush READ Brush WRITE SetBrush)
  Q_PROPERTY(TMarksCallout* Callout READ Callout WRITE SetCallout)
  Q_PROPERTY(bool Clip READ Clip WRITE SetClip)
  Q_CLASSINFO("default:Clip", "false")
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("default:Color", "clInfoBk")
  Q_PROPERTY(int DrawEvery READ DrawEvery WRITE SetDrawEvery)
  Q_CLASSINFO("default:DrawEvery", "1")
  Q_PROPERTY(TJovFont* Font READ Font WRITE SetFont)
  Q_PROPERTY(TChartPen* Frame READ Frame WRITE SetFrame)
  Q_PROPERTY(TJovGradient* Gradient READ Gradient WRITE SetGradient)
  Q_PROPERTY(bool MultiLine READ MultiLine WRITE SetMultiLine)
  Q_CLASSINFO("default:MultiLine", "false")
  Q_PROPERTY(TJovShadow* Shadow READ Shadow WRITE SetShadow)
  Q_PROPERTY(JoShapesEnums::TChartObjectShapeStyle ShapeStyle READ ShapeStyle WRITE SetShapeStyle)
  Q_CLASSINFO("default:ShapeStyle", "fosRectangle")
  Q_PROPERTY(JoSeriesEnums::TSeriesMarksStyle Style READ Style WRITE SetStyle)
  Q_CLASSINFO("default:Style", "smsLabel")
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_CLASSINFO("default:Transparent", "false")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default:Visible", "false")

 public:
  explicit TSeriesMarks(TChartSeries* ASeries);
  ~TSeriesMarks() override;
  void Assign(TPersistent* Source) override;
  TJovGradientClass GetShapeGradientClass() const override { return &NewShapeGradient<TSeriesMarksGradient>; }

  TChartSeries* ParentSeries() const { return FSeries; }

  int Angle() const { return FAngle; }
  void SetAngle(int Value);
  TMarksCallout* Callout() const { return FCallout; }
  void SetCallout(TMarksCallout* Value) { FCallout->Assign(Value); }
  TChartPen* Arrow() const { return FCallout->Arrow(); }
  void SetArrow(TChartPen* Value) { FCallout->SetArrow(Value); }
  int ArrowLength() const { return FCallout->Length(); }
  void SetArrowLength(int Value) { FCallout->SetLength(Value); }
  TColor BackColor() const { return FColor; }
  void SetBackColor(TColor Value) { SetColor(Value); }
  bool Clip() const { return FClip; }
  void SetClip(bool Value);
  int DrawEvery() const { return FDrawEvery; }
  void SetDrawEvery(int Value);
  TChartPen* Frame() const { return FPen; }
  void SetFrame(TChartPen* Value) { SetPen(Value); }
  bool MultiLine() const { return FMultiLine; }
  void SetMultiLine(bool Value);
  TSeriesMarksStyle Style() const { return FStyle; }
  void SetStyle(TSeriesMarksStyle Value);
  void SetVisible(bool Value);
  // The Z pixel the marks are drawn at; the chart sets it before drawing.
  int ZPosition() const { return FZPosition; }
  void SetZPosition(int Value) { FZPosition = Value; }

  // The per-point format, created when missing.
  TMarksItem* Item(int Index) { return GetItem(Index); }
  TMarksItem* GetItem(int Index);
  TMarksItems* Items() const { return FItems; }
  // The format point Index is drawn with; creates nothing.
  TJovCustomShape* MarkFormat(int Index) const;
  TSeriesMarksPositions* Positions() const { return FPositions; }
  bool HasCustom() const { return FPositions->HasCustom(); }
  void ClearCustomPositions();

  // Stores the computed position, or hands back the custom one stored.
  void StorePosition(int Index, TSeriesMarkPosition& Position);
  // Lifts the box and the arrow above the point by the callout's length and distance.
  void OffsetByCallout(TSeriesMarkPosition& Position) const;
  void DrawMarkText(int Index, TColor Color, TSeriesMarkPosition& Position, const QString& Text);
  // The index of the mark under the pixel; -1 when none.
  int Clicked(int X, int Y);
  // The widest line of the point's mark text in the canvas' current font.
  int MarkTextWidth(int Index);
  // Pushes mark Index clear of the stored marks FromIndex .. Index - 1.
  void AntiOverlap(int FromIndex, int Index, TSeriesMarkPosition& Position);
  // The positions and every per-point format, also those read from a stream, unless
  // the series is being loaded.
  void Clear();
  // Drops the position and format of a deleted point.
  void DeletePoint(int Index);

  Q_INVOKABLE bool IsColorStored() const { return FColor != clInfoBk; }
  Q_INVOKABLE bool IsVisibleStored() const { return FVisible; }

 protected:
  // "Items": the per-point formats.
  void DefineProperties(TFiler* Filer) override;

 private:
  TCanvas3D* ChartCanvas();
  bool ChartIs3D();
  // The box of a position with the frame and shadow of Format, moved as drawn.
  TRect ExtendedBounds(const TSeriesMarkPosition& P, const TJovCustomShape* Format);
  // What a projection moves the arrow end by, on canvases without 3D text.
  TPoint Offset3D(const TSeriesMarkPosition& P);
  void ReadItems(TStream* Stream);
  void WriteItems(TStream* Stream);
  void SeriesRepaint();

  TChartSeries* FSeries;
  int FAngle = 0;
  TMarksCallout* FCallout;
  bool FClip = false;
  int FDrawEvery = 1;
  bool FMultiLine = false;
  TSeriesMarksStyle FStyle = smsLabel;
  int FZPosition = 0;
  TMarksItems* FItems;
  TSeriesMarksPositions* FPositions;
};

inline void TChartSeries::SetMarks(TSeriesMarks* Value) { FMarks->Assign(Value); }
