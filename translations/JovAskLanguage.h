// The language chooser: a list of the languages and OK / Cancel. The chosen language's
// number is read back from the list (nothing in the demo opens it).
#pragma once

#include "Forms.h"

class QLabel;
class QListWidget;
class QPushButton;

class TAskLanguage : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAskLanguage(TComponent* AOwner);

  QLabel* Label1;
  QListWidget* LBLangs;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  // The number after the chosen item's comma; -1 when none is chosen.
  int ChosenLanguage() const;

  void FormCreate(TObject* Sender);
  void OKBtnClick();
  void LBLangsDblClick();
};

void InitializeJovAskLanguage();
void FinalizeJovAskLanguage();
