// The tools gallery and the tools page: the gallery's three tabs, the rows with their
// class bitmaps, adding a tool through the gallery with its owner and name, deleting with
// the selection that follows, switching on and off, moving, and the embedded editor page.
#include "JovEditTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QToolButton>

#include "EditorTest.h"
#include "JovPageNumTool.h"
#include "JovProcs.h"
#include "JovTools.h"
#include "JovToolsGallery.h"

namespace {

// A tool whose editor page nobody registered.
class TToolWithoutPage : public TJovCustomTool {
  Q_OBJECT
 public:
  // Q_INVOKABLE lets the class be created through its meta-object, given an owner; the test below
  // builds it directly with new.
  Q_INVOKABLE explicit TToolWithoutPage(TComponent* AOwner) : TJovCustomTool(AOwner) {}
  // No form has this name, so the tools page finds no editor for the tool and its ToolEditor()
  // stays null.
  QString EditorClassName() const override { return QStringLiteral("TNoSuchToolEditor"); }
};

// Reads the texts from top to bottom, so comparing the result with a list checks the order of the
// rows as well as their content.
QStringList Rows(QListWidget* List) {
  QStringList rows;
  for (int i = 0; i < List->count(); ++i) rows << List->item(i)->text();
  return rows;
}

// The gallery is a child of the dialog that shows it, so it is looked up by type. The result is
// null when the dialog holds no gallery.
TJovToolsGallery* GalleryOf(QDialog* D) { return D->findChild<TJovToolsGallery*>(); }

class ToolsGalleryTest : public ::testing::Test {};

TEST_F(ToolsGalleryTest, ThreeTabsSortTheRegisteredToolsBySeriesAxisAndOther) {
  QStringList series, axis, other, tabs;
  // The answer has to exist before ShowToolsGallery, which returns only after its dialog has
  // closed. The lambda works on the open dialog and copies texts into the outer lists, because
  // they are compared after the dialog is done.
  ModalAnswer answer([&](QDialog* D) {
    TJovToolsGallery* g = GalleryOf(D);
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < g->TabControl1->count(); ++i) tabs << g->TabControl1->tabText(i);
    EXPECT_EQ(g->TabControl1->currentIndex(), 0);
    series = Rows(g->LBTool);
    QTest::mouseClick(g->TabControl1, Qt::LeftButton, {}, g->TabControl1->tabRect(1).center());
    axis = Rows(g->LBTool);
    QTest::mouseClick(g->TabControl1, Qt::LeftButton, {}, g->TabControl1->tabRect(2).center());
    other = Rows(g->LBTool);
    ClickOn(g->BCancel);
  });
  EXPECT_EQ(ShowToolsGallery(nullptr), nullptr);
  // Proves that the lambda really ran; a gallery that never opened would also have answered null.
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(tabs, (QStringList{"Series", "Axis", "Other"}));
  // Rows are in alphabetical order within a tab. Other tests rely on this when they click by
  // number: row 0 of the first tab is Cursor and row 3 of the last is Rotate.
  EXPECT_EQ(axis, (QStringList{"Axis Arrows", "Axis Label", "Color Band", "Color Line", "Grid band tool"}));
  EXPECT_EQ(other, (QStringList{"3D Grid Transpose", "Annotation", "Page Number", "Rotate"}));
  EXPECT_EQ(series, (QStringList{"Cursor", "Drag Marks", "Drag Point", "Draw Line", "Extra Legend", "Gantt Drag",
                                 "Image", "Mark Tips", "Nearest Point", "Pie Slices", "Series Animation"}));
}

