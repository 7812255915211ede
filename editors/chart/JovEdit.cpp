// The editor components: the chart editor and print preview with stored settings, and
// the chart editor embedded in a panel.
#include "JovEdit.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include "EditChar.h"
#include "JovPrevi.h"

// ---- TCustomChartEditor ----

void TCustomChartEditor::SetChart(TCustomChart* Value) {
  // Setting the same chart again leaves its free notification in place.
  if (FChart == Value) return;
  if (FChart) FChart->RemoveFreeNotification(this);
  FChart = Value;
  // FChart is a plain pointer. The notification lets the chart report its removal, and
  // Notification then clears the pointer before it can dangle.
  if (FChart) FChart->FreeNotification(this);
}

void TCustomChartEditor::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // Other components report here too, so the pointer is compared before it is cleared.
  if (Operation == opRemove && AComponent == FChart) FChart = nullptr;
}

// ---- TChartEditor ----

void TChartEditor::SetSeries(TChartSeries* Value) {
  if (FSeries != Value) {
    if (FSeries) FSeries->RemoveFreeNotification(this);
    FSeries = Value;
    if (FSeries) FSeries->FreeNotification(this);
  }
  // Follows the series to its chart, but just when a Chart is already set; with none, Chart stays
  // null. The base method is called directly, which keeps the new series out of the check in the
  // override.
  if (FSeries && Chart() && FSeries->ParentChart() != Chart())
    TCustomChartEditor::SetChart(qobject_cast<TCustomChart*>(FSeries->ParentChart()));
}

void TChartEditor::SetChart(TCustomChart* Value) {
  TCustomChartEditor::SetChart(Value);
  // SetSeries(nullptr) can't come back here, because its own check needs a series. Clearing the
  // Chart keeps the series.
  if (Chart() && FSeries && FSeries->ParentChart() != Chart()) SetSeries(nullptr);
}

void TChartEditor::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomChartEditor::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FSeries) FSeries = nullptr;
}

void TChartEditor::Execute() {
  TCustomChart* chart = Chart();
  if (!chart) return;
  // The form has no owner, so the guard below is what frees it.
  auto* form = CreateForm<TChartEditForm>(nullptr);
  {
    // Closing fires OnClose and frees the form whatever happened while it was shown.
    auto done = qScopeGuard([&] {
      // OnClose comes before Free because the handler receives the form.
      if (OnClose) OnClose(form->Self());
      form->Free();
    });
    form->RememberPosition = FRememberPosition;  // before the chart, so the position is read
    form->SetCaption(FTitle);
    form->SetChart(chart);
    form->EditorOptions = FOptions;
    form->HighLightTabs = FHighLightTabs;
    form->SetTheEditSeries(FSeries);
    // Reads both the options and the chart's design state, so it follows SetChart and
    // EditorOptions.
    form->ApplyOptions();
    // The start tab and the hidden tabs are used when the form shows, so they must be set before
    // ShowModalForm.
    form->TheActivePageIndex = FDefaultTab;
    form->TheHiddenTabs = FHideTabs;
    form->LBSeries->OnChangeOrder = OnChangeSeriesOrder;
    if (OnShow) OnShow(form->Self());
    const bool oldRepaint = chart->AutoRepaint();
    if (!FAutoRepaint) chart->SetAutoRepaint(false);
    // Declared after the first guard and therefore run before it: the chart repaints again before
    // OnClose fires. Chart() is tested because the chart may be freed while the dialog is open,
    // which Notification records there; the local pointer would not show it.
    auto restore = qScopeGuard([&] {
      if (!FAutoRepaint && Chart()) {
        chart->SetAutoRepaint(oldRepaint);
        chart->Invalidate();
      }
    });
    ApplyTranslationHook(form);
    ShowModalForm(form, form->BClose);
  }
  // The mouse action that opened the editor does not go on on the chart.
  if (Chart()) Chart()->SetCancelMouse(true);
}

// ---- TChartPreviewer ----

void TChartPreviewer::Execute() {
  TCustomChart* chart = Chart();
  if (!chart) return;
  auto* form = CreateForm<TChartPreview>(nullptr);
  PreviewForm = form;
  {
    auto done = qScopeGuard([&] {
      if (OnClose) OnClose(form->Self());
      form->Free();
      PreviewForm = nullptr;
      if (Chart()) Chart()->Invalidate();
    });
    // An empty title leaves the caption the form was created with.
    if (!FTitle.isEmpty()) form->SetCaption(FTitle);
    TJovPreviewPanel* panel = form->GetPreviewPanel();
    panel->SetPanel(chart);
    panel->OnAfterDraw = OnAfterDraw;
    if (FWindowState == wsMaximized)
      form->setWindowState(Qt::WindowMaximized);
    else if (FWindowState == wsMinimized)
      form->setWindowState(Qt::WindowMinimized);
    // The dialog enables its controls when it shows: the options disable them after that.
    const TChartPreviewOptions options = FOptions;
    // The options are captured by value, so a change to FOptions while the dialog is open has no
    // effect on it.
    auto disable = [form, options] {
      if (!options.testFlag(cpoChangePrinter)) form->CBPrinters->setEnabled(false);
      if (!options.testFlag(cpoSetupPrinter)) form->BSetupPrinter->setEnabled(false);
      if (!options.testFlag(cpoChangeDetail)) form->ChangeDetailGroup->setEnabled(false);
      if (!options.testFlag(cpoChangePaperOrientation)) form->Orientation->setEnabled(false);
      if (!options.testFlag(cpoChangeMargins)) {
        form->GBMargins->setEnabled(false);
        form->BReset->setEnabled(false);
      }
    };
    disable();
    // The capture takes the form's own handler before the assignment replaces it. On show that
    // handler runs first, and disable has the last word.
    form->OnShow = [shown = form->OnShow, disable](TObject* Sender) {
      if (shown) shown(Sender);
      disable();
    };
    panel->SetAllowResize(FOptions.testFlag(cpoResizeChart));
    panel->SetAllowMove(FOptions.testFlag(cpoMoveChart));
    // The option can switch proportional printing off, not on.
    if (chart->PrintProportional()) chart->SetPrintProportional(FOptions.testFlag(cpoProportional));
    panel->SetPaperColor(FPaperColor);
    panel->SetDragImage(FOptions.testFlag(cpoDragChart));
    // PrintBackground is shared outside this object, so its old value is put back when the block
    // ends, even by an exception.
    const bool oldBackground = PrintBackground;
    PrintBackground = FOptions.testFlag(cpoPrintPanel);
    auto restoreBackground = qScopeGuard([oldBackground] { PrintBackground = oldBackground; });
    panel->SetAsBitmap(FOptions.testFlag(cpoAsBitmap));
    if (OnShow) OnShow(form->Self());
    ShowModalForm(form, form->BClose);
  }
  if (Chart()) Chart()->SetCancelMouse(true);
}

