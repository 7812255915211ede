/*
 * Parses a settings text into a list of sections with their keys, answers lookups from that list
 * and rewrites the file from it. The constructor does all the parsing and raises on the first bad
 * line; the readers afterwards work on the list alone. A write changes the list first and then has
 * UpdateFile rebuild the whole text from FSections. Comment lines are not stored, so a rewritten
 * file holds sections and keys only.
 */
#include "IniFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include "Classes.h"

namespace {

bool SameName(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

QString Damaged(const QString& FileName, int Line) {
  return QStringLiteral("\"%1\" is not a valid settings file (line %2).").arg(FileName).arg(Line);
}

}  // namespace

QString TIniFile::DefaultFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return folder.isEmpty() ? QDir::homePath() : folder;
}

TIniFile::TIniFile(const QString& FileName) {
  FFileName = FileName;
  // A name without a folder part moves to DefaultFolder; one with a path is used as given, and an
  // empty name stays empty.
  if (!FileName.isEmpty() && QFileInfo(FileName).fileName() == FileName && !FileName.contains(QLatin1Char('/')))
    FFileName = QDir(DefaultFolder()).filePath(FileName);
  QFile file(FFileName);
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly))
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(FFileName, file.errorString()));
  if (file.size() > MaxIniFileSize)
    throw EIniFileError(QStringLiteral("\"%1\" is not a valid settings file: it is larger than %2 bytes.")
                            .arg(FFileName)
                            .arg(MaxIniFileSize));
  // The limit plus one byte caps the read even when the file grows after the size check.
  const QByteArray bytes = file.read(MaxIniFileSize + 1);
  if (bytes.contains('\0')) throw EIniFileError(Damaged(FFileName, int(bytes.left(bytes.indexOf('\0')).count('\n')) + 1));
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) {
    // Not UTF-8: the older files are in the 8-bit code page.
    text = QString::fromLatin1(bytes);
  }
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  QList<TSection> sections;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines.at(i);
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) continue;
    // Runs after the comment test, so control characters other than NUL may stand in comment
    // lines.
    for (QChar c : t)
      if (c.unicode() < 32 && c != QLatin1Char('\t')) throw EIniFileError(Damaged(FFileName, i + 1));
    if (t.startsWith(QLatin1Char('['))) {
      // The shortest heading accepted has three characters, as in "[a]"; "[]" raises.
      if (!t.endsWith(QLatin1Char(']')) || t.size() < 3) throw EIniFileError(Damaged(FFileName, i + 1));
      sections.append({t.mid(1, t.size() - 2).trimmed(), {}});
      continue;
    }
    // Only the first '=' splits: "path=a=b" gives the key "path" and the value "a=b".
    const int eq = t.indexOf(QLatin1Char('='));
    // A line without '=' gives -1 and one with an empty key gives 0; a key ahead of the first
    // section has no place to go.
    if (eq <= 0 || sections.isEmpty()) throw EIniFileError(Damaged(FFileName, i + 1));
    const QString key = t.left(eq).trimmed();
    const QString value = t.mid(eq + 1).trimmed();
    auto& keys = sections.last().Keys;
    bool replaced = false;
    for (auto& kv : keys)
      if (SameName(kv.first, key)) {
        replaced = true;
        break;  // the first of two equal keys is the one read
      }
    if (!replaced) keys.append({key, value});
  }
  FSections = sections;
}

const TIniFile::TSection* TIniFile::FindSection(const QString& Name) const {
  for (const TSection& s : FSections)
    if (SameName(s.Name, Name)) return &s;
  return nullptr;
}

QString TIniFile::ReadString(const QString& Section, const QString& Key, const QString& Default) const {
  if (const TSection* s = FindSection(Section))
    for (const auto& kv : s->Keys)
      if (SameName(kv.first, Key)) return kv.second;
  return Default;
}

int TIniFile::ReadInteger(const QString& Section, const QString& Key, int Default) const {
  bool ok = false;
  // A missing key yields an empty string, which toInt rejects just as it does words or a number
  // beyond int, so one flag covers all these cases.
  const int v = ReadString(Section, Key, QString()).toInt(&ok);
  return ok ? v : Default;
}

bool TIniFile::ReadBool(const QString& Section, const QString& Key, bool Default) const {
  return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(const QString& Section) const { return FindSection(Section) != nullptr; }

QStringList TIniFile::ReadSection(const QString& Section) const {
  QStringList keys;
  if (const TSection* s = FindSection(Section))
    for (const auto& kv : s->Keys) keys << kv.first;
  return keys;
}

void TIniFile::WriteString(const QString& Section, const QString& Key, const QString& Value) {
  // A line end in a value would make a damaged file.
  QString v = Value;
  v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  TSection* section = nullptr;
  for (TSection& s : FSections)
    if (SameName(s.Name, Section)) section = &s;
  if (!section) {
    FSections.append({Section, {}});
    // Taken after the append, since growing the list can move its elements.
    section = &FSections.last();
  }
  bool found = false;
  for (auto& kv : section->Keys)
    if (SameName(kv.first, Key)) {
      kv.second = v;
      found = true;
      break;
    }
  if (!found) section->Keys.append({Key.trimmed(), v});
  UpdateFile();
}

void TIniFile::WriteInteger(const QString& Section, const QString& Key, int Value) {
  WriteString(Section, Key, QString::number(Value));
}

void TIniFile::WriteBool(const QString& Section, const QString& Key, bool Value) {
  // Digits rather than words, because ReadBool goes through ReadInteger.
  WriteString(Section, Key, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::EraseSection(const QString& Section) {
  // Runs backwards so that a removal does not shift the indexes still to visit; repeated headings
  // of one name all go.
  for (int i = FSections.size() - 1; i >= 0; --i)
    if (SameName(FSections.at(i).Name, Section)) FSections.removeAt(i);
  UpdateFile();
}

void TIniFile::UpdateFile() {
  // The text is UTF-8 with CRLF line ends, also when the file was read as Latin-1.
  QByteArray text;
  for (const TSection& s : FSections) {
    text += '[' + s.Name.toUtf8() + "]\r\n";
    for (const auto& kv : s.Keys) text += kv.first.toUtf8() + '=' + kv.second.toUtf8() + "\r\n";
    text += "\r\n";
  }
  const QString dir = QFileInfo(FFileName).absolutePath();
  // The folder may not exist before the first write.
  QDir().mkpath(dir);
  SaveFileSafely(FFileName, [&](TStream* Stream) { Stream->WriteBuffer(text.constData(), text.size()); });
}
