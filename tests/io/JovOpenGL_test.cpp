#include "JovOpenGL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Chart.h"
#include "DocumentTestUtil.h"
#include "GLTestUtil.h"
#include "JovGLCanvas.h"
#include "JovSurfa.h"
#include "Series.h"

using namespace ExportTest;

namespace {

constexpr int W = 400, H = 250;

QImage Pixels(TChart* Chart) { return ChartPixels(Chart, W, H); }

// Saves the picture when PLOTVANE_SHOT_DIR names a folder, to look at.
void Shot(const QImage& Image, const char* Name) {
  const QString Dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  if (!Dir.isEmpty()) Image.save(Dir + QStringLiteral("/%1.png").arg(QLatin1String(Name)));
}

// Walls of their own colours and bars; no legend, no gradient.
std::unique_ptr<TChart> WallsAndBars(bool View3D) {
  auto C = std::make_unique<TChart>(nullptr);
  C->SetBounds(0, 0, W, H);
  C->SetColor(RGB(250, 240, 200));
  C->SetView3D(View3D);
  C->Legend()->SetVisible(false);
  C->BackWall()->SetColor(RGB(200, 220, 255));
  C->BackWall()->SetTransparent(false);
  auto* Bar = new TBarSeries(C.get());
  Bar->SetParentChart(C.get());
  Bar->SetSeriesColor(clRed);
  Bar->Marks()->SetVisible(false);
  for (double V : {3.0, 5.0, 2.0, 4.0}) Bar->Add(V);
  return C;
}

// The light switched off and no ambient light: every face shows its colour as it is.
void Unlit(TJovOpenGL& GL) {
  GL.Light()->SetVisible(false);
  GL.SetAmbientLight(0);
}

// The component on the chart, active, or the test skipped where no context can be made.
#define ACTIVATE_OR_SKIP(GL, Chart)                                                         \
  SKIP_WITHOUT_GL_CONTEXT();                                                                \
  (GL).SetJovPanel(Chart);                                                                   \
  (GL).SetActive(true);                                                                      \
  ASSERT_TRUE((GL).Active()) << (GL).InactiveReason().toStdString();                         \
  ASSERT_NE((GL).GetCanvas(), nullptr)

TEST(JovOpenGL, StartsWithOneGreyLightAndTheDefaults) {
  TJovOpenGL GL(nullptr);
  EXPECT_FALSE(GL.Active());
  EXPECT_EQ(GL.AmbientLight(), 8);
  EXPECT_DOUBLE_EQ(GL.Shininess(), 0.5);
  EXPECT_TRUE(GL.ShadeQuality());
  EXPECT_FALSE(GL.FontOutlines());
  EXPECT_EQ(GL.DrawStyle(), tcsSolid);
  EXPECT_EQ(GL.JovPanel(), nullptr);
  EXPECT_TRUE(GL.Light()->Visible());
  EXPECT_FALSE(GL.Light1()->Visible());
  EXPECT_FALSE(GL.Light2()->Visible());
  for (TGLLightSource* L : {GL.Light(), GL.Light1(), GL.Light2()}) {
    EXPECT_EQ(L->Color(), clGray);
    EXPECT_FALSE(L->FixedPosition());
    EXPECT_DOUBLE_EQ(L->Position()->X(), -100);
    EXPECT_DOUBLE_EQ(L->Position()->Y(), -100);
    EXPECT_DOUBLE_EQ(L->Position()->Z(), -100);
  }
  GLfloat Color[4];
  GL.Light()->GetGLColor(Color);
  EXPECT_FLOAT_EQ(Color[0], 128 / 255.f);
  EXPECT_FLOAT_EQ(Color[3], 1);
}

TEST(JovOpenGL, LightsAssignTheirPublishedValues) {
  TJovOpenGL A(nullptr), B(nullptr);
  A.Light1()->SetColor(clRed);
  A.Light1()->SetVisible(true);
  A.Light1()->SetFixedPosition(true);
  A.Light1()->Position()->SetX(10);
  A.Light1()->Position()->SetY(-20);
  A.Light1()->Position()->SetZ(30);
  B.SetLight2(A.Light1());
  EXPECT_EQ(B.Light2()->Color(), clRed);
  EXPECT_TRUE(B.Light2()->Visible());
  EXPECT_TRUE(B.Light2()->FixedPosition());
  EXPECT_DOUBLE_EQ(B.Light2()->Position()->X(), 10);
  EXPECT_DOUBLE_EQ(B.Light2()->Position()->Y(), -20);
  EXPECT_DOUBLE_EQ(B.Light2()->Position()->Z(), 30);
  EXPECT_FALSE(B.Light1()->Visible());  // the others untouched
  // Any colour but a new light's is stored, clSilver too.
  EXPECT_FALSE(B.Light()->IsColorStored());
  B.Light()->SetColor(clSilver);
  EXPECT_TRUE(B.Light()->IsColorStored());
}

TEST(JovOpenGL, ALinkedInactiveComponentGivesTheChartAFreshGDICanvas) {
  auto Chart = WallsAndBars(false);
  TCanvas3D* Before = Chart->Canvas();
  TJovOpenGL GL(nullptr);
  GL.SetJovPanel(Chart.get());
  EXPECT_EQ(GLComponentOf(Chart.get()), &GL);
  EXPECT_NE(Chart->Canvas(), Before);
  EXPECT_NE(dynamic_cast<TJovCanvas3D*>(Chart->Canvas()), nullptr);
  EXPECT_EQ(GL.GetCanvas(), nullptr);
}

TEST(JovOpenGL, FlatChartsShowTheGDIColoursThroughOpenGL) {
  auto Chart = WallsAndBars(false);
  const QImage GDI = Pixels(Chart.get());
  TJovOpenGL GL(nullptr);
  Unlit(GL);
  ACTIVATE_OR_SKIP(GL, Chart.get());
  const QImage Frame = Pixels(Chart.get());
  Shot(GDI, "gl_flat_gdi");
  Shot(Frame, "gl_flat_opengl");
  const auto [Bad, All] = FlatAreaMismatches(GDI, Frame);
  EXPECT_GT(All, 20000);
  EXPECT_LT(Bad, All / 50) << Bad << " of " << All;
  // Titles and axis labels are drawn as glyphs: the title area holds dark pixels.
  Chart->Title()->Text()->Clear();
  Chart->Title()->Text()->Add(QStringLiteral("MMMMMM"));
  Chart->Title()->Font()->SetColor(clBlack);
  const QImage WithTitle = Pixels(Chart.get());
  int Dark = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 100; x < 300; ++x) Dark += qGray(WithTitle.pixel(x, y)) < 90;
  EXPECT_GT(Dark, 30);
}

