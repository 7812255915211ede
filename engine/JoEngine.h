// The engine unit: value lists, chart elements and the series base with its point
// data, axes with their scales, labels and drawing, and the axis panel that owns the
// series and axes of a chart. Marks, pointers, tools, functions and data sources join
// this unit as they are built.
#pragma once

#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Classes.h"
#include "Graphics.h"
#include "JoCanvas.h"
#include "JoShapes.h"
#include "JovProcs.h"

class TChartValueList;
class TChartValueLists;
class TCustomChartElement;
class TCustomChartSeries;
class TChartSeries;
class TChartSeriesList;
class TChartAxis;
class TChartDepthAxis;
class TChartAxes;
class TChartCustomAxes;
class TChartAxisTitle;
class TAxisItems;
class TSeriesMarks;
class TCustomAxisPanel;

// ==== Value lists and the series data model =========================================

class TJovFunction;

// Raised by the engine with one of the message texts.
PLOTVANE_EXCEPTION(ChartException, Exception)

// The least number of elements a full value list grows by; it grows by its own length
// when that is larger, so that appending stays linear.
extern int ValueListGrowStep;
// Every series without data, source and function gets sample values, not only while
// it is being designed.
extern bool AlwaysSampleValues;

namespace JoSeriesEnums {
Q_NAMESPACE
enum TChartListOrder : int { loNone, loAscending, loDescending };
Q_ENUM_NS(TChartListOrder)
enum THorizAxis : int { aTopAxis, aBottomAxis, aBothHorizAxis, aCustomHorizAxis };
Q_ENUM_NS(THorizAxis)
enum TVertAxis : int { aLeftAxis, aRightAxis, aBothVertAxis, aCustomVertAxis };
Q_ENUM_NS(TVertAxis)
enum TSeriesMarksStyle : int {
  smsValue,
  smsPercent,
  smsLabel,
  smsLabelPercent,
  smsLabelValue,
  smsLegend,
  smsPercentTotal,
  smsLabelPercentTotal,
  smsXValue,
  smsXY
};
Q_ENUM_NS(TSeriesMarksStyle)
}  // namespace JoSeriesEnums
using namespace JoSeriesEnums;

// Bits of TCustomChartSeries::Style that the editors honour.
enum TChartSeriesStyleBit : int {
  tssIsTemplate = 0x01,  // neither Delete nor Clone in the chart editor
  tssDenyChangeType = 0x02,
  tssDenyDelete = 0x04,
  tssDenyClone = 0x08,
  tssIsPersistent = 0x10,  // the series editor's Persistent box
  tssHideDataSource = 0x20,
};
constexpr int ChartSeriesStyleMask = 0x3F;

// Bits of TChartSeries::SourceUpdateOptions: which changes of a source a dependent follows.
enum TSourceUpdateBit : int { suoDelete = 0x01, suoModify = 0x02, suoAdd = 0x04, suoClear = 0x08 };
constexpr int SourceUpdateAll = 0x0F;

// Codes a series sends to its dependents.
enum TChartNotifyKind : int { cnkCleared = 0, cnkAdded = 1, cnkDeleted = 2, cnkReload = 3, cnkModified = 4 };

using TChartValues = std::vector<double>;

// One named column of a series: a flat array of doubles (length >= Count) with an
// optional kept order and cached statistics.
class TChartValueList : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(bool DateTime READ DateTime WRITE SetDateTime)
  Q_PROPERTY(QString Name READ Name WRITE SetName)
  Q_PROPERTY(JoSeriesEnums::TChartListOrder Order READ Order WRITE SetOrder)
  Q_CLASSINFO("default:Order", "loNone")
  Q_PROPERTY(QString ValueSource READ ValueSource WRITE SetValueSource)

 public:
  // Appends itself to the owner's value lists.
  TChartValueList(TChartSeries* AOwner, const QString& AName);
  ~TChartValueList() override;

  // Inserts keeping Order; equal values go after the ones already there. The index.
  virtual int AddValue(double Value);
  virtual void Clear();
  virtual void InsertValue(int Index, double Value);
  // An index outside 0..Count-1 raises ChartException (MsgSeriesDeleteOutOfBounds).
  virtual void Delete(int Index);
  // The first value moves to the end; Modified is left as it is.
  virtual void RotateValues();
  // Start and Start + Quantity must lie within 0..Count (ChartException otherwise).
  void DeleteRange(int Start, int Quantity);

  double GetValue(int Index) const { return Value[CheckedIndex(Index)]; }
  // Also tells the owner's dependents (modified).
  void SetValue(int Index, double AValue);
  double operator[](int Index) const { return GetValue(Index); }
  // An empty list raises EListError.
  double FirstValue() const;
  double LastValue() const;
  double MaxValue();
  double MinValue();
  double Total();
  double AbsTotal();
  double ValueRange();
  int IndexOfValue(double AValue) const;
  void SwapValues(int Index1, int Index2);
  void FillWithIndexes();
  // -1, 0, 1; reversed for loDescending.
  int CompareValues(int Index1, int Index2) const;
  // Sorts every point of the owner by this list (unless Order is loNone).
  void SortByOrder();
  QString ValueToText(int Index) const;
  void RecalcStats();
  // Room for Extra values after the last one, grown as an append grows it: a bulk append
  // may compute its values there and hand them to TChartSeries::AddXYPoints uncopied.
  double* AppendRoom(int Extra);

  bool DateTime() const { return FDateTime; }
  void SetDateTime(bool Value);
  // Sets DateTime and the value of it that is not stored.
  void SetDefaultDateTime(bool Value);
  bool DefaultDateTime() const { return FDefaultDateTime; }
  const QString& Name() const { return FName; }
  void SetName(const QString& Value) { FName = Value; }
  TChartListOrder Order() const { return FOrder; }
  void SetOrder(TChartListOrder Value) { FOrder = Value; }
  const QString& ValueSource() const { return FValueSource; }
  // Makes the owner reload its data on a change.
  void SetValueSource(const QString& Value);
  TChartSeries* Owner() const { return FOwner; }
  // Length of the storage.
  int Capacity() const { return int(Value.size()); }

  // Order, DateTime and ValueSource; neither values nor Name.
  void Assign(TPersistent* Source) override;

  Q_INVOKABLE bool IsDateTimeStored() const { return FDateTime != FDefaultDateTime; }

  // The storage; client code that writes it directly sets Count and Modified itself.
  TChartValues Value;
  int Count = 0;
  bool Modified = true;
  // What the owner's next point insertion puts into this list.
  double TempValue = 0;

 protected:
  void DefineProperties(TFiler* Filer) override;

 private:
  int CheckedIndex(int Index) const;
  void Grow();
  void ReadMultiplier(TReader* Reader);

  bool FDateTime = false;
  bool FDefaultDateTime = false;
  double FMaxValue = 0;
  double FMinValue = 0;
  double FTotal = 0;
  double FAbsTotal = 0;
  QString FName;
  TChartListOrder FOrder = loNone;
  TChartSeries* FOwner;
  QString FValueSource;
};

// The value lists of one series, in order: 0 XValues, 1 YValues, then extra lists.
class TChartValueLists {
 public:
  int Count() const { return int(FItems.size()); }
  TChartValueList* ValueList(int Index) const { return FItems[Index]; }
  TChartValueList* operator[](int Index) const { return FItems[Index]; }
  int IndexOf(TChartValueList* List) const { return int(FItems.indexOf(List)); }
  void Add(TChartValueList* List) { FItems.append(List); }
  void Remove(TChartValueList* List) { FItems.removeAll(List); }
  QList<TChartValueList*>::const_iterator begin() const { return FItems.begin(); }
  QList<TChartValueList*>::const_iterator end() const { return FItems.end(); }

 private:
  QList<TChartValueList*> FItems;
};

