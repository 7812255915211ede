// The chart editor: its tabs and sub-pages, the pages made on first showing, hidden and
// default tabs, the series list buttons, the data grid, the export tab, the chart freed
// while the editor is open, and a whole editing session over every page.
#include "JovEditCha.h"

#include <QCheckBox>
#include <QAction>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QGroupBox>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include "EditChar.h"
#include "EditorTest.h"
#include "JoExport.h"
#include "JovChartGrid.h"
#include "JovChartListBox.h"
#include "JovConst.h"
#include "JovEdi3D.h"
#include "JovEdiAxis.h"
#include "JovEdiGene.h"
#include "JovEdiLege.h"
#include "JovEdiPage.h"
#include "JovEdiPane.h"
#include "JovEdiSeri.h"
#include "JovEdiTitl.h"
#include "JovEdiWall.h"
#include "JovEditTools.h"
#include "JovPrevi.h"
#include "JovGally.h"
#include "JovSurfa.h"
#include "JovNavigator.h"
#include "JovTools.h"
#include "Series.h"

namespace {

// Runs the whole chart editor: two levels of tabs, pages that are made when their tab first shows,
// and the lists, grid and export form among them. Most tests set options on a form that is not yet
// shown, call Show, which applies them, and then move between tabs. Others open the editor as a
// modal dialog and work it from an answer callback while the opening call waits. A recurring rule
// is that the chart may be freed first, after which the editor must drop its pages and every
// reference to it.
QStringList TabTexts(QTabWidget* Tabs) {
  QStringList texts;
  for (int i = 0; i < Tabs->count(); ++i) texts << Tabs->tabText(i);
  return texts;
}

// A hidden tab keeps its place and its index in the tab widget, so it has to be skipped here when
// listing what the user sees.
QStringList VisibleTabTexts(QTabWidget* Tabs) {
  QStringList texts;
  for (int i = 0; i < Tabs->count(); ++i)
    if (Tabs->isTabVisible(i)) texts << Tabs->tabText(i);
  return texts;
}

// A chart with three series, two tools and two custom axes.
class EditorChart {
 public:
  // Builds the chart in a fixed order that tests rely on: the line, bar and area are rows 0, 1 and
  // 2 of the series list, and the tip comes before the cursor among the tools.
  EditorChart() {
    Chart = new TChart(Owner);
    Chart->SetName(QStringLiteral("Chart1"));
    Chart->Widget()->resize(400, 300);
    Line = Add<TLineSeries>(QStringLiteral("Series1"));
    Bar = Add<TBarSeries>(QStringLiteral("Series2"));
    Area = Add<TAreaSeries>(QStringLiteral("Series3"));
    Tip = new TMarksTipTool(Owner);
    Tip->SetName(QStringLiteral("ChartTool1"));
    Chart->Tools()->AddTool(Tip);
    Cursor = new TCursorTool(Owner);
    Cursor->SetName(QStringLiteral("ChartTool2"));
    Chart->Tools()->AddTool(Cursor);
    VertCustom = static_cast<TChartAxis*>(Chart->CustomAxes()->Add());
    HorizCustom = static_cast<TChartAxis*>(Chart->CustomAxes()->Add());
    HorizCustom->SetHorizontal(true);
    // The line uses the custom vertical axis, so one custom axis has a series and the other has
    // none.
    Line->SetCustomVertAxis(VertCustom);
  }
  // Deleting the owner takes the chart, series and tools with it. A test that has already deleted
  // the owner sets it to null, which makes this a harmless no-op.
  ~EditorChart() { delete Owner; }
  template <class T>
  T* Add(const QString& Name) {
    T* s = new T(Owner);
    s->SetName(Name);
    // The series joins the chart before it gets its five sample values.
    s->SetParentChart(Chart);
    s->FillSampleValues(5);
    return s;
  }
  // The initialiser runs before the constructor body, which passes this owner to all it creates.
  // Once the owner is deleted, the other pointers here dangle and must not be used.
  TComponent* Owner = new TComponent(nullptr);
  TChart* Chart;
  TLineSeries* Line;
  TBarSeries* Bar;
  TAreaSeries* Area;
  TMarksTipTool* Tip;
  TCursorTool* Cursor;
  TChartAxis* VertCustom;
  TChartAxis* HorizCustom;
};

class ChartEditorTest : public ::testing::Test {
 protected:
  // The editor gets its chart but stays hidden, so that a test can still set hidden tabs, options
  // or a start page before it calls Show.
  void SetUp() override {
    Form = CreateForm<TChartEditForm>(nullptr);
    Form->SetChart(Data.Chart);
  }
  void TearDown() override {
    if (Form) Form->Free();
  }
  void Show() {
    Form->show();
    // A failure here returns from Show only; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
  }
  // Sub-pages lie inside the Chart tab, so that tab has to be current before one of them can
  // really show.
  void ShowSub(QWidget* Sheet) {
    Form->MainPage->setCurrentWidget(Form->TabChart);
    Form->SubPage->setCurrentWidget(Sheet);
  }
  EditorChart Data;
  // The pointer turns null by itself if the form is deleted during a test, and TearDown checks it.
  // The form is freed there, before Data and its chart.
  QPointer<TChartEditForm> Form;
};

TEST(ChartEditorSize, FollowsTheScreenResolution) {
  // Sizes are given as text at 96 dots per inch and scaled with the fraction cut off: 414 * 120 /
  // 96 is 517.5 and gives 517, and 347 gives 433 from 433.75. Text that is not a number gives 0.
  EXPECT_EQ(ScaledSize(QStringLiteral("414"), 96), 414);
  EXPECT_EQ(ScaledSize(QStringLiteral("347"), 96), 347);
  EXPECT_EQ(ScaledSize(QStringLiteral("414"), 120), 517);
  EXPECT_EQ(ScaledSize(QStringLiteral("347"), 120), 433);
  EXPECT_EQ(ScaledSize(QStringLiteral("x"), 120), 0);
}

TEST_F(ChartEditorTest, SixTabsNineSubPagesAndTheStateOfANewEditor) {
  EXPECT_EQ(TabTexts(Form->MainPage), (QStringList{"Chart", "Series", "Data", "Tools", "Export", "Print"}));
  EXPECT_EQ(TabTexts(Form->SubPage),
            (QStringList{"Series", "General", "Axis", "Titles", "Legend", "Panel", "Paging", "Walls", "3D"}));
  const int ppi = Screen()->PixelsPerInch();
  EXPECT_EQ(Form->size(), QSize(ScaledSize("414", ppi), ScaledSize("347", ppi)));
  // -1 stands for no start page requested; the editor then opens on its first tab.
  EXPECT_EQ(Form->TheActivePageIndex, -1);
  EXPECT_EQ(Form->TheHiddenTabs, 0);
  // 127 has the seven lowest bits set, so a new editor has each of those options on.
  EXPECT_EQ(int(Form->EditorOptions), 127);
  EXPECT_EQ(Form->MainPage->currentWidget(), Form->TabChart);
  EXPECT_EQ(Form->SubPage->currentWidget(), Form->TabSeriesList);
  // Setting the chart alone makes no sub-page form; they wait for their tabs.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Form->SubPageForm(i), nullptr) << i;
  EXPECT_EQ(GetClass(QStringLiteral("TChartEditForm")), &TChartEditForm::staticMetaObject);
  Show();
  EXPECT_EQ(Form->Caption(), "Editing Chart1");
  EXPECT_EQ(Form->LBSeries->count(), 3);
  EXPECT_EQ(Form->LBSeries->currentRow(), 0);
}

TEST_F(ChartEditorTest, WithoutAChartNothingIsEnabledAndNoPageIsMade) {
  Form->SetChart(nullptr);
  Show();
  EXPECT_FALSE(Form->MainPage->isEnabled());
  EXPECT_FALSE(Form->SubPage->isEnabled());
  // Even a direct switch to a sub-page must not build it, since there would be no chart to hand to
  // it.
  Form->SubPage->setCurrentWidget(Form->TabLegend);
  EXPECT_EQ(Form->SubPageForm(cetLegend), nullptr);
  EXPECT_TRUE(Form->Caption().isEmpty());
}

TEST_F(ChartEditorTest, APageIsMadeTheFirstTimeItsTabShowsAndKept) {
  Show();
  ShowSub(Form->TabLegend);
  auto* legend = qobject_cast<TFormJovLegend*>(Form->SubPageForm(cetLegend));
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->Legend(), Data.Chart->Legend());
  EXPECT_TRUE(Form->TabLegend->isAncestorOf(legend));
  // The editor owns the page, so the page is freed with it and no test has to free one itself.
  EXPECT_EQ(legend->Owner(), Form->Self());
  // Without its own border the form sits in the tab like an ordinary part of the editor.
  EXPECT_EQ(legend->BorderStyle(), bsNone);
  EXPECT_TRUE(legend->isVisible());
  ShowSub(Form->TabSeriesList);
  ShowSub(Form->TabLegend);
  // Leaving and returning must give back the same object, and the count below shows that no second
  // page was left behind in the tab.
  EXPECT_EQ(Form->SubPageForm(cetLegend), legend);
  EXPECT_EQ(Form->TabLegend->findChildren<TFormJovLegend*>().size(), 1);
}

