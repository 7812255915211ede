// The print preview dialog: printer choice and setup, paper orientation, margins in
// percent, proportional margins, print detail, margin lines and printing, around a
// preview panel. The printer's orientation is the program's: what the dialog sets on
// opening is given back when it closes, unless the user chose one.
#pragma once

#include "JovEdiGene.h"
#include "JovPenDlg.h"
#include "JovPreviewPanel.h"

class QButtonGroup;
class QGroupBox;
class QSlider;
class TCustomJovNavigator;

// Whether the dialog turns the printer to landscape while it is open.
extern bool PreviewLandscapeDefault;

class TChartPreview : public TForm, public TMarginEdits {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartPreview(TComponent* AOwner);
  ~TChartPreview() override;

  QWidget* PanelTop;
  QLabel* LPrinters;
  TComboFlat* CBPrinters;
  QPushButton* BSetupPrinter;
  QPushButton* BPrint;
  QPushButton* BClose;
  QWidget* PanelLeft;
  QGroupBox* Orientation;
  QButtonGroup* OrientationItems;
  QGroupBox* GBMargins;
  QWidget* PanelMargins;
  QPushButton* BReset;
  QCheckBox* ShowMargins;
  QGroupBox* ChangeDetailGroup;
  QLabel* LMore;
  QLabel* LNormal;
  QSlider* Resolution;
  QCheckBox* CBProp;
  TJovPreviewPanel* JovPreviewPanel1;

  TJovPreviewPanel* GetPreviewPanel() const { return JovPreviewPanel1; }
  // The class of the page navigator shown under the left panel (a TCustomJovNavigator
  // with a (QWidget*) constructor); nil for none.
  const QMetaObject* PageNavigatorClass = nullptr;
  TCustomJovNavigator* PageNavigator() const { return FNavigator; }
  const TRect& ResetMargins() const { return FResetMargins; }

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

 private:
  TCustomJovPanel* Panel() const { return JovPreviewPanel1->Panel(); }
  void FillPrinters();
  void ShowOrientation();
  void RefreshMargins();
  void ChangeMargins(bool DisableProportional, const TRect& NewMargins);
  void MarginChange(int Side);
  void EnableReset();
  void PrintClick();
  void SetupPrinterClick();
  void OrientationClick(int Item);
  void RestoreOrientation();

  TCustomJovNavigator* FNavigator = nullptr;
  TRect FResetMargins;
  bool FFillingMargins = true;
  bool FChangingProp = false;
  bool FShowing = false;
  // The printer's orientation before the dialog touched it, and whether the user chose
  // one here (then it stays).
  int FOldOrientation = -1;
  bool FUserOrientation = false;
};

void InitializeJovPrevi();
void FinalizeJovPrevi();
