// The editor entry points: each opens the modal chart editor on the right chart and
// page, and frees it on return.
#include "EditChar.h"

#include <QTabWidget>

#include "EditorTest.h"
#include "JovChartListBox.h"
#include "JovEdiSeri.h"
#include "JovEditTools.h"
#include "JovTools.h"
#include "Series.h"

namespace {

// Opens the chart editor through its entry points and checks what the modal dialog shows. SetUp
// builds a chart with three line series and one tool, and Run calls an entry point through a
// callback. While the dialog is open, a ModalAnswer handler copies the visible state into the
// fixture's fields and presses the close button, so the tests assert on copies after the modal
// call has returned. A field the handler does not reach keeps its value from the run before, so a
// test with two runs checks the first before starting the second.
class EntryPoints : public ::testing::Test {
 protected:
  void SetUp() override {
    Chart = new TChart(Owner);
    Chart->SetName(QStringLiteral("Chart1"));
    for (int i = 0; i < 3; ++i) {
      auto* s = new TLineSeries(Owner);
      s->SetName(QStringLiteral("Series%1").arg(i + 1));
      s->SetParentChart(Chart);
      s->FillSampleValues(4);
      Series << s;
    }
    Tool = new TMarksTipTool(Owner);
    Tool->SetName(QStringLiteral("ChartTool1"));
    Chart->Tools()->AddTool(Tool);
  }
  void TearDown() override { delete Owner; }
  // Runs Open and records what the editor shows when its modal run starts.
  void Run(const std::function<void()>& Open) {
    // The handler must be installed before Open is called: Open returns only when the dialog has
    // closed, so the editor can be inspected only from inside the handler.
    ModalAnswer answer([this](QDialog* D) {
      Editor = D->findChild<TChartEditForm*>();
      ASSERT_NE(Editor, nullptr);
      EditorChart = Editor->Chart();
      MainTab = Editor->MainPage->currentWidget()->objectName();
      SubTab = Editor->SubPage->currentWidget()->objectName();
      Current = Editor->LBSeries->CurrentSeries();
      Axis = Editor->TheAxis();
      Caption = D->windowTitle();
      // A null or different page makes the cast give null, and SeriesTab is then left as it was.
      if (auto* page = qobject_cast<TFormJovSeries*>(Editor->SeriesPage()))
        SeriesTab = page->PageSeries->currentWidget()->objectName();
      if (auto* page = qobject_cast<TFormJovTools*>(Editor->ToolsPage())) SelectedTool = page->SelectedTool();
      ClickOn(Editor->BClose);
    });
    Open();
    Count = answer.Count;
  }
  TComponent* Owner = new TComponent(nullptr);
  TChart* Chart;
  QList<TChartSeries*> Series;
  TMarksTipTool* Tool;
  // A QPointer turns null when its object is destroyed, which lets a test see that the editor was
  // freed without touching a dangling pointer.
  QPointer<TChartEditForm> Editor;
  TCustomChart* EditorChart = nullptr;
  QString MainTab, SubTab, Caption, SeriesTab;
  TJovCustomTool* SelectedTool = nullptr;
  TChartSeries* Current = nullptr;
  TChartAxis* Axis = nullptr;
  int Count = 0;
};

TEST_F(EntryPoints, ShowChartEditorOpensTheSeriesListAndFreesTheEditor) {
  Run([this] { ShowChartEditor(nullptr, Chart); });
  EXPECT_EQ(Count, 1);
  EXPECT_EQ(EditorChart, Chart);
  EXPECT_EQ(MainTab, "TabChart");
  EXPECT_EQ(SubTab, "TabSeriesList");
  EXPECT_EQ(Caption, "Editing Chart1");
  EXPECT_EQ(Current, Series[0]);
  EXPECT_TRUE(Editor.isNull());
}

TEST_F(EntryPoints, ShowChartEditorAtOpensTheDefaultTab) {
  Run([this] { ShowChartEditorAt(nullptr, Chart, cetLegend); });
  EXPECT_EQ(SubTab, "TabLegend");
  Run([this] { ShowChartEditorAt(nullptr, Chart, cetSeriesData); });
  EXPECT_EQ(MainTab, "TabData");
}

TEST_F(EntryPoints, ShowSeriesEditorSelectsTheSeriesAndShowsTheSeriesTab) {
  Run([this] { ShowSeriesEditor(nullptr, Series[2]); });
  EXPECT_EQ(EditorChart, Chart);
  EXPECT_EQ(MainTab, "TabSeries");
  // SeriesTab starts empty, so any text here proves that the series page existed and had a current
  // tab.
  EXPECT_FALSE(SeriesTab.isEmpty());
  EXPECT_EQ(Current, Series[2]);
}

TEST_F(EntryPoints, ShowSeriesMarksAndSourceEditorsOpenTheSeriesOnTheSeriesTab) {
  Run([this] { ShowSeriesMarksEditor(nullptr, Series[1]); });
  EXPECT_EQ(MainTab, "TabSeries");
  EXPECT_EQ(Current, Series[1]);
  EXPECT_EQ(SeriesTab, "TabMarks");
  Run([this] { ShowSeriesSourceEditor(nullptr, Series[2]); });
  EXPECT_EQ(MainTab, "TabSeries");
  EXPECT_EQ(Current, Series[2]);
  EXPECT_EQ(SeriesTab, "TabDataSource");
}

TEST_F(EntryPoints, ShowChartPartEditorShowsTheAxisPageForTheAxis) {
  Run([this] { ShowChartPartEditor(nullptr, Chart->BottomAxis()); });
  EXPECT_EQ(MainTab, "TabChart");
  EXPECT_EQ(SubTab, "TabAxis");
  EXPECT_EQ(Axis, Chart->BottomAxis());
}

TEST_F(EntryPoints, ShowToolEditorShowsTheToolsTab) {
  Run([this] { ShowToolEditor(nullptr, Tool); });
  EXPECT_EQ(EditorChart, Chart);
  EXPECT_EQ(MainTab, "TabTools");
  EXPECT_EQ(SelectedTool, Tool);
}

TEST_F(EntryPoints, NothingOpensWithoutAChart) {
  auto* lone = new TLineSeries(Owner);
  // All four calls share one run, so a single Count of 0 covers them together: a series without a
  // parent chart, and a null series, chart and tool.
  Run([lone] {
    ShowSeriesEditor(nullptr, lone);
    ShowSeriesEditor(nullptr, nullptr);
    ShowChartEditor(nullptr, nullptr);
    ShowToolEditor(nullptr, nullptr);
  });
  EXPECT_EQ(Count, 0);
}

}  // namespace
