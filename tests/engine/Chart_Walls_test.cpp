// The chart's walls and titles: defaults and copying of the wall and title classes,
// the room walls take along each axis, walls drawn at known pixels in 2D and 3D, and
// titles and foot titles laid out, aligned, drawn and hit-tested on an off-screen chart.
#include <gtest/gtest.h>

#include <QPolygon>

#include <QImage>
#include <memory>

#include "Chart.h"
#include "TestUtil.h"

namespace {

// Draws a chart into a 400 by 300 bitmap and compares single pixels, ink bounds and rectangles
// with the settings of its walls and titles. The fixture switches off axes, legend and 3D so that
// little else affects the layout, and the tests turn on what they need. Model tests at the start
// work without drawing. In the others, settings take effect with the next Draw, which also
// refreshes the image that the pixel helpers read.
constexpr int W = 400, H = 300;
// Differs from the wall colours used below, so a pixel of exactly this colour means that no wall
// was painted there.
constexpr TColor Panel = TColor(0x00C08040);

// A series that draws without axes, as a pie does.
class NoAxesSeries : public TChartSeries {
 public:
  NoAxesSeries() : TChartSeries(nullptr) {}
  // The chart asks its series this to decide whether axes, and with them the walls, are needed at
  // all.
  bool UsesAxes() const override { return false; }
};

struct TChartWallsTest : ::testing::Test {
  std::unique_ptr<TChart> Chart{new TChart(nullptr)};
  TBitmap Bitmap;
  QImage Image;

  void SetUp() override {
    Chart->SetBounds(0, 0, W, H);
    Chart->SetColor(Panel);
    Chart->SetAxisVisible(false);
    Chart->SetView3D(false);
    Chart->Legend()->SetVisible(false);
    Bitmap.SetSize(W, H);
  }
  // Paints the chart, takes a copy of the bitmap and returns the plot rectangle. The rectangle is
  // read last because drawing lays out the chart and may change it. Px and Ink look at the copy,
  // so they show the state of the latest call and not settings made since.
  TRect Draw() {
    Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, W, H));
    Image = Bitmap.ToImage().convertToFormat(QImage::Format_RGB32);
    return Chart->ChartRect();
  }
  // Adds up the differences of the three channels, which lets antialiased text count as its font
  // colour. For example (200, 20, 10) against pure red gives 55 + 20 + 10 = 85 and is near, while
  // (150, 0, 0) gives 105 and is not.
  static bool Near(TColor A, TColor B) {
    const QColor a = ColorToQColor(A), b = ColorToQColor(B);
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <=
           90;
  }
  TColor Px(int X, int Y) const { return QColorToColor(Image.pixelColor(X, Y)); }
  TColor Px(const TPoint& P) const { return Px(P.X, P.Y); }
  // Bounding box of the pixels near Color (exclusive right and bottom), rows Y0..Y1.
  TRect Ink(TColor Color, int Y0 = 0, int Y1 = H) const {
    // Starts inverted, so an area without matching pixels returns Left = W and Right = -1. Callers
    // assert Left < Right before using the box. A single match at (5, 7) gives 5, 7, 6, 8.
    TRect r(W, H, -1, -1);
    for (int y = Y0; y < Y1; ++y)
      for (int x = 0; x < W; ++x) {
        if (!Near(Px(x, y), Color)) continue;
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
    return r;
  }
};

}  // namespace

