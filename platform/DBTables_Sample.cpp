// The sample database: the shipped data files (data/sample/*.csv, compiled in under
// ":/sampledata") are built into one SQLite file per table in the user's data folder the
// first time the alias is used, and again when the shipped data changed.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include "DBTables.h"

namespace {

// One CSV record: fields split at commas, quoted fields with doubled quotes.
QStringList ParseCsvLine(const QString& Line) {
  QStringList out;
  QString cur;
  bool quoted = false;
  for (qsizetype i = 0; i < Line.size(); ++i) {
    const QChar c = Line[i];
    // Inside quotes a comma is plain text, and a doubled quote adds one quote and skips its twin.
    // The record 1,"a ""b"", c" therefore gives two fields: 1 and a "b", c.
    if (quoted) {
      if (c == QLatin1Char('"')) {
        if (i + 1 < Line.size() && Line[i + 1] == QLatin1Char('"')) {
          cur += c;
          ++i;
        } else {
          quoted = false;
        }
      } else {
        cur += c;
      }
    } else if (c == QLatin1Char('"')) {
      quoted = true;
    } else if (c == QLatin1Char(',')) {
      out << cur;
      cur.clear();
    } else {
      cur += c;
    }
  }
  // No comma follows the last field, so it is added here. The line "a," gives "a" and an empty
  // field.
  out << cur;
  return out;
}

// Sorting by name fixes the order, which SampleDataStamp relies on: the same files in another
// order would hash differently.
QStringList SampleDataFiles() {
  QDir dir(QStringLiteral(":/sampledata"));
  return dir.entryList(QStringList{QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
}

QByteArray SampleDataStamp() {
  QCryptographicHash h(QCryptographicHash::Sha1);
  for (const QString& f : SampleDataFiles()) {
    QFile file(QStringLiteral(":/sampledata/") + f);
    if (file.open(QIODevice::ReadOnly)) {
      // The name goes into the hash before the content, so a renamed file changes the stamp just
      // as an edited one does.
      h.addData(f.toUtf8());
      h.addData(file.readAll());
    }
  }
  return h.result().toHex();
}

void BuildTable(const QString& CsvResource, const QString& TablePath) {
  QFile csv(CsvResource);
  if (!csv.open(QIODevice::ReadOnly | QIODevice::Text))
    throw EDatabaseError(Format(QStringLiteral("Cannot read sample data %s"), {CsvResource}));
  // The split comes before any quotes are looked at, so a record has to fit on one line. Empty
  // lines are dropped.
  const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (lines.isEmpty()) throw EDatabaseError(Format(QStringLiteral("Cannot read sample data %s"), {CsvResource}));
  QStringList names, types;
  for (const QString& h : ParseCsvLine(lines.first())) {
    // A header cell is a name and a type around the first colon: "Qty:INTEGER" gives Qty and
    // INTEGER. Without a colon the index is -1, left(-1) returns the whole cell, and the type
    // stays empty.
    const qsizetype colon = h.indexOf(QLatin1Char(':'));
    names << h.left(colon);
    types << (colon < 0 ? QString() : h.mid(colon + 1));
  }
  const QString temp = TablePath + QStringLiteral(".building");
  // A file left by an interrupted build would already hold the table, and CREATE TABLE would fail
  // on it.
  QFile::remove(temp);
  const QString table = QFileInfo(TablePath).completeBaseName();
  const QString conn = QStringLiteral("plotvane-sample-build");
  {
    // The inner scope makes the query and the connection handle go away before removeDatabase,
    // which Qt requires to be called with neither in use.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
    db.setDatabaseName(temp);
    bool ok = db.open();
    QString error = ok ? QString() : db.lastError().text();
    if (ok) {
      QSqlQuery q(db);
      QStringList cols, marks;
      for (int i = 0; i < names.size(); ++i) {
        int size = 0;
        const TFieldType t = FieldTypeOfSql(types[i], &size);
        cols << QuoteIdentifier(names[i]) + QLatin1Char(' ') + SqlTypeOfField(t, size);
        marks << QStringLiteral("?");
      }
      ok = q.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(QuoteIdentifier(table), cols.join(QStringLiteral(", "))));
      // One transaction around all the inserts spares SQLite a commit to disk for each row.
      ok = ok && db.transaction();
      ok = ok && q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(QuoteIdentifier(table), marks.join(QStringLiteral(", "))));
      for (qsizetype r = 1; ok && r < lines.size(); ++r) {
        const QStringList values = ParseCsvLine(lines[r]);
        for (int i = 0; i < names.size(); ++i) {
          // A row shorter than the header is filled up with empty values, and surplus cells are
          // ignored.
          const QString v = i < values.size() ? values[i] : QString();
          const TFieldType t = FieldTypeOfSql(types[i]);
          // An empty cell is stored as NULL, in text columns too, so the data files cannot express
          // an empty string.
          if (v.isEmpty())
            q.bindValue(i, QVariant(QMetaType::fromType<QString>()));
          else if (t == ftSmallint || t == ftInteger || t == ftLargeint || t == ftWord || t == ftAutoInc)
            q.bindValue(i, v.toLongLong());
          else if (t == ftFloat || t == ftCurrency || t == ftBCD)
            q.bindValue(i, v.toDouble());
          else
            q.bindValue(i, v);
        }
        ok = q.exec();
      }
      ok = ok && db.commit();
      if (!ok) error = q.lastError().text();
    }
    db.close();
    if (!ok) {
      // The handle is still in scope on this path, so it is reset by hand before the connection is
      // removed.
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(conn);
      QFile::remove(temp);
      throw EDatabaseError(Format(QStringLiteral("Cannot build the sample table %s: %s"), {TablePath, error}));
    }
  }
  QSqlDatabase::removeDatabase(conn);
  // QFile::rename does not overwrite an existing file, so the old table has to go first. By now
  // the new one is complete.
  QFile::remove(TablePath);
  if (!QFile::rename(temp, TablePath)) {
    QFile::remove(temp);
    throw EDatabaseError(Format(QStringLiteral("Cannot build the sample table %s"), {TablePath}));
  }
}

}  // namespace

