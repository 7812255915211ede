// The alternate gallery page: the alternate gallery embedded in the page from both of
// its nodes; choosing a type in its list shows that type's sub-styles; freeing the page
// frees it.
#include <QPointer>

#include "ComponentPageTest.h"
#include "JovGalleryAlternate.h"

TEST_F(ComponentPageTest, AlternateGalleryPageEmbedsTheGallery) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Alternate Gallery"), "Pages::TGalleryAlternate"), 2);
  ASSERT_TRUE(Form);
  auto* g = Form->findChild<TJovGalleryForm*>();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(g->parentWidget(), Form.data());
  EXPECT_GT(g->width(), Form->width() / 2);
  TChartListBox* types = g->ChartListBox1;
  ASSERT_GT(types->count(), 2);
  QTest::mouseClick(types->viewport(), Qt::LeftButton, {}, types->visualItemRect(types->item(2)).center());
  EXPECT_EQ(types->currentRow(), 2);
  EXPECT_GT(g->ChartGalleryPanel1->Charts().size(), 0);
  QPointer<TJovGalleryForm> kept = g;
  Main->TreeView2->setCurrentItem(Main->TreeView2->topLevelItem(0));
  QCoreApplication::processEvents();
  EXPECT_TRUE(kept.isNull());
}
