// The navigators: even button sizes with the remainder spread, no gaps for hidden
// buttons, hints, the keyboard, auto-repeat of a held button, and the grid navigator
// moving through and editing a chart grid's rows.
#include "JovNavigator.h"

#include <QElapsedTimer>

#include "EditorTest.h"
#include "JovConst.h"
#include "Series.h"

namespace {

// Two tests lay out a navigator on a bare host widget and read the buttons' geometry back. The
// fixture tests join a grid navigator to a chart grid over a line series of five points and drive
// it with simulated mouse and key events. An action runs from a button to the grid and on to the
// series; the tests then read the row, the point count and the buttons' enabled states. Each
// fixture test gives the grid its chart or its series only after SetUp has connected the
// navigator.
QList<int> VisibleWidths(TCustomJovNavigator* N) {
  QList<int> w;
  // Visibility is asked relative to the navigator, so only an explicit hide drops a button, not a
  // host window that is still closed.
  for (TJovNavButton* b : N->Buttons)
    if (b->isVisibleTo(N)) w << b->width();
  return w;
}

TEST(NavigatorTest, AnAlignedNavigatorSpreadsTheRemainderOverItsFourButtons) {
  QWidget host;
  TCustomJovNavigator n(&host);
  host.resize(200, 40);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  n.Aligned = true;
  n.resize(100, 25);
  EXPECT_EQ(VisibleWidths(&n), (QList<int>{25, 25, 25, 25}));
  n.resize(103, 25);
  // 103 is 4 * 25 + 3, so three buttons take one extra pixel and the second stays at 25.
  EXPECT_EQ(VisibleWidths(&n), (QList<int>{26, 25, 26, 26}));
  // Not aligned: cut down to whole buttons.
  n.Aligned = false;
  n.LayoutButtons();
  EXPECT_EQ(n.width(), 100);
}

TEST(NavigatorTest, HiddenButtonsLeaveNoGapsAndEmptyHintsKeepTheDefault) {
  QWidget host;
  TChartGridNavigator n(&host);
  host.resize(200, 40);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  n.resize(180, 25);
  n.Buttons[nbPrior]->hide();
  n.Buttons[nbEdit]->hide();
  n.LayoutButtons();
  int x = 0;
  // x is the right edge of the visible buttons so far. Each visible button must start there, and a
  // hidden one must lie at or past the navigator's right edge.
  for (TJovNavButton* b : n.Buttons) {
    if (!b->isVisibleTo(&n)) {
      EXPECT_GE(b->x(), n.width());
      continue;
    }
    EXPECT_EQ(b->x(), x) << b->objectName().toStdString();
    x += b->width();
  }
  EXPECT_EQ(x, n.width());
  // Hints go by button index: the empty first entry keeps the built-in text, the second replaces
  // that of nbPrior.
  n.SetHints({QString(), QStringLiteral("Back")});
  EXPECT_EQ(n.Buttons[nbFirst]->toolTip(), MsgNavigatorHintFirst);
  EXPECT_EQ(n.Buttons[nbPrior]->toolTip(), QStringLiteral("Back"));
}

class GridNavigatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Line = new TLineSeries(&Chart);
    Line->SetParentChart(&Chart);
    for (int i = 0; i < 5; ++i) Line->AddY(i * 10);
    Grid = new TChartGrid(&Host);
    Grid->setGeometry(0, 30, 400, 200);
    Nav = new TChartGridNavigator(&Host);
    Nav->setGeometry(0, 0, 180, 25);
    Nav->SetGrid(Grid);
    Host.resize(400, 240);
    Host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
  }
  TChart Chart{nullptr};
  TLineSeries* Line = nullptr;
  QWidget Host;
  TChartGrid* Grid = nullptr;
  TChartGridNavigator* Nav = nullptr;
};

