// The area series page, which the horizontal area page takes over with its own kind
// of series.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "Base.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

class TAreaSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAreaSeriesForm(TComponent* AOwner);

  TAreaSeries* Series3;
  TAreaSeries* Series2;
  TAreaSeries* Series1;
  TMarksTipTool* ChartTool1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
  void CheckBox1Click();
  void CheckBox2Click();
  void Button1Click();

 protected:
  // The page of another kind of area series (a subclass of TAreaSeries).
  TAreaSeriesForm(TComponent* AOwner, const QMetaObject* AreaClass);

 private:
  TAreaSeries* AddArea(const QMetaObject* AreaClass, const QString& Name, TColor Color);
};

}  // namespace Pages
