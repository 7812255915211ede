// The editor components a form designer drops on a form: TChartEditor opens the chart
// editor and TChartPreviewer the print preview, each with stored settings;
// TChartEditorPanel shows the chart editor inside a panel of the host form.
#pragma once

#include "JovChartListBox.h"
#include "JovEditCha.h"
#include "JovProcs.h"

class TCustomChartEditor : public TComponent {
  Q_OBJECT
  Q_PROPERTY(TCustomChart* Chart READ Chart WRITE SetChart)
 public:
  explicit TCustomChartEditor(TComponent* AOwner) : TComponent(AOwner) {}
  TCustomChart* Chart() const { return FChart; }
  // Swaps the free notification from the old chart to the new one.
  virtual void SetChart(TCustomChart* Value);
  // Opens the dialog; nothing without a Chart.
  virtual void Execute() = 0;

  // The Sender is the dialog form.
  TNotifyEvent OnClose;
  TNotifyEvent OnShow;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TCustomChart* FChart = nullptr;
};

class TChartEditor : public TCustomChartEditor {
  Q_OBJECT
  Q_PROPERTY(bool AutoRepaint READ AutoRepaint WRITE SetAutoRepaint)
  Q_CLASSINFO("default:AutoRepaint", "true")
  Q_PROPERTY(JovEditChaEnums::TChartEditorTab DefaultTab READ DefaultTab WRITE SetDefaultTab)
  Q_CLASSINFO("default:DefaultTab", "cetMain")
  Q_PROPERTY(int HideTabs READ HideTabs WRITE SetHideTabs)
  Q_CLASSINFO("default:HideTabs", "0")
  Q_PROPERTY(bool HighLightTabs READ HighLightTabs WRITE SetHighLightTabs)
  Q_CLASSINFO("default:HighLightTabs", "false")
  Q_PROPERTY(JovEditChaEnums::TChartEditorOptions Options READ Options WRITE SetOptions)
  Q_CLASSINFO("default:Options", "[ceAdd,ceDelete,ceChange,ceClone,ceDataSource,ceTitle,ceHelp]")
  Q_PROPERTY(bool RememberPosition READ RememberPosition WRITE SetRememberPosition)
  Q_CLASSINFO("default:RememberPosition", "false")
  Q_PROPERTY(TChartSeries* Series READ Series WRITE SetSeries)
  Q_PROPERTY(QString Title READ Title WRITE SetTitle)
  Q_CLASSINFO("default:Title", "")
 public:
  Q_INVOKABLE explicit TChartEditor(TComponent* AOwner) : TCustomChartEditor(AOwner) {}

  bool AutoRepaint() const { return FAutoRepaint; }
  void SetAutoRepaint(bool Value) { FAutoRepaint = Value; }
  TChartEditorTab DefaultTab() const { return FDefaultTab; }
  void SetDefaultTab(TChartEditorTab Value) { FDefaultTab = Value; }
  // A TChartEditorHiddenTabs set.
  int HideTabs() const { return FHideTabs; }
  void SetHideTabs(int Value) { FHideTabs = TChartEditorHiddenTabs(Value); }
  bool HighLightTabs() const { return FHighLightTabs; }
  void SetHighLightTabs(bool Value) { FHighLightTabs = Value; }
  TChartEditorOptions Options() const { return FOptions; }
  void SetOptions(TChartEditorOptions Value) { FOptions = Value; }
  bool RememberPosition() const { return FRememberPosition; }
  void SetRememberPosition(bool Value) { FRememberPosition = Value; }
  TChartSeries* Series() const { return FSeries; }
  // A series of another chart makes its chart the Chart.
  void SetSeries(TChartSeries* Value);
  QString Title() const { return FTitle; }
  void SetTitle(const QString& Value) { FTitle = Value; }

  // A Series of another chart is dropped.
  void SetChart(TCustomChart* Value) override;
  void Execute() override;

