// The chart and series actions driven as a user drives them: tool buttons clicked and
// menu items chosen with real mouse events, the chart found as the focused control, the
// checked state following the chart when the application goes idle, and the dialogs the
// edit and print actions open.
#include "JovChartActions.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "Clipbrd.h"
#include "EditorTest.h"
#include "JovChartListBox.h"
#include "JovEditCha.h"
#include "JovPrevi.h"
#include "Series.h"

namespace {

// Lets the event loop go idle once, as it does between the user's inputs.
void RunIdle() {
  QEventLoop loop;
  // The timer is what ends exec. Until it fires after 30 ms the loop has time with no input
  // waiting, which is when the actions refresh their state.
  QTimer::singleShot(30, &loop, &QEventLoop::quit);
  loop.exec();
}

// One window holds two charts, a tool bar and a menu. The members are public because the lambdas
// in Toggle call Add from outside the class.
class ChartActionsTest : public ::testing::Test {
 public:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&Host);
    Bar = new QMenuBar(&Host);
    layout->setMenuBar(Bar);
    Menu = Bar->addMenu(QStringLiteral("&Chart"));
    Tools = new QToolBar(&Host);
    layout->addWidget(Tools);
    for (TChart*& c : Charts) {
      // c is a reference to the array element, so this fills Charts. Owner takes the component,
      // while Host becomes the parent of its widget.
      c = new TChart(Owner);
      c->SetParentWidget(&Host);
      layout->addWidget(c->Widget());
      c->Widget()->setMinimumSize(200, 120);
    }
    Series = new TLineSeries(Owner);
    // Charts[1] stays without a series; tests that focus it rely on the actions working there as
    // well.
    Series->SetParentChart(Charts[0]);
    Series->FillSampleValues(5);
    Host.resize(420, 360);
    Host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
    Host.activateWindow();
    // Keyboard focus counts only in the active window, and the actions find their chart through
    // it. This makes Qt treat Host as active even if the window system is slow to agree.
    QApplication::setActiveWindow(&Host);
  }
  // Charts, series and actions created with Owner go here, while Host and its tool bar still
  // exist; Host is a member and is destroyed after TearDown.
  void TearDown() override { delete Owner; }
  // The action as a tool button on the tool bar and an item of the Chart menu.
  template <class A>
  A* Add() {
    auto* a = new A(Owner);
    // The tool button and the menu item share one QAction, so a check mark set through either
    // shows in both.
    Tools->addAction(a->Action());
    Menu->addAction(a->Action());
    return a;
  }
  // Gives null for an action that was not put on Tools, so it is meant for actions made with Add.
  QToolButton* ButtonOf(TCustomAction* A) { return qobject_cast<QToolButton*>(Tools->widgetForAction(A->Action())); }
  void Focus(TChart* C) {
    C->Widget()->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
  }
  // Opens the Chart menu and clicks the action's item.
  void ChooseFromMenu(TCustomAction* A) {
    // popup returns immediately, unlike exec, which would block before the click could be sent.
    // The item's rectangle is in the menu's own coordinates, as mouseClick expects.
    Menu->popup(Host.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Menu));
    const QRect r = Menu->actionGeometry(A->Action());
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(Menu, Qt::LeftButton, {}, r.center());
    QCoreApplication::processEvents();
  }
  TComponent* Owner = new TComponent(nullptr);
  QWidget Host;
  QMenuBar* Bar;
  QMenu* Menu;
  QToolBar* Tools;
  TChart* Charts[2];
  TLineSeries* Series;
};

// The toggling chart actions: what each turns over and what its check mark shows.
struct ToggleCase {
  const char* Name;
  // Makes the action inside a running test, since Add needs the tool bar and menu that SetUp
  // builds. State reads the chart directly, so it can contradict the action's own Checked.
  std::function<TCustomAction*(ChartActionsTest*)> Make;
  std::function<bool(TCustomChart*)> State;
};

class ChartToggleTest : public ChartActionsTest, public ::testing::WithParamInterface<int> {};

