// The transparent zones page: a range palette of 30 levels, the lowest painted white
// and the bitmap leaving white out; the levels edit and the box.
#include <QCheckBox>
#include <QLineEdit>

#include "GridColours.h"
#include "JovPenDlg.h"
#include "PageTest.h"

namespace {

int WhiteLevels(TColorGridSeries* S) {
  int n = 0;
  for (const TCustom3DPalette& p : S->Palette()) n += p.Color == clWhite;
  return n;
}

void TypeInto(QLineEdit* Edit, const QString& Text) {
  Edit->setFocus();
  Edit->selectAll();
  QTest::keyClicks(Edit, Text);
  QTest::keyClick(Edit, Qt::Key_Tab);
}

}  // namespace

TEST_F(PageTest, TransparentZonesPageOpensWithOneWhiteLevel) {
  ASSERT_TRUE(Open(QStringLiteral("Transparent zones")));
  auto* s = Component<TColorGridSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_FALSE(s->Pen()->Visible());
  EXPECT_EQ(s->Count(), 100 * 100);
  EXPECT_TRUE(s->CenteredPoints());
  EXPECT_TRUE(s->UsePalette());
  EXPECT_FALSE(s->UseColorRange());
  EXPECT_EQ(s->PaletteSteps(), 30);
  ASSERT_EQ(s->Palette().size(), 30u);
  EXPECT_EQ(s->Palette()[0].Color, clWhite);
  EXPECT_NE(s->Palette()[1].Color, clWhite);
  EXPECT_TRUE(s->CellBitmap()->Transparent());
  EXPECT_EQ(s->CellBitmap()->TransparentColor(), clWhite);
  auto* ud = Control<TJovUpDown>("UpDown1");
  EXPECT_EQ(ud->minimum(), 1);
  EXPECT_EQ(ud->maximum(), 30);
  EXPECT_EQ(ud->value(), 1);
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
}

TEST_F(PageTest, TransparentZonesPageLevelsAndBox) {
  ASSERT_TRUE(Open(QStringLiteral("Transparent zones")));
  auto* s = Component<TColorGridSeries>("Series1");
  auto* ud = Control<TJovUpDown>("UpDown1");
  auto* edit = Control<QLineEdit>("Edit1");
  auto* box = Control<QCheckBox>("CheckBox1");
  TypeInto(edit, QStringLiteral("7"));
  EXPECT_EQ(WhiteLevels(s), 7);
  for (int t = 0; t < 7; ++t) EXPECT_EQ(s->Palette()[size_t(t)].Color, clWhite) << t;
  ud->setFocus();
  QTest::keyClick(ud, Qt::Key_Up);
  EXPECT_EQ(WhiteLevels(s), 8);
  // Levels 0 and 31 cannot be chosen: refused, and the levels stay.
  QStringList messages;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    messages << R.Text;
    return int(mrOk);
  };
  TypeInto(edit, QStringLiteral("0"));
  TypeInto(edit, QStringLiteral("31"));
  MessageBoxHook = nullptr;
  EXPECT_EQ(messages, (QStringList{"Value must be between 1 and 30.", "Value must be between 1 and 30."}));
  EXPECT_EQ(WhiteLevels(s), 8);
  // Unchecked: every level in its colour, nothing left out.
  Click(box);
  EXPECT_FALSE(ud->isEnabled());
  EXPECT_FALSE(s->CellBitmap()->Transparent());
  EXPECT_EQ(WhiteLevels(s), 0);
  Click(box);
  EXPECT_TRUE(ud->isEnabled());
  EXPECT_TRUE(s->CellBitmap()->Transparent());
  EXPECT_EQ(WhiteLevels(s), 8);
}

// Cells of the white levels let the chart's back show through, as it is without the
// series, while the other cells keep their colours.
TEST_F(PageTest, TransparentZonesPageShowsTheBackThroughTheLowestLevels) {
  ASSERT_TRUE(Open(QStringLiteral("Transparent zones")));
  auto* s = Component<TColorGridSeries>("Series1");
  TypeInto(Control<QLineEdit>("Edit1"), QStringLiteral("10"));
  // Without the grids behind, the back is the same with and without the series.
  Page->Chart1->LeftAxis()->Grid()->SetVisible(false);
  Page->Chart1->BottomAxis()->Grid()->SetVisible(false);
  s->SetActive(false);
  const QImage back = Page->Chart1->Widget()->grab().toImage();
  s->SetActive(true);
  const QImage img = Page->Chart1->Widget()->grab().toImage();
  int low = 0, high = 0;
  for (int t = 0; t < s->Count(); t += 37) {
    const double v = s->YValues()->GetValue(t);
    // The level of the value: the first whose upper value is above it.
    size_t level = 0;
    while (level + 1 < s->Palette().size() && s->Palette()[level].UpToValue <= v) ++level;
    const QPoint p = CellPixel(s, s->XValues()->GetValue(t), s->ZValues()->GetValue(t));
    const TColor c = PixelAt(img, p.x(), p.y());
    if (level < 10) {
      EXPECT_EQ(c, PixelAt(back, p.x(), p.y())) << t;
      ++low;
    } else {
      EXPECT_NE(c, PixelAt(back, p.x(), p.y())) << t;
      EXPECT_NE(c, clWhite) << t;
      ++high;
    }
  }
  EXPECT_GT(low, 0);
  EXPECT_GT(high, 0);
}
