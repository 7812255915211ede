// The close location value: where each bar closes within its range, from -1 at the
// low to 1 at the high, optionally weighted by volume and accumulated.
#pragma once

#include "Chart.h"
#include "JoEngine.h"

class TCLVFunction : public TJovFunction {
  Q_OBJECT
  Q_PROPERTY(bool Acumulate READ Acumulate WRITE SetAcumulate)
  Q_CLASSINFO("default:Acumulate", "true")
  Q_PROPERTY(TChartSeries* Volume READ Volume WRITE SetVolume)
  Q_CLASSINFO("default:Period", "1")

 public:
  Q_INVOKABLE explicit TCLVFunction(TComponent* AOwner);
  QString GetEditorClassName() const override { return QStringLiteral("TCLVFuncEditor"); }
  bool AcceptsSource(TChartSeries* Series) const override;
  void CalculateFromSource(TChartSeries* Source) override;
  Q_INVOKABLE bool IsPeriodStored() const { return Period() != 1; }

  bool Acumulate() const { return FAcumulate; }
  void SetAcumulate(bool Value);
  // The traded volumes, one per source point; none by default.
  TChartSeries* Volume() const { return FVolume; }
  void SetVolume(TChartSeries* Value);

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  bool FAcumulate = true;
  TChartSeries* FVolume = nullptr;
};

// Stores a new volume series in Field for F: free notification moved from the old
// series to the new one, then F recomputes.
void ChangeVolumeSeries(TJovFunction* F, TChartSeries*& Field, TChartSeries* Value);
// The prices of an OHLC source by name, its Y list where it has no such list.
const double* PriceValues(TChartSeries* Source, const char* Name);

void InitializeJovCLV();
void FinalizeJovCLV();
