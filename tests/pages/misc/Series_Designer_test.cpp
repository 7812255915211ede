// The page on the design-time series window: six lines above three pictures side by side.
#include <QLabel>
#include <QScrollBar>

#include "TextPageTest.h"

namespace {

class Series_DesignerPage : public TextPageTest {
 protected:
  void SetUp() override {
    TextPageTest::SetUp();
    ASSERT_TRUE(OpenPage({"Welcome !", "Miscellaneous", "Design-time Series window"}, Main->TreeView2));
  }
};

TEST_F(Series_DesignerPage, SixLinesAboveThreePicturesSideBySide) {
  EXPECT_STREQ(Form->metaObject()->className(), "Pages::TSeriesDesigner");
  auto* memo = Child<QPlainTextEdit>("Memo1");
  ASSERT_NE(memo, nullptr);
  const QStringList lines = Lines(memo);
  EXPECT_EQ(lines.size(), 6);
  for (const char* word : {"select", "create", "edit", "rename", "delete", "right mouse button"})
    EXPECT_TRUE(memo->toPlainText().contains(QLatin1String(word), Qt::CaseInsensitive)) << word;
  // All six lines show without scrolling.
  EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
  QLabel* shots[] = {Child<QLabel>("Image2"), Child<QLabel>("Image1"), Child<QLabel>("Image3")};
  for (QLabel* s : shots) ASSERT_NE(s, nullptr);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(shots[i]->mapTo(Form, QPoint(0, 0)).y(), memo->geometry().bottom());
    EXPECT_TRUE(Form->rect().contains(QRect(shots[i]->mapTo(Form, QPoint(0, 0)), shots[i]->size())));
    if (i > 0) {
      EXPECT_EQ(shots[i]->y(), shots[0]->y());
      EXPECT_GT(shots[i]->x(), shots[i - 1]->x() + shots[i - 1]->width());
    }
    // A picture, not an empty frame: many colours, the caption's navy among them.
    const QImage picture = shots[i]->pixmap().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2)
      for (int x = 0; x < picture.width(); x += 2) colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 5);
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, 4), QColor(0, 0, 128));
  }
}

}  // namespace
