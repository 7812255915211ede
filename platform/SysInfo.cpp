/*
 * Answers command-line queries from a replacement list while one is set and from the Qt
 * application otherwise, and counts milliseconds on a steady clock that starts at the first tick
 * request, which therefore returns about zero.
 */
#include "SysInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {
QStringList& Override() {
  static QStringList list;
  return list;
}
QStringList Arguments() { return Override().isEmpty() ? QCoreApplication::arguments() : Override(); }
}  // namespace

int ParamCount() { return std::max(int(Arguments().size()) - 1, 0); }

QString ParamStr(int Index) {
  const QStringList args = Arguments();
  return Index >= 0 && Index < args.size() ? args.at(Index) : QString();
}

void SetProgramArguments(const QStringList& Arguments) { Override() = Arguments; }

unsigned GetTickCount() {
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return unsigned(clock.elapsed());
}
