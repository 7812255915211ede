// The instruction sets the indicators' loops use beyond the baseline: SSE2 for two
// lanes where the compiler targets it, and AVX for four, built beside the baseline and
// taken on processors that have it.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define JOV_AVX_KERNELS 1
// A function built for AVX; with flatten, everything it calls is built into it.
#define JOV_AVX __attribute__((target("avx")))
#define JOV_AVX_FLAT __attribute__((target("avx"), flatten))

// True when the processor (and the system) can run the AVX builds.
inline bool HasAvx() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
  }();
  return has;
}
#endif
