// The axis-arrow page: a click on an arrow scrolls its axis by a tenth of its range and
// the label names the tool and the end.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "JovTools.h"
#include "PageTest.h"
#include "Series.h"

class AxisArrowPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Axis arrows")));
    Label1 = Control<QLabel>("Label1");
    ASSERT_NE(Label1, nullptr);
  }
  QWidget* W() const { return Page->Chart1->Widget(); }
  // The middle of an arrow Length long at the start or the end of the axis line.
  static QPoint ArrowAt(TChartAxis* Axis, int Length, bool AtStart) {
    const int along = AtStart ? Axis->StartPixel + Length / 2 : Axis->EndPixel - Length / 2;
    return Axis->Horizontal() ? QPoint(along, Axis->AxisLinePosition) : QPoint(Axis->AxisLinePosition, along);
  }
  QLabel* Label1 = nullptr;
};

TEST_F(AxisArrowPage, ThreeArrowToolsOnTheLeftAndBottomAxes) {
  TChart* c = Page->Chart1;
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->Legend()->Visible());
  auto* s = Component<TLineSeries>("Series1");
  EXPECT_EQ(s->Count(), 10);
  EXPECT_TRUE(s->Pointer()->Visible());
  auto* t1 = Component<TAxisArrowTool>("ChartTool1");
  auto* t2 = Component<TAxisArrowTool>("ChartTool2");
  auto* t3 = Component<TAxisArrowTool>("ChartTool3");
  ASSERT_TRUE(t1 && t2 && t3);
  EXPECT_EQ(t1->AxisID(), 2);
  EXPECT_EQ(t1->Position(), aaStart);
  EXPECT_EQ(t2->AxisID(), 0);
  EXPECT_EQ(t2->Position(), aaBoth);
  EXPECT_EQ(t2->Brush()->Color(), TColor(8421440));
  EXPECT_EQ(t2->Pen()->Color(), clWhite);
  EXPECT_EQ(t3->AxisID(), 2);
  EXPECT_EQ(t3->Position(), aaEnd);
  EXPECT_EQ(t3->Length(), 36);
  EXPECT_EQ(t3->Brush()->Color(), clWhite);
  EXPECT_EQ(t3->Pen()->Color(), clBlue);
  EXPECT_EQ(Label1->text(), "");
  // The bottom axis' end arrow is drawn in its brush colour.
  const QImage shown = W()->grab().toImage();
  const QPoint end = ArrowAt(c->BottomAxis(), 16, false) + QPoint(4, 0);
  EXPECT_EQ(shown.pixel(end) | 0xFF000000u, ColorToQColor(ColorToRGB(TColor(8421440))).rgb() | 0xFF000000u);
}

TEST_F(AxisArrowPage, ClickingAnArrowScrollsItsAxisAndNamesIt) {
  TChart* c = Page->Chart1;
  struct Case {
    const char* Axis;
    int Length;
    bool AtStart;
    double Direction;  // of the scroll, in tenths of the range
    const char* Text;
  } Cases[] = {
      {"Left", 16, true, +1, "ChartTool1 at start"},
      {"Left", 36, false, -1, "ChartTool3 at end"},
      {"Bottom", 16, true, +1, "ChartTool2 at start"},
      {"Bottom", 16, false, -1, "ChartTool2 at end"},
  };
  for (const Case& k : Cases) {
    W()->grab();
    TChartAxis* axis = QLatin1String(k.Axis) == QLatin1String("Left") ? c->LeftAxis() : c->BottomAxis();
    const double min = axis->Minimum(), max = axis->Maximum();
    QTest::mouseClick(W(), Qt::LeftButton, {}, ArrowAt(axis, k.Length, k.AtStart));
    EXPECT_EQ(Label1->text(), k.Text);
    EXPECT_NEAR(axis->Minimum(), min + k.Direction * (max - min) / 10, 1e-9) << k.Text;
    EXPECT_NEAR(axis->Maximum(), max + k.Direction * (max - min) / 10, 1e-9) << k.Text;
  }
}

TEST_F(AxisArrowPage, InactiveToolsDoNotScroll) {
  TChart* c = Page->Chart1;
  Click(Control<QCheckBox>("CheckBox1"));
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(Component<TAxisArrowTool>("ChartTool1")->Active());
  EXPECT_FALSE(Component<TAxisArrowTool>("ChartTool2")->Active());
  W()->grab();
  const double left = c->LeftAxis()->Minimum(), bottom = c->BottomAxis()->Minimum();
  Label1->clear();
  QTest::mouseClick(W(), Qt::LeftButton, {}, ArrowAt(c->LeftAxis(), 16, true));
  QTest::mouseClick(W(), Qt::LeftButton, {}, ArrowAt(c->BottomAxis(), 16, true));
  EXPECT_EQ(c->LeftAxis()->Minimum(), left);
  EXPECT_EQ(c->BottomAxis()->Minimum(), bottom);
  // Only the third tool still answers: every click reaches it, on no arrow at its end.
  EXPECT_EQ(Label1->text(), "ChartTool3 at end");
}

TEST_F(AxisArrowPage, EditOpensTheChartEditor) {
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Edit...");
  const TEditorSeen seen = EditorOpenedBy([&] { Click(button); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Page->Chart1);
}
