// A random walk over the browser as a restless user makes it: clicks on nodes of the
// trees (the welcome page and the real-time page most of all), on the tabs of both page
// controls, on previous and next, folders opened and closed, the real-time feed started
// and stopped, while the welcome page animates (pushed to its scene change now and then)
// and feeds run under the walk. Nothing may crash, and no error reaches the user.
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QTabBar>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <random>

#include "Chart.h"
#include "PageTest.h"
#include "Welcome.h"

namespace {

class BrowserWalk : public PageTest {
 protected:
  void TearDown() override {
    MessageBoxHook = nullptr;
    ModalDialogHook = nullptr;
    PageTest::TearDown();
  }
  // A click on the node as a user makes it: its folders opened, scrolled to, clicked.
  static void ClickNode(QTreeWidget* Tree, QTreeWidgetItem* Node) {
    if (!Node || !Tree->isVisible()) return;
    Tree->scrollToItem(Node);
    const QRect r = Tree->visualItemRect(Node);
    if (r.isEmpty()) return;
    QTest::mouseClick(Tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  }
  static void ClickTab(QTabWidget* Control, int Index) {
    QTabBar* bar = Control->tabBar();
    if (Index < 0 || !bar->isTabVisible(Index)) return;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(Index).center());
  }
  static QList<QTreeWidgetItem*> NodesOf(QTreeWidget* Tree, const char* ClassName) {
    QList<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(Tree); *it; ++it)
      if (HasFormInfo(*it) && FormInfo(*it).ClassName == QLatin1String(ClassName)) nodes << *it;
    return nodes;
  }
  QToolButton* FeedButton() const {
    TForm* page = Main ? Main->CurrentForm() : nullptr;
    return page && page->inherits("Pages::TFastDeleteRealtime") ? page->findChild<QToolButton*>(QStringLiteral("BitBtn1"))
                                                               : nullptr;
  }
};

TEST_F(BrowserWalk, TreesAndTabsWhileTheWelcomeAnimatesAndFeedsRun) {
  // Another walk: PLOTVANE_WALK_SEED=n.
  const unsigned seed = qEnvironmentVariableIsSet("PLOTVANE_WALK_SEED") ? qEnvironmentVariableIntValue("PLOTVANE_WALK_SEED") : 2026;
  SCOPED_TRACE(seed);
  std::mt19937 rng(seed);
  auto pick = [&](int N) { return N > 0 ? int(rng() % unsigned(N)) : 0; };
  QStringList boxes;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    // A unit whose source is not in the folder shows the file error, as it should.
    if (!R.Text.startsWith(QLatin1String("Cannot open file"))) boxes << R.Text;
    return int(mrOk);
  };
  // A dialog a page opens is closed at once.
  ModalDialogHook = [](QDialog*) { return int(QDialog::Rejected); };
  ASSERT_NE(qobject_cast<TWelcomeForm*>(Main->CurrentForm()), nullptr);

  int stepsLeft = 700, depth = 0, feeds = 0, welcomes = 0;
  QEventLoop done;
  QTimer walk;
  walk.setInterval(4);
  auto step = [&] {
    if (!Main) return;
    if (--stepsLeft == 0) {
      walk.stop();
      if (QToolButton* b = FeedButton(); b && b->text() == "&Stop") Click(b);
      done.quit();
      return;
    }
    if (stepsLeft < 0) return;
    QTreeWidget* tree = Main->ActiveTree();
    const int r = pick(100);
    if (r < 30) {
      // A node: the welcome page, the real-time page, or any.
      QList<QTreeWidgetItem*> nodes;
      const int kind = pick(10);
      if (kind < 4) nodes = NodesOf(tree, "TWelcomeForm");
      if (kind >= 4 && kind < 8) nodes = NodesOf(tree, "TFastDeleteRealtime");
      QTreeWidgetItem* node = nodes.isEmpty() ? NodeAt(tree, pick(NodeCount(tree))) : nodes.at(pick(int(nodes.size())));
      ClickNode(tree, node);
      if (qobject_cast<TWelcomeForm*>(Main ? Main->CurrentForm() : nullptr)) ++welcomes;
    } else if (r < 42) {
      ClickTab(Main->PageControl1, pick(Main->PageControl1->count()));
    } else if (r < 54) {
      ClickTab(Main->PageExample, pick(Main->PageExample->count()));
    } else if (r < 62) {
      QToolButton* b = pick(2) ? Main->BNext : Main->BPrevious;
      if (b->isEnabled()) Click(b);
    } else if (r < 76) {
      QToolButton* b = FeedButton();
      if (!b || b->text() == "&Stop" || depth >= 3) return;
      TForm* page = Main->CurrentForm();
      const int totals[] = {3, 40, 500, 10000};
      const int t = totals[pick(4)];
      page->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QString::number(t));
      page->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QString::number(1 + pick(t)));
      ++depth;
      ++feeds;
      // Clicked from a timer of its own: the click returns when this feed ends, and the
      // walk's timer does not fire while its own step runs.
      QPointer<QToolButton> start(b);
      QTimer::singleShot(0, &walk, [&, start] {
        if (start && stepsLeft > 0) Click(start);
        --depth;
      });
    } else if (r < 82) {
      if (QToolButton* b = FeedButton(); b && b->text() == "&Stop") Click(b);
    } else if (r < 90) {
      // The welcome page near its scene change.
      if (auto* w = qobject_cast<TWelcomeForm*>(Main->CurrentForm()))
        w->Chart1->View3DOptions()->SetZoom(185 + pick(20));
    } else if (r < 96) {
      if (QTreeWidgetItem* node = NodeAt(tree, pick(NodeCount(tree))); node && node->childCount() > 0)
        node->setExpanded(!node->isExpanded());
    } else {
      QTest::qWait(pick(60));  // the animation and the feed run a while
    }
  };
  QObject::connect(&walk, &QTimer::timeout, &walk, [&] { ShowingExceptions(nullptr, step); });
  walk.start();
  done.exec();
  ASSERT_TRUE(Main);
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n'));
  EXPECT_GT(feeds, 3);
  EXPECT_GT(welcomes, 3);
}

}  // namespace
