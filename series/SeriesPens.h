// Chart pens whose stream defaults are those a series gives them, so that the dotted
// median pen of a box plot or the red lines of a line point series are stored only
// when they differ from that.
#pragma once

#include "JoCanvas.h"

class TChartDotPen : public TChartPen {
  Q_OBJECT
  Q_CLASSINFO("default:Style", "psDot")

 public:
  explicit TChartDotPen(TNotifyEvent OnChangeEvent = nullptr, QObject* Parent = nullptr)
      : TChartPen(std::move(OnChangeEvent), Parent) {
    InitDefaults(clBlack, 1, psDot, true);
  }
};

class TChartRedPen : public TChartPen {
  Q_OBJECT
  Q_CLASSINFO("default:Color", "clRed")

 public:
  explicit TChartRedPen(TNotifyEvent OnChangeEvent = nullptr, QObject* Parent = nullptr)
      : TChartPen(std::move(OnChangeEvent), Parent) {
    InitDefaults(clRed, 1, psSolid, true);
  }
};
