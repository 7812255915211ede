// The format pages of the surface, water fall, tower, vector, 3D point and triangle
// surface series in the series page, driven with real events.
#include "JovSurfaceEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "JovBrushDlg.h"
#include "JovConst.h"
#include "JovEdiPoin.h"
#include "JovPoin3.h"
#include "JovQenCo.h"
#include "JovTriSurface.h"
#include "SeriesFormatTest.h"

namespace {

// Each test puts a new series on the fixture's painted chart, opens it in the series page and
// works the Format tab's controls with clicks, keys and typed text, then reads the series back.
// Open answers null when the embedded page has another class, so the ASSERT_NE after it stops the
// test before the pointer is used. Steps build on each other: a refused text is checked against
// the value that the step before it left. CheckLook examines whichever tab is current, so a test
// that has visited another tab goes back to Format before its last check.
class SurfaceEditTest : public SeriesFormatFixture {};

// Compared as a whole with the captions of the visible tabs, so a missing, extra or reordered tab
// fails.
const QStringList WithGrid3D = {"Format", "Grid 3D", "General", "Marks", "Data Source"};

// Clicks Button and expects the brush dialog on Brush, answered with OK.
void ExpectBrushDialog(QPushButton* Button, TChartBrush* Brush) {
  // Set up before the click because the dialog opens during it. A failed ASSERT inside the lambda
  // leaves only the lambda, not the test.
  ModalAnswer answer([Brush](QDialog* D) {
    auto* b = D->findChild<TBrushDialog*>();
    ASSERT_NE(b, nullptr);
    // Compares addresses: the dialog must edit the very brush object of the series, not an equal
    // one.
    EXPECT_EQ(b->TheBrush, Brush);
    ClickOn(b->Button2);
  });
  ClickOn(Button);
  EXPECT_EQ(answer.Count, 1);
}

TEST_F(SurfaceEditTest, SurfaceDrawingModeAndSettings) {
  auto* s = NewSeries<TSurfaceSeries>();
  // Set before Open, so the checked id 1 below shows that the page reads the series when it opens.
  s->SetWireFrame(true);
  auto* e = Open<TSurfaceSeriesEditor>(s);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(TabCaptions(), WithGrid3D);
  EXPECT_NE(e->Grid3DEditor(), nullptr);
  EXPECT_EQ(e->RadioGroup1Buttons->checkedId(), 1);
  // "Solid" clears both frame flags.
  ClickOn(e->RadioGroup1Buttons->button(0));
  EXPECT_FALSE(s->WireFrame());
  EXPECT_FALSE(s->DotFrame());
  // Ids 0, 1 and 2 stand for solid, wire frame and dot frame. Both flags are read after each click
  // because choosing one mode must also clear the other.
  ClickOn(e->RadioGroup1Buttons->button(2));
  EXPECT_TRUE(s->DotFrame());
  EXPECT_FALSE(s->WireFrame());
  ClickOn(e->RadioGroup1Buttons->button(1));
  EXPECT_TRUE(s->WireFrame());
  EXPECT_FALSE(s->DotFrame());
  ClickOn(e->CBSmooth);
  EXPECT_TRUE(s->SmoothPalette());
  TypeInto(e->Edit1, QStringLiteral("35"));
  EXPECT_EQ(s->Transparency(), 35);
  e->UDTransp->setFocus();
  // One key press moves the value by 5, from the typed 35 to 40.
  QTest::keyClick(e->UDTransp, Qt::Key_Up);
  EXPECT_EQ(s->Transparency(), 40);
  // 101 is one past the upper limit, so a single message is expected and the 40 from the key press
  // stays.
  ExpectRefused(e->Edit1, {"101"}, {"Value must be between 0 and 100."});
  EXPECT_EQ(s->Transparency(), 40);
  EXPECT_EQ(e->Button2->Pen(), s->Pen());
  EXPECT_EQ(e->BSideLines->Pen(), s->SideLines());
  std::unique_ptr<ModalAnswer> pen(PenAnswer(TColor(0x0000FF)));
  ClickOn(e->BSideLines);
  EXPECT_EQ(s->SideLines()->Color(), TColor(0x0000FF));
  // Ended here so that this answer, which expects a pen dialog, is gone before ExpectBrushDialog
  // sets up its own.
  pen.reset();
  ExpectBrushDialog(e->Button3, s->Brush());
  ExpectBrushDialog(e->Button1, s->SideBrush());
  CheckLook(QStringLiteral("surface"));
}

TEST_F(SurfaceEditTest, WaterFallAddsItsLinesPen) {
  auto* s = NewSeries<TWaterFallSeries>();
  auto* e = Open<TWaterFallEditor>(s);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(TabCaptions(), WithGrid3D);
  EXPECT_EQ(e->BLines->Pen(), s->WaterLines());
  std::unique_ptr<ModalAnswer> pen(PenAnswer(TColor(0x00FF00)));
  ClickOn(e->BLines);
  EXPECT_EQ(s->WaterLines()->Color(), TColor(0x00FF00));
  CheckLook(QStringLiteral("waterfall"));
}

TEST_F(SurfaceEditTest, TowerStyleOriginAndPercents) {
  auto* s = NewSeries<TTowerSeries>();
  s->SetOrigin(2.5);
  auto* e = Open<TTowerSeriesEditor>(s);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(TabCaptions(), WithGrid3D);
  EXPECT_EQ(e->CBStyle->count(), 7);
  ChooseItem(e->CBStyle, int(tsCone));
  EXPECT_EQ(s->TowerStyle(), tsCone);
  EXPECT_TRUE(e->CBDark3D->isChecked());
  ClickOn(e->CBDark3D);
  EXPECT_FALSE(s->Dark3D());
  ClickOn(e->CBOrigin);
  EXPECT_TRUE(s->UseOrigin());
  EXPECT_EQ(e->EOrigin->text(), "2.5");
  // A non-numeric origin leaves the origin as it was.
  ExpectRefused(e->EOrigin, {"x1"}, {"'x1' is not a valid floating point value."});
  EXPECT_DOUBLE_EQ(s->Origin(), 2.5);
  TypeInto(e->EOrigin, QStringLiteral("-7.75"));
  EXPECT_DOUBLE_EQ(s->Origin(), -7.75);
  // Edit1 is the depth percentage on this page and Edit3 the transparency, while on the surface
  // page Edit1 is the transparency.
  TypeInto(e->Edit1, QStringLiteral("60"));
  EXPECT_EQ(s->PercentDepth(), 60);
  // Depth and width have separate controls: typing 60 for the depth leaves the width at 100, and
  // the Down key then takes the width to 95 without touching the 60.
  EXPECT_EQ(s->PercentWidth(), 100);
  e->UDWidth->setFocus();
  QTest::keyClick(e->UDWidth, Qt::Key_Down);
  EXPECT_EQ(s->PercentWidth(), 95);
  EXPECT_EQ(s->PercentDepth(), 60);
  TypeInto(e->Edit3, QStringLiteral("20"));
  EXPECT_EQ(s->Transparency(), 20);
  EXPECT_EQ(e->ButtonPen1->Pen(), s->Pen());
  ExpectBrushDialog(e->Button1, s->Brush());
  CheckLook(QStringLiteral("tower"));
}

TEST_F(SurfaceEditTest, VectorArrowsEditOneValueEach) {
  auto* s = NewSeries<TVector3DSeries>();
  auto* e = Open<TVectorSeriesEditor>(s);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(TabCaptions(), WithGrid3D);
  EXPECT_EQ(e->Edit1->text(), "4");
  // Edit2 is the height and Edit1 the width. Each is changed once while the other is checked to
  // keep its value: 4 by 9 first, then 12 by 9.
  TypeInto(e->Edit2, QStringLiteral("9"));
  EXPECT_EQ(s->ArrowHeight(), 9);
  EXPECT_EQ(s->ArrowWidth(), 4);
  TypeInto(e->Edit1, QStringLiteral("12"));
  EXPECT_EQ(s->ArrowWidth(), 12);
  EXPECT_EQ(s->ArrowHeight(), 9);
  ExpectRefused(e->Edit1, {"0"}, {"Value must be between 1 and 1000."});
  EXPECT_EQ(s->ArrowWidth(), 12);
  EXPECT_EQ(e->BStart->Pen(), s->StartArrow());
  EXPECT_EQ(e->BEnd->Pen(), s->EndArrow());
  // The checkbox stands for the pen colour clDefault. With any other starting colour the two
  // clicks below would prove nothing, so the test stops here.
  ASSERT_EQ(s->StartArrow()->Color(), clDefault);
  EXPECT_TRUE(e->CBStart->isChecked());
  // Unchecked, the start arrow has a black pen; checked, it follows the points again.
  ClickOn(e->CBStart);
  EXPECT_EQ(s->StartArrow()->Color(), clBlack);
  // The start arrow's checkbox must leave the end arrow's pen alone.
  EXPECT_EQ(s->EndArrow()->Color(), clDefault);
  ClickOn(e->CBStart);
  EXPECT_EQ(s->StartArrow()->Color(), clDefault);
  ClickOn(e->CBEnd);
  EXPECT_EQ(s->EndArrow()->Color(), clBlack);
  CheckLook(QStringLiteral("vector"));
}

TEST_F(SurfaceEditTest, Point3DHasThePointTabAndColourEach) {
  auto* s = NewSeries<TPoint3DSeries>();
  // A fraction on purpose: the edit shows whole numbers, and 2.6 appears as 3, so it is rounded
  // and not cut to 2.
  s->SetDepthSize(2.6);
  auto* e = Open<TPoint3DSeriesEditor>(s);
  ASSERT_NE(e, nullptr);
  // The extra parentheses keep the commas of the braced list from being taken as separators of the
  // macro's arguments.
  EXPECT_EQ(TabCaptions(), (QStringList{"Format", MsgGalleryPoint, "General", "Marks", "Data Source"}));
  EXPECT_EQ(e->SEPointDepth->text(), "3");
  TypeInto(e->SEPointDepth, QStringLiteral("5"));
  EXPECT_DOUBLE_EQ(s->DepthSize(), 5);
  ExpectRefused(e->SEPointDepth, {"-1"}, {"Value must be between 0 and 1000."});
  EXPECT_DOUBLE_EQ(s->DepthSize(), 5);
  EXPECT_EQ(e->Button1->Pen(), s->LinePen());
  // The starting state is read and not assumed, since the checks below need only that the click
  // flips it and that the colour button is enabled exactly when the flag is off.
  const bool each = s->ColorEachPoint();
  EXPECT_EQ(e->BColor->isEnabled(), !each);
  ClickOn(e->CBColorEach);
  EXPECT_EQ(s->ColorEachPoint(), !each);
  EXPECT_EQ(e->BColor->isEnabled(), each);
  // Brings both starting states to the same end. From true, the first click gives false and this
  // one true again; from false, the first click already gave true and this one is skipped.
  if (!s->ColorEachPoint()) ClickOn(e->CBColorEach);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_FALSE(e->BColor->isEnabled());
  auto* pointer = TabEditor<TSeriesPointerEditor>(MsgGalleryPoint);
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->EditedPointer(), s->Pointer());
  // TabEditor left the page on the point tab, and CheckLook would otherwise examine that one.
  Tab(Page->TheTabSheet);
  CheckLook(QStringLiteral("point3d"));
}

