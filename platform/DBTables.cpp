/*
 * Reads SQLite-backed tables and query results wholly into memory and serves them to the dataset
 * layer as records. The session maps database names to folders and shares counted connections by
 * file. Opening a dataset settles its column definitions first, then builds a SELECT whose column
 * 0 is a row id, then loads the rows into one typed array per column. Record buffers carry just a
 * row number, a row id and a flag, so field reads go to the arrays, or to the edit values while a
 * record is being changed. Posts and deletes run their SQL first and touch the arrays after it
 * succeeds.
 */
#include "DBTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sqlite3.h>

// ---- Helpers ----------------------------------------------------------------------

QString QuoteIdentifier(const QString& Name) {
  // Embedded quotes are doubled as SQL asks, so the name a"b becomes "a""b" and cannot end the
  // identifier early.
  QString s = Name;
  s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + s + QLatin1Char('"');
}

// Maps a declared column type to a field type, by prefix first and by contained text after. The
// order carries the meaning: DATETIME is tried before DATE, TIMESTAMP before TIME, and SMALLINT
// and BIGINT before the general search for INT. Unknown types become strings.
TFieldType FieldTypeOfSql(const QString& DeclaredType, int* Size) {
  const QString t = DeclaredType.trimmed().toUpper();
  if (Size) {
    *Size = 0;
    // Takes the first number after an opening parenthesis: VARCHAR(30) gives 30 and DECIMAL(10,2)
    // gives 10. A type without one leaves the size at 0.
    static const QRegularExpression re(QStringLiteral("\\(\\s*(\\d+)"));
    const auto m = re.match(t);
    if (m.hasMatch()) *Size = m.captured(1).toInt();
  }
  if (t.startsWith(QLatin1String("SMALLINT"))) return ftSmallint;
  if (t.startsWith(QLatin1String("WORD"))) return ftWord;
  if (t.startsWith(QLatin1String("AUTOINC"))) return ftAutoInc;
  if (t.startsWith(QLatin1String("BIGINT")) || t.startsWith(QLatin1String("LARGEINT"))) return ftLargeint;
  if (t.startsWith(QLatin1String("BOOL"))) return ftBoolean;
  if (t.startsWith(QLatin1String("DATETIME"))) return ftDateTime;
  if (t.startsWith(QLatin1String("TIMESTAMP"))) return ftTimeStamp;
  if (t.startsWith(QLatin1String("DATE"))) return ftDate;
  if (t.startsWith(QLatin1String("TIME"))) return ftTime;
  if (t.startsWith(QLatin1String("CURRENCY")) || t.startsWith(QLatin1String("MONEY"))) return ftCurrency;
  if (t.startsWith(QLatin1String("DECIMAL")) || t.startsWith(QLatin1String("NUMERIC"))) return ftBCD;
  if (t.contains(QLatin1String("INT"))) return ftInteger;
  // A column declared with no type counts as text. CHAR(5) and NCHAR(5) come out as fixed-width,
  // while VARCHAR(5) and NVARCHAR(5) reach this line through the contained CHAR and come out as
  // ordinary strings.
  if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")) ||
      t.isEmpty())
    return t.startsWith(QLatin1String("NCHAR")) || t.startsWith(QLatin1String("CHAR")) ? ftFixedChar : ftString;
  if (t.contains(QLatin1String("BLOB"))) return ftBlob;
  if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
    return ftFloat;
  return ftString;
}

// The counterpart of FieldTypeOfSql, used when a table is created. Several field types share one
// SQL name, so the trip back is not exact: ftGraphic is written as BLOB and read as ftBlob, ftMemo
// is written as TEXT and read as ftString.
QString SqlTypeOfField(TFieldType Type, int Size) {
  switch (Type) {
    case ftSmallint: return QStringLiteral("SMALLINT");
    case ftWord: return QStringLiteral("WORD");
    case ftAutoInc: return QStringLiteral("AUTOINC");
    case ftInteger: return QStringLiteral("INTEGER");
    case ftLargeint: return QStringLiteral("BIGINT");
    case ftBoolean: return QStringLiteral("BOOLEAN");
    case ftFloat: return QStringLiteral("FLOAT");
    case ftCurrency: return QStringLiteral("CURRENCY");
    case ftBCD: case ftFMTBcd: return QStringLiteral("DECIMAL");
    case ftDate: return QStringLiteral("DATE");
    case ftTime: return QStringLiteral("TIME");
    case ftDateTime: return QStringLiteral("DATETIME");
    case ftTimeStamp: return QStringLiteral("TIMESTAMP");
    case ftFixedChar: return Size > 0 ? QStringLiteral("CHAR(%1)").arg(Size) : QStringLiteral("CHAR");
    case ftBlob: case ftGraphic: case ftBytes: case ftVarBytes: case ftTypedBinary: return QStringLiteral("BLOB");
    case ftMemo: case ftFmtMemo: return QStringLiteral("TEXT");
    default: return Size > 0 ? QStringLiteral("VARCHAR(%1)").arg(Size) : QStringLiteral("VARCHAR");
  }
}

bool IsSQLiteFile(const QString& FilePath) {
  QFile f(FilePath);
  if (!f.open(QIODevice::ReadOnly)) return false;
  // The signature is 16 bytes including its closing zero byte, hence the explicit length in the
  // comparison. A shorter file, an empty one among them, gives a short read and compares unequal.
  const QByteArray head = f.read(16);
  return head == QByteArray("SQLite format 3\0", 16);
}

