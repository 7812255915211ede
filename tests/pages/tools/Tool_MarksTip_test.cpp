// The mark tips page: the bar under the mouse gives the chart's hint on a move or on a
// click; the delay typed is the application's hint pause.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "JovPenDlg.h"
#include "JovTools.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace {

class MarksTipPage : public ToolPageTest {
 protected:
  void SetUp() override {
    pause = Application()->HintPause();
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Tools"), QStringLiteral("Mark tips")}));
    s = Component<TBarSeries>("Series1");
    tool = Component<TMarksTipTool>("ChartTool1");
  }
  void TearDown() override {
    ToolPageTest::TearDown();
    Application()->SetHintPause(pause);
  }
  QPoint OnBar(int I) const { return Inside(s, I); }
  // The mark text of the point in the tool's style, as the tip shows it.
  QString Tip(int I) const {
    const TSeriesMarksStyle style = s->Marks()->Style();
    s->Marks()->SetStyle(tool->Style());
    const QString text = s->GetMarkText(I);
    s->Marks()->SetStyle(style);
    return text;
  }
  int pause = 0;
  TBarSeries* s = nullptr;
  TMarksTipTool* tool = nullptr;
};

TEST_F(MarksTipPage, OpensWithTipsOnMoveAndAShortPause) {
  TCustomChart* c = Page->Chart1;
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_TRUE(c->Walls()->Back()->Transparent());
  EXPECT_TRUE(c->Walls()->Left()->Transparent());
  EXPECT_EQ(c->Legend()->Bevel(), bvRaised);
  EXPECT_EQ(c->Legend()->Color(), clSilver);
  EXPECT_TRUE(c->Legend()->Gradient()->Visible());
  EXPECT_FALSE(c->LeftAxis()->Grid()->Visible());
  EXPECT_FALSE(c->BottomAxis()->Grid()->Visible());
  EXPECT_TRUE(c->ShowHint());
  EXPECT_EQ(s->Count(), 8);
  EXPECT_EQ(s->BarStyle(), bsRectGradient);
  EXPECT_EQ(s->Gradient()->StartColor(), TColor(4227327));
  EXPECT_EQ(s->Gradient()->MidColor(), TColor(16744576));
  EXPECT_FALSE(s->BarPen()->Visible());
  EXPECT_EQ(tool->Series(), s);
  EXPECT_EQ(tool->MouseAction(), mtmMove);
  EXPECT_EQ(Application()->HintPause(), 10);
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentIndex(), 0);
  EXPECT_EQ(Control<QLineEdit>("Edit1")->text(), "10");
}

TEST_F(MarksTipPage, MovingOverABarGivesItsTip) {
  Move(OnBar(2));
  EXPECT_EQ(Page->Chart1->Hint(), Tip(2));
  Move(OnBar(5));
  EXPECT_EQ(Page->Chart1->Hint(), Tip(5));
  EXPECT_FALSE(Page->Chart1->Hint().isEmpty());
  // Switched off, the tool takes its tip away and gives none.
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(tool->Active());
  EXPECT_EQ(Page->Chart1->Hint(), "");
  Move(OnBar(1));
  EXPECT_EQ(Page->Chart1->Hint(), "");
}

TEST_F(MarksTipPage, OnClickOnlyAClickGivesTheTip) {
  Choose(Control<QComboBox>("ComboBox1"), 1);
  EXPECT_EQ(tool->MouseAction(), mtmClick);
  Move(OnBar(3));
  EXPECT_NE(Page->Chart1->Hint(), Tip(3));
  Press(OnBar(3));
  Release(OnBar(3));
  EXPECT_EQ(Page->Chart1->Hint(), Tip(3));
  Choose(Control<QComboBox>("ComboBox1"), 0);
  EXPECT_EQ(tool->MouseAction(), mtmMove);
}

// The delay is the whole application's hint pause; text that is no delay is refused
// with the system's message and changes nothing.
TEST_F(MarksTipPage, TypedDelayIsTheApplicationsHintPause) {
  auto* edit = Control<QLineEdit>("Edit1");
  const int mouseDelay = tool->MouseDelay();
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("250"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(Application()->HintPause(), 250);
  EXPECT_EQ(tool->MouseDelay(), 250) << "the tool reads the same pause";
  Q_UNUSED(mouseDelay)
  QStringList messages;
  MessageBoxHook = [&](const TMessageBoxRequest& Request) {
    messages << Request.Text;
    return int(mrOk);
  };
  for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("20001"), QStringLiteral("-5")}) {
    edit->selectAll();
    QTest::keyClicks(edit, bad);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Application()->HintPause(), 250) << bad.toStdString();
  }
  MessageBoxHook = nullptr;
  EXPECT_FALSE(messages.isEmpty());
}

TEST_F(MarksTipPage, EditOpensTheToolsTab) {
  const TEditorSeen seen = EditorOpenedBy([&] { Click(Control<QPushButton>("Button1")); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.MainTab, "TabTools");
}

}  // namespace
