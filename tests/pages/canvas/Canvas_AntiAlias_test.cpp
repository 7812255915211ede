// The anti-alias page: the pie's eight stored points; with the box checked the edges of
// the slices are blended (colours that are neither of the two sides), without it every
// pixel is one of the few colours drawn; the font zoom follows the up-down only on
// screen.
#include <QCheckBox>
#include <QLineEdit>
#include <QSet>
#include <QSpinBox>

#include "CanvasPixels.h"
#include "PageTest.h"
#include "Series.h"

namespace {

// The distinct colours inside the pie's circle, away from the marks.
int PieColours(TChart* Chart, TPieSeries* Pie) {
  const QImage img = ChartPicture(Chart);
  // Near the centre, which the tilt keeps in place, well inside the tilted circle.
  const int cx = Pie->CircleXCenter, cy = Pie->CircleYCenter;
  const int rx = std::max(Pie->XRadius / 3, 4), ry = std::max(Pie->YRadius / 4, 3);
  QSet<QRgb> seen;
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x) {
      const double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
      if (dx * dx + dy * dy <= 1) seen.insert(img.pixel(x, y));
    }
  return int(seen.size());
}

}  // namespace

TEST_F(PageTest, CanvasAntiAliasPageAsCreated) {
  ASSERT_TRUE(Open(QStringLiteral("AntiAlias")));
  auto* s = Component<TPieSeries>("Series1");
  ASSERT_NE(s, nullptr);
  const struct {
    const char* Label;
    double Value;
  } points[] = {{"Cars", 581},  {"Phones", 796},    {"Tables", 346}, {"Monitors", 258},
                {"Lamps", 724}, {"Keyboards", 408}, {"Bikes", 942},  {"Chairs", 122}};
  ASSERT_EQ(s->Count(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(s->GetLabel(i), QString::fromLatin1(points[i].Label));
    EXPECT_EQ(s->YValues()->GetValue(i), points[i].Value);
  }
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Anti-Aliased Pie");
  EXPECT_FALSE(s->OtherSlice()->Legend()->Visible());
  auto* ud = Control<QSpinBox>("UpDown1");
  ASSERT_NE(ud, nullptr);
  EXPECT_EQ(ud->minimum(), 1);
  EXPECT_EQ(ud->maximum(), 1000);
  EXPECT_EQ(ud->singleStep(), 5);
  EXPECT_EQ(ud->value(), 100);
  EXPECT_DOUBLE_EQ(Page->Chart1->Canvas()->FontZoom(), 100);
}

// Eight flat slices with black borders: a handful of colours without anti-aliasing, many
// blended ones with it.
TEST_F(PageTest, CanvasAntiAliasBlendsTheEdges) {
  ASSERT_TRUE(Open(QStringLiteral("AntiAlias")));
  auto* s = Component<TPieSeries>("Series1");
  auto* box = Control<QCheckBox>("CheckBox1");
  ASSERT_TRUE(s && box);
  const int smooth = PieColours(Page->Chart1, s);
  Click(box);
  EXPECT_FALSE(box->isChecked());
  const int plain = PieColours(Page->Chart1, s);
  EXPECT_LE(plain, 12);
  EXPECT_GT(smooth, plain + 20);
  // The layout after the smooth copy is the one on screen.
  Click(box);
  const TRect r = Page->Chart1->ChartRect();
  ChartPicture(Page->Chart1);
  EXPECT_EQ(Page->Chart1->ChartRect(), r);
  EXPECT_LT(r.Right, Page->Chart1->Width() + 1);
}

TEST_F(PageTest, CanvasAntiAliasFontZoom) {
  ASSERT_TRUE(Open(QStringLiteral("AntiAlias")));
  auto* ud = Control<QSpinBox>("UpDown1");
  ASSERT_NE(ud, nullptr);
  ud->setFocus();
  QTest::keyClick(ud, Qt::Key_Up);
  EXPECT_DOUBLE_EQ(Page->Chart1->Canvas()->FontZoom(), 105);
  QLineEdit* edit = Control<QLineEdit>("Edit1");
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("200"));
  EXPECT_DOUBLE_EQ(Page->Chart1->Canvas()->FontZoom(), 200);
}

// Built for the search and never shown: the up-down writes the edit, the zoom stays.
TEST(CanvasAntiAliasUnshown, TheEditFollowsOnlyAPageOnScreen) {
  QPointer<TForm> page = CreateFormByName(QStringLiteral("TCanvasAntiAlias"), nullptr);
  auto* base = qobject_cast<TBaseForm*>(page.data());
  auto* ud = page->findChild<QSpinBox*>(QStringLiteral("UpDown1"));
  ASSERT_TRUE(base && ud);
  ud->setValue(300);
  EXPECT_DOUBLE_EQ(base->Chart1->Canvas()->FontZoom(), 100);
  page->Free();
}
