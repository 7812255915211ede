// The series dataset: the record buffers, the cursor over the series' points and the
// write-back of edits, inserts and deletes.
#include "JovData.h"

#include <QScopeGuard>
#include <algorithm>
#include <cstring>

#include "Forms.h"

namespace {

const QString MsgNoSeriesForDataSet = QStringLiteral("Cannot open SeriesDataSet. No Series assigned.");

// The record's fields, by field number.
enum { fnColor = 1, fnX = 2, fnY = 3, fnLabel = 4, fnFirstExtra = 5 };

// Fields are copied with memcpy because a record offset need not be aligned for T, and reading
// through a cast pointer would then be undefined.
template <class T>
T ReadAt(const char* Buffer, int Offset) {
  T v;
  std::memcpy(&v, Buffer + Offset, sizeof v);
  return v;
}

template <class T>
void WriteAt(char* Buffer, int Offset, T Value) {
  std::memcpy(Buffer + Offset, &Value, sizeof Value);
}

QString ListFieldName(TChartValueList* List, int Index) {
  if (!List->Name().isEmpty()) return List->Name();
  if (Index == 0) return QStringLiteral("X");
  if (Index == 1) return QStringLiteral("Y");
  return QStringLiteral("Value") + QString::number(Index);
}

// The value list a field number stands for; -1 for the colour and the label.
int ListOfField(int FieldNo) {
  if (FieldNo == fnX) return 0;
  if (FieldNo == fnY) return 1;
  // The label, field 4, sits between Y and the extra lists, hence the shift by 3: field 5 is list
  // 2.
  if (FieldNo >= fnFirstExtra) return FieldNo - 3;
  return -1;
}

}  // namespace

TSeriesDataSet::TSeriesDataSet(TComponent* AOwner) : TDataSet(AOwner) {}

// The dataset closes while its series is still set, then leaves the chart's listeners and the
// series' notifications, so neither calls back into a destroyed object.
TSeriesDataSet::~TSeriesDataSet() {
  Destroying();
  Close();
  ListenTo(nullptr);
  if (FSeries) FSeries->RemoveFreeNotification(this);
}

// The early return keeps the dataset from being added twice to one chart's listeners; null just
// stops listening.
void TSeriesDataSet::ListenTo(TCustomAxisPanel* Chart) {
  if (FChart == Chart) return;
  if (FChart) FChart->UnregisterListener(this);
  FChart = Chart;
  if (FChart) FChart->Listeners()->AddListener(this);
}

// An open cursor describes the old series' value lists, so the dataset closes before the switch
// and reopens only if it was open and there is a new series.
void TSeriesDataSet::SetSeries(TChartSeries* Value) {
  if (FSeries == Value) return;
  const bool wasActive = Active();
  Close();
  if (FSeries) FSeries->RemoveFreeNotification(this);
  ListenTo(nullptr);
  FSeries = Value;
  if (FSeries) {
    FSeries->FreeNotification(this);
    ListenTo(FSeries->ParentChart());
  }
  if (wasActive && FSeries) Open();
}

void TSeriesDataSet::Notification(TComponent* AComponent, TOperation Operation) {
  TDataSet::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent && AComponent == FSeries) SetSeries(nullptr);
}

// Changes made through this dataset raise events too. FWriting masks them, or a post would close
// and reopen the dataset in the middle of its own write. Value changes from elsewhere reopen it,
// which rebuilds the fields and bookmarks.
void TSeriesDataSet::ProcessEvent(TJovEvent* Event) {
  if (!Active() || FWriting > 0) return;
  auto* e = dynamic_cast<TJovSeriesEvent*>(Event);
  if (!e) return;
  if (e->Event == sekRemoved && e->Series == FSeries) {
    // The series left the chart this dataset listens to.
    ListenTo(FSeries ? FSeries->ParentChart() : nullptr);
    return;
  }
  if (e->Event != sekValues) return;
  Close();
  Open();
}

// ---- Buffers ----

int TSeriesDataSet::GetRecordSize() { return FSeries ? FlagOffset() + 1 : 0; }

void TSeriesDataSet::InternalInitRecord(TRecordBuffer Buffer) {
  std::memset(Buffer, 0, size_t(GetRecordSize()));
}

double TSeriesDataSet::BufferValue(TRecordBuffer Buffer, int List) const {
  return ReadAt<double>(Buffer, ValueOffset(List));
}

void TSeriesDataSet::SetBufferValue(TRecordBuffer Buffer, int List, double Value) const {
  WriteAt(Buffer, ValueOffset(List), Value);
}