TEST_F(ChartEditorTest, HiddenTabsHideTheirSheets) {
  // Each hidden tab is one bit, and bits for main tabs and sub-pages share the same mask. It is
  // set before Show, where it takes effect.
  Form->TheHiddenTabs = EditorTabBit(cetGeneral) | EditorTabBit(cetPaging) | EditorTabBit(cetExport) |
                        EditorTabBit(cetPrintPreview) | EditorTabBit(cetSeriesData);
  Show();
  EXPECT_EQ(VisibleTabTexts(Form->SubPage),
            (QStringList{"Series", "Axis", "Titles", "Legend", "Panel", "Walls", "3D"}));
  EXPECT_EQ(VisibleTabTexts(Form->MainPage), (QStringList{"Chart", "Series", "Tools"}));
}

TEST_F(ChartEditorTest, AllSeriesHiddenShowsOnlyTheChartSubPagesOnTheFormSmaller) {
  // The size is read before showing, because showing in this mode shrinks the form by 10 by 26.
  const QSize before = Form->size();
  Form->TheHiddenTabs = EditorTabBit(cetAllSeries);
  Show();
  EXPECT_FALSE(Form->MainPage->isVisible());
  EXPECT_TRUE(Form->SubPage->isVisible());
  // With no main tabs left, the sub-pages are moved out of them and sit on the form directly.
  EXPECT_EQ(Form->SubPage->parentWidget(), Form);
  EXPECT_EQ(Form->size(), before - QSize(10, 26));
  ExpectNothingClippedOrOverlapping(Form);
  // A picture is saved only when the environment names a directory; an ordinary run leaves no
  // files.
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  if (!dir.isEmpty()) Form->grab().save(QDir(dir).filePath(QStringLiteral("ChartEditor-AllSeries.png")));
}

// One start request with the hidden tabs in force and the pair of tabs that must be current
// afterwards.
struct DefaultTabCase {
  // A tab constant, or -1 for no request.
  int DefaultTab;
  // Bits made with EditorTabBit; 0 hides nothing.
  TChartEditorHiddenTabs Hidden;
  int MainIndex;  // expected main tab
  int SubIndex;   // expected sub-page
};

// Joins the editor fixture with the parameter, so each case gets a new chart and a new editor.
class ChartEditorDefaultTab : public ChartEditorTest, public ::testing::WithParamInterface<DefaultTabCase> {};

// A requested page that is hidden is replaced by the next visible one, and by the nearest one
// before it when none follows.
TEST_P(ChartEditorDefaultTab, OpensTheNearestVisiblePage) {
  const DefaultTabCase c = GetParam();
  Form->TheActivePageIndex = c.DefaultTab;
  Form->TheHiddenTabs = c.Hidden;
  Show();
  EXPECT_EQ(Form->MainPage->currentIndex(), c.MainIndex);
  EXPECT_EQ(Form->SubPage->currentIndex(), c.SubIndex);
}

// The sub-pages after Axis together; adding Axis itself leaves only Series and General to fall
// back on.
constexpr TChartEditorHiddenTabs TitlesTo3D = EditorTabBit(cetTitles) | EditorTabBit(cetLegend) |
                                              EditorTabBit(cetPanel) | EditorTabBit(cetPaging) |
                                              EditorTabBit(cetWalls) | EditorTabBit(cet3D);

