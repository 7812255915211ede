// The fast dynamic arrays page: two arrays of values made by the page and handed to the
// series as they are, without copying a value.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Base.h"
#include "Series.h"

namespace Pages {

class TDynArrays : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDynArrays(TComponent* AOwner);

  // The most points the page makes: two arrays of ten million values take 160 MB.
  static constexpr int MaxPoints = 10000000;

  TFastLineSeries* Series1;
  QPushButton* Button1;
  QLabel* Label1;
  QLineEdit* Edit1;

  void Button1Click();
  // Gives the series the two arrays themselves: their storage becomes the value lists'.
  void HandOver(TChartValues&& X, TChartValues&& Y);
};

}  // namespace Pages
