// The gradient editor: live edits of every control, the enabling rules, Cancel and the
// embedded form.
#include "JovEdiGrad.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>

#include "EditorTest.h"
#include "Series.h"

namespace {

// Works the gradient editor inside its modal dialog and compares the gradient of an area series
// after each control is used. Run installs the answer, opens the dialog on that gradient and
// returns whether it was accepted, so the lambda given to it executes while the dialog is up.
// Edits are live: OK just keeps them, and Cancel has to bring back the state from the moment of
// showing. The later tests use a gradient of their own to cover the embedded form and the layout.
class GradientEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Series = new TAreaSeries(nullptr);
    Series->SetParentChart(Painted.Chart);
    Series->FillSampleValues(10);
    G = Series->Gradient();
    G->SetVisible(true);
    G->SetStartColor(clRed);
    G->SetMidColor(clBlue);
    G->SetEndColor(clGreen);
    Painted.Paint();
  }
  // The series is deleted here, ahead of the chart in Painted, which is destroyed with the
  // fixture's members.
  void TearDown() override { delete Series; }
  // Runs the dialog, Drive working on the editor inside it.
  bool Run(const std::function<void(TJovGradientEditor*)>& Drive, bool HideEndAndSwap = false,
           bool HideVisible = false) {
    ModalAnswer answer([&](QDialog* D) {
      if (auto* e = D->findChild<TJovGradientEditor*>()) Drive(e);
    });
    return ShowGradientEditorEx(nullptr, G, HideEndAndSwap, HideVisible);
  }
  PaintedChart Painted;
  TAreaSeries* Series = nullptr;
  TJovGradient* G = nullptr;
};

TEST_F(GradientEditorTest, EachControlChangesTheGradientAndTheChartRepaints) {
  const bool ok = Run([&](TJovGradientEditor* e) {
    EXPECT_EQ(e->windowTitle(), "Gradient Editor");
    EXPECT_TRUE(e->CBVisible->isChecked());
    // The box stands for having no middle colour: it is clear while the middle is blue, the first
    // click below gives clNone, and the second brings the blue back.
    EXPECT_FALSE(e->CBMid->isChecked());
    EXPECT_EQ(e->LabelBalance->text(), "50 %");

    ChooseItem(e->CBDirection, 2);
    EXPECT_EQ(G->Direction(), gdLeftRight);
    EXPECT_TRUE(Painted.Repaints());
    Painted.Paint();
    ClickOn(e->BSwap);
    EXPECT_EQ(G->StartColor(), clGreen);
    EXPECT_EQ(G->EndColor(), clRed);
    EXPECT_TRUE(Painted.Repaints());
    ClickOn(e->CBMid);
    EXPECT_EQ(G->MidColor(), clNone);
    ClickOn(e->CBMid);
    EXPECT_EQ(G->MidColor(), clBlue);

    // The balance and radial controls are on this page, and it has to be the current one before
    // they can take focus and keys.
    e->PageControl1->setCurrentWidget(e->TabOptions);
    e->SBBalance->setFocus();
    QTest::keyClick(e->SBBalance, Qt::Key_End);
    EXPECT_EQ(G->Balance(), 100);
    EXPECT_EQ(e->LabelBalance->text(), "100 %");
    e->SBBalance->triggerAction(QAbstractSlider::SliderSingleStepSub);  // its left arrow
    EXPECT_EQ(G->Balance(), 99);
    // The radial direction comes first because the offset sliders are disabled for other
    // directions, such as items 1 and 4.
    ChooseItem(e->CBDirection, 7);
    EXPECT_EQ(G->Direction(), gdRadial);
    e->TrackBar1->setFocus();
    QTest::keyClick(e->TrackBar1, Qt::Key_PageUp);
    // The size of a page step is not fixed here, so the offset is compared with the slider's own
    // value and merely has to differ from 0.
    EXPECT_EQ(G->RadialX(), e->TrackBar1->value());
    EXPECT_NE(G->RadialX(), 0);
    EXPECT_EQ(e->LRadialX->text(), QString::number(G->RadialX()));
    e->TrackBar2->setFocus();
    QTest::keyClick(e->TrackBar2, Qt::Key_End);
    EXPECT_EQ(G->RadialY(), 300);
    EXPECT_EQ(e->LRadialY->text(), "300");

    e->PageControl1->setCurrentWidget(e->TabColors);
    ClickOn(e->CBVisible);
    EXPECT_FALSE(G->Visible());
    ClickOn(e->BOk);
  });
  EXPECT_TRUE(ok);
  EXPECT_FALSE(G->Visible());
  EXPECT_EQ(G->Direction(), gdRadial);
}

TEST_F(GradientEditorTest, TheColourButtonsChooseWithTheColourDialog) {
  // The handler is entered twice: first for the editor, whose button click opens the colour
  // dialog, and then for that dialog from within the first call. The early return keeps the inner
  // call from looking for an editor.
  ModalAnswer answer([&](QDialog* D) {
    if (auto* c = qobject_cast<QColorDialog*>(D)) {
      c->setCurrentColor(QColor(0, 0, 255));
      c->accept();
      return;
    }
    auto* e = D->findChild<TJovGradientEditor*>();
    ClickOn(e->BStart);
    EXPECT_EQ(G->StartColor(), clBlue);
    EXPECT_TRUE(e->Modified());
    ClickOn(e->BOk);
  });
  EXPECT_TRUE(ShowGradientEditor(static_cast<TComponent*>(nullptr), G));
  EXPECT_EQ(answer.Count, 2);
}

