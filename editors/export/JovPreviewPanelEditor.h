// The editor of a preview panel's own settings: moving, resizing and dragging the
// picture, bitmap or picture drawing, orientation, paper colour, margin lines, the
// paper shadow, and the panel page for its background and borders.
#pragma once

#include "JovPenDlg.h"

class QButtonGroup;
class QGroupBox;
class QTabWidget;
class TFormJovPanel;
class TJovPreviewPanel;
class TJovShadowEditor;

class TFormPreviewPanelEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFormPreviewPanelEditor(TComponent* AOwner);
  // The editor with a "Panel" tab holding the panel page of the preview panel.
  static TFormPreviewPanelEditor* CreateForPanel(TComponent* AOwner, TJovPreviewPanel* PreviewPanel);

  QTabWidget* PageControl1;
  QWidget* TabOptions;
  QWidget* TabShadow;
  QWidget* TabPanel = nullptr;
  QCheckBox* CBAllowMove;
  QCheckBox* CBAllowResize;
  QCheckBox* CBDragImage;
  QCheckBox* CBAsBitmap;
  QCheckBox* CBShowImage;
  QGroupBox* RGOrientation;
  QButtonGroup* RGOrientationItems;
  TButtonColor* BPaperColor;
  TButtonPen* Button2;
  QPushButton* Button1;

  TFormJovPanel* PanelPage = nullptr;
  TJovShadowEditor* ShadowEditor = nullptr;
  TJovPreviewPanel* PreviewPanel() const;

  void FormShow(TObject* Sender);

 private:
  QPointer<QObject> FPreviewPanel;
  bool FLoading = true;
};

// Runs the editor on the preview panel as a dialog.
void ShowPreviewPanelEditor(TComponent* Owner, TJovPreviewPanel* PreviewPanel);

void InitializeJovPreviewPanelEditor();
void FinalizeJovPreviewPanelEditor();
