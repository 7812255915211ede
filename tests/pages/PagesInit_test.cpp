// The page registry: every page is registered under its name, opens
// from the trees as a page of the main window and is freed by it; every page of the
// trees can be created without an owner and freed unshown, starting nothing.
#include "PagesInit.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSet>

#include "ExtCtrls.h"
#include "PageTest.h"
#include "Series.h"

namespace {

// Follows the page classes from registration to release, with one table of rows as the expected
// list. The registry tests look classes up by name and create pages with no main window; the
// hosting tests open the same rows through the main window's tree and watch, through guarded
// pointers, that a page dies when the selection moves on or the window is freed. The remaining
// tests cover how a page unit counts its starts and ends, and run the CMake script that lists the
// units on temporary folders. The class registry is shared by the whole process, so the test that
// adds classes to it also removes them.
struct PageRow {
  // Must equal the tree node's text exactly, case included, because Find compares with ==.
  const char* Caption;
  // The bare class name, without the Pages namespace.
  const char* Class;
  const char* Unit;
};
// Find answers the first node with a given caption, so a row works only if the first match in
// TreeView2 is the page it names.
const PageRow TreePages[] = {
    {"Line(Strip)", "TLineSeriesForm", "SeriesType_Line"},
    {"Line Outline", "TLineOutline", "Line_Outline"},
    {"Stack and Overlap", "TLineStack", "Line_Stack"},
    {"ClickableLine", "TLineClickableForm", "Line_Clickable"},
    {"Image Patterns", "TLinePatternForm", "Line_Pattern"},
    {"Color Each Line", "TLineColorEachLine", "Line_ColorEachLine"},
    {"Area", "TAreaSeriesForm", "SeriesType_Area"},
    {"Area Transparency", "TAreaTransparency", "Area_Transparency"},
    {"Area Gradient", "TAreaGradient", "Area_Gradient"},
    {"Y Origin", "TAreaOriginForm", "Area_Origin"},
    {"Area Stairs", "TAreaStairsForm", "Area_Stairs"},
    {"Horiz. Line", "THorizLineForm", "HorizLine_Series"},
    {"Horizontal Area", "THorizAreaSeriesForm", "SeriesType_HorizArea"},
    {"Bar", "TBarSeriesForm", "SeriesType_Bar"},
    {"Horiz. Bar", "THorizBarSeriesForm", "SeriesType_HorizBar"},
    {"Side All layout", "TBarSideAll", "Bar_SideAll"},
    {"Stack Groups", "TBarStackGroup", "Bar_StackGroup"},
    {"Negative stacked", "TBarStackNegative", "Series_BarNegativeStacked"},
    {"Cone Bar style", "TConesForm", "Canvas_Cone"},
    {"Brush Image", "TBarImage", "Bar_Image"},
    {"Gradient", "TBarGradient", "Bar_Gradient"},
    {"Bar Size example", "TBarSizeSeriesForm", "Series_BarSize"},
    {"Self Stacked", "TBarSelfStack", "Bar_SelfStack"},
    {"Pie", "TPieSeriesForm", "SeriesType_Pie"},
    {"Multiple Pies", "TPieMultiple", "Pie_Multi"},
    {"Shadow", "TPieShadow", "Pie_Shadow"},
    {"Semi-pie", "TPieSemi", "Pie_Semi"},
    {"Auto Mark position", "TPieAutoMarkPos", "Pie_AutoMarkPosition"},
    {"Other Legend", "TPieOtherLegend", "Pie_OtherLegend"},
    {"Fast Line", "TFastLineForm", "SeriesType_FastLine"},
    {"Fast Line Speed DrawAll", "TFastLineDrawAll", "FastLine_DrawAll"},
    {"Fast Delete and Fast Pen", "TFastDeleteRealtime", "FastLine_Realtime"},
    {"Nulls and Stairs", "TFastLineNulls", "FastLine_Nulls"},
    {"Candle (OHLC)", "TCandleForm", "SeriesType_Candle"},
    {"Axis Labels no Weekends", "TCandleAxisLabels", "Candle_AxisLabels"},
    {"Candle OnGetPointer event", "TCandleOnGetPointer", "Candle_OnGetPointer"},
    {"Custom Candle colors", "TCandleCustomColors", "Candle_CustomColors"},
    {"Open Close style", "TCandleOpenClose", "Candle_OpenClose"},
    {"Point & Figure", "TPointFigureDemo", "Series_PointFigure"},
    {"Volume", "TVolumeForm", "SeriesType_Volume"},
    {"Volume Origin", "TVolumeOrigin", "Volume_Origin"},
    {"Waterfall", "TWaterFallForm", "WaterFall_Series"},
    {"Color Grid", "TColorGrid", "ColorGrid_Series"},
    {"Mouse hits", "TColorGridClicked", "ColorGrid_Clicked"},
    {"Transparent zones", "TColorGridTransparent", "ColorGrid_Transparent"},
    {"ColorGrid Marks", "TColorGridMarks", "ColorGrid_Marks"},
    {"ColorGrid Bitmap", "TColorGridBitmap", "ColorGrid_Bitmap"},
    {"Histogram", "THistogramForm", "Histogram_Series"},
    {"Histogram Transparency", "THistogramTransp", "Histogram_Transparency"},
    {"Error Bar", "TErrorBarNegativeForm", "ErrorBar_Negative"},
    {"Error", "TErrorSeriesForm", "Series_Error"},
    {"HighLow", "THighLowForm", "HighLow_Series"},
    {"Box-Plot", "TBoxPlotForm", "BoxPlot_Series"},
    {"Funnel (Pipeline)", "TFunnelSeriesForm", "Series_Funnel"},
};

TEST(PageRegistry, EveryPageIsRegisteredByItsNameInAnyCase) {
  for (const PageRow& row : TreePages) {
    // Looked up in lower case, so "tlinestack" must find TLineStack; the next check shows that the
    // class still reports its name in its own case.
    const QMetaObject* c = GetClass(QString::fromLatin1(row.Class).toLower());
    ASSERT_NE(c, nullptr) << row.Class;
    EXPECT_EQ(ClassNameOf(c), row.Class);
    EXPECT_TRUE(c->inherits(&TBaseForm::staticMetaObject)) << row.Class;
    // In a namespace of their own: several share names with library classes.
    EXPECT_TRUE(QByteArray(c->className()).startsWith("Pages::")) << c->className();
  }
  // The common base is not a page, so it must not be found.
  EXPECT_EQ(GetClass(QStringLiteral("TBaseForm")), nullptr);
}

TEST(PageRegistry, StartingThePagesAgainRegistersNothingTwice) {
  InitializePages();
  // This extra end must not take the classes away, which the lookup below checks.
  FinalizePages();
  EXPECT_NE(GetClass(QStringLiteral("TLineStack")), nullptr);
}

// As the search does: each page of both trees created with no owner and freed unshown.
TEST(PageRegistry, EveryPageOfTheTreesIsCreatedAndFreedUnshown) {
  // A set, because a page may be listed in both trees and needs creating only once.
  QSet<QString> classes;
  for (const QStringList& lines : {WhatsNewTreeLines(), AllFeaturesTreeLines()})
    for (const QString& line : lines) {
      const QStringList parts = line.trimmed().split(QLatin1Char(','));
      // The class is the second comma-separated field: "Area,TAreaSeriesForm" gives
      // TAreaSeriesForm. Lines without a registered class there are passed over.
      if (parts.size() > 1 && GetClass(parts.at(1))) classes.insert(parts.at(1));
    }
  // Guards the loop below: if the lines were split wrongly, it would run over too few classes and
  // still pass.
  for (const PageRow& row : TreePages)
    EXPECT_TRUE(classes.contains(QString::fromLatin1(row.Class))) << row.Class;
  for (const QString& name : classes) {
    QPointer<TForm> page = CreateFormByName(name, nullptr);
    ASSERT_NE(page, nullptr) << name;
    EXPECT_FALSE(page->isVisible()) << name;
    EXPECT_EQ(page->parentWidget(), nullptr) << name;
    // A page that is never shown must not have a timer running.
    for (int i = 0; i < page->ComponentCount(); ++i) {
      if (auto* timer = qobject_cast<TTimer*>(page->Components(i))) {
        EXPECT_FALSE(timer->Active()) << name;
      }
    }
    // Stays null for a page not based on TBaseForm, so the last check then holds by itself.
    QPointer<TComponent> chart;
    if (auto* base = qobject_cast<TBaseForm*>(page)) {
      chart = base->Chart1;
      const QString text = base->Memo1->toPlainText();
      EXPECT_FALSE(text.isEmpty()) << name;
      // The leading newline means that "Example:" must begin a line after the first.
      EXPECT_TRUE(text.contains(QStringLiteral("\nExample:"))) << name;
    }
    // With no owner, the page is the test's to free. No event loop runs before the checks, so the
    // page and its chart must be gone when Free returns.
    page->Free();
    EXPECT_TRUE(page.isNull()) << name;
    EXPECT_TRUE(chart.isNull()) << name;
  }
}

// Adds nothing to the fixture; it groups these tests under a name of their own.
class PageHosting : public PageTest {};

TEST_F(PageHosting, EachPageOpensInTheExampleTabAndTheNextNodeFreesIt) {
  for (const PageRow& row : TreePages) {
    SCOPED_TRACE(row.Caption);
    ASSERT_TRUE(Open(QString::fromLatin1(row.Caption)));
    QPointer<TBaseForm> shown = Page;
    EXPECT_EQ(ClassNameOf(shown->metaObject()), row.Class);
    EXPECT_EQ(shown->Owner(), Main->Self());
    EXPECT_EQ(shown->parentWidget(), Main->TabExample);
    EXPECT_EQ(shown->BorderStyle(), bsNone);
    EXPECT_TRUE(shown->isVisible());
    // For the row "Area Stairs" the status text must contain "(Area_Stairs.cpp)".
    EXPECT_TRUE(Main->StatusText().contains(QStringLiteral("(%1.cpp)").arg(QString::fromLatin1(row.Unit))))
        << Main->StatusText();
    // Moving the selection to the first top-level node must free the page within this call.
    Main->TreeView2->setCurrentItem(Main->TreeView2->topLevelItem(0));
    EXPECT_TRUE(shown.isNull());
  }
}

TEST_F(PageHosting, OpeningAPageAgainGivesAFreshOne) {
  ASSERT_TRUE(Open(QStringLiteral("Area Stairs")));
  QPointer<TBaseForm> first = Page;
  auto* box = Control<QCheckBox>("CheckBox1");
  // The box is ticked on opening, as the end of the test shows, so this click clears it. A page
  // kept and shown again would come back unticked.
  Click(box);
  // Another page has to come between: selecting the node that is already current changes nothing
  // in the tree.
  ASSERT_TRUE(Open(QStringLiteral("Area")));
  EXPECT_TRUE(first.isNull());
  ASSERT_TRUE(Open(QStringLiteral("Area Stairs")));
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_TRUE(Component<TAreaSeries>("Series1")->Stairs());
}

TEST_F(PageHosting, FreeingTheMainWindowFreesItsPage) {
  ASSERT_TRUE(Open(QStringLiteral("Y Origin")));
  QPointer<TBaseForm> shown = Page;
  // Main is a guarded pointer, so TearDown finds it null and does not free the window twice.
  Main->Free();
  EXPECT_TRUE(shown.isNull());
}

}  // namespace