  TChangeOrderEvent OnChangeSeriesOrder;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  bool FAutoRepaint = true;
  TChartEditorTab FDefaultTab = cetMain;
  TChartEditorHiddenTabs FHideTabs = 0;
  bool FHighLightTabs = false;
  TChartEditorOptions FOptions = AllEditorOptions;
  bool FRememberPosition = false;
  TChartSeries* FSeries = nullptr;
  QString FTitle;
};

namespace JovEditEnums {
Q_NAMESPACE
// What the user may change in the print preview, one bit each.
enum TChartPreviewOption : int {
  cpoChangePrinter = 0x001,
  cpoSetupPrinter = 0x002,
  cpoResizeChart = 0x004,
  cpoMoveChart = 0x008,
  cpoChangeDetail = 0x010,
  cpoChangePaperOrientation = 0x020,
  cpoChangeMargins = 0x040,
  cpoProportional = 0x080,
  cpoDragChart = 0x100,
  cpoPrintPanel = 0x200,
  cpoAsBitmap = 0x400
};
Q_DECLARE_FLAGS(TChartPreviewOptions, TChartPreviewOption)
Q_FLAG_NS(TChartPreviewOptions)
enum TWindowState : int { wsNormal, wsMinimized, wsMaximized };
Q_ENUM_NS(TWindowState)
}  // namespace JovEditEnums
using namespace JovEditEnums;
Q_DECLARE_OPERATORS_FOR_FLAGS(JovEditEnums::TChartPreviewOptions)

class TChartPreviewer : public TCustomChartEditor {
  Q_OBJECT
  Q_PROPERTY(JovEditEnums::TChartPreviewOptions Options READ Options WRITE SetOptions)
  Q_CLASSINFO("default:Options",
              "[cpoChangePrinter,cpoSetupPrinter,cpoResizeChart,cpoMoveChart,cpoChangeDetail,"
              "cpoChangePaperOrientation,cpoChangeMargins,cpoProportional]")
  Q_PROPERTY(TColor PaperColor READ PaperColor WRITE SetPaperColor)
  Q_CLASSINFO("default:PaperColor", "clWhite")
  Q_PROPERTY(QString Title READ Title WRITE SetTitle)
  Q_CLASSINFO("default:Title", "")
  Q_PROPERTY(JovEditEnums::TWindowState WindowState READ WindowState WRITE SetWindowState)
  Q_CLASSINFO("default:WindowState", "wsNormal")
 public:
  Q_INVOKABLE explicit TChartPreviewer(TComponent* AOwner) : TCustomChartEditor(AOwner) {}

  TChartPreviewOptions Options() const { return FOptions; }
  void SetOptions(TChartPreviewOptions Value) { FOptions = Value; }
  TColor PaperColor() const { return FPaperColor; }
  void SetPaperColor(TColor Value) { FPaperColor = Value; }
  QString Title() const { return FTitle; }
  void SetTitle(const QString& Value) { FTitle = Value; }
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState Value) { FWindowState = Value; }

  void Execute() override;

  // The open dialog while Execute runs, nullptr otherwise.
  TForm* PreviewForm = nullptr;
  TNotifyEvent OnAfterDraw;

 private:
  TChartPreviewOptions FOptions = TChartPreviewOptions(0xFF);
  TColor FPaperColor = clWhite;
  QString FTitle;
  TWindowState FWindowState = wsNormal;
};

class TChartEditorPanel : public TCustomPanelNoCaption {
  Q_OBJECT
  Q_PROPERTY(TCustomChart* Chart READ Chart WRITE SetChart)
 public:
  // Embeds a chart editor unless the panel is being designed.
  Q_INVOKABLE explicit TChartEditorPanel(TComponent* AOwner);

  TCustomChart* Chart() const { return FChart; }
  void SetChart(TCustomChart* Value);
  // The embedded editor; nullptr on a panel being designed.
  TChartEditForm* Editor() const { return FEditor; }
  // Shows the editor's page of the chart part under the mouse.
  void EditPartUnderMouse();
  // The same for a point in the chart's client coordinates.
  void EditPartAt(const TPoint& P);

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TCustomChart* FChart = nullptr;
  TChartEditForm* FEditor = nullptr;
};

void InitializeJovEdit();
void FinalizeJovEdit();
