// The editor components: the chart and series they point to and forget, the editor
// they run with their settings, and the editor embedded in a panel.
#include "JovEdit.h"

#include <QGroupBox>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include "EditorTest.h"
#include "JovEdiLege.h"
#include "JovEdiTitl.h"
#include "JovPrevi.h"
#include "Series.h"

namespace {

// Each test gets two charts owned by Owner, with Lines[i] on Charts[i], so a test can tell whether
// an editor follows a series to its own chart. Editors declared in a test body are destroyed
// before TearDown frees the charts.
class EditorComponents : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 2; ++i) {
      Charts[i] = new TChart(Owner);
      Charts[i]->SetName(QStringLiteral("Chart%1").arg(i + 1));
      Lines[i] = new TLineSeries(Owner);
      Lines[i]->SetName(QStringLiteral("Series%1").arg(i + 1));
      Lines[i]->SetParentChart(Charts[i]);
      Lines[i]->FillSampleValues(5);
    }
  }
  // Frees the remaining charts and series with their owner. Tests that delete Charts[0] or
  // Lines[0] themselves depend on a freed component leaving its owner's list, or it would be
  // deleted twice here.
  void TearDown() override { delete Owner; }
  TComponent* Owner = new TComponent(nullptr);
  TChart* Charts[2];
  TLineSeries* Lines[2];
};

TEST_F(EditorComponents, ASeriesOfAnotherChartMovesTheChartAndAnotherChartDropsTheSeries) {
  TChartEditor editor(nullptr);
  editor.SetChart(Charts[0]);
  editor.SetSeries(Lines[0]);
  EXPECT_EQ(editor.Chart(), Charts[0]);
  // Lines[1] belongs to Charts[1], so the editor must switch charts to keep the chart and series
  // consistent.
  editor.SetSeries(Lines[1]);
  EXPECT_EQ(editor.Chart(), Charts[1]);
  // The opposite direction: the current series is on Charts[1], so it can't stay selected once the
  // editor points to Charts[0].
  editor.SetChart(Charts[0]);
  EXPECT_EQ(editor.Series(), nullptr);
}

TEST_F(EditorComponents, FreedChartAndSeriesAreForgotten) {
  TChartEditor editor(nullptr);
  editor.SetChart(Charts[0]);
  editor.SetSeries(Lines[0]);
  // The series goes before its chart, so that each reference is seen to clear by itself.
  delete Lines[0];
  EXPECT_EQ(editor.Series(), nullptr);
  delete Charts[0];
  EXPECT_EQ(editor.Chart(), nullptr);
  // The answer is armed although no dialog is expected; a Count of 0 afterwards shows that Execute
  // opened none.
  ModalAnswer answer([](QDialog* D) { D->reject(); });
  editor.Execute();  // nothing without a chart
  EXPECT_EQ(answer.Count, 0);
}

TEST_F(EditorComponents, PublishedDefaults) {
  TChartEditor editor(nullptr);
  EXPECT_TRUE(editor.AutoRepaint());
  EXPECT_EQ(editor.DefaultTab(), cetMain);
  EXPECT_EQ(editor.HideTabs(), 0);
  // Comparing the whole set as an integer makes the test fail when any single default flag is
  // added or removed.
  EXPECT_EQ(int(editor.Options()), 127);
  EXPECT_FALSE(editor.RememberPosition());
  TChartPreviewer previewer(nullptr);
  EXPECT_EQ(int(previewer.Options()), 255);
  EXPECT_EQ(previewer.PaperColor(), clWhite);
  EXPECT_EQ(previewer.WindowState(), wsNormal);
}

TEST_F(EditorComponents, ExecuteRunsTheEditorWithTheSettings) {
  TChartEditor editor(nullptr);
  editor.SetChart(Charts[0]);
  editor.SetTitle(QStringLiteral("My editor"));
  editor.SetDefaultTab(cetLegend);
  // Hidden tabs are a bit mask, so the tab constant goes through EditorTabBit here, while
  // isTabVisible below takes the same constant as a plain index.
  editor.SetHideTabs(EditorTabBit(cetPaging));
  // With ceAdd as the sole option, the delete button must be disabled and the help button hidden
  // in the dialog.
  editor.SetOptions(TChartEditorOptions(ceAdd));
  editor.SetAutoRepaint(false);
  QStringList events;
  editor.OnShow = [&](TObject* S) { events << "show:" + qobject_cast<TFormComponent*>(S)->Form()->Caption(); };
  editor.OnClose = [&](TObject*) { events << "close"; };
  // Read before Execute, because the editor's own setting turns repainting off while the dialog
  // runs and the chart's value must come back afterwards.
  const bool repaint = Charts[0]->AutoRepaint();
  // This runs while Execute is still blocked in the modal dialog, so it sees the temporary state;
  // the checks after Execute see the restored one.
  ModalAnswer answer([&](QDialog* D) {
    auto* f = D->findChild<TChartEditForm*>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(D->windowTitle(), "My editor");
    EXPECT_EQ(f->SubPage->currentWidget(), f->TabLegend);
    EXPECT_FALSE(f->SubPage->isTabVisible(cetPaging));
    EXPECT_FALSE(f->BDeleteSeries->isEnabled());
    EXPECT_FALSE(f->ButtonHelp->isVisible());
    EXPECT_FALSE(Charts[0]->AutoRepaint());
    ClickOn(f->BClose);
  });
  editor.Execute();
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(events, (QStringList{"show:My editor", "close"}));
  EXPECT_EQ(Charts[0]->AutoRepaint(), repaint);
  EXPECT_TRUE(Charts[0]->CancelMouse());
}

