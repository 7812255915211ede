// The picture series: bars tiled from their base (whole and cut rows, columns) or
// stretched, pictures from files and from the resources, points drawn as pictures,
// OnGetImage working on a copy, the delta pictures per point and their styles, and
// that drawing never changes a series' picture.
#include "ImageBar.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

// Checks series that draw pictures: bars filled with a tiled or stretched image, and points shown
// as an image. Most checks compare single pixels with these colours, because the tile has a blue
// top row, a green bottom row, a red left column and yellow elsewhere, so a pixel tells which part
// of the tile landed there. Bar tests call Record before Draw, as PictureRect finds the bar among
// the recorded rectangles.
constexpr TColor Red = TColor(0x0000FF), Blue = TColor(0xFF0000), Green = TColor(0x00A000),
                 Yellow = TColor(0x00FFFF);
// Red goes into the lowest byte and blue into the third, the same order as in the constants above.
TColor Rgb(int R, int G, int B) { return TColor(R | (G << 8) | (B << 16)); }

const QString TileFile = TestDataPath(QStringLiteral("series/tile.bmp"));  // 10 x 25

struct TImageTest : TSeriesChartTest {
  // The picture's rectangle inside the bar's pen (width 1).
  TRect PictureRect(TColor BarColor) const {
    // The first rectangle with the bar's brush is taken. Its right and bottom are exclusive, so
    // taking 1 off each side removes the pen's line and leaves Right and Bottom exclusive too.
    for (const TCanvasCall& c : Calls("DrawRectangle"))
      if (c.BrushColor == BarColor) return TRect(c[0] + 1, c[1] + 1, c[2] - 1, c[3] - 1);
    ADD_FAILURE() << "no bar";
    return TRect();
  }
  // The value is the only thing that differs between the bars. The series is returned so that a
  // test can change the picture or the tiling before drawing.
  TImageBarSeries* Bar(double Value) {
    auto* s = Add<TImageBarSeries>(clSilver);
    s->Image()->LoadFromFile(TileFile);
    s->SetCustomBarWidth(30);
    s->SetImageTiled(true);
    s->Add(Value);
    return s;
  }
};

TEST_F(TImageTest, TiledRowsStartAtTheBaseOfAnUpwardBar) {
  Bar(17);
  Limits(-0.5, 0.5, 0, 100);
  Record();
  Draw();
  const TRect r = PictureRect(clSilver);
  const int h = r.Bottom - r.Top;
  ASSERT_GT(h, 50);
  ASSERT_LT(h, 75);  // two whole rows of 25 and a third cut at the bar's top
  // Rows are counted from the bottom: the first covers Bottom - 25 to Bottom - 1, with its green
  // row lowest and its blue row on top, and the next starts at Bottom - 26.
  EXPECT_EQ(Px(r.Left + 3, r.Bottom - 1), Green);
  EXPECT_EQ(Px(r.Left + 3, r.Bottom - 25), Blue);
  EXPECT_EQ(Px(r.Left + 3, r.Bottom - 26), Green);
  EXPECT_EQ(Px(r.Left + 3, r.Bottom - 50), Blue);
  EXPECT_EQ(Px(r.Left + 3, r.Bottom - 51), Green);
  // The cut takes away the upper part of the third tile, so its blue row is missing and plain
  // yellow reaches the bar's top.
  EXPECT_EQ(Px(r.Left + 3, r.Top), Yellow);  // the cut third row
  EXPECT_NE(Px(r.Left + 3, r.Top - 1), Yellow);
  EXPECT_NE(Px(r.Left + 3, r.Top - 1), Blue);
  // Columns from the left edge, the last one cut at the right edge.
  EXPECT_EQ(Px(r.Left, r.Bottom - 10), Red);
  EXPECT_EQ(Px(r.Left + 10, r.Bottom - 10), Red);
  EXPECT_EQ(Px(r.Left + 11, r.Bottom - 10), Yellow);
  // Each tile is 10 wide with red only in its first column, so the last pixel's colour depends on
  // its offset: 20 would be red, 27 yellow.
  EXPECT_EQ(Px(r.Right - 1, r.Bottom - 10), (r.Right - 1 - r.Left) % 10 == 0 ? Red : Yellow);
  EXPECT_NE(Px(r.Right, r.Bottom - 10), Yellow);
}

