// The financial series: points of one period each with date, open, high, low and
// close; candles drawn as sticks, bars, open-close boxes or a line through the closes;
// big candles labelled with their four prices; traded volumes as vertical lines; and
// the ADX and RSI indicators computed from a price series.
#pragma once

#include <functional>
#include <vector>

#include "Chart.h"
#include "JoEngine.h"
#include "Series.h"

class TFastLineSeries;

// One point per period: Date (X), Close (Y) and the extra lists High, Low, Open.
class TOHLCSeries : public TCustomSeries {
  Q_OBJECT
  Q_PROPERTY(TChartValueList* CloseValues READ CloseValues WRITE SetCloseValues)
  Q_PROPERTY(TChartValueList* DateValues READ DateValues WRITE SetDateValues)
  Q_PROPERTY(TChartValueList* HighValues READ HighValues WRITE SetHighValues)
  Q_PROPERTY(TChartValueList* LowValues READ LowValues WRITE SetLowValues)
  Q_PROPERTY(TChartValueList* OpenValues READ OpenValues WRITE SetOpenValues)

 public:
  Q_INVOKABLE explicit TOHLCSeries(TComponent* AOwner);
  // The new point's index.
  int AddOHLC(double Date, double Open, double High, double Low, double Close);

  double YMaximum() override;
  double YMinimum() override;
  int AddSamplePoints(int NumValues) override;
  bool AcceptsValuesOf(TChartSeries* Source) const override;
  int DefaultSampleCount() const override { return 40; }

  TChartValueList* DateValues() const { return XValues(); }
  TChartValueList* CloseValues() const { return YValues(); }
  TChartValueList* HighValues() const { return FHigh; }
  TChartValueList* LowValues() const { return FLow; }
  TChartValueList* OpenValues() const { return FOpen; }
  // Each copies the given list's values into the series' own.
  void SetDateValues(TChartValueList* Value) { AssignValues(XValues(), Value); }
  void SetCloseValues(TChartValueList* Value) { AssignValues(YValues(), Value); }
  void SetHighValues(TChartValueList* Value) { AssignValues(FHigh, Value); }
  void SetLowValues(TChartValueList* Value) { AssignValues(FLow, Value); }
  void SetOpenValues(TChartValueList* Value) { AssignValues(FOpen, Value); }

 protected:
  static void AssignValues(TChartValueList* Target, TChartValueList* Source);
  // Largest (Greater) or smallest value of the four price lists.
  double PriceExtreme(bool Greater) const;

 private:
  TChartValueList* FHigh;
  TChartValueList* FLow;
  TChartValueList* FOpen;
};

namespace JovCandleEnums {
Q_NAMESPACE
enum TCandleStyle : int { csCandleStick, csCandleBar, csOpenClose, csLine };
Q_ENUM_NS(TCandleStyle)
enum TRSIStyle : int { rsiOpenClose, rsiClose };
Q_ENUM_NS(TRSIStyle)
}  // namespace JovCandleEnums
using namespace JovCandleEnums;

class TCandleSeries : public TOHLCSeries {
  Q_OBJECT
  Q_PROPERTY(JovCandleEnums::TCandleStyle CandleStyle READ CandleStyle WRITE SetCandleStyle)
  Q_CLASSINFO("default:CandleStyle", "csCandleStick")
  Q_PROPERTY(int CandleWidth READ CandleWidth WRITE SetCandleWidth)
  Q_CLASSINFO("default:CandleWidth", "4")
  Q_PROPERTY(bool Draw3D READ Draw3D WRITE SetDraw3D)
  Q_CLASSINFO("default:Draw3D", "false")
  Q_PROPERTY(bool Dark3D READ Dark3D WRITE SetDark3D)
  Q_CLASSINFO("default:Dark3D", "true")
  Q_PROPERTY(TColor DownCloseColor READ DownCloseColor WRITE SetDownCloseColor)
  Q_CLASSINFO("default:DownCloseColor", "clRed")
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(bool ShowCloseTick READ ShowCloseTick WRITE SetShowCloseTick)
  Q_CLASSINFO("default:ShowCloseTick", "true")
  Q_PROPERTY(bool ShowOpenTick READ ShowOpenTick WRITE SetShowOpenTick)
  Q_CLASSINFO("default:ShowOpenTick", "true")
  Q_PROPERTY(TColor UpCloseColor READ UpCloseColor WRITE SetUpCloseColor)
  Q_CLASSINFO("default:UpCloseColor", "clWhite")