// The slices of a 3D pie seen from the front: sampled half way out along many angles,
// each sample lands where the GDI canvas projects it and shows that colour.
TEST(JovOpenGL, PieSlicesShowTheGDIColours) {
  auto Chart = MakePieChart(W, H);
  Chart->SetView3D(true);
  TView3DOptions* O = Chart->View3DOptions();
  O->SetOrthogonal(true);
  O->SetRotation(0);
  O->SetTilt(0);
  O->SetElevation(0);
  auto* Pie = static_cast<TPieSeries*>(Chart->Series(0));
  const QImage GDI = Pixels(Chart.get());
  // The GDI projection of the last paint and the pie's circle.
  auto* GDICanvas = dynamic_cast<TJovCanvas3D*>(Chart->Canvas());
  ASSERT_NE(GDICanvas, nullptr);
  const int XC = Pie->CircleXCenter, YC = Pie->CircleYCenter, XR = Pie->XRadius, YR = Pie->YRadius;
  ASSERT_GT(XR, 20);
  // The centre of each slice, half way out on its middle angle, where GDI shows it.
  std::vector<TPoint> Samples;
  const int Z = Pie->StartZ();
  ASSERT_EQ(Pie->Angles().size(), 4u);
  for (const TPieAngle& A : Pie->Angles()) {
    const double a = (A.StartAngle + A.EndAngle) / 2;
    const TPoint P(XC + int(std::lround(std::cos(a) * XR * 0.5)), YC - int(std::lround(std::sin(a) * YR * 0.5)));
    Samples.push_back(GDICanvas->ProjectPoint(P.X, P.Y, Z));
  }

  TJovOpenGL GL(nullptr);
  Unlit(GL);
  ACTIVATE_OR_SKIP(GL, Chart.get());
  const QImage Frame = Pixels(Chart.get());
  Shot(GDI, "gl_pie_gdi");
  Shot(Frame, "gl_pie_opengl");
  // Seen from the front, orthographic, zoom 100: a chart pixel is a frame pixel. The pie
  // has its circle anew (a true 3D canvas leaves the legend's room to the chart).
  const TColor Colors[] = {clRed, clGreen, clBlue, clYellow};
  for (size_t i = 0; i < Samples.size(); ++i) {
    const TPieAngle& An = Pie->Angles()[i];
    const double a = (An.StartAngle + An.EndAngle) / 2;
    const TPoint P(Pie->CircleXCenter + int(std::lround(std::cos(a) * Pie->XRadius * 0.5)),
                   Pie->CircleYCenter - int(std::lround(std::sin(a) * Pie->YRadius * 0.5)));
    const QRgb A = GDI.pixel(Samples[i].X, Samples[i].Y);
    const QRgb B = Frame.pixel(P.X, P.Y);
    const TColor C = Colors[i];
    EXPECT_EQ(A & 0xFFFFFF, qRgb(GetRValue(C), GetGValue(C), GetBValue(C)) & 0xFFFFFF) << "GDI slice " << i;
    EXPECT_EQ(B & 0xFFFFFF, A & 0xFFFFFF) << "OpenGL slice " << i;
  }
}

