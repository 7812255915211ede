// The commander editor run as the user meets it: the bar's controls listed by their
// hints, hidden ones on the left; moving one across hides it and closes the gap; the
// selected list's order becomes the bar's; Cancel changes nothing; the rows' drawing.
#include "JovCommanderEditor.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "EditorTest.h"
#include "JovCommander.h"
#include "JovSelectList.h"

namespace {

class CommanderEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Window.resize(420, 33);
    Commander = new TJovCommander(&Window);
    Commander->setGeometry(0, 0, 420, 33);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  }
  static QStringList Texts(QListWidget* L) {
    QStringList t;
    for (int i = 0; i < L->count(); ++i) t << L->item(i)->text();
    return t;
  }
  static void ClickRow(QListWidget* L, int Row) {
    L->scrollToItem(L->item(Row));
    QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, L->visualItemRect(L->item(Row)).center());
  }
  // Runs the editor; Drive works the open dialog and closes it.
  int Run(const std::function<void(TCommanderEditor*, TSelectListForm*)>& Drive) {
    ModalAnswer answer([&](QDialog* Dialog) {
      auto* e = Dialog->findChild<TCommanderEditor*>();
      ASSERT_NE(e, nullptr);
      ASSERT_NE(e->SelectList, nullptr);
      Drive(e, e->SelectList);
    });
    ShowCommanderEditor(nullptr, Commander);
    return answer.Count;
  }
  // The left edges of the visible controls, in the bar's order.
  QList<int> Lefts() {
    QList<int> x;
    for (QWidget* w : Commander->Controls())
      if (!w->isHidden()) x << w->x();
    return x;
  }
  QWidget Window;
  TJovCommander* Commander = nullptr;
};

const QStringList StandardTexts = {"Normal", "Separator", "Rotate", "Move",  "Zoom", "Depth",
                                   "3D",     "Separator", "Edit",   "Print", "Copy", "Save"};

TEST_F(CommanderEditorTest, MovingSaveAcrossHidesItAndClosesTheGap) {
  EXPECT_EQ(Run([&](TCommanderEditor* E, TSelectListForm* S) {
              EXPECT_EQ(E->windowTitle(), "Configure Plotvane commander");
              EXPECT_EQ(Texts(S->ToList), StandardTexts);
              EXPECT_EQ(S->FromList->count(), 0);
              EXPECT_TRUE(S->ToList->hasFocus());
              EXPECT_TRUE(E->CBTextHint->isChecked());
              EXPECT_TRUE(E->CBPieExp->isChecked());
              EXPECT_EQ(S->ToList->height(), 204);
              EXPECT_EQ(S->ToList->visualItemRect(S->ToList->item(0)).height(), 22);
              CheckFormLayout(E->window(), QStringLiteral("commander-editor"));
              ClickRow(S->ToList, 11);
              ClickOn(S->BLeftOne);
              EXPECT_EQ(Texts(S->FromList), QStringList{"Save"});
              ClickOn(E->Button1);
            }),
            1);
  EXPECT_TRUE(Commander->ButtonSave()->isHidden());
  // Side by side from 0: 29 a button, 6 a separator; the label follows Copy.
  EXPECT_EQ(Lefts(), (QList<int>{0, 29, 35, 64, 93, 122, 151, 180, 186, 215, 244, 273}));
  EXPECT_EQ(Commander->ButtonCopy()->x(), 244);
  EXPECT_EQ(Commander->Label()->x(), 273);

  // Shown again, the hidden button waits on the left, which takes the focus.
  Run([&](TCommanderEditor* E, TSelectListForm* S) {
    EXPECT_EQ(Texts(S->FromList), QStringList{"Save"});
    EXPECT_EQ(S->ToList->count(), 11);
    EXPECT_TRUE(S->FromList->hasFocus());
    ClickOn(E->Button2);
  });
}

TEST_F(CommanderEditorTest, TheSelectedListsOrderBecomesTheBarsOrder) {
  Run([&](TCommanderEditor* E, TSelectListForm* S) {
    ClickRow(S->ToList, 9);  // Print
    ClickOn(S->BMoveUP);
    EXPECT_EQ(S->ToList->item(8)->text(), "Print");
    ClickRow(S->ToList, 2);  // Rotate, to the end
    for (int i = 0; i < 9; ++i) ClickOn(S->BMoveDown);
    EXPECT_EQ(S->ToList->item(11)->text(), "Rotate");
    ClickOn(E->Button1);
  });
  QStringList hints;
  for (QWidget* w : Commander->Controls())
    if (auto* b = qobject_cast<TJovSpeedButton*>(w)) hints << b->Hint();
  EXPECT_EQ(hints, (QStringList{"Normal", "Move", "Zoom", "Depth", "3D", "Print", "Edit", "Copy", "Save", "Rotate"}));
  EXPECT_EQ(Commander->ButtonPrint()->x(), 157);
  EXPECT_EQ(Commander->ButtonEdit()->x(), 186);
  EXPECT_EQ(Commander->ButtonRotate()->x(), 273);
  // The status label keeps its place after the buttons.
  EXPECT_EQ(Commander->Controls().last(), Commander->Label());
  EXPECT_EQ(Commander->Label()->x(), 302);
}