TEST(ChartWallsModel, DefaultsAndStoredColours) {
  TChart chart(nullptr);
  TChartWalls* w = chart.Walls();
  EXPECT_EQ(w->Back()->Color(), clSilver);
  EXPECT_TRUE(w->Back()->Transparent());
  EXPECT_EQ(w->Left()->Color(), TColor(0x0080FFFF));
  EXPECT_EQ(w->Bottom()->Color(), clWhite);
  EXPECT_EQ(w->Right()->Color(), clSilver);
  EXPECT_FALSE(w->Right()->Visible());
  EXPECT_TRUE(w->Left()->Dark3D());
  EXPECT_EQ(w->Left()->Size(), 0);
  EXPECT_EQ(chart.BackWall(), w->Back());
  // These names are looked up through the meta-object, which also searches base classes, so a
  // subclass passes when its base declares the property.
  for (const QMetaObject* m :
       {&TChartWall::staticMetaObject, &TChartBackWall::staticMetaObject, &TChartRightWall::staticMetaObject})
    for (const char* name : {"Size", "Dark3D", "Color", "Pen", "Gradient", "Transparency"})
      EXPECT_GE(m->indexOfProperty(name), 0) << m->className() << "." << name;
  EXPECT_EQ(chart.Frame(), w->Back()->Pen());

  // The built-in colour is never stored; SetDefaultColor moves both.
  EXPECT_FALSE(w->Left()->IsColorStored());
  w->Left()->SetColor(clRed);
  EXPECT_TRUE(w->Left()->IsColorStored());
  w->Left()->SetDefaultColor(clGreen);
  EXPECT_EQ(w->Left()->Color(), clGreen);
  EXPECT_FALSE(w->Left()->IsColorStored());

  // The visibility of the walls object and the chart's View3DWalls are one switch: changing the
  // first shows in the second.
  w->SetVisible(false);
  EXPECT_FALSE(chart.View3DWalls());
  EXPECT_FALSE(w->Visible());

  TChart other(nullptr);
  other.Walls()->Bottom()->SetSize(7);
  other.Walls()->Bottom()->SetDark3D(false);
  other.Walls()->Back()->SetColor(clRed);
  // Assign copies into the existing wall objects. The pointer w, taken at the start, therefore
  // stays valid and shows the new values.
  chart.Walls()->Assign(other.Walls());
  EXPECT_EQ(w->Bottom()->Size(), 7);
  EXPECT_FALSE(w->Bottom()->Dark3D());
  EXPECT_EQ(w->Back()->Color(), clRed);
}

TEST(ChartWallsModel, TitleDefaultsAssignAndClick) {
  TChart chart(nullptr);
  EXPECT_TRUE(chart.Title()->IsTop());
  EXPECT_TRUE(chart.Title()->Transparent());
  EXPECT_TRUE(chart.Title()->AdjustFrame());
  EXPECT_EQ(chart.Title()->Alignment(), taCenter);
  EXPECT_EQ(chart.Title()->Font()->Color(), clBlue);
  EXPECT_FALSE(chart.Foot()->IsTop());
  EXPECT_EQ(chart.Foot()->Font()->Color(), clRed);
  EXPECT_TRUE(chart.Foot()->Font()->Style() & fsItalic);

  TChartTitle* t = chart.Title();
  // Setting a coordinate switches on CustomPosition by itself; no separate call is needed.
  t->SetLeft(10);
  EXPECT_TRUE(t->CustomPosition());
  t->SetShapeRect(TRect(10, 20, 50, 40));
  // Right and bottom are exclusive: with the box 10, 20, 50, 40 the last hit is at (49, 39), while
  // x = 50 or y = 40 misses.
  EXPECT_TRUE(t->Clicked(10, 20));
  EXPECT_TRUE(t->Clicked(49, 39));
  EXPECT_FALSE(t->Clicked(50, 30));
  EXPECT_FALSE(t->Clicked(30, 40));
  t->SetVisible(false);
  // The point lies inside the box, so it is the hidden state alone that makes this miss.
  EXPECT_FALSE(t->Clicked(20, 30));

  t->Text()->Add("Sales");
  t->SetAlignment(taRightJustify);
  t->SetAdjustFrame(false);
  chart.SubFoot()->Assign(t);
  EXPECT_EQ(chart.SubFoot()->Text()->Strings(0), QString("Sales"));
  EXPECT_EQ(chart.SubFoot()->Alignment(), taRightJustify);
  EXPECT_FALSE(chart.SubFoot()->AdjustFrame());
  EXPECT_TRUE(chart.SubFoot()->CustomPosition());
  // The position travels with Assign: 10 and 20 are the left and top of the shape rectangle set
  // above.
  EXPECT_EQ(chart.SubFoot()->Left(), 10);
  EXPECT_EQ(chart.SubFoot()->Top(), 20);
  EXPECT_FALSE(chart.SubFoot()->IsTop());  // a foot title stays one
}

