// The PostScript page: three 3D lines saved through the page's button as an EPS document
// that ghostscript draws at the chart's size, the lines where the screen shows them.
#include "ExportPageTest.h"
#include "Series.h"

namespace {

// Adds no set-up of its own, so each test must open the page before touching Page or a control.
// The first test reaches it by two routes and checks the chart; the second saves it, has the
// document drawn by an outside interpreter and looks for the lines in the result, then cancels a
// second save.
class PostScriptDemoPage : public ExportPageTest {};

TEST_F(PostScriptDemoPage, OpensFromBothTreesWithThreeLines) {
  ASSERT_TRUE(OpenAt({QStringLiteral("Welcome !"), QStringLiteral("New Export formats"), QStringLiteral("PostScript Export")},
                     Main->TreeView1));
  // Opens the page again by the other route, so the checks below look at the page from this second
  // opening.
  ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Picture"), QStringLiteral("PostScript Export")})));
  ASSERT_NE(Page, nullptr);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), QStringLiteral("Plotvane Export to PostScript (EPS)"));
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 15);
  EXPECT_EQ(Page->Chart1->Color(), clWhite);
  EXPECT_EQ(Page->Chart1->BevelInner(), bvNone);
  EXPECT_EQ(Page->Chart1->BevelOuter(), bvNone);
  const TColor colors[] = {clRed, clGreen, clYellow};
  ASSERT_EQ(Page->Chart1->SeriesCount(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* s = qobject_cast<TLineSeries*>(Page->Chart1->Series(i));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SeriesColor(), colors[i]);
    EXPECT_FALSE(s->Pointer()->Visible());
    EXPECT_GT(s->Count(), 0);
  }
}

TEST_F(PostScriptDemoPage, ExportButtonWritesAnEPSOfTheChart) {
  ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Picture"), QStringLiteral("PostScript Export")})));
  auto* button = Control<QPushButton>("Button1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "&Export to PostScript...");
  const QString file = Temp(QStringLiteral("Chart1.ps"));
  ClickAnswering(button, file);
  ASSERT_EQ(Dialogs.size(), 1);
  EXPECT_EQ(Titles.value(0), QStringLiteral("Export Plotvane to PostScript"));
  EXPECT_TRUE(Filters.value(0).startsWith(QStringLiteral("PostScript files (*.ps)"))) << Filters.value(0);
  EXPECT_EQ(Suffixes.value(0), QStringLiteral("ps"));
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  // This comment opens a PostScript file that declares it follows the document structuring
  // conventions.
  EXPECT_TRUE(ExportTest::FileBytes(file).startsWith("%!PS-Adobe"));
  const QImage picture = Ghostscript(file, Temp(QStringLiteral("page.ppm")));
  // The document is drawn anew at pixel resolution, so colours and edges get the same allowances,
  // 40 and 2, as on the PDF page. The red and green lines are looked for.
  ExpectHoldsChart(picture, clRed, 40, 2);
  ExpectHoldsChart(picture, clGreen, 40, 2);

  // Cancelled: nothing more is written.
  const QByteArray before = ExportTest::FileBytes(file);
  ClickAnswering(button, QString());
  // Comparing the bytes shows that the cancelled save neither emptied nor rewrote the earlier
  // file.
  EXPECT_EQ(ExportTest::FileBytes(file), before);
}

}  // namespace
