// The first page of the "What's New ?" tree: a chart that animates by itself, a
// spinning 3D pie and three scrolling lines taking turns while the camera zooms in and
// out, with three texts floating over it.
#pragma once

#include "Forms.h"

class TChart;
class TFastLineSeries;
class TJovFont;
class TLineSeries;
class TPieSeries;
class TTimer;
class TChartSeries;

class TWelcomeForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TWelcomeForm(TComponent* AOwner);
  ~TWelcomeForm() override;

  // A text that floats over the chart.
  struct TFloatText {
    int Size = 0;
    int SizeStep = 0;
    int Counter = 0;
    int X = 0;
    int Y = 0;
    int DX = 0;
    int DY = 0;
    QString Text;
  };

  TChart* Chart1;
  TPieSeries* Series1;
  TLineSeries* Series2;
  TLineSeries* Series3;
  TFastLineSeries* Series4;
  TTimer* Timer1;

  // The series shown now: Series1 (the pie) or Series2 (the lines).
  TChartSeries* ShownSeries() const { return FSeries; }
  int ZoomStep() const { return FZoomStep; }
  int ElevationStep() const { return FElevStep; }
  int RotationStep() const { return FRotStep; }
  int Angle() const { return FAngle; }
  TFloatText Texts[3];

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void Chart1AfterDraw(TObject* Sender);
  void Chart1BeforeDrawChart(TObject* Sender);
  // Moves, sizes and draws the three texts on the chart's canvas.
  void DrawTexts();

 private:
  TChartSeries* FSeries = nullptr;
  TJovFont* FTextFont = nullptr;
  int FZoomStep = 1;
  int FElevStep = 1;
  int FRotStep = 1;
  int FAngle = 30;
};

void InitializeWelcome();
void FinalizeWelcome();
