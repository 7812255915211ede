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

// Clears the global hook on scope exit, also when an ASSERT returns early. The hooks below capture
// locals by reference, so one left installed would refer to dead variables in a later test.
struct HookReset {
  ~HookReset() { ModalDialogHook = nullptr; }
};

TEST(AskPictureFileName, OffersThePictureFormatsAndAnswersTheChosenFile) {
  HookReset reset;
  QString title, filter;
  // Starts as the opposite of the expected mode, so the later check passes only if the hook really
  // ran and read the dialog.
  QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
  ModalDialogHook = [&](QDialog* Dialog) {
    auto* d = qobject_cast<QFileDialog*>(Dialog);
    // Another kind of dialog is rejected instead of dereferencing a null pointer, and the checks
    // on the name then fail.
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
  // A bar would mean that a "description|mask" filter reached Qt unconverted; Qt expects the masks
  // in parentheses and ";;" between the entries.
  EXPECT_FALSE(filter.contains(QLatin1Char('|'))) << filter;
}

TEST(AskPictureFileName, ACancelLeavesTheNameEmpty) {
  HookReset reset;
  ModalDialogHook = [](QDialog*) { return int(QDialog::Rejected); };
  // A stale name is passed in to show that a cancel clears it and does not merely leave it alone.
  QString name = QStringLiteral("old.bmp");
  AskPictureFileName(nullptr, name);
  EXPECT_TRUE(name.isEmpty());
}

TEST(PictureDialogFilter, JoinsMasksWithSpaces) {
  const QString f = PictureDialogFilter();
  EXPECT_TRUE(f.startsWith(QStringLiteral("All ("))) << f;
  // Looks for ";*.", the separator inside a mask list that Qt does not split on. The ";;" between
  // entries does not match, as a description follows it and not a mask.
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
  // The eight leading bytes are a valid PNG signature, and "broken" stands where the first chunk
  // belongs, so the damage shows up only once the content is read.
  ASSERT_TRUE(WriteTestFile(bad, "\x89PNG\r\n\x1a\nbroken"));
  EXPECT_THROW(picture.LoadFromFile(bad), EInvalidGraphic);
  // The failed load must leave the earlier 5 x 4 picture in place.
  EXPECT_EQ(picture.Width(), 5);
}

}  // namespace

// ---- The brush dialog and the guarded picture loading ----

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "EditorTest.h"
#include "JovConst.h"
#include "Metafile.h"
#include "Series.h"

namespace {

// Edits the brush of a real bar series on a painted chart, so a change made in the dialog can be
// observed both in the brush and as a repaint request.
class BrushDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Series = new TBarSeries(nullptr);
    Series->SetParentChart(Painted.Chart);
    Series->FillSampleValues(5);
    B = Series->BarBrush();
    // Painting once here settles the chart, so a later Repaints() reports a change made by the
    // test and not the setup.
    Painted.Paint();
  }
  // The series was created without an owner, so it is deleted by hand, while the chart it sits on
  // still exists.
  void TearDown() override { delete Series; }
  // Drive runs while ShowBrushEditor is modal and has to end the dialog itself: Button2 accepts
  // and makes this return true, Button3 cancels and makes it return false. The answer object is
  // local, so it covers just this one call.
  bool Run(const std::function<void(TBrushDialog*)>& Drive) {
    ModalAnswer answer([&](QDialog* D) {
      if (auto* d = D->findChild<TBrushDialog*>()) Drive(d);
    });
    return ShowBrushEditor(static_cast<TComponent*>(nullptr), B);
  }
  static void ClickItem(QListWidget* List, int Row) {
    // visualItemRect gives viewport coordinates, so a row that is scrolled out of view would put
    // the click outside the visible list. The click goes to the viewport because that widget
    // receives an item view's mouse events.
    List->scrollToItem(List->item(Row));
    QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, List->visualItemRect(List->item(Row)).center());
  }
  PaintedChart Painted;
  TBarSeries* Series = nullptr;
  TChartBrush* B = nullptr;
};