TEST(ChartWallsModel, AxisWallSizeFollowsTheVisibleWallOfTheAxis) {
  TChart chart(nullptr);
  // Four different sizes, so each result tells which wall the axis was matched with. The top and
  // depth axes both use the back wall.
  chart.LeftWall()->SetSize(4);
  chart.BottomWall()->SetSize(5);
  chart.RightWall()->SetSize(6);
  chart.BackWall()->SetSize(7);
  EXPECT_EQ(chart.AxisWallSize(chart.LeftAxis()), 4);
  EXPECT_EQ(chart.AxisWallSize(chart.BottomAxis()), 5);
  EXPECT_EQ(chart.AxisWallSize(chart.RightAxis()), 0);  // hidden right wall
  EXPECT_EQ(chart.AxisWallSize(chart.TopAxis()), 7);
  EXPECT_EQ(chart.AxisWallSize(chart.DepthAxis()), 7);
  chart.RightWall()->SetVisible(true);
  // Hiding a wall makes it count as 0 but keeps its size, so 6 returns without being set again.
  EXPECT_EQ(chart.AxisWallSize(chart.RightAxis()), 6);
  chart.SetView3DWalls(false);
  EXPECT_EQ(chart.AxisWallSize(chart.LeftAxis()), 0);
  chart.SetView3DWalls(true);
  chart.SetView3D(false);
  EXPECT_EQ(chart.AxisWallSize(chart.BottomAxis()), 0);
}

TEST_F(TChartWallsTest, BackWallFillsThePlotIn2D) {
  // Transparent by default: only its frame is drawn.
  TRect r = Draw();
  // The centre is far from the frame, so it shows the fill or, if there is none, the panel. The
  // middle of the left edge shows the frame.
  const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  EXPECT_EQ(Px(cx, cy), Panel);
  EXPECT_EQ(Px(r.Left, cy), clBlack);

  Chart->BackWall()->SetTransparent(false);
  Chart->SetView3DWalls(false);  // a 2D chart still has its back wall
  r = Draw();
  EXPECT_EQ(Px(cx, cy), clSilver);
  EXPECT_EQ(Px(r.Left, cy), clBlack);
  EXPECT_EQ(Px(r.Right, cy), clBlack);  // drawn one pixel past the right
  EXPECT_EQ(Px(r.Left - 1, cy), Panel);

  Chart->BackWall()->SetColor(clRed);
  Chart->BackWall()->Pen()->SetVisible(false);
  Draw();
  EXPECT_EQ(Px(cx, cy), clRed);
  // With the pen hidden the fill reaches the edge column that the frame covered before.
  EXPECT_EQ(Px(r.Left, cy), clRed);

  // Half transparent: the panel shows through.
  Chart->BackWall()->SetTransparency(50);
  Draw();
  const QColor mixed = ColorToQColor(Px(cx, cy)), panel = ColorToQColor(Panel);
  // Half of the wall's red plus half of the panel: a panel red of 64 would give (255 + 64) / 2 =
  // 159. Blue has no share from the wall, so half of the panel's remains. The tolerance of 3
  // allows for rounding.
  EXPECT_NEAR(mixed.red(), (255 + panel.red()) / 2, 3);
  EXPECT_NEAR(mixed.blue(), panel.blue() / 2, 3);
  // Back to opaque, otherwise the panel would mix into the gradient colours checked below.
  Chart->BackWall()->SetTransparency(0);

  TJovGradient* g = Chart->BackWall()->Gradient();
  g->SetStartColor(clBlue);
  g->SetEndColor(clYellow);
  g->SetVisible(true);
  Draw();
  // The wall's fill does not cover its gradient (top-bottom runs end to start).
  EXPECT_EQ(Px(cx, r.Top + 1), clYellow);
  // The last row may be a step short of the pure colour, so this end is compared loosely.
  EXPECT_TRUE(Near(Px(cx, r.Bottom - 1), clBlue));
}