// The index must be 0 to 3, as nothing checks it here. A row added to the table is run only once
// the Range of the test suite is widened too.
const ToggleCase& Toggle(int I) {
  static const std::vector<ToggleCase> cases = {
      {"3D", [](ChartActionsTest* T) { return T->Add<TChartAction3D>(); }, [](TCustomChart* C) { return C->View3D(); }},
      {"Axes", [](ChartActionsTest* T) { return T->Add<TChartActionAxes>(); },
       [](TCustomChart* C) { return C->Axes()->Visible(); }},
      {"Legend", [](ChartActionsTest* T) { return T->Add<TChartActionLegend>(); },
       [](TCustomChart* C) { return C->Legend()->Visible(); }},
      {"Grid", [](ChartActionsTest* T) { return T->Add<TChartActionGrid>(); },
       [](TCustomChart* C) { return C->LeftAxis()->Grid()->Visible(); }},
  };
  return cases[size_t(I)];
}

TEST_P(ChartToggleTest, AToolButtonAndAMenuItemTurnTheFocusedChartOverAndTheCheckMarkFollows) {
  const ToggleCase& c = Toggle(GetParam());
  SCOPED_TRACE(c.Name);
  TCustomAction* a = c.Make(this);
  // The second chart is used because the first is the fallback when no chart has the focus; only
  // this one proves that the focus decides.
  TChart* chart = Charts[1];
  Focus(chart);
  RunIdle();
  EXPECT_TRUE(a->Enabled());
  const bool before = c.State(chart);
  EXPECT_EQ(a->Checked(), before);
  const bool other = c.State(Charts[0]);

  // No RunIdle follows the click: the check mark has to be right straight away, not only after the
  // next idle refresh.
  ClickOn(ButtonOf(a));
  EXPECT_EQ(c.State(chart), !before);
  EXPECT_EQ(a->Checked(), !before);
  EXPECT_EQ(ButtonOf(a)->isChecked(), !before);
  EXPECT_EQ(c.State(Charts[0]), other) << "only the focused chart changes";

  // The second turn comes through the menu and must undo the first, so an action that only
  // switches one way would fail.
  ChooseFromMenu(a);
  EXPECT_EQ(c.State(chart), before);
  EXPECT_EQ(a->Checked(), before);
}

// The name generator calls Toggle before any fixture exists, which works because the table stores
// only functions. Names may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Actions, ChartToggleTest, ::testing::Range(0, 4),
                         [](const auto& Info) { return std::string(Toggle(Info.param).Name); });

TEST_F(ChartActionsTest, CaptionsAndHintsAreTheSystemsTexts) {
  const struct {
    TCustomAction* Action;
    const char* Caption;
    const char* Hint;
  } cases[] = {
      {new TChartAction3D(Owner), "&3D", "Switch 2D / 3D"},
      {new TChartActionEdit(Owner), "&Edit...", "Edit Chart"},
      {new TChartActionCopy(Owner), "&Copy", "Copy to Clipboard"},
      {new TChartActionPrint(Owner), "&Print...", "Print preview Chart"},
      {new TChartActionAxes(Owner), "&Axes", "Show / Hide Axes"},
      {new TChartActionGrid(Owner), "&Grids", "Show / Hide Grids"},
      {new TChartActionLegend(Owner), "&Legend", "Show / Hide Legend"},
      {new TSeriesActionActive(Owner), "&Active", "Show / Hide Series"},
      {new TSeriesActionEdit(Owner), "&Edit...", "Edit Series"},
      {new TSeriesActionMarks(Owner), "&Marks", "Show / Hide Series Marks"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.Action->Caption(), QString::fromLatin1(c.Caption));
    EXPECT_EQ(c.Action->Hint(), QString::fromLatin1(c.Hint));
    EXPECT_EQ(c.Action->Action()->toolTip(), QString::fromLatin1(c.Hint));
  }
}

TEST_F(ChartActionsTest, TheCheckMarkFollowsAChangeMadeElsewhereOnceTheApplicationIsIdle) {
  auto* a = Add<TChartActionLegend>();
  Focus(Charts[0]);
  RunIdle();
  EXPECT_TRUE(a->Checked());
  // Bypasses the action, so the idle refresh is the only thing left that can clear its check mark.
  Charts[0]->Legend()->SetVisible(false);
  RunIdle();
  EXPECT_FALSE(a->Checked());
  EXPECT_FALSE(ButtonOf(a)->isChecked());
}

