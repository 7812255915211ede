// The shape series page: five shapes of different styles with their texts, a click on
// a shape that opens its editor without starting a zoom, and the transparent box.
#include <QCheckBox>

#include "JovShape.h"
#include "PageTest.h"

// Checks the shape page's five series against a table, then the box that makes them all
// transparent and back. The second test presses on a shape and drags, a gesture that could also
// start a zoom, and expects the series editor instead. It relies on hit testing at the shape's
// centre and on equal pictures before and after.
TEST_F(PageTest, ShapePageShowsFiveStylesWithTexts) {
  ASSERT_TRUE(Open(QStringLiteral("Shape")));
  TCustomChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Different Shape Styles");
  EXPECT_EQ(c->Title()->ShapeStyle(), fosRoundRectangle);
  EXPECT_EQ(c->Title()->Frame()->Style(), psDot);
  EXPECT_TRUE(c->Title()->Gradient()->Visible());
  EXPECT_EQ(c->Title()->Gradient()->Direction(), gdLeftRight);
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->Legend()->Visible());
  // Text holds one entry per line, and spaces count: the round rectangle's first line ends in one.
  const struct {
    TChartShapeStyle Style;
    QStringList Text;
  } expected[5] = {{chasCircle, {"This is an ellipse."}},
                   {chasRectangle, {"This is a round ", "rectangle."}},
                   {chasTriangle, {"A triangle shape."}},
                   {chasInvertTriangle, {"Hello"}},
                   {chasDiamond, {"Diamond", "shape"}}};
  ASSERT_EQ(c->SeriesCount(), 5);
  for (int i = 0; i < 5; ++i) {
    auto* shape = qobject_cast<TChartShape*>(c->Series(i));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Style(), expected[i].Style) << i;
    EXPECT_EQ(shape->Text()->Count(), expected[i].Text.size()) << i;
    for (int l = 0; l < shape->Text()->Count(); ++l) EXPECT_EQ(shape->Text()->Strings(l), expected[i].Text.at(l));
    EXPECT_EQ(shape->Cursor(), crHandPoint);
    // Each shape needs its own click handler, as the click is meant to open the editor on that
    // very shape.
    EXPECT_TRUE(shape->OnClick);
    EXPECT_FALSE(shape->Transparent());
  }
  EXPECT_TRUE(qobject_cast<TChartShape*>(c->Series(0))->Gradient()->Visible());
  EXPECT_TRUE(qobject_cast<TChartShape*>(c->Series(1))->RoundRectangle());

  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  // One box must change all five shapes, not just the first.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(qobject_cast<TChartShape*>(c->Series(i))->Transparent()) << i;
  Click(box);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(qobject_cast<TChartShape*>(c->Series(i))->Transparent()) << i;
}

// A press on a shape and a drag from it: the editor opens on that shape and the chart
// neither zooms nor keeps a zoom rectangle.
TEST_F(PageTest, ShapePageClickOnAShapeEditsItWithoutZooming) {
  ASSERT_TRUE(Open(QStringLiteral("Shape")));
  TCustomChart* c = Page->Chart1;
  QWidget* chart = c->Widget();
  for (int i : {1, 4}) {
    auto* shape = qobject_cast<TChartShape*>(c->Series(i));
    ASSERT_NE(shape, nullptr);
    const TRect r = shape->ShapeBounds();
    // The centre is the mean of the edges, so bounds from 100 to 200 give 150.
    const QPoint middle((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    // Stops here if the centre does not hit the shape, since the drag below would then test
    // something else.
    ASSERT_EQ(shape->Clicked(middle.x(), middle.y()), 0) << i;
    const QImage before = chart->grab().toImage();
    // The whole gesture runs inside the action, with the release 60 by 40 pixels away, far enough
    // to be a drag and not a plain click.
    const TEditorSeen seen = EditorOpenedBy([&] {
      QTest::mousePress(chart, Qt::LeftButton, {}, middle);
      QTest::mouseMove(chart, middle + QPoint(60, 40));
      QTest::mouseRelease(chart, Qt::LeftButton, {}, middle + QPoint(60, 40));
    });
    EXPECT_EQ(seen.Count, 1) << i;
    // The editor must be on the pressed shape, which is why two different ones are tried.
    EXPECT_EQ(seen.Series, shape) << i;
    EXPECT_EQ(seen.MainTab, "TabSeries");
    EXPECT_FALSE(c->Zoomed()) << i;
    EXPECT_TRUE(c->BottomAxis()->Automatic());
    // An identical picture also rules out a zoom rectangle left on the chart, which the axis
    // checks above could not show.
    EXPECT_EQ(chart->grab().toImage(), before) << i;
  }
}
