// Helpers shared by the tests of every layer.
#pragma once

#include <QString>
#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

inline QString TestDataPath(const QString& name) { return QStringLiteral(PLOTVANE_TEST_DATA "/") + name; }

#include <QFile>

// Replaces the file's contents with Bytes; false when it cannot be written.
inline bool WriteTestFile(const QString& name, const QByteArray& bytes) {
  QFile f(name);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
