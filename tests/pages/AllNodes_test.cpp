// The run over every node of both trees, as a user clicks through them: each page opens,
// draws once and closes without raising anything, leaves no object of its own behind
// (forms, timers, windows, components) and the main window still answers. A node whose
// class is not built yet says which class is missing; those are listed, not failed.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QSet>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "JoCanvas_Colors.h"
#include "PageTest.h"
#include "Printers.h"

// Qt's hooks for debugging tools: called as every QObject is made and destroyed.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

// Every QObject alive, numbered in the order it was made. Pages may make objects on
// worker threads, hence the lock.
class TObjectWatch {
 public:
  TObjectWatch() {
    Current = this;
    // HookDataSize, AddQObject, RemoveQObject
    FUsable = qtHookData[1] >= 5;
    if (!FUsable) return;
    FOldAdd = qtHookData[3];
    FOldRemove = qtHookData[4];
    qtHookData[3] = reinterpret_cast<quintptr>(&Added);
    qtHookData[4] = reinterpret_cast<quintptr>(&Removed);
  }
  ~TObjectWatch() {
    if (FUsable) {
      qtHookData[3] = FOldAdd;
      qtHookData[4] = FOldRemove;
    }
    Current = nullptr;
  }
  bool Usable() const { return FUsable; }
  quint64 Mark() {
    std::lock_guard<std::mutex> lock(FLock);
    return FSerial;
  }
  // Describes the objects alive that were made at or after From and before To and that
  // Keep takes. Under the lock: an object destroyed on another thread waits for it.
  QStringList AliveBetween(quint64 From, quint64 To, bool (*Keep)(QObject*), QString (*Describe)(QObject*)) {
    std::lock_guard<std::mutex> lock(FLock);
    QStringList result;
    for (const auto& [object, serial] : FAlive)
      if (serial >= From && serial < To && Keep(object)) result << Describe(object);
    return result;
  }

 private:
  static void Added(QObject* Object) {
    if (TObjectWatch* w = Current) {
      std::lock_guard<std::mutex> lock(w->FLock);
      w->FAlive[Object] = w->FSerial++;
    }
  }
  static void Removed(QObject* Object) {
    if (TObjectWatch* w = Current) {
      std::lock_guard<std::mutex> lock(w->FLock);
      w->FAlive.erase(Object);
    }
  }
  static inline TObjectWatch* Current = nullptr;
  bool FUsable = false;
  quintptr FOldAdd = 0, FOldRemove = 0;
  std::mutex FLock;
  quint64 FSerial = 0;
  std::unordered_map<QObject*, quint64> FAlive;
};

// Ends the run, naming the node, when one step takes far longer than any page's start.
class TWatchdog {
 public:
  explicit TWatchdog(int Seconds) : FThread([this, Seconds] { Run(Seconds); }) {}
  ~TWatchdog() {
    FStop = true;
    FThread.join();
  }
  void Step(const QString& What) {
    std::lock_guard<std::mutex> lock(FLock);
    FWhat = What.toStdString();
    FStarted = std::chrono::steady_clock::now();
  }

 private:
  void Run(int Seconds) {
    while (!FStop) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      std::lock_guard<std::mutex> lock(FLock);
      if (!FWhat.empty() && std::chrono::steady_clock::now() - FStarted > std::chrono::seconds(Seconds)) {
        std::fprintf(stderr, "Hung for %d s at: %s\n", Seconds, FWhat.c_str());
        std::abort();
      }
    }
  }
  std::mutex FLock;
  std::string FWhat;
  std::chrono::steady_clock::time_point FStarted;
  std::atomic<bool> FStop{false};
  std::thread FThread;
};

// What a page makes: our own objects, and Qt's widgets, windows, timers and actions. Qt's
// other objects come and go on their own (pooled threads, gestures, image plugins loaded
// on first use).
bool IsPageMade(QObject* Object) {
  const QMetaObject* m = Object->metaObject();
  if (!QByteArray(m->className()).startsWith('Q')) return true;
  for (const QMetaObject* kind :
       {&QWidget::staticMetaObject, &QWindow::staticMetaObject, &QTimer::staticMetaObject,
        &QAction::staticMetaObject, &QLayout::staticMetaObject})
    if (m->inherits(kind)) return true;
  return false;
}

QString Describe(QObject* Object) {
  QString text = QString::fromLatin1(Object->metaObject()->className());
  if (!Object->objectName().isEmpty()) text += QStringLiteral(" \"%1\"").arg(Object->objectName());
  return text;
}