// The label is stored as a 16-bit length followed by two-byte characters without a terminator. The
// clamp keeps a bad length from reading beyond the label's space.
QString TSeriesDataSet::BufferLabel(TRecordBuffer Buffer) const {
  const int length = std::clamp<int>(ReadAt<qint16>(Buffer, LabelOffset()), 0, MaxLabelLength);
  QString text(length, Qt::Uninitialized);
  std::memcpy(text.data(), Buffer + LabelOffset() + 2, size_t(length) * 2);
  return text;
}

// A label longer than MaxLabelLength is cut to fit the record.
void TSeriesDataSet::SetBufferLabel(TRecordBuffer Buffer, const QString& Label) const {
  const QString text = Label.left(MaxLabelLength);
  WriteAt(Buffer, LabelOffset(), qint16(text.size()));
  std::memcpy(Buffer + LabelOffset() + 2, text.constData(), size_t(text.size()) * 2);
}

void TSeriesDataSet::FillBuffer(TRecordBuffer Buffer, int Index) {
  InternalInitRecord(Buffer);
  WriteAt(Buffer, 0, qint32(FSeries->GetValueColor(Index)));
  const TChartValueLists* lists = FSeries->ValuesList();
  for (int i = 0; i < FValueCount && i < lists->Count(); ++i) {
    TChartValueList* list = lists->ValueList(i);
    // An extra list may hold fewer values than the series has points; the missing ones read as 0.
    SetBufferValue(Buffer, i, Index < list->Count ? list->Value[size_t(Index)] : 0.0);
  }
  SetBufferLabel(Buffer, FSeries->GetLabel(Index));
  // Bookmarks count from 1, so 0 or a missing entry means there is none and is stored as -1, which
  // no lookup finds.
  const int bookmark = Index < int(FBookmarks.size()) && FBookmarks[size_t(Index)] != 0 ? FBookmarks[size_t(Index)] : -1;
  WriteAt(Buffer, BookmarkOffset(), qint32(bookmark));
  WriteAt(Buffer, FlagOffset(), quint8(bfCurrent));
}

// ---- Cursor ----

void TSeriesDataSet::InternalOpen() {
  if (!FSeries) throw Exception(MsgNoSeriesForDataSet);
  // The number of lists is fixed at opening; filling and writing back stop at the smaller of this
  // and the series' current count.
  FValueCount = FSeries->ValuesList()->Count();
  const int count = FSeries->Count();
  FBookmarks.resize(size_t(count));
  // Bookmarks are identities, not positions. Three points get 1, 2, 3; after the second is deleted
  // the list is 1, 3, and the next new point gets 4.
  for (int i = 0; i < count; ++i) FBookmarks[size_t(i)] = i + 1;
  FLastBookmark = count;
  // Before the first record, so the first gmNext moves to index 0.
  FCurrent = -1;
  SetBookmarkSize(4);
  FieldDefs()->Clear();
  InternalInitFieldDefs();
  FCursorOpen = true;
  if (DefaultFields()) CreateFields();
  BindFields(true);
  // The series may have moved to another chart since SetSeries, so the listener follows it here.
  ListenTo(FSeries->ParentChart());
}

void TSeriesDataSet::InternalClose() {
  FBookmarks.clear();
  FCursorOpen = false;
  FLastBookmark = 0;
  FCurrent = -1;
}

bool TSeriesDataSet::IsCursorOpen() const { return FSeries && FCursorOpen; }

// The order of these definitions gives the field numbers, so it must match the fn constants and
// ListOfField: colour, lists 0 and 1, label, then the remaining lists.
void TSeriesDataSet::InternalInitFieldDefs() {
  FieldDefs()->Clear();
  if (!FSeries) return;
  auto type = [](TChartValueList* List) { return List->DateTime() ? ftDateTime : ftFloat; };
  const TChartValueLists* lists = FSeries->ValuesList();
  FieldDefs()->Add(QStringLiteral("Color"), ftInteger);
  FieldDefs()->Add(ListFieldName(lists->ValueList(0), 0), type(lists->ValueList(0)));
  FieldDefs()->Add(ListFieldName(lists->ValueList(1), 1), type(lists->ValueList(1)));
  FieldDefs()->Add(QStringLiteral("Label"), ftString, MaxLabelLength);
  for (int i = 2; i < lists->Count(); ++i)
    FieldDefs()->Add(ListFieldName(lists->ValueList(i), i), type(lists->ValueList(i)));
}

// One past the last point, so that the next gmPrior lands on it: with 3 points FCurrent goes from
// 3 to 2.
void TSeriesDataSet::InternalLast() { FCurrent = FSeries ? FSeries->Count() : 0; }

