// The chart picture page: the picture control shows a native chart file as a picture;
// showing the page adds a line of five points to its chart, "Stretch" switches the
// stretching and "Edit..." opens the chart editor on the picture's chart.
#include <QCheckBox>

#include "EditChar.h"
#include "ExportPageTest.h"
#include "ExtImage.h"
#include "JovEditZaz.h"
#include "Series.h"

namespace {

class ChartImageDemoPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Picture"), QStringLiteral("ChartImage class")})));
    Image = Control<TImage>("Image1");
    ASSERT_NE(Image, nullptr);
    Picture = qobject_cast<TChartImage*>(Image->Picture()->Graphic());
    ASSERT_NE(Picture, nullptr);
  }
  TImage* Image = nullptr;
  TChartImage* Picture = nullptr;
};

TEST_F(ChartImageDemoPage, ThePictureIsAChartFileWithTheLineAddedOnShow) {
  TChart* c = Picture->GetChart();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Picture->Width(), 400);
  EXPECT_EQ(Picture->Height(), 250);
  EXPECT_FALSE(c->View3D());
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), QStringLiteral("TChart"));
  EXPECT_EQ(c->Title()->Font()->Style(), TFontStyles(fsBold) | fsItalic);
  EXPECT_TRUE(c->Title()->Font()->OutLine()->Visible());
  ASSERT_EQ(c->SeriesCount(), 1);
  auto* line = qobject_cast<TLineSeries*>(c->Series(0));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Count(), 5);
  EXPECT_EQ(line->Owner(), Form->Self());
  EXPECT_TRUE(Image->Stretch());
}

TEST_F(ChartImageDemoPage, StretchSwitchesBetweenTheWholeControlAndThePicturesSize) {
  Image->resize(600, 400);
  auto* box = Control<QCheckBox>("CheckBox1");
  ASSERT_TRUE(box->isChecked());
  const QImage stretched = Image->grab().toImage();
  Click(box);
  EXPECT_FALSE(Image->Stretch());
  const QImage plain = Image->grab().toImage();
  const QImage chart = Picture->ToImage();
  // Unstretched, the chart stands at its size in the top left, nothing beyond it.
  EXPECT_EQ(plain.pixelColor(200, 125), chart.pixelColor(200, 125));
  EXPECT_NE(plain.pixelColor(550, 380), chart.pixelColor(399, 249));
  EXPECT_NE(stretched, plain);
  Click(box);
  EXPECT_TRUE(Image->Stretch());
}

TEST_F(ChartImageDemoPage, EditOpensTheChartEditorOnThePicturesChart) {
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Edit...");
  const TEditorSeen seen = EditorOpenedBy([&] { Click(button); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Picture->GetChart());
}

}  // namespace