// An ordered list of series that does not own them.
class TChartSeriesList {
 public:
  explicit TChartSeriesList(TCustomAxisPanel* AOwner = nullptr) : FOwner(AOwner) {}
  int Count() const { return int(FItems.size()); }
  // No range check, as callers loop within Count.
  TChartSeries* Items(int Index) const { return FItems[Index]; }
  TChartSeries* operator[](int Index) const { return FItems[Index]; }
  int IndexOf(const TChartSeries* Series) const;
  int Add(TChartSeries* Series) {
    FItems.append(Series);
    return int(FItems.size()) - 1;
  }
  int Remove(TChartSeries* Series);
  void Delete(int Index) { FItems.removeAt(Index); }
  void Exchange(int Index1, int Index2) { FItems.swapItemsAt(Index1, Index2); }
  void Clear() { FItems.clear(); }
  TCustomAxisPanel* Owner() const { return FOwner; }
  QList<TChartSeries*>::const_iterator begin() const { return FItems.begin(); }
  QList<TChartSeries*>::const_iterator end() const { return FItems.end(); }

 private:
  TCustomAxisPanel* FOwner;
  QList<TChartSeries*> FItems;
};

// One optional text per point; may be shorter than the point count (missing = none).
class TLabelsList {
 public:
  explicit TLabelsList(TChartSeries* ASeries) : FSeries(ASeries) {}
  int Count() const { return int(FItems.size()); }
  // Empty at or beyond the end.
  QString GetLabel(int Index) const;
  // The same without a copy.
  const QString& LabelAt(int Index) const;
  // Pads with empty labels up to Index and repaints the series.
  void SetLabel(int Index, const QString& Text);
  QString operator[](int Index) const { return GetLabel(Index); }
  // Index of the first equal label (compared upper-cased unless CaseSensitive), or -1.
  int IndexOfLabel(const QString& Text, bool CaseSensitive = true) const;
  void Clear() {
    FItems.clear();
    FWidths.clear();
  }
  TChartSeries* Series() const { return FSeries; }

  // Point-level edits made by the series.
  void InsertLabel(int Index, const QString& Text);
  void DeleteLabel(int Index);
  void DeleteLabels(int Start, int Quantity);
  void Exchange(int Index1, int Index2);

  // Widths of the labels as Canvas measures them in the font FontKey names, -1 where not
  // measured yet; one entry per label. Edits keep it in step, another canvas or font
  // empties it.
  std::vector<int>& Widths(const void* Canvas, const QString& FontKey);

 private:
  TChartSeries* FSeries;
  std::vector<QString> FItems;
  std::vector<int> FWidths;  // a prefix of FItems' widths, see Widths
  const void* FWidthsCanvas = nullptr;
  QString FWidthsFont;
};

// Base of every object that lives inside a chart and is streamed with it.
class TCustomChartElement : public TComponent {
  Q_OBJECT
  Q_PROPERTY(bool Active READ Active WRITE SetActive)
  Q_CLASSINFO("default:Active", "true")

 public:
  Q_INVOKABLE explicit TCustomChartElement(TComponent* AOwner);
  ~TCustomChartElement() override;

  // Invalidates the parent chart when there is one.
  virtual void Repaint();
  // The class name of the editor form; empty in the base.
  virtual QString EditorClassName() const { return QString(); }
  virtual void SetActive(bool Value);
  virtual void SetParentChart(TCustomAxisPanel* Value);
  virtual void SetPen(TChartPen* Value);

  bool Active() const { return FActive; }
  TChartBrush* Brush() const { return FBrush; }
  void SetBrush(TChartBrush* Value) { FBrush->Assign(Value); }
  TChartPen* Pen() const { return FPen; }
  TCustomAxisPanel* ParentChart() const { return FParentChart; }
  void InvalidateChart() { Repaint(); }

  // Active, Brush, Pen and Tag.
  void Assign(TPersistent* Source) override;
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }

 protected:
  void SetParentComponent(TComponent* Value) override;
  // Store and repaint only when the value differs.
  void ChangeBoolean(bool& Field, bool Value);
  void ChangeColor(TColor& Field, TColor Value);
  void ChangeDouble(double& Field, double Value);
  void ChangeInteger(int& Field, int Value);
  void ChangeString(QString& Field, const QString& Value);
  TChartPen* CreateDefaultPen();
  // A subclass whose pen starts otherwise takes a pen of its own kind (its defaults
  // decide what is stored); the first pen is freed.
  void ReplacePen(TChartPen* Value);
  void CanvasChanged(TObject* Sender) {
    Q_UNUSED(Sender)
    Repaint();
  }

  bool FActive = true;
  TCustomAxisPanel* FParentChart = nullptr;

 private:
  friend class TCustomAxisPanel;
  TChartBrush* FBrush;
  TChartPen* FPen;
};

// A series: legend and title settings over the element.
class TCustomChartSeries : public TCustomChartElement {
  Q_OBJECT
  Q_PROPERTY(bool ShowInLegend READ ShowInLegend WRITE SetShowInLegend)
  Q_CLASSINFO("default:ShowInLegend", "true")
  Q_PROPERTY(QString Title READ Title WRITE SetTitle)

 public:
  Q_INVOKABLE explicit TCustomChartSeries(TComponent* AOwner);

  // Related series: either class derives from the other.
  bool SameClass(const TCustomChartSeries* Series) const {
    return Series &&
           (metaObject()->inherits(Series->metaObject()) || Series->metaObject()->inherits(metaObject()));
  }

  // Pixels the series needs beyond the axis ends; none in the base.
  virtual void GetHorizMargins(int& LeftMargin, int& RightMargin) {
    LeftMargin = 0;
    RightMargin = 0;
  }
  virtual void GetVertMargins(int& TopMargin, int& BottomMargin) {
    TopMargin = 0;
    BottomMargin = 0;
  }
  virtual void PrepareForDrawing() {}
  virtual void AddedToChart() {}
  // Switches the chart's View3D.
  virtual void SetGallery3D(bool Is3D);
  virtual void RemovedFromChart() {}

  bool ShowInLegend() const { return FShowInLegend; }
  void SetShowInLegend(bool Value) { ChangeBoolean(FShowInLegend, Value); }
  const QString& Title() const { return FTitle; }
  // Also tells the chart's listeners (sekChanged).
  void SetTitle(const QString& Value);
  const QString& Identifier() const { return FIdentifier; }
  void SetIdentifier(const QString& Value) { FIdentifier = Value; }
  // Bits 0..5 (TChartSeriesStyleBit).
  int Style() const { return FStyle; }
  void SetStyle(int Value) { FStyle = Value & ChartSeriesStyleMask; }
  // An auxiliary series that lists and streaming skip.
  bool UsedInternally() const { return FUsedInternally; }
  void SetUsedInternally(bool Value) { FUsedInternally = Value; }

  // The element's properties, then ShowInLegend, Title, Style, Identifier.
  void Assign(TPersistent* Source) override;

 protected:
  void DefineProperties(TFiler* Filer) override;

 private:
  bool FShowInLegend = true;
  QString FTitle;
  QString FIdentifier;
  int FStyle = 0;
  bool FUsedInternally = false;
};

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

#include "JoEngine_Function.h"

// ==== Axes ==========================================================================

// Raised by the axes with one of the message texts.
PLOTVANE_EXCEPTION(AxisException, Exception)

// The clamped value-to-pixel mappings never return a pixel beyond plus or minus this
// (set when the engine starts: 0x3FFFFFF on NT-family systems, 0x7FFF otherwise).
extern int AxisPixelLimit;

// A pixel along a linear axis: Base plus (Plus) or minus the value's distance from
// Minimum in pixels, limited to plus or minus AxisPixelLimit; not a number gives 0. The
// axes' clamped mappings and the fast line's drawing loop share it, inline.
inline int ClampedLinearPixel(double Value, double Minimum, double PixelsPerUnit, int Base, bool Plus) {
  const double p = (Value - Minimum) * PixelsPerUnit;
  const double r = Plus ? Base + p : Base - p;
  if (r > AxisPixelLimit) return AxisPixelLimit;
  if (r < -AxisPixelLimit) return -AxisPixelLimit;
  if (std::isnan(r)) return 0;
    // Halves to even in the default rounding mode, as Round does.
#if defined(__SSE2__)
  return _mm_cvtsd_si32(_mm_set_sd(r));
#else
  return int(std::nearbyint(r));
#endif
}

