// The ways in which pages, the commander, the chart actions and the inspector open the
// chart editor: on a chart, at a tab, on a series, its marks or its data source, on an
// axis or on a tool. Each dialog is modal and freed on return.
#pragma once

#include "JovEditCha.h"

// The editor for Panel, with the application as owner; the caller shows and frees it.
TChartEditForm* CreateChartEditorForm(TCustomChart* Panel);
// Owner is accepted for the caller's convenience; the editor is the application's.
void ShowChartEditor(TComponent* Owner, TCustomChart* Panel);
// The editor with DefaultTab (a TChartEditorTab ordinal) as its default tab.
void ShowChartEditorAt(TComponent* Owner, TCustomChart* Panel, int DefaultTab);
// The editor of the series' chart, opened on the series.
void ShowSeriesEditor(TComponent* Owner, TChartSeries* Series);
// The same, on the series page's Marks tab.
void ShowSeriesMarksEditor(TComponent* Owner, TChartSeries* Series);
// The same, on the series page's Data Source tab.
void ShowSeriesSourceEditor(TComponent* Owner, TChartSeries* Series);
// The editor of the axis' chart on its Axis page, showing that axis.
void ShowChartPartEditor(TComponent* Owner, TChartAxis* Axis);
// The editor of the tool's chart on its Tools tab, with the tool selected.
void ShowToolEditor(TComponent* Owner, TJovCustomTool* Tool);
