// The fast line series: its pixels in 2D and 3D, the same pixels as drawing segment by
// segment, one segment per pixel column without DrawAllPoints, stairs, nulls breaking
// the line, appending without a repaint (only the new segment reaches the off-screen
// buffer), the stock-pen flag, hit tests, margins, colours, copying, gallery variants,
// and the nine standard types in the series gallery.
#include <gtest/gtest.h>

#include <QImage>
#include <QMetaProperty>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "JovConst.h"
#include "RecordingCanvas.h"
#include "Series.h"
#include "TestUtil.h"

namespace {

constexpr int W = 500, H = 300;

struct TFastLineTest : ::testing::Test {
  std::unique_ptr<TChart> Chart{new TChart(nullptr)};
  TRecordingCanvas* Rec = nullptr;
  TFastLineSeries* Series = new TFastLineSeries(nullptr);
  TBitmap Bitmap;
  QImage Image;
  int AfterDraws = 0;

  void SetUp() override {
    Chart->SetBounds(0, 0, W, H);
    Chart->SetView3D(false);
    Chart->Legend()->SetVisible(false);
    Chart->OnAfterDraw = [this](TObject*) { ++AfterDraws; };
    Bitmap.SetSize(W, H);
    Series->SetManualData(true);
    Chart->AddSeries(Series);
    Series->SetSeriesColor(clRed);
  }
  void TearDown() override { Chart->FreeAllSeries(nullptr); }

  void Record(bool Through = false) {
    Rec = new TRecordingCanvas;  // owned by the chart
    Rec->DrawThrough = Through;
    Chart->SetCanvas(Rec);
  }
  void Range(double X0, double X1, double Y0, double Y1) {
    Chart->BottomAxis()->SetRange(X0, X1);
    Chart->LeftAxis()->SetRange(Y0, Y1);
  }
  void Draw() {
    Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, W, H));
    Image = Bitmap.ToImage().convertToFormat(QImage::Format_RGB32);
  }
  // As the window's own paint does: the picture goes to the off-screen buffer (a picture
  // drawn into a bitmap leaves that buffer alone).
  void PaintWindow() { Chart->DrawToCanvas(nullptr, TRect(0, 0, W, H)); }
  TPoint Pixel(double X, double Y) const {
    return TPoint(Chart->BottomAxis()->ValueToPixel(X), Chart->LeftAxis()->ValueToPixel(Y));
  }
  TPoint Screen(const TPoint& P) const {
    return Chart->View3D() ? Chart->Canvas()->ProjectPoint(P.X, P.Y, Series->MiddleZ()) : P;
  }
  static bool IsRed(const QImage& Img, int X, int Y) {
    if (X < 0 || Y < 0 || X >= Img.width() || Y >= Img.height()) return false;
    const QColor c = Img.pixelColor(X, Y);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
  }
  // Red within one pixel of P.
  bool RedNear(const TPoint& P) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (IsRed(Image, P.X + dx, P.Y + dy)) return true;
    return false;
  }
  // The series' polylines as the canvas received them (X, Y pairs).
  QList<std::vector<int>> Polylines(const QString& Name = QStringLiteral("DrawPolyline")) const {
    QList<std::vector<int>> result;
    for (const TCanvasCall& c : Rec->CallsOf(Name))
      if (c.PenColor == clRed) result.append(c.Ints);
    return result;
  }
  QImage BufferImage() const { return *static_cast<TJovCanvas3D*>(Chart->Canvas())->Buffer(); }
  // All vertices the series' polylines received, in order.
  std::vector<TPoint> Vertices() const {
    std::vector<TPoint> v;
    for (const std::vector<int>& line : Polylines())
      for (size_t k = 0; k + 1 < line.size(); k += 2)
        if (v.empty() || v.back() != TPoint(line[k], line[k + 1])) v.push_back(TPoint(line[k], line[k + 1]));
    return v;
  }
};

// A pixel worked out from an axis' ends and working limits alone, not through its
// mapping: the clamped one rounds the pixel, the fast one the distance from the end.
int HandPixel(const TChartAxis* A, double Value, bool Fast = false) {
  const double ppu = A->AxisLength / (A->WorkMaximum - A->WorkMinimum);
  const double p = (Value - A->WorkMinimum) * ppu;
  const bool fromStart = A->Horizontal() != A->Inverted();
  if (Fast) return fromStart ? A->StartPixel + int(std::nearbyint(p)) : A->EndPixel - int(std::nearbyint(p));
  return int(std::nearbyint(fromStart ? A->StartPixel + p : A->EndPixel - p));
}

}  // namespace

