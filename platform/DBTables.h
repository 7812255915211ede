// Tables and queries over SQLite through Qt Sql. A database is an alias or a folder: an
// alias names a folder (the session knows "DBDEMOS", the sample database), and every
// SQLite file in a folder is a table, named by its file name ("ORDERS.DB"), that holds
// the one SQL table named by the file's base name. Table and field names are always
// quoted as SQL identifiers and values always bound, never written into the SQL text.
//
// An open dataset holds its rows in columns of plain values (numbers as doubles or
// 64-bit integers, texts, dates as TDateTime), read in one pass; moving costs nothing
// and edits are written to the file at once (Post, Delete), each row kept by its rowid.
#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "DB.h"

// The database engine's session: aliases, table lists and the shared connections.
class TSession {
 public:
  // Alias names, sorted.
  void GetAliasNames(TStrings* List) const;
  bool IsAlias(const QString& Name) const;
  // The folder of an alias (the sample database is built on first use); empty when
  // unknown. AddAlias replaces an alias of that name.
  QString GetAliasPath(const QString& Alias) const;
  void AddAlias(const QString& Name, const QString& Folder);
  void DeleteAlias(const QString& Name);
  // The folder a DatabaseName stands for: an alias' folder, or the name itself when it is
  // an existing folder. Raises EDatabaseError when it is neither.
  QString DatabaseFolder(const QString& DatabaseName) const;
  // The SQLite files of the alias or folder matching Pattern ("*" for all), sorted, with or
  // without their extensions; SystemTables is kept for the callers' shape (SQLite files
  // hold no system tables of their own).
  void GetTableNames(const QString& DatabaseName, const QString& Pattern, bool Extensions, bool SystemTables,
                     TStrings* List) const;
  // The connection to one SQLite file, shared while anyone uses it.
  QSqlDatabase Connect(const QString& FilePath);
  void Disconnect(const QString& FilePath);
  // Closes every connection (the unit's finalization).
  void CloseAll();

 private:
  struct Conn {
    QString Name;
    int Refs = 0;
  };
  QHash<QString, QString> FAliases;  // upper-cased name -> folder
  QHash<QString, QString> FAliasNames;
  QHash<QString, Conn> FConnections;
  int FNextId = 0;
};

TSession* Session();

// "name" with inner quotes doubled: a user's table or field name as an SQL identifier.
QString QuoteIdentifier(const QString& Name);
// The field type a declared SQL column type stands for, and back.
TFieldType FieldTypeOfSql(const QString& DeclaredType, int* Size = nullptr);
QString SqlTypeOfField(TFieldType Type, int Size);
// Whether the file starts with the SQLite header.
bool IsSQLiteFile(const QString& FilePath);

// Rows read from an SQL statement, by column.
class TDBDataSet : public TDataSet {
  Q_OBJECT
  Q_PROPERTY(QString DatabaseName READ DatabaseName WRITE SetDatabaseName)

 public:
  explicit TDBDataSet(TComponent* AOwner);
  ~TDBDataSet() override;

  const QString& DatabaseName() const { return FDatabaseName; }
  void SetDatabaseName(const QString& Value);

  int RecordCount() override;
  int RecNo() override;
  void SetRecNo(int Value) override;
  bool BookmarkValid(const TBookmark& Bookmark) override;
  bool GetFieldData(TField* Field, void* Buffer) override;

 protected:
  // The file and statement to read, with the values bound to its "?" places in order.
  virtual QString DatabaseFile() = 0;
  virtual QString SelectSQL(QVariantList& Binds) = 0;
  // The table that edits are written to; empty for a read-only result.
  virtual QString UpdateTable() const { return QString(); }
  // Definitions of the result columns; the base takes them from the statement's record.
  virtual void DefineColumns(class QSqlQuery& Query);
  // The connection to DatabaseFile(), held until ReleaseDatabase.
  virtual QSqlDatabase Database();
  virtual void ReleaseDatabase();
  // Runs Sql with Binds on the connection; raises EDatabaseError with the driver's text.
  void Exec(class QSqlQuery& Query, const QString& Sql, const QVariantList& Binds);

