// The value lists and the series data model: the lists of values and labels, chart
// elements and the custom series base. JoEngine.h includes it in its place; include
// JoEngine.h.
#pragma once

#include <QSet>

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
  bool Contains(const TChartSeries* Series) const { return FMembers.contains(Series); }
  int Add(TChartSeries* Series) {
    FItems.append(Series);
    FMembers.insert(Series);
    return int(FItems.size()) - 1;
  }
  int Remove(TChartSeries* Series);
  void Delete(int Index) {
    FMembers.remove(FItems[Index]);
    FItems.removeAt(Index);
  }
  void Exchange(int Index1, int Index2) { FItems.swapItemsAt(Index1, Index2); }
  void Clear() {
    FItems.clear();
    FMembers.clear();
  }
  TCustomAxisPanel* Owner() const { return FOwner; }
  QList<TChartSeries*>::const_iterator begin() const { return FItems.begin(); }
  QList<TChartSeries*>::const_iterator end() const { return FItems.end(); }

 private:
  TCustomAxisPanel* FOwner;
  QList<TChartSeries*> FItems;
  // The same series, so that a chart of thousands of series tells its own in one step.
  QSet<const TChartSeries*> FMembers;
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
