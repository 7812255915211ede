// The round borders page: the rounding amount sets the panel's corner radius and the
// window's shape; "No rounding" sets it to 0 through the up-down and disables itself.
#include <QCheckBox>
#include <QSpinBox>

#include "JovPenDlg.h"
#include "MiscPageTest.h"

TEST_F(MiscPageTest, RoundPanelPageAsCreated) {
  for (QTreeWidget* tree : {Main->TreeView2, Main->TreeView1}) {
    ASSERT_TRUE(Open(QStringLiteral("Round borders"), tree));
    EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TChartRoundPanel"));
  }
  TChart* chart = Page->Chart1;
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Round borders");
  EXPECT_TRUE(chart->Border()->Visible());
  EXPECT_EQ(chart->Border()->Color(), clNavy);
  EXPECT_EQ(chart->Border()->Width(), 5);
  EXPECT_EQ(chart->BorderRound(), 30);
  EXPECT_EQ(chart->Gradient()->Direction(), gdRadial);
  EXPECT_EQ(chart->Gradient()->EndColor(), TColor(8421440));
  EXPECT_EQ(chart->Gradient()->RadialX(), -76);
  EXPECT_EQ(chart->Gradient()->RadialY(), -94);
  EXPECT_EQ(chart->BevelOuter(), bvNone);
  auto* pen = Control<TButtonPen>("ButtonPen1");
  EXPECT_EQ(pen->text(), "&Border...");
  EXPECT_EQ(pen->Pen(), chart->Border());
  auto* upDown = Control<QSpinBox>("UpDown1");
  EXPECT_EQ(upDown->value(), 80);
  EXPECT_EQ(upDown->maximum(), 1000);
  EXPECT_EQ(upDown->singleStep(), 5);
}

TEST_F(MiscPageTest, RoundPanelPageRoundsTheCornersAndNoRoundingSquaresThem) {
  ASSERT_TRUE(Open(QStringLiteral("Round borders")));
  TChart* chart = Page->Chart1;
  QWidget* w = chart->Widget();
  auto* upDown = Control<QSpinBox>("UpDown1");
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_EQ(box->text(), "&No rounding");
  // Up one step: 85, the box enabled and unchecked.
  upDown->setFocus();
  QTest::keyClick(upDown, Qt::Key_Up);
  EXPECT_EQ(upDown->value(), 85);
  EXPECT_EQ(chart->BorderRound(), 85);
  EXPECT_TRUE(box->isEnabled());
  EXPECT_FALSE(box->isChecked());
  // A rounded window leaves its corner out; a square one keeps it.
  EXPECT_FALSE(w->mask().isEmpty());
  EXPECT_FALSE(w->mask().contains(QPoint(1, 1)));
  EXPECT_TRUE(w->mask().contains(QPoint(w->width() / 2, w->height() / 2)));

  Click(box);
  EXPECT_EQ(upDown->value(), 0);
  EXPECT_EQ(chart->BorderRound(), 0);
  EXPECT_FALSE(box->isEnabled());
  EXPECT_TRUE(w->mask().isEmpty() || w->mask().contains(QPoint(1, 1)));
  // The navy border reaches the very corner now.
  const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(img.pixel(1, 1), qRgb(0, 0, 128));

  upDown->setFocus();
  QTest::keyClick(upDown, Qt::Key_Up);
  EXPECT_EQ(chart->BorderRound(), 5);
  EXPECT_TRUE(box->isEnabled());
  EXPECT_FALSE(box->isChecked());
}
