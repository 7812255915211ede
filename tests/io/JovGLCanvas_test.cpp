#include "JovGLCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GLTestUtil.h"

namespace {

constexpr int W = 200, H = 120;

// A canvas drawing a flat (2D) frame of W x H into an image: lighting stays off, so
// every fill shows its colour as it is, and at zoom 100 a chart pixel is a frame pixel.
struct GLCanvasFixture : ::testing::Test {
  QImage Image{W, H, QImage::Format_RGB32};
  TCanvas Target;
  std::unique_ptr<TGLCanvas> C = std::make_unique<TGLCanvas>();

  void SetUp() override {
    SKIP_WITHOUT_GL_CONTEXT();
    Image.fill(Qt::black);
    Target.SetTarget(&Image);
  }
  void Begin(bool Is3D = false, TView3DOptions* Options = nullptr, int Depth = 0) {
    C->SetupWindow(&Target, Options, clWhite, Is3D, TRect(0, 0, W, H));
    ASSERT_TRUE(C->Drawing()) << C->UnavailableReason();
    C->CalcProjection(Depth, TRect(0, 0, W, H), TRect(20, 10, 180, 110));
  }
  void End() { C->ShowBuffer(&Target, &Target, TRect(0, 0, W, H)); }
  QRgb At(int X, int Y) const { return Image.pixel(X, Y) & 0xFFFFFF; }
  void Solid(TColor Fill, TPenStyle PenStyle = psClear) {
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(Fill);
    C->Pen()->SetStyle(PenStyle);
    C->Pen()->SetColor(clBlack);
  }
};

constexpr QRgb Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, White = 0xFFFFFF;

TEST_F(GLCanvasFixture, FlatShapesLandOnTheirPixels) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  Solid(clRed);
  C->FillRectangle(TRect(10, 10, 50, 30));
  Solid(clBlue);
  C->DrawEllipse(100, 10, 140, 50);
  Solid(clLime);
  const TPoint Tri[3] = {TPoint(10, 110), TPoint(60, 110), TPoint(10, 60)};
  C->DrawPolygon(Tri, 2);
  End();
  EXPECT_EQ(At(30, 20), Red);
  EXPECT_EQ(At(12, 12), Red);
  EXPECT_EQ(At(55, 20), White);  // cleared to the back colour
  EXPECT_EQ(At(120, 30), Blue);
  EXPECT_EQ(At(101, 12), White);  // outside the ellipse, inside its box
  EXPECT_EQ(At(20, 100), Green);
  EXPECT_EQ(At(55, 65), White);  // beyond the hypotenuse
}

TEST_F(GLCanvasFixture, ClearBrushAndPenDrawNothing) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  C->Brush()->SetStyle(bsClear);
  C->Pen()->SetStyle(psClear);
  C->DrawRectangle(10, 10, 100, 100);
  C->DrawCube(10, 100, 10, 100, 0, 10);
  End();
  for (int x = 5; x < 105; x += 5)
    for (int y = 5; y < 105; y += 5) ASSERT_EQ(At(x, y), White) << x << "," << y;
}

TEST_F(GLCanvasFixture, OutlinesStayInFrontOfTheirFills) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  Solid(clWhite, psSolid);
  C->DrawRectangle(20, 20, 80, 80);
  End();
  // The outline's pixels on the left edge are the pen's, inside is the brush's.
  bool Dark = false;
  for (int x = 18; x <= 22; ++x) Dark = Dark || qGray(Image.pixel(x, 50)) < 60;
  EXPECT_TRUE(Dark);
  EXPECT_EQ(At(50, 50), White);
}

