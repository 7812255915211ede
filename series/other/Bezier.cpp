// The Bezier series: the first points' pixels grouped into quadratic and cubic
// segments by style, each drawn in straight steps through the canvas (so that every
// output draws the same curve), the markers, and the registration.
#include "Bezier.h"

#include <algorithm>

#include "JovConst.h"
#include "JovQenCo.h"

// Turns the leading points into curve segments drawn as short straight lines. DrawVisiblePoints
// stores the screen positions in FPositions, moves the pen to the first one and walks the points
// in the groups the style asks for. DrawQuadratic and DrawCubic work out the steps and StepTo
// draws them from wherever the pen stands, so segments must be drawn in order. Markers come last,
// on top of the curve.
TBezierSeries::TBezierSeries(TComponent* AOwner) : TCustomSeries(AOwner) {
  FDrawLine = true;
}

void TBezierSeries::Assign(TPersistent* Source) {
  // The fields are copied directly, without the setters' repaint or check; a source of another
  // type still goes on to the inherited Assign.
  if (auto* b = qobject_cast<TBezierSeries*>(Source); b && b != this) {
    FBezierStyle = b->FBezierStyle;
    FNumBezierPoints = b->FNumBezierPoints;
  }
  TCustomSeries::Assign(Source);
}

void TBezierSeries::SetBezierStyle(TBezierStyle Value) {
  if (FBezierStyle == Value) return;
  FBezierStyle = Value;
  Repaint();
}

void TBezierSeries::SetNumBezierPoints(int Value) {
  // Raised before the field changes, so the old count stays. The segment methods divide by this
  // count.
  if (Value < 2) throw ChartException(MsgBezierPointsInvalid);
  ChangeInteger(FNumBezierPoints, Value);
}

void TBezierSeries::SetSeriesColor(TColor Value) {
  TCustomSeries::SetSeriesColor(Value);
  LinePen()->SetColor(Value);
}

void TBezierSeries::AddedToChart() {
  TCustomSeries::AddedToChart();
  // A default series colour is passed over, so the line pen keeps its own colour in that case.
  if (SeriesColor() != clDefault) LinePen()->SetColor(SeriesColor());
}

void TBezierSeries::SetupForGallery(bool Colored) {
  TCustomSeries::SetupForGallery(Colored);
  FillSampleValues(3);
  SetColorEachPoint(Colored);
  Pointer()->SetDraw3D(false);
}

void TBezierSeries::StepTo(double X, double Y, bool In3D) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  // Rounding happens only here, on each computed position, so errors do not build up along the
  // curve.
  const int x = int(Round(X)), y = int(Round(Y));
  if (In3D)
    canvas->DrawLineTo3D(x, y, StartZ());
  else
    canvas->DrawLineTo(x, y);
}

void TBezierSeries::DrawQuadratic(int K, bool In3D) {
  // The 3D case of bsWindows asks for segment 2 however few points there are; with one or two
  // points nothing is drawn.
  if (K < 2 || K >= int(FPositions.size())) return;
  // A segment takes the colour of its last point, K.
  if (ColorEachLine()) ParentChart()->Canvas()->Pen()->SetColor(GetValueColor(K));
  const TPoint a = FPositions[size_t(K) - 2], b = FPositions[size_t(K) - 1], c = FPositions[size_t(K)];
  // Starts at 1 because the pen already rests on a, and ends at t = 1, exactly on c. With X
  // positions 0, 10, 0 and 2 steps, the first step lands on 5: b pulls the curve without lying on
  // it.
  for (int i = 1; i <= FNumBezierPoints; ++i) {
    const double t = double(i) / FNumBezierPoints, u = 1 - t;
    StepTo(a.X * u * u + 2 * b.X * t * u + c.X * t * t, a.Y * u * u + 2 * b.Y * t * u + c.Y * t * t, In3D);
  }
}

void TBezierSeries::DrawCubic(const TPoint& A, const TPoint& B, const TPoint& C, const TPoint& D, int K,
                              bool In3D) {
  if (ColorEachLine()) ParentChart()->Canvas()->Pen()->SetColor(GetValueColor(K));
  for (int i = 1; i <= FNumBezierPoints; ++i) {
    const double t = double(i) / FNumBezierPoints, u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    StepTo(A.X * a + B.X * b + C.X * c + D.X * d, A.Y * a + B.Y * b + C.Y * c + D.Y * d, In3D);
  }
}

void TBezierSeries::DrawVisiblePoints() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas() || Count() == 0) return;
  TCanvas3D* canvas = chart->Canvas();
  const bool is3D = chart->View3D();
  // Only the first points are taken; the rest are not read at all.
  const int n = std::min(Count(), MaxBezierPoints);
  FPositions.resize(size_t(n));
  for (int i = 0; i < n; ++i) FPositions[size_t(i)] = TPoint(TCustomSeries::XScreenPos(i), TCustomSeries::YScreenPos(i));
  canvas->SelectPen(LinePen());
  canvas->Brush()->SetStyle(bsClear);
  canvas->SetBackgroundMode(cbmTransparent);
  if (is3D)
    canvas->MovePenTo3D(FPositions[0].X, FPositions[0].Y, StartZ());
  else
    canvas->MovePenTo(FPositions[0].X, FPositions[0].Y);
  auto p = [&](int K) { return FPositions[size_t(K)]; };
  switch (FBezierStyle) {
    case bsBezier3:
      // Neighbouring segments share a point: 0 1 2, then 2 3 4. With 6 points the last one
      // completes no segment and gets only its marker.
      for (int k = 2; k < n; k += 2) DrawQuadratic(k, is3D);
      break;
    case bsBezier4:
      // Seven points give two segments, 0 to 3 and 3 to 6; an eighth or ninth would be left
      // without a curve.
      for (int k = 3; k < n; k += 3) DrawCubic(p(k - 3), p(k - 2), p(k - 1), p(k), k, is3D);
      break;
    case bsWindows:
      if (is3D) {
        // Here point 1 is the single control point of the first segment, whereas the flat branch
        // draws a cubic with the start repeated as its first control point.
        DrawQuadratic(2, is3D);
        for (int k = 5; k < n; k += 3) DrawCubic(p(k - 3), p(k - 2), p(k - 1), p(k), k, is3D);
      } else {
        // The platform's poly-Bezier from the current position: (P0; P0, P1; P2), then
        // (P2; P3, P4; P5), ... over (n div 3) x 3 positions.
        for (int k = 2; k < n / 3 * 3; k += 3) DrawCubic(k == 2 ? p(0) : p(k - 3), p(k - 2), p(k - 1), p(k), k, false);
      }
      break;
  }
  if (!Pointer()->Visible()) return;
  for (int i = 0; i < n; ++i) {
    const TColor color = GetValueColor(i);
    // A point coloured clNone loses its marker but still shapes the curve.
    if (color != clNone) DrawValuePointer(FPositions[size_t(i)].X, FPositions[size_t(i)].Y, color, i);
  }
}

void InitializeBezier() {
  RegisterSeriesType(&TBezierSeries::staticMetaObject, &MsgGalleryBezier, &MsgGalleryPageExtended, 1);
}

void FinalizeBezier() { UnregisterSeriesTypes({&TBezierSeries::staticMetaObject}); }
