// The cross-tab source's page in the series editor: the dataset, the formula and the
// value, group and label fields, Active and case sensitivity.
#pragma once

#include <QPointer>

#include "JovDBCrosstab.h"
#include "JovDBEditBase.h"


class TDBChartCrossTabEditor : public TBaseDBChartEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBChartCrossTabEditor(TComponent* AOwner);

  QLabel* LCalc;
  TComboFlat* CBAgg;
  QLabel* LOf;
  TComboFlat* CBValue;
  QLabel* LGroup;
  TComboFlat* CBGroup;
  QLabel* LLabels;
  TComboFlat* CBLabels;
  QCheckBox* CBActive;
  QCheckBox* CBCase;

  // The source edited: the series' own, or one the page made for it.
  TDBCrossTabSource* Source() const { return FSource.data(); }

  void FormShow(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void CBSourcesChange();
  void BApplyClick();
  void EnableDataControls();

 private:
  void Changed();
  QPointer<TDBCrossTabSource> FSource;
  bool FMadeSource = false;
  bool FLoading = false;
};

void InitializeJovDBCrosstabEditor();
void FinalizeJovDBCrosstabEditor();
