// The tower series: one solid per grid node, from the origin to the node's value,
// drawn back to front.
#include <algorithm>

#include "Chart.h"
#include "JovConst.h"
#include "JovProcs.h"
#include "JovQenCo.h"
#include "JovSurfa.h"

// Draws grid values as cubes, flat shapes, cylinders, cones and the like. DrawVisiblePoints
// selects the pen and brush once and walks the grid in paint order; DrawTower then changes just
// the brush colour for its point. TowerBox turns a point into screen edges for both DrawTower and
// Clicked, which keeps a drawn cover and its hit test on the same geometry. Transparency is
// blended once around the whole series on a true 3D canvas and tower by tower on others.
TTowerSeries::TTowerSeries(TComponent* AOwner) : TCustom3DGridSeries(AOwner) {}

void TTowerSeries::SetTowerStyle(TTowerStyle Value) {
  if (FTowerStyle == Value) return;
  FTowerStyle = Value;
  Repaint();
}

void TTowerSeries::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TTowerSeries*>(Source); s && s != this) {
    FTowerStyle = s->FTowerStyle;
    FPercentWidth = s->FPercentWidth;
    FPercentDepth = s->FPercentDepth;
    FOrigin = s->FOrigin;
    FUseOrigin = s->FUseOrigin;
    FDark3D = s->FDark3D;
    FTransparency = s->FTransparency;
  }
  TCustom3DGridSeries::Assign(Source);
}

TTowerSeries::TTowerBox TTowerSeries::TowerBox(int ValueIndex) const {
  // Half the size in axis units: percent / 100 / 2. A width of 70 gives hx = 0.35, so a tower at x
  // = 3 spans 2.65 to 3.35; at 100, towers one unit apart touch.
  const double hx = FPercentWidth * 0.005, hz = FPercentDepth * 0.005;
  const double x = XValues()->Value[size_t(ValueIndex)], z = ZValues()->Value[size_t(ValueIndex)];
  TTowerBox b;
  b.Left = XValueToScreen(x - hx);
  b.Right = XValueToScreen(x + hx);
  b.Value = YScreenPos(ValueIndex);
  b.Origin = YValueToScreen(FUseOrigin ? FOrigin : YValues()->MinValue());
  // Value and Origin keep their meaning while Top and Bottom are sorted for screen Y, which grows
  // downwards. Origin 300 with Value 120 gives Top 120, Bottom 300; with Value 380 it gives Top
  // 300, Bottom 380.
  b.Top = b.Value;
  b.Bottom = b.Origin;
  if (b.Origin < b.Value) std::swap(b.Top, b.Bottom);  // below the origin: hangs down
  b.Front = ZValueToScreen(z - hz);
  b.Back = ZValueToScreen(z + hz);
  return b;
}

// Needs DrawVisiblePoints to have checked the chart and canvas and selected the pen and brush; it
// tests none of them itself.
void TTowerSeries::DrawTower(int ValueIndex, bool Filled) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  const TColor color = GetValueColor(ValueIndex);
  if (color == clNone) return;
  if (Filled) canvas->Brush()->SetColor(color);
  const TTowerBox b = TowerBox(ValueIndex);
  TJovBlend* blend = nullptr;
  if (FTransparency > 0 && !canvas->IsTrue3D()) {
    TRect area;
    // A cover is flat at Value, so its blend area is the box around four projected corners. The
    // extra 1 keeps the outermost pixel inside: corners from X 10 to 20 give Left 10, Right 21.
    if (FTowerStyle == tsCover) {
      const TPoint q[4] = {canvas->ProjectPoint(b.Left, b.Value, b.Front), canvas->ProjectPoint(b.Right, b.Value, b.Front),
                           canvas->ProjectPoint(b.Right, b.Value, b.Back), canvas->ProjectPoint(b.Left, b.Value, b.Back)};
      area = TRect(q[0].X, q[0].Y, q[0].X + 1, q[0].Y + 1);
      for (const TPoint& p : q) {
        area.Left = std::min(area.Left, p.X);
        area.Top = std::min(area.Top, p.Y);
        area.Right = std::max(area.Right, p.X + 1);
        area.Bottom = std::max(area.Bottom, p.Y + 1);
      }
    } else {
      // Left can exceed Right on a reversed axis, hence min and max; the added 1 keeps a tower of
      // no height from giving an empty area. Front and back faces are projected separately, then
      // joined.
      const TRect r(std::min(b.Left, b.Right), b.Top, std::max(b.Left, b.Right) + 1, b.Bottom + 1);
      const TRect f = canvas->ProjectedBounds(r, b.Front), k = canvas->ProjectedBounds(r, b.Back);
      area = TRect(std::min(f.Left, k.Left), std::min(f.Top, k.Top), std::max(f.Right, k.Right),
                   std::max(f.Bottom, k.Bottom));
    }
    // Closed at the end of the method, so a style case must break and not return.
    blend = canvas->BeginBlending(area, FTransparency);
  }
  const int middle = (b.Front + b.Back) / 2;
  switch (FTowerStyle) {
    case tsCube:
      canvas->DrawCube(b.Left, b.Right, b.Top, b.Bottom, b.Front, b.Back, FDark3D);
      break;
    case tsRectangle:
      canvas->DrawRectangleAtZ(TRect(b.Left, b.Top, b.Right, b.Bottom), middle);
      break;
    case tsCover:
      canvas->DrawPlaneAtY(b.Left, b.Value, b.Right, b.Front, b.Back);
      break;
    case tsCylinder:
      canvas->DrawCylinder(true, b.Left, b.Top, b.Right, b.Bottom, b.Front, b.Back, FDark3D);
      break;
    case tsArrow: {
      const int centre = (b.Left + b.Right) / 2, width = std::abs(b.Right - b.Left);
      canvas->DrawArrowAtZ(true, TPoint(centre, b.Origin), TPoint(centre, b.Value), width, width / 2, middle);
      break;
    }
    case tsCone:
      // Value and Origin go in unsorted, unlike the cylinder's Top and Bottom, so the canvas can
      // tell a hanging cone from a standing one.
      canvas->DrawCone(true, b.Left, b.Value, b.Right, b.Origin, b.Front, b.Back, FDark3D);
      break;
    case tsPyramid:
      canvas->DrawPyramid(true, b.Left, b.Value, b.Right, b.Origin, b.Front, b.Back, FDark3D);
      break;
  }
  if (blend) canvas->EndBlending(blend);
}

