// The dataset chart over a table of a million rows (a label and a value each): opening the
// table with a bar series bound to it, one pass with the repaint paused, beside a plain Qt
// Sql read of the same rows (a forward-only query, the label as text, the value as a
// double) in the same run, with their ratio; and an aggregate by group over ten thousand
// groups, whose cost stays that of one pass because groups are found through a hash.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <chrono>
#include <functional>

#include "DBChart.h"
#include "DBTables.h"
#include "Series.h"

namespace {

constexpr int Rows = 1000000;
constexpr int Groups = 10000;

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

double Seconds(const std::function<void()>& F) {
  const auto t0 = std::chrono::steady_clock::now();
  F();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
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

// Both in turn, best of three each; "ratio" is the chart's time over the plain read's.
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

}  // namespace