// At the main window's default size every page fits its tab in every layout its strip
// offers: the strip's controls show whole, and the chart's plot stays inside the chart.
TEST_F(PageHosting, EveryPageFitsItsTabInEveryLayout) {
  for (const PageRow& row : TreePages) {
    SCOPED_TRACE(row.Caption);
    ASSERT_TRUE(Open(QString::fromLatin1(row.Caption)));
    QWidget* tab = Main->TabExample;
    auto check = [&](const QString& Layout) {
      SCOPED_TRACE(Layout.toStdString());
      QWidget* chart = Page->Chart1->Widget();
      // Draws the chart in the layout just chosen, before its plot rectangle is read below.
      chart->grab();
      EXPECT_TRUE(tab->rect().contains(QRect(Page->mapTo(tab, QPoint(0, 0)), Page->size())));
      EXPECT_LE(Page->Panel1->minimumSizeHint().width(), Page->Panel1->width());
      // Direct children only: geometry() is relative to the parent, so deeper widgets could not be
      // compared with the panel's rectangle.
      for (QWidget* c : Page->Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Controls hidden in this layout take no room and are skipped.
        if (!c->isVisible()) continue;
        EXPECT_TRUE(Page->Panel1->rect().contains(c->geometry())) << c->objectName().toStdString();
        EXPECT_GE(c->width(), c->minimumSizeHint().width()) << c->objectName().toStdString();
      }
      const TRect r = Page->Chart1->ChartRect();
      EXPECT_GE(r.Left, 0);
      EXPECT_GE(r.Top, 0);
      EXPECT_LE(r.Right, chart->width());
      EXPECT_LE(r.Bottom, chart->height());
    };
    check(QStringLiteral("as opened"));
    for (QComboBox* combo : Page->Panel1->findChildren<QComboBox*>())
      for (int i = 0; i < combo->count(); ++i) {
        // Choose steps with the arrow keys: from item 2 of three it presses Up twice to reach 0,
        // then Down once for each later item. Each combo is left on its last item while the next
        // is tried, so not every combination is covered.
        Choose(combo, i);
        check(combo->itemText(i));
      }
  }
}

