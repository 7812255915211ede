// The chart panel: defaults, margins and the chart rectangle, the 3D percent errors,
// border, bevels, gradient and back images at known pixels of the window's grab, the
// buffered repaint, listeners and CancelMouse, the zoom rectangle, bitmap, metafile,
// clipboard and printed output read back by real readers, and the anti-aliased bitmap.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest/QTest>

#include "Clipbrd.h"
#include "Forms.h"
#include "JovConst.h"
#include "JovDraw3D.h"
#include "JovProcs.h"
#include "Metafile.h"
#include "Printers.h"
#include "SizeLimit.h"
#include "TestUtil.h"

namespace {

// Counts the full drawings; a buffer copy does not call DrawContents.
class TCountingDraw3D : public TDraw3D {
 public:
  using TDraw3D::TDraw3D;
  // Counts before the inherited drawing runs, so a drawing that raises an exception is counted
  // too.
  void DrawContents(const TRect& Rect) override {
    ++DrawCount;
    TDraw3D::DrawContents(Rect);
  }
  int DrawCount = 0;
};

// A fresh panel of the default size with a plain, known face colour.
std::unique_ptr<TCountingDraw3D> MakePanel(TColor Face = clWhite) {
  // The panel gets no parent widget and so no window; tests using it read pixels from
  // RenderToBitmap or from the canvas buffer.
  auto P = std::make_unique<TCountingDraw3D>(nullptr);
  P->SetColor(Face);
  return P;
}

// ChartRect as the pipeline computes it for a panel without a window.
TRect LaidOutChartRect(TCustomJovPanel& P) {
  // ChartRect is worked out during a drawing, so the panel is rendered once and the bitmap thrown
  // away before the rectangle is read.
  std::unique_ptr<TBitmap> B(P.RenderToBitmap(clWhite, P.GetPanelRect()));
  return P.ChartRect();
}

// Brings images to one format without alpha, so that comparing two of them, or a pixel with
// QRgbOf, depends on colour alone.
QImage Rgb(const QImage& I) { return I.convertToFormat(QImage::Format_RGB32); }

// ColorToRGB first turns a system colour such as clBtnShadow into a real one. The alpha is forced
// to opaque because QImage::pixel reports it so for RGB32 images.
QRgb QRgbOf(TColor C) { return ColorToQColor(ColorToRGB(C)).rgb() | 0xFF000000u; }

// A 10 x 10 picture: left half green, right half yellow.
TPicture* TwoColourPicture(TPicture* Picture) {
  TBitmap B;
  B.SetSize(10, 10);
  B.Canvas()->Brush()->SetColor(clGreen);
  // The right edge of a Rect is exclusive: columns 0 to 4 become green and 5 to 9 yellow.
  B.Canvas()->FillRect(Rect(0, 0, 5, 10));
  B.Canvas()->Brush()->SetColor(clYellow);
  B.Canvas()->FillRect(Rect(5, 0, 10, 10));
  // B is gone when the function returns, while the tests go on using the picture, so Picture must
  // not depend on B's lifetime.
  Picture->SetGraphic(&B);
  return Picture;
}

// A panel shown in a window; the grab goes through the peer's paint.
struct TShownPanel {
  TShownPanel() {
    Window.resize(400, 250);
    Panel = new TCountingDraw3D(nullptr);
    Panel->SetColor(clWhite);
    Panel->SetParentWidget(&Window);
    Panel->SetBounds(0, 0, 400, 250);
    Window.show();
  }
  // The destructor's body runs before the members are destroyed, so the panel is deleted while its
  // parent Window still exists.
  ~TShownPanel() { delete Panel; }
  QImage Grab() { return Rgb(Panel->Widget()->grab().toImage()); }
  QWidget Window;
  TCountingDraw3D* Panel;
};

// Writes a line "name:kind" for an event it hears. Given a panel as Cancel, it also sets that
// panel's CancelMouse, but for mouse events alone.
class RecordingListener : public IJovEventListener {
 public:
  RecordingListener(std::vector<QString>* Log, QString Name, TCustomJovPanel* Cancel = nullptr)
      : FLog(Log), FName(std::move(Name)), FCancel(Cancel) {}
  void ProcessEvent(TJovEvent* Event) override {
    QString Kind = QStringLiteral("other");
    // The number after "mouse" is the enum value of the event; the tests below see 0 for a press,
    // 1 for a release and 2 for a move.
    if (auto* M = dynamic_cast<TJovMouseEvent*>(Event))
      Kind = QStringLiteral("mouse%1@%2,%3").arg(int(M->Event)).arg(M->X).arg(M->Y);
    else if (dynamic_cast<TJovView3DEvent*>(Event))
      Kind = QStringLiteral("view3d");
    // The entry is logged before the cancelling, so the listener that cancels appears in the log
    // itself.
    FLog->push_back(FName + ":" + Kind);
    if (FCancel && dynamic_cast<TJovMouseEvent*>(Event)) FCancel->SetCancelMouse(true);
  }

 private:
  std::vector<QString>* FLog;
  QString FName;
  TCustomJovPanel* FCancel;
};

// Counts as success only when the tool ends by itself within 60000 ms, one minute, without a crash
// and with exit code 0.
bool RunTool(const QString& Tool, const QStringList& Args) {
  QProcess P;
  P.start(Tool, Args);
  return P.waitForFinished(60000) && P.exitStatus() == QProcess::NormalExit && P.exitCode() == 0;
}

// A file that cannot be opened gives an empty string, so the searches for expected text then fail
// without a separate check.
QString ReadText(const QString& FileName) {
  QFile F(FileName);
  return F.open(QIODevice::ReadOnly) ? QString::fromUtf8(F.readAll()) : QString();
}

}  // namespace

// ---- Defaults, properties and Assign ----

TEST(JovPanel, DefaultsAreThoseOfTheStreamDescription) {
  TDraw3D P(nullptr);
  EXPECT_EQ(P.Width(), 400);
  EXPECT_EQ(P.Height(), 250);
  EXPECT_EQ(P.Color(), clBtnFace);
  EXPECT_FALSE(P.ControlStyle().testFlag(csSetCaption));
  EXPECT_TRUE(P.AutoRepaint());
  EXPECT_TRUE(P.SeriesInDepth());
  EXPECT_FALSE(P.Border()->Visible());
  EXPECT_EQ(P.Border()->EndStyle(), esFlat);
  EXPECT_EQ(P.PrintMargins(), TRect(15, 15, 15, 15));
  EXPECT_TRUE(P.BufferedDisplay());
  EXPECT_EQ(P.Zoom()->MinimumPixels(), 16);
  EXPECT_FALSE(P.Zoom()->HasPen());
  EXPECT_EQ(P.Zoom()->Pen()->Color(), clWhite);
  EXPECT_EQ(P.Zoom()->Brush()->Style(), bsClear);
  EXPECT_EQ(P.AllowPanning(), pmBoth);
  // Nothing of a fresh panel differs from its declared defaults.
  const QMetaObject* M = P.metaObject();
  for (const char* Name :
       {"BevelInner",      "BevelOuter",     "BevelWidth", "BorderWidth",       "BorderRound",
        "BufferedDisplay", "Chart3DPercent", "MarginLeft", "MarginTop",         "MarginRight",
        "MarginBottom",    "MarginUnits",    "Monochrome", "PrintProportional", "View3D",
        "BackImage",       "BackImageMode",  "Gradient",   "PrintResolution",   "Color"}) {
    // Asserting the name first keeps an unknown property from being mistaken for one that is
    // merely not stored.
    ASSERT_GE(M->indexOfProperty(Name), 0) << Name;
    EXPECT_FALSE(IsPropertyStored(&P, Name)) << Name;
  }
  EXPECT_FALSE(IsPropertyStored(P.Border(), "EndStyle"));
  EXPECT_FALSE(IsPropertyStored(P.Zoom()->Pen(), "Color"));
  // The counter-check: once a margin leaves its default it has to count as stored. Index 1 of
  // GetMargin is the top margin.
  P.SetMarginTop(9);
  EXPECT_TRUE(IsPropertyStored(&P, "MarginTop"));
  EXPECT_EQ(P.GetMargin(1), 9);
}

