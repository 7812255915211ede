// Integer points and rectangles of the platform (right and bottom exclusive, as GDI).
#pragma once

#include <QPoint>
#include <QRect>

struct TPoint {
  int X = 0;
  int Y = 0;
  constexpr TPoint() = default;
  constexpr TPoint(int AX, int AY) : X(AX), Y(AY) {}
  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
  QPoint ToQPoint() const { return QPoint(X, Y); }
};

// Holds edges, not sizes, and stores them as given without swapping reversed ones. Left 10 and
// Right 15 cover pixels 10 to 14, so Width() is 5.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  constexpr TRect() = default;
  constexpr TRect(int L, int T, int R, int B) : Left(L), Top(T), Right(R), Bottom(B) {}
  constexpr TRect(TPoint TopLeft, TPoint BottomRight)
      : Left(TopLeft.X), Top(TopLeft.Y), Right(BottomRight.X), Bottom(BottomRight.Y) {}
  // Negative when Right lies left of Left; test IsEmpty() before using the result as a size.
  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr TPoint BottomRight() const { return {Right, Bottom}; }
  // Reversed edges count as empty, as does a zero extent in just one direction: (5, 0, 5, 10) is
  // empty despite its height of 10.
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // Compares the four edges, so two empty rectangles at different positions are unequal.
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
  // The QRect covering the same pixels (Qt's right and bottom are inclusive).
  QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
};

constexpr TPoint Point(int X, int Y) { return {X, Y}; }
constexpr TRect Rect(int Left, int Top, int Right, int Bottom) { return {Left, Top, Right, Bottom}; }
// Takes a size where Rect takes the far edges: Bounds(10, 20, 30, 40) equals Rect(10, 20, 40, 60).
constexpr TRect Bounds(int Left, int Top, int Width, int Height) { return {Left, Top, Left + Width, Top + Height}; }