// A unit made by the one line every page unit ends with; two plain Qt classes stand in
// for its forms, so that nothing else registers them.
#include <QTimer>
#include <QThread>

#include "PageUnit.h"
// Provides the InitializePagesInit_TestUnit and FinalizePagesInit_TestUnit functions used below.
PAGE_UNIT(PagesInit_TestUnit, QTimer, QThread)

TEST(PageUnitLine, RegistersItsClassesOnTheFirstStartOnly) {
  // The checks below mean something only if the classes were not registered before the first
  // start.
  ASSERT_EQ(GetClass(QStringLiteral("QTimer")), nullptr);
  InitializePagesInit_TestUnit();
  EXPECT_EQ(GetClass(QStringLiteral("qtimer")), &QTimer::staticMetaObject);
  EXPECT_EQ(GetClass(QStringLiteral("QThread")), &QThread::staticMetaObject);
  // Started again (as another user of the unit would), it registers nothing anew.
  UnRegisterClasses({&QTimer::staticMetaObject, &QThread::staticMetaObject});
  // The classes were just removed by hand, so a second registration would show up here as a found
  // class.
  InitializePagesInit_TestUnit();
  EXPECT_EQ(GetClass(QStringLiteral("QTimer")), nullptr);
  // Its ends unregister nothing; after as many ends as starts it registers once more.
  FinalizePagesInit_TestUnit();
  // The count of open starts went from two to one with the end above, and is now two again, so
  // this is not a first start.
  InitializePagesInit_TestUnit();
  EXPECT_EQ(GetClass(QStringLiteral("QTimer")), nullptr);
  FinalizePagesInit_TestUnit();
  FinalizePagesInit_TestUnit();
  // Two ends have brought the count to zero, so this start registers again.
  InitializePagesInit_TestUnit();
  EXPECT_EQ(GetClass(QStringLiteral("QTimer")), &QTimer::staticMetaObject);
  FinalizePagesInit_TestUnit();
  // The end above leaves the classes registered, so they are removed by hand to leave the registry
  // as it was found.
  UnRegisterClasses({&QTimer::staticMetaObject, &QThread::staticMetaObject});
}

