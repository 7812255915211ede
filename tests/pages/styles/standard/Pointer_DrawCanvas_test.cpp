// The pointer-on-a-paint-box page: the box shows the pointer of the point under the
// mouse, the very pixels the chart draws for it, flat and in 3D; off every point the
// box is blank.
#include <QCheckBox>
#include <QCursor>
#include <QLabel>

#include "PageTest.h"
#include "Series.h"

namespace {

// The pixels of Box that differ from its blank picture.
QList<QPoint> DrawnPixels(const QImage& Box, const QImage& Blank) {
  QList<QPoint> drawn;
  for (int y = 0; y < Box.height(); ++y)
    for (int x = 0; x < Box.width(); ++x)
      if (Box.pixel(x, y) != Blank.pixel(x, y)) drawn << QPoint(x, y);
  return drawn;
}

// The offsets at which every drawn pixel of Box has the same colour in Chart.
QList<QPoint> OffsetsWhereChartMatches(const QImage& Box, const QList<QPoint>& Drawn, const QImage& Chart) {
  QList<QPoint> found;
  for (int dy = -Box.height(); dy < Chart.height(); ++dy)
    for (int dx = -Box.width(); dx < Chart.width(); ++dx) {
      bool same = true;
      for (const QPoint& p : Drawn) {
        const QPoint q = p + QPoint(dx, dy);
        if (!Chart.rect().contains(q) || Chart.pixel(q) != Box.pixel(p)) {
          same = false;
          break;
        }
      }
      if (same) found << QPoint(dx, dy);
    }
  return found;
}

bool Uniform(const QImage& Image) {
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x)
      if (Image.pixel(x, y) != Image.pixel(0, 0)) return false;
  return true;
}

QRect Bounds(const QList<QPoint>& Points) {
  QRect r;
  for (const QPoint& p : Points) r |= QRect(p, QSize(1, 1));
  return r;
}

}  // namespace

class PointerDrawCanvasPage : public PageTest {
 protected:
  // Puts the mouse on Where of the chart, as a user's move does.
  void MoveMouse(const QPoint& Where) {
    QWidget* chart = Page->Chart1->Widget();
    QCursor::setPos(chart->mapToGlobal(Where));
    QTest::mouseMove(chart, Where);
  }
  // A place on the chart where the series finds point Index.
  QPoint PlaceOf(TPointSeries* S, int Index) {
    QPoint p(S->XScreenPos(Index), S->YScreenPos(Index));
    if (Page->Chart1->View3D()) {
      const TPoint q = Page->Chart1->Canvas()->ProjectPoint(p.x(), p.y(), S->StartZ());
      p = QPoint(q.X, q.Y);
    }
    for (int r = 0; r < 12; ++r)
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
          if (S->Clicked(p.x() + dx, p.y() + dy) == Index) return p + QPoint(dx, dy);
    ADD_FAILURE() << "point " << Index << " not found under the mouse";
    return p;
  }
  QImage BoxPicture() { return Control<QWidget>("PaintBox1")->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QImage ChartPicture() { return Page->Chart1->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(PointerDrawCanvasPage, OpensWithTenColouredRectangles) {
  ASSERT_TRUE(Open(QStringLiteral("Drawing pointers on custom Canvas")));
  auto* s = Component<TPointSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 10);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_EQ(s->Cursor(), crHandPoint);
  EXPECT_TRUE(s->Pointer()->Visible());
  EXPECT_EQ(s->Pointer()->Style(), psRectangle);
  EXPECT_EQ(s->Pointer()->HorizSize(), 6);
  EXPECT_EQ(s->Pointer()->VertSize(), 6);
  EXPECT_TRUE(Page->Chart1->View3D());
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 10);
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Pointer displayed here:");
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  // The box stands right of its label on the strip.
  EXPECT_GT(Control<QWidget>("PaintBox1")->x(), Control<QLabel>("Label1")->geometry().right());
  ExpectEditButtonOpensSeriesEditor("Button1", s);

  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(Page->Chart1->View3D());
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(Page->Chart1->View3D());
}

// In 2D the rectangle of half sizes 6 covers 13 x 13 pixels around the box's middle
// (32, 17) of the 64 x 35 box; in 3D it has its sides as well. Either way the chart
// holds the same pixels at one place only.
TEST_F(PointerDrawCanvasPage, BoxShowsTheChartsOwnPointerPixelsIn2DAnd3DAndNothingOffThePoints) {
  ASSERT_TRUE(Open(QStringLiteral("Drawing pointers on custom Canvas")));
  auto* s = Component<TPointSeries>("Series1");
  ASSERT_NE(s, nullptr);
  const TColor unique = TColor(0x2A6BB4);
  s->SetValueColor(4, unique);
  const QRgb uniqueRgb = ColorToQColor(unique).rgb();

  MoveMouse(QPoint(1, 1));
  const QImage blank = BoxPicture();
  ASSERT_EQ(blank.size(), QSize(64, 35));
  EXPECT_TRUE(Uniform(blank));

  for (const bool is3D : {true, false}) {
    SCOPED_TRACE(is3D ? "3D" : "2D");
    if (Page->Chart1->View3D() != is3D) Click(Control<QCheckBox>("CheckBox1"));
    ASSERT_EQ(Page->Chart1->View3D(), is3D);
    const QImage chart = ChartPicture();
    MoveMouse(PlaceOf(s, 4));
    const QImage box = BoxPicture();
    const QList<QPoint> drawn = DrawnPixels(box, blank);
    ASSERT_FALSE(drawn.isEmpty());
    int faces = 0;
    for (const QPoint& p : drawn) faces += box.pixel(p) == uniqueRgb;
    // The front face: 11 x 11 inside the 1-pixel border.
    EXPECT_EQ(faces, 121);
    const QRect bounds = Bounds(drawn);
    if (is3D) {
      EXPECT_GT(bounds.width(), 13);
    } else {
      EXPECT_EQ(bounds, QRect(26, 11, 13, 13));
    }
    EXPECT_TRUE(box.rect().adjusted(1, 1, -1, -1).contains(bounds)) << "the pointer is cut by the box";
    const QList<QPoint> offsets = OffsetsWhereChartMatches(box, drawn, chart);
    ASSERT_EQ(offsets.size(), 1);
    // Where the point itself is drawn on the chart.
    const QPoint at = QPoint(32, 17) + offsets.first();
    if (!is3D) EXPECT_EQ(at, QPoint(s->XScreenPos(4), s->YScreenPos(4)));

    // Off every point the next repaint leaves the box blank.
    MoveMouse(QPoint(1, 1));
    EXPECT_EQ(BoxPicture(), blank);
  }
}
