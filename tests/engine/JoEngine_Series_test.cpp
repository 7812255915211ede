/*
 * Runs TChartSeries through its life, first alone and then inside a TCustomAxisPanel: points added
 * singly, in arrays, in bulk and in batches, then deleted, sorted, streamed, assigned and filled
 * with samples. Small helpers turn the value lists and labels into vectors, so that a whole series
 * compares in one expectation. Several tests build the same series by two routes and demand equal
 * results. TNoticeSeries records the codes sent to a dependent, and SeriesEvents records what the
 * chart tells its listeners. Within a test each step builds on the state left by the one before,
 * so the order of the lines matters.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <functional>
#include <memory>
#include <vector>

#include "Classes.h"
#include "Forms.h"
#include "JoEngine.h"
#include "JoStreamedStores.h"
#include "JovConst.h"
#include "NoticeSeries.h"
#include "TestUtil.h"

namespace {

// Copies the first Count() entries and not the whole vector, so whatever is stored beyond the last
// point stays out of the comparison.
std::vector<double> Xs(const TChartSeries& s) {
  return std::vector<double>(s.XValues()->Value.begin(), s.XValues()->Value.begin() + s.Count());
}
std::vector<double> Ys(const TChartSeries& s) {
  return std::vector<double>(s.YValues()->Value.begin(), s.YValues()->Value.begin() + s.Count());
}
// Reads through GetLabel, which gives an empty string for an index past the end of the label list.
// A missing label and an empty one therefore look alike here; tests that care about the list's
// length ask Labels()->Count().
std::vector<QString> LabelsOf(const TChartSeries& s) {
  std::vector<QString> r;
  for (int i = 0; i < s.Count(); ++i) r.push_back(s.GetLabel(i));
  return r;
}


// Events of other kinds fail the cast and are skipped. The series pointers are kept for comparison
// and are not followed.
class SeriesEvents : public IJovEventListener {
 public:
  std::vector<std::pair<int, TChartSeries*>> Events;
  void ProcessEvent(TJovEvent* Event) override {
    if (auto* e = dynamic_cast<TJovSeriesEvent*>(Event)) Events.push_back({int(e->Event), e->Series});
  }
};

TEST(Series, AddXYInsertsInXOrderAndMovesYAlong) {
  TChartSeries s(nullptr);
  // The result is the index where the point landed: 3 goes to 0, then 1 goes in front of it at 0,
  // then 2 fits between them at 1.
  EXPECT_EQ(s.AddXY(3, 30), 0);
  EXPECT_EQ(s.AddXY(1, 10), 0);
  EXPECT_EQ(s.AddXY(2, 20), 1);
  EXPECT_EQ(Xs(s), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Ys(s), (std::vector<double>{10, 20, 30}));
  TChartSeries n(nullptr);
  // Without an order the same calls append, so X 3 stays ahead of X 1.
  n.XValues()->SetOrder(loNone);
  n.AddXY(3, 30);
  n.AddXY(1, 10);
  EXPECT_EQ(Xs(n), (std::vector<double>{3, 1}));
}

TEST(Series, AddFormsAndLabels) {
  TChartSeries s(nullptr);
  EXPECT_EQ(s.Add(5, "a"), 0);
  EXPECT_EQ(s.AddY(6), 1);
  EXPECT_EQ(s.AddX(7), 2);  // X 7 after positions 0 and 1
  EXPECT_EQ(Xs(s), (std::vector<double>{0, 1, 7}));
  // AddX takes the point's index as its Y, here 2, just as Add and AddY took the indexes 0 and 1
  // as their X.
  EXPECT_EQ(Ys(s), (std::vector<double>{5, 6, 2}));
  EXPECT_EQ(LabelsOf(s), (std::vector<QString>{"a", "", ""}));
  // The second argument asks for a case-sensitive match; a label that is not found gives -1.
  EXPECT_EQ(s.Labels()->IndexOfLabel("A", false), 0);
  EXPECT_EQ(s.Labels()->IndexOfLabel("A", true), -1);
  TChartSeries h(nullptr);
  // With horizontal values the two lists change roles: the value given to Add goes to X and the
  // position to Y.
  h.SetHorizontalValues();
  h.Add(5);
  EXPECT_EQ(h.XValues()->GetValue(0), 5);
  EXPECT_EQ(h.YValues()->GetValue(0), 0);
  TChartSeries unl(nullptr);
  unl.Add(1);
  unl.Add(2);
  EXPECT_EQ(unl.Labels()->Count(), 0);  // no label given: the list stays empty
  // Labelling point 1 first fills index 0 with an empty label, so the list grows from 0 to 2
  // entries and stays in step with the points.
  unl.SetLabel(1, "b");
  EXPECT_EQ(unl.Labels()->Count(), 2);
  EXPECT_EQ(unl.GetLabel(5), "");
}

TEST(Series, ArrayAndBeforeAdd) {
  TChartSeries s(nullptr);
  EXPECT_EQ(s.AddArray({4, 5, 6}), 3);
  EXPECT_EQ(Ys(s), (std::vector<double>{4, 5, 6}));
  // A handler returning false refuses the point: Add gives -1 and the series keeps its three
  // points.
  s.OnBeforeAdd = [](TChartSeries*) { return false; };
  EXPECT_EQ(s.Add(7), -1);
  EXPECT_EQ(s.Count(), 3);
  std::vector<int> added;
  s.OnBeforeAdd = nullptr;
  s.OnAfterAdd = [&](TChartSeries*, int i) { added.push_back(i); };
  // The handler is told the index after ordering. With X at 0, 1 and 2, the new 0.5 lands at index
  // 1 and not at the end.
  s.AddXY(0.5, 1);  // between X 0 and 1
  EXPECT_EQ(added, (std::vector<int>{1}));
}

// The bulk append gives what adding point by point gives, with one notice to the
// dependents; where a point-by-point add does more (handlers, labels, X order), it
// takes that path.
TEST(Series, BulkAppendMatchesPointByPoint) {
  // X 4 comes twice with different Y, so two equal X stored in the wrong order would show up as 41
  // before 40.
  const double x[] = {3, 4, 4, 6}, y[] = {30, 40, 41, 60};
  struct TCase {
    const char* Name;
    std::function<void(TChartSeries&)> Prepare;
  };
  const std::vector<TCase> cases = {
      {"plain", [](TChartSeries&) {}},
      {"colours", [](TChartSeries& s) { s.SetValueColor(0, clRed); }},
      {"labels", [](TChartSeries& s) { s.SetLabel(0, "a"); }},
      {"falls back in X", [](TChartSeries& s) { s.AddXY(5, 50); }},
      {"extra list",
       [](TChartSeries& s) {
         // Giving the series to the constructor enrols the list as a third one. InsertValue
         // supplies the value for the point already there, and TempValue is what each following
         // add stores in this list.
         auto* z = new TChartValueList(&s, "Z");
         z->InsertValue(0, 1);
         z->TempValue = 7;
       }},
      {"unordered", [](TChartSeries& s) { s.XValues()->SetOrder(loNone); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TChartSeries bulk(nullptr), single(nullptr);
    for (TChartSeries* s : {&bulk, &single}) {
      s->AddXY(1, 10);
      c.Prepare(*s);
    }
    // Both series have had the same first point and the same preparation, so a difference from
    // here on comes from the way the four points were added.
    EXPECT_EQ(bulk.AddXYPoints(x, y, 4), 4);
    for (int i = 0; i < 4; ++i) single.AddXY(x[i], y[i]);
    EXPECT_EQ(Xs(bulk), Xs(single));
    EXPECT_EQ(Ys(bulk), Ys(single));
    EXPECT_EQ(LabelsOf(bulk), LabelsOf(single));
    for (int i = 0; i < bulk.Count(); ++i) EXPECT_EQ(bulk.ValueColor(i), single.ValueColor(i));
    // Lists 0 and 1 are X and Y, compared above; the loop runs in the case that has an extra list.
    for (int l = 2; l < bulk.ValuesList()->Count(); ++l)
      for (int i = 0; i < bulk.Count(); ++i)
        EXPECT_EQ((*bulk.ValuesList())[l]->GetValue(i), (*single.ValuesList())[l]->GetValue(i));
  }
  TChartSeries s(nullptr);
  int refused = 0;
  // The handler sees the X about to be added in TempValue. X 3 and 6 pass on the first test. The
  // first 4 raises refused to 1 and is turned away; the second raises it to 2 and passes, so 41 is
  // kept and 40 is not.
  s.OnBeforeAdd = [&](TChartSeries* Sender) { return Sender->XValues()->TempValue != 4 || ++refused > 1; };
  EXPECT_EQ(s.AddXYPoints(x, y, 4), 3);  // each point asked: the first X 4 refused
  EXPECT_EQ(Ys(s), (std::vector<double>{30, 41, 60}));
  std::vector<int> added;
  s.OnBeforeAdd = nullptr;
  s.OnAfterAdd = [&](TChartSeries*, int i) { added.push_back(i); };
  // The series holds X 3, 4 and 6 by now, and a second 6 goes after its equal, at index 3.
  s.AddXYPoints(x + 3, y + 3, 1);
  EXPECT_EQ(added, (std::vector<int>{3}));
  EXPECT_EQ(s.AddXYPoints(x, y, 0), 0);
}

// Values computed in the room after the last point are appended uncopied, and still
// land right where the append goes point by point (X falling back).
TEST(Series, BulkAppendFromItsOwnRoom) {
  for (const bool fallsBack : {false, true}) {
    SCOPED_TRACE(fallsBack);
    TChartSeries s(nullptr);
    s.AddXY(fallsBack ? 5 : 0, 1);
    const double x[] = {1, 2, 3};
    // The pointer leads into the Y list itself, so source and target share memory. When X falls
    // back, putting X 1 ahead of 5 would push the old Y 1 into the first slot of the room, where
    // the 10 is still waiting to be read.
    double* y = s.YValues()->AppendRoom(3);
    for (int i = 0; i < 3; ++i) y[i] = 10 * (i + 1);
    EXPECT_EQ(s.AddXYPoints(x, y, 3), 3);
    EXPECT_EQ(Xs(s), fallsBack ? (std::vector<double>{1, 2, 3, 5}) : (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(Ys(s), fallsBack ? (std::vector<double>{10, 20, 30, 1}) : (std::vector<double>{1, 10, 20, 30}));
  }
}

// Appends long enough to be stored past the caches, after an odd or even number of
// points, keep every value, and an X falling back anywhere (first, within, last) still
// lands in order.
TEST(Series, LongBulkAppendsKeepEveryValueAndTheOrder) {
  // The loop below uses 100001 as an index into these vectors, so n has to stay above it:
  // StreamedStoreLength may not drop under 99995.
  const int n = StreamedStoreLength + 7;
  std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    x[size_t(i)] = 10 + i * 0.5;
    y[size_t(i)] = i;
  }
  for (int before : {0, 1, 2}) {
    for (int back : {-1, 0, 1, 100001, n - 1}) {
      SCOPED_TRACE(testing::Message() << before << " " << back);
      std::vector<double> xs = x;
      // A back of -1 leaves X rising. At 0 the first X becomes 1, below the earlier points at 2
      // and 3. Elsewhere the X drops just under its neighbour: with back 1 it is 10 - 0.25 = 9.75
      // where 10.5 stood.
      if (back >= 0) xs[size_t(back)] = back == 0 ? 1 : xs[size_t(back - 1)] - 0.25;
      TChartSeries s(nullptr);
      for (int i = 0; i < before; ++i) s.AddXY(2 + i, -1);
      ASSERT_EQ(s.AddXYPoints(xs.data(), y.data(), n), n);
      ASSERT_EQ(s.Count(), before + n);
      const TChartValueList* sx = s.XValues();
      // ASSERT stops at the first pair out of order; EXPECT could print a message for a great many
      // points.
      for (int i = 1; i < s.Count(); ++i) ASSERT_LE(sx->Value[size_t(i - 1)], sx->Value[size_t(i)]) << i;
      // Exact positions are compared where nothing fell back. Otherwise a moved point shifts the
      // indexes of the points it passes.
      if (back < 0)
        for (int i = 0; i < n; ++i) {
          ASSERT_EQ(sx->Value[size_t(before + i)], x[size_t(i)]) << i;
          ASSERT_EQ(s.YValues()->Value[size_t(before + i)], y[size_t(i)]) << i;
        }
    }
  }
}

TEST(Series, BulkAppendNotifiesDependentsOnce) {
  TChartSeries source(nullptr);
  TNoticeSeries dependent;
  source.AddDependent(&dependent);
  const double x[] = {0, 1, 2}, y[] = {5, 6, 7};
  source.AddXYPoints(x, y, 3);
  // Three points give a single reload, where three single adds outside a batch would give three
  // cnkAdded.
  EXPECT_EQ(dependent.Codes, (std::vector<int>{cnkReload}));
  dependent.Codes.clear();
  source.BeginBatch();
  source.AddXYPoints(x, y, 3);
  EXPECT_TRUE(dependent.Codes.empty());  // inside a batch: the batch's end tells
  source.EndBatch();
  // The dependent is declared last and so destroyed first. The link made by AddDependent is taken
  // back by hand while both series still exist.
  source.RemoveDependent(&dependent);
}

TEST(Series, ColoursAndNulls) {
  TChartSeries s(nullptr);
  s.Add(1);
  s.Add(2);
  EXPECT_FALSE(s.HasColors());  // default colours never create the list
  EXPECT_EQ(s.ValueColor(1), clDefault);
  s.SetColorEachPoint(true);
  // A point without a colour of its own shows the palette colour for its index while
  // ColorEachPoint is on, and the series colour otherwise.
  EXPECT_EQ(s.ValueColor(1), DefaultPaletteColor(1));
  s.SetColorEachPoint(false);
  s.SetSeriesColor(clRed);
  EXPECT_EQ(s.ValueColor(0), clRed);
  // A null point is stored with Y 0 and marked through the colour list, which is why HasColors
  // turns true. Y 0 by itself does not make a point null.
  EXPECT_EQ(s.AddNull("gap"), 2);
  EXPECT_TRUE(s.HasColors());
  EXPECT_TRUE(s.IsNull(2));
  EXPECT_EQ(s.YValues()->GetValue(2), 0);
  EXPECT_FALSE(s.IsNull(0));
  // Lifting the mark leaves the point without a colour of its own, so it falls back to the series
  // colour.
  s.SetNull(2, false);
  EXPECT_FALSE(s.IsNull(2));
  EXPECT_EQ(s.ValueColor(2), clRed);
  s.Add(3, "", clBlue);
  EXPECT_EQ(s.ValueColor(3), clBlue);
  s.SetNull(0);
  // Both ends of the range count: Y 2 and Y 0 turn green while Y 3 stays blue. Point 0 has Y 1,
  // well inside the range, and is passed over because it is null.
  s.ColorRange(s.YValues(), 0, 2, clGreen);  // points 0 (null), 1 (2) and 2 (0)
  EXPECT_TRUE(s.IsNull(0));
  EXPECT_EQ(s.ValueColor(1), clGreen);
  EXPECT_EQ(s.ValueColor(2), clGreen);
  EXPECT_EQ(s.ValueColor(3), clBlue);
  // X 0.5 is ordered in between 0 and 1, so the null mark has to be found at index 1 and not at
  // the end.
  s.AddNullXYPoint(0.5, 4);
  EXPECT_TRUE(s.IsNull(1));
}

TEST(Series, DeleteKeepsSideListsAligned) {
  TChartSeries s(nullptr);
  s.Add(1, "a");
  s.Add(2, "b", clBlue);
  s.Add(3, "c");
  s.Add(4, "d", clRed);
  // The blue goes away with point "b". The default colour of "c" moves down to index 1 and the red
  // of "d" to index 2; a colour list left unshifted would show blue at 1.
  s.Delete(1);
  EXPECT_EQ(Ys(s), (std::vector<double>{1, 3, 4}));
  EXPECT_EQ(LabelsOf(s), (std::vector<QString>{"a", "c", "d"}));
  EXPECT_EQ(s.ValueColor(1), clDefault);
  EXPECT_EQ(s.ValueColor(2), clRed);
  s.DeleteRange(0, 2);
  EXPECT_EQ(Ys(s), (std::vector<double>{4}));
  EXPECT_EQ(LabelsOf(s), (std::vector<QString>{"d"}));
  EXPECT_EQ(s.ValueColor(0), clRed);
  s.DeleteRange(5, 3);  // at or past the end: nothing
  EXPECT_EQ(s.Count(), 1);
  s.DeleteRange(0, 1);
  EXPECT_EQ(s.Count(), 0);
  EXPECT_FALSE(s.HasColors());  // freed when it became empty
}

// Reported is the index the message must name, which can differ from Start.
struct BadDelete {
  int Start, Quantity, Reported;  // Quantity 0: Delete(Start)
};

TEST(Series, OutOfBoundsDeletesRaiseTheMessage) {
  TChartSeries s(nullptr);
  s.AddArray({1, 2, 3});
  // The pair {1, 5} would run to index 1 + 5 - 1 = 5, so 5 is named although point 1 exists. The 2
  // in the expected text is the last valid index of three points.
  for (BadDelete c : {BadDelete{3, 0, 3}, BadDelete{-1, 0, -1}, BadDelete{10, 0, 10}, BadDelete{1, 5, 5},
                      BadDelete{-2, 1, -2}, BadDelete{0, -1, -1}}) {
    try {
      if (c.Quantity == 0)
        s.Delete(c.Start);
      else
        s.DeleteRange(c.Start, c.Quantity);
      ADD_FAILURE() << c.Start << "," << c.Quantity;
    } catch (const ChartException& e) {
      EXPECT_EQ(e.Message(), Format(MsgSeriesDeleteOutOfBounds, {c.Reported, 2}));
    }
  }
  // A refused delete removes nothing, not even the points of {1, 5} that do lie within bounds.
  EXPECT_EQ(Ys(s), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Format(MsgSeriesDeleteOutOfBounds, {3, 2}),
            "Series Delete: ValueIndex 3 out of bounds (0 to 2).");
}

TEST(Series, ClearEmptiesEverythingAndFiresEvent) {
  TChartSeries s(nullptr);
  s.Add(1, "a", clRed);
  int cleared = 0;
  // The handler runs once for the whole Clear, however many lists are emptied.
  s.OnClearValues = [&](TObject*) { ++cleared; };
  s.Clear();
  EXPECT_EQ(s.Count(), 0);
  EXPECT_EQ(s.YValues()->Count, 0);
  EXPECT_EQ(s.Labels()->Count(), 0);
  EXPECT_FALSE(s.HasColors());
  EXPECT_EQ(cleared, 1);
}

TEST(Series, ExchangeAndSorts) {
  TChartSeries s(nullptr);
  s.Add(1, "b");
  s.Add(2, "a", clRed);
  s.Add(3, "c");
  // Sorting moves whole points, so Y and colour travel with the label: "a" takes its Y 2 and its
  // red to index 2. The positions in X are numbered afresh from 0.
  s.SortByLabels(loDescending);
  EXPECT_EQ(LabelsOf(s), (std::vector<QString>{"c", "b", "a"}));
  EXPECT_EQ(Ys(s), (std::vector<double>{3, 1, 2}));
  EXPECT_EQ(Xs(s), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(s.ValueColor(2), clRed);
  // Sorting by loNone leaves the points where they are.
  s.SortByLabels(loNone);
  EXPECT_EQ(LabelsOf(s), (std::vector<QString>{"c", "b", "a"}));
  // A label list shorter than the points is filled up when exchanging.
  TChartSeries t(nullptr);
  t.AddArray({1, 2, 3});
  t.SetLabel(0, "x");
  t.ExchangePoints(0, 2);
  EXPECT_EQ(LabelsOf(t), (std::vector<QString>{"", "", "x"}));
  // Index 3 equals the number of points and is already out of bounds.
  EXPECT_THROW(t.ExchangePoints(0, 3), ChartException);
  // ApplyValueOrder sorts by the main list and renumbers the positions.
  TChartSeries u(nullptr);
  u.AddArray({3, 1, 2});
  u.YValues()->SetOrder(loAscending);
  u.ApplyValueOrder();
  EXPECT_EQ(Ys(u), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Xs(u), (std::vector<double>{0, 1, 2}));
}

TEST(Series, FindValueListAndExtraLists) {
  TChartSeries s(nullptr);
  auto* open = new TChartValueList(&s, "Open");
  EXPECT_EQ(s.FindValueList("open"), open);
  // A name that matches no extra list gives the Y list and not null, so a caller can't tell from
  // the pointer that the name was unknown.
  EXPECT_EQ(s.FindValueList("High"), s.YValues());
  EXPECT_EQ(s.FindValueList("X"), s.YValues());  // only extra lists are searched
  // TempValue has to be set before each add. The 7 is stored with X 2; the 8 comes with X 1, which
  // goes in front, so the list reads 8, 7.
  open->TempValue = 7;
  s.AddXY(2, 20);
  open->TempValue = 8;
  s.AddXY(1, 10);
  EXPECT_EQ(open->Count, 2);
  EXPECT_EQ(open->GetValue(0), 8);
  EXPECT_EQ(open->GetValue(1), 7);
  s.Delete(0);
  EXPECT_EQ(open->Count, 1);
  EXPECT_EQ(s.ValuesList()->Count(), 3);
}

TEST(Series, BatchesSuppressNoticesUntilTheOutermostEnds) {
  TChartSeries source(nullptr);
  TNoticeSeries dep;
  dep.AttachDataSource(&source);
  // AttachDataSource has already linked the two, and linking again leaves one entry; a second one
  // would double each notice.
  source.AddDependent(&dep);  // no duplicates
  EXPECT_EQ(source.LinkedSeries()->Count(), 1);
  int afterAdd = 0;
  source.OnAfterAdd = [&](TChartSeries*, int) { ++afterAdd; };
  source.BeginBatch();
  source.BeginBatch();
  // The batch inside AddArray ends while two outer ones are still open, so its end sends nothing.
  source.AddArray({1, 2, 3});  // a batch of its own inside
  source.Add(4);
  source.EndBatch();
  EXPECT_TRUE(dep.Codes.empty());
  // OnAfterAdd is silenced inside a batch as well, and the batch's end does not make up for the
  // missed calls.
  EXPECT_EQ(afterAdd, 0);
  source.EndBatch();
  EXPECT_EQ(dep.Codes, (std::vector<int>{cnkReload}));
  EXPECT_EQ(Ys(dep), (std::vector<double>{1, 2, 3, 4}));
  source.EndBatch();  // never below zero
  EXPECT_EQ(source.BatchCount(), 0);
  EXPECT_EQ(dep.Codes.size(), 1u);
}

TEST(Series, DependentsReceiveTheCodes) {
  TChartSeries source(nullptr);
  TNoticeSeries dep;
  dep.AttachDataSource(&source);
  source.Add(1, "a", clRed);
  source.Add(2, "b");
  // Outside a batch each added point sends a notice of its own, and the dependent copies label and
  // colour along with the values.
  EXPECT_EQ(dep.Codes, (std::vector<int>{cnkAdded, cnkAdded}));
  EXPECT_EQ(LabelsOf(dep), (std::vector<QString>{"a", "b"}));
  EXPECT_EQ(dep.ValueColor(0), clRed);
  source.Delete(0);
  // A range delete sends one cnkDeleted, however many points it covers.
  source.DeleteRange(0, 1);
  source.Add(5);
  // Changing a value in place has the dependent reload, so this step shows up as cnkReload in the
  // list below.
  source.YValues()->SetValue(0, 6);  // modified
  source.Clear();
  EXPECT_EQ(dep.Codes,
            (std::vector<int>{cnkAdded, cnkAdded, cnkDeleted, cnkDeleted, cnkAdded, cnkReload, cnkCleared}));
  EXPECT_EQ(dep.Count(), 0);
  // Options switch single kinds off.
  dep.Codes.clear();
  // The options belong to the dependent, so one of them can ignore adds, clears and changes while
  // the source goes on notifying others.
  dep.SetSourceUpdateOptions(SourceUpdateAll & ~(suoAdd | suoClear | suoModify));
  source.Add(1);
  source.YValues()->SetValue(0, 2);
  source.Clear();
  EXPECT_TRUE(dep.Codes.empty());
  // Unlinking clears both sides: the source's list of dependents and the dependent's DataSource.
  dep.RemoveSourceSeries(&source);
  EXPECT_EQ(source.LinkedSeries()->Count(), 0);
  EXPECT_EQ(dep.DataSource(), nullptr);
}

TEST(Series, DestroyedSeriesLeaveTheirLinks) {
  TChartSeries source(nullptr);
  {
    TChartSeries dep(nullptr);
    dep.AttachDataSource(&source);
    EXPECT_EQ(dep.DataSource(), &source);
    EXPECT_EQ(source.LinkedSeries()->Count(), 1);
  }
  EXPECT_EQ(source.LinkedSeries()->Count(), 0);
  source.Add(1);  // nobody to notify
  // The other direction: when the source goes first, the dependent's pointer to it has to become
  // null.
  auto* src2 = new TChartSeries(nullptr);
  TChartSeries dep2(nullptr);
  dep2.AttachDataSource(src2);
  delete src2;
  EXPECT_EQ(dep2.DataSource(), nullptr);
}

TEST(Series, PublishedDefaults) {
  TChartSeries s(nullptr);
  // A property at its default is not stored. The setters further down move three of them off their
  // defaults, which makes them stored.
  for (const char* p : {"Active", "ColorEachPoint", "Cursor", "Depth", "HorizAxis", "VertAxis", "SeriesColor",
                        "ShowInLegend", "PercentFormat", "ValueFormat", "ParentChart", "Title"})
    EXPECT_FALSE(IsPropertyStored(&s, p)) << p;
  EXPECT_EQ(s.ValueFormat(), "#,##0.###");
  EXPECT_EQ(s.PercentFormat(), "##0.## %");
  EXPECT_EQ(s.XValues()->Name(), "X");
  EXPECT_EQ(s.YValues()->Name(), "Y");
  EXPECT_EQ(s.XValues()->Order(), loAscending);
  EXPECT_EQ(s.YValues()->Order(), loNone);
  EXPECT_EQ(s.SeriesColor(), clDefault);
  EXPECT_EQ(s.ZOrder(), -1);
  EXPECT_EQ(s.Depth(), -1);
  EXPECT_EQ(s.SourceUpdateOptions(), SourceUpdateAll);
  EXPECT_FALSE(s.Marks()->Visible());
  EXPECT_EQ(s.Marks()->Style(), smsLabel);
  s.SetValueFormat("0.0");
  s.SetDepth(5);
  s.SetHorizAxis(aTopAxis);
  EXPECT_TRUE(IsPropertyStored(&s, "ValueFormat"));
  EXPECT_TRUE(IsPropertyStored(&s, "Depth"));
  EXPECT_TRUE(IsPropertyStored(&s, "HorizAxis"));
}

TEST(Series, StreamedIdentifierStyleAndObsoleteMultiplier) {
  RegisterClass(&TChartSeries::staticMetaObject);
  TChartSeries s(nullptr);
  s.SetName("Series1");
  s.SetIdentifier("Id7");
  s.SetStyle(0xFF);  // only bits 0..5 are kept
  // 0xFF masked to six bits is 0x3F, which the form text below shows as 63.
  EXPECT_EQ(s.Style(), 0x3F);
  TMemoryStream bin;
  {
    TWriter w(&bin);
    w.WriteRootComponent(&s);
  }
  // Writing leaves the position at the end, so the stream is rewound before it is converted.
  bin.SetPosition(0);
  TMemoryStream text;
  ObjectBinaryToText(&bin, &text);
  const QString form = QString::fromUtf8(static_cast<const char*>(text.Memory()), int(text.Size()));
  EXPECT_TRUE(form.contains("Identifier = 'Id7'")) << form;
  EXPECT_TRUE(form.contains("Style = 63")) << form;
  EXPECT_FALSE(form.contains("Multiplier"));

  std::vector<QString> boxes;
  // The hook answers in place of a real message box, which would wait for a user. It holds a
  // reference to the local boxes, so it is reset below before the ASSERT, which could leave the
  // test early.
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    boxes.push_back(R.Text);
    return int(mrOk);
  };
  // One multiplier is 1 and one is 2, which tells a warning about the value from a warning about
  // the mere presence of the property. Style 255 shows that reading masks the bits just as
  // SetStyle does.
  TStringStream src(
      "object Series1: TChartSeries\n  XValues.Multiplier = 1.0\n  YValues.Multiplier = 2.0\n"
      "  Identifier = 'Z'\n  Style = 255\nend\n");
  TMemoryStream bin2;
  ObjectTextToBinary(&src, &bin2);
  bin2.SetPosition(0);
  TChartSeries r(nullptr);
  {
    TReader reader(&bin2);
    reader.ReadRootComponent(&r);
  }
  MessageBoxHook = nullptr;
  ASSERT_EQ(boxes.size(), 1u);  // the list with 1 is silent
  EXPECT_EQ(boxes[0],
            "Error: Multiplier property is obsolete.\rModify JovDefs (enable Multiplier) and recompile.");
  EXPECT_EQ(r.Identifier(), "Z");
  EXPECT_EQ(r.Style(), 0x3F);
}

// ---- In a chart ----

TEST(SeriesInChart, ListColoursAndEvents) {
  TCustomAxisPanel chart(nullptr);
  SeriesEvents events;
  chart.Listeners()->AddListener(&events);
  auto* a = new TChartSeries(nullptr);
  auto* b = new TChartSeries(nullptr);
  EXPECT_EQ(chart.AddSeries(a), a);
  chart.AddSeries(b);
  EXPECT_EQ(chart.SeriesCount(), 2);
  EXPECT_EQ(chart.Series(1), b);
  EXPECT_EQ(a->ParentChart(), &chart);
  EXPECT_EQ(a->SeriesColor(), DefaultColorPalette[1]);  // the first free palette colours
  EXPECT_EQ(b->SeriesColor(), DefaultColorPalette[2]);
  EXPECT_EQ(a->GetHorizAxis(), chart.BottomAxis());
  EXPECT_EQ(a->GetVertAxis(), chart.LeftAxis());
  chart.ExchangeSeries(0, 1);
  EXPECT_EQ(chart.Series(0), b);
  a->SetTitle("A");
  a->SetSeriesColor(clBlack);
  a->SetActive(false);
  EXPECT_EQ(chart.CountActiveSeries(), 1);
  // The add inside the batch reaches the listeners as a single sekValues.
  a->BeginBatch();
  a->Add(1);
  a->EndBatch();
  chart.RemoveSeries(a);
  EXPECT_EQ(a->ParentChart(), nullptr);
  EXPECT_EQ(chart.SeriesCount(), 1);
  // A swap concerns two series, so its event carries no series pointer. The palette colours handed
  // out by AddSeries raise no sekColor; the one in the list comes from SetSeriesColor.
  const std::vector<std::pair<int, TChartSeries*>> want = {
      {sekAdded, a}, {sekAdded, b},  {sekSwapped, nullptr}, {sekChanged, a},
      {sekColor, a}, {sekActive, a}, {sekValues, a},        {sekRemoved, a}};
  EXPECT_EQ(events.Events, want);
  // Without a title the text is built from a name and a number. By now b stands first in the
  // chart, hence Series1, while a keeps its title outside the chart.
  EXPECT_EQ(TChartSeries::SeriesTitleOrName(b), "Series1");
  EXPECT_EQ(TChartSeries::SeriesTitleOrName(a), "A");
  // RemoveSeries does not free the series, so the test has to.
  delete a;
  // The listener is declared after the chart and so destroyed before it. It must be dropped here,
  // or freeing b with the chart could call a dead object.
  chart.Listeners()->DropListener(&events);
  // b is freed with the chart.
}

TEST(SeriesInChart, DestroyingASeriesLeavesTheChart) {
  TCustomAxisPanel chart(nullptr);
  auto* a = new TChartSeries(nullptr);
  chart.AddSeries(a);
  // The destructor takes the series out of the chart's list, so no dangling pointer stays behind.
  delete a;
  EXPECT_EQ(chart.SeriesCount(), 0);
  chart.AddNewSeries(&TChartSeries::staticMetaObject);
  EXPECT_EQ(chart.SeriesCount(), 1);
  chart.FreeAllSeries();
  EXPECT_EQ(chart.SeriesCount(), 0);
}

TEST(SeriesInChart, FreeColourFallsBackToTheFirst) {
  TCustomAxisPanel chart(nullptr);
  for (int i = 1; i <= 20; ++i) {
    auto* s = new TChartSeries(nullptr);
    s->SetSeriesColor(DefaultColorPalette[size_t(i)]);
    chart.AddSeries(s);
  }
  // Palette entries 1 to 20 are all in use, so the search finds none free and gives entry 1 again.
  EXPECT_EQ(chart.GetFreeSeriesColor(true), DefaultColorPalette[1]);
}

TEST(SeriesInChart, AxisBinding) {
  TCustomAxisPanel chart(nullptr);
  auto* s = new TChartSeries(nullptr);
  chart.AddSeries(s);
  s->SetHorizAxis(aTopAxis);
  s->SetVertAxis(aRightAxis);
  EXPECT_EQ(s->GetHorizAxis(), chart.TopAxis());
  EXPECT_EQ(s->GetVertAxis(), chart.RightAxis());
  EXPECT_TRUE(s->BelongsToAxis(chart.TopAxis()));
  EXPECT_FALSE(s->BelongsToAxis(chart.BottomAxis()));
  // A series bound to both horizontal axes counts as belonging to each of them.
  s->SetHorizAxis(aBothHorizAxis);
  EXPECT_TRUE(s->BelongsToAxis(chart.TopAxis()));
  EXPECT_TRUE(s->BelongsToAxis(chart.BottomAxis()));
  TChartSeries detached(nullptr);
  EXPECT_EQ(detached.GetHorizAxis(), nullptr);
}

TEST(SeriesInChart, AutomaticLimitsAndPages) {
  TCustomAxisPanel chart(nullptr);
  // With no series to measure, the limits are 0 and there is still one page.
  EXPECT_EQ(chart.MinimumXValue(chart.BottomAxis()), 0);
  EXPECT_EQ(chart.MaximumYValue(chart.LeftAxis()), 0);
  EXPECT_EQ(chart.PageCount(), 1);
  auto* s = new TChartSeries(nullptr);
  chart.AddSeries(s);
  for (int i = 0; i < 25; ++i) s->AddXY(i * 2, 100 - i);
  auto* t = new TChartSeries(nullptr);
  chart.AddSeries(t);
  // This point widens the limits on one side of each axis: the lowest X goes from 0 to -5 and the
  // highest Y from 100 to 500.
  t->AddXY(-5, 500);
  EXPECT_EQ(chart.MinimumXValue(chart.BottomAxis()), -5);
  EXPECT_EQ(chart.MaximumXValue(chart.BottomAxis()), 48);
  EXPECT_EQ(chart.MinimumYValue(chart.LeftAxis()), 76);
  EXPECT_EQ(chart.MaximumYValue(chart.LeftAxis()), 500);
  EXPECT_EQ(chart.MinimumYValue(chart.RightAxis()), 0);  // no series there
  chart.SetMaxPointsPerPage(10);
  // 25 points at 10 a page make two full pages and a last one with 5.
  EXPECT_EQ(chart.PageCount(), 3);
  chart.SetPage(3);
  // Page 3 starts at point 20, with X 20 * 2 = 40, and ends at point 24, with X 48. The -5 of the
  // second series no longer counts.
  EXPECT_EQ(chart.MinimumXValue(chart.BottomAxis()), 40);
  EXPECT_EQ(chart.MaximumXValue(chart.BottomAxis()), 48);
  chart.SetScaleLastPage(false);
  // A last page that isn't scaled keeps the width of a full one: 5 points span 8, so 10 points get
  // 16 and the limit becomes 56.
  EXPECT_EQ(chart.MaximumXValue(chart.BottomAxis()), 40 + (48 - 40) * 10.0 / 5);
  // Pages outside 1 to 3 are brought to the nearest valid one, without an exception.
  chart.SetPage(7);
  EXPECT_EQ(chart.Page(), 3);
  chart.SetPage(0);
  EXPECT_EQ(chart.Page(), 1);
  try {
    chart.SetMaxPointsPerPage(-1);
    ADD_FAILURE();
  } catch (const ChartException& e) {
    EXPECT_EQ(e.Message(), "MaxPointsPerPage must be >= 0");
  }
  // The refused value leaves the earlier setting as it was.
  EXPECT_EQ(chart.MaxPointsPerPage(), 10);
}

TEST(SeriesInChart, DepthSlots) {
  TCustomAxisPanel chart(nullptr);
  chart.SetView3D(true);
  std::vector<TChartSeries*> s;
  for (int i = 0; i < 3; ++i) s.push_back(chart.AddSeries(new TChartSeries(nullptr)));
  chart.AssignSeriesZOrders();
  EXPECT_EQ(s[0]->GetZOrder(), 0);
  EXPECT_EQ(s[1]->GetZOrder(), 1);
  EXPECT_EQ(s[2]->GetZOrder(), 2);
  EXPECT_EQ(chart.MaxZOrder(), 2);
  EXPECT_TRUE(s[0]->FirstOfZOrder());
  EXPECT_FALSE(s[0]->SharesZOrder());
  s[1]->SetZOrder(5);
  chart.AssignSeriesZOrders();
  EXPECT_EQ(s[1]->GetZOrder(), 5);  // raises the counter: the next automatic slot is 6
  EXPECT_EQ(s[2]->GetZOrder(), 6);
  EXPECT_EQ(chart.MaxZOrder(), 6);
  // An explicit slot may repeat one in use. The series earlier in the chart then counts as the
  // first of the slot.
  s[1]->SetZOrder(0);  // shares slot 0 with the first series
  chart.AssignSeriesZOrders();
  EXPECT_TRUE(s[1]->SharesZOrder());
  EXPECT_TRUE(s[0]->FirstOfZOrder());
  EXPECT_FALSE(s[1]->FirstOfZOrder());
  chart.SetSeriesInDepth(false);
  EXPECT_FALSE(s[1]->SharesZOrder());
  chart.SetView3D(false);
  chart.SetSeriesInDepth(true);
  // In 2D the automatic series all get slot 0, and s[1] still has its explicit 0, so the highest
  // slot is 0 too.
  chart.AssignSeriesZOrders();
  EXPECT_EQ(chart.MaxZOrder(), 0);
  s[2]->AssignZOrder();
  EXPECT_EQ(s[2]->GetZOrder(), 0);  // 2D: every automatic slot is 0
  EXPECT_EQ(s[2]->ZMinimum(), 0);
}

TEST(SeriesInChart, AssignCopiesFormatAndPoints) {
  TCustomAxisPanel chart(nullptr);
  auto* a = new TChartSeries(nullptr);
  chart.AddSeries(a);
  a->SetTitle("A");
  a->SetIdentifier("id");
  a->SetShowInLegend(false);
  a->SetValueFormat("0.0");
  a->SetPercentFormat("0 %");
  a->SetColorEachPoint(true);
  a->SetDepth(7);
  a->SetCursor(3);
  a->SetVertAxis(aRightAxis);
  a->XValues()->SetDateTime(true);
  a->YValues()->SetOrder(loDescending);
  a->Marks()->SetVisible(true);
  a->Marks()->SetStyle(smsValue);
  a->Pen()->SetColor(clRed);
  a->Brush()->SetColor(clBlue);
  a->SetTag(9);
  a->Add(1, "x", clGreen);
  a->Add(2, "y");
  auto* b = new TChartSeries(nullptr);
  chart.AddSeries(b);
  // A point of its own before the assignment shows that Assign replaces the points and does not
  // add to them.
  b->Add(99);
  b->Assign(a);
  EXPECT_EQ(b->Title(), "A");
  EXPECT_EQ(b->Identifier(), "id");
  EXPECT_FALSE(b->ShowInLegend());
  EXPECT_EQ(b->ValueFormat(), "0.0");
  EXPECT_EQ(b->PercentFormat(), "0 %");
  EXPECT_TRUE(b->ColorEachPoint());
  EXPECT_EQ(b->Depth(), 7);
  EXPECT_EQ(b->Cursor(), 3);
  // AddSeries had given b another palette colour; Assign overwrites it.
  EXPECT_EQ(b->SeriesColor(), a->SeriesColor());
  EXPECT_EQ(b->GetVertAxis(), chart.RightAxis());
  EXPECT_TRUE(b->XValues()->DateTime());
  EXPECT_EQ(b->YValues()->Order(), loDescending);
  EXPECT_TRUE(b->Marks()->Visible());
  EXPECT_EQ(b->Marks()->Style(), smsValue);
  EXPECT_EQ(b->Pen()->Color(), clRed);
  EXPECT_EQ(b->Brush()->Color(), clBlue);
  EXPECT_EQ(b->Tag(), 9);
  EXPECT_EQ(Ys(*b), Ys(*a));
  EXPECT_EQ(LabelsOf(*b), (std::vector<QString>{"x", "y"}));
  EXPECT_EQ(b->ValueColor(0), clGreen);
  // Crosswise between orientations.
  TChartSeries h(nullptr);
  // This series has its values along X, so the settings of a's X list must arrive in its Y list
  // and those of a's Y list in its X list.
  h.SetHorizontalValues();
  h.AssignFormat(a);
  EXPECT_TRUE(h.YValues()->DateTime());
  EXPECT_EQ(h.XValues()->Order(), loDescending);
}

TEST(SeriesInChart, SampleValues) {
  TCustomAxisPanel chart(nullptr);
  auto* s = new TChartSeries(nullptr);
  chart.AddSeries(s);
  // Zero asks for the series' own sample count, 25 until SetSampleCount changes it; a negative
  // number raises.
  s->FillSampleValues(0);
  ASSERT_EQ(s->Count(), 25);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(s->XValues()->GetValue(i), i);
  EXPECT_FALSE(s->ManualData());
  for (int i = 0; i < 25; ++i) EXPECT_GE(s->YValues()->GetValue(i), 0);
  try {
    s->FillSampleValues(-1);
    ADD_FAILURE();
  } catch (const ChartException& e) {
    EXPECT_EQ(e.Message(), "FillSampleValues NumValues must be > 0");
  }
  s->SetSampleCount(7);
  s->FillSampleValues();
  EXPECT_EQ(s->Count(), 7);
}

TEST(SeriesInChart, SampleValuesAreDeterministicWithASeed) {
  auto run = [](Cardinal seed) {
    TChartSeries s(nullptr);
    // RandSeed is global, so it is set right before the fill, with no other random draw in
    // between.
    RandSeed = seed;
    s.FillSampleValues(50);
    return Ys(s);
  };
  const auto a = run(1234), b = run(1234), c = run(99);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // The walk stays within the range a quarter of 1000 allows per step.
  for (size_t i = 1; i < a.size(); ++i) EXPECT_LE(std::abs(a[i] - a[i - 1]), 250);
}

TEST(SeriesInChart, SampleValuesFollowTheChartAndDates) {
  {
    TChartSeries s(nullptr);
    s.XValues()->SetDateTime(true);
    s.FillSampleValues(10);
    // With dates on X the samples start today and move one day per point.
    EXPECT_EQ(s.XValues()->GetValue(0), double(Date()));
    EXPECT_EQ(s.XValues()->GetValue(9), double(Date()) + 9);
  }
  TCustomAxisPanel chart(nullptr);
  auto* data = new TChartSeries(nullptr);
  chart.AddSeries(data);
  data->AddXY(100, 50);
  data->AddXY(200, 60);
  auto* s = new TChartSeries(nullptr);
  chart.AddSeries(s);
  // Samples take over the X span already in the chart: 11 points from 100 to 200 lie 10 apart.
  s->FillSampleValues(11);
  EXPECT_EQ(s->XValues()->GetValue(0), 100);
  EXPECT_EQ(s->XValues()->GetValue(10), 200);
  // Equal negative limits: the range stays positive and the walk works.
  TCustomAxisPanel chart2(nullptr);
  auto* neg = new TChartSeries(nullptr);
  chart2.AddSeries(neg);
  neg->AddXY(-4, -300);
  auto* t = new TChartSeries(nullptr);
  chart2.AddSeries(t);
  TSampleRange r;
  t->GetSampleRange(5, r);
  // A single point leaves a span of width zero, which is widened from the value to twice the
  // value: Y -600 to -300, X -8 to -4. Five points make four steps over 4 units of X, so StepX is
  // 1.
  EXPECT_EQ(r.MinY, -600);
  EXPECT_EQ(r.RangeY, 300);
  EXPECT_GE(r.StartY, -600);
  EXPECT_LT(r.StartY, -300);
  EXPECT_EQ(r.StartX, -8);
  EXPECT_EQ(r.StepX, 1);
  t->FillSampleValues(5);
  EXPECT_EQ(t->Count(), 5);
}

TEST(SeriesInChart, DesignedSeriesGetSampleValuesOnReload) {
  TCustomAxisPanel chart(nullptr);
  auto* s = new TChartSeries(nullptr);
  // The flag has to be set before AddSeries, because it is the adding that triggers the reload.
  s->SetDesigning(true);
  chart.AddSeries(s);  // added: reload, wants sample values
  EXPECT_EQ(s->Count(), 25);
  AlwaysSampleValues = true;
  auto* t = new TChartSeries(nullptr);
  t->SetManualData(true);
  chart.AddSeries(t);
  EXPECT_EQ(t->Count(), 0);  // manual data is left alone
  // The switch is global and is turned off again, so that it does not leak into later tests.
  AlwaysSampleValues = false;
}

// ---- Out-of-order adds inside a batch ----

struct TPointsOf {
  std::vector<double> X, Y, Z;
  std::vector<QString> Labels;
  std::vector<TColor> Colors;
  bool operator==(const TPointsOf&) const = default;
};

TPointsOf PointsOf(const TChartSeries& s) {
  TPointsOf p{Xs(s), Ys(s), {}, LabelsOf(s), {}};
  const TChartValueList* z = s.ValuesList()->ValueList(2);
  p.Z.assign(z->Value.begin(), z->Value.begin() + s.Count());
  for (int i = 0; i < s.Count(); ++i) p.Colors.push_back(s.ValueColor(i));
  return p;
}

struct TAddCase {
  const char* Name;
  TChartListOrder Order;
  int Before;  // points added before the batch
  int Count;
  bool Labels, Colors;
};

// The points of a case: X with many repeats (equal X keep their insertion order), signed
// zeros, some labels and colours from the middle on, an extra list's value per point.
void AddCasePoints(TChartSeries& S, const TAddCase& C, int From, int To) {
  for (int i = From; i < To; ++i) {
    // Multiplying in 32 bits wraps around and scatters neighbouring i. The remainder less 48 lies
    // in -48 to 48, so X repeats often. For i = 1 the shift gives 40503, the remainder is 54, r is
    // 6 and X is 3.
    const int r = int((uint32_t(i) * 2654435761u) >> 16) % 97 - 48;
    const double x = r == 0 ? (i % 2 ? -0.0 : 0.0) : r * 0.5;
    // Set before AddXY, which takes the extra list's value from here. As i counts on from From,
    // filling in two parts gives the same points as filling in one.
    S.ValuesList()->ValueList(2)->TempValue = 1000 + i;
    // The first label and the first colour both come at i = 7. Until then the side lists need not
    // exist, so they have to be created and filled up midway.
    const QString label = C.Labels && i % 3 == 1 && i > 4 ? QStringLiteral("L%1").arg(i) : QString();
    const TColor color = C.Colors && i % 5 == 2 && i > 6 ? TColor(0x010203 * (i % 7 + 1)) : clDefault;
    S.AddXY(x, -i, label, color);
  }
}

class BatchedAdds : public ::testing::TestWithParam<TAddCase> {};

TEST_P(BatchedAdds, GiveTheSeriesThatOneByOneAddsGive) {
  const TAddCase& c = GetParam();
  TChartSeries single(nullptr), batched(nullptr);
  for (TChartSeries* s : {&single, &batched}) {
    new TChartValueList(s, QStringLiteral("Z"));
    s->XValues()->SetOrder(c.Order);
    AddCasePoints(*s, c, 0, c.Before);
  }
  AddCasePoints(single, c, c.Before, c.Before + c.Count);
  TNoticeSeries dep;
  // The copy must keep to the same order as the source, or the comparison with the single series
  // below would fail for descending and unordered cases.
  dep.XValues()->SetOrder(c.Order);
  dep.AttachDataSource(&batched);
  batched.BeginBatch();
  AddCasePoints(batched, c, c.Before, c.Before + c.Count);
  batched.EndBatch();
  EXPECT_EQ(PointsOf(batched), PointsOf(single));
  // The dependents hear of the points once, after the ordering: they copy them in order.
  EXPECT_EQ(dep.Codes, (std::vector<int>{cnkReload}));
  EXPECT_EQ(Xs(dep), Xs(single));
  EXPECT_EQ(Ys(dep), Ys(single));
  // Later single adds go by the order again.
  for (TChartSeries* s : {&single, &batched}) s->AddXY(0.25, 7, QStringLiteral("after"));
  EXPECT_EQ(PointsOf(batched), PointsOf(single));
}

// With 97 possible X, 3000 points repeat each about 31 times, which tests the order among equals
// hard. NoOrder checks that ending a batch does not sort what should stay as added. The last
// argument names the cases; googletest wants such names unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Orders, BatchedAdds,
    ::testing::Values(TAddCase{"Ascending", loAscending, 0, 3000, false, false},
                      TAddCase{"AscendingLabelsColors", loAscending, 0, 3000, true, true},
                      TAddCase{"AfterOrderedPoints", loAscending, 700, 2000, true, false},
                      TAddCase{"Descending", loDescending, 10, 3000, true, true},
                      TAddCase{"FewPoints", loAscending, 2, 30, true, true},
                      TAddCase{"NoOrder", loNone, 5, 500, true, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Series, BatchOfOutOfOrderAddsIsOrderedWhenTheOutermostEnds) {
  TChartSeries s(nullptr);
  s.BeginBatch();
  s.BeginBatch();
  s.AddXY(3, 30, QStringLiteral("a"));
  s.AddXY(1, 10, QStringLiteral("b"));
  s.EndBatch();
  // Added after the inner batch has ended but before the outer one does, so these two points still
  // have to be ordered. "d" has the same X as "b" and came later, so it goes behind it.
  s.AddXY(2, 20, QStringLiteral("c"));
  s.AddXY(1, 11, QStringLiteral("d"));
  s.EndBatch();
  EXPECT_EQ(Xs(s), (std::vector<double>{1, 1, 2, 3}));
  EXPECT_EQ(Ys(s), (std::vector<double>{10, 11, 20, 30}));
  EXPECT_EQ(LabelsOf(s), (std::vector<QString>{"b", "d", "c", "a"}));
  // A sort inside the batch sees the points in X order first, as after one-by-one adds.
  TChartSeries a(nullptr), b(nullptr);
  for (TChartSeries* t : {&a, &b}) t->YValues()->SetOrder(loAscending);
  b.BeginBatch();
  for (TChartSeries* t : {&a, &b}) {
    t->AddXY(3, 1, QStringLiteral("p"));
    t->AddXY(1, 2, QStringLiteral("q"));
    t->AddXY(2, 1, QStringLiteral("r"));
    // In X order the points are q, r, p with Y 2, 1, 1. Sorting by Y leaves r and p tied, so their
    // order depends on how they stood before; sorting b from its insertion order p, q, r could
    // give another result than a.
    t->YValues()->SortByOrder();
  }
  b.EndBatch();
  EXPECT_EQ(Ys(b), (std::vector<double>{1, 1, 2}));
  EXPECT_EQ(LabelsOf(b), LabelsOf(a));
  EXPECT_EQ(Xs(b), Xs(a));
  // A series cleared inside a batch starts afresh.
  s.BeginBatch();
  s.AddXY(5, 0);
  s.AddXY(4, 0);
  // The drop from 5 to 4 calls for ordering at the batch's end. Clear takes those points away, so
  // 8 and 9 must come through alone and in place.
  s.Clear();
  s.AddXY(8, 0);
  s.AddXY(9, 0);
  s.EndBatch();
  EXPECT_EQ(Xs(s), (std::vector<double>{8, 9}));
}

}  // namespace