TEST_F(EditorComponents, ExecuteOpensTheSeriesAndRoutesTheOrderEvent) {
  // Added after Lines[0], so it starts at index 1; one move up brings it to index 0 and should
  // raise the order event once.
  auto* second = new TBarSeries(Owner);
  second->SetParentChart(Charts[0]);
  TChartEditor editor(nullptr);
  editor.SetChart(Charts[0]);
  editor.SetSeries(second);
  int orderChanges = 0;
  editor.OnChangeSeriesOrder = [&](TObject*, TChartSeries*, TChartSeries*) { ++orderChanges; };
  ModalAnswer answer([&](QDialog* D) {
    auto* f = D->findChild<TChartEditForm*>();
    EXPECT_EQ(f->LBSeries->CurrentSeries(), second);
    EXPECT_EQ(f->MainPage->currentWidget(), f->TabSeries);
    f->MainPage->setCurrentWidget(f->TabChart);
    ClickOn(f->BMoveUP);
    ClickOn(f->BClose);
  });
  editor.Execute();
  EXPECT_EQ(orderChanges, 1);
  EXPECT_EQ((*Charts[0]->SeriesList())[0], second);
}

TEST_F(EditorComponents, APanelOnAFormBeingDesignedEmbedsNoEditor) {
  TComponent designed(nullptr);
  // Set before the panel is constructed, so that the panel can already see the design state of its
  // owner when it decides whether to embed an editor.
  designed.SetDesigning(true);
  auto* panel = new TChartEditorPanel(&designed);
  EXPECT_EQ(panel->Editor(), nullptr);
  EXPECT_EQ(panel->Width(), 409);
  EXPECT_EQ(panel->Height(), 291);
}

TEST_F(EditorComponents, ThePanelEmbedsTheEditorWithoutItsBottomAndFollowsItsChart) {
  TChartEditorPanel panel(nullptr);
  ASSERT_NE(panel.Editor(), nullptr);
  EXPECT_EQ(panel.BevelOuter(), bvLowered);
  // The panel is never shown in this test, so isVisible would be false for every child.
  // isVisibleTo tells whether the bottom would appear if the editor were shown.
  EXPECT_FALSE(panel.Editor()->PanBottom->isVisibleTo(panel.Editor()));
  EXPECT_EQ(panel.Editor()->parentWidget(), panel.Widget());
  panel.SetChart(Charts[0]);
  EXPECT_EQ(panel.Editor()->Chart(), Charts[0]);
  delete Charts[0];
  EXPECT_EQ(panel.Chart(), nullptr);
  EXPECT_EQ(panel.Editor()->Chart(), nullptr);
}

TEST_F(EditorComponents, EditPartAtShowsThePageOfThePartThere) {
  TChartEditorPanel panel(nullptr);
  TChart* chart = Charts[0];
  chart->Widget()->resize(400, 300);
  chart->Widget()->grab();  // the parts get their places
  panel.SetChart(chart);
  panel.Widget()->resize(520, 420);
  panel.Widget()->show();
  TChartEditForm* e = panel.Editor();
  const TRect legend = chart->Legend()->ShapeRect();
  // The point is in the chart's coordinates, like ShapeRect, not in those of the larger panel. Two
  // pixels in from the corner keeps it inside the legend.
  panel.EditPartAt(TPoint(legend.Left + 2, legend.Top + 2));
  EXPECT_EQ(e->SubPage->currentWidget(), e->TabLegend);
  EXPECT_NE(qobject_cast<TFormJovLegend*>(e->SubPageForm(cetLegend)), nullptr);
  panel.EditPartAt(TPoint(1, 1));  // the panel's edge
  EXPECT_EQ(e->SubPage->currentWidget(), e->TabPanel);
}

