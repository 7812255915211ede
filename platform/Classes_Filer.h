// Helpers that the component stream reader, writer and text converters share: the
// 10-byte extended real, ANSI (Windows-1252) strings and little-endian numbers.
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace FilerDetail {

// Exact for every double; NaNs become the one quiet NaN so that text round-trips.
void DoubleToExtended(double Value, unsigned char Out[10]);
// Rounded to nearest, ties to even; out-of-range values become infinities or zeros.
double ExtendedToDouble(const unsigned char In[10]);

// Byte strings of the stream are ANSI text in code page 1252.
QString AnsiToString(const QByteArray& Bytes);
// False when a character has no code in the page.
bool StringToAnsi(const QString& S, QByteArray& Bytes);

// Integral property types: False for any other type; else their range, and Wide for
// 64-bit ones.
bool IntegralRange(QMetaType T, std::int64_t& Min, std::int64_t& Max, bool& Wide);

template <typename T>
T GetLE(const unsigned char* P) {
  std::uint64_t v = 0;
  for (int i = int(sizeof(T)) - 1; i >= 0; --i) v = (v << 8) | P[i];
  if constexpr (std::is_same_v<T, double>)
    return std::bit_cast<double>(v);
  else if constexpr (std::is_same_v<T, float>)
    return std::bit_cast<float>(static_cast<std::uint32_t>(v));
  else
    return static_cast<T>(v);
}

template <typename T>
void PutLE(QByteArray& Out, T Value) {
  std::uint64_t v;
  if constexpr (std::is_same_v<T, double>)
    v = std::bit_cast<std::uint64_t>(Value);
  else if constexpr (std::is_same_v<T, float>)
    v = std::bit_cast<std::uint32_t>(Value);
  else
    v = static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(Value));
  for (size_t i = 0; i < sizeof(T); ++i, v >>= 8) Out.append(char(v & 0xFF));
}

}  // namespace FilerDetail