namespace {

// "yyyy-mm-dd[ hh:mm[:ss[.zzz]]]" or "hh:mm[:ss]" read without a QDateTime; NaN for
// other text.
double ParseSqlDateTime(const QString& S) {
  const QChar* p = S.constData();
  const qsizetype n = S.size();
  qsizetype i = 0;
  // Reads exactly the given number of digits and advances i past them; it fails at the end of the
  // text or on a non-digit, which is how "2024-1-05" is turned down.
  auto num = [&](int digits, int& out) {
    out = 0;
    for (int k = 0; k < digits; ++k, ++i) {
      if (i >= n || !p[i].isDigit()) return false;
      out = out * 10 + p[i].digitValue();
    }
    return true;
  };
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, ms = 0;
  double date = 0;
  bool hasDate = false;
  // A dash at index 4 marks a leading date. Text without one is read as a bare time, and date
  // stays 0.
  if (n >= 10 && p[4] == QLatin1Char('-')) {
    if (!num(4, y) || p[i++] != QLatin1Char('-') || !num(2, mo) || p[i++] != QLatin1Char('-') || !num(2, d))
      return std::nan("");
    TDateTime t;
    if (!TryEncodeDate(Word(y), Word(mo), Word(d), t)) return std::nan("");
    date = t.Value;
    hasDate = true;
    // One space or a T may part date and time. A date with nothing after it is complete and gets
    // midnight.
    if (i < n && (p[i] == QLatin1Char(' ') || p[i] == QLatin1Char('T'))) ++i;
  }
  if (i < n) {
    if (!num(2, h) || i >= n || p[i++] != QLatin1Char(':') || !num(2, mi)) return std::nan("");
    if (i < n && p[i] == QLatin1Char(':')) {
      ++i;
      if (!num(2, sec)) return std::nan("");
      if (i < n && p[i] == QLatin1Char('.')) {
        ++i;
        int digits = 0;
        // Three digits of the fraction are kept and shorter ones are scaled to milliseconds: ".5"
        // reads 5 and is multiplied by ten twice to 500. Digits past the third are skipped, so
        // ".1239" gives 123.
        while (i < n && p[i].isDigit() && digits < 3) {
          ms = ms * 10 + p[i].digitValue();
          ++i;
          ++digits;
        }
        while (digits++ < 3) ms *= 10;
        while (i < n && p[i].isDigit()) ++i;
      }
    }
    // Everything must have been consumed, so trailing text such as a zone suffix makes the whole
    // value NaN, which StoreCell turns into null.
    if (i != n || h > 23 || mi > 59 || sec > 59) return std::nan("");
  } else if (!hasDate) {
    return std::nan("");
  }
  const double time = (h * 3600000.0 + mi * 60000.0 + sec * 1000.0 + ms) / MSecsPerDay;
  // The time part of a TDateTime counts away from zero even for days before day 0. Day -1 at 06:00
  // is therefore -1 - 0.25 = -1.25, where adding would give -0.75.
  return date < 0 ? date - time : date + time;
}

// Writes the text form that ParseSqlDateTime reads back. Milliseconds appear only when they are
// not zero, as in "2024-03-05 14:07:09" against "2024-03-05 14:07:09.250". Posting and the
// master-detail condition both use this form, so a change here would stop new values from matching
// stored ones.
QString SqlDateTimeText(TDateTime Value, TFieldType Type) {
  Word y, mo, d, h, mi, s, ms;
  DecodeDate(Value, y, mo, d);
  DecodeTime(Value, h, mi, s, ms);
  const QString date = QStringLiteral("%1-%2-%3").arg(y, 4, 10, QLatin1Char('0')).arg(mo, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
  QString time = QStringLiteral("%1:%2:%3").arg(h, 2, 10, QLatin1Char('0')).arg(mi, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
  if (ms) time += QStringLiteral(".%1").arg(ms, 3, 10, QLatin1Char('0'));
  if (Type == ftDate) return date;
  if (Type == ftTime) return time;
  return date + QLatin1Char(' ') + time;
}

// This test and the ones below choose which of a column's arrays holds its values: Int, Num, Blob,
// or Text for the rest. Whoever appends, reads or erases a cell must choose the same way,
// otherwise the arrays of one column get out of step with its Null array.
bool IsIntColumn(TFieldType T) {
  return T == ftSmallint || T == ftInteger || T == ftWord || T == ftAutoInc || T == ftLargeint || T == ftBoolean;
}
bool IsNumColumn(TFieldType T) {
  // Dates and times are held as day numbers in the Num array, so code that treats them differently
  // from plain numbers has to ask IsDateColumn as well.
  return T == ftFloat || T == ftCurrency || T == ftBCD || T == ftFMTBcd || T == ftDate || T == ftTime ||
         T == ftDateTime || T == ftTimeStamp;
}
bool IsDateColumn(TFieldType T) { return T == ftDate || T == ftTime || T == ftDateTime || T == ftTimeStamp; }
bool IsBlobColumn(TFieldType T) {
  return T == ftBlob || T == ftGraphic || T == ftBytes || T == ftVarBytes || T == ftTypedBinary;
}

// What a record buffer really holds. Row is the index into the loaded rows and is -1 for a record
// not yet posted; RowId tells whether that index still points at the same record after rows have
// moved.
struct RecBuf {
  qint32 Row;
  qint32 Flag;
  qint64 RowId;
};

}  // namespace

// ---- TSession ---------------------------------------------------------------------

TSession* Session() {
  // Created on the first call and shared from then on; callers receive a pointer they do not own.
  static TSession session;
  return &session;
}

void TSession::GetAliasNames(TStrings* List) const {
  List->Clear();
  QStringList names = FAliasNames.values();
  // The built-in sample alias is listed unless an alias added under the same name already stands
  // for it, which keeps it from appearing twice.
  if (!FAliases.contains(QStringLiteral("DBDEMOS"))) names << QStringLiteral("DBDEMOS");
  names.sort(Qt::CaseInsensitive);
  for (const QString& n : names) List->Add(n);
}

bool TSession::IsAlias(const QString& Name) const {
  const QString u = Name.toUpper();
  return FAliases.contains(u) || u == QLatin1String("DBDEMOS");
}

// An added alias takes precedence over the built-in one. An unknown name gives an empty string and
// no error; DatabaseFolder is the place that raises.
QString TSession::GetAliasPath(const QString& Alias) const {
  const QString u = Alias.toUpper();
  if (FAliases.contains(u)) return FAliases.value(u);
  if (u == QLatin1String("DBDEMOS")) return SampleDatabaseFolder();
  return QString();
}

void TSession::AddAlias(const QString& Name, const QString& Folder) {
  // Keys are upper case so that lookups ignore case, while FAliasNames keeps the spelling given
  // for display. Both maps must change together.
  FAliases.insert(Name.toUpper(), Folder);
  FAliasNames.insert(Name.toUpper(), Name);
}

void TSession::DeleteAlias(const QString& Name) {
  FAliases.remove(Name.toUpper());
  FAliasNames.remove(Name.toUpper());
}

// Resolves in order: an empty name is the current directory, then an alias, then an existing
// folder. An alias thus hides a folder of the same name.
QString TSession::DatabaseFolder(const QString& DatabaseName) const {
  if (DatabaseName.isEmpty()) return QDir::currentPath();
  if (IsAlias(DatabaseName)) return GetAliasPath(DatabaseName);
  if (QFileInfo(DatabaseName).isDir()) return DatabaseName;
  throw EDatabaseError(Format(QStringLiteral("Unknown database: %s"), {DatabaseName}));
}

void TSession::GetTableNames(const QString& DatabaseName, const QString& Pattern, bool Extensions, bool SystemTables,
                             TStrings* List) const {
  Q_UNUSED(SystemTables)
  List->Clear();
  const QDir dir(DatabaseFolder(DatabaseName));
  const QStringList filters{Pattern.isEmpty() ? QStringLiteral("*") : Pattern};
  QStringList names;
  for (const QFileInfo& fi : dir.entryInfoList(filters, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase)) {
    // Each file is judged by its signature and not by its extension, so every candidate is opened
    // once and other files in the folder drop out.
    if (!IsSQLiteFile(fi.filePath())) continue;
    // Without extensions only the last suffix is cut: "parts.old.db" is listed as "parts.old".
    names << (Extensions ? fi.fileName() : fi.completeBaseName());
  }
  for (const QString& n : names) List->Add(n);
}

// Gives one shared connection per absolute path and counts its users; each successful call needs
// one Disconnect for the same file. SQLite creates a file that does not exist when it is written
// to, so callers that expect a table check for the file first.
QSqlDatabase TSession::Connect(const QString& FilePath) {
  const QString key = QFileInfo(FilePath).absoluteFilePath();
  auto it = FConnections.find(key);
  if (it != FConnections.end()) {
    ++it->Refs;
    // The false argument keeps Qt from trying to open the connection as a side effect of looking
    // it up.
    return QSqlDatabase::database(it->Name, false);
  }
  const QString name = QStringLiteral("plotvane-db-%1").arg(++FNextId);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
  db.setDatabaseName(key);
  if (!db.open()) {
    const QString msg = db.lastError().text();
    // Qt requires that no QSqlDatabase copy refers to a connection when it is removed, so the
    // local handle is emptied first.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    throw EDatabaseError(Format(QStringLiteral("Cannot open table %s: %s"), {FilePath, msg}));
  }
  FConnections.insert(key, Conn{name, 1});
  return db;
}

// Drops one use and closes the connection with the last. An unknown path is ignored, which also
// covers a dataset letting go after CloseAll has emptied the map.
void TSession::Disconnect(const QString& FilePath) {
  const QString key = QFileInfo(FilePath).absoluteFilePath();
  auto it = FConnections.find(key);
  if (it == FConnections.end()) return;
  if (--it->Refs > 0) return;
  const QString name = it->Name;
  FConnections.erase(it);
  {
    // The inner block ends the handle's life before removeDatabase runs; Qt would otherwise warn
    // that the connection is still in use.
    QSqlDatabase db = QSqlDatabase::database(name, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

void TSession::CloseAll() {
  // Works on a copy with the map already empty, so a Disconnect arriving later finds nothing to
  // count down.
  const auto conns = FConnections;
  FConnections.clear();
  for (const Conn& c : conns) {
    {
      QSqlDatabase db = QSqlDatabase::database(c.Name, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(c.Name);
  }
}

// ---- TDBDataSet -------------------------------------------------------------------

// A bookmark holds the rowid and, as a hint, the row it was taken at.
TDBDataSet::TDBDataSet(TComponent* AOwner) : TDataSet(AOwner) { SetBookmarkSize(2 * sizeof(qint64)); }

// The qualified call names this class's own release. TQuery keeps a different kind of connection
// and gives it up in its own destructor, which has run by now.
TDBDataSet::~TDBDataSet() { TDBDataSet::ReleaseDatabase(); }

void TDBDataSet::SetDatabaseName(const QString& Value) {
  if (Value == FDatabaseName) return;
  if (Active()) DatabaseError(SDataSetOpen, this);
  FDatabaseName = Value;
}

// Connects on first use and holds one session reference per dataset. When the file has changed
// since, the old reference is returned before the new one is taken, so the counts stay balanced.
QSqlDatabase TDBDataSet::Database() {
  const QString file = DatabaseFile();
  if (!FConnectedFile.isEmpty() && FConnectedFile == file) return FDb;
  ReleaseDatabase();
  FDb = Session()->Connect(file);
  FConnectedFile = file;
  return FDb;
}

void TDBDataSet::ReleaseDatabase() {
  if (FConnectedFile.isEmpty()) return;
  // The member handle goes first, because Disconnect may remove the connection. The remembered
  // path is used for it, as the names behind DatabaseFile may have changed meanwhile.
  FDb = QSqlDatabase();
  Session()->Disconnect(FConnectedFile);
  FConnectedFile.clear();
}

// Prepares, binds by position and runs. Either failure raises the driver's message, so code after
// a call to Exec can count on the statement having succeeded.
void TDBDataSet::Exec(QSqlQuery& Query, const QString& Sql, const QVariantList& Binds) {
  if (!Query.prepare(Sql)) DatabaseError(Query.lastError().text(), this);
  for (int i = 0; i < Binds.size(); ++i) Query.bindValue(i, Binds[i]);
  if (!Query.exec()) DatabaseError(Query.lastError().text(), this);
}

// Derives column definitions from the value types the driver reports for a result. Field numbers
// start at 1, so field N is element N - 1 of FColumnDefs and FColumns. Unrecognised types become
// strings, which TQuery may refine from the first row.
void TDBDataSet::DefineColumns(QSqlQuery& Query) {
  FColumnDefs.clear();
  const QSqlRecord rec = Query.record();
  for (int i = 0; i < rec.count(); ++i) {
    TFieldDef d;
    d.Name = rec.fieldName(i);
    d.FieldNo = i + 1;
    switch (rec.field(i).metaType().id()) {
      case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        d.DataType = ftInteger;
        break;
      case QMetaType::Double:
        d.DataType = ftFloat;
        break;
      case QMetaType::Bool:
        d.DataType = ftBoolean;
        break;
      case QMetaType::QByteArray:
        d.DataType = ftBlob;
        break;
      default:
        d.DataType = ftString;
    }
    FColumnDefs.push_back(d);
  }
}

int TDBDataSet::GetRecordSize() { return int(sizeof(RecBuf)); }

void TDBDataSet::InternalInitRecord(TRecordBuffer Buffer) {
  auto* b = reinterpret_cast<RecBuf*>(Buffer);
  // Row -1 marks a record with no stored row; GetFieldData then reads the edit values alone.
  b->Row = -1;
  b->RowId = 0;
  b->Flag = bfInserted;
}

void TDBDataSet::ClearRows() {
  FColumns.clear();
  FRowIds.clear();
  FRowIndex.clear();
  FRowIndexValid = false;
  // -1 stands before the first row, so the next gmNext delivers row 0.
  FCurrent = -1;
}

namespace {

// The SQLite connection under a Qt Sql one, when its driver is SQLite's.
sqlite3* SqliteHandle(const QSqlDatabase& Db) {
  const QSqlDriver* driver = Db.driver();
  if (!driver) return nullptr;
  // Qt hands out the driver's handle as a variant holding a pointer. The type name is compared
  // before the cast, so a connection of another driver gives null and the caller falls back to Qt
  // Sql.
  const QVariant h = driver->handle();
  if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(h.constData());
}

// A statement of SQLite's own, finalised on leaving.
struct TSqliteStatement {
  sqlite3_stmt* Handle = nullptr;
  // Finalising a null statement does nothing in SQLite, so a failed prepare needs no special case.
  ~TSqliteStatement() { sqlite3_finalize(Handle); }
};

// Binds Values to Statement's places in order; false for a kind of value it does not bind.
bool BindSqlite(sqlite3_stmt* Statement, const QVariantList& Values) {
  for (int i = 0; i < Values.size(); ++i) {
    const QVariant& v = Values[i];
    int rc;
    if (v.isNull()) {
      // SQLite numbers its places from 1, the list from 0.
      rc = sqlite3_bind_null(Statement, i + 1);
    } else {
      switch (v.metaType().id()) {
        case QMetaType::Bool: case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
        case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::UChar:
          rc = sqlite3_bind_int64(Statement, i + 1, v.toLongLong());
          break;
        case QMetaType::Double: case QMetaType::Float:
          rc = sqlite3_bind_double(Statement, i + 1, v.toDouble());
          break;
        case QMetaType::QString: {
          const QString t = v.toString();
          // The length is in bytes, two for each UTF-16 unit. SQLITE_TRANSIENT makes SQLite copy
          // the text, which is needed because t is gone before the statement runs.
          rc = sqlite3_bind_text16(Statement, i + 1, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT);
          break;
        }
        default:
          // Other kinds, byte arrays among them, are refused, which sends the whole statement
          // through Qt Sql.
          return false;
      }
    }
    if (rc != SQLITE_OK) return false;
  }
  return true;
}

// Column I of the statement's row as Qt Sql's SQLite driver gives it.
QVariant SqliteValue(sqlite3_stmt* Statement, int I) {
  switch (sqlite3_column_type(Statement, I)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(Statement, I)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(Statement, I));
    case SQLITE_NULL: return QVariant();
    case SQLITE_BLOB:
      return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(Statement, I)),
                                 sqlite3_column_bytes(Statement, I)));
    default:
      return QVariant(QString(static_cast<const QChar*>(sqlite3_column_text16(Statement, I)),
                              sqlite3_column_bytes16(Statement, I) / 2));
  }
}

}  // namespace

// Appends one cell to a column: one Null entry and one value in the array its type selects. A null
// still gets a filler value, so index r means the same row in both arrays.
void TDBDataSet::StoreCell(int Col, const QVariant& V) {
  Column& col = FColumns[size_t(Col)];
  const bool null = V.isNull();
  col.Null.push_back(null ? 1 : 0);
  if (IsIntColumn(col.Type)) {
    qint64 x = 0;
    if (!null) {
      bool ok = false;
      x = V.toLongLong(&ok);
      // SQLite lets an integer column hold other text. "2.7" fails as an integer, is read as a
      // double and is rounded to 3; text that is no number at all ends as 0.
      if (!ok) x = qint64(std::llround(V.toDouble()));
    }
    col.Int.push_back(x);
  } else if (IsNumColumn(col.Type)) {
    double x = 0;
    if (!null) {
      if (IsDateColumn(col.Type) && V.metaType().id() == QMetaType::QString) {
        x = ParseSqlDateTime(V.toString());
        // Date text that cannot be read becomes null, so the entry pushed above is changed
        // afterwards.
        if (std::isnan(x)) {
          col.Null.back() = 1;
          x = 0;
        }
      } else {
        // A date column stored as a number is taken directly as a day number.
        x = V.toDouble();
      }
    }
    col.Num.push_back(x);
  } else if (IsBlobColumn(col.Type)) {
    col.Blob.push_back(null ? QByteArray() : V.toByteArray());
  } else {
    col.Text.push_back(null ? QString() : V.toString());
  }
}

// Reads the rows through SQLite's own interface and returns false whenever it cannot finish. By
// then it may have appended some rows, so the caller has to clear them before trying another way.
bool TDBDataSet::LoadRowsFromSqlite(const QString& Sql, const QVariantList& Binds) {
  sqlite3* db = SqliteHandle(Database());
  if (!db) return false;
  TSqliteStatement st;
  const QByteArray sql = Sql.toUtf8();
  // Only a statement that changes nothing may run a second time after a failure.
  if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st.Handle, nullptr) != SQLITE_OK || !st.Handle ||
      !sqlite3_stmt_readonly(st.Handle) || !BindSqlite(st.Handle, Binds))
    return false;
  const int nCols = int(FColumns.size());
  // The SELECT must give the row id and one column for each definition; any other count would put
  // values into the wrong columns.
  if (sqlite3_column_count(st.Handle) != nCols + 1) return false;
  qint64 synthetic = 0;
  const bool hasRowId = !UpdateTable().isEmpty();
  int rc;
  while ((rc = sqlite3_step(st.Handle)) == SQLITE_ROW) {
    // With no table to update there is no real row id, so rows are numbered 1, 2, 3 in reading
    // order. These numbers still serve bookmarks and FindRow.
    FRowIds.push_back(hasRowId ? SqliteValue(st.Handle, 0).toLongLong() : ++synthetic);
    for (int c = 0; c < nCols; ++c) {
      Column& col = FColumns[size_t(c)];
      // The kind is asked before any value is fetched, because a conversion by SQLite leaves the
      // reported type undefined.
      const int kind = sqlite3_column_type(st.Handle, c + 1);
      // The common cells straight from SQLite; any other takes the way of a Qt Sql value.
      if (kind == SQLITE_FLOAT && IsNumColumn(col.Type) && !IsIntColumn(col.Type)) {
        col.Null.push_back(0);
        col.Num.push_back(sqlite3_column_double(st.Handle, c + 1));
      } else if (kind == SQLITE_INTEGER && IsIntColumn(col.Type)) {
        col.Null.push_back(0);
        col.Int.push_back(sqlite3_column_int64(st.Handle, c + 1));
      } else if (kind == SQLITE_TEXT && !IsNumColumn(col.Type) && !IsIntColumn(col.Type) && !IsBlobColumn(col.Type)) {
        col.Null.push_back(0);
        // Plain ASCII as it is stored; any other text as SQLite turns it into UTF-16.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.Handle, c + 1));
        // Asked after sqlite3_column_text, so the count belongs to the UTF-8 form just fetched.
        const int bytes = sqlite3_column_bytes(st.Handle, c + 1);
        bool ascii = true;
        for (int i = 0; i < bytes && ascii; ++i) ascii = uchar(text[i]) < 0x80;
        if (ascii)
          col.Text.push_back(QString::fromLatin1(text, bytes));
        else
          col.Text.emplace_back(static_cast<const QChar*>(sqlite3_column_text16(st.Handle, c + 1)),
                                sqlite3_column_bytes16(st.Handle, c + 1) / 2);
      } else {
        StoreCell(c, SqliteValue(st.Handle, c + 1));
      }
    }
  }
  // Only SQLITE_DONE means that the rows ran out. A busy or failing step also leaves the loop and
  // must not pass for a complete result.
  return rc == SQLITE_DONE;
}

// Replaces the loaded rows with a fresh read. FColumnDefs must already be filled, since the
// columns take their types from it, and FCurrent is left at -1 for the caller to place.
void TDBDataSet::LoadRows() {
  ClearRows();
  QVariantList binds;
  const QString sql = SelectSQL(binds);
  // Column 0 is the rowid; the field definitions describe the columns after it.
  const int nCols = int(FColumnDefs.size());
  auto prepare = [&] {
    FColumns.assign(size_t(nCols), Column());
    for (int c = 0; c < nCols; ++c) FColumns[size_t(c)].Type = FColumnDefs[size_t(c)].DataType;
  };
  // SelectSQL has run by now and could raise; the columns are laid out only once there is a
  // statement to fill them.
  prepare();
  // SQLite's own interface reads the rows without a variant per cell; a statement it
  // cannot run that way, or that fails, runs again through Qt Sql, which reports it.
  if (LoadRowsFromSqlite(sql, binds)) return;
  // Throws away whatever the first attempt appended; without this its rows would appear twice.
  ClearRows();
  prepare();
  QSqlQuery q(Database());
  // The rows are copied once in order, so Qt need not cache the result for moving backwards.
  q.setForwardOnly(true);
  Exec(q, sql, binds);
  qint64 synthetic = 0;
  const bool hasRowId = !UpdateTable().isEmpty();
  while (q.next()) {
    FRowIds.push_back(hasRowId ? q.value(0).toLongLong() : ++synthetic);
    for (int c = 0; c < nCols; ++c) StoreCell(c, q.value(c + 1));
  }
}

void TDBDataSet::InternalOpen() {
  // Subclasses settle FColumnDefs before coming here. The rows are read first, so a failing
  // statement raises before the cursor is marked open and fields are created.
  LoadRows();
  FCursorOpen = true;
  if (DefaultFields()) CreateFields();
  BindFields(true);
}

void TDBDataSet::InternalClose() {
  ClearRows();
  FEdit.clear();
  FEditSet.clear();
  FCursorOpen = false;
  ReleaseDatabase();
}

int TDBDataSet::RecordCount() { return Active() ? RowCount() : 0; }

int TDBDataSet::RecNo() {
  const TRecordBuffer b = ActiveBuffer();
  // Record numbers start at 1; 0 stands for no record or one being inserted.
  if (!b || State() == dsInsert) return 0;
  return reinterpret_cast<RecBuf*>(b)->Row + 1;
}

void TDBDataSet::SetRecNo(int Value) {
  CheckBrowseMode();
  // A number outside 1 to RowCount is ignored, leaving the position as it was.
  if (Value < 1 || Value > RowCount()) return;
  FCurrent = Value - 1;
  Resync();
  DataEvent(deDataSetChange);
}

// Moves FCurrent by the mode asked for and fills the buffer with a reference to that row; no
// values are copied. On grEOF, grBOF and grError FCurrent keeps its old value.
TGetResult TDBDataSet::GetRecord(TRecordBuffer Buffer, TGetMode GetMode, bool DoCheck) {
  const int n = RowCount();
  int row = FCurrent;
  switch (GetMode) {
    case gmNext:
      if (row + 1 >= n) return grEOF;
      ++row;
      break;
    case gmPrior:
      if (row - 1 < 0 || n == 0) return grBOF;
      // FCurrent may stand past the last row, so it is capped before stepping back. With 5 rows, a
      // position of 5 leads to row 4, and a position of 3 to row 2.
      row = std::min(row, n) - 1;
      break;
    case gmCurrent:
      if (row < 0 || row >= n) {
        if (DoCheck) DatabaseError(SNoRecords, this);
        return grError;
      }
      break;
  }
  FCurrent = row;
  auto* b = reinterpret_cast<RecBuf*>(Buffer);
  b->Row = row;
  b->RowId = FRowIds[size_t(row)];
  b->Flag = bfCurrent;
  return grOK;
}

// Finds a row by its id, or gives -1. The hash is built on the first search after it was
// invalidated, so loading and plain scrolling do not pay for it; the const_cast is for filling
// this cache.
int TDBDataSet::FindRow(qint64 RowId) const {
  if (!FRowIndexValid) {
    auto* self = const_cast<TDBDataSet*>(this);
    self->FRowIndex.clear();
    self->FRowIndex.reserve(qsizetype(FRowIds.size()));
    for (size_t i = 0; i < FRowIds.size(); ++i) self->FRowIndex.insert(FRowIds[i], int(i));
    self->FRowIndexValid = true;
  }
  return FRowIndex.value(RowId, -1);
}

void TDBDataSet::InternalGotoBookmark(const void* Bookmark) {
  qint64 id = 0, hint = -1;
  // Bookmarks are raw bytes with no promise of alignment, so they are copied out and not read
  // through a cast pointer.
  std::memcpy(&id, Bookmark, sizeof id);
  std::memcpy(&hint, static_cast<const char*>(Bookmark) + sizeof id, sizeof hint);
  // The hinted row is taken if it still holds the id. After a delete further up, a bookmark of id
  // 12 at row 5 finds another id there and FindRow gives row 4.
  const int row = hint >= 0 && hint < RowCount() && FRowIds[size_t(hint)] == id ? int(hint) : FindRow(id);
  if (row < 0) DatabaseError(SBookmarkNotFound, this);
  FCurrent = row;
}

void TDBDataSet::InternalSetToRecord(TRecordBuffer Buffer) {
  auto* b = reinterpret_cast<RecBuf*>(Buffer);
  // Same test as for bookmarks: trust the row number only while its id agrees. Otherwise a buffer
  // flagged bfCurrent is looked up by id, the hint -1 skipping the quick test, and a buffer with
  // any other flag leaves FCurrent alone.
  if (b->Row >= 0 && b->Row < RowCount() && FRowIds[size_t(b->Row)] == b->RowId)
    FCurrent = b->Row;
  else if (b->Flag == bfCurrent) {
    const qint64 mark[2] = {b->RowId, -1};
    InternalGotoBookmark(mark);
  }
}

bool TDBDataSet::BookmarkValid(const TBookmark& Bookmark) {
  // A bookmark is exactly 16 bytes, id then row; another length is turned down before the bytes
  // are read. Unlike InternalGotoBookmark this neither raises nor moves.
  if (!Active() || Bookmark.size() != qsizetype(2 * sizeof(qint64))) return false;
  qint64 id = 0, hint = -1;
  std::memcpy(&id, Bookmark.constData(), sizeof id);
  std::memcpy(&hint, Bookmark.constData() + sizeof id, sizeof hint);
  if (hint >= 0 && hint < RowCount() && FRowIds[size_t(hint)] == id) return true;
  return FindRow(id) >= 0;
}

void TDBDataSet::GetBookmarkData(TRecordBuffer Buffer, void* Data) {
  const auto* b = reinterpret_cast<RecBuf*>(Buffer);
  // This order, row id first and then row, is what the other bookmark methods unpack; change them
  // together.
  const qint64 mark[2] = {b->RowId, b->Row};
  std::memcpy(Data, mark, sizeof mark);
}

void TDBDataSet::SetBookmarkData(TRecordBuffer Buffer, const void* Data) {
  auto* b = reinterpret_cast<RecBuf*>(Buffer);
  qint64 mark[2];
  std::memcpy(mark, Data, sizeof mark);
  b->RowId = mark[0];
  b->Row = qint32(mark[1]);
}

TBookmarkFlag TDBDataSet::GetBookmarkFlag(TRecordBuffer Buffer) {
  return TBookmarkFlag(reinterpret_cast<RecBuf*>(Buffer)->Flag);
}

void TDBDataSet::SetBookmarkFlag(TRecordBuffer Buffer, TBookmarkFlag Value) {
  reinterpret_cast<RecBuf*>(Buffer)->Flag = Value;
}

namespace {
// Writes one value in the field's buffer form; each getter is called only for its kind.
template <class FInt, class FNum, class FBlob, class FText>
void PutCell(TFieldType Type, int DataSize, void* Buffer, FInt Int, FNum Num, FBlob Blob, FText Text) {
  // The getters are lambdas because a column fills just one of its arrays: evaluating Int[r] for a
  // text column would index an empty one. Dates are tested before the other numbers, since
  // IsNumColumn holds for them too and they need converting to the native form.
  if (IsIntColumn(Type)) {
    const qint64 x = Int();
    if (DataSize == 8)
      *static_cast<qint64*>(Buffer) = x;
    else if (DataSize == 2)
      *static_cast<qint16*>(Buffer) = qint16(x != 0);
    else
      *static_cast<qint32*>(Buffer) = qint32(x);
  } else if (IsDateColumn(Type)) {
    *static_cast<double*>(Buffer) = DateTimeToNative(TDateTime(Num()));
  } else if (IsNumColumn(Type)) {
    *static_cast<double*>(Buffer) = Num();
  } else if (IsBlobColumn(Type)) {
    *static_cast<QByteArray*>(Buffer) = Blob();
  } else {
    *static_cast<QString*>(Buffer) = Text();
  }
}
}  // namespace

// Delivers one field of the active record, false meaning null or no such column. A null Buffer
// asks only whether there is a value.
bool TDBDataSet::GetFieldData(TField* Field, void* Buffer) {
  const TRecordBuffer ab = ActiveBuffer();
  if (!ab) return false;
  // Field numbers start at 1, so a field with number 0 has no column here and reads as null.
  const int c = Field->FieldNo() - 1;
  if (c < 0 || c >= int(FColumns.size())) return false;
  const Column& col = FColumns[size_t(c)];
  const int row = reinterpret_cast<RecBuf*>(ab)->Row;
  const bool editing = State() == dsEdit || State() == dsInsert;
  // While editing, a field that has been set comes from FEdit, an untouched one still from the
  // stored arrays. A new record has no stored row, so all its fields come from FEdit.
  if (editing && !FEdit.empty() && (FEditSet[size_t(c)] || row < 0)) {
    const QVariant& v = FEdit[size_t(c)];
    if (!v.isValid()) return false;
    if (Buffer)
      PutCell(
          col.Type, Field->DataSize(), Buffer, [&] { return v.toLongLong(); }, [&] { return v.toDouble(); },
          [&] { return v.toByteArray(); }, [&] { return v.toString(); });
    return true;
  }
  if (row < 0 || row >= RowCount() || col.Null[size_t(row)]) return false;
  const size_t r = size_t(row);
  if (Buffer)
    PutCell(
        col.Type, Field->DataSize(), Buffer, [&] { return col.Int[r]; }, [&] { return col.Num[r]; },
        [&] { return col.Blob[r]; }, [&] { return col.Text[r]; });
  return true;
}

// The reverse of PutCell: takes the value out of the field's buffer form and keeps it in FEdit
// until the post. The stored arrays are not touched, which is why a cancel needs only to drop the
// edit values. FEdit is empty outside an edit or insert, and that raises.
void TDBDataSet::SetFieldData(TField* Field, const void* Buffer) {
  const int c = Field->FieldNo() - 1;
  if (c < 0 || c >= int(FColumns.size()) || FEdit.empty()) DatabaseError(SNotEditing, this);
  const TFieldType t = FColumns[size_t(c)].Type;
  QVariant v;
  if (Buffer) {
    if (IsIntColumn(t)) {
      if (Field->DataSize() == 8)
        v = qlonglong(*static_cast<const qint64*>(Buffer));
      else if (Field->DataSize() == 2)
        v = qlonglong(*static_cast<const qint16*>(Buffer) != 0);
      else
        v = qlonglong(*static_cast<const qint32*>(Buffer));
    } else if (IsDateColumn(t)) {
      v = NativeToDateTime(*static_cast<const double*>(Buffer)).Value;
    } else if (IsNumColumn(t)) {
      v = *static_cast<const double*>(Buffer);
    } else if (IsBlobColumn(t)) {
      v = *static_cast<const QByteArray*>(Buffer);
    } else {
      v = *static_cast<const QString*>(Buffer);
    }
  }
  // With a null Buffer v is still invalid, which is how FEdit spells null. The mark in FEditSet
  // tells a field set to null from one not touched.
  FEdit[size_t(c)] = v;
  FEditSet[size_t(c)] = 1;
}

QVariant TDBDataSet::StoredValue(int Col, int Row) const {
  const Column& col = FColumns[size_t(Col)];
  if (Row < 0 || col.Null[size_t(Row)]) return QVariant();
  if (IsIntColumn(col.Type)) return qlonglong(col.Int[size_t(Row)]);
  if (IsNumColumn(col.Type)) return col.Num[size_t(Row)];
  if (IsBlobColumn(col.Type)) return col.Blob[size_t(Row)];
  return col.Text[size_t(Row)];
}

void TDBDataSet::InternalEdit() {
  const int row = reinterpret_cast<RecBuf*>(ActiveBuffer())->Row;
  FEdit.assign(FColumns.size(), QVariant());
  FEditSet.assign(FColumns.size(), 0);
  // Every column is filled, not just those to be changed, because WriteRowFromEdit later writes
  // the whole row back from FEdit.
  for (int c = 0; c < int(FColumns.size()); ++c) FEdit[size_t(c)] = StoredValue(c, row);
}

void TDBDataSet::InternalInsert() {
  FEdit.assign(FColumns.size(), QVariant());
  FEditSet.assign(FColumns.size(), 0);
}

void TDBDataSet::InternalCancel() {
  FEdit.clear();
  FEditSet.clear();
}

// Copies FEdit into an existing row of the arrays. The caller runs the SQL first and makes sure
// the row has a slot in each column.
void TDBDataSet::WriteRowFromEdit(int Row) {
  for (int c = 0; c < int(FColumns.size()); ++c) {
    Column& col = FColumns[size_t(c)];
    const QVariant& v = FEdit[size_t(c)];
    const bool null = !v.isValid();
    col.Null[size_t(Row)] = null;
    if (IsIntColumn(col.Type))
      col.Int[size_t(Row)] = null ? 0 : v.toLongLong();
    else if (IsNumColumn(col.Type))
      col.Num[size_t(Row)] = null ? 0 : v.toDouble();
    else if (IsBlobColumn(col.Type))
      col.Blob[size_t(Row)] = null ? QByteArray() : v.toByteArray();
    else
      col.Text[size_t(Row)] = null ? QString() : v.toString();
  }
}

namespace {
// The value as SQLite stores it for the column's type.
QVariant BindValue(const QVariant& V, TFieldType T) {
  // Null is sent as a null of string type, since the driver expects a typed variant. Day numbers
  // are turned into date text below, otherwise a date column would mix numbers with text.
  if (!V.isValid()) return QVariant(QMetaType::fromType<QString>());
  if (IsDateColumn(T)) return SqlDateTimeText(TDateTime(V.toDouble()), T);
  return V;
}
}  // namespace

// Writes the pending record to the table and then to the arrays. Exec raises on failure, so a
// refused value leaves the arrays as they were and FEdit still filled.
void TDBDataSet::InternalPost() {
  const QString table = UpdateTable();
  if (table.isEmpty()) DatabaseError(SDataSetReadOnly, this);
  QSqlQuery q(Database());
  const bool inserting = State() == dsInsert;
  QStringList names;
  QVariantList binds;
  for (int c = 0; c < int(FColumns.size()); ++c) {
    // An update names just the fields that were set, so setting one field of ten writes one
    // column.
    if (!inserting && !FEditSet[size_t(c)]) continue;
    // An insert leaves out nulls, which lets the table's own column defaults apply.
    if (inserting && !FEdit[size_t(c)].isValid()) continue;
    names << QuoteIdentifier(FColumnDefs[size_t(c)].Name);
    binds << BindValue(FEdit[size_t(c)], FColumns[size_t(c)].Type);
  }
  auto* ab = reinterpret_cast<RecBuf*>(ActiveBuffer());
  if (inserting) {
    QString sql;
    if (names.isEmpty()) {
      // SQL has no empty column list, so a record with nothing set needs this form.
      sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteIdentifier(table));
    } else {
      QStringList marks;
      for (int i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
      // Passing the three texts in one call replaces the places in a single pass; chained calls
      // would also replace a "%2" occurring in a column name.
      sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QuoteIdentifier(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    Exec(q, sql, binds);
    const qint64 id = q.lastInsertId().toLongLong();
    // The row joins the end of the rows read.
    FRowIds.push_back(id);
    // Each column grows by a null cell first, so that WriteRowFromEdit can treat the new row like
    // any other.
    for (Column& col : FColumns) {
      col.Null.push_back(1);
      if (IsIntColumn(col.Type))
        col.Int.push_back(0);
      else if (IsNumColumn(col.Type))
        col.Num.push_back(0);
      else if (IsBlobColumn(col.Type))
        col.Blob.emplace_back();
      else
        col.Text.emplace_back();
    }
    const int row = RowCount() - 1;
    WriteRowFromEdit(row);
    // Appending shifts no row, so a finished index needs one more entry and no rebuild.
    if (FRowIndexValid) FRowIndex.insert(id, row);
    FCurrent = row;
    // The buffer stops being an insert and now refers to the stored row; otherwise its Row would
    // stay -1.
    ab->Row = row;
    ab->RowId = id;
    ab->Flag = bfCurrent;
  } else {
    const int row = ab->Row;
    if (!names.isEmpty()) {
      QStringList sets;
      for (const QString& n : names) sets << n + QStringLiteral(" = ?");
      // The row id goes last to match the final place: two changed fields give SET "A" = ?, "B" =
      // ? WHERE rowid = ?, with three values bound.
      binds << qlonglong(FRowIds[size_t(row)]);
      Exec(q, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(QuoteIdentifier(table), sets.join(QStringLiteral(", "))),
           binds);
      WriteRowFromEdit(row);
    }
    FCurrent = row;
  }
  FEdit.clear();
  FEditSet.clear();
}

void TDBDataSet::InternalDelete() {
  const QString table = UpdateTable();
  if (table.isEmpty()) DatabaseError(SDataSetReadOnly, this);
  const int row = reinterpret_cast<RecBuf*>(ActiveBuffer())->Row;
  QSqlQuery q(Database());
  Exec(q, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuoteIdentifier(table)), {qlonglong(FRowIds[size_t(row)])});
  // The table row is gone by now. One entry is erased at the same index in the ids, the nulls and
  // the one value array each column uses, which keeps them aligned.
  FRowIds.erase(FRowIds.begin() + row);
  for (Column& col : FColumns) {
    col.Null.erase(col.Null.begin() + row);
    if (IsIntColumn(col.Type))
      col.Int.erase(col.Int.begin() + row);
    else if (IsNumColumn(col.Type))
      col.Num.erase(col.Num.begin() + row);
    else if (IsBlobColumn(col.Type))
      col.Blob.erase(col.Blob.begin() + row);
    else
      col.Text.erase(col.Text.begin() + row);
  }
  // The rows after the deleted one have moved up, so the index no longer agrees with them.
  FRowIndexValid = false;
  // The next record takes the deleted one's place. Deleting row 4 of 5 moves to row 3, and
  // deleting the only row gives -1.
  FCurrent = std::min(row, RowCount() - 1);
}

// Reads everything again and returns to the same record by id, which is noted before the rows are
// replaced. If that record is gone the old position is kept within bounds: from row 7 with 5 rows
// left, row 4.
void TDBDataSet::InternalRefresh() {
  const TRecordBuffer ab = ActiveBuffer();
  const qint64 id = ab ? reinterpret_cast<RecBuf*>(ab)->RowId : 0;
  const int oldRow = FCurrent;
  LoadRows();
  const int row = ab ? FindRow(id) : -1;
  FCurrent = row >= 0 ? row : std::min(oldRow, RowCount() - 1);
}

// ---- TTable -----------------------------------------------------------------------

class TTable::TMasterLink : public TDataLink {
 public:
  explicit TMasterLink(TTable* T) : FTable(T) {}

 protected:
  void ActiveChanged() override { FTable->MasterChanged(); }
  void DataSetChanged() override { FTable->MasterChanged(); }
  void DataSetScrolled(int) override { FTable->MasterChanged(); }
  void RecordChanged(TField* Field) override {
    // A null field stands for a change to the whole record; a change to a single field of the
    // master does not read the detail again.
    if (!Field) FTable->MasterChanged();
  }

 private:
  TTable* FTable;
};

TTable::TTable(TComponent* AOwner) : TDBDataSet(AOwner), FMasterLink(std::make_unique<TMasterLink>(this)) {}

TTable::~TTable() {
  // Marks the table as being destroyed first, then unlinks the master, so a notice from the link
  // meets the csDestroying test in MasterChanged. Close runs here while the object is still a
  // TTable and its overrides apply.
  Destroying();
  FMasterLink->SetDataSource(nullptr);
  Close();
}

void TTable::CheckInactive() const {
  if (Active()) DatabaseError(SDataSetOpen, this);
}

void TTable::SetTableName(const QString& Value) {
  if (Value == FTableName) return;
  CheckInactive();
  FTableName = Value;
}

void TTable::SetReadOnly(bool Value) {
  if (Value == FReadOnly) return;
  CheckInactive();
  FReadOnly = Value;
}

void TTable::SetIndexFieldNames(const QString& Value) {
  if (Value == FIndexFieldNames) return;
  FIndexFieldNames = Value;
  // The order is part of the SELECT, so an open table must be read again; Refresh finds the
  // current record by id.
  if (Active()) Refresh();
}

TDataSource* TTable::MasterSource() const { return FMasterLink->DataSource(); }

void TTable::SetMasterSource(TDataSource* Value) {
  if (Value == MasterSource()) return;
  // A table that follows itself would refresh on each of its own moves. The test covers the direct
  // link.
  if (Value && Value->DataSet() == this) DatabaseError(SCircularDataLink, this);
  if (MasterSource()) MasterSource()->RemoveFreeNotification(this);
  FMasterLink->SetDataSource(Value);
  // Asks to be told when the source is destroyed, so that Notification can drop the link before
  // the pointer goes stale.
  if (Value) Value->FreeNotification(this);
  MasterChanged();
}

void TTable::SetMasterFields(const QString& Value) {
  if (Value == FMasterFields) return;
  FMasterFields = Value;
  MasterChanged();
}

void TTable::Notification(TComponent* AComponent, TOperation Operation) {
  TDBDataSet::Notification(AComponent, Operation);
  if (Operation == opRemove && FMasterLink && AComponent == FMasterLink->DataSource()) FMasterLink->SetDataSource(nullptr);
}

void TTable::MasterChanged() {
  if (!Active() || (ComponentState() & csDestroying) || FMasterFields.isEmpty()) return;
  // A detail record being edited or inserted is left alone, as a reload would pull the rows from
  // under it.
  if (State() != dsBrowse) return;
  Refresh();
  // The rows now belong to another master record, so the old position means nothing and the detail
  // starts at its top.
  First();
}

QString TTable::TableFile() const {
  // Resolved before anything else, so an unknown database name raises even when the table name is
  // an absolute path.
  const QString folder = Session()->DatabaseFolder(DatabaseName());
  if (QFileInfo(FTableName).isAbsolute()) return FTableName;
  if (FTableName.contains(QLatin1Char('/')))
    throw EDatabaseError(Format(QStringLiteral("Table does not exist: %s"), {FTableName}));
  const QDir dir(folder);
  const QString exact = dir.filePath(FTableName);
  if (QFileInfo::exists(exact)) return exact;
  // Lets a name differing in letter case find its file on a case-sensitive file system.
  for (const QString& f : dir.entryList(QDir::Files))
    if (f.compare(FTableName, Qt::CaseInsensitive) == 0) return dir.filePath(f);
  // With no such file the plain path is returned, which gives CreateTable its target and lets
  // Exists test it.
  return exact;
}

QString TTable::SqlTableName() const { return QFileInfo(FTableName).completeBaseName(); }

bool TTable::Exists() const {
  // An unknown database name or a refused table name raises in TableFile; here that counts as the
  // table not existing.
  try {
    const QString f = TableFile();
    return QFileInfo::exists(f) && IsSQLiteFile(f);
  } catch (const EDatabaseError&) {
    return false;
  }
}

void TTable::InternalInitFieldDefs() {
  const QString file = TableFile();
  // Checked before connecting, because SQLite would accept an absent file and treat it as an empty
  // database.
  if (!QFileInfo::exists(file) || !IsSQLiteFile(file))
    DatabaseError(Format(QStringLiteral("Table does not exist: %s"), {FTableName}), this);
  {
  QSqlQuery q(Database());
  // The table inside is the one named by the file's base name, or the file's only table.
  QString table;
  Exec(q, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"), {});
  QStringList tables;
  while (q.next()) tables << q.value(0).toString();
  for (const QString& t : tables)
    if (t.compare(SqlTableName(), Qt::CaseInsensitive) == 0) table = t;
  if (table.isEmpty() && tables.size() == 1) table = tables.first();
  if (table.isEmpty()) DatabaseError(Format(QStringLiteral("Table does not exist: %s"), {FTableName}), this);
  // In each row of table_info, column 1 is the name, column 2 the declared type and column 3 the
  // NOT NULL flag.
  Exec(q, QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdentifier(table)), {});
  FColumnDefs.clear();
  while (q.next()) {
    TFieldDef d;
    d.Name = q.value(1).toString();
    d.DataType = FieldTypeOfSql(q.value(2).toString(), &d.Size);
    d.Required = q.value(3).toInt() != 0;
    d.FieldNo = int(FColumnDefs.size()) + 1;
    FColumnDefs.push_back(d);
  }
  }
  for (const TFieldDef& d : FColumnDefs) FieldDefs()->Add(d.Name, d.DataType, d.Size, d.Required);
  // The query has ended with its block above, so the connection can be given back when the table
  // is not open. LoadRows takes one again through Database.
  if (!Active() && !IsCursorOpen()) ReleaseDatabase();
}

// Builds the statement LoadRows runs: rowid, then the columns in definition order. With master
// field OrderNo at 7 and index field Name on table Items it reads SELECT rowid, ... FROM "Items"
// WHERE "OrderNo" = ? ORDER BY "Name", rowid, with 7 bound.
QString TTable::SelectSQL(QVariantList& Binds) {
  QStringList cols{QStringLiteral("rowid")};
  for (const TFieldDef& d : FColumnDefs) cols << QuoteIdentifier(d.Name);
  QString sql = QStringLiteral("SELECT %1 FROM %2").arg(cols.join(QStringLiteral(", ")), QuoteIdentifier(SqlTableName()));
  if (!FMasterFields.isEmpty() && MasterSource() && MasterSource()->DataSet() && MasterSource()->DataSet()->Active()) {
    QStringList conds;
    TDataSet* master = MasterSource()->DataSet();
    for (const QString& name : FMasterFields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString n = name.trimmed();
      // One name serves both sides: the field is looked up in the master and compared with the
      // column of the same name here.
      TField* mf = master->FieldByName(n);
      if (mf->IsNull()) {
        // In SQL a comparison with null is not true for any row, so a null master value needs its
        // own test.
        conds << QuoteIdentifier(n) + QStringLiteral(" IS NULL");
      } else {
        conds << QuoteIdentifier(n) + QStringLiteral(" = ?");
        // Dates are stored as text, so the master's value is put into the same form before it is
        // compared.
        Binds << (mf->IsDateTime() ? QVariant(SqlDateTimeText(mf->AsDateTime(), mf->DataType())) : mf->Value());
      }
    }
    if (!conds.isEmpty()) sql += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
  } else if (!FMasterFields.isEmpty() && MasterSource()) {
    // A closed or absent master dataset gives an empty detail and not the whole table.
    sql += QStringLiteral(" WHERE 0");
  }
  QStringList order;
  for (const QString& name : FIndexFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    if (!FieldDefs()->Find(name.trimmed())) DatabaseError(Format(SFieldNotFound, {name.trimmed()}), this);
    order << QuoteIdentifier(name.trimmed());
  }
  // Rows with equal index values would otherwise come in no fixed order; the closing rowid keeps a
  // refresh from shuffling them.
  order << QStringLiteral("rowid");
  return sql + QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
}

void TTable::InternalOpen() {
  // InternalInitFieldDefs adds to the list, so opening twice would double the fields without this.
  FieldDefs()->Clear();
  InternalInitFieldDefs();
  TDBDataSet::InternalOpen();
}

// Creates the file and its one table from FieldDefs. Opening the connection is enough for SQLite
// to start a new file, so its existence must be tested before Database is called.
void TTable::CreateTable() {
  CheckInactive();
  const QString file = TableFile();
  if (QFileInfo::exists(file)) DatabaseError(Format(QStringLiteral("Table already exists: %s"), {FTableName}), this);
  if (FieldDefs()->Count() == 0) DatabaseError(QStringLiteral("Missing field definitions"), this);
  QStringList cols;
  for (int i = 0; i < FieldDefs()->Count(); ++i) {
    const TFieldDef& d = FieldDefs()->Items(i);
    cols << QuoteIdentifier(d.Name) + QLatin1Char(' ') + SqlTypeOfField(d.DataType, d.Size) +
                (d.Required ? QStringLiteral(" NOT NULL") : QString());
  }
  QSqlQuery q(Database());
  try {
    Exec(q, QStringLiteral("CREATE TABLE %1 (%2)").arg(QuoteIdentifier(SqlTableName()), cols.join(QStringLiteral(", "))), {});
  } catch (...) {
    // The statement and the connection must let go of the file before it is removed; a file left
    // behind would make the next attempt fail as already existing.
    q = QSqlQuery();
    ReleaseDatabase();
    QFile::remove(file);
    throw;
  }
  q = QSqlQuery();
  ReleaseDatabase();
}

void TTable::EmptyTable() {
  QSqlQuery q(Database());
  Exec(q, QStringLiteral("DELETE FROM %1").arg(QuoteIdentifier(SqlTableName())), {});
  q = QSqlQuery();
  // An open table reads itself again and keeps its connection; a closed one took the connection
  // just for this statement.
  if (Active())
    Refresh();
  else
    ReleaseDatabase();
}

void TTable::DeleteTable() {
  CheckInactive();
  // Gives up this table's own hold on the file, since some systems refuse to delete a file that is
  // open.
  ReleaseDatabase();
  const QString file = TableFile();
  if (!QFile::remove(file)) DatabaseError(Format(QStringLiteral("Cannot delete table %s"), {FTableName}), this);
}

// ---- TParams ----------------------------------------------------------------------

TParam& TParams::Items(int Index) {
  if (Index < 0 || Index >= Count()) throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Index}));
  return FItems[size_t(Index)];
}

