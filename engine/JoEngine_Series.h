// The series base: its drawing, legend items, data sources and point data.
// JoEngine.h includes it in its place; include JoEngine.h.
#pragma once

#include "JoEngine_Values.h"

// Its meta-object code needs the marks and the axis panel, declared after it, complete.
Q_MOC_INCLUDE("JoEngine.h")

// ---- Series drawing, legend items and data sources ----

// How a legend item text is made of the point's label, value, percent and X.
namespace JoLegendEnums {
Q_NAMESPACE
enum TLegendTextStyle : int {
  ltsPlain,
  ltsLeftValue,
  ltsRightValue,
  ltsLeftPercent,
  ltsRightPercent,
  ltsXValue,
  ltsValue,
  ltsPercent,
  ltsXAndValue,
  ltsXAndPercent
};
Q_ENUM_NS(TLegendTextStyle)
}  // namespace JoLegendEnums
using namespace JoLegendEnums;

// Joins the columns of a legend item text; the legend splits at it.
constexpr QChar LegendColumnSeparator = QChar(6);

struct TSeriesMarkPosition;
// Receives one sub-gallery variant name.
using TSubGalleryProc = std::function<void(const QString& Name)>;

// The limits of a random walk of sample values.
struct TSampleRange {
  double StartX = 0;
  double StepX = 0;
  double StartY = 0;
  double MinY = 0;
  double RangeY = 0;
};

using TSeriesOnBeforeAdd = std::function<bool(TChartSeries* Sender)>;
using TSeriesOnAfterAdd = std::function<void(TChartSeries* Sender, int ValueIndex)>;
using TSeriesClick = std::function<void(TChartSeries* Sender, int ValueIndex, TMouseButton Button,
                                        TShiftState Shift, int X, int Y)>;
using TSeriesOnGetMarkText = std::function<void(TChartSeries* Sender, int ValueIndex, QString& MarkText)>;

// The series base: value lists, labels, colours, null points, axes, depth slot,
// dependents, and the adding, deleting and sorting of points.
class TChartSeries : public TCustomChartSeries {
  Q_OBJECT
  Q_PROPERTY(TChartBrush* Brush READ Brush WRITE SetBrush)
  Q_PROPERTY(bool ColorEachPoint READ ColorEachPoint WRITE SetColorEachPoint)
  Q_CLASSINFO("default:ColorEachPoint", "false")
  Q_PROPERTY(QString ColorSource READ ColorSource WRITE SetColorSource)
  Q_PROPERTY(TComponent* DataSource READ DataSource WRITE SetDataSource)
  Q_PROPERTY(int Cursor READ Cursor WRITE SetCursor)
  Q_CLASSINFO("default:Cursor", "0")
  Q_PROPERTY(int Depth READ Depth WRITE SetDepth)
  Q_CLASSINFO("default:Depth", "-1")
  Q_PROPERTY(JoSeriesEnums::THorizAxis HorizAxis READ HorizAxis WRITE SetHorizAxis)
  Q_CLASSINFO("default:HorizAxis", "aBottomAxis")
  Q_PROPERTY(TSeriesMarks* Marks READ Marks WRITE SetMarks)
  Q_PROPERTY(TCustomAxisPanel* ParentChart READ ParentChart WRITE SetParentChart STORED false)
  Q_PROPERTY(QString PercentFormat READ PercentFormat WRITE SetPercentFormat)
  Q_PROPERTY(TColor SeriesColor READ SeriesColor WRITE SetSeriesColor)
  Q_CLASSINFO("default:SeriesColor", "clDefault")
  Q_PROPERTY(QString ValueFormat READ ValueFormat WRITE SetValueFormat)
  Q_PROPERTY(JoSeriesEnums::TVertAxis VertAxis READ VertAxis WRITE SetVertAxis)
  Q_CLASSINFO("default:VertAxis", "aLeftAxis")
  Q_PROPERTY(QString XLabelsSource READ XLabelsSource WRITE SetXLabelsSource)
  Q_PROPERTY(TChartValueList* XValues READ XValues WRITE SetXValues)
  Q_PROPERTY(TChartValueList* YValues READ YValues WRITE SetYValues)

 public:
  Q_INVOKABLE explicit TChartSeries(TComponent* AOwner);
  ~TChartSeries() override;

