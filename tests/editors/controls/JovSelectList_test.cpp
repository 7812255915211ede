// The two-list chooser: moving selected and all items both ways with their objects,
// ordering the chosen list, the buttons' enabling and the change event.
#include "JovSelectList.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "EditorTest.h"

namespace {

// Runs the chooser form embedded in a host window, with four items in the left list that each
// carry a pointer to one of the fixture's objects. The tests select rows with real clicks, press
// the move buttons and compare the texts, the object pointers and the enabled buttons of both
// lists. Changes counts the form's change events across a whole test, so later expectations
// include the earlier moves.
class SelectListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Host.resize(360, 220);
    Form = CreateForm<TSelectListForm>(nullptr);
    EmbedForm(Form, &Host, nullptr);
    Form->OnChange = [this](TObject*) { ++Changes; };
    for (int i = 0; i < 4; ++i) {
      Objects[i].setObjectName(QStringLiteral("O%1").arg(i));
      auto* item = new QListWidgetItem(QStringLiteral("Item %1").arg(i));
      // Stored as QObject*, the same type ObjectOf asks the variant for; comparing addresses then
      // shows that an item kept its own object.
      item->setData(Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(&Objects[i])));
      Form->FromList->addItem(item);
    }
    Host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
  }
  // The form goes first, while Host and the objects its items point to still exist; those are
  // fixture members and outlive TearDown.
  void TearDown() override { Form->Free(); }
  static QStringList Texts(QListWidget* L) {
    QStringList t;
    for (int i = 0; i < L->count(); ++i) t << L->item(i)->text();
    return t;
  }
  static QObject* ObjectOf(QListWidget* L, int Row) { return L->item(Row)->data(Qt::UserRole).value<QObject*>(); }
  void ClickRow(QListWidget* L, int Row, Qt::KeyboardModifiers M = Qt::NoModifier) {
    // An item view receives its mouse events through the viewport, and visualItemRect is in
    // viewport coordinates.
    QTest::mouseClick(L->viewport(), Qt::LeftButton, M, L->visualItemRect(L->item(Row)).center());
  }

  // A user's double click: the press that selects the row comes first.
  void DoubleClickRow(QListWidget* L, int Row) {
    const QPoint p = L->visualItemRect(L->item(Row)).center();
    QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(L->viewport(), Qt::LeftButton, {}, p);
  }

  QWidget Host;
  TSelectListForm* Form = nullptr;
  QObject Objects[4];
  int Changes = 0;
};

TEST_F(SelectListTest, SelectedItemsMoveInListOrderWithTheirObjectsAndBack) {
  // Row 2 is clicked before row 0, so the expected "Item 0", "Item 2" shows that list order
  // counts, not the order of selection.
  ClickRow(Form->FromList, 2);
  ClickRow(Form->FromList, 0, Qt::ControlModifier);
  ClickOn(Form->BRightOne);
  EXPECT_EQ(Texts(Form->ToList), (QStringList{"Item 0", "Item 2"}));
  EXPECT_EQ(Texts(Form->FromList), (QStringList{"Item 1", "Item 3"}));
  EXPECT_EQ(ObjectOf(Form->ToList, 1), &Objects[2]);
  EXPECT_EQ(Changes, 1);
  ClickRow(Form->ToList, 0);
  ClickOn(Form->BLeftOne);
  // An item moved back is appended; it does not return to its old row.
  EXPECT_EQ(Texts(Form->FromList), (QStringList{"Item 1", "Item 3", "Item 0"}));
  EXPECT_EQ(ObjectOf(Form->FromList, 2), &Objects[0]);
  EXPECT_EQ(Changes, 2);
  CheckFormLayout(&Host, QStringLiteral("select-list"));
}

TEST_F(SelectListTest, MovingWithNothingSelectedMovesNothingButStillTellsOfAChange) {
  Form->FromList->clearSelection();
  ClickOn(Form->BRightOne);
  EXPECT_EQ(Form->ToList->count(), 0);
  EXPECT_EQ(Form->FromList->count(), 4);
  EXPECT_EQ(Changes, 1);
}

TEST_F(SelectListTest, AllItemsMoveAcrossInOrderAndTheButtonsFollow) {
  ClickOn(Form->BRightAll);
  EXPECT_EQ(Texts(Form->ToList), (QStringList{"Item 0", "Item 1", "Item 2", "Item 3"}));
  EXPECT_EQ(ObjectOf(Form->ToList, 3), &Objects[3]);
  EXPECT_EQ(Form->FromList->count(), 0);
  EXPECT_FALSE(Form->BRightOne->isEnabled());
  EXPECT_FALSE(Form->BRightAll->isEnabled());
  EXPECT_TRUE(Form->BLeftAll->isEnabled());
  ClickOn(Form->BLeftAll);
  EXPECT_EQ(Texts(Form->FromList), (QStringList{"Item 0", "Item 1", "Item 2", "Item 3"}));
  EXPECT_FALSE(Form->BLeftOne->isEnabled());
  EXPECT_EQ(Changes, 2);
}

TEST_F(SelectListTest, DoubleClicksMoveAnItemAndUpDownOrderTheChosenList) {
  // Each move removes row 0 and the next item slides up, so the same row gives items 0, 1 and 2 in
  // turn.
  for (int i = 0; i < 3; ++i) DoubleClickRow(Form->FromList, 0);
  EXPECT_EQ(Texts(Form->ToList), (QStringList{"Item 0", "Item 1", "Item 2"}));
  // The item moved last is the current one; at the bottom of the list it can only go up.
  EXPECT_EQ(Form->ToList->currentRow(), 2);
  EXPECT_TRUE(Form->BMoveUP->isEnabled());
  EXPECT_FALSE(Form->BMoveDown->isEnabled());
  ClickOn(Form->BMoveUP);
  EXPECT_EQ(Texts(Form->ToList), (QStringList{"Item 0", "Item 2", "Item 1"}));
  EXPECT_EQ(Form->ToList->currentRow(), 1);
  ClickOn(Form->BMoveUP);
  EXPECT_EQ(Texts(Form->ToList), (QStringList{"Item 2", "Item 0", "Item 1"}));
  EXPECT_FALSE(Form->BMoveUP->isEnabled());
  EXPECT_TRUE(Form->BMoveDown->isEnabled());
  ClickOn(Form->BMoveDown);
  EXPECT_EQ(Texts(Form->ToList), (QStringList{"Item 0", "Item 2", "Item 1"}));
  DoubleClickRow(Form->ToList, 0);
  EXPECT_EQ(Texts(Form->ToList), (QStringList{"Item 2", "Item 1"}));
  // "Item 3" never left the source list, so the returned "Item 0" lands behind it.
  EXPECT_EQ(Texts(Form->FromList).last(), QStringLiteral("Item 0"));
}

TEST_F(SelectListTest, OneChosenItemCanMoveNeitherUpNorDown) {
  ClickRow(Form->FromList, 1);
  ClickOn(Form->BRightOne);
  ClickRow(Form->ToList, 0);
  // A single row is both first and last, which rules out both directions even though it is
  // selected.
  EXPECT_FALSE(Form->BMoveUP->isEnabled());
  EXPECT_FALSE(Form->BMoveDown->isEnabled());
}

}  // namespace
