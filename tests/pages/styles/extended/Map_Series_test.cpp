// The map page: the twelve regions as the page adds them, filled by the palette colour of
// their values; the colour sample under the mouse, the message of a click inside a known
// region (which starts no zoom), the palette box, and the controls that run the actions.
#include <QCheckBox>
#include <QPushButton>

#include "JovChartActions.h"
#include "JovMapSeries.h"
#include "PagePixels.h"
#include "PageTest.h"

namespace {

// Opens the map page for each test, checks that it has twelve shapes and keeps a picture of the
// drawn chart. The tests probe it at fixed map positions, two inside regions and one outside,
// which At turns into screen points through the series' axes. Expected palette colours are worked
// out from a shape's Z by PaletteColorOf, so the tests need no particular values. TearDown clears
// the message box hook, because a test may have filled it with a lambda that refers to its own
// locals.
class MapPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Map GIS")));
    S = Component<TMapSeries>("Series1");
    ASSERT_NE(S, nullptr);
    ASSERT_EQ(S->Shapes()->Count(), 12);
    Image = ChartPixels(Page->Chart1);
  }
  void TearDown() override {
    MessageBoxHook = nullptr;
    PageTest::TearDown();
  }
  // The screen point of a map position.
  QPoint At(double X, double Y) const {
    return QPoint(S->GetHorizAxis()->ValueToPixel(X), S->GetVertAxis()->ValueToPixel(Y));
  }
  // The palette colour of a value: the first entry above it, else the last one.
  TColor PaletteColorOf(double Z) const {
    const auto& palette = S->Palette();
    // This relies on entries in rising order of UpToValue. With bounds 0.3 and 0.6, a value of 0.3
    // takes the second entry, as the comparison is strict, and 0.7 falls through to the last.
    for (const TCustom3DPalette& entry : palette)
      if (entry.UpToValue > Z) return entry.Color;
    // Calling back() needs a palette with at least one entry.
    return palette.back().Color;
  }
  TMapSeries* S = nullptr;
  QImage Image;
  // Inside region "D" (index 3), (12,5) (14,5) (15,6) (14,7) (13,7) (12,8) (11,7) (11,6),
  // away from its mark; inside "B" (index 1); outside every region.
  const QPointF InD{11.6, 6.4};
  const QPointF InB{6, 5.5};
  const QPointF Outside{20, 16.5};
};

TEST_F(MapPage, AddsTheTwelveRegionsWithValuesAndNoColourOfTheirOwn) {
  const char* texts = "ABCDEFGHIJKL";
  const int vertices[] = {14, 9, 16, 8, 11, 12, 12, 10, 15, 12, 10, 7};
  for (int i = 0; i < 12; ++i) {
    TJovPolygon* shape = S->Shapes()->Polygon(i);
    EXPECT_EQ(shape->Text(), QString(QLatin1Char(texts[i])));
    EXPECT_EQ(shape->Points()->Count(), vertices[i]) << i;
    const double z = shape->Z();
    EXPECT_GE(z, 0);
    EXPECT_LE(z, 0.999);
    // The tolerance is needed because most thousandths have no exact binary form.
    EXPECT_NEAR(z * 1000, std::round(z * 1000), 1e-6);  // thousandths
    EXPECT_EQ(S->StoredColor(i), clDefault) << i;
  }
  TJovPolygon* d = S->Shapes()->Polygon(3);
  const double dx[] = {12, 14, 15, 14, 13, 12, 11, 11}, dy[] = {5, 5, 6, 7, 7, 8, 7, 6};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(d->Points()->XValues()->Value[size_t(k)], dx[k]);
    EXPECT_EQ(d->Points()->YValues()->Value[size_t(k)], dy[k]);
  }
  EXPECT_TRUE(S->UsePalette());
  EXPECT_FALSE(S->UseColorRange());
  EXPECT_EQ(S->PaletteStyle(), psStrong);
  EXPECT_TRUE(S->Marks()->Visible());
  EXPECT_EQ(S->Marks()->Bevel(), bvRaised);
  EXPECT_EQ(S->Marks()->Color(), clSilver);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Map Series");
  EXPECT_EQ(Page->Chart1->LeftAxis()->LabelStyle(), talValue);
}

TEST_F(MapPage, RegionsAreFilledByThePaletteColourOfTheirValues) {
  ASSERT_FALSE(S->Palette().empty());
  for (int i : {1, 3}) {
    const QPointF p = i == 1 ? InB : InD;
    const TColor want = PaletteColorOf(S->Shapes()->Polygon(i)->Z());
    // This looks at the pixels of the picture taken in SetUp; the next check asks the series for
    // the same colour.
    EXPECT_TRUE(ColorAround(Image, At(p.x(), p.y()), want, 1, 6)) << i;
    EXPECT_EQ(S->GetValueColor(i), want);
  }
}

