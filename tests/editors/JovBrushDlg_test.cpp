// The open-picture dialog: what it offers, the chosen file, and a cancel.
#include "JovBrushDlg.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>

#include "Forms.h"
#include "Graphics.h"
#include "TestUtil.h"

namespace {

// Each dialog test puts a lambda in the global ModalDialogHook, which takes the place of the user:
// it inspects the QFileDialog, may select a file, and its return value becomes the dialog's
// result. AskPictureFileName then reports the outcome through its name argument. HookReset clears
// the hook on every way out of the test, a failed ASSERT included, so no later dialog calls a
// lambda whose captured locals are gone.
struct HookReset {
  ~HookReset() { ModalDialogHook = nullptr; }
};

TEST(AskPictureFileName, OffersThePictureFormatsAndAnswersTheChosenFile) {
  HookReset reset;
  QString title, filter;
  // Starts at the opposite value, so the AcceptOpen check holds only if the hook ran and read the
  // mode.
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
  // Starts non-empty, so the test shows that a cancel clears the name and does not just leave it
  // alone.
  QString name = QStringLiteral("old.bmp");
  AskPictureFileName(nullptr, name);
  EXPECT_TRUE(name.isEmpty());
}

TEST(PictureDialogFilter, JoinsMasksWithSpaces) {
  const QString f = PictureDialogFilter();
  EXPECT_TRUE(f.startsWith(QStringLiteral("All ("))) << f;
  // "*.jpg;*.jpeg" would fail here, while the ";;" between two filters passes because a
  // description follows it, not a mask.
  EXPECT_FALSE(f.contains(QLatin1Char(';') + QStringLiteral("*."))) << f;
}

// The io layer registers PNG, JPEG and GIF readers: the dialog offers them and a chosen
// file opens, while a damaged one is refused with the reader's message.
TEST(AskPictureFileName, OffersPngJpegAndGifAndTheChosenOneOpens) {
  HookReset reset;
  QTemporaryDir dir;
  const QString good = dir.filePath(QStringLiteral("chosen.png"));
  QImage image(5, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(good, "PNG"));
  QString filter;
  ModalDialogHook = [&](QDialog* Dialog) {
    auto* d = qobject_cast<QFileDialog*>(Dialog);
    if (!d) return int(QDialog::Rejected);
    filter = d->nameFilters().join(QStringLiteral(";;"));
    d->selectFile(good);
    return int(QDialog::Accepted);
  };
  QString name;
  AskPictureFileName(nullptr, name);
  for (const char* mask : {"*.png", "*.jpg", "*.jpeg", "*.gif"})
    EXPECT_TRUE(filter.contains(QLatin1String(mask))) << mask << " in " << filter;
  TPicture picture;
  picture.LoadFromFile(name);
  EXPECT_EQ(picture.Width(), 5);
  const QString bad = dir.filePath(QStringLiteral("bad.png"));
  // The eight signature bytes are a correct PNG start and the rest is not, so the failure comes
  // from decoding the contents.
  ASSERT_TRUE(WriteTestFile(bad, "\x89PNG\r\n\x1a\nbroken"));
  EXPECT_THROW(picture.LoadFromFile(bad), EInvalidGraphic);
  // The failed load must leave the earlier picture in place, still 5 pixels wide.
  EXPECT_EQ(picture.Width(), 5);
}

}  // namespace
