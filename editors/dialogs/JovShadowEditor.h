// The shadow editor: colour, horizontal and vertical size and transparency of a drop
// shadow, applied at once. Usually embedded in a tab of another editor.
#pragma once

#include "JovPenDlg.h"

class TJovShadowEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovShadowEditor(TComponent* AOwner);

  TButtonColor* BShadowColor;
  QLabel* LHorizSize;
  TJovUpDown* UDShadowSize;
  QLineEdit* Edit1;
  QLabel* LVertSize;
  TJovUpDown* UDShaVert;
  QLineEdit* EVertSize;
  QLabel* LTransparency;
  TJovUpDown* UDShadowTransp;
  QLineEdit* EShadowTransp;
  QPushButton* BOK;

  TJovShadow* Shadow() const { return FShadow.data(); }
  void RefreshControls(TJovShadow* AShadow);

  void FormShow(TObject* Sender);
  void Edit1Change();
  void EVertSizeChange();
  void EShadowTranspChange();

 private:
  QPointer<TJovShadow> FShadow;
  // On from creation until the end of the first showing.
  bool FLoading = true;
};

// The editor as a dialog with its OK button; True when closed with OK.
bool ShowShadowEditor(TComponent* Owner, TJovShadow* Shadow);
// The editor embedded in the tab sheet, owned by the sheet's form; no shadow yet.
TJovShadowEditor* EmbedShadowEditor(QWidget* TabSheet);

void InitializeJovShadowEditor();
void FinalizeJovShadowEditor();