// Windows of their own. A popup that a control keeps (a combo box's list, a menu bar's
// drop-downs) has the control as parent and goes with it; one left behind by a page is
// still found by the watch over what the page made.
QSet<QWidget*> TopLevelWindows() {
  QSet<QWidget*> result;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->parentWidget()) result.insert(w);
  return result;
}

void FlushDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

class AllNodes : public PageTest {};

TEST_F(AllNodes, EveryNodeOfBothTreesOpensDrawsOnceAndClosesLeavingNothing) {
  // Things the program makes on first use and keeps as long as it runs (the colour dialog's
  // custom colours, the printer): made before the watch, they are no page's.
  ColorDialogCustomColors();
  Printer();
  TObjectWatch watch;
  ASSERT_TRUE(watch.Usable());
  TWatchdog watchdog(120);
  QStringList raised;
  Application()->OnException = [&raised](TObject*, const std::exception& E) {
    raised << ExceptionMessage(E);
  };
  struct Restore {
    ~Restore() { Application()->OnException = nullptr; }
  } restore;

  // What a page made while open must be gone once another node replaced it.
  struct TOpened {
    QString Node;
    quint64 From, To;
  };
  QList<TOpened> open;
  const QSet<QWidget*> windows = TopLevelWindows();
  auto checkClosed = [&] {
    FlushDeletes();
    for (const TOpened& o : open) {
      const QStringList left = watch.AliveBetween(o.From, o.To, &IsPageMade, &Describe);
      EXPECT_TRUE(left.isEmpty()) << o.Node << " left behind: " << left.join(QStringLiteral(", "));
    }
    open.clear();
    // The list window of a combo box on the page now open belongs to that page.
    QSet<QWidget*> now = TopLevelWindows();
    if (QWidget* current = Main->CurrentForm())
      now.removeIf([current](QWidget* W) {
        for (QObject* p = W->parent(); p; p = p->parent())
          if (p == current) return true;
        return false;
      });
    EXPECT_EQ(now, windows);
  };

  QStringList missing;
  int pages = 0;
  const struct {
    QWidget* Tab;
    QTreeWidget* Tree;
  } trees[] = {{Main->TabSheet1, Main->TreeView1}, {Main->TabSheet2, Main->TreeView2}};
  for (const auto& t : trees) {
    Main->PageControl1->setCurrentWidget(t.Tab);
    // From no selection, so that the first node opens as a click on it does.
    t.Tree->setCurrentItem(nullptr);
    for (int i = 0; i < NodeCount(t.Tree); ++i) {
      QTreeWidgetItem* node = NodeAt(t.Tree, i);
      const QString where =
          QStringLiteral("%1 node %2 \"%3\"").arg(t.Tree->objectName()).arg(i).arg(node->text(0));
      SCOPED_TRACE(where.toStdString());
      watchdog.Step(where);
      const int errors = int(raised.size());
      const quint64 from = watch.Mark();
      t.Tree->setCurrentItem(node);
      if (HasFormInfo(node)) {
        // Selecting it freed the page before.
        checkClosed();
        const TJovFormInfo info = FormInfo(node);
        if (!info.FormClass) {
          EXPECT_TRUE(Main->StatusText().contains(QStringLiteral("Class %1 not found").arg(info.ClassName)))
              << Main->StatusText();
          EXPECT_EQ(Main->CurrentForm(), nullptr);
          if (!missing.contains(info.ClassName)) missing << info.ClassName;
        } else {
          TForm* page = Main->CurrentForm();
          EXPECT_NE(page, nullptr) << "no page shown";
          if (page) {
            EXPECT_EQ(page->metaObject(), info.FormClass);
            EXPECT_TRUE(page->isVisible());
            // Its own start, then one drawing of the whole page.
            QCoreApplication::processEvents();
            if (Main->CurrentForm()) Main->CurrentForm()->grab();
            ++pages;
          }
        }
      }
      EXPECT_TRUE(Main->StatusText().startsWith(node->text(0))) << Main->StatusText();
      // The window still answers: its events are delivered.
      bool answered = false;
      QTimer::singleShot(0, Main, [&answered] { answered = true; });
      QCoreApplication::processEvents();
      EXPECT_TRUE(answered);
      ASSERT_TRUE(Main && Main->isVisible());
      EXPECT_EQ(raised.mid(errors).join(QStringLiteral("; ")), QString()) << "raised";
      open.append({where, from, watch.Mark()});
    }
  }
  // The page of the last node goes when the user picks another: the first node of the
  // first tree (what that one makes is not looked at).
  Main->PageControl1->setCurrentWidget(Main->TabSheet1);
  Main->TreeView1->setCurrentItem(Main->TreeView1->topLevelItem(0));
  checkClosed();
  EXPECT_GT(pages, 0);
  watchdog.Step(QString());
  std::printf("[   INFO   ] %d pages opened; %d classes not built yet:\n", pages, int(missing.size()));
  for (int i = 0; i < missing.size(); i += 6)
    std::printf("[   INFO   ]   %s\n", qPrintable(missing.mid(i, 6).join(QStringLiteral(", "))));
  RecordProperty("PagesOpened", pages);
  RecordProperty("ClassesMissing", missing.join(QLatin1Char(' ')).toStdString());
}