TEST_F(GLCanvasFixture, CubesAndPiesFaceTheViewer) {
  TView3DOptions Options;
  Options.SetOrthogonal(true);
  Options.SetRotation(0);
  Options.SetElevation(0);
  Options.SetTilt(0);
  ASSERT_NO_FATAL_FAILURE(Begin(true, &Options, 40));
  Solid(clRed);
  // Corners given the other way round draw the same box.
  C->DrawCube(60, 20, 70, 30, 30, 10);
  Solid(clBlue);
  // A quarter from the right, counter-clockwise: the upper right quarter of the circle.
  C->DrawPie3D(140, 60, 40, 40, 0, 10, 0, M_PI / 2, true, true);
  End();
  EXPECT_EQ(At(40, 50), Red);
  EXPECT_EQ(At(15, 50), White);
  EXPECT_EQ(At(155, 45), Blue);   // up and right of the centre
  EXPECT_EQ(At(155, 75), White);  // below: another quarter
  EXPECT_EQ(At(125, 45), White);  // left: another quarter
}

// Seen from the front a cone is a triangle: given its Top below its Bottom it points
// down, wide at the top and narrow below.
TEST_F(GLCanvasFixture, AConeWithItsTopBelowItsBottomPointsDown) {
  TView3DOptions Options;
  Options.SetOrthogonal(true);
  Options.SetRotation(0);
  Options.SetElevation(0);
  Options.SetTilt(0);
  Begin(true, &Options, 40);
  Solid(clRed);
  C->DrawCone(true, 60, 100, 100, 20, 10, 50, false, 0);
  Solid(clBlue);
  C->DrawCone(true, 120, 20, 160, 100, 10, 50, false, 0);
  End();
  EXPECT_EQ(At(66, 24), Red);     // wide near its base, above
  EXPECT_EQ(At(66, 96), White);   // narrow near its point, below
  EXPECT_EQ(At(80, 96), Red);
  EXPECT_EQ(At(126, 96), Blue);   // the other way up
  EXPECT_EQ(At(126, 24), White);
}

TEST_F(GLCanvasFixture, SurfacesDrawTheirCellsInTheirColours) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  Solid(clRed);
  // A 5 x 5 grid standing in the screen plane: Y follows the grid's row, colours by column.
  C->DrawSurface3D(tcsSolid, false, 5, 5, [](int X, int Z, TPoint3D& P0, TPoint3D& P1, TColor& C0, TColor& C1) {
    P0 = {20 + (X - 1) * 30, 10 + Z * 20, 0};
    P1 = {20 + X * 30, 10 + Z * 20, 0};
    C0 = C1 = X <= 3 ? clLime : clBlue;
    return true;
  });
  End();
  EXPECT_EQ(At(65, 60), Green);   // the first column's cells
  EXPECT_EQ(At(155, 60), Blue);   // the last column's
  EXPECT_EQ(At(40, 60), White);   // left of the grid
}

TEST_F(GLCanvasFixture, AMissingCellLeavesAGap) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  Solid(clRed);
  C->DrawSurface3D(tcsSolid, true, 2, 5, [](int X, int Z, TPoint3D& P0, TPoint3D& P1, TColor&, TColor&) {
    if (Z == 3) return false;
    P0 = {20 + (X - 2) * 100, Z * 20, 0};
    P1 = {20 + (X - 1) * 100, Z * 20, 0};
    return true;
  });
  End();
  EXPECT_EQ(At(70, 90), Red);    // between rows 5 and 4
  EXPECT_EQ(At(70, 50), White);  // the rows around the missing one
  EXPECT_EQ(At(70, 30), Red);    // between rows 2 and 1
}

TEST_F(GLCanvasFixture, TextDrawsGlyphsInTheFontColour) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  C->Font()->SetColor(clBlack);
  C->Font()->SetSize(10);
  C->SetTextAlignment(TA_LEFT | TA_TOP);
  C->OutputText(20, 20, QStringLiteral("MMMM"));
  EXPECT_TRUE(C->FontListsBuilt());
  End();
  int Dark = 0;
  for (int y = 15; y < 45; ++y)
    for (int x = 15; x < 120; ++x) Dark += qGray(Image.pixel(x, y)) < 100;
  EXPECT_GT(Dark, 40);
  for (int x = 130; x < W; ++x) ASSERT_EQ(At(x, 30), White) << x;
  // The buffered setting drops the glyphs: they are made again at the next text.
  C->SetBufferedDisplay(false);
  EXPECT_FALSE(C->FontListsBuilt());
}

