// The funnel series: segments from quotes and opportunities (their polygons, fill
// levels and colours), equal quotes and quotes of 0 without a division by zero, the
// quote order restored once per change of the data, the outline and dividers, marks,
// the legend's three items, hit tests, sample values and registration.
#include "Funnel.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

struct TFunnelTest : TSeriesChartTest {
  TFunnelSeries* F = nullptr;
  void Make(std::initializer_list<std::pair<double, double>> Segments, double Top) {
    F = Add<TFunnelSeries>();
    for (const auto& s : Segments) F->AddSegment(s.first, s.second);
    Limits(-0.5, Segments.size() - 0.5, 0, Top);
  }
  QList<TCanvasCall> Fills() const {
    QList<TCanvasCall> out;
    for (const TCanvasCall& c : Calls("DrawPolygon"))
      if (c.BrushStyle == bsSolid) out << c;
    return out;
  }
  std::vector<int> Pts(std::initializer_list<std::pair<double, double>> P) const {
    std::vector<int> out;
    for (const auto& p : P) {
      out.push_back(X(p.first));
      out.push_back(Y(p.second));
    }
    return out;
  }
};

TEST_F(TFunnelTest, SegmentsFromQuotesAndOpportunities) {
  Make({{100, 120}, {50, 40}}, 130);
  Record();
  Draw();
  // First 100, last 50, two segments: step (100 - 50) / 2 / 2.
  EXPECT_EQ(F->FirstQuote(), 100);
  EXPECT_EQ(F->LastQuote(), 50);
  EXPECT_EQ(F->Step(), 12.5);
  const QList<TCanvasCall> fills = Fills();
  ASSERT_EQ(fills.size(), 2);
  EXPECT_EQ(TColor(fills[0].BrushColor), TColor(0x008000));  // reaches the quote: full and green
  EXPECT_EQ(fills[0].Ints, Pts({{-0.5, 100}, {0.5, 87.5}, {0.5, 12.5}, {-0.5, 0}}));
  // R = 0.8, within 30 % below: yellow, filled up to 12.5 + 0.8 x 75 = 72.5, under the top.
  EXPECT_EQ(TColor(fills[1].BrushColor), TColor(0x00FFFF));
  const int level = Y(72.5);
  EXPECT_EQ(fills[1].Ints, (std::vector<int>{X(0.5), level, X(1.5), level, X(1.5), Y(25), X(0.5), Y(12.5)}));
  // The outline: from the first quote down to half the last on the right.
  QList<TCanvasCall> outline;
  for (const TCanvasCall& c : Calls("DrawPolygon"))
    if (c.BrushStyle == bsClear) outline << c;
  ASSERT_EQ(outline.size(), 1);
  EXPECT_EQ(outline[0].Ints, Pts({{-0.5, 100}, {1.5, 75}, {1.5, 25}, {-0.5, 0}}));
  // Pixels: green in segment 0, yellow under the level of segment 1, background above it.
  EXPECT_TRUE(Near(Px(X(0), Y(50)), TColor(0x008000)));
  EXPECT_TRUE(Near(Px(X(1), Y(50)), TColor(0x00FFFF)));
  EXPECT_FALSE(Near(Px(X(1), Y(73.5)), TColor(0x00FFFF)));
  EXPECT_EQ(F->Clicked(X(1), Y(50)), 1);
  EXPECT_EQ(F->Clicked(X(0), Y(50)), 0);
  EXPECT_EQ(F->Clicked(X(1), Y(73.7)), -1);  // the unfilled part
  EXPECT_FALSE(Chart->LeftAxis()->Visible());
  // Dividers between the segments.
  F->LinesPen()->SetColor(TColor(0xAA00AA));
  Draw();
  int dividers = 0;
  for (const TCanvasCall& c : Calls("DrawVertLine"))
    if (c.PenColor == TColor(0xAA00AA)) {
      EXPECT_EQ(c.Ints, (std::vector<int>{X(0.5), Y(87.5), Y(12.5)}));
      ++dividers;
    }
  EXPECT_EQ(dividers, 1);
  // 3D: the segments and the outline at the series' front.
  Chart->SetView3D(true);
  Draw();
  int atZ = 0;
  for (const TCanvasCall& c : Calls("DrawPolygonAtZ")) {
    EXPECT_EQ(c.Ints.back(), F->StartZ());
    ++atZ;
  }
  EXPECT_EQ(atZ, 3);
}

TEST_F(TFunnelTest, ColoursFillLevelsAndMarkTexts) {
  struct TCase {
    double Quote, Opportunity;
    TColor Color;
    const char* Mark;
  };
  const TCase cases[] = {{100, 120, TColor(0x008000), "120.00 %"}, {100, 100, TColor(0x008000), "100.00 %"},
                         {100, 80, TColor(0x00FFFF), "80.00 %"},   {100, 70, TColor(0x00FFFF), "70.00 %"},
                         {100, 60, TColor(0x0000FF), "60.00 %"},   {0, 60, TColor(0x0000FF), "0.00 %"}};
  for (const TCase& c : cases) {
    Chart->FreeAllSeries(nullptr);
    Make({{c.Quote, c.Opportunity}}, 130);
    F->Recalc();
    EXPECT_EQ(F->SegmentColor(0), c.Color) << c.Quote << " " << c.Opportunity;
    EXPECT_EQ(F->GetMarkText(0), c.Mark);
  }
  // A quote of 0: ratio 0, an empty segment.
  Record();
  Draw();
  EXPECT_TRUE(Fills().isEmpty());
}

