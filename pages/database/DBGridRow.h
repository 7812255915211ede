// Puts a grid beside (or below) the chart of a database page, in the chart's place.
#pragma once

#include <QBoxLayout>

#include "Chart.h"
#include "DB.h"
#include "DBCtrls.h"

namespace Pages {

// The chart and Grid share the chart's place: Grid on the left with Direction
// LeftToRight, under the chart with TopToBottom. GridStretch is the grid's share.
inline void PlaceGridBesideChart(TCustomChart* Chart, QWidget* Grid, QBoxLayout::Direction Direction,
                                 int GridStretch, int ChartStretch) {
  QWidget* chart = Chart->Widget();
  QWidget* holder = chart->parentWidget();
  auto* outer = static_cast<QBoxLayout*>(holder->layout());
  const int at = outer->indexOf(chart);
  outer->removeWidget(chart);
  auto* row = new QWidget(holder);
  auto* box = new QBoxLayout(Direction, row);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(2);
  Grid->setParent(row);
  chart->setParent(row);
  if (Direction == QBoxLayout::LeftToRight) {
    box->addWidget(Grid, GridStretch);
    box->addWidget(chart, ChartStretch);
  } else {
    box->addWidget(chart, ChartStretch);
    box->addWidget(Grid, GridStretch);
  }
  outer->insertWidget(at, row, 1);
  chart->show();
  Grid->show();
}

// Shows only the fields Names (any letter case) of DataSet in Grid: the page's own field
// list over a table that holds more.
inline void ShowOnlyFields(TDataSet* DataSet, const QStringList& Names, TDBGrid* Grid) {
  for (TField* f : *DataSet->Fields()) f->SetVisible(Names.contains(f->FieldName(), Qt::CaseInsensitive));
  // The grid laid its columns out when the table became active, before this.
  Grid->LayoutRows();
}

}  // namespace Pages