void TTowerSeries::DrawVisiblePoints() {
  TCustomAxisPanel* chart = ParentChart();
  if (Count() == 0 || !chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  canvas->SelectPen(Pen());
  if (!Pen()->Visible()) canvas->Pen()->SetStyle(psClear);
  canvas->SelectBrush(Brush(), SeriesColor());
  const bool filled = Brush()->Style() != bsClear;
  TJovBlend* blend = FTransparency > 0 && canvas->IsTrue3D() ? canvas->BeginBlending(TRect(), FTransparency) : nullptr;
  const bool inverted = chart->DepthAxis() && chart->DepthAxis()->Inverted();
  const bool forward = DrawsForward();
  for (int i = 0; i < FNumXValues; ++i) {
    const int x = forward ? i + 1 : FNumXValues - i;
    for (int j = 0; j < FNumZValues; ++j) {
      // Grid indices start at 1. With 5 depth rows z runs from 5 down to 1, or from 1 up to 5 when
      // the depth axis is inverted.
      const int z = inverted ? j + 1 : FNumZValues - j;
      const int p = GridIndex(x, z);
      if (p >= 0) DrawTower(p, filled);
    }
  }
  if (blend) canvas->EndBlending(blend);
}

void TTowerSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  Marks()->OffsetByCallout(Position);
  TCustom3DGridSeries::DrawPointMark(ValueIndex, Text, Position);
}

int TTowerSeries::Clicked(int X, int Y) {
  TCustomAxisPanel* chart = ParentChart();
  if (Count() == 0 || !chart || !chart->Canvas() || FTowerStyle != tsCover) return -1;
  TCanvas3D* canvas = chart->Canvas();
  const TPoint pt(X, Y);
  for (int x = 1; x <= FNumXValues; ++x)
    for (int z = 1; z <= FNumZValues; ++z) {
      const int p = GridIndex(x, z);
      if (p < 0 || GetValueColor(p) == clNone) continue;
      const TTowerBox b = TowerBox(p);
      const TPoint q[4] = {canvas->ProjectPoint(b.Left, b.Value, b.Front), canvas->ProjectPoint(b.Right, b.Value, b.Front),
                           canvas->ProjectPoint(b.Right, b.Value, b.Back), canvas->ProjectPoint(b.Left, b.Value, b.Back)};
      if (PointWithinPolygon(pt, q, 3)) return p;
    }
  return -1;
}

void TTowerSeries::SetupForGallery(bool Colored) {
  TCustom3DGridSeries::SetupForGallery(Colored);
  CreateSampleValues(5, 5);
}

void TTowerSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  TCustom3DPaletteSeries::ListSubGalleryStyles(Proc);
  // The order is a contract with ApplySubGalleryStyle, which takes the first name here as index 2
  // and the last as 11.
  for (const QString* s : {&MsgSubGalleryNoBorder, &MsgSubGallerySingleColor, &MsgSubGalleryMarks, &MsgSubGalleryHollow,
                           &MsgSubGalleryRectangle, &MsgSubGalleryCover, &MsgSubGalleryCircle, &MsgGalleryArrow,
                           &MsgSubGalleryCone, &MsgSubGalleryPyramid})
    Proc(*s);
}

void TTowerSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* s = qobject_cast<TTowerSeries*>(Series);
  if (!s) return;
  switch (Index) {
    case 2:
      s->Pen()->SetVisible(false);
      break;
    case 3:
      s->SetUsePalette(false);
      break;
    case 4:
      s->Marks()->SetVisible(true);
      break;
    case 5:
      s->Brush()->SetStyle(bsClear);
      break;
    default:
      // Rectangle is 6, so cone at 10 becomes tsRectangle + 4. The enum must therefore declare
      // these styles in the order of the listed names.
      if (Index >= 6 && Index <= 11)
        s->SetTowerStyle(TTowerStyle(int(tsRectangle) + Index - 6));
      else
        TCustom3DGridSeries::ApplySubGalleryStyle(Series, Index);
  }
}
