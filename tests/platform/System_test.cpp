/*
 * Checks rounding, truncation, scaled integer division and the seeded random generator against
 * fixed results and ranges.
 */
#include "System.h"

#include <gtest/gtest.h>

TEST(System, RoundHalvesToEven) {
  struct Case { double x; Int64 r; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {1e12 + 0.5, 1000000000000}};
  for (auto c : cases) EXPECT_EQ(Round(c.x), c.r) << c.x;
}

TEST(System, TruncAndMulDiv) {
  EXPECT_EQ(Trunc(2.9), 2);
  EXPECT_EQ(Trunc(-2.9), -2);
  EXPECT_EQ(MulDiv(10, 72, 96), 8);     // 7.5 rounds away from zero
  EXPECT_EQ(MulDiv(-10, 72, 96), -8);
  EXPECT_EQ(MulDiv(2000000000, 3, 4), 1500000000);  // no 32-bit overflow
  // A zero divisor gives -1 instead of a division error.
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST(System, RandomIsSeedableAndInRange) {
  RandSeed = 1234;
  int a[5];
  for (int& v : a) v = Random(100);
  // Setting the same seed again must replay the sequence, so no other draw may come between.
  RandSeed = 1234;
  for (int v : a) EXPECT_EQ(Random(100), v);
  for (int i = 0; i < 1000; ++i) {
    int r = Random(7);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 7);
    double d = Random();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  EXPECT_EQ(Random(0), 0);
}