TEST_F(TFastLineTest, Defaults) {
  EXPECT_TRUE(Series->AutoRepaint());
  EXPECT_TRUE(Series->DrawAllPoints());
  EXPECT_TRUE(Series->IgnoreNulls());
  EXPECT_FALSE(Series->Stairs());
  EXPECT_FALSE(Series->InvertedStairs());
  EXPECT_FALSE(Series->FastPen());
  EXPECT_TRUE(Series->DrawBeyondVisible());
  EXPECT_FALSE(Series->OnePointFunctionResult());
  EXPECT_EQ(Series->EditorClassName(), QStringLiteral("TFastLineSeriesEditor"));
  for (const char* name : {"AutoRepaint", "DrawAllPoints", "IgnoreNulls", "InvertedStairs", "Stairs"}) {
    SCOPED_TRACE(name);
    const QMetaObject* m = &TFastLineSeries::staticMetaObject;
    EXPECT_GE(m->indexOfProperty(name), 0);
    const QVariant def = PropertyDefault(m, name);
    EXPECT_EQ(def.toBool(), Series->property(name).toBool());
  }
  EXPECT_GE(TFastLineSeries::staticMetaObject.indexOfProperty("LinePen"), 0);
}

// The series colour and the line pen follow each other.
TEST_F(TFastLineTest, ColourAndPen) {
  Series->SetSeriesColor(clBlue);
  EXPECT_EQ(Series->LinePen()->Color(), clBlue);
  TChartPen pen;
  pen.SetColor(clGreen);
  pen.SetWidth(3);
  Series->SetLinePen(&pen);
  EXPECT_EQ(Series->SeriesColor(), clGreen);
  EXPECT_EQ(Series->LinePen()->Width(), 3);
}

// A series added without a colour takes a free one from the chart, and draws in it.
TEST_F(TFastLineTest, FreeColourFromTheChartIsTheLineColour) {
  auto* second = new TFastLineSeries(nullptr);
  Chart->AddSeries(second);
  EXPECT_NE(second->SeriesColor(), clDefault);
  EXPECT_EQ(second->LinePen()->Color(), second->SeriesColor());
}

TEST_F(TFastLineTest, PixelsIn2DAnd3D) {
  for (bool is3D : {false, true}) {
    SCOPED_TRACE(is3D ? "3D" : "2D");
    Series->Clear();
    Chart->SetView3D(is3D);
    Chart->View3DOptions()->SetOrthogonal(true);
    Range(0, 30, 0, 100);
    const double pts[][2] = {{0, 20}, {10, 80}, {20, 80}, {30, 40}};
    for (const auto& p : pts) Series->AddXY(p[0], p[1]);
    Draw();
    for (int i = 1; i < 4; ++i) {
      const TPoint a = Screen(Pixel(pts[i - 1][0], pts[i - 1][1]));
      const TPoint b = Screen(Pixel(pts[i][0], pts[i][1]));
      for (double t : {0.25, 0.5, 0.75}) {
        const TPoint m(a.X + int((b.X - a.X) * t), a.Y + int((b.Y - a.Y) * t));
        EXPECT_TRUE(RedNear(m)) << "segment " << i << " at " << t;
      }
    }
    // Nothing red far from the line.
    const TPoint below = Screen(Pixel(15, 20));
    EXPECT_FALSE(RedNear(below));
  }
}

// Whole polylines give the pixels that drawing segment by segment gives, also when many
// points share a pixel column.
TEST_F(TFastLineTest, BatchesDrawWhatSegmentsDraw) {
  Range(0, 2000, -1100, 1100);
  RandSeed = 7;
  double y = 0;
  for (int i = 0; i < 20000; ++i) {
    y = std::clamp(y + Random(41) - 20, -1000.0, 1000.0);
    Series->AddXY(i * 0.1, y);
  }
  Chart->SetBufferedDisplay(false);
  for (int width : {1, 3}) {
    SCOPED_TRACE(width);
    Series->LinePen()->SetWidth(width);
    Draw();
    const QImage batched = Image;
    // The same pass through the series' own segment-by-segment drawing.
    TCanvas3D* canvas = Chart->Canvas();
    canvas->SetupWindow(Bitmap.Canvas(), Chart->View3DOptions(), clWhite, false, TRect(0, 0, W, H));
    Bitmap.Canvas()->Brush()->SetColor(clWhite);
    Bitmap.Canvas()->FillRect(TRect(0, 0, W, H));
    Series->PrepareCanvas();
    ASSERT_EQ(Series->FirstVisibleIndex(), 0);
    int x0, y0;
    Series->PointToScreen(0, x0, y0);
    canvas->MovePenTo(x0, y0);
    Series->DrawPoint(0);
    for (int i = 1; i <= Series->LastVisibleIndex(); ++i) Series->DrawPoint(i);
    Bitmap.Canvas()->EndPaint();
    const QImage single = Bitmap.ToImage().convertToFormat(QImage::Format_RGB32);
    // The chart clips its series to the chart rectangle; this pass does not.
    const TRect r = Chart->ChartRect();
    int redBatched = 0, differ = 0;
    for (int py = r.Top + 1; py < r.Bottom - 1; ++py)
      for (int px = r.Left + 1; px < r.Right - 1; ++px) {
        const bool a = IsRed(batched, px, py), b = IsRed(single, px, py);
        redBatched += a;
        differ += a != b;
      }
    EXPECT_GT(redBatched, 1000);
    // A thin polyline may leave out a joint pixel where the line turns back.
    EXPECT_LE(differ, redBatched / 500);
  }
}