TEST(JovPanel, Chart3DPercentAcceptsOneToHundred) {
  TDraw3D P(nullptr);
  // 0 and 101 are the nearest values outside the range on either side. After the exception the
  // percent must still be the default 15, so the check has to come before the assignment.
  for (int Bad : {0, 101, -5}) {
    try {
      P.SetChart3DPercent(Bad);
      ADD_FAILURE() << Bad << " accepted";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), QStringLiteral("3D effect percent must be between 1 and 100"));
    }
    EXPECT_EQ(P.Chart3DPercent(), 15);
  }
  P.SetChart3DPercent(1);
  EXPECT_EQ(P.Chart3DPercent(), 1);
  P.SetChart3DPercent(100);
  EXPECT_EQ(P.Chart3DPercent(), 100);
}

TEST(JovPanel, AssignCopiesThePanelSettings) {
  // Both panels start from the same defaults and A is then moved away from them, for instance from
  // 15 to 40 in Chart3DPercent, so a setting that Assign forgot shows up in B as the default.
  TDraw3D A(nullptr), B(nullptr);
  A.Border()->SetVisible(true);
  A.Border()->SetWidth(3);
  A.SetBorderRound(7);
  A.SetBufferedDisplay(false);
  A.SetPrintMargins(TRect(1, 2, 3, 4));
  A.SetPrintProportional(false);
  A.SetPrintResolution(-50);
  A.SetMarginLeft(11);
  A.SetMarginBottom(22);
  A.SetMonochrome(true);
  A.Shadow()->SetHorizSize(4);
  A.SetView3D(false);
  A.View3DOptions()->SetElevation(300);
  A.SetChart3DPercent(40);
  A.SetColor(clRed);
  A.SetBackImageMode(pbmTile);
  A.SetBackImageInside(true);
  A.Gradient()->SetVisible(true);
  A.SetAllowPanning(pmVertical);
  A.Zoom()->SetAnimatedSteps(3);
  TwoColourPicture(A.BackImage());
  B.Assign(&A);
  EXPECT_TRUE(B.Border()->Visible());
  EXPECT_EQ(B.Border()->Width(), 3);
  EXPECT_EQ(B.BorderRound(), 7);
  EXPECT_FALSE(B.BufferedDisplay());
  EXPECT_EQ(B.PrintMargins(), TRect(1, 2, 3, 4));
  EXPECT_FALSE(B.PrintProportional());
  EXPECT_EQ(B.PrintResolution(), -50);
  EXPECT_EQ(B.MarginLeft(), 11);
  EXPECT_EQ(B.MarginBottom(), 22);
  EXPECT_TRUE(B.Monochrome());
  EXPECT_EQ(B.Shadow()->HorizSize(), 4);
  EXPECT_FALSE(B.View3D());
  EXPECT_EQ(B.View3DOptions()->Elevation(), 300);
  EXPECT_EQ(B.Chart3DPercent(), 40);
  EXPECT_EQ(B.Color(), clRed);
  EXPECT_EQ(B.BackImageMode(), pbmTile);
  EXPECT_TRUE(B.BackImageInside());
  EXPECT_TRUE(B.Gradient()->Visible());
  EXPECT_EQ(B.AllowPanning(), pmVertical);
  EXPECT_EQ(B.Zoom()->AnimatedSteps(), 3);
  ASSERT_TRUE(B.HasBackImage());
  EXPECT_EQ(B.BackImage()->Width(), 10);
}

TEST(JovPanel, UpdateFieldsRepaintOnlyOnChange) {
  auto P = MakePanel();
  std::unique_ptr<TBitmap> B(P->RenderToBitmap(clWhite, P->GetPanelRect()));
  // Canvas() returns the general canvas type, while the buffer and its dirty flag belong to
  // TJovCanvas3D, hence the cast and the check that it worked.
  auto* C = dynamic_cast<TJovCanvas3D*>(P->Canvas());
  ASSERT_TRUE(C);
  P->SetBufferedDisplay(true);
  // A drawing leaves a clean buffer behind; an unchanged value keeps it clean.
  P->DrawToCanvas(nullptr, P->GetPanelRect());
  // The baseline for what follows: with a buffer already dirty, the unchanged values could not be
  // told from the changed ones.
  ASSERT_FALSE(C->BufferDirty());
  int Field = 5;
  // The field is passed by reference and compared with the new value: 5 onto 5 must leave the
  // buffer clean, while 6 further down is stored and marks it dirty.
  P->UpdateIntegerField(Field, 5);
  P->SetMarginLeft(P->MarginLeft());
  P->SetView3D(P->View3D());
  EXPECT_FALSE(C->BufferDirty());
  P->UpdateIntegerField(Field, 6);
  EXPECT_EQ(Field, 6);
  EXPECT_TRUE(C->BufferDirty());
  // Without AutoRepaint nothing invalidates.
  P->DrawToCanvas(nullptr, P->GetPanelRect());
  P->SetAutoRepaint(false);
  // The margin really changes here, from its default of 3 to 30, so a clean buffer can only be due
  // to AutoRepaint being off.
  P->SetMarginLeft(30);
  EXPECT_FALSE(C->BufferDirty());
}

// A picture drawn into a bitmap of another size (an export) neither resizes nor dirties
// the window's buffer, so the window still repaints its own picture from it.
TEST(JovPanel, DrawingIntoABitmapLeavesTheWindowBuffer) {
  auto P = MakePanel(clRed);
  auto* C = dynamic_cast<TJovCanvas3D*>(P->Canvas());
  ASSERT_TRUE(C);
  P->SetBufferedDisplay(true);
  P->DrawToCanvas(nullptr, P->GetPanelRect());
  ASSERT_TRUE(C->Buffer());
  // Buffer() points to the live image, so a deep copy is needed to notice later drawing into it.
  const QImage Window = C->Buffer()->copy();
  TBitmap B;
  B.SetSize(50, 30);
  // The bitmap starts white, so the red found at its middle must have come from the panel's
  // drawing.
  B.Canvas()->Brush()->SetColor(clWhite);
  B.Canvas()->FillRect(TRect(0, 0, 50, 30));
  P->DrawToCanvas(B.Canvas(), TRect(0, 0, 50, 30));
  B.Canvas()->EndPaint();
  EXPECT_FALSE(C->BufferDirty());
  EXPECT_EQ(*C->Buffer(), Window);
  // The bitmap got the chart's red face.
  EXPECT_EQ(QColor(B.ToImage().pixel(25, 15)), QColor(Qt::red));
}

// A drawing that fails half way (a handler raising) for a bitmap being made: the bitmap
// goes with the exception, so the panel must not keep drawing on its canvas after it.
TEST(JovPanel, ADrawingCutShortLeavesNoCanvasOfTheCallerAttached) {
  // Raises after the inherited drawing, when the canvas is already attached to the bitmap being
  // made, which is the state the panel has to undo.
  class TFailingDraw3D : public TDraw3D {
   public:
    using TDraw3D::TDraw3D;
    void DrawContents(const TRect& Rect) override {
      TDraw3D::DrawContents(Rect);
      if (Fail) throw Exception(QStringLiteral("drawing failed"));
    }
    // Passes WindowCanvas() on so that the test can compare it with the canvas in use.
    TCanvas* Window() const { return WindowCanvas(); }
    bool Fail = false;
  };
  TFailingDraw3D P(nullptr);
  // Drawing runs with and without the off-screen buffer, so the canvas has to be put back in both
  // settings.
  for (const bool Buffered : {true, false}) {
    P.SetBufferedDisplay(Buffered);
    P.Fail = true;
    // If no exception came, the unique_ptr would free the returned bitmap, so a failing
    // expectation does not leak as well.
    EXPECT_THROW(std::unique_ptr<TBitmap>(P.RenderToBitmap(clWhite, P.GetPanelRect())), Exception);
    // After the failure the reference canvas must be the window's own again; one still belonging
    // to the lost bitmap would be a dangling pointer.
    EXPECT_EQ(P.Canvas()->ReferenceCanvas(), P.Window()) << Buffered;
    // The next drawing is whole again.
    P.Fail = false;
    EXPECT_NO_THROW(std::unique_ptr<TBitmap>(P.RenderToBitmap(clWhite, P.GetPanelRect())));
  }
}

// ---- Margins and the chart rectangle ----

