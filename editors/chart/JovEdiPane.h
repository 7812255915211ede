// The panel page of the chart editor: background colour and back image, bevels and
// borders, then the panel's gradient and shadow in editors of their own. Edits any
// extended panel (charts and the preview panel) and writes each change at once.
#pragma once

#include "JovPenDlg.h"
#include "JovProcs.h"

class QButtonGroup;
class QGroupBox;
class QTabWidget;
class TJovGradientEditor;
class TJovShadowEditor;

class TFormJovPanel : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFormJovPanel(TComponent* AOwner);
  // The page for the panel, with its gradient and shadow editors embedded.
  static TFormJovPanel* CreateForPanel(TComponent* AOwner, TCustomJovPanelExtended* Panel);

  QTabWidget* PageControl1;
  QWidget* TabBack;
  QWidget* TabBorders;
  QWidget* TabGradient;
  QWidget* TabShadow;
  // Background
  TButtonColor* BPanelColor;
  QCheckBox* CBColorDef;
  QGroupBox* GBImage;
  QPushButton* BBrowseImage;
  QGroupBox* RGBitmap;
  QButtonGroup* RGBitmapItems;
  QCheckBox* CBImageInside;
  QCheckBox* CBTransp;
  // Borders
  QLabel* LInner;
  TComboFlat* CBInner;
  QLabel* LOuter;
  TComboFlat* CBOuter;
  QLabel* LPanelWi;
  TJovUpDown* UDPanelWi;
  QLineEdit* SEPanelWi;
  QLabel* LPanelBor;
  TJovUpDown* UDPanelBor;
  QLineEdit* SEPanelBor;
  TButtonPen* BBorder;
  QLabel* LRound;
  TJovUpDown* UDRound;
  QLineEdit* ERound;

  TJovGradientEditor* GradientEditor = nullptr;
  TJovShadowEditor* ShadowEditor = nullptr;

  TCustomJovPanelExtended* Panel() const { return FPanel.data(); }

  void FormShow(TObject* Sender);

 private:
  // The gradient and shadow editors in their tabs, for the panel.
  void EmbedEditors();
  void ImageRule();
  void DefaultColorRule();
  // Runs Edit on the panel while the page is not loading.
  void Apply(const std::function<void(TCustomJovPanelExtended*)>& Edit);
  QPointer<TCustomJovPanelExtended> FPanel;
  bool FLoading = true;
};

void InitializeJovEdiPane();
void FinalizeJovEdiPane();
