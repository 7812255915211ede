// The shape page: the framed box at (50, 50) - (130, 90) with its gradient and text; the
// scroll bars move it, a click inside says "Touche!" and starts no zoom, the cursor is a
// hand over it, and the edit button opens the shape's dialog.
#include <QPushButton>
#include <QScrollBar>

#include "CanvasPixels.h"
#include "JoShapes.h"
#include "PageTest.h"


TEST_F(PageTest, JovCustomShapeMovesAndAnswersClicks) {
  ASSERT_TRUE(Open(QStringLiteral("Shape class")));
  auto* left = Control<QScrollBar>("ScrollBar1");
  auto* top = Control<QScrollBar>("ScrollBar2");
  ASSERT_TRUE(left && top);
  EXPECT_EQ(left->minimum(), -100);
  EXPECT_EQ(left->maximum(), 300);
  EXPECT_EQ(left->value(), 50);
  EXPECT_EQ(top->value(), 50);
  // The box's middle has the gradient's orange middle colour.
  QImage img = ChartPicture(Page->Chart1);
  const QRgb orange = Rgb(TColor(33023));
  EXPECT_GT(CountColor(img, orange, QRect(50, 50, 80, 40), 40), 10);

  left->setValue(200);
  top->setValue(120);
  img = ChartPicture(Page->Chart1);
  EXPECT_EQ(CountColor(img, orange, QRect(50, 50, 80, 40), 40), 0);
  EXPECT_GT(CountColor(img, orange, QRect(200, 120, 80, 40), 40), 10);

  // A click inside: the message, and no zoom begins.
  QStringList messages;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    messages << R.Text;
    return int(mrOk);
  };
  QTest::mouseMove(Page->Chart1->Widget(), QPoint(240, 140));
  EXPECT_EQ(Page->Chart1->Widget()->cursor().shape(), Qt::PointingHandCursor);
  QTest::mousePress(Page->Chart1->Widget(), Qt::LeftButton, {}, QPoint(240, 140));
  QTest::mouseMove(Page->Chart1->Widget(), QPoint(300, 200));
  QTest::mouseRelease(Page->Chart1->Widget(), Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_EQ(messages, QStringList({"Touche!"}));
  EXPECT_FALSE(Page->Chart1->Zoomed());
  // Outside: no message, the default cursor.
  QTest::mouseMove(Page->Chart1->Widget(), QPoint(20, 20));
  EXPECT_NE(Page->Chart1->Widget()->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(Page->Chart1->Widget(), Qt::LeftButton, {}, QPoint(20, 20));
  MessageBoxHook = nullptr;
  EXPECT_EQ(messages.size(), 1);

  // Outside the chart (-100 to -20) and partly outside (-50 to 30): drawn without fault.
  left->setValue(-100);
  img = ChartPicture(Page->Chart1);
  EXPECT_EQ(CountColor(img, orange, QRect(0, 120, 40, 40), 40), 0);
  left->setValue(-50);
  img = ChartPicture(Page->Chart1);
  EXPECT_GT(CountColor(img, orange, QRect(0, 120, 30, 40), 40), 0);

  int dialogs = 0;
  ModalDialogHook = [&](QDialog*) {
    ++dialogs;
    return int(QDialog::Rejected);
  };
  Click(Control<QPushButton>("Button1"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(dialogs, 1);
}
