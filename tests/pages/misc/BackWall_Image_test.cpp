// The back wall image page: the wall's brush is the page's picture, shown on the wall
// while the box is checked; the wall turns transparent without it; the brush dialog.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>

#include "JovBrushDlg.h"
#include "MiscPageTest.h"

TEST_F(MiscPageTest, BackWallImagePageShowsItsPictureOnTheWall) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Back Wall"), QStringLiteral("Brush image")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TBackWallImage"));
  TChart* chart = Page->Chart1;
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Back wall with image");
  TChartBackWall* back = chart->BackWall();
  EXPECT_FALSE(back->Transparent());
  EXPECT_EQ(back->Brush()->Color(), clGreen);
  ASSERT_TRUE(back->Brush()->HasNonEmptyImage());
  auto* image1 = Control<QLabel>("Image1");
  EXPECT_FALSE(image1->isVisible());
  // The picture's colours: sky, sun and hills.
  const QImage picture = back->Brush()->Image()->Graphic()->ToImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(picture.size(), QSize(96, 64));
  QSet<QRgb> colours;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
  EXPECT_TRUE(colours.contains(qRgb(96, 160, 232)));
  EXPECT_TRUE(colours.contains(qRgb(48, 144, 64)));

  // Points of the wall above the chart's middle, at the back: picture colours.
  const auto wallPixels = [&](const QImage& Img) {
    int onPicture = 0, total = 0;
    for (int dy = -20; dy <= 0; dy += 5)
      for (int dx = -40; dx <= 40; dx += 10) {
        const TPoint p = chart->Canvas()->ProjectPoint(chart->ChartXCenter() + dx, chart->ChartYCenter() + dy,
                                                       chart->ProjectionDepth());
        ++total;
        onPicture += colours.contains(Img.pixel(p.X, p.Y) | 0xFF000000);
      }
    return std::pair<int, int>(onPicture, total);
  };
  auto seen = wallPixels(Picture().convertToFormat(QImage::Format_RGB32));
  EXPECT_GE(seen.first, seen.second * 8 / 10) << seen.first << " of " << seen.second;

  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_EQ(box->text(), "BackWall &Image");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  EXPECT_TRUE(back->Transparent());
  seen = wallPixels(Picture().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(seen.first, 0);
  Click(box);
  EXPECT_FALSE(back->Transparent());

  TChartBrush* edited = nullptr;
  ModalDialogHook = [&](QDialog* D) {
    if (auto* b = D->findChild<TBrushDialog*>()) edited = b->TheBrush;
    return int(QDialog::Rejected);
  };
  Click(Control<QPushButton>("Button1"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(edited, back->Brush());
}