// Asking for Axis with only Axis hidden goes forward to Titles, but with 3D and all between hidden
// too it goes back to General. Data and Export are main tabs 2 and 4, and there the sub-page stays
// at 0. Without a request, or with the bit for all series, the editor opens at 0 and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartEditorDefaultTab,
    ::testing::Values(DefaultTabCase{cetLegend, 0, 0, cetLegend},
                      // Axis hidden: the next visible one.
                      DefaultTabCase{cetAxis, EditorTabBit(cetAxis), 0, cetTitles},
                      // Axis to 3D hidden: the nearest visible one before.
                      DefaultTabCase{cetAxis, TChartEditorHiddenTabs(EditorTabBit(cetAxis) | TitlesTo3D), 0, cetGeneral},
                      DefaultTabCase{cetSeriesData, 0, 2, 0}, DefaultTabCase{cetExport, 0, 4, 0},
                      DefaultTabCase{-1, 0, 0, 0}, DefaultTabCase{cetAllSeries, 0, 0, 0}));

TEST_F(ChartEditorTest, AnEmptyToolRegistryHidesTheToolsTab) {
  std::vector<const QMetaObject*> saved;
  // The registered classes are copied before any is removed, because removing while walking the
  // registry by index would skip entries.
  for (int i = 0; i < RegisteredToolTypes->Count(); ++i) saved.push_back(RegisteredToolTypes->Items(i));
  for (const QMetaObject* m : saved) RegisteredToolTypes->Remove(m);
  Show();
  // The registry is shared by the test program, so it is filled again, in the old order, before
  // the check that could fail.
  for (const QMetaObject* m : saved) RegisteredToolTypes->Add(m);
  EXPECT_FALSE(Form->MainPage->isTabVisible(Form->MainPage->indexOf(Form->TabTools)));
}

TEST_F(ChartEditorTest, SeriesListButtonsFollowTheOptionsTheStyleAndTheSelection) {
  Show();
  // The middle row of three can move both ways, so nothing about its place disables a button.
  // ClearAndSelect leaves it as the single selected row.
  Form->LBSeries->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
  for (QWidget* b : std::initializer_list<QWidget*>{Form->BAddSeries, Form->BDeleteSeries, Form->BRenameSeries,
                                                    Form->BCloneSeries, Form->BChangeTypeSeries, Form->BMoveUP,
                                                    Form->BMoveDown})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  // A template series can be renamed but neither deleted nor cloned.
  Data.Bar->SetStyle(tssIsTemplate);
  // A change of style on the series is followed by an explicit refresh, which works the buttons
  // out again from the current selection.
  Form->LBSeriesRefreshButtons(nullptr);
  EXPECT_FALSE(Form->BDeleteSeries->isEnabled());
  EXPECT_FALSE(Form->BCloneSeries->isEnabled());
  EXPECT_TRUE(Form->BRenameSeries->isEnabled());
  EXPECT_TRUE(Form->BChangeTypeSeries->isEnabled());
  // This style forbids changing the type alone, so deleting becomes possible again while the type
  // button goes off.
  Data.Bar->SetStyle(tssDenyChangeType);
  Form->LBSeriesRefreshButtons(nullptr);
  EXPECT_TRUE(Form->BDeleteSeries->isEnabled());
  EXPECT_FALSE(Form->BChangeTypeSeries->isEnabled());
  Data.Bar->SetStyle(0);
  // Two selected: no title, clone or moves.
  Form->LBSeries->item(2)->setSelected(true);
  // Rows 1 and 2 are now selected. Renaming, cloning and moving need a single series, while
  // deleting works on several.
  Form->LBSeriesRefreshButtons(nullptr);
  EXPECT_FALSE(Form->BRenameSeries->isEnabled());
  EXPECT_FALSE(Form->BCloneSeries->isEnabled());
  EXPECT_FALSE(Form->BMoveUP->isEnabled());
  EXPECT_FALSE(Form->BMoveDown->isEnabled());
  EXPECT_TRUE(Form->BDeleteSeries->isEnabled());
  // First and last rows.
  Form->LBSeries->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  // No explicit refresh is needed after a change of the current row. The first row cannot go up,
  // and the last, below, cannot go down.
  EXPECT_FALSE(Form->BMoveUP->isEnabled());
  EXPECT_TRUE(Form->BMoveDown->isEnabled());
  Form->LBSeries->setCurrentRow(2, QItemSelectionModel::ClearAndSelect);
  EXPECT_TRUE(Form->BMoveUP->isEnabled());
  EXPECT_FALSE(Form->BMoveDown->isEnabled());
  // Options.
  Form->EditorOptions = TChartEditorOptions(ceDelete | ceTitle);
  // Only deleting and renaming are allowed now. Row 2 is still selected and would permit the rest,
  // so the other buttons are off because of the options.
  Form->LBSeriesRefreshButtons(nullptr);
  EXPECT_FALSE(Form->BAddSeries->isEnabled());
  EXPECT_TRUE(Form->BDeleteSeries->isEnabled());
  EXPECT_TRUE(Form->BRenameSeries->isEnabled());
  EXPECT_FALSE(Form->BCloneSeries->isEnabled());
  EXPECT_FALSE(Form->BChangeTypeSeries->isEnabled());
}

TEST_F(ChartEditorTest, MoveAndCloneButtonsChangeTheChart) {
  Show();
  Form->LBSeries->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  // Line, bar, area becomes bar, line, area.
  ClickOn(Form->BMoveDown);
  EXPECT_EQ((*Data.Chart->SeriesList())[0], Data.Bar);
  EXPECT_EQ((*Data.Chart->SeriesList())[1], Data.Line);
  // The selection travels with the moved series, so repeated clicks would keep moving the same
  // one.
  EXPECT_EQ(Form->LBSeries->CurrentSeries(), Data.Line);
  // The clone is made from the selected line and has to reach the chart and the list alike, four
  // entries in each.
  ClickOn(Form->BCloneSeries);
  EXPECT_EQ(Data.Chart->SeriesCount(), 4);
  EXPECT_EQ(Form->LBSeries->count(), 4);
}

TEST_F(ChartEditorTest, TheHelpOptionDecidesTheHelpButton) {
  // The options are applied by hand because the form stays hidden here.
  Form->ApplyOptions();
  // isVisibleTo tells whether the button would show if the form did; isVisible would be false on a
  // hidden form whatever the option.
  EXPECT_TRUE(Form->ButtonHelp->isVisibleTo(Form));
  // No help file exists here: no help icon.
  EXPECT_FALSE(Form->HelpIconShown());
  // An option set without help hides the button and leaves the help file name empty.
  Form->EditorOptions = TChartEditorOptions(ceAdd);
  Form->ApplyOptions();
  EXPECT_FALSE(Form->ButtonHelp->isVisibleTo(Form));
  EXPECT_TRUE(Form->HelpFile.isEmpty());
}

