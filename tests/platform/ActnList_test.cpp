// Buttons bound to actions: the caption comes from the action, a click runs the action on
// the target found in the button's window, and the check mark follows the action's state.
#include "ActnList.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Controls.h"

namespace {

// An action that counts its runs and toggles a flag, as the chart actions toggle a setting.
class TToggleAction : public TCustomAction {
 public:
  explicit TToggleAction(TComponent* AOwner) : TCustomAction(AOwner) { SetCaption(QStringLiteral("&Toggle")); }
  bool HandlesTarget(TObject* Target) override {
    Q_UNUSED(Target)
    return Handles;
  }
  void ExecuteTarget(TObject* Target) override {
    Q_UNUSED(Target)
    ++Runs;
    State = !State;
  }
  void UpdateTarget(TObject* Target) override {
    Q_UNUSED(Target)
    SetChecked(State);
  }
  bool Handles = true;
  bool State = true;
  int Runs = 0;
};

class LinkActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&Host);
    Target = new TControl(Owner);
    Target->SetParentWidget(&Host);
    layout->addWidget(Target->Widget());
    Box = new QCheckBox(&Host);
    Button = new QPushButton(&Host);
    layout->addWidget(Box);
    layout->addWidget(Button);
    Host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
  }
  void TearDown() override { delete Owner; }
  TComponent* Owner = new TComponent(nullptr);
  QWidget Host;
  TControl* Target = nullptr;
  QCheckBox* Box = nullptr;
  QPushButton* Button = nullptr;
};

TEST_F(LinkActionTest, TheCheckBoxRunsTheActionAndShowsItsState) {
  auto* a = new TToggleAction(Owner);
  a->SetChecked(true);
  LinkAction(Box, a);
  EXPECT_EQ(Box->text(), "&Toggle");
  EXPECT_TRUE(Box->isChecked());
  QTest::mouseClick(Box, Qt::LeftButton);
  EXPECT_EQ(a->Runs, 1);
  EXPECT_FALSE(a->State);
  EXPECT_FALSE(Box->isChecked());
  EXPECT_FALSE(a->Checked());
  QTest::mouseClick(Box, Qt::LeftButton);
  EXPECT_EQ(a->Runs, 2);
  EXPECT_TRUE(Box->isChecked());
  // A change made elsewhere reaches the box through the action.
  a->State = false;
  a->Update();
  EXPECT_FALSE(Box->isChecked());
}

TEST_F(LinkActionTest, WithoutATargetTheClickRunsNothingAndTheButtonIsDisabled) {
  auto* a = new TToggleAction(Owner);
  LinkAction(Button, a);
  a->Handles = false;
  QTest::mouseClick(Button, Qt::LeftButton);
  EXPECT_EQ(a->Runs, 0);
  EXPECT_FALSE(Button->isEnabled());
  // The state follows the action even with no target: enabled again once it has one.
  a->Handles = true;
  a->Update();
  EXPECT_TRUE(Button->isEnabled());
  QTest::mouseClick(Button, Qt::LeftButton);
  EXPECT_EQ(a->Runs, 1);
}

TEST_F(LinkActionTest, NoButtonOrNoActionIsIgnored) {
  LinkAction(nullptr, new TToggleAction(Owner));
  LinkAction(Box, nullptr);
  EXPECT_TRUE(Box->text().isEmpty());
}

}  // namespace