TEST_F(ChartActionsTest, TheGridActionTurnsEachAxisGridOverOnItsOwn) {
  auto* a = Add<TChartActionGrid>();
  TChart* chart = Charts[0];
  TChartAxes* axes = chart->Axes();
  // Builds a mixed state: every grid off, then the left one on. The click inverts each by itself,
  // so left goes off and bottom comes on, and the action stays checked. Setting all grids to one
  // common value would fail here.
  for (int i = 0; i < axes->Count(); ++i) axes->Items(i)->Grid()->SetVisible(false);
  chart->LeftAxis()->Grid()->SetVisible(true);
  Focus(chart);
  RunIdle();
  EXPECT_TRUE(a->Checked()) << "one axis showing its grid is enough";
  ClickOn(ButtonOf(a));
  EXPECT_FALSE(chart->LeftAxis()->Grid()->Visible());
  EXPECT_TRUE(chart->BottomAxis()->Grid()->Visible());
  EXPECT_TRUE(a->Checked());
  // With every grid hidden the action is unchecked.
  for (int i = 0; i < axes->Count(); ++i) axes->Items(i)->Grid()->SetVisible(false);
  RunIdle();
  EXPECT_FALSE(a->Checked());
}

TEST_F(ChartActionsTest, AnActionWithItsChartIgnoresOtherCharts) {
  auto* a = Add<TChartAction3D>();
  a->SetChart(Charts[0]);
  EXPECT_FALSE(a->HandlesTarget(Charts[1]));
  EXPECT_TRUE(a->HandlesTarget(Charts[0]));
  const bool first = Charts[0]->View3D();
  const bool second = Charts[1]->View3D();
  Focus(Charts[1]);
  // The focus is on Charts[1], yet the chart assigned to the action must win.
  ClickOn(ButtonOf(a));
  EXPECT_EQ(Charts[0]->View3D(), !first);
  EXPECT_EQ(Charts[1]->View3D(), second);
  // The chart freed: the action forgets it and, with no chart left in the window but
  // the other one, works on that one.
  delete Charts[0];
  // The array must not keep a pointer to the freed chart.
  Charts[0] = nullptr;
  EXPECT_EQ(a->Chart(), nullptr);
  RunIdle();
  EXPECT_TRUE(a->Enabled());
  ClickOn(ButtonOf(a));
  // One turn from its starting value, because the earlier click left this chart alone.
  EXPECT_EQ(Charts[1]->View3D(), !second);
}

TEST_F(ChartActionsTest, WithTheFocusElsewhereTheFirstChartOfTheWindowIsTheTarget) {
  auto* a = Add<TChartActionLegend>();
  auto* edit = new QLineEdit(&Host);
  // A control in the same window that is no chart takes the focus, so the target has to be
  // searched for in the window.
  Host.layout()->addWidget(edit);
  edit->show();
  edit->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  RunIdle();
  EXPECT_TRUE(a->Enabled());
  ChooseFromMenu(a);
  EXPECT_FALSE(Charts[0]->Legend()->Visible());
  EXPECT_TRUE(Charts[1]->Legend()->Visible());
  EXPECT_FALSE(a->Checked());
}

TEST_F(ChartActionsTest, AnActionWithNoChartInItsWindowIsDisabled) {
  QWidget lonely;
  // Declared after its parent, so it is destroyed first and lonely does not delete it a second
  // time.
  QToolBar bar(&lonely);
  auto* a = new TChartActionLegend(Owner);
  bar.addAction(a->Action());
  lonely.resize(200, 40);
  lonely.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&lonely));
  // Makes the window without charts the active one; Host is still open with two charts that must
  // not be picked.
  QApplication::setActiveWindow(&lonely);
  RunIdle();
  EXPECT_FALSE(a->Enabled());
  EXPECT_FALSE(bar.widgetForAction(a->Action())->isEnabled());
}

TEST_F(ChartActionsTest, CopyPutsTheChartOnTheClipboardAsABitmap) {
  auto* a = Add<TChartActionCopy>();
  // An image left from before could otherwise satisfy the checks below.
  QGuiApplication::clipboard()->clear();
  Focus(Charts[0]);
  RunIdle();
  ClickOn(ButtonOf(a));
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  const QImage image = QGuiApplication::clipboard()->image();
  EXPECT_EQ(image.size(), QSize(Charts[0]->Width(), Charts[0]->Height()));
}

