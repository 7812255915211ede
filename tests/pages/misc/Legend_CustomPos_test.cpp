// The legend custom-position page: the legend at left 36, top 20; the track bars move it,
// the box switches the custom position and the bars; a drag moves it by the distance
// dragged, and the dragged place is kept by a chart file.
#include <QCheckBox>
#include <QSlider>

#include "Base_CustomPos.h"
#include "JovStore.h"
#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, LegendCustomPosTrackBarsAndBox) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Custom position")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TLegendCustomPos"));
  auto* pie = Component<TPieSeries>("Series1");
  ASSERT_NE(pie, nullptr);
  EXPECT_EQ(pie->Count(), 7);
  EXPECT_FALSE(Page->Chart1->View3D());
  TChartLegend* legend = Page->Chart1->Legend();
  EXPECT_TRUE(legend->CustomPosition());
  auto* left = Control<QSlider>("TrackBar1");
  auto* top = Control<QSlider>("TrackBar2");
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_EQ(left->value(), 36);
  EXPECT_EQ(top->value(), 20);
  EXPECT_TRUE(box->isChecked());
  Picture();
  EXPECT_EQ(legend->ShapeRect().Left, 36);
  EXPECT_EQ(legend->ShapeRect().Top, 20);

  left->setFocus();
  QTest::keyClick(left, Qt::Key_End);
  EXPECT_EQ(legend->Left(), 300);
  top->setFocus();
  QTest::keyClick(top, Qt::Key_PageUp);
  EXPECT_EQ(legend->Top(), top->value());
  EXPECT_GT(legend->Top(), 20);
  const int topSet = legend->Top();

  // Off: the legend goes back to its automatic place at the right and the bars are disabled.
  Click(box);
  EXPECT_FALSE(legend->CustomPosition());
  EXPECT_FALSE(left->isEnabled());
  EXPECT_FALSE(top->isEnabled());
  Picture();
  EXPECT_GT(legend->ShapeRect().Right, Page->Chart1->Widget()->width() - 40);
  EXPECT_NE(legend->ShapeRect().Left, 300);
  // On again: the bars' place.
  Click(box);
  EXPECT_TRUE(legend->CustomPosition());
  EXPECT_TRUE(left->isEnabled());
  EXPECT_TRUE(top->isEnabled());
  Picture();
  EXPECT_EQ(legend->ShapeRect().Left, 300);
  EXPECT_EQ(legend->ShapeRect().Top, topSet);
}

TEST_F(MiscPageTest, LegendCustomPosDragMovesByTheDistanceAndSurvivesAFile) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Custom position")));
  TChartLegend* legend = Page->Chart1->Legend();
  QWidget* w = Page->Chart1->Widget();
  Picture();
  const TRect before = legend->ShapeRect();
  const QPoint start = before.ToQRect().topLeft() + QPoint(8, 6);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, start);
  QTest::mouseMove(w, start + QPoint(30, 10));
  QTest::mouseMove(w, start + QPoint(53, 28));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, start + QPoint(53, 28));
  EXPECT_EQ(legend->Left(), 36 + 53);
  EXPECT_EQ(legend->Top(), 20 + 28);
  EXPECT_EQ(Control<QSlider>("TrackBar1")->value(), 89);
  EXPECT_EQ(Control<QSlider>("TrackBar2")->value(), 48);
  Picture();
  // Drawn there, at its own size.
  EXPECT_EQ(legend->ShapeRect().Left, 89);
  EXPECT_EQ(legend->ShapeRect().Top, 48);
  EXPECT_EQ(legend->ShapeRect().Right - legend->ShapeRect().Left, before.Right - before.Left);

  // A press off the legend drags nothing.
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() - 5, w->height() - 5));
  QTest::mouseMove(w, QPoint(w->width() - 60, w->height() - 50));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() - 60, w->height() - 50));
  EXPECT_EQ(legend->Left(), 89);
  EXPECT_EQ(legend->Top(), 48);

  const QString file =
      QDir::temp().filePath(QStringLiteral("legend_custompos_%1.jov").arg(QCoreApplication::applicationPid()));
  WriteChartToFile(Page->Chart1, file);
  TChart other(nullptr);
  TCustomChart* read = &other;
  ReadChartFromFile(read, file);
  QFile::remove(file);
  EXPECT_TRUE(other.Legend()->CustomPosition());
  EXPECT_EQ(other.Legend()->Left(), 89);
  EXPECT_EQ(other.Legend()->Top(), 48);
  // And the chart read draws it there.
  other.Widget()->resize(w->size());
  other.Widget()->grab();
  EXPECT_EQ(other.Legend()->ShapeRect().Left, 89);
  EXPECT_EQ(other.Legend()->ShapeRect().Top, 48);
}
