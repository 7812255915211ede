/*
 * Drives the OpenGL settings form against a chart with a GL component attached, once as a modal
 * dialog and once as a tab of the chart editor. The dialog tests hand RunDialog a lambda that
 * works the controls while the dialog is open and ends it with OK or Cancel. Edits reach the
 * component at once, so its state is checked during the dialog and again after it, when Cancel
 * must have taken them back. GLTextExtrusion is a global outside the component and is therefore
 * checked separately.
 */
#include "JovGLEditor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

#include "Chart.h"
#include "EditorTest.h"
#include "JovEditCha.h"
#include "JovGLCanvas.h"
#include "JovOpenGL.h"
#include "OpenGL2.h"
#include "Series.h"

namespace {

// The static is filled by the first call and later calls reuse the answer, so a context is tried
// once per process. Only whether creation succeeded is kept; the context itself is released at
// once.
bool CanMakeContext() {
  static const bool Can = [] {
    TGLRenderContext* RC = NewGLRenderContext(gcoDoubleBuffer, 24, 0);
    FreeGLRenderContext(RC);
    return RC != nullptr;
  }();
  return Can;
}

struct GLEditorTest : ::testing::Test {
  std::unique_ptr<TChart> Chart = std::make_unique<TChart>(nullptr);
  std::unique_ptr<TJovOpenGL> GL = std::make_unique<TJovOpenGL>(nullptr);
  void SetUp() override {
    Chart->SetBounds(0, 0, 300, 200);
    auto* Bar = new TBarSeries(Chart.get());
    Bar->SetParentChart(Chart.get());
    for (double V : {1.0, 3.0, 2.0}) Bar->Add(V);
    GL->SetJovPanel(Chart.get());
  }
  // The component goes first because it is attached to the chart through SetJovPanel.
  void TearDown() override {
    GL.reset();
    Chart.reset();
  }
  // Runs the dialog; Act drives it on screen and closes it.
  bool RunDialog(const std::function<void(TFormJovGLEditor*)>& Act) {
    // Must be in place before ShowOpenGLEditor, which returns only after the dialog has closed;
    // the lambda runs from inside that call.
    ModalAnswer Answer([&](QDialog* D) {
      auto* E = D->findChild<TFormJovGLEditor*>();
      ASSERT_NE(E, nullptr);
      // Keys go to the active window (on a real display too).
      D->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(D));
      Act(E);
    });
    const bool Ok = ShowOpenGLEditor(nullptr, GL.get());
    EXPECT_EQ(Answer.Count, 1);
    return Ok;
  }
};

TEST_F(GLEditorTest, OpeningAndClosingChangesNothing) {
  GL->Light()->Position()->SetX(120);
  // Taken after X was set to 120, so a value other than the default is part of the comparison.
  const QStringList Before = PublishedSnapshot(GL.get());
  EXPECT_TRUE(RunDialog([](TFormJovGLEditor* E) {
    EXPECT_EQ(E->TBX->value(), 120);
    EXPECT_EQ(E->TBAmbient->value(), 8);
    EXPECT_EQ(E->TBShine->value(), 50);
    EXPECT_TRUE(E->CBShade->isChecked());
    EXPECT_TRUE(E->CheckBox4->isChecked());
    // Switching light tabs only shows the other light.
    E->TabControl1->setCurrentIndex(2);
    EXPECT_FALSE(E->CheckBox4->isChecked());
    EXPECT_EQ(E->TBX->value(), -100);
    E->TabControl1->setCurrentIndex(0);
    ClickOn(E->BOK);
  }));
  EXPECT_EQ(PublishedSnapshot(GL.get()), Before);
}

TEST_F(GLEditorTest, ControlsEditLiveAndCancelUndoes) {
  const bool Can = CanMakeContext();
  const int OldDepth = GLTextExtrusion;
  // A colour with unequal channels, which the grey intensity slider further down overwrites, gives
  // Cancel something to restore.
  GL->Light1()->SetColor(clRed);
  EXPECT_FALSE(RunDialog([&](TFormJovGLEditor* E) {
    ClickOn(E->CBActive);
    // Both outcomes are covered: with no context the click must leave the component inactive and
    // the box unchecked.
    EXPECT_EQ(GL->Active(), Can);
    EXPECT_EQ(E->CBActive->isChecked(), Can);
    // Refused, the dialog says why.
    EXPECT_EQ(E->LInactive->isVisible(), !Can);
    E->TBShine->setValue(80);
    // The slider counts in hundredths: 80 gives 0.8, and the 0.5 expected after Cancel is slider
    // position 50.
    EXPECT_DOUBLE_EQ(GL->Shininess(), 0.8);
    E->TBAmbient->setValue(40);
    EXPECT_EQ(GL->AmbientLight(), 40);
    ClickOn(E->CBShade);
    EXPECT_FALSE(GL->ShadeQuality());
    ChooseItem(E->CBStyle, 1);
    EXPECT_EQ(GL->DrawStyle(), tcsWire);
    TypeInto(E->Edit1, QStringLiteral("7"));
    EXPECT_EQ(GLTextExtrusion, 7);
    // Light 1: on, a grey of 200, at whole positions.
    E->TabControl1->setCurrentIndex(1);
    ClickOn(E->CheckBox4);
    EXPECT_TRUE(GL->Light1()->Visible());
    E->TrackBar5->setValue(200);
    EXPECT_EQ(GL->Light1()->Color(), RGB(200, 200, 200));
    E->TBX->setValue(-500);
    E->TBZ->setValue(499);
    EXPECT_DOUBLE_EQ(GL->Light1()->Position()->X(), -500);
    EXPECT_DOUBLE_EQ(GL->Light1()->Position()->Z(), 499);
    ClickOn(E->BCancel);
  }));
  EXPECT_FALSE(GL->Active());
  EXPECT_DOUBLE_EQ(GL->Shininess(), 0.5);
  EXPECT_EQ(GL->AmbientLight(), 8);
  EXPECT_TRUE(GL->ShadeQuality());
  EXPECT_EQ(GL->DrawStyle(), tcsSolid);
  EXPECT_EQ(GLTextExtrusion, OldDepth);
  // The light shown last is put back as it was shown (red, before the intensity).
  EXPECT_FALSE(GL->Light1()->Visible());
  EXPECT_EQ(GL->Light1()->Color(), clRed);
  EXPECT_DOUBLE_EQ(GL->Light1()->Position()->X(), -100);
}

