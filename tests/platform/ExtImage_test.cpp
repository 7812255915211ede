// The picture control: the picture at its own size in the top left, or over the whole
// control when stretched; a new picture shows without being asked.
#include "ExtImage.h"

#include <gtest/gtest.h>

#include "TestUtil.h"

TEST(ExtImageTest, ShowsItsPictureAtItsSizeOrStretched) {
  TImage image;
  image.resize(40, 30);
  const QColor face = image.grab().toImage().pixelColor(35, 25);
  TBitmap b;
  b.SetSize(10, 10);
  b.Canvas()->Brush()->SetColor(clRed);
  b.Canvas()->FillRect(Rect(0, 0, 10, 10));
  image.Picture()->SetGraphic(&b);
  QImage shot = image.grab().toImage();
  EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(35, 25), face);
  image.SetStretch(true);
  shot = image.grab().toImage();
  EXPECT_EQ(shot.pixelColor(35, 25), QColor(Qt::red));
}
