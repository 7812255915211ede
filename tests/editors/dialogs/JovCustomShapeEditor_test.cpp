// The shape editor: its tabs moved into a host, the bevel rule, live edits, refreshing
// for another shape, and its dialog.
#include "JovCustomShapeEditor.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "EditorTest.h"
#include "JovBrushDlg.h"
#include "JovEdiFont.h"
#include "JovEdiGrad.h"
#include "JovShadowEditor.h"

namespace {

// A host form with a tab widget of two tabs of its own.
class ShapeEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Host = CreateForm<TForm>(nullptr);
    Tabs = new QTabWidget(Host);
    Tabs->addTab(new QWidget, QStringLiteral("One"));
    Tabs->addTab(new QWidget, QStringLiteral("Two"));
    // Selects the second tab, so that finding index 0 later proves that the insertion itself moved
    // to the first one.
    Tabs->setCurrentIndex(1);
    Shape = Painted.Chart->Title();
    Editor = InsertShapeEditorTabs(Tabs, Shape);
    // The size hint is read after the editor's pages were inserted, so the widget has room for
    // them. Each dimension takes the larger value: a hint of 350 x 320 would give 400 x 320.
    Tabs->resize(Tabs->minimumSizeHint().expandedTo(QSize(400, 300)));
    Host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Host));
    Painted.Paint();
  }
  // The shape is the chart's own title, so just the host is freed here.
  void TearDown() override { Host->Free(); }
  // Brings a page to the front so that its controls can receive real mouse and key events. An
  // unknown caption leaves the current page as it is.
  void Show(const char* Caption) {
    for (int i = 0; i < Tabs->count(); ++i)
      if (Tabs->tabText(i) == QLatin1String(Caption)) Tabs->setCurrentIndex(i);
  }
  PaintedChart Painted;
  TForm* Host = nullptr;
  QTabWidget* Tabs = nullptr;
  TJovCustomShape* Shape = nullptr;
  TFormJovShape* Editor = nullptr;
};

TEST_F(ShapeEditorTest, TheHostEndsWithSixTabsItsOwnFirstAndShowsItsFirst) {
  ASSERT_EQ(Tabs->count(), 6);
  QStringList captions;
  for (int i = 0; i < Tabs->count(); ++i) captions << Tabs->tabText(i);
  EXPECT_EQ(captions, (QStringList{"One", "Two", "Format", "Text", "Gradient", "Shadow"}));
  EXPECT_EQ(Tabs->currentIndex(), 0);
  // The pages were moved and not copied, so the editor's own tab control is left empty and its
  // form stays hidden.
  EXPECT_EQ(Editor->PC1->count(), 0);
  EXPECT_FALSE(Editor->isVisible());
}

TEST_F(ShapeEditorTest, FormatControlsChangeTheShapeAndTheChartRepaints) {
  Show("Format");
  EXPECT_FALSE(Editor->UDBevW->isEnabled());  // no bevel
  // The bevel width can be edited only while there is a bevel: index 2 gives bvRaised and enables
  // it, and index 0 further down disables it again.
  ChooseItem(Editor->CBBevel, 2);
  EXPECT_EQ(Shape->Bevel(), bvRaised);
  EXPECT_TRUE(Editor->UDBevW->isEnabled());
  EXPECT_TRUE(Painted.Repaints());
  Painted.Paint();
  TypeInto(Editor->EBevWidth, QStringLiteral("5"));
  EXPECT_EQ(Shape->BevelWidth(), 5);
  EXPECT_TRUE(Painted.Repaints());
  ChooseItem(Editor->CBBevel, 0);
  EXPECT_FALSE(Editor->UDBevW->isEnabled());
  ClickOn(Editor->CBRound);
  EXPECT_EQ(Shape->ShapeStyle(), fosRoundRectangle);
  // The value is read before the click, so the check holds whatever the title's default is.
  const bool transparent = Shape->Transparent();
  EXPECT_EQ(Editor->CBTransparent->isChecked(), transparent);
  ClickOn(Editor->CBTransparent);
  EXPECT_EQ(Shape->Transparent(), !transparent);
  TypeInto(Editor->EShadowTransp, QStringLiteral("40"));
  EXPECT_EQ(Shape->Transparency(), 40);
  MessageAnswer messages;
  // A value above 100 is refused with a message and the shape keeps the 40 typed before. The
  // answer object has to exist first, because the message appears during the typing.
  TypeInto(Editor->EShadowTransp, QStringLiteral("140"));
  EXPECT_EQ(Shape->Transparency(), 40);
  EXPECT_EQ(messages.Texts, QStringList{"Value must be between 0 and 100."});
}

TEST_F(ShapeEditorTest, ThePatternButtonEditsTheShapesBrush) {
  Show("Format");
  ModalAnswer answer([&](QDialog* D) {
    auto* b = D->findChild<TBrushDialog*>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->TheBrush, Shape->Brush());
    // The row is set in code, so the click handler is called directly to apply it; row 2 is the
    // horizontal style.
    b->LStyle->setCurrentRow(2);
    b->LStyleClick();
    ClickOn(b->Button2);
  });
  ClickOn(Editor->Button6);
  EXPECT_EQ(Shape->Brush()->Style(), bsHorizontal);
}

TEST_F(ShapeEditorTest, TheEmbeddedEditorsEditTheShapesParts) {
  Show("Shadow");
  TypeInto(Editor->ShadowEditor->Edit1, QStringLiteral("6"));
  EXPECT_EQ(Shape->Shadow()->HorizSize(), 6);
  Show("Gradient");
  ClickOn(Editor->GradientEditor->CBVisible);
  EXPECT_TRUE(Shape->Gradient()->Visible());
  Show("Text");
  TypeInto(Editor->FontEditor->Edit2, QStringLiteral("2"));
  EXPECT_EQ(Shape->Font()->InterCharSize(), 2);
}

TEST_F(ShapeEditorTest, RefreshingForAnotherShapeWritesNothingIntoIt) {
  Show("Format");
  // These edits leave the controls with values of the first shape, so any control that wrote back
  // during the refresh would show up as a difference in the other shape's snapshot.
  ChooseItem(Editor->CBBevel, 1);
  TypeInto(Editor->EBevWidth, QStringLiteral("7"));
  TypeInto(Editor->EShadowTransp, QStringLiteral("30"));
  TJovCustomShape* other = Painted.Chart->Foot();
  const QStringList before = PublishedSnapshot(other);
  Editor->RefreshControls(other);
  EXPECT_EQ(PublishedSnapshot(other), before);
  EXPECT_EQ(Editor->UDBevW->value(), other->BevelWidth());
  // The first shape has to keep its 7 even though the width control now shows the other shape's
  // value.
  EXPECT_EQ(Shape->BevelWidth(), 7);
}

TEST(ShapeEditorLayout, TheDialogShowsItsTabsWithAnOkButton) {
  PaintedChart painted;
  ModalAnswer answer([&](QDialog* D) {
    auto* e = D->findChild<TFormJovShape*>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->PC1->currentWidget(), e->TabFormat);
    ClickOn(e->CBRound);
    CheckFormLayout(D, QStringLiteral("ShapeEditor"));
    // The button is looked up by object name in the dialog, and clicking it ends the modal call.
    ClickOn(D->findChild<QPushButton*>(QStringLiteral("BOk")));
  });
  ShowShapeEditorDialog(nullptr, painted.Chart->Legend());
  // Confirms that the handler ran once; without a dialog its checks would have been skipped
  // silently.
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(painted.Chart->Legend()->ShapeStyle(), fosRoundRectangle);
}

}  // namespace