TParam* TParams::FindParam(const QString& Name) {
  for (TParam& p : FItems)
    if (p.Name.compare(Name, Qt::CaseInsensitive) == 0) return &p;
  return nullptr;
}

TParam& TParams::ParamByName(const QString& Name) {
  TParam* p = FindParam(Name);
  if (!p) throw EDatabaseError(Format(QStringLiteral("Parameter '%s' not found"), {Name}));
  return *p;
}

// Rebuilds the list in the order of Names and carries over values by name, ignoring case, so
// editing the SQL keeps what was set. The items are replaced, so pointers from FindParam and
// ParamByName do not outlive this call.
void TParams::SetNames(const QStringList& Names) {
  std::vector<TParam> items;
  for (const QString& n : Names) {
    TParam p;
    p.Name = n;
    if (const TParam* old = FindParam(n)) p.Value = old->Value;
    items.push_back(p);
  }
  FItems = std::move(items);
}

// ---- TQuery -----------------------------------------------------------------------

namespace {
// Calls Visit for each piece of Sql outside quotes and comments, with the offset.
template <class F>
void ScanSql(const QString& Sql, F&& Visit) {
  const qsizetype n = Sql.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = Sql[i];
    // A quoted part is reported once, at its opening mark, and then skipped. A doubled quote needs
    // no special case: 'it''s' is read as two quoted parts side by side.
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
      const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
      Visit(i, true);
      ++i;
      while (i < n && Sql[i] != close) ++i;
      // Steps over the closing mark. An unclosed quote puts i past the end, which simply ends the
      // loop.
      ++i;
    } else if (c == QLatin1Char('-') && i + 1 < n && Sql[i + 1] == QLatin1Char('-')) {
      while (i < n && Sql[i] != QLatin1Char('\n')) ++i;
    } else if (c == QLatin1Char('/') && i + 1 < n && Sql[i + 1] == QLatin1Char('*')) {
      i += 2;
      while (i + 1 < n && !(Sql[i] == QLatin1Char('*') && Sql[i + 1] == QLatin1Char('/'))) ++i;
      i += 2;
    } else {
      Visit(i, false);
      ++i;
    }
  }
}

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }
}  // namespace

