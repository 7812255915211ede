// The 3D view the pie pages share: seen from above at 315 degrees, without perspective.
#pragma once

#include "Chart.h"

namespace Pages {

inline void SetPieView(TChart* Chart) {
  Chart->SetView3D(true);
  TView3DOptions* view = Chart->View3DOptions();
  view->SetOrthogonal(false);
  view->SetElevation(315);
  view->SetRotation(360);
  view->SetPerspective(0);
}

}  // namespace Pages
