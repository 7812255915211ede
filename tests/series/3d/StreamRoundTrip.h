// Writes a component to the binary chart stream and reads it back into a new one, as a
// chart file stores and loads it.
#pragma once

#include <memory>

#include "Classes.h"

template <class T>
std::unique_ptr<T> StreamRoundTrip(T& Source) {
  TMemoryStream bin;
  {
    TWriter w(&bin);
    w.WriteRootComponent(&Source);
  }
  bin.SetPosition(0);
  auto result = std::make_unique<T>(nullptr);
  TReader reader(&bin);
  reader.ReadRootComponent(result.get());
  return result;
}
