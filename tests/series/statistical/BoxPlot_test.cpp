// The box plot series: its statistics over a table of samples (reference values from
// Python's statistics module and the (j + 0.5) / n plotting positions worked out in
// exact fractions), unsorted and tiny samples, outliers, the box, median line and
// whiskers at their pixels, custom values, the horizontal box, sample values,
// registration and copying.
#include "BoxPlot.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

// Checks the box plot series against a table of samples with known results, first through its
// statistics alone and then through the outliers it draws. The remaining tests draw one box
// between fixed axes and compare the recorded calls with pixel positions of the quartiles, median
// and whisker ends. Box adds a series at a position on the other axis; parts that must be told
// apart get pen colours of their own before drawing. Statistics exist only after RecalcStats or a
// draw, so the tests read them after one of these.
struct TStatsCase {
  std::vector<double> Samples;
  // The fences lie 1.5 (inner) and 3 (outer) times Q3 - Q1 beyond the quartiles. In the first row
  // that distance is 4.5, so the inner fences are 2.75 - 6.75 = -4 and 7.25 + 6.75 = 14.
  double Median, Q1, Q3, IF1, IF3, OF1, OF3;
  double LowEnd, HighEnd;  // samples where the whiskers end
  // Mild samples lie between the inner and the outer fence, extreme ones beyond the outer. With
  // fences at 15.5 and 23, 17 is mild and 100 extreme, and in both rows the whisker ends at 9.
  std::vector<double> Mild, Extreme;
};

// statistics.median; quartiles at n p + 1/2 (1-based), clamped to the ends.
const TStatsCase Cases[] = {
    {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 5, 2.75, 7.25, -4, 14, -10.75, 20.75, 1, 9, {}, {}},
    {{1, 2, 3, 4, 5, 6, 7, 8, 9, 100}, 5.5, 3, 8, -4.5, 15.5, -12, 23, 1, 9, {}, {100}},
    {{1, 2, 3, 4, 5, 6, 7, 8, 9, 17}, 5.5, 3, 8, -4.5, 15.5, -12, 23, 1, 9, {17}, {}},
    {{7, 1, 9, 3, 5}, 5, 2.5, 7.5, -5, 15, -12.5, 22.5, 1, 9, {}, {}},
    {{4, 2}, 3, 2, 4, -1, 7, -4, 10, 2, 4, {}, {}},
    {{5}, 5, 5, 5, 5, 5, 5, 5, 5, 5, {}, {}},
    {{1, 2, 3, 4}, 2.5, 1.5, 3.5, -1.5, 6.5, -4.5, 9.5, 1, 4, {}, {}},
    {{-3, 0, 0, 2, 8, 8, 15}, 2, 0, 8, -12, 20, -24, 32, -3, 15, {}, {}},
    {{10, -40, 3, 4, 5, 6, 7, 90, 5}, 5, 3.75, 7.75, -2.25, 13.75, -8.25, 19.75, 3, 10, {}, {-40, 90}},
};

struct TBoxTest : TSeriesChartTest {
  // The vertical box is the default; the horizontal one is asked for as Box<THorizBoxSeries>.
  template <class T = TBoxSeries>
  T* Box(const std::vector<double>& Samples, double Position = 0) {
    auto* s = Add<T>(clRed);
    s->AddArray(Samples);
    s->SetPosition(Position);
    return s;
  }
};

