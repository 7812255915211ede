// The bubble series' editor: the pointer editor on the bubbles, without "Visible",
// with the bubbles' transparency.
#pragma once

#include <QPointer>

#include "BubbleCh.h"
#include "JovEdiPoin.h"

class TBubbleSeriesEditor : public TSeriesPointerEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBubbleSeriesEditor(TComponent* AOwner);

  QGroupBox* GroupBox2;
  QLabel* LTransp;
  TJovUpDown* UDTransp;
  QLineEdit* ETransp;

  void FormShow(TObject* Sender);

 private:
  QPointer<TBubbleSeries> FBubble;
  bool FBubbleShowing = false;
};

void InitializeJovBubbleEdit();
void FinalizeJovBubbleEdit();
