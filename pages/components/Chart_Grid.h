// The chart grid page's form, which the grid colours page takes over.
#pragma once

#include <QAbstractItemView>

#include "Base.h"
#include "JovChartGrid.h"
#include "JovNavigator.h"
#include "Series.h"

class QCheckBox;

namespace Pages {

class TChartGridForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartGridForm(TComponent* AOwner);

  TBarSeries* Series1;
  QWidget* Panel2;  // left of the chart: the grid above its navigator
  TChartGrid* ChartGrid1;
  TChartGridNavigator* ChartGridNavigator1;
  TButtonColor* ButtonColor1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();

 private:
  QAbstractItemView::EditTriggers FEditing;
};

}  // namespace Pages