TEST_F(ToolsGalleryTest, ADoubleClickedRowOrAddAnswersItsClassAndNothingSelectedAnswersNone) {
  ModalAnswer dbl([&](QDialog* D) {
    TJovToolsGallery* g = GalleryOf(D);
    // indexOf gives -1 for a missing text, and item(-1) would be null, so the row is checked
    // before it is used.
    const int row = int(Rows(g->LBTool).indexOf("Draw Line"));
    ASSERT_GE(row, 0);
    const QRect r = g->LBTool->visualItemRect(g->LBTool->item(row));
    QTest::mouseClick(g->LBTool->viewport(), Qt::LeftButton, {}, r.center());
    // No button is clicked here: the double click itself has to end the dialog with the class of
    // the row.
    QTest::mouseDClick(g->LBTool->viewport(), Qt::LeftButton, {}, r.center());
  });
  // The gallery answers a class, not a tool, so the meta-object addresses are compared; creating
  // the tool is left to the caller.
  EXPECT_EQ(ShowToolsGallery(nullptr), &TDrawLineTool::staticMetaObject);
  ModalAnswer add([&](QDialog* D) {
    TJovToolsGallery* g = GalleryOf(D);
    QTest::mouseClick(g->TabControl1, Qt::LeftButton, {}, g->TabControl1->tabRect(2).center());
    const QRect r = g->LBTool->visualItemRect(g->LBTool->item(3));  // Rotate
    QTest::mouseClick(g->LBTool->viewport(), Qt::LeftButton, {}, r.center());
    ClickOn(g->BAdd);
  });
  EXPECT_EQ(ShowToolsGallery(nullptr), &TRotateTool::staticMetaObject);
  // The gallery opens with no row selected, so Add without a click on a row has no class to
  // answer.
  ModalAnswer none([&](QDialog* D) { ClickOn(GalleryOf(D)->BAdd); });
  EXPECT_EQ(ShowToolsGallery(nullptr), nullptr);
}

TEST_F(ToolsGalleryTest, ToolsGalleryLayout) {
  ModalAnswer answer([&](QDialog* D) {
    TJovToolsGallery* g = GalleryOf(D);
    // The layout is checked with a row selected, the state in which Add has a class to answer.
    QTest::mouseClick(g->LBTool->viewport(), Qt::LeftButton, {}, g->LBTool->visualItemRect(g->LBTool->item(2)).center());
    CheckFormLayout(D, QStringLiteral("tools-gallery"));
    EXPECT_GE(g->LBTool->viewport()->height(), 8 * 18);
    ClickOn(g->BCancel);
  });
  ShowToolsGallery(nullptr);
}

// The pixels of a row's bitmap, drawn at (2, 1) in the row.
QImage RowIcon(QListWidget* List, int Row) {
  // A row scrolled out of view would not be in the grabbed picture. Scrolling comes first, and the
  // events are processed before the row's rectangle is read, since that rectangle is relative to
  // the viewport and moves with the scrolling.
  List->scrollToItem(List->item(Row));
  QCoreApplication::processEvents();
  const QRect r = List->visualItemRect(List->item(Row));
  // Both this picture and the expected one are turned into RGB32, so that pixels compare as plain
  // colours without alpha.
  const QImage all = List->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  return all.copy(r.left() + 2, r.top() + 1, 16, 16);
}

