// The one line that makes a file a page unit: PAGE_UNIT(Unit, Classes...) at its end
// defines Initialize<Unit>(), which registers the form classes by name the first time it
// runs, and Finalize<Unit>(), which undoes one run and unregisters nothing. The build
// finds the units by this line and InitializePages() calls them in the order of their paths.
#pragma once

#include "Classes.h"

// The unit's count of runs: 0 before the first, negative while started.
template <class... Forms>
void StartPageUnit(int& Count) {
  if (Count-- == 0) (RegisterClass(&Forms::staticMetaObject), ...);
}
inline void EndPageUnit(int& Count) { ++Count; }

#define PAGE_UNIT(Unit, ...)                                                \
  namespace {                                                               \
  int Unit##StartCount = 0;                                                 \
  }                                                                         \
  void Initialize##Unit() { StartPageUnit<__VA_ARGS__>(Unit##StartCount); } \
  void Finalize##Unit() { EndPageUnit(Unit##StartCount); }
