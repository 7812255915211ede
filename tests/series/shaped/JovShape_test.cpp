// The shape series: figures between two corners in axis units, pixels or origin plus
// size, in 2D and 3D, their text, hits per figure, gallery variants and registration.
#include "JovShape.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

struct TShapeTest : TSeriesChartTest {
  TChartShape* S = nullptr;
  void SetUp() override {
    TSeriesChartTest::SetUp();
    S = Add<TChartShape>(clRed);
    S->SetX0(20);
    S->SetY0(20);
    S->SetX1(60);
    S->SetY1(80);
    Limits(0, 100, 0, 100);
  }
};

TEST_F(TShapeTest, RectangleBetweenTheCornersInAxisUnits) {
  EXPECT_EQ(S->Brush()->Color(), clRed);
  S->SetStyle(chasRectangle);
  Record();
  Draw();
  const QList<TCanvasCall> r = CallsWithBrush("DrawRectangle", clRed);
  ASSERT_EQ(r.size(), 1);
  EXPECT_EQ(r[0][0], X(20));
  EXPECT_EQ(r[0][1], Y(80));
  EXPECT_EQ(r[0][2], X(60) + 1);
  EXPECT_EQ(r[0][3], Y(20) + 1);
  EXPECT_TRUE(Near(Px(X(40), Y(50)), clRed));
  EXPECT_FALSE(Near(Px(X(65), Y(50)), clRed));
  // Corners given the other way round draw the same figure.
  S->SetX0(60);
  S->SetX1(20);
  S->SetY0(80);
  S->SetY1(20);
  Draw();
  const QList<TCanvasCall> q = CallsWithBrush("DrawRectangle", clRed);
  ASSERT_EQ(q.size(), 1);
  EXPECT_EQ(q[0].Ints, r[0].Ints);
}

// The brush's colour is the series' colour: a pattern on it draws its lines black and
// keeps the colour between them.
TEST_F(TShapeTest, PatternedBrushShowsItsLinesOnTheShapesColour) {
  S->SetStyle(chasRectangle);
  S->Brush()->SetStyle(bsCross);
  Draw();
  int black = 0, red = 0;
  for (int y = Y(75); y <= Y(25); ++y)
    for (int x = X(25); x <= X(55); ++x) {
      black += Px(x, y) == clBlack;
      red += Px(x, y) == clRed;
    }
  EXPECT_GT(black, 20);
  EXPECT_GT(red, 20);
  // Black text stays black on the red between the lines.
  S->Text()->Add(QStringLiteral("WWWW"));
  S->Font()->SetColor(clBlack);
  S->Font()->SetSize(14);
  S->Brush()->SetStyle(bsClear);
  Draw();
  int clearBlack = 0;
  for (int y = Y(75); y <= Y(25); ++y)
    for (int x = X(25); x <= X(55); ++x) clearBlack += Px(x, y) == clBlack;
  S->Brush()->SetStyle(bsCross);
  Draw();
  int withText = 0;
  for (int y = Y(75); y <= Y(25); ++y)
    for (int x = X(25); x <= X(55); ++x) withText += Px(x, y) == clBlack;
  EXPECT_GT(withText, black + clearBlack / 2);
}

TEST_F(TShapeTest, FiguresByStyle) {
  struct Case {
    TChartShapeStyle Style;
    const char* Call;
  } cases[] = {{chasCircle, "DrawEllipse"},  {chasTriangle, "DrawPolygon"}, {chasDiamond, "DrawPolygon"},
               {chasLine, "DrawLine"},       {chasCross, "DrawVertLine"},   {chasPyramid, "DrawPolygon"},
               {chasHorizLine, "DrawHorizLine"}};
  Record();
  for (const Case& c : cases) {
    S->SetStyle(c.Style);
    Draw();
    EXPECT_EQ(Calls(c.Call).size(), 1) << c.Call << " " << int(c.Style);
  }
  S->SetStyle(chasLine);
  S->SetX0(60);
  S->SetX1(20);
  Draw();
  // The line keeps its direction.
  const QList<TCanvasCall> l = Calls("DrawLine");
  ASSERT_EQ(l.size(), 1);
  EXPECT_EQ(l[0][0], X(60));
  EXPECT_EQ(l[0][2], X(20));
}

TEST_F(TShapeTest, CoincidentCornersPixelsAndOutsideTheChart) {
  S->SetStyle(chasRectangle);
  S->SetX1(20);
  S->SetY1(20);
  const TRect b = S->ShapeBounds();
  EXPECT_EQ(b.Right - b.Left, 1);
  EXPECT_EQ(b.Bottom - b.Top, 1);
  // Pixels: the axes play no part, also in 3D.
  S->SetXYStyle(xysPixels);
  EXPECT_FALSE(S->UsesAxes());
  S->SetX0(30);
  S->SetY0(40);
  S->SetX1(70);
  S->SetY1(90);
  Chart->SetView3D(true);
  Record();
  Draw();
  const QList<TCanvasCall> r = CallsWithBrush("DrawRectangle", clRed);
  ASSERT_EQ(r.size(), 1);
  EXPECT_EQ(r[0][0], 30);
  EXPECT_EQ(r[0][3], 91);
  EXPECT_TRUE(Near(Px(50, 60), clRed));
  // Outside the chart rectangle nothing is drawn, not even the text.
  S->SetXYStyle(xysAxis);
  S->SetX0(200);
  S->SetX1(300);
  S->Text()->Add("far");
  Chart->SetView3D(false);
  Draw();
  EXPECT_EQ(CallsWithBrush("DrawRectangle", clRed).size(), 0);
  EXPECT_FALSE(Rec->Texts().contains("far"));
  // A third point: nothing at all.
  S->SetX0(20);
  S->SetX1(60);
  S->AddXYPoint(1, 1);
  Draw();
  EXPECT_EQ(CallsWithBrush("DrawRectangle", clRed).size(), 0);
}

