// The generic-format pages: the shape editor's tabs take the place of the page's control strip
// and edit the framed part the page is about directly.
#pragma once

#include <QHBoxLayout>
#include <QTabWidget>

#include "Base.h"
#include "JovCustomShapeEditor.h"

namespace Pages {

// The empty tab control filling the strip, which is made taller: the tabs need more room
// than a row of controls.
inline QTabWidget* AddShapeTabsStrip(TBaseForm* Form) {
  constexpr int ShapeTabsHeight = 155;
  Form->Panel1->setFixedHeight(ShapeTabsHeight);
  auto* tabs = new QTabWidget(Form->Panel1);
  tabs->setObjectName(QStringLiteral("PageControl1"));
  Form->AddControl(tabs);
  tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // The tabs take the whole strip, the strip's closing stretch nothing.
  auto* strip = static_cast<QHBoxLayout*>(Form->Panel1->layout());
  strip->setStretchFactor(tabs, 1);
  strip->setStretch(strip->count() - 1, 0);
  return tabs;
}

// The editor's tabs for Shape, moved in on the page's first show only.
inline void InsertShapeTabsOnce(QTabWidget* Tabs, TJovCustomShape* Shape) {
  if (Tabs->count() > 0) return;
  InsertShapeEditorTabs(Tabs, Shape)->RefreshControls(Shape);
}

}  // namespace Pages
