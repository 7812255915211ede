// The 3D page: the rotation bar's mapping on the GDI canvas, the chart following each
// track bar, the enabling rules of the 3D switch, the orthogonal view and a pie.
#include "JovEdi3D.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QSlider>

#include "EditorTest.h"
#include "Series.h"

namespace {

// Moves the controls of the 3D page with keys and clicks and reads the result from the chart's
// view options. SetUp turns the orthogonal view off and sets rotation 345 before the page is
// created, so the bars open at known places. Painting before a change lets Repaints answer for
// that change alone. The rotation bar has a scale of its own, which a separate test checks without
// a page, and the last test makes its own chart because the design state must be set before the
// page exists.
class ThreeDPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    C = Painted.Chart;
    Bars = new TBarSeries(nullptr);
    Bars->SetParentChart(C);
    Bars->FillSampleValues(5);
    C->View3DOptions()->SetOrthogonal(false);
    C->View3DOptions()->SetRotation(345);
    Page = TFormJov3D::CreateForChart(nullptr, C);
    ASSERT_TRUE(ShowAtLeast(Page, QSize(367, 214)));
    Painted.Paint();
  }
  void TearDown() override {
    // The page goes first, while the series and the chart it works on still exist; Painted is
    // destroyed later, with the fixture.
    Page->Free();
    delete Bars;
  }
  // Moves a track bar with the keyboard, as a user does.
  static void MoveTo(QSlider* Bar, int Value) {
    // Value must lie within the range of the bar: a slider at its end ignores the key, and the
    // loop would not finish.
    Bar->setFocus();
    while (Bar->value() < Value) QTest::keyClick(Bar, Qt::Key_Right);
    while (Bar->value() > Value) QTest::keyClick(Bar, Qt::Key_Left);
  }
  PaintedChart Painted;
  TChart* C = nullptr;
  TBarSeries* Bars = nullptr;
  TFormJov3D* Page = nullptr;
};

TEST(ThreeDPageMapping, TheGdiRotationBarRunsFrom180To360) {
  struct Case {
    int Rotation, Position;
  };
  // From 270 up the position is the rotation less 90, so 345 gives 255; below 270 it is the
  // rotation plus 270, so 30 gives 300. 269 gives 539, which lies beyond the bar's end at 360.
  for (const Case& c : {Case{345, 255}, Case{360, 270}, Case{30, 300}, Case{90, 360}, Case{270, 180}, Case{269, 539}})
    EXPECT_EQ(TFormJov3D::RotationToPosition(c.Rotation, false), c.Position) << c.Rotation;
  // The way back adds 90 and takes off 360 only when the sum is above it: 300 gives 390 and so 30,
  // while 270 gives 360, which stays 360 and does not become 0.
  for (const Case& c : {Case{360, 270}, Case{30, 300}, Case{345, 255}, Case{270, 180}, Case{90, 360}})
    EXPECT_EQ(TFormJov3D::PositionToRotation(c.Position, false), c.Rotation) << c.Position;
  // With true as the second argument position and rotation are the same number.
  EXPECT_EQ(TFormJov3D::RotationToPosition(123, true), 123);
  EXPECT_EQ(TFormJov3D::PositionToRotation(123, true), 123);
}

TEST_F(ThreeDPageTest, TheChartFollowsTheTrackBars) {
  EXPECT_EQ(Page->SBRotation->minimum(), 180);
  EXPECT_EQ(Page->SBRotation->maximum(), 360);
  EXPECT_EQ(Page->SBElevation->minimum(), 270);
  // Rotation 345 from SetUp, less 90.
  EXPECT_EQ(Page->SBRotation->value(), 255);
  MoveTo(Page->SBRotation, 270);
  EXPECT_EQ(C->View3DOptions()->Rotation(), 360);
  EXPECT_EQ(Page->LRotationValue->text(), "360");
  EXPECT_TRUE(Painted.Repaints());
  Painted.Paint();
  // On the way from 270 to 300 the chart's rotation passes 360 and starts again from 1, so this
  // move crosses the seam of the mapping.
  MoveTo(Page->SBRotation, 300);
  EXPECT_EQ(C->View3DOptions()->Rotation(), 30);
  EXPECT_TRUE(Painted.Repaints());
  Painted.Paint();
  MoveTo(Page->SBElevation, 330);
  EXPECT_EQ(C->View3DOptions()->Elevation(), 330);
  EXPECT_TRUE(Painted.Repaints());
  MoveTo(Page->SBZoom, 120);
  EXPECT_EQ(C->View3DOptions()->Zoom(), 120);
  EXPECT_EQ(Page->LZoomValue->text(), "120%");
  MoveTo(Page->SBPerspec, 40);
  EXPECT_EQ(C->View3DOptions()->Perspective(), 40);
  Page->SBHOffset->setFocus();
  QTest::keyClick(Page->SBHOffset, Qt::Key_PageUp);
  // Compared with the bar and not with a fixed number, since the key moves it by its page step;
  // the next check makes sure that it moved at all.
  EXPECT_EQ(C->View3DOptions()->HorizOffset(), Page->SBHOffset->value());
  EXPECT_NE(Page->SBHOffset->value(), 0);
  Page->SBVOffset->setFocus();
  QTest::keyClick(Page->SBVOffset, Qt::Key_PageDown);
  EXPECT_EQ(C->View3DOptions()->VertOffset(), Page->SBVOffset->value());
  EXPECT_EQ(Page->LVOffsetValue->text(), QString::number(Page->SBVOffset->value()));
}

