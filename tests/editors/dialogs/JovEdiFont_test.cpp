// The font editor: the font dialog, the colour swatch, the spacing, the outline pen and
// the gradient and shadow dialogs it opens.
#include "JovEdiFont.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QFrame>
#include <QPushButton>

#include "EditorTest.h"
#include "JovEdiGrad.h"
#include "JovShadowEditor.h"

namespace {

// Drives the font editor with real clicks and typed keys while it sits embedded in a sheet, and
// checks that each edit lands in the font of a painted chart's title at once. The fixture ties the
// font to the form through its tag and shows the sheet before a test starts, because showing is
// what loads the controls and lets the spacing be written. Modal dialogs are answered by a
// ModalAnswer installed before the click that opens them. Two plain tests at the end work on a
// font of their own, without the chart.
class FontEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    F = Painted.Chart->Title()->Font();
    Sheet.resize(300, 200);
    Editor = EmbedFontEditor(&Sheet);
    SetFormTag(Editor, F);
    Sheet.show();
    // A failed assertion here skips the test body but not TearDown, so Editor has to be set before
    // this point.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Sheet));
    Painted.Paint();
  }
  // TearDown runs before the fixture's members are destroyed, so the form goes while its sheet and
  // the chart owning the font still exist.
  void TearDown() override { Editor->Free(); }
  PaintedChart Painted;
  TJovFont* F = nullptr;
  QWidget Sheet;
  TJovFontEditor* Editor = nullptr;
};

TEST_F(FontEditorTest, ShowingLoadsTheFontAndEachControlChangesIt) {
  EXPECT_EQ(Editor->Font(), F);
  EXPECT_EQ(Editor->SHText->palette().color(QPalette::Window), ColorToQColor(F->Color()));
  TypeInto(Editor->Edit2, QStringLiteral("3"));
  EXPECT_EQ(F->InterCharSize(), 3);
  EXPECT_TRUE(Painted.Repaints());
  // Painting again settles the repaint caused by the spacing, so the next Repaints answers for the
  // outline click alone.
  Painted.Paint();
  ClickOn(Editor->CBOutGrad);
  EXPECT_TRUE(F->Gradient()->Outline());
  EXPECT_TRUE(Painted.Repaints());
}

TEST_F(FontEditorTest, TheFontButtonRunsTheFontDialog) {
  ModalAnswer answer([&](QDialog* D) {
    auto* d = qobject_cast<QFontDialog*>(D);
    // The assertion leaves just this lambda; the test itself goes on and then fails on the font
    // values below.
    ASSERT_NE(d, nullptr);
    QFont f(QStringLiteral("DejaVu Serif"), 14);
    f.setBold(true);
    f.setItalic(true);
    d->setCurrentFont(f);
    d->accept();
  });
  ClickOn(Editor->Button3);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(F->Name(), "DejaVu Serif");
  EXPECT_EQ(F->Size(), 14);
  EXPECT_EQ(F->Style(), TFontStyles(fsBold | fsItalic));
  EXPECT_TRUE(Painted.Repaints());
}

TEST_F(FontEditorTest, ACancelledFontDialogChangesNothing) {
  const QStringList before = PublishedSnapshot(F);
  ModalAnswer answer([&](QDialog* D) { D->reject(); });
  ClickOn(Editor->Button3);
  EXPECT_EQ(PublishedSnapshot(F), before);
}

TEST_F(FontEditorTest, TheSwatchPicksTheFontColour) {
  ModalAnswer answer([&](QDialog* D) {
    auto* c = qobject_cast<QColorDialog*>(D);
    ASSERT_NE(c, nullptr);
    c->setCurrentColor(QColor(255, 0, 0));
    c->accept();
  });
  QTest::mouseClick(Editor->SHText, Qt::LeftButton);
  EXPECT_EQ(F->Color(), clRed);
  EXPECT_EQ(Editor->SHText->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(FontEditorTest, ShadowAndGradientButtonsOpenTheirDialogs) {
  // One handler serves both buttons and tells the dialogs apart by the editor found inside, so a
  // count of 2 shows that each button opened one.
  ModalAnswer answer([&](QDialog* D) {
    if (auto* s = D->findChild<TJovShadowEditor*>()) {
      TypeInto(s->Edit1, QStringLiteral("4"));
      ClickOn(s->BOK);
    } else if (auto* g = D->findChild<TJovGradientEditor*>()) {
      ClickOn(g->CBVisible);
      ClickOn(g->BOk);
    }
  });
  ClickOn(Editor->BShadow);
  EXPECT_EQ(F->Shadow()->HorizSize(), 4);
  ClickOn(Editor->BGradient);
  EXPECT_TRUE(F->Gradient()->Visible());
  EXPECT_EQ(answer.Count, 2);
}

// A font without an outline pen gets one when its button is used, not when shown.
TEST_F(FontEditorTest, TheOutlineButtonMakesAndEditsTheOutlinePen) {
  EXPECT_FALSE(F->HasOutLine());
  EXPECT_EQ(Editor->BOutline->Pen(), nullptr);
  ModalAnswer answer([&](QDialog* D) {
    auto* p = D->findChild<TPenDialog*>();
    ASSERT_NE(p, nullptr);
    ClickOn(p->CBVisible);
    ClickOn(p->BOk);
  });
  ClickOn(Editor->BOutline);
  EXPECT_EQ(answer.Count, 1);
  ASSERT_TRUE(F->HasOutLine());
  EXPECT_TRUE(F->OutLine()->Visible());
  EXPECT_EQ(Editor->BOutline->Pen(), F->OutLine());
  ClickOn(Editor->BOutline);  // now the button's own pen dialog
  EXPECT_EQ(answer.Count, 2);
}

TEST(FontEditor, TheSpacingIsWrittenOnlyWhileTheFormShows) {
  TJovFont f;
  auto* e = CreateForm<TJovFontEditor>(nullptr);
  e->RefreshControls(&f);
  // The form was loaded but not shown, so the 5 stays in the control and the font keeps its
  // spacing of 0.
  e->UDInter->setValue(5);
  EXPECT_EQ(f.InterCharSize(), 0);
  e->Free();
}

TEST(FontEditorLayout, NothingClippedOrOverlapping) {
  TJovFont f;
  ModalAnswer answer([&](QDialog* D) {
    CheckFormLayout(D, QStringLiteral("FontEditor"));
    D->reject();
  });
  ShowFontEditorDialog(nullptr, &f);
}

}  // namespace