TEST_F(ToolsGalleryTest, EveryRowShowsTheBitmapOfItsClassOrOfItsParentClass) {
  ModalAnswer answer([&](QDialog* D) {
    TJovToolsGallery* g = GalleryOf(D);
    for (int tab = 0; tab < 3; ++tab) {
      QTest::mouseClick(g->TabControl1, Qt::LeftButton, {}, g->TabControl1->tabRect(tab).center());
      for (int i = 0; i < g->LBTool->count(); ++i) {
        // The class comes from the row itself and not from its text, so the expected bitmap is
        // looked up for exactly the class the row would answer.
        const QMetaObject* cls = ToolClassOfRow(g->LBTool, i);
        SCOPED_TRACE(cls->className());
        TBitmap icon;
        ASSERT_TRUE(LoadClassBitmap(cls, &icon));
        QImage shown = RowIcon(g->LBTool, i);
        // The corner pixel is the transparent colour; an opaque pixel away from it shows.
        const QImage want = icon.ToImage().convertToFormat(QImage::Format_RGB32);
        // opaque counts the bitmap's pixels that differ from its bottom left corner (0, 15), and
        // same counts those that the row shows in the same colour. Transparent pixels are skipped,
        // as there the row's background shows through.
        int same = 0, opaque = 0;
        for (int y = 0; y < 16; ++y)
          for (int x = 0; x < 16; ++x)
            if (want.pixel(x, y) != want.pixel(0, 15)) {
              ++opaque;
              same += shown.pixel(x, y) == want.pixel(x, y);
            }
        // Without this a bitmap of one single colour would pass, with 0 matching pixels out of 0.
        EXPECT_GT(opaque, 10);
        EXPECT_EQ(same, opaque);
      }
    }
    ClickOn(g->BCancel);
  });
  ShowToolsGallery(nullptr);
  // The page-number tool has none of its own: it shows the annotation's.
  TBitmap own, parent;
  EXPECT_FALSE(LoadBitmapFromModules(&own, "TPageNumTool", QString()));
  ASSERT_TRUE(LoadClassBitmap(&TPageNumTool::staticMetaObject, &own));
  ASSERT_TRUE(LoadClassBitmap(&TAnnotationTool::staticMetaObject, &parent));
  EXPECT_EQ(own.ToImage(), parent.ToImage());
}

// The form owns the chart and the tools made by AddTool, while the page has no owner and is freed
// on its own. A test first adds its tools, then calls ShowPage, then clicks and compares the page
// with the chart's tool list.
class ToolsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = new TForm(nullptr);
    Chart = new TChart(Form->Self());
    Chart->SetName("Chart1");
  }
  void TearDown() override {
    // The page goes first because it refers to the chart and its tools, which go with the form.
    // Page is still null in a test that never opened it or has freed it already.
    if (Page) Page->Free();
    Form->Free();
  }
  template <class T>
  T* AddTool(const QString& Name) {
    // Owner and parent chart are two separate links: the form owns the tool, and SetParentChart
    // puts it into the chart's tool list, in the order of the calls.
    auto* t = new T(Form->Self());
    t->SetName(Name);
    t->SetParentChart(Chart);
    return t;
  }
  void ShowPage() {
    Page = CreateForm<TFormJovTools>(nullptr);
    // The tag tells the page which chart to edit. It is set before the page is shown, and the list
    // is filled from the tools the chart has then; tools added later appear after
    // RefreshToolsList.
    SetFormTag(Page, Chart);
    Page->resize(560, 320);
    Page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Page));
  }
  void ClickRow(int Row) {
    // The click goes to the viewport, whose coordinates visualItemRect uses, so the selection
    // changes through the same events as for a user.
    const QRect r = Page->LBTools->visualItemRect(Page->LBTools->item(Row));
    QTest::mouseClick(Page->LBTools->viewport(), Qt::LeftButton, {}, r.center());
  }
  // A copy of the chart's list at the time of the call. It has to be fetched again after a change,
  // and it compares both the tools and their order.
  QList<TJovCustomTool*> Tools() const {
    QList<TJovCustomTool*> l;
    for (int i = 0; i < Chart->Tools()->Count(); ++i) l << Chart->Tools()->Items(i);
    return l;
  }
  TForm* Form = nullptr;
  TChart* Chart = nullptr;
  TFormJovTools* Page = nullptr;
};

TEST_F(ToolsPageTest, AChartWithoutToolsShowsAnEmptyListAndOnlyAdd) {
  ShowPage();
  EXPECT_EQ(Page->LBTools->count(), 0);
  EXPECT_TRUE(Page->BAdd->isEnabled());
  EXPECT_FALSE(Page->BDelete->isEnabled());
  EXPECT_FALSE(Page->CBActive->isEnabled());
  EXPECT_FALSE(Page->BMoveUp->isEnabled());
  EXPECT_FALSE(Page->BMoveDown->isEnabled());
  EXPECT_FALSE(Page->PBottom->isVisible());
  EXPECT_EQ(Page->ToolEditor(), nullptr);
}

