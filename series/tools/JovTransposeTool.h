// The grid transpose tool: swaps the X and Z coordinates of a 3D grid series on request.
#pragma once

#include "JovSurfa.h"
#include "JovTools.h"

class TGridTransposeTool : public TJovCustomTool {
  Q_OBJECT
  Q_PROPERTY(TCustom3DGridSeries* Series READ Series WRITE SetSeries)

 public:
  Q_INVOKABLE explicit TGridTransposeTool(TComponent* AOwner);

  QString EditorClassName() const override { return QStringLiteral("TGridTransposeToolEdit"); }
  static QString ToolDescription();

  // Every point (X, Y, Z) becomes (Z, Y, X); nothing unless Active with a series.
  void Transpose();

  // Follows the series' free notification: a destroyed series leaves Series nullptr.
  void SetSeries(TCustom3DGridSeries* Value);
  TCustom3DGridSeries* Series() const { return FSeries; }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TCustom3DGridSeries* FSeries = nullptr;
};

void InitializeJovTransposeTool();
void FinalizeJovTransposeTool();
