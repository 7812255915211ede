// The bubble pages' margin adjustment: the horizontal axis leaves room outside its
// first and last value for the radius of the first and last bubble.
#pragma once

#include "BubbleCh.h"

namespace Pages {

// The radii are turned into pixels on the vertical axis, as the bubbles are drawn;
// the axes need their scales from a drawing first.
inline void AdjustBubbleMargins(TBubbleSeries* Series) {
  TChartAxis* horiz = Series->GetHorizAxis();
  TChartAxis* vert = Series->GetVertAxis();
  if (!horiz || !vert || Series->Count() == 0) return;
  const TChartValueList* radii = Series->RadiusValues();
  horiz->SetMinimumOffset(vert->SizeInPixels(radii->Value[0]));
  horiz->SetMaximumOffset(vert->SizeInPixels(radii->Value[size_t(Series->Count() - 1)]));
}

}  // namespace Pages