// Lit, a face keeps its hue: the light adds grey, it never turns red into blue.
TEST(JovOpenGL, LitBarsKeepTheirHue) {
  auto Chart = WallsAndBars(true);
  Chart->View3DOptions()->SetOrthogonal(true);
  Chart->View3DOptions()->SetRotation(0);
  TJovOpenGL GL(nullptr);
  ACTIVATE_OR_SKIP(GL, Chart.get());
  const QImage Frame = Pixels(Chart.get());
  const QImage Unlit3D = [&] {
    GL.Light()->SetVisible(false);
    GL.SetAmbientLight(0);
    return Pixels(Chart.get());
  }();
  int Red = 0, Lit = 0;
  for (int y = 0; y < H; y += 2)
    for (int x = 0; x < W; x += 2) {
      const QRgb U = Unlit3D.pixel(x, y);
      if ((U & 0xFFFFFF) != 0xFF0000) continue;
      ++Red;
      const QRgb L = Frame.pixel(x, y);
      Lit += qRed(L) > qGreen(L) + 40 && qRed(L) > qBlue(L) + 40;
    }
  EXPECT_GT(Red, 200);
  EXPECT_GT(Lit, Red * 9 / 10);
}

TEST(JovOpenGL, SurfacesDrawInTheirColour) {
  auto Chart = std::make_unique<TChart>(nullptr);
  Chart->SetBounds(0, 0, W, H);
  Chart->SetColor(clWhite);
  Chart->Legend()->SetVisible(false);
  Chart->View3DOptions()->SetElevation(320);
  auto* S = new TSurfaceSeries(Chart.get());
  S->SetParentChart(Chart.get());
  S->SetUseColorRange(false);
  S->SetSeriesColor(clBlue);
  S->Pen()->SetVisible(false);
  for (int x = 0; x < 10; ++x)
    for (int z = 0; z < 10; ++z) S->AddXYZ(x, std::sin(x * 0.5) + std::cos(z * 0.5), z);
  auto CountBlue = [](const QImage& I) {
    int N = 0;
    for (int y = 0; y < I.height(); ++y)
      for (int x = 0; x < I.width(); ++x) {
        const QRgb P = I.pixel(x, y);
        N += qBlue(P) > 120 && qRed(P) < 60 && qGreen(P) < 60;
      }
    return N;
  };
  const int GDIBlue = CountBlue(Pixels(Chart.get()));
  ASSERT_GT(GDIBlue, 2000);
  TJovOpenGL GL(nullptr);
  Unlit(GL);
  ACTIVATE_OR_SKIP(GL, Chart.get());
  const QImage Frame = Pixels(Chart.get());
  Shot(Frame, "gl_surface_opengl");
  const int GLBlue = CountBlue(Frame);
  EXPECT_GT(GLBlue, 2000);
}

