// The on-balance volume: a running total of the volume, added on bars that close above
// their open and taken off on the others.
#pragma once

#include "Chart.h"
#include "JoEngine.h"

class TOBVFunction : public TJovFunction {
  Q_OBJECT
  Q_PROPERTY(TChartSeries* Volume READ Volume WRITE SetVolume)
  Q_CLASSINFO("default:Period", "1")

 public:
  Q_INVOKABLE explicit TOBVFunction(TComponent* AOwner);
  QString GetEditorClassName() const override { return QStringLiteral("TOBVFuncEditor"); }
  bool AcceptsSource(TChartSeries* Series) const override;
  void CalculateFromSource(TChartSeries* Source) override;
  Q_INVOKABLE bool IsPeriodStored() const { return Period() != 1; }

  TChartSeries* Volume() const { return FVolume; }
  void SetVolume(TChartSeries* Value);

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TChartSeries* FVolume = nullptr;
};

void InitializeJovOBV();
void FinalizeJovOBV();
