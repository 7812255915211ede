// What a series does for drawing, legend and mouse: the visible index range on ordered
// and unordered positions, the drawing direction, the base mark pass, mark and legend
// texts under every style, the legend symbol (calls and pixels), mouse-over events and
// the gallery preview set-up.
#include <gtest/gtest.h>

#include <QColor>
#include <memory>
#include <vector>

#include "JoEngine.h"
#include "JovConst.h"
#include "JovProcs.h"
#include "RecordingCanvas.h"
#include "TestUtil.h"

namespace {

// A series that records what it is asked to draw and answers hit tests over a box.
class TProbeSeries : public TChartSeries {
 public:
  using TChartSeries::PositionIndexRange;
  using TChartSeries::SetDrawBeyondVisible;
  using TChartSeries::SetUseVisibleRange;
  using TChartSeries::TChartSeries;
  // Indices in call order, so a test sees the drawing direction as well as the range.
  std::vector<int> Drawn;
  // One recorded mark. Position is a copy, because DrawPointMark receives it by reference and the
  // caller may go on using it.
  struct TMark {
    int Index;
    QString Text;
    TSeriesMarkPosition Position;
  };
  std::vector<TMark> MarksDrawn;
  TRect HotBox{0, 0, 0, 0};

  void DrawPoint(int ValueIndex) override { Drawn.push_back(ValueIndex); }
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override {
    MarksDrawn.push_back({ValueIndex, Text, Position});
  }
  // Answers index 0 for a hit, whatever points the series has. Right and Bottom are outside the
  // box, so the initial all-zero HotBox is never hit.
  int Clicked(int X, int Y) override {
    return X >= HotBox.Left && X < HotBox.Right && Y >= HotBox.Top && Y < HotBox.Bottom ? 0 : -1;
  }
};

struct TSeriesDrawTest : ::testing::Test {
  std::unique_ptr<TCustomAxisPanel> Chart{new TCustomAxisPanel(nullptr)};
  TRecordingCanvas* Rec = new TRecordingCanvas;  // owned by the chart
  TBitmap Bitmap;

  void SetUp() override {
    Chart->SetView3D(false);
    Chart->SetCanvas(Rec);
    // The bitmap gets its size first, as the window opened next covers the same 700 by 400 pixels
    // of its canvas.
    Bitmap.SetSize(700, 400);
    Rec->SetupWindow(Bitmap.Canvas(), Chart->View3DOptions(), clWhite, false, TRect(0, 0, 700, 400));
    Chart->SetChartRect(TRect(100, 50, 600, 350));
    Chart->NormalizeChartRect();
  }
  void TearDown() override { Chart->FreeAllSeries(nullptr); }

  // The chart owns the result through AddSeries and TearDown frees it, so tests keep a plain
  // pointer and must not delete it.
  TProbeSeries* AddSeries() {
    auto* s = new TProbeSeries(nullptr);
    s->SetManualData(true);
    Chart->AddSeries(s);
    return s;
  }
  // No chart drawing pass runs in these tests, so each one that depends on an axis calls this
  // before it asks for a visible range or a screen position. The new range has to be set before
  // the pixel range is calculated from it.
  void Scale(TChartAxis* A, double Min, double Max) {
    A->SetRange(Min, Max);
    A->RefreshMinMax();
    A->CalcPixelRange();
  }
};

TEST_F(TSeriesDrawTest, VisibleRange) {
  struct TCase {
    const char* Name;
    TChartListOrder Order;
    double Min, Max;
    bool Beyond, Inverted;
    int First, Last;
  };
  // X equals the index, so the results can be read off the axis: 10 to 19.5 holds 10 to 19, and
  // drawing beyond adds one point, 20. For 10.2 to 10.8 the first index at or above the minimum is
  // 11 and the last at or below the maximum is 10; first greater than last means an empty range.
  const TCase cases[] = {
      {"ordered", loAscending, 10, 19.5, false, false, 10, 19},
      {"beyond visible", loAscending, 10, 19.5, true, false, 10, 20},
      {"inverted axis", loAscending, 10, 19.5, false, true, 10, 19},
      {"unordered", loNone, 10, 19.5, false, false, 0, 99},
      {"reaching past the end", loAscending, 95, 120, false, false, 95, 99},
      {"all before the axis", loAscending, 200, 300, false, false, -1, -1},
      {"between two points", loAscending, 10.2, 10.8, false, false, 11, 10},
  };
  TProbeSeries* s = AddSeries();
  for (int i = 0; i < 100; ++i) s->AddXY(i, i % 7);
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Name);
    // The positions themselves stay ascending in every row, so it is the order setting that makes
    // the loNone row return all 100 points.
    s->XValues()->SetOrder(k.Order);
    s->SetDrawBeyondVisible(k.Beyond);
    Chart->BottomAxis()->SetInverted(k.Inverted);
    Scale(Chart->BottomAxis(), k.Min, k.Max);
    s->CalcVisibleRange();
    EXPECT_EQ(s->FirstVisibleIndex(), k.First);
    EXPECT_EQ(s->LastVisibleIndex(), k.Last);
  }
  s->XValues()->SetOrder(loAscending);
  // The axis still shows 10.2 to 10.8 from the last row, but with the visible range switched off
  // it no longer limits the result.
  s->SetUseVisibleRange(false);
  s->CalcVisibleRange();
  EXPECT_EQ(s->LastVisibleIndex(), 99);
  s->Clear();
  s->CalcVisibleRange();
  EXPECT_EQ(s->FirstVisibleIndex(), -1);
  EXPECT_EQ(s->LastVisibleIndex(), -1);
}