TEST_F(TChartWallsTest, LeftAndBottomWallsIn3D) {
  Chart->SetView3D(true);
  Chart->LeftWall()->SetColor(clLime);
  Chart->BottomWall()->SetColor(clRed);
  // Without the pens, a sampled pixel shows the wall's fill and cannot fall on an outline.
  Chart->LeftWall()->Pen()->SetVisible(false);
  Chart->BottomWall()->Pen()->SetVisible(false);
  const TRect r = Draw();
  // ProjectPoint turns chart coordinates and a depth into bitmap pixels, using the view set up by
  // drawing. It is therefore used after Draw.
  TCanvas3D* c = Chart->Canvas();
  const int d = Chart->ProjectionDepth();
  // The samples below lie at half the depth, so the depth must leave some wall on both sides of
  // them.
  ASSERT_GT(d, 4);
  const TPoint left = c->ProjectPoint(r.Left, (r.Top + r.Bottom) / 2, d / 2);
  const TPoint bottom = c->ProjectPoint((r.Left + r.Right) / 2, r.Bottom, d / 2);
  EXPECT_EQ(Px(left), clLime);
  EXPECT_EQ(Px(bottom), clRed);

  // A thick left wall stands out to the left of the plot.
  Chart->LeftWall()->SetSize(8);
  Draw();
  // Four pixels left of the plot is the middle of a wall of size 8, sampled at depth 0, its front.
  EXPECT_EQ(Px(c->ProjectPoint(r.Left - 4, (r.Top + r.Bottom) / 2, 0)), clLime);

  // The right wall, once shown, closes the cube on the right.
  Chart->RightWall()->SetVisible(true);
  Chart->RightWall()->SetColor(clFuchsia);
  Chart->RightWall()->Pen()->SetVisible(false);
  // Showing the right wall can change the room left for the plot, so the test takes the new
  // rectangle instead of reusing r.
  const TRect rr = Draw();
  EXPECT_EQ(Px(c->ProjectPoint(rr.Right, (rr.Top + rr.Bottom) / 2, d / 2)), clFuchsia);
  Chart->RightWall()->SetVisible(false);

  // A thick back wall is a box behind the plot, in its colour.
  Chart->BackWall()->SetTransparent(false);
  Chart->BackWall()->SetColor(clBlue);
  Chart->BackWall()->SetSize(6);
  Draw();
  EXPECT_EQ(Px(c->ProjectPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, d)), clBlue);
  // Restores transparency so that the blue box does not take part in the checks that follow.
  Chart->BackWall()->SetTransparent(true);

  // Without walls, or with only a series that needs no axes, none is drawn.
  Chart->SetView3DWalls(false);
  Draw();
  EXPECT_NE(Px(left), clLime);
  EXPECT_NE(Px(bottom), clRed);
  Chart->SetView3DWalls(true);
  // The walls are switched on again first, so their absence now comes from the series. It is the
  // chart's sole series and uses no axes.
  Chart->AddSeries(new NoAxesSeries);
  EXPECT_FALSE(Chart->ActiveSeriesUseAxes());
  Draw();
  EXPECT_NE(Px(left), clLime);
  EXPECT_NE(Px(bottom), clRed);
}

TEST_F(TChartWallsTest, TitleAtTheTopCentreTakesItsRoom) {
  const TRect before = Draw();
  Chart->Title()->Text()->Add("Quarterly Sales");
  const TRect after = Draw();
  const TRect s = Chart->Title()->ShapeRect();
  // Frame width 1: the box grows by it on every side.
  EXPECT_EQ(s.Top, before.Top);
  // The frame adds one pixel above and one below the text. What remains is the height of one line,
  // reused below for three lines.
  const int lineHeight = s.Bottom - s.Top - 2;
  EXPECT_GT(lineHeight, 8);
  // The plot starts below the title's box, after the margin and one more pixel. For a box ending
  // at 28 that is 29 + TitleMargin.
  EXPECT_EQ(after.Top, s.Bottom + TitleMargin + 1);
  EXPECT_EQ(after.Bottom, before.Bottom);

  const TRect ink = Ink(clBlue);
  ASSERT_LT(ink.Left, ink.Right);
  EXPECT_GE(ink.Top, s.Top);
  EXPECT_LE(ink.Bottom, s.Bottom);
  // Glyphs do not fill their advance width evenly, so the centre of the ink may be off by 2, while
  // the box itself is held to 1.
  EXPECT_NEAR((ink.Left + ink.Right) / 2, (before.Left + before.Right) / 2, 2);
  EXPECT_NEAR((s.Left + s.Right) / 2, (before.Left + before.Right) / 2, 1);
  EXPECT_LT(s.Right - s.Left, before.Right - before.Left);  // frame fits the text

  // Not transparent: the shadow's height joins the gap.
  Chart->Title()->SetTransparent(false);
  // The earlier box can still be used: a change of transparency moves the plot's top but leaves
  // the title where it was.
  EXPECT_EQ(Draw().Top, s.Bottom + TitleMargin + 1 + Chart->Title()->Shadow()->VertSize());

  // Without AdjustFrame, three lines span the chart's width plus the frame.
  Chart->Title()->SetTransparent(true);
  Chart->Title()->SetAdjustFrame(false);
  Chart->Title()->Text()->Add("2026");
  Chart->Title()->Text()->Add("EUR");
  Draw();
  const TRect s3 = Chart->Title()->ShapeRect();
  // The 2 is the frame, one pixel on each side. It is added once to the height as well, however
  // many lines there are.
  EXPECT_EQ(s3.Right - s3.Left, before.Right - before.Left + 2);
  EXPECT_EQ(s3.Bottom - s3.Top, 3 * lineHeight + 2);
}

