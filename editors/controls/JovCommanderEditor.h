// The commander editor: the dialog that chooses which controls of a commander tool bar
// show, and in which order, through a two-list chooser, and sets its label values and
// pie exploding.
#pragma once

#include <QPointer>

#include "JovCommander.h"
#include "JovPenDlg.h"

class QCheckBox;
class QFrame;

class TSelectListForm;

class TCommanderEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCommanderEditor(TComponent* AOwner);

  QFrame* Panel1;
  QPushButton* Button1;
  QPushButton* Button2;
  QCheckBox* CBTextHint;
  QCheckBox* CBPieExp;
  QWidget* ClientArea;
  TSelectListForm* SelectList = nullptr;

  TJovCommander* Commander() const { return FCommander.data(); }
  void SetCommander(TJovCommander* Value) { FCommander = Value; }

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  // The chosen controls show in the order of the selected list, the others hide.
  void Apply();

 private:
  QPointer<TJovCommander> FCommander;
};

// Runs the editor on the commander and applies it when closed with OK.
void ShowCommanderEditor(TComponent* Owner, TJovCommander* Commander);

void InitializeJovCommanderEditor();
void FinalizeJovCommanderEditor();