// The build's list of page units, written from the files it finds.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The outcome of one run of the script: Text is the file it wrote, empty if that cannot be opened,
// and Errors is its standard error output.
struct TListRun {
  bool Ok;
  QString Text, Errors;
};
TListRun ListPageUnits(const QString& Folder) {
  // Beside the folder rather than in it, so the written file is not among the sources being
  // listed.
  const QString out = Folder + QStringLiteral("/../PageUnits.cpp");
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("cmake")),
          {"-DFOLDER=" + Folder, "-DOUT=" + out, "-P", TestDataPath("../../pages/PageUnits.cmake")});
  // True only if the script ends within 60 seconds, without crashing and with exit code 0.
  const bool done = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  QFile f(out);
  const QString text = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  return {done, text, QString::fromUtf8(p.readAllStandardError())};
}

// Gives each test its own temporary folder, removed with the fixture.
class PageUnitList : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running.
    if (QStandardPaths::findExecutable(QStringLiteral("cmake")).isEmpty()) GTEST_SKIP() << "no cmake";
    ASSERT_TRUE(Root.isValid());
    Folder = Root.filePath("pages");
    ASSERT_TRUE(QDir(Root.path()).mkpath("pages/b/x") && QDir(Root.path()).mkpath("pages/a"));
  }
  void Write(const QString& Path, const QByteArray& Text) {
    // Path is relative to Folder. A failed assertion here leaves only Write, and the test itself
    // goes on.
    ASSERT_TRUE(WriteTestFile(Folder + "/" + Path, Text));
  }
  QTemporaryDir Root;
  QString Folder;
};

