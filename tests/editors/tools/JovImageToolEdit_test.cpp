// The image tool's page: browsing loads a picture (the button then clears it), the
// preview and Save follow, and Save writes a file that a PNG checker accepts.
#include "JovImageToolEdit.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QProcess>
#include <QTemporaryDir>

#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

// One test follows a picture through the page: none at first, loaded from a file, saved to another
// file, then cleared, with the buttons and the preview checked along the way.
class ImagePageTest : public ToolPageFixture {};

TEST_F(ImagePageTest, BrowseLoadsThePictureClearEmptiesItAndSaveWritesItInItsFormat) {
  QTemporaryDir dir;
  const QString chosen = dir.filePath("chosen.png");
  QImage picture(30, 20, QImage::Format_RGB32);
  picture.fill(QColor(0, 128, 255));
  ASSERT_TRUE(picture.save(chosen));
  auto* tool = NewTool<TChartImageTool>();
  auto* page = Open<TChartImageToolEditor>(tool);
  EXPECT_EQ(page->BBrowse->text(), "B&rowse...");
  EXPECT_FALSE(page->BSave->isEnabled());
  EXPECT_TRUE(page->Image1->pixmap().isNull());
  {
    ModalAnswer answer([&](QDialog* D) {
      EXPECT_TRUE(ChooseFileIn(D, chosen));
    });
    ClickOn(page->BBrowse);
  }
  ASSERT_NE(tool->Picture()->Graphic(), nullptr);
  EXPECT_EQ(tool->Picture()->Width(), 30);
  EXPECT_TRUE(Painted.Repaints());
  // The same button browses while there is no picture and clears while there is one; its text
  // tells which.
  EXPECT_EQ(page->BBrowse->text(), "Clea&r");
  EXPECT_TRUE(page->BSave->isEnabled());
  const QImage preview = page->Image1->pixmap().toImage();
  ASSERT_FALSE(preview.isNull());
  EXPECT_EQ(preview.pixelColor(preview.width() / 2, preview.height() / 2), QColor(0, 128, 255));

  const QString saved = dir.filePath("saved.png");
  QStringList filters;
  {
    ModalAnswer answer([&](QDialog* D) {
      auto* f = qobject_cast<QFileDialog*>(D);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->acceptMode(), QFileDialog::AcceptSave);
      // The filters are copied out to be checked once the dialog is done.
      filters = f->nameFilters();
      f->selectFile(saved);
      // setResult just stores the result code and doesn't run the dialog's own accept().
      f->setResult(QDialog::Accepted);
    });
    ClickOn(page->BSave);
  }
  // Only the formats of the picture's own class are offered.
  for (const QString& f : filters) EXPECT_TRUE(f.contains("*.png") && !f.contains("*.bmp")) << f.toStdString();
  QProcess check;
  check.start("pngcheck", {saved});
  // The pngcheck program has to be installed: if it can't start, waitForFinished returns false and
  // the test stops here.
  ASSERT_TRUE(check.waitForFinished(30000));
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
  EXPECT_EQ(QImage(saved).size(), QSize(30, 20));

  // Painting again uses up the repaint asked for by loading, so the one found below comes from
  // clearing.
  Painted.Paint();
  // With a picture loaded the click opens no dialog, so no answer is prepared.
  ClickOn(page->BBrowse);
  EXPECT_EQ(tool->Picture()->Graphic(), nullptr);
  EXPECT_TRUE(Painted.Repaints());
  EXPECT_EQ(page->BBrowse->text(), "B&rowse...");
  EXPECT_FALSE(page->BSave->isEnabled());
  EXPECT_TRUE(page->Image1->pixmap().isNull());
}

}  // namespace
