// The grid transpose tool: the swap of X and Z through a temporary grid, and the
// registration.
#include "JovTransposeTool.h"

#include <memory>

#include "JovQenCo.h"

TGridTransposeTool::TGridTransposeTool(TComponent* AOwner) : TJovCustomTool(AOwner) {}

QString TGridTransposeTool::ToolDescription() { return MsgToolGridTranspose; }

void TGridTransposeTool::SetSeries(TCustom3DGridSeries* Value) {
  if (FSeries == Value) return;
  if (FSeries) FSeries->RemoveFreeNotification(this);
  FSeries = Value;
  if (FSeries) FSeries->FreeNotification(this);
}

void TGridTransposeTool::Notification(TComponent* AComponent, TOperation Operation) {
  TJovCustomTool::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FSeries) FSeries = nullptr;
}

void TGridTransposeTool::Transpose() {
  if (!Active() || !FSeries) return;
  // The temporary grid is freed whatever happens while it is filled or copied.
  auto tmp = std::make_unique<TCustom3DGridSeries>(nullptr);
  TChartValueList* x = FSeries->XValues();
  TChartValueList* y = FSeries->YValues();
  TChartValueList* z = FSeries->ZValues();
  const int n = FSeries->Count();
  for (int i = 0; i < n; ++i) tmp->AddXYZ(z->GetValue(i), y->GetValue(i), x->GetValue(i));
  FSeries->CopyValues(tmp.get());
}

namespace {
TToolUnitRegistration Unit{{&TGridTransposeTool::staticMetaObject, &TGridTransposeTool::ToolDescription}};
}

void InitializeJovTransposeTool() { Unit.Initialize(); }

void FinalizeJovTransposeTool() { Unit.Finalize(); }