TEST(JovPanel, ChartRectFromMarginsFrameAndUnits) {
  struct Case {
    const char* Name;
    std::function<void(TDraw3D&)> Setup;
    TRect Expected;
  };
  // The first case works out as follows: the bevel takes 1 pixel, 3 percent of 400 is 12 and 4
  // percent of 250 is 10. That gives left 1 + 12 = 13, top 1 + 10 = 11, right 399 - 12 = 387 and
  // bottom 249 - 10 = 239.
  const std::vector<Case> Cases = {
      {"defaults: 3,4,3,4 percent, raised bevel", [](TDraw3D&) {}, TRect(13, 11, 387, 239)},
      {"pixels without bevel",
       [](TDraw3D& P) {
         // Without a bevel the pixel margins count from the panel's edges: right is 400 - 30 = 370
         // and bottom 250 - 40 = 210.
         P.SetMarginUnits(muPixels);
         P.SetMarginLeft(10);
         P.SetMarginTop(20);
         P.SetMarginRight(30);
         P.SetMarginBottom(40);
         P.SetBevelOuter(bvNone);
       },
       TRect(10, 20, 370, 210)},
      {"frame: border band, both bevels of 2, a 3-pixel border",
       [](TDraw3D& P) {
         P.SetMarginUnits(muPixels);
         // With zero margins the result is the frame alone: band 5, two bevels of 2 and border 3
         // make 12 on each side, so right is 400 - 12 = 388 and bottom 250 - 12 = 238.
         for (int i = 0; i < 4; ++i) P.SetMargin(i, 0);
         P.SetBorderWidth(5);
         P.SetBevelInner(bvLowered);
         P.SetBevelWidth(2);
         P.Border()->SetVisible(true);
         P.Border()->SetWidth(3);
       },
       TRect(12, 12, 388, 238)},
      {"right falls left of left: one pixel wide",
       [](TDraw3D& P) {
         // Left becomes 1 + 240 = 241 and right 399 - 240 = 159. Right is therefore moved to left
         // + 1 = 242, so the rectangle does not turn inside out.
         P.SetMarginLeft(60);
         P.SetMarginRight(60);
       },
       TRect(241, 11, 242, 239)},
      {"equal edges widen to the panel's size",
       [](TDraw3D& P) {
         // Half of each side puts left and right at 200 and top and bottom at 125. Equal edges are
         // widened by the panel's whole size, to 200 + 400 = 600 and 125 + 250 = 375, which lies
         // outside the panel.
         P.SetBevelOuter(bvNone);
         P.SetMarginLeft(50);
         P.SetMarginRight(50);
         P.SetMarginTop(50);
         P.SetMarginBottom(50);
       },
       TRect(200, 125, 600, 375)},
      {"left and top never leave the bounds",
       [](TDraw3D& P) {
         P.SetBevelOuter(bvNone);
         // The untouched right and bottom margins, 3 and 4, are now read as pixels and give 397
         // and 246, while the negative ones are held at 0.
         P.SetMarginUnits(muPixels);
         P.SetMarginLeft(-10);
         P.SetMarginTop(-3);
       },
       TRect(0, 0, 397, 246)},
  };
  for (const Case& C : Cases) {
    // A new panel for each case, because the setups change only some settings and rely on the
    // defaults for the rest.
    TDraw3D P(nullptr);
    C.Setup(P);
    const TRect R = LaidOutChartRect(P);
    EXPECT_EQ(R, C.Expected) << C.Name;
    EXPECT_EQ(P.ChartBounds(), TRect(0, 0, 400, 250)) << C.Name;
    EXPECT_EQ(P.ChartWidth(), R.Width()) << C.Name;
    EXPECT_EQ(P.ChartHeight(), R.Height()) << C.Name;
    // Integer division rounds the centre down: for the one-pixel case, (241 + 242) / 2 is 241.
    EXPECT_EQ(P.ChartXCenter(), (R.Left + R.Right) / 2) << C.Name;
    EXPECT_EQ(P.ChartYCenter(), (R.Top + R.Bottom) / 2) << C.Name;
  }
}

TEST(JovPanel, OnPaintSeesTheProjectionDepthAndRect) {
  TDraw3D P(nullptr);
  TRect Seen;
  int AfterDraw = 0;
  P.OnPaint = [&](TObject* Sender, const TRect& R) {
    EXPECT_EQ(Sender, &P);
    Seen = R;
  };
  P.OnAfterDraw = [&](TObject*) { ++AfterDraw; };
  // The rectangle is deliberately not the panel's 400 x 250, which shows that OnPaint is given the
  // area being drawn and not the control's size.
  std::unique_ptr<TBitmap> B(P.RenderToBitmap(clWhite, Rect(0, 0, 300, 200)));
  EXPECT_EQ(Seen, TRect(0, 0, 300, 200));
  EXPECT_EQ(P.ProjectionDepth(), 100);
  EXPECT_EQ(AfterDraw, 1);
}

// ---- Pixels of the window ----

TEST(JovPanelPixels, BorderBevelsBandAndMarginsInTheWindow) {
  TShownPanel S;
  TCountingDraw3D& P = *S.Panel;
  P.Border()->SetVisible(true);
  P.Border()->SetColor(clBlue);
  P.SetBevelOuter(bvRaised);
  P.SetBorderWidth(2);
  P.SetBevelInner(bvLowered);
  P.SetMarginUnits(muPixels);
  for (int i = 0; i < 4; ++i) P.SetMargin(i, 10);
  // Fills exactly the chart rectangle, so its edges can be read from the grab as the change
  // between red and the face colour.
  P.OnPaint = [&P](TObject*, const TRect&) {
    P.Canvas()->Brush()->SetColor(clRed);
    P.Canvas()->FillRectangle(P.ChartRect());
  };
  const QImage G = S.Grab();
  ASSERT_EQ(G.size(), QSize(400, 250));
  const QRgb Light = QRgbOf(clBtnHighlight), Dark = QRgbOf(clBtnShadow), Face = QRgbOf(clWhite),
             Red = QRgbOf(clRed), Blue = QRgbOf(clBlue);
  // Border on the outer ring.
  EXPECT_EQ(G.pixel(0, 0), Blue);
  EXPECT_EQ(G.pixel(399, 249), Blue);
  EXPECT_EQ(G.pixel(200, 0), Blue);
  // Raised outer bevel: light on the top and left, dark on the bottom and right.
  EXPECT_EQ(G.pixel(1, 100), Light);
  EXPECT_EQ(G.pixel(100, 1), Light);
  EXPECT_EQ(G.pixel(398, 100), Dark);
  EXPECT_EQ(G.pixel(100, 248), Dark);
  // The border band in the face colour, then the lowered inner bevel.
  EXPECT_EQ(G.pixel(2, 100), Face);
  EXPECT_EQ(G.pixel(3, 100), Face);
  // A lowered bevel swaps the colours, dark on the left and light on the right. Counting inwards
  // from the right edge, 399 is the border, 398 the outer bevel, 397 and 396 the band and 395 the
  // inner bevel.
  EXPECT_EQ(G.pixel(4, 100), Dark);
  EXPECT_EQ(G.pixel(395, 100), Light);
  // Frame 1 + 1 + 2 + 1 = 5, margins 10: ChartRect (15, 15, 385, 235).
  EXPECT_EQ(P.ChartRect(), TRect(15, 15, 385, 235));
  EXPECT_EQ(G.pixel(14, 100), Face);
  EXPECT_EQ(G.pixel(15, 100), Red);
  // Right and bottom are exclusive, so (384, 234) is the last red pixel of a rectangle ending at
  // (385, 235).
  EXPECT_EQ(G.pixel(384, 234), Red);
  EXPECT_EQ(G.pixel(385, 234), Face);
}

