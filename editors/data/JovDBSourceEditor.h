// The "Single Record" page of the series editor: the fields of a data source's current
// record chosen into the series' main value source, with a navigator to move the record.
#pragma once

#include <QPointer>

#include "DBCtrls.h"
#include "JovDBEditBase.h"

class TSelectListForm;

class TDBChartSourceEditor : public TBaseDBChartEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBChartSourceEditor(TComponent* AOwner);
  ~TDBChartSourceEditor() override;

  // Any data source.
  bool IsValidSource(TComponent* Component) override;
  TSelectListForm* SelectList() const { return FSelectList; }
  TDBNavigator* Navigator() const { return FNavigator; }

  void FormShow(TObject* Sender);
  void RefreshFieldLists();
  void CBSourcesChange();
  void BApplyClick();

 private:
  QWidget* FHolder;
  TSelectListForm* FSelectList = nullptr;
  QPointer<TDBNavigator> FNavigator;
};

void InitializeJovDBSourceEditor();
void FinalizeJovDBSourceEditor();