// Breaks label, mark and legend texts into lines.
constexpr QChar JovLineSeparator = QChar(13);

namespace JoAxisEnums {
Q_NAMESPACE
enum TAxisLabelStyle : int { talAuto, talNone, talValue, talMark, talText };
Q_ENUM_NS(TAxisLabelStyle)
enum TAxisLabelAlign : int { alDefault, alOpposite };
Q_ENUM_NS(TAxisLabelAlign)
}  // namespace JoAxisEnums
using namespace JoAxisEnums;

// The chart's labelling events (fields of the axis panel): any label text may be
// changed (Series nil and ValueIndex -1 for value labels), and the label values may be
// supplied one by one until Stop.
using TAxisOnGetLabel =
    std::function<void(TChartAxis* Sender, TChartSeries* Series, int ValueIndex, QString& LabelText)>;
using TAxisOnGetNextLabel =
    std::function<void(TChartAxis* Sender, int LabelIndex, double& LabelValue, bool& Stop)>;
// Tools paint behind the grid through it.
using TAxisDrawGridEvent = std::function<void(TChartAxis* Sender)>;

// The grid pen of an axis: how deep its lines reach in 3D and whether they run
// half-way between the ticks.
class TAxisGridPen : public TDottedGrayPen {
  Q_OBJECT
  Q_PROPERTY(double ZPosition READ ZPosition WRITE SetZPosition)
 public:
  explicit TAxisGridPen(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;

  // Percent of the chart depth.
  double ZPosition() const { return FZPosition; }
  void SetZPosition(double Value);
  bool Centered() const { return FCentered; }
  void SetCentered(bool Value);
  // The chart gives axes on the other side the value and default 100.
  void SetDefaultZPosition(double Value);
  double DefaultZPosition() const { return FDefaultZPosition; }

  Q_INVOKABLE bool IsZPositionStored() const { return FZPosition != FDefaultZPosition; }

 private:
  double FZPosition = 0;
  double FDefaultZPosition = 0;
  bool FCentered = false;
};

// The caption of an axis with its angle.
class TChartAxisTitle : public TJovShape {
  Q_OBJECT
  Q_PROPERTY(int Angle READ Angle WRITE SetAngle)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
 public:
  explicit TChartAxisTitle(TCustomJovPanel* Panel = nullptr, QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;

  int Angle() const { return FAngle; }
  // Stored modulo 360.
  void SetAngle(int Value);
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& Value);
  // The chart's angle for this axis: value and default (90 left, 270 right, else 0).
  void SetDefaultAngle(int Value);
  int DefaultAngle() const { return FDefaultAngle; }

  Q_INVOKABLE bool IsAngleStored() const { return FAngle != FDefaultAngle; }

 private:
  int FAngle = 0;
  int FDefaultAngle = 0;
  QString FCaption;
};

class TAxisItems;

// One custom label: a text at a value, with its own frame and font.
class TAxisItem : public TJovShape {
  Q_OBJECT
  Q_PROPERTY(TJovTransparency Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_CLASSINFO("default:Transparent", "true")
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(double Value READ Value WRITE SetValue)
 public:
  explicit TAxisItem(TAxisItems* AOwner, TCustomJovPanel* Panel = nullptr);

  // Empty: the value formatted like a generated label.
  const QString& Text() const { return FText; }
  void SetText(const QString& Value);
  double Value() const { return FValue; }
  void SetValue(double Value);
  TAxisItems* Owner() const { return FOwner; }

  Q_INVOKABLE bool IsTransparentStored() const { return !FTransparent; }

 private:
  TAxisItems* FOwner;
  QString FText;
  double FValue = 0;
};

// The custom labels of an axis; while not empty, no labels are generated. Format is the
// shape of every generated label (the axis' LabelsFormat).
class TAxisItems {
 public:
  explicit TAxisItems(TChartAxis* AAxis);
  ~TAxisItems();
  TAxisItems(const TAxisItems&) = delete;
  TAxisItems& operator=(const TAxisItems&) = delete;

  TAxisItem* Add(double Value);
  TAxisItem* Add(double Value, const QString& Text);
  // No range check.
  TAxisItem* Items(int Index) const { return FItems[Index]; }
  TAxisItem* operator[](int Index) const { return FItems[Index]; }
  int Count() const { return int(FItems.size()); }
  // Frees every item and repaints the chart.
  void Clear();
  // The other list's format and its values and texts (not the items' own frames).
  void CopyFrom(TAxisItems* Source);
  TJovShape* Format() const { return FFormat; }
  TChartAxis* Axis() const { return FAxis; }

