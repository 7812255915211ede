// Long runs of independent work split into shares that the processor's cores take at
// once. A share's bounds depend only on the run's length, never on how many threads
// there are: whatever is combined share by share (partial sums, a carried average)
// comes out the same on every machine.
#pragma once

#include <algorithm>
#include <atomic>
#include <climits>
#include <exception>
#include <mutex>

// Items in a share, at least: a run shorter than two shares stays on the calling thread,
// where handing it out would cost more than the run.
constexpr int ShareLength = 1 << 16;
// Threads that take shares, the caller's included.
constexpr int MaxShareThreads = 16;

// The threads that take shares, the caller's included: the processor's cores up to
// MaxShareThreads, or fewer when ShareThreadLimit (0: no limit) says so.
extern int ShareThreadLimit;
int ShareThreads();

// The length of the shares of a run: ShareLength rounded up to a multiple of Align.
inline int ShareSize(int Align) {
  const long long a = std::max(Align, 1);
  return int(std::min<long long>((ShareLength + a - 1) / a * a, INT_MAX));
}

// How many shares a run of Count items makes (0 for none): every share but the last
// holds ShareSize(Align) items.
inline int ShareCount(int Count, int Align = 1) {
  if (Count <= 0) return 0;
  const long long size = ShareSize(Align);
  return int((Count + size - 1) / size);
}

// Job(Context, Share) for Shares shares, taken at once by the pool's threads and the
// caller; false, with nothing done, when no other thread can take any (a single core,
// a call from a share itself or while another run holds the pool).
bool RunShares(int Shares, void (*Job)(void*, int), void* Context);

// Work(Share, First, Count) for every share of 0 .. Count - 1, at once on up to
// ShareThreads() threads, the caller taking shares too; returns when all are done. A
// share that throws ends the run: shares not yet begun are left out, and once those
// under way have ended the first exception is thrown again.
template <class F>
void InShares(int Count, int Align, F&& Work) {
  const int shares = ShareCount(Count, Align), size = ShareSize(Align);
  struct TRun {
    F& Work;
    int Count, Size;
    std::exception_ptr Failure;
    std::mutex Guard;
    std::atomic<bool> Failed{false};
    void One(int S) { Work(S, S * Size, std::min(Size, Count - S * Size)); }
  } run{Work, Count, size, nullptr, {}};
  const auto job = [](void* Context, int S) {
    auto* r = static_cast<TRun*>(Context);
    if (r->Failed.load(std::memory_order_relaxed)) return;
    try {
      r->One(S);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(r->Guard);
      if (!r->Failure) r->Failure = std::current_exception();
      r->Failed.store(true, std::memory_order_relaxed);
    }
  };
  if (shares < 2 || !RunShares(shares, job, &run)) {
    for (int s = 0; s < shares; ++s) run.One(s);
    return;
  }
  if (run.Failure) std::rethrow_exception(run.Failure);
}
