// The free 3D drawing panel.
#include "JovDraw3D.h"

TDraw3D::TDraw3D(TComponent* AOwner) : TCustomJovPanelExtended(AOwner) {}

void TDraw3D::DrawContents(const TRect& Rect) {
  DrawBackground(Rect);
  // Must come before CalcProjection, which takes the FChartRect that this keeps inside
  // FChartBounds.
  NormalizeChartRect();
  FProjectionDepth = 100;
  Canvas()->CalcProjection(100, FChartBounds, FChartRect);
  Canvas()->ResetToDefaults();
  if (OnPaint) OnPaint(this, Rect);
  if (Zoom()->Active) DrawZoomRectangle();
  // OnAfterDraw thus starts from default settings, whatever OnPaint left on the canvas.
  Canvas()->ResetToDefaults();
  if (OnAfterDraw) OnAfterDraw(this);
}
