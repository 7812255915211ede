// The image point page: the pointer's size follows the width and height edits only on a
// page on screen; the picture loads from a file, and refusals change nothing.
#include <QLineEdit>
#include <QSpinBox>

#include "ImageBar.h"
#include "ImagePageTest.h"
#include "PageImage.h"

namespace {

// Drives the point's size and picture through the page's controls and reads the results back from
// the series. SetUp opens the page on screen and keeps its series in S, which the size and picture
// tests use. The creation test builds a second page of its own, never shown, to see the up-downs
// have no effect there. The picture test compares images before and after each answer given to the
// file dialog.
class ImagePointPage : public ImagePageTest {
 protected:
  void SetUp() override {
    ImagePageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Image Point")));
    S = Component<TImagePointSeries>("Series1");
    ASSERT_NE(S, nullptr);
  }
  void Type(const char* UpDown, const QString& Text) {
    auto* ud = Control<QSpinBox>(UpDown);
    ud->setFocus();
    // With the old text selected the first key replaces it; otherwise the digits would be added to
    // the value already there.
    ud->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(ud, Text);
  }
  TImagePointSeries* S = nullptr;
};

TEST_F(ImagePointPage, WidthAndHeightSizeThePointer) {
  EXPECT_EQ(S->Count(), 10);
  EXPECT_FALSE(S->ClickableLine());
  EXPECT_FALSE(S->ImagePoint()->Empty());
  EXPECT_EQ(Of(Control<Pages::TPageImage>("Image1")->Picture()), Of(S->ImagePoint()));
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Image Point series");
  auto* w = Control<QSpinBox>("UpDown1");
  auto* h = Control<QSpinBox>("UpDown2");
  EXPECT_EQ(w->value(), 8);
  EXPECT_EQ(h->value(), 8);
  // The 0 typed at the end of this test lies below this minimum, so the pointer keeps its 15.
  EXPECT_EQ(w->minimum(), 1);
  EXPECT_EQ(w->maximum(), 1000);
  Type("UpDown1", QStringLiteral("20"));
  EXPECT_EQ(S->Pointer()->HorizSize(), 20);
  // Only the width was typed so far; a height still at 8 shows that the two edits are not mixed
  // up.
  EXPECT_EQ(S->Pointer()->VertSize(), 8);
  Type("UpDown2", QStringLiteral("15"));
  EXPECT_EQ(S->Pointer()->VertSize(), 15);
  // Refused by the edit: nothing changes.
  Type("UpDown2", QStringLiteral("0"));
  EXPECT_EQ(S->Pointer()->VertSize(), 15);
}

TEST_F(ImagePointPage, APageBeingCreatedIgnoresItsUpDowns) {
  // Created without an owner, so the test has to free the page itself at the end.
  TForm* page = CreateFormByName(QStringLiteral("TImagePointForm"), nullptr);
  ASSERT_NE(page, nullptr);
  auto* s = qobject_cast<TImagePointSeries*>(page->FindComponent(QStringLiteral("Series1")));
  auto* w = page->findChild<QSpinBox*>(QStringLiteral("UpDown1"));
  ASSERT_TRUE(s && w);
  EXPECT_EQ(w->value(), 8);
  w->setValue(40);
  // The up-down took the 40, yet the pointer keeps the 8 it was created with.
  EXPECT_EQ(s->Pointer()->HorizSize(), 8);
  page->Free();
}

TEST_F(ImagePointPage, ThePictureLoadsFromAFileAndRefusalsChangeNothing) {
  // Both refusals are compared with this one image, so the file that does load has to come last.
  const QImage before = Of(S->ImagePoint());
  AnswerDialog(QString());
  QTest::mouseClick(Control<QWidget>("Image1"), Qt::LeftButton);
  EXPECT_EQ(Dialogs, 1);
  EXPECT_EQ(Of(S->ImagePoint()), before);
  CatchMessage();
  AnswerDialog(WriteBroken());
  QTest::mouseClick(Control<QWidget>("Image1"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Shown.isEmpty());
  EXPECT_EQ(Of(S->ImagePoint()), before);
  AnswerDialog(WriteBitmap(QStringLiteral("red.bmp"), 5, 7, clRed));
  QTest::mouseClick(Control<QWidget>("Image1"), Qt::LeftButton);
  // Width and colour together identify the new file; pixel (2, 2) lies inside its 5 by 7 area.
  EXPECT_EQ(S->ImagePoint()->Width(), 5);
  EXPECT_EQ(Of(S->ImagePoint()).pixelColor(2, 2), ColorToQColor(clRed));
  EXPECT_EQ(Of(Control<Pages::TPageImage>("Image1")->Picture()), Of(S->ImagePoint()));
}

}  // namespace