 private:
  TChartAxis* FAxis;
  TJovShape* FFormat;
  QList<TAxisItem*> FItems;
};

// One side (or the depth) of a chart: its scale, the value-to-pixel mapping, and its
// labels, ticks, grids and title. The five standard axes are created by the chart
// outside any collection (TChartAxis(Chart)); custom axes are items of the chart's
// CustomAxes. Every axis joins the chart's axes list when created.
class TChartAxis : public TCollectionItem {
  Q_OBJECT
  Q_PROPERTY(bool Automatic READ Automatic WRITE SetAutomatic)
  Q_CLASSINFO("default:Automatic", "true")
  Q_PROPERTY(bool AutomaticMaximum READ AutomaticMaximum WRITE SetAutomaticMaximum)
  Q_CLASSINFO("default:AutomaticMaximum", "true")
  Q_PROPERTY(bool AutomaticMinimum READ AutomaticMinimum WRITE SetAutomaticMinimum)
  Q_CLASSINFO("default:AutomaticMinimum", "true")
  Q_PROPERTY(TChartAxisPen* Axis READ Axis WRITE SetAxis)
  Q_PROPERTY(QString AxisValuesFormat READ AxisValuesFormat WRITE SetAxisValuesFormat)
  Q_PROPERTY(QString DateTimeFormat READ DateTimeFormat WRITE SetDateTimeFormat)
  Q_PROPERTY(double EndPosition READ EndPosition WRITE SetEndPosition)
  Q_CLASSINFO("default:EndPosition", "100")
  Q_PROPERTY(bool ExactDateTime READ ExactDateTime WRITE SetExactDateTime)
  Q_CLASSINFO("default:ExactDateTime", "true")
  Q_PROPERTY(TAxisGridPen* Grid READ Grid WRITE SetGrid)
  Q_PROPERTY(bool GridCentered READ GridCentered WRITE SetGridCentered)
  Q_CLASSINFO("default:GridCentered", "false")
  Q_PROPERTY(bool Horizontal READ Horizontal WRITE SetHorizontal)
  Q_PROPERTY(double Increment READ Increment WRITE SetIncrement)
  Q_CLASSINFO("default:Increment", "0")
  Q_PROPERTY(bool Inverted READ Inverted WRITE SetInverted)
  Q_CLASSINFO("default:Inverted", "false")
  Q_PROPERTY(bool Labels READ Labels WRITE SetLabels)
  Q_CLASSINFO("default:Labels", "true")
  Q_PROPERTY(JoAxisEnums::TAxisLabelAlign LabelsAlign READ LabelsAlign WRITE SetLabelsAlign)
  Q_CLASSINFO("default:LabelsAlign", "alDefault")
  Q_PROPERTY(int LabelsAngle READ LabelsAngle WRITE SetLabelsAngle)
  Q_CLASSINFO("default:LabelsAngle", "0")
  Q_PROPERTY(bool LabelsExponent READ LabelsExponent WRITE SetLabelsExponent)
  Q_CLASSINFO("default:LabelsExponent", "false")
  Q_PROPERTY(TJovFont* LabelsFont READ LabelsFont WRITE SetLabelsFont)
  Q_PROPERTY(bool LabelsMultiLine READ LabelsMultiLine WRITE SetLabelsMultiLine)
  Q_CLASSINFO("default:LabelsMultiLine", "false")
  Q_PROPERTY(bool LabelsOnAxis READ LabelsOnAxis WRITE SetLabelsOnAxis)
  Q_CLASSINFO("default:LabelsOnAxis", "true")
  Q_PROPERTY(int LabelsSeparation READ LabelsSeparation WRITE SetLabelsSeparation)
  Q_CLASSINFO("default:LabelsSeparation", "10")
  Q_PROPERTY(int LabelsSize READ LabelsSize WRITE SetLabelsSize)
  Q_CLASSINFO("default:LabelsSize", "0")
  Q_PROPERTY(JoAxisEnums::TAxisLabelStyle LabelStyle READ LabelStyle WRITE SetLabelStyle)
  Q_CLASSINFO("default:LabelStyle", "talAuto")
  Q_PROPERTY(bool Logarithmic READ Logarithmic WRITE SetLogarithmic)
  Q_CLASSINFO("default:Logarithmic", "false")
  Q_PROPERTY(double LogarithmicBase READ LogarithmicBase WRITE SetLogarithmicBase)
  Q_CLASSINFO("default:LogarithmicBase", "10")
  Q_PROPERTY(double Maximum READ Maximum WRITE SetMaximum)
  Q_PROPERTY(int MaximumOffset READ MaximumOffset WRITE SetMaximumOffset)
  Q_CLASSINFO("default:MaximumOffset", "0")
  Q_PROPERTY(double Minimum READ Minimum WRITE SetMinimum)
  Q_PROPERTY(int MinimumOffset READ MinimumOffset WRITE SetMinimumOffset)
  Q_CLASSINFO("default:MinimumOffset", "0")
  Q_PROPERTY(TChartHiddenPen* MinorGrid READ MinorGrid WRITE SetMinorGrid)
  Q_PROPERTY(int MinorTickCount READ MinorTickCount WRITE SetMinorTickCount)
  Q_CLASSINFO("default:MinorTickCount", "3")
  Q_PROPERTY(int MinorTickLength READ MinorTickLength WRITE SetMinorTickLength)
  Q_CLASSINFO("default:MinorTickLength", "2")
  Q_PROPERTY(TDarkGrayPen* MinorTicks READ MinorTicks WRITE SetMinorTicks)
  Q_PROPERTY(bool OtherSide READ OtherSide WRITE SetOtherSide)
  Q_PROPERTY(double PositionPercent READ PositionPercent WRITE SetPositionPercent)
  Q_CLASSINFO("default:PositionPercent", "0")
  Q_PROPERTY(JovProcsEnums::TJovUnits PositionUnits READ PositionUnits WRITE SetPositionUnits)
  Q_CLASSINFO("default:PositionUnits", "muPercent")
  Q_PROPERTY(bool RoundFirstLabel READ RoundFirstLabel WRITE SetRoundFirstLabel)
  Q_CLASSINFO("default:RoundFirstLabel", "true")
  Q_PROPERTY(double StartPosition READ StartPosition WRITE SetStartPosition)
  Q_CLASSINFO("default:StartPosition", "0")
  Q_PROPERTY(int TickInnerLength READ TickInnerLength WRITE SetTickInnerLength)
  Q_CLASSINFO("default:TickInnerLength", "0")
  Q_PROPERTY(int TickLength READ TickLength WRITE SetTickLength)
  Q_CLASSINFO("default:TickLength", "4")
  Q_PROPERTY(bool TickOnLabelsOnly READ TickOnLabelsOnly WRITE SetTickOnLabelsOnly)
  Q_CLASSINFO("default:TickOnLabelsOnly", "true")
  Q_PROPERTY(TDarkGrayPen* Ticks READ Ticks WRITE SetTicks)
  Q_PROPERTY(TDarkGrayPen* TicksInner READ TicksInner WRITE SetTicksInner)
  Q_PROPERTY(TChartAxisTitle* Title READ Title WRITE SetTitle)
  Q_PROPERTY(int TitleSize READ TitleSize WRITE SetTitleSize)
  Q_CLASSINFO("default:TitleSize", "0")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default:Visible", "true")
  Q_PROPERTY(double ZPosition READ ZPosition WRITE SetZPosition)

 public:
  // A custom axis: its chart is the collection's owner.
  Q_INVOKABLE explicit TChartAxis(TCollection* Collection = nullptr);
  // A standard axis of Chart (nullptr: an axis of no chart, for scale arithmetic).
  explicit TChartAxis(TCustomAxisPanel* Chart);
  ~TChartAxis() override;

  // Every published property, the custom labels, the depth-axis flag and the sides.
  void Assign(TPersistent* Source) override;
  TCustomAxisPanel* ParentChart() const { return FParentChart; }

  // ---- Scale ----
  // The first active series that belongs to the axis keeps its X (horizontal) or Y
  // (vertical) values as dates.
  bool IsDateTimeAxis();
  bool IsDepthAxis() const { return FIsDepthAxis; }
  // The chart marks its depth axis; the mapping follows.
  void SetIsDepthAxis(bool Value);
  // The chart's automatic limits into Min and Max, as far as they are automatic.
  void AutoMinMax(double& Min, double& Max);
  // Automatic limits into Minimum and Maximum, then the working scale from them.
  void RefreshMinMax();
  // Range, scale factors, logarithms and ZPixel from the working limits and AxisLength.
  void RecalcScale();
  // Start and end pixel from the chart rectangle (or the depth), then RecalcScale.
  void CalcPixelRange();
  // Shrinks the data range so that it fits Margins (pixels) inside the same pixel range.
  void ApplyPixelMargins(const TRect& Margins);
  // Chooses the value-to-pixel function from Logarithmic, Horizontal, the depth flag
  // and the chart's fast-calculation switch.
  void InitPositionFunctions();
  int ValueToPixel(double Value) const { return (this->*FValueToPixel)(Value); }
  double PixelToValue(int Pixel) const;
  // Pixels of a span of values.
  int SizeInPixels(double Value) const;
  // Fixed limits (the smaller first); a range narrower than 1e-10 is widened to it.
  void SetRange(double AMin, double AMax);
  // Scrolls by Offset; with CheckLimits only towards data beyond the limit.
  void ShiftScale(double Offset, bool CheckLimits);
  // The label step that fits the labels along the axis.
  double LabelsIncrement();
  // The step for at most MaxLabels labels.
  double IncrementForLabels(int MaxLabels);
  // The next of 1, 2, 5 times a power of ten strictly above Value (> 0).
  static double NextRoundStep(double Value);
  // Stores Inverted without repainting.
  void SetInvertedNoRepaint(bool Value) { FInverted = Value; }

  // ---- Labels and drawing ----
  QString LabelText(double Value);
  virtual TAxisLabelStyle AutoLabelStyle();
  TAxisLabelStyle EffectiveLabelStyle() { return FLabelStyle == talAuto ? AutoLabelStyle() : FLabelStyle; }
  int MaxLabelsWidth();
  // Pixels of the axis line and ticks across the axis.
  int TicksExtent() const;
  int LabelsExtent();
  // FixedSize, else the font height when the text runs along the axis, else the width
  // of Text (a null Text: MaxLabelsWidth).
  int LabelsSizeFor(TJovFont* Font, int Angle, int FixedSize, const QString& Text);
  // Places the axis line, labels and title inside Rect; with Inflate, shrinks Rect by
  // their room.
  void CalcRect(TRect& Rect, bool Inflate);
  // Title, labels, line, ticks, grids; CalcPosition first places the axis line.
  void Draw(bool CalcPosition);
  void DrawAt(int PosLabels, int PosTitle, int PosAxis, int FirstPixel, int LastPixel, bool GridVisible);
  // DrawAt with a temporary fixed scale, restored afterwards.
  void DrawAtRange(int PosLabels, int PosTitle, int PosAxis, int FirstPixel, int LastPixel, bool GridVisible,
                   double AMinimum, double AMaximum, double AIncrement);
  void DrawTitle(int X, int Y);
  // Shape nullptr: the labels' format.
  void DrawLabel(int Pixel, const QString& Text, TJovCustomShape* Shape = nullptr);
  void DrawAxisLabel(int X, int Y, TJovCustomShape* Shape, const QString& Text, int Angle);
  bool IsAxisClicked(int X, int Y);
  void AddTick(int Pixel) { TickPositions.push_back(Pixel); }

