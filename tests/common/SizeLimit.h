// Runs a save in a forked child whose files may grow to at most a few bytes, as on a
// full disk: SIGXFSZ is ignored there, so a write past the limit fails with EFBIG.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <functional>

#include "SysUtils.h"

struct TLimitedSave {
  bool Ran = false;     // the child ran and reported
  bool Raised = false;  // the save raised an exception of the system
  QString Message;      // its message
};

inline TLimitedSave SaveWithFileSizeLimit(rlim_t Limit, const std::function<void()>& Save) {
  TLimitedSave Result;
  int Pipe[2];
  if (::pipe(Pipe) != 0) return Result;
  const pid_t Child = ::fork();
  if (Child == 0) {
    ::close(Pipe[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit R{Limit, Limit};
    ::setrlimit(RLIMIT_FSIZE, &R);
    QByteArray Out = "N";
    try {
      Save();
    } catch (const Exception& E) {
      Out = "R" + E.Message().toUtf8();
    } catch (...) {
      Out = "X";
    }
    (void)!::write(Pipe[1], Out.constData(), size_t(Out.size()));
    ::_exit(0);
  }
  ::close(Pipe[1]);
  QByteArray In;
  char Buffer[512];
  for (ssize_t N; (N = ::read(Pipe[0], Buffer, sizeof Buffer)) > 0;) In.append(Buffer, N);
  ::close(Pipe[0]);
  int Status = 0;
  if (Child > 0) ::waitpid(Child, &Status, 0);
  Result.Ran = Child > 0 && WIFEXITED(Status) && !In.isEmpty();
  Result.Raised = In.startsWith('R');
  Result.Message = QString::fromUtf8(In.mid(1));
  return Result;
}
