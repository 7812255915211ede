// Two 2D members of the polar family: the wind rose, whose angle labels are compass
// directions, and the clock, an analogue face with hands for the current time,
// redrawn every second by its own timer.
#pragma once

#include "JovPolar.h"

class TTimer;

// A polar series meant for 2D charts.
class TCustom2DPolarSeries : public TCustomPolarSeries {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCustom2DPolarSeries(TComponent* AOwner) : TCustomPolarSeries(AOwner) {}
  void SetGallery3D(bool Is3D) override;
  void SetupForGallery(bool Colored) override;
};

class TWindRoseSeries : public TCustom2DPolarSeries {
  Q_OBJECT
  Q_CLASSINFO("default:CircleLabels", "true")
  Q_PROPERTY(int RotationAngle READ RotationAngle WRITE SetRotationAngle)
  Q_CLASSINFO("default:RotationAngle", "90")
 public:
  Q_INVOKABLE explicit TWindRoseSeries(TComponent* AOwner);
  QString EditorClassName() const override { return QStringLiteral("TWindRoseEditor"); }
  // "N", "NNNW", ... "NNNE" for 0, 15, ... 345 degrees (counter-clockwise); else empty.
  QString GetCircleLabel(double Angle, int Index) override;
  void SetupForGallery(bool Colored) override;
};

namespace JovRoseEnums {
Q_NAMESPACE
enum TClockSeriesStyle : int { cssDecimal, cssRoman };
Q_ENUM_NS(TClockSeriesStyle)
}  // namespace JovRoseEnums
using namespace JovRoseEnums;

class TClockSeries;
using TClockSeriesGetTimeEvent = std::function<void(TClockSeries* Sender, TDateTime& ATime)>;

class TClockSeries : public TCustom2DPolarSeries {
  Q_OBJECT
  Q_PROPERTY(TChartPen* PenHours READ PenHours WRITE SetPenHours)
  Q_PROPERTY(TChartPen* PenMinutes READ PenMinutes WRITE SetPenMinutes)
  Q_PROPERTY(TChartPen* PenSeconds READ PenSeconds WRITE SetPenSeconds)
  Q_PROPERTY(JovRoseEnums::TClockSeriesStyle Style READ Style WRITE SetStyle)
  Q_CLASSINFO("default:Style", "cssRoman")
  Q_CLASSINFO("default:Circled", "true")
  Q_CLASSINFO("default:CircleLabels", "true")
  Q_CLASSINFO("default:RotationAngle", "90")
  Q_CLASSINFO("default:ShowInLegend", "false")

 public:
  Q_INVOKABLE explicit TClockSeries(TComponent* AOwner);
  ~TClockSeries() override;

  QString EditorClassName() const override { return QStringLiteral("TClockEditor"); }
  void SetParentChart(TCustomAxisPanel* Value) override;
  void DoBeforeDrawValues() override;
  void DrawVisiblePoints() override;
  QString GetCircleLabel(double Angle, int Index) override;
  int DefaultSampleCount() const override { return 1; }
  void Assign(TPersistent* Source) override;

  // The time shown: now, or what OnGetTime makes of it.
  TDateTime ShownTime();
  // The angles (degrees, counter-clockwise from the top) of the hands at a time.
  static void HandAngles(TDateTime Time, double& Hours, double& Minutes, double& Seconds);
  // The end of a hand of length factor F at angle A (degrees).
  TPoint HandEnd(double A, double F) const;
  TTimer* Timer() const { return FTimer; }

  TChartPen* PenHours() const { return FPenHours; }
  void SetPenHours(TChartPen* Value) { FPenHours->Assign(Value); }
  TChartPen* PenMinutes() const { return FPenMinutes; }
  void SetPenMinutes(TChartPen* Value) { FPenMinutes->Assign(Value); }
  TChartPen* PenSeconds() const { return FPenSeconds; }
  void SetPenSeconds(TChartPen* Value) { FPenSeconds->Assign(Value); }
  TClockSeriesStyle Style() const { return FStyle; }
  void SetStyle(TClockSeriesStyle Value);

  TClockSeriesGetTimeEvent OnGetTime;

 private:
  TChartPen* FPenHours;
  TChartPen* FPenMinutes;
  TChartPen* FPenSeconds;
  TClockSeriesStyle FStyle = cssRoman;
  TTimer* FTimer;
};

void InitializeJovRose();
void FinalizeJovRose();
