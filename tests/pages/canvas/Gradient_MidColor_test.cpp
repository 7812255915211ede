// The middle colour page: the colour box shows the panel gradient's middle colour; a
// colour chosen in the dialog becomes the middle colour and unchecks "No Middle color";
// the box removes and restores it. The middle of the panel shows the middle colour.
#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>

#include "CanvasPixels.h"
#include "PageTest.h"

namespace {

QRgb ShapeColor(QFrame* Shape) { return Shape->palette().color(QPalette::Window).rgb(); }

}  // namespace

TEST_F(PageTest, GradientMidColorPage) {
  ASSERT_TRUE(Open(QStringLiteral("Gradient Middle color")));
  TJovGradient* g = Page->Chart1->Gradient();
  EXPECT_TRUE(g->Visible());
  EXPECT_EQ(g->StartColor(), TColor(16744703));
  EXPECT_EQ(g->MidColor(), TColor(8454016));
  EXPECT_EQ(g->EndColor(), clGray);
  auto* shape = Control<QFrame>("Shape1");
  auto* box = Control<QCheckBox>("CheckBox1");
  ASSERT_TRUE(shape && box);
  EXPECT_EQ(ShapeColor(shape), Rgb(TColor(8454016)));
  EXPECT_FALSE(box->isChecked());
  // Top to bottom: the middle row of the panel has the middle colour.
  QImage img = ChartPicture(Page->Chart1);
  const int h = Page->Chart1->Height();
  EXPECT_TRUE(SameRgb(img.pixel(2, h / 2), Rgb(TColor(8454016)), 6));

  Click(box);
  EXPECT_EQ(g->MidColor(), clNone);
  img = ChartPicture(Page->Chart1);
  EXPECT_FALSE(SameRgb(img.pixel(2, h / 2), Rgb(TColor(8454016)), 20));
  Click(box);
  EXPECT_EQ(g->MidColor(), TColor(8454016));

  // The dialog's choice: yellow.
  Click(box);
  int dialogs = 0;
  ModalDialogHook = [&](QDialog* D) {
    ++dialogs;
    auto* c = qobject_cast<QColorDialog*>(D);
    EXPECT_NE(c, nullptr);
    if (!c) return int(QDialog::Rejected);
    c->setCurrentColor(QColor(255, 255, 0));
    return int(QDialog::Accepted);
  };
  QTest::mouseClick(shape, Qt::LeftButton);
  ModalDialogHook = nullptr;
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(g->MidColor(), clYellow);
  EXPECT_EQ(ShapeColor(shape), qRgb(255, 255, 0));
  EXPECT_FALSE(box->isChecked());
  img = ChartPicture(Page->Chart1);
  EXPECT_TRUE(SameRgb(img.pixel(2, h / 2), qRgb(255, 255, 0), 6));
}