  int GetRecordSize() override;
  void InternalInitRecord(TRecordBuffer Buffer) override;
  TGetResult GetRecord(TRecordBuffer Buffer, TGetMode GetMode, bool DoCheck) override;
  void InternalOpen() override;
  void InternalClose() override;
  bool IsCursorOpen() const override { return FCursorOpen; }
  void InternalFirst() override { FCurrent = -1; }
  void InternalLast() override { FCurrent = RowCount(); }
  void InternalEdit() override;
  void InternalInsert() override;
  void InternalPost() override;
  void InternalCancel() override;
  void InternalDelete() override;
  void InternalRefresh() override;
  void InternalGotoBookmark(const void* Bookmark) override;
  void InternalSetToRecord(TRecordBuffer Buffer) override;
  void GetBookmarkData(TRecordBuffer Buffer, void* Data) override;
  void SetBookmarkData(TRecordBuffer Buffer, const void* Data) override;
  TBookmarkFlag GetBookmarkFlag(TRecordBuffer Buffer) override;
  void SetBookmarkFlag(TRecordBuffer Buffer, TBookmarkFlag Value) override;
  void SetFieldData(TField* Field, const void* Buffer) override;

  // Field definitions of the result columns: for the derived classes' InternalInitFieldDefs.
  std::vector<TFieldDef> FColumnDefs;

 private:
  struct Column {
    TFieldType Type = ftUnknown;
    std::vector<double> Num;     // floats, currencies, dates (TDateTime)
    std::vector<qint64> Int;     // integers and booleans
    std::vector<QString> Text;   // texts
    std::vector<QByteArray> Blob;
    std::vector<uint8_t> Null;
  };
  int RowCount() const { return int(FRowIds.size()); }
  void LoadRows();
  // LoadRows through SQLite's own interface; false when the connection is not SQLite's
  // or the statement cannot be run or read that way.
  bool LoadRowsFromSqlite(const QString& Sql, const QVariantList& Binds);
  // Appends V, as Qt Sql gives a cell, to column Col.
  void StoreCell(int Col, const QVariant& V);
  void ClearRows();
  int FindRow(qint64 RowId) const;
  // The value of a column in the active record, edited or stored, as the SQL value bound.
  QVariant StoredValue(int Col, int Row) const;
  void WriteRowFromEdit(int Row);

  QString FDatabaseName;
  QString FConnectedFile;
  QSqlDatabase FDb;
  std::vector<Column> FColumns;
  std::vector<qint64> FRowIds;
  QHash<qint64, int> FRowIndex;  // rowid -> row, built on first bookmark search
  bool FRowIndexValid = false;
  std::vector<QVariant> FEdit;   // the record being edited or inserted
  std::vector<uint8_t> FEditSet;
  int FCurrent = -1;
  bool FCursorOpen = false;
};

// One table file of an alias or folder.
class TTable : public TDBDataSet {
  Q_OBJECT
  Q_PROPERTY(QString TableName READ TableName WRITE SetTableName)
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
  Q_CLASSINFO("default:ReadOnly", "false")
  Q_PROPERTY(QString IndexFieldNames READ IndexFieldNames WRITE SetIndexFieldNames)
  Q_PROPERTY(TDataSource* MasterSource READ MasterSource WRITE SetMasterSource)
  Q_PROPERTY(QString MasterFields READ MasterFields WRITE SetMasterFields)

 public:
  Q_INVOKABLE explicit TTable(TComponent* AOwner);
  ~TTable() override;

