// Gridding: a regular grid of approximate values from scattered XYZ points, each grid
// node taking the Y of the source point nearest to it in the X-Z plane.
#pragma once

#include "JovSurfa.h"

// Nodes per side a grid may have: the grid holds N x N points.
constexpr int MaxGriddingSize = 1000;

// The Y of the point of Source nearest to (X, Z) in the X-Z plane; of equally near
// points the one with the lower index; 0 when Source has no points.
double NearestPointY(TCustom3DSeries* Source, double X, double Z);

// Clears Target and fills it with N x N cells: cell (row, col), both 1..N, takes the
// nearest Y to x = (row - 1) * spanX / N + minX, z = (col - 1) * spanZ / N + minZ, so the
// last row and column lie one step short of the maxima. The cells carry the indexes
// 1..N as X and Z. N outside 1..MaxGriddingSize is refused and changes nothing.
void GridFromXYZ(TCustom3DSeries* Source, TCustom3DGridSeries* Target, int N);