 public:
  Q_INVOKABLE explicit TCandleSeries(TComponent* AOwner);
  int AddCandle(double Date, double Open, double High, double Low, double Close) {
    return AddOHLC(Date, Open, High, Low, Close);
  }

  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TCandleEditor"); }
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void DrawPoint(int ValueIndex) override;
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  TColor LegendItemColor(int LegendIndex) const override { return CandleColor(LegendIndex); }
  double YMaximum() override;
  double YMinimum() override;
  int Clicked(int X, int Y) override;
  void SetupForGallery(bool Colored) override;

  // The colour a candle is drawn in: its own, else up or down by its close.
  TColor CandleColor(int ValueIndex) const;

  TCandleStyle CandleStyle() const { return FCandleStyle; }
  void SetCandleStyle(TCandleStyle Value);
  int CandleWidth() const { return FCandleWidth; }
  void SetCandleWidth(int Value) { ChangeInteger(FCandleWidth, Value); }
  TColor UpCloseColor() const { return FUpCloseColor; }
  void SetUpCloseColor(TColor Value) { ChangeColor(FUpCloseColor, Value); }
  TColor DownCloseColor() const { return FDownCloseColor; }
  void SetDownCloseColor(TColor Value) { ChangeColor(FDownCloseColor, Value); }
  bool ShowOpenTick() const { return FShowOpenTick; }
  void SetShowOpenTick(bool Value) { ChangeBoolean(FShowOpenTick, Value); }
  bool ShowCloseTick() const { return FShowCloseTick; }
  void SetShowCloseTick(bool Value) { ChangeBoolean(FShowCloseTick, Value); }
  bool Draw3D() const { return Pointer()->Draw3D(); }
  void SetDraw3D(bool Value) { Pointer()->SetDraw3D(Value); }
  bool Dark3D() const { return Pointer()->Dark3D(); }
  void SetDark3D(bool Value) { Pointer()->SetDark3D(Value); }
  TChartPen* Pen() const { return Pointer()->Pen(); }
  void SetPen(TChartPen* Value) override { Pointer()->Pen()->Assign(Value); }

 private:
  // The pixels of one candle; the body's upper and lower edges in screen order.
  struct TCandleGeometry {
    int X, Open, High, Low, Close, Left, Right;
    int Top() const { return std::min(Open, Close); }
    int Bottom() const { return std::max(Open, Close); }
  };
  TCandleGeometry GeometryOf(int ValueIndex) const;
  // The body as 2D drawing fills it (csCandleStick and csOpenClose).
  TRect BodyRect2D(const TCandleGeometry& G) const;
  bool IsFirstDrawn(int ValueIndex) const;

  TCandleStyle FCandleStyle = csCandleStick;
  int FCandleWidth = 4;
  TColor FUpCloseColor = clWhite;
  TColor FDownCloseColor = clRed;
  bool FShowOpenTick = true;
  bool FShowCloseTick = true;
  TPoint FOldPoint;  // the last point drawn in csLine style
};

// A candle series that labels each candle with its open, close, high and low.
class TBigCandleSeries : public TCandleSeries {
  Q_OBJECT
  Q_PROPERTY(int HorizGap READ HorizGap WRITE SetHorizGap)
  Q_CLASSINFO("default:HorizGap", "20")
  Q_PROPERTY(int VertGap READ VertGap WRITE SetVertGap)
  Q_CLASSINFO("default:VertGap", "6")

 public:
  Q_INVOKABLE explicit TBigCandleSeries(TComponent* AOwner);
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  int HorizGap() const { return FHorizGap; }
  void SetHorizGap(int Value) { ChangeInteger(FHorizGap, Value); }
  int VertGap() const { return FVertGap; }
  void SetVertGap(int Value) { ChangeInteger(FVertGap, Value); }

 private:
  int FHorizGap = 20;
  int FVertGap = 6;
};

// Traded volumes: a vertical line per point from a base line up (or down) to the value.
class TVolumeSeries : public TCustomSeries {
  Q_OBJECT
  Q_PROPERTY(TChartPen* LinePen READ LinePen WRITE SetLinePen)
  Q_PROPERTY(bool UseYOrigin READ UseYOrigin WRITE SetUseYOrigin)
  Q_CLASSINFO("default:UseYOrigin", "false")
  Q_PROPERTY(TChartValueList* VolumeValues READ VolumeValues WRITE SetVolumeValues)
  Q_PROPERTY(double YOrigin READ YOrigin WRITE SetYOrigin)
  Q_CLASSINFO("default:YOrigin", "0")

