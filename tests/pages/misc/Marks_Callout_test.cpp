// The marks callout page: a down-triangle callout at first; each item of the style list
// gives the pointer style of its ordinal; the box shows and hides the callout.
#include <QCheckBox>
#include <QComboBox>

#include "MiscPageTest.h"
#include "Series.h"

// Checks the callout's starting values, then changes its style and visibility through the
// controls, reading each change from the same callout pointer, and last counts the dialogs the
// button opens.
TEST_F(MiscPageTest, MarksCalloutStyleVisibleAndEditor) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Series Marks"), QStringLiteral("Marks Callouts")));
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_GT(s->Count(), 0);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Series Marks Callouts");
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 20);
  TMarksCallout* callout = s->Marks()->Callout();
  EXPECT_TRUE(callout->Visible());
  EXPECT_EQ(callout->Distance(), 13);
  EXPECT_EQ(callout->Length(), 21);
  EXPECT_EQ(callout->Style(), psDownTriangle);
  auto* combo = Control<QComboBox>("CBArrowStyle");
  // Stops the test on a shorter list, since the cases below choose up to index 11, the last of 12.
  ASSERT_EQ(combo->count(), 12);
  EXPECT_EQ(combo->currentIndex(), 3);
  EXPECT_EQ(combo->itemText(3), "Down Triangle");
  struct Case {
    int Index;
    TSeriesPointerStyle Style;
  };
  // Index 3 is the starting choice, so it comes last, when choosing it is a real change from 11.
  for (const Case& c : {Case{0, psRectangle}, Case{5, psDiagCross}, Case{9, psNothing}, Case{11, psRightTriangle},
                        Case{3, psDownTriangle}}) {
    Choose(combo, c.Index);
    EXPECT_EQ(callout->Style(), c.Style) << c.Index;
  }
  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_FALSE(callout->Visible());
  Click(box);
  EXPECT_TRUE(callout->Visible());

  int dialogs = 0;
  // Stands in for the user: it counts the dialog, hides it and answers Rejected.
  ModalDialogHook = [&dialogs](QDialog* Dialog) {
    ++dialogs;
    Dialog->hide();
    return int(QDialog::Rejected);
  };
  Click(Control<QPushButton>("Button1"));
  // The hook holds a reference to the local counter, so it must be cleared before the test
  // returns.
  ModalDialogHook = nullptr;
  EXPECT_EQ(dialogs, 1);
}