TEST_F(ToolsPageTest, TheListShowsTheToolsInOrderWithTheFirstOneSelectedAndItsPageEmbedded) {
  AddTool<TCursorTool>("Cursor1");
  // Line1 is off and Cursor1 is on, so the Active box must change when the selection moves from
  // one to the other.
  AddTool<TColorLineTool>("Line1")->SetActive(false);
  ShowPage();
  EXPECT_EQ(Rows(Page->LBTools), (QStringList{"Cursor", "Color Line"}));
  EXPECT_EQ(Page->LBTools->currentRow(), 0);
  EXPECT_TRUE(Page->CBActive->isChecked());
  EXPECT_FALSE(Page->BMoveUp->isEnabled());
  EXPECT_TRUE(Page->BMoveDown->isEnabled());
  ASSERT_NE(Page->ToolEditor(), nullptr);
  EXPECT_STREQ(Page->ToolEditor()->metaObject()->className(), "TCursorToolEditor");
  // The embedded page gets its tool through its tag, as the tools page gets its chart.
  EXPECT_EQ(FormTag(Page->ToolEditor()), Tools()[0]);
  EXPECT_EQ(Page->ToolEditor()->parentWidget(), Page->Panel1);
  EXPECT_TRUE(Page->ToolEditor()->isVisible());
  ClickRow(1);
  EXPECT_FALSE(Page->CBActive->isChecked());
  EXPECT_TRUE(Page->BMoveUp->isEnabled());
  EXPECT_FALSE(Page->BMoveDown->isEnabled());
  ASSERT_NE(Page->ToolEditor(), nullptr);
  EXPECT_STREQ(Page->ToolEditor()->metaObject()->className(), "TColorLineToolEditor");
  // One page at a time: the first one is gone.
  EXPECT_EQ(Page->Panel1->findChildren<TForm*>(Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(ToolsPageTest, ActiveSwitchesTheSelectedToolOnAndOff) {
  // This test needs a chart that reports repaints, so it uses its own instead of the fixture's and
  // opens the page by hand, because ShowPage would take the fixture's chart.
  PaintedChart painted;
  auto* t = new TCursorTool(nullptr);
  t->SetParentChart(painted.Chart);
  Page = CreateForm<TFormJovTools>(nullptr);
  SetFormTag(Page, painted.Chart);
  Page->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Page));
  // Painting here settles what opening the page asked for, so the repaint found below comes from
  // the click.
  painted.Paint();
  ClickOn(Page->CBActive);
  EXPECT_FALSE(t->Active());
  EXPECT_TRUE(painted.Repaints());
  ClickOn(Page->CBActive);
  EXPECT_TRUE(t->Active());
  // The local chart is destroyed at the end of this body, before TearDown runs, so the page on it
  // must go now. Page is set to null so that TearDown doesn't free it a second time. The tool was
  // made without an owner and is deleted here too.
  Page->Free();
  Page = nullptr;
  delete t;
}

TEST_F(ToolsPageTest, AddingOnAFormNamesTheToolChartTool1OwnedByTheFormAndSelectsIt) {
  ShowPage();
  ModalAnswer answer([&](QDialog* D) {
    TJovToolsGallery* g = GalleryOf(D);
    // Tab 1 is Axis, which lists Color Line; the gallery opens on Series.
    QTest::mouseClick(g->TabControl1, Qt::LeftButton, {}, g->TabControl1->tabRect(1).center());
    const int row = int(Rows(g->LBTool).indexOf("Color Line"));
    QTest::mouseClick(g->LBTool->viewport(), Qt::LeftButton, {}, g->LBTool->visualItemRect(g->LBTool->item(row)).center());
    ClickOn(g->BAdd);
  });
  ClickOn(Page->BAdd);
  ASSERT_EQ(Tools().size(), 1);
  auto* band = qobject_cast<TColorLineTool*>(Tools()[0]);
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->Name(), "ChartTool1");
  // The chart itself owns no tool here, so the new tool goes to the chart's owner, the form.
  EXPECT_EQ(band->Owner(), Form->Self());
  EXPECT_EQ(Rows(Page->LBTools), QStringList{"Color Line"});
  EXPECT_EQ(Page->LBTools->currentRow(), 0);
  EXPECT_TRUE(Page->BDelete->isEnabled());
  EXPECT_TRUE(Page->CBActive->isChecked());
  ASSERT_NE(Page->ToolEditor(), nullptr);
  EXPECT_EQ(FormTag(Page->ToolEditor()), band);

  // A second one gets the next free name and becomes the selected last entry.
  ModalAnswer second([&](QDialog* D) {
    TJovToolsGallery* g = GalleryOf(D);
    // The gallery starts on the Series tab again, whatever tab was used last time, so row 0 is
    // Cursor.
    QTest::mouseClick(g->LBTool->viewport(), Qt::LeftButton, {}, g->LBTool->visualItemRect(g->LBTool->item(0)).center());
    ClickOn(g->BAdd);
  });
  ClickOn(Page->BAdd);
  ASSERT_EQ(Tools().size(), 2);
  EXPECT_EQ(Tools()[1]->Name(), "ChartTool2");
  EXPECT_EQ(Tools()[1]->metaObject(), &TCursorTool::staticMetaObject);
  EXPECT_EQ(Page->LBTools->currentRow(), 1);

  // Cancel adds nothing.
  ModalAnswer cancel([&](QDialog* D) { ClickOn(GalleryOf(D)->BCancel); });
  ClickOn(Page->BAdd);
  EXPECT_EQ(Tools().size(), 2);
}