// Lists the parameters in order of first use, ignoring case: "a = :Id OR b = :id" gives just Id.
// BoundText finds places by the same rules, so the two must be changed together.
QStringList TQuery::ParamNames(const QString& Sql) {
  QStringList names;
  qsizetype skipTo = -1;
  ScanSql(Sql, [&](qsizetype i, bool quoted) {
    if (quoted || i < skipTo || Sql[i] != QLatin1Char(':')) return;
    // A colon after another colon or a word character does not start a parameter, so neither
    // "a::b" nor "x:y" yields one.
    if (i > 0 && (Sql[i - 1] == QLatin1Char(':') || IsWordChar(Sql[i - 1]))) return;
    qsizetype j = i + 1;
    while (j < Sql.size() && IsWordChar(Sql[j])) ++j;
    if (j == i + 1) return;
    const QString name = Sql.mid(i + 1, j - i - 1);
    bool seen = false;
    for (const QString& n : names) seen = seen || n.compare(name, Qt::CaseInsensitive) == 0;
    if (!seen) names << name;
    // ScanSql goes on character by character, so the rest of the name has to be passed over here.
    skipTo = j;
  });
  return names;
}

TQuery::TQuery(TComponent* AOwner) : TDBDataSet(AOwner), FSQL(new TStringList) {}

