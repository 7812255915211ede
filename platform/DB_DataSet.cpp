// The dataset's public side over the provider protocol, and the data sources and links
// that hear its events.
#include <algorithm>
#include <cstring>
#include <exception>

#include "DB.h"

// ---- TDataSet ---------------------------------------------------------------------

TDataSet::TDataSet(TComponent* AOwner) : TComponent(AOwner), FFields(this), FAggFields(this), FFieldDefs(this) {}

TDataSet::~TDataSet() {
  // A subclass has closed already; what is left is the base's own state.
  FreeBuffers();
  // Sources and fields can outlive the dataset, so their back pointers are cleared here. A source
  // destroyed later then finds no dataset to unregister from.
  for (TDataSource* s : std::vector<TDataSource*>(FDataSources)) s->FDataSet = nullptr;
  FDataSources.clear();
  for (TField* f : std::vector<TField*>(FFields.begin(), FFields.end())) f->FDataSet = nullptr;
  for (TField* f : std::vector<TField*>(FAggFields.begin(), FAggFields.end())) f->FDataSet = nullptr;
  FFields.Clear();
  FAggFields.Clear();
}

void TDataSet::Loaded() {
  TComponent::Loaded();
  // While the component is loading, SetActive only notes the wish to open. The open happens here,
  // and the flag is cleared first so that it is used once.
  if (FStreamedActive) {
    FStreamedActive = false;
    SetActive(true);
  }
}

void TDataSet::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove) {
    // A field that is going away leaves both lists, or they would keep a dangling pointer. Fields
    // attached to another dataset are ignored.
    if (auto* f = qobject_cast<TField*>(AComponent); f && f->FDataSet == this) {
      FFields.Remove(f);
      FAggFields.Remove(f);
    }
  }
}

void TDataSet::CheckActive() const {
  if (!FActive) DatabaseError(SDataSetClosed, this);
}

void TDataSet::CheckBrowsing() const {
  CheckActive();
  if (FState != dsBrowse) DatabaseError(SNotEditing, this);
}

void TDataSet::AllocBuffers() {
  // Freeing first lets this be called repeatedly without leaking the earlier pair. FActiveBuffer
  // holds the current record, and FTempBuffer receives the next fetch.
  FreeBuffers();
  FActiveBuffer = AllocRecordBuffer();
  FTempBuffer = AllocRecordBuffer();
}

void TDataSet::FreeBuffers() {
  if (FActiveBuffer) FreeRecordBuffer(FActiveBuffer);
  if (FTempBuffer) FreeRecordBuffer(FTempBuffer);
  FActiveBuffer = FTempBuffer = nullptr;
}

TRecordBuffer TDataSet::AllocRecordBuffer() {
  // A negative record size counts as 0, and 16 bytes are added to whatever is left: 100 gives 116,
  // -1 gives 16. The buffer starts zeroed.
  const int size = std::max(GetRecordSize(), 0) + 16;
  auto* b = new char[size_t(size)];
  std::memset(b, 0, size_t(size));
  return b;
}

void TDataSet::FreeRecordBuffer(TRecordBuffer& Buffer) {
  delete[] Buffer;
  Buffer = nullptr;
}