TEST(JovPanelPixels, TwoPixelBorderIsInsetOnTheTopLeftOnly) {
  auto P = MakePanel(clWhite);
  P->SetBevelOuter(bvNone);
  P->Border()->SetVisible(true);
  P->Border()->SetWidth(2);
  P->Border()->SetColor(clBlack);
  P->SetMarginUnits(muPixels);
  // Zero margins make ChartRect show the width of the frame and nothing else.
  for (int i = 0; i < 4; ++i) P->SetMargin(i, 0);
  std::unique_ptr<TBitmap> B(P->RenderToBitmap(clWhite, P->GetPanelRect()));
  const QImage I = Rgb(B->ToImage());
  const QRgb Black = QRgbOf(clBlack), White = QRgbOf(clWhite);
  // The rectangle (1, 1, 400, 250) with a 2-pixel pen covers columns 0..1 and 398..399.
  EXPECT_EQ(I.pixel(0, 100), Black);
  EXPECT_EQ(I.pixel(1, 100), Black);
  EXPECT_EQ(I.pixel(2, 100), White);
  EXPECT_EQ(I.pixel(399, 100), Black);
  EXPECT_EQ(I.pixel(398, 100), Black);
  EXPECT_EQ(I.pixel(397, 100), White);
  // The frame width adds the pen width.
  EXPECT_EQ(P->ChartRect(), TRect(2, 2, 398, 248));
}

TEST(JovPanelPixels, GradientBackground) {
  TShownPanel S;
  TCountingDraw3D& P = *S.Panel;
  P.SetBevelOuter(bvNone);
  P.Gradient()->SetVisible(true);
  P.Gradient()->SetDirection(gdLeftRight);
  P.Gradient()->SetStartColor(clRed);
  P.Gradient()->SetEndColor(clBlue);
  const QImage G = S.Grab();
  // Left to right ends in the start colour on the right, as top to bottom does at the bottom.
  const QColor L = G.pixelColor(2, 125), R = G.pixelColor(397, 125), M = G.pixelColor(200, 125);
  // Columns 2 and 397 lie just inside the ends, so the limits allow for the little of the other
  // colour mixed in there. The middle holds about half of each, roughly 127, well above 80.
  EXPECT_GT(L.blue(), 230);
  EXPECT_LT(L.red(), 25);
  EXPECT_GT(R.red(), 230);
  EXPECT_LT(R.blue(), 25);
  EXPECT_GT(M.red(), 80);
  EXPECT_GT(M.blue(), 80);
}

TEST(JovPanelPixels, BackImageInEveryMode) {
  const QRgb Green = QRgbOf(clGreen), Yellow = QRgbOf(clYellow), Face = QRgbOf(clWhite);
  struct Case {
    TJovBackImageMode Mode;
    bool Inside;
    std::vector<std::pair<QPoint, QRgb>> Pixels;
  };
  // The 10-pixel picture changes colour half way across. Stretched to 400 pixels the change falls
  // at column 200, between the samples 199 and 201. Tiled, the column modulo 10 decides: 393 gives
  // 3, green, and 396 gives 6, yellow.
  const std::vector<Case> Cases = {
      {pbmStretch, false, {{{100, 125}, Green}, {{300, 125}, Yellow}, {{199, 5}, Green}, {{201, 5}, Yellow}}},
      {pbmTile,
       false,
       {{{103, 105}, Green}, {{107, 105}, Yellow}, {{393, 245}, Green}, {{396, 245}, Yellow}}},
      // Centred at (195, 120): the rest is the face colour.
      {pbmCenter, false, {{{197, 125}, Green}, {{202, 125}, Yellow}, {{150, 125}, Face}, {{194, 125}, Face}}},
      // Inside the walls: the panel's background leaves it out.
      {pbmStretch, true, {{{100, 125}, Face}, {{300, 125}, Face}}},
  };
  for (const Case& C : Cases) {
    TShownPanel S;
    TCountingDraw3D& P = *S.Panel;
    // Without the bevel the background covers the whole panel, so the picture's position counts
    // from the panel's corner.
    P.SetBevelOuter(bvNone);
    TwoColourPicture(P.BackImage());
    P.SetBackImageMode(C.Mode);
    P.SetBackImageInside(C.Inside);
    const QImage G = S.Grab();
    for (const auto& [Pt, Colour] : C.Pixels)
      EXPECT_EQ(G.pixel(Pt), Colour) << "mode " << int(C.Mode) << " inside " << C.Inside << " at " << Pt.x()
                                     << "," << Pt.y();
  }
}

TEST(JovPanelPixels, CenteredPictureLargerThanThePanelShowsItsMiddle) {
  auto P = MakePanel();
  P->SetBevelOuter(bvNone);
  P->SetBounds(0, 0, 20, 20);
  TBitmap Big;
  Big.SetSize(100, 100);
  Big.Canvas()->Brush()->SetColor(clBlue);
  Big.Canvas()->FillRect(Rect(0, 0, 100, 100));
  Big.Canvas()->Brush()->SetColor(clLime);
  // Centring gives an offset of (20 - 100) / 2 = -40, so the picture's columns and rows 40 to 59
  // fill the panel. That is exactly the lime square, and any other offset would let blue in at a
  // corner.
  Big.Canvas()->FillRect(Rect(40, 40, 60, 60));
  P->BackImage()->SetGraphic(&Big);
  P->SetBackImageMode(pbmCenter);
  std::unique_ptr<TBitmap> B(P->RenderToBitmap(clWhite, P->GetPanelRect()));
  const QImage I = Rgb(B->ToImage());
  for (QPoint Pt : {QPoint(0, 0), QPoint(19, 19), QPoint(10, 10)}) EXPECT_EQ(I.pixel(Pt), QRgbOf(clLime));
}

TEST(JovPanelPixels, NoBackgroundWithColorNone) {
  auto P = MakePanel(clNone);
  P->SetBevelOuter(bvNone);
  std::unique_ptr<TBitmap> B(P->RenderToBitmap(clAqua, P->GetPanelRect()));
  // With clNone the panel paints no background, so the aqua that the bitmap was filled with
  // beforehand stays visible.
  EXPECT_EQ(Rgb(B->ToImage()).pixel(200, 125), QRgbOf(clAqua));
  TCreateParams Params;
  // The using declaration makes CreateParams callable from the test, which checks the style flag
  // without creating a window.
  struct Probe : TCountingDraw3D {
    using TCountingDraw3D::CreateParams;
    using TCountingDraw3D::TCountingDraw3D;
  } Q(nullptr);
  Q.SetColor(clNone);
  Q.CreateParams(Params);
  EXPECT_TRUE(Params.ExStyle & WS_EX_TRANSPARENT);
}

TEST(JovPanelPixels, UnreadableBackImageLeavesThePanelAsItWas) {
  QTemporaryDir Dir;
  const QString Bad = Dir.filePath("broken.bmp");
  {
    QFile F(Bad);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    // The file has the signature of a bitmap but no valid header behind it, so the failure comes
    // while the content is read and not while the type is recognised.
    F.write("BM this is no bitmap at all");
  }
  TShownPanel S;
  TCountingDraw3D& P = *S.Panel;
  P.SetBevelOuter(bvNone);
  const QImage Before = S.Grab();
  EXPECT_THROW(P.BackImage()->LoadFromFile(Bad), Exception);
  EXPECT_THROW(P.BackImage()->LoadFromFile(Dir.filePath("missing.bmp")), Exception);
  // Asking for BackImage() and failing to load into it must not make the panel believe that it has
  // a picture.
  EXPECT_FALSE(P.HasBackImage());
  EXPECT_EQ(S.Grab(), Before);
  // A picture already there stays.
  TwoColourPicture(P.BackImage());
  const QImage WithImage = S.Grab();
  EXPECT_THROW(P.BackImage()->LoadFromFile(Bad), Exception);
  ASSERT_TRUE(P.HasBackImage());
  EXPECT_EQ(P.BackImage()->Width(), 10);
  // Forces a real drawing, as an unchanged panel would be copied from its buffer and would match
  // the earlier grab in any case.
  P.Invalidate();
  EXPECT_EQ(S.Grab(), WithImage);
}

// ---- The buffered repaint ----

TEST(JovPanelPixels, UnchangedRepaintIsABufferCopy) {
  TShownPanel S;
  TCountingDraw3D& P = *S.Panel;
  const QImage First = S.Grab();
  // Showing the window may already have painted it, so the number of drawings so far is noted and
  // later counts are relative to it.
  const int Draws = P.DrawCount;
  EXPECT_GE(Draws, 1);
  EXPECT_EQ(S.Grab(), First);
  EXPECT_EQ(P.DrawCount, Draws);  // copied from the buffer
  P.SetColor(clYellow);
  const QImage Changed = S.Grab();
  EXPECT_EQ(P.DrawCount, Draws + 1);
  EXPECT_EQ(Changed.pixel(200, 125), QRgbOf(clYellow));
  // Without a buffer every paint draws.
  P.SetBufferedDisplay(false);
  S.Grab();
  S.Grab();
  // One drawing came from the colour change and one from each of the two unbuffered grabs, which
  // makes three more than at the start.
  EXPECT_EQ(P.DrawCount, Draws + 3);
  // While printing the window does not paint at all.
  P.SetPrinting(true);
  S.Grab();
  EXPECT_EQ(P.DrawCount, Draws + 3);
  P.SetPrinting(false);
}