// Every drawn pixel is the one the axes' own value-to-pixel functions give, whichever
// function they use.
TEST_F(TFastLineTest, PixelsComeFromTheAxes) {
  Record();
  const double pts[][2] = {{1, 1e15}, {2, -1e15}, {3, 0.5}, {4, 7.25}, {5, 2.5}, {6, 9.5}};
  for (const auto& p : pts) Series->AddXY(p[0], p[1]);
  struct TCase {
    const char* Name;
    bool Inverted, Logarithmic, Fast;
  };
  for (const TCase c :
       {TCase{"plain", false, false, false}, TCase{"inverted", true, false, false},
        TCase{"logarithmic", false, true, false}, TCase{"fast calculation", true, false, true}}) {
    SCOPED_TRACE(c.Name);
    Chart->BottomAxis()->SetInverted(c.Inverted);
    Chart->LeftAxis()->SetInverted(c.Inverted);
    Chart->Axes()->SetFastCalculation(c.Fast);
    Range(0.5, 6.5, 0.1, 10);
    Chart->LeftAxis()->SetLogarithmic(c.Logarithmic);
    Rec->Clear();
    Draw();
    std::vector<int> expected;
    for (const auto& p : pts) {
      const TPoint q = Pixel(p[0], p[1]);
      if (!expected.empty() && expected[expected.size() - 2] == q.X && expected.back() == q.Y) continue;
      expected.push_back(q.X);
      expected.push_back(q.Y);
    }
    std::vector<int> drawn;
    for (const std::vector<int>& line : Polylines()) drawn.insert(drawn.end(), line.begin(), line.end());
    EXPECT_EQ(drawn, expected);
  }
  Chart->LeftAxis()->SetLogarithmic(false);
  Chart->Axes()->SetFastCalculation(false);
}

// Zoomed in or scrolled, the line starts at the point before the first visible one, so
// that it enters the chart from the left edge, and runs on to the first point beyond it.
TEST_F(TFastLineTest, ZoomedLineEntersFromThePointBefore) {
  Record();
  const double ys[] = {10, 90, 20, 80, 30, 70, 40, 60, 50, 15, 85};
  for (int i = 0; i < 11; ++i) Series->AddXY(i, ys[i]);
  struct TCase {
    const char* Name;
    double Scroll;
    int Before, Beyond;
  };
  for (const TCase c : {TCase{"zoomed", 0, 3, 8}, TCase{"scrolled", 2, 5, 10}}) {
    SCOPED_TRACE(c.Name);
    Range(3.5, 7.5, 0, 100);
    if (c.Scroll != 0) Chart->BottomAxis()->ShiftScale(c.Scroll, false);
    Rec->Clear();
    Draw();
    const TChartAxis* h = Chart->BottomAxis();
    const TChartAxis* v = Chart->LeftAxis();
    EXPECT_EQ(Series->FirstVisibleIndex(), c.Before + 1);
    std::vector<TPoint> expected;
    for (int i = c.Before; i <= c.Beyond; ++i)
      expected.push_back(TPoint(HandPixel(h, i), HandPixel(v, ys[i])));
    EXPECT_LT(expected.front().X, h->StartPixel);  // from outside the chart
    EXPECT_EQ(Vertices(), expected);
  }
}

// Three and more points on one pixel column: the line covers the column between their
// extremes and leaves it from the last point, which is no extreme here, on ordered and
// on unordered X.
TEST_F(TFastLineTest, ColumnOfPointsLeavesFromItsLast) {
  Record(true);
  Range(0, 20, 0, 100);
  const double pts[][2] = {{0, 50}, {10, 50}, {10.001, 10}, {10.002, 90}, {10.003, 40}, {20, 60}};
  for (TChartListOrder order : {loAscending, loNone}) {
    SCOPED_TRACE(int(order));
    Series->Clear();
    Series->XValues()->SetOrder(order);
    for (const auto& p : pts) Series->AddXY(p[0], p[1]);
    Rec->Clear();
    Draw();
    const TChartAxis* h = Chart->BottomAxis();
    const TChartAxis* v = Chart->LeftAxis();
    const int column = HandPixel(h, 10);
    for (int k = 2; k <= 4; ++k) ASSERT_EQ(HandPixel(h, pts[k][0]), column);
    const std::vector<TPoint> got = Vertices();
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(got.front(), TPoint(HandPixel(h, 0), HandPixel(v, 50)));
    EXPECT_EQ(got.back(), TPoint(HandPixel(h, 20), HandPixel(v, 60)));
    // the vertices between are the column's, entered at the first point, left at the last
    std::vector<int> columnYs;
    for (size_t k = 1; k + 1 < got.size(); ++k) {
      EXPECT_EQ(got[k].X, column) << k;
      columnYs.push_back(got[k].Y);
    }
    EXPECT_EQ(columnYs.front(), HandPixel(v, 50));
    EXPECT_EQ(columnYs.back(), HandPixel(v, 40));
    EXPECT_EQ(*std::min_element(columnYs.begin(), columnYs.end()), HandPixel(v, 90));
    EXPECT_EQ(*std::max_element(columnYs.begin(), columnYs.end()), HandPixel(v, 10));
    // on pixels: the whole column span, and the segment out of it starts at 40
    EXPECT_TRUE(RedNear(TPoint(column, HandPixel(v, 90))));
    EXPECT_TRUE(RedNear(TPoint(column, HandPixel(v, 10))));
    EXPECT_FALSE(IsRed(Image, column, HandPixel(v, 10) + 3));
    const TPoint from(column, HandPixel(v, 40)), to(HandPixel(h, 20), HandPixel(v, 60));
    for (double t : {0.25, 0.5, 0.75})
      EXPECT_TRUE(RedNear(TPoint(from.X + int((to.X - from.X) * t), from.Y + int((to.Y - from.Y) * t)))) << t;
  }
}