// Called inside a handler: the exception goes on to the caller (a provider may show it
// instead). Outside one there is nothing to pass on.
void TDataSet::InternalHandleException() {
  if (std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
}

void TDataSet::InitFieldDefs() {
  // The definitions are read once and kept until CloseCursor or the next open clears the flag. If
  // reading them throws, the flag stays false and the next call tries again.
  if (FActive || FFieldDefsValid) return;
  FFieldDefs.Clear();
  InternalInitFieldDefs();
  FFieldDefsValid = true;
}

void TDataSet::CreateFields() {
  for (int i = 0; i < FFieldDefs.Count(); ++i) {
    const TFieldDef& d = FFieldDefs.Items(i);
    // The dataset becomes the owner, and that is how DestroyFields later tells these fields from
    // ones supplied from outside. FFieldNo is not set here; BindFields does that.
    auto* f = new TField(this);
    f->FFieldName = d.Name;
    f->FDataType = d.DataType;
    f->FSize = d.Size;
    f->FRequired = d.Required;
    f->FDataSet = this;
    FFields.Add(f);
  }
}

void TDataSet::DestroyFields() {
  const std::vector<TField*> own(FFields.begin(), FFields.end());
  // The list is emptied before anything is deleted, and FDataSet is cleared on each field, so
  // Notification has nothing to do for them. Fields with another owner are put back and survive
  // the close.
  FFields.Clear();
  for (TField* f : own) {
    if (f->Owner() == this) {
      f->FDataSet = nullptr;
      delete f;
    } else {
      FFields.Add(f);
    }
  }
}

void TDataSet::BindFields(bool Binding) {
  for (TField* f : FFields) {
    // Unbinding is just this reset to 0. When binding, each field is looked up by name, and a name
    // without a definition raises an error, leaving the fields after it at 0.
    f->FFieldNo = 0;
    if (!Binding) continue;
    const TFieldDef* d = FFieldDefs.Find(f->FieldName());
    if (!d) DatabaseError(Format(SFieldNotFound, {f->FieldName()}), this);
    // A field that already declares a type keeps it; one of unknown type takes over the type of
    // the definition.
    if (f->DataType() == ftUnknown) f->FDataType = d->DataType;
    f->FFieldNo = d->FieldNo;
  }
}

TField* TDataSet::FieldByName(const QString& Name) const { return FFields.FieldByName(Name); }

void TDataSet::GetFieldNames(TStrings* List) {
  List->Clear();
  if (FFields.Count() > 0) {
    for (TField* f : FFields) List->Add(f->FieldName());
  } else {
    // With no fields yet, the names come from the definitions, so they can be listed without
    // opening the dataset.
    FieldDefs()->Update();
    for (int i = 0; i < FFieldDefs.Count(); ++i) List->Add(FFieldDefs.Items(i).Name);
  }
}

void TDataSet::SetActive(bool Value) {
  if (ComponentState() & csLoading) {
    FStreamedActive = Value;
    return;
  }
  if (Value == FActive) return;
  if (Value) {
    Fire(BeforeOpen, this);
    // Has to be noted before InternalOpen, which may fill the list. CloseCursor destroys the
    // fields only if there were none at this point.
    FDefaultFields = FFields.Count() == 0;
    try {
      FFieldDefsValid = false;
      InternalOpen();
      AllocBuffers();
      FActive = true;
      // InternalFirst places the cursor ahead of the first record, so gmNext lands on it. In an
      // empty table the fetch fails, and FBOF and FEOF are both true.
      InternalFirst();
      FHasRecord = Fetch(gmNext);
      FBOF = true;
      FEOF = !FHasRecord;
    } catch (...) {
      // FState is still dsInactive here, so no source has heard of the open and none has to be
      // told of the failure.
      FActive = false;
      CloseCursor();
      throw;
    }
    FFieldDefsValid = true;
    SetState(dsBrowse);
    Fire(AfterOpen, this);
    Fire(AfterScroll, this);
  } else {
    Fire(BeforeClose, this);
    // Closing throws a pending edit or insert away instead of posting it. A caller who wants to
    // keep it has to post first.
    if (FState == dsEdit || FState == dsInsert) InternalCancel();
    // The sources hear of the close while the cursor and buffers still exist, so controls can let
    // go before the data disappears.
    SetState(dsInactive);
    FActive = false;
    CloseCursor();
    Fire(AfterClose, this);
  }
}

void TDataSet::CloseCursor() {
  // Also runs after a failed open, where the cursor may not have come into being.
  if (IsCursorOpen()) InternalClose();
  FreeBuffers();
  FHasRecord = false;
  FEOF = FBOF = true;
  FModified = false;
  FInsertReturn.clear();
  BindFields(false);
  if (FDefaultFields) DestroyFields();
  FFieldDefsValid = false;
}

void TDataSet::SetState(TDataSetState Value) {
  if (Value == FState) return;
  FState = Value;
  FModified = false;
  DataEvent(deUpdateState);
}

bool TDataSet::Fetch(TGetMode Mode) {
  // The record is read into the spare buffer and swapped in only on success, so a failed move
  // leaves the current record untouched.
  if (GetRecord(FTempBuffer, Mode, false) != grOK) return false;
  std::swap(FTempBuffer, FActiveBuffer);
  return true;
}

void TDataSet::Resync() {
  // Stays on the current record if it can be read, else takes the following one, else the one
  // before. After a delete of the last row, when the first two find nothing, the row above becomes
  // current.
  if (Fetch(gmCurrent) || Fetch(gmNext) || Fetch(gmPrior)) {
    FHasRecord = true;
    FBOF = FEOF = false;
  } else {
    FHasRecord = false;
    FBOF = FEOF = true;
  }
}

void TDataSet::UpdateCursorPos() {
  // The cursor can stand elsewhere than the record on show, so it is moved back before an edit,
  // insert, delete or refresh. Outside dsBrowse this does nothing.
  if (FHasRecord && FState == dsBrowse) InternalSetToRecord(FActiveBuffer);
}

void TDataSet::First() {
  CheckActive();
  CheckBrowseMode();
  Fire(BeforeScroll, this);
  InternalFirst();
  FHasRecord = Fetch(gmNext);
  FBOF = true;
  FEOF = !FHasRecord;
  DataEvent(deDataSetChange);
  Fire(AfterScroll, this);
}

void TDataSet::Last() {
  CheckActive();
  CheckBrowseMode();
  Fire(BeforeScroll, this);
  InternalLast();
  // Mirror image of First: InternalLast stands behind the last record, and gmPrior steps back onto
  // it.
  FHasRecord = Fetch(gmPrior);
  FEOF = true;
  FBOF = !FHasRecord;
  DataEvent(deDataSetChange);
  Fire(AfterScroll, this);
}

int TDataSet::MoveBy(int Distance) {
  CheckActive();
  CheckBrowseMode();
  if (Distance == 0 || !FHasRecord) {
    // With no record to leave, only the flag for the wanted direction is set, so a loop that runs
    // until the end flag still stops.
    if (Distance > 0) FEOF = true;
    if (Distance < 0) FBOF = true;
    return 0;
  }
  Fire(BeforeScroll, this);
  int moved = 0;
  if (Distance > 0) {
    FBOF = false;
    // The result counts the steps that succeeded, with a sign. On record 8 of 10, MoveBy(5)
    // fetches 9 and 10, fails once, sets FEOF and returns 2. On record 2, MoveBy(-3) returns -1
    // and sets FBOF.
    while (moved < Distance) {
      if (!Fetch(gmNext)) {
        FEOF = true;
        break;
      }
      ++moved;
    }
  } else {
    FEOF = false;
    while (moved > Distance) {
      if (!Fetch(gmPrior)) {
        FBOF = true;
        break;
      }
      --moved;
    }
  }
  // If no step succeeded the same record is still shown, so there is no scroll event, though
  // BeforeScroll has fired.
  if (moved != 0) {
    DataEvent(deDataSetScroll, moved);
    Fire(AfterScroll, this);
  }
  return moved;
}

int TDataSet::RecordCount() { return 0; }

int TDataSet::RecNo() { return 0; }

void TDataSet::SetRecNo(int Value) {
  CheckBrowseMode();
  if (Value < 1) return;
  // Record numbers start at 1, so 5 means the first record and four steps on. A number past the
  // end stops at the last record.
  First();
  MoveBy(Value - 1);
}

bool TDataSet::Locate(const QString& FieldName, const QVariant& Value, bool CaseInsensitive) {
  CheckActive();
  CheckBrowseMode();
  TField* f = FieldByName(FieldName);
  const TBookmark start = GetBookmark();
  const QString text = Value.toString();
  bool found = false;
  // The search below fetches record after record from the start. Without this the controls would
  // follow each step.
  DisableControls();
  try {
    InternalFirst();
    while (Fetch(gmNext)) {
      FHasRecord = true;
      const QVariant v = f->Value();
      // Text is compared if either side is text. Otherwise both sides are compared as doubles, so
      // an integer field holding 5 matches 5.0, and null matches only null.
      if (f->IsText() || Value.metaType().id() == QMetaType::QString) {
        found = CaseInsensitive ? AnsiSameText(f->AsString(), text) : f->AsString() == text;
      } else if (v.isValid() && Value.isValid()) {
        found = f->AsFloat() == Value.toDouble();
      } else {
        found = !v.isValid() && !Value.isValid();
      }
      if (found) break;
    }
    // A search without a hit goes back to where it began. Resync then reads the record there, or
    // the one that was found, into the active buffer.
    if (!found && !start.isEmpty()) InternalGotoBookmark(start.constData());
    Resync();
  } catch (...) {
    EnableControls();
    throw;
  }
  EnableControls();
  if (found) {
    DataEvent(deDataSetChange);
    Fire(AfterScroll, this);
  }
  return found;
}

bool TDataSet::BookmarkAvailable() const {
  // A record being edited or inserted has no bookmark, because the state must be dsBrowse. The
  // const_cast is there because GetBookmarkFlag is not const.
  return FActive && FHasRecord && FState == dsBrowse && FBookmarkSize > 0 &&
         const_cast<TDataSet*>(this)->GetBookmarkFlag(FActiveBuffer) == bfCurrent;
}

TBookmark TDataSet::GetBookmark() {
  // An empty bookmark stands for "no place": GotoBookmark ignores it and BookmarkValid rejects it.
  if (!BookmarkAvailable()) return {};
  TBookmark b(FBookmarkSize, '\0');
  GetBookmarkData(FActiveBuffer, b.data());
  return b;
}

// Tests the bookmark's form, not whether its record still exists. GotoBookmark finds that out and
// raises SBookmarkNotFound.
bool TDataSet::BookmarkValid(const TBookmark& Bookmark) { return FActive && !Bookmark.isEmpty(); }

void TDataSet::GotoBookmark(const TBookmark& Bookmark) {
  if (Bookmark.isEmpty()) return;
  CheckActive();
  CheckBrowseMode();
  Fire(BeforeScroll, this);
  InternalGotoBookmark(Bookmark.constData());
  if (!Fetch(gmCurrent)) DatabaseError(SBookmarkNotFound, this);
  FHasRecord = true;
  FBOF = FEOF = false;
  DataEvent(deDataSetChange);
  Fire(AfterScroll, this);
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  DataEvent(deCheckBrowseMode);
  if (FState == dsEdit || FState == dsInsert) {
    // Controls hand over their pending text first, since that can set FModified, which decides
    // between Post and Cancel. If Post throws, the exception also stops the move or close-up work
    // the caller had planned.
    UpdateRecord();
    if (FModified)
      Post();
    else
      Cancel();
  }
}

void TDataSet::UpdateRecord() {
  if (FState != dsEdit && FState != dsInsert) DatabaseError(SNotEditing, this);
  DataEvent(deUpdateRecord);
}

void TDataSet::Edit() {
  CheckActive();
  if (FState == dsEdit || FState == dsInsert) return;
  // There is nothing to edit in an empty dataset, so the call starts a new record instead.
  if (!FHasRecord) {
    Insert();
    return;
  }
  if (!CanModify()) DatabaseError(SDataSetReadOnly, this);
  Fire(BeforeEdit, this);
  UpdateCursorPos();
  InternalEdit();
  SetState(dsEdit);
  DataEvent(deRecordChange);
  Fire(AfterEdit, this);
}

void TDataSet::Insert() { BeginInsert(false); }

void TDataSet::Append() { BeginInsert(true); }

// A new record before the current one, or (Append) after the last.
void TDataSet::BeginInsert(bool AtEnd) {
  CheckActive();
  CheckBrowseMode();
  if (!CanModify()) DatabaseError(SDataSetReadOnly, this);
  Fire(BeforeInsert, this);
  Fire(BeforeScroll, this);
  // Taken before the cursor moves, so that Cancel can find the way back. FHadRecord is kept as
  // well, because an empty bookmark does not tell whether there was a record.
  FInsertReturn = GetBookmark();
  FHadRecord = FHasRecord;
  if (AtEnd)
    InternalLast();
  else
    UpdateCursorPos();
  InternalInsert();
  InternalInitRecord(FActiveBuffer);
  SetBookmarkFlag(FActiveBuffer, AtEnd ? bfEOF : bfInserted);
  FHasRecord = true;
  FBOF = false;
  FEOF = AtEnd;
  SetState(dsInsert);
  Fire(OnNewRecord, this);
  // Values set by an OnNewRecord handler are defaults, not user input. With the flag cleared,
  // CheckBrowseMode cancels a new record nobody touched instead of posting it.
  FModified = false;
  DataEvent(deDataSetChange);
  Fire(AfterInsert, this);
  Fire(AfterScroll, this);
}

void TDataSet::Post() {
  CheckActive();
  if (FState != dsEdit && FState != dsInsert) return;
  DataEvent(deCheckBrowseMode);
  Fire(BeforePost, this);
  UpdateRecord();
  // Read-only fields are exempt from the check. An error here leaves the dataset in its edit or
  // insert state, so the value can be filled in and posted again.
  for (TField* f : FFields)
    if (f->Required() && !f->ReadOnly() && f->IsNull()) DatabaseError(Format(SFieldRequired, {f->DisplayLabel()}), this);
  InternalPost();
  // The record is whole again before anyone hears that the dataset browses.
  FInsertReturn.clear();
  // Set directly, because SetState would send deUpdateState at once, before Resync has the posted
  // record back in the buffer.
  FState = dsBrowse;
  FModified = false;
  Resync();
  DataEvent(deUpdateState);
  DataEvent(deDataSetChange);
  Fire(AfterPost, this);
}

void TDataSet::Cancel() {
  CheckActive();
  if (FState != dsEdit && FState != dsInsert) return;
  const bool inserting = FState == dsInsert;
  DataEvent(deCheckBrowseMode);
  Fire(BeforeCancel, this);
  InternalCancel();
  FState = dsBrowse;
  FModified = false;
  if (inserting) {
    // An abandoned insert returns to the record that was current before it. If there was none, the
    // branch below marks the dataset empty without trying a fetch.
    if (FHadRecord && !FInsertReturn.isEmpty()) InternalGotoBookmark(FInsertReturn.constData());
    FInsertReturn.clear();
    if (FHadRecord)
      Resync();
    else {
      FHasRecord = false;
      FBOF = FEOF = true;
    }
  } else {
    Resync();
  }
  DataEvent(deUpdateState);
  DataEvent(deDataSetChange);
  Fire(AfterCancel, this);
}

void TDataSet::Delete() {
  CheckActive();
  // A record not yet posted exists only in the buffer, so deleting it means cancelling the insert.
  if (FState == dsInsert) {
    Cancel();
    return;
  }
  if (!FHasRecord) DatabaseError(SDataSetEmpty, this);
  if (!CanModify()) DatabaseError(SDataSetReadOnly, this);
  DataEvent(deCheckBrowseMode);
  Fire(BeforeDelete, this);
  Fire(BeforeScroll, this);
  if (FState == dsEdit) {
    InternalCancel();
    // UpdateCursorPos acts only in dsBrowse, so the state has to change before the cursor is moved
    // to the record to delete.
    FState = dsBrowse;
  }
  UpdateCursorPos();
  InternalDelete();
  FState = dsBrowse;
  FModified = false;
  Resync();
  DataEvent(deUpdateState);
  DataEvent(deDataSetChange);
  DataEvent(deRecordDeleted);
  Fire(AfterDelete, this);
  Fire(AfterScroll, this);
}

void TDataSet::AppendRecord(const QVariantList& Values) {
  Append();
  try {
    // Surplus values are ignored, and an invalid QVariant skips its field. The list 1, QVariant(),
    // "x" sets fields 0 and 2 and leaves field 1 at its default.
    for (int i = 0; i < Values.size() && i < FFields.Count(); ++i)
      if (Values[i].isValid()) FFields[i]->SetValue(Values[i]);
    Post();
  } catch (...) {
    // Drops the half-filled record before the error goes on. If the dataset is already browsing
    // again, Cancel returns without effect.
    Cancel();
    throw;
  }
}

void TDataSet::Refresh() {
  CheckActive();
  CheckBrowseMode();
  UpdateCursorPos();
  Fire(BeforeRefresh, this);
  InternalRefresh();
  Resync();
  DataEvent(deDataSetChange);
  Fire(AfterRefresh, this);
}

void TDataSet::DisableControls() {
  // Calls nest, and only the outermost one records the state and clears the flags; inner ones just
  // raise the count.
  if (FDisableCount == 0) {
    FDisableState = FState;
    FEnableChange = false;
    FEnableDelete = false;
  }
  ++FDisableCount;
}

void TDataSet::EnableControls() {
  if (FDisableCount == 0) return;
  // Only the call that brings the count to 0 reports. However many records were passed meanwhile,
  // one deDataSetChange goes out, and a state that changed and changed back is not reported.
  if (--FDisableCount > 0) return;
  if (FDisableState != FState) DataEvent(deUpdateState);
  if (FState != dsInactive && FEnableChange) DataEvent(deDataSetChange);
  if (FState != dsInactive && FEnableDelete) DataEvent(deRecordDeleted);
  FEnableChange = FEnableDelete = false;
}

void TDataSet::DataEvent(TDataEvent Event, qintptr Info) {
  // While controls are disabled, events are reduced to two flags. State changes need none, because
  // EnableControls compares the state with the one it started from.
  if (FDisableCount > 0) {
    if (Event == deRecordDeleted)
      FEnableDelete = true;
    else if (Event != deUpdateState && Event != deCheckBrowseMode && Event != deUpdateRecord)
      FEnableChange = true;
    // Controls still write their pending edits before a post.
    if (Event != deUpdateRecord) return;
  }
  // A handler may detach a source while it hears the event.
  const std::vector<TDataSource*> sources = FDataSources;
  // The copy may still name a source that a previous handler removed or destroyed, so each one is
  // looked up in the live list before it is called.
  for (TDataSource* s : sources)
    if (std::find(FDataSources.begin(), FDataSources.end(), s) != FDataSources.end()) s->DataEvent(Event, Info);
}

void TDataSet::AddDataSource(TDataSource* Source) {
  if (std::find(FDataSources.begin(), FDataSources.end(), Source) == FDataSources.end())
    FDataSources.push_back(Source);
}

void TDataSet::RemoveDataSource(TDataSource* Source) {
  FDataSources.erase(std::remove(FDataSources.begin(), FDataSources.end(), Source), FDataSources.end());
}

// ---- TDataSource ------------------------------------------------------------------

TDataSource::TDataSource(TComponent* AOwner) : TComponent(AOwner) {}

TDataSource::~TDataSource() {
  for (TDataLink* l : std::vector<TDataLink*>(FLinks)) {
    // With its source gone the link computes an inactive state, so UpdateState lets it react
    // through ActiveChanged before the source disappears.
    l->FDataSource = nullptr;
    l->UpdateState();
  }
  FLinks.clear();
  if (FDataSet) {
    FDataSet->RemoveDataSource(this);
    FDataSet->RemoveFreeNotification(this);
  }
}

void TDataSource::SetDataSet(TDataSet* Value) {
  if (Value == FDataSet) return;
  if (FDataSet) {
    FDataSet->RemoveDataSource(this);
    FDataSet->RemoveFreeNotification(this);
  }
  FDataSet = Value;
  if (FDataSet) {
    // Event list and free notification are set up as a pair and taken down as a pair above.
    // UpdateState follows last, so the links see the state of the new dataset.
    FDataSet->AddDataSource(this);
    FDataSet->FreeNotification(this);
  }
  UpdateState();
}

void TDataSource::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  UpdateState();
}