// Both sides of a comparison are brought to RGB32, so images with equal pixels but different
// storage formats compare as equal.
QImage PatternImage(int Number) {
  return QImage(QStringLiteral(":/bitmaps/JovBrush%1.png").arg(Number)).convertToFormat(QImage::Format_RGB32);
}

TEST_F(BrushDialogTest, TwentyItemsAndEachPatternHasItsBitmap) {
  Run([&](TBrushDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Pattern Color Editor");
    ASSERT_EQ(d->LStyle->count(), 20);
    EXPECT_EQ(d->LStyle->item(0)->text(), "Solid");
    EXPECT_EQ(d->LStyle->item(13)->text(), "Zig zag");
    EXPECT_EQ(d->LStyle->item(19)->text(), "Diag. Cross small");
    EXPECT_EQ(d->LStyle->currentRow(), 0);
    EXPECT_EQ(d->Button1->text(), MsgBrowse);
    ClickOn(d->Button3);
  });
  for (int i = 1; i <= 12; ++i) {
    const QImage img = PatternImage(i);
    ASSERT_FALSE(img.isNull()) << i;
    EXPECT_EQ(img.size(), QSize(8, 8));
    int black = 0;
    // Counts the dark pixels of an 8 x 8 bitmap. The bounds of 1 to 63 rule out a blank or a fully
    // black image, either of which would show no pattern.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) black += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(black, 0) << i;
    EXPECT_LT(black, 64) << i;
  }
}

