// The circle gradient page: the circle's radial gradient, lightest off the centre where
// its offset puts it, and the button that opens the gradient editor on it.
#include <QPushButton>

#include "JovEdiGrad.h"
#include "JovPolar.h"
#include "PagePixels.h"
#include "PageTest.h"

TEST_F(PageTest, CircledGradientPageFillsTheCircleAndEditsTheGradient) {
  ASSERT_TRUE(Open(QStringLiteral("Gradient"), Main->TreeView1));
  auto* s = Component<TPolarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_GT(s->Count(), 0);  // the series' own sample count
  TJovGradient* g = s->CircleGradient();
  EXPECT_TRUE(g->Visible());
  EXPECT_EQ(g->Direction(), gdRadial);
  EXPECT_EQ(g->EndColor(), clGray);
  EXPECT_EQ(g->RadialX(), 32);
  EXPECT_EQ(g->RadialY(), -13);
  EXPECT_EQ(s->CirclePen()->Color(), clNavy);
  EXPECT_EQ(s->CirclePen()->Style(), psDot);

  // Towards the circle's edge the fill darkens to grey.
  s->Pointer()->SetVisible(false);
  s->Pen()->SetVisible(false);
  const QImage image = ChartPixels(Page->Chart1);
  const QColor edge = image.pixelColor(OnCircle(s, 200, 0.93));
  const QColor middle = image.pixelColor(OnCircle(s, 200, 0.3));
  EXPECT_TRUE(NearColor(edge, clGray, 50)) << edge.name().toStdString();
  EXPECT_GT(middle.lightness(), edge.lightness());

  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Edit gradient...");
  TJovGradient* edited = nullptr;
  ModalDialogHook = [&](QDialog* D) {
    D->show();  // the editor loads its gradient when shown
    auto* e = qobject_cast<TJovGradientEditor*>(D);
    if (!e) e = D->findChild<TJovGradientEditor*>();
    if (e) edited = e->Gradient();
    D->hide();
    return int(QDialog::Rejected);
  };
  Click(button);
  ModalDialogHook = nullptr;
  EXPECT_EQ(edited, g);
  EXPECT_EQ(g->EndColor(), clGray);
}