// Ordered X lets the line find each pixel column's points by a search from the width
// of the column before; unevenly spaced points (clusters, gaps, repeated X) give the
// line that looking at every point gives.
TEST_F(TFastLineTest, ColumnsOfUnevenPointsAsEveryPointGives) {
  Record();
  Range(0, 1000, -1100, 1100);
  RandSeed = 3;
  double x = 0, y = 0;
  for (int i = 0; i < 60000; ++i) {
    const int r = Random(100);
    x += r < 60 ? 0.001 * Random(20) : r < 95 ? 0.05 * Random(10) : 2.0 * Random(10);
    y = std::clamp(y + Random(61) - 30, -1000.0, 1000.0);
    Series->AddXY(x, y);
  }
  Range(0, x, -1100, 1100);
  for (bool inverted : {false, true}) {
    SCOPED_TRACE(inverted);
    Chart->BottomAxis()->SetInverted(inverted);
    auto drawn = [&](TChartListOrder Order) {
      Series->XValues()->SetOrder(Order);
      Rec->Clear();
      Draw();
      return Vertices();
    };
    const std::vector<TPoint> searched = drawn(loAscending);
    const std::vector<TPoint> every = drawn(loNone);
    EXPECT_GT(searched.size(), 500u);
    EXPECT_EQ(searched, every);
  }
  Chart->BottomAxis()->SetInverted(false);
}

// The line as taking every point in turn gives it: each point's pixel from the axes, a
// point on the last pixel skipped (any point of the last column without DrawAllPoints),
// a null leaving a gap, a vertical run inside one column kept as its extremes (the one
// farther from where the run ends first) with a plain solid pen in 2D, stairs through
// the corner, polylines handed over every 4096 vertices and the pen left at the end.
namespace {

struct TReferenceLine {
  QList<TCanvasCall> Calls;
  bool In3D = false;
  int Z = 0;
  void Move(int X, int Y) {
    TCanvasCall c;
    c.Name = In3D ? QStringLiteral("MovePenTo3D") : QStringLiteral("MovePenTo");
    c.Ints = In3D ? std::vector<int>{X, Y, Z} : std::vector<int>{X, Y};
    Calls.append(c);
  }
  void Line(const std::vector<TPoint>& P) {
    if (P.size() < 2) return;
    TCanvasCall c;
    c.Name = In3D ? QStringLiteral("DrawPolylineAtZ") : QStringLiteral("DrawPolyline");
    for (const TPoint& p : P) {
      c.Ints.push_back(p.X);
      c.Ints.push_back(p.Y);
    }
    if (In3D) c.Ints.push_back(Z);
    Calls.append(c);
  }
};

QList<TCanvasCall> ReferenceLine(TFastLineSeries* S, bool In3D) {
  TReferenceLine ref;
  ref.In3D = In3D;
  ref.Z = S->MiddleZ();
  const int first = S->FirstVisibleIndex(), last = S->LastVisibleIndex();
  if (first < 0 || last < first) return ref.Calls;
  auto pixel = [&](int i) {
    return TPoint(S->GetHorizAxis()->ValueToPixel(S->XValues()->GetValue(i)),
                  S->GetVertAxis()->ValueToPixel(S->YValues()->GetValue(i)));
  };
  const bool all = S->DrawAllPoints(), compress = all && !In3D;
  TPoint at = pixel(first > 0 ? first - 1 : first);
  ref.Move(at.X, at.Y);
  std::vector<TPoint> line{at};
  auto push = [&](TPoint P) {
    if (line.back() != P) line.push_back(P);
  };
  bool inRun = false;
  int runMin = 0, runMax = 0;
  auto endRun = [&]() {
    if (!inRun) return;
    inRun = false;
    const bool maxFirst = std::abs(runMax - at.Y) >= std::abs(runMin - at.Y);
    push(TPoint(at.X, maxFirst ? runMax : runMin));
    push(TPoint(at.X, maxFirst ? runMin : runMax));
    push(at);
  };
  for (int i = first > 0 ? first : first + 1; i <= last; ++i) {
    const TPoint p = pixel(i);
    if (p.X == at.X && (!all || p.Y == at.Y)) continue;
    if (!S->IgnoreNulls() && S->IsNull(i)) {
      endRun();
      ref.Line(line);
      line.assign(1, p);
    } else if (compress && p.X == at.X) {
      if (!inRun) runMin = runMax = at.Y;
      inRun = true;
      runMin = std::min(runMin, p.Y);
      runMax = std::max(runMax, p.Y);
    } else {
      endRun();
      if (S->Stairs()) push(S->InvertedStairs() ? TPoint(at.X, p.Y) : TPoint(p.X, at.Y));
      push(p);
      if (line.size() >= 4096) {
        ref.Line(line);
        line.assign(1, p);
      }
    }
    at = p;
  }
  endRun();
  ref.Line(line);
  ref.Move(at.X, at.Y);
  return ref.Calls;
}

}  // namespace

