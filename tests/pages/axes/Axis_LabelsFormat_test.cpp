// The label event page (only in the "What's New ?" tree): the blue line's labels are red
// above 300 on the left axis and above 12 on the bottom axis, blue otherwise; the texts
// stay as the axis writes them, and colouring from the event repaints nothing more.
#include "AxesPageTest.h"
#include "Series.h"

namespace {

// Red and blue pixels of the label drawn at Pixel: left of the chart's rectangle for
// the left axis, below it for the bottom axis.
struct TInk {
  int Red = 0, Blue = 0;
};
TInk LabelInk(const QImage& Img, TChart* C, TChartAxis* Axis, int Pixel) {
  const TRect r = C->ChartRect();
  const QRect box = Axis->Horizontal() ? QRect(Pixel - 10, r.Bottom + 2, 21, 16) : QRect(0, Pixel - 5, r.Left - 2, 11);
  return {CountNear(Img, box, clRed, 90), CountNear(Img, box, clBlue, 90)};
}

}  // namespace

class AxisLabelsFormatPage : public AxesPageTest {
 protected:
  void SetUp() override {
    AxesPageTest::SetUp();
    QTreeWidgetItem* branch = Find(Main->TreeView1, QStringLiteral("Labels Format"));
    ASSERT_NE(branch, nullptr);
    ASSERT_GT(branch->childCount(), 0);
    QTreeWidgetItem* node = branch->child(0);
    ASSERT_EQ(node->text(0), "Using OnGetAxisLabel");
    Main->TreeView1->setCurrentItem(node);
    Page = qobject_cast<TBaseForm*>(Main->CurrentForm());
    ASSERT_NE(Page, nullptr);
    ASSERT_EQ(ClassNameOf(Page->metaObject()), "TAxisLabelsFormat");
    Page->Chart1->Widget()->grab();
  }
};

TEST_F(AxisLabelsFormatPage, StandsOnlyInTheWhatsNewTree) {
  EXPECT_EQ(Find(Main->TreeView2, QStringLiteral("Using OnGetAxisLabel")), nullptr);
  TChart* c = Page->Chart1;
  auto* s = Component<TFastLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_EQ(s->SeriesColor(), clBlue);
  EXPECT_EQ(s->LinePen()->Width(), 2);
  const double Y[] = {750, 739, 692, 709, 681, 648, 586, 528, 459, 384, 335, 267, 308,
                      185, 211, 117, 151, 54,  162, 172, 144, 251, 334, 297, 340};
  ASSERT_EQ(s->Count(), 25);
  for (int t = 0; t < 25; ++t) {
    EXPECT_EQ(s->XValues()->GetValue(t), t) << t;
    EXPECT_EQ(s->YValues()->GetValue(t), Y[t]) << t;
  }
}

TEST_F(AxisLabelsFormatPage, ColoursTheLabelsByValue) {
  TChart* c = Page->Chart1;
  // The event changes no text.
  EXPECT_EQ(c->LeftAxis()->LabelText(300), "300");
  EXPECT_EQ(c->BottomAxis()->LabelText(12), "12");
  const QImage img = Picture();
  const struct {
    TChartAxis* Axis;
    double Value;
    bool Red;
  } Cases[] = {{c->LeftAxis(), 300, false}, {c->LeftAxis(), 200, false}, {c->LeftAxis(), 400, true},
               {c->LeftAxis(), 700, true},  {c->BottomAxis(), 10, false}, {c->BottomAxis(), 20, true}};
  for (const auto& k : Cases) {
    const TInk ink = LabelInk(img, c, k.Axis, k.Axis->ValueToPixel(k.Value));
    if (k.Red) {
      EXPECT_GT(ink.Red, 3) << k.Value;
      EXPECT_EQ(ink.Blue, 0) << k.Value;
    } else {
      EXPECT_GT(ink.Blue, 3) << k.Value;
      EXPECT_EQ(ink.Red, 0) << k.Value;
    }
  }
}

TEST_F(AxisLabelsFormatPage, ColouringFromTheEventAsksForNoFurtherPaint) {
  TChart* c = Page->Chart1;
  int painted = 0;
  c->OnAfterDraw = [&painted](TObject*) { ++painted; };
  c->Invalidate();
  QTest::qWait(400);
  EXPECT_LE(painted, 2);
  c->OnAfterDraw = nullptr;
}
