// The annotation tool's page: its tabs followed by the shape editor's, the text with
// its lines, the alignment, the cursor, the corner and custom positions, the callout.
#include "JovAnnToolEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "JovCustomShapeEditor.h"
#include "JovPageNumTool.h"
#include "JovProcs.h"
#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

// The tests open the annotation page on a new tool and check both directions: what the page shows
// of the tool's state, and what typing, clicking and choosing write back to it. Controls on the
// Position and Callout tabs are used only after their tab has been made current. The last test
// opens the same page on a page number tool.
class AnnotationPageTest : public ToolPageFixture {};

TEST_F(AnnotationPageTest, ItsThreeTabsComeFirstWithOptionsActiveThenTheShapeTabs) {
  auto* tool = NewTool<TAnnotationTool>();
  auto* page = Open<TAnnotationToolEdit>(tool);
  QStringList tabs;
  for (int i = 0; i < page->PageControl1->count(); ++i) tabs << page->PageControl1->tabText(i);
  // Three tabs of its own and at least one from the shape editor. Stopping here keeps the next
  // check from reading a list that is too short.
  ASSERT_GE(tabs.size(), 4);
  EXPECT_EQ(tabs.mid(0, 3), (QStringList{"Options", "Position", "Callout"}));
  EXPECT_EQ(page->PageControl1->currentWidget(), page->TabOptions);
  ASSERT_NE(page->ShapeEditor(), nullptr);
  EXPECT_EQ(page->ShapeEditor()->Shape(), tool->Shape());
}

TEST_F(AnnotationPageTest, TwoTypedLinesBecomeTwoLinesOfTheText) {
  auto* tool = NewTool<TAnnotationTool>();
  tool->SetTextAlignment(taRightJustify);
  auto* page = Open<TAnnotationToolEdit>(tool);
  EXPECT_EQ(page->CBTextAlign->currentText(), "Right");
  page->MemoText->setFocus();
  QTest::keyClicks(page->MemoText, "First");
  QTest::keyClick(page->MemoText, Qt::Key_Return);
  QTest::keyClicks(page->MemoText, "Second");
  // The memo's line break reaches the tool as a single carriage return, not as a line feed.
  EXPECT_EQ(tool->Text(), "First\rSecond");
  EXPECT_TRUE(Painted.Repaints());
  ChooseItem(page->CBTextAlign, 1);
  EXPECT_EQ(tool->TextAlignment(), taCenter);
}

TEST_F(AnnotationPageTest, TheCursorIsTheOneOfTheChosenItemWhateverItsTextReads) {
  auto* tool = NewTool<TAnnotationTool>();
  auto* page = Open<TAnnotationToolEdit>(tool);
  // Stands in for a translation by renaming the items of every combo box on the page, so a choice
  // that relied on the item's text would no longer find its cursor.
  TranslationHook = [](QWidget* Control) {
    for (QComboBox* c : Control->findChildren<QComboBox*>())
      for (int i = 0; i < c->count(); ++i) c->setItemText(i, QStringLiteral("curseur %1").arg(i));
  };
  ApplyTranslationHook(page);
  // The hook is global, so it is cleared at once to keep it from renaming the items of pages
  // opened later.
  TranslationHook = nullptr;
  // Looks the item up by the cursor value stored with it, since its text now reads "curseur" and a
  // number. findData answers -1 when there is no such item, which the next line rules out.
  const int hand = page->CBCursor->findData(int(crHandPoint));
  ASSERT_GE(hand, 0);
  ChooseItem(page->CBCursor, hand);
  EXPECT_EQ(tool->Cursor(), crHandPoint);
}

TEST_F(AnnotationPageTest, LeftAndTopWaitForCustomAndAnAutomaticPositionClearsIt) {
  auto* tool = NewTool<TAnnotationTool>();
  tool->SetText("Note");
  auto* page = Open<TAnnotationToolEdit>(tool);
  page->PageControl1->setCurrentWidget(page->TabPosition);
  EXPECT_FALSE(page->UDLeft->isEnabled());
  EXPECT_FALSE(page->UDTop->isEnabled());
  ClickOn(page->CBCustom);
  EXPECT_TRUE(tool->Shape()->CustomPosition());
  EXPECT_TRUE(page->UDLeft->isEnabled());
  TypeInto(page->UDLeft->Edit(), "40");
  TypeInto(page->UDTop->Edit(), "25");
  EXPECT_EQ(tool->Shape()->Left(), 40);
  EXPECT_EQ(tool->Shape()->Top(), 25);
  // Item 3 is the right bottom corner. Choosing a corner takes the tool out of its custom
  // position, so the checkbox clears and the Left edit is disabled again without being clicked.
  ChooseItem(page->CBPosition, 3);
  EXPECT_EQ(tool->Position(), ppRightBottom);
  EXPECT_FALSE(tool->Shape()->CustomPosition());
  EXPECT_FALSE(page->CBCustom->isChecked());
  EXPECT_FALSE(page->UDLeft->isEnabled());
}

TEST_F(AnnotationPageTest, TheCalloutTabWritesTheCallout) {
  auto* tool = NewTool<TAnnotationTool>();
  auto* page = Open<TAnnotationToolEdit>(tool);
  page->PageControl1->setCurrentWidget(page->TabCallout);
  TAnnotationCallout* c = tool->Callout();
  EXPECT_EQ(page->BBorder->Pen(), c->Arrow());
  TypeInto(page->EX, "120");
  TypeInto(page->EY, "7x");  // the text reads 7 before the x comes
  // No part of this text reads as a number, so Z keeps its 0, whereas the Y edit above got as far
  // as 7.
  TypeInto(page->EZ, "z");
  EXPECT_EQ(c->XPosition(), 120);
  EXPECT_EQ(c->YPosition(), 7);
  EXPECT_EQ(c->ZPosition(), 0);
  // A distance may be negative.
  TypeInto(page->UDDistance->Edit(), "-15");
  EXPECT_EQ(c->Distance(), -15);
  ChooseItem(page->CBArrowHead, 2);
  EXPECT_EQ(c->ArrowHead(), ahSolid);
  TypeInto(page->UDHeadSize->Edit(), "12");
  EXPECT_EQ(c->ArrowHeadSize(), 12);
}

TEST_F(AnnotationPageTest, ThePageNumberToolUsesTheAnnotationPage) {
  auto* tool = NewTool<TPageNumTool>();
  auto* page = Open<TAnnotationToolEdit>(tool);
  // The memo shows the pattern with its placeholders, not the text with the page numbers filled
  // in.
  EXPECT_EQ(page->MemoText->toPlainText(), "Page %d of %d");
}

}  // namespace
