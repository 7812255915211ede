// The zoom pen and brush page: the dragged rectangle is framed lime and filled blue; the
// pen button edits the zoom pen, the brush button opens the brush dialog on the brush.
#include <QHash>
#include <QLabel>
#include <QPushButton>

#include "JovBrushDlg.h"
#include "JovPenDlg.h"
#include "Series.h"
#include "ZoomPageTest.h"

TEST_F(ZoomPageTest, ZoomPenPageAsCreatedAndItsButtons) {
  ASSERT_TRUE(Open(QStringLiteral("Pen and Brush")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TZoomPen"));
  TJovZoom* zoom = Page->Chart1->Zoom();
  EXPECT_EQ(zoom->Pen()->Color(), clLime);
  EXPECT_EQ(zoom->Pen()->Width(), 2);
  EXPECT_EQ(zoom->Brush()->Style(), bsSolid);
  EXPECT_EQ(zoom->Brush()->Color(), clBlue);
  auto* s = Component<TFastLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 200);
  EXPECT_EQ(s->SeriesColor(), clRed);
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Drag to zoom...");
  auto* pen = Control<TButtonPen>("ButtonPen1");
  EXPECT_EQ(pen->text(), "Zoom &Pen...");
  EXPECT_EQ(pen->Pen(), zoom->Pen());
  auto* brush = Control<QPushButton>("Button1");
  EXPECT_EQ(brush->text(), "Zoom &Brush...");
  TChartBrush* edited = nullptr;
  ModalDialogHook = [&](QDialog* D) {
    if (auto* b = D->findChild<TBrushDialog*>()) edited = b->TheBrush;
    return int(QDialog::Rejected);
  };
  Click(brush);
  ModalDialogHook = nullptr;
  EXPECT_EQ(edited, zoom->Brush());
  EXPECT_EQ(zoom->Brush()->Color(), clBlue);
}

TEST_F(ZoomPageTest, ZoomPenPageDrawsTheDraggedRectangleWithItsPenAndBrush) {
  ASSERT_TRUE(Open(QStringLiteral("Pen and Brush")));
  QWidget* w = ChartWidget();
  const QPoint from = Inside(30, 30), to = from + QPoint(120, 90);
  const QRect box(from, to);
  const QImage before = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The chart's background inside the box: its most frequent colour.
  QHash<QRgb, int> counts;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) ++counts[before.pixel(x, y)];
  QRgb back = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > counts.value(back)) back = it.key();

  QTest::mousePress(w, Qt::LeftButton, {}, from);
  QTest::mouseMove(w, to);
  ASSERT_TRUE(Page->Chart1->Zoom()->Active);
  const QImage during = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QTest::mouseRelease(w, Qt::LeftButton, {}, to);
  // Over the background the fill is the brush's blue and the frame the pen's lime.
  int inside = 0, blue = 0;
  for (int y = box.top() + 4; y <= box.bottom() - 4; ++y)
    for (int x = box.left() + 4; x <= box.right() - 4; ++x) {
      if (before.pixel(x, y) != back) continue;
      ++inside;
      blue += during.pixel(x, y) == qRgb(0, 0, 255);
    }
  ASSERT_GT(inside, 100);
  EXPECT_EQ(blue, inside);
  // The frame along the top and down the left side, where the drag began.
  int frame = 0, lime = 0;
  for (int d = 4; d <= 80; ++d)
    for (const QPoint p : {QPoint(box.left() + d, box.top()), QPoint(box.left(), box.top() + d)}) {
      if (before.pixel(p) != back) continue;
      ++frame;
      lime += during.pixel(p) == qRgb(0, 255, 0);
    }
  ASSERT_GT(frame, 20);
  EXPECT_EQ(lime, frame);
}
