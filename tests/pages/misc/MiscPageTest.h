// The fixture of the series-mark and title pages: captions such as "Generic format" stand
// under several branches, so a page is opened from the node under a named branch; and
// counting the pixels of one colour in a box of the chart's picture.
#pragma once

#include <QSet>

#include "PageTest.h"

class MiscPageTest : public PageTest {
 protected:
  // Opens the node Caption under the branch Branch of the "All features" tree.
  TBaseForm* OpenUnder(const QString& Branch, const QString& Caption, QTreeWidget* Tree = nullptr) {
    if (!Tree) Tree = Main->TreeView2;
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
      QTreeWidgetItem* node = *it;
      if (node->text(0) != Caption || !node->parent() || node->parent()->text(0) != Branch) continue;
      Tree->setCurrentItem(node);
      Page = qobject_cast<TBaseForm*>(Main->CurrentForm());
      EXPECT_NE(Page, nullptr) << Caption;
      if (Page) Page->Chart1->Widget()->grab();
      return Page;
    }
    ADD_FAILURE() << Branch << " > " << Caption;
    return nullptr;
  }
  QImage Picture() const { return Page->Chart1->Widget()->grab().toImage(); }
  // Pixels of exactly Color inside Box (clipped to the picture).
  static int CountColor(const QImage& Img, const QRect& Box, QRgb Color) {
    int n = 0;
    const QRect r = Box.intersected(Img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += (Img.pixel(x, y) & 0xFFFFFF) == (Color & 0xFFFFFF);
    return n;
  }
  // The smallest rectangle holding every pixel of Color inside Box; empty when none.
  static QRect ColorBounds(const QImage& Img, const QRect& Box, QRgb Color) {
    QRect b;
    const QRect r = Box.intersected(Img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if ((Img.pixel(x, y) & 0xFFFFFF) == (Color & 0xFFFFFF)) b |= QRect(x, y, 1, 1);
    return b;
  }
  // The bounds of the pixels of Color joined (4-neighbour) to the one of them nearest to
  // Near within Reach pixels; empty when there is none.
  static QRect ComponentBounds(const QImage& Img, QPoint Near, int Reach, QRgb Color) {
    auto is = [&](int x, int y) {
      return Img.rect().contains(x, y) && (Img.pixel(x, y) & 0xFFFFFF) == (Color & 0xFFFFFF);
    };
    QPoint seed(-1, -1);
    int best = Reach * Reach * 2 + 1;
    for (int y = Near.y() - Reach; y <= Near.y() + Reach; ++y)
      for (int x = Near.x() - Reach; x <= Near.x() + Reach; ++x) {
        const int d = (x - Near.x()) * (x - Near.x()) + (y - Near.y()) * (y - Near.y());
        if (d < best && is(x, y)) best = d, seed = QPoint(x, y);
      }
    if (seed.x() < 0) return QRect();
    QRect b;
    QSet<qint64> seen;
    QList<QPoint> todo{seed};
    while (!todo.isEmpty()) {
      const QPoint q = todo.takeLast();
      const qint64 key = qint64(q.y()) * 100000 + q.x();
      if (seen.contains(key) || !is(q.x(), q.y())) continue;
      seen.insert(key);
      b |= QRect(q, QSize(1, 1));
      todo << QPoint(q.x() + 1, q.y()) << QPoint(q.x() - 1, q.y()) << QPoint(q.x(), q.y() + 1)
           << QPoint(q.x(), q.y() - 1);
    }
    return b;
  }
};
