/*
 * Rounds and scales numbers, and draws pseudo-random ones from a single global seed: both Random
 * overloads advance RandSeed through NextSeed, so their calls share one sequence, which repeats
 * when RandSeed is set to the same value.
 */
#include "System.h"

#include <QDateTime>
#include <cmath>

Cardinal RandSeed = 0;

Int64 Round(double X) {
  return static_cast<Int64>(std::nearbyint(X));  // default FP mode rounds half to even
}

Int64 Trunc(double X) { return static_cast<Int64>(std::trunc(X)); }

int MulDiv(int Number, int Numerator, int Denominator) {
  if (Denominator == 0) return -1;
  const Int64 p = static_cast<Int64>(Number) * Numerator;
  Int64 q = p / Denominator;
  // The remainder takes the sign of p, hence the absolute values below: -7 * 1 / 2 gives q = -3, r
  // = -1, and the result becomes -4.
  const Int64 r = p % Denominator;
  // half away from zero, as the system routine does
  if (2 * std::llabs(r) >= std::llabs(static_cast<Int64>(Denominator))) q += ((p < 0) != (Denominator < 0)) ? -1 : 1;
  return static_cast<int>(q);
}

void Randomize() { RandSeed = static_cast<Cardinal>(QDateTime::currentMSecsSinceEpoch() * 10); }

static Cardinal NextSeed() {
  RandSeed = RandSeed * 0x08088405u + 1u;
  return RandSeed;
}

int Random(int Range) {
  if (Range <= 0) return 0;
  // The high half of the 64-bit product scales the seed to the range without a modulo: seed
  // 0x80000000 with Range 10 gives 5.
  return static_cast<int>((static_cast<std::uint64_t>(NextSeed()) * static_cast<std::uint32_t>(Range)) >> 32);
}

double Random() { return NextSeed() * (1.0 / 4294967296.0); }
