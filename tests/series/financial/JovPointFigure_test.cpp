// The point and figure series: the column walk (marks, columns, reversals) checked by
// hand, the marks drawn on a recording canvas at the pixels of their column and price,
// the axis span, the legend, the gallery colours, and a box size of 0 or below, which
// draws nothing and raises its error.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <memory>

#include "../engine/RecordingCanvas.h"
#include "Chart.h"
#include "JovConst.h"
#include "JovPointFigure.h"
#include "JovQenCo.h"
#include "TestUtil.h"

namespace {

constexpr int W = 400, H = 300;

struct TMark {
  int Column;
  double Price;
  bool Up;
  bool operator==(const TMark& O) const { return Column == O.Column && std::fabs(Price - O.Price) < 1e-9 && Up == O.Up; }
};

void PrintTo(const TMark& M, std::ostream* Os) { *Os << "{" << M.Column << ", " << M.Price << ", " << M.Up << "}"; }

struct TPointFigureTest : ::testing::Test {
  std::unique_ptr<TChart> Chart{new TChart(nullptr)};
  TPointFigureSeries* S = nullptr;
  TBitmap Bitmap;

  void SetUp() override {
    Chart->SetBounds(0, 0, W, H);
    Chart->SetColor(clWhite);
    Chart->SetView3D(false);
    Chart->Legend()->SetVisible(false);
    S = new TPointFigureSeries(nullptr);
    Chart->AddSeries(S);
    Bitmap.SetSize(W, H);
  }
  void TearDown() override { Chart->FreeAllSeries(nullptr); }
  // Bars of (high, low); open and close do not matter to the walk.
  void Bars(const std::vector<std::pair<double, double>>& HL) {
    for (size_t i = 0; i < HL.size(); ++i) S->AddOHLC(double(i), HL[i].second, HL[i].first, HL[i].second, HL[i].first);
  }
  std::vector<TMark> Walk() {
    std::vector<TMark> marks;
    S->WalkColumns([&](int C, double P, bool Up) { marks.push_back({C, P, Up}); });
    return marks;
  }
  void Draw() { Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, W, H)); }
};

TEST_F(TPointFigureTest, DefaultsAndRegistration) {
  EXPECT_EQ(S->BoxSize(), 1);
  EXPECT_EQ(S->ReversalAmount(), 3);
  EXPECT_EQ(S->UpSymbol()->Style(), psDiagCross);
  EXPECT_EQ(S->UpSymbol()->Brush()->Color(), clGreen);
  EXPECT_EQ(S->DownSymbol()->Style(), psCircle);
  EXPECT_EQ(S->DownSymbol()->Brush()->Color(), clRed);
  EXPECT_FALSE(S->XValues()->DateTime());
  EXPECT_EQ(S->EditorClassName(), "TPointFigureEditor");
  TJovSeriesType* t = FindSeriesType(&TPointFigureSeries::staticMetaObject);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Description(), "Point & Figure");
  EXPECT_EQ(t->Page(), "Financial");
  EXPECT_EQ(t->GallerySeriesCount, 1);
}

TEST_F(TPointFigureTest, OnePointMakesOColumnFromTheLowUp) {
  Bars({{10, 7.5}});
  EXPECT_EQ(Walk(), (std::vector<TMark>{{0, 7.5, false}, {0, 8.5, false}, {0, 9.5, false}}));
  EXPECT_EQ(S->ColumnCount(), 1);
  EXPECT_EQ(S->XMinimum(), 0);
  EXPECT_EQ(S->XMaximum(), 0);
}

