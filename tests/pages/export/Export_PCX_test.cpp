// The PCX page: a radar of red rectangles, saved through the page's button and read back by
// netpbm's pcxtoppm at the chart's size with the series where the screen shows it.
#include "JovPolar.h"
#include "ExportPageTest.h"

namespace {

// Opens the page afresh for each test, then checks the chart's starting properties, the saved file
// and the two ways of leaving no file or opening the other dialog. The save test passes from the
// button's caption through the answered dialog to an outside decoder, and compares the decoded
// picture with the chart still on the page.
class ExportPCXPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Picture"), QStringLiteral("PCX")})));
    ASSERT_NE(Page, nullptr);
  }
};

TEST_F(ExportPCXPage, ShowsTheChartAsCreated) {
  auto* s = Component<TRadarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 5);
  EXPECT_EQ(s->Pen()->Color(), clRed);
  EXPECT_EQ(s->Brush()->Style(), bsClear);
  EXPECT_EQ(s->Pointer()->Style(), psRectangle);
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), QStringLiteral("Radar Series"));
  EXPECT_EQ(Page->Chart1->BottomAxis()->Increment(), 72);
}

TEST_F(ExportPCXPage, SaveButtonWritesThePictureOfTheChart) {
  auto* button = Control<QPushButton>("Button1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "&Save to PCX...");
  const QString file = Temp(QStringLiteral("chart.pcx"));
  ClickAnswering(button, file);
  EXPECT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  // The dialog count above is not a fatal check, so value(0) matters: with nothing recorded it
  // gives an empty string and a failed test, not an index out of range.
  EXPECT_TRUE(Filters.value(0).contains(QStringLiteral("pcx"), Qt::CaseInsensitive)) << Filters.value(0);
  const QImage picture = Read(QStringLiteral("pcxtoppm"), {file});
  auto* s = Component<TRadarSeries>("Series1");
  // Both allowances are 0 because run-length coding loses nothing; the JPEG page passes 48 and 2
  // here.
  ExpectHoldsChart(picture, s->SeriesColor(), 0, 0);
}

TEST_F(ExportPCXPage, CancellingTheDialogWritesNothing) {
  ClickAnswering(Control<QPushButton>("Button1"), QString());
  EXPECT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

TEST_F(ExportPCXPage, SecondButtonOpensTheExportDialog) { ExpectExportDialogButton("Button2"); }

}  // namespace
