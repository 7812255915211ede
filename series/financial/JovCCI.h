// The commodity channel index: how far the typical price stands from its moving
// average, in units of its mean deviation.
#pragma once

#include "Chart.h"
#include "JoEngine.h"

class TCCIFunction : public TJovFunction {
  Q_OBJECT
  Q_CLASSINFO("default:Period", "20")
  Q_PROPERTY(double Constant READ Constant WRITE SetConstant)
  Q_CLASSINFO("default:Constant", "0.015")

 public:
  Q_INVOKABLE explicit TCCIFunction(TComponent* AOwner);
  QString GetEditorClassName() const override { return QStringLiteral("TCCIFuncEditor"); }
  bool AcceptsSource(TChartSeries* Series) const override;
  void CalculateFromSource(TChartSeries* Source) override;
  Q_INVOKABLE bool IsPeriodStored() const { return Period() != 20; }
  Q_INVOKABLE bool IsConstantStored() const { return FConstant != 0.015; }

  // The scale of the deviation; 0 counts as 1.
  double Constant() const { return FConstant; }
  void SetConstant(double Value);

 private:
  double FConstant = 0.015;
};

void InitializeJovCCI();
void FinalizeJovCCI();
