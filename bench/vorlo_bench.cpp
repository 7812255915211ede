// The maze game played for a few seconds at its own pace: the share of one core the
// process uses (CPU time over wall time) with the steps scheduled for when they are due,
// against the same game paced by an idle loop that polls the tick count; and the game
// state after the same number of steps, which must not depend on the pacing.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <chrono>
#include <cstdio>

#include "BubbleCh.h"
#include "Game_Vorlo.h"
#include "Main.h"
#include "SysInfo.h"

namespace {

using Pages::TJovVorloForm;

constexpr Cardinal Seed = 20240611;
constexpr int PlaySeconds = 4;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Everything a step changes.
struct TGameState {
  QList<double> Points;  // x, y, colour of each point in order
  int Score = 0, Lives = 0, DotsLeft = 0, Direction = 0;
  long long Steps = 0;
  bool operator==(const TGameState& O) const {
    return Points == O.Points && Score == O.Score && Lives == O.Lives && DotsLeft == O.DotsLeft &&
           Direction == O.Direction && Steps == O.Steps;
  }
};

TGameState StateOf(TJovVorloForm* G) {
  TGameState s;
  for (int i = 0; i < G->Walls->Count(); ++i)
    s.Points << G->Walls->XValues()->GetValue(i) << G->Walls->YValues()->GetValue(i) << double(G->Walls->ValueColor(i));
  s.Score = G->Score;
  s.Lives = G->Lives;
  s.DotsLeft = G->DotsLeft;
  s.Direction = G->Direction;
  s.Steps = G->StepCount;
  return s;
}

// A fresh default game with a known random sequence, started with the left arrow.
void StartGame(TJovVorloForm* G) {
  G->LoadDefaultMaze();
  RandSeed = Seed;
  G->StepCount = 0;
  G->LastTick = 0;
  G->FormKeyDown(Qt::Key_Left);
}

TJovVorloForm* OpenGame(TJov6Form* Main) {
  for (QTreeWidgetItemIterator it(Main->TreeView2); *it; ++it)
    if ((*it)->text(0) == QLatin1String("Vorlo game")) {
      Main->PageControl1->setCurrentWidget(Main->TabSheet2);
      Main->TreeView2->setCurrentItem(*it);
      break;
    }
  QCoreApplication::processEvents();
  return qobject_cast<TJovVorloForm*>(Main->CurrentForm());
}

void BM_VorloGamePacing(benchmark::State& state) {
  SetProgramArguments({QStringLiteral("plotvane")});
  // A lost game shows a message and a won one asks for a name: answered at once.
  MessageBoxHook = [](const TMessageBoxRequest&) { return int(mrOk); };
  ModalDialogHook = [](QDialog*) { return int(QDialog::Rejected); };
  auto* main = CreateForm<TJov6Form>(nullptr);
  main->StartClassName.clear();
  main->show();
  QCoreApplication::processEvents();
  TJovVorloForm* game = OpenGame(main);
  if (!game) {
    state.SkipWithError("the game page did not open");
    main->Free();
    return;
  }
  double scheduledShare = 0, pollingShare = 0;
  bool same = false;
  long long steps = 0;
  for (auto _ : state) {
    // Scheduled steps, in the event loop, for a few seconds.
    StartGame(game);
    QEventLoop loop;
    QTimer::singleShot(PlaySeconds * 1000, &loop, &QEventLoop::quit);
    const double cpu0 = CpuSeconds(), wall0 = WallSeconds();
    loop.exec();
    scheduledShare = (CpuSeconds() - cpu0) / (WallSeconds() - wall0);
    const TGameState scheduled = StateOf(game);
    steps = scheduled.Steps;

    // The same game paced by an idle loop: run the handler whenever no message waits.
    game->FormClose();  // no scheduled steps in this run
    StartGame(game);
    const double cpu1 = CpuSeconds(), wall1 = WallSeconds();
    while (game->StepCount < steps) {
      QCoreApplication::processEvents();
      const unsigned now = GetTickCount();
      if (game->StepInterval < now - game->LastTick) {
        game->Step();
        game->LastTick = GetTickCount();
      }
    }
    pollingShare = (CpuSeconds() - cpu1) / (WallSeconds() - wall1);
    same = StateOf(game) == scheduled;
  }
  std::printf("\n%lld steps in %d s: CPU over wall time %.3f of one core with scheduled steps (goal < 0.15),"
              " %.3f with an idle loop (%.1fx); same state after %lld steps: %s\n",
              steps, PlaySeconds, scheduledShare, pollingShare,
              scheduledShare > 0 ? pollingShare / scheduledShare : 0, steps, same ? "yes" : "NO");
  state.counters["steps"] = double(steps);
  state.counters["cpu_share_scheduled"] = scheduledShare;
  state.counters["cpu_share_idle_loop"] = pollingShare;
  state.counters["same_state"] = same ? 1 : 0;
  main->Free();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  MessageBoxHook = nullptr;
  ModalDialogHook = nullptr;
  SetProgramArguments({});
}
BENCHMARK(BM_VorloGamePacing)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