// Corners in pixels are no axis values: automatic axes keep the range of the other
// series; in axis units the same corners stretch them.
TEST_F(TShapeTest, PixelCornersTakeNoPartInTheAxisRanges) {
  Chart->BottomAxis()->SetAutomatic(true);
  Chart->LeftAxis()->SetAutomatic(true);
  auto* line = Add<TLineSeries>(clBlue);
  line->AddXY(0, 1);
  line->AddXY(10, 5);
  S->SetXYStyle(xysPixels);
  S->SetX0(300);
  S->SetY0(400);
  S->SetX1(320);
  S->SetY1(420);
  Draw();
  EXPECT_EQ(Chart->BottomAxis()->Minimum(), 0);
  EXPECT_EQ(Chart->BottomAxis()->Maximum(), 10);
  EXPECT_EQ(Chart->LeftAxis()->Minimum(), 1);
  EXPECT_EQ(Chart->LeftAxis()->Maximum(), 5);
  S->SetXYStyle(xysAxis);
  Draw();
  EXPECT_EQ(Chart->BottomAxis()->Maximum(), 320);
  EXPECT_EQ(Chart->LeftAxis()->Maximum(), 420);
}

TEST_F(TShapeTest, AxisOriginTextAnd3D) {
  S->SetStyle(chasRectangle);
  S->SetXYStyle(xysAxisOrigin);
  S->SetX1(50);
  S->SetY1(30);
  TRect r;
  Draw();
  S->GetShapeRectangle(r);
  EXPECT_EQ(r.Left, X(20));
  EXPECT_EQ(r.Top, Y(20));
  EXPECT_EQ(r.Right, X(20) + 50);
  EXPECT_EQ(r.Bottom, Y(20) + 30);
  S->SetXYStyle(xysAxis);
  S->Text()->Add("one");
  S->Text()->Add("two");
  S->SetAlignment(taLeftJustify);
  Record();
  Draw();
  QList<TCanvasCall> t;
  for (const TCanvasCall& c : Calls("OutputText3D"))
    if (c.Text == "one" || c.Text == "two") t << c;
  ASSERT_EQ(t.size(), 2);
  EXPECT_EQ(t[0].Text, "one");
  EXPECT_EQ(t[0][0], X(20) + S->Pen()->Width() + 4);
  EXPECT_GT(t[1][1], t[0][1]);
  // Centred vertically about the middle.
  // (X1, Y1) is (50, 30) in axis units again: two lines centred about the middle row.
  const int h = t[1][1] - t[0][1], mid = (Y(20) + Y(30)) / 2;
  EXPECT_EQ(t[0][1], mid - h);
  Chart->SetView3D(true);
  Draw();
  const QList<TCanvasCall> z = Calls("DrawRectangleAtZ");
  ASSERT_GE(z.size(), 1);
  EXPECT_EQ(z.back()[4], S->MiddleZ());
  S->SetStyle(chasCube);
  Draw();
  EXPECT_GE(Calls("DrawCube").size(), 1);
}

TEST_F(TShapeTest, ClicksPerFigure) {
  Draw();
  const int cx = (X(20) + X(60)) / 2, cy = (Y(20) + Y(80)) / 2;
  S->SetStyle(chasCircle);
  EXPECT_EQ(S->Clicked(cx, cy), 0);
  EXPECT_EQ(S->Clicked(X(20) + 1, Y(80) + 1), -1);  // corner of the box, outside the ellipse
  S->SetStyle(chasRectangle);
  EXPECT_EQ(S->Clicked(X(20) + 1, Y(80) + 1), 0);
  S->SetStyle(chasTriangle);
  // As drawn: apex at the top, base at the bottom, whichever corner is which.
  EXPECT_EQ(S->Clicked(cx, Y(80) + 3), 0);
  EXPECT_EQ(S->Clicked(X(20) + 2, Y(80) + 2), -1);
  EXPECT_EQ(S->Clicked(X(20) + 2, Y(20) - 1), 0);
  S->SetStyle(chasLine);
  S->SetX0(0);
  S->SetY0(100);
  S->SetX1(100);
  S->SetY1(0);
  Draw();
  TRect r;
  S->GetShapeRectangle(r);
  EXPECT_EQ(S->Clicked(r.Left, r.Top), 0);
  EXPECT_EQ(S->Clicked(r.Left, r.Top + 1), -1);  // exactly on the line only
}

TEST_F(TShapeTest, GalleryVariantsAndRegistration) {
  QStringList names;
  TChartShape::ListSubGalleryStyles([&](const QString& N) { names << N; });
  ASSERT_EQ(names.size(), 15);
  EXPECT_EQ(names[1], MsgSubGalleryRectangle);
  EXPECT_EQ(names[14], MsgSubGalleryHollow);
  S->ApplySubGalleryStyle(S, 8);
  EXPECT_EQ(S->Style(), chasCube);
  S->ApplySubGalleryStyle(S, 13);
  EXPECT_EQ(S->Style(), chasInvertPyramid);
  S->ApplySubGalleryStyle(S, 14);
  EXPECT_TRUE(S->Transparent());
  S->ApplySubGalleryStyle(S, 14);
  EXPECT_FALSE(S->Transparent());
  ExpectRegistered(&TChartShape::staticMetaObject, "Shape", "Standard", 2);
  EXPECT_FALSE(S->SharesZOrder());
  EXPECT_EQ(S->Count(), 2);
}

}  // namespace
