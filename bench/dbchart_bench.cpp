// The dataset chart over a table of a million rows (a label and a value each): opening the
// table with a bar series bound to it, one pass with the repaint paused, beside a plain Qt
// Sql read of the same rows (a forward-only query, the label as text, the value as a
// double) in the same run, with their ratio; and an aggregate by group over ten thousand
// groups, whose cost stays that of one pass because groups are found through a hash; and
// the cross tab of the same rows, split in five parts, beside SQLite's GROUP BY of the
// part and the label.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>

#include "DBChart.h"
#include "JovDBCrosstab.h"
#include "DBTables.h"
#include "Series.h"

namespace {

constexpr int Rows = 1000000;
constexpr int Groups = 10000;
constexpr int Parts = 5;

// The table, made once: Label "G<n % Groups>", Value a spread of numbers.
const QString& Folder() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString file = QDir(dir.path()).filePath(QStringLiteral("big.db"));
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-maker"));
      db.setDatabaseName(file);
      db.open();
      QSqlQuery q(db);
      q.exec(QStringLiteral("CREATE TABLE big (Label VARCHAR(12), Value FLOAT)"));
      db.transaction();
      q.prepare(QStringLiteral("INSERT INTO big VALUES (?, ?)"));
      for (int i = 0; i < Rows; ++i) {
        q.bindValue(0, QStringLiteral("G%1").arg(i % Groups));
        q.bindValue(1, (i % 9973) * 0.125 - 300.5);
        q.exec();
      }
      db.commit();
      q = QSqlQuery();
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-maker"));
    // The same rows with the part each falls in, in a file of its own so that the reads
    // above keep their two columns.
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-maker"));
      db.setDatabaseName(QDir(dir.path()).filePath(QStringLiteral("split.db")));
      db.open();
      QSqlQuery q(db);
      q.prepare(QStringLiteral("ATTACH DATABASE ? AS src"));
      q.addBindValue(file);
      q.exec();
      q.exec(QStringLiteral("CREATE TABLE split (Part VARCHAR(4), Label VARCHAR(12), Value FLOAT)"));
      q.exec(QStringLiteral("INSERT INTO split SELECT 'P' || ((rowid - 1) % 5), Label, Value FROM src.big ORDER BY rowid"));
      q = QSqlQuery();
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-maker"));
    return dir.path();
  }();
  return path;
}

// What a programmer writes by hand with Qt Sql.
double PlainRead(std::vector<QString>& Labels, std::vector<double>& Values) {
  Labels.clear();
  Values.clear();
  double sum = 0;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-plain"));
    db.setDatabaseName(QDir(Folder()).filePath(QStringLiteral("big.db")));
    db.open();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT Label, Value FROM big"));
    while (q.next()) {
      Labels.push_back(q.value(0).toString());
      Values.push_back(q.value(1).toDouble());
      sum += Values.back();
    }
    q = QSqlQuery();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("bench-plain"));
  return sum;
}

struct TBound {
  TDBChart Chart{nullptr};
  TBarSeries* Bar = new TBarSeries(nullptr);
  TTable Table{nullptr};
  explicit TBound(const QString& Value) {
    Bar->SetParentChart(&Chart);
    Table.SetDatabaseName(Folder());
    Table.SetTableName(QStringLiteral("big.db"));
    Bar->YValues()->SetValueSource(Value);
    Bar->SetXLabelsSource(QStringLiteral("Label"));
    Bar->SetDataSource(&Table);
  }
  ~TBound() {
    Table.Close();
    delete Bar;
  }
  // Opening reads the table and the chart fills the series.
  void Load() {
    Table.Close();
    Table.Open();
  }
};

// What SQLite does itself: the sum per label by its GROUP BY, read the same way.
double GroupByRead(std::vector<QString>& Labels, std::vector<double>& Sums) {
  Labels.clear();
  Sums.clear();
  double total = 0;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-group"));
    db.setDatabaseName(QDir(Folder()).filePath(QStringLiteral("big.db")));
    db.open();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT Label, SUM(Value) FROM big GROUP BY Label"));
    while (q.next()) {
      Labels.push_back(q.value(0).toString());
      Sums.push_back(q.value(1).toDouble());
      total += Sums.back();
    }
    q = QSqlQuery();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("bench-group"));
  return total;
}

