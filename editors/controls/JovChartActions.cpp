/*
 * Implements menu and button actions that switch, edit, copy or print a chart or a series.
 * HandlesTarget decides whether an offered object fits, ExecuteTarget does the work, and
 * UpdateTarget, where there is one, copies the present state into the check mark. Chart actions
 * act on the target they are handed and rely on HandlesTarget to have limited it to their own
 * chart, while series actions resolve theirs through SeriesOf. A linked chart or series is not
 * owned: free-notification clears the pointer when the object goes.
 */
#include "JovChartActions.h"

#include "EditChar.h"
#include "JovQenCo.h"
#include "JovEdiGene.h"

namespace {

// qobject_cast gives null for null and for objects that are no chart, so the handlers below do
// nothing on a wrong target.
TCustomChart* ChartOf(TObject* Target) { return qobject_cast<TCustomChart*>(Target); }

// The action's own chart or series, held with the platform's free-notification.
template <class T>
void SetReference(TComponent* Self, T*& Field, T* Value) {
  // Setting the same object again must stop here, so its registration is not taken off and put
  // back. Otherwise the old object is released before the new one is registered; without that
  // registration Notification would not hear of its removal and the field would dangle.
  if (Field == Value) return;
  if (Field) Field->RemoveFreeNotification(Self);
  Field = Value;
  if (Field) Field->FreeNotification(Self);
}

}  // namespace

// ---- Chart actions ----------------------------------------------------------------

void TCustomChartAction::SetChart(TCustomChart* Value) { SetReference(this, FChart, Value); }

bool TCustomChartAction::HandlesTarget(TObject* Target) {
  return FChart ? Target == FChart : ChartOf(Target) != nullptr;
}

// Called for other components as well, so both the operation and the identity are tested before
// the link is dropped. After that the action accepts any chart again.
void TCustomChartAction::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomAction::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FChart) FChart = nullptr;
}

TChartAction3D::TChartAction3D(TComponent* AOwner) : TChartAction(AOwner) {
  SetCaption(MsgAction3DCaption);
  SetHint(MsgAction3DHint);
}

// Flips the chart's present state rather than the action's check mark, so it stays right when the
// setting was changed elsewhere. The mark follows in UpdateTarget.
void TChartAction3D::ExecuteTarget(TObject* Target) {
  if (TCustomChart* c = ChartOf(Target)) c->SetView3D(!c->View3D());
}

void TChartAction3D::UpdateTarget(TObject* Target) {
  if (TCustomChart* c = ChartOf(Target)) SetChecked(c->View3D());
}

TChartActionEdit::TChartActionEdit(TComponent* AOwner) : TChartAction(AOwner) {
  SetCaption(MsgActionEditCaption);
  SetHint(MsgActionEditHint);
}

void TChartActionEdit::ExecuteTarget(TObject* Target) {
  if (TCustomChart* c = ChartOf(Target)) ShowChartEditor(nullptr, c);
}

TChartActionCopy::TChartActionCopy(TComponent* AOwner) : TChartAction(AOwner) {
  SetCaption(MsgActionCopyCaption);
  SetHint(MsgActionCopyHint);
}

void TChartActionCopy::ExecuteTarget(TObject* Target) {
  if (TCustomChart* c = ChartOf(Target)) c->CopyToClipboardBitmap();
}

TChartActionPrint::TChartActionPrint(TComponent* AOwner) : TChartAction(AOwner) {
  SetCaption(MsgActionPrintCaption);
  SetHint(MsgActionPrintHint);
}

void TChartActionPrint::ExecuteTarget(TObject* Target) {
  if (TCustomChart* c = ChartOf(Target)) ShowPrintPreview(nullptr, c);
}

TChartActionAxes::TChartActionAxes(TComponent* AOwner) : TChartAction(AOwner) {
  SetCaption(MsgActionAxesCaption);
  SetHint(MsgActionAxesHint);
}

void TChartActionAxes::ExecuteTarget(TObject* Target) {
  if (TCustomChart* c = ChartOf(Target)) c->Axes()->SetVisible(!c->Axes()->Visible());
}

void TChartActionAxes::UpdateTarget(TObject* Target) {
  if (TCustomChart* c = ChartOf(Target)) SetChecked(c->Axes()->Visible());
}

