// The series-tool base page, and what every tool page shares: each registered tool's
// page is registered and takes the tool from its Tag; a page without a tool shows empty
// controls and writes nothing.
#include "JovToolSeriesEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "Chart.h"
#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

// Walks the registry of tool classes, creates each tool and opens the page whose class name the
// tool gives, checking how the two are tied together. Further tests open the pages with no tool
// and work their controls, follow the series combo to the tool's series, and check the layout.
// Where a loop makes both a page and its tool, it frees the page first.
class SeriesToolPageTest : public ToolPageFixture {};

TEST_F(SeriesToolPageTest, EveryRegisteredToolHasItsPageRegisteredAndCreatableWithTheToolAsTag) {
  ASSERT_NE(RegisteredToolTypes, nullptr);
  ASSERT_GE(RegisteredToolTypes->Count(), 20);
  for (int i = 0; i < RegisteredToolTypes->Count(); ++i) {
    const QMetaObject* cls = RegisteredToolTypes->Items(i);
    SCOPED_TRACE(cls->className());
    // The registry holds meta-objects, so the tool is made through newInstance, which gives null
    // unless the class has an invokable constructor taking a TComponent*.
    auto* tool = qobject_cast<TJovCustomTool*>(cls->newInstance(Q_ARG(TComponent*, nullptr)));
    ASSERT_NE(tool, nullptr);
    tool->SetParentChart(Chart());
    const QString editor = tool->EditorClassName();
    EXPECT_FALSE(editor.isEmpty());
    const QMetaObject* page = GetClass(editor);
    ASSERT_NE(page, nullptr) << editor.toStdString();
    EXPECT_TRUE(page->inherits(&TForm::staticMetaObject));
    TForm* f = ShowToolPage(tool, editor);
    EXPECT_EQ(FormTag(f), tool);
    EXPECT_STREQ(f->metaObject()->className(), editor.toLatin1().constData());
    if (auto* s = qobject_cast<TSeriesToolEditor*>(f)) EXPECT_EQ(s->Tool(), tool);
    f->Free();
    delete tool;
  }
}

TEST_F(SeriesToolPageTest, APageWithoutToolShowsEmptyControlsAndItsControlsWriteNothing) {
  QStringList pages;
  for (int i = 0; i < RegisteredToolTypes->Count(); ++i) {
    std::unique_ptr<QObject> tool(RegisteredToolTypes->Items(i)->newInstance(Q_ARG(TComponent*, nullptr)));
    const QString name = static_cast<TJovCustomTool*>(tool.get())->EditorClassName();
    // A page named by more than one tool is opened only once.
    if (!pages.contains(name)) pages << name;
  }
  for (const QString& name : pages) {
    SCOPED_TRACE(name.toStdString());
    ModalAnswer dialogs([](QDialog* D) { D->reject(); });
    TForm* f = ShowToolPage(nullptr, name);
    for (QComboBox* c : f->findChildren<QComboBox*>())
      if (c->objectName() == "CBSeries" || c->objectName() == "CBAxis") EXPECT_EQ(c->count(), 0);
    // With no tool behind the page, a click or a choice must neither fail nor open a dialog;
    // disabled and hidden controls are passed over, as a user could not reach them.
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled()) ClickOn(b);
    for (QComboBox* c : f->findChildren<QComboBox*>())
      if (c->isVisible() && c->isEnabled() && c->count() > 1) ChooseItem(c, 1);
    EXPECT_EQ(dialogs.Count, 0);
    f->Free();
  }
  EXPECT_FALSE(Painted.Repaints());
}

TEST_F(SeriesToolPageTest, TheSeriesComboListsNoneThenTheSeriesAndChoosingOneSetsTheToolsSeries) {
  auto* tool = NewTool<TChartImageTool>();
  tool->SetSeries(Lines[1]);
  auto* page = Open<TSeriesToolEditor>(tool);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(ComboItems(page->CBSeries), (QStringList{"(none)", "Line1", "Line2"}));
  // "(none)" takes index 0, so Lines[i] stands at i + 1 and Lines[1] is at 2.
  EXPECT_EQ(page->CBSeries->currentIndex(), 2);
  EXPECT_TRUE(page->CBSeries->isEnabled());
  ChooseItem(page->CBSeries, 1);
  EXPECT_EQ(tool->Series(), Lines[0]);
  EXPECT_TRUE(Painted.Repaints());
  ChooseItem(page->CBSeries, 0);
  EXPECT_EQ(tool->Series(), nullptr);
}

// Does without the fixture, which would put two series on the chart. The chart is declared before
// the tool and so outlives it.
TEST(SeriesToolPageAlone, AChartWithoutSeriesDisablesTheCombo) {
  TChart chart(nullptr);
  TDragMarksTool tool(nullptr);
  tool.SetParentChart(&chart);
  auto* page = ShowToolPage<TSeriesToolEditor>(&tool);
  EXPECT_EQ(ComboItems(page->CBSeries), QStringList{"(all)"});
  EXPECT_FALSE(page->CBSeries->isEnabled());
  page->Free();
}

}  // namespace

namespace {

// Every tool page with its tool on a chart with series and custom axes: nothing clipped
// or overlapping, and a grab of each when PLOTVANE_SHOT_DIR is set.
TEST_F(SeriesToolPageTest, ToolPagesLayout) {
  Chart()->CustomAxes()->Add();
  for (int i = 0; i < RegisteredToolTypes->Count(); ++i) {
    const QMetaObject* cls = RegisteredToolTypes->Items(i);
    SCOPED_TRACE(cls->className());
    auto* tool = qobject_cast<TJovCustomTool*>(cls->newInstance(Q_ARG(TComponent*, nullptr)));
    // The chart is set before the page opens, so that the layout is checked with the series lists
    // filled.
    tool->SetParentChart(Chart());
    TForm* f = ShowToolPage(tool, tool->EditorClassName());
    CheckFormLayout(f, QStringLiteral("tool-") + QString::fromLatin1(cls->className()));
    f->Free();
    delete tool;
  }
}

}  // namespace
