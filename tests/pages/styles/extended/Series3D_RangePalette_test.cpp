// The range-as-palette page: no steps at first (the range itself, the steps edit off),
// ten steps of the range when unchecked, the steps edit only on a page on screen, and
// the colour buttons that rebuild the palette only with steps.
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>

#include "JovSurfa.h"
#include "Page3DTest.h"

namespace {
void RejectColourDialog(int& Count) {
  ModalDialogHook = [&Count](QDialog* Dialog) {
    ++Count;
    Dialog->hide();
    return int(QDialog::Rejected);
  };
}
}  // namespace

TEST_F(Page3DTest, RangePalettePageStepsOfTheRange) {
  ASSERT_TRUE(Open3D({QStringLiteral("Extended"), QStringLiteral("3D Series and Range as Palette")}));
  auto* s = Component<TColorGridSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->MidColor(), TColor(8421440));
  EXPECT_FALSE(s->Pen()->Visible());
  EXPECT_EQ(s->PaletteSteps(), 10);
  auto* noSteps = Control<QCheckBox>("CheckBox1");
  auto* ud = Control<QSpinBox>("UpDown1");
  EXPECT_TRUE(noSteps->isChecked());
  EXPECT_TRUE(s->UseColorRange());
  EXPECT_FALSE(s->UsePalette());
  EXPECT_FALSE(ud->isEnabled());
  EXPECT_EQ(ud->value(), 10);
  // The colour buttons do not touch the palette while there are no steps.
  const auto before = s->Palette().size();
  int dialogs = 0;
  RejectColourDialog(dialogs);
  Click(Control<TButtonColor>("ButtonColor1"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(s->Palette().size(), before);
  Click(noSteps);
  EXPECT_TRUE(ud->isEnabled());
  EXPECT_TRUE(s->UsePalette());
  EXPECT_FALSE(s->UseColorRange());
  ASSERT_EQ(s->Palette().size(), 10u);
  // The first step is the start colour; the steps climb.
  ud->setFocus();
  QTest::keyClick(ud, Qt::Key_Up);
  EXPECT_EQ(s->PaletteSteps(), 11);
  EXPECT_EQ(s->Palette().size(), 11u);
  QLineEdit* edit = Control<QLineEdit>("Edit1");
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("25"));
  EXPECT_EQ(s->PaletteSteps(), 25);
  EXPECT_EQ(s->Palette().size(), 25u);
  Page->Chart1->Widget()->grab();
  // With steps, a colour button rebuilds the palette from the new colour.
  s->SetStartColor(clRed);
  RejectColourDialog(dialogs);
  Click(Control<TButtonColor>("ButtonColor1"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(s->Palette().size(), 25u);
  EXPECT_TRUE(s->Palette().front().Color == clRed || s->Palette().back().Color == clRed);
}

// Built for the search and never shown: the steps edit changes nothing.
TEST(RangePaletteUnshown, StepsBeforeShowingChangeNothing) {
  QPointer<TForm> page = CreateFormByName(QStringLiteral("TSeries3DRangePalette"), nullptr);
  ASSERT_TRUE(page);
  auto* s = qobject_cast<TColorGridSeries*>(page->FindComponent(QStringLiteral("Series1")));
  auto* ud = page->findChild<QSpinBox*>(QStringLiteral("UpDown1"));
  ASSERT_TRUE(s && ud);
  ud->setValue(40);
  EXPECT_EQ(s->PaletteSteps(), 10);
  page->Free();
}
