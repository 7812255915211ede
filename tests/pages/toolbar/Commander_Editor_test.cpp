// The commander editor page: "Configure..." on the bar opens the dialog that chooses the
// bar's buttons; OK rebuilds the bar, Cancel leaves it.
#include <QLabel>
#include <QPushButton>

#include "JovCommander.h"
#include "JovCommanderEditor.h"
#include "JovSelectList.h"
#include "PageTest.h"

namespace {

class CommanderEditorPageTest : public PageTest {
 protected:
  // Clicks "Configure...", moves the last listed button to the hidden list and closes
  // with Close (Button1 OK, Button2 Cancel); the number of dialogs seen.
  int Configure(const char* Close) {
    int seen = 0;
    ModalDialogHook = [&](QDialog* Dialog) {
      ++seen;
      Dialog->show();
      if (auto* e = Dialog->findChild<TCommanderEditor*>(); e && e->SelectList) {
        EXPECT_EQ(e->Commander(), Bar);
        QListWidget* to = e->SelectList->ToList;
        EXPECT_EQ(to->item(to->count() - 1)->text(), "Save");
        to->setCurrentRow(to->count() - 1);
        Click(e->SelectList->BLeftOne);
        Click(e->findChild<QPushButton*>(QString::fromLatin1(Close)));
      }
      const int result = Dialog->result();
      Dialog->hide();
      return result;
    };
    Click(Control<QPushButton>("Button1"));
    ModalDialogHook = nullptr;
    return seen;
  }
  TJovCommander* Bar = nullptr;
};

TEST_F(CommanderEditorPageTest, TheBarHoldsConfigureAndShowsNoStatusText) {
  ASSERT_TRUE(Open(QStringLiteral("Commander Editor")));
  Bar = Control<TJovCommander>("JovCommander1");
  ASSERT_NE(Bar, nullptr);
  EXPECT_EQ(Page->Panel1->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(Bar->parentWidget(), Page->Panel1);
  EXPECT_EQ(Bar->Panel(), Page->Chart1);
  EXPECT_FALSE(Bar->LabelValues());
  Click(Bar->ButtonRotate());
  EXPECT_FALSE(Bar->Label()->isVisible());
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Configure...");
  EXPECT_EQ(button->parentWidget(), Bar);
  // Right of the last standard button (Save ends at 277 + 25), inside the bar.
  EXPECT_GT(button->x(), 302);
  EXPECT_LE(button->geometry().right(), Bar->contentsRect().right());
  EXPECT_TRUE(button->isVisible());
}

TEST_F(CommanderEditorPageTest, OkHidesTheButtonMovedAwayAndCancelKeepsIt) {
  ASSERT_TRUE(Open(QStringLiteral("Commander Editor")));
  Bar = Control<TJovCommander>("JovCommander1");
  EXPECT_EQ(Configure("Button2"), 1);
  EXPECT_FALSE(Bar->ButtonSave()->isHidden());
  EXPECT_EQ(Configure("Button1"), 1);
  EXPECT_TRUE(Bar->ButtonSave()->isHidden());
  EXPECT_FALSE(Bar->ButtonCopy()->isHidden());
}

TEST_F(PageTest, CommanderEditorPageOpensFromTheReleaseBranchToo) {
  ASSERT_TRUE(Open(QStringLiteral("JovCommander Editor")));
  EXPECT_EQ(QByteArray(Page->metaObject()->className()), "Pages::TCommanderEditorExample");
}

}  // namespace
