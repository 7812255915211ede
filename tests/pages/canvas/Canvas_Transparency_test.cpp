// The transparency page: the label shows 70% right after creation; the bar sets the
// transparency of the title, the legend and the back wall, and an opaque title covers
// the picture behind it while a transparent one lets it through.
#include <QLabel>
#include <QScrollBar>

#include "BubbleCh.h"
#include "CanvasPixels.h"
#include "PageTest.h"

TEST_F(PageTest, CanvasTransparencyPage) {
  // The node under "3D Canvas": other branches have nodes of the same caption.
  QTreeWidgetItem* node = nullptr;
  for (QTreeWidgetItemIterator it(Main->TreeView2); *it && !node; ++it)
    if ((*it)->text(0) == "Transparency" && (*it)->parent() && (*it)->parent()->text(0) == "3D Canvas") node = *it;
  ASSERT_NE(node, nullptr);
  Main->TreeView2->setCurrentItem(node);
  Page = qobject_cast<TBaseForm*>(Main->CurrentForm());
  ASSERT_NE(Page, nullptr);
  auto* s = Component<TBubbleSeries>("Series1");
  auto* bar = Control<QScrollBar>("ScrollBar1");
  auto* label = Control<QLabel>("Label2");
  ASSERT_TRUE(s && bar && label);
  EXPECT_EQ(s->Count(), 10);
  EXPECT_EQ(bar->value(), 70);
  EXPECT_EQ(label->text(), "70%");
  TChart* chart = Page->Chart1;
  EXPECT_EQ(chart->Title()->Transparency(), 70);
  EXPECT_EQ(chart->Legend()->Transparency(), 70);
  EXPECT_EQ(chart->BackWall()->Transparency(), 70);
  EXPECT_EQ(chart->Title()->Color(), TColor(8454143));
  EXPECT_EQ(chart->Title()->ShapeStyle(), fosRoundRectangle);
  EXPECT_EQ(chart->Legend()->Symbol()->Position(), spRight);
  EXPECT_EQ(chart->Gradient()->Direction(), gdFromCenter);

  const QRgb titleColor = Rgb(TColor(8454143));
  auto titlePixels = [&] {
    const QImage img = ChartPicture(chart);
    const TRect r = chart->Title()->ShapeRect();
    return CountColor(img, titleColor, QRect(r.Left, r.Top, r.Width(), r.Height()), 2);
  };
  bar->setValue(0);
  EXPECT_EQ(label->text(), "0%");
  EXPECT_EQ(chart->Legend()->Transparency(), 0);
  const int opaque = titlePixels();
  EXPECT_GT(opaque, 100);
  bar->setValue(100);
  EXPECT_EQ(label->text(), "100%");
  EXPECT_EQ(chart->BackWall()->Transparency(), 100);
  EXPECT_LT(titlePixels(), opaque / 10);
}