  // ---- Properties ----
  bool Automatic() const { return FAutomatic; }
  // Also both automatic limits, unless the chart is loading.
  void SetAutomatic(bool Value);
  bool AutomaticMaximum() const { return FAutomaticMaximum; }
  void SetAutomaticMaximum(bool Value);
  bool AutomaticMinimum() const { return FAutomaticMinimum; }
  void SetAutomaticMinimum(bool Value);
  TChartAxisPen* Axis() const { return FAxis; }
  void SetAxis(TChartAxisPen* Value) { FAxis->Assign(Value); }
  const QString& AxisValuesFormat() const { return FAxisValuesFormat; }
  void SetAxisValuesFormat(const QString& Value);
  const QString& DateTimeFormat() const { return FDateTimeFormat; }
  void SetDateTimeFormat(const QString& Value);
  double EndPosition() const { return FEndPosition; }
  void SetEndPosition(double Value);
  bool ExactDateTime() const { return FExactDateTime; }
  void SetExactDateTime(bool Value);
  TAxisGridPen* Grid() const { return FGrid; }
  void SetGrid(TAxisGridPen* Value) { FGrid->Assign(Value); }
  bool GridCentered() const { return FGrid->Centered(); }
  void SetGridCentered(bool Value) { FGrid->SetCentered(Value); }
  bool Horizontal() const { return FHorizontal; }
  void SetHorizontal(bool Value);
  double Increment() const { return FIncrement; }
  // A negative value raises AxisException (MsgAxisIncrementNegative).
  void SetIncrement(double Value);
  bool Inverted() const { return FInverted; }
  void SetInverted(bool Value);
  TAxisItems* Items() const { return FItems; }
  bool Labels() const;
  void SetLabels(bool Value);
  TAxisLabelAlign LabelsAlign() const { return FLabelsAlign; }
  void SetLabelsAlign(TAxisLabelAlign Value);
  int LabelsAngle() const { return FLabelsAngle; }
  // Stored modulo 360.
  void SetLabelsAngle(int Value);
  bool LabelsExponent() const { return FLabelsExponent; }
  void SetLabelsExponent(bool Value);
  TJovFont* LabelsFont() const;
  void SetLabelsFont(TJovFont* Value);
  TJovShape* LabelsFormat() const;
  bool LabelsMultiLine() const { return FLabelsMultiLine; }
  void SetLabelsMultiLine(bool Value);
  bool LabelsOnAxis() const { return FLabelsOnAxis; }
  void SetLabelsOnAxis(bool Value);
  int LabelsSeparation() const { return FLabelsSeparation; }
  // A negative value raises AxisException (MsgLabelsSeparationInvalid).
  void SetLabelsSeparation(int Value);
  int LabelsSize() const { return FLabelsSize; }
  void SetLabelsSize(int Value);
  TAxisLabelStyle LabelStyle() const { return FLabelStyle; }
  void SetLabelStyle(TAxisLabelStyle Value);
  bool Logarithmic() const { return FLogarithmic; }
  // True raises AxisException on a date-time axis (MsgDateTimeAxisLogarithmic) and
  // over negative limits (MsgLogarithmicAxisNegative).
  void SetLogarithmic(bool Value);
  double LogarithmicBase() const { return FLogarithmicBase; }
  // Below 2 raises AxisException (MsgAxisLogarithmicBaseTooSmall).
  void SetLogarithmicBase(double Value);
  double Maximum() const { return FMaximum; }
  // Below Minimum raises AxisException (MsgAxisMaximumBelowMinimum), unless reading.
  void SetMaximum(double Value);
  int MaximumOffset() const { return FMaximumOffset; }
  void SetMaximumOffset(int Value);
  double Minimum() const { return FMinimum; }
  // Above Maximum raises AxisException (MsgAxisMinimumAboveMaximum), unless reading.
  void SetMinimum(double Value);
  int MinimumOffset() const { return FMinimumOffset; }
  void SetMinimumOffset(int Value);
  TChartHiddenPen* MinorGrid() const { return FMinorGrid; }
  void SetMinorGrid(TChartHiddenPen* Value) { FMinorGrid->Assign(Value); }
  int MinorTickCount() const { return FMinorTickCount; }
  void SetMinorTickCount(int Value);
  int MinorTickLength() const { return FMinorTickLength; }
  void SetMinorTickLength(int Value);
  TDarkGrayPen* MinorTicks() const { return FMinorTicks; }
  void SetMinorTicks(TDarkGrayPen* Value) { FMinorTicks->Assign(Value); }
  bool OtherSide() const { return FOtherSide; }
  void SetOtherSide(bool Value);
  double PositionPercent() const { return FPositionPercent; }
  void SetPositionPercent(double Value);
  TJovUnits PositionUnits() const { return FPositionUnits; }
  void SetPositionUnits(TJovUnits Value);
  bool RoundFirstLabel() const { return FRoundFirstLabel; }
  void SetRoundFirstLabel(bool Value);
  double StartPosition() const { return FStartPosition; }
  void SetStartPosition(double Value);
  int TickInnerLength() const { return FTickInnerLength; }
  void SetTickInnerLength(int Value);
  int TickLength() const { return FTickLength; }
  void SetTickLength(int Value);
  bool TickOnLabelsOnly() const { return FTickOnLabelsOnly; }
  void SetTickOnLabelsOnly(bool Value);
  TDarkGrayPen* Ticks() const { return FTicks; }
  void SetTicks(TDarkGrayPen* Value) { FTicks->Assign(Value); }
  TDarkGrayPen* TicksInner() const { return FTicksInner; }
  void SetTicksInner(TDarkGrayPen* Value) { FTicksInner->Assign(Value); }
  TChartAxisTitle* Title() const { return FTitle; }
  void SetTitle(TChartAxisTitle* Value) { FTitle->Assign(Value); }
  int TitleSize() const { return FTitleSize; }
  void SetTitleSize(int Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  double ZPosition() const { return FZPosition; }
  void SetZPosition(double Value);
  // The chart gives axes on the other side the value and default 100.
  void SetDefaultZPosition(double Value);

  Q_INVOKABLE bool IsAxisValuesFormatStored() const;
  Q_INVOKABLE bool IsMaximumStored() const { return !FAutomatic && !FAutomaticMaximum; }
  Q_INVOKABLE bool IsMinimumStored() const { return !FAutomatic && !FAutomaticMinimum; }
  Q_INVOKABLE bool IsHorizontalStored() const { return IsCustom(); }
  Q_INVOKABLE bool IsOtherSideStored() const { return IsCustom(); }
  Q_INVOKABLE bool IsZPositionStored() const { return !FIsDepthAxis && FZPosition != FDefaultZPosition; }

  // ---- Working scale, recomputed before every drawing ----
  double WorkMinimum = 0;
  double WorkMaximum = 0;
  double WorkRange = 0;
  bool RangeIsZero = true;
  int StartPixel = 0;
  int EndPixel = 0;
  int AxisLength = 0;
  int CenterPixel = 0;
  double PixelsPerUnit = 0;
  double LogMinimum = 0;
  double LogMaximum = 0;
  double LogRange = 0;
  double PixelsPerLogUnit = 0;
  int ZPixel = 0;
  // Across the axis, set by CalcRect and drawing.
  int LabelPosition = 0;
  int TitlePosition = 0;
  int AxisLinePosition = 0;
  // Pixels of the ticks of the last drawing.
  std::vector<int> TickPositions;
  // Set by the chart while it draws the axis again in front of the series.
  bool DrawingInFront = false;

  TAxisDrawGridEvent BeforeDrawGrid;

 protected:
  // Store and repaint the chart only when the value differs.
  template <class T>
  void ChangeField(T& Field, const T& Value);
  void PenChanged(TObject* Sender);
  bool IsCustom() const;
  bool ChartLoading() const;

  TCustomAxisPanel* FParentChart = nullptr;
  bool FIsDepthAxis = false;
  bool FVisible = true;

 private:
  void Init(TCustomAxisPanel* Chart);
  void RepaintChart();
  // Value-to-pixel variants.
  int DepthPosition(double Value) const;
  int LinearHorizClamped(double Value) const;
  int LinearVertClamped(double Value) const;
  int LinearHoriz(double Value) const;
  int LinearVert(double Value) const;
  int LogHoriz(double Value) const;
  int LogVert(double Value) const;
  void RefreshDateTimeScale();
  // Label generation.
  TAxisLabelStyle SeriesAutoLabelStyle();
  QString LabelTextFor(double Value, bool FireEvent);
  int LabelExtentAlong(const QString& Text);
  void CalcAxisLinePosition(const TRect& Rect);
  int PositionOffset(const TRect& Rect) const;
  void DrawValueLabels(double Increment, int StepIndex);
  void DrawLogLabels();
  bool DrawNextLabels();
  void DrawPointLabels(TAxisLabelStyle Style);
  void DrawSeriesTitles();
  void DrawCustomItems();
  void DrawLabelAt(double Value);
  void DrawAxisLine();
  void DrawTicks(TChartPen* Pen, int Length, bool Inner);
  void DrawGrid();
  void DrawGridLine(int Pixel, TChartPen* Pen);
  void CollectMinorTicks(std::vector<int>& Positions);
  void DrawMinorTicks(const std::vector<int>& Positions);
  void DrawTextLine(int X, int Y, const QString& Text, int Angle, bool Exponent);
  TCanvas3D* ChartCanvas() const;
  TAxisOnGetLabel GetLabelEvent() const;
  TAxisOnGetNextLabel GetNextLabelEvent() const;

  int (TChartAxis::*FValueToPixel)(double) const = &TChartAxis::LinearVertClamped;
  bool FAutomatic = true;
  bool FAutomaticMaximum = true;
  bool FAutomaticMinimum = true;
  TChartAxisPen* FAxis = nullptr;
  QString FAxisValuesFormat;
  QString FDateTimeFormat;
  double FEndPosition = 100;
  bool FExactDateTime = true;
  TAxisGridPen* FGrid = nullptr;
  bool FHorizontal = false;
  double FIncrement = 0;
  bool FInverted = false;
  TAxisItems* FItems = nullptr;
  TAxisLabelAlign FLabelsAlign = alDefault;
  int FLabelsAngle = 0;
  bool FLabelsExponent = false;
  bool FLabelsMultiLine = false;
  bool FLabelsOnAxis = true;
  int FLabelsSeparation = 10;
  int FLabelsSize = 0;
  TAxisLabelStyle FLabelStyle = talAuto;
  bool FLogarithmic = false;
  double FLogarithmicBase = 10;
  double FMaximum = 0;
  int FMaximumOffset = 0;
  double FMinimum = 0;
  int FMinimumOffset = 0;
  TChartHiddenPen* FMinorGrid = nullptr;
  int FMinorTickCount = 3;
  int FMinorTickLength = 2;
  TDarkGrayPen* FMinorTicks = nullptr;
  bool FOtherSide = false;
  double FPositionPercent = 0;
  TJovUnits FPositionUnits = muPercent;
  bool FRoundFirstLabel = true;
  double FStartPosition = 0;
  int FTickInnerLength = 0;
  int FTickLength = 4;
  bool FTickOnLabelsOnly = true;
  TDarkGrayPen* FTicks = nullptr;
  TDarkGrayPen* FTicksInner = nullptr;
  TChartAxisTitle* FTitle = nullptr;
  int FTitleSize = 0;
  double FZPosition = 0;
  double FDefaultZPosition = 0;
  bool FDateTimeScale = false;
  bool FLabelEventsOff = false;
  // Point labels: the previous drawn label's pixel and half size.
  int FPrevLabelPos = 0;
  int FPrevLabelSize = 0;
  bool FHasPrevLabel = false;
};

// The depth axis: hidden by default, labelled by series titles unless a series has
// Z values.
class TChartDepthAxis : public TChartAxis {
  Q_OBJECT
  Q_CLASSINFO("default:Visible", "false")
 public:
  Q_INVOKABLE explicit TChartDepthAxis(TCollection* Collection = nullptr);
  explicit TChartDepthAxis(TCustomAxisPanel* Chart);
  TAxisLabelStyle AutoLabelStyle() override;
};

// The custom axes of a chart (a collection owned by the chart).
class TChartCustomAxes : public TOwnedCollection {
  Q_OBJECT
 public:
  explicit TChartCustomAxes(TCustomAxisPanel* Chart);
  // No range check beyond the collection's.
  TChartAxis* Items(int Index) const { return static_cast<TChartAxis*>(TCollection::Items(Index)); }
  TChartAxis* operator[](int Index) const { return Items(Index); }
};

// ==== Tools =========================================================================

class TJovCustomTool;

// When the chart calls its tools while drawing.
enum TToolDrawStage : Byte {
  tdsAfterDraw = 0,        // everything is drawn, before OnAfterDraw
  tdsBeforeSeries = 1,     // after the walls and the axes behind, before OnBeforeDrawSeries
  tdsAfterBackground = 2,  // after the panel background, before OnBeforeDrawChart
};

// The mouse kinds tools receive (listeners count them in another order).
enum TChartMouseKind : int { cmkDown = 0, cmkMove = 1, cmkUp = 2 };

// The tools of one chart, in the order the chart calls them.
class TChartTools : public TList {
 public:
  explicit TChartTools(TCustomAxisPanel* AOwner) : FOwner(AOwner) {}
  ~TChartTools() override;
  // Makes the list's chart the tool's parent chart; the tool.
  TJovCustomTool* AddTool(TJovCustomTool* Tool);
  // Frees every tool, the first one until none is left.
  void Clear() override;
  // No range check.
  TJovCustomTool* Items(int Index) const { return static_cast<TJovCustomTool*>(*(begin() + Index)); }
  TJovCustomTool* operator[](int Index) const { return Items(Index); }
  TCustomAxisPanel* Owner() const { return FOwner; }