TEST_F(TFunnelTest, EqualQuotesAndZeroQuotesDivideByNothing) {
  Make({{50, 25}, {50, 60}, {50, -10}}, 60);
  Record();
  Draw();
  EXPECT_EQ(F->Step(), 0);
  const QList<TCanvasCall> fills = Fills();
  ASSERT_EQ(fills.size(), 2);  // the negative opportunity fills nothing
  // A flat funnel: each segment a rectangle filled up to its share of the quote.
  EXPECT_EQ(fills[0].Ints, (std::vector<int>{X(-0.5), Y(25), X(0.5), Y(25), X(0.5), Y(0), X(-0.5), Y(0)}));
  EXPECT_EQ(fills[1].Ints, Pts({{0.5, 50}, {1.5, 50}, {1.5, 0}, {0.5, 0}}));
  for (const TCanvasCall& c : Calls("DrawPolygon"))
    for (int v : c.Ints) EXPECT_LT(std::abs(v), 10000);
  Chart->FreeAllSeries(nullptr);
  Make({{0, 0}, {0, 5}}, 10);
  Draw();
  EXPECT_TRUE(Fills().isEmpty());
  EXPECT_EQ(F->Clicked(X(0), Y(1)), -1);
}

TEST_F(TFunnelTest, QuotesAreSortedOncePerChange) {
  Make({{10, 1}, {30, 3}, {20, 2}}, 40);
  F->Recalc();
  EXPECT_EQ(F->QuoteValues()->Value[0], 30);
  EXPECT_EQ(F->QuoteValues()->Value[1], 20);
  EXPECT_EQ(F->QuoteValues()->Value[2], 10);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(F->XValues()->Value[size_t(i)], i);
    EXPECT_EQ(F->OpportunityValues()->Value[size_t(i)] * 10, F->QuoteValues()->Value[size_t(i)]);
  }
  // Inside a batch: in quote order when the batch ends.
  F->Clear();
  F->BeginBatch();
  for (int i = 0; i < 200; ++i) F->AddSegment((i * 37) % 101, i);
  EXPECT_FALSE(F->Sorted());
  F->EndBatch();
  EXPECT_TRUE(F->Sorted());
  for (int i = 1; i < 200; ++i) EXPECT_GE(F->QuoteValues()->Value[size_t(i) - 1], F->QuoteValues()->Value[size_t(i)]);
  // Drawing sorts what was added out of order since.
  F->AddSegment(500, 1);
  Draw();
  EXPECT_EQ(F->QuoteValues()->Value[0], 500);
  EXPECT_EQ(F->FirstQuote(), 500);
  // Sorted quotes are the caller's promise: left as added.
  F->Clear();
  F->SetQuotesSorted(true);
  F->AddSegment(10, 1);
  F->AddSegment(30, 1);
  F->Recalc();
  EXPECT_EQ(F->QuoteValues()->Value[0], 10);
}

TEST_F(TFunnelTest, MarksLegendSamplesAndRegistration) {
  Make({{100, 120}, {50, 40}}, 130);
  F->Marks()->SetVisible(true);
  Record();
  Draw();
  bool found = false;
  for (const QString& t : Rec->Texts()) found = found || t == "80.00 %";
  EXPECT_TRUE(found);
  EXPECT_EQ(F->LegendItemCount(), 3);
  EXPECT_EQ(F->LegendItemText(0, ltsPlain), "Exceeds quota");
  EXPECT_EQ(F->LegendItemText(1, ltsPlain), "30.00 % within quota");
  EXPECT_EQ(F->LegendItemText(2, ltsPlain), "30.00 % or more below quota");
  EXPECT_EQ(F->LegendItemColor(0), TColor(0x008000));
  EXPECT_EQ(F->LegendItemColor(1), TColor(0x00FFFF));
  EXPECT_EQ(F->LegendItemColor(2), TColor(0x0000FF));
  F->SetDifferenceLimit(12.5);
  EXPECT_EQ(F->LegendItemText(1, ltsPlain), "12.50 % within quota");
  EXPECT_EQ(F->XMinimum(), -0.5);
  EXPECT_EQ(F->XMaximum(), 1.5);
  EXPECT_EQ(F->YMinimum(), 0);
  EXPECT_EQ(F->YMaximum(), 100);
  EXPECT_EQ(F->QuoteValues()->Name(), "QuoteValues");
  EXPECT_EQ(F->OpportunityValues()->Name(), "OpportunityValues");
  EXPECT_EQ(F->QuoteValues()->Order(), loDescending);

  F->Clear();
  F->FillSampleValues(4);
  ASSERT_EQ(F->Count(), 4);
  EXPECT_EQ(F->QuoteValues()->Value[0], 4 * 2.3 * 4);
  EXPECT_EQ(F->GetLabel(0), "Segment 4");
  ExpectRegistered(&TFunnelSeries::staticMetaObject, "Funnel", "Stats");
  EXPECT_EQ(F->EditorClassName(), "TFunnelSeriesEditor");
}

}  // namespace