// Lines of a few to a hundred thousand points on ordered X (clusters, gaps, repeated X)
// draw exactly the reference line, whole, zoomed or scrolled (entering from the point
// before the first one shown), on inverted axes, with nulls, with and without
// DrawAllPoints, with stairs, in 2D and 3D.
TEST_F(TFastLineTest, ColumnsDrawTheLineEveryPointGives) {
  Record();
  const QStringList names{QStringLiteral("MovePenTo"), QStringLiteral("DrawPolyline"), QStringLiteral("MovePenTo3D"),
                          QStringLiteral("DrawPolylineAtZ")};
  for (int n : {10, 1000, 10000, 100000}) {
    Series->Clear();
    RandSeed = n;
    double x = 0, y = 0;
    for (int i = 0; i < n; ++i) {
      const int r = Random(100);
      x += r < 50 ? 0.001 * Random(20) : r < 97 ? 0.05 * Random(10) : 3.0 * Random(10);
      y = std::clamp(y + Random(61) - 30, -2000.0, 2000.0);
      Series->AddXY(x, y);
      if (Random(500) == 0) Series->SetNull(i);
    }
    const double span = x;
    struct TView {
      double From, To;
    };
    const TView views[] = {{0, span}, {span * 0.31, span * 0.37}, {span * 0.5 + 0.123, span * 1.2}};
    for (const TView& view : views)
      for (int inverted = 0; inverted < 4; ++inverted)
        for (bool all : {true, false})
          for (int stairs = 0; stairs < 3; ++stairs)
            for (bool ignoreNulls : {true, false})
              for (int mode = 0; mode < 3; ++mode) {
                // 2D, 3D, and 2D with the axes' fast calculation
                const bool in3D = mode == 1;
                if (mode > 0 && (inverted != 1 || stairs != 0)) continue;
                SCOPED_TRACE(QStringLiteral("n %1 view %2 inverted %3 all %4 stairs %5 ignore %6 mode %7")
                                 .arg(n)
                                 .arg(view.From)
                                 .arg(inverted)
                                 .arg(all)
                                 .arg(stairs)
                                 .arg(ignoreNulls)
                                 .arg(mode)
                                 .toStdString());
                Chart->SetView3D(in3D);
                Chart->Axes()->SetFastCalculation(mode == 2);
                Chart->BottomAxis()->SetInverted(inverted & 1);
                Chart->LeftAxis()->SetInverted(inverted & 2);
                Range(view.From, view.To, -1700, 1900);
                Series->SetDrawAllPoints(all);
                Series->SetStairs(stairs > 0);
                Series->SetInvertedStairs(stairs == 2);
                Series->SetIgnoreNulls(ignoreNulls);
                Rec->Clear();
                Draw();
                QList<TCanvasCall> drawn;
                for (const TCanvasCall& c : Rec->Calls)
                  if (c.PenColor == clRed && names.contains(c.Name)) drawn.append(c);
                const QList<TCanvasCall> expected = ReferenceLine(Series, in3D);
                ASSERT_EQ(drawn.size(), expected.size());
                for (int k = 0; k < drawn.size(); ++k) {
                  ASSERT_EQ(drawn[k].Name, expected[k].Name) << k;
                  ASSERT_EQ(drawn[k].Ints, expected[k].Ints) << k;
                }
              }
  }
  Chart->SetView3D(false);
  Chart->Axes()->SetFastCalculation(false);
  Chart->BottomAxis()->SetInverted(false);
  Chart->LeftAxis()->SetInverted(false);
}