TEST(JovPanelPixels, RenderToBitmapEqualsTheScreen) {
  TShownPanel S;
  TCountingDraw3D& P = *S.Panel;
  P.Border()->SetVisible(true);
  P.SetBevelInner(bvRaised);
  P.Gradient()->SetVisible(true);
  // Puts a filled shape and text into the picture, so the comparison covers the canvas operations
  // as well as the frame and the gradient.
  P.OnPaint = [&P](TObject*, const TRect&) {
    P.Canvas()->Brush()->SetColor(clNavy);
    P.Canvas()->DrawEllipse(50, 50, 200, 150);
    P.Canvas()->OutputText(220, 100, QStringLiteral("Panel"));
  };
  const QImage Screen = S.Grab();
  std::unique_ptr<TBitmap> B(P.RenderToBitmap(P.Color(), P.GetPanelRect()));
  EXPECT_EQ(Rgb(B->ToImage()), Screen);
  // AssignTo a picture gives the same bitmap.
  TPicture Pic;
  Pic.Assign(&P);
  ASSERT_TRUE(Pic.Graphic());
  EXPECT_EQ(Rgb(Pic.Graphic()->ToImage()), Screen);
}

TEST(JovPanelPixels, RenderToBitmapPrefillsAnyColourButWhite) {
  auto P = MakePanel(clNone);  // the panel itself paints no background
  P->SetBevelOuter(bvNone);
  // The panel leaves pixel (5, 5) untouched in both bitmaps, so each shows the background that
  // RenderToBitmap began with.
  std::unique_ptr<TBitmap> W(P->RenderToBitmap(clWhite, P->GetPanelRect()));
  std::unique_ptr<TBitmap> G(P->RenderToBitmap(clGreen, P->GetPanelRect()));
  EXPECT_EQ(Rgb(W->ToImage()).pixel(5, 5), QRgbOf(clWhite));
  EXPECT_EQ(Rgb(G->ToImage()).pixel(5, 5), QRgbOf(clGreen));
  EXPECT_EQ(G->Width(), 400);
  EXPECT_EQ(G->Height(), 250);
}

// ---- Listeners and CancelMouse ----

TEST(JovPanelMouse, ListenersInOrderAndCancelMouseStopsTheRest) {
  TShownPanel S;
  TCountingDraw3D& P = *S.Panel;
  std::vector<QString> Log;
  // B is given the panel and therefore cancels the mouse; A and C only record.
  RecordingListener A(&Log, "A"), B(&Log, "B", &P), C(&Log, "C");
  P.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) {
    Log.push_back(QStringLiteral("OnMouseDown@%1,%2").arg(X).arg(Y));
  };
  P.Listeners()->AddListener(&A);
  P.Listeners()->AddListener(&B);
  P.Listeners()->AddListener(&C);
  QTest::mousePress(P.Widget(), Qt::LeftButton, {}, QPoint(30, 40));
  // The panel's own OnMouseDown comes first, then the listeners in the order they were added. B
  // sets CancelMouse, so C is missing from the list.
  EXPECT_EQ(Log, (std::vector<QString>{"OnMouseDown@30,40", "A:mouse0@30,40", "B:mouse0@30,40"}));
  EXPECT_TRUE(P.CancelMouse());
  Log.clear();
  // A change event reaches every listener whatever CancelMouse says.
  P.SetView3D(false);
  EXPECT_EQ(Log, (std::vector<QString>{"A:view3d", "B:view3d", "C:view3d"}));
  Log.clear();
  // Setting the value it already has raises no event, so the log stays empty.
  P.SetView3D(false);
  EXPECT_TRUE(Log.empty());
  // Without the cancelling listener every one hears the move, each time afresh.
  P.UnregisterListener(&B);
  QTest::mouseMove(P.Widget(), QPoint(50, 60));
  QTest::mouseRelease(P.Widget(), Qt::LeftButton, {}, QPoint(50, 60));
  // More than one move may be delivered, so only the first two entries and the last one are pinned
  // down.
  ASSERT_GE(Log.size(), 2u);
  EXPECT_EQ(Log[0], "A:mouse2@50,60");
  EXPECT_EQ(Log[1], "C:mouse2@50,60");
  EXPECT_EQ(Log.back(), "C:mouse1@50,60");
}

// A listener that frees another listener when it hears an event.
class FreeingListener : public IJovEventListener {
 public:
  // Keeps a reference to the caller's pointer, so the test can see the deletion by finding its own
  // pointer null.
  explicit FreeingListener(IJovEventListener*& Victim) : FVictim(Victim) {}
  void ProcessEvent(TJovEvent*) override {
    // The cast requires the victim to be a RecordingListener. After the first event the pointer is
    // null and deleting it does nothing, so hearing further events does no harm.
    delete static_cast<RecordingListener*>(FVictim);
    FVictim = nullptr;
  }

 private:
  IJovEventListener*& FVictim;
};

TEST(JovPanelMouse, AListenerDeletedDirectlyIsNeverCalled) {
  TShownPanel S;
  TCountingDraw3D& P = *S.Panel;
  std::vector<QString> Log;
  RecordingListener A(&Log, "A");
  auto* B = new RecordingListener(&Log, "B");
  auto* C = new RecordingListener(&Log, "C");
  P.Listeners()->AddListener(&A);
  P.Listeners()->AddListener(B);
  P.Listeners()->AddListener(C);
  delete B;  // no drop of its own, as a form deleted without its OnDestroy
  // B's destructor has removed it from the panel's list, so two of the three remain.
  EXPECT_EQ(P.Listeners()->Count(), 2);
  // The value is flipped rather than set, because only a real change sends the event.
  P.SetView3D(!P.View3D());
  QTest::mousePress(P.Widget(), Qt::LeftButton, {}, QPoint(30, 40));
  EXPECT_EQ(Log, (std::vector<QString>{"A:view3d", "C:view3d", "A:mouse0@30,40", "C:mouse0@30,40"}));

  // one freed by another listener while the event goes round is not called either
  Log.clear();
  IJovEventListener* Victim = C;
  FreeingListener F(Victim);
  P.Listeners()->Clear();
  // The order matters: F runs first and frees C, the next entry, while the list is being walked. A
  // comes last and must still be reached.
  for (IJovEventListener* L : {static_cast<IJovEventListener*>(&F), Victim, static_cast<IJovEventListener*>(&A)})
    P.Listeners()->AddListener(L);
  P.SetView3D(!P.View3D());  // F frees C before C's turn
  EXPECT_EQ(Victim, nullptr);
  EXPECT_EQ(Log, std::vector<QString>{"A:view3d"});
  EXPECT_EQ(P.Listeners()->Count(), 2);
}

TEST(JovPanelMouse, AListenerOutlivingItsPanelLeavesNothingBehind) {
  std::vector<QString> Log;
  // Declared before both panels, so it outlives them, and its destructor runs when both lists are
  // already gone.
  RecordingListener A(&Log, "A");
  {
    TDraw3D P(nullptr);
    P.Listeners()->AddListener(&A);
  }
  // A's destructor must not reach the freed list (the address sanitizer watches).
  TDraw3D Q(nullptr);
  Q.Listeners()->AddListener(&A);
  Q.SetView3D(!Q.View3D());
  EXPECT_EQ(Log, std::vector<QString>{"A:view3d"});
}

TEST(JovPanelMouse, MouseLeaveRestoresTheCursorAndStopsPanning) {
  TDraw3D P(nullptr);
  P.SetOriginalCursor(crDefault);
  P.SetCursor(crJovHand);
  P.Panning()->BeginDragAt(3, 4);
  // Leaving while a pan is under way has to do both things: return from the hand to the original
  // cursor and end the drag.
  P.MouseLeave();
  EXPECT_EQ(P.Cursor(), crDefault);
  EXPECT_FALSE(P.Panning()->Active);
  P.Panning()->BeginDragAt(9, 8);
  P.Panning()->X1 = 2;
  P.Panning()->Y1 = 1;
  // The drag went from (9, 8) back to (2, 1). Sorting swaps each pair on its own, so the first
  // corner becomes (2, 1) and the second (9, 8).
  P.Panning()->SortCorners();
  EXPECT_EQ(P.Panning()->X0, 2);
  EXPECT_EQ(P.Panning()->Y1, 8);
}