TEST_F(ChartEditorTest, TheDataTabShowsTheChartInTheGridAndItsTogglesSetIt) {
  // Colours are set on the second series on purpose: the colour toggle looks at the first one and
  // must stay off.
  Data.Bar->SetColorEachPoint(true);  // the first series is the line: no colours
  Show();
  Form->MainPage->setCurrentWidget(Form->TabData);
  EXPECT_EQ(Form->ChartGrid1->Chart(), Data.Chart);
  EXPECT_FALSE(Form->SBGridCol->isChecked());
  EXPECT_TRUE(Form->SBGridText->isChecked());
  EXPECT_FALSE(Form->SBGrid3D->isEnabled());  // no Z values
  EXPECT_FALSE(Form->SBGridX->isChecked());
  ClickOn(Form->SBGridCol);
  EXPECT_TRUE(Form->ChartGrid1->ShowColors());
  ClickOn(Form->SBGridText);
  EXPECT_FALSE(Form->ChartGrid1->ShowLabels());
  ClickOn(Form->SBGridX);
  // The toggle sets a definite yes or no, not an automatic choice.
  EXPECT_EQ(Form->ChartGrid1->ShowXValues(), cgsYes);
  ClickOn(Form->SBGridX);
  EXPECT_EQ(Form->ChartGrid1->ShowXValues(), cgsNo);
  // The navigator below the grid has to be tied to this grid to move in it.
  EXPECT_EQ(Form->ChartGridNavigator1->Grid(), Form->ChartGrid1);
}

TEST_F(ChartEditorTest, TheExportTabEmbedsTheExportFormWithoutItsCloseButton) {
  Show();
  Form->MainPage->setCurrentWidget(Form->TabExport);
  TJovExportForm* e = Form->ExportPage();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->parentWidget(), Form->TabExport);
  // The chart reaches the export form through its tag, and the form takes it from there as the
  // panel to export.
  EXPECT_EQ(FormTag(e), Data.Chart);
  EXPECT_EQ(e->ExportPanel(), Data.Chart);
  // Closing makes no sense for a form inside a tab; the editor has its own button for that.
  EXPECT_FALSE(e->BClose->isVisible());
  // Switched on so that the return to the tab can be seen to reset it. The form is the same object
  // as before, so the reset comes from the visit and not from a new form.
  e->CBFileSize->setChecked(true);
  Form->MainPage->setCurrentWidget(Form->TabChart);
  Form->MainPage->setCurrentWidget(Form->TabExport);
  EXPECT_EQ(Form->ExportPage(), e);
  EXPECT_FALSE(e->CBFileSize->isChecked());
}

TEST_F(ChartEditorTest, RememberedPositionIsReadAndWritten) {
  {
    // The settings object is closed at the end of this block, so the values are stored before the
    // editor reads them.
    QSettings s(QStringLiteral("Quorin Software"), QStringLiteral("Plotvane Qen"));
    s.setValue(QStringLiteral("Editor/Left"), -40);
    s.setValue(QStringLiteral("Editor/Top"), 30);
  }
  // Set before the form is shown, as the stored position must be applied by then.
  Form->RememberPosition = true;
  Form->SetChart(Data.Chart);
  Show();
  EXPECT_EQ(Form->pos(), QPoint(0, 30));  // negative coordinates become 0
  Form->move(50, 60);
  // Starts as false, so a true afterwards was set by the query.
  bool canClose = false;
  Form->FormCloseQuery(nullptr, canClose);
  EXPECT_TRUE(canClose);
  // Read through a new settings object, to check what was stored when the editor agreed to close.
  QSettings s(QStringLiteral("Quorin Software"), QStringLiteral("Plotvane Qen"));
  EXPECT_EQ(s.value(QStringLiteral("Editor/Left")).toInt(), 50);
  EXPECT_EQ(s.value(QStringLiteral("Editor/Top")).toInt(), 60);
  // The group is removed so that no position stays behind for later runs.
  s.remove(QStringLiteral("Editor"));
}

// The chart freed while the editor is open: the editor forgets it, its pages stop
// being made and nothing touches the freed chart.
TEST_F(ChartEditorTest, AChartFreedWhileTheEditorIsOpenIsForgotten) {
  Show();
  ShowSub(Form->TabLegend);
  // The legend page exists and the grid is in front at this moment, so both hold the chart when it
  // goes.
  Form->MainPage->setCurrentWidget(Form->TabData);
  delete Data.Owner;  // the chart, its series and tools
  // Cleared so that the destructor of Data does not delete the owner twice.
  Data.Owner = nullptr;
  EXPECT_EQ(Form->Chart(), nullptr);
  EXPECT_EQ(Form->LBSeries->count(), 0);
  EXPECT_FALSE(Form->MainPage->isEnabled());
  Form->MainPage->setCurrentWidget(Form->TabChart);
  Form->SubPage->setCurrentWidget(Form->TabSeriesList);
  // The refresh must cope with an empty list and no chart.
  Form->LBSeriesRefreshButtons(nullptr);
  EXPECT_FALSE(Form->BDeleteSeries->isEnabled());
  // Drawing the form makes its widgets paint, which would bring out any use of the freed chart.
  Form->grab();
}

TEST(ChartEditorModal, AChartFreedWhileTheModalEditorRunsIsForgotten) {
  // On the heap, so that the callback can delete it while the modal editor is still running.
  auto* data = new EditorChart;
  TChartEditForm* form = CreateForm<TChartEditForm>(nullptr);
  form->SetChart(data->Chart);
  // The form has no owner and outlives the modal call, so it is freed here at the end of the test.
  TFormFreer freer{form};
  ModalAnswer answer([&](QDialog* D) {
    delete data;
    data = nullptr;
    // Events that were waiting when the chart went are handled now, before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Chart(), nullptr);
    form->SubPage->setCurrentWidget(form->TabLegend);
    EXPECT_EQ(form->SubPageForm(cetLegend), nullptr);
    D->grab();
    ClickOn(form->BClose);
  });
  // The call waits until the callback clicks Close, which counts as cancel. The count shows that
  // the callback did run.
  EXPECT_EQ(ShowModalForm(form, form->BClose), mrCancel);
  EXPECT_EQ(answer.Count, 1);
}