TEST_F(TChartWallsTest, FootTitleAtTheBottomFirstLineLowest) {
  const TRect before = Draw();
  Chart->Foot()->Text()->Add("A much wider first line");
  Chart->Foot()->Text()->Add("short");
  const TRect after = Draw();
  const TRect s = Chart->Foot()->ShapeRect();
  // Takes the two frame pixels off the box and splits the rest between its two lines.
  const int lineHeight = (s.Bottom - s.Top - 2) / 2;
  EXPECT_EQ(s.Bottom, before.Bottom + 1);
  // With a former bottom of 290 and lines of 16, the box reaches from 257 to 291 and the plot ends
  // at 291 - TitleMargin - 1 - 32 = 258 - TitleMargin.
  EXPECT_EQ(after.Bottom, s.Bottom - TitleMargin - 1 - 2 * lineHeight);
  EXPECT_EQ(after.Top, before.Top);

  // Splitting the box in the middle separates the two lines. The wide text was added first, so
  // finding the wider ink in the lower half proves that foot lines stack upwards.
  const int mid = (s.Top + s.Bottom) / 2;
  const TRect upper = Ink(clRed, s.Top, mid), lower = Ink(clRed, mid, s.Bottom);
  ASSERT_LT(upper.Left, upper.Right);
  ASSERT_LT(lower.Left, lower.Right);
  EXPECT_GT(lower.Right - lower.Left, 2 * (upper.Right - upper.Left));
}