// Filled or outlined glyphs, flat or extruded (faces culled while the text draws): each
// way the text shows, and the state after it is as before.
TEST_F(GLCanvasFixture, TextDrawsFilledOutlinedAndExtruded) {
  struct TCase {
    bool Outlines;
    int Extrusion;
  };
  const int SavedExtrusion = GLTextExtrusion;
  for (const TCase& T : {TCase{false, 0}, TCase{true, 0}, TCase{false, 4}, TCase{true, 4}}) {
    GLTextExtrusion = T.Extrusion;
    C->FontOutlines = T.Outlines;
    C->DeleteFontLists();
    ASSERT_NO_FATAL_FAILURE(Begin());
    C->Font()->SetColor(clBlack);
    C->Font()->SetSize(12);
    C->OutputText(20, 20, QStringLiteral("HHHH"));
    // A square after the text still shows: culling is off again.
    Solid(clRed);
    // Wound clockwise on screen: a culled back face if culling stayed on.
    const TPoint Square[4] = {TPoint(150, 60), TPoint(190, 60), TPoint(190, 100), TPoint(150, 100)};
    C->DrawPolygon(Square, 3);
    End();
    int Dark = 0;
    for (int y = 10; y < 50; ++y)
      for (int x = 15; x < 130; ++x) Dark += qGray(Image.pixel(x, y)) < 100;
    EXPECT_GT(Dark, T.Outlines ? 20 : 60) << T.Outlines << " " << T.Extrusion;
    EXPECT_EQ(At(170, 80), Red) << T.Outlines << " " << T.Extrusion;
  }
  GLTextExtrusion = SavedExtrusion;
}

TEST_F(GLCanvasFixture, BrushBitmapsBecomeTexturesOncePerPicture) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  TBitmap Bitmap;
  Bitmap.SetSize(8, 8);
  Bitmap.Image().fill(QColor(0, 0, 255));
  Solid(clWhite);  // white lets the texture through unchanged
  C->Brush()->SetBitmap(&Bitmap);
  TBitmap* Own = C->Brush()->Bitmap();
  ASSERT_NE(Own, nullptr);
  C->DrawRectangleAtZ(TRect(10, 10, 60, 60), 0);
  C->DrawRectangleAtZ(TRect(100, 10, 150, 60), 0);
  EXPECT_EQ(C->TextureCount(), 1);
  // Another picture in the brush is another texture.
  Own->Image().fill(QColor(255, 0, 0));
  C->DrawRectangleAtZ(TRect(10, 70, 60, 110), 0);
  EXPECT_EQ(C->TextureCount(), 2);
  End();
  EXPECT_EQ(At(35, 35), Blue);
  EXPECT_EQ(At(125, 35), Blue);
  EXPECT_EQ(At(35, 90), Red);
}

TEST_F(GLCanvasFixture, ABitmapLargerThanATextureEntryIsScaledToFit) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  TBitmap Big;
  Big.SetSize(1200, 900);  // 1,080,000 pixels, over twice the reservation
  Big.Image().fill(QColor(0, 255, 0));
  Solid(clWhite);
  C->Brush()->SetBitmap(&Big);
  C->DrawRectangleAtZ(TRect(10, 10, 100, 100), 0);
  ASSERT_EQ(C->TextureCount(), 1);
  const QSize S = C->TextureSize(0);
  EXPECT_LE(qint64(S.width()) * S.height(), GLMaxTexturePixels);
  EXPECT_NEAR(double(S.width()) / S.height(), 1200.0 / 900, 0.01);
  End();
  EXPECT_EQ(At(50, 50), Green);
}

