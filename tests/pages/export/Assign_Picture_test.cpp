// The assign page: "Assign to Image" gives the picture control a bitmap of the radar
// chart at the chart's size, pixel for pixel what the chart shows.
#include "ExportPageTest.h"
#include "ExtImage.h"
#include "JovPolar.h"

namespace {

class AssignPicturePage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Picture"), QStringLiteral("ChartImage class"),
                                  QStringLiteral("Assign to Pictures")})));
    ASSERT_NE(Page, nullptr);
  }
};

TEST_F(AssignPicturePage, ShowsARadarBesideAnEmptyPicture) {
  auto* s = Component<TRadarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 8);
  EXPECT_EQ(s->Pen()->Color(), clRed);
  EXPECT_EQ(s->Brush()->Style(), bsClear);
  EXPECT_EQ(s->Pointer()->Style(), psRectangle);
  EXPECT_FALSE(Page->Chart1->View3D());
  auto* image = Control<TImage>("Image1");
  EXPECT_TRUE(image->Picture()->Empty());
  // On the chart's left.
  EXPECT_LT(image->mapTo(Form, QPoint(0, 0)).x(), Page->Chart1->Widget()->mapTo(Form, QPoint(0, 0)).x());
  EXPECT_GT(image->width(), 0);
}

TEST_F(AssignPicturePage, AssignGivesThePictureABitmapOfTheChart) {
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Assign to Image");
  ClickAnswering(button, QString());
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  auto* image = Control<TImage>("Image1");
  ASSERT_FALSE(image->Picture()->Empty());
  EXPECT_TRUE(qobject_cast<TBitmap*>(image->Picture()->Graphic()));
  const QImage bitmap = image->Picture()->Graphic()->ToImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(bitmap.size(), QSize(Page->Chart1->Width(), Page->Chart1->Height()));
  EXPECT_LE(ExportTest::DifferentPixels(bitmap, ScreenPicture(Page->Chart1)), bitmap.width() * bitmap.height() / 100);
  // The picture control shows it.
  const QImage shown = image->grab().toImage();
  EXPECT_EQ(shown.pixelColor(5, 5), bitmap.pixelColor(5, 5));
}

}  // namespace