TEST_F(TChartWallsTest, AlignmentPlacesTheLines) {
  const TRect before = Draw();
  Chart->Title()->Text()->Add("Left or right");
  struct Case {
    TAlignment Alignment;
    // Expected result for each edge. Both flags are compared as equalities, so a centred title
    // must also stay away from both sides.
    bool NearLeft, NearRight;
  } cases[] = {{taLeftJustify, true, false}, {taRightJustify, false, true}, {taCenter, false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(int(k.Alignment));
    Chart->Title()->SetAlignment(k.Alignment);
    Draw();
    const TRect s = Chart->Title()->ShapeRect();
    const TRect ink = Ink(clBlue);
    ASSERT_LT(ink.Left, ink.Right);
    // The frame lies outside the text area, which puts the box one pixel beyond the plot on the
    // side it is aligned to.
    EXPECT_EQ(s.Left == before.Left - 1, k.NearLeft);
    EXPECT_EQ(s.Right == before.Right + 1, k.NearRight);
    EXPECT_EQ(ink.Left < before.Left + 20, k.NearLeft);
    EXPECT_EQ(ink.Right > before.Right - 20, k.NearRight);
  }
}

TEST_F(TChartWallsTest, CustomPositionKeepsThePlaceAndTheRoom) {
  const TRect before = Draw();
  Chart->Title()->Text()->Add("Here");
  Chart->Title()->SetLeft(10);
  Chart->Title()->SetTop(150);
  EXPECT_TRUE(Chart->Title()->CustomPosition());
  const TRect after = Draw();
  // A title placed by hand reserves no room, so the plot is the same as without a title.
  EXPECT_EQ(after, before);
  EXPECT_EQ(Chart->Title()->ShapeRect().Left, 10);
  EXPECT_EQ(Chart->Title()->ShapeRect().Top, 150);
  const TRect ink = Ink(clBlue);
  ASSERT_LT(ink.Left, ink.Right);
  EXPECT_GE(ink.Left, 10);
  EXPECT_GE(ink.Top, 150);
  EXPECT_LT(ink.Bottom, 150 + 30);
}

// In a rotated 3D view the back wall's gradient fills the wall's projected quadrilateral,
// in every frame: the rest of its bounding box keeps what was there.
TEST_F(TChartWallsTest, BackWallGradientFillsTheProjectedWallOnly) {
  Chart->SetView3D(true);
  // With the orthogonal view off, rotation and elevation tilt the wall, so its projection leaves
  // parts of its bounding box empty. Those corners are where a gradient painted as a plain
  // rectangle would show.
  Chart->View3DOptions()->SetOrthogonal(false);
  Chart->View3DOptions()->SetRotation(330);
  Chart->View3DOptions()->SetElevation(315);
  Chart->View3DOptions()->SetPerspective(0);
  auto* wall = Chart->BackWall();
  wall->SetTransparent(false);
  wall->SetSize(0);
  wall->Pen()->SetVisible(false);
  wall->Gradient()->SetStartColor(clBlue);
  wall->Gradient()->SetEndColor(clFuchsia);
  wall->Gradient()->SetVisible(true);
  // Blue and fuchsia both have full blue and no green, so the steps between them differ in red
  // alone. Low green with high blue therefore recognizes the whole gradient.
  auto gradient = [](TColor C) {
    const QColor q = ColorToQColor(C);
    return q.green() < 40 && q.blue() > 200;
  };
  // Nothing is changed between the rounds. Repeating them catches state left by one drawing that
  // would spoil the next.
  for (int frame = 0; frame < 3; ++frame) {
    const TRect cr = Draw();
    TPoint p[4];
    // Projects the corners at the far depth, where the back wall stands, and gives the outline
    // that the pixels are measured against.
    Chart->Canvas()->ProjectRectCorners(cr, Chart->ProjectionDepth(), p);
    const TRect box = PolygonBounds(p, 4);
    QPolygon quad;
    for (const TPoint& q : p) quad << QPoint(q.X, q.Y);
    // Whether every pixel within Margin of (X, Y) lies in the quad.
    auto inside = [&](int X, int Y, int Margin) {
      for (int dy = -Margin; dy <= Margin; ++dy)
        for (int dx = -Margin; dx <= Margin; ++dx)
          if (!quad.containsPoint(QPoint(X + dx, Y + dy), Qt::OddEvenFill)) return false;
      return true;
    };
    int outside = 0, in = 0, filled = 0;
    // The projected box may reach beyond the bitmap, so both ranges are cut to the image before
    // pixels are read.
    for (int y = std::max(box.Top, 0); y < std::min(box.Bottom, H); ++y)
      for (int x = std::max(box.Left, 0); x < std::min(box.Right, W); ++x) {
        if (quad.containsPoint(QPoint(x, y), Qt::OddEvenFill)) {
          // Pixels within 3 of the border are left out, because rounding and antialiasing make
          // them uncertain. Those further in must show the gradient.
          if (inside(x, y, 3)) {
            ++in;
            filled += gradient(Px(x, y));
          }
        } else if (gradient(Px(x, y))) {
          bool nearEdge = false;
          for (int dy = -3; dy <= 3 && !nearEdge; ++dy)
            for (int dx = -3; dx <= 3 && !nearEdge; ++dx)
              nearEdge = quad.containsPoint(QPoint(x + dx, y + dy), Qt::OddEvenFill);
          // A gradient pixel outside is forgiven when some point within 3 pixels belongs to the
          // wall. Anything further away has spilled.
          if (!nearEdge) ++outside;
        }
      }
    // Keeps the comparison below from passing with nothing to compare, as it would if no pixel
    // were inside.
    EXPECT_GT(in, 1000) << frame;
    EXPECT_EQ(filled, in) << frame;
    EXPECT_EQ(outside, 0) << frame;
  }
}