  // ---- Virtual operations, in slot order ----
  // The values of one source point inserted in X order; the index. Asks no OnBeforeAdd.
  virtual int AddSourceValues(TChartSeries* Source, int SourceIndex);
  // AddSourceValues plus the source point's colour and label, then ValueAdded.
  virtual void AddSourcePoint(TChartSeries* Source, int SourceIndex);
  virtual void FillFromSeries(TChartSeries* Source);
  // Takes a depth slot of the chart (automatic) or raises its slot counter (fixed).
  virtual void AssignZOrder();
  virtual void ClearPointData();
  virtual void DeleteSourcePoint(TChartSeries* Source, int ValueIndex);
  virtual void DoAfterDrawValues();
  virtual void DoBeforeDrawValues();
  virtual void DrawVisiblePoints();
  // Draws one point; nothing in the base.
  virtual void DrawPoint(int ValueIndex) { Q_UNUSED(ValueIndex) }
  virtual TColor GetValueColor(int ValueIndex) const;
  virtual double GetXValue(int ValueIndex) const { return FXValues->GetValue(ValueIndex); }
  virtual double GetYValue(int ValueIndex) const { return FYValues->GetValue(ValueIndex); }
  // OnAfterAdd, dependents (added), repaint.
  virtual void ValueAdded(int ValueIndex);
  // Nothing while a batch is open.
  virtual void NotifyDependents(int Kind, int ValueIndex);
  virtual bool SharesZOrder() const;
  virtual void SetColorEachPoint(bool Value);
  virtual void SetSeriesColor(TColor Value);
  virtual int Add(double Value, const QString& Label = QString(), TColor Color = clDefault);
  virtual int AddNull(const QString& Label = QString());
  virtual int AddNullXYPoint(double X, double Y, const QString& Label = QString());
  // Inserts where XValues' order puts X; -1 when OnBeforeAdd refuses.
  virtual int AddXYPoint(double X, double Y, const QString& Label = QString(), TColor Color = clDefault);
  // Appends Count points (X[i], Y[i]) in one go: room made once, the values copied, one
  // notification at the end (none inside a batch); extra lists take their pending
  // values. Goes point by point through AddXYPoint where that does more (OnBeforeAdd or
  // OnAfterAdd handlers, labels, X values out of the X order). A series type that
  // overrides AddXYPoint overrides this too. X or Y may be its own list's AppendRoom.
  // The number added.
  virtual int AddXYPoints(const double* X, const double* Y, int Count);
  // AddXYPoints of the Count points a calculation wrote in the X and Y lists' AppendRoom.
  // XInOrder: the caller checked, as it wrote them, that the X values do not fall back,
  // and they are not checked again.
  int AddXYPointsInRoom(int Count, bool XInOrder);
  virtual bool BelongsToAxis(TChartAxis* Axis) const;
  virtual void Clear();
  // Clear, keeping the lists' storage for the points that come next (a recalculation).
  void ClearKeepingStorage();
  virtual int LegendItemCount() const { return Count(); }
  // An index outside 0..Count-1 raises ChartException (MsgSeriesDeleteOutOfBounds).
  virtual void Delete(int ValueIndex);
  // Nothing when Start is at or past Count; a run that reaches outside the points
  // raises ChartException (MsgSeriesDeleteOutOfBounds).
  virtual void DeleteRange(int Start, int Quantity);
  virtual int LegendToValueIndex(int LegendIndex) const { return LegendIndex; }
  virtual TColor LegendItemColor(int LegendIndex) const { return GetValueColor(LegendIndex); }
  virtual double XMaximum() { return FXValues->MaxValue(); }
  virtual double YMaximum() { return FYValues->MaxValue(); }
  virtual double ZMaximum() { return GetZOrder(); }
  virtual double XMinimum() { return FXValues->MinValue(); }
  virtual double YMinimum() { return FYValues->MinValue(); }
  virtual double ZMinimum() { return GetZOrder(); }
  // The extra list (index 2 on) named so, case-insensitively; else YValues.
  virtual TChartValueList* FindValueList(const QString& AName) const;
  // The point under the pixel; -1 in the base.
  virtual int Clicked(int X, int Y) {
    Q_UNUSED(X)
    Q_UNUSED(Y)
    return -1;
  }
  virtual double GetStackValue(int ValueIndex) const { return GetMainValue(ValueIndex); }
  virtual double GetMainValue(int ValueIndex) const { return FMandatory->GetValue(ValueIndex); }
  virtual bool DrawsForward() const;
  virtual bool SeriesDrawnForward(int ValueIndex) const;
  virtual bool UsesAxes() const { return true; }
  // When different: frees the old function, takes the new one as its own, ManualData
  // False, ReloadData.
  virtual void SetFunctionType(TJovFunction* Value);
  // Dynamic operations.
  virtual int AddSamplePoints(int NumValues);
  virtual void ApplyValueOrder();
  // NumValues 0: SampleCount, else DefaultSampleCount; below 0 raises ChartException.
  virtual void FillSampleValues(int NumValues = 0);
  virtual bool AcceptsValuesOf(TChartSeries* Source) const { return Source != this; }
  virtual bool AcceptsDataSource(TComponent* Source) const;
  virtual int DefaultSampleCount() const { return 25; }
  virtual void ExchangePoints(int Index1, int Index2);

