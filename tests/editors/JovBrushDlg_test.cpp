// The open-picture dialog: what it offers, the chosen file, and a cancel.
#include "JovBrushDlg.h"

#include <gtest/gtest.h>

#include <QFileDialog>

#include "Forms.h"
#include "TestUtil.h"

namespace {

struct HookReset {
  ~HookReset() { ModalDialogHook = nullptr; }
};

TEST(AskPictureFileName, OffersThePictureFormatsAndAnswersTheChosenFile) {
  HookReset reset;
  QString title, filter;
  QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
  ModalDialogHook = [&](QDialog* Dialog) {
    auto* d = qobject_cast<QFileDialog*>(Dialog);
    if (!d) return int(QDialog::Rejected);
    title = d->windowTitle();
    filter = d->nameFilters().join(QStringLiteral(";;"));
    mode = d->acceptMode();
    d->selectFile(QStringLiteral("/tmp/picture.bmp"));
    return int(QDialog::Accepted);
  };
  QString name;
  AskPictureFileName(nullptr, name);
  EXPECT_EQ(name, "/tmp/picture.bmp");
  EXPECT_EQ(title, "Open");
  EXPECT_EQ(mode, QFileDialog::AcceptOpen);
  EXPECT_TRUE(filter.contains(QStringLiteral("*.bmp"))) << filter;
  EXPECT_FALSE(filter.contains(QLatin1Char('|'))) << filter;
}

TEST(AskPictureFileName, ACancelLeavesTheNameEmpty) {
  HookReset reset;
  ModalDialogHook = [](QDialog*) { return int(QDialog::Rejected); };
  QString name = QStringLiteral("old.bmp");
  AskPictureFileName(nullptr, name);
  EXPECT_TRUE(name.isEmpty());
}

TEST(PictureDialogFilter, JoinsMasksWithSpaces) {
  const QString f = PictureDialogFilter();
  EXPECT_TRUE(f.startsWith(QStringLiteral("All ("))) << f;
  EXPECT_FALSE(f.contains(QLatin1Char(';') + QStringLiteral("*."))) << f;
}

}  // namespace