 private:
  TCustomAxisPanel* FOwner;
};

// Base of the chart tools: the chart calls them at fixed stages of its drawing and on
// mouse events.
class TJovCustomTool : public TCustomChartElement {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit TJovCustomTool(TComponent* AOwner);
  // Leaves its chart's tool list.
  ~TJovCustomTool() override;

  // Tools draw here; nothing in the base.
  virtual void ChartEvent(TToolDrawStage Stage) { Q_UNUSED(Stage) }
  // Tools react to the mouse here; nothing in the base.
  virtual void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) {
    Q_UNUSED(Kind)
    Q_UNUSED(Button)
    Q_UNUSED(Shift)
    Q_UNUSED(X)
    Q_UNUSED(Y)
  }
  // The tools gallery shows it; empty in the base.
  static QString ToolDescription() { return QString(); }

  // Leaves the old chart's tool list (repainting it when the new chart is nullptr),
  // joins the new one's.
  void SetParentChart(TCustomAxisPanel* Value) override;
};

// A tool that works on one series (nullptr allowed).
class TJovCustomToolSeries : public TJovCustomTool {
  Q_OBJECT
  Q_PROPERTY(TChartSeries* Series READ Series WRITE SetSeries)

 public:
  Q_INVOKABLE explicit TJovCustomToolSeries(TComponent* AOwner);

  // Follows the series' free notification: a destroyed series leaves Series nullptr.
  virtual void SetSeries(TChartSeries* Value);
  TChartSeries* Series() const { return FSeries; }
  QString EditorClassName() const override { return QStringLiteral("TSeriesToolEditor"); }
  // The series' axes, else the chart's BottomAxis / LeftAxis.
  TChartAxis* GetHorizAxis() const;
  TChartAxis* GetVertAxis() const;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TChartSeries* FSeries = nullptr;
};

// A tool that works on one axis; the axis is streamed as its index in the chart's
// axes list ("AxisID").
class TJovCustomToolAxis : public TJovCustomTool {
  Q_OBJECT
  Q_PROPERTY(TChartAxis* Axis READ Axis WRITE SetAxis STORED false)

 public:
  Q_INVOKABLE explicit TJovCustomToolAxis(TComponent* AOwner);

