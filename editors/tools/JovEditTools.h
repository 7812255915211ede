// The tools page of the chart editor: the chart's tools in their order, with buttons to
// add one from the tools gallery, delete, switch on or off and move the selected tool;
// the selected tool's own editor page is embedded beside the list. The chart is the
// page's Tag.
#pragma once

#include "JoEngine.h"
#include "JovPenDlg.h"

class QFrame;
class QListWidget;
class QSplitter;
class QToolButton;

class TFormJovTools : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFormJovTools(TComponent* AOwner);

  QListWidget* LBTools;
  QSplitter* Splitter1;
  QFrame* Panel1;
  QWidget* Panel2;
  QPushButton* BAdd;
  QPushButton* BDelete;
  QCheckBox* CBActive;
  QToolButton* BMoveUp;
  QToolButton* BMoveDown;
  QLabel* PBottom;

  TCustomAxisPanel* Chart() const { return FChart.data(); }
  // The tool of the selected entry; nullptr when none.
  TJovCustomTool* SelectedTool() const;
  // The editor page of the selected tool; nullptr when its class is not registered.
  TForm* ToolEditor() const { return FEditor.data(); }

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void LBToolsClick();
  void CBActiveClick();
  void BAddClick();
  void BDeleteClick();
  void BMoveUpClick();
  void BMoveDownClick();
  // The chart editor calls it when its tools tab is shown: the list follows tools
  // added or removed meanwhile.
  void RefreshToolsList();

 private:
  void FillTools();
  void EnableMoveButtons();
  void FreeEditor();
  void Exchange(int I, int J);
  QPointer<TCustomAxisPanel> FChart;
  QPointer<TForm> FEditor;
  bool FFilling = false;
};

void InitializeJovEditTools();
