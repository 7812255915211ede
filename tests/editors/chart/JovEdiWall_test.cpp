// The walls page: the wall tabs, the controls loaded from the wall and writing it, the
// size that enables the 3D darkening and the gradient that ends transparency.
#include "JovEdiWall.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QTabBar>

#include "EditorTest.h"
#include "JovBrushDlg.h"
#include "JovEdiGrad.h"
#include <QListWidget>

namespace {

// Opens the walls page on the left wall and checks that its tabs, switches and dialogs edit the
// wall that is selected. A tab click changes the page's current wall and reloads the controls, so
// later clicks go to another wall. Two tests open modal dialogs and install their answer before
// the click that opens them, because that click returns only when the dialog has closed.
class WallPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    C = Painted.Chart;
    Page = TFormJovWall::CreateForWall(nullptr, C->LeftWall());
    ASSERT_TRUE(ShowAtLeast(Page, QSize(367, 234)));
    Painted.Paint();
  }
  void TearDown() override { Page->Free(); }
  // A click on the tab of the wall.
  void ClickTab(int Index) {
    // The click lands in the middle of the tab, so the page learns of the change the way it would
    // from a user.
    QTest::mouseClick(Page->TabSubWalls, Qt::LeftButton, {}, Page->TabSubWalls->tabRect(Index).center());
  }
  PaintedChart Painted;
  TChart* C = nullptr;
  TFormJovWall* Page = nullptr;
};

TEST_F(WallPageTest, TheTabsEditTheFourWalls) {
  EXPECT_EQ(Page->TabSubWalls->count(), 4);
  EXPECT_EQ(Page->TabSubWalls->currentIndex(), 0);
  // The tabs run left, right, bottom, back, from 0 to 3. Starting with the last one makes sure the
  // page does not simply stay on the wall it was opened with.
  ClickTab(3);
  EXPECT_EQ(Page->Wall(), C->BackWall());
  EXPECT_EQ(Page->CBTransp->isChecked(), C->BackWall()->Transparent());
  ClickTab(1);
  EXPECT_EQ(Page->Wall(), C->RightWall());
  // The right wall starts hidden, which makes the box differ from the wall shown before and the
  // click turn it on.
  EXPECT_FALSE(Page->CBVisible->isChecked());
  ClickOn(Page->CBVisible);
  EXPECT_TRUE(C->RightWall()->Visible());
  ClickTab(2);
  EXPECT_EQ(Page->Wall(), C->BottomWall());
  // The pen button has to be pointed at the new wall's pen on each change of tab, or it would go
  // on editing the previous one.
  EXPECT_EQ(Page->BWallPen->Pen(), C->BottomWall()->Pen());
  EXPECT_TRUE(Page->BGradient->isVisible());
}

TEST_F(WallPageTest, ASizeAboveZeroEnablesDark3D) {
  EXPECT_EQ(C->LeftWall()->Size(), 0);
  // Darkening applies to a wall with thickness; at size 0 the box is disabled, and typing 5
  // enables it.
  EXPECT_FALSE(Page->CBDark3D->isEnabled());
  TypeInto(Page->SEWallSize, QStringLiteral("5"));
  EXPECT_EQ(C->LeftWall()->Size(), 5);
  EXPECT_TRUE(Page->CBDark3D->isEnabled());
  EXPECT_TRUE(Painted.Repaints());
  ClickOn(Page->CBDark3D);
  EXPECT_FALSE(C->LeftWall()->Dark3D());
  TypeInto(Page->Edit1, QStringLiteral("40"));
  EXPECT_EQ(C->LeftWall()->Transparency(), 40);
  ClickOn(Page->CBView3dWalls);
  EXPECT_FALSE(C->View3DWalls());
}

TEST_F(WallPageTest, AVisibleGradientSwitchesTransparentOff) {
  ClickTab(3);
  // Both conditions must hold first, or the switch to opaque checked below would prove nothing.
  ASSERT_TRUE(C->BackWall()->Transparent());
  ASSERT_TRUE(Page->CBTransp->isChecked());
  ModalAnswer answer([](QDialog* D) {
    auto* e = D->findChild<TJovGradientEditor*>();
    ASSERT_NE(e, nullptr);
    ClickOn(e->CBVisible);
    // OK closes the dialog, which lets the click on the gradient button return and the page update
    // its transparent box.
    ClickOn(e->BOk);
  });
  ClickOn(Page->BGradient);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_TRUE(C->BackWall()->Gradient()->Visible());
  EXPECT_FALSE(C->BackWall()->Transparent());
  EXPECT_FALSE(Page->CBTransp->isChecked());
}

TEST_F(WallPageTest, ThePatternButtonEditsTheWallsBrush) {
  ModalAnswer answer([](QDialog* D) {
    auto* b = D->findChild<TBrushDialog*>();
    ASSERT_NE(b, nullptr);
    QListWidget* list = b->LStyle;
    // A list widget takes mouse events on its viewport, and the rectangle of the item is in
    // viewport coordinates too. Item 2 is the horizontal pattern.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    ClickOn(b->Button2);
  });
  ClickOn(Page->BWallBrush);
  EXPECT_EQ(answer.Count, 1);
  // The style is read from the wall itself, so the choice must have passed from the dialog to the
  // wall's brush.
  EXPECT_EQ(C->LeftWall()->Brush()->Style(), bsHorizontal);
  EXPECT_TRUE(Painted.Repaints());
}

TEST_F(WallPageTest, LayoutNothingClippedOrOverlapping) { CheckFormLayout(Page, QStringLiteral("walls-page")); }

}  // namespace