TEST_F(TImageTest, ANegativeBarIsTiledFromItsTopDownwards) {
  Bar(-17);
  Limits(-0.5, 0.5, -100, 0);
  Record();
  Draw();
  const TRect r = PictureRect(clSilver);
  // Here the base is at the top, so whole tiles start there: blue at offset 0, green at 24, and
  // blue again at 25.
  EXPECT_EQ(Px(r.Left + 3, r.Top), Blue);
  EXPECT_EQ(Px(r.Left + 3, r.Top + 24), Green);
  EXPECT_EQ(Px(r.Left + 3, r.Top + 25), Blue);
  EXPECT_EQ(Px(r.Left + 3, r.Top + 49), Green);
  EXPECT_NE(Px(r.Left + 3, r.Bottom), Yellow);
}

TEST_F(TImageTest, TilesOfABarFarBeyondThePanelAreOnlyThoseOnIt) {
  // The value is 10,000 times the axis maximum, so nearly the whole bar lies outside the panel.
  auto* s = Bar(1e6);
  TBitmap dot;
  dot.SetSize(1, 1);
  dot.Canvas()->Brush()->SetColor(Red);
  dot.Canvas()->FillRect(TRect(0, 0, 1, 1));
  s->Image()->Assign(&dot);
  Limits(-0.5, 0.5, 0, 100);
  Record();
  Draw();  // a million rows of one-pixel tiles, nearly all of them off the panel
  EXPECT_EQ(Px(X(0), Y(50)), Red);
  EXPECT_EQ(Px(X(0) + 5, Y(90)), Red);
}

TEST_F(TImageTest, AnUntiledPictureIsStretchedOverTheBar) {
  auto* s = Bar(40);
  s->SetImageTiled(false);
  Limits(-0.5, 0.5, 0, 100);
  Record();
  Draw();
  const TRect r = PictureRect(clSilver);
  // Over 100 pixels for 25 picture rows gives more than four pixels to each row.
  ASSERT_GT(r.Bottom - r.Top, 100);
  EXPECT_EQ(Px(r.Left + 10, r.Top), Blue);
  EXPECT_EQ(Px(r.Left + 10, r.Bottom - 1), Green);
  EXPECT_EQ(Px(r.Left + 10, (r.Top + r.Bottom) / 2), Yellow);
  EXPECT_EQ(Px(r.Left, (r.Top + r.Bottom) / 2), Red);
  EXPECT_EQ(Px(r.Left + 2, (r.Top + r.Bottom) / 2), Red);  // one column stretched to three
  EXPECT_EQ(Px(r.Right - 1, (r.Top + r.Bottom) / 2), Yellow);
  // 3D: still over the bar's front.
  Chart->SetView3D(true);
  Chart->View3DOptions()->SetOrthogonal(true);
  Draw();
  int yellow = 0;
  // Counting down the bar's whole centre column avoids depending on where 3D puts the front's
  // edges.
  for (int y = 0; y < H; ++y) yellow += Px(X(0), y) == Yellow;
  EXPECT_GT(yellow, 80);
}

TEST_F(TImageTest, PicturesOfTheResources) {
  auto* bar = Add<TImageBarSeries>();
  EXPECT_EQ(bar->Image()->Width(), 32);
  EXPECT_EQ(bar->Image()->Height(), 20);
  EXPECT_FALSE(bar->ImageTiled());
  auto* point = Add<TImagePointSeries>();
  EXPECT_EQ(point->ImagePoint()->Width(), 16);
  // The pointer takes its size from the picture, so both follow from the 16 pixel image.
  EXPECT_EQ(point->Pointer()->HorizSize(), 16);
  EXPECT_EQ(point->Pointer()->VertSize(), 16);
  EXPECT_TRUE(point->ImageTransparent());
  auto* custom = Add<TCustomImagePointSeries>();
  // The base point series starts without a picture and not transparent, unlike TImagePointSeries
  // above.
  EXPECT_TRUE(custom->ImagePoint()->Empty());
  EXPECT_FALSE(custom->ImageTransparent());
  auto* delta = Add<TDeltaPointSeries>();
  for (TPicture* p : {delta->EqualImage(), delta->GreaterImage(), delta->LowerImage()}) EXPECT_EQ(p->Width(), 16);
  EXPECT_EQ(bar->EditorClassName(), "TImageBarSeriesEditor");
  ExpectRegistered(&TImageBarSeries::staticMetaObject, "ImageBar", "Other");
  ExpectRegistered(&TImagePointSeries::staticMetaObject, "ImagePoint", "Other");
  ExpectRegistered(&TDeltaPointSeries::staticMetaObject, "DeltaPoint", "Other");
}

