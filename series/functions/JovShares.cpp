// The threads that take shares: started on the first long run and kept, since starting
// a thread (its stack mapped and unmapped, every core told) costs as much as a share.
#include "JovShares.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <system_error>
#include <thread>
#include <vector>

int ShareThreadLimit = 0;

int ShareThreads() {
  static const int cores = std::clamp(int(std::thread::hardware_concurrency()), 1, MaxShareThreads);
  return ShareThreadLimit > 0 ? std::min(cores, ShareThreadLimit) : cores;
}

namespace {

thread_local bool InShare = false;

// How long a thread waits awake for what comes next in a calculation before it sleeps.
constexpr std::chrono::microseconds SpinTime{30};

// Until Done() or SpinTime has passed.
template <class F>
void SpinUntil(F&& Done) {
  const auto until = std::chrono::steady_clock::now() + SpinTime;
  while (!Done()) {
    for (int i = 0; i < 16; ++i) {
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#else
      std::this_thread::yield();
#endif
    }
    if (std::chrono::steady_clock::now() > until) return;
  }
}

struct TJob {
  void (*Job)(void*, int);
  void* Context;
  int Shares;
  std::atomic<int> Next{0};
  // Threads of the pool on this job: each joins under the pool's lock and leaves
  // without it, touching the job no more.
  std::atomic<int> Taking{0};

  void Take() {
    for (int s; (s = Next.fetch_add(1, std::memory_order_relaxed)) < Shares;) Job(Context, s);
  }
};

class TSharePool {
 public:
  ~TSharePool() {
    {
      const std::lock_guard<std::mutex> lock(FLock);
      FStop = true;
    }
    FWake.notify_all();
    for (std::thread& t : FThreads) t.join();
  }

  bool Run(int Shares, void (*Job)(void*, int), void* Context) {
    if (InShare) return false;
    const std::unique_lock<std::mutex> one(FRunning, std::try_to_lock);
    if (!one.owns_lock()) return false;
    const int helpers = std::min(Shares, ShareThreads()) - 1;
    Grow(helpers);
    if (helpers < 1 || FThreads.empty()) return false;
    TJob job{Job, Context, Shares};
    {
      const std::lock_guard<std::mutex> lock(FLock);
      FJob = &job;
      FHelpers = helpers;
      FGeneration.fetch_add(1, std::memory_order_release);
    }
    FWake.notify_all();
    InShare = true;
    job.Take();
    InShare = false;
    // No thread joins once the job is withdrawn; those on it finish their shares.
    std::unique_lock<std::mutex> lock(FLock);
    FJob = nullptr;
    const auto done = [&] { return job.Taking.load(std::memory_order_acquire) == 0; };
    if (!done()) {
      // Their last shares end about when the caller's does: a short wait, spent awake.
      lock.unlock();
      SpinUntil(done);
      lock.lock();
      FDone.wait(lock, done);
    }
    return true;
  }

 private:
  // Up to Count threads of the pool; fewer when the system has no more to give.
  void Grow(int Count) {
    while (int(FThreads.size()) < Count) {
      try {
        FThreads.emplace_back([this] { Serve(); });
      } catch (const std::system_error&) {
        return;
      }
    }
  }

  bool Ready(unsigned Seen) const {
    return FStop || (FJob && FGeneration.load(std::memory_order_relaxed) != Seen && FHelpers > 0);
  }

  void Serve() {
    InShare = true;
    unsigned seen = 0;
    std::unique_lock<std::mutex> lock(FLock);
    for (;;) {
      if (!Ready(seen)) {
        // The runs of one calculation come close together: the next is awaited awake
        // for a while before sleeping.
        lock.unlock();
        SpinUntil([&] { return FGeneration.load(std::memory_order_acquire) != seen; });
        lock.lock();
      }
      FWake.wait(lock, [&] { return Ready(seen); });
      if (FStop) return;
      seen = FGeneration.load(std::memory_order_relaxed);
      --FHelpers;
      TJob* job = FJob;
      job->Taking.fetch_add(1, std::memory_order_relaxed);
      lock.unlock();
      job->Take();
      const bool last = job->Taking.fetch_sub(1, std::memory_order_acq_rel) == 1;
      // Under the lock, so that a caller about to wait cannot miss it.
      lock.lock();
      if (last) FDone.notify_all();
    }
  }

  std::mutex FRunning;  // one run at a time
  std::mutex FLock;
  std::condition_variable FWake, FDone;
  std::vector<std::thread> FThreads;
  TJob* FJob = nullptr;
  int FHelpers = 0;  // threads the current job may still take
  std::atomic<unsigned> FGeneration{0};
  bool FStop = false;
};

TSharePool& Pool() {
  static TSharePool pool;
  return pool;
}

}  // namespace

bool RunShares(int Shares, void (*Job)(void*, int), void* Context) {
  if (Shares < 2 || ShareThreads() < 2) return false;
  return Pool().Run(Shares, Job, Context);
}
