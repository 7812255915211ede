// The GIF page: bubbles, saved through the page's button and read back by
// giflib's reader (giftopnm) at the chart's size with the series where the screen shows it.
#include "BubbleCh.h"
#include "ExportPageTest.h"

namespace {

class ExportGIFPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Picture"), QStringLiteral("GIF")})));
    ASSERT_NE(Page, nullptr);
  }
};

TEST_F(ExportGIFPage, ShowsTheChartAsCreated) {
  auto* s = Component<TBubbleSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 8);
  EXPECT_FALSE(s->Marks()->Visible());
  EXPECT_EQ(Page->Chart1->Legend()->TextStyle(), ltsValue);
  EXPECT_EQ(Page->Chart1->Legend()->Symbol()->Width(), 40);
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 10);
}

TEST_F(ExportGIFPage, SaveButtonWritesThePictureOfTheChart) {
  auto* button = Control<QPushButton>("Button1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "&Save to GIF...");
  const QString file = Temp(QStringLiteral("chart.gif"));
  ClickAnswering(button, file);
  EXPECT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  EXPECT_TRUE(Filters.value(0).contains(QStringLiteral("gif"), Qt::CaseInsensitive)) << Filters.value(0);
  const QImage picture = Read(QStringLiteral("giftopnm"), {file});
  auto* s = Component<TBubbleSeries>("Series1");
  // At most 256 colours, dithered: near the colour, within a pixel.
  ExpectHoldsChart(picture, s->ValueColor(0), 24, 1);
}

TEST_F(ExportGIFPage, CancellingTheDialogWritesNothing) {
  ClickAnswering(Control<QPushButton>("Button1"), QString());
  EXPECT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

TEST_F(ExportGIFPage, SecondButtonOpensTheExportDialog) { ExpectExportDialogButton("Button2"); }

}  // namespace
