// The JPEG page: coloured arrows, saved through the page's button and read back by
// libjpeg's djpeg at the chart's size with the arrows where the screen shows them.
#include "ArrowCha.h"
#include "ExportPageTest.h"

namespace {

class ExportJPEGPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Picture"), QStringLiteral("JPEG")})));
    ASSERT_NE(Page, nullptr);
  }
};

TEST_F(ExportJPEGPage, ShowsEightArrowsEachOfItsOwnColour) {
  EXPECT_EQ(Page->Chart1->Legend()->TextStyle(), ltsValue);
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 10);
  auto* s = Component<TArrowSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 8);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_FALSE(s->Marks()->Visible());
}

TEST_F(ExportJPEGPage, SaveButtonWritesAJPEGOfTheChart) {
  auto* button = Control<QPushButton>("Button1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "&Save to JPEG...");
  const QString file = Temp(QStringLiteral("chart.jpg"));
  ClickAnswering(button, file);
  EXPECT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  EXPECT_TRUE(Filters.value(0).contains(QStringLiteral("*.jpg"))) << Filters.value(0);
  const QImage picture = Read(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), file});
  auto* s = Component<TArrowSeries>("Series1");
  // The JPEG default quality keeps a solid blob's colour within a few steps.
  ExpectHoldsChart(picture, s->ValueColor(0), 48, 2);
}

TEST_F(ExportJPEGPage, CancellingTheDialogWritesNothing) {
  ClickAnswering(Control<QPushButton>("Button1"), QString());
  EXPECT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

TEST_F(ExportJPEGPage, SecondButtonOpensTheExportDialog) { ExpectExportDialogButton("Button2"); }

}  // namespace