// Where a unit stands: the folder of its first branch in the "All features" tree, inside
// "Chart styles" that of its sub-branch; the top pages without a branch in "general".
QString FolderOfBranch(const QStringList& Path) {
  static const QHash<QString, QString> Top = {{"Chart styles", "styles"},
                                              {"Database Charts", "database"},
                                              {"Printing", "printing"},
                                              {"Exporting", "export"},
                                              {"Functions", "functions"},
                                              {"Tools", "tools"},
                                              {"Speed", "speed"},
                                              {"3D Canvas", "canvas"},
                                              {"Components", "components"},
                                              {"Toolbar", "toolbar"},
                                              {"Axes", "axes"},
                                              {"Miscellaneous", "misc"},
                                              {"Version 5 Releases", "releases"}};
  if (Path.size() < 2 || !Top.contains(Path.at(1))) return QStringLiteral("general");
  const QString top = Top.value(Path.at(1));
  if (top != QLatin1String("styles")) return top;
  return Path.size() > 2 ? top + QLatin1Char('/') + Path.at(2).toLower() : QString();
}

TEST(PageLayout, EveryBuiltUnitStandsInTheFolderOfItsBranch) {
  const QString folder = FindDemoFolder(QCoreApplication::applicationDirPath());
  ASSERT_FALSE(folder.isEmpty());
  QHash<QString, QString> expected;  // unit -> folder, from its first line
  QStringList path;
  for (const QString& line : AllFeaturesTreeLines()) {
    const int depth = int(line.size() - line.trimmed().size());
    const QStringList parts = line.trimmed().split(QLatin1Char(','));
    path = path.mid(0, depth);
    path << parts.at(0);
    if (parts.size() > 2 && !expected.contains(parts.at(2))) expected[parts.at(2)] = FolderOfBranch(path);
  }
  // The units that only the "What's New ?" tree names go where that tree's branch would.
  const QHash<QString, QString> whatsNewOnly = {{"Axis_LabelsFormat", "axes"},
                                                {"BoxSeries_CustomValues", "styles/statistical"},
                                                {"GridToChart_Demo", "misc"},
                                                {"Property_Aliases", "misc"}};
  for (const QString& line : WhatsNewTreeLines()) {
    const QStringList parts = line.trimmed().split(QLatin1Char(','));
    if (parts.size() < 3 || parts.at(2) == QLatin1String("Main") || expected.contains(parts.at(2))) continue;
    EXPECT_TRUE(whatsNewOnly.contains(parts.at(2))) << parts.at(2) << " needs a folder";
    expected[parts.at(2)] = whatsNewOnly.value(parts.at(2));
  }
  int checked = 0;
  for (const QStringList& lines : {WhatsNewTreeLines(), AllFeaturesTreeLines()})
    for (const QString& line : lines) {
      const QStringList parts = line.trimmed().split(QLatin1Char(','));
      if (parts.size() < 3 || parts.at(2) == QLatin1String("Main")) continue;
      const QMetaObject* c = GetClass(parts.at(1));
      // Only pages of this layer: the browser's own forms stand in browser/.
      if (!c || !QByteArray(c->className()).startsWith("Pages::")) continue;
      const QString file =
          QStringLiteral("%1/%2/%3.cpp").arg(folder, expected.value(parts.at(2)), parts.at(2));
      EXPECT_TRUE(QFileInfo(file).isFile()) << parts.at(2) << " is not at " << file;
      EXPECT_EQ(QDir::cleanPath(SourceFilePath(folder, parts.at(2))), QDir::cleanPath(file));
      ++checked;
    }
  EXPECT_GT(checked, 0);
}

}  // namespace