void TDataSource::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FDataSet) {
    FDataSet->RemoveDataSource(this);
    FDataSet = nullptr;
    UpdateState();
  }
}

void TDataSource::Edit() {
  if (FAutoEdit && FDataSet && FDataSet->State() == dsBrowse) FDataSet->Edit();
}

void TDataSource::UpdateState() {
  // A disabled source and one without a dataset both look closed to the links, whatever the
  // dataset is doing.
  const TDataSetState s = (FEnabled && FDataSet) ? FDataSet->State() : dsInactive;
  if (s == FState) return;
  const bool wasActive = FState != dsInactive;
  // Stored before the links are called, because they read the state back from this source.
  FState = s;
  for (TDataLink* l : std::vector<TDataLink*>(FLinks)) l->UpdateState();
  Q_UNUSED(wasActive)
  if (OnStateChange) OnStateChange(this);
}

void TDataSource::NotifyLinks(TDataEvent Event, qintptr Info) {
  const std::vector<TDataLink*> links = FLinks;
  for (TDataLink* l : links)
    if (std::find(FLinks.begin(), FLinks.end(), l) != FLinks.end()) l->DataEvent(Event, Info);
}

void TDataSource::DataEvent(TDataEvent Event, qintptr Info) {
  // Comes before the inactive test below, since an inactive source learns through this event that
  // its dataset has opened.
  if (Event == deUpdateState) {
    UpdateState();
    return;
  }
  if (FState == dsInactive) return;
  // The links hear an event before the source's own handlers do.
  NotifyLinks(Event, Info);
  switch (Event) {
    case deFieldChange:
    case deRecordChange:
      // Info is a field pointer for deFieldChange only. A null field tells the handler that the
      // whole record may have changed.
      if (OnDataChange) OnDataChange(this, Event == deFieldChange ? reinterpret_cast<TField*>(Info) : nullptr);
      break;
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
      if (OnDataChange) OnDataChange(this, nullptr);
      break;
    case deUpdateRecord:
      if (OnUpdateData) OnUpdateData(this);
      break;
    default:
      break;
  }
}