TEST_F(SurfaceEditTest, TriSurfacePensAndBrush) {
  auto* s = NewSeries<TTriSurfaceSeries>();
  auto* e = Open<TTriSurfaceSeriesEditor>(s);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(TabCaptions(), WithGrid3D);
  EXPECT_EQ(e->Button2->Pen(), s->Pen());
  EXPECT_EQ(e->Button1->Pen(), s->Border());
  // The Grid 3D tab edits the same series.
  auto* g = TabEditor<TGrid3DSeriesEditor>(MsgGalleryGrid3D);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(FormTag(g), s);
  // With a triangle surface in the page, the irregular checkbox is hidden and the X grid size
  // can't be edited.
  EXPECT_FALSE(g->CBIrreg->isVisible());
  EXPECT_FALSE(g->UDXGrid->isEnabled());
  QTabBar* bar = g->PageControl1->tabBar();
  // This is the tab bar inside the embedded editor, not the series page's own, so the click is
  // aimed at the middle of the palette tab's rectangle.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(g->PageControl1->indexOf(g->TabPalette)).center());
  EXPECT_TRUE(s->UsePalette());
  TypeInto(g->SEPalette, QStringLiteral("8"));
  EXPECT_EQ(s->PaletteSteps(), 8);
  // Looks at the Grid 3D tab while it is current, under a name of its own so that its picture
  // doesn't overwrite the one saved at the end.
  CheckLook(QStringLiteral("trisurface-grid3d"));
  // Button1 sits on the Format page, which has to be showing again before it can be clicked.
  Tab(Page->TheTabSheet);
  std::unique_ptr<ModalAnswer> pen(PenAnswer(TColor(0x808000)));
  ClickOn(e->Button1);
  EXPECT_EQ(s->Border()->Color(), TColor(0x808000));
  pen.reset();
  ExpectBrushDialog(e->Button3, s->Brush());
  CheckLook(QStringLiteral("trisurface"));
}

}  // namespace