TEST_F(TBoxTest, StatisticsOfATableOfSamples) {
  for (const TStatsCase& c : Cases) {
    Chart->FreeAllSeries(nullptr);
    TBoxSeries* s = Box(c.Samples);
    // Computes the statistics without a draw, so this test needs no axes or canvas.
    s->RecalcStats();
    const QString what = QString::number(c.Samples.size()) + " samples from " + QString::number(c.Samples[0]);
    EXPECT_DOUBLE_EQ(s->Median, c.Median) << what.toStdString();
    EXPECT_DOUBLE_EQ(s->Quartile1, c.Q1) << what.toStdString();
    EXPECT_DOUBLE_EQ(s->Quartile3, c.Q3) << what.toStdString();
    EXPECT_DOUBLE_EQ(s->InnerFence1, c.IF1) << what.toStdString();
    EXPECT_DOUBLE_EQ(s->InnerFence3, c.IF3) << what.toStdString();
    EXPECT_DOUBLE_EQ(s->OuterFence1, c.OF1) << what.toStdString();
    EXPECT_DOUBLE_EQ(s->OuterFence3, c.OF3) << what.toStdString();
    // The adjacent points are indices into the samples in the order they were added, not values or
    // sorted ranks. For {7, 1, 9, 3, 5} they must be 1 and 2, the places of 1 and 9. The range is
    // asserted first because the indices are used to read the array below.
    ASSERT_GE(s->AdjacentPoint1, 0);
    ASSERT_LT(s->AdjacentPoint3, s->Count());
    ASSERT_GE(s->AdjacentPoint3, 0);
    EXPECT_EQ(s->YValues()->Value[size_t(s->AdjacentPoint1)], c.LowEnd) << what.toStdString();
    EXPECT_EQ(s->YValues()->Value[size_t(s->AdjacentPoint3)], c.HighEnd) << what.toStdString();
    // The series keeps the order the samples came in.
    for (size_t i = 0; i < c.Samples.size(); ++i) EXPECT_EQ(s->YValues()->Value[i], c.Samples[i]);
  }
}

TEST_F(TBoxTest, OutliersAreMarkedMildOrExtremeAtTheirSamples) {
  for (const TStatsCase& c : Cases) {
    Chart->FreeAllSeries(nullptr);
    TBoxSeries* s = Box(c.Samples, 2);
    // The extreme outliers get a colour of their own, so that their star lines can be picked out
    // from the median, whisker and axis lines.
    s->ExtrOut()->Pen()->SetColor(TColor(0x00CC00));
    Record();
    Draw();
    // Mild: circles (ellipses); extreme: stars (four lines of the point's colour each).
    int mild = 0;
    for (const TCanvasCall& e : Calls("DrawEllipse")) {
      // A circle is recorded by its bounding box, so the middle of the box is the sample's
      // position.
      const int cx = (e[0] + e[2]) / 2, cy = (e[1] + e[3]) / 2;
      EXPECT_EQ(cx, X(2));
      bool found = false;
      for (double v : c.Mild) found = found || cy == Y(v);
      EXPECT_TRUE(found) << cy;
      ++mild;
    }
    EXPECT_EQ(mild, int(c.Mild.size()));
    int starLines = 0;
    for (const TCanvasCall& l : CallsWithPen("DrawLine", TColor(0x00CC00))) {
      bool near = false;
      // The middle of a star's line may be off the sample by up to 5 pixels. The row with -40 and
      // 90 must give 8 such lines.
      for (double v : c.Extreme) near = near || std::abs((l[1] + l[3]) / 2 - Y(v)) <= 5;
      if (near) ++starLines;
    }
    EXPECT_EQ(starLines, 4 * int(c.Extreme.size()));
  }
}