// ---- TDataLink --------------------------------------------------------------------

TDataLink::~TDataLink() { SetDataSource(nullptr); }

void TDataLink::SetDataSource(TDataSource* Value) {
  if (Value == FDataSource) return;
  if (FDataSource)
    FDataSource->FLinks.erase(std::remove(FDataSource->FLinks.begin(), FDataSource->FLinks.end(), this),
                              FDataSource->FLinks.end());
  // The link is out of the old source's list before it joins the new one, so it is listed with one
  // source at a time. The destructor uses the same path with null.
  FDataSource = Value;
  if (FDataSource) FDataSource->FLinks.push_back(this);
  UpdateState();
}

void TDataLink::SetReadOnly(bool Value) {
  if (Value == FReadOnly) return;
  FReadOnly = Value;
  UpdateState();
}

void TDataLink::UpdateState() {
  const bool active = FDataSource && FDataSource->State() != dsInactive;
  if (active != FActive) {
    // Stored before ActiveChanged is called, so an override that asks sees the new value. The same
    // holds for FEditing below.
    FActive = active;
    ActiveChanged();
  }
  const TDataSetState s = FDataSource ? FDataSource->State() : dsInactive;
  // A read-only link does not count as editing, even when its dataset is in dsEdit or dsInsert.
  const bool editing = !FReadOnly && (s == dsEdit || s == dsInsert);
  if (editing != FEditing) {
    FEditing = editing;
    EditingChanged();
  }
}