TEST_F(GLCanvasFixture, TheTextureCacheHoldsTenAndIsEmptiedWithItsContext) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  std::vector<std::unique_ptr<TBitmap>> Bitmaps;
  Solid(clWhite);
  for (int i = 0; i < GLMaxTextures + 1; ++i) {
    Bitmaps.push_back(std::make_unique<TBitmap>());
    Bitmaps.back()->SetSize(4, 4);
    Bitmaps.back()->Image().fill(QColor(i, 0, 255));  // a picture of its own
    C->Brush()->SetBitmap(Bitmaps.back().get());
    C->DrawRectangleAtZ(TRect(10, 10, 20, 20), 0);
  }
  EXPECT_EQ(C->TextureCount(), GLMaxTextures);
  End();

  // Another reference canvas: a new context, and with it no texture of the old one.
  QImage Other(W, H, QImage::Format_RGB32);
  TCanvas OtherTarget;
  OtherTarget.SetTarget(&Other);
  C->SetupWindow(&OtherTarget, nullptr, clWhite, false, TRect(0, 0, W, H));
  ASSERT_TRUE(C->Drawing());
  EXPECT_EQ(C->TextureCount(), 0);
  C->CalcProjection(0, TRect(0, 0, W, H), TRect(20, 10, 180, 110));
  Bitmaps[0]->Image().fill(QColor(0, 255, 0));
  C->Brush()->SetBitmap(Bitmaps[0].get());
  C->DrawRectangleAtZ(TRect(10, 10, 60, 60), 0);
  EXPECT_EQ(C->TextureCount(), 1);
  C->ShowBuffer(&OtherTarget, &OtherTarget, TRect(0, 0, W, H));
  EXPECT_EQ(Other.pixel(35, 35) & 0xFFFFFF, Green);  // made anew in the new context
}

TEST_F(GLCanvasFixture, TheFrameFollowsThePanelSize) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  End();
  EXPECT_EQ(C->LastFrame().size(), QSize(W, H));
  C->SetupWindow(&Target, nullptr, clRed, false, TRect(0, 0, 50, 40));
  ASSERT_TRUE(C->Drawing());
  C->CalcProjection(0, TRect(0, 0, 50, 40), TRect(0, 0, 50, 40));
  C->ShowBuffer(&Target, &Target, TRect(0, 0, 50, 40));
  EXPECT_EQ(C->LastFrame().size(), QSize(50, 40));
  EXPECT_EQ(At(25, 20), Red);
}

TEST(GLCanvas, AnswersWithoutReadingBack) {
  TGLCanvas C;
  EXPECT_EQ(C.GetPixelColor(5, 5), clWhite);
  EXPECT_EQ(C.GetPixelColor3D(5, 5, 5), clWhite);
  EXPECT_EQ(C.GetBackgroundColor(), clWhite);
  const TPoint P = C.ProjectPoint(12, 34, 56);
  EXPECT_EQ(P.X, 12);
  EXPECT_EQ(P.Y, 34);
  EXPECT_TRUE(C.IsTrue3D());
  EXPECT_TRUE(C.Supports3DText());
  EXPECT_FALSE(C.RepaintFromBuffer());
}