TEST_F(BrushDialogTest, APatternItemLoadsItsBitmapAndAStyleRemovesIt) {
  const bool ok = Run([&](TBrushDialog* d) {
    // Row 10 loads bitmap 3. The twelve bitmaps fill the last twelve of the twenty rows, so the
    // bitmap number is the row minus 7.
    ClickItem(d->LStyle, 10);  // "Fill 40%"
    ASSERT_TRUE(B->HasNonEmptyImage());
    EXPECT_EQ(B->Image()->Graphic()->ToImage().convertToFormat(QImage::Format_RGB32), PatternImage(3));
    EXPECT_EQ(d->Button1->text(), MsgClear);
    EXPECT_FALSE(d->Image1->pixmap().isNull());
    EXPECT_TRUE(Painted.Repaints());
    // Painting again clears the pending repaint, so the check after the next click proves that the
    // style change asked for its own.
    Painted.Paint();
    ClickItem(d->LStyle, 6);  // "Cross"
    EXPECT_FALSE(B->HasNonEmptyImage());
    EXPECT_EQ(B->Style(), bsCross);
    EXPECT_EQ(d->Button1->text(), MsgBrowse);
    EXPECT_TRUE(Painted.Repaints());
    ClickItem(d->LStyle, 1);  // "None"
    EXPECT_EQ(B->Style(), bsClear);
    EXPECT_FALSE(d->BColor->isEnabled());
    // Leaving "None" has to enable the colour button again. From this row the Down key moves to
    // row 4, which shows that a keyboard selection is applied just like a click.
    ClickItem(d->LStyle, 3);
    EXPECT_TRUE(d->BColor->isEnabled());
    d->LStyle->setFocus();
    QTest::keyClick(d->LStyle, Qt::Key_Down);
    EXPECT_EQ(B->Style(), bsFDiagonal);
    ClickOn(d->Button2);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(B->Style(), bsFDiagonal);
}

TEST_F(BrushDialogTest, CancelRestoresStyleColourAndImage) {
  B->SetStyle(bsHorizontal);
  B->SetColor(clLime);
  // Taken after the style and colour were set, so cancelling has to bring back these values and
  // not a new brush's defaults.
  const QStringList before = PublishedSnapshot(B);
  EXPECT_FALSE(Run([&](TBrushDialog* d) {
    EXPECT_EQ(d->LStyle->currentRow(), 2);
    // Goes from a pattern to a plain style and back to a pattern, so both the image and the style
    // have been replaced by the time the dialog is cancelled.
    ClickItem(d->LStyle, 15);
    ClickItem(d->LStyle, 7);
    ClickItem(d->LStyle, 12);
    ClickOn(d->Button3);
  }));
  EXPECT_EQ(PublishedSnapshot(B), before);
  EXPECT_FALSE(B->HasNonEmptyImage());
}

// Files for the image button: a good bitmap, a metafile, a damaged file and a picture
// whose header announces too many pixels.
class BrushImageTest : public BrushDialogTest {
 protected:
  QString Path(const char* Name) const { return Dir.filePath(QString::fromLatin1(Name)); }
  // Answers the open-picture dialog with File, and then Drive the brush dialog.
  bool Browse(const QString& File, const std::function<void(TBrushDialog*)>& After = nullptr) {
    // One handler serves two nested dialogs. The brush dialog arrives first, and clicking Button1
    // opens the file dialog, which enters this handler again and returns early. The brush must
    // have no image at the start, because Button1 would otherwise clear it instead of browsing.
    ModalAnswer answer([&](QDialog* D) {
      if (auto* f = qobject_cast<QFileDialog*>(D)) {
        f->selectFile(File);
        f->setResult(QDialog::Accepted);
        return;
      }
      auto* d = D->findChild<TBrushDialog*>();
      ClickOn(d->Button1);
      if (After) After(d);
      ClickOn(d->Button2);
    });
    return ShowBrushEditor(static_cast<TComponent*>(nullptr), B);
  }
  // The directory and the pictures written into it are removed with the fixture, so every test
  // creates the files it needs.
  QTemporaryDir Dir;
};

TEST_F(BrushImageTest, ABitmapFileBecomesTheImageAndTheButtonClearsIt) {
  QImage img(20, 10, QImage::Format_RGB32);
  img.fill(Qt::red);
  ASSERT_TRUE(img.save(Path("red.bmp")));
  Browse(Path("red.bmp"), [&](TBrushDialog* d) {
    EXPECT_EQ(d->Button1->text(), MsgClear);
    ClickOn(d->Button1);  // Clear
    EXPECT_FALSE(B->HasNonEmptyImage());
    EXPECT_EQ(d->Button1->text(), MsgBrowse);
    QString none;
    // With the image gone the button browses again. The sequence is load, clear, load, which is
    // why the brush ends with the 20 x 10 image.
    ClickOn(d->Button1);  // browses again: the same file
  });
  ASSERT_TRUE(B->HasNonEmptyImage());
  EXPECT_EQ(B->Image()->Width(), 20);
  EXPECT_EQ(B->Image()->Height(), 10);
}

TEST_F(BrushImageTest, AMetafileIsStoredAsABitmapOfItsSize) {
  TMetafile mf;
  mf.SetWidth(40);
  mf.SetHeight(30);
  {
    // The inner block destroys the canvas before the metafile is saved, so the drawing is finished
    // when the file is written.
    TMetafileCanvas c(&mf);
    c.Brush()->SetColor(clBlue);
    c.Rectangle(TRect(0, 0, 40, 30));
  }
  mf.SaveToFile(Path("box.emf"));
  Browse(Path("box.emf"));
  ASSERT_TRUE(B->HasNonEmptyImage());
  // A metafile is converted on its way into the brush, so the graphic has to be a bitmap with the
  // metafile's 40 x 30 size.
  EXPECT_NE(qobject_cast<TBitmap*>(B->Image()->Graphic()), nullptr);
  EXPECT_EQ(B->Image()->Width(), 40);
  EXPECT_EQ(B->Image()->Height(), 30);
}

// A damaged or huge picture is refused with a clear message; a picture keeps its graphic.
TEST_F(BrushImageTest, ADamagedOrHugePictureIsRefusedAndThePictureStays) {
  {
    QFile f(Path("damaged.bmp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is explicit because the data contains zero bytes; without it the write would stop
    // after the first three bytes.
    f.write("BM\x10\x00\x00\x00garbage that is no bitmap", 30);
  }
  {
    // A bitmap header announcing 100000 x 100000 pixels of 24 bits, and no pixels.
    QByteArray bytes(54, '\0');
    // Writes a little-endian value, as the bitmap header needs. For example 100000 is 0x186A0 and
    // is stored as A0 86 01 00.
    auto put32 = [&bytes](int At, quint32 V) {
      for (int i = 0; i < 4; ++i) bytes[At + i] = char((V >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The file size and the pixel offset are both 54, the 14-byte file header plus the 40-byte
    // info header, so the file ends exactly where its pixels would begin.
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 100000);
    put32(22, 100000);
    bytes[26] = 1;
    bytes[28] = 24;
    QFile g(Path("huge.bmp"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(bytes);
  }
  {
    QFile f(Path("big.bmp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BM");
    // One byte over the limit is enough for the size check to refuse the file.
    ASSERT_TRUE(f.resize(MaxPictureFileSize + 1));  // sparse
  }
  struct Case {
    const char* File;
    const char* Message;
  } cases[] = {{"damaged.bmp", "Bitmap image is not valid"},
               {"huge.bmp", "huge.bmp is too large (100000 x 100000 pixels)"},
               {"big.bmp", "big.bmp is too large (64 MB)"},
               {"missing.bmp", "Picture file not found"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    TPicture picture;
    TBitmap old;
    // The 3 x 3 graphic is a marker: the width must still be 3 after the load has thrown.
    old.SetSize(3, 3);
    picture.SetGraphic(&old);
    try {
      LoadPictureFile(&picture, Path(c.File));
      // Reached only when no exception came. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "loaded";
    } catch (const EInvalidGraphic& E) {
      EXPECT_TRUE(ExceptionMessage(E).contains(QString::fromLatin1(c.Message))) << ExceptionMessage(E);
    }
    EXPECT_EQ(picture.Width(), 3);
    // Through the dialog: the user is told, the brush gets no image.
    MessageAnswer messages;
    // Browse still presses Button2 after the refusal, so the brush dialog is accepted and the
    // brush must nevertheless be without an image. That also leaves it ready for the next case.
    Browse(Path(c.File));
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts.first().contains(QString::fromLatin1(c.Message))) << messages.Texts.first();
    EXPECT_FALSE(B->HasNonEmptyImage());
  }
}

TEST(BrowseOrClearPicture, ClearsAPictureOrLoadsTheChosenFile) {
  QTemporaryDir dir;
  QImage img(5, 4, QImage::Format_RGB32);
  img.fill(Qt::green);
  const QString file = dir.filePath(QStringLiteral("green.bmp"));
  ASSERT_TRUE(img.save(file));
  TPicture picture;
  // Stays installed for both calls below, so its final count of 1 proves that the second call
  // cleared the picture without opening a dialog.
  ModalAnswer answer([&](QDialog* D) {
    auto* f = qobject_cast<QFileDialog*>(D);
    f->selectFile(file);
    f->setResult(QDialog::Accepted);
  });
  {
    MessageAnswer messages;
    BrowseOrClearPicture(nullptr, &picture);
    EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join(QLatin1Char('|'));
  }
  EXPECT_EQ(picture.Width(), 5);
  BrowseOrClearPicture(nullptr, &picture);
  EXPECT_EQ(picture.Graphic(), nullptr);
  EXPECT_EQ(answer.Count, 1);
}

TEST(BrushDialogLayout, NothingClippedOrOverlapping) {
  TChartBrush b;
  ModalAnswer answer([&](QDialog* D) {
    CheckFormLayout(D, QStringLiteral("BrushDialog"));
    // The layout is checked while the dialog is still open; this click then ends the modal call.
    ClickOn(D->findChild<TBrushDialog*>()->Button2);
  });
  ShowBrushEditor(static_cast<TComponent*>(nullptr), &b);
}

}  // namespace
