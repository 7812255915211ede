// The editor entry points: each creates the chart editor for the chart, sets what it
// opens on, runs it modally and frees it, also when showing fails.
#include "EditChar.h"

#include "JovChartListBox.h"
#include "JovProcs.h"

namespace {

TCustomChart* ChartOf(TCustomAxisPanel* Panel) { return qobject_cast<TCustomChart*>(Panel); }

// Runs the editor on Chart after Prepare has set it up; nothing without a chart.
void RunEditor(TCustomChart* Chart, const std::function<void(TChartEditForm*)>& Prepare) {
  if (!Chart) return;
  TChartEditForm* form = CreateChartEditorForm(Chart);
  TFormFreer freer{form};
  if (Prepare) Prepare(form);
  ShowModalForm(form, form->BClose);
}

// The editor opened on the series, its series page on the tab of that caption.
void ShowSeriesEditorOnTab(TChartSeries* Series, const QString& TabCaption) {
  if (!Series) return;
  RunEditor(ChartOf(Series->ParentChart()), [Series, TabCaption](TChartEditForm* F) {
    F->SetTheEditSeries(Series);
    F->LBSeries->SelectSeries(Series);
    F->ShowSeriesPageTab(TabCaption);
  });
}

}  // namespace

TChartEditForm* CreateChartEditorForm(TCustomChart* Panel) {
  auto* form = CreateForm<TChartEditForm>(Application());
  TFormFreer freer{form};
  form->SetChart(Panel);
  form->ApplyOptions();
  ApplyTranslationHook(form);
  freer.Form = nullptr;
  return form;
}

void ShowChartEditor(TComponent* Owner, TCustomChart* Panel) { ShowChartEditorAt(Owner, Panel, cetMain); }

void ShowChartEditorAt(TComponent* Owner, TCustomChart* Panel, int DefaultTab) {
  Q_UNUSED(Owner)
  RunEditor(Panel, [DefaultTab](TChartEditForm* F) { F->TheActivePageIndex = DefaultTab; });
}

void ShowSeriesEditor(TComponent* Owner, TChartSeries* Series) {
  Q_UNUSED(Owner)
  if (!Series) return;
  RunEditor(ChartOf(Series->ParentChart()), [Series](TChartEditForm* F) { F->SetTheEditSeries(Series); });
}

void ShowSeriesMarksEditor(TComponent* Owner, TChartSeries* Series) {
  Q_UNUSED(Owner)
  ShowSeriesEditorOnTab(Series, QStringLiteral("Marks"));
}

void ShowSeriesSourceEditor(TComponent* Owner, TChartSeries* Series) {
  Q_UNUSED(Owner)
  ShowSeriesEditorOnTab(Series, QStringLiteral("Data Source"));
}

void ShowChartPartEditor(TComponent* Owner, TChartAxis* Axis) {
  Q_UNUSED(Owner)
  if (!Axis) return;
  RunEditor(ChartOf(Axis->ParentChart()), [Axis](TChartEditForm* F) {
    F->SetTheAxis(Axis);
    F->TheActivePageIndex = cetAxis;
  });
}

void ShowToolEditor(TComponent* Owner, TJovCustomTool* Tool) {
  Q_UNUSED(Owner)
  if (!Tool) return;
  RunEditor(ChartOf(Tool->ParentChart()), [Tool](TChartEditForm* F) { F->SetTheTool(Tool); });
}