TEST_F(EditorComponents, EditPartAtTheSubFootShowsTheTitlesPageOnTheSubFoot) {
  TChartEditorPanel panel(nullptr);
  TChart* chart = Charts[0];
  // Text and visibility are set before the grab, since drawing is what gives the title its
  // rectangle.
  chart->SubFoot()->Text()->SetText(QStringLiteral("The sub foot"));
  chart->SubFoot()->SetVisible(true);
  chart->Widget()->resize(400, 300);
  chart->Widget()->grab();
  panel.SetChart(chart);
  TChartEditForm* e = panel.Editor();
  const TRect r = chart->SubFoot()->ShapeRect();
  // An empty rectangle would make the centre computed below meaningless. With Left 100 and Right
  // 300, for example, the point's X is 200.
  ASSERT_GT(r.Right, r.Left);
  panel.EditPartAt(TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  EXPECT_EQ(e->SubPage->currentWidget(), e->TabTitle);
  EXPECT_EQ(e->TheTitle(), chart->SubFoot());
  auto* titles = qobject_cast<TFormJovTitle*>(e->SubPageForm(cetTitles));
  ASSERT_NE(titles, nullptr);
  EXPECT_EQ(titles->Title(), chart->SubFoot());
  // An axis and a series, found where the chart's hit test answers them.
  auto findHit = [chart](TChartHitKind Kind) {
    // Scans from the top row by row, on every second column, and returns the first match: at most
    // 300 * 200 = 60000 hit tests.
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; x += 2)
        if (chart->GetHitInfo(TPoint(x, y)).Kind == Kind) return TPoint(x, y);
    // A negative X means nothing was found; the callers assert on it before using the point.
    return TPoint(-1, -1);
  };
  const TPoint axisAt = findHit(hkAxis);
  ASSERT_GE(axisAt.X, 0);
  panel.EditPartAt(axisAt);
  EXPECT_EQ(e->SubPage->currentWidget(), e->TabAxis);
  // The chart has several axes, so the hit test is asked again for the one at this very point.
  EXPECT_EQ(e->TheAxis(), chart->GetHitInfo(axisAt).Axis);
  const TPoint seriesAt = findHit(hkSeries);
  ASSERT_GE(seriesAt.X, 0);
  panel.EditPartAt(seriesAt);
  EXPECT_EQ(e->MainPage->currentWidget(), e->TabSeries);
  EXPECT_EQ(e->TheEditSeries(), Lines[0]);
  EXPECT_EQ(e->LBSeries->CurrentSeries(), Lines[0]);
}

TEST_F(EditorComponents, ThePreviewerRunsThePreviewWithItsOptions) {
  TChartPreviewer previewer(nullptr);
  previewer.SetChart(Charts[0]);
  previewer.SetTitle(QStringLiteral("My preview"));
  previewer.SetPaperColor(clYellow);
  // The two flags given allow moving and turn background printing on; the flags left out account
  // for the disabled resizing, printer list, setup button and margins checked below.
  previewer.SetOptions(TChartPreviewOptions(cpoMoveChart | cpoPrintPanel));
  // Starts as true so that the change to false after Execute is visible.
  Charts[0]->SetPrintProportional(true);
  // PrintBackground is a global, so a preview that left it changed would affect later printing;
  // its value is kept for comparison.
  const bool background = PrintBackground;
  QStringList events;
  previewer.OnShow = [&](TObject*) { events << "show"; };
  previewer.OnClose = [&](TObject*) { events << "close"; };
  ModalAnswer answer([&](QDialog* D) {
    auto* p = D->findChild<TChartPreview*>();
    ASSERT_NE(p, nullptr);
    // The form pointer is set just for the run: it matches the open preview here and is null once
    // Execute has returned.
    EXPECT_EQ(previewer.PreviewForm, p);
    EXPECT_EQ(D->windowTitle(), "My preview");
    EXPECT_EQ(p->GetPreviewPanel()->Panel(), Charts[0]);
    EXPECT_EQ(p->GetPreviewPanel()->PaperColor(), clYellow);
    EXPECT_TRUE(p->GetPreviewPanel()->AllowMove());
    EXPECT_FALSE(p->GetPreviewPanel()->AllowResize());
    EXPECT_FALSE(p->CBPrinters->isEnabled());
    EXPECT_FALSE(p->BSetupPrinter->isEnabled());
    EXPECT_FALSE(p->GBMargins->isEnabled());
    EXPECT_TRUE(PrintBackground);
    ClickOn(p->BClose);
  });
  previewer.Execute();
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(events, (QStringList{"show", "close"}));
  EXPECT_EQ(previewer.PreviewForm, nullptr);
  // Without cpoProportional the chart's proportional printing is off.
  EXPECT_FALSE(Charts[0]->PrintProportional());
  EXPECT_EQ(PrintBackground, background);
  EXPECT_TRUE(Charts[0]->CancelMouse());
}

}  // namespace
