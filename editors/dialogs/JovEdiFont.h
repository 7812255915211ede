// The font editor: the font itself (through the font dialog), its colour, character
// spacing, outline pen, gradient and shadow, applied at once. Usually embedded in a tab
// of another editor; the property inspector shows it as a dialog.
#pragma once

#include "JovPenDlg.h"

class QFrame;

class TJovFontEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovFontEditor(TComponent* AOwner);

  QPushButton* Button3;
  // The colour swatch: a mouse-up on it picks the font colour.
  QFrame* SHText;
  QLabel* LInter;
  TJovUpDown* UDInter;
  QLineEdit* Edit2;
  TButtonPen* BOutline;
  QPushButton* BGradient;
  QPushButton* BShadow;
  QCheckBox* CBOutGrad;

  TJovFont* Font() const { return FFont.data(); }
  void RefreshControls(TJovFont* AFont);

  void FormShow(TObject* Sender);
  void Button3Click();
  void SHTextMouseUp();
  void Edit2Change();
  void BOutlineClick();
  void BGradientClick();
  void BShadowClick();
  void CBOutGradClick();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void PaintSwatch();
  QPointer<TJovFont> FFont;
  bool FLoading = false;
};

// The font dialog preset with the font; on OK the font takes the chosen one. True on OK.
bool ChooseFont(TComponent* Owner, TJovFont* Font);
// The editor embedded in the tab sheet, owned by the sheet's form; no font yet.
TJovFontEditor* EmbedFontEditor(QWidget* TabSheet);
// The editor as a modal dialog for the font.
void ShowFontEditorDialog(TComponent* Owner, TJovFont* Font);

void InitializeJovEdiFont();
void FinalizeJovEdiFont();
