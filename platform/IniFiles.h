// Settings files of sections and "key=value" lines. The file is read whole when the
// object is made and written whole (through SaveFileSafely) after every change, so a
// failed write keeps the old file. A bare file name stands in the user's settings folder.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "SysUtils.h"

PLOTVANE_EXCEPTION(EIniFileError, Exception)

// Larger files are refused as damaged: settings files are small.
constexpr qint64 MaxIniFileSize = 1 << 20;

class TIniFile {
 public:
  // Reads FileName when it exists (a missing file is an empty one). A file that is no
  // settings text (too large, NUL bytes or other binary data, a line that is neither a
  // section, a key, a comment nor blank) raises EIniFileError and reads nothing;
  // an unreadable one raises EFOpenError.
  explicit TIniFile(const QString& FileName);

  const QString& FileName() const { return FFileName; }

  // Keys and sections are compared without regard to case.
  QString ReadString(const QString& Section, const QString& Key, const QString& Default) const;
  int ReadInteger(const QString& Section, const QString& Key, int Default) const;
  // A number other than 0 is True; a missing or unreadable value gives Default.
  bool ReadBool(const QString& Section, const QString& Key, bool Default) const;
  bool SectionExists(const QString& Section) const;
  QStringList ReadSection(const QString& Section) const;

  // Each writes the file at once (EFCreateError when it cannot).
  void WriteString(const QString& Section, const QString& Key, const QString& Value);
  void WriteInteger(const QString& Section, const QString& Key, int Value);
  void WriteBool(const QString& Section, const QString& Key, bool Value);
  void EraseSection(const QString& Section);

  // The folder of bare file names.
  static QString DefaultFolder();

 private:
  struct TSection {
    QString Name;
    QList<QPair<QString, QString>> Keys;
  };
  const TSection* FindSection(const QString& Name) const;
  void UpdateFile();
  QString FFileName;
  QList<TSection> FSections;
};