// Moves FCurrent only when there is a record to move to, so a grEOF or grBOF leaves the position
// as it was. The buffer is filled only on grOK.
TGetResult TSeriesDataSet::GetRecord(TRecordBuffer Buffer, TGetMode GetMode, bool DoCheck) {
  if (!FSeries) {
    if (DoCheck) DatabaseError(SNoRecords, this);
    return grError;
  }
  const int count = FSeries->Count();
  // An empty series answers grEOF in every mode, gmPrior and gmCurrent included.
  if (count == 0) return grEOF;
  TGetResult result = grOK;
  switch (GetMode) {
    case gmCurrent:
      if (FCurrent < 0 || FCurrent >= count) result = grError;
      break;
    case gmNext:
      if (FCurrent < count - 1)
        ++FCurrent;
      else
        result = grEOF;
      break;
    case gmPrior:
      if (FCurrent > 0)
        --FCurrent;
      else
        result = grBOF;
      break;
  }
  if (result == grOK)
    FillBuffer(Buffer, FCurrent);
  else if (result == grError && DoCheck)
    DatabaseError(SNoRecords, this);
  return result;
}

int TSeriesDataSet::RecordCount() { return Active() && FSeries ? FSeries->Count() : 0; }

int TSeriesDataSet::RecNo() {
  if (!Active() || State() == dsInsert) return 0;
  UpdateCursorPos();
  // Before the first record of a series with points, the number is given as 1, not 0.
  if (FCurrent == -1 && RecordCount() > 0) return 1;
  return FCurrent + 1;
}

// Record numbers start at 1 and FCurrent at 0. A number out of range is ignored, and Resync then
// reads the buffers again around the new position.
void TSeriesDataSet::SetRecNo(int Value) {
  CheckBrowseMode();
  if (Value < 1 || Value > RecordCount()) return;
  FCurrent = Value - 1;
  Resync();
  DataEvent(deDataSetChange);
}

bool TSeriesDataSet::BookmarkValid(const TBookmark& Bookmark) {
  if (!Active() || Bookmark.size() != 4) return false;
  const int value = ReadAt<qint32>(Bookmark.constData(), 0);
  return std::find(FBookmarks.begin(), FBookmarks.end(), value) != FBookmarks.end();
}

// The position is looked up from the identity: with bookmarks 1, 3, 4, bookmark 3 sets FCurrent to
// 1. DatabaseError throws, so a missing bookmark leaves FCurrent unchanged.
void TSeriesDataSet::InternalGotoBookmark(const void* Bookmark) {
  const int value = ReadAt<qint32>(static_cast<const char*>(Bookmark), 0);
  const auto it = std::find(FBookmarks.begin(), FBookmarks.end(), value);
  if (it == FBookmarks.end()) DatabaseError(SBookmarkNotFound, this);
  FCurrent = int(it - FBookmarks.begin());
}

void TSeriesDataSet::InternalSetToRecord(TRecordBuffer Buffer) { InternalGotoBookmark(Buffer + BookmarkOffset()); }

void TSeriesDataSet::GetBookmarkData(TRecordBuffer Buffer, void* Data) {
  std::memcpy(Data, Buffer + BookmarkOffset(), 4);
}

void TSeriesDataSet::SetBookmarkData(TRecordBuffer Buffer, const void* Data) {
  std::memcpy(Buffer + BookmarkOffset(), Data, 4);
}

TBookmarkFlag TSeriesDataSet::GetBookmarkFlag(TRecordBuffer Buffer) {
  return TBookmarkFlag(ReadAt<quint8>(Buffer, FlagOffset()));
}

void TSeriesDataSet::SetBookmarkFlag(TRecordBuffer Buffer, TBookmarkFlag Value) {
  WriteAt(Buffer, FlagOffset(), quint8(Value));
}

void TSeriesDataSet::InternalHandleException() {
  if (std::exception_ptr e = std::current_exception()) Application()->HandleException(this, e);
}

// ---- Fields ----

bool TSeriesDataSet::GetFieldData(TField* Field, void* Buffer) {
  TRecordBuffer record = ActiveBuffer();
  // An empty series has no field data, except while a first record is being inserted and lives
  // just in the buffer.
  if (!FSeries || !record || (FSeries->Count() == 0 && State() != dsInsert)) return false;
  const int no = Field->FieldNo();
  if (no == fnColor) {
    if (Buffer) *static_cast<qint32*>(Buffer) = ReadAt<qint32>(record, 0);
    return true;
  }
  if (no == fnLabel) {
    const QString label = BufferLabel(record);
    if (Buffer) *static_cast<QString*>(Buffer) = label;
    return !label.isEmpty();  // an empty label reads as null
  }
  const int list = ListOfField(no);
  if (list < 0 || list >= FValueCount) return false;
  // A null Buffer asks whether the field has a value, without fetching it.
  if (Buffer) {
    const double v = BufferValue(record, list);
    *static_cast<double*>(Buffer) = FSeries->ValuesList()->ValueList(list)->DateTime() ? DateTimeToNative(TDateTime(v)) : v;
  }
  return true;
}

