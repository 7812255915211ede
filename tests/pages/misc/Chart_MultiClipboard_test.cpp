// The multiple-charts clipboard page: one 500 by 300 image on the system clipboard, the
// three charts in their rectangles and white where none was drawn.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>

#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, MultiClipboardPageAsCreated) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Clipboard"), QStringLiteral("Multiple Charts")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TChartMultiClipboard"));
  auto* chart2 = Component<TChart>("Chart2");
  auto* chart3 = Component<TChart>("Chart3");
  ASSERT_TRUE(chart2 && chart3);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Bars...");
  EXPECT_EQ(chart2->Title()->Text()->Text().trimmed(), "Lines...");
  EXPECT_FALSE(chart3->Title()->Visible());
  auto* bars = Component<TBarSeries>("Series2");
  EXPECT_EQ(bars->ParentChart(), Page->Chart1);
  EXPECT_TRUE(bars->ColorEachPoint());
  EXPECT_EQ(bars->Count(), 6);
  EXPECT_EQ(Component<TLineSeries>("Series1")->ParentChart(), chart2);
  EXPECT_EQ(Component<TLineSeries>("Series1")->Count(), 6);
  EXPECT_EQ(Component<TAreaSeries>("Series3")->ParentChart(), chart3);
  EXPECT_EQ(Component<TAreaSeries>("Series3")->Count(), 26);
  // Chart2 on the left of Chart1, Chart3 under both.
  const QRect r1 = Page->Chart1->Widget()->geometry(), r2 = chart2->Widget()->geometry(),
              r3 = chart3->Widget()->geometry();
  EXPECT_LE(r2.right(), r1.left());
  EXPECT_LE(r1.bottom(), r3.top());
  EXPECT_EQ(r3.width(), r2.width() + r1.width());
}

TEST_F(MiscPageTest, MultiClipboardPageCopiesOneImageOfTheThreeCharts) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Clipboard"), QStringLiteral("Multiple Charts")));
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("before"));
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Copy ALL to Clipboard !");
  Click(button);
  const QImage image = clipboard->image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), QSize(500, 300));
  const QRgb white = qRgb(255, 255, 255);
  // The rectangles end before their right and bottom coordinates: column 250 between
  // Chart2 and Chart1, row 125 above Chart3, column 499 and row 299 stay white.
  for (int y = 0; y < 300; y += 7) EXPECT_EQ(image.pixel(499, y), white) << y;
  for (int x = 0; x < 500; x += 7) EXPECT_EQ(image.pixel(x, 299), white) << x;
  for (int y = 0; y < 125; y += 5) EXPECT_EQ(image.pixel(250, y), white) << y;
  for (int x = 0; x < 499; x += 5) EXPECT_EQ(image.pixel(x, 125), white) << x;
  // Each chart painted its panel into its own rectangle.
  auto painted = [&image, white](const QRect& R) {
    int n = 0;
    for (int y = R.top(); y <= R.bottom(); ++y)
      for (int x = R.left(); x <= R.right(); ++x)
        if (image.pixel(x, y) != white) ++n;
    return n;
  };
  const QRect rects[] = {QRect(251, 0, 248, 125), QRect(0, 0, 250, 125), QRect(0, 126, 499, 173)};
  for (const QRect& r : rects) EXPECT_GT(painted(r), r.width() * r.height() / 2) << r.x() << "," << r.y();
  // The charts are back to drawing through their buffers.
  EXPECT_TRUE(Page->Chart1->BufferedDisplay());
  EXPECT_TRUE(Component<TChart>("Chart2")->BufferedDisplay());
  EXPECT_TRUE(Component<TChart>("Chart3")->BufferedDisplay());
}