TEST_F(ThreeDPageTest, TheEditsWriteDepthAngleClippingAndTextSize) {
  TypeInto(Page->SE3d, QStringLiteral("40"));
  EXPECT_EQ(C->Chart3DPercent(), 40);
  MessageAnswer messages;
  // 0 is refused with one message, and the chart keeps the 40 typed before.
  TypeInto(Page->SE3d, QStringLiteral("0"));
  EXPECT_EQ(C->Chart3DPercent(), 40);
  EXPECT_EQ(messages.Texts.size(), 1);
  ClickOn(Page->CBClipPoints);
  EXPECT_FALSE(C->ClipPoints());
  ClickOn(Page->CBZoomText);
  EXPECT_EQ(C->View3DOptions()->ZoomText(), Page->CBZoomText->isChecked());
  ASSERT_TRUE(Page->ETextSize->isVisible());
  Painted.Paint();
  TypeInto(Page->ETextSize, QStringLiteral("150"));
  EXPECT_DOUBLE_EQ(C->Canvas()->FontZoom(), 150);
  EXPECT_TRUE(Painted.Repaints());
  // The angle can be typed only after this click, because its edit is enabled by the orthogonal
  // view.
  ClickOn(Page->CBOrthogonal);
  EXPECT_TRUE(C->View3DOptions()->Orthogonal());
  EXPECT_TRUE(Page->EOrthoAngle->isEnabled());
  TypeInto(Page->EOrthoAngle, QStringLiteral("60"));
  EXPECT_EQ(C->View3DOptions()->OrthoAngle(), 60);
}

TEST_F(ThreeDPageTest, Switching3DOffDisablesTheViewControls) {
  ClickOn(Page->CBView3d);
  EXPECT_FALSE(C->View3D());
  for (QWidget* w : std::initializer_list<QWidget*>{Page->UD3D, Page->CBOrthogonal, Page->SBZoom, Page->SBRotation,
                                                     Page->SBElevation, Page->SBHOffset, Page->SBVOffset,
                                                     Page->SBPerspec, Page->CBZoomText, Page->UDOrthoAngle})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // The 3D switch itself has to stay enabled, or the user could not turn the view on again.
  EXPECT_TRUE(Page->CBView3d->isEnabled());
  EXPECT_TRUE(Page->CBClipPoints->isEnabled());
  ClickOn(Page->CBView3d);
  EXPECT_TRUE(C->View3D());
  EXPECT_TRUE(Page->SBRotation->isEnabled());
  EXPECT_TRUE(Page->CBOrthogonal->isEnabled());
}

TEST_F(ThreeDPageTest, TheOrthogonalViewLocksRotationElevationAndPerspective) {
  ClickOn(Page->CBOrthogonal);
  EXPECT_FALSE(Page->SBRotation->isEnabled());
  EXPECT_FALSE(Page->SBElevation->isEnabled());
  EXPECT_FALSE(Page->SBPerspec->isEnabled());
  // Zoom still works in the orthogonal view; only the two angles and the perspective are locked.
  EXPECT_TRUE(Page->SBZoom->isEnabled());
  ClickOn(Page->CBOrthogonal);
  EXPECT_TRUE(Page->SBRotation->isEnabled());
  EXPECT_FALSE(Page->UDOrthoAngle->isEnabled());
}

TEST_F(ThreeDPageTest, APieOnTheGdiCanvasMayNotRotate) {
  // The chart still holds bars: the flag alone must lock the controls. It is a plain field, so the
  // page learns of it through RefreshRotationControls.
  Page->AllowRotation = false;
  Page->RefreshRotationControls();
  EXPECT_FALSE(Page->CBOrthogonal->isEnabled());
  EXPECT_FALSE(Page->SBRotation->isEnabled());
  // Showing the page again sets up its controls anew, and the lock must survive that.
  Page->hide();
  Page->show();
  EXPECT_FALSE(Page->CBOrthogonal->isEnabled());
  EXPECT_FALSE(Page->SBRotation->isEnabled());
  Page->AllowRotation = true;
  Page->RefreshRotationControls();
  EXPECT_TRUE(Page->CBOrthogonal->isEnabled());
  EXPECT_TRUE(Page->SBRotation->isEnabled());
}

TEST_F(ThreeDPageTest, LayoutNothingClippedOrOverlapping) { CheckFormLayout(Page, QStringLiteral("3d-page")); }

}  // namespace

namespace {

TEST(ThreeDPageDesign, TheTextSizeIsHiddenWhileTheChartIsDesigned) {
  PaintedChart painted;
  painted.Chart->SetDesigning(true, false);
  TFormJov3D* page = TFormJov3D::CreateForChart(nullptr, painted.Chart);
  // Declared after painted and therefore destroyed before it, so the page is gone while its chart
  // still exists.
  TFormFreer freer{page};
  page->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
  EXPECT_FALSE(page->ETextSize->isVisible());
  EXPECT_FALSE(page->UDTextSize->isVisible());
  EXPECT_TRUE(page->SBZoom->isVisible());
}

}  // namespace
