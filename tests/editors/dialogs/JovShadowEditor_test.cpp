// The shadow editor: edits reach the shadow at once, nothing before its first showing,
// refused values, and its dialog form.
#include "JovShadowEditor.h"

#include <QLabel>
#include <QPushButton>

#include "EditorTest.h"
#include "JovEdiFont.h"

namespace {

// Checks that the shadow editor writes to its shadow as soon as a value is entered and that a
// chart legend using the shadow repaints. The modal tests open the editor through ShowShadowEditor
// and do their typing in a ModalAnswer. The embedded test splits loading from showing:
// RefreshControls alone does not arm the controls, and the first showing reloads them before edits
// count.
TEST(ShadowEditor, EditsReachTheShadowAndTheChartRepaints) {
  PaintedChart painted;
  TJovShadow* s = painted.Chart->Legend()->Shadow();
  painted.Paint();
  ModalAnswer answer([&](QDialog* D) {
    auto* e = D->findChild<TJovShadowEditor*>();
    EXPECT_EQ(D->windowTitle(), "Shadow editor");
    EXPECT_TRUE(e->BOK->isVisible());
    TypeInto(e->Edit1, QStringLiteral("7"));
    EXPECT_EQ(s->HorizSize(), 7);
    EXPECT_TRUE(painted.Repaints());
    TypeInto(e->EVertSize, QStringLiteral("-5"));
    EXPECT_EQ(s->VertSize(), -5);
    // One step up from 0 gives the 1 expected below.
    e->UDShadowTransp->setFocus();
    QTest::keyClick(e->UDShadowTransp, Qt::Key_Up);
    EXPECT_EQ(s->Transparency(), 1);
    ClickOn(e->BOK);
  });
  EXPECT_TRUE(ShowShadowEditor(nullptr, s));
}

TEST(ShadowEditor, ValuesOutOfRangeOrNoNumberAreRefused) {
  TJovShadow s;
  s.SetHorizSize(3);
  s.SetTransparency(20);
  const QStringList before = PublishedSnapshot(&s);
  MessageAnswer messages;
  ModalAnswer answer([&](QDialog* D) {
    auto* e = D->findChild<TJovShadowEditor*>();
    // 101 lies just above 0 to 100 and -101 just below -100 to 100, so each hits its limit
    // exactly. The messages are expected in this typing order.
    TypeInto(e->EShadowTransp, QStringLiteral("101"));
    TypeInto(e->Edit1, QStringLiteral("-101"));
    TypeInto(e->EVertSize, QStringLiteral("x"));
    EXPECT_EQ(e->EShadowTransp->text(), "20");
    ClickOn(e->BOK);
  });
  ShowShadowEditor(nullptr, &s);
  EXPECT_EQ(messages.Texts, (QStringList{"Value must be between 0 and 100.", "Value must be between -100 and 100.",
                                         "'x' is not a valid integer value."}));
  // Every refused value left the shadow alone, including the size of 3 and the transparency of 20
  // set at the start.
  EXPECT_EQ(PublishedSnapshot(&s), before);
}

TEST(ShadowEditor, ChangesBeforeTheFirstShowingAreNotApplied) {
  TJovShadow s;
  s.SetHorizSize(2);
  QWidget sheet;
  TJovShadowEditor* e = EmbedShadowEditor(&sheet);
  e->RefreshControls(&s);
  e->UDShadowSize->setValue(9);
  EXPECT_EQ(s.HorizSize(), 2);
  sheet.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
  // The 9 entered too early is gone: showing loaded the shadow's 2 again. The same setValue after
  // this point is written through.
  EXPECT_EQ(e->UDShadowSize->value(), 2);
  e->UDShadowSize->setValue(9);
  EXPECT_EQ(s.HorizSize(), 9);
  e->Free();
}

TEST(ShadowEditorLayout, NothingClippedOrOverlapping) {
  TJovShadow s;
  ModalAnswer answer([&](QDialog* D) {
    CheckFormLayout(D, QStringLiteral("ShadowEditor"));
    ClickOn(D->findChild<TJovShadowEditor*>()->BOK);
  });
  ShowShadowEditor(nullptr, &s);
}

}  // namespace