TEST_F(ToolsPageTest, AToolIsOwnedByTheChartWhenTheChartOwnsAToolAlready) {
  // This tool belongs to the chart and not to the form, which is what makes the page choose the
  // chart as owner for the next one. It has no name, so ChartTool1 is still free.
  auto* own = new TCursorTool(Chart);
  own->SetParentChart(Chart);
  ShowPage();
  ModalAnswer answer([&](QDialog* D) {
    TJovToolsGallery* g = GalleryOf(D);
    QTest::mouseClick(g->LBTool->viewport(), Qt::LeftButton, {}, g->LBTool->visualItemRect(g->LBTool->item(0)).center());
    ClickOn(g->BAdd);
  });
  ClickOn(Page->BAdd);
  ASSERT_EQ(Tools().size(), 2);
  EXPECT_EQ(Tools()[1]->Owner(), Chart);
  EXPECT_EQ(Tools()[1]->Name(), "ChartTool1");
}

TEST_F(ToolsPageTest, DeletingAsksAndSelectsTheEntryBeforeTheDeletedOne) {
  QList<TJovCustomTool*> made;
  // All five are cursor tools and show the same text in the list, so the checks below tell them
  // apart by name.
  for (int i = 1; i <= 5; ++i) made << AddTool<TCursorTool>(QStringLiteral("Tool%1").arg(i));
  ShowPage();
  ClickRow(1);
  {
    // The block ends this answer before the ones for Yes are made. After No, the tool must still
    // be in the chart.
    MessageAnswer no(mrNo);
    ClickOn(Page->BDelete);
    ASSERT_EQ(no.Texts.size(), 1);
    EXPECT_EQ(no.Texts[0], "Delete Cursor ?");
    EXPECT_EQ(Tools().size(), 5);
  }
  struct Case {
    int Row;
    QString Selected;  // the tool then selected
  };
  // The second of five selects the first; the fourth of the four left selects the third;
  // the first selects the new first.
  for (const Case& c : {Case{1, "Tool1"}, Case{3, "Tool4"}, Case{0, "Tool3"}}) {
    SCOPED_TRACE(c.Row);
    ClickRow(c.Row);
    // After the deletion this pointer is only compared with the list, never followed.
    TJovCustomTool* gone = Page->SelectedTool();
    MessageAnswer yes(mrYes);
    ClickOn(Page->BDelete);
    EXPECT_EQ(yes.Texts.size(), 1);
    EXPECT_FALSE(Tools().contains(gone));
    ASSERT_NE(Page->SelectedTool(), nullptr);
    EXPECT_EQ(Page->SelectedTool()->Name(), c.Selected);
    EXPECT_EQ(Page->LBTools->count(), Tools().size());
    ASSERT_NE(Page->ToolEditor(), nullptr);
    EXPECT_EQ(FormTag(Page->ToolEditor()), Page->SelectedTool());
  }
  EXPECT_EQ(Tools().size(), 2);
  MessageAnswer yes(mrYes);
  // Tool3 and Tool4 are left. The second click needs no new row click, because deleting the first
  // of them selects the other.
  ClickOn(Page->BDelete);
  ClickOn(Page->BDelete);
  EXPECT_TRUE(Tools().isEmpty());
  EXPECT_FALSE(Page->BDelete->isEnabled());
  EXPECT_FALSE(Page->CBActive->isEnabled());
  EXPECT_EQ(Page->ToolEditor(), nullptr);
}

