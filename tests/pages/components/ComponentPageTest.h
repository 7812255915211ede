// What the tests of the component pages share: every node of both trees with a caption
// opened in turn, and the page shown by the last.
#pragma once

#include <QTreeWidgetItemIterator>

#include "PageTest.h"

class ComponentPageTest : public PageTest {
 protected:
  // Opens each node of both trees captioned Caption; answers how many showed a form of
  // the class named, which is the page left open.
  int OpenEveryNode(const QString& Caption, const char* ClassName) {
    int opened = 0;
    for (QTreeWidget* tree : {Main->TreeView2, Main->TreeView1}) {
      std::vector<QTreeWidgetItem*> nodes;
      for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == Caption) nodes.push_back(*it);
      for (QTreeWidgetItem* node : nodes) {
        tree->setCurrentItem(nullptr);
        tree->setCurrentItem(node);
        Form = Main->CurrentForm();
        Page = qobject_cast<TBaseForm*>(Form.data());
        if (Form && QByteArray(Form->metaObject()->className()) == ClassName) ++opened;
      }
    }
    if (Page) Page->Chart1->Widget()->grab();
    return opened;
  }
};
