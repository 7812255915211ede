// The gallery dialog and the gallery hooks: the page tabs, the type tabs, creating a
// series and changing a series' type through the hooks, cancelling.
#include "JovGally.h"

#include <QCheckBox>
#include <QTabBar>

#include "EditorTest.h"
#include "JovConst.h"
#include "Series.h"

namespace {

// Entries store the addresses of these strings, so they must live longer than any entry a test
// adds.
QString OtherPage = QStringLiteral("Test gallery first");
QString HiddenPage = QStringLiteral("Test gallery hidden");
QString TestDescription = QStringLiteral("Test type");

// The registry is shared by all tests of the process; each entry made through Entry is taken out
// and deleted afterwards.
class GalleryDialogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (TJovSeriesType* t : Added) {
      RegisteredSeriesTypes->Remove(t);
      delete t;
    }
  }
  // Inserts at position At, so a test can place its type ahead of the standard ones. Count is the
  // number of gallery series; with 0 the type is not offered.
  TJovSeriesType* Entry(const QString* Page, int Count, int At) {
    auto* t = new TJovSeriesType;
    t->SeriesKind = &TLineSeries::staticMetaObject;
    t->DescriptionText = &TestDescription;
    t->PageText = Page;
    t->GallerySeriesCount = Count;
    RegisteredSeriesTypes->Insert(At, t);
    Added << t;
    return t;
  }
  // The dialog shown by Run, its page tab texts, and what Answer does with it.
  static QStringList PageTabs(TJovGallery* G) {
    QStringList tabs;
    for (int i = 0; i < G->TabPages->count(); ++i) tabs << G->TabPages->tabText(i);
    return tabs;
  }
  QList<TJovSeriesType*> Added;
};

// Null when the dialog holds no gallery, so callers check before they use it.
TJovGallery* GalleryOf(QDialog* Dialog) { return Dialog->findChild<TJovGallery*>(); }

// The gallery chart of the given class on the current page.
TGalleryChart* ChartOfClass(TJovGallery* G, const QMetaObject* Class) {
  // Function previews are line charts too. Leaving out series with a FunctionType keeps a search
  // for a line from finding one of them.
  for (TGalleryChart* c : G->ChartGalleryPanel1->Charts())
    if (c->SeriesCount() > 0 && c->Series(0)->metaObject() == Class && !c->Series(0)->FunctionType()) return c;
  return nullptr;
}

TEST_F(GalleryDialogTest, TheStandardPageIsFirstAndTypesWithoutGallerySeriesGetNoPage) {
  Entry(&OtherPage, 1, 0);   // registered before every standard type
  // Also inserted at 0, which moves the entry above to position 1; both still stand before the
  // standard types.
  Entry(&HiddenPage, 0, 0);  // no gallery series
  QStringList tabs, types;
  // The answer is set up before the hook is called, because the hook returns only once the modal
  // dialog is closed.
  ModalAnswer answer([&](QDialog* D) {
    TJovGallery* g = GalleryOf(D);
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < g->TabTypes->count(); ++i) types << g->TabTypes->tabText(i);
    tabs = PageTabs(g);
    CheckFormLayout(D, QStringLiteral("gallery-dialog"));
    ClickOn(g->BCancel);
  });
  TChart chart(nullptr);
  EXPECT_EQ(GalleryCreateSeriesHook(nullptr, &chart, nullptr), nullptr);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(types, (QStringList{MsgSeries, MsgFunctions}));
  ASSERT_FALSE(tabs.isEmpty());
  // The test page was registered earlier, so this shows that the standard page is put first
  // whatever the registration order.
  EXPECT_EQ(tabs.first(), MsgGalleryPageStandard);
  EXPECT_TRUE(tabs.contains(OtherPage));
  EXPECT_FALSE(tabs.contains(HiddenPage));
  EXPECT_EQ(tabs.count(OtherPage), 1);
  EXPECT_EQ(chart.SeriesCount(), 0);  // cancel creates nothing
}

