// The pyramid series: its points stacked as the slices of one pyramid that narrows
// linearly from the base to the apex (the total of the values).
#pragma once

#include <vector>

#include "JoEngine.h"

class TPyramidSeries : public TChartSeries {
  Q_OBJECT
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(bool ColorEachPoint READ ColorEachPoint WRITE SetColorEachPoint)
  Q_CLASSINFO("default:ColorEachPoint", "true")
  Q_PROPERTY(int SizePercent READ SizePercent WRITE SetSizePercent)
  Q_CLASSINFO("default:SizePercent", "50")

 public:
  Q_INVOKABLE explicit TPyramidSeries(TComponent* AOwner);

  QString EditorClassName() const override { return QStringLiteral("TPyramidSeriesEditor"); }
  void DrawPoint(int ValueIndex) override;
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  bool DrawsForward() const override;
  double XMaximum() override { return SeriesIndex(); }
  double XMinimum() override { return SeriesIndex(); }
  double YMaximum() override { return YValues()->AbsTotal(); }
  double YMinimum() override { return 0; }
  void GetHorizMargins(int& LeftMargin, int& RightMargin) override;
  void NotifyDependents(int Kind, int ValueIndex) override;
  void Repaint() override;
  void Assign(TPersistent* Source) override;

  int SizePercent() const { return FSizePercent; }
  void SetSizePercent(int Value) { ChangeInteger(FSizePercent, Value); }
  // The place of the series in its chart's list: where it stands on the X axis.
  int SeriesIndex() const;
  // The sum of the values below point ValueIndex (Count(): the total).
  double SumBelow(int ValueIndex);

 private:
  int FSizePercent = 50;
  // Prefix sums of the values; rebuilt after a change, on next use.
  std::vector<double> FSums;
  bool FSumsValid = false;
};

void InitializePyramid();
void FinalizePyramid();