TEST_F(GridNavigatorTest, TheButtonsMoveThroughTheRowsAndFollowTheGridsState) {
  Grid->SetChart(&Chart);
  EXPECT_FALSE(Nav->Buttons[nbFirst]->isEnabled());
  EXPECT_TRUE(Nav->Buttons[nbNext]->isEnabled());
  EXPECT_TRUE(Nav->Buttons[nbInsert]->isEnabled());
  EXPECT_FALSE(Nav->Buttons[nbPost]->isEnabled());
  QTest::mouseClick(Nav->Buttons[nbLast], Qt::LeftButton);
  EXPECT_EQ(Grid->Row(), Grid->RowCount() - 1);
  EXPECT_FALSE(Nav->Buttons[nbNext]->isEnabled());
  QTest::mouseClick(Nav->Buttons[nbPrior], Qt::LeftButton);
  EXPECT_EQ(Grid->Row(), Grid->RowCount() - 2);
  QTest::mouseClick(Nav->Buttons[nbFirst], Qt::LeftButton);
  // The fixed rows come first, so the index of the first data row equals FixedRows().
  EXPECT_EQ(Grid->Row(), Grid->FixedRows());
  QTest::mouseClick(Nav->Buttons[nbInsert], Qt::LeftButton);
  EXPECT_EQ(Line->Count(), 6);
  QTest::mouseClick(Nav->Buttons[nbDelete], Qt::LeftButton);
  EXPECT_EQ(Line->Count(), 5);
  QTest::mouseClick(Nav->Buttons[nbEdit], Qt::LeftButton);
  // Post is enabled while the cell editor is open; it was off before the edit began.
  EXPECT_TRUE(Grid->EditorOpen());
  EXPECT_TRUE(Nav->Buttons[nbPost]->isEnabled());
  QTest::mouseClick(Nav->Buttons[nbCancel], Qt::LeftButton);
  EXPECT_FALSE(Grid->EditorOpen());
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  if (!dir.isEmpty()) Host.grab().save(QDir(dir).filePath(QStringLiteral("grid-navigator.png")));
}

TEST_F(GridNavigatorTest, InTheSeriesEditorTheEditingButtonsStayDisabled) {
  Grid->SetSeries(Line);
  EXPECT_FALSE(Nav->Buttons[nbInsert]->isEnabled());
  EXPECT_FALSE(Nav->Buttons[nbDelete]->isEnabled());
  EXPECT_FALSE(Nav->Buttons[nbEdit]->isEnabled());
  EXPECT_TRUE(Nav->Buttons[nbNext]->isEnabled());
}

TEST_F(GridNavigatorTest, AHeldButtonRepeatsEveryHundredMillisecondsAfterFourHundred) {
  Grid->SetChart(&Chart);
  int clicks = 0;
  // Counting the events rather than the rows moved keeps the test independent of where the grid's
  // last row stops the movement.
  Nav->OnButtonClicked = [&](TObject*, int Index) {
    if (Index == nbNext) ++clicks;
  };
  QTest::mousePress(Nav->Buttons[nbNext], Qt::LeftButton);
  EXPECT_EQ(Nav->Buttons[nbNext]->RepeatTimer()->interval(), 400);
  QTest::qWait(300);
  EXPECT_EQ(clicks, 0);
  QTest::qWait(350);  // 650 ms: the first repeat at 400 and two more
  EXPECT_EQ(Nav->Buttons[nbNext]->RepeatTimer()->interval(), 100);
  QTest::mouseRelease(Nav->Buttons[nbNext], Qt::LeftButton);
  EXPECT_GE(clicks, 2 + 1);  // the repeats and the click of the release
  // Repeats fall due at about 400, 500 and 600 ms. The bounds allow one fewer or one more for
  // timer jitter, plus the click of the release.
  EXPECT_LE(clicks, 4 + 1);
  EXPECT_FALSE(Nav->Buttons[nbNext]->RepeatTimer()->isActive());
}

TEST_F(GridNavigatorTest, SpaceClicksTheFocusedButtonAndTheArrowsMoveTheFocus) {
  Grid->SetChart(&Chart);
  Nav->setFocus();
  QTest::keyClick(Nav, Qt::Key_Right);
  QTest::keyClick(Nav, Qt::Key_Right);
  EXPECT_EQ(Nav->FocusIndex(), nbNext);
  QTest::keyClick(Nav, Qt::Key_Space);
  EXPECT_EQ(Grid->Row(), Grid->FixedRows() + 1);
  // Five steps left are more than the two needed from nbNext, so the focus has to stop at the
  // first button.
  for (int i = 0; i < 5; ++i) QTest::keyClick(Nav, Qt::Key_Left);
  EXPECT_EQ(Nav->FocusIndex(), nbFirst);
}

}  // namespace
