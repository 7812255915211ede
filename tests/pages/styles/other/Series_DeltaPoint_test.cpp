// The delta point page: each point drawn with the picture of its change from the one
// before; the three pictures on the strip load other files for their roles, and a
// cancelled or unreadable choice changes nothing.
#include <QLabel>

#include "ImageBar.h"
#include "ImagePageTest.h"
#include "PageImage.h"
#include "PagePixels.h"

namespace {

// Checks the three change pictures in two places, the page's strip and the series, which must
// agree. SetUp opens the page and keeps its series in S. The tests then compare the strip with the
// series and the arrows with the values, or answer the file dialog and click a strip picture.
// Pictures are compared as images taken before and after a click, so a change that reaches the
// wrong role is noticed.
class DeltaPage : public ImagePageTest {
 protected:
  void SetUp() override {
    ImagePageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Delta Point")));
    S = Component<TDeltaPointSeries>("Series1");
    // A fatal failure in SetUp makes Google Test skip the test body, so the tests use S without
    // checking it.
    ASSERT_NE(S, nullptr);
  }
  // Hides the inherited member of the same name, which therefore has to be written
  // ImagePageTest::Shown within this class.
  TPicture* Shown(const char* Image) const {
    auto* image = Control<Pages::TPageImage>(Image);
    return image ? image->Picture() : nullptr;
  }
  TDeltaPointSeries* S = nullptr;
};

TEST_F(DeltaPage, PointsShowThePictureOfTheirChange) {
  EXPECT_EQ(S->Count(), 10);
  EXPECT_TRUE(S->Marks()->Visible());
  EXPECT_EQ(S->Marks()->Callout()->Length(), 34);
  EXPECT_FALSE(S->ClickableLine());
  EXPECT_EQ(S->Pointer()->HorizSize(), 16);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Delta Point series");
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Images:");
  EXPECT_EQ(Of(Shown("Image1")), Of(S->LowerImage()));
  EXPECT_EQ(Of(Shown("Image2")), Of(S->EqualImage()));
  EXPECT_EQ(Of(Shown("Image3")), Of(S->GreaterImage()));
  // If these two pictures were alike, the comparisons above could not tell swapped roles apart.
  EXPECT_NE(Of(S->LowerImage()), Of(S->GreaterImage()));
  // The page's pictures: a red arrow down, a green arrow up.
  const QImage image = ChartPixels(Page->Chart1);
  int checked = 0;
  // Starts at 1 because the first point has no predecessor to be compared with.
  for (int i = 1; i < S->Count(); ++i) {
    const double now = S->YValues()->Value[size_t(i)], before = S->YValues()->Value[size_t(i - 1)];
    if (now == before) continue;
    const QPoint p(S->XScreenPos(i), S->YScreenPos(i));
    // TColor keeps red in the low byte: 0x1E1EE6 is red 230, green 30, blue 30, the arrow for a
    // fall.
    EXPECT_TRUE(ColorAround(image, p, now > before ? TColor(0x14B414) : TColor(0x1E1EE6), 4, 40)) << i;
    ++checked;
  }
  // Equal neighbours are skipped, so the count proves that at least four of the nine pairs were
  // really looked at.
  EXPECT_GT(checked, 3);
}

TEST_F(DeltaPage, APictureClickedLoadsAFileForItsRole) {
  const QString file = WriteBitmap(QStringLiteral("blue.bmp"), 10, 12, clBlue);
  // Taken before the click, to show afterwards that the other two roles kept their pictures.
  const QImage lower = Of(S->LowerImage()), greater = Of(S->GreaterImage());
  AnswerDialog(file);
  QTest::mouseClick(Control<QWidget>("Image2"), Qt::LeftButton);
  EXPECT_EQ(Dialogs, 1);
  EXPECT_EQ(S->EqualImage()->Width(), 10);
  EXPECT_EQ(S->EqualImage()->Height(), 12);
  EXPECT_EQ(Of(S->EqualImage()).pixelColor(4, 4), QColor(Qt::blue));
  EXPECT_EQ(Shown("Image2")->Width(), 10);
  EXPECT_EQ(Of(S->LowerImage()), lower);
  EXPECT_EQ(Of(S->GreaterImage()), greater);
}

TEST_F(DeltaPage, ACancelledOrUnreadableChoiceChangesNothing) {
  const QImage shown = Of(Shown("Image3")), series = Of(S->GreaterImage());
  AnswerDialog(QString());
  QTest::mouseClick(Control<QWidget>("Image3"), Qt::LeftButton);
  // The dialog did open, so the unchanged pictures below are not the result of a click that
  // missed.
  EXPECT_EQ(Dialogs, 1);
  EXPECT_EQ(Of(Shown("Image3")), shown);
  EXPECT_EQ(Of(S->GreaterImage()), series);
  CatchMessage();
  AnswerDialog(WriteBroken());
  QTest::mouseClick(Control<QWidget>("Image3"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(ImagePageTest::Shown.isEmpty());
  EXPECT_EQ(Of(Shown("Image3")), shown);
  EXPECT_EQ(Of(S->GreaterImage()), series);
}

}  // namespace
