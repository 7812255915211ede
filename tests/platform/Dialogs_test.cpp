// Tests of the colour dialog (the starting colour and the custom colours reach the
// dialog, and after OK the chosen colour and every custom colour come back as lines) and
// of the find dialog driven by clicks.
#include "Dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "Forms.h"
#include "TestUtil.h"

namespace {
// Clears the global hook when the test's scope ends, also when a failed ASSERT returns early. The
// hooks below capture locals by reference, so one left behind would reach into a stack frame that
// is gone.
struct HookGuard {
  ~HookGuard() { ModalDialogHook = nullptr; }
};
}  // namespace

TEST(DialogsTest, ColorDialogCustomColoursRoundTrip) {
  HookGuard guard;
  TColorDialog d(nullptr);
  d.SetColor(clNavy);
  // The six digits run blue, green, red: 0000FF is expected back as red and FF0000 as blue. ColorC
  // is left out and ColorD is not hexadecimal, to see what those two slots start with.
  d.CustomColors()->SetText(QStringLiteral("ColorA=0000FF\nColorB=FF0000\nColorD=zz\n"));
  QColor start;
  QList<QColor> given;
  ModalDialogHook = [&](QDialog* D) {
    auto* cd = qobject_cast<QColorDialog*>(D);
    if (!cd) return int(QDialog::Rejected);
    start = cd->currentColor();
    // The custom colours are static in QColorDialog, so they are read here, before slot 2 is
    // overwritten below.
    for (int i = 0; i < 4; ++i) given << QColorDialog::customColor(i);
    cd->setCurrentColor(QColor(0, 255, 0));
    // Slot 2 is ColorC. Red 12, green 34, blue 56 comes back with its bytes turned round, as
    // "563412".
    QColorDialog::setCustomColor(2, QColor(0x12, 0x34, 0x56));
    return int(QDialog::Accepted);
  };
  ASSERT_TRUE(d.Execute());
  EXPECT_EQ(start, QColor(0, 0, 128));
  EXPECT_EQ(given, QList<QColor>({QColor(255, 0, 0), QColor(0, 0, 255), Qt::white, Qt::white}));
  EXPECT_EQ(d.Color(), clLime);
  // Four slots were looked at, but all 16, ColorA to ColorP, come back as lines, whether or not a
  // line was given for them.
  ASSERT_EQ(d.CustomColors()->Count(), 16);
  EXPECT_EQ(d.CustomColors()->Strings(0), QStringLiteral("ColorA=0000FF"));
  EXPECT_EQ(d.CustomColors()->Values(QStringLiteral("ColorC")), QStringLiteral("563412"));
  EXPECT_EQ(d.CustomColors()->Values(QStringLiteral("ColorD")), QStringLiteral("FFFFFF"));
  EXPECT_EQ(d.CustomColors()->Values(QStringLiteral("ColorP")), QStringLiteral("FFFFFF"));
}

TEST(DialogsTest, CancelledColorDialogChangesNothing) {
  HookGuard guard;
  TColorDialog d(nullptr);
  // A system colour, so the last checks can tell whether Color() still holds the symbolic value
  // and not the RGB the dialog started with.
  d.SetColor(clBtnFace);
  d.CustomColors()->SetText(QStringLiteral("ColorA=123456\n"));
  QColor start;
  ModalDialogHook = [&](QDialog* D) {
    auto* cd = qobject_cast<QColorDialog*>(D);
    start = cd->currentColor();
    cd->setCurrentColor(Qt::red);
    return int(QDialog::Rejected);
  };
  EXPECT_FALSE(d.Execute());
  EXPECT_EQ(start, ColorToQColor(ColorToRGB(clBtnFace))) << "a system colour starts as its RGB";
  EXPECT_EQ(d.Color(), clBtnFace);
  // Still the one line given: a cancelled dialog does not fill the list up to 16 lines.
  EXPECT_EQ(d.CustomColors()->Text(), QStringLiteral("ColorA=123456\n"));
}

// The find dialog: one window kept from one Execute to the next, the choices shown as
// the options say, and "Find Next" handing the text and the choices to OnFind.
TEST(DialogsTest, FindDialogHandsTextAndChoicesToOnFind) {
  TFindDialog d(nullptr);
  d.SetFindText(QStringLiteral("start"));
  d.SetOptions(frDown | frMatchCase);
  d.SetPosition(TPoint(40, 30));
  EXPECT_EQ(d.Dialog(), nullptr);
  // Execute returns with the window still open, so the test goes on to click in it; no modal hook
  // is needed.
  ASSERT_TRUE(d.Execute());
  QDialog* window = d.Dialog();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->pos(), QPoint(40, 30));
  auto* edit = window->findChild<QLineEdit*>(QStringLiteral("FindEdit"));
  auto* next = window->findChild<QPushButton*>(QStringLiteral("FindNext"));
  auto* whole = window->findChild<QCheckBox*>(QStringLiteral("WholeWord"));
  auto* matchCase = window->findChild<QCheckBox*>(QStringLiteral("MatchCase"));
  auto* up = window->findChild<QRadioButton*>(QStringLiteral("Up"));
  ASSERT_TRUE(edit && next && whole && matchCase && up);
  EXPECT_EQ(edit->text(), "start");
  EXPECT_TRUE(matchCase->isChecked());
  EXPECT_FALSE(whole->isChecked());
  EXPECT_TRUE(window->findChild<QGroupBox*>(QStringLiteral("Direction"))->isVisible());

  QStringList found;
  d.OnFind = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &d);
    // The mask keeps only the four options under test, so other bits in Options cannot upset the
    // comparison.
    found << QStringLiteral("%1 %2").arg(d.FindText()).arg(d.Options() & (frDown | frWholeWord | frMatchCase | frFindNext));
  };
  edit->clear();
  EXPECT_FALSE(next->isEnabled());
  QTest::keyClicks(edit, QStringLiteral("abc"));
  QTest::mouseClick(whole, Qt::LeftButton);
  // Match case started checked, so this click clears it, while the click on the whole-word box
  // sets that one. With Up chosen frDown goes too, which leaves frWholeWord | frFindNext.
  QTest::mouseClick(matchCase, Qt::LeftButton);
  QTest::mouseClick(up, Qt::LeftButton);
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(found, QStringList{QStringLiteral("abc %1").arg(frWholeWord | frFindNext)});

  // Hidden choices, and the same window again.
  window->close();
  d.SetOptions(d.Options() | frHideUpDown | frHideMatchCase);
  // The new options are applied to the existing widgets, so the pointers found earlier stay
  // usable.
  d.Execute();
  EXPECT_EQ(d.Dialog(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->findChild<QGroupBox*>(QStringLiteral("Direction"))->isVisible());
  EXPECT_FALSE(matchCase->isVisible());
  EXPECT_TRUE(whole->isVisible());
}