bool TDataLink::Edit() {
  if (!FReadOnly && FDataSource) FDataSource->Edit();
  // The answer is already up to date: the dataset's SetState sends deUpdateState to the source,
  // which calls UpdateState here, all before Edit returns. While controls are disabled that event
  // is held back.
  return FEditing;
}

void TDataLink::UpdateRecord() {
  // Writing the control's value into the field can send deFieldChange back here. The flag makes
  // DataEvent ignore it, so the control is not reloaded in the middle of its own update. It is
  // cleared on an exception too.
  FUpdating = true;
  try {
    UpdateData();
  } catch (...) {
    FUpdating = false;
    throw;
  }
  FUpdating = false;
}

void TDataLink::DataEvent(TDataEvent Event, qintptr Info) {
  // The meaning of Info depends on the event: a field pointer for deFieldChange and
  // deFocusControl, the signed number of records moved for deDataSetScroll.
  switch (Event) {
    case deFieldChange:
      if (!FUpdating) RecordChanged(reinterpret_cast<TField*>(Info));
      break;
    case deRecordChange:
      RecordChanged(nullptr);
      break;
    case deDataSetChange:
      DataSetChanged();
      break;
    case deDataSetScroll:
      DataSetScrolled(int(Info));
      break;
    case deLayoutChange:
      LayoutChanged();
      break;
    case deUpdateRecord:
      UpdateRecord();
      break;
    case deCheckBrowseMode:
      CheckBrowseMode();
      break;
    case deFocusControl:
      FocusControl(reinterpret_cast<TField*>(Info));
      break;
    default:
      break;
  }
}
