// The bar series page, which the horizontal bar page takes over with its own kind of
// bar series and one layout fewer.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "Base.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

class TBarSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBarSeriesForm(TComponent* AOwner);

  TCustomBarSeries* Series3;
  TCustomBarSeries* Series2;
  TCustomBarSeries* Series1;
  TMarksTipTool* ChartTool1 = nullptr;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QLabel* Label2;
  QComboBox* ComboBox2;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
  void ComboBox2Change();
  void Button1Click();

 protected:
  // The bar page of another kind of bar series: its class, the colours of Series3,
  // Series2 and Series1, whether it offers self stacking, and its number of samples.
  TBarSeriesForm(TComponent* AOwner, const QMetaObject* BarClass, const TColor (&Colors)[3], bool SelfStack,
                 int Samples);

 private:
  TCustomBarSeries* AddBar(const QMetaObject* BarClass, const QString& Name, TColor Color);
  int FSamples;
};

}  // namespace Pages
