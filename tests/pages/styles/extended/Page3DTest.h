// The fixture of the 3D series pages: a node found by its caption under the captions of
// its parents, pages of their own layout, the tree that lists a page as new, and a real
// mouse drag across the chart for the rotate tool.
#pragma once

#include "JovTools.h"
#include "PageTest.h"

class Page3DTest : public PageTest {
 protected:
  // The node whose caption is the last of Path and whose parents carry the ones before.
  static QTreeWidgetItem* FindPath(QTreeWidget* Tree, const QStringList& Path) {
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
      QTreeWidgetItem* node = *it;
      bool match = true;
      for (int i = int(Path.size()) - 1; i >= 0 && match; --i) {
        match = node && node->text(0) == Path[i];
        if (node) node = node->parent();
      }
      if (match) return *it;
    }
    return nullptr;
  }
  // Opens the node as a click does; the page shown (a base form or not), laid out once.
  TForm* OpenPath(const QStringList& Path, QTreeWidget* Tree = nullptr) {
    if (!Tree) Tree = Main->TreeView2;
    QTreeWidgetItem* node = FindPath(Tree, Path);
    EXPECT_NE(node, nullptr) << Path.join(QStringLiteral(" > ")).toStdString();
    if (!node) return nullptr;
    Tree->setCurrentItem(node);
    TForm* form = Main->CurrentForm();
    EXPECT_NE(form, nullptr);
    Page = qobject_cast<TBaseForm*>(form);
    if (Page) Page->Chart1->Widget()->grab();
    return form;
  }
  TBaseForm* Open3D(const QStringList& Path, QTreeWidget* Tree = nullptr) {
    OpenPath(Path, Tree);
    EXPECT_NE(Page, nullptr);
    return Page;
  }
  // The "What's New ?" tree lists the page with the same caption and opens the same class.
  void ExpectNewInBothTrees(const QStringList& AllPath, const QStringList& NewPath, const char* ClassName) {
    for (QTreeWidget* tree : {Main->TreeView2, Main->TreeView1}) {
      const QStringList path = tree == Main->TreeView2 ? AllPath : NewPath;
      TForm* form = OpenPath(path, tree);
      ASSERT_NE(form, nullptr);
      EXPECT_STREQ(form->metaObject()->className(), ClassName);
    }
  }
  // Drags with the left button across the chart in small steps (real mouse events), by
  // DX, DY pixels from its centre; the angles the tool should add for the chart's size.
  struct TDragged {
    int Rotation, Elevation;
  };
  static TDragged DragChart(TChart* Chart, int DX, int DY, int Steps = 20) {
    QWidget* w = Chart->Widget();
    const QPoint from(w->width() / 2, w->height() / 2);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= Steps; ++i) {
      const QPoint to = from + QPoint(DX * i / Steps, DY * i / Steps);
      QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w, &move);
    }
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, from + QPoint(DX, DY));
    return {int(std::lround(DX * 90.0 / Chart->Width())), int(std::lround(-DY * 90.0 / Chart->Height()))};
  }
  // A drag turns the view by the dragged angle, and its release leaves the tool idle.
  static void ExpectDragRotates(TChart* Chart) {
    TView3DOptions* v = Chart->View3DOptions();
    const int rotation = v->Rotation(), elevation = v->Elevation();
    const TDragged d = DragChart(Chart, 60, -25);
    // Turned right past 360 the rotation starts again from 0; the elevation stops at 360.
    const int turned = rotation + d.Rotation;
    EXPECT_EQ(v->Rotation(), turned > 360 ? turned - 360 : turned);
    EXPECT_EQ(v->Elevation(), std::min(360, elevation + d.Elevation));
    EXPECT_NE(d.Rotation, 0);
    EXPECT_NE(d.Elevation, 0);
    EXPECT_TRUE(Chart->View3D());
  }
};