// The candidates of a hit test: the same answer as a scan, in every order.
TEST_F(TSeriesDrawTest, PositionIndexRange) {
  struct TCase {
    TChartListOrder Order;
    double Low, High;
    int First, Last;
  };
  // In descending order the positions 9 to 0 sit at indices 0 to 9, so 2.5 to 5 covers positions
  // 5, 4 and 3 at indices 4 to 6. Swapped limits give the same answer, and a gap such as 4.2 to
  // 4.8 again gives first greater than last.
  const TCase cases[] = {
      {loAscending, 2.5, 5, 3, 5}, {loAscending, 5, 2.5, 3, 5},  {loAscending, 4.2, 4.8, 5, 4},
      {loAscending, -9, 99, 0, 9}, {loDescending, 2.5, 5, 4, 6}, {loDescending, 4.2, 4.8, 5, 4},
      {loNone, 2.5, 5, 0, 9},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.Order) << " " << k.Low << ".." << k.High);
    TProbeSeries s(nullptr);
    // Set before the points are added, so that AddXY files each one according to this order.
    s.XValues()->SetOrder(k.Order);
    for (int i = 0; i < 10; ++i) s.AddXY(i, 0);
    int first, last;
    s.PositionIndexRange(k.Low, k.High, first, last);
    EXPECT_EQ(first, k.First);
    EXPECT_EQ(last, k.Last);
  }
}

TEST_F(TSeriesDrawTest, VisiblePointsAreDrawnInTheAxisDirection) {
  TProbeSeries* s = AddSeries();
  for (int i = 0; i < 100; ++i) s->AddXY(i, i);
  Scale(Chart->BottomAxis(), 10, 13);
  s->CalcVisibleRange();
  s->DrawVisiblePoints();
  EXPECT_EQ(s->Drawn, (std::vector<int>{10, 11, 12, 13}));
  s->Drawn.clear();
  Chart->BottomAxis()->SetInverted(true);
  // The visible range is not recalculated: it keeps first below last on an inverted axis too, and
  // the direction is read while drawing.
  s->DrawVisiblePoints();
  EXPECT_EQ(s->Drawn, (std::vector<int>{13, 12, 11, 10}));
}

TEST_F(TSeriesDrawTest, MarkPassSkipsNullsAndHonoursDrawEvery) {
  TProbeSeries* s = AddSeries();
  for (int i = 0; i < 6; ++i) s->AddXY(i, 10 * i, QString("P%1").arg(i));
  s->SetNull(4);
  Scale(Chart->BottomAxis(), 0, 5);
  Scale(Chart->LeftAxis(), 0, 50);
  s->Marks()->SetVisible(true);
  // Of the six points, every second one leaves 0, 2 and 4. Point 4 is null and the handler below
  // empties the text of point 2, so only the mark of point 0 remains.
  s->Marks()->SetDrawEvery(2);
  s->OnGetMarkText = [](TChartSeries*, int Index, QString& Text) {
    if (Index == 2) Text.clear();  // an empty text gets no mark
  };
  s->CalcVisibleRange();
  s->DrawAllMarks();
  ASSERT_EQ(s->MarksDrawn.size(), 1u);
  const auto& m = s->MarksDrawn[0];
  EXPECT_EQ(m.Index, 0);
  EXPECT_EQ(m.Text, "P0");
  // The box sits directly above the point, centred on it; the arrow is the point.
  const TPoint p(s->XScreenPos(0), s->YScreenPos(0));
  EXPECT_EQ(m.Position.ArrowStart, p);
  EXPECT_EQ(m.Position.ArrowEnd, p);
  EXPECT_EQ(m.Position.TopLeft.X, p.X - m.Position.Width / 2);
  // The bottom row counts as part of the box, hence the minus one: a box 15 high that ends on row
  // 350 starts at 336.
  EXPECT_EQ(m.Position.TopLeft.Y + m.Position.Height - 1, p.Y);
  // Text is measured in the font the canvas holds at the moment, so the marks' font is selected
  // first.
  Rec->SelectFont(s->Marks()->Font());
  EXPECT_GT(m.Position.Width, Rec->MeasureTextWidth("P0W"));  // plus the frame
  s->MarksDrawn.clear();
  s->Marks()->SetVisible(false);
  s->DrawAllMarks();
  EXPECT_TRUE(s->MarksDrawn.empty());
}