TEST_F(TPointFigureTest, ReversalsByExactlyTheAmountStartAColumnAndLessDoesNot) {
  struct TCase {
    const char* Name;
    std::vector<std::pair<double, double>> Bars;
    std::vector<TMark> Marks;
    int Columns;
  };
  const std::vector<TCase> cases = {
      // Bottom 10; a high of 13 is three boxes up: an X column from 11 to 13.
      {"rise of three boxes", {{10.5, 10}, {13, 11}}, {{0, 10, false}, {1, 11, true}, {1, 12, true}, {1, 13, true}}, 2},
      // 12.9 is 2.9 boxes up: nothing.
      {"rise of 2.9 boxes", {{10.5, 10}, {12.9, 11}}, {{0, 10, false}}, 1},
      // Lows one box or more under the bottom extend the O column down.
      {"falling lows", {{10.5, 10}, {10, 9}, {9.5, 7}}, {{0, 10, false}, {0, 9, false}, {0, 7, false}, {0, 8, false}}, 1},
      // Up, then up again by a box, then down three boxes from the top: an O column.
      {"up then down",
       {{10.5, 10}, {13, 12}, {14, 13}, {13.5, 11}},
       {{0, 10, false},
        {1, 11, true},
        {1, 12, true},
        {1, 13, true},
        {1, 14, true},
        {2, 11, false},
        {2, 12, false},
        {2, 13, false}},
       3},
      // Down less than the reversal from the top: the X column stays.
      {"small dip", {{10.5, 10}, {13, 12}, {13, 10.5}}, {{0, 10, false}, {1, 11, true}, {1, 12, true}, {1, 13, true}}, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    S->Clear();
    Bars(c.Bars);
    EXPECT_EQ(Walk(), c.Marks);
    EXPECT_EQ(S->ColumnCount(), c.Columns);
  }
}

TEST_F(TPointFigureTest, BoxSizeAndReversalScaleTheWalk) {
  S->SetBoxSize(0.5);
  S->SetReversalAmount(2);
  Bars({{10, 10}, {11, 10.5}});  // bottom 10; a reversal is 1: an X column 10.5, 11
  EXPECT_EQ(Walk(), (std::vector<TMark>{{0, 10, false}, {1, 10.5, true}, {1, 11, true}}));
}

TEST_F(TPointFigureTest, LowsThatKeepFallingStayInOneColumn) {
  for (int i = 0; i < 500; ++i) S->AddOHLC(i, 0, 1000 - i, 1000 - i - 0.5, 0);
  EXPECT_EQ(S->ColumnCount(), 1);
  const std::vector<TMark> marks = Walk();
  ASSERT_FALSE(marks.empty());
  for (const TMark& m : marks) {
    EXPECT_EQ(m.Column, 0);
    EXPECT_FALSE(m.Up);
  }
}

TEST_F(TPointFigureTest, MarksAreDrawnAtTheirColumnAndPrice) {
  Bars({{10.5, 10}, {13, 11}});
  S->UpSymbol()->SetStyle(psRectangle);
  Chart->BottomAxis()->SetRange(-1, 2);
  Chart->LeftAxis()->SetRange(8, 15);
  auto* rec = new TRecordingCanvas;
  Chart->SetCanvas(rec);
  rec->Clear();
  Draw();
  auto X = [&](double V) { return Chart->BottomAxis()->ValueToPixel(V); };
  auto Y = [&](double V) { return Chart->LeftAxis()->ValueToPixel(V); };
  const QList<TCanvasCall> circles = rec->CallsOf("DrawEllipse");
  ASSERT_EQ(circles.size(), 1);
  EXPECT_EQ(circles[0].Ints, (std::vector<int>{X(0) - 4, Y(10) - 4, X(0) + 4, Y(10) + 4}));
  EXPECT_EQ(circles[0].BrushColor, clRed);
  QList<TCanvasCall> boxes;
  for (const TCanvasCall& c : rec->CallsOf("DrawRectangle"))
    if (c.BrushColor == clGreen) boxes << c;
  ASSERT_EQ(boxes.size(), 3);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(boxes[k].Ints, (std::vector<int>{X(1) - 4, Y(11 + k) - 4, X(1) + 5, Y(11 + k) + 5}));
}

TEST_F(TPointFigureTest, SampleDataDrawsColumnsOfBothSymbols) {
  S->FillSampleValues(60);
  S->UpSymbol()->Pen()->SetColor(clGreen);  // a cross is drawn with the pen
  Chart->Legend()->SetVisible(true);
  Draw();
  const QImage image = Bitmap.ToImage().convertToFormat(QImage::Format_RGB32);
  int green = 0, red = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const TColor c = QColorToColor(image.pixelColor(x, y));
      green += c == clGreen;
      red += c == clRed;
    }
  EXPECT_GT(green, 20);
  EXPECT_GT(red, 20);
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  if (!dir.isEmpty()) image.save(dir + QStringLiteral("/PointFigure.png"));
}

TEST_F(TPointFigureTest, TheHorizontalAxisSpansTheColumns) {
  Bars({{10.5, 10}, {13, 11}, {13.5, 9}});
  EXPECT_EQ(S->ColumnCount(), 3);
  Draw();
  EXPECT_EQ(Chart->BottomAxis()->Minimum(), 0);
  EXPECT_EQ(Chart->BottomAxis()->Maximum(), 2);
}

TEST_F(TPointFigureTest, MarksOffTheVerticalAxisAreNotWalked) {
  // A box far smaller than the span: only the shown part of the column is drawn.
  S->SetBoxSize(1e-6);
  Bars({{1000, 0}});
  Chart->LeftAxis()->SetRange(10, 10.00001);
  Chart->BottomAxis()->SetRange(-1, 1);
  auto* rec = new TRecordingCanvas;
  Chart->SetCanvas(rec);
  rec->Clear();
  Draw();
  // 10 + k * 1e-6 for k from 9999999 to 10000011: the shown range and a box each side.
  const int drawn = int(rec->CallsOf("DrawEllipse").size());
  EXPECT_GE(drawn, 11);
  EXPECT_LE(drawn, 13);
  int walked = 0;
  S->WalkColumns([&](int, double, bool) { ++walked; }, 5, 6);
  EXPECT_EQ(walked, 1000001);
}