  // Also makes the axis' chart the tool's parent chart (none without axis).
  virtual void SetAxis(TChartAxis* Value);
  TChartAxis* Axis() const { return FAxis; }
  QString EditorClassName() const override { return QStringLiteral("TAxisToolEditor"); }
  // The axis' index in the chart's axes list; -1 without axis.
  int AxisID() const;
  // An axis being destroyed is forgotten.
  void AxisRemoved(TChartAxis* AAxis) {
    if (FAxis == AAxis) FAxis = nullptr;
  }

 protected:
  void DefineProperties(TFiler* Filer) override;

 private:
  TChartAxis* FAxis = nullptr;
};

// ==== Axis panel ====================================================================

// Every axis of a chart in creation order: 0 BottomAxis, 1 TopAxis, 2 LeftAxis,
// 3 RightAxis, 4 DepthAxis, then the custom axes. Axes add and remove themselves.
class TChartAxes : public TList {
 public:
  explicit TChartAxes(TCustomAxisPanel* AChart) : FChart(AChart) {}
  ~TChartAxes() override;
  // No range check.
  TChartAxis* Items(int Index) const { return static_cast<TChartAxis*>(*(begin() + Index)); }
  TChartAxis* operator[](int Index) const { return Items(Index); }
  TChartAxis* Left() const;
  TChartAxis* Top() const;
  TChartAxis* Right() const;
  TChartAxis* Bottom() const;
  bool Behind() const;
  void SetBehind(bool Value);
  bool Visible() const;
  void SetVisible(bool Value);
  bool FastCalculation() const { return FFastCalculation; }
  // Every axis chooses its value-to-pixel functions again.
  void SetFastCalculation(bool Value);
  // Frees every axis, the first one until none is left.
  void Clear() override;
  TCustomAxisPanel* Chart() const { return FChart; }

 protected:
  // Axis tools of the chart forget an axis that leaves the list.
  void Notify(void* Ptr, TListNotification Action) override;

 private:
  TCustomAxisPanel* FChart;
  bool FFastCalculation = false;
};

// The panel that holds the series and axes of a chart and draws them.
class TCustomAxisPanel : public TCustomJovPanelExtended {
  Q_OBJECT
  Q_PROPERTY(bool AxisBehind READ AxisBehind WRITE SetAxisBehind)
  Q_CLASSINFO("default:AxisBehind", "true")
  Q_PROPERTY(bool AxisVisible READ AxisVisible WRITE SetAxisVisible)
  Q_CLASSINFO("default:AxisVisible", "true")
  Q_PROPERTY(bool ClipPoints READ ClipPoints WRITE SetClipPoints)
  Q_CLASSINFO("default:ClipPoints", "true")
  Q_PROPERTY(TChartCustomAxes* CustomAxes READ CustomAxes WRITE SetCustomAxes)
  Q_PROPERTY(int MaxPointsPerPage READ MaxPointsPerPage WRITE SetMaxPointsPerPage)
  Q_CLASSINFO("default:MaxPointsPerPage", "0")
  Q_PROPERTY(int Page READ Page WRITE SetPage)
  Q_CLASSINFO("default:Page", "1")
  Q_PROPERTY(bool ScaleLastPage READ ScaleLastPage WRITE SetScaleLastPage)
  Q_CLASSINFO("default:ScaleLastPage", "true")
  Q_PROPERTY(bool View3DWalls READ View3DWalls WRITE SetView3DWalls)
  Q_CLASSINFO("default:View3DWalls", "true")

 public:
  // The legend's colour while it is drawn (series paint their symbols against it);
  // clDefault when no legend is drawing.
  TColor LegendBackColor() const { return FLegendBackColor; }
  void SetLegendBackColor(TColor Value) { FLegendBackColor = Value; }
  // Pen for every legend symbol; nullptr: each series uses its own.
  TChartPen* LegendSymbolPen() const { return FLegendSymbolPen; }
  void SetLegendSymbolPen(TChartPen* Value) { FLegendSymbolPen = Value; }

  explicit TCustomAxisPanel(TComponent* AOwner);
  ~TCustomAxisPanel() override;

  // ---- Virtual operations, in slot order ----
  // The chart computes the 3D sizes and takes the room of the walls; nothing here.
  virtual void ReserveWallSpace() {}
  virtual int AxisWallSize(TChartAxis* Axis) {
    Q_UNUSED(Axis)
    return 0;
  }
  virtual void DoAfterDraw();
  virtual void DoBeforeDrawAxes();
  virtual void DoBeforeDrawChart();
  virtual void DoBeforeDrawSeries();
  virtual void DrawLegendAndTitles(bool BeforeSeries) { Q_UNUSED(BeforeSeries) }
  virtual void DrawChartWalls() {}
  virtual void RefreshSeriesData(TChartSeries* Series);
  virtual QString ValueLegendText(TChartSeries* Series, int ValueIndex) {
    Q_UNUSED(Series)
    Q_UNUSED(ValueIndex)
    return QString();
  }
  // No series has Color as its SeriesColor (the chart adds its backgrounds).
  virtual bool IsColorFree(TColor Color, bool CheckBackground);
  virtual void DetachDataSource(TChartSeries* Series, TComponent* Source);
  virtual bool AllowsDataSource(TChartSeries* Series, TComponent* Source);
  virtual int PageCount();

  // ---- Series list ----
  TChartSeriesList* SeriesList() const { return FSeriesList; }
  // No range check.
  TChartSeries* Series(int Index) const { return FSeriesList->Items(Index); }
  int SeriesCount() const { return FSeriesList->Count(); }
  int CountActiveSeries() const;
  // Makes this panel the series' parent chart; the series.
  TChartSeries* AddSeries(TChartSeries* ASeries);
  // A series of the class, owned by the panel's owner, added to the panel.
  TChartSeries* AddNewSeries(const QMetaObject* SeriesClass);
  void RemoveSeries(TChartSeries* ASeries);
  // Frees every series of the class (all when nullptr), each detached first.
  void FreeAllSeries(const QMetaObject* SeriesClass = nullptr);
  void ExchangeSeries(int Index1, int Index2);
  void SwapSeries(TChartSeries* Series1, TChartSeries* Series2);
  // Called by the series' parent-chart setter.
  void AttachSeries(TChartSeries* ASeries);
  void DetachSeries(TChartSeries* ASeries);
  // The first palette colour that is free; the first palette colour when none is.
  TColor GetFreeSeriesColor(bool CheckBackground = true);
  int MaxActiveSeriesCount() const;
  void BroadcastSeriesEvent(TChartSeries* Series, TJovSeriesEventKind Kind);

  // ---- Legend helpers ----
  // The Index-th series shown in the legend (only active ones when OnlyActive).
  TChartSeries* LegendSeriesAt(int Index, bool OnlyActive = true) const;
  TChartSeries* ActiveLegendSeriesAt(int Index) const { return LegendSeriesAt(Index, true); }
  // Title or name of that series; empty when none.
  QString LegendSeriesTitle(int Index, bool OnlyActive = true) const;

  // ---- Measuring, in the canvas font ----
  // The widest line of Text split at carriage returns; NumLines the number of lines.
  int MultiLineTextWidth(const QString& Text, int& NumLines);
  // The widest point label over all series.
  int MaxLabelsWidth();
  // The widest mark over the active series.
  int MaxMarkWidth();

  // ---- Mouse and data sources ----
  // From the last series to the first, the first active one whose TrackMouse answers.
  bool CheckMouseOverSeries(int X, int Y);
  // Raises ChartException (MsgCircularSeriesDependences) when Component is among the
  // sources of Series, directly or through any chain of source series.
  void CheckCircularDataSource(TCustomAxisPanel* Chart, TComponent* Component, TChartSeries* Series);

  // ---- Tools ----
  TChartTools* Tools() const { return FTools; }
  // ChartEvent of every active tool, in list order.
  void BroadcastToolDrawStage(TToolDrawStage Stage);
  // ChartMouseEvent of every active tool in list order, until one sets CancelMouse.
  void ToolsMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y);

