/*
 * Drives the language chooser through its modal run with a hook that plays the user, then reads
 * the choice from the form before freeing it.
 */
#include "JovAskLanguage.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QListWidget>
#include <QTest>

#include "JovPenDlg.h"

// The chooser shows the names; a double click on one answers OK with its number.
TEST(JovAskLanguage, DoubleClickChoosesTheLanguage) {
  auto* form = CreateDialogForm<TAskLanguage>(nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Available Languages"));
  ASSERT_EQ(form->LBLangs->count(), 27);
  EXPECT_EQ(form->LBLangs->item(0)->text(), QStringLiteral("English"));
  EXPECT_EQ(form->ChosenLanguage(), 0);
  const QList<QListWidgetItem*> spanish = form->LBLangs->findItems(QStringLiteral("Spanish"), Qt::MatchExactly);
  ASSERT_EQ(spanish.size(), 1);
  ModalDialogHook = [&](QDialog* Dialog) {
    Dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Dialog));
    // The click point is in viewport coordinates, so a row scrolled out of view would be missed.
    form->LBLangs->scrollToItem(spanish[0]);
    const QPoint at = form->LBLangs->visualItemRect(spanish[0]).center();
    QTest::mouseClick(form->LBLangs->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(form->LBLangs->viewport(), Qt::LeftButton, {}, at);
    return Dialog->result();
  };
  const int result = ShowModalForm(form, form->CancelBtn);
  // The lambda holds references to this test's locals, so it must not outlive them in the global
  // hook.
  ModalDialogHook = nullptr;
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(form->ChosenLanguage(), 12);
  form->Free();
}
