// The bitmap page: four charts saved through the page's button into one bitmap of twice
// the first chart's size, read back by netpbm's bmptopnm, each chart in its quadrant.
#include "Chart.h"
#include "ExportPageTest.h"
#include "Series.h"
#include "SysUtils.h"

namespace {

// Finds the four charts by name and checks their contents, then saves them and compares the bitmap
// piece by piece with fresh drawings of the same charts. The form is resized before the save, so
// the sizes used for cutting the bitmap must be read after that and the charts left alone until
// the comparison ends.
class FourChartsPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Picture"), QStringLiteral("Bitmap BMP")})));
  }
  // N counts from 1, so 2 looks up "Chart2". The temporary Latin-1 bytes live until the full
  // expression ends, long enough for the lookup.
  TChart* ChartNo(int N) const { return Component<TChart>(QStringLiteral("Chart%1").arg(N).toLatin1().constData()); }
};

TEST_F(FourChartsPage, ShowsFourChartsOfTheirKinds) {
  const char* titles[] = {"Line", "Bar", "Area", "Point"};
  for (int i = 1; i <= 4; ++i) {
    ASSERT_NE(ChartNo(i), nullptr);
    EXPECT_EQ(ChartNo(i)->Title()->Text()->Text().trimmed(), QLatin1String(titles[i - 1]));
  }
  for (const char* name : {"Winter", "Summer", "South", "North", "Speaking", "Writing", "Reading"})
    EXPECT_EQ(Component<TChartSeries>(name)->Count(), 20) << name;
  EXPECT_EQ(Component<TAreaSeries>("North")->VertAxis(), aRightAxis);
  EXPECT_EQ(Component<TPointSeries>("Speaking")->VertAxis(), aRightAxis);
  EXPECT_EQ(ChartNo(4)->Legend()->LegendStyle(), lsLastValues);
  EXPECT_EQ(ChartNo(4)->Foot()->Text()->Text().trimmed(), QStringLiteral("Last values"));
  auto* bars = Component<TBarSeries>("BarSeries1");
  ASSERT_EQ(bars->Count(), 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(bars->GetLabel(i), FormatSettings.ShortMonthNames[i]);
    // The palette is taken one entry ahead: bar 0 has colour 1 and bar 11 colour 12.
    EXPECT_EQ(bars->ValueColor(i), DefaultPaletteColor(i + 1));
    // Only the range is checked, from 0 up to but not including 1000.
    EXPECT_GE(bars->GetYValue(i), 0);
    EXPECT_LT(bars->GetYValue(i), 1000);
  }
}

TEST_F(FourChartsPage, SaveButtonDrawsEachChartIntoAQuadrantOfTheFirstChartsSize) {
  auto* button = Control<QPushButton>("Button1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "&Save the four charts to a bitmap....");
  // The charts' own sizes differ from the first's: each is drawn at the first's size.
  Form->resize(Form->width() + 51, Form->height() + 37);
  // Lets the pending resize and layout events run, so the charts have their new sizes before the
  // save.
  QCoreApplication::processEvents();
  const QString file = Temp(QStringLiteral("JOVDEMO.BMP"));
  ClickAnswering(button, file);
  ASSERT_EQ(Dialogs.size(), 1);
  EXPECT_EQ(Titles.value(0), QStringLiteral("Plotvane DEMO Save to Bitmap"));
  EXPECT_TRUE(Filters.value(0).startsWith(QStringLiteral("Bitmap Files (*.bmp)"))) << Filters.value(0);
  EXPECT_EQ(Suffixes.value(0), QStringLiteral("BMP"));
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  const QImage picture = Read(QStringLiteral("bmptopnm"), {file});
  const int W = ChartNo(1)->Width(), H = ChartNo(1)->Height();
  // Fatal, because the rectangles below would reach outside a smaller picture.
  ASSERT_EQ(picture.size(), QSize(2 * W, 2 * H));
  // Corners are inclusive. With W = 400 and H = 300 the first piece is 400 x 300, the second
  // starts at row 301 and is 299 high, the third is 399 wide and the fourth 399 x 299. Column W
  // and row H belong to no piece. Charts 2 and 3 lie below and to the right of the first.
  const QRect quadrants[] = {QRect(QPoint(0, 0), QPoint(W - 1, H - 1)), QRect(QPoint(0, H + 1), QPoint(W - 1, 2 * H - 1)),
                             QRect(QPoint(W + 1, 0), QPoint(2 * W - 1, H - 1)),
                             QRect(QPoint(W + 1, H + 1), QPoint(2 * W - 1, 2 * H - 1))};
  for (int i = 0; i < 4; ++i) {
    TChart* c = ChartNo(i + 1);
    const QRect q = quadrants[i];
    const QImage expected = ExportTest::ChartPixels(c, q.width(), q.height());
    const int differ = ExportTest::DifferentPixels(picture.copy(q), expected, 8);
    // Up to one pixel in a hundred may differ: 1200 for a piece of 400 x 300.
    EXPECT_LE(differ, q.width() * q.height() / 100) << "Chart" << i + 1;
  }
}

TEST_F(FourChartsPage, CancellingWritesNothing) {
  ClickAnswering(Control<QPushButton>("Button1"), QString());
  EXPECT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

}  // namespace