TEST(JovPanelMouse, HandCursorIsRegistered) {
  // BitmapCursor is the shape Qt reports for a cursor made from an image, so a standard shape here
  // would mean that the hand was not registered.
  EXPECT_EQ(Screen()->Cursors(crJovHand).shape(), Qt::BitmapCursor);
}

// ---- The zoom rectangle ----

TEST(JovPanelPixels, ZoomRectangleShowsItsColoursOverAnyBackgroundAndErasesItself) {
  for (TColor Back : {clWhite, clRed, clNavy}) {
    TShownPanel S;
    TCountingDraw3D& P = *S.Panel;
    P.SetBevelOuter(bvNone);
    P.SetColor(Back);
    const QImage Before = S.Grab();
    const int Draws = P.DrawCount;
    P.Zoom()->BeginDragAt(50, 40);
    P.Zoom()->X1 = 150;
    P.Zoom()->Y1 = 120;
    // The brush of a fresh zoom rectangle is clear, so it has to be made solid for a fill colour
    // to show.
    P.Zoom()->Brush()->SetStyle(bsSolid);
    P.Zoom()->Brush()->SetColor(clLime);
    // The first call shows the rectangle and the second takes it away, so the calls must come in
    // pairs for the picture to return to what it was.
    P.ToggleZoomRectangle();
    QImage G = S.Grab();
    EXPECT_EQ(P.DrawCount, Draws);  // shown from the buffer
    // Column 50 is the left edge, drawn in the default white pen; (100, 80) lies inside the
    // rectangle and (200, 80) outside it, where the background must be unchanged.
    EXPECT_EQ(G.pixel(50, 80), QRgbOf(clWhite)) << Back.Value;
    EXPECT_EQ(G.pixel(100, 80), QRgbOf(clLime)) << Back.Value;
    EXPECT_EQ(G.pixel(200, 80), QRgbOf(Back));
    P.ToggleZoomRectangle();
    EXPECT_EQ(S.Grab(), Before) << Back.Value;
    // While the drag is active the drawing order draws it too.
    P.Invalidate();
    G = S.Grab();
    EXPECT_EQ(G.pixel(50, 80), QRgbOf(clWhite));
    // Ends the drag begun above, since an active one is drawn again with the panel.
    P.Zoom()->Active = false;
  }
}

TEST(JovPanel, UndoZoomFiresAndClearsZoomed) {
  TDraw3D P(nullptr);
  int Fired = 0;
  P.OnUndoZoom = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &P);
    ++Fired;
  };
  // Sets the flag first, so that finding it false after UndoZoom means something.
  P.SetZoomed(true);
  P.UndoZoom();
  EXPECT_EQ(Fired, 1);
  EXPECT_FALSE(P.Zoomed());
}

// ---- Metafiles, clipboard, printing ----

class JovPanelOutput : public ::testing::Test {
 protected:
  // Prepares the drawing that the readers look for: a red rectangle with a blue outline, a lime
  // ellipse and a text. Tests needing another picture replace OnPaint.
  void SetUp() override {
    P = MakePanel(clWhite);
    P->SetBevelOuter(bvNone);
    P->OnPaint = [this](TObject*, const TRect&) {
      TCanvas3D* C = P->Canvas();
      C->Brush()->SetColor(clRed);
      C->Pen()->SetColor(clBlue);
      C->DrawRectangle(20, 30, 120, 80);
      C->Brush()->SetColor(clLime);
      C->DrawEllipse(200, 50, 300, 150);
      C->Font()->SetName("Arial");
      C->OutputText(40, 180, QStringLiteral("PanelText"));
    };
  }
  QString Path(const QString& Name) const { return Dir.filePath(Name); }
  // A temporary directory removes itself and its files at the end of the test, so the outputs need
  // no clean-up.
  QTemporaryDir Dir;
  std::unique_ptr<TCountingDraw3D> P;
};

TEST_F(JovPanelOutput, EmfReadBackByEmf2Svg) {
  const QString Tool = QStandardPaths::findExecutable(QStringLiteral("emf2svg-conv"));
  // The converter is an external program; where it is absent the test is skipped rather than
  // failed.
  if (Tool.isEmpty()) GTEST_SKIP() << "emf2svg-conv is not installed";
  P->SaveToMetafileRect(true, Path("panel.emf"), P->GetPanelRect());
  ASSERT_TRUE(RunTool(Tool, {"-i", Path("panel.emf"), "-o", Path("panel.svg")}));
  // The text is lowered once, so the search words are lower case too and the letter case of
  // hexadecimal colours does not matter.
  const QString Svg = ReadText(Path("panel.svg")).toLower();
  EXPECT_TRUE(Svg.contains("paneltext"));
  EXPECT_TRUE(Svg.contains("#ff0000"));
  EXPECT_TRUE(Svg.contains("#00ff00"));
  EXPECT_TRUE(Svg.contains("<ellipse") || Svg.contains("<path"));
}

TEST_F(JovPanelOutput, AFailedMetafileSaveKeepsTheOldFile) {
  // At 71 bytes the old content is longer than the 64 given as the limit, so a file that was
  // truncated or begun anew under that limit would show up in the comparison.
  const QByteArray Old(71, 'o');
  for (bool Enhanced : {true, false}) {
    // Written anew for each format, so the second pass does not depend on what the first one left.
    ASSERT_TRUE(WriteTestFile(Path("panel.emf"), Old));
    const TLimitedSave R = SaveWithFileSizeLimit(
        64, [&] { P->SaveToMetafileRect(Enhanced, Path("panel.emf"), P->GetPanelRect()); });
    // Checked first, because the other results mean nothing if the save was not run.
    ASSERT_TRUE(R.Ran);
    EXPECT_TRUE(R.Raised) << Enhanced;
    EXPECT_TRUE(R.Message.startsWith(QStringLiteral("Cannot create file"))) << R.Message;
    EXPECT_EQ(ReadText(Path("panel.emf")).toLatin1(), Old) << Enhanced;
  }
}

TEST_F(JovPanelOutput, WmfReadBackByWmf2Svg) {
  const QString Tool = QStandardPaths::findExecutable(QStringLiteral("wmf2svg"));
  if (Tool.isEmpty()) GTEST_SKIP() << "wmf2svg is not installed";
  P->SaveToMetafile(Path("panel.wmf"));
  QFile F(Path("panel.wmf"));
  ASSERT_TRUE(F.open(QIODevice::ReadOnly));
  // The length is given explicitly, so exactly the four signature bytes at the start of the file
  // are compared.
  EXPECT_TRUE(F.read(4) == QByteArray("\xD7\xCD\xC6\x9A", 4));  // placeable WMF
  F.close();
  ASSERT_TRUE(RunTool(Tool, {"-o", Path("panel.svg"), Path("panel.wmf")}));
  const QString Svg = ReadText(Path("panel.svg")).toLower();
  EXPECT_TRUE(Svg.contains("paneltext"));
  EXPECT_TRUE(Svg.contains("ellipse"));
  EXPECT_TRUE(Svg.contains("rect") || Svg.contains("polygon") || Svg.contains("path"));
}

TEST_F(JovPanelOutput, EmptyRectangleMetafileIsOneByOne) {
  // The empty rectangle is raised to 1 x 1. The caller owns the returned metafile, hence the
  // unique_ptr.
  std::unique_ptr<TMetafile> M(P->CreateMetafile(true, Rect(0, 0, 0, 0)));
  EXPECT_EQ(M->Width(), 1);
  EXPECT_EQ(M->Height(), 1);
  EXPECT_TRUE(M->Enhanced());
  // The panel's own screen buffering comes back afterwards.
  EXPECT_TRUE(P->BufferedDisplay());
  EXPECT_FALSE(P->Canvas()->Metafiling());
}