TEST_F(TImageTest, PointsAreDrawnAsThePictureOfAFile) {
  auto* s = Add<TCustomImagePointSeries>();
  s->ImagePoint()->LoadFromFile(TileFile);
  EXPECT_EQ(s->Pointer()->HorizSize(), 10);
  EXPECT_EQ(s->Pointer()->VertSize(), 25);
  s->AddXY(1, 5);
  Limits(0, 2, 0, 10);
  Draw();
  const int x = X(1), y = Y(5);
  // The 10 x 25 picture is centred on the point: it starts 5 pixels to the left and reaches 12
  // pixels up and down, so y - 13 is just outside.
  EXPECT_EQ(Px(x - 5, y), Red);
  EXPECT_EQ(Px(x, y - 12), Blue);
  EXPECT_EQ(Px(x, y + 12), Green);
  EXPECT_EQ(Px(x + 2, y), Yellow);
  EXPECT_NE(Px(x, y - 13), Blue);
}

TEST_F(TImageTest, OnGetImageWorksOnACopyAndNothingChangesWhileDrawing) {
  auto* s = Add<TCustomImagePointSeries>();
  s->ImagePoint()->LoadFromFile(TileFile);
  s->AddXY(0, 5);
  s->AddXY(1, 5);
  Limits(-1, 2, 0, 10);
  int changes = 0;
  // The series' own handler is kept and called from the counting one, so the series still reacts
  // to changes as before.
  const TNotifyEvent own = s->ImagePoint()->OnChange;
  s->ImagePoint()->OnChange = [&](TObject* Sender) {
    ++changes;
    own(Sender);
  };
  TBitmap green;
  green.SetSize(10, 25);
  green.Canvas()->Brush()->SetColor(Green);
  green.Canvas()->FillRect(TRect(0, 0, 10, 25));
  s->OnGetImage = [&](TCustomImagePointSeries*, int ValueIndex, TPicture* Picture) {
    // Only point 1 gets another picture. Point 0 must still show the series' own, which fails if
    // the event is handed that picture itself.
    if (ValueIndex == 1) Picture->Assign(&green);
  };
  Draw();
  EXPECT_EQ(Px(X(0), Y(5)), Yellow);
  EXPECT_EQ(Px(X(1), Y(5)), Green);
  // The tile has its red column here, so green shows that the replacement covers the full width.
  EXPECT_EQ(Px(X(1) - 5, Y(5)), Green);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Px(X(0) - 5, Y(5)), Red);
  EXPECT_EQ(s->Pointer()->HorizSize(), 10);
}

TEST_F(TImageTest, DeltaPicturesFollowTheChangeOfEachValue) {
  auto* s = Add<TDeltaPointSeries>();
  // Each value is compared with the one before: 5 has none and counts as equal, 7 is greater than
  // 5, the second 7 is equal, and 3 is lower.
  s->AddArray({5, 7, 7, 3});
  Limits(-1, 4, 0, 10);
  const int hs = s->Pointer()->HorizSize();
  Draw();
  const TColor equal = Rgb(250, 220, 40), greater = Rgb(120, 220, 60), lower = Rgb(240, 110, 60);
  const TColor expected[] = {equal, greater, equal, lower};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Px(X(i) + 1, Y(s->YValues()->Value[size_t(i)]) - 1), expected[i]) << i;
  // Drawing picked the pictures: none was copied into the series.
  EXPECT_TRUE(s->ImagePoint()->Empty());
  EXPECT_EQ(s->Pointer()->HorizSize(), hs);

  // The three pictures are saved as images before the style changes, to compare both the switch
  // and the way back.
  const QImage smile = s->EqualImage()->Bitmap()->ToImage(), up = s->GreaterImage()->Bitmap()->ToImage();
  const QImage down = s->LowerImage()->Bitmap()->ToImage();
  s->SetImageStyle(disHands);
  EXPECT_NE(s->EqualImage()->Bitmap()->ToImage(), smile);
  EXPECT_NE(s->GreaterImage()->Bitmap()->ToImage(), up);
  EXPECT_NE(s->LowerImage()->Bitmap()->ToImage(), down);
  Draw();
  EXPECT_EQ(Px(X(1), Y(7) - 1), Rgb(200, 230, 160));
  s->SetImageStyle(disSmiles);
  EXPECT_EQ(s->EqualImage()->Bitmap()->ToImage(), smile);

  auto* copy = new TDeltaPointSeries(nullptr);
  // The copy is made from the style that is not the default, so a style that Assign left out would
  // show.
  s->SetImageStyle(disHands);
  copy->Assign(s);
  EXPECT_EQ(copy->ImageStyle(), disHands);
  EXPECT_EQ(copy->GreaterImage()->Bitmap()->ToImage(), s->GreaterImage()->Bitmap()->ToImage());
  delete copy;
}

}  // namespace
