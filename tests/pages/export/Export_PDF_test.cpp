// The PDF page: a line on the right axis, candles and bubbles, and a pie drawn after the
// chart; the document written through the page's button is read by pdfinfo (its page
// is the chart's size) and drawn by pdftoppm (the series and the pie where the screen
// shows them).
#include "BubbleCh.h"
#include "ExportPageTest.h"
#include "JovCandle.h"
#include "Series.h"

namespace {

class ExportPDFPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Picture"), QStringLiteral("PDF Export")})));
    ASSERT_NE(Page, nullptr);
  }
  static constexpr TColor LineBlue = TColor(16744448);
};

TEST_F(ExportPDFPage, ShowsTheChartAsCreated) {
  TChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), QStringLiteral("TChart: PDF Export"));
  EXPECT_EQ(c->Title()->Font()->Name(), QStringLiteral("Courier New"));
  EXPECT_EQ(c->Title()->Font()->Height(), 20);
  EXPECT_FALSE(c->View3D());
  EXPECT_EQ(c->Color(), clWhite);
  EXPECT_EQ(c->BevelOuter(), bvNone);
  EXPECT_EQ(c->RightAxis()->Axis()->Color(), LineBlue);
  EXPECT_EQ(c->RightAxis()->LabelsFont()->Color(), LineBlue);
  EXPECT_FALSE(c->RightAxis()->Grid()->Visible());
  auto* line = Component<TLineSeries>("Series1");
  auto* candle = Component<TCandleSeries>("Series2");
  auto* bubble = Component<TBubbleSeries>("Series3");
  ASSERT_TRUE(line && candle && bubble);
  EXPECT_EQ(line->SeriesColor(), LineBlue);
  EXPECT_EQ(line->Pointer()->Style(), psTriangle);
  EXPECT_EQ(line->VertAxis(), aRightAxis);
  EXPECT_EQ(candle->SeriesColor(), clGreen);
  EXPECT_EQ(bubble->Marks()->Angle(), 315);
  EXPECT_EQ(bubble->Marks()->Font()->Name(), QStringLiteral("Times New Roman"));
  for (TChartSeries* s : {static_cast<TChartSeries*>(line), static_cast<TChartSeries*>(candle),
                          static_cast<TChartSeries*>(bubble)})
    EXPECT_EQ(s->Count(), 7) << s->Name();
}

TEST_F(ExportPDFPage, SaveButtonWritesADocumentOfTheChartWithItsCustomDrawing) {
  auto* button = Control<QPushButton>("Button1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "&Save to PDF...");
  const QString file = Temp(QStringLiteral("chart.pdf"));
  ClickAnswering(button, file);
  EXPECT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  int pages = 0;
  EXPECT_EQ(PdfPageSize(file, &pages), QSizeF(Page->Chart1->Width(), Page->Chart1->Height()));
  EXPECT_EQ(pages, 1);
  const QImage picture = Poppler(file, Temp(QStringLiteral("page")));
  ExpectHoldsChart(picture, LineBlue, 40, 2);
  ExpectHoldsChart(picture, clGreen, 40, 2);
  // The pie of the after-draw handler: inside its ellipse (100,100)-(150,300), on the
  // side away from the cut between its radials, the document shows what the screen does.
  const QImage screen = ScreenPicture(Page->Chart1);
  for (const QPoint p : {QPoint(112, 200), QPoint(110, 160), QPoint(118, 140)})
    EXPECT_TRUE(Near(picture.pixel(p), RGB(qRed(screen.pixel(p)), qGreen(screen.pixel(p)), qBlue(screen.pixel(p))), 40))
        << p.x() << "," << p.y();
}

TEST_F(ExportPDFPage, SecondButtonOpensTheExportDialog) { ExpectExportDialogButton("Button2"); }

}  // namespace
