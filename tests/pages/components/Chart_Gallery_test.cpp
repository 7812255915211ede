// The gallery pages: the gallery of types and functions fills the page without its
// buttons, from both of its nodes; a click on a type's chart selects it, and the
// sub-gallery page is the same gallery with its own text.
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>

#include "Chart_Gallery.h"
#include "ComponentPageTest.h"

TEST_F(ComponentPageTest, GalleryPageShowsTheGalleryWithoutButtons) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Gallery"), "Pages::TChartGallery"), 1);
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Categorized"), "Pages::TChartGallery"), 1);
  auto* page = qobject_cast<Pages::TChartGallery*>(Page.data());
  ASSERT_NE(page, nullptr);
  TJovGallery* g = page->Gallery();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->isVisible());
  EXPECT_FALSE(page->Chart1->Widget()->isVisible());
  EXPECT_FALSE(page->Panel1->isVisible());
  EXPECT_FALSE(g->BOk->isVisible());
  EXPECT_FALSE(g->BCancel->isVisible());
  EXPECT_GT(g->width(), page->width() / 2);
  EXPECT_GT(g->TabPages->count(), 1);
  TChartGalleryPanel* panel = g->ChartGalleryPanel1;
  ASSERT_GT(panel->Charts().size(), 1);
  // a click on the second chart selects it
  TGalleryChart* second = panel->Charts()[1];
  QTest::mouseClick(second->Widget(), Qt::LeftButton, {}, second->Widget()->rect().center());
  EXPECT_EQ(panel->SelectedChart(), second);
  // another page of types
  const int before = g->TabPages->currentIndex();
  QTest::mouseClick(g->TabPages, Qt::LeftButton, {}, g->TabPages->tabRect(before == 0 ? 1 : 0).center());
  EXPECT_NE(g->TabPages->currentIndex(), before);
  EXPECT_GT(panel->Charts().size(), 0);
}

TEST_F(ComponentPageTest, SubGalleryPageIsTheGalleryWithItsText) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Sub-Gallery"), "Pages::TChartSubGallery"), 1);
  auto* page = qobject_cast<Pages::TChartGallery*>(Page.data());
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->Gallery(), nullptr);
  EXPECT_TRUE(page->Gallery()->isVisible());
  EXPECT_TRUE(page->Memo1->toPlainText().contains("sub-gallery"));
}
