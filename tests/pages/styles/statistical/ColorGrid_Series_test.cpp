// The colour grid page: 20 by 20 cells under a white grid in the palette colours; the
// grid box and pen button, the size edit (grid off above 30, a word refused) and the
// centred box.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "GridColours.h"
#include "JovPenDlg.h"
#include "PageTest.h"

namespace {

void TypeInto(QLineEdit* Edit, const QString& Text) {
  Edit->setFocus();
  Edit->selectAll();
  QTest::keyClicks(Edit, Text);
  QTest::keyClick(Edit, Qt::Key_Tab);
}

}  // namespace

TEST_F(PageTest, ColorGridPageOpensWithAPaletteUnderAWhiteGrid) {
  ASSERT_TRUE(Open(QStringLiteral("Color Grid")));
  auto* s = Component<TColorGridSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(s->Count(), 400);
  EXPECT_TRUE(s->Pen()->Visible());
  EXPECT_EQ(s->Pen()->Color(), clWhite);
  EXPECT_TRUE(s->UsePalette());
  EXPECT_FALSE(s->UseColorRange());
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>("CheckBox2")->isChecked());
  auto* pen = Control<TButtonPen>("ButtonPen1");
  EXPECT_EQ(pen->Pen(), s->Pen());
  EXPECT_TRUE(pen->isEnabled());
  auto* ud = Control<TJovUpDown>("UpDown1");
  EXPECT_EQ(ud->minimum(), 1);
  EXPECT_EQ(ud->maximum(), 5000);
  EXPECT_EQ(Control<QLineEdit>("Edit1")->text(), "20");
  // Each cell in the middle shows its palette entry: 32 pale steps from the smallest
  // value to the largest.
  const QImage img = Page->Chart1->Widget()->grab().toImage();
  const double min = s->YValues()->MinValue(), max = s->YValues()->MaxValue();
  for (int t = 0; t < s->Count(); t += 13) {
    const QPoint p = CellPixel(s, s->XValues()->GetValue(t), s->ZValues()->GetValue(t));
    EXPECT_EQ(PixelAt(img, p.x(), p.y()), PaletteColour(s->YValues()->GetValue(t), min, max, 32, false)) << t;
  }
}

TEST_F(PageTest, ColorGridPageGridBoxAndButtons) {
  ASSERT_TRUE(Open(QStringLiteral("Color Grid")));
  auto* s = Component<TColorGridSeries>("Series1");
  auto* grid = Control<QCheckBox>("CheckBox1");
  auto* pen = Control<TButtonPen>("ButtonPen1");
  Click(grid);
  EXPECT_FALSE(s->Pen()->Visible());
  EXPECT_FALSE(pen->isEnabled());
  Click(grid);
  EXPECT_TRUE(s->Pen()->Visible());
  EXPECT_TRUE(pen->isEnabled());
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_TRUE(s->CenteredPoints());
  // The editor hides the grid: the box and the button follow after it.
  const TEditorSeen seen = EditorOpenedBy([&] {
    s->Pen()->SetVisible(false);
    Click(Control<QPushButton>("Button1"));
  });
  EXPECT_EQ(seen.Series, s);
  EXPECT_FALSE(grid->isChecked());
  EXPECT_FALSE(pen->isEnabled());
}

TEST_F(PageTest, ColorGridPageSizeEdit) {
  ASSERT_TRUE(Open(QStringLiteral("Color Grid")));
  auto* s = Component<TColorGridSeries>("Series1");
  auto* grid = Control<QCheckBox>("CheckBox1");
  auto* edit = Control<QLineEdit>("Edit1");
  const struct {
    const char* Text;
    int Count;
    bool Grid;
  } cases[] = {{"25", 625, true}, {"30", 900, true}, {"31", 961, false}, {"30", 900, false}, {"5", 25, false}};
  for (const auto& c : cases) {
    TypeInto(edit, QString::fromLatin1(c.Text));
    EXPECT_EQ(s->Count(), c.Count) << c.Text;
    EXPECT_EQ(s->Pen()->Visible(), c.Grid) << c.Text;
    EXPECT_EQ(grid->isChecked(), c.Grid) << c.Text;
  }
  QStringList messages;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    messages << R.Text;
    return int(mrOk);
  };
  TypeInto(edit, QStringLiteral("big"));
  TypeInto(edit, QStringLiteral("0"));
  MessageBoxHook = nullptr;
  EXPECT_EQ(messages, (QStringList{"'big' is not a valid integer value.", "Value must be between 1 and 5000."}));
  EXPECT_EQ(s->Count(), 25);
}

// Built for the search and never shown: the size edit changes nothing.
TEST(ColorGridUnshown, TheSizeFollowsOnlyAPageOnScreen) {
  QPointer<TForm> page = CreateFormByName(QStringLiteral("TColorGrid"), nullptr);
  ASSERT_NE(page, nullptr);
  auto* s = qobject_cast<TColorGridSeries*>(page->FindComponent(QStringLiteral("Series1")));
  auto* ud = page->findChild<TJovUpDown*>(QStringLiteral("UpDown1"));
  ASSERT_TRUE(s && ud);
  ud->setValue(40);
  EXPECT_EQ(s->Count(), 400);
  EXPECT_TRUE(s->Pen()->Visible());
  page->Free();
}
