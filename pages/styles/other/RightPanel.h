// A panel aligned to the right of a page's chart, for the pages that show a second chart
// beside the first one.
#pragma once

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Base.h"

namespace Pages {

// Moves Chart1 into a row with a new panel right of it; Share is the panel's part of the
// row's width, in percent. The panel stacks what is added to its layout.
inline QWidget* AddRightPanel(TBaseForm* Form, const QString& Name, int Share) {
  QWidget* chart = Form->Chart1->Widget();
  QWidget* lower = chart->parentWidget();
  auto* column = static_cast<QVBoxLayout*>(lower->layout());
  const int at = column->indexOf(chart);
  column->removeWidget(chart);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(chart, 100 - Share);
  auto* panel = new QWidget(lower);
  panel->setObjectName(Name);
  auto* stack = new QVBoxLayout(panel);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);
  row->addWidget(panel, Share);
  column->insertLayout(at, row, 1);
  return panel;
}

// A chart owned by the page inside Panel, below what the panel holds.
inline TChart* AddPanelChart(TBaseForm* Form, QWidget* Panel, const QString& Name, int Stretch = 1) {
  auto* chart = new TChart(Form->Self());
  chart->SetName(Name);
  chart->SetParentWidget(Panel);
  chart->Widget()->setObjectName(Name);
  static_cast<QVBoxLayout*>(Panel->layout())->addWidget(chart->Widget(), Stretch);
  return chart;
}

}  // namespace Pages