TEST_F(ToolsPageTest, MovingExchangesTheToolsInTheChartAndInTheirOwner) {
  TJovCustomTool* a = AddTool<TCursorTool>("A");
  TJovCustomTool* b = AddTool<TColorLineTool>("B");
  TJovCustomTool* c = AddTool<TRotateTool>("C");
  ShowPage();
  ClickRow(2);
  // These are positions in the form's component list, which also holds the chart, so they need not
  // equal the rows. Moving C above B must exchange exactly these two values, keeping the owner's
  // order in step with the chart's.
  const int ib = b->ComponentIndex(), ic = c->ComponentIndex();
  QTest::mouseClick(Page->BMoveUp, Qt::LeftButton);
  EXPECT_EQ(Tools(), (QList<TJovCustomTool*>{a, c, b}));
  EXPECT_EQ(Rows(Page->LBTools), (QStringList{"Cursor", "Rotate", "Color Line"}));
  EXPECT_EQ(Page->LBTools->currentRow(), 1);
  EXPECT_EQ(c->ComponentIndex(), ib);
  EXPECT_EQ(b->ComponentIndex(), ic);
  EXPECT_TRUE(Page->BMoveUp->isEnabled());
  EXPECT_TRUE(Page->BMoveDown->isEnabled());
  QTest::mouseClick(Page->BMoveUp, Qt::LeftButton);
  EXPECT_EQ(Tools(), (QList<TJovCustomTool*>{c, a, b}));
  EXPECT_FALSE(Page->BMoveUp->isEnabled());
  // The selection travels with the moved tool, so two clicks in a row both move C: from C, A, B to
  // A, C, B and then to A, B, C.
  QTest::mouseClick(Page->BMoveDown, Qt::LeftButton);
  QTest::mouseClick(Page->BMoveDown, Qt::LeftButton);
  EXPECT_EQ(Tools(), (QList<TJovCustomTool*>{a, b, c}));
  EXPECT_FALSE(Page->BMoveDown->isEnabled());
  EXPECT_EQ(Page->SelectedTool(), c);
}

