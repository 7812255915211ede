// Stores of long runs of computed values that go around the caches: a run of megabytes
// written once would only push out of them what is read next, and each plain store
// would first read its line from memory. Runs shorter than StreamedStoreLength, and
// processors without the streaming stores, take plain stores.
#pragma once

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Doubles: 2 MB, more than a core's own cache holds.
constexpr int StreamedStoreLength = 1 << 18;

// To[i] = Produce(i) for i = 0 .. Count-1, Produce called in the order of i.
template <class TProduce>
inline void StoreRun(double* To, int Count, TProduce&& Produce) {
  int i = 0;
#if defined(__SSE2__)
  if (Count >= StreamedStoreLength) {
    // Streaming stores write aligned pairs.
    if (reinterpret_cast<std::uintptr_t>(To) % 16 != 0) {
      To[0] = Produce(0);
      i = 1;
    }
    for (; Count - i >= 2; i += 2) {
      const double a = Produce(i);
      const double b = Produce(i + 1);
      _mm_stream_pd(To + i, _mm_set_pd(b, a));
    }
    _mm_sfence();
  }
#endif
  for (; i < Count; ++i) To[i] = Produce(i);
}