  // ---- Points ----
  int Count() const { return FXValues->Count; }
  int AddX(double Value, const QString& Label = QString(), TColor Color = clDefault) {
    return AddXYPoint(Value, Count(), Label, Color);
  }
  int AddY(double Value, const QString& Label = QString(), TColor Color = clDefault) {
    return AddXYPoint(Count(), Value, Label, Color);
  }
  int AddXY(double X, double Y, const QString& Label = QString(), TColor Color = clDefault) {
    return AddXYPoint(X, Y, Label, Color);
  }
  // Adds every value inside one batch; the number added.
  int AddArray(const std::vector<double>& Values);
  int AddArray(std::initializer_list<double> Values) { return AddArray(std::vector<double>(Values)); }
  void SetXValue(int Index, double Value);
  void SetYValue(int Index, double Value);
  // Stored colour, else the palette colour by index (ColorEachPoint), else SeriesColor.
  TColor ValueColor(int Index) const { return GetValueColor(Index); }
  void SetValueColor(int Index, TColor Value);
  bool IsNull(int Index) const { return GetValueColor(Index) == clNone; }
  void SetNull(int Index, bool Null = true);
  // Colours every non-null point whose value in ValueList lies within FromValue..ToValue.
  void ColorRange(TChartValueList* ValueList, double FromValue, double ToValue, TColor Color);
  bool HasColors() const { return FHasColors; }
  TLabelsList* Labels() const { return FLabels; }
  QString GetLabel(int Index) const { return FLabels->GetLabel(Index); }
  void SetLabel(int Index, const QString& Text) { FLabels->SetLabel(Index, Text); }
  void SortByLabels(TChartListOrder Order);
  void BeginBatch() { ++FBatchCount; }
  // Closing the outermost batch notifies once (NotifyDataChanged).
  void EndBatch();
  int BatchCount() const { return FBatchCount; }
  // Dependents (reload), the chart's listeners (sekValues) and a repaint.
  void NotifyDataChanged();
  void SetHorizontalValues();
  bool Vertical() const { return FVertical; }
  // The main list (YValues of a vertical series) and the position list.
  TChartValueList* MandatoryValueList() const { return FMandatory; }
  TChartValueList* NotMandatoryValueList() const { return FNotMandatory; }
  TChartValueLists* ValuesList() { return &FValuesList; }
  const TChartValueLists* ValuesList() const { return &FValuesList; }

  // ---- Dependents and sources ----
  TChartSeriesList* LinkedSeries() const { return FLinkedSeries; }
  void AddDependent(TChartSeries* Series);
  void RemoveDependent(TChartSeries* Series);
  // Appends a source without replacing the others; a series source lists this one
  // among its dependents. ManualData becomes False.
  void AttachDataSource(TComponent* Source);
  // Leaves the dependents of every source series.
  void DetachFromSources();
  // Takes a series out of the data sources, then ReloadData.
  void RemoveSourceSeries(TChartSeries* Series);
  // The first data source; nullptr when none.
  TComponent* DataSource() const { return FDataSources.isEmpty() ? nullptr : FDataSources.first(); }
  const QList<TComponent*>& DataSources() const { return FDataSources; }
  // Unless a batch is open, the chart refreshes the series from its source.
  void ReloadData();
  void CopyValues(TChartSeries* Source) { FillFromSeries(Source); }
  TJovFunction* FunctionType() const { return FFunction; }