 public:
  Q_INVOKABLE explicit TVolumeSeries(TComponent* AOwner);
  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TVolumeSeriesEditor"); }
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void DrawLegendSymbol(int ValueIndex, const TRect& Rect) override;
  void DrawPoint(int ValueIndex) override;
  void SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) override;
  void SetSeriesColor(TColor Value) override;
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  int AddSamplePoints(int NumValues) override;
  void SetupForGallery(bool Colored) override;
  int DefaultSampleCount() const override { return 40; }

  TChartValueList* VolumeValues() const { return YValues(); }
  void SetVolumeValues(TChartValueList* Value) { SetYValues(Value); }
  bool UseYOrigin() const { return FUseYOrigin; }
  void SetUseYOrigin(bool Value) { ChangeBoolean(FUseYOrigin, Value); }
  double YOrigin() const { return FYOrigin; }
  void SetYOrigin(double Value) { ChangeDouble(FYOrigin, Value); }
  // The pixel the lines start from.
  int BasePixel() const;

 private:
  bool FUseYOrigin = false;
  double FYOrigin = 0;
  TColor FLastColor = clNone;
};

// An internal series of a function: made on first use, freed with the function, and
// forgotten when the chart it is drawn in frees it first (a chart frees every series of
// its list), to be made anew at the next use.
template <class T>
class TInternalSeries {
 public:
  TInternalSeries(TComponent* Function, std::function<T*()> Make) : FFunction(Function), FMake(std::move(Make)) {}
  ~TInternalSeries() { Free(); }
  TInternalSeries(const TInternalSeries&) = delete;
  TInternalSeries& operator=(const TInternalSeries&) = delete;
  T* Get() const {
    if (!FSeries) {
      FSeries = FMake();
      FSeries->FreeNotification(FFunction);
    }
    return FSeries;
  }
  T* operator->() const { return Get(); }
  // From the function's Notification.
  void Forget(TComponent* Component) {
    if (Component == FSeries) FSeries = nullptr;
  }
  void Free() {
    T* s = FSeries;
    FSeries = nullptr;
    delete s;
  }

 private:
  TComponent* FFunction;
  std::function<T*()> FMake;
  mutable T* FSeries = nullptr;
};

// A fast line for a function's own use: hidden from the legend, in the colour.
TFastLineSeries* NewInternalLine(TColor Color);

// Average directional index of an OHLC source, with its up and down directional lines
// in two internal fast lines.
class TADXFunction : public TJovFunction {
  Q_OBJECT
  Q_CLASSINFO("default:Period", "14")
  Q_PROPERTY(TChartPen* DownLinePen READ DownLinePen WRITE SetDownLinePen)
  Q_PROPERTY(TChartPen* UpLinePen READ UpLinePen WRITE SetUpLinePen)

 public:
  Q_INVOKABLE explicit TADXFunction(TComponent* AOwner);
  ~TADXFunction() override;
  QString GetEditorClassName() const override { return QStringLiteral("TADXFuncEditor"); }
  bool AcceptsSource(TChartSeries* Series) const override;
  void CalculateFromSource(TChartSeries* Source) override;
  Q_INVOKABLE bool IsPeriodStored() const { return Period() != 14; }

  TFastLineSeries* UpLine() const { return FUp.Get(); }
  TFastLineSeries* DownLine() const { return FDown.Get(); }
  TChartPen* UpLinePen() const;
  void SetUpLinePen(TChartPen* Value);
  TChartPen* DownLinePen() const;
  void SetDownLinePen(TChartPen* Value);

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TInternalSeries<TFastLineSeries> FUp;
  TInternalSeries<TFastLineSeries> FDown;
};

// Relative strength index of an OHLC source over a moving window.
class TRSIFunction : public TJovMovingFunction {
  Q_OBJECT
  Q_PROPERTY(JovCandleEnums::TRSIStyle Style READ Style WRITE SetStyle)
  Q_CLASSINFO("default:Style", "rsiOpenClose")

 public:
  Q_INVOKABLE explicit TRSIFunction(TComponent* AOwner) : TJovMovingFunction(AOwner) {
    SetHideValueSource(true);
  }
  double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) override;
  bool AcceptsSource(TChartSeries* Series) const override;
  void CalculateSeries(TChartSeries* Source, TChartValueList* PositionList) override;
  TRSIStyle Style() const { return FStyle; }
  void SetStyle(TRSIStyle Value);

 private:
  void FindLists(TChartSeries* Source);
  TRSIStyle FStyle = rsiOpenClose;
  TChartSeries* FSource = nullptr;
  TChartValueList* FClose = nullptr;
  TChartValueList* FOpen = nullptr;
};

// An internal line of a function: drawn in the parent's chart on the parent's axes,
// never in the legend.
void PrepareInternalSeries(TChartSeries* Internal, TChartSeries* Parent);
// The series' value list of the name, nullptr when it has none (FindValueList would
// answer the Y list).
TChartValueList* NamedValueList(TChartSeries* Series, const QString& Name);

void InitializeJovCandle();
void FinalizeJovCandle();