TChartActionGrid::TChartActionGrid(TComponent* AOwner) : TChartAction(AOwner) {
  SetCaption(MsgActionGridsCaption);
  SetHint(MsgActionGridsHint);
}

void TChartActionGrid::ExecuteTarget(TObject* Target) {
  TCustomChart* c = ChartOf(Target);
  if (!c) return;
  TChartAxes* axes = c->Axes();
  // With the left grid shown and the bottom one hidden, one run hides the left and shows the
  // bottom, and the action stays checked. Only when all grids agree does a run switch them all on
  // or all off.
  for (int i = 0; i < axes->Count(); ++i) {
    TAxisGridPen* grid = axes->Items(i)->Grid();
    grid->SetVisible(!grid->Visible());
  }
}

void TChartActionGrid::UpdateTarget(TObject* Target) {
  TCustomChart* c = ChartOf(Target);
  if (!c) return;
  // The loop ends at the first visible grid; a chart without axes leaves the action unchecked.
  bool any = false;
  TChartAxes* axes = c->Axes();
  for (int i = 0; i < axes->Count() && !any; ++i) any = axes->Items(i)->Grid()->Visible();
  SetChecked(any);
}

TChartActionLegend::TChartActionLegend(TComponent* AOwner) : TChartAction(AOwner) {
  SetCaption(MsgActionLegendCaption);
  SetHint(MsgActionLegendHint);
}

void TChartActionLegend::ExecuteTarget(TObject* Target) {
  if (TCustomChart* c = ChartOf(Target)) c->Legend()->SetVisible(!c->Legend()->Visible());
}

void TChartActionLegend::UpdateTarget(TObject* Target) {
  if (TCustomChart* c = ChartOf(Target)) SetChecked(c->Legend()->Visible());
}

// ---- Series actions ---------------------------------------------------------------

void TCustomSeriesAction::SetSeries(TChartSeries* Value) { SetReference(this, FSeries, Value); }

bool TCustomSeriesAction::HandlesTarget(TObject* Target) {
  return FSeries || qobject_cast<TChartSeries*>(Target);
}

// The linked series wins over the target. HandlesTarget accepts anything once a series is linked,
// so Target may then be an unrelated object and must not be cast blindly.
TChartSeries* TCustomSeriesAction::SeriesOf(TObject* Target) const {
  return FSeries ? FSeries : qobject_cast<TChartSeries*>(Target);
}

void TCustomSeriesAction::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomAction::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FSeries) FSeries = nullptr;
}

TSeriesActionActive::TSeriesActionActive(TComponent* AOwner) : TSeriesAction(AOwner) {
  SetCaption(MsgActionActiveCaption);
  SetHint(MsgActionActiveHint);
}

void TSeriesActionActive::ExecuteTarget(TObject* Target) {
  if (TChartSeries* s = SeriesOf(Target)) s->SetActive(!s->Active());
}

void TSeriesActionActive::UpdateTarget(TObject* Target) {
  if (TChartSeries* s = SeriesOf(Target)) SetChecked(s->Active());
}

TSeriesActionEdit::TSeriesActionEdit(TComponent* AOwner) : TSeriesAction(AOwner) {
  SetCaption(MsgActionEditCaption);
  SetHint(MsgActionEditSeriesHint);
}

void TSeriesActionEdit::ExecuteTarget(TObject* Target) {
  // Goes through SeriesOf, so with a linked series the editor opens for that one whatever has the
  // focus.
  if (TChartSeries* s = SeriesOf(Target)) ShowSeriesEditor(nullptr, s);
}

TSeriesActionMarks::TSeriesActionMarks(TComponent* AOwner) : TSeriesAction(AOwner) {
  SetCaption(MsgActionMarksCaption);
  SetHint(MsgActionMarksHint);
}

void TSeriesActionMarks::ExecuteTarget(TObject* Target) {
  if (TChartSeries* s = SeriesOf(Target)) s->Marks()->SetVisible(!s->Marks()->Visible());
}

void TSeriesActionMarks::UpdateTarget(TObject* Target) {
  if (TChartSeries* s = SeriesOf(Target)) SetChecked(s->Marks()->Visible());
}
