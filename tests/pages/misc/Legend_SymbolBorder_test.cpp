// The symbol-border page: the legend symbols framed by their own red pen of width 2; with
// "Use Series border" the series' pen frames them and the pen button is disabled.
#include <QCheckBox>

#include "JovPenDlg.h"
#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, LegendSymbolBorderPenAndSquares) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Symbols Border")));
  auto* bars = Component<TBarSeries>("Series1");
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->Count(), bars->DefaultSampleCount());
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Custom Legend Symbol Border");
  TChartLegend* legend = Page->Chart1->Legend();
  TLegendSymbol* symbol = legend->Symbol();
  EXPECT_FALSE(symbol->DefaultPen());
  EXPECT_EQ(symbol->Pen()->Color(), clRed);
  EXPECT_EQ(symbol->Pen()->Width(), 2);
  EXPECT_EQ(symbol->Pen()->EndStyle(), esFlat);
  auto* useSeries = Control<QCheckBox>("CheckBox1");
  auto* squared = Control<QCheckBox>("CheckBox2");
  auto* pen = Control<TButtonPen>("ButtonPen1");
  EXPECT_FALSE(useSeries->isChecked());
  EXPECT_TRUE(pen->isEnabled());

  // Red only where the symbols' frames are: nothing else on the legend is red.
  QImage img = Picture();
  const QRect box = legend->ShapeRect().ToQRect();
  EXPECT_GT(CountColor(img, box, qRgb(255, 0, 0)), 20);

  Click(useSeries);
  EXPECT_TRUE(symbol->DefaultPen());
  EXPECT_FALSE(pen->isEnabled());
  img = Picture();
  EXPECT_EQ(CountColor(img, legend->ShapeRect().ToQRect(), qRgb(255, 0, 0)), 0);
  Click(useSeries);
  EXPECT_FALSE(symbol->DefaultPen());
  EXPECT_TRUE(pen->isEnabled());

  Click(squared);
  EXPECT_TRUE(symbol->Squared());
  Click(squared);
  EXPECT_FALSE(symbol->Squared());
}

// The "What's New ?" tree opens the same page.
TEST_F(MiscPageTest, LegendSymbolBorderFromBothTrees) {
  for (QTreeWidget* tree : {Main->TreeView1, Main->TreeView2}) {
    ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Symbols Border"), tree));
    EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TLegendSymbolBorder"));
    EXPECT_FALSE(Page->Chart1->Legend()->Symbol()->DefaultPen());
  }
}