TEST_F(TBoxTest, BoxMedianAndWhiskersAtTheirPixels) {
  TBoxSeries* s = Box({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1);
  Limits(0, 2, 0, 10);
  s->WhiskerPen()->SetColor(TColor(0x0000AA));
  s->MedianPen()->SetColor(TColor(0xAA0000));
  Record();
  Draw();
  // The median line and the whisker ticks reach half = 15 pixels to both sides of the position.
  const int at = X(1), half = 15;
  const int q1 = Y(2.75), q3 = Y(7.25);
  const int mid = (q1 + q3) / 2, span = (q1 - q3) / 2;
  // The box: the pointer's rectangle around the quartiles, one pixel left of Position.
  QList<TCanvasCall> box;
  for (const TCanvasCall& r : Calls("DrawRectangle"))
    if (r.BrushColor == clWhite && r[2] - r[0] < 100) box << r;  // not the back wall
  ASSERT_EQ(box.size(), 1);
  // The right and bottom edges are recorded one pixel further than the last pixel covered. With at
  // = 200, q1 = 300 and q3 = 200 the box is 185, 201, 214, 300.
  EXPECT_EQ(box[0].Ints, (std::vector<int>{at - 1 - (half - 1), mid - (span - 1), at - 1 + (half - 1) + 1,
                                           mid + (span - 1) + 1}));
  const QList<TCanvasCall> median = CallsWithPen("DrawLine", TColor(0xAA0000));
  ASSERT_EQ(median.size(), 1);
  EXPECT_EQ(median[0].Ints, (std::vector<int>{at - half, Y(5), at + half, Y(5)}));
  EXPECT_EQ(median[0].PenStyle, psDot);
  const QList<TCanvasCall> w = CallsWithPen("DrawLine", TColor(0x0000AA));
  // The order is low whisker, low tick, high whisker, high tick. The whiskers start at the
  // quartiles, so they do not cross the white box.
  ASSERT_EQ(w.size(), 4);
  EXPECT_EQ(w[0].Ints, (std::vector<int>{at, q1, at, Y(1)}));
  EXPECT_EQ(w[1].Ints, (std::vector<int>{at - half, Y(1), at + half, Y(1)}));
  EXPECT_EQ(w[2].Ints, (std::vector<int>{at, q3, at, Y(9)}));
  EXPECT_EQ(w[3].Ints, (std::vector<int>{at - half, Y(9), at + half, Y(9)}));
  // Pixels: white inside the box, the whisker below it, background beside it.
  EXPECT_TRUE(Near(Px(at + 5, Y(4)), clWhite));
  EXPECT_TRUE(Near(Px(at, Y(1.5)), TColor(0x0000AA)));
  EXPECT_TRUE(Near(Px(at + half - 1, Y(1)), TColor(0x0000AA)));
  EXPECT_FALSE(Near(Px(at + half + 3, Y(4)), clWhite));
}

TEST_F(TBoxTest, CustomValuesMoveOnlyWhatIsSet) {
  TBoxSeries* s = Box({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1);
  Limits(0, 2, 0, 10);
  s->MedianPen()->SetColor(TColor(0xAA0000));
  Record();
  Draw();
  // Read after the draw, which has computed them; they are compared again once custom values are
  // on.
  const double q1 = s->Quartile1, q3 = s->Quartile3;
  // From here a draw must take the statistics as they stand. Without this it would compute the
  // median again and put the line back at 5.
  s->SetUseCustomValues(true);
  s->Median = 4;
  Draw();
  EXPECT_EQ(CallsWithPen("DrawLine", TColor(0xAA0000))[0][1], Y(4));
  EXPECT_EQ(s->Quartile1, q1);
  EXPECT_EQ(s->Quartile3, q3);
  // Whisker ends that no longer address a sample are left out, not read.
  s->AdjacentPoint3 = 50;
  s->AdjacentPoint1 = -3;
  s->WhiskerPen()->SetColor(TColor(0x0000AA));
  Draw();
  // Nine samples have the indices 0 to 8, so 50 and -3 are both out of range. The tick goes
  // together with its whisker.
  EXPECT_TRUE(CallsWithPen("DrawLine", TColor(0x0000AA)).isEmpty());
}

TEST_F(TBoxTest, AHorizontalBoxLiesAtItsPositionOnTheVerticalAxis) {
  auto* s = Box<THorizBoxSeries>({1, 2, 3, 4, 5, 6, 7, 8, 9}, 3);
  // The axes swap roles: the position is the whole vertical range, and the samples 1 to 9 make the
  // horizontal one.
  EXPECT_EQ(s->YMinimum(), 3);
  EXPECT_EQ(s->YMaximum(), 3);
  EXPECT_EQ(s->XMinimum(), 1);
  EXPECT_EQ(s->XMaximum(), 9);
  EXPECT_EQ(s->SampleValues(), s->XValues());
  Limits(0, 10, 0, 6);
  s->MedianPen()->SetColor(TColor(0xAA0000));
  s->WhiskerPen()->SetColor(TColor(0x0000AA));
  Record();
  Draw();
  const int at = Y(3), half = 15;
  const QList<TCanvasCall> median = CallsWithPen("DrawLine", TColor(0xAA0000));
  ASSERT_EQ(median.size(), 1);
  // The vertical box's line with x and y exchanged: it stands at the median's x and reaches 15
  // pixels up and down.
  EXPECT_EQ(median[0].Ints, (std::vector<int>{X(5), at - half, X(5), at + half}));
  const QList<TCanvasCall> w = CallsWithPen("DrawLine", TColor(0x0000AA));
  ASSERT_EQ(w.size(), 4);
  EXPECT_EQ(w[0].Ints, (std::vector<int>{X(2.75), at, X(1), at}));
  EXPECT_EQ(w[3].Ints, (std::vector<int>{X(9), at - half, X(9), at + half}));
  EXPECT_TRUE(Near(Px(X(4), at), clWhite));
}

TEST_F(TBoxTest, TinySamplesAndThreeD) {
  // With one sample the quartiles, fences and whisker ends all fall on 5, so the box has no
  // height; the draws must cope with that in 2D and 3D.
  for (const std::vector<double>& samples : {std::vector<double>{5}, std::vector<double>{4, 2}}) {
    Chart->FreeAllSeries(nullptr);
    TBoxSeries* s = Box(samples, 1);
    for (bool is3D : {false, true}) {
      Chart->SetView3D(is3D);
      Draw();
      EXPECT_EQ(s->Median, samples.size() == 1 ? 5 : 3);
    }
  }
  Chart->FreeAllSeries(nullptr);
  TBoxSeries* s = Box({1, 2, 3, 4, 5, 6, 7, 8, 9, 100}, 1);
  s->WhiskerPen()->SetColor(TColor(0x0000AA));
  Chart->SetView3D(true);
  Record();
  Draw();
  int whiskers = 0;
  // In 3D the lines come as DrawLineAtZ with the depth as fifth number. The extreme sample 100
  // adds no line in the whisker colour.
  for (const TCanvasCall& c : Calls("DrawLineAtZ"))
    if (c.PenColor == TColor(0x0000AA)) {
      EXPECT_EQ(c[4], s->StartZ());  // the box pointer is flat: the front depth
      ++whiskers;
    }
  EXPECT_EQ(whiskers, 4);
}

TEST_F(TBoxTest, SampleValuesGalleryRegistrationAndCopy) {
  TBoxSeries* s = Box({});
  s->FillSampleValues(10);
  // The count asked for is not followed: the sample set has nine values, rising from -b to 2 * b.
  ASSERT_EQ(s->Count(), 9);
  const double b = -s->YValues()->Value[0];
  EXPECT_GT(b, 0);
  EXPECT_EQ(s->YValues()->Value[8], 2 * b);
  for (int i = 1; i < 9; ++i) EXPECT_LT(s->YValues()->Value[size_t(i) - 1], s->YValues()->Value[size_t(i)]);

  auto* h = Box<THorizBoxSeries>({});
  // Called on s alone, yet it sets up h too: h was added empty and afterwards has 19 samples,
  // position 2 and smaller outlier marks.
  s->SetupForGallery(true);
  EXPECT_EQ(s->Position(), 1);
  EXPECT_EQ(h->Position(), 2);
  EXPECT_EQ(h->Count(), 19);
  EXPECT_EQ(s->Pointer()->HorizSize(), 12);
  EXPECT_EQ(h->MildOut()->HorizSize(), 3);
  EXPECT_EQ(h->ExtrOut()->VertSize(), 3);

  ExpectRegistered(&TBoxSeries::staticMetaObject, "BoxPlot", "Stats", 2);
  ExpectRegistered(&THorizBoxSeries::staticMetaObject, "Horizontal\rBoxPlot", "Stats", 2);
  EXPECT_EQ(s->EditorClassName(), "TBoxSeriesEditor");
  EXPECT_EQ(s->YValues()->Name(), "Samples");
  EXPECT_EQ(h->XValues()->Name(), "Samples");
  EXPECT_EQ(s->MedianPen()->Style(), psDot);
  EXPECT_EQ(s->MildOut()->Style(), psCircle);
  EXPECT_EQ(s->ExtrOut()->Style(), psStar);
  EXPECT_FALSE(s->Marks()->Visible());

  s->SetWhiskerLength(2);
  s->SetUseCustomValues(true);
  s->WhiskerPen()->SetWidth(3);
  s->MildOut()->SetStyle(psDiamond);
  // The copy belongs to no chart, so the test deletes it itself.
  auto* copy = new TBoxSeries(nullptr);
  copy->Assign(s);
  // The source leaves the chart before it is deleted, so the chart keeps no pointer to it. It is
  // gone before the copy is read, so the copy must hold its own pens and pointers.
  Chart->RemoveSeries(s);
  delete s;
  EXPECT_EQ(copy->Position(), 1);
  EXPECT_EQ(copy->WhiskerLength(), 2);
  EXPECT_TRUE(copy->UseCustomValues());
  EXPECT_EQ(copy->WhiskerPen()->Width(), 3);
  EXPECT_EQ(copy->MildOut()->Style(), psDiamond);
  delete copy;
}

}  // namespace
