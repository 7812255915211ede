// The title custom-position page: the title at left 123, top 9; the track bars move it,
// the box switches the custom position and the bars; a drag moves it by the distance.
#include <QCheckBox>
#include <QSlider>

#include "Base_CustomPos.h"
#include "JovStore.h"
#include "MiscPageTest.h"

TEST_F(MiscPageTest, TitleCustomPosTrackBarsAndBox) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Titles and Footers"), QStringLiteral("Custom position")));
  TChartTitle* title = Page->Chart1->Title();
  EXPECT_EQ(title->Text()->Text().trimmed(), "This is the Title");
  EXPECT_TRUE(title->CustomPosition());
  EXPECT_EQ(title->Left(), 123);
  EXPECT_EQ(title->Top(), 9);
  auto* left = Control<QSlider>("TrackBar1");
  auto* top = Control<QSlider>("TrackBar2");
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_EQ(left->value(), 123);
  EXPECT_EQ(top->value(), 9);
  EXPECT_EQ(left->maximum(), 300);
  EXPECT_EQ(left->tickInterval(), 25);
  EXPECT_TRUE(box->isChecked());
  // Drawn where it stands.
  Picture();
  EXPECT_EQ(title->ShapeRect().Left, 123);
  EXPECT_EQ(title->ShapeRect().Top, 9);

  left->setFocus();
  QTest::keyClick(left, Qt::Key_End);
  EXPECT_EQ(title->Left(), 300);
  top->setFocus();
  QTest::keyClick(top, Qt::Key_PageUp);
  EXPECT_EQ(title->Top(), top->value());
  EXPECT_GT(title->Top(), 9);

  Click(box);
  EXPECT_FALSE(title->CustomPosition());
  EXPECT_FALSE(left->isEnabled());
  EXPECT_FALSE(top->isEnabled());
  Picture();
  // Back in its automatic place: centred at the top, not at left 300.
  EXPECT_NE(title->ShapeRect().Left, 300);
  Click(box);
  EXPECT_TRUE(title->CustomPosition());
  EXPECT_TRUE(left->isEnabled());
  Picture();
  EXPECT_EQ(title->ShapeRect().Left, 300);
}

TEST_F(MiscPageTest, TitleCustomPosDragMovesByTheDistanceAndSurvivesAFile) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Titles and Footers"), QStringLiteral("Custom position")));
  TChartTitle* title = Page->Chart1->Title();
  QWidget* w = Page->Chart1->Widget();
  Picture();
  const QPoint start = title->ShapeRect().ToQRect().topLeft() + QPoint(10, 5);
  const double zoomBefore = Page->Chart1->BottomAxis()->Maximum();
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, start);
  QTest::mouseMove(w, start + QPoint(20, 15));
  QTest::mouseMove(w, start + QPoint(37, 41));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, start + QPoint(37, 41));
  EXPECT_EQ(title->Left(), 123 + 37);
  EXPECT_EQ(title->Top(), 9 + 41);
  EXPECT_EQ(Control<QSlider>("TrackBar1")->value(), 160);
  EXPECT_EQ(Control<QSlider>("TrackBar2")->value(), 50);
  // The drag did not zoom the chart.
  EXPECT_EQ(Page->Chart1->BottomAxis()->Maximum(), zoomBefore);
  Picture();
  EXPECT_EQ(title->ShapeRect().Left, 160);
  EXPECT_EQ(title->ShapeRect().Top, 50);

  // A press beside the title starts no drag.
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, w->height() - 5));
  QTest::mouseMove(w, QPoint(50, w->height() - 40));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(50, w->height() - 40));
  EXPECT_EQ(title->Left(), 160);

  // The position is kept by the chart file.
  const QString file = QDir::temp().filePath(QStringLiteral("title_custompos_%1.jov").arg(QCoreApplication::applicationPid()));
  WriteChartToFile(Page->Chart1, file);
  TChart other(nullptr);
  TCustomChart* read = &other;
  ReadChartFromFile(read, file);
  QFile::remove(file);
  EXPECT_TRUE(other.Title()->CustomPosition());
  EXPECT_EQ(other.Title()->Left(), 160);
  EXPECT_EQ(other.Title()->Top(), 50);
}
