// The donut series: a pie with a hole in the middle.
#pragma once

#include "Series.h"

class TDonutSeries : public TPieSeries {
  Q_OBJECT
  Q_PROPERTY(int DonutPercent READ DonutPercent WRITE SetDonutPercent)
  Q_CLASSINFO("default:DonutPercent", "50")

 public:
  Q_INVOKABLE explicit TDonutSeries(TComponent* AOwner);
  // Never leaves the donut without a hole.
  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TDonutSeriesEditor"); }
};

void InitializeDonut();
void FinalizeDonut();