TEST_F(JovPanelOutput, ClipboardBitmapAndMetafile) {
  P->CopyToClipboardBitmap();
  std::unique_ptr<TBitmap> B(P->RenderToBitmap(clWhite, P->GetPanelRect()));
  const QImage Clip = Rgb(QGuiApplication::clipboard()->image());
  ASSERT_FALSE(Clip.isNull());
  EXPECT_EQ(Clip, Rgb(B->ToImage()));
  // The point lies inside the fixture's rectangle, (20, 30) to (120, 80), so a blank image that
  // happened to match would still be caught.
  EXPECT_EQ(Clip.pixel(70, 50), QRgbOf(clRed));
  P->CopyToClipboardMetafile(true);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_ENHMETAFILE));
}

TEST_F(JovPanelOutput, PrintOntoCanvasLaysOutAtTheResolution) {
  struct Case {
    int Resolution;
    TRect Bounds;  // seen by the drawing
  };
  // Resolution 0 keeps the layout at the panel's 400 x 250, while -100 doubles it to 800 x 500.
  // The page stays the same size, so the finer layout is stretched less.
  for (const Case& C : {Case{0, TRect(0, 0, 400, 250)}, Case{-100, TRect(0, 0, 800, 500)}}) {
    P->SetPrintResolution(C.Resolution);
    TRect Seen;
    bool WasPrinting = false;
    // Printing() is noted inside the drawing, because it is already false again once
    // PrintOntoCanvas has returned.
    P->OnPaint = [&](TObject*, const TRect& R) {
      Seen = R;
      WasPrinting = P->Printing();
      P->Canvas()->Brush()->SetColor(clRed);
      P->Canvas()->FillRectangle(Rect(0, 0, 40, 25));
    };
    TBitmap Page;
    Page.SetSize(2000, 1250);
    P->PrintOntoCanvas(Page.Canvas(), Rect(0, 0, 2000, 1250));
    EXPECT_EQ(Seen, C.Bounds) << C.Resolution;
    EXPECT_TRUE(WasPrinting);
    EXPECT_FALSE(P->Printing());
    // Stretched onto the page: 5 times at the panel's size, 2.5 times at twice that.
    const double Scale = 2000.0 / C.Bounds.Width();
    // At scale 5 the red area ends at (200, 125), at 2.5 at (100, 62) after cutting 62.5. The
    // samples lie two pixels to either side of that corner, out of reach of rounding.
    const int X = int(40 * Scale), Y = int(25 * Scale);
    const QImage I = Rgb(Page.ToImage());
    EXPECT_EQ(I.pixel(X - 2, Y - 2), QRgbOf(clRed)) << C.Resolution;
    EXPECT_EQ(I.pixel(X + 2, Y + 2), QRgbOf(clWhite)) << C.Resolution;
  }
}

TEST_F(JovPanelOutput, TwoPagesToPdf) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm is not installed";
  auto* Mine = new TPrinter;
  Mine->SetOutputFileName(Path("panel.pdf"));
  Mine->SetResolution(150);
  // SetPrinter hands back the previous printer and the caller then owns it. The same call at the
  // end puts it back and returns Mine, which is deleted there.
  std::unique_ptr<TPrinter> Old(SetPrinter(Mine));
  // The handler reads Fill by reference, so changing the variable between the pages gives the
  // second page another colour.
  TColor Fill = clRed;
  P->OnPaint = [&](TObject*, const TRect& R) {
    P->Canvas()->Brush()->SetColor(Fill);
    P->Canvas()->FillRectangle(R);
  };
  Mine->BeginDoc();
  TRect Page;
  // Besides returning the rectangle, this call updates PrintMargins to fit the page, which the
  // next two expectations rely on.
  P->GetPrintPageRect(Page);
  EXPECT_GT(Page.Width(), 0);
  EXPECT_EQ(P->PrintMargins().Left, 15);  // a wide panel keeps the side margins
  EXPECT_GT(P->PrintMargins().Top, 15);
  P->PrintInRect(Page);
  Mine->NewPage();
  Fill = clBlue;
  P->PrintInRect(Page);
  Mine->EndDoc();
  delete SetPrinter(Old.release());

  QProcess Proc;
  Proc.start("pdftoppm", {"-r", "30", "-png", Path("panel.pdf"), Path("page")});
  // Only the waiting is checked here; a conversion that produced nothing is noticed when the pages
  // are loaded.
  ASSERT_TRUE(Proc.waitForFinished(60000));
  QImage P1, P2;
  ASSERT_TRUE(P1.load(Path("page-1.png")));
  ASSERT_TRUE(P2.load(Path("page-2.png")));
  EXPECT_FALSE(QFile::exists(Path("page-3.png")));
  // The middle of the page lies inside the printed rectangle, and the loose limits allow for
  // colour changes on the way through the PDF.
  const QColor C1 = P1.pixelColor(P1.width() / 2, P1.height() / 2);
  const QColor C2 = P2.pixelColor(P2.width() / 2, P2.height() / 2);
  EXPECT_GT(C1.red(), 200);
  EXPECT_LT(C1.blue(), 60);
  EXPECT_GT(C2.blue(), 200);
  EXPECT_LT(C2.red(), 60);
  // The corners lie in the print margins.
  EXPECT_EQ(P1.pixelColor(2, 2), QColor(Qt::white));
}

TEST_F(JovPanelOutput, WithoutAPrinterTheMarginsAndThePageAreTheFilePrintersPage) {
  if (!QPrinterInfo::defaultPrinterName().isEmpty()) GTEST_SKIP() << "a printer is installed";
  std::unique_ptr<TPrinter> Old(SetPrinter(new TPrinter));
  Printer()->SetResolution(100);
  TRect M;
  P->GetProportionalPrintMargins(M);
  // 400 x 250 is wide: left and right 15, top and bottom from the PDF page's proportions.
  const double W = Printer()->PageWidth(), H = Printer()->PageHeight();
  ASSERT_GT(H, W);
  // The picture's height is 0.6 of the page width times 250 / 400, and the rest of the page, in
  // percent, is shared by top and bottom. For a page of 800 x 1100: height 300, rest 800, 72.7
  // percent rounded to 73, so 36 for each.
  const int Top = int(Round((H - 0.6 * W * (250.0 / 400)) * 100 / H) / 2);
  EXPECT_EQ(M, TRect(15, Top, 15, Top));
  // With proportional printing off, the margins are used as given, as percentages of the page. A
  // page of 800 x 1100 would give (80, 220, 560, 660).
  P->SetPrintProportional(false);
  P->SetPrintMargins(TRect(10, 20, 30, 40));
  TRect Page;
  P->GetPrintPageRect(Page);
  EXPECT_EQ(Page, TRect(int(Round(W / 10)), int(Round(H / 5)), int(W) - int(Round(W * 0.3)),
                        int(H) - int(Round(H * 0.4))));
  delete SetPrinter(Old.release());
}

TEST(JovPanelPrint, ProportionalMarginsOfATallPanel) {
  TDraw3D P(nullptr);
  // The reverse of the wide panel: a tall one keeps 15 at the top and bottom and widens the side
  // margins equally.
  P.SetBounds(0, 0, 200, 400);
  TRect M;
  P.GetProportionalPrintMargins(M);
  EXPECT_EQ(M.Top, 15);
  EXPECT_EQ(M.Bottom, 15);
  EXPECT_EQ(M.Left, M.Right);
  EXPECT_GT(M.Left, 15);
}

TEST(JovPanelPrint, ThinPrinterPensAndClipping) {
  TDraw3D P(nullptr);
  TPen Pen;
  Pen.SetStyle(psDot);
  P.AdjustPrinterPenWidth(&Pen);
  EXPECT_EQ(Pen.Width(), 1);  // not printing
  EXPECT_TRUE(P.CanClip());
  // From here on a dotted pen is taken down to width 0, the thinnest line, while a solid one keeps
  // its width of 1.
  P.SetPrinting(true);
  P.AdjustPrinterPenWidth(&Pen);
  EXPECT_EQ(Pen.Width(), 0);
  // The previous call left the width at 0, so it is set back before the solid pen is tried.
  Pen.SetWidth(1);
  Pen.SetStyle(psSolid);
  P.AdjustPrinterPenWidth(&Pen);
  EXPECT_EQ(Pen.Width(), 1);
  ClipWhilePrinting = false;
  EXPECT_FALSE(P.CanClip());
  // These clipping switches are global, so each is turned on again at once to keep it from
  // affecting later tests.
  ClipWhilePrinting = true;
  // Printing is switched off before the metafile check, so that only ClipWhileMetafiling can make
  // CanClip false there.
  P.SetPrinting(false);
  P.Canvas()->SetMetafiling(true);
  ClipWhileMetafiling = false;
  EXPECT_FALSE(P.CanClip());
  ClipWhileMetafiling = true;
  P.Canvas()->SetMetafiling(false);
}

