// The base page of the editors of tools that work on one axis: the axis combo and the
// tool's pen. A derived page adds its rows below them.
#pragma once

#include "JoEngine.h"
#include "JovToolEditPage.h"

class TAxisToolEditor : public TToolEditPage {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisToolEditor(TComponent* AOwner);

  QLabel* LAxis;
  TComboFlat* CBAxis;
  TButtonPen* BPen;

  // The edited tool, from FormShow on; nullptr when the page has none.
  TJovCustomToolAxis* Tool() const { return FTool.data(); }

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  virtual void CBAxisChange();

 protected:
  QPointer<TJovCustomToolAxis> FTool;
};

// The axes of Chart a tool may work on, each entry holding its axis: "Left Axis",
// "Right Axis", "Top Axis", "Bottom Axis", then "Custom " and the number of each custom
// axis from 0 (no depth axis).
void FillToolAxisCombo(QComboBox* Combo, TCustomAxisPanel* Chart);

void InitializeJovAxisToolEdit();