// Fast calculation rounds the distance from the axis end before subtracting it; on an
// inverted horizontal axis with one pixel per unit, halves show the order when the end
// pixel is odd (a few chart sizes give either parity).
TEST_F(TFastLineTest, FastCalculationOnAnInvertedAxis) {
  Record();
  Chart->Axes()->SetFastCalculation(true);
  Chart->BottomAxis()->SetInverted(true);
  const double pts[][2] = {{2.5, 3.5}, {3.5, 40.25}, {10.25, 2.5}, {50.75, 100.5}, {120.5, 7.75}};
  for (const auto& p : pts) Series->AddXY(p[0], p[1]);
  const TChartAxis* h = Chart->BottomAxis();
  const TChartAxis* v = Chart->LeftAxis();
  auto ppu = [](const TChartAxis* A) { return A->AxisLength / (A->WorkMaximum - A->WorkMinimum); };
  int halves = 0;
  for (int grow = 0; grow < 8; ++grow) {
    SCOPED_TRACE(grow);
    auto draw = [&] { Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, W - grow, H - grow)); };
    // One unit per pixel on both axes: the range that the pen's pixel margins widen
    // to the axis length.
    double rh = 400, rv = 200;
    for (int k = 0; k < 6; ++k) {
      Range(0, rh, 0, rv);
      draw();
      if (ppu(h) == 1 && ppu(v) == 1) break;
      rh = std::round(rh * ppu(h));
      rv = std::round(rv * ppu(v));
    }
    Rec->Clear();
    draw();
    ASSERT_EQ(ppu(h), 1);
    ASSERT_EQ(ppu(v), 1);
    ASSERT_EQ(h->WorkMinimum, std::trunc(h->WorkMinimum));
    ASSERT_EQ(v->WorkMinimum, std::trunc(v->WorkMinimum));
    std::vector<TPoint> expected;
    for (const auto& p : pts) {
      // distances in pixels, halves to even: E - Round(d), not Round(E - d)
      const double dx = p[0] - h->WorkMinimum, dy = p[1] - v->WorkMinimum;
      const TPoint q(h->EndPixel - int(std::nearbyint(dx)), v->EndPixel - int(std::nearbyint(dy)));
      halves += q.X != int(std::nearbyint(h->EndPixel - dx)) || q.Y != int(std::nearbyint(v->EndPixel - dy));
      EXPECT_EQ(q, TPoint(HandPixel(h, p[0], true), HandPixel(v, p[1], true)));
      expected.push_back(q);
    }
    EXPECT_EQ(Vertices(), expected);
  }
  EXPECT_GT(halves, 0);  // some points told the two orders apart
  Chart->Axes()->SetFastCalculation(false);
}

TEST_F(TFastLineTest, OneSegmentPerColumnWithoutDrawAllPoints) {
  Record();
  Range(0, 1000, 0, 100);
  for (int i = 0; i <= 10000; ++i) Series->AddXY(i * 0.1, (i * 37) % 100);
  Series->SetDrawAllPoints(false);
  Draw();
  int points = 0;
  for (const std::vector<int>& line : Polylines()) {
    points += int(line.size()) / 2;
    for (size_t k = 2; k < line.size(); k += 2) EXPECT_NE(line[k], line[k - 2]) << "same column twice";
  }
  EXPECT_GT(points, 100);
  EXPECT_LE(points, Chart->ChartRect().Width() + 2);

  // Two points on one column: only the first is drawn.
  Series->Clear();
  Rec->Clear();
  Series->AddXY(0, 50);
  Series->AddXY(10, 5);
  Series->AddXY(10.001, 40);
  Draw();
  ASSERT_EQ(Polylines().size(), 1);
  const std::vector<int> line = Polylines()[0];
  ASSERT_EQ(line.size(), 4u);
  EXPECT_EQ(TPoint(line[2], line[3]), Pixel(10, 5));
}

// Repeated pixels are skipped; steps go horizontal first, or vertical with InvertedStairs.
TEST_F(TFastLineTest, StairsAndRepeatedPixels) {
  Record();
  Range(0, 10, 0, 10);
  Series->AddXY(0, 0);
  Series->AddXY(0, 0);
  Series->AddXY(10, 10);
  struct TCase {
    bool Stairs, Inverted;
    double CornerX, CornerY;
  };
  for (const TCase c : {TCase{false, false, -1, -1}, TCase{true, false, 10, 0}, TCase{true, true, 0, 10}}) {
    SCOPED_TRACE(c.Stairs + c.Inverted * 2);
    Series->SetStairs(c.Stairs);
    Series->SetInvertedStairs(c.Inverted);
    Rec->Clear();
    Draw();
    ASSERT_EQ(Polylines().size(), 1);
    std::vector<int> expected;
    auto add = [&](const TPoint& P) {
      expected.push_back(P.X);
      expected.push_back(P.Y);
    };
    add(Pixel(0, 0));
    if (c.Stairs) add(Pixel(c.CornerX, c.CornerY));
    add(Pixel(10, 10));
    EXPECT_EQ(Polylines()[0], expected);
  }
}

TEST_F(TFastLineTest, NullsBreakTheLineUnlessIgnored) {
  Record();
  Range(0, 4, 0, 10);
  for (int i = 0; i < 5; ++i) Series->AddXY(i, i * 2);
  Series->SetNull(2);
  Draw();
  ASSERT_EQ(Polylines().size(), 1);
  EXPECT_EQ(Polylines()[0].size(), 10u);

  Series->SetIgnoreNulls(false);
  Rec->Clear();
  Draw();
  const QList<std::vector<int>> lines = Polylines();
  ASSERT_EQ(lines.size(), 2);
  // The segment into the null point is missing; the line goes on from its pixel.
  EXPECT_EQ(lines[0].size(), 4u);
  EXPECT_EQ(TPoint(lines[1][0], lines[1][1]), Pixel(2, 4));
  EXPECT_EQ(lines[1].size(), 6u);

  // In 3D the same line at the series' middle depth.
  Chart->SetView3D(true);
  Rec->Clear();
  Draw();
  const QList<std::vector<int>> lines3D = Polylines(QStringLiteral("DrawPolylineAtZ"));
  ASSERT_EQ(lines3D.size(), 2);
  EXPECT_EQ(lines3D[0].back(), Series->MiddleZ());
}