TEST_F(GalleryDialogTest, ADoubleClickedTypeBecomesANewSeriesOfTheChartThroughTheHook) {
  TChart chart(nullptr);
  chart.SetView3D(true);
  ModalAnswer answer([&](QDialog* D) {
    TJovGallery* g = GalleryOf(D);
    TGalleryChart* bar = ChartOfClass(g, &TBarSeries::staticMetaObject);
    ASSERT_NE(bar, nullptr);
    // No click on OK follows: the double click both chooses the type and ends the dialog.
    QTest::mouseDClick(bar->Widget(), Qt::LeftButton, {}, QPoint(20, 20));
  });
  TChartSeries* s = GalleryCreateSeriesHook(nullptr, &chart, nullptr);
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s->metaObject()->className(), "TBarSeries");
  EXPECT_EQ(chart.SeriesCount(), 1);
  EXPECT_EQ(chart.Series(0), s);
}

TEST_F(GalleryDialogTest, ThreeDSwitchedOffInTheDialogGivesATwoDChartOnlyAfterOk) {
  TChart chart(nullptr);
  chart.SetView3D(true);
  ModalAnswer cancel([&](QDialog* D) {
    TJovGallery* g = GalleryOf(D);
    EXPECT_TRUE(g->CB3D->isChecked());
    // The switch reaches the gallery's preview at once, while the chart itself must still be 3D
    // after the cancel.
    ClickOn(g->CB3D);
    EXPECT_FALSE(g->ChartGalleryPanel1->View3D());
    ClickOn(g->BCancel);
  });
  EXPECT_EQ(GalleryCreateSeriesHook(nullptr, &chart, nullptr), nullptr);
  EXPECT_TRUE(chart.View3D());
}

TEST_F(GalleryDialogTest, ChangingATypeOffersNoFunctionsAndReplacesTheSeriesInItsPlace) {
  TChart chart(nullptr);
  // Takes position 0, so the series to be changed is at 1 and a replacement simply put in front
  // would be noticed.
  auto* first = new TLineSeries(&chart);
  first->SetParentChart(&chart);
  auto* line = new TLineSeries(&chart);
  line->SetParentChart(&chart);
  line->SetTitle(QStringLiteral("Sales"));
  line->AddY(3);
  line->AddY(5);
  // Both start as the opposite of what is expected, so the checks fail if the dialog never ran.
  bool check = false, functions = true;
  ModalAnswer answer([&](QDialog* D) {
    TJovGallery* g = GalleryOf(D);
    functions = g->FunctionsAllowed();
    check = g->ChartGalleryPanel1->CheckSeries;
    TGalleryChart* bar = ChartOfClass(g, &TBarSeries::staticMetaObject);
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar->Widget(), Qt::LeftButton, {}, QPoint(20, 20));
    ClickOn(g->BOk);
  });
  // The hook changes this pointer: afterwards s is the new bar series, so the checks below go
  // through s and no longer through line.
  TChartSeries* s = line;
  const QMetaObject* cls = GalleryChangeTypeHook(nullptr, s);
  EXPECT_FALSE(functions);
  EXPECT_TRUE(check);
  ASSERT_EQ(cls, &TBarSeries::staticMetaObject);
  ASSERT_EQ(chart.SeriesCount(), 2);
  EXPECT_EQ(chart.Series(1), s);
  EXPECT_EQ(s->metaObject(), &TBarSeries::staticMetaObject);
  EXPECT_EQ(s->Title(), QStringLiteral("Sales"));
  ASSERT_EQ(s->Count(), 2);
  // The second value added to the line was 5; title, count and values all have to carry over to
  // the new series.
  EXPECT_EQ(s->YValues()->GetValue(1), 5);
}

