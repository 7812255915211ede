// What the tests of the OpenGL pages share: a node found by its path (several nodes share
// a caption), software OpenGL so that every machine gives the same pixels, the skip where
// no context can be made, and a look at a widget's picture.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QImage>

#include "../../io/GLTestUtil.h"
#include "JovGLCanvas.h"
#include "JovCommander.h"
#include "JovEdit.h"
#include "JovOpenGL.h"
#include "PageTest.h"

class GLPageTest : public PageTest {
 protected:
  void SetUp() override {
    GLTest::NoContextReason();  // software OpenGL before the first context
    PageTest::SetUp();
  }

  // The node at Path (captions from the top) of the "All features" tree, or of Tree.
  static QTreeWidgetItem* FindPath(const QStringList& Path, QTreeWidget* Tree) {
    QTreeWidgetItem* node = nullptr;
    for (const QString& caption : Path) {
      QTreeWidgetItem* next = nullptr;
      const int n = node ? node->childCount() : Tree->topLevelItemCount();
      for (int i = 0; i < n && !next; ++i) {
        QTreeWidgetItem* child = node ? node->child(i) : Tree->topLevelItem(i);
        if (child->text(0) == caption) next = child;
      }
      // The top level may be a single root: look one level deeper.
      if (!next && !node)
        for (int i = 0; i < n && !next; ++i)
          for (int j = 0; j < Tree->topLevelItem(i)->childCount() && !next; ++j)
            if (Tree->topLevelItem(i)->child(j)->text(0) == caption) next = Tree->topLevelItem(i)->child(j);
      if (!next) return nullptr;
      node = next;
    }
    return node;
  }
  TBaseForm* OpenPath(const QStringList& Path, QTreeWidget* Tree = nullptr) {
    if (!Tree) Tree = Main->TreeView2;
    QTreeWidgetItem* node = FindPath(Path, Tree);
    EXPECT_NE(node, nullptr) << Path.join(QLatin1Char('/'));
    if (!node) return nullptr;
    Tree->setCurrentItem(node);
    Page = qobject_cast<TBaseForm*>(Main->CurrentForm());
    EXPECT_NE(Page, nullptr) << Path.join(QLatin1Char('/'));
    return Page;
  }
  // Another page in the place of this one.
  void Leave() { Main->TreeView2->setCurrentItem(Main->TreeView2->topLevelItem(0)); }

  static bool HasContext() { return GLTest::NoContextReason().isEmpty(); }
  static bool DrawsWithOpenGL(TCustomJovPanel* Panel) { return dynamic_cast<TGLCanvas*>(Panel->Canvas()) != nullptr; }

  static QImage Picture(QWidget* Widget) { return Widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Pixels of Image in R whose colour is near Color (each channel within Tolerance).
  static int CountNear(const QImage& Image, const QRect& R, QRgb Color, int Tolerance) {
    int n = 0;
    const QRect r = R.intersected(Image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QRgb c = Image.pixel(x, y);
        if (std::abs(qRed(c) - qRed(Color)) <= Tolerance && std::abs(qGreen(c) - qGreen(Color)) <= Tolerance &&
            std::abs(qBlue(c) - qBlue(Color)) <= Tolerance)
          ++n;
      }
    return n;
  }
  static int Differing(const QImage& A, const QImage& B) {
    int n = 0;
    for (int y = 0; y < std::min(A.height(), B.height()); ++y)
      for (int x = 0; x < std::min(A.width(), B.width()); ++x) n += A.pixel(x, y) != B.pixel(x, y);
    return n;
  }

  // Answers every modal dialog with Answer after Look has seen it.
  static void AnswerDialogs(const std::function<void(QDialog*)>& Look, int Answer = QDialog::Rejected) {
    ModalDialogHook = [Look, Answer](QDialog* Dialog) {
      Dialog->show();
      if (Look) Look(Dialog);
      Dialog->hide();
      return Answer;
    };
  }
};