// A whole session in the modal editor: every tab and sub-page visited, one setting
// changed on each page there is, and the chart checked afterwards.
TEST(ChartEditorSession, EverySheetVisitedAndOneSettingChangedOnEach) {
  EditorChart data;
  // Drawn once before editing, so the session starts from a chart that has been laid out.
  data.Chart->Widget()->grab();
  QStringList visited;
  // Each step runs on its sheet: Chart sub-pages by index, then the main tabs.
  const std::function<void(TChartEditForm*)> subSteps[9] = {
      // Series list: a new title through the rename dialog (answered below).
      [&](TChartEditForm* F) {
        // Row 1 is the bar. It stays current for the rest of the loop over sub-pages, and the step
        // for the Series tab depends on that.
        F->LBSeries->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
        ClickOn(F->BRenameSeries);
      },
      // General: zoom not allowed.
      [&](TChartEditForm* F) {
        auto* page = qobject_cast<TFormJovGeneral*>(F->SubPageForm(cetGeneral));
        ASSERT_NE(page, nullptr);
        ClickOn(page->CBAllowZoom);
      },
      // Axis: the left axis inverted.
      [&](TChartEditForm* F) {
        auto* page = qobject_cast<TFormJovAxis*>(F->SubPageForm(cetAxis));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Axis(), data.Chart->LeftAxis());
        ClickOn(page->CBInverted);
      },
      // Titles: the title hidden.
      [&](TChartEditForm* F) {
        auto* page = qobject_cast<TFormJovTitle*>(F->SubPageForm(cetTitles));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Title(), data.Chart->Title());
        ClickOn(page->CBVisible);
      },
      // Legend: inverted.
      [&](TChartEditForm* F) {
        auto* legend = qobject_cast<TFormJovLegend*>(F->SubPageForm(cetLegend));
        ASSERT_NE(legend, nullptr);
        ClickOn(legend->CBInverted);
      },
      // Panel: a lowered outer bevel.
      [&](TChartEditForm* F) {
        auto* page = qobject_cast<TFormJovPanel*>(F->SubPageForm(cetPanel));
        ASSERT_NE(page, nullptr);
        page->PageControl1->setCurrentWidget(page->TabBorders);
        ChooseItem(page->CBOuter, int(bvLowered));
      },
      // Paging: the last page scaled.
      [&](TChartEditForm* F) {
        auto* page = qobject_cast<TFormJovPage*>(F->SubPageForm(cetPaging));
        ASSERT_NE(page, nullptr);
        ClickOn(page->CBScaleLast);
      },
      // Walls: the walls hidden.
      [&](TChartEditForm* F) {
        auto* page = qobject_cast<TFormJovWall*>(F->SubPageForm(cetWalls));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Wall(), data.Chart->LeftWall());
        ClickOn(page->CBView3dWalls);
      },
      // 3D: a 2D chart.
      [&](TChartEditForm* F) {
        auto* page = qobject_cast<TFormJov3D*>(F->SubPageForm(cet3D));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->AllowRotation);
        ClickOn(page->CBView3d);
      },
  };
  // Indexed by main tab, with one entry per tab in order. The empty first entry is skipped by the
  // test before the call.
  const std::function<void(TChartEditForm*)> mainSteps[6] = {
      nullptr,  // Chart: the sub-pages above
      // Series: the list's current series (the bar) left out of the legend.
      [&](TChartEditForm* F) {
        auto* page = qobject_cast<TFormJovSeries*>(F->SeriesPage());
        ASSERT_NE(page, nullptr);
        // The bar selected in the very first step must have been carried over to the series page.
        EXPECT_EQ(page->TheSeries(), data.Bar);
        page->PageSeries->setCurrentWidget(page->TabGeneral);
        ClickOn(page->CBShowInLegend);
      },
      // Data: a value typed into the grid.
      [&](TChartEditForm* F) {
        TChartGrid* g = F->ChartGrid1;
        // The column is searched by its series and value list, so the step does not depend on
        // which other columns the grid shows.
        for (int c = 0; c < g->ColCount(); ++c)
          if (g->Column(c).Series == data.Line && g->Column(c).List == data.Line->YValues()) {
            // The fixed rows are headers, so their number is the row of the first point, whose
            // value is read back at the end.
            EXPECT_TRUE(g->SetEditText(c, g->FixedRows(), QStringLiteral("123")));
            return;
          }
        ADD_FAILURE() << "no column of the line's values";
      },
      // Tools: the first tool switched off.
      [&](TChartEditForm* F) {
        auto* page = qobject_cast<TFormJovTools*>(F->ToolsPage());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->LBTools->count(), 2);
        // The tools list starts on its first tool, so the click switches off the tip and not the
        // cursor.
        EXPECT_EQ(page->SelectedTool(), data.Tip);
        ClickOn(page->CBActive);
      },
      // Export: the export form for the chart, its size box off on every visit.
      [&](TChartEditForm* F) {
        ASSERT_NE(F->ExportPage(), nullptr);
        EXPECT_EQ(F->ExportPage()->ExportPanel(), data.Chart);
        EXPECT_FALSE(F->ExportPage()->CBFileSize->isChecked());
      },
      // Print: the preview of the chart, without margins or its Close button.
      [&](TChartEditForm* F) {
        auto* preview = qobject_cast<TChartPreview*>(F->PreviewPage());
        ASSERT_NE(preview, nullptr);
        // The preview must show the edited chart itself, not a copy or an empty panel.
        EXPECT_EQ(preview->GetPreviewPanel()->Panel(), data.Chart);
        EXPECT_FALSE(preview->GBMargins->isVisible());
        EXPECT_FALSE(preview->BClose->isVisible());
        ClickOn(preview->ShowMargins);
      },
  };
  ModalAnswer answer([&](QDialog* D) {
    // The callback also serves dialogs opened from inside the session. The rename dialog arrives
    // while the first step is still waiting in its click, and returning here lets that click
    // finish.
    if (auto* input = qobject_cast<QInputDialog*>(D)) {
      input->setTextValue(QStringLiteral("Bars"));
      input->accept();
      return;
    }
    auto* f = D->findChild<TChartEditForm*>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Chart(), data.Chart);
    for (int i = 0; i < f->SubPage->count(); ++i) {
      f->SubPage->setCurrentIndex(i);
      // Lets the page that has just been shown finish its layout and pending events before its
      // step looks for controls.
      QCoreApplication::processEvents();
      visited << f->SubPage->tabText(i);
      if (subSteps[i]) subSteps[i](f);
    }
    for (int i = 0; i < f->MainPage->count(); ++i) {
      // A hidden tab would have no page; skipping it also keeps it out of the visited list, and
      // the final comparison would then fail.
      if (!f->MainPage->isTabVisible(i)) continue;
      f->MainPage->setCurrentIndex(i);
      QCoreApplication::processEvents();
      visited << f->MainPage->tabText(i);
      if (mainSteps[i]) mainSteps[i](f);
    }
    ClickOn(f->BClose);
  });
  // Returns once the callback has clicked Close, so the checks below see the chart after the
  // editor has gone.
  ShowChartEditor(nullptr, data.Chart);
  // "Series" comes twice: once as the sub-page with the list and once as the main tab.
  EXPECT_EQ(visited, (QStringList{"Series", "General", "Axis", "Titles", "Legend", "Panel", "Paging", "Walls", "3D",
                                  "Chart", "Series", "Data", "Tools", "Export", "Print"}));
  // The chart holds every change.
  EXPECT_EQ(data.Bar->Title(), "Bars");
  EXPECT_TRUE(data.Chart->Legend()->Inverted());
  EXPECT_EQ(data.Line->YValues()->GetValue(0), 123);
  EXPECT_FALSE(data.Chart->Zoom()->Allow());
  EXPECT_TRUE(data.Chart->LeftAxis()->Inverted());
  EXPECT_FALSE(data.Chart->Title()->Visible());
  EXPECT_EQ(data.Chart->BevelOuter(), bvLowered);
  EXPECT_FALSE(data.Chart->ScaleLastPage());
  EXPECT_FALSE(data.Chart->View3DWalls());
  EXPECT_FALSE(data.Chart->View3D());
  EXPECT_FALSE(data.Bar->ShowInLegend());
  EXPECT_FALSE(data.Tip->Active());
}