TEST_F(TPointFigureTest, ABoxSizeOfZeroOrBelowDrawsNothingAndRaisesItsError) {
  Bars({{10.5, 10}, {13, 11}});
  for (double box : {0.0, -1.0, std::nan("")}) {
    SCOPED_TRACE(box);
    S->SetBoxSize(box);
    auto* rec = new TRecordingCanvas;
    Chart->SetCanvas(rec);
    int marks = 0;
    try {
      S->WalkColumns([&](int, double, bool) { ++marks; });
      ADD_FAILURE() << "no error";
    } catch (const ChartException& E) {
      EXPECT_EQ(E.Message(), MsgPointFigureBoxSize);
    }
    EXPECT_EQ(marks, 0);
    EXPECT_EQ(S->ColumnCount(), 0);  // the axes still get their range
    rec->Clear();
    try {
      Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, W, H));
    } catch (const ChartException& E) {
      EXPECT_EQ(E.Message(), MsgPointFigureBoxSize);
    }
    EXPECT_TRUE(rec->CallsOf("DrawEllipse").isEmpty());
  }
  // A good box size again: the chart draws its marks as before.
  S->SetBoxSize(1);
  auto* rec = new TRecordingCanvas;
  Chart->SetCanvas(rec);
  rec->Clear();
  Draw();
  EXPECT_EQ(rec->CallsOf("DrawEllipse").size(), 1);
}

TEST_F(TPointFigureTest, SettingsStreamAndABadStoredBoxSizeStillLoads) {
  S->SetReversalAmount(2);
  S->UpSymbol()->SetStyle(psStar);
  S->DownSymbol()->Brush()->SetColor(clBlue);
  for (double box : {0.25, 0.0, -3.0}) {
    SCOPED_TRACE(box);
    S->SetBoxSize(box);
    TMemoryStream m;
    m.WriteComponent(S);
    m.SetPosition(0);
    TPointFigureSeries r(nullptr);
    m.ReadComponent(&r);
    EXPECT_EQ(r.BoxSize(), box);
    EXPECT_EQ(r.ReversalAmount(), 2);
    EXPECT_EQ(r.UpSymbol()->Style(), psStar);
    EXPECT_EQ(r.DownSymbol()->Style(), psCircle);
    EXPECT_EQ(r.DownSymbol()->Brush()->Color(), clBlue);
  }
}

TEST_F(TPointFigureTest, LegendHasUpAndDownInTheSymbolsColours) {
  Bars({{10.5, 10}, {13, 11}});
  EXPECT_EQ(S->LegendItemCount(), 2);
  EXPECT_EQ(S->LegendItemText(0, ltsPlain), MsgUp);
  EXPECT_EQ(S->LegendItemText(1, ltsPlain), MsgDown);
  EXPECT_EQ(MsgUp, "Up");
  EXPECT_EQ(MsgDown, "Down");
  S->UpSymbol()->Brush()->SetColor(clBlue);
  EXPECT_EQ(S->LegendItemColor(0), clBlue);
  EXPECT_EQ(S->LegendItemColor(1), clRed);
}

TEST_F(TPointFigureTest, GalleryGreysTheSymbolsWhenNotColoured) {
  S->SetupForGallery(false);
  for (TSeriesPointer* p : {S->UpSymbol(), S->DownSymbol()}) {
    EXPECT_EQ(p->Brush()->Color(), clSilver);
    EXPECT_EQ(p->Pen()->Color(), clGray);
  }
  auto* coloured = new TPointFigureSeries(nullptr);
  Chart->AddSeries(coloured);
  coloured->SetupForGallery(true);
  EXPECT_EQ(coloured->UpSymbol()->Brush()->Color(), clGreen);
}

TEST_F(TPointFigureTest, AssignCopiesTheBoxesAndSymbols) {
  S->SetBoxSize(2.5);
  S->SetReversalAmount(4);
  S->DownSymbol()->SetStyle(psStar);
  TPointFigureSeries copy(nullptr);
  copy.Assign(S);
  EXPECT_EQ(copy.BoxSize(), 2.5);
  EXPECT_EQ(copy.ReversalAmount(), 4);
  EXPECT_EQ(copy.DownSymbol()->Style(), psStar);
}

}  // namespace
