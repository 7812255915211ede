// The panel's listener list and the delivery of exported data: clipboard, file
// and stream.
#include <QClipboard>
#include <QGuiApplication>
#include <utility>

#include "JovProcs.h"

// Keeps listeners and lists linked both ways, FItems in the list and FJoined in the listener, so
// that whichever object is destroyed first takes itself out of the other. Export delivery is
// separate: the clipboard gets the text itself, while SaveToFile passes through SaveToStream.
IJovEventListener::~IJovEventListener() {
  // FJoined is emptied first because DropListener edits it: the loop walks its own copy.
  const QList<TJovEventListeners*> Joined = std::exchange(FJoined, {});
  for (TJovEventListeners* List : Joined) List->DropListener(this);
}

TJovEventListeners::~TJovEventListeners() { Clear(); }

void TJovEventListeners::Clear() {
  for (IJovEventListener* Listener : std::as_const(FItems)) Listener->FJoined.removeAll(this);
  FItems.clear();
}

int TJovEventListeners::AddListener(IJovEventListener* Listener) {
  const int Index = IndexOf(Listener);
  // A listener added twice keeps its first place and is called once per event.
  if (Index >= 0) return Index;
  FItems.append(Listener);
  if (Listener) Listener->FJoined.append(this);
  return Count() - 1;
}

IJovEventListener* TJovEventListeners::GetListener(int Index) const {
  if (Index < 0 || Index >= Count())
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
  return FItems[Index];
}

int TJovEventListeners::DropListener(IJovEventListener* Listener) {
  const int Index = IndexOf(Listener);
  if (Index >= 0) {
    FItems.removeAt(Index);
    Listener->FJoined.removeAll(this);
  }
  return Index;
}

void TJovExportData::CopyToClipboard() { QGuiApplication::clipboard()->setText(ExportText()); }

void TJovExportData::SaveToFile(const QString& FileName) {
  SaveFileSafely(FileName, [this](TStream* Stream) { SaveToStream(Stream); });
}

void TJovExportData::SaveToStream(TStream* Stream) {
  const QByteArray Bytes = ExportText().toUtf8();
  // Empty text writes nothing at all.
  if (!Bytes.isEmpty()) Stream->WriteBuffer(Bytes.constData(), Bytes.size());
}