QStringList BuildSampleDatabase(const QString& Folder) {
  if (!QDir().mkpath(Folder)) throw EDatabaseError(Format(QStringLiteral("Cannot create the folder %s"), {Folder}));
  QStringList built;
  for (const QString& f : SampleDataFiles()) {
    // Cuts the four characters of ".csv", so the table file itself has no extension.
    const QString table = f.left(f.size() - 4);
    const QString path = QDir(Folder).filePath(table);
    // Has to come before BuildTable, which deletes and replaces the file at this path.
    Session()->Disconnect(path);
    BuildTable(QStringLiteral(":/sampledata/") + f, path);
    built << path;
  }
  // The stamp is written after the last table. BuildTable throws on failure, so a build that stops
  // halfway does not record the new data as installed.
  QSaveFile stamp(QDir(Folder).filePath(QStringLiteral(".sample-version")));
  if (stamp.open(QIODevice::WriteOnly)) {
    stamp.write(SampleDataStamp());
    stamp.commit();
  }
  return built;
}

QString SampleDatabaseFolder() {
  static QString folder;
  // The folder is remembered only after a successful check or build, so the stamp is compared once
  // per run, while a build that threw is tried again on the next call.
  if (!folder.isEmpty()) return folder;
  const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  const QString dir = QDir(base.isEmpty() ? QDir::homePath() : base).filePath(QStringLiteral("DBDEMOS"));
  QFile stamp(QDir(dir).filePath(QStringLiteral(".sample-version")));
  // A missing or unreadable stamp counts as out of date, which is also how the first use triggers
  // the build.
  const bool current = stamp.open(QIODevice::ReadOnly) && stamp.readAll() == SampleDataStamp();
  if (!current) BuildSampleDatabase(dir);
  folder = dir;
  return folder;
}

void InitializeDBTables() {}

void FinalizeDBTables() { Session()->CloseAll(); }
