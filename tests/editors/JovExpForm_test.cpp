// Tests of the folder choice: its caption and its root, the folder chosen on OK,
// and the folder left as it was on Cancel.
#include "JovExpForm.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include "Forms.h"
#include "TestUtil.h"

namespace {

// The test runs SelectFolderDialog once per case while the hook plays the user: it records
// caption, start folder and mode, moves the dialog to another folder and returns OK or Cancel. The
// guard clears the hook at the end, as the lambda refers to the test's locals.
struct HookGuard {
  ~HookGuard() { ModalDialogHook = nullptr; }
};

TEST(SelectFolderDialogTest, AnswersTheChosenFolderOnOkAndKeepsTheOldOneOtherwise) {
  HookGuard guard;
  QTemporaryDir root, chosen;
  ASSERT_TRUE(root.isValid() && chosen.isValid());
  struct Case {
    QString Root;
    bool Accept;
  } cases[] = {{root.path(), true}, {root.path(), false}, {QString(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Root.toStdString() + (c.Accept ? " OK" : " Cancel"));
    QString caption, start;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    ModalDialogHook = [&](QDialog* Dialog) {
      auto* files = qobject_cast<QFileDialog*>(Dialog);
      if (!files) return int(QDialog::Rejected);
      caption = files->windowTitle();
      start = files->directory().absolutePath();
      mode = files->fileMode();
      // Done on Cancel too, so finding "/before" afterwards proves that the dialog's folder was
      // dropped.
      files->setDirectory(chosen.path());
      return int(c.Accept ? QDialog::Accepted : QDialog::Rejected);
    };
    QString folder = QStringLiteral("/before");
    EXPECT_EQ(SelectFolderDialog(QStringLiteral("Pick one"), c.Root, folder), c.Accept);
    EXPECT_EQ(caption, "Pick one");
    EXPECT_EQ(mode, QFileDialog::Directory);
    // With an empty root no start folder is asked for, so none is checked.
    if (!c.Root.isEmpty()) EXPECT_EQ(start, QDir(c.Root).absolutePath());
    EXPECT_EQ(folder, c.Accept ? QDir::cleanPath(chosen.path()) : QStringLiteral("/before"));
  }
}

}  // namespace
