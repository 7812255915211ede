// The platform's root types and arithmetic: the object root, event types,
// rounding as the original runtime did it, and its seedable random generator.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;

using Byte = std::uint8_t;
using Word = std::uint16_t;
using Cardinal = std::uint32_t;
using Int64 = std::int64_t;

// Nearest integer; exact halves go to the even neighbour (banker's rounding).
Int64 Round(double X);
// Towards zero.
Int64 Trunc(double X);
// (Number * Numerator) / Denominator with a 64-bit intermediate, rounded half away
// from zero; -1 when Denominator is 0.
int MulDiv(int Number, int Numerator, int Denominator);

// The runtime's linear congruential generator: RandSeed drives Random.
extern Cardinal RandSeed;
void Randomize();
// 0 <= result < Range (0 when Range <= 0).
int Random(int Range);
// 0 <= result < 1.
double Random();

// Runs the restore step when the scope ends, also on an exception.
template <typename F>
class TScopeExit {
 public:
  explicit TScopeExit(F Fn) : FFn(std::move(Fn)) {}
  ~TScopeExit() { FFn(); }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

 private:
  F FFn;
};