TEST_F(GLEditorTest, CancelRebuildsTheGlyphsOfAChangedDepth) {
  if (!CanMakeContext()) GTEST_SKIP() << "no OpenGL context here: " << GLUnavailableReason();
  GL->SetActive(true);
  ASSERT_NE(GL->GetCanvas(), nullptr);
  // A frame with a text builds the glyphs.
  TGLCanvas* C = GL->GetCanvas();
  QImage Image(300, 200, QImage::Format_RGB32);
  TCanvas Target;
  Target.SetTarget(&Image);
  // The order matters: the window is set up, then the projection, and only then is text drawn and
  // the buffer shown.
  C->SetupWindow(&Target, Chart->View3DOptions(), clWhite, true, TRect(0, 0, 300, 200));
  ASSERT_TRUE(C->Drawing());
  C->CalcProjection(10, TRect(0, 0, 300, 200), TRect(0, 0, 300, 200));
  C->OutputText(10, 10, QStringLiteral("Title"));
  C->ShowBuffer(&Target, &Target, TRect(0, 0, 300, 200));
  ASSERT_TRUE(C->FontListsBuilt());
  // The depth goes from 0 to 3 and back to 0, so its final value alone could not show that the
  // glyph lists were dropped; FontListsBuilt does.
  RunDialog([](TFormJovGLEditor* E) {
    TypeInto(E->Edit1, QStringLiteral("3"));
    ClickOn(E->BCancel);
  });
  EXPECT_EQ(GLTextExtrusion, 0);
  EXPECT_FALSE(GL->GetCanvas()->FontListsBuilt());
  EXPECT_TRUE(GL->Active());
}

TEST_F(GLEditorTest, TheChartEditorGetsAnOpenGLTabLast) {
  auto* Form = CreateForm<TChartEditForm>(nullptr);
  TFormFreer Freer{Form};
  Form->SetChart(Chart.get());
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
  QTabWidget* Tabs = Form->MainPage;
  ASSERT_GT(Tabs->count(), 1);
  EXPECT_EQ(Tabs->tabText(Tabs->count() - 1), QStringLiteral("OpenGL"));
  auto* E = Tabs->widget(Tabs->count() - 1)->findChild<TFormJovGLEditor*>();
  ASSERT_NE(E, nullptr);
  EXPECT_FALSE(E->BOK->isVisible());
  EXPECT_FALSE(E->BCancel->isVisible());
  Tabs->setCurrentIndex(Tabs->count() - 1);
  // Live, as in the dialog.
  E->TBAmbient->setValue(30);
  EXPECT_EQ(GL->AmbientLight(), 30);
  // Shown again, no second tab.
  const int Count = Tabs->count();
  Form->hide();
  Form->show();
  EXPECT_EQ(Tabs->count(), Count);
}

TEST(GLEditorTab, AChartWithoutAComponentHasNoOpenGLTab) {
  TChart Chart(nullptr);
  auto* Form = CreateForm<TChartEditForm>(nullptr);
  // Declared after Chart, so the form is freed before the chart it edits.
  TFormFreer Freer{Form};
  Form->SetChart(&Chart);
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
  for (int i = 0; i < Form->MainPage->count(); ++i) EXPECT_NE(Form->MainPage->tabText(i), QStringLiteral("OpenGL"));
}

TEST(GLEditorLayout, NothingClippedOrOverlapping) {
  TJovOpenGL GL(nullptr);
  auto* E = CreateForm<TFormJovGLEditor>(nullptr);
  TFormFreer Freer{E};
  SetFormTag(E, &GL);
  CheckFormLayout(E, QStringLiteral("JovGLEditor"));
}

}  // namespace