// Without AutoRepaint an added point draws only its segment into the off-screen buffer.
TEST_F(TFastLineTest, AppendingWithoutRepaint) {
  Record(true);
  Range(0, 10, 0, 10);
  Series->AddXY(0, 2);
  Series->AddXY(4, 8);
  Series->SetAutoRepaint(false);
  PaintWindow();
  const int draws = AfterDraws;
  const QImage before = BufferImage();
  int added = -1;
  Series->OnAfterAdd = [&](TChartSeries*, int Index) { added = Index; };
  Rec->Clear();
  Series->AddXY(6, 4);
  EXPECT_EQ(added, 2);
  EXPECT_EQ(AfterDraws, draws);
  EXPECT_FALSE(static_cast<TJovCanvas3D*>(Chart->Canvas())->BufferDirty());
  const QList<TCanvasCall> lines = Rec->CallsOf(QStringLiteral("DrawLineTo"));
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(TPoint(lines[0][0], lines[0][1]), Pixel(6, 4));
  EXPECT_EQ(Rec->CallsOf(QStringLiteral("MovePenTo"))[0].Ints,
            (std::vector<int>{Pixel(4, 8).X, Pixel(4, 8).Y}));

  const QImage after = BufferImage();
  const TPoint a = Pixel(4, 8), b = Pixel(6, 4);
  int changed = 0, outside = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) {
      if (before.pixel(x, y) == after.pixel(x, y)) continue;
      ++changed;
      if (x < std::min(a.X, b.X) - 1 || x > std::max(a.X, b.X) + 1 || y < std::min(a.Y, b.Y) - 1 ||
          y > std::max(a.Y, b.Y) + 1)
        ++outside;
    }
  EXPECT_GT(changed, 5);
  EXPECT_EQ(outside, 0);
  const TPoint mid((a.X + b.X) / 2, (a.Y + b.Y) / 2);
  bool red = false;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) red = red || IsRed(after, mid.X + dx, mid.Y + dy);
  EXPECT_TRUE(red);
}

// On screen the new segment is shown from the buffer, which stays clean.
TEST_F(TFastLineTest, AppendingOnScreenKeepsTheBufferClean) {
  QWidget* peer = Chart->Widget();
  ASSERT_TRUE(peer);
  Range(0, 10, 0, 10);
  Series->AddXY(0, 2);
  Series->SetAutoRepaint(false);
  PaintWindow();
  const int draws = AfterDraws;
  const QImage before = BufferImage();
  Series->AddXY(5, 8);
  EXPECT_FALSE(static_cast<TJovCanvas3D*>(Chart->Canvas())->BufferDirty());
  EXPECT_NE(BufferImage(), before);
  EXPECT_EQ(AfterDraws, draws);
}

// Appending to an empty series starts at the new point itself: nothing shows until the
// second point.
TEST_F(TFastLineTest, AppendingToAnEmptySeries) {
  Record(true);
  Range(0, 10, 0, 10);
  Series->SetAutoRepaint(false);
  Draw();
  Rec->Clear();
  Series->AddXY(3, 3);
  EXPECT_TRUE(Rec->CallsOf(QStringLiteral("DrawLineTo")).isEmpty());
  Series->AddXY(5, 7);
  EXPECT_EQ(Rec->CallsOf(QStringLiteral("DrawLineTo")).size(), 1);
}

// The stock pen needs the platform's recolouring; this platform has none.
TEST_F(TFastLineTest, FastPenFollowsThePlatform) {
  EXPECT_FALSE(DCPenColorAvailable);
  Series->SetFastPen(true);
  EXPECT_FALSE(Series->FastPen());

  DCPenColorAvailable = true;
  Series->SetFastPen(true);
  EXPECT_TRUE(Series->FastPen());
  Record(true);
  Range(0, 10, 0, 10);
  Series->LinePen()->SetWidth(3);
  Series->AddXY(0, 2);
  Series->SetAutoRepaint(false);
  Draw();
  Rec->Clear();
  Series->AddXY(5, 5);
  const QList<TCanvasCall> lines = Rec->CallsOf(QStringLiteral("DrawLineTo"));
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0].PenWidth, 1);
  EXPECT_EQ(lines[0].PenColor, clRed);
  DCPenColorAvailable = false;
  Series->SetFastPen(false);
  EXPECT_TRUE(Series->FastPen());  // refused without the platform's support
}

TEST_F(TFastLineTest, Clicked) {
  Range(0, 9, 0, 10);
  for (int i = 0; i < 10; ++i) Series->AddXY(i, i < 4 ? i : 5);
  Draw();
  for (TChartListOrder order : {loAscending, loNone}) {
    SCOPED_TRACE(order);
    Series->XValues()->SetOrder(order);
    const TPoint p4 = Pixel(4, 5), p5 = Pixel(5, 5);
    EXPECT_EQ(Series->Clicked((p4.X + p5.X) / 2, p4.Y), 4);
    EXPECT_EQ(Series->Clicked(p5.X, p5.Y), 5);
    EXPECT_EQ(Series->Clicked(p5.X, p5.Y - 20), -1);
    const TPoint p0 = Pixel(0, 0);
    EXPECT_EQ(Series->Clicked(p0.X, p0.Y), 0);
    EXPECT_EQ(Series->Clicked(W - 1, p5.Y), -1);
  }
  Series->Clear();
  EXPECT_EQ(Series->Clicked(0, 0), -1);
}

