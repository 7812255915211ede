/*
 * Checks the lists that hold a series' numbers: sorted insertion, cached statistics, storage
 * growth, edits and the errors for bad indexes. Lists with a null owner show the list alone; two
 * tests go through a series, where a sorted insert must keep X and Y paired and a changed value
 * must reach dependent series. Statistics are computed on demand and kept until the list is marked
 * modified, which its methods do themselves but a direct write to Value does not. Refused deletes
 * leave the values as they were.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes.h"
#include "JoEngine.h"
#include "JovConst.h"
#include "TestUtil.h"

namespace {

// Count limits the copy, as the storage can be longer: after 1001 values it has room for 2000.
std::vector<double> ValuesOf(const TChartValueList& L) {
  return std::vector<double>(L.Value.begin(), L.Value.begin() + L.Count);
}

// Indexes holds what AddValue returned at the moment of each call, not the final positions: adding
// 4, 3, 2, 1 in ascending order returns 0 four times.
struct OrderCase {
  TChartListOrder Order;
  std::vector<double> Added;
  std::vector<int> Indexes;
  std::vector<double> Result;
};

class ValueListOrder : public ::testing::TestWithParam<OrderCase> {};

// Ascending 1, 3, 2, 2: the 1 goes to 0, the 3 to 1, the first 2 to 1 in front of the 3, and the
// second 2 to 2, behind its equal. In descending order 1, 2, 3, 2 the last 2 likewise lands behind
// the earlier one, at index 2.
TEST_P(ValueListOrder, AddValueKeepsOrderAndEqualValuesAfter) {
  const OrderCase& c = GetParam();
  TChartValueList list(nullptr, "Y");
  list.SetOrder(c.Order);
  std::vector<int> got;
  for (double v : c.Added) got.push_back(list.AddValue(v));
  EXPECT_EQ(got, c.Indexes);
  EXPECT_EQ(ValuesOf(list), c.Result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueListOrder,
    ::testing::Values(OrderCase{loAscending, {1, 3, 2, 2}, {0, 1, 1, 2}, {1, 2, 2, 3}},
                      OrderCase{loDescending, {5, 7, 7}, {0, 0, 1}, {7, 7, 5}},
                      OrderCase{loNone, {3, 1, 2}, {0, 1, 2}, {3, 1, 2}},
                      OrderCase{loAscending, {5, 5, 5}, {0, 1, 2}, {5, 5, 5}},
                      OrderCase{loAscending, {4, 3, 2, 1}, {0, 0, 0, 0}, {1, 2, 3, 4}},
                      OrderCase{loDescending, {1, 2, 3, 2}, {0, 0, 0, 2}, {3, 2, 2, 1}},
                      OrderCase{loAscending, {1, 2, 4, 3, 3, 0}, {0, 1, 2, 2, 3, 0}, {0, 1, 2, 3, 3, 4}}));

TEST(ValueList, EqualValuesKeepInsertionOrderThroughTheOwner) {
  // The binary search must put a new equal X after the old ones: the Y values show it.
  TChartSeries s(nullptr);
  // X is kept ascending and decides the index for Y too. When (1, 12) arrives, X is 1, 1, 2, so it
  // goes to index 2 and Y becomes 10, 11, 12, 20.
  s.AddXY(1, 10);
  s.AddXY(2, 20);
  s.AddXY(1, 11);
  s.AddXY(1, 12);
  EXPECT_EQ(ValuesOf(*s.YValues()), (std::vector<double>{10, 11, 12, 20}));
}

TEST(ValueList, Statistics) {
  TChartValueList list(nullptr, "Y");
  // Statistics of an empty list are zero, unlike FirstValue and LastValue, which raise.
  EXPECT_EQ(list.MinValue(), 0);
  EXPECT_EQ(list.MaxValue(), 0);
  EXPECT_EQ(list.Total(), 0);
  EXPECT_EQ(list.AbsTotal(), 0);
  list.AddValue(-2);
  list.AddValue(3);
  // -2 + 3 = 1, while the absolute total is 2 + 3 = 5 and the range 3 - (-2) = 5.
  EXPECT_EQ(list.Total(), 1);
  EXPECT_EQ(list.AbsTotal(), 5);
  EXPECT_EQ(list.ValueRange(), 5);
  EXPECT_EQ(list.MinValue(), -2);
  EXPECT_EQ(list.MaxValue(), 3);
  // Asking for the statistics computed them and cleared the flag.
  EXPECT_FALSE(list.Modified);
  // Cached until changed; a direct write is seen once Modified is set.
  list.Value[0] = -10;
  EXPECT_EQ(list.MinValue(), -2);
  list.Modified = true;
  EXPECT_EQ(list.MinValue(), -10);
  // Delete marks the list as changed by itself, so the minimum moves from -10 to 3 without setting
  // Modified.
  list.Delete(0);
  EXPECT_EQ(list.MinValue(), 3);
  EXPECT_EQ(list.MaxValue(), 3);
  list.Clear();
  EXPECT_EQ(list.Total(), 0);
}

TEST(ValueList, GrowthIsGeometricAndKeepsValues) {
  TChartValueList list(nullptr, "X");
  for (int i = 0; i < 1000; ++i) list.AddValue(i);
  EXPECT_EQ(list.Capacity(), 1000);
  list.AddValue(1000);  // the 1001st grows the storage from 1000 to 2000
  EXPECT_EQ(list.Capacity(), 2000);
  for (int i = 1001; i < 5000; ++i) list.AddValue(i);
  // 1000, 2000, 4000, 8000: the 4001st value causes the last doubling.
  EXPECT_EQ(list.Capacity(), 8000);  // doubled, not 5000
  ASSERT_EQ(list.Count, 5000);
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(list.Value[size_t(i)], i);
  list.Delete(10);  // deleting never shrinks
  EXPECT_EQ(list.Capacity(), 8000);
  // The step is a global that sets the first allocation, so it must be put back for later tests.
  // The ASSERT lines come before the change; a failure there cannot leave it altered.
  const int saved = ValueListGrowStep;
  ValueListGrowStep = 10;
  TChartValueList small(nullptr, "Y");
  small.AddValue(1);
  EXPECT_EQ(small.Capacity(), 10);
  ValueListGrowStep = saved;
}

TEST(ValueList, InsertDeleteRotateSwap) {
  TChartValueList list(nullptr, "Y");
  for (double v : {1.0, 2.0, 3.0, 4.0, 5.0}) list.AddValue(v);
  list.InsertValue(0, 9);
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{9, 1, 2, 3, 4, 5}));
  list.DeleteRange(1, 2);
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{9, 3, 4, 5}));
  // The first value moves to the end and the others step forward by one.
  list.RotateValues();
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{3, 4, 5, 9}));
  list.SwapValues(0, 3);
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{9, 4, 5, 3}));
  EXPECT_EQ(list.IndexOfValue(5), 2);
  EXPECT_EQ(list.IndexOfValue(7), -1);
  EXPECT_EQ(list.FirstValue(), 9);
  EXPECT_EQ(list.LastValue(), 3);
  list.FillWithIndexes();
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(list.CompareValues(0, 1), -1);
  list.SetOrder(loDescending);
  // The order turns the comparison round but does not re-sort the list: 0 and 1 still stand at
  // indexes 0 and 1, which is now the wrong way.
  EXPECT_EQ(list.CompareValues(0, 1), 1);
  EXPECT_EQ(list.CompareValues(2, 2), 0);
  TChartValueList empty(nullptr, "Y");
  empty.RotateValues();  // nothing on an empty list
  EXPECT_EQ(empty.Count, 0);
}

// Reported is the index the message must name, the first one that does not exist. With three
// values, {2, 2} passes index 2 and fails at 3, and {0, 4} also fails at 3.
struct BadRange {
  int Start, Quantity, Reported;
};

TEST(ValueList, OutOfBoundsDeletesRaiseTheSeriesMessage) {
  TChartValueList list(nullptr, "Y");
  for (double v : {1.0, 2.0, 3.0}) list.AddValue(v);
  for (int bad : {-1, 3, 100}) {
    try {
      list.Delete(bad);
      ADD_FAILURE() << bad;
    } catch (const ChartException& e) {
      // The 2 is the last valid index, Count - 1.
      EXPECT_EQ(e.Message(), Format(MsgSeriesDeleteOutOfBounds, {bad, 2}));
    }
  }
  for (BadRange r : {BadRange{-1, 1, -1}, BadRange{2, 2, 3}, BadRange{3, 1, 3}, BadRange{0, 4, 3}}) {
    try {
      list.DeleteRange(r.Start, r.Quantity);
      ADD_FAILURE() << r.Start << "," << r.Quantity;
    } catch (const ChartException& e) {
      EXPECT_EQ(e.Message(), Format(MsgSeriesDeleteOutOfBounds, {r.Reported, 2}));
    }
  }
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{1, 2, 3}));  // untouched
  EXPECT_EQ(QString(MsgSeriesDeleteOutOfBounds), "Series Delete: ValueIndex %d out of bounds (0 to %d).");
}

TEST(ValueList, EmptyListFirstLastAndBadIndexesRaise) {
  TChartValueList list(nullptr, "Y");
  EXPECT_THROW(list.FirstValue(), EListError);
  EXPECT_THROW(list.LastValue(), EListError);
  EXPECT_THROW(list.GetValue(0), EListError);
  // Index 1 on an empty list would leave a gap at 0, so it is refused.
  EXPECT_THROW(list.InsertValue(1, 5), EListError);
  list.AddValue(1);
  EXPECT_THROW(list.SetValue(1, 2), EListError);
  EXPECT_THROW(list.SwapValues(0, 1), EListError);
}

TEST(ValueList, AssignCopiesSettingsNotValues) {
  TChartValueList a(nullptr, "A"), b(nullptr, "B");
  a.SetOrder(loDescending);
  a.SetDateTime(true);
  a.SetValueSource("Field1");
  a.AddValue(5);
  b.AddValue(1);
  b.AddValue(2);
  b.Assign(&a);
  EXPECT_EQ(b.Order(), loDescending);
  EXPECT_TRUE(b.DateTime());
  EXPECT_EQ(b.ValueSource(), "Field1");
  EXPECT_EQ(b.Name(), "B");
  // The values 1, 2 keep their places although the list is now descending: Assign does not sort.
  EXPECT_EQ(ValuesOf(b), (std::vector<double>{1, 2}));
}

TEST(ValueList, PublishedDefaults) {
  TChartValueList list(nullptr, "Y");
  EXPECT_FALSE(IsPropertyStored(&list, "Order"));
  EXPECT_FALSE(IsPropertyStored(&list, "DateTime"));
  list.SetOrder(loAscending);
  list.SetDateTime(true);
  EXPECT_TRUE(IsPropertyStored(&list, "Order"));
  EXPECT_TRUE(IsPropertyStored(&list, "DateTime"));
  // The test for storing compares with a default that each list carries itself, so moving the
  // default changes the answer while the value stays true.
  list.SetDefaultDateTime(true);  // dates by default: no longer stored
  EXPECT_FALSE(IsPropertyStored(&list, "DateTime"));
}

TEST(ValueList, SetValueTellsTheOwnersDependents) {
  TChartSeries source(nullptr), dep(nullptr);
  dep.AttachDataSource(&source);
  source.AddXY(1, 10);
  source.AddXY(2, 20);
  // Points added after attaching reach the dependent without a further call.
  ASSERT_EQ(dep.Count(), 2);
  source.YValues()->SetValue(1, 99);  // modified: the dependent refills
  EXPECT_EQ(dep.YValues()->GetValue(1), 99);
}

}  // namespace
