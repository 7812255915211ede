// The free 3D drawing panel: a panel with the background, border, margins, projection
// and zoom rectangle of every chart panel, on which the application paints through
// its OnPaint event with the panel's 3D canvas.
#pragma once

#include <functional>

#include "JovProcs.h"

using TDraw3DPaintEvent = std::function<void(TObject* Sender, const TRect& ARect)>;

class TDraw3D : public TCustomJovPanelExtended {
  Q_OBJECT
  Q_PROPERTY(ControlsEnums::TAlign Align READ Align WRITE SetAlign)
  Q_CLASSINFO("default:Align", "alNone")
  Q_PROPERTY(TPicture* BackImage READ BackImage WRITE SetBackImage)
  Q_PROPERTY(JovProcsEnums::TJovBackImageMode BackImageMode READ BackImageMode WRITE SetBackImageMode)
  Q_CLASSINFO("default:BackImageMode", "pbmStretch")
  Q_PROPERTY(TJovGradient* Gradient READ Gradient WRITE SetGradient)
  Q_PROPERTY(int PrintResolution READ PrintResolution WRITE SetPrintResolution)
  Q_CLASSINFO("default:PrintResolution", "0")
 public:
  Q_INVOKABLE explicit TDraw3D(TComponent* AOwner);

  // Background, projection at depth 100, OnPaint, the zoom rectangle while dragging,
  // then OnAfterDraw.
  void DrawContents(const TRect& Rect) override;

  TDraw3DPaintEvent OnPaint;
};
