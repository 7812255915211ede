// The save-chart dialog (the native chart file and every registered export format in one
// save dialog) and the chart picture: a graphic that holds a whole chart, registered for
// the native extension so that pictures load, draw and save chart files.
#pragma once

#include <QString>

#include "Chart.h"
#include "Graphics.h"

// The native entry's caption in the save-chart dialog.
extern QString MsgNativeFilesCaption;

// Runs a save dialog offering the native chart file first and every registered export
// format behind it; saves the chart in the chosen one and answers the file name, or an
// empty string when cancelled. The native entry writes the binary form with every point.
QString SaveChartDialog(TCustomChart* Chart);

// A picture that is a chart. The chart is made (and owned) on first use; a chart set from
// outside is only referred to.
class TChartImage : public TGraphic {
  Q_OBJECT
  Q_PROPERTY(TChart* Chart READ GetChart WRITE SetChart)
 public:
  Q_INVOKABLE explicit TChartImage(QObject* parent = nullptr);
  ~TChartImage() override;

  TChart* GetChart();
  void SetChart(TChart* Value);
  bool OwnsChart() const { return FOwnsChart; }

  void Assign(TPersistent* Source) override;
  bool Empty() const override { return FChart == nullptr; }
  int Width() const override;
  int Height() const override;
  void SetWidth(int Value) override;
  void SetHeight(int Value) override;
  void SetTransparent(bool Value) override { Q_UNUSED(Value) }
  void Draw(TCanvas* Canvas, const TRect& R) override;
  // The chart is replaced by the stream's, as a chart file load does.
  void LoadFromStream(TStream* Stream) override;
  // The binary chart file with every point.
  void SaveToStream(TStream* Stream) override;
  // The chart file; ".jov" is added to a name without extension.
  void SaveToFile(const QString& FileName);
  QImage ToImage() const override;

 private:
  TChart* FChart = nullptr;
  bool FOwnsChart = true;
};

void InitializeJovEditZaz();
void FinalizeJovEditZaz();