// ---- TChartEditorPanel ----

TChartEditorPanel::TChartEditorPanel(TComponent* AOwner) : TCustomPanelNoCaption(AOwner) {
  SetBevelOuter(bvLowered);
  SetWidth(409);
  SetHeight(291);
  // The owner's state is tested as well as the panel's own. Returning here leaves FEditor null,
  // which the other methods check.
  const bool designing = AOwner && AOwner->ComponentState().testFlag(csDesigning);
  if (designing || ComponentState().testFlag(csDesigning)) return;
  FEditor = CreateForm<TChartEditForm>(this);
  ApplyTranslationHook(FEditor);
  FEditor->SetBorderStyle(bsNone);
  FEditor->PanBottom->hide();
  FEditor->setParent(Widget());
  FEditor->SetAlign(alClient);
  // Changing the parent of a Qt widget hides it, so it is shown after setParent.
  FEditor->show();
}

void TChartEditorPanel::SetChart(TCustomChart* Value) {
  if (FChart == Value) return;
  if (FChart) FChart->RemoveFreeNotification(this);
  FChart = Value;
  if (FChart) FChart->FreeNotification(this);
  if (FEditor) FEditor->SetChart(Value);
}

void TChartEditorPanel::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomPanelNoCaption::Notification(AComponent, Operation);
  // Just the panel's own pointer is cleared; the embedded form watches the chart through its
  // destroyed signal.
  if (Operation == opRemove && AComponent == FChart) FChart = nullptr;
}

void TChartEditorPanel::EditPartUnderMouse() {
  if (FChart) EditPartAt(FChart->GetMouseClientPos());
}

void TChartEditorPanel::EditPartAt(const TPoint& P) {
  if (!FChart || !FEditor) return;
  TChartEditForm* e = FEditor;
  const TChartHitInfo hit = FChart->GetHitInfo(P);
  auto showSub = [e](QWidget* Sheet) {
    e->MainPage->setCurrentWidget(e->TabChart);
    // Selecting the sheet that is already current sends no signal, so the page change is run by
    // hand.
    if (e->SubPage->currentWidget() == Sheet)
      e->SubPageChange();
    else
      e->SubPage->setCurrentWidget(Sheet);  // runs SubPageChange
  };
  switch (hit.Kind) {
    case hkLegend:
      showSub(e->TabLegend);
      break;
    case hkAxis:
      // Set before the sheet is shown, so a page created now starts with this axis. A page that
      // already existed is pointed at it by RefreshAxisPage. The titles below follow the same
      // order.
      e->SetTheAxis(hit.Axis);
      showSub(e->TabAxis);
      e->RefreshAxisPage();
      break;
    case hkSeries:
    case hkSeriesMark:
      e->SetTheEditSeries(hit.Series);
      // Rows selected earlier would otherwise stay selected beside the series that was hit.
      e->LBSeries->clearSelection();
      e->LBSeries->SelectSeries(hit.Series);
      e->ShowSeriesPageTab(hit.Kind == hkSeriesMark ? QStringLiteral("Marks") : QString());
      break;
    case hkTitle:
    case hkFoot:
    case hkSubTitle:
    case hkSubFoot:
      e->SetTheTitle(hit.Kind == hkTitle      ? FChart->Title()
                     : hit.Kind == hkFoot     ? FChart->Foot()
                     : hit.Kind == hkSubTitle ? FChart->SubTitle()
                                              : FChart->SubFoot());
      showSub(e->TabTitle);
      e->RefreshTitlePage();
      break;
    default:
      showSub(e->TabPanel);
      break;
  }
}

void InitializeJovEdit() {
  RegisterClasses({&TChartEditor::staticMetaObject, &TChartPreviewer::staticMetaObject,
                   &TChartEditorPanel::staticMetaObject});
}

void FinalizeJovEdit() {
  UnRegisterClasses({&TChartEditor::staticMetaObject, &TChartPreviewer::staticMetaObject,
                     &TChartEditorPanel::staticMetaObject});
}