TEST_F(TFastLineTest, MarginsGrowWithThePen) {
  const int widths[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}, {10, 6}};
  for (const auto& w : widths) {
    SCOPED_TRACE(w[0]);
    Series->LinePen()->SetWidth(w[0]);
    int l, r, t, b;
    Series->GetHorizMargins(l, r);
    Series->GetVertMargins(t, b);
    EXPECT_EQ(l, w[1]);
    EXPECT_EQ(r, w[1]);
    EXPECT_EQ(t, w[1]);
    EXPECT_EQ(b, w[1]);
  }
}

TEST_F(TFastLineTest, LegendSymbolIsAMiddleLine) {
  Record();
  Draw();
  Rec->Clear();
  Series->DrawLegendSymbol(-1, TRect(10, 20, 40, 31));
  const QList<TCanvasCall> calls = Rec->CallsOf(QStringLiteral("DrawHorizLine"));
  ASSERT_EQ(calls.size(), 1);
  EXPECT_EQ(calls[0].Ints, (std::vector<int>{10, 40, 25}));
}

TEST_F(TFastLineTest, AssignAndDuplicateCopyThePublishedProperties) {
  Series->SetAutoRepaint(false);
  Series->SetDrawAllPoints(false);
  Series->SetIgnoreNulls(false);
  Series->SetInvertedStairs(true);
  Series->SetStairs(true);
  Series->LinePen()->SetWidth(4);
  Series->AddXY(1, 2);
  TChartSeries* copy = DuplicateSeries(Series);
  ASSERT_TRUE(qobject_cast<TFastLineSeries*>(copy));
  const QMetaObject* m = &TFastLineSeries::staticMetaObject;
  for (int i = TCustomLineSeries::staticMetaObject.propertyCount(); i < m->propertyCount(); ++i) {
    const char* name = m->property(i).name();
    SCOPED_TRACE(name);
    EXPECT_EQ(copy->property(name), Series->property(name));
  }
  EXPECT_EQ(static_cast<TFastLineSeries*>(copy)->LinePen()->Width(), 4);
  EXPECT_EQ(copy->Count(), 1);
}

TEST_F(TFastLineTest, GalleryVariants) {
  QStringList names;
  TFastLineSeries::ListSubGalleryStyles([&](const QString& Name) { names << Name; });
  EXPECT_EQ(names,
            (QStringList{MsgSubGalleryNormal, MsgSubGalleryMarks, MsgSubGalleryDotted, MsgSubGalleryStairs}));
  Series->ApplySubGalleryStyle(Series, 1);
  EXPECT_TRUE(Series->Marks()->Visible());
  Series->ApplySubGalleryStyle(Series, 2);
  EXPECT_TRUE(Series->LinePen()->SmallDots());
  Series->ApplySubGalleryStyle(Series, 3);
  EXPECT_TRUE(Series->Stairs());
}

TEST(StandardSeriesRegistration, NineTypesOnTheStandardPage) {
  struct TEntry {
    const QMetaObject* Class;
    const QString* Name;
    int Count;
  };
  const TEntry expected[] = {
      {&TLineSeries::staticMetaObject, &MsgGalleryLine, 2},
      {&TBarSeries::staticMetaObject, &MsgGalleryBar, 2},
      {&THorizBarSeries::staticMetaObject, &MsgGalleryHorizontalBar, 2},
      {&TAreaSeries::staticMetaObject, &MsgGalleryArea, 2},
      {&TPointSeries::staticMetaObject, &MsgGalleryPoint, 2},
      {&TPieSeries::staticMetaObject, &MsgGalleryPie, 1},
      {&TFastLineSeries::staticMetaObject, &MsgGalleryFastLine, 2},
      {&THorizLineSeries::staticMetaObject, &MsgGalleryHorizontalLine, 1},
      {&THorizAreaSeries::staticMetaObject, &MsgGalleryHorizontalArea, 1},
  };
  int previous = -1;
  for (const TEntry& e : expected) {
    SCOPED_TRACE(e.Class->className());
    TJovSeriesType* t = FindSeriesType(e.Class);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->DescriptionText, e.Name);
    EXPECT_EQ(t->PageText, &MsgGalleryPageStandard);
    EXPECT_EQ(t->Page(), QStringLiteral("Standard"));
    EXPECT_EQ(t->GallerySeriesCount, e.Count);
    const int index = RegisteredSeriesTypes->IndexOf(t);
    EXPECT_GT(index, previous);
    previous = index;
    EXPECT_TRUE(FindClass(QString::fromLatin1(e.Class->className())));
  }
  EXPECT_EQ(FindSeriesType(&THorizBarSeries::staticMetaObject)->Description(),
            QStringLiteral("Horizontal") + QChar(13) + QStringLiteral("Bar"));
  // Registering again adds nothing.
  const int n = RegisteredSeriesTypes->Count();
  RegisterStandardSeries();
  EXPECT_EQ(RegisteredSeriesTypes->Count(), n);
}