TEST_F(ToolsPageTest, AToolWithoutARegisteredPageCanStillBeSwitchedMovedAndDeleted) {
  AddTool<TCursorTool>("First");
  TJovCustomTool* odd = AddTool<TToolWithoutPage>("Odd");
  ShowPage();
  ClickRow(1);
  EXPECT_EQ(Page->ToolEditor(), nullptr);
  ClickOn(Page->CBActive);
  EXPECT_FALSE(odd->Active());
  // The tool without a page stays selected after moving to the top, so the Delete below removes it
  // and leaves First.
  QTest::mouseClick(Page->BMoveUp, Qt::LeftButton);
  EXPECT_EQ(Tools()[0], odd);
  MessageAnswer yes(mrYes);
  ClickOn(Page->BDelete);
  EXPECT_EQ(Tools().size(), 1);
}

TEST_F(ToolsPageTest, RefreshFollowsToolsAddedMeanwhileAndTheDesignedChartShowsTheName) {
  // The name line at the bottom is shown for a chart in design mode; the empty chart in the first
  // test of this page is not, and the line is hidden there.
  Chart->SetDesigning(true, false);
  AddTool<TCursorTool>("Cursor1");
  ShowPage();
  EXPECT_TRUE(Page->PBottom->isVisible());
  EXPECT_EQ(Page->PBottom->text(), "Cursor1");
  AddTool<TRotateTool>("Rotate1");
  Page->RefreshToolsList();
  EXPECT_EQ(Rows(Page->LBTools), (QStringList{"Cursor", "Rotate"}));
  // Deleting a tool directly takes it out of the chart's list, but the page learns of it only
  // through the refresh. Cursor1 is left and must have its editor page.
  delete Tools()[1];
  Page->RefreshToolsList();
  EXPECT_EQ(Page->LBTools->count(), 1);
  ASSERT_NE(Page->ToolEditor(), nullptr);
}

TEST_F(ToolsPageTest, TheEmbeddedPageEditsTheSelectedTool) {
  AddTool<TCursorTool>("Cursor1");
  auto* line = AddTool<TColorLineTool>("Line1");
  line->SetAxis(Chart->LeftAxis());
  ShowPage();
  ClickRow(1);
  // ToolEditor() gives the page as a general form, so its controls are found by object name, and a
  // missing one fails the test before it is used.
  auto* combo = Page->ToolEditor()->findChild<QComboBox*>("CBStyle");
  ASSERT_NE(combo, nullptr);
  ChooseItem(combo, 3);
  EXPECT_EQ(line->Style(), clMinimum);
  auto* axis = Page->ToolEditor()->findChild<QComboBox*>("CBAxis");
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->currentIndex(), 0);
  ChooseItem(axis, 1);
  EXPECT_EQ(line->Axis(), Chart->RightAxis());
}

TEST_F(ToolsPageTest, AnEntryWhoseToolWasFreedElsewhereStandsForNothing) {
  AddTool<TCursorTool>("Cursor1");
  TJovCustomTool* gone = AddTool<TRotateTool>("Rotate1");
  ShowPage();
  // The page isn't told, so the row remains. Clicking it must give null for the tool, not a
  // pointer to freed memory.
  delete gone;
  ClickRow(1);
  EXPECT_EQ(Page->SelectedTool(), nullptr);
  EXPECT_EQ(Page->ToolEditor(), nullptr);
  MessageAnswer yes(mrYes);
  ClickOn(Page->BDelete);
  // With no tool behind the row, Delete doesn't even ask, although an answer is ready; the row
  // goes away with the refresh below.
  EXPECT_TRUE(yes.Texts.isEmpty());
  ClickOn(Page->CBActive);
  EXPECT_EQ(Tools().size(), 1);
  Page->RefreshToolsList();
  EXPECT_EQ(Rows(Page->LBTools), QStringList{"Cursor"});
}

TEST_F(ToolsPageTest, ToolsPageLayout) {
  AddTool<TCursorTool>("Cursor1");
  AddTool<TColorLineTool>("Line1");
  ShowPage();
  ClickRow(0);
  CheckFormLayout(Page, QStringLiteral("tools-page"));
}

}  // namespace

#include "JovEditTools_test.moc"
