// The first page: the editor opens on MyChart with the page's title; running the code
// gives one bar series of three coloured points, and a second run replaces it while the
// first series stays with the page, detached.
#include <QPlainTextEdit>
#include <QPushButton>

#include "JovEdit.h"
#include "PageTest.h"
#include "Series.h"

namespace {

// Selects the page's node in the tree and keeps the form that appears, so that each test can look
// up the chart, buttons and memos on it. The tests cover the page as opened, the editor button
// through a hook that answers the modal dialog, and two runs of the code button. Every test has to
// call OpenPage first, because the child lookup goes through the stored form.
class BasicFeaturesTest : public PageTest {
 protected:
  // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value; callers
  // assert on the returned pointer and stop there when the node is not found.
  TForm* OpenPage() {
    QTreeWidgetItem* node = Find(Main->TreeView2, QStringLiteral("Basic features"));
    EXPECT_NE(node, nullptr);
    if (!node) return nullptr;
    Main->TreeView2->setCurrentItem(node);
    Form = Main->CurrentForm();
    return Form;
  }
  template <class T>
  T* Child(const char* Name) {
    T* c = Form->findChild<T*>(QString::fromLatin1(Name));
    EXPECT_NE(c, nullptr) << Name;
    return c;
  }
  // Becomes null by itself if the form is destroyed, instead of dangling.
  QPointer<TForm> Form;
};

}  // namespace

TEST_F(BasicFeaturesTest, OpensWithAnEmptyChartAndTheCodeToRead) {
  ASSERT_NE(OpenPage(), nullptr);
  EXPECT_EQ(Form->metaObject()->className(), QByteArray("Pages::TBasicFeatures"));
  auto* chart = qobject_cast<TChart*>(Form->FindComponent(QStringLiteral("MyChart")));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Chart example");
  EXPECT_EQ(chart->SeriesCount(), 0);
  EXPECT_EQ(Child<QPushButton>("Button1")->text(), "&Show the Chart editor...");
  EXPECT_EQ(Child<QPushButton>("Button2")->text(), "&Run the code");
  EXPECT_FALSE(Child<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
  EXPECT_TRUE(Child<QPlainTextEdit>("Memo2")->toPlainText().contains("Add(123"));
  auto* editor = qobject_cast<TChartEditor*>(Form->FindComponent(QStringLiteral("ChartEditor1")));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->Chart(), chart);
  EXPECT_EQ(editor->Title(), "Example of Editing MyChart...");
}

TEST_F(BasicFeaturesTest, EditorButtonOpensTheEditorOnMyChart) {
  ASSERT_NE(OpenPage(), nullptr);
  QString title;
  int shown = 0;
  // Counts the dialogs and answers Rejected, so the test needs no user to close the editor. The
  // chart is compared only if an editor form is found inside the dialog.
  ModalDialogHook = [&](QDialog* D) {
    ++shown;
    title = D->windowTitle();
    if (auto* e = D->findChild<TChartEditForm*>()) {
      EXPECT_EQ(static_cast<TComponent*>(e->Chart()), Form->FindComponent("MyChart"));
    }
    return int(QDialog::Rejected);
  };
  Click(Child<QPushButton>("Button1"));
  // The hook captures local variables by reference, so it must not outlive this test.
  ModalDialogHook = nullptr;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(title, "Example of Editing MyChart...");
}

TEST_F(BasicFeaturesTest, RunTheCodeTwice) {
  ASSERT_NE(OpenPage(), nullptr);
  auto* chart = qobject_cast<TChart*>(Form->FindComponent(QStringLiteral("MyChart")));
  auto* run = Child<QPushButton>("Button2");
  Click(run);
  ASSERT_EQ(chart->SeriesCount(), 1);
  // A guarded pointer lets the test tell after the second run whether the series was deleted or
  // merely detached.
  QPointer<TChartSeries> first = chart->Series(0);
  EXPECT_TRUE(qobject_cast<TBarSeries*>(first.data()));
  struct {
    double Value;
    const char* Label;
    TColor Color;
  } const points[] = {{123, "ABC", clRed}, {456, "DEF", clBlue}, {321, "GHI", clGreen}};
  ASSERT_EQ(first->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(first->YValues()->GetValue(i), points[i].Value);
    EXPECT_EQ(first->Labels()->GetLabel(i), points[i].Label);
    EXPECT_EQ(first->ValueColor(i), points[i].Color);
  }
  EXPECT_EQ(first->Marks()->Style(), smsValue);
  Click(run);
  ASSERT_EQ(chart->SeriesCount(), 1);
  // The chart still holds one series, but a different object from the first run's.
  EXPECT_NE(chart->Series(0), first.data());
  // Detached, still alive, owned by the page.
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first->ParentChart(), nullptr);
  EXPECT_EQ(first->Owner(), Form->FindComponent("MyChart")->Owner());
  // Paints once more with the old series detached, so drawing also runs in that state.
  chart->Widget()->grab();
}
