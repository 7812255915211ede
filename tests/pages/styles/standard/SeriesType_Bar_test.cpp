// The bar page and the horizontal bar page: their series, each layout with the marks it
// shows, the style of the first series and the editor button.
#include <QComboBox>

#include "JovTools.h"
#include "PageTest.h"
#include "Series.h"

namespace {

const TMultiBar AllLayouts[] = {mbNone, mbSide, mbStacked, mbStacked100, mbSideAll, mbSelfStack};

bool MarksShownFor(TMultiBar Layout) {
  return Layout != mbStacked && Layout != mbStacked100 && Layout != mbSelfStack;
}

class BarPages : public PageTest {
 protected:
  // The three series of the page, in chart order (Series3, Series2, Series1).
  std::vector<TCustomBarSeries*> Bars(const QMetaObject* Class) {
    std::vector<TCustomBarSeries*> bars;
    const char* names[] = {"Series3", "Series2", "Series1"};
    EXPECT_EQ(Page->Chart1->SeriesCount(), 3);
    for (int i = 0; i < 3 && i < Page->Chart1->SeriesCount(); ++i) {
      auto* s = qobject_cast<TCustomBarSeries*>(Page->Chart1->Series(i));
      EXPECT_NE(s, nullptr);
      if (!s) continue;
      EXPECT_EQ(s->metaObject(), Class);
      EXPECT_EQ(s->Name(), names[i]);
      bars.push_back(s);
    }
    return bars;
  }
  // Every item of the layout combo, in an order that passes from stacked layouts back to
  // ones with marks: each sets all three series and shows marks only where they fit.
  void CheckLayouts(const std::vector<TCustomBarSeries*>& Bars, int Items) {
    auto* combo = Control<QComboBox>("ComboBox1");
    ASSERT_EQ(combo->count(), Items);
    EXPECT_EQ(combo->currentIndex(), 0);
    for (int index : {2, 4, 3, 1, 5, 0, 5, 4}) {
      if (index >= Items) continue;
      SCOPED_TRACE(combo->itemText(index).toStdString());
      Choose(combo, index);
      for (TCustomBarSeries* s : Bars) {
        EXPECT_EQ(s->MultiBar(), AllLayouts[index]);
        EXPECT_EQ(s->Marks()->Visible(), MarksShownFor(AllLayouts[index]));
      }
      Page->Chart1->Widget()->grab();
    }
  }
  void CheckStyles(const std::vector<TCustomBarSeries*>& Bars) {
    auto* combo = Control<QComboBox>("ComboBox2");
    const TBarStyle styles[] = {bsRectangle, bsPyramid, bsInvPyramid, bsCilinder,
                                bsEllipse,   bsArrow,   bsRectGradient, bsCone};
    ASSERT_EQ(combo->count(), 8);
    EXPECT_EQ(combo->currentIndex(), 0);
    for (int i : {7, 3, 6, 1, 0, 2, 5, 4}) {
      Choose(combo, i);
      EXPECT_EQ(Bars[2]->BarStyle(), styles[i]) << i;
      EXPECT_EQ(Bars[0]->BarStyle(), bsRectangle);
      EXPECT_EQ(Bars[1]->BarStyle(), bsRectangle);
    }
  }
};

TEST_F(BarPages, BarPageSeriesAndTheirLayouts) {
  ASSERT_TRUE(Open(QStringLiteral("Bar")));
  TChart* chart = Page->Chart1;
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Bar");
  EXPECT_TRUE(chart->View3D());
  EXPECT_TRUE(chart->ShowHint());
  auto* tip = Component<TMarksTipTool>("ChartTool1");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Style(), smsValue);
  EXPECT_EQ(tip->ParentChart(), chart);
  const auto bars = Bars(&TBarSeries::staticMetaObject);
  ASSERT_EQ(bars.size(), 3u);
  const TColor colors[] = {clYellow, clGreen, clRed};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bars[size_t(i)]->SeriesColor(), colors[i]);
    EXPECT_EQ(bars[size_t(i)]->Count(), 6);
    EXPECT_EQ(bars[size_t(i)]->MultiBar(), mbNone);
    EXPECT_TRUE(bars[size_t(i)]->Marks()->Visible());
  }
  // The first item chosen right away keeps the bars as they are.
  emit Control<QComboBox>("ComboBox1")->activated(0);
  for (TCustomBarSeries* s : bars) EXPECT_EQ(s->MultiBar(), mbNone);
  CheckLayouts(bars, 6);
  CheckStyles(bars);
}

