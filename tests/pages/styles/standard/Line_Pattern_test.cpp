// The image pattern page: the three pictures fill their lines; clicking one loads a
// chosen file into it and its line, and a cancelled or unreadable choice changes nothing.
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>

#include "PageTest.h"
#include "Series.h"

namespace {

// Runs the image page with its dialogs and message boxes answered by hooks, so nothing waits for a
// user. A test installs the reply before it clicks a picture, then compares the picture found
// under the label with the image in the brush of the series at the same position. The comparison
// is between QImage values, and a counter of dialog runs shows that the click really got as far as
// the dialog.
class PatternPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Image Patterns")));
  }
  void TearDown() override {
    // The lambdas refer to this fixture and to a test's local variable, so neither hook may be
    // left to run after the test body.
    ModalDialogHook = nullptr;
    MessageBoxHook = nullptr;
    PageTest::TearDown();
  }
  // The dialog answers with the file, or is cancelled when File is empty.
  void AnswerDialog(const QString& File) {
    // File is captured by value, because the lambda runs later, when the referenced argument may
    // be gone.
    ModalDialogHook = [this, File](QDialog* Dialog) {
      // Counted before the type check, so a cancelled dialog still shows up as one run.
      ++Dialogs;
      auto* files = qobject_cast<QFileDialog*>(Dialog);
      if (!files || File.isEmpty()) return int(QDialog::Rejected);
      files->selectFile(File);
      return int(QDialog::Accepted);
    };
  }
  TPicture* Picture(const char* Image) const {
    QLabel* label = Control<QLabel>(Image);
    return label ? label->findChild<TPicture*>() : nullptr;
  }
  TChartBrush* Brush(int Index) const { return Page->Chart1->Series(Index)->Brush(); }
  // A picture without a graphic gives a null QImage, and two null images compare equal, hence the
  // separate Empty check in the first test.
  QImage Of(TPicture* P) const { return P->Graphic() ? P->Graphic()->ToImage() : QImage(); }
  int Dialogs = 0;
  QTemporaryDir Folder;
};

TEST_F(PatternPage, EachLineIsFilledWithThePictureOfItsNumber) {
  EXPECT_EQ(Page->Chart1->Legend()->Symbol()->Width(), 35);
  const char* images[] = {"Image1", "Image2", "Image3"};
  for (int i = 0; i < 3; ++i) {
    auto* s = static_cast<TLineSeries*>(Page->Chart1->Series(i));
    EXPECT_EQ(s->Count(), 10);
    EXPECT_FALSE(s->Pointer()->Visible());
    TPicture* p = Picture(images[i]);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Empty());
    EXPECT_EQ(Of(Brush(i)->Image()), Of(p)) << i;
    EXPECT_EQ(Control<QWidget>(images[i])->cursor().shape(), Screen()->Cursors(crHandPoint).shape());
  }
  // If these two were alike, a swapped pair would pass the loop unnoticed.
  EXPECT_NE(Of(Picture("Image1")), Of(Picture("Image2")));
}

TEST_F(PatternPage, ClickingAPictureLoadsTheChosenFileIntoItAndItsLine) {
  TBitmap bitmap;
  bitmap.SetSize(8, 6);
  bitmap.Canvas()->Brush()->SetColor(clBlue);
  bitmap.Canvas()->FillRect(Rect(0, 0, 8, 6));
  const QString file = Folder.filePath(QStringLiteral("blue.bmp"));
  bitmap.SaveToFile(file);
  const QImage first = Of(Brush(0)->Image());

  AnswerDialog(file);
  QTest::mouseClick(Control<QWidget>("Image2"), Qt::LeftButton);
  EXPECT_EQ(Dialogs, 1);
  EXPECT_EQ(Picture("Image2")->Width(), 8);
  EXPECT_EQ(Brush(1)->Image()->Width(), 8);
  EXPECT_EQ(Brush(1)->Image()->Height(), 6);
  EXPECT_EQ(Of(Brush(1)->Image()).pixelColor(3, 3), QColor(Qt::blue));
  EXPECT_EQ(Of(Brush(0)->Image()), first);
}

TEST_F(PatternPage, ACancelledOrUnreadableChoiceChangesNothing) {
  const QImage picture = Of(Picture("Image3")), brush = Of(Brush(2)->Image());
  AnswerDialog(QString());
  QTest::mouseClick(Control<QWidget>("Image3"), Qt::LeftButton);
  EXPECT_EQ(Dialogs, 1);
  EXPECT_EQ(Of(Picture("Image3")), picture);
  EXPECT_EQ(Of(Brush(2)->Image()), brush);

  const QString broken = Folder.filePath(QStringLiteral("broken.bmp"));
  QFile f(broken);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a bitmap");
  // Closing flushes the text to disk before the page tries to read it as a bitmap.
  f.close();
  QString shown;
  MessageBoxHook = [&shown](const TMessageBoxRequest& R) {
    shown = R.Text;
    return mrOk;
  };
  AnswerDialog(broken);
  QTest::mouseClick(Control<QWidget>("Image3"), Qt::LeftButton);
  // Handles what the click left in the event queue before the message text is checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_EQ(Of(Picture("Image3")), picture);
  EXPECT_EQ(Of(Brush(2)->Image()), brush);
}

}  // namespace
