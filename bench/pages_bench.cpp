// Every built page of both trees, opened from its node as a user opens it and drawn once
// at the main window's default size: the median time, the ten slowest pages against it,
// and the resident memory after one and after two full "Show All" passes over both trees
// (a second pass that grows the memory means a page keeps something).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "Main.h"

namespace {

struct TPageNode {
  QTreeWidget* Tree;
  QTreeWidgetItem* Node;
  QString Class;
};

// Each built page once, from the first node that names it.
QList<TPageNode> BuiltPages(TJov6Form* Main) {
  QList<TPageNode> pages;
  QStringList seen;
  for (QTreeWidget* tree : {Main->TreeView1, Main->TreeView2})
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
      if (!HasFormInfo(*it)) continue;
      const TJovFormInfo info = FormInfo(*it);
      if (!info.FormClass || seen.contains(info.ClassName)) continue;
      seen << info.ClassName;
      pages.append({tree, *it, info.ClassName});
    }
  return pages;
}

// A node that names a page not built: selecting it frees the page shown and shows none.
QTreeWidgetItem* EmptyNode(QTreeWidget* Tree) {
  for (QTreeWidgetItemIterator it(Tree); *it; ++it)
    if (HasFormInfo(*it) && !FormInfo(*it).FormClass) return *it;
  return nullptr;
}

void Flush() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

double ResidentMiB() {
  QFile f(QStringLiteral("/proc/self/statm"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = f.readAll().split(' ');
  return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

TJov6Form* NewMain() {
  auto* main = CreateForm<TJov6Form>(nullptr);
  main->StartClassName.clear();
  main->show();
  Flush();
  return main;
}

void SelectAsAClick(TJov6Form* Main, QTreeWidget* Tree, QTreeWidgetItem* Node) {
  Main->PageControl1->setCurrentWidget(Tree == Main->TreeView1 ? Main->TabSheet1 : Main->TabSheet2);
  Tree->setCurrentItem(Node);
}

double Median(QList<double> V) {
  std::sort(V.begin(), V.end());
  const qsizetype n = V.size();
  return n == 0 ? 0 : n % 2 ? V.at(n / 2) : (V.at(n / 2 - 1) + V.at(n / 2)) / 2;
}

// Open and first draw of each page: its median over the rounds, and the median of those.
void BM_PagesOpenAndFirstDraw(benchmark::State& state) {
  TJov6Form* main = NewMain();
  const QList<TPageNode> pages = BuiltPages(main);
  QList<QList<double>> times(pages.size());
  for (auto _ : state) {
    for (int i = 0; i < pages.size(); ++i) {
      const TPageNode& p = pages.at(i);
      SelectAsAClick(main, p.Tree, EmptyNode(p.Tree));
      Flush();
      const auto start = std::chrono::steady_clock::now();
      SelectAsAClick(main, p.Tree, p.Node);
      QCoreApplication::processEvents();
      if (TForm* page = main->CurrentForm()) page->grab();
      times[i].append(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  QList<std::pair<double, QString>> byPage;
  QList<double> medians;
  for (int i = 0; i < pages.size(); ++i) {
    const double m = Median(times.at(i));
    medians.append(m);
    byPage.append({m, pages.at(i).Class});
  }
  const double median = Median(medians);
  std::sort(byPage.begin(), byPage.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
  std::printf("\n%d pages; median open and first draw %.2f ms\n", int(pages.size()), median);
  std::printf("slowest:\n");
  for (int i = 0; i < std::min<int>(10, int(byPage.size())); ++i)
    std::printf("  %-24s %8.2f ms  %6.1fx\n", qPrintable(byPage.at(i).second), byPage.at(i).first,
                median > 0 ? byPage.at(i).first / median : 0);
  state.counters["pages"] = double(pages.size());
  state.counters["median_ms"] = median;
  state.counters["slowest_x"] = byPage.isEmpty() || median <= 0 ? 0 : byPage.first().first / median;
  main->Free();
  Flush();
}
BENCHMARK(BM_PagesOpenAndFirstDraw)->Iterations(5)->Unit(benchmark::kMillisecond);

// "Show All" over both trees, twice; the memory after each pass.
void BM_PagesShowAllTwice(benchmark::State& state) {
  TJov6Form* main = NewMain();
  double after[2] = {0, 0};
  for (auto _ : state) {
    for (int pass = 0; pass < 2; ++pass) {
      for (QWidget* tab : {main->TabSheet1, main->TabSheet2}) {
        main->PageControl1->setCurrentWidget(tab);
        main->ShowAll1Click();
      }
      SelectAsAClick(main, main->TreeView2, EmptyNode(main->TreeView2));
      Flush();
      after[pass] = ResidentMiB();
    }
  }
  const double growth = after[0] > 0 ? (after[1] - after[0]) / after[0] * 100 : 0;
  std::printf("\nresident after one pass %.1f MiB, after two %.1f MiB (%+.2f%%)\n", after[0], after[1],
              growth);
  state.counters["rss1_MiB"] = after[0];
  state.counters["rss2_MiB"] = after[1];
  state.counters["growth_pct"] = growth;
  main->Free();
  Flush();
}
BENCHMARK(BM_PagesShowAllTwice)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