// ---- Anti-aliased picture ----

TEST(JovPanel, AntiAliasedBitmapAveragesTwoByTwo) {
  auto P = MakePanel(clWhite);
  P->SetBevelOuter(bvNone);
  std::vector<TRect> Seen;
  P->OnPaint = [&](TObject*, const TRect& R) {
    Seen.push_back(R);
    // Black from the odd column 401 of the double-size layout on.
    P->Canvas()->Brush()->SetColor(clBlack);
    // Result column 200 averages columns 400, white, and 401, black: (2 x 255 + 2 x 0) / 4 is 127
    // after rounding down. Columns 100 and 300 come from pixels of one colour and stay pure.
    P->Canvas()->FillRectangle(TRect(R.Width() / 2 + 1, 0, R.Right, R.Bottom));
  };
  std::unique_ptr<TBitmap> B(AntiAliasedBitmap(P.get()));
  // One drawing at 800 x 500 is enough; the handler must not be called a second time at the normal
  // size.
  ASSERT_EQ(Seen.size(), 1u);
  EXPECT_EQ(Seen[0], TRect(0, 0, 800, 500));
  EXPECT_EQ(B->Width(), 400);
  EXPECT_EQ(B->Height(), 250);
  EXPECT_EQ(B->PixelFormat(), pf24bit);
  const QImage I = Rgb(B->ToImage());
  EXPECT_EQ(I.pixel(100, 100), qRgb(255, 255, 255));
  EXPECT_EQ(I.pixel(200, 100), qRgb(127, 127, 127));
  EXPECT_EQ(I.pixel(300, 100), qRgb(0, 0, 0));
  // Everything comes back.
  EXPECT_TRUE(P->AutoRepaint());
  EXPECT_TRUE(P->BufferedDisplay());
  EXPECT_DOUBLE_EQ(P->Canvas()->FontZoom(), 100);
}

// Asked for from the chart's own after-draw event, the double-size copy leaves the chart
// laid out as on screen and the canvas drawing into the off-screen buffer.
TEST(JovPanel, AntiAliasedBitmapInsideADrawingKeepsTheLayout) {
  auto P = MakePanel(clWhite);
  P->SetMarginLeft(10);
  P->SetBufferedDisplay(true);
  auto* C = dynamic_cast<TJovCanvas3D*>(P->Canvas());
  ASSERT_TRUE(C);
  TRect During, After;
  TCanvas* Target = nullptr;
  TCanvas* TargetAfter = nullptr;
  bool Inside = false;
  P->OnPaint = [&](TObject*, const TRect&) {
    // AntiAliasedBitmap draws the panel again and so calls this handler from within itself; the
    // flag stops the recursion at the first nested call.
    if (Inside) return;
    Inside = true;
    During = P->ChartRect();
    Target = P->Canvas()->ReferenceCanvas();
    std::unique_ptr<TBitmap> B(AntiAliasedBitmap(P.get()));
    After = P->ChartRect();
    TargetAfter = P->Canvas()->ReferenceCanvas();
    Inside = false;
  };
  P->DrawToCanvas(nullptr, P->GetPanelRect());
  // A filled rectangle proves that the handler ran; two empty ones would compare equal.
  ASSERT_FALSE(During.IsEmpty());
  EXPECT_EQ(After, During);
  EXPECT_EQ(TargetAfter, Target);
  // The canvas in use during the drawing paints on the buffer's own image, so what follows the
  // nested copy still ends up on the screen.
  EXPECT_EQ(Target->Image(), C->Buffer());
}

// ---- Window region and legacy stream properties ----

TEST(JovPanelPixels, RoundedWindowRegion) {
  TShownPanel S;
  TCountingDraw3D& P = *S.Panel;
  P.SetBorderRound(30);
  EXPECT_FALSE(P.WindowRegion().IsEmpty());
  // The middle belongs to the rounded region and the corner does not. The widget's mask must be
  // set as well, since that is what cuts the window on screen.
  EXPECT_TRUE(P.WindowRegion().Contains(200, 125));
  EXPECT_FALSE(P.WindowRegion().Contains(0, 0));
  EXPECT_FALSE(P.Widget()->mask().isEmpty());
  P.SetBorderRound(0);
  EXPECT_TRUE(P.WindowRegion().IsEmpty());
  // Without a window there is no region to set.
  TDraw3D Alone(nullptr);
  Alone.SetBorderRound(30);
  EXPECT_TRUE(Alone.WindowRegion().IsEmpty());
}

TEST(JovPanel, LegacyStreamPropertiesAndPrintMargins) {
  const QString Text = QStringLiteral(
      "object Draw3D1: TDraw3D\n"
      "  BorderStyle = bsSingle\n"
      "  AllowZoom = False\n"
      "  AnimatedZoom = True\n"
      "  AnimatedZoomSteps = 4\n"
      "  PrintMargins = (\n"
      "    10\n"
      "    20\n"
      "    30\n"
      "    40)\n"
      "end\n");
  TStringStream In(Text);
  TMemoryStream Binary;
  ObjectTextToBinary(&In, &Binary);
  // Reading starts at the current position, which the conversion has left at the end, so the
  // stream is wound back first.
  Binary.SetPosition(0);
  TDraw3D P(nullptr);
  Binary.ReadComponent(&P);
  // The old names end up in the nested objects: BorderStyle makes the border visible, and the zoom
  // entries set Allow, Animated and AnimatedSteps of Zoom().
  EXPECT_TRUE(P.Border()->Visible());
  EXPECT_FALSE(P.Zoom()->Allow());
  EXPECT_TRUE(P.Zoom()->Animated());
  EXPECT_EQ(P.Zoom()->AnimatedSteps(), 4);
  EXPECT_EQ(P.PrintMargins(), TRect(10, 20, 30, 40));

  TMemoryStream Out;
  Out.WriteComponent(&P);
  Out.SetPosition(0);
  TStringStream OutText;
  ObjectBinaryToText(&Out, &OutText);
  const QString Written = OutText.DataString();
  EXPECT_TRUE(Written.contains("PrintMargins = (")) << Written;
  EXPECT_TRUE(Written.contains("Border.Visible = True")) << Written;
  // Old names are accepted when reading but not written. The search for AnimatedZoom also finds
  // AnimatedZoomSteps, as it is the beginning of that name.
  for (const char* Legacy : {"BorderStyle", "AllowZoom", "AnimatedZoom"})
    EXPECT_FALSE(Written.contains(Legacy));
  // The default margins are not written.
  TDraw3D Fresh(nullptr);
  TMemoryStream FreshOut;
  FreshOut.WriteComponent(&Fresh);
  FreshOut.SetPosition(0);
  TStringStream FreshText;
  ObjectBinaryToText(&FreshOut, &FreshText);
  EXPECT_FALSE(FreshText.DataString().contains("PrintMargins")) << FreshText.DataString();
}

TEST(JovPanel, SetCanvasTakesOverTheSettings) {
  TDraw3D P(nullptr);
  TCanvas3D* Old = P.Canvas();
  // A null canvas is ignored and the panel keeps the one it has, so it is not left without
  // anything to draw on.
  P.SetCanvas(nullptr);
  EXPECT_EQ(P.Canvas(), Old);
  P.SetMonochrome(true);
  // The test does not delete the new canvas, since it is handed over to the panel. Old is not used
  // after the exchange.
  auto* New = new TJovCanvas3D;
  P.SetCanvas(New);
  EXPECT_EQ(P.Canvas(), New);
  EXPECT_TRUE(P.Monochrome());
  EXPECT_TRUE(P.AutoRepaint());
  // A full rendering shows that the new canvas is connected and usable, not just stored.
  std::unique_ptr<TBitmap> B(P.RenderToBitmap(clWhite, P.GetPanelRect()));
  EXPECT_EQ(P.ChartBounds(), TRect(0, 0, 400, 250));
}