  const QString& TableName() const { return FTableName; }
  void SetTableName(const QString& Value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);
  bool CanModify() const override { return !FReadOnly; }
  // Fields, separated by ";", that order the records (the file's order when empty).
  const QString& IndexFieldNames() const { return FIndexFieldNames; }
  void SetIndexFieldNames(const QString& Value);
  // Detail tables: only the records whose MasterFields (";"-separated, matched in order
  // with the master's fields of the same names) equal the master's current record, read
  // again whenever the master moves.
  TDataSource* MasterSource() const;
  void SetMasterSource(TDataSource* Value);
  const QString& MasterFields() const { return FMasterFields; }
  void SetMasterFields(const QString& Value);

  // The table's file (the existing file matching TableName in any letter case, else the
  // name as given in the database folder).
  QString TableFile() const;
  // The SQL table inside the file: its base name.
  QString SqlTableName() const;
  bool Exists() const;
  // Creates the file with a table of FieldDefs (raises when it exists).
  void CreateTable();
  void EmptyTable();
  void DeleteTable();

 protected:
  QString DatabaseFile() override { return TableFile(); }
  QString SelectSQL(QVariantList& Binds) override;
  QString UpdateTable() const override { return FReadOnly ? QString() : SqlTableName(); }
  void InternalInitFieldDefs() override;
  void InternalOpen() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  class TMasterLink;
  void MasterChanged();
  void CheckInactive() const;
  QString FTableName;
  QString FIndexFieldNames;
  QString FMasterFields;
  std::unique_ptr<TMasterLink> FMasterLink;
  bool FReadOnly = false;
};

// Named values bound to the ":name" places of a query.
class TParam {
 public:
  QString Name;
  QVariant Value;
  void SetAsFloat(double V) { Value = V; }
  void SetAsInteger(int V) { Value = V; }
  void SetAsString(const QString& V) { Value = V; }
  void SetAsDateTime(TDateTime V) { Value = QVariant::fromValue(V); }
  void Clear() { Value = QVariant(); }
};

class TParams {
 public:
  int Count() const { return int(FItems.size()); }
  TParam& Items(int Index);
  TParam* FindParam(const QString& Name);
  // Raises EDatabaseError "Parameter '%s' not found".
  TParam& ParamByName(const QString& Name);
  void Clear() { FItems.clear(); }
  // Keeps the values of the names that stay.
  void SetNames(const QStringList& Names);

 private:
  std::vector<TParam> FItems;
};

// A statement run on an alias or folder: every table file of the folder that the statement
// names is attached under its base name, so "SELECT ... FROM ORDERS" reads ORDERS.DB.
// Its records are read-only.
class TQuery : public TDBDataSet {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit TQuery(TComponent* AOwner);
  ~TQuery() override;

  TStrings* SQL() const { return FSQL; }
  TParams* Params() { return &FParams; }
  TParam& ParamByName(const QString& Name) { return FParams.ParamByName(Name); }
  bool CanModify() const override { return false; }
  // Runs a statement that returns no rows; answers the rows it changed.
  int ExecSQL();
  // The ":name" parameters of a statement, in order of first use (quoted text skipped).
  static QStringList ParamNames(const QString& Sql);

 protected:
  QString DatabaseFile() override { return QString(); }
  QSqlDatabase Database() override;
  void ReleaseDatabase() override;
  QString SelectSQL(QVariantList& Binds) override;
  void InternalInitFieldDefs() override;
  void InternalOpen() override;

 private:
  void AttachTables(class QSqlQuery& Q);
  void DetachTables();
  QString BoundText(QVariantList& Binds) const;
  TStringList* FSQL;
  TParams FParams;
  QString FConnection;
};

// The sample database's folder, built from the shipped data files into the user's data
// folder when missing (or when the shipped data changed).
QString SampleDatabaseFolder();
// Builds the sample tables into Folder from the data files; answers the table files.
QStringList BuildSampleDatabase(const QString& Folder);

void InitializeDBTables();
void FinalizeDBTables();