TEST_F(ChartEditorTest, AddingASeriesThroughTheGalleryShowsItOnTheSeriesTab) {
  Show();
  ModalAnswer answer([](QDialog* D) {
    auto* g = D->findChild<TJovGallery*>();
    ASSERT_NE(g, nullptr);
    // OK is clicked at once and accepts the type the gallery proposes.
    ClickOn(g->BOk);
  });
  ClickOn(Form->BAddSeries);
  EXPECT_EQ(answer.Count, 1);
  ASSERT_EQ(Data.Chart->SeriesCount(), 4);
  // The new series is the fourth, at index 3, and becomes the selected one, so the Series tab
  // opens on it.
  EXPECT_EQ(Form->LBSeries->CurrentSeries(), (*Data.Chart->SeriesList())[3]);
  EXPECT_EQ(Form->MainPage->currentWidget(), Form->TabSeries);
}

TEST_F(ChartEditorTest, CancellingTheGalleryAddsNothingAndStays) {
  Show();
  // Rejecting the dialog is the same as its Cancel: the count stays at 3 and the tab does not
  // change.
  ModalAnswer answer([](QDialog* D) { D->reject(); });
  ClickOn(Form->BAddSeries);
  EXPECT_EQ(Data.Chart->SeriesCount(), 3);
  EXPECT_EQ(Form->MainPage->currentWidget(), Form->TabChart);
}

TEST_F(ChartEditorTest, HighlightedTabsMarkTheActiveTabOnly) {
  // Set before showing, like the other options of the form.
  Form->HighLightTabs = true;
  Show();
  ShowSub(Form->TabLegend);
  // Taken from the form's palette, so the test follows whatever colours the style in use has.
  const QColor mark = Form->palette().color(QPalette::Highlight);
  EXPECT_EQ(Form->SubPage->tabBar()->tabTextColor(cetLegend), mark);
  ShowSub(Form->TabAxis);
  EXPECT_EQ(Form->SubPage->tabBar()->tabTextColor(cetAxis), mark);
  // The mark has to be taken off the old tab as well as put on the new one.
  EXPECT_NE(Form->SubPage->tabBar()->tabTextColor(cetLegend), mark);
  Form->MainPage->setCurrentWidget(Form->TabData);
  // Index 2 is Data and 0 is Chart; the main tabs are marked separately from the sub-pages.
  EXPECT_EQ(Form->MainPage->tabBar()->tabTextColor(2), mark);
  EXPECT_NE(Form->MainPage->tabBar()->tabTextColor(0), mark);
}

TEST_F(ChartEditorTest, DeleteRowOfTheDataMenuDeletesTheGridsCurrentPoint) {
  Show();
  Form->MainPage->setCurrentWidget(Form->TabData);
  // One row below the first data row, that is, the point with index 1.
  Form->ChartGrid1->SetCurrent(2, Form->ChartGrid1->FixedRows() + 1);
  // The value of point 2 is kept. After point 1 is deleted it moves up to index 1, and the five
  // points become four.
  const double second = Data.Line->YValues()->GetValue(2);
  Form->Deleterow1->trigger();
  EXPECT_EQ(Data.Line->Count(), 4);
  EXPECT_EQ(Data.Line->YValues()->GetValue(1), second);
}

// A first series with Z values: the 3D toggle is offered, and Alt with a right click on
// the grid switches the table mode too.
TEST(ChartEditorGrid3D, TheTableModeOfASeriesWithZValues) {
  TChart chart(nullptr);
  // The chart owns the series, so it is freed with the chart.
  auto* surface = new TSurfaceSeries(&chart);
  surface->SetParentChart(&chart);
  surface->FillSampleValues(4);
  TChartEditForm* form = CreateForm<TChartEditForm>(nullptr);
  // Declared after the chart and therefore run first, so the editor is gone before its chart.
  TFormFreer freer{form};
  form->SetChart(&chart);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  form->MainPage->setCurrentWidget(form->TabData);
  EXPECT_TRUE(form->SBGrid3D->isEnabled());
  EXPECT_FALSE(form->SBGrid3D->isChecked());
  ClickOn(form->SBGrid3D);
  EXPECT_TRUE(form->ChartGrid1->Grid3DMode());
  // The mouse shortcut turns off the mode that the button turned on, and the button must follow
  // although it was not clicked.
  QTest::mouseClick(form->ChartGrid1->viewport(), Qt::RightButton, Qt::AltModifier, QPoint(20, 20));
  EXPECT_FALSE(form->ChartGrid1->Grid3DMode());
  EXPECT_FALSE(form->SBGrid3D->isChecked());
}