// On screen: the window's paint draws the frame into the chart's widget.
TEST(JovOpenGL, AChartInAWindowPaintsThroughOpenGL) {
  QWidget Window;
  Window.resize(W, H);
  auto Chart = WallsAndBars(false);
  Chart->SetParentWidget(&Window);
  Chart->SetBounds(0, 0, W, H);
  TJovOpenGL GL(nullptr);
  Unlit(GL);
  ACTIVATE_OR_SKIP(GL, Chart.get());
  Window.show();
  const QImage Screen = Chart->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  Shot(Screen, "gl_window");
  Chart->SetParentWidget(nullptr);
  int Red = 0;
  for (int y = 0; y < Screen.height(); y += 2)
    for (int x = 0; x < Screen.width(); x += 2) Red += (Screen.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
  // Four bars of about 50 x 100 pixels, sampled every other pixel both ways.
  EXPECT_GT(Red, 3000);
}

// Titles, legend, marks and a gradient wall through OpenGL: the legend's and title's texts
// show as dark glyphs where the GDI canvas writes them.
TEST(JovOpenGL, TitlesLegendAndMarksShowTheirTexts) {
  auto Chart = MakeRichChart(W, H, true);
  Chart->Title()->Font()->SetColor(clBlack);
  TJovOpenGL GL(nullptr);
  ACTIVATE_OR_SKIP(GL, Chart.get());
  const QImage Frame = Pixels(Chart.get());
  Shot(Frame, "gl_rich_opengl");
  int TitleDark = 0, LegendDark = 0;
  for (int y = 0; y < 25; ++y)
    for (int x = 120; x < 280; ++x) TitleDark += qGray(Frame.pixel(x, y)) < 90;
  for (int y = 20; y < 120; ++y)
    for (int x = 300; x < W; ++x) LegendDark += qGray(Frame.pixel(x, y)) < 90;
  EXPECT_GT(TitleDark, 30);
  EXPECT_GT(LegendDark, 30);
}

// A gradient wall in perspective is clipped to its polygon on the reference canvas by
// the engine's helper; the frame still reaches the whole bitmap.
TEST(JovOpenGL, AGradientWallLeavesNoClipOnTheFrame) {
  auto Chart = WallsAndBars(true);
  Chart->BackWall()->Gradient()->SetStartColor(clWhite);
  Chart->BackWall()->Gradient()->SetEndColor(clAqua);
  Chart->BackWall()->Gradient()->SetVisible(true);
  TJovOpenGL GL(nullptr);
  ACTIVATE_OR_SKIP(GL, Chart.get());
  const QImage Frame = Pixels(Chart.get());
  Shot(Frame, "gl_gradient_wall");
  // The panel's colour in the corners, outside the wall.
  for (const QPoint& P : {QPoint(2, 2), QPoint(W - 3, 2), QPoint(2, H - 3), QPoint(W - 3, H - 3)})
    EXPECT_EQ(Frame.pixel(P) & 0xFFFFFF, qRgb(250, 240, 200) & 0xFFFFFF) << P.x() << "," << P.y();
}

TEST(JovOpenGL, SwitchingBackToGDIDrawsAsBefore) {
  auto Chart = WallsAndBars(true);
  const QImage Before = Pixels(Chart.get());
  TJovOpenGL GL(nullptr);
  ACTIVATE_OR_SKIP(GL, Chart.get());
  const QImage Frame = Pixels(Chart.get());
  Shot(Before, "gl_3d_gdi");
  Shot(Frame, "gl_3d_opengl");
  EXPECT_NE(Frame, Before);
  GL.SetActive(false);
  EXPECT_EQ(GL.GetCanvas(), nullptr);
  ASSERT_NE(dynamic_cast<TJovCanvas3D*>(Chart->Canvas()), nullptr);
  EXPECT_EQ(Pixels(Chart.get()), Before);
}

TEST(JovOpenGL, EverySwitchGivesANewCanvasAndSettingsReachIt) {
  auto Chart = WallsAndBars(true);
  TJovOpenGL GL(nullptr);
  GL.SetFontOutlines(true);
  GL.SetDrawStyle(tcsWire);
  GL.SetShadeQuality(false);
  ACTIVATE_OR_SKIP(GL, Chart.get());
  TGLCanvas* First = GL.GetCanvas();
  EXPECT_TRUE(First->FontOutlines);
  EXPECT_EQ(First->DrawStyle, tcsWire);
  EXPECT_FALSE(First->ShadeQuality);
  GL.SetActive(false);
  GL.SetActive(true);
  TGLCanvas* Second = GL.GetCanvas();
  ASSERT_NE(Second, nullptr);
  GL.SetDrawStyle(tcsDot);
  GL.SetShadeQuality(true);
  EXPECT_EQ(Second->DrawStyle, tcsDot);
  EXPECT_TRUE(Second->ShadeQuality);
  // Setting the outlines to what they are still drops the glyphs.
  QImage Image(W, H, QImage::Format_RGB32);
  TCanvas Target;
  Target.SetTarget(&Image);
  Second->SetupWindow(&Target, Chart->View3DOptions(), clWhite, true, TRect(0, 0, W, H));
  ASSERT_TRUE(Second->Drawing());
  Second->CalcProjection(10, TRect(0, 0, W, H), TRect(0, 0, W, H));
  Second->OutputText(10, 10, QStringLiteral("Text"));
  ASSERT_TRUE(Second->FontListsBuilt());
  GL.SetFontOutlines(true);
  EXPECT_FALSE(Second->FontListsBuilt());
  Second->ShowBuffer(&Target, &Target, TRect(0, 0, W, H));
}

TEST(JovOpenGL, OnInitRunsInEveryFrame) {
  auto Chart = WallsAndBars(false);
  TJovOpenGL GL(nullptr);
  int Frames = 0;
  GL.OnInit = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &GL);
    ++Frames;
  };
  ACTIVATE_OR_SKIP(GL, Chart.get());
  Pixels(Chart.get());
  Pixels(Chart.get());
  EXPECT_EQ(Frames, 2);
}

