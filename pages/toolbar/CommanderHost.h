// Where the tool bar pages put a commander aligned on their chart: across the chart's top
// while horizontal, down its left edge while vertical.
#pragma once

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Base.h"
#include "JovCommander.h"

namespace Pages {

// Puts Chart1 in a grid of its own, in the chart's place below Panel1.
inline QGridLayout* HostChart(TBaseForm* Form) {
  QWidget* chart = Form->Chart1->Widget();
  QWidget* lower = chart->parentWidget();
  auto* host = new QWidget(lower);
  host->setObjectName(QStringLiteral("ChartHost"));
  auto* grid = new QGridLayout(host);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  // The item that held the chart is the caller's to free.
  delete static_cast<QVBoxLayout*>(lower->layout())->replaceWidget(chart, host);
  grid->addWidget(chart, 1, 1);
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(1, 1);
  static_cast<QVBoxLayout*>(lower->layout())->setStretchFactor(host, 1);
  return grid;
}

// The commander by its alignment: alLeft down the left edge, else across the top.
inline void PlaceCommander(QGridLayout* Grid, TCustomJovCommander* Bar) {
  Grid->removeWidget(Bar);
  if (Bar->Align() == alLeft)
    Grid->addWidget(Bar, 1, 0);
  else
    Grid->addWidget(Bar, 0, 0, 1, 2);
  Grid->activate();
}

// A commander that fills the control strip of the page.
inline void FillPanel1(TBaseForm* Form, TCustomJovCommander* Bar) {
  auto* strip = static_cast<QHBoxLayout*>(Form->Panel1->layout());
  strip->setContentsMargins(0, 4, 0, 4);
  strip->setStretchFactor(Bar, 1);
  strip->setStretch(strip->count() - 1, 0);
}

}  // namespace Pages