TQuery::~TQuery() {
  Destroying();
  // Closed here, while the overrides of TQuery still apply, and before the SQL list is deleted.
  Close();
  TQuery::ReleaseDatabase();
  delete FSQL;
}

// A query has a connection of its own, an empty in-memory database to attach tables to.
QSqlDatabase TQuery::Database() {
  if (FConnection.isEmpty()) {
    // The counter gives each query a connection name of its own, so attached files and locks are
    // not shared between queries.
    static int next = 0;
    FConnection = QStringLiteral("plotvane-query-%1").arg(++next);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnection);
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open()) {
      const QString msg = db.lastError().text();
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(FConnection);
      FConnection.clear();
      DatabaseError(msg, this);
    }
  }
  return QSqlDatabase::database(FConnection, false);
}

void TQuery::ReleaseDatabase() {
  if (FConnection.isEmpty()) return;
  {
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(FConnection);
  FConnection.clear();
}

void TQuery::DetachTables() {
  if (FConnection.isEmpty()) return;
  QSqlQuery q(Database());
  // Sequence 0 is the main database and 1 the temporary one, so the rest are the attached files.
  // The names are collected before detaching, since the same query object runs the DETACH
  // statements and would lose its result.
  q.exec(QStringLiteral("SELECT name FROM pragma_database_list WHERE seq > 1"));
  QStringList schemas;
  while (q.next()) schemas << q.value(0).toString();
  for (const QString& s : schemas) q.exec(QStringLiteral("DETACH DATABASE %1").arg(QuoteIdentifier(s)));
}

// Rewrites ":name" places as "?" with their values in order.
QString TQuery::BoundText(QVariantList& Binds) const {
  const QString sql = FSQL->Text();
  const_cast<TParams&>(FParams).SetNames(ParamNames(sql));
  QString out;
  qsizetype last = 0;
  qsizetype skipTo = -1;
  ScanSql(sql, [&](qsizetype i, bool quoted) {
    if (quoted || i < skipTo || sql[i] != QLatin1Char(':')) return;
    if (i > 0 && (sql[i - 1] == QLatin1Char(':') || IsWordChar(sql[i - 1]))) return;
    qsizetype j = i + 1;
    while (j < sql.size() && IsWordChar(sql[j])) ++j;
    if (j == i + 1) return;
    TParam* p = const_cast<TParams&>(FParams).FindParam(sql.mid(i + 1, j - i - 1));
    QVariant v = p ? p->Value : QVariant();
    if (v.metaType() == QMetaType::fromType<TDateTime>()) v = SqlDateTimeText(v.value<TDateTime>(), ftDateTime);
    // A parameter without a value is bound as null, so the count of values still matches the count
    // of places.
    Binds << (v.isValid() ? v : QVariant(QMetaType::fromType<QString>()));
    out += sql.mid(last, i - last) + QLatin1Char('?');
    last = j;
    skipTo = j;
  });
  return out + sql.mid(last);
}

// Attaches the files of the database folder whose base name occurs as a word in the SQL, each
// under that base name. A file orders.db is thus reached by FROM orders, because SQLite searches
// attached databases for a table. A column of the same name as a file attaches it too and counts
// towards the limit.
void TQuery::AttachTables(QSqlQuery& Q) {
  const QString sql = FSQL->Text();
  QSet<QString> words;
  qsizetype start = -1;
  // The added space ends a word standing at the very end of the SQL. Its index lies past the real
  // text, which is why c is not read from sql there.
  ScanSql(sql + QLatin1Char(' '), [&](qsizetype i, bool quoted) {
    const QChar c = i < sql.size() ? sql[i] : QLatin1Char(' ');
    if (!quoted && IsWordChar(c)) {
      if (start < 0) start = i;
    } else if (start >= 0) {
      words.insert(sql.mid(start, i - start).toUpper());
      start = -1;
    }
  });
  // Quoted identifiers name tables too.
  static const QRegularExpression quotedName(QStringLiteral("\"((?:[^\"]|\"\")+)\""));
  for (auto it = quotedName.globalMatch(sql); it.hasNext();)
    words.insert(it.next().captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\"")).toUpper());
  const QDir dir(Session()->DatabaseFolder(DatabaseName()));
  int attached = 0;
  for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase)) {
    const QString base = fi.completeBaseName();
    if (!words.contains(base.toUpper()) || !IsSQLiteFile(fi.filePath())) continue;
    // SQLite attaches at most ten files to one connection.
    if (++attached > 10) DatabaseError(QStringLiteral("Too many tables in one statement"), this);
    // The path is bound as a value, so quotes in it need no care; a schema name cannot be bound
    // and is quoted.
    Exec(Q, QStringLiteral("ATTACH DATABASE ? AS %1").arg(QuoteIdentifier(base)), {fi.absoluteFilePath()});
  }
}

