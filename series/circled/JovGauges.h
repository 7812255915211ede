// The gauge series: a dial with an arc-shaped scale, ticks, minor ticks and labels
// taken from the series' vertical axis, and a hand pointing at one value between
// Minimum and Maximum, which moves without repainting the chart by drawing it twice
// with an inverting pen.
#pragma once

#include "Series.h"

namespace JovGaugesEnums {
Q_NAMESPACE
enum THandStyle : int { hsLine, hsTriangle };
Q_ENUM_NS(THandStyle)
}  // namespace JovGaugesEnums
using namespace JovGaugesEnums;

// The marker at the hand's tip, hidden until asked for.
class TGaugeEndPoint : public TSeriesPointer {
  Q_OBJECT
  Q_CLASSINFO("default:Visible", "false")
 public:
  explicit TGaugeEndPoint(TChartSeries* ASeries, QObject* parent = nullptr);
  Q_INVOKABLE bool IsVisibleStored() const { return true; }
};

class TGaugeSeries : public TCircledSeries {
  Q_OBJECT
  Q_PROPERTY(TSeriesPointer* Center READ Center WRITE SetCenter)
  Q_PROPERTY(TJovGradient* CircleGradient READ CircleGradient WRITE SetCircleGradient)
  Q_PROPERTY(bool Circled READ Circled WRITE SetCircled)
  Q_CLASSINFO("default:Circled", "true")
  Q_PROPERTY(TSeriesPointer* EndPoint READ EndPoint WRITE SetEndPoint)
  Q_PROPERTY(bool FullRepaint READ FullRepaint WRITE SetFullRepaint)
  Q_CLASSINFO("default:FullRepaint", "false")
  Q_PROPERTY(int HandDistance READ HandDistance WRITE SetHandDistance)
  Q_CLASSINFO("default:HandDistance", "30")
  Q_PROPERTY(JovGaugesEnums::THandStyle HandStyle READ HandStyle WRITE SetHandStyle)
  Q_CLASSINFO("default:HandStyle", "hsLine")
  Q_PROPERTY(bool LabelsInside READ LabelsInside WRITE SetLabelsInside)
  Q_CLASSINFO("default:LabelsInside", "true")
  Q_PROPERTY(int MinorTickDistance READ MinorTickDistance WRITE SetMinorTickDistance)
  Q_CLASSINFO("default:MinorTickDistance", "0")
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(int RotationAngle READ RotationAngle WRITE SetRotationAngle)
  Q_CLASSINFO("default:RotationAngle", "135")
  Q_PROPERTY(double TotalAngle READ TotalAngle WRITE SetTotalAngle)
  Q_CLASSINFO("default:TotalAngle", "90")
  Q_PROPERTY(double Maximum READ Maximum WRITE SetMaximum)
  Q_CLASSINFO("default:Maximum", "100")
  Q_PROPERTY(double Minimum READ Minimum WRITE SetMinimum)
  Q_CLASSINFO("default:Minimum", "0")
  // Last, so that it is read after the limits that would move it.
  Q_PROPERTY(double Value READ Value WRITE SetValue)
  Q_CLASSINFO("default:Value", "0")
  Q_CLASSINFO("default:ShowInLegend", "false")

 public:
  Q_INVOKABLE explicit TGaugeSeries(TComponent* AOwner);
  ~TGaugeSeries() override;

  QString EditorClassName() const override { return QStringLiteral("TGaugeSeriesEditor"); }
  void SetParentChart(TCustomAxisPanel* Value) override;
  void DrawVisiblePoints() override;
  double YMaximum() override { return FMaximum; }
  double YMinimum() override { return FMinimum; }
  int Clicked(int X, int Y) override;
  int DefaultSampleCount() const override { return 1; }
  void SetupForGallery(bool Colored) override;
  int AddSamplePoints(int NumValues) override;
  void SetGallery3D(bool Is3D) override;
  void Assign(TPersistent* Source) override;

  // The angle in degrees of a value on the scale; Minimum's when the scale has no range.
  double ValueToAngle(double V) const;
  // The point at Angle (degrees) with the radii RX, RY around the circle's centre.
  TPoint AnglePoint(double Angle, double RX, double RY) const;
  // The hand's base and tip at the current value.
  void CalcHandPoints(TPoint& P1, TPoint& P2) const;
  // The scale's step: the vertical axis' Increment, 10 while it has none.
  double ScaleIncrement() const;

  double Value() const;
  void SetValue(double AValue);
  double Minimum() const { return FMinimum; }
  void SetMinimum(double AValue);
  double Maximum() const { return FMaximum; }
  void SetMaximum(double AValue);
  double TotalAngle() const { return FTotalAngle; }
  void SetTotalAngle(double AValue) { ChangeDouble(FTotalAngle, AValue); }
  THandStyle HandStyle() const { return FHandStyle; }
  void SetHandStyle(THandStyle AValue);
  int HandDistance() const { return FHandDistance; }
  void SetHandDistance(int AValue) { ChangeInteger(FHandDistance, AValue); }
  TSeriesPointer* Center() const { return FCenter; }
  void SetCenter(TSeriesPointer* AValue) { FCenter->Assign(AValue); }
  TSeriesPointer* EndPoint() const { return FEndPoint; }
  void SetEndPoint(TSeriesPointer* AValue) { FEndPoint->Assign(AValue); }
  bool FullRepaint() const { return FFullRepaint; }
  void SetFullRepaint(bool AValue) { ChangeBoolean(FFullRepaint, AValue); }
  bool LabelsInside() const { return FLabelsInside; }
  void SetLabelsInside(bool AValue) { ChangeBoolean(FLabelsInside, AValue); }
  int MinorTickDistance() const { return FMinorTickDistance; }
  void SetMinorTickDistance(int AValue) { ChangeInteger(FMinorTickDistance, AValue); }

  TNotifyEvent OnChange;

 private:
  void DrawHand();
  void DrawScale(double Increment);
  // Point 0's value, without notifying anyone.
  void StoreValue(double AValue);
  double FMinimum = 0;
  double FMaximum = 100;
  double FTotalAngle = 90;
  THandStyle FHandStyle = hsLine;
  int FHandDistance = 30;
  TSeriesPointer* FCenter;
  TGaugeEndPoint* FEndPoint;
  bool FFullRepaint = false;
  bool FLabelsInside = true;
  int FMinorTickDistance = 0;
};

void InitializeJovGauges();
void FinalizeJovGauges();