// The thread's processor time taken by F: on a shared machine it varies less than the
// clock (both sides run on this thread; SQLite runs inside it).
double Seconds(const std::function<void()>& F) {
  timespec t0{}, t1{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
  F();
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
  return double(t1.tv_sec - t0.tv_sec) + double(t1.tv_nsec - t0.tv_nsec) * 1e-9;
}

void BM_DBChartMillionRows(benchmark::State& State) {
  TBound b(QStringLiteral("Value"));
  for (auto _ : State) {
    b.Load();
    benchmark::DoNotOptimize(b.Bar->Count());
  }
  State.SetItemsProcessed(State.iterations() * Rows);
}
BENCHMARK(BM_DBChartMillionRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlainQtSqlMillionRows(benchmark::State& State) {
  std::vector<QString> labels;
  std::vector<double> values;
  Folder();
  for (auto _ : State) benchmark::DoNotOptimize(PlainRead(labels, values));
  State.SetItemsProcessed(State.iterations() * Rows);
}
BENCHMARK(BM_PlainQtSqlMillionRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// Both in turn, best of three each (processor time); "ratio" is the chart's time over the
// plain read's.
void BM_DBChartVersusPlainQtSql(benchmark::State& State) {
  TBound b(QStringLiteral("Value"));
  std::vector<QString> labels;
  std::vector<double> values;
  double ours = 1e9, plain = 1e9;
  for (auto _ : State) {
    for (int i = 0; i < 3; ++i) {
      ours = std::min(ours, Seconds([&] { b.Load(); }));
      plain = std::min(plain, Seconds([&] { PlainRead(labels, values); }));
    }
  }
  if (b.Bar->Count() != Rows || int(values.size()) != Rows) State.SkipWithError("wrong row count");
  State.counters["chart_ms"] = ours * 1000;
  State.counters["plain_ms"] = plain * 1000;
  State.counters["ratio"] = ours / plain;
  std::printf("dataset chart / plain Qt Sql read over %d rows: %.2f\n", Rows, ours / plain);
}
BENCHMARK(BM_DBChartVersusPlainQtSql)->Iterations(1)->Unit(benchmark::kMillisecond);

// The sum of Value per Label over 10,000 groups beside the plain load of the same rows.
void BM_DBChartSumByGroup(benchmark::State& State) {
  TBound sum(QStringLiteral("#SUM#Value"));
  TBound plain(QStringLiteral("Value"));
  double agg = 1e9, one = 1e9;
  for (auto _ : State) {
    for (int i = 0; i < 3; ++i) {
      agg = std::min(agg, Seconds([&] { sum.Load(); }));
      one = std::min(one, Seconds([&] { plain.Load(); }));
    }
  }
  if (sum.Bar->Count() != Groups) State.SkipWithError("wrong group count");
  State.counters["sum_ms"] = agg * 1000;
  State.counters["plain_ms"] = one * 1000;
  State.counters["ratio"] = agg / one;
  std::printf("sum by %d groups / plain load over %d rows: %.2f\n", Groups, Rows, agg / one);
}
BENCHMARK(BM_DBChartSumByGroup)->Iterations(1)->Unit(benchmark::kMillisecond);

// The sum of Value per Label over 10,000 groups beside SQLite's own GROUP BY of the same
// table, best of three each (processor time); "ratio" is the chart's time over SQLite's.
// Both give one value per label (the chart in the order the labels first come, SQLite in
// its own), and the totals must agree.
void BM_DBChartSumVersusGroupBy(benchmark::State& State) {
  TBound sum(QStringLiteral("#SUM#Value"));
  std::vector<QString> labels;
  std::vector<double> sums;
  double ours = 1e9, peer = 1e9, peerTotal = 0;
  for (auto _ : State) {
    for (int i = 0; i < 3; ++i) {
      ours = std::min(ours, Seconds([&] { sum.Load(); }));
      peer = std::min(peer, Seconds([&] { peerTotal = GroupByRead(labels, sums); }));
    }
  }
  const double ourTotal = sum.Bar->YValues()->Total();
  if (sum.Bar->Count() != Groups || int(sums.size()) != Groups ||
      std::abs(ourTotal - peerTotal) > 1e-6 * std::abs(peerTotal))
    State.SkipWithError("the sums differ");
  State.counters["sum_ms"] = ours * 1000;
  State.counters["group_by_ms"] = peer * 1000;
  State.counters["ratio"] = ours / peer;
  std::printf("sum by %d groups / SQLite's GROUP BY over %d rows: %.2f\n", Groups, Rows, ours / peer);
}
BENCHMARK(BM_DBChartSumVersusGroupBy)->Iterations(1)->Unit(benchmark::kMillisecond);

// SQLite's sums per part and label of the cross table, read with Qt Sql; answers the total.
double CrossGroupByRead(int& Cells) {
  double total = 0;
  Cells = 0;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-cross"));
    db.setDatabaseName(QDir(Folder()).filePath(QStringLiteral("split.db")));
    db.open();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT Part, Label, SUM(Value) FROM split GROUP BY Part, Label"));
    while (q.next()) {
      total += q.value(2).toDouble();
      ++Cells;
    }
    q = QSqlQuery();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("bench-cross"));
  return total;
}

// The cross tab in one call (a series per part, a bar per label, the sums) beside SQLite's
// GROUP BY of part and label and beside the plain read of the same rows, best of three
// each (processor time); the cross tab's time holds the opening of the table, as the
// others hold their reading, and the totals must agree.
void BM_CrossTabVersusGroupBy(benchmark::State& State) {
  TDBChart chart(nullptr);
  auto* bar = new TBarSeries(nullptr);
  bar->SetParentChart(&chart);
  TTable table(nullptr);
  table.SetDatabaseName(Folder());
  table.SetTableName(QStringLiteral("split.db"));
  std::vector<QString> labels;
  std::vector<double> values;
  double ours = 1e9, peer = 1e9, plain = 1e9, peerTotal = 0;
  int cells = 0;
  for (auto _ : State) {
    for (int i = 0; i < 3; ++i) {
      ours = std::min(ours, Seconds([&] {
        table.Close();
        table.Open();
        FillSeriesCrossTab(&table, bar, QStringLiteral("Part"), QStringLiteral("Label"), QStringLiteral("Value"), gfSum);
      }));
      peer = std::min(peer, Seconds([&] { peerTotal = CrossGroupByRead(cells); }));
      plain = std::min(plain, Seconds([&] { PlainRead(labels, values); }));
    }
  }
  double ourTotal = 0;
  int points = 0;
  for (int s = 0; s < chart.SeriesCount(); ++s) {
    ourTotal += chart.Series(s)->YValues()->Total();
    points += chart.Series(s)->Count();
  }
  if (chart.SeriesCount() != Parts || std::abs(ourTotal - peerTotal) > 1e-6 * std::abs(peerTotal))
    State.SkipWithError("the cross tab differs");
  State.counters["crosstab_ms"] = ours * 1000;
  State.counters["group_by_ms"] = peer * 1000;
  State.counters["ratio"] = ours / peer;
  State.counters["plain_ms"] = plain * 1000;
  State.counters["plain_ratio"] = ours / plain;
  State.counters["points"] = points;
  std::printf("cross tab of %d parts by %d labels / SQLite's GROUP BY over %d rows: %.2f\n", Parts, Groups, Rows,
              ours / peer);
  std::printf("cross tab / plain Qt Sql read of the same %d rows: %.2f\n", Rows, ours / plain);
  table.Close();
  while (chart.SeriesCount() > 1) delete chart.Series(chart.SeriesCount() - 1);
  delete bar;
}
BENCHMARK(BM_CrossTabVersusGroupBy)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
