// The titles page: the title switch, the style tab writing the title, the memo, the
// custom position and the shape editor's tabs.
#include "JovEdiTitl.h"

#include <QPlainTextEdit>
#include <QLabel>
#include <QTabBar>
#include <QSlider>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>

#include "EditorTest.h"
#include "JovCustomShapeEditor.h"

namespace {

// Opens the titles page on the chart's title and checks that the controls load from the selected
// title and write to it. The page can move between four titles through a list, and its memo,
// switches and shape editor must all move together. The fixture sets the texts of title and foot
// before the page is created, so a test can tell from the memo which of them is loaded.
class TitlePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    C = Painted.Chart;
    C->Title()->Text()->SetText(QStringLiteral("Sales"));
    // Two lines, so that the memo is also checked for keeping line breaks when the foot is chosen.
    C->Foot()->Text()->SetText(QStringLiteral("first\nsecond"));
    Page = TFormJovTitle::CreateForTitle(nullptr, C->Title(), C);
    ASSERT_TRUE(ShowAtLeast(Page, QSize(395, 260)));
    Painted.Paint();
  }
  void TearDown() override { Page->Free(); }
  PaintedChart Painted;
  TChart* C = nullptr;
  TFormJovTitle* Page = nullptr;
};

TEST_F(TitlePageTest, StyleAndPositionThenTheShapeEditorsTabs) {
  QStringList captions;
  for (int i = 0; i < Page->PageControlTitle->count(); ++i) captions << Page->PageControlTitle->tabText(i);
  EXPECT_EQ(captions, (QStringList{"Style", "Position", "Format", "Text", "Gradient", "Shadow"}));
  EXPECT_EQ(Page->PageControlTitle->currentWidget(), Page->TabStyle);
  ASSERT_NE(Page->ShapeEditor(), nullptr);
  // The tabs after Position belong to the shape editor, which must be working on the title the
  // page was opened for.
  EXPECT_EQ(Page->ShapeEditor()->Shape(), C->Title());
}

TEST_F(TitlePageTest, TheStyleTabShowsAndWritesTheTitle) {
  EXPECT_EQ(Page->CBTitles->currentIndex(), 0);
  EXPECT_EQ(Page->MText->toPlainText(), "Sales");
  EXPECT_TRUE(Page->CBVisible->isChecked());
  // The middle button is the one checked at the start, so the clicks on 0 and then 2 are both real
  // changes.
  EXPECT_TRUE(Page->findChild<QRadioButton*>(QStringLiteral("RGAlign1"))->isChecked());
  ClickOn(Page->findChild<QRadioButton*>(QStringLiteral("RGAlign0")));
  EXPECT_EQ(C->Title()->Alignment(), taLeftJustify);
  ClickOn(Page->findChild<QRadioButton*>(QStringLiteral("RGAlign2")));
  EXPECT_EQ(C->Title()->Alignment(), taRightJustify);
  EXPECT_TRUE(Painted.Repaints());
  ClickOn(Page->CBAdjust);
  EXPECT_FALSE(C->Title()->AdjustFrame());
  ClickOn(Page->CBVisible);
  EXPECT_FALSE(C->Title()->Visible());
  Page->MText->setFocus();
  Page->MText->selectAll();
  QTest::keyClicks(Page->MText, QStringLiteral("North"));
  // Return splits the memo into two lines, and the title must receive them as two list items.
  QTest::keyClick(Page->MText, Qt::Key_Return);
  QTest::keyClicks(Page->MText, QStringLiteral("South"));
  EXPECT_EQ(C->Title()->Text()->ToQStringList(), (QStringList{"North", "South"}));
}

TEST_F(TitlePageTest, SwitchingToFootEditsTheFoot) {
  // The list runs title, subtitle, subfoot, foot, so 3 is the foot and 2 the subfoot.
  ChooseItem(Page->CBTitles, 3);
  EXPECT_EQ(Page->Title(), C->Foot());
  EXPECT_EQ(Page->MText->toPlainText(), "first\nsecond");
  EXPECT_EQ(Page->ShapeEditor()->Shape(), C->Foot());
  ClickOn(Page->CBVisible);
  EXPECT_FALSE(C->Foot()->Visible());
  // The title staying visible shows that the switch wrote to the foot alone.
  EXPECT_TRUE(C->Title()->Visible());
  ChooseItem(Page->CBTitles, 1);
  EXPECT_EQ(Page->Title(), C->SubTitle());
  ChooseItem(Page->CBTitles, 2);
  EXPECT_EQ(Page->Title(), C->SubFoot());
}

TEST_F(TitlePageTest, TheCustomPositionEnablesAndWritesLeftAndTop) {
  Page->PageControlTitle->setCurrentWidget(Page->TabPosition);
  // One edit and one spin control stand for the pair here; both stay disabled until the position
  // is custom.
  EXPECT_FALSE(Page->ECustLeft->isEnabled());
  EXPECT_FALSE(Page->UDTop->isEnabled());
  ClickOn(Page->CBCustPos);
  EXPECT_TRUE(C->Title()->CustomPosition());
  EXPECT_TRUE(Page->UDLeft->isEnabled());
  TypeInto(Page->ECustLeft, QStringLiteral("40"));
  // Negative positions are accepted, so a title may start outside the chart's edge.
  TypeInto(Page->ECustTop, QStringLiteral("-15"));
  EXPECT_EQ(C->Title()->Left(), 40);
  EXPECT_EQ(C->Title()->Top(), -15);
  MessageAnswer messages;
  // 1001 is past the accepted range: one message appears and the 40 typed before stays.
  TypeInto(Page->ECustLeft, QStringLiteral("1001"));
  EXPECT_EQ(C->Title()->Left(), 40);
  EXPECT_EQ(messages.Texts.size(), 1);
  ClickOn(Page->CBCustPos);
  EXPECT_FALSE(C->Title()->CustomPosition());
  EXPECT_FALSE(Page->UDLeft->isEnabled());
}

TEST_F(TitlePageTest, AHostSwitchingTheTitleShowsItAgain) {
  // Setting the title from outside is followed by FormShow, the step that loads the controls; the
  // list then moves to 2, the subfoot.
  Page->SetTitle(C->SubFoot());
  Page->FormShow(nullptr);
  EXPECT_EQ(Page->CBTitles->currentIndex(), 2);
}

TEST_F(TitlePageTest, LayoutNothingClippedOrOverlapping) { CheckFormLayout(Page, QStringLiteral("titles-page")); }

}  // namespace