  // ---- Axes and depth ----
  void ResolveAxes();
  THorizAxis HorizAxis() const { return FHorizAxis; }
  void SetHorizAxis(THorizAxis Value);
  TVertAxis VertAxis() const { return FVertAxis; }
  void SetVertAxis(TVertAxis Value);
  TChartAxis* CustomHorizAxis() const { return FCustomHorizAxis; }
  void SetCustomHorizAxis(TChartAxis* Value);
  TChartAxis* CustomVertAxis() const { return FCustomVertAxis; }
  void SetCustomVertAxis(TChartAxis* Value);
  // The resolved axis objects; nullptr without chart.
  TChartAxis* GetHorizAxis() const { return FGetHorizAxis; }
  TChartAxis* GetVertAxis() const { return FGetVertAxis; }
  // Forgets an axis being destroyed: its series go back to the bottom or left axis.
  void AxisRemoved(TChartAxis* Axis);
  int ZOrder() const { return FZOrder; }
  void SetZOrder(int Value);
  // ZOrder, or the automatic slot when it is -1.
  int GetZOrder() const { return FZOrder == -1 ? FAutoZOrder : FZOrder; }
  bool FirstOfZOrder() const;
  int StartZ() const { return FStartZ; }
  int MiddleZ() const { return FMiddleZ; }
  int EndZ() const { return FEndZ; }
  void SetZPositions(int AStartZ, int AMiddleZ, int AEndZ);

  // ---- Copying and sample values ----
  // The format, the function, ManualData, then the same sources or the points.
  void Assign(TPersistent* Source) override;
  // Settings without data.
  virtual void AssignFormat(TChartSeries* Source);
  void GetSampleRange(int NumValues, TSampleRange& Range);
  bool WantsSampleValues() const;

  // ---- Properties ----
  TColor SeriesColor() const { return FSeriesColor; }
  bool ColorEachPoint() const { return FColorEachPoint; }
  const QString& ColorSource() const { return FColorSource; }
  void SetColorSource(const QString& Value);
  int Cursor() const { return FCursor; }
  void SetCursor(int Value) { FCursor = Value; }
  int Depth() const { return FDepth; }
  void SetDepth(int Value) { ChangeInteger(FDepth, Value); }
  TSeriesMarks* Marks() const { return FMarks; }
  void SetMarks(TSeriesMarks* Value);
  const QString& PercentFormat() const { return FPercentFormat; }
  void SetPercentFormat(const QString& Value) { ChangeString(FPercentFormat, Value); }
  const QString& ValueFormat() const { return FValueFormat; }
  void SetValueFormat(const QString& Value) { ChangeString(FValueFormat, Value); }
  const QString& XLabelsSource() const { return FXLabelsSource; }
  void SetXLabelsSource(const QString& Value);
  TChartValueList* XValues() const { return FXValues; }
  void SetXValues(TChartValueList* Value) { FXValues->Assign(Value); }
  TChartValueList* YValues() const { return FYValues; }
  void SetYValues(TChartValueList* Value) { FYValues->Assign(Value); }
  int SourceUpdateOptions() const { return FSourceUpdateOptions; }
  void SetSourceUpdateOptions(int Value) { FSourceUpdateOptions = Value & SourceUpdateAll; }
  bool ManualData() const { return FManualData; }
  void SetManualData(bool Value) { FManualData = Value; }
  int SampleCount() const { return FSampleCount; }
  void SetSampleCount(int Value) { FSampleCount = Value; }
  bool UsesSeriesColor() const { return FUsesSeriesColor; }
  bool HasXValues() const { return FHasXValues; }
  bool UseVisibleRange() const { return FUseVisibleRange; }
  bool DrawBeyondVisible() const { return FDrawBeyondVisible; }
  bool OnePointFunctionResult() const { return FOnePointFunctionResult; }
  int FirstVisibleIndex() const { return FFirstVisibleIndex; }
  int LastVisibleIndex() const { return FLastVisibleIndex; }
  bool DontStoreData = false;
  bool ForceStoreData = false;

