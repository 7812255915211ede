// The point and figure series' editor: box size and reversal amount, and the Up and
// Down symbols as pointer tabs of the series page.
#pragma once

#include <QPointer>

#include "JovPenDlg.h"
#include "JovPointFigure.h"

class TPointFigureEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPointFigureEditor(TComponent* AOwner);

  QLabel* LBoxSize;
  QLineEdit* EBoxSize;
  QLabel* LReversal;
  QLineEdit* EReversal;

  TPointFigureSeries* Series() const { return FSeries.data(); }
  // The symbol tabs added to the series page; nullptr when not embedded in one.
  TForm* UpEditor() const { return FUp.data(); }
  TForm* DownEditor() const { return FDown.data(); }

  void FormShow(TObject* Sender);

 private:
  // Sets the property from the edit's text once typing ends; text that is no number
  // (or, for the box size, not above zero) is refused with the system's message.
  void EditDone(QLineEdit* Edit);
  void ShowValues();
  QPointer<TPointFigureSeries> FSeries;
  QPointer<TForm> FUp;
  QPointer<TForm> FDown;
  bool FShowing = false;
};

void InitializeJovPointFigureEdit();
void FinalizeJovPointFigureEdit();