TEST_F(ChartEditorTest, ThePagesGoWithTheChartAndNoneIsMadeAgain) {
  Show();
  // Every tab is visited once, so that all pages exist when the chart is deleted.
  for (int i = 0; i < Form->SubPage->count(); ++i) Form->SubPage->setCurrentIndex(i);
  for (int i = 0; i < Form->MainPage->count(); ++i) Form->MainPage->setCurrentIndex(i);
  // Starts at 1 because the series list at 0 is part of the editor itself and has no page form.
  for (int i = 1; i < 9; ++i) ASSERT_NE(Form->SubPageForm(i), nullptr) << i;
  ASSERT_NE(Form->SeriesPage(), nullptr);
  ASSERT_NE(Form->ToolsPage(), nullptr);
  ASSERT_NE(Form->PreviewPage(), nullptr);
  delete Data.Owner;
  Data.Owner = nullptr;
  // The pages point at parts of the chart, so they are removed with it and their places read null
  // again.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Form->SubPageForm(i), nullptr) << i;
  EXPECT_EQ(Form->SeriesPage(), nullptr);
  EXPECT_EQ(Form->ToolsPage(), nullptr);
  EXPECT_EQ(Form->ExportPage(), nullptr);
  EXPECT_EQ(Form->PreviewPage(), nullptr);
  Form->MainPage->setCurrentIndex(0);
  // A second round through the tabs must not build pages for a chart that is gone.
  for (int i = 0; i < Form->SubPage->count(); ++i) Form->SubPage->setCurrentIndex(i);
  EXPECT_EQ(Form->SubPageForm(cetAxis), nullptr);
  Form->grab();
}

TEST(ChartEditorPie, A3DPieOnTheGdiCanvasCannotBeRotated) {
  TChart chart(nullptr);
  auto* pie = new TPieSeries(&chart);
  pie->SetParentChart(&chart);
  pie->FillSampleValues(4);
  TChartEditForm* form = CreateForm<TChartEditForm>(nullptr);
  TFormFreer freer{form};
  form->SetChart(&chart);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  form->SubPage->setCurrentWidget(form->Tab3D);
  auto* page = qobject_cast<TFormJov3D*>(form->SubPageForm(cet3D));
  ASSERT_NE(page, nullptr);
  // The page is told about rotation when it is shown, and with an active 3D pie it disables the
  // rotation controls.
  EXPECT_FALSE(page->AllowRotation);
  EXPECT_FALSE(page->CBOrthogonal->isEnabled());
  EXPECT_FALSE(page->SBRotation->isEnabled());
  // Without an active series the pie does not count.
  pie->SetActive(false);
  // Leaving and returning makes the editor work the question out again; the change on the series
  // alone does not reach the page.
  form->SubPage->setCurrentWidget(form->TabSeriesList);
  form->SubPage->setCurrentWidget(form->Tab3D);
  EXPECT_TRUE(page->AllowRotation);
}

TEST_F(ChartEditorTest, TheSeriesPageFollowsTheListAndTheHiddenSeriesTabs) {
  Form->TheHiddenTabs = EditorTabBit(cetSeriesMarks);
  // All options but the data source, which must hide that tab of the series page just as the mask
  // hides Marks.
  Form->EditorOptions = AllEditorOptions & ~TChartEditorOptions(ceDataSource);
  Show();
  // Selected before the series page exists, so its first showing has to take the series from the
  // list and not start at the first.
  Form->LBSeries->setCurrentRow(2, QItemSelectionModel::ClearAndSelect);
  Form->MainPage->setCurrentWidget(Form->TabSeries);
  auto* page = qobject_cast<TFormJovSeries*>(Form->SeriesPage());
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Form->TabSeries->isAncestorOf(page));
  EXPECT_EQ(page->TheSeries(), Data.Area);
  EXPECT_EQ(page->SeriesListBox(), Form->LBSeries);
  EXPECT_EQ(page->CBSeries->count(), 3);
  EXPECT_EQ(page->CBSeries->currentIndex(), 2);
  // The positions are looked up from the sheets, since hidden tabs still count in the index.
  EXPECT_FALSE(page->PageSeries->isTabVisible(page->PageSeries->indexOf(page->TabMarks)));
  EXPECT_TRUE(page->PageSeries->isTabVisible(page->PageSeries->indexOf(page->TabGeneral)));
  EXPECT_FALSE(page->PageSeries->isTabVisible(page->PageSeries->indexOf(page->TabDataSource)));
  // Back on the list, another series: the page shows it on the next visit.
  Form->MainPage->setCurrentWidget(Form->TabChart);
  Form->LBSeries->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  Form->MainPage->setCurrentWidget(Form->TabSeries);
  EXPECT_EQ(page->TheSeries(), Data.Line);
  // The page is reused for the other series and not made again.
  EXPECT_EQ(Form->SeriesPage(), page);
  // Deleting the series re-points the page.
  Form->MainPage->setCurrentWidget(Form->TabChart);
  {
    // Answers the question about deleting with yes; without an answer the click would wait for
    // one.
    MessageAnswer yes(mrYes);
    ClickOn(Form->BDeleteSeries);
  }
  EXPECT_EQ(Data.Chart->SeriesCount(), 2);
  // The deleted line was the page's series. The page must now show the one the list has selected,
  // although its tab is not in front.
  EXPECT_EQ(page->TheSeries(), Form->LBSeries->CurrentSeries());
}

TEST_F(ChartEditorTest, DefaultTabSeriesMarksOpensTheMarksOfTheFirstSeries) {
  // A tab of the series page can be asked for as well: the editor opens the Series tab and then
  // the inner Marks tab.
  Form->TheActivePageIndex = cetSeriesMarks;
  Show();
  EXPECT_EQ(Form->MainPage->currentWidget(), Form->TabSeries);
  auto* page = qobject_cast<TFormJovSeries*>(Form->SeriesPage());
  ASSERT_NE(page, nullptr);
  // With nothing else selected, the list starts at row 0, which is the line.
  EXPECT_EQ(page->TheSeries(), Data.Line);
  EXPECT_EQ(page->PageSeries->currentWidget(), page->TabMarks);
}

