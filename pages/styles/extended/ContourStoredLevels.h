// The ten stored levels of the smooth-segment and level-pen pages: each with its own
// colour (line and pen alike), rising evenly from about -0.818 to about 0.996.
#pragma once

#include "JovSurfa.h"

namespace Pages {

inline void SetStoredContourLevels(TContourSeries* Series) {
  static const TColor Colors[10] = {clRed, clGreen, clYellow, clBlue, clWhite,
                                    clGray, clFuchsia, clTeal, clNavy, clMaroon};
  Series->SetAutomaticLevels(false);
  Series->Levels()->Clear();
  for (int i = 0; i < 10; ++i) {
    TContourLevel* level = Series->Levels()->AddLevel();
    level->SetColor(Colors[i]);
    level->Pen()->SetColor(Colors[i]);
    level->SetUpToValue(-0.818 + 0.2015 * i);
  }
  Series->SetAutomaticLevels(false);
}

}  // namespace Pages
