// Tests of the framed shapes: shadow, fill, frame, round corners, gradient, bevel,
// rotation and transparency at known pixels of a panel's off-screen buffer; copying
// against the published properties; repaints through the panel; the legacy shadow
// properties of old streams.
#include "JoShapes.h"

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <climits>
#include <functional>

#include "Classes.h"
#include "JovProcs.h"
#include "TestUtil.h"

namespace ShapesTest {

// DrawContents is empty, so what stands in the buffer comes from the test's own calls and not from
// a repaint of the panel.
class TTestPanel : public TCustomJovPanel {
 public:
  TTestPanel() : TCustomJovPanel(nullptr) { SetAutoRepaint(true); }
  void DrawContents(const TRect&) override {}
};

// A panel whose canvas draws 2D into a white off-screen buffer, and a shape on it.
struct Scene {
  // The panel comes first because the shape is built with its address and must be destroyed before
  // it.
  TTestPanel Panel;
  TJovShape Shape{&Panel};
  TJovCanvas3D* C;
  TRect R;
  explicit Scene(int W = 100, int H = 100) {
    C = static_cast<TJovCanvas3D*>(Panel.Canvas());
    R = C->SetupWindow(nullptr, nullptr, clWhite, false, TRect(0, 0, W, H));
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(clWhite);
    // The white ground is filled without an outline; a pen line round the buffer would count as
    // ink in FindInk.
    C->Pen()->SetStyle(psClear);
    C->FillRectangle(R);
    // A shape is white by default and could not be told from the ground, hence red.
    Shape.SetColor(clRed);
  }
  int Px(int X, int Y) { return ColorToRGB(C->GetPixelColor(X, Y)).Value; }
};

// Starts inverted, with the minimum above the maximum, so the first hit sets all four bounds. With
// no hit it stays that way and Count is 0.
struct TInk {
  int MinX = INT_MAX, MinY = INT_MAX, MaxX = -1, MaxY = -1, Count = 0;
};

// Scans the whole buffer and returns inclusive bounds. The loops start at 0 and use width and
// height as limits, which fits because the scene's rectangle begins at the origin.
TInk FindInk(Scene& S, const std::function<bool(int)>& Is) {
  TInk ink;
  for (int y = 0; y < S.R.Height(); ++y)
    for (int x = 0; x < S.R.Width(); ++x)
      if (Is(S.Px(x, y))) {
        ink.MinX = std::min(ink.MinX, x);
        ink.MaxX = std::max(ink.MaxX, x);
        ink.MinY = std::min(ink.MinY, y);
        ink.MaxY = std::max(ink.MaxY, y);
        ++ink.Count;
      }
  return ink;
}

// Red sits in the lowest byte of a colour value and blue in the third.
constexpr int White = 0xFFFFFF, Black = 0, Red = 0x0000FF;

TEST(JoShapes, DefaultBoxDrawsFillFrameAndShadowFourPixelsOff) {
  Scene S;
  S.Shape.DrawRectRotated(TRect(10, 10, 50, 40));
  EXPECT_EQ(S.Px(30, 25), Red);
  EXPECT_EQ(S.Px(10, 25), Black);
  // The right edge of the rectangle is exclusive: with Right = 50 the frame's last column is 49.
  EXPECT_EQ(S.Px(49, 25), Black);
  // Shadow of size 3 widened by the visible 1-pixel frame: 4 right and 4 down.
  EXPECT_EQ(S.Px(51, 13), White);
  // The shadow starts at row 10 + 4 = 14, so row 13 beside the box is still white.
  EXPECT_EQ(S.Px(51, 14), Black);
  EXPECT_EQ(S.Px(13, 42), White);
  EXPECT_EQ(S.Px(14, 42), Black);
  // The shadow ends near 50 + 4 = 54, so column 56 lies beyond it.
  EXPECT_EQ(S.Px(56, 30), White);
}

TEST(JoShapes, ShadowIsNotWidenedWithoutFrameAndNegativeSizesFallUpperLeft) {
  {
    Scene S;
    // Without a frame the offset is the plain size 3, and the shadow starts one row earlier, at
    // 13.
    S.Shape.Pen()->SetVisible(false);
    S.Shape.DrawRectRotated(TRect(10, 10, 50, 40));
    EXPECT_EQ(S.Px(51, 12), White);
    EXPECT_EQ(S.Px(51, 13), Black);
  }
  {
    Scene S;
    // The frame is visible here, but a negative size is not widened by it: the shadow starts at 10
    // - 3 = 7, not at 6.
    S.Shape.Shadow()->SetBothSizes(-3);
    S.Shape.DrawRectRotated(TRect(10, 10, 50, 40));
    EXPECT_EQ(S.Px(6, 20), White);
    EXPECT_EQ(S.Px(7, 20), Black);
    EXPECT_EQ(S.Px(20, 7), Black);
    EXPECT_EQ(S.Px(51, 30), White);  // nothing falls right or below
    EXPECT_EQ(S.Px(30, 41), White);
  }
  {
    Scene S;
    S.Shape.Brush()->SetStyle(bsClear);  // a clear box casts no shadow
    S.Shape.DrawRectRotated(TRect(10, 10, 50, 40));
    EXPECT_EQ(S.Px(51, 30), White);
  }
}

TEST(JoShapes, TransparentShapeDrawsNothing) {
  Scene S;
  // The bevel is switched on to show that transparency suppresses it along with fill, frame and
  // shadow.
  S.Shape.SetBevel(bvRaised);
  S.Shape.SetTransparent(true);
  S.Shape.DrawRectRotated(TRect(10, 10, 50, 40));
  EXPECT_EQ(FindInk(S, [](int c) { return c != White; }).Count, 0);
}

TEST(JoShapes, RoundRectangleLeavesCornersOpen) {
  Scene S;
  S.Shape.Shadow()->SetBothSizes(0);
  S.Shape.SetShapeStyle(fosRoundRectangle);
  S.Shape.DrawRectRotated(TRect(10, 10, 50, 40));
  EXPECT_EQ(S.Px(10, 10), White);
  EXPECT_EQ(S.Px(11, 11), White);
  EXPECT_EQ(S.Px(10, 25), Black);
  EXPECT_EQ(S.Px(30, 10), Black);
  EXPECT_EQ(S.Px(30, 25), Red);

  // The counter-check: the same corner pixel is black on a square box, so the open corner above
  // comes from the shape style.
  Scene Square;
  Square.Shape.Shadow()->SetBothSizes(0);
  Square.Shape.DrawRectRotated(TRect(10, 10, 50, 40));
  EXPECT_EQ(Square.Px(10, 10), Black);
}

TEST(JoShapes, VisibleGradientReplacesTheColour) {
  Scene S;
  S.Shape.Shadow()->SetBothSizes(0);
  // A new shape has no gradient; asking for it creates one. It is created invisible, so setting
  // its colours alone does not change the drawing.
  TJovGradient* g = S.Shape.Gradient();
  g->SetStartColor(clYellow);
  g->SetEndColor(clBlue);
  g->SetDirection(gdTopBottom);
  S.Shape.DrawRectRotated(TRect(10, 10, 50, 70));
  // Not visible yet: the colour fills.
  EXPECT_EQ(S.Px(30, 40), Red);
  g->SetVisible(true);
  S.Shape.DrawRectRotated(TRect(10, 10, 50, 70));
  // The start colour lies at the bottom edge, the end colour at the top.
  const int top = S.Px(30, 12), bottom = S.Px(30, 67);
  // Rows 12 and 67 lie a little inside the edges and are already slightly mixed, so the test uses
  // bounds instead of exact colours: mainly blue at the top, red plus green near 510 at the
  // bottom.
  EXPECT_GT(GetBValue(top), 200) << std::hex << top;
  EXPECT_LT(GetRValue(top), 60);
  EXPECT_GT(GetRValue(bottom) + GetGValue(bottom), 400) << std::hex << bottom;
  EXPECT_EQ(S.Px(10, 40), Black);  // the frame is drawn over the gradient
  // Setting null drops the gradient, so g is not used from here on.
  S.Shape.SetGradient(nullptr);
  EXPECT_FALSE(S.Shape.HasGradient());
}

TEST(JoShapes, BevelRings) {
  // Both are system colours and have to be resolved to plain values before they can be compared
  // with pixels.
  const int Light = ColorToRGB(clBtnHighlight).Value, Dark = ColorToRGB(clBtnShadow).Value;
  struct Case {
    TBevelCut Bevel;
    int Left, Right;
  };
  for (const Case& c : {Case{bvRaised, Light, Dark}, Case{bvLowered, Dark, Light}}) {
    Scene S;
    S.Shape.Shadow()->SetBothSizes(0);
    S.Shape.SetBevel(c.Bevel);
    // A width of 2 covers columns 10 and 11 on the left and 48 and 49 on the right, where the
    // black frame would otherwise show; 12 and 47 are fill again. The top edge shares the colour
    // of the left side, the bottom edge that of the right, and lowering swaps the two.
    S.Shape.SetBevelWidth(2);
    S.Shape.DrawRectRotated(TRect(10, 10, 50, 40));
    EXPECT_EQ(S.Px(10, 25), c.Left) << int(c.Bevel);
    EXPECT_EQ(S.Px(11, 25), c.Left);
    EXPECT_EQ(S.Px(30, 11), c.Left);
    EXPECT_EQ(S.Px(12, 25), Red);
    EXPECT_EQ(S.Px(49, 25), c.Right);
    EXPECT_EQ(S.Px(48, 25), c.Right);
    EXPECT_EQ(S.Px(30, 38), c.Right);
    EXPECT_EQ(S.Px(47, 25), Red);
  }
  // A rotated box has no bevel.
  Scene S;
  S.Shape.Shadow()->SetBothSizes(0);
  S.Shape.SetBevel(bvRaised);
  // Half a turn puts the box back on the same area, so column 11 is still the place where an
  // upright raised box is light.
  S.Shape.DrawRectRotated(TRect(10, 10, 50, 40), 180);
  EXPECT_NE(S.Px(11, 25), Light);
}

TEST(JoShapes, RotatedCornersAndBox) {
  TPoint P[4];
  // The centre is (50, 40) and a corner's offset (dx, dy) becomes (dy, -dx), a counter-clockwise
  // turn on the screen. The top left corner has offset (-30, -10), which turns into (-10, 30) and
  // gives (40, 70). The corners keep their order: top left, top right, bottom right, bottom left.
  RotatedRectCorners(TRect(20, 30, 80, 50), P, 90);
  const TPoint Expected[4] = {{40, 70}, {40, 10}, {60, 10}, {60, 70}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(P[i].X, Expected[i].X) << i;
    EXPECT_EQ(P[i].Y, Expected[i].Y) << i;
  }
  RotatedRectCorners(TRect(20, 30, 80, 50), P, 0);
  // The corners use the right and bottom edges themselves, 80 and 50, not the last pixel inside
  // them.
  EXPECT_EQ(P[2].X, 80);
  EXPECT_EQ(P[2].Y, 50);

  // At 90 degrees width and height are exchanged around the same centre.
  Scene S;
  S.Shape.Shadow()->SetBothSizes(0);
  S.Shape.DrawRectRotated(TRect(20, 30, 80, 50), 90);
  const TInk ink = FindInk(S, [](int c) { return c != White; });
  EXPECT_EQ(ink.MinX, 40);
  // A rotated box is drawn through its corner points, so column 60 and row 70 belong to it,
  // whereas an upright box ends one pixel before its right and bottom edges.
  EXPECT_EQ(ink.MaxX, 60);
  EXPECT_EQ(ink.MinY, 10);
  EXPECT_EQ(ink.MaxY, 70);
  EXPECT_EQ(S.Px(50, 40), Red);
  // This point is inside the upright rectangle but outside the turned one.
  EXPECT_EQ(S.Px(30, 40), White);
}

TEST(JoShapes, TransparencyMixesTheWholeBoxEvenWithATransparentShadow) {
  Scene S;
  S.Shape.SetColor(clBlack);
  // Without a frame the box is pure fill, and the shadow strip keeps its plain offset of 3.
  S.Shape.Pen()->SetVisible(false);
  S.Shape.Shadow()->SetTransparency(100);  // a shadow that does not show
  S.Shape.SetTransparency(50);
  S.Shape.DrawRectRotated(TRect(10, 10, 50, 40));
  // Black over white at 50: each channel 0 + 50 * (255 - 0) div 100.
  EXPECT_EQ(S.Px(30, 25), RGB(127, 127, 127).Value);
  EXPECT_EQ(S.Px(51, 38), White);  // the shadow strip stays invisible
}

// Published properties of A and B compared, sub-objects one level down.
void ExpectSameProperties(QObject* A, QObject* B, const QString& Path, int Depth = 0) {
  const QMetaObject* mo = A->metaObject();
  // Starting behind the properties of TPersistent skips the inherited ones, such as the object
  // name.
  for (int i = TPersistent::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
    const QMetaProperty p = mo->property(i);
    const QString path = Path + QLatin1Char('.') + QLatin1String(p.name());
    const QVariant va = p.read(A), vb = p.read(B);
    if (p.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
      QObject *oa = va.value<QObject*>(), *ob = vb.value<QObject*>();
      // A failed ASSERT leaves only this call of the function; the calling test goes on.
      ASSERT_TRUE(oa && ob) << path;
      // Assign must copy into the target's own sub-objects. A shared one would link the two shapes
      // and tie its lifetime to both.
      EXPECT_NE(oa, ob) << path;
      if (Depth < 2) ExpectSameProperties(oa, ob, path, Depth + 1);
    } else {
      EXPECT_EQ(va, vb) << path;
    }
  }
}

TEST(JoShapes, AssignCopiesEveryPublishedPropertyAndTheBrushPenPart) {
  TJovShape A, B;
  // The settings differ from the defaults on purpose: a property left at its default would compare
  // equal even if Assign forgot it.
  A.SetBevel(bvLowered);
  A.SetBevelWidth(5);
  A.SetColor(clTeal);
  A.Font()->SetColor(clRed);
  A.Font()->SetSize(14);
  A.Gradient()->SetVisible(true);
  A.Gradient()->SetStartColor(clNavy);
  A.Shadow()->SetColor(clGray);
  A.Shadow()->SetHorizSize(7);
  A.Shadow()->SetTransparency(30);
  A.SetShapeStyle(fosRoundRectangle);
  A.SetTransparent(true);
  A.SetTransparency(40);
  A.Brush()->SetStyle(bsCross);
  A.Pen()->SetWidth(3);
  A.SetVisible(false);
  B.Assign(&A);
  ExpectSameProperties(&A, &B, QStringLiteral("Shape"));
  // Asked by name as well, because the walk above sees published properties only.
  EXPECT_EQ(B.Transparency(), 40);
  EXPECT_EQ(B.Brush()->Style(), bsCross);
  EXPECT_EQ(B.Pen()->Width(), 3);
  EXPECT_FALSE(B.Visible());

  // A source without a gradient frees the copy's one.
  TJovShape C;
  // C was never asked for its gradient, so it has none to copy. B becoming visible again shows
  // that default values are copied too and not skipped.
  B.Assign(&C);
  EXPECT_FALSE(B.HasGradient());
  EXPECT_TRUE(B.Visible());
}

TEST(JoShapes, DefaultsAndStoredTests) {
  TJovShape S;
  EXPECT_EQ(S.Bevel(), bvNone);
  EXPECT_EQ(S.BevelWidth(), 2);
  EXPECT_EQ(S.Color(), clWhite);
  EXPECT_EQ(S.Shadow()->Color(), clBlack);
  EXPECT_EQ(S.Shadow()->HorizSize(), 3);
  EXPECT_EQ(S.Shadow()->VertSize(), 3);
  EXPECT_FALSE(S.HasGradient());
  EXPECT_TRUE(S.Visible());
  for (const char* Name : {"Bevel", "BevelWidth", "Color", "ShapeStyle", "Transparent", "Gradient"})
    EXPECT_FALSE(IsPropertyStored(&S, Name)) << Name;
  EXPECT_FALSE(S.Shadow()->IsColorStored());
  EXPECT_FALSE(S.Shadow()->IsHorizSizeStored());
  S.SetBevel(bvRaised);
  EXPECT_TRUE(IsPropertyStored(&S, "Bevel"));
  // The declared default must equal the value a new shape starts with, as above. If they differed,
  // a width equal to the declared default would be left out of the stream and come back as the
  // other value.
  EXPECT_EQ(PropertyDefault(&TJovShape::staticMetaObject, "BevelWidth").toInt(), 2);
}

TEST(JoShapes, ChangesRepaintThePanelOnlyWhenTheValueDiffers) {
  Scene S;
  // Showing the buffer marks it as up to date, so dirt found later comes from the step just run.
  auto Clean = [&] { S.C->ShowBuffer(nullptr, nullptr, S.R); };
  struct Step {
    const char* What;
    std::function<void()> Change;
    bool Dirty;
  };
  // The steps share one shape and their order matters: "same bevel" is a repeat only because
  // "bevel" ran before it. Changes of pen, brush, font, shadow and gradient go to the sub-object,
  // which has to pass them on. Later steps expect a repaint although the shape is by then
  // transparent and hidden.
  const Step Steps[] = {
      {"bevel", [&] { S.Shape.SetBevel(bvRaised); }, true},
      {"same bevel", [&] { S.Shape.SetBevel(bvRaised); }, false},
      {"colour", [&] { S.Shape.SetColor(clBlue); }, true},
      {"same colour", [&] { S.Shape.SetColor(clBlue); }, false},
      {"transparent", [&] { S.Shape.SetTransparent(true); }, true},
      {"visible", [&] { S.Shape.SetVisible(false); }, true},
      {"same visible", [&] { S.Shape.SetVisible(false); }, false},
      {"pen", [&] { S.Shape.Pen()->SetWidth(4); }, true},
      {"brush", [&] { S.Shape.Brush()->SetStyle(bsCross); }, true},
      {"font", [&] { S.Shape.Font()->SetColor(clGreen); }, true},
      {"shadow", [&] { S.Shape.Shadow()->SetHorizSize(9); }, true},
      {"gradient", [&] { S.Shape.Gradient()->SetVisible(true); }, true},
      {"transparency", [&] { S.Shape.SetTransparency(20); }, true},
      {"round", [&] { S.Shape.SetShapeStyle(fosRoundRectangle); }, true},
  };
  for (const Step& s : Steps) {
    Clean();
    // Stops at once if the buffer could not be cleaned, since the next check would then prove
    // nothing.
    ASSERT_FALSE(S.C->BufferDirty());
    s.Change();
    EXPECT_EQ(S.C->BufferDirty(), s.Dirty) << s.What;
  }
}

// Gives the reader a component through which a dotted name such as Shape.ShadowColor can reach a
// shape. The property has no setter: the shape is a member and is filled in place. As the class
// has Q_OBJECT inside a source file, the moc output must be included at the end.
class TShapeHolder : public TComponent {
  Q_OBJECT
  Q_PROPERTY(TJovShape* Shape READ Shape)
 public:
  explicit TShapeHolder(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
  TJovShape* Shape() { return &FShape; }

 private:
  TJovShape FShape;
};

// Turns the text into a binary stream and reads it into the existing Root. Both streams are
// rewound between writing and reading, as a write leaves the position at the end.
void ReadText(const QByteArray& Text, TComponent* Root) {
  TMemoryStream in, bin;
  in.WriteBuffer(Text.constData(), Text.size());
  in.SetPosition(0);
  ObjectTextToBinary(&in, &bin);
  bin.SetPosition(0);
  TReader r(&bin);
  r.ReadRootComponent(Root);
}

TEST(JoShapes, LegacyShadowPropertiesAreRead) {
  TShapeHolder H;
  // The old stream had a single size, which goes to both the horizontal and the vertical one.
  ReadText("object Holder: TShapeHolder\n  Shape.ShadowColor = clRed\n  Shape.ShadowSize = 6\nend\n", &H);
  EXPECT_EQ(H.Shape()->Shadow()->Color(), clRed);
  EXPECT_EQ(H.Shape()->Shadow()->HorizSize(), 6);
  EXPECT_EQ(H.Shape()->Shadow()->VertSize(), 6);

  TShapeHolder I;
  // The colour may also be written as a number: 8421504 is 0x808080, equal to clGray.
  ReadText("object Holder: TShapeHolder\n  Shape.ShadowColor = 8421504\nend\n", &I);
  EXPECT_EQ(I.Shape()->Shadow()->Color(), clGray);
}

}  // namespace ShapesTest

#include "JoShapes_test.moc"
