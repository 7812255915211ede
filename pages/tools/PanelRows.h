// Pages with more controls than one strip holds lay them out in rows on a taller strip.
#pragma once

#include <QGridLayout>
#include <QLayout>
#include <QWidget>

#include "Base.h"

// Puts each row's controls (already on Panel1) in a grid of rows, left aligned.
inline void ArrangePanelRows(TBaseForm* Page, const QList<QList<QWidget*>>& Rows) {
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(2);
  for (int r = 0; r < int(Rows.size()); ++r)
    for (int c = 0; c < int(Rows[r].size()); ++c) {
      QWidget* w = Rows[r][c];
      Page->Panel1->layout()->removeWidget(w);
      grid->addWidget(w, r, c, Qt::AlignLeft | Qt::AlignVCenter);
    }
  auto* holder = new QWidget(Page->Panel1);
  holder->setObjectName(QStringLiteral("PanelRows"));
  holder->setLayout(grid);
  Page->AddControl(holder);
  // A row is as high as the strip's controls, with the strip's margins.
  Page->Panel1->setFixedHeight(int(Rows.size()) * 29 + 8);
}