// "Self-Stacked": each series' stack stands at its own index in the chart's list (the
// axis runs 0 to 2), not all three at 0 with positions 1 and 2 empty.
TEST_F(BarPages, SelfStackedSeriesStandAtTheirOwnIndexes) {
  ASSERT_TRUE(Open(QStringLiteral("Bar")));
  const auto bars = Bars(&TBarSeries::staticMetaObject);
  ASSERT_EQ(bars.size(), 3u);
  Choose(Control<QComboBox>("ComboBox1"), 5);
  ASSERT_EQ(bars[0]->MultiBar(), mbSelfStack);
  TChart* chart = Page->Chart1;
  for (bool is3D : {true, false}) {
    SCOPED_TRACE(is3D ? "3D" : "2D");
    chart->SetView3D(is3D);
    const QImage img = chart->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    TChartAxis* axis = chart->BottomAxis();
    EXPECT_DOUBLE_EQ(axis->Minimum(), 0);
    EXPECT_DOUBLE_EQ(axis->Maximum(), 2);
    for (int i = 0; i < 3; ++i) {
      auto* s = qobject_cast<TBarSeries*>(bars[size_t(i)]);
      ASSERT_NE(s, nullptr);
      SCOPED_TRACE(s->Name().toStdString());
      EXPECT_EQ(chart->SeriesList()->IndexOf(s), i);
      const int centre = axis->ValueToPixel(i);
      for (int v = 0; v < s->Count(); ++v) EXPECT_EQ(s->XScreenPos(v) + s->BarSize() / 2, centre);
      if (is3D) continue;
      // Inside its first segment the column at its index has the series' colour.
      const int y = chart->LeftAxis()->ValueToPixel(s->YValues()->Value[0] / 2);
      const QColor c = img.pixelColor(centre, y);
      EXPECT_EQ(QColorToColor(c), s->SeriesColor()) << c.name().toStdString();
    }
  }
}

TEST_F(BarPages, BarPageEditButtonOpensTheSeriesEditorOnSeries1) {
  ASSERT_TRUE(Open(QStringLiteral("Bar")));
  ExpectEditButtonOpensSeriesEditor("Button1", Component<TChartSeries>("Series1"));
}

TEST_F(BarPages, HorizontalBarPageHasNoSelfStackingAndATurnedView) {
  ASSERT_TRUE(Open(QStringLiteral("Horiz. Bar")));
  TChart* chart = Page->Chart1;
  TChartTitle* title = chart->Title();
  EXPECT_EQ(title->Text()->Text().trimmed(), "Horizontal Bar");
  EXPECT_EQ(title->Alignment(), taLeftJustify);
  EXPECT_TRUE(title->Font()->Style().testFlag(fsBold));
  EXPECT_EQ(title->ShapeStyle(), fosRoundRectangle);
  EXPECT_FALSE(title->Transparent());
  EXPECT_EQ(title->Gradient()->EndColor(), clSilver);
  EXPECT_EQ(title->Gradient()->Direction(), gdLeftRight);
  EXPECT_EQ(chart->Chart3DPercent(), 65);
  TView3DOptions* view = chart->View3DOptions();
  EXPECT_EQ(view->Rotation(), 351);
  EXPECT_EQ(view->Elevation(), 347);
  EXPECT_EQ(view->Perspective(), 68);
  EXPECT_EQ(view->Zoom(), 76);
  EXPECT_FALSE(view->ZoomText());
  EXPECT_FALSE(chart->Walls()->Back()->Transparent());
  const auto bars = Bars(&THorizBarSeries::staticMetaObject);
  ASSERT_EQ(bars.size(), 3u);
  const TColor colors[] = {clAqua, clYellow, clRed};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bars[size_t(i)]->SeriesColor(), colors[i]);
    EXPECT_EQ(bars[size_t(i)]->Count(), 3);
    EXPECT_EQ(bars[size_t(i)]->MultiBar(), mbNone);
    EXPECT_FALSE(bars[size_t(i)]->Marks()->Visible());
  }
  EXPECT_EQ(Page->FindComponent(QStringLiteral("ChartTool1")), nullptr);
  CheckLayouts(bars, 5);
  CheckStyles(bars);
  ExpectEditButtonOpensSeriesEditor("Button1", bars[2]);
}

}  // namespace