QString TQuery::SelectSQL(QVariantList& Binds) {
  const QString body = BoundText(Binds);
  // The rowid column the base reads first is a placeholder: query rows have none.
  return QStringLiteral("SELECT NULL, * FROM (%1)").arg(body);
}

// Learns the columns by running the query for a single row. It attaches the files and detaches
// them again, so it leaves no attachments behind when called without opening.
void TQuery::InternalInitFieldDefs() {
  QSqlDatabase db = Database();
  QSqlQuery q(db);
  AttachTables(q);
  QVariantList binds;
  const QString body = BoundText(binds);
  QSqlQuery probe(db);
  Exec(probe, QStringLiteral("SELECT * FROM (%1) LIMIT 1").arg(body), binds);
  DefineColumns(probe);
  // Columns with no declared type take the type of their first value.
  if (probe.next()) {
    for (int i = 0; i < int(FColumnDefs.size()); ++i) {
      const QVariant v = probe.value(i);
      // Only columns still at the string default are refined, and a null first value tells
      // nothing, so such a column stays a string.
      if (FColumnDefs[size_t(i)].DataType != ftString || v.isNull()) continue;
      const int id = v.metaType().id();
      if (id == QMetaType::Double) FColumnDefs[size_t(i)].DataType = ftFloat;
      if (id == QMetaType::LongLong || id == QMetaType::Int) FColumnDefs[size_t(i)].DataType = ftLargeint;
    }
  }
  // Both statements must be finished before the files are detached, as SQLite refuses to detach a
  // database in use.
  probe = QSqlQuery();
  q = QSqlQuery();
  for (const TFieldDef& d : FColumnDefs) FieldDefs()->Add(d.Name, d.DataType, d.Size, d.Required);
  DetachTables();
}

void TQuery::InternalOpen() {
  if (FSQL->Text().trimmed().isEmpty()) DatabaseError(QStringLiteral("No SQL statement available"), this);
  FieldDefs()->Clear();
  InternalInitFieldDefs();
  {
    QSqlQuery q(Database());
    AttachTables(q);
  }
  // The files stay attached while the query is open, for Refresh; closing drops the connection.
  TDBDataSet::InternalOpen();
}

// Runs a statement that returns no rows and gives the number of rows it changed. The files are
// attached just for the call, while the connection itself is kept for the next one.
int TQuery::ExecSQL() {
  if (Active()) DatabaseError(SDataSetOpen, this);
  QSqlQuery q(Database());
  AttachTables(q);
  QVariantList binds;
  const QString body = BoundText(binds);
  Exec(q, body, binds);
  // Read before the query is reset, which clears the result; the reset in turn must come before
  // DetachTables.
  const int n = q.numRowsAffected();
  q = QSqlQuery();
  DetachTables();
  return n;
}
