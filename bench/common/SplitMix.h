// splitmix64: the benches' scattered points, drawn number for number by the Python
// comparison scripts too (common/benchruns.py, splitmix).
#pragma once

#include <cstdint>

struct TSplitMix {
  uint64_t State;
  double Next() {
    uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) * 0x1.0p-53;
  }
};