TEST_F(ChartActionsTest, EditAndPrintOpenTheirDialogsOnTheFocusedChart) {
  auto* edit = Add<TChartActionEdit>();
  auto* print = Add<TChartActionPrint>();
  PrinterToPdf pdf;
  Focus(Charts[1]);
  RunIdle();
  TCustomChart* edited = nullptr;
  TCustomJovPanel* previewed = nullptr;
  {
    // One handler serves both dialogs and tells them apart by the form it finds inside. Each call
    // below returns only when its dialog is closed, so the count is 2 after both.
    ModalAnswer answer([&](QDialog* D) {
      if (auto* e = D->findChild<TChartEditForm*>()) {
        edited = e->Chart();
        ClickOn(e->BClose);
      } else if (auto* p = D->findChild<TChartPreview*>()) {
        previewed = p->GetPreviewPanel()->Panel();
        QTest::keyClick(D, Qt::Key_Escape);
      }
    });
    ChooseFromMenu(edit);
    ClickOn(ButtonOf(print));
    EXPECT_EQ(answer.Count, 2);
  }
  EXPECT_EQ(edited, Charts[1]);
  EXPECT_EQ(previewed, Charts[1]);
}

// ---- Series actions ----

TEST_F(ChartActionsTest, SeriesActionsWithTheirSeriesTurnItOverFromAMenu) {
  auto* active = Add<TSeriesActionActive>();
  auto* marks = Add<TSeriesActionMarks>();
  active->SetSeries(Series);
  marks->SetSeries(Series);
  Focus(Charts[1]);  // any control offered is enough: the series is the action's own
  RunIdle();
  EXPECT_TRUE(active->Checked());
  EXPECT_EQ(marks->Checked(), Series->Marks()->Visible());
  // Read beforehand, so the test does not depend on whether marks are shown by default.
  const bool shown = Series->Marks()->Visible();
  ChooseFromMenu(active);
  EXPECT_FALSE(Series->Active());
  EXPECT_FALSE(active->Checked());
  ClickOn(ButtonOf(marks));
  EXPECT_EQ(Series->Marks()->Visible(), !shown);
  EXPECT_EQ(marks->Checked(), !shown);
  delete Series;
  // Both actions held this series, and each must drop its own reference when it is freed.
  Series = nullptr;
  EXPECT_EQ(active->Series(), nullptr);
  EXPECT_EQ(marks->Series(), nullptr);
  RunIdle();
  EXPECT_FALSE(active->Enabled()) << "no series is offered by the window's controls";
}

TEST_F(ChartActionsTest, ASeriesActionWithoutItsSeriesWorksOnTheSeriesOfferedAsTarget) {
  // These actions sit on no tool bar or menu, so the test makes the calls itself: HandlesTarget to
  // offer a target, ExecuteTarget to act and UpdateTarget to refresh the check mark.
  TSeriesActionMarks marks(nullptr);
  TSeriesActionActive active(nullptr);
  EXPECT_FALSE(marks.HandlesTarget(Charts[0]));
  ASSERT_TRUE(marks.HandlesTarget(Series));
  const bool shown = Series->Marks()->Visible();
  marks.ExecuteTarget(Series);
  EXPECT_EQ(Series->Marks()->Visible(), !shown);
  marks.UpdateTarget(Series);
  EXPECT_EQ(marks.Checked(), !shown);
  active.ExecuteTarget(Series);
  EXPECT_FALSE(Series->Active());
  active.UpdateTarget(Series);
  EXPECT_FALSE(active.Checked());
}

TEST_F(ChartActionsTest, SeriesEditOpensTheChartEditorOnTheSeries) {
  auto* edit = Add<TSeriesActionEdit>();
  edit->SetSeries(Series);
  Focus(Charts[0]);
  RunIdle();
  TChartSeries* current = nullptr;
  ModalAnswer answer([&](QDialog* D) {
    auto* e = D->findChild<TChartEditForm*>();
    ASSERT_NE(e, nullptr);
    // Read while the dialog is open, before the click closes it; the pointer is compared
    // afterwards.
    current = e->LBSeries->CurrentSeries();
    ClickOn(e->BClose);
  });
  ClickOn(ButtonOf(edit));
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(current, Series);
}

}  // namespace