TEST_F(GalleryDialogTest, TheHooksAreInstalledByTheUnitAndClearedByItsFinalization) {
  EXPECT_EQ(GalleryCreateSeriesHook, &GalleryCreateSeries);
  EXPECT_EQ(GalleryChangeTypeHook, &GalleryChangeSeriesType);
  FinalizeJovGally();
  EXPECT_EQ(GalleryCreateSeriesHook, nullptr);
  EXPECT_EQ(GalleryChangeTypeHook, nullptr);
  // Installs the hooks again, since tests that run later in the same process call them.
  InitializeJovGally();
  TChart chart(nullptr);
  // Called directly and without a chart, it returns null; no answer to a dialog is prepared here.
  EXPECT_EQ(GalleryCreateSeries(nullptr, nullptr, nullptr), nullptr);  // no panel
}

}  // namespace

// ---- The alternate gallery ----

#include <QCheckBox>
#include <QListWidget>

#include "JovGalleryAlternate.h"

namespace {

TEST(GalleryAlternateTest, TheStandardPageListsItsTypesAndTheChosenTypeShowsItsSubStyles) {
  auto* f = CreateForm<TJovGalleryForm>(nullptr);
  TFormFreer freer{f};
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  EXPECT_EQ(f->ComboBox1->currentText(), QStringLiteral("Standard"));
  // The hidden chart holds one series per type of the page, titled by its description.
  TChart* hidden = f->HiddenChart();
  ASSERT_NE(hidden, nullptr);
  // The expected number is counted from the registry, not fixed at nine, because here no other
  // types of the page are set aside.
  int standard = 0;
  TJovSeriesType* first = nullptr;  // the list starts with the page's first registered type
  for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i)
    if (!RegisteredSeriesTypes->Items(i)->FunctionKind && RegisteredSeriesTypes->Items(i)->Page() == "Standard") {
      if (!first) first = RegisteredSeriesTypes->Items(i);
      ++standard;
    }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(hidden->SeriesCount(), standard);
  EXPECT_EQ(f->ChartListBox1->count(), standard);
  EXPECT_EQ(f->ChartListBox1->item(0)->text(), first->Description());
  QStringList firstStyles;
  // Nothing has been clicked yet: the form opens with the first type chosen and its sub-styles
  // shown.
  ListSubGalleryStylesOf(first->SeriesKind, [&](const QString& N) { firstStyles << N; });
  EXPECT_EQ(f->ChartGalleryPanel1->Charts().size(), firstStyles.size());
  // Picking the bar type shows the bar's sub-styles.
  const int bar = [&] {
    // Looks the row up by class, so it does not depend on the list order; -1 stops the test at the
    // check below, before it is used as a row.
    for (int i = 0; i < f->ChartListBox1->count(); ++i)
      if (f->ChartListBox1->SeriesAt(i)->metaObject() == &TBarSeries::staticMetaObject) return i;
    return -1;
  }();
  ASSERT_GE(bar, 0);
  // The click goes to the viewport, since visualItemRect gives viewport coordinates.
  QTest::mouseClick(f->ChartListBox1->viewport(), Qt::LeftButton, {},
                    f->ChartListBox1->visualItemRect(f->ChartListBox1->item(bar)).center());
  QStringList barStyles;
  ListSubGalleryStylesOf(&TBarSeries::staticMetaObject, [&](const QString& N) { barStyles << N; });
  ASSERT_EQ(f->ChartGalleryPanel1->Charts().size(), barStyles.size());
  EXPECT_EQ(f->ChartGalleryPanel1->Charts()[0]->Series(0)->metaObject(), &TBarSeries::staticMetaObject);
  // The box starts ticked, so one click turns the 3D view off.
  ClickOn(f->CheckBox1);
  EXPECT_FALSE(f->ChartGalleryPanel1->View3D());
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  if (!dir.isEmpty()) f->grab().save(QDir(dir).filePath(QStringLiteral("gallery-alternate.png")));
}

}  // namespace
