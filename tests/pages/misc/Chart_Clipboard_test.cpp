// The single-chart clipboard page: the button puts the whole chart panel on the system
// clipboard as an image that any reader takes back at the panel's size.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPushButton>

#include "PageTest.h"
#include "Series.h"

namespace {

bool Near(QRgb A, QColor B, int Tolerance) {
  return qAbs(qRed(A) - B.red()) <= Tolerance && qAbs(qGreen(A) - B.green()) <= Tolerance &&
         qAbs(qBlue(A) - B.blue()) <= Tolerance;
}

}  // namespace

TEST_F(PageTest, ClipboardPageAsCreated) {
  ASSERT_TRUE(Open(QStringLiteral("Single Chart")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TChartClipboard"));
  TChart* chart = Page->Chart1;
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "This is a Chart !");
  EXPECT_FALSE(chart->Title()->Transparent());
  EXPECT_EQ(chart->Title()->Font()->Color(), clNavy);
  EXPECT_EQ(chart->Gradient()->StartColor(), TColor(16777088));
  EXPECT_EQ(chart->Gradient()->MidColor(), TColor(33023));
  EXPECT_TRUE(chart->RightWall()->Visible());
  EXPECT_EQ(chart->BackWall()->Size(), 10);
  EXPECT_EQ(chart->MarginRight(), 5);
  EXPECT_EQ(chart->View3DOptions()->Perspective(), 72);
  EXPECT_EQ(chart->View3DOptions()->Zoom(), 88);
  EXPECT_FALSE(chart->View3DOptions()->Orthogonal());
  for (const char* name : {"Series1", "Series2", "Series3"}) EXPECT_EQ(Component<TChartSeries>(name)->Count(), 10);
  EXPECT_TRUE(Component<TPointSeries>("Series1"));
  EXPECT_TRUE(Component<TLineSeries>("Series2"));
  EXPECT_TRUE(Component<TFastLineSeries>("Series3"));
}

TEST_F(PageTest, ClipboardPageCopiesThePanelAsAnImage) {
  ASSERT_TRUE(Open(QStringLiteral("Single Chart")));
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("before"));
  ASSERT_FALSE(clipboard->mimeData()->hasImage());
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Copy to Clipboard !");
  Click(button);
  const QImage image = clipboard->image();
  ASSERT_FALSE(image.isNull());
  QWidget* w = Page->Chart1->Widget();
  EXPECT_EQ(image.size(), w->size());
  // The panel's gradient: its middle colour (orange, 33023) half way down the left
  // margin, its start colour (16777088, light cyan) at one end of it.
  const QRgb middle = image.pixel(4, image.height() / 2);
  EXPECT_TRUE(Near(middle, QColor(255, 128, 0), 40)) << std::hex << middle;
  const QRgb top = image.pixel(4, 4), bottom = image.pixel(4, image.height() - 5);
  EXPECT_TRUE(Near(top, QColor(128, 255, 255), 40) || Near(bottom, QColor(128, 255, 255), 40))
      << std::hex << top << " " << bottom;
  // The same picture the screen shows.
  const QImage screen = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage copied = image.convertToFormat(QImage::Format_RGB32);
  int differing = 0;
  for (int y = 0; y < copied.height(); y += 3)
    for (int x = 0; x < copied.width(); x += 3)
      if (!Near(copied.pixel(x, y), QColor(screen.pixel(x, y)), 8)) ++differing;
  EXPECT_LT(differing, copied.width() * copied.height() / 9 / 50);
}
