// The image bar page: bars filled with the page's picture, tiled or stretched; the colour
// button on the series colour; the picture loaded from a file, and a cancelled or
// unreadable choice that changes nothing.
#include <QCheckBox>

#include "ImageBar.h"
#include "ImagePageTest.h"
#include "JoCanvas.h"
#include "PageImage.h"
#include "PagePixels.h"

namespace {

class ImageBarPage : public ImagePageTest {
 protected:
  void SetUp() override {
    ImagePageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Image Bar")));
    S = Component<TImageBarSeries>("Series1");
    ASSERT_NE(S, nullptr);
  }
  TImageBarSeries* S = nullptr;
};

TEST_F(ImageBarPage, BarsAreFilledWithThePicture) {
  EXPECT_EQ(S->Count(), 6);
  EXPECT_TRUE(S->ImageTiled());
  EXPECT_FALSE(S->Image()->Empty());
  EXPECT_EQ(S->Marks()->Callout()->Length(), 20);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Image Bar series");
  EXPECT_EQ(Of(Control<Pages::TPageImage>("Image1")->Picture()), Of(S->Image()));
  auto* color = Control<TButtonColor>("ButtonColor1");
  EXPECT_EQ(color->Instance(), S);
  EXPECT_STREQ(color->Info().name(), "SeriesColor");
  EXPECT_EQ(color->text(), "C&olor...");
  // The picture's orange shows inside the bars, tiled or stretched.
  Page->Chart1->SetView3D(false);
  auto barHasPicture = [&] {
    const QImage image = ChartPixels(Page->Chart1);
    // A single bar series centres each bar on its X value.
    const int x = S->GetHorizAxis()->ValueToPixel(S->XValues()->Value[2]);
    const int top = S->GetVertAxis()->ValueToPixel(S->YValues()->Value[2]);
    const int bottom = S->GetVertAxis()->ValueToPixel(S->GetVertAxis()->Minimum());
    int orange = 0;
    for (int y = top + 3; y < bottom - 3; ++y)
      if (NearColor(image.pixelColor(x, y), TColor(0x28B4FA), 40) || NearColor(image.pixelColor(x, y), TColor(0x78DCFF), 30))
        ++orange;
    return orange > (bottom - top) / 4;
  };
  EXPECT_TRUE(barHasPicture());
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(S->ImageTiled());
  EXPECT_TRUE(barHasPicture());
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_TRUE(S->ColorEachPoint());
}

TEST_F(ImageBarPage, ThePictureLoadsFromAFileAndRefusalsChangeNothing) {
  const QImage before = Of(S->Image());
  AnswerDialog(QString());
  QTest::mouseClick(Control<QWidget>("Image1"), Qt::LeftButton);
  EXPECT_EQ(Dialogs, 1);
  EXPECT_EQ(Of(S->Image()), before);
  CatchMessage();
  AnswerDialog(WriteBroken());
  QTest::mouseClick(Control<QWidget>("Image1"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Shown.isEmpty());
  EXPECT_EQ(Of(S->Image()), before);
  AnswerDialog(WriteBitmap(QStringLiteral("green.bmp"), 6, 6, clGreen));
  QTest::mouseClick(Control<QWidget>("Image1"), Qt::LeftButton);
  EXPECT_EQ(S->Image()->Width(), 6);
  EXPECT_EQ(Of(S->Image()).pixelColor(2, 2), ColorToQColor(clGreen));
  EXPECT_EQ(Of(Control<Pages::TPageImage>("Image1")->Picture()), Of(S->Image()));
}

}  // namespace