TEST_F(CommanderEditorTest, CancelLeavesTheCommanderAsItWas) {
  const QList<int> before = Lefts();
  Run([&](TCommanderEditor* E, TSelectListForm* S) {
    ClickOn(S->BLeftAll);
    EXPECT_EQ(S->ToList->count(), 0);
    ClickOn(E->CBTextHint);
    ClickOn(E->CBPieExp);
    QTest::keyClick(E->window(), Qt::Key_Escape);
  });
  EXPECT_EQ(Lefts(), before);
  EXPECT_EQ(before.first(), 4);
  EXPECT_TRUE(Commander->LabelValues());
  EXPECT_TRUE(Commander->EnablePieExploding());
  // Enter presses Cancel, the default button.
  Run([&](TCommanderEditor* E, TSelectListForm* S) {
    Q_UNUSED(S)
    ClickOn(E->CBTextHint);
    E->Button2->setFocus();
    QTest::keyClick(E->Button2, Qt::Key_Return);
  });
  EXPECT_TRUE(Commander->LabelValues());
}

TEST_F(CommanderEditorTest, TheCheckBoxesSetLabelValuesAndPieExploding) {
  Commander->SetEnablePieExploding(false);
  Run([&](TCommanderEditor* E, TSelectListForm* S) {
    Q_UNUSED(S)
    EXPECT_FALSE(E->CBPieExp->isChecked());
    ClickOn(E->CBTextHint);
    ClickOn(E->CBPieExp);
    ClickOn(E->Button1);
  });
  EXPECT_FALSE(Commander->LabelValues());
  EXPECT_TRUE(Commander->Label()->isHidden());
  EXPECT_TRUE(Commander->EnablePieExploding());
}

TEST_F(CommanderEditorTest, RowsShowTheGlyphOrTheSeparatorLineAndTheText) {
  Run([&](TCommanderEditor* E, TSelectListForm* S) {
    ClickRow(S->ToList, 2);  // Rotate selected
    QCoreApplication::processEvents();
    const QImage shot = S->ToList->viewport()->grab().toImage();
    const QPalette pal = S->ToList->palette();
    const QColor list = pal.color(QPalette::Base), high = pal.color(QPalette::Highlight);
    auto at = [&](int Row, int X, int Y) {
      const QRect r = S->ToList->visualItemRect(S->ToList->item(Row));
      return QColor(shot.pixel(r.left() + X, r.top() + Y));
    };
    // Normal's square is silver; the others' the list colour.
    EXPECT_EQ(at(0, 19, 19), QColor(192, 192, 192));
    EXPECT_EQ(at(3, 19, 19), list);
    // A separator: a highlight line at 9 and a shadow line at 10, 2 pixels from the edges.
    EXPECT_EQ(at(1, 9, 11), ColorToQColor(ColorToRGB(clBtnHighlight)));
    EXPECT_EQ(at(1, 10, 11), ColorToQColor(ColorToRGB(clBtnShadow)));
    EXPECT_EQ(at(1, 10, 1), list);
    // The glyph at (1, 0): the Rotate glyph's pixels are its own, not the square's.
    const QImage glyph = Commander->ButtonRotate()->GlyphImage();
    int glyphPixels = 0;
    for (int y = 0; y < glyph.height(); ++y)
      for (int x = 0; x < glyph.width(); ++x)
        if (qAlpha(glyph.pixel(x, y)) == 255) {
          ++glyphPixels;
          EXPECT_EQ(at(2, 1 + x, y).rgb(), QColor(glyph.pixel(x, y)).rgb());
        }
    EXPECT_GT(glyphPixels, 10);
    // The selected row's text area is highlighted, the square not.
    EXPECT_EQ(at(2, 19, 19), list);
    const int right = S->ToList->visualItemRect(S->ToList->item(2)).width() - 3;
    ASSERT_GT(right, 30);
    EXPECT_EQ(at(2, right, 2), high);
    EXPECT_EQ(at(3, right, 2), list);
    // Some ink of the text right of 26.
    int ink = 0;
    for (int x = 26; x < 80; ++x)
      for (int y = 3; y < 19; ++y) ink += at(4, x, y) != list;
    EXPECT_GT(ink, 10);
    ClickOn(E->Button2);
  });
}

TEST(CommanderEditor, WithoutACommanderTheDialogShowsEmptyAndOkDoesNothing) {
  ModalAnswer answer([](QDialog* Dialog) {
    auto* e = Dialog->findChild<TCommanderEditor*>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->SelectList->ToList->count(), 0);
    ClickOn(e->Button1);
  });
  ShowCommanderEditor(nullptr, nullptr);
  EXPECT_EQ(answer.Count, 1);
}

}  // namespace