TEST_F(GradientEditorTest, TheDirectionDecidesTheMiddleColourAndTheRadialOffset) {
  Run([&](TJovGradientEditor* e) {
    // Item 4 allows neither a middle colour nor an offset, item 7 allows the offset alone, and
    // item 1 the middle colour alone.
    ChooseItem(e->CBDirection, 4);  // From Center
    EXPECT_FALSE(e->BMid->isEnabled());
    EXPECT_FALSE(e->CBMid->isEnabled());
    EXPECT_FALSE(e->TrackBar1->isEnabled());
    ChooseItem(e->CBDirection, 7);  // Radial
    EXPECT_FALSE(e->BMid->isEnabled());
    EXPECT_TRUE(e->TrackBar1->isEnabled());
    EXPECT_TRUE(e->TrackBar2->isEnabled());
    ChooseItem(e->CBDirection, 1);
    EXPECT_TRUE(e->BMid->isEnabled());
    EXPECT_FALSE(e->TrackBar2->isEnabled());
    // Item 1 is still chosen and would allow a middle colour, so the disabled button shows that
    // invisibility overrides the direction.
    ClickOn(e->CBVisible);  // invisible: no colours
    EXPECT_FALSE(e->BStart->isEnabled());
    EXPECT_FALSE(e->BMid->isEnabled());
    ClickOn(e->BOk);
  });
}

TEST_F(GradientEditorTest, HideEndAndSwapKeepsTheColoursOfAnInvisibleGradient) {
  // An invisible gradient normally disables the colour buttons, as the test above shows. With the
  // visible box hidden the user could not turn it on, so they must stay enabled.
  G->SetVisible(false);
  Run(
      [&](TJovGradientEditor* e) {
        EXPECT_FALSE(e->BEnd->isVisible());
        EXPECT_FALSE(e->BSwap->isVisible());
        EXPECT_FALSE(e->CBVisible->isVisible());
        EXPECT_TRUE(e->BStart->isEnabled());
        EXPECT_TRUE(e->BMid->isEnabled());
        EXPECT_TRUE(e->CBDirection->isEnabled());
        ClickOn(e->BOk);
      },
      true, true);
}

TEST_F(GradientEditorTest, CancelRestoresTheGradientOfTheMomentItWasShownWithOneChange) {
  G->SetBalance(30);
  G->SetDirection(gdBottomTop);
  const QStringList before = PublishedSnapshot(G);
  int changes = 0;
  const bool ok = Run([&](TJovGradientEditor* e) {
    // Two swaps cancel each other out; the difference from the snapshot comes from the direction,
    // the middle colour, the balance and the visibility.
    ClickOn(e->BSwap);
    ClickOn(e->BSwap);
    ChooseItem(e->CBDirection, 7);
    ClickOn(e->CBMid);
    e->PageControl1->setCurrentWidget(e->TabOptions);
    e->SBBalance->setFocus();
    QTest::keyClick(e->SBBalance, Qt::Key_End);
    e->TrackBar1->setFocus();
    QTest::keyClick(e->TrackBar1, Qt::Key_Home);
    e->PageControl1->setCurrentWidget(e->TabColors);
    ClickOn(e->CBVisible);
    EXPECT_NE(PublishedSnapshot(G), before);
    // The counter is attached after the live edits, so it sees Cancel alone, which must put all
    // properties back with a single notification.
    G->OnChange = [&](TObject*) { ++changes; };
    ClickOn(e->BCancel);
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(PublishedSnapshot(G), before);
  EXPECT_EQ(changes, 1);
  // The handler refers to a local counter, so it is removed before that counter goes out of scope.
  G->OnChange = nullptr;
}

TEST_F(GradientEditorTest, CancelWithoutChangesFiresNothing) {
  int changes = 0;
  G->OnChange = [&](TObject*) { ++changes; };
  EXPECT_FALSE(Run([&](TJovGradientEditor* e) { ClickOn(e->BCancel); }));
  EXPECT_EQ(changes, 0);
  G->OnChange = nullptr;
}

TEST(GradientEditorEmbedded, HasNoOkOrCancelAndANilGradientKeepsTheControls) {
  TJovGradient g;
  g.SetBalance(70);
  QWidget sheet;
  sheet.resize(400, 300);
  auto* e = TJovGradientEditor::CreateEmbedded(nullptr, &g);
  EmbedForm(e, &sheet, &g);
  sheet.show();
  EXPECT_FALSE(e->BOk->isVisible());
  EXPECT_FALSE(e->BCancel->isVisible());
  EXPECT_EQ(e->SBBalance->value(), 70);
  // A null gradient must not reset the controls: the balance read from g, 70, stays on show.
  e->RefreshControls(nullptr);
  EXPECT_EQ(e->SBBalance->value(), 70);
  e->Free();
}

TEST(GradientEditorLayout, NothingClippedOrOverlapping) {
  TJovGradient g;
  g.SetVisible(true);
  // A visible radial gradient has its offset sliders enabled, so the layout is checked with them
  // in use.
  g.SetDirection(gdRadial);
  ModalAnswer answer([&](QDialog* D) {
    CheckFormLayout(D, QStringLiteral("GradientEditor"));
    ClickOn(D->findChild<TJovGradientEditor*>()->BOk);
  });
  ShowGradientEditor(static_cast<TComponent*>(nullptr), &g);
}

}  // namespace