TEST_F(PageUnitList, StartsTheUnitsInTheOrderOfTheirPathsAndEndsThemInReverse) {
  // Written in an order that is neither by path nor by name. By path the units are a/Bee, b/Ant,
  // b/x/Zed; by name alone Ant would come first.
  Write("b/x/Zed.cpp", "// a page\nPAGE_UNIT(Zed, Pages::TZed)\n");
  Write("a/Bee.cpp",
        "#include \"PageUnit.h\"\nPAGE_UNIT(Bee, Pages::TBee, Pages::TBee2)\n#include \"Bee.moc\"\n");
  Write("b/Ant.cpp", "PAGE_UNIT(Ant, Pages::TAnt)\n");
  // A series unit beside the pages, and a mention of the line that does not start it.
  Write("b/JovHelper.cpp", "// ends with  PAGE_UNIT(Unit, ...)\nvoid Helper() {}\n");
  // A unit line in a header must not count.
  Write("Top.h", "PAGE_UNIT(Top, Pages::TTop)\n");
  const TListRun run = ListPageUnits(Folder);
  ASSERT_TRUE(run.Ok) << run.Errors;
  // The two leading spaces pick out the call: the declaration "void InitializeBee();" has only one
  // space before the name.
  const int bee = run.Text.indexOf("  InitializeBee();"), ant = run.Text.indexOf("  InitializeAnt();"),
            zed = run.Text.indexOf("  InitializeZed();");
  // indexOf gives -1 for missing text, so with bee at 0 or more, the rising order also proves that
  // all three calls are there.
  EXPECT_TRUE(bee >= 0 && bee < ant && ant < zed) << run.Text;
  const int fbee = run.Text.indexOf("  FinalizeBee();"), fant = run.Text.indexOf("  FinalizeAnt();"),
            fzed = run.Text.indexOf("  FinalizeZed();");
  EXPECT_TRUE(fzed > zed && fzed < fant && fant < fbee) << run.Text;
  EXPECT_FALSE(run.Text.contains("Helper"));
  EXPECT_FALSE(run.Text.contains("Top"));
  EXPECT_TRUE(run.Text.contains("void InitializeBee();\nvoid FinalizeBee();\n"));
}

// The trees and the source viewer find a unit by its file name.
TEST_F(PageUnitList, RefusesAUnitNamedOtherwiseThanItsFile) {
  Write("a/Bee.cpp", "PAGE_UNIT(Bees, Pages::TBee)\n");
  const TListRun run = ListPageUnits(Folder);
  EXPECT_FALSE(run.Ok);
  EXPECT_TRUE(run.Errors.contains("the unit is named Bee, not Bees")) << run.Errors;
}

TEST_F(PageUnitList, RefusesTwoUnitLinesInOneFile) {
  Write("a/Bee.cpp", "PAGE_UNIT(Bee, Pages::TBee)\nPAGE_UNIT(Bee, Pages::TBee)\n");
  EXPECT_FALSE(ListPageUnits(Folder).Ok);
}

}  // namespace
