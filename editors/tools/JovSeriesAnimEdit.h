// The series-animation tool's page: the number of steps, the start value, the group
// size and the button that runs the animation.
#pragma once

#include "JovToolSeriesEdit.h"

class QScrollBar;
class TSeriesAnimationTool;

class TSeriesAnimToolEditor : public TSeriesToolEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesAnimToolEditor(TComponent* AOwner);

  QLabel* LSteps;
  QScrollBar* SBSteps;
  QLabel* LStepsValue;
  QCheckBox* CBStartMin;
  QLabel* LStart;
  QLineEdit* EStart;
  QLabel* LDrawEvery;
  TJovUpDown* UDDrawEvery;
  QLineEdit* EDrawEvery;
  QPushButton* BExecute;

  TSeriesAnimationTool* Animation() const;
  void FormShow(TObject* Sender) override;
  void CBSeriesChange() override;
  void BExecuteClick();

 private:
  void EnableRules();
};

void InitializeJovSeriesAnimEdit();