  // ---- Axes ----
  TChartAxes* Axes() const { return FAxes; }
  TChartAxis* BottomAxis() const { return FBottomAxis; }
  TChartAxis* TopAxis() const { return FTopAxis; }
  TChartAxis* LeftAxis() const { return FLeftAxis; }
  TChartAxis* RightAxis() const { return FRightAxis; }
  TChartDepthAxis* DepthAxis() const { return FDepthAxis; }
  TChartCustomAxes* CustomAxes() const { return FCustomAxes; }
  void SetCustomAxes(TChartCustomAxes* Value);
  Q_INVOKABLE bool IsCustomAxesStored() const;
  // False unless AxisVisible and the axis' Visible; the depth axis follows View3D, any
  // other the first active series that decides (a series without axes hides it).
  bool IsAxisVisible(TChartAxis* Axis) const;
  bool AxisHasNoActiveSeries(TChartAxis* Axis) const;
  TChartSeries* FirstAxisSeries(TChartAxis* Axis) const;
  TChartSeries* LargestAxisSeries(TChartAxis* Axis) const;
  // The automatic limit of an axis over its series (paged when MaxPointsPerPage > 0).
  double CalcAxisLimit(TChartAxis* Axis, bool IsMinimum, bool IsX);
  double MinimumXValue(TChartAxis* Axis) { return CalcAxisLimit(Axis, true, true); }
  double MaximumXValue(TChartAxis* Axis) { return CalcAxisLimit(Axis, false, true); }
  double MinimumYValue(TChartAxis* Axis) { return CalcAxisLimit(Axis, true, false); }
  double MaximumYValue(TChartAxis* Axis) { return CalcAxisLimit(Axis, false, false); }

  // ---- Depth ----
  // Every active series takes its depth slot, as the drawing does.
  void AssignSeriesZOrders();
  // SeriesDepth, SeriesVertDepth, VertDepthOffset and ProjectionDepth (0 in 2D).
  void CalcDepthSizes();
  int MaxZOrder() const { return FMaxZOrder; }
  void SetMaxZOrder(int Value) { FMaxZOrder = Value; }
  int SeriesDepth() const { return FSeriesDepth; }
  int SeriesVertDepth() const { return FSeriesVertDepth; }
  bool ViewFromBack() const { return FViewFromBack; }

  // ---- Properties ----
  bool AxisBehind() const { return FAxisBehind; }
  void SetAxisBehind(bool Value) { UpdateBooleanField(FAxisBehind, Value); }
  bool AxisVisible() const { return FAxisVisible; }
  void SetAxisVisible(bool Value) { UpdateBooleanField(FAxisVisible, Value); }
  bool ClipPoints() const { return FClipPoints; }
  void SetClipPoints(bool Value) { UpdateBooleanField(FClipPoints, Value); }
  bool View3DWalls() const { return FView3DWalls; }
  void SetView3DWalls(bool Value) { UpdateBooleanField(FView3DWalls, Value); }
  int Page() const { return FPage; }
  // Clamped to 1..PageCount.
  void SetPage(int Value);
  int MaxPointsPerPage() const { return FMaxPointsPerPage; }
  // Below 0 raises ChartException (MsgMaxPointsPerPageNegative).
  void SetMaxPointsPerPage(int Value);
  bool ScaleLastPage() const { return FScaleLastPage; }
  void SetScaleLastPage(bool Value) { UpdateBooleanField(FScaleLastPage, Value); }
  // Prints the pages FromPage..ToPage (0: 1 and PageCount) as one job; the current
  // page comes back even on failure, which aborts the job and passes on.
  void PrintPages(int FromPage = 0, int ToPage = 0);

  // The whole drawing order of a chart.
  void DrawContents(const TRect& Rect) override;
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
  void Assign(TPersistent* Source) override;

  TAxisOnGetLabel OnGetAxisLabel;
  TAxisOnGetNextLabel OnGetNextAxisLabel;
  TNotifyEvent OnPageChange;
  TNotifyEvent OnBeforeDrawChart;
  TNotifyEvent OnBeforeDrawAxes;
  TNotifyEvent OnBeforeDrawSeries;

 protected:
  // Creates the five standard axes.
  void CreateStandardAxes();
  // Nothing when AxisVisible is False; else OnBeforeDrawAxes and every visible axis.
  void DrawAxes();
  // One active series with its marks; in 3D a shared depth slot is drawn value by
  // value by its first series.
  void DrawSeriesWithMarks(TChartSeries* Series);
  void DrawSeriesMarks(TChartSeries* Series);
  // Clips to the chart's cube when the output allows it; whether it did.
  bool ClipToChart();
  // The room the titles and the legend left: a view turned so far that the cube's outline
  // is not clipped to keeps its series inside it.
  TRect FSeriesFrame;

  TChartAxis* FBottomAxis = nullptr;
  TChartAxis* FTopAxis = nullptr;
  TChartAxis* FLeftAxis = nullptr;
  TChartAxis* FRightAxis = nullptr;
  TChartDepthAxis* FDepthAxis = nullptr;
  TChartCustomAxes* FCustomAxes = nullptr;
  int FMaxZOrder = 0;
  int FSeriesDepth = 0;
  int FSeriesVertDepth = 0;
  bool FViewFromBack = false;

 private:
  TColor FLegendBackColor = clDefault;
  TChartPen* FLegendSymbolPen = nullptr;
  TChartTools* FTools;
  TChartAxes* FAxes;
  bool FAxisBehind = true;
  bool FAxisVisible = true;
  bool FClipPoints = true;
  TChartSeriesList* FSeriesList;
  bool FView3DWalls = true;
  int FPage = 1;
  int FMaxPointsPerPage = 0;
  bool FScaleLastPage = true;
};

// ==== Series sources ================================================================

// Base of the components that fill one series from outside data (files, web
// addresses, datasets). The source is its series' DataSource, and each hears when
// the other goes.
class TJovSeriesSource : public TComponent {
  Q_OBJECT
  Q_PROPERTY(bool Active READ Active WRITE SetActive)
  Q_CLASSINFO("default:Active", "false")
  Q_PROPERTY(TChartSeries* Series READ Series WRITE SetSeries)

 public:
  explicit TJovSeriesSource(TComponent* AOwner);
  // Leaves its series, which keeps no reference to a source that is gone.
  ~TJovSeriesSource() override;

  // True fills the series now, or after loading while loading; False clears it unless
  // the source or the series is going. The value is stored after the fill.
  virtual void SetActive(bool Value);
  // What the chart and the series editor ask about the kind of source.
  virtual bool IsAvailableFor(TCustomAxisPanel* Chart) const {
    Q_UNUSED(Chart)
    return true;
  }
  virtual QString SourceDescription() const { return QString(); }
  // The class name of the kind's editor page; none in the base.
  virtual QString EditorClass() const { return QString(); }
  virtual bool CanCreateNew() const { return false; }
  // The series' data source is of this source's class.
  virtual bool FeedsSeries(TChartSeries* ASeries) const;
  // Active := False unless loading or being destroyed.
  virtual void CloseSource();
  // Reads the data and fills the series.
  virtual void FillSeriesFromSource() = 0;
  virtual void OpenSource() { SetActive(true); }
  // Fills again when active and not loading.
  void Reload();

  bool Active() const { return FActive; }
  TChartSeries* Series() const { return FSeries; }
  // Closes the source and moves it to the new series, whose DataSource it becomes;
  // the old series loses it as its data source.
  void SetSeries(TChartSeries* Value);

 protected:
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void LeaveSeries(TChartSeries* Old);
  bool FActive = false;
  bool FChangingSeries = false;  // the series' own detach calls back into SetSeries
  TChartSeries* FSeries = nullptr;
};

// The registered source classes, created on first use; the source units add their
// class when they start and take it out when they end.
QList<const QMetaObject*>* SeriesSourceClasses();
void FreeSeriesSourceClasses();
// A source of the class, made without owner or series to answer what the editors ask
// of its kind (IsAvailableFor, SourceDescription, FeedsSeries, CanCreateNew,
// EditorClass); nullptr when the class is no source that can be made.
std::unique_ptr<TJovSeriesSource> NewSeriesSourceOfClass(const QMetaObject* SourceClass);
// A task-modal error box with no caption and no owner window (at most 1023 characters).
void ShowErrorMessage(const QString& Text);

// Registers the engine's classes in the platform's class registry.
void InitializeJoEngine();
void FinalizeJoEngine();
