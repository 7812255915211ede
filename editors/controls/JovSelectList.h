// The two-list chooser: the available items on the left, the chosen ones on the right in
// their order, buttons that move one or all items across and order the chosen list.
// Items carry their objects (the list items' data) with them.
#pragma once

#include "JovPenDlg.h"

class QListWidget;
class QToolButton;

class TSelectListForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSelectListForm(TComponent* AOwner);

  QLabel* L22;
  QListWidget* FromList;
  QLabel* L24;
  QListWidget* ToList;
  QPushButton* BRightOne;
  QPushButton* BRightAll;
  QPushButton* BLeftOne;
  QPushButton* BLeftAll;
  QToolButton* BMoveUP;
  QToolButton* BMoveDown;

  // After every change of the lists' contents or order.
  TNotifyEvent OnChange;

  void EnableButtons();
  void FormShow(TObject* Sender);
  void BRightOneClick();
  void BLeftOneClick();
  void BRightAllClick();
  void BLeftAllClick();
  void FromListDblClick();
  void ToListDblClick();
  void BMoveUPClick(bool Up);

 private:
  void Changed();
};

void InitializeJovSelectList();
void FinalizeJovSelectList();
