// The vector 3D series: a 3D line per point from its start to its end, with arrowheads.
#include <algorithm>
#include <cmath>

#include "Chart.h"
#include "JovConst.h"
#include "JovQenCo.h"
#include "JovSurfa.h"

// Adds three value lists for the end of each vector to the inherited X, Y and Z, which hold its
// start. AddVector fills both halves of a point, and the six limit methods widen the axes to take
// in the ends. DrawPoint draws the shaft in 3D but the arrowheads flat on the projected picture,
// so their size in pixels does not change with depth or rotation.
TVector3DSeries::TVector3DSeries(TComponent* AOwner) : TCustom3DPaletteSeries(AOwner) {
  const TNotifyEvent changed = [this](TObject* Sender) { CanvasChanged(Sender); };
  FEndXValues = new TChartValueList(this, MsgValueListEndX);
  FEndYValues = new TChartValueList(this, MsgValueListEndY);
  FEndZValues = new TChartValueList(this, MsgValueListEndZ);
  FStartArrow = new TChartHiddenPen(changed, this);
  // clDefault stands for no colour of its own: DrawPoint then gives the head the colour of the
  // point.
  FStartArrow->SetColor(clDefault);
  FEndArrow = new TChartPen(changed, this);
  FEndArrow->SetColor(clDefault);
  SetUseVisibleRange(false);
  XValues()->SetDefaultDateTime(false);
}

int TVector3DSeries::AddVector(double X0, double Y0, double Z0, double X1, double Y1, double Z1, const QString& Text,
                               TColor Color) {
  // The ends are not among the arguments of AddXYZColor, so they must wait in TempValue before it
  // adds the point.
  FEndXValues->TempValue = X1;
  FEndYValues->TempValue = Y1;
  FEndZValues->TempValue = Z1;
  return AddXYZColor(X0, Y0, Z0, Text, Color);
}

void TVector3DSeries::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TVector3DSeries*>(Source); s && s != this) {
    FArrowHeight = s->FArrowHeight;
    FArrowWidth = s->FArrowWidth;
    FEndArrow->Assign(s->FEndArrow);
    FStartArrow->Assign(s->FStartArrow);
  }
  TCustom3DPaletteSeries::Assign(Source);
}

bool TVector3DSeries::AcceptsValuesOf(TChartSeries* Source) const {
  return qobject_cast<TVector3DSeries*>(Source) != nullptr;
}

// A vector may run either way, so both ends count: a start at 5 with an end at -3 needs a minimum
// of -3.
double TVector3DSeries::XMaximum() { return std::max(TCustom3DPaletteSeries::XMaximum(), FEndXValues->MaxValue()); }
double TVector3DSeries::YMaximum() { return std::max(TCustom3DPaletteSeries::YMaximum(), FEndYValues->MaxValue()); }
double TVector3DSeries::ZMaximum() { return std::max(TCustom3DPaletteSeries::ZMaximum(), FEndZValues->MaxValue()); }
double TVector3DSeries::XMinimum() { return std::min(TCustom3DPaletteSeries::XMinimum(), FEndXValues->MinValue()); }
double TVector3DSeries::YMinimum() { return std::min(TCustom3DPaletteSeries::YMinimum(), FEndYValues->MinValue()); }
double TVector3DSeries::ZMinimum() { return std::min(TCustom3DPaletteSeries::ZMinimum(), FEndZValues->MinValue()); }

void TVector3DSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  const size_t i = size_t(ValueIndex);
  canvas->SetBackgroundMode(cbmTransparent);
  const TColor c = GetValueColor(ValueIndex);
  canvas->SelectPenColor(Pen(), c);
  const int x0 = XScreenPos(ValueIndex), y0 = YScreenPos(ValueIndex), z0 = CalcZPos(ValueIndex);
  const int x1 = XValueToScreen(FEndXValues->Value[i]), y1 = YValueToScreen(FEndYValues->Value[i]);
  const int z1 = ZValueToScreen(FEndZValues->Value[i]);
  canvas->MovePenTo3D(x0, y0, z0);
  canvas->DrawLineTo3D(x1, y1, z1);
  if (!FStartArrow->Visible() && !FEndArrow->Visible()) return;
  const TPoint s = canvas->ProjectPoint(x0, y0, z0), e = canvas->ProjectPoint(x1, y1, z1);
  // Screen Y grows downwards, so the Y difference is reversed to make an upward vector's angle
  // positive. When both ends project to one pixel the angle is 0 and the heads point right.
  const double angle = std::atan2(double(s.Y - e.Y), double(e.X - s.X));
  const double sn = std::sin(angle), k = std::cos(angle);
  const double w = FArrowWidth, h = FArrowHeight;
  auto head = [&](TChartPen* Arrow, const TPoint& P) {
    if (!Arrow->Visible()) return;
    canvas->SelectPenColor(Arrow, Arrow->Color() == clDefault ? c : Arrow->Color());
    // FArrowWidth reaches back along the shaft and FArrowHeight to each side. At angle 0, with 6
    // and 3 and the tip at (200, 100), the stroke runs (194, 97), (200, 100), (194, 103).
    canvas->MovePenTo(P.X + int(Round(-w * k - h * sn)), P.Y + int(Round(w * sn - h * k)));
    canvas->DrawLineTo(P.X, P.Y);
    canvas->DrawLineTo(P.X + int(Round(-w * k + h * sn)), P.Y + int(Round(w * sn + h * k)));
  };
  head(FStartArrow, s);
  head(FEndArrow, e);
}

int TVector3DSeries::AddSamplePoints(int NumValues) {
  const double pi = 3.14159265358979323846;
  InBatch([&] {
    for (int i = 0; i < NumValues; ++i) {
      const double t = i * 8 * pi / NumValues, a = 0.6 * NumValues;
      AddVector(i + std::sin(t), i, std::cos(t), i + 2 * std::sin(t), i + a * std::sin(t) * std::cos(t),
                (i + 1) * std::cos(t));
    }
  });
  return NumValues;
}
