/*
 * Samples the source at evenly spaced nodes by brute force. GridFromXYZ walks the nodes inside one
 * batch of Target and asks NearestPointY for each value, and that scans all source points, so the
 * time grows as N * N * Count. The batch is closed on the failure path too, before the exception
 * goes on.
 */
#include "JovGridding.h"

#include <cmath>

#include "JovConst.h"
#include "JovProcs.h"

double NearestPointY(TCustom3DSeries* Source, double X, double Z) {
  const int n = Source->Count();
  if (n == 0) return 0;
  const double* xs = Source->XValues()->Value.data();
  const double* zs = Source->ZValues()->Value.data();
  double best = 1e300;
  int found = -1;
  for (int i = 0; i < n; ++i) {
    const double dx = xs[i] - X, dz = zs[i] - Z;
    const double d = std::sqrt(dx * dx + dz * dz);
    // Strictly nearer only: the first of equally near points stays.
    if (d < best) {
      best = d;
      found = i;
    }
  }
  return found < 0 ? 0 : Source->YValues()->Value[size_t(found)];
}

void GridFromXYZ(TCustom3DSeries* Source, TCustom3DGridSeries* Target, int N) {
  if (N < 1 || N > MaxGriddingSize)
    throw ChartException(Format(MsgIncorrectValueReason,
                                {Format(QStringLiteral("the grid size must be from 1 to %d"), {MaxGriddingSize})}));
  double minX = 0, minZ = 0, rangeX = 0, rangeZ = 0;
  if (Source->Count() > 0) {
    minX = Source->XValues()->MinValue();
    minZ = Source->ZValues()->MinValue();
    rangeX = Source->XValues()->MaxValue() - minX;
    rangeZ = Source->ZValues()->MaxValue() - minZ;
  }
  Target->Clear();
  // A changed size clears Target again and resizes its node index, through which SetCellValue
  // finds nodes already added.
  Target->SetNumXValues(N);
  Target->SetNumZValues(N);
  Target->BeginBatch();
  try {
    for (int row = 1; row <= Target->NumXValues(); ++row) {
      // With N = 4 and X from 0 to 8, the rows sample x = 0, 2, 4 and 6.
      const double x = (row - 1) * rangeX / N + minX;
      for (int col = 1; col <= Target->NumZValues(); ++col) {
        const double z = (col - 1) * rangeZ / N + minZ;
        Target->SetCellValue(row, col, NearestPointY(Source, x, z));
      }
    }
  } catch (...) {
    Target->EndBatch();
    throw;
  }
  Target->EndBatch();
}