TEST_F(ChartEditorTest, AToolToSelectIsSelectedOnTheToolsTab) {
  // Giving the editor a tool before showing is enough to open it on Tools, with no start page set.
  // The cursor is the second tool, so selecting it differs from the default.
  Form->SetTheTool(Data.Cursor);
  Show();
  EXPECT_EQ(Form->MainPage->currentWidget(), Form->TabTools);
  auto* page = qobject_cast<TFormJovTools*>(Form->ToolsPage());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Chart(), Data.Chart);
  EXPECT_EQ(page->SelectedTool(), Data.Cursor);
  EXPECT_EQ(Form->TheTool(), nullptr);  // cleared once selected
  // A tool added meanwhile shows on the next visit.
  auto* extra = new TMarksTipTool(Data.Owner);
  Data.Chart->Tools()->AddTool(extra);
  // The list is read again on each visit, and the third tool appears without a new page being
  // made.
  Form->MainPage->setCurrentWidget(Form->TabChart);
  Form->MainPage->setCurrentWidget(Form->TabTools);
  EXPECT_EQ(page->LBTools->count(), 3);
}

// Every main tab and every sub-page, with its page made: nothing clipped or overlapping.
// Opened as the program opens it (a modal window), the editor has its designed size
// and keeps it whatever page is shown first and after a series is added.
TEST(ChartEditorSize, OpensAtItsDesignedSizeAndKeepsItOnEveryPage) {
  EditorChart data;
  const int ppi = Screen()->PixelsPerInch();
  const QSize design(ScaledSize(MsgEditorDialogWidth, ppi), ScaledSize(MsgEditorDialogHeight, ppi));
  // Integer arithmetic as in ScaledSize: at 96 dots per inch this is 414 by 347, and at 120 it is
  // 517 by 433.
  ASSERT_EQ(design, QSize(414 * ppi / 96, 347 * ppi / 96));
  QStringList sizes, pages;
  bool added = false;
  ModalAnswer answer([&](QDialog* D) {
    // Adding a series opens the gallery inside the running session, so the same callback is called
    // a second time and has to tell the two dialogs apart.
    if (auto* g = D->findChild<TJovGallery*>()) {
      ClickOn(g->BOk);  // the gallery of Add: its first type
      return;
    }
    auto* f = D->findChild<TChartEditForm*>();
    ASSERT_NE(f, nullptr);
    // Records the editor's size after pending layout is done, and checks the dialog around it as
    // well. The form is noted as text, to be compared for all pages together at the end.
    auto note = [&](const QString& Page) {
      QCoreApplication::processEvents();
      pages << Page;
      sizes << QStringLiteral("%1x%2").arg(f->width()).arg(f->height());
      EXPECT_EQ(D->size(), design) << Page.toStdString();
    };
    note(QStringLiteral("open"));
    for (int i = 0; i < f->SubPage->count(); ++i) {
      f->SubPage->setCurrentIndex(i);
      note(f->SubPage->tabText(i));
    }
    // Starts at 1, since the loop above has already been through the Chart tab.
    for (int i = 1; i < f->MainPage->count(); ++i) {
      if (!f->MainPage->isTabVisible(i)) continue;
      f->MainPage->setCurrentIndex(i);
      note(f->MainPage->tabText(i));
    }
    f->MainPage->setCurrentWidget(f->TabChart);
    f->SubPage->setCurrentWidget(f->TabSeriesList);
    ClickOn(f->BAddSeries);
    // Remembered for a check after the dialog, because an editor that failed to add a series would
    // keep its size without proving anything.
    added = data.Chart->SeriesCount() == 4;
    note(QStringLiteral("after adding a series"));
    ClickOn(f->BClose);
  });
  ShowChartEditor(nullptr, data.Chart);
  EXPECT_TRUE(added);
  // The expected list repeats the designed size once per noted page, and the page names are
  // printed on failure to find the one that differs.
  EXPECT_EQ(sizes, QStringList(pages.size(), QStringLiteral("%1x%2").arg(design.width()).arg(design.height())))
      << pages.join(QStringLiteral(", ")).toStdString();
}

TEST_F(ChartEditorTest, LayoutOfTheEditorOnEveryTab) {
  Show();
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  // At the editor's own size: every page fits in it.
  Form->resize(Form->sizeHint());
  // The reference for all pages: none may ask for more than this.
  const QSize size = Form->size();
  auto check = [&](const QString& Name) {
    QCoreApplication::processEvents();
    // boundedTo takes the smaller of each dimension, so the equality holds only if the hint fits.
    // With a size of 414 by 347, a hint of 400 by 300 passes, while 430 by 300 is cut to 414 by
    // 300 and fails.
    EXPECT_EQ(Form->minimumSizeHint().boundedTo(size), Form->minimumSizeHint()) << Name.toStdString();
    // Each page fits the editor: its scroll box shows no scroll bar.
    for (QScrollArea* a : Form->findChildren<QScrollArea*>())
      if (a->isVisible() && a->widget() && a->widget()->inherits("TForm")) {
        EXPECT_FALSE(a->horizontalScrollBar()->isVisible()) << a->widget()->objectName().toStdString() << " too wide";
        EXPECT_FALSE(a->verticalScrollBar()->isVisible()) << a->widget()->objectName().toStdString() << " too high";
      }
    // Adds the page's name to any failure reported by the shared layout check, which runs for each
    // tab.
    SCOPED_TRACE(Name.toStdString());
    ExpectNothingClippedOrOverlapping(Form);
    if (!dir.isEmpty()) Form->grab().save(QDir(dir).filePath(QStringLiteral("ChartEditor-%1.png").arg(Name)));
  };
  for (int i = 0; i < Form->SubPage->count(); ++i) {
    Form->SubPage->setCurrentIndex(i);
    // The object name is used because the caption "Series" occurs on both levels and would not
    // tell the pictures apart.
    check(QStringLiteral("Chart-") + Form->SubPage->currentWidget()->objectName());
  }
  // Tab 0 was covered by its sub-pages in the loop above.
  for (int i = 1; i < Form->MainPage->count(); ++i) {
    Form->MainPage->setCurrentIndex(i);
    check(Form->MainPage->currentWidget()->objectName());
  }
}

}  // namespace