void TSeriesDataSet::SetFieldData(TField* Field, const void* Buffer) {
  TRecordBuffer record = ActiveBuffer();
  if (!FSeries || !record) return;
  const int no = Field->FieldNo();
  if (no == fnColor) {
    WriteAt(record, 0, Buffer ? *static_cast<const qint32*>(Buffer) : qint32(clDefault));
    return;
  }
  if (no == fnLabel) {
    SetBufferLabel(record, Buffer ? *static_cast<const QString*>(Buffer) : QString());
    return;
  }
  const int list = ListOfField(no);
  if (list < 0 || list >= FValueCount) return;
  // A null is stored as 0, so a numeric field set to null reads back as zero.
  double v = Buffer ? *static_cast<const double*>(Buffer) : 0.0;
  if (Buffer && FSeries->ValuesList()->ValueList(list)->DateTime())
    v = double(NativeToDateTime(std::round(v)));  // whole milliseconds
  SetBufferValue(record, list, v);
}

// ---- Writing back ----

int TSeriesDataSet::AddRecordToSeries(TRecordBuffer Buffer, int Bookmark) {
  TChartValueLists* lists = FSeries->ValuesList();
  // AddXYPoint takes X, Y, label and colour; the values of the further lists are handed over
  // through TempValue, so they must be set before the call.
  for (int i = 2; i < lists->Count() && i < FValueCount; ++i) lists->ValueList(i)->TempValue = BufferValue(Buffer, i);
  const int index = FSeries->AddXYPoint(BufferValue(Buffer, 0), BufferValue(Buffer, 1), BufferLabel(Buffer),
                                         TColor(ReadAt<qint32>(Buffer, 0)));
  // The point goes where the X order puts it: its bookmark goes to the same place, so
  // that the bookmarks after it still name their own points.
  if (index >= 0) FBookmarks.insert(FBookmarks.begin() + std::min<int>(index, int(FBookmarks.size())), Bookmark);
  return index;
}

// An edit writes the changed values into the current point; an insert adds a point. The guard
// lowers FWriting even when an error is thrown, or later chart events would stay ignored.
void TSeriesDataSet::InternalPost() {
  TRecordBuffer record = ActiveBuffer();
  if (!FSeries || !record) return;
  ++FWriting;
  auto done = qScopeGuard([this] { --FWriting; });
  if (State() == dsEdit) {
    if (FCurrent < 0 || FCurrent >= FSeries->Count()) DatabaseError(SNoRecords, this);
    const TColor color = TColor(ReadAt<qint32>(record, 0));
    // A colour left as read keeps the point on the series' own colour rule.
    if (color != FSeries->GetValueColor(FCurrent)) FSeries->SetValueColor(FCurrent, color);
    TChartValueLists* lists = FSeries->ValuesList();
    for (int i = 0; i < FValueCount && i < lists->Count(); ++i) {
      TChartValueList* list = lists->ValueList(i);
      // Unchanged values are not written again.
      if (list->Value[size_t(FCurrent)] != BufferValue(record, i)) list->SetValue(FCurrent, BufferValue(record, i));
    }
    FSeries->SetLabel(FCurrent, BufferLabel(record));
    FSeries->Repaint();
  } else if (State() == dsInsert) {
    const int index = AddRecordToSeries(record, ++FLastBookmark);
    // The dataset comes back to the new record where the series put it.
    if (index >= 0) FCurrent = index;
  }
}

void TSeriesDataSet::InternalAddRecord(TRecordBuffer Buffer, bool Append) {
  ++FWriting;
  auto done = qScopeGuard([this] { --FWriting; });
  ++FLastBookmark;
  // Appending moves the cursor to the end, but the series still decides where the point goes, and
  // FCurrent follows the index it returns.
  if (Append) InternalLast();
  const int index = AddRecordToSeries(Buffer, FLastBookmark);
  if (index >= 0) FCurrent = index;
}

void TSeriesDataSet::InternalDelete() {
  if (!FSeries || FCurrent < 0 || FCurrent >= FSeries->Count()) return;
  ++FWriting;
  auto done = qScopeGuard([this] { --FWriting; });
  FSeries->Delete(FCurrent);
  // The bookmark at the same position goes too, so the two lists stay in step.
  if (FCurrent < int(FBookmarks.size())) FBookmarks.erase(FBookmarks.begin() + FCurrent);
  // Deleting the last of 3 points leaves FCurrent at 2 with a count of 2, so it steps back to 1;
  // deleting the sole point gives -1, before the first record.
  if (FCurrent >= FSeries->Count()) FCurrent = FSeries->Count() - 1;
}

void InitializeJovData() { RegisterClass(&TSeriesDataSet::staticMetaObject); }

void FinalizeJovData() { UnRegisterClass(&TSeriesDataSet::staticMetaObject); }