TEST(JovOpenGL, ClearingThePanelLeavesNothingPointingAtIt) {
  auto Chart = WallsAndBars(false);
  auto GL = std::make_unique<TJovOpenGL>(nullptr);
  GL->SetJovPanel(Chart.get());
  if (GLTest::NoContextReason().isEmpty()) {
    GL->SetActive(true);
    ASSERT_TRUE(GL->Active());
  }
  GL->SetJovPanel(nullptr);
  EXPECT_FALSE(GL->Active());
  EXPECT_EQ(GL->JovPanel(), nullptr);
  EXPECT_EQ(GLComponentOf(Chart.get()), nullptr);
  // The chart draws through GDI again and no longer calls into the component.
  EXPECT_NE(dynamic_cast<TJovCanvas3D*>(Chart->Canvas()), nullptr);
  GL.reset();
  EXPECT_FALSE(Pixels(Chart.get()).isNull());
  // Freeing the chart later tells no freed component.
  Chart.reset();
}

TEST(JovOpenGL, APanelFreedFirstClearsTheLink) {
  auto Chart = WallsAndBars(false);
  TJovOpenGL GL(nullptr);
  GL.SetJovPanel(Chart.get());
  if (GLTest::NoContextReason().isEmpty()) GL.SetActive(true);
  Chart.reset();
  EXPECT_EQ(GL.JovPanel(), nullptr);
  EXPECT_FALSE(GL.Active());
  EXPECT_EQ(GL.GetCanvas(), nullptr);
}

TEST(JovOpenGL, AnotherComponentOnThePanelTakesItOver) {
  auto Chart = WallsAndBars(false);
  TJovOpenGL A(nullptr), B(nullptr);
  A.SetJovPanel(Chart.get());
  B.SetJovPanel(Chart.get());
  EXPECT_EQ(GLComponentOf(Chart.get()), &B);
  EXPECT_EQ(A.JovPanel(), nullptr);
}

// Where no context can be made (no display, no driver), the chart keeps its GDI canvas
// and the component says why.
TEST(JovOpenGL, WithoutAContextStaysInactiveAndSaysWhy) {
  if (GLTest::NoContextReason().isEmpty()) GTEST_SKIP() << "an OpenGL context can be made here";
  auto Chart = WallsAndBars(false);
  TJovOpenGL GL(nullptr);
  GL.SetJovPanel(Chart.get());
  GL.SetActive(true);
  EXPECT_FALSE(GL.Active());
  EXPECT_TRUE(GL.InactiveReason().startsWith(QStringLiteral("OpenGL cannot be used here: "))) << GL.InactiveReason();
  EXPECT_NE(dynamic_cast<TJovCanvas3D*>(Chart->Canvas()), nullptr);
  EXPECT_FALSE(Pixels(Chart.get()).isNull());
}

}  // namespace