TEST_F(MapPage, TheColourSampleFollowsTheMouse) {
  QWidget* shape1 = Control<QWidget>("Shape1");
  QWidget* chart = Page->Chart1->Widget();
  QTest::mouseMove(chart, At(InB.x(), InB.y()));
  EXPECT_TRUE(shape1->isVisible());
  EXPECT_EQ(shape1->grab().toImage().pixelColor(12, 12), ColorToQColor(PaletteColorOf(S->Shapes()->Polygon(1)->Z())));
  // Passing outside between the two regions hides the sample, so the check at D shows that it
  // comes back as well as changes colour.
  QTest::mouseMove(chart, At(Outside.x(), Outside.y()));
  EXPECT_FALSE(shape1->isVisible());
  QTest::mouseMove(chart, At(InD.x(), InD.y()));
  EXPECT_TRUE(shape1->isVisible());
  EXPECT_EQ(shape1->grab().toImage().pixelColor(12, 12), ColorToQColor(PaletteColorOf(S->Shapes()->Polygon(3)->Z())));
}

TEST_F(MapPage, AClickInsideARegionTellsItsNameAndValueAndStartsNoZoom) {
  QStringList shown;
  MessageBoxHook = [&shown](const TMessageBoxRequest& R) {
    shown << R.Text;
    return mrOk;
  };
  QWidget* chart = Page->Chart1->Widget();
  TChartAxis* bottom = Page->Chart1->BottomAxis();
  const double min = bottom->Minimum(), max = bottom->Maximum();
  const QPoint p = At(InD.x(), InD.y());
  QTest::mousePress(chart, Qt::LeftButton, {}, p);
  // Dragging 80 by 60 pixels with the button down is the gesture that would zoom, so the bottom
  // axis must keep its limits.
  QTest::mouseMove(chart, p + QPoint(80, 60));
  QTest::mouseRelease(chart, Qt::LeftButton, {}, p + QPoint(80, 60));
  // Lets queued events run before the messages are counted.
  QCoreApplication::processEvents();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0], QStringLiteral("Shape: D Value: ") + FloatToStr(S->Shapes()->Polygon(3)->Z()));
  EXPECT_EQ(bottom->Minimum(), min);
  EXPECT_EQ(bottom->Maximum(), max);
  // Outside every region nothing is said.
  shown.clear();
  QTest::mouseClick(chart, Qt::LeftButton, {}, At(Outside.x(), Outside.y()));
  EXPECT_TRUE(shown.isEmpty());
}

TEST_F(MapPage, ThePaletteBoxSwitchesToTheColourRangeAndBack) {
  auto* box = Control<QCheckBox>("CheckBox3");
  EXPECT_EQ(box->text(), "&Palette");
  // Read before the first click and compared with the pixels after the second, so the way back
  // must restore the same colour.
  const TColor palette = PaletteColorOf(S->Shapes()->Polygon(3)->Z());
  Click(box);
  EXPECT_TRUE(S->UseColorRange());
  EXPECT_TRUE(S->UsePalette());  // kept as it was: the range wins
  EXPECT_EQ(S->GetValueColor(3), S->GetValueColorValue(S->Shapes()->Polygon(3)->Z()));
  Click(box);
  EXPECT_FALSE(S->UseColorRange());
  EXPECT_TRUE(S->UsePalette());
  // Image still holds the picture from SetUp, so it is taken again before its pixels are checked.
  Image = ChartPixels(Page->Chart1);
  EXPECT_TRUE(ColorAround(Image, At(InD.x(), InD.y()), palette, 1, 6));
}

TEST_F(MapPage, StripControlsRunTheChartActions) {
  auto* edit = Control<QPushButton>("Button1");
  auto* axes = Control<QCheckBox>("CheckBox1");
  auto* marks = Control<QCheckBox>("CheckBox2");
  EXPECT_EQ(edit->text(), "&Edit...");
  EXPECT_EQ(axes->text(), "&Axes");
  EXPECT_EQ(marks->text(), "&Marks");
  EXPECT_TRUE(axes->isChecked());
  EXPECT_TRUE(marks->isChecked());
  // The action has no chart of its own, yet the clicks below must reach the page's chart.
  EXPECT_EQ(Component<TChartActionAxes>("ChartActionAxes1")->Chart(), nullptr);
  Click(axes);
  EXPECT_FALSE(Page->Chart1->Axes()->Visible());
  EXPECT_FALSE(axes->isChecked());
  Click(axes);
  EXPECT_TRUE(Page->Chart1->Axes()->Visible());
  EXPECT_TRUE(axes->isChecked());
  Click(marks);
  EXPECT_FALSE(S->Marks()->Visible());
  EXPECT_FALSE(marks->isChecked());
  // The click is passed as a function so that the editor it opens can be counted and its chart
  // noted.
  const TEditorSeen seen = EditorOpenedBy([&] { Click(edit); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Page->Chart1);
}

}  // namespace
