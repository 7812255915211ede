// The fixture of the tool pages' tests: a page opened from a node found by its path of
// captions, real mouse events on the page's chart, and the chart's pixels.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <vector>

#include "PageTest.h"

class ToolPageTest : public PageTest {
 protected:
  // The node whose caption is the last of Path and whose parents' captions end with the
  // others; nullptr when none is.
  static QTreeWidgetItem* NodeAt(QTreeWidget* Tree, const QStringList& Path) {
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
      QTreeWidgetItem* node = *it;
      int i = int(Path.size()) - 1;
      for (QTreeWidgetItem* n = node; n && i >= 0 && n->text(0) == Path.at(i); n = n->parent()) --i;
      if (i < 0) return node;
    }
    return nullptr;
  }
  // Selects the node as a click does; the page it shows, laid out once.
  TBaseForm* OpenAt(const QStringList& Path, QTreeWidget* Tree = nullptr) {
    if (!Tree) Tree = Main->TreeView2;
    QTreeWidgetItem* node = NodeAt(Tree, Path);
    EXPECT_NE(node, nullptr) << Path.join(QStringLiteral(" > ")).toStdString();
    if (!node) return nullptr;
    Tree->setCurrentItem(node);
    Page = qobject_cast<TBaseForm*>(Main->CurrentForm());
    EXPECT_NE(Page, nullptr) << Path.join(QStringLiteral(" > ")).toStdString();
    if (Page) {
      // Work the page queued for after its layout, then the picture at its final size.
      QCoreApplication::processEvents();
      Page->Chart1->Widget()->grab();
    }
    return Page;
  }
  // Every node opens a page of the class, freshly made.
  void ExpectNodesOpen(const char* ClassName, const std::vector<std::pair<QTreeWidget*, QStringList>>& Nodes) {
    for (const auto& node : Nodes) {
      const QPointer<TBaseForm> before = Page;
      const bool first = before.isNull();
      ASSERT_TRUE(OpenAt(node.second, node.first)) << node.second.join(QStringLiteral(" > ")).toStdString();
      EXPECT_EQ(ClassNameOf(Page->metaObject()), ClassName);
      // The page of the node before is gone: this one is made afresh.
      EXPECT_TRUE(first || before.isNull());
    }
  }

  // A pixel well inside point I of the series: the middle of the pixels the series finds
  // it at, or the nearest of them to that middle.
  QPoint Inside(TChartSeries* S, int I) const {
    const TRect& r = Page->Chart1->ChartRect();
    std::vector<QPoint> hits;
    for (int y = 0; y < Page->Chart1->Height(); y += 2)
      for (int x = 0; x < Page->Chart1->Width(); x += 2)
        if (S->Clicked(x, y) == I) hits.push_back(QPoint(x, y));
    Q_UNUSED(r)
    EXPECT_FALSE(hits.empty()) << I;
    if (hits.empty()) return QPoint();
    QPoint sum;
    for (const QPoint& p : hits) sum += p;
    const QPoint mid = sum / int(hits.size());
    QPoint best = hits.front();
    for (const QPoint& p : hits)
      if ((p - mid).manhattanLength() < (best - mid).manhattanLength()) best = p;
    return best;
  }
  QWidget* ChartWidget() const { return Page->Chart1->Widget(); }
  void Press(QPoint P, Qt::MouseButton B = Qt::LeftButton) { QTest::mousePress(ChartWidget(), B, {}, P); }
  void Move(QPoint P) { QTest::mouseMove(ChartWidget(), P); }
  // A move, and what the page does after it.
  void MoveAndSettle(QPoint P) {
    Move(P);
    QCoreApplication::processEvents();
  }
  // A click on an arrow of a horizontal scroll bar: the right one adds a step.
  static void ClickArrow(QScrollBar* Bar, bool Add) {
    const QPoint at(Add ? Bar->width() - 4 : 3, Bar->height() / 2);
    QTest::mouseClick(Bar, Qt::LeftButton, {}, at);
  }
  void Release(QPoint P, Qt::MouseButton B = Qt::LeftButton) { QTest::mouseRelease(ChartWidget(), B, {}, P); }
  // What the chart shows now, and the same drawn afresh.
  QImage Shown() const { return ChartWidget()->grab().toImage(); }
  QImage Redrawn() const {
    Page->Chart1->Invalidate();
    return Shown();
  }
  // Pixels of Image inside R (right and bottom excluded) that have the colour C.
  static int CountColour(const QImage& Image, const QRect& R, QRgb C) {
    int n = 0;
    for (int y = std::max(0, R.top()); y <= std::min(Image.height() - 1, R.bottom()); ++y)
      for (int x = std::max(0, R.left()); x <= std::min(Image.width() - 1, R.right()); ++x)
        if ((Image.pixel(x, y) | 0xFF000000u) == (C | 0xFF000000u)) ++n;
    return n;
  }
  static QRgb Rgb(TColor C) { return ColorToQColor(ColorToRGB(C)).rgb() | 0xFF000000u; }
  static QRect PlotRect(TCustomChart* Chart) {
    const TRect& r = Chart->ChartRect();
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
  }
};
