// The widths the axis label layout keeps with a series' point labels, shared by the
// layout and the room the labels take: the key of the labels font, the entry of a point
// with no label, and a label's width (its widest line).
#pragma once

#include "JoEngine.h"

namespace AxisWidths {

constexpr int NoStoredLabel = -2;

// The key of the axis' labels font as selected on C.
QString FontKey(TChartAxis* Axis, TCanvas3D* C);

int LabelWidth(TCanvas3D* C, const QString& Text);

}  // namespace AxisWidths
