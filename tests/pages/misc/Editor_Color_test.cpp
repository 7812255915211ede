// The colour editor page: each creation adds its two custom colours to the shared list;
// the dialog shows them, and OK gives the chart the chosen colour.
#include <QColorDialog>
#include <QPushButton>

#include "JoCanvas.h"
#include "JoCanvas_Colors.h"
#include "PageTest.h"

TEST_F(PageTest, ColorEditorPageAddsCustomColoursOnEveryCreation) {
  FreeColorDialogCustomColors();
  ASSERT_TRUE(Open(QStringLiteral("Preserves custom colors")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TEditorColor"));
  TStrings* colors = ColorDialogCustomColors();
  ASSERT_EQ(colors->Count(), 2);
  EXPECT_EQ(colors->Strings(0), "ColorA=D5C4AC");
  EXPECT_EQ(colors->Strings(1), "ColorB=A7DAC8");
  // Another node and this one again: the lines are added a second time.
  Main->TreeView2->setCurrentItem(Main->TreeView2->topLevelItem(0));
  ASSERT_TRUE(Open(QStringLiteral("Preserves custom colors")));
  EXPECT_EQ(ColorDialogCustomColors()->Count(), 4);
  EXPECT_EQ(ColorDialogCustomColors()->Strings(3), "ColorB=A7DAC8");
}

TEST_F(PageTest, ColorEditorPageButtonShowsTheCustomColoursAndSetsTheChartColour) {
  FreeColorDialogCustomColors();
  ASSERT_TRUE(Open(QStringLiteral("Preserves custom colors")));
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Edit color...");
  const TColor before = Page->Chart1->Color();
  QColor custom0, custom1;
  bool accept = false;
  int runs = 0;
  ModalDialogHook = [&](QDialog* D) {
    ++runs;
    auto* cd = qobject_cast<QColorDialog*>(D);
    if (!cd) return int(QDialog::Rejected);
    custom0 = QColorDialog::customColor(0);
    custom1 = QColorDialog::customColor(1);
    if (!accept) return int(QDialog::Rejected);
    cd->setCurrentColor(QColor(10, 20, 30));
    return int(QDialog::Accepted);
  };
  Click(button);
  EXPECT_EQ(Page->Chart1->Color(), before);  // cancelled
  accept = true;
  Click(button);
  ModalDialogHook = nullptr;
  EXPECT_EQ(runs, 2);
  // Blue, green, red in the list: D5C4AC is red AC, green C4, blue D5.
  EXPECT_EQ(custom0, QColor(0xAC, 0xC4, 0xD5));
  EXPECT_EQ(custom1, QColor(0xC8, 0xDA, 0xA7));
  EXPECT_EQ(Page->Chart1->Color(), RGB(10, 20, 30));
}