  // ---- Point data in streams ----
  // One point block: the flags byte, the point count, then a record per point.
  virtual void WritePointData(TStream* Stream);
  // Replaces the points by one point block read from the stream's position. A block
  // that is damaged or ends early raises EReadError and leaves the points untouched.
  virtual void ReadPointData(TStream* Stream);
  // The colour stored for the point; clDefault when it has none.
  TColor StoredColor(int Index) const {
    return FHasColors && Index >= 0 && Index < int(FColors.size()) ? FColors[size_t(Index)] : clDefault;
  }

  void SetActive(bool Value) override;
  void SetParentChart(TCustomAxisPanel* Value) override;
  void AddedToChart() override;
  void RemovedFromChart() override;

  Q_INVOKABLE bool IsPercentFormatStored() const;
  Q_INVOKABLE bool IsValueFormatStored() const;

  // Title; else the component name; else "Series" and the 1-based position in its chart.
  static QString SeriesTitleOrName(const TChartSeries* Series);
  // Every series of Chart that is not used internally, with the series as object.
  static void FillSeriesList(TStrings* Items, TCustomAxisPanel* Chart);

  // ---- Drawing, marks, legend items and hit tests ----
  // First and last visible index from the chart rectangle; binary search when the
  // position list is ordered.
  void CalcVisibleRange();
  virtual void DrawAllMarks();
  virtual void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position);
  // Selects a mark's font on the chart canvas (zoomed with the 3D view) and measures
  // the mark's box with its frame.
  void MeasureMark(TJovCustomShape* Format, const QString& Text, int& Width, int& Height);
  virtual QString GetMarkText(int ValueIndex);
  QString FormatPercent(int ValueIndex, bool WithTotal);
  int XValueToScreen(double Value) const;
  int YValueToScreen(double Value) const;
  int MainValueToScreen(double Value) const {
    return FVertical ? YValueToScreen(Value) : XValueToScreen(Value);
  }
  double ScreenToYValue(int Pixel) const;
  int XScreenPos(int ValueIndex) const { return XValueToScreen(GetXValue(ValueIndex)); }
  int YScreenPos(int ValueIndex) const { return YValueToScreen(GetYValue(ValueIndex)); }
  int ClickedPoint(const TPoint& P) { return Clicked(P.X, P.Y); }
  int PointAtCursor();
  // Mouse-over: cursor and OnMouseEnter / OnMouseLeave; True while over a point.
  bool TrackMouse(int X, int Y);
  bool MouseInside() const { return FMouseInside; }
  virtual QString LegendItemText(int LegendIndex, TLegendTextStyle Style);
  // ValueIndex -1 draws the symbol of the whole series.
  virtual void DrawLegendItem(int ValueIndex, const TRect& Rect);
  virtual void SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) {
    Q_UNUSED(ValueIndex)
    Q_UNUSED(BackColor)
    Q_UNUSED(BrushStyle)
  }
  virtual void DrawLegendSymbol(int ValueIndex, const TRect& Rect);
  // The widest visible mark text over all points, multi-line aware.
  int LargestMarkWidth();
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  virtual void ApplySubGalleryStyle(TChartSeries* Series, int Index) {
    Q_UNUSED(Series)
    Q_UNUSED(Index)
  }
  virtual void SetupForGallery(bool Colored);

  // ---- Data sources ----
  // Replaces every source by one, or removes them all (nullptr).
  void SetDataSource(TComponent* Value);
  // Raises ChartException (MsgCircularSeriesDependences) when Source depends on this
  // series through any chain of data sources.
  void CheckCircularSource(TComponent* Source) const;
  Q_INVOKABLE bool IsDataSourceStored() const { return FDataSources.count() == 1; }

  TNotifyEvent AfterDrawValues;
  TNotifyEvent BeforeDrawValues;
  TSeriesOnAfterAdd OnAfterAdd;
  TSeriesOnBeforeAdd OnBeforeAdd;
  TNotifyEvent OnClearValues;
  TSeriesClick OnClick;
  TSeriesClick OnDblClick;
  TSeriesOnGetMarkText OnGetMarkText;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

 protected:
  void DefineProperties(TFiler* Filer) override;
  // The function, which is stored inside its series.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
  void Loaded() override;
  void SetFirstVisibleIndex(int Value) { FFirstVisibleIndex = Value; }
  void SetLastVisibleIndex(int Value) { FLastVisibleIndex = Value; }
  void SetUsesSeriesColor(bool Value) { FUsesSeriesColor = Value; }
  void SetHasXValues(bool Value) { FHasXValues = Value; }
  void SetUseVisibleRange(bool Value) { FUseVisibleRange = Value; }
  void SetDrawBeyondVisible(bool Value) { FDrawBeyondVisible = Value; }
  void SetOnePointFunctionResult(bool Value) { FOnePointFunctionResult = Value; }
  // A list of its own (not X or Y) becomes the main one; the series is then not vertical.
  void SetMainValueList(TChartValueList* Main) {
    FMandatory = Main;
    FVertical = false;
  }
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // For hit tests of series types: the indexes whose position value lies within
  // Low..High (First > Last when none); binary search when the position list is ordered,
  // every index otherwise.
  void PositionIndexRange(double Low, double High, int& First, int& Last) const;

 private:
  friend class TChartValueList;
  friend class TJovFunction;
  void CheckPointIndex(int Index) const;
  void ResolveStreamedCustomAxes();
  int FStreamedCustomHorizAxis = -1;
  int FStreamedCustomVertAxis = -1;
  void InsertColor(int Index, TColor Color);
  void ExchangeLists(int Index1, int Index2);

  TColor FSeriesColor = clDefault;
  bool FColorEachPoint = false;
  std::vector<TColor> FColors;  // meaningful only while FHasColors
  bool FHasColors = false;
  QString FColorSource;
  int FCursor = 0;
  QList<TComponent*> FDataSources;
  int FDepth = -1;
  int FFirstVisibleIndex = -1;
  int FLastVisibleIndex = -1;
  TChartAxis* FGetHorizAxis = nullptr;
  TChartAxis* FGetVertAxis = nullptr;
  QString FXLabelsSource;
  TChartSeriesList* FLinkedSeries;
  TSeriesMarks* FMarks;
  QString FPercentFormat;
  QString FValueFormat;
  TChartValueLists FValuesList;
  TChartValueList* FXValues;
  TChartValueList* FYValues;
  TLabelsList* FLabels;
  THorizAxis FHorizAxis = aBottomAxis;
  TChartAxis* FCustomHorizAxis = nullptr;
  TChartAxis* FCustomVertAxis = nullptr;
  int FZOrder = -1;
  TVertAxis FVertAxis = aLeftAxis;
  int FSourceUpdateOptions = SourceUpdateAll;
  TJovFunction* FFunction = nullptr;
  bool FManualData = false;
  int FSampleCount = 0;
  int FBatchCount = 0;
  // Points added inside the batch out of X order: appended, ordered when it closes.
  bool FOrderPending = false;
  void ApplyPendingOrder();
  bool FUsesSeriesColor = true;
  bool FHasXValues = true;
  int FAutoZOrder = 0;
  bool FUseVisibleRange = true;
  bool FDrawBeyondVisible = false;
  bool FOnePointFunctionResult = true;
  int FStartZ = 0;
  int FMiddleZ = 0;
  int FEndZ = 0;
  TChartValueList* FMandatory;
  TChartValueList* FNotMandatory;
  bool FVertical = true;
  // Drawing and data sources.
  bool FMouseInside = false;
  QStringList FDataSourceNames;  // read from the stream, resolved by Loaded
  void DefineDataSources(TFiler* Filer);
  void LoadDataSources();
  void DefinePointData(TFiler* Filer);
};

// Bits of the flags byte of a point block.
enum TSeriesDataFlag : Byte { sdfXValues = 1, sdfColors = 2, sdfLabels = 4, sdfMarkPositions = 8 };
// Position values other than 0, 1, 2 ... exist (every point is looked at).
bool SeriesHasCustomXValues(const TChartSeries* Series);
// A point has a colour of its own (every point is looked at).
bool SeriesHasPointColors(const TChartSeries* Series);
// A point has a label (every point is looked at).
bool SeriesHasLabels(const TChartSeries* Series);
// The TSeriesDataFlag bits the series' point block needs.
Byte SeriesDataFlags(const TChartSeries* Series);