TEST_F(TSeriesDrawTest, MarkTexts) {
  TProbeSeries* s = AddSeries();
  s->AddXY(1, 10, "A");
  s->AddXY(2, -30);
  Scale(Chart->BottomAxis(), 0, 5);
  const QString cr(JovLineSeparator);
  struct TCase {
    TSeriesMarksStyle Style;
    bool MultiLine;
    int Index;
    QString Text;
  };
  // Percentages use absolute values: 10 and -30 add up to 40, which gives 25 % and 75 %. Point 1
  // has no label, so its value stands in, and smsLabelValue shows -30 twice.
  const TCase cases[] = {
      {smsValue, false, 0, "10"},
      {smsPercent, false, 1, "75 %"},
      {smsLabel, false, 0, "A"},
      {smsLabel, false, 1, "-30"},
      {smsLabelPercent, false, 0, "A 25 %"},
      {smsLabelPercent, true, 0, "A" + cr + "25 %"},
      {smsLabelValue, false, 1, "-30 -30"},
      {smsLegend, false, 0, ""},
      {smsPercentTotal, false, 0, "25 % of 40"},
      {smsPercentTotal, true, 0, "25 %" + cr + "of 40"},
      {smsLabelPercentTotal, false, 0, "A 25 % of 40"},
      {smsXValue, false, 1, "2"},
      {smsXY, false, 1, "2 -30"},
      {smsXY, true, 0, "1" + cr + "10"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(int(k.Style));
    s->Marks()->SetStyle(k.Style);
    s->Marks()->SetMultiLine(k.MultiLine);
    EXPECT_EQ(s->GetMarkText(k.Index), k.Text);
  }
  s->SetValueFormat("0.00");
  s->SetPercentFormat("0.0%");
  s->Marks()->SetMultiLine(false);
  s->Marks()->SetStyle(smsPercentTotal);
  EXPECT_EQ(s->GetMarkText(1), "75.0% of 40.00");
  // The handler gets the finished text and may extend it: index 1 is appended to 40.00, which
  // gives 40.001.
  s->OnGetMarkText = [](TChartSeries*, int Index, QString& Text) { Text += QString::number(Index); };
  EXPECT_EQ(s->GetMarkText(1), "75.0% of 40.001");

  // All values 0: the percentage is 100.
  TProbeSeries* z = AddSeries();
  z->AddXY(0, 0);
  EXPECT_EQ(z->FormatPercent(0, false), "100 %");
}

TEST_F(TSeriesDrawTest, LegendTexts) {
  TProbeSeries* s = AddSeries();
  s->AddXY(1, 10, "A");
  s->AddXY(2, -30);
  Scale(Chart->BottomAxis(), 0, 5);
  const QString t(LegendColumnSeparator);
  struct TCase {
    TLegendTextStyle Style;
    QString Labelled, Plain;
  };
  // Legend percentages keep their sign, so -30 out of 40 reads -75 %, where a mark shows 75 %.
  // Without a label the column separator is dropped too, leaving the bare number.
  const TCase cases[] = {
      {ltsPlain, "A", ""},
      {ltsLeftValue, "10" + t + "A", "-30"},
      {ltsRightValue, "A" + t + "10", "-30"},
      {ltsLeftPercent, "25 %" + t + "A", "-75 %"},
      {ltsRightPercent, "A" + t + "25 %", "-75 %"},
      {ltsXValue, "1", "2"},
      {ltsValue, "10", "-30"},
      {ltsPercent, "25 %", "-75 %"},
      {ltsXAndValue, "1" + t + "10", "2" + t + "-30"},
      {ltsXAndPercent, "1" + t + "25 %", "2" + t + "-75 %"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(int(k.Style));
    EXPECT_EQ(s->LegendItemText(0, k.Style), k.Labelled);
    EXPECT_EQ(s->LegendItemText(1, k.Style), k.Plain);
  }
  EXPECT_EQ(s->LegendItemCount(), 2);
  s->SetValueColor(1, clLime);
  EXPECT_EQ(s->LegendItemColor(1), clLime);
}

TEST_F(TSeriesDrawTest, LegendSymbol) {
  TProbeSeries* s = AddSeries();
  s->AddXY(0, 1);
  s->SetSeriesColor(clRed);
  const TRect box(10, 10, 30, 20);
  // Calls are carried out as well as recorded, which the pixel check below relies on.
  Rec->DrawThrough = true;
  // Index -1 asks for the symbol of the series as a whole, not of a single point.
  s->DrawLegendItem(-1, box);
  auto rects = Rec->CallsOf("DrawRectangle");
  ASSERT_EQ(rects.size(), 1);
  EXPECT_EQ(rects[0].BrushColor, clRed);
  ASSERT_NE(Rec->Buffer(), nullptr);
  EXPECT_EQ(QColor(Rec->Buffer()->pixel(20, 15)), QColor(Qt::red));

  // A symbol of the background's colour is framed again, with a clear brush.
  Rec->Clear();
  Chart->SetColor(clBlack);
  s->SetSeriesColor(clBlack);
  s->DrawLegendItem(-1, box);
  rects = Rec->CallsOf("DrawRectangle");
  ASSERT_EQ(rects.size(), 2);
  EXPECT_EQ(rects[1].BrushStyle, bsClear);
  EXPECT_EQ(rects[1].PenColor, clWhite);

  // A series coloured point by point has no series symbol; a null colour draws nothing.
  Rec->Clear();
  s->SetColorEachPoint(true);
  s->DrawLegendItem(-1, box);
  // Switched off again, so that the second call tests the null point alone. One check then covers
  // both calls, since neither may record a rectangle.
  s->SetColorEachPoint(false);
  s->SetNull(0);
  s->DrawLegendItem(0, box);
  EXPECT_TRUE(Rec->CallsOf("DrawRectangle").isEmpty());
}

TEST_F(TSeriesDrawTest, MouseEntersAndLeavesOnce) {
  TProbeSeries* s = AddSeries();
  s->AddXY(0, 1);
  s->HotBox = TRect(10, 10, 20, 20);
  EXPECT_FALSE(s->TrackMouse(15, 15));  // no cursor, no events: not tracked
  std::vector<QString> events;
  s->OnMouseEnter = [&](TObject*) { events.push_back("enter"); };
  s->OnMouseLeave = [&](TObject*) { events.push_back("leave"); };
  s->SetCursor(crJovHand);
  EXPECT_TRUE(s->TrackMouse(15, 15));
  // Still inside the box, so no second enter is reported; likewise the second position outside
  // brings no second leave.
  EXPECT_TRUE(s->TrackMouse(16, 16));
  EXPECT_EQ(Chart->Cursor(), crJovHand);
  EXPECT_FALSE(s->TrackMouse(50, 50));
  EXPECT_FALSE(s->TrackMouse(51, 50));
  EXPECT_EQ(events, (std::vector<QString>{"enter", "leave"}));
  EXPECT_EQ(s->ClickedPoint(TPoint(12, 12)), 0);
  TChartSeries base(nullptr);
  EXPECT_EQ(base.Clicked(12, 12), -1);
}

TEST_F(TSeriesDrawTest, LargestMarkWidthMeasuresEveryLine) {
  TProbeSeries* s = AddSeries();
  s->AddXY(0, 1);
  s->AddXY(1, 2);
  // The second text has two lines, and the width must be that of the longer line, not of the whole
  // string.
  s->OnGetMarkText = [](TChartSeries*, int Index, QString& Text) {
    Text = Index == 0 ? QString("ab") : QString("x") + JovLineSeparator + "a much longer line";
  };
  EXPECT_EQ(s->LargestMarkWidth(), 0);  // no mark is visible
  s->Marks()->SetVisible(true);
  Rec->SelectFont(s->Marks()->Font());
  EXPECT_EQ(s->LargestMarkWidth(), Rec->MeasureTextWidth("a much longer line"));
}

TEST_F(TSeriesDrawTest, GalleryPreview) {
  TProbeSeries* first = AddSeries();
  TProbeSeries* other = AddSeries();
  // Made visible beforehand, so that the check below shows the gallery set-up hiding the marks.
  first->Marks()->SetVisible(true);
  first->SetupForGallery(true);
  other->SetupForGallery(true);
  EXPECT_EQ(first->Count(), 4);
  EXPECT_FALSE(first->Marks()->Visible());
  EXPECT_EQ(first->Marks()->DrawEvery(), 2);
  EXPECT_EQ(first->Marks()->Font()->Size(), 7);
  EXPECT_EQ(first->Marks()->Callout()->Length(), 4);
  EXPECT_EQ(first->SeriesColor(), DefaultPaletteColor(1));
  // The colour depends on the place in the chart: the first series takes palette entry 1, the
  // second entry 4. A disabled preview turns grey instead.
  EXPECT_EQ(other->SeriesColor(), DefaultPaletteColor(4));
  other->SetupForGallery(false);
  EXPECT_EQ(other->SeriesColor(), TColor(0xC0C0C0));
  QStringList names;
  TChartSeries::ListSubGalleryStyles([&](const QString& N) { names << N; });
  EXPECT_EQ(names, QStringList{"Normal"});
}

}  // namespace