// Without a frame (no SetupWindow, or no context) every operation returns at once.
TEST(GLCanvas, DrawsNothingWithoutAContext) {
  TGLCanvas C;
  QImage Image(20, 20, QImage::Format_RGB32);
  TCanvas Target;
  Target.SetTarget(&Image);
  C.AttachCanvas(&Target);
  const TPoint P[3] = {TPoint(0, 0), TPoint(5, 0), TPoint(0, 5)};
  const TPoint Q[4] = {TPoint(0, 0), TPoint(5, 0), TPoint(5, 5), TPoint(0, 5)};
  const TPoint3D T[3] = {{0, 0, 0}, {5, 0, 0}, {0, 5, 0}};
  const TColor Colors[3] = {clRed, clRed, clRed};
  C.CalcProjection(10, TRect(0, 0, 20, 20), TRect(0, 0, 20, 20));
  C.FillRectangle(TRect(0, 0, 5, 5));
  C.DrawRectangle(0, 0, 5, 5);
  C.DrawLine(0, 0, 5, 5);
  C.DrawPolyline(P, 2);
  C.DrawPolygon(P, 2);
  C.DrawEllipse(0, 0, 5, 5);
  C.FillGradient(TRect(0, 0, 5, 5), clRed, clBlue, gdTopBottom);
  C.SetPixelColor(1, 1, clRed);
  C.DrawCube(0, 5, 0, 5, 0, 5);
  C.DrawCylinder(true, 0, 0, 5, 5, 0, 5, true);
  C.DrawCone(false, 0, 0, 5, 5, 0, 5, true, 0);
  C.DrawSphere(3, 3, 3, 2);
  C.DrawPyramid(true, 0, 0, 5, 5, 0, 5, true);
  C.DrawPie3D(5, 5, 4, 4, 0, 3, 0, 1, true, true);
  C.DrawPlaneAtX(1, 0, 5, 0, 5);
  C.DrawPlaneAtY(0, 1, 5, 0, 5);
  C.DrawPlane3D(P[0], P[1], 0, 5);
  C.DrawQuadTwoDepths(Q, 0, 5);
  C.DrawTriangle3D(T, Colors);
  C.DrawArrowAtZ(true, P[0], P[1], 4, 4, 0);
  C.DrawSurface3D(tcsSolid, true, 2, 2, [](int, int, TPoint3D&, TPoint3D&, TColor&, TColor&) { return true; });
  C.OutputText(1, 1, QStringLiteral("A"));
  C.OutputRotatedText(1, 1, QStringLiteral("A"), 90);
  C.SuspendProjection();
  C.ResumeProjection();
  // A clip a helper put on the reference canvas goes with RemoveClipping.
  Target.IntersectClip(TRegion::FromRect(TRect(0, 0, 5, 5)));
  C.RemoveClipping();
  EXPECT_FALSE(Target.HasClip());
  C.BeginBlending(TRect(), 50);
  C.EndBlending(nullptr);
  C.ShowBuffer(&Target, &Target, TRect(0, 0, 20, 20));
  EXPECT_FALSE(C.FontListsBuilt());
  EXPECT_EQ(C.TextureCount(), 0);
  EXPECT_EQ(GLAlpha, 1.0);
}

TEST_F(GLCanvasFixture, AnArrowFromAPointToItselfDrawsNothing) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  Solid(clRed, psSolid);
  C->DrawArrowAtZ(true, TPoint(50, 50), TPoint(50, 50), 10, 10, 0);
  C->DrawArrowAtZ(true, TPoint(100, 60), TPoint(180, 60), 30, 20, 0);
  End();
  EXPECT_EQ(At(50, 50), White);
  EXPECT_EQ(At(120, 60), Red);  // the shaft
  EXPECT_EQ(At(170, 60), Red);  // the head
  EXPECT_EQ(At(120, 80), White);
}

TEST_F(GLCanvasFixture, GradientsBlendFromStartToEnd) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  C->FillGradient(TRect(0, 0, W, H), clRed, clBlue, gdTopBottom);
  End();
  // The whole column, so that a failure shows what was drawn.
  QString Column;
  for (int y = 0; y < H; y += 10) Column += QString::asprintf(" %d:%06x", y, At(100, y));
  SCOPED_TRACE(Column.toStdString());
  const QRgb Top = Image.pixel(100, 2), Bottom = Image.pixel(100, H - 3), Middle = Image.pixel(100, H / 2);
  EXPECT_GT(qRed(Top), 230);
  EXPECT_LT(qBlue(Top), 25);
  EXPECT_GT(qBlue(Bottom), 230);
  EXPECT_LT(qRed(Bottom), 25);
  EXPECT_NEAR(qRed(Middle), 128, 12);
  EXPECT_NEAR(qBlue(Middle), 128, 12);
}

}  // namespace
