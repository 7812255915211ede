// The volume oscillator: the difference of a fast and a slow exponential average of
// the volumes, in percent of the fast one or as it is.
#pragma once

#include "Chart.h"
#include "JoEngine.h"

class TPVOFunction : public TJovFunction {
  Q_OBJECT
  Q_CLASSINFO("default:Period", "12")
  Q_PROPERTY(bool Percentage READ Percentage WRITE SetPercentage)
  Q_CLASSINFO("default:Percentage", "true")
  Q_PROPERTY(int Period2 READ Period2 WRITE SetPeriod2)
  Q_CLASSINFO("default:Period2", "26")

 public:
  Q_INVOKABLE explicit TPVOFunction(TComponent* AOwner);
  QString GetEditorClassName() const override { return QStringLiteral("TPVOFuncEditor"); }
  void CalculateFromSource(TChartSeries* Source) override;
  Q_INVOKABLE bool IsPeriodStored() const { return Period() != 12; }

  bool Percentage() const { return FPercentage; }
  // Recomputes even when the value is the same.
  void SetPercentage(bool Value);
  // The slow average's length.
  int Period2() const { return int(Round(FSlowPeriod)); }
  void SetPeriod2(int Value);

 private:
  bool FPercentage = true;
  double FSlowPeriod = 26;
};

void InitializeJovPVO();
void FinalizeJovPVO();
