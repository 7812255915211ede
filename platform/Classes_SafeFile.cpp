#include <sys/stat.h>
#include <unistd.h>

#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "Classes.h"

// ---- Files written beside their target ----

namespace {

// A stream on a QSaveFile: written into a new file in the target's folder, which is
// renamed over the target on Commit and removed when the stream goes uncommitted.
// The bytes go to the file's descriptor through a buffer of our own: Qt's buffered
// writes take a write cut short (a full disk, a file size limit) for a whole one.
class TSafeFileStream : public TStream {
 public:
  explicit TSafeFileStream(const QString& FileName) : FFile(FileName) {
    if (!FFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail(FFile.errorString());
    FHandle = FFile.handle();
  }
  Int64 Read(void* Buffer, Int64 Count) override {
    Q_UNUSED(Buffer)
    Q_UNUSED(Count)
    return 0;
  }
  Int64 Write(const void* Buffer, Int64 Count) override {
    if (!FReason.isEmpty() || Count <= 0) return 0;
    if (FPending.size() + Count > Chunk && !Flush()) return 0;
    if (Count >= Chunk) return WriteThrough(static_cast<const char*>(Buffer), Count) ? Count : 0;
    FPending.append(static_cast<const char*>(Buffer), qsizetype(Count));
    return Count;
  }
  Int64 Seek(Int64 Offset, Word Origin) override {
    if (!Flush()) return -1;
    const int whence = Origin == soFromCurrent ? SEEK_CUR : Origin == soFromEnd ? SEEK_END : SEEK_SET;
    const off_t pos = ::lseek(FHandle, off_t(Offset), whence);
    return pos < 0 ? -1 : Int64(pos);
  }
  Int64 Size() override {
    struct stat st;
    if (!Flush() || ::fstat(FHandle, &st) != 0) return 0;
    return Int64(st.st_size);
  }
  bool WriteFailed() const { return !FReason.isEmpty(); }
  void Commit() {
    if (!Flush()) Fail(FReason);
    if (!FFile.commit()) Fail(FFile.errorString());
  }
  [[noreturn]] void Fail() { Fail(FReason); }

 private:
  static constexpr Int64 Chunk = 65536;
  [[noreturn]] void Fail(const QString& Reason) {
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(FFile.fileName(), Reason));
  }
  bool Flush() {
    if (FPending.isEmpty()) return FReason.isEmpty();
    const bool ok = WriteThrough(FPending.constData(), FPending.size());
    FPending.clear();
    return ok;
  }
  bool WriteThrough(const char* Data, Int64 Count) {
    if (!FReason.isEmpty()) return false;
    while (Count > 0) {
      const ssize_t n = ::write(FHandle, Data, size_t(Count));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        FReason = QString::fromLocal8Bit(std::strerror(n < 0 ? errno : ENOSPC));
        return false;
      }
      Data += n;
      Count -= n;
    }
    return true;
  }

  QSaveFile FFile;
  int FHandle = -1;
  QByteArray FPending;
  QString FReason;  // why a write failed; empty while none has
};

}  // namespace

void SaveFileSafely(const QString& FileName, const std::function<void(TStream* Stream)>& Write) {
  TSafeFileStream Stream(FileName);
  try {
    Write(&Stream);
  } catch (const EWriteError&) {
    // the file's own reason (a full disk, a size limit) says more than a short write
    if (Stream.WriteFailed()) Stream.Fail();
    throw;
  }
  Stream.Commit();
}
