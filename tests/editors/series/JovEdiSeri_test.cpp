// The series page: the series combo with icon, class and title; the series' own editor
// embedded by class name (and none, without error, for a class not registered); tabs
// added by editors, any number of them, freed with the series; the General, Marks and
// Data Source tabs loaded from the series and writing it through real events; refused
// values; registered data sources with their editor page and its close question; the
// removal of the edited series; and the look of the page.
#include "JovEdiSeri.h"

#include <QColorDialog>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include "EditorTest.h"
#include "ExtCtrls.h"
#include "JovCandle.h"
#include "JovChartGrid.h"
#include "JovConst.h"
#include "JovCustomShapeEditor.h"
#include "JovEdiPoin.h"
#include "JovFunci.h"
#include "JovSourceEdit.h"
#include "JovStdSeriesEdit.h"
#include "Series.h"

// An editor of a series class that adds Extra tabs to the page when shown.
class TPageTestEditor : public TForm {
  Q_OBJECT
 public:
  // Q_INVOKABLE lets the page create the editor from the registered class, through its
  // meta-object.
  Q_INVOKABLE explicit TPageTestEditor(TComponent* AOwner) : TForm(AOwner) {
    setObjectName(QStringLiteral("PageTestEditor"));
    // The tabs are added on the first show because the owner page and the tag are in place by
    // then. Added stops a second show from adding them twice, and an editor without a page around
    // it adds none.
    OnShow = [this](TObject*) {
      ++Shows;
      auto* page = qobject_cast<TFormJovSeries*>(OwnerForm());
      if (!page || Added) return;
      Added = true;
      // Each tab is inserted at index 1 and pushes the earlier ones to the right, so the loop
      // counts down. With Extra = 3 it inserts Extra2, Extra1 and Extra0, which then read 0, 1, 2
      // from the left.
      for (int i = Extra - 1; i >= 0; --i)
        page->InsertSeriesEditorTab(this, &TForm::staticMetaObject, 1, QStringLiteral("Extra%1").arg(i),
                                    FormTag(this));
    };
  }
  // The page creates the editor itself, so a test has no object to configure beforehand and sets
  // this shared number instead. SetUp puts it back to 0.
  static inline int Extra = 0;
  int Shows = 0;
  bool Added = false;
};

// A line series that names its editor through a field, so a test can switch to an unregistered
// class name while the page is open.
class TPageTestSeries : public TLineSeries {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPageTestSeries(TComponent* AOwner) : TLineSeries(AOwner) {}
  QString EditorClassName() const override { return EditorName; }
  QString EditorName = QStringLiteral("TPageTestEditor");
};

// A data source kind with an editor page that a test can make refuse to be left.
class TPageTestSource : public TJovSeriesSource {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPageTestSource(TComponent* AOwner) : TJovSeriesSource(AOwner) {}
  // The empty fill leaves the points alone, so what the tests see comes from the page and not from
  // the source.
  void FillSeriesFromSource() override {}
  // This text is the entry the page lists in the data source combo.
  QString SourceDescription() const override { return QStringLiteral("Test Source"); }
  QString EditorClass() const override { return QStringLiteral("TPageTestSourceEditor"); }
  bool CanCreateNew() const override { return true; }
};

// An enabled BApply stands for changes not yet applied. A click disables it just while
// ApplySucceeds is true, so a test can play an apply that fails by leaving the button enabled.
class TPageTestSourceEditor : public TBaseSourceEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPageTestSourceEditor(TComponent* AOwner) : TBaseSourceEditor(AOwner) {
    connect(BApply, &QPushButton::clicked, this, [this] {
      if (ApplySucceeds) BApply->setEnabled(false);
    });
  }
  bool ApplySucceeds = true;
};

// Stands for the function page where none is registered yet.
class TPageTestFunctionEditor : public TBaseSourceEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPageTestFunctionEditor(TComponent* AOwner) : TBaseSourceEditor(AOwner) {}
};

namespace {

// Each test starts with a page open on Line, with Candle as the second series of the same chart.
// The helpers click tabs and combo entries as a user would, so the page's own handlers run.
class SeriesPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The page looks editors up by class name in a global registry, so what is registered here has
    // to be taken out again in TearDown.
    RegisterClasses({&TPageTestEditor::staticMetaObject, &TPageTestSourceEditor::staticMetaObject});
    // The line's own page stays out: these tests show a class without one.
    UnRegisterClass(&TCustomSeriesEditor::staticMetaObject);
    TPageTestEditor::Extra = 0;
    Chart = Painted.Chart;
    // Line is added first and has a title while Candle has just a name. The tests rely on this
    // order in the combo and on both kinds of caption.
    Line = new TLineSeries(nullptr);
    Line->SetName(QStringLiteral("Series1"));
    Line->SetTitle(QStringLiteral("Prices"));
    Line->SetParentChart(Chart);
    Line->FillSampleValues(6);
    Candle = new TCandleSeries(nullptr);
    Candle->SetName(QStringLiteral("Series2"));
    Candle->SetParentChart(Chart);
    Candle->FillSampleValues(8);
    Page = CreateForm<TFormJovSeries>(nullptr);
    Page->resize(Page->minimumSizeHint().expandedTo(QSize(560, 380)));
    Page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Page));
    // The series is given to a page that is already on screen, so its tabs are filled at once.
    Page->SetTheSeries(Line);
  }
  void TearDown() override {
    // The page goes first, while the series it shows still exist. Tests that free the page
    // themselves set the member to null or create a new page.
    if (Page) Page->Free();
    delete Line;
    delete Candle;
    // Other is null unless AddTestSeries ran, and deleting null does nothing.
    delete Other;
    // The list of source classes is global, so an entry left behind would show up in the combo of
    // later tests.
    SeriesSourceClasses()->removeAll(&TPageTestSource::staticMetaObject);
    UnRegisterClasses({&TPageTestEditor::staticMetaObject, &TPageTestSourceEditor::staticMetaObject});
    // SetUp took this class out of the registry, and tests in the same program may need it again.
    RegisterClass(&TCustomSeriesEditor::staticMetaObject);
  }
  // Hidden tabs are skipped, so this can be shorter than PageSeries->count(), which still counts a
  // hidden Format tab.
  QStringList TabCaptions() const {
    QStringList captions;
    for (int i = 0; i < Page->PageSeries->count(); ++i)
      if (Page->PageSeries->isTabVisible(i)) captions << Page->PageSeries->tabText(i);
    return captions;
  }
  // Clicks the middle of the sheet's tab. A real click can be refused by the page, which the test
  // of the unapplied source depends on.
  void Tab(QWidget* Sheet) {
    QTabWidget* t = Page->PageSeries;
    QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(t->indexOf(Sheet)).center());
  }
  // Finds the entry by the series stored with it and not by its text, and gives -1 for a series
  // that is not listed.
  int ComboIndexOf(TChartSeries* S) const {
    for (int i = 0; i < Page->CBSeries->count(); ++i)
      if (Page->SeriesItems()->Objects(i) == S) return i;
    return -1;
  }
  void Choose(TChartSeries* S) {
    ChooseItem(Page->CBSeries, ComboIndexOf(S));
    QTest::keyClick(Page->CBSeries, Qt::Key_Tab);  // activated fires on the key change already
  }
  // TearDown deletes just the series held in Other, so this is meant for one call in a test.
  TPageTestSeries* AddTestSeries() {
    Other = new TPageTestSeries(nullptr);
    Other->SetName(QStringLiteral("Series3"));
    Other->SetParentChart(Chart);
    Other->FillSampleValues(5);
    return Other;
  }
  PaintedChart Painted;
  TChart* Chart = nullptr;
  TLineSeries* Line = nullptr;
  TCandleSeries* Candle = nullptr;
  TPageTestSeries* Other = nullptr;
  TFormJovSeries* Page = nullptr;
};

TEST_F(SeriesPageTest, ShowsTheSeriesClassTitleAndItsTabs) {
  // The label joins the class's description and the title as "Line: Prices".
  EXPECT_EQ(Page->LabelSeriesClass->text(), "Line: Prices");
  EXPECT_TRUE(Page->ImageSeries->isVisible());
  EXPECT_TRUE(Page->PaintBox1->isVisible());
  ASSERT_EQ(Page->CBSeries->count(), 2);
  EXPECT_EQ(Page->CBSeries->itemText(0), "Prices");
  // A series without a title is listed by its name.
  EXPECT_EQ(Page->CBSeries->itemText(1), "Series2");
  EXPECT_EQ(Page->CBSeries->currentIndex(), 0);
  // The line series' own editor is not registered here: no Format tab and no error.
  ASSERT_EQ(GetClass(Line->EditorClassName()), nullptr);
  EXPECT_EQ(TabCaptions(), (QStringList{"General", "Marks", "Data Source"}));
  EXPECT_EQ(Page->PageSeries->currentWidget(), Page->TabGeneral);
  EXPECT_TRUE(Page->EmbeddedEditors().isEmpty());
}

TEST_F(SeriesPageTest, APieHasNoColourBox) {
  auto* pie = new TPieSeries(nullptr);
  pie->SetParentChart(Chart);
  pie->FillSampleValues(3);
  Page->SetTheSeries(pie);
  EXPECT_FALSE(Page->PaintBox1->isVisible());
  Page->SetTheSeries(Line);
  EXPECT_TRUE(Page->PaintBox1->isVisible());
  // The pie is deleted after the page has gone back to Line, so the page is not showing it at that
  // moment.
  delete pie;
}

TEST_F(SeriesPageTest, TheOwnEditorIsEmbeddedByNameAndAnyNumberOfAddedTabsGoWithTheSeries) {
  // The number is set before the editor is first shown, since its OnShow reads it then.
  TPageTestEditor::Extra = 6;
  AddTestSeries();
  Choose(Other);
  EXPECT_EQ(Page->TheSeries(), Other);
  // The tab shown before (General) stays; the own editor adds its tabs once it shows.
  EXPECT_EQ(Page->PageSeries->currentWidget(), Page->TabGeneral);
  // The own editor exists already but has not been shown, so none of the six extra tabs is there
  // yet.
  EXPECT_EQ(Page->EmbeddedEditors().size(), 1);
  Tab(Page->TheTabSheet);
  const QList<TForm*> forms = Page->EmbeddedEditors();
  // One own editor and six added forms make seven, with the own editor first.
  ASSERT_EQ(forms.size(), 7);
  auto* own = qobject_cast<TPageTestEditor*>(forms[0]);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(FormTag(own), Other);
  EXPECT_EQ(own->parentWidget(), Page->TheTabSheet);
  EXPECT_EQ(TabCaptions(), (QStringList{"Format", "Extra0", "Extra1", "Extra2", "Extra3", "Extra4", "Extra5",
                                        "General", "Marks", "Data Source"}));
  for (int i = 1; i < 7; ++i) EXPECT_EQ(FormTag(forms[i]), Other);
  // QPointers turn null when their form is destroyed, so they can be read after the switch, when
  // the plain pointers in forms are dangling.
  QList<QPointer<TForm>> alive;
  for (TForm* f : forms) alive << f;
  // Choosing the same series again refills nothing.
  Choose(Other);
  EXPECT_EQ(Page->EmbeddedEditors(), forms);
  // A second show would count 2 here, which would mean the page had filled itself again.
  EXPECT_EQ(own->Shows, 1);
  // Another series frees every embedded editor and its tab; Format stays, hidden.
  Choose(Line);
  for (const QPointer<TForm>& f : alive) EXPECT_TRUE(f.isNull());
  // Four sheets remain in the tab widget, but one of them is the hidden Format, so three captions
  // are listed.
  EXPECT_EQ(Page->PageSeries->count(), 4);
  EXPECT_EQ(TabCaptions(), (QStringList{"General", "Marks", "Data Source"}));
  // Back again: the Format tab shows the editor.
  TPageTestEditor::Extra = 0;
  Choose(Other);
  EXPECT_EQ(TabCaptions(), (QStringList{"Format", "General", "Marks", "Data Source"}));
  ASSERT_EQ(Page->EmbeddedEditors().size(), 1);
  EXPECT_EQ(Page->PageSeries->currentWidget(), Page->TabGeneral);
}

TEST_F(SeriesPageTest, AnUnregisteredEditorHidesFormatAndTheTabFollowsTheCaption) {
  AddTestSeries();
  Choose(Other);
  Tab(Page->TheTabSheet);
  EXPECT_EQ(Page->PageSeries->currentWidget(), Page->TheTabSheet);
  // A series without Format falls back to General.
  Choose(Line);
  EXPECT_EQ(Page->PageSeries->currentWidget(), Page->TabGeneral);
  Choose(Other);
  Tab(Page->TabMarks);
  EXPECT_EQ(Page->PageSeries->currentWidget(), Page->TabMarks);
  // The name is changed while Line or Other may be shown, so the page has to be led away and back
  // before it looks the editor up again.
  Other->EditorName = QStringLiteral("TNoSuchEditorForm");
  Choose(Line);
  Choose(Other);  // a class not registered: no Format tab, no error, Marks still shown
  EXPECT_EQ(TabCaptions(), (QStringList{"General", "Marks", "Data Source"}));
  EXPECT_EQ(Page->PageSeries->currentWidget(), Page->TabMarks);
}

TEST_F(SeriesPageTest, TheGeneralTabWritesTheSeriesAndRefusesBadValues) {
  Tab(Page->TabGeneral);
  EXPECT_TRUE(Page->CBShowInLegend->isChecked());
  EXPECT_TRUE(Page->CBDepth->isChecked());
  EXPECT_EQ(Page->CBSort->currentText(), "None");  // the main list of a line series is Y
  ClickOn(Page->CBShowInLegend);
  EXPECT_FALSE(Line->ShowInLegend());
  TypeInto(Page->EDepth, QStringLiteral("20"));
  EXPECT_EQ(Line->Depth(), 20);
  // Typing a depth clears the default box, and checking that box stores -1, the value for the
  // automatic depth.
  EXPECT_FALSE(Page->CBDepth->isChecked());
  ClickOn(Page->CBDepth);
  EXPECT_EQ(Line->Depth(), -1);
  {
    MessageAnswer messages;
    // The three inputs are no number, one above the upper limit and a negative number. The depth
    // stays at -1 from the click before, though -1 itself could not be typed.
    for (const char* bad : {"abc", "1201", "-3"}) {
      TypeInto(Page->EDepth, QString::fromLatin1(bad));
      EXPECT_EQ(Line->Depth(), -1) << bad;
    }
    EXPECT_EQ(messages.Texts,
              (QStringList{"'abc' is not a valid integer value.", "Value must be between 0 and 1200.",
                           "Value must be between 0 and 1200."}));
  }
  ClickOn(Page->CBXDateTime);
  EXPECT_TRUE(Line->XValues()->DateTime());
  ChooseItem(Page->CBVertAxis, 1);
  EXPECT_EQ(Line->VertAxis(), aRightAxis);
  ChooseItem(Page->CBHorizAxis, 2);
  EXPECT_EQ(Line->HorizAxis(), aBothHorizAxis);
  Page->CBFormat->setFocus();
  Page->CBFormat->lineEdit()->selectAll();
  QTest::keyClicks(Page->CBFormat->lineEdit(), QStringLiteral("0.00"));
  EXPECT_EQ(Line->ValueFormat(), "0.00");
  TypeInto(Page->EPercentFormat, QStringLiteral("0 %"));
  EXPECT_EQ(Line->PercentFormat(), "0 %");
  // The entry is looked up by its text, so the test does not depend on the order of the cursor
  // list.
  ChooseItem(Page->CBCursor, Page->CBCursor->findText(QStringLiteral("Cross")));
  EXPECT_EQ(Line->Cursor(), int(crCross));
}

TEST_F(SeriesPageTest, SortingReordersThePointsByTheirMainValues) {
  Line->Clear();
  // Both lists are set to no order before the points are added, so 3, 1, 2 stay in that order
  // until the page sorts them.
  Line->XValues()->SetOrder(loNone);
  Line->YValues()->SetOrder(loNone);
  for (double y : {3.0, 1.0, 2.0}) Line->Add(y);
  // Going to another series and back makes the page read the changed order again.
  Page->SetTheSeries(Candle);
  Page->SetTheSeries(Line);
  Tab(Page->TabGeneral);
  EXPECT_EQ(Page->CBSort->currentText(), "None");
  ChooseItem(Page->CBSort, 1);  // Descending
  EXPECT_EQ(Line->YValues()->Order(), loDescending);
  // Sorting works on the main list, here Y. The X list must keep no order, or it would compete
  // with the new arrangement.
  EXPECT_EQ(Line->XValues()->Order(), loNone);
  EXPECT_EQ(Line->YValues()->GetValue(0), 3);
  EXPECT_EQ(Line->YValues()->GetValue(1), 2);
  EXPECT_EQ(Line->YValues()->GetValue(2), 1);
  ChooseItem(Page->CBSort, 2);
  // Choosing None ends the ordering; whether the points move back is not part of this check.
  EXPECT_EQ(Line->YValues()->Order(), loNone);
}

TEST_F(SeriesPageTest, CustomAxesAreListedAfterTheStandardOnes) {
  auto* horiz = new TChartAxis(Chart->CustomAxes());
  horiz->SetHorizontal(true);
  auto* vert = new TChartAxis(Chart->CustomAxes());
  Page->SetTheSeries(Candle);
  Page->SetTheSeries(Line);
  Tab(Page->TabGeneral);
  // Three standard entries and the one custom axis of the matching direction make four.
  ASSERT_EQ(Page->CBHorizAxis->count(), 4);
  ASSERT_EQ(Page->CBVertAxis->count(), 4);
  // "Custom " ends in a blank and one more follows it.
  EXPECT_EQ(Page->CBHorizAxis->itemText(3), "Custom  0");
  // The number is the axis's place among all custom axes. The vertical axis was added second, so
  // it is number 1 although it is the only custom entry in this combo.
  EXPECT_EQ(Page->CBVertAxis->itemText(3), "Custom  1");
  ChooseItem(Page->CBVertAxis, 3);
  EXPECT_EQ(Line->VertAxis(), aCustomVertAxis);
  // The choice has to store two things: the kind of axis and which custom axis is meant.
  EXPECT_EQ(Line->CustomVertAxis(), vert);
  ChooseItem(Page->CBHorizAxis, 3);
  EXPECT_EQ(Line->HorizAxis(), aCustomHorizAxis);
  EXPECT_EQ(Line->CustomHorizAxis(), horiz);
  // Filled again, the combos stay cut to one entry per custom axis.
  Tab(Page->TabMarks);
  Tab(Page->TabGeneral);
  EXPECT_EQ(Page->CBHorizAxis->count(), 4);
  EXPECT_EQ(Page->CBVertAxis->currentIndex(), 3);
}

TEST_F(SeriesPageTest, SeriesWithThreeValueListsShowNoSortOrDepth) {
  Page->SetTheSeries(Candle);
  // The tab is opened anew after each change of series, because that fills it and decides which
  // controls are shown.
  Tab(Page->TabGeneral);
  EXPECT_FALSE(Page->CBSort->isVisible());
  EXPECT_FALSE(Page->UDDepth->isVisible());
  Page->SetTheSeries(Line);
  Tab(Page->TabGeneral);
  EXPECT_TRUE(Page->CBSort->isVisible());
  EXPECT_TRUE(Page->UDDepth->isVisible());
}

TEST_F(SeriesPageTest, TheMarksTabWritesTheMarksAndItsCallout) {
  Tab(Page->TabMarks);
  QStringList captions;
  for (int i = 0; i < Page->PageControlMarks->count(); ++i) captions << Page->PageControlMarks->tabText(i);
  EXPECT_EQ(captions, (QStringList{"Style", "Arrows", "Format", "Text", "Gradient", "Shadow"}));
  // The shape editor is embedded in the Marks tab once that tab is opened, and it has to edit the
  // marks of the same series.
  ASSERT_NE(Page->MarksShapeEditor(), nullptr);
  EXPECT_EQ(Page->MarksShapeEditor()->Shape(), Line->Marks());
  TSeriesMarks* M = Line->Marks();
  EXPECT_FALSE(Page->CBMarksVisible->isChecked());
  ClickOn(Page->CBMarksVisible);
  EXPECT_TRUE(M->Visible());
  EXPECT_FALSE(Page->CBAllVisible->isChecked());  // the candle's marks are hidden
  ClickOn(Page->CBAllVisible);
  EXPECT_TRUE(Candle->Marks()->Visible());
  // Several lines need a mark with more than one part, so the box becomes available with the label
  // and value style.
  EXPECT_FALSE(Page->CBMultiLine->isEnabled());
  ChooseItem(Page->RGMarkStyle, int(smsLabelValue));
  EXPECT_EQ(M->Style(), smsLabelValue);
  EXPECT_TRUE(Page->CBMultiLine->isEnabled());
  ClickOn(Page->CBMultiLine);
  EXPECT_TRUE(M->MultiLine());
  TypeInto(Page->SEMarksAngle, QStringLiteral("90"));
  EXPECT_EQ(M->Angle(), 90);
  TypeInto(Page->EMarksEvery, QStringLiteral("3"));
  EXPECT_EQ(M->DrawEvery(), 3);
  ClickOn(Page->CBMarkClip);
  EXPECT_TRUE(M->Clip());
  {
    MessageAnswer messages;
    TypeInto(Page->EMarksEvery, QStringLiteral("0"));
    EXPECT_EQ(M->DrawEvery(), 3);
    EXPECT_EQ(messages.Texts, QStringList{"Value must be between 1 and 5000."});
  }
  Page->PageControlMarks->setCurrentWidget(Page->TabArrows);
  TypeInto(Page->SEArrowLength, QStringLiteral("-12"));
  // The arrow length may be negative, so the sign must pass through the number box unchanged.
  EXPECT_EQ(M->Callout()->Length(), -12);
  TypeInto(Page->EArrowDist, QStringLiteral("5"));
  EXPECT_EQ(M->Callout()->Distance(), 5);
  ChooseItem(Page->CBHead, 2);
  EXPECT_EQ(M->Callout()->ArrowHead(), ahSolid);
  TypeInto(Page->Edit1, QStringLiteral("11"));
  EXPECT_EQ(M->Callout()->ArrowHeadSize(), 11);
  EXPECT_EQ(Page->BMarkLinCol->Pen(), M->Callout()->Arrow());
}

TEST_F(SeriesPageTest, TheCalloutPointerButtonOpensThePointerEditor) {
  Tab(Page->TabMarks);
  Page->PageControlMarks->setCurrentWidget(Page->TabArrows);
  QString caption;
  bool inflateShown = true;
  ModalAnswer answer([&](QDialog* D) {
    caption = D->windowTitle();
    auto* e = D->findChild<TSeriesPointerEditor*>();
    ASSERT_NE(e, nullptr);
    // The button edits the callout of the marks and not the pointer of the line itself.
    EXPECT_EQ(e->EditedPointer(), Line->Marks()->Callout());
    inflateShown = e->CBInflate->isVisible();
    ClickOn(e->BOk);
  });
  ClickOn(Page->BCalloutPointer);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(caption, "Pointer");
  EXPECT_FALSE(inflateShown);
}

TEST_F(SeriesPageTest, TheColourBoxEditsTheSeriesColour) {
  ModalAnswer answer([](QDialog* D) {
    auto* c = qobject_cast<QColorDialog*>(D);
    ASSERT_NE(c, nullptr);
    c->setCurrentColor(QColor(0, 0, 255));
    c->accept();
  });
  QTest::mouseClick(Page->PaintBox1, Qt::LeftButton);
  // The box is a plain painted area, so the colour dialog is opened by a mouse click on it.
  EXPECT_EQ(Line->SeriesColor(), clBlue);
}

TEST_F(SeriesPageTest, RandomAndManualData) {
  Tab(Page->TabDataSource);
  EXPECT_EQ(Page->CBDataSourcestyle->currentText(), "Random");
  EXPECT_TRUE(Page->Panel4->isVisible());
  EXPECT_FALSE(Page->ChartGrid1->isVisible());
  EXPECT_EQ(Page->ESamples->text(), QString::number(Line->DefaultSampleCount()));
  EXPECT_TRUE(Page->CBSamplesDefault->isChecked());
  EXPECT_FALSE(Page->CBSamplesDefault->isEnabled());
  // The box displays the default count while the series still holds 0, meaning that no count was
  // chosen. Loading the page must not turn the displayed number into a stored one.
  EXPECT_EQ(Line->SampleCount(), 0);  // showing the count wrote nothing
  TypeInto(Page->ESamples, QStringLiteral("10"));
  EXPECT_EQ(Line->SampleCount(), 10);
  EXPECT_FALSE(Page->CBSamplesDefault->isChecked());
  // The default box is disabled while it is checked, and a typed count makes it available as the
  // way back.
  EXPECT_TRUE(Page->CBSamplesDefault->isEnabled());
  ClickOn(Page->BApply);
  EXPECT_EQ(Line->Count(), 10);
  {
    MessageAnswer messages;
    TypeInto(Page->ESamples, QStringLiteral("ten"));
    EXPECT_EQ(Line->SampleCount(), 10);
    EXPECT_EQ(Page->ESamples->text(), "10");
    EXPECT_EQ(messages.Texts, QStringList{"'ten' is not a valid integer value."});
  }
  ClickOn(Page->CBSamplesDefault);
  EXPECT_EQ(Page->ESamples->text(), QString::number(Line->DefaultSampleCount()));
  // Unlike the first display, this click is an edit, so the default count is written into the
  // series.
  EXPECT_EQ(Line->SampleCount(), Line->DefaultSampleCount());
  // Manual: the data is kept and marked manual, shown in the grid.
  ChooseItem(Page->CBDataSourcestyle, 0);
  // Manual means that neither a source nor a function is left and the points belong to the user.
  EXPECT_TRUE(Line->ManualData());
  EXPECT_EQ(Line->DataSource(), nullptr);
  EXPECT_EQ(Line->FunctionType(), nullptr);
  EXPECT_TRUE(Page->ChartGrid1->isVisible());
  EXPECT_FALSE(Page->Panel4->isVisible());
  EXPECT_EQ(Page->ChartGrid1->Series(), Line);
  ExpectNothingClippedOrOverlapping(Page);
  // The grid may be at most 40 pixels shorter than the panel, which fails if the hidden Random
  // controls still hold their space.
  EXPECT_GT(Page->ChartGrid1->height(), Page->Panel2->height() - 40);  // the grid takes the room
  // The picture is saved just when the environment variable names a folder; a normal run skips it.
  if (const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR"); !dir.isEmpty())
    Page->grab().save(QDir(dir).filePath(QStringLiteral("SeriesPage-manual.png")));
  // Back to Random: the default count shows again.
  Line->SetSampleCount(0);
  ChooseItem(Page->CBDataSourcestyle, 1);
  EXPECT_TRUE(Page->Panel4->isVisible());
  EXPECT_EQ(Page->ESamples->text(), QString::number(Line->DefaultSampleCount()));
}

// A negative count typed with the keyboard is refused: the stored count stays, the old
// count shows again, and Apply fills that one.
TEST_F(SeriesPageTest, ANegativeSampleCountIsRefused) {
  Tab(Page->TabDataSource);
  TypeInto(Page->ESamples, QStringLiteral("12"));
  ASSERT_EQ(Line->SampleCount(), 12);
  // -2147483648 is the lowest 32-bit integer. It is still a valid number, so it has to be refused
  // by the range and not as bad text.
  for (const QString& typed : {QStringLiteral("-5"), QStringLiteral("-2147483648")}) {
    MessageAnswer messages;
    TypeInto(Page->ESamples, typed);
    EXPECT_EQ(Line->SampleCount(), 12) << typed.toStdString();
    EXPECT_EQ(Page->ESamples->text(), "12") << typed.toStdString();
    EXPECT_EQ(messages.Texts, QStringList{"Value must be between 0 and 2147483647."}) << typed.toStdString();
  }
  ClickOn(Page->BApply);
  EXPECT_EQ(Line->Count(), 12);
}

// Apply shows the hourglass while it fills (and draws), and the clicks that came in
// meanwhile are dropped instead of running afterwards.
TEST_F(SeriesPageTest, ApplyShowsTheHourglassAndDropsClicksMadeMeanwhile) {
  // The button is a child of Page but lives on the stack. It is destroyed at the end of the test,
  // before TearDown frees Page, and so leaves its parent in time.
  QPushButton other(QStringLiteral("Gallery"), Page);
  other.move(Page->width() - other.sizeHint().width(), 0);
  other.show();
  int clicks = 0;
  QObject::connect(&other, &QPushButton::clicked, [&] { ++clicks; });
  // Puts a press and a release into the event queue without delivering them. Qt owns posted events
  // and deletes them, so the new has no matching delete here.
  auto postClick = [&] {
    const QPointF at(other.width() / 2.0, other.height() / 2.0);
    const QPointF global = other.mapToGlobal(at);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
      QCoreApplication::postEvent(&other, new QMouseEvent(t, at, global, Qt::LeftButton,
                                                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                          Qt::NoModifier));
  };
  // A click queued while nothing is busy runs.
  postClick();
  QCoreApplication::processEvents();
  // This first click proves that the posted events do reach the button. Without it, the checks
  // below would also pass if postClick did nothing.
  ASSERT_EQ(clicks, 1);
  Tab(Page->TabDataSource);
  TypeInto(Page->ESamples, QStringLiteral("50000"));
  ASSERT_EQ(Line->SampleCount(), 50000);
  Qt::CursorShape during = Qt::ArrowCursor;
  // The handler runs inside Apply, when the series clears its old values, so it sees the cursor at
  // that moment and queues a click in the middle of the work.
  Line->OnClearValues = [&](TObject*) {
    if (const QCursor* c = QGuiApplication::overrideCursor()) during = c->shape();
    postClick();  // the user clicks while waiting
  };
  ClickOn(Page->BApply);
  // The handler refers to locals of this test, so it is removed before they go out of scope.
  Line->OnClearValues = nullptr;
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Line->Count(), 50000);
  EXPECT_EQ(during, Qt::WaitCursor);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  QCoreApplication::processEvents();
  // The count is read again after the queue has been emptied, which tells a dropped click from one
  // that was just delayed.
  EXPECT_EQ(clicks, 1);
}

// A count whose arrays cannot be had is refused with the system's message; the points
// stay and their count shows again.
TEST_F(SeriesPageTest, ACountWhoseArraysCannotBeHadIsRefused) {
  // The product is about 68.7 billion bytes. It is computed in quint64, since an int would
  // overflow, and a machine with that much memory skips the test because the fill could succeed
  // there.
  if (MemoryAvailable(quint64(2147483647) * 2 * 8 * 2)) GTEST_SKIP() << "this machine could hold the arrays";
  Tab(Page->TabDataSource);
  TypeInto(Page->ESamples, QStringLiteral("2147483647"));
  // The largest int is within the allowed range, so the box accepts it and the failure comes when
  // Apply asks for the memory.
  ASSERT_EQ(Line->SampleCount(), 2147483647);
  MessageAnswer messages;
  ClickOn(Page->BApply);
  EXPECT_EQ(messages.Texts, QStringList{"Out of memory."});
  EXPECT_EQ(Line->Count(), 6);
  // The stored count falls back to the six points of SetUp, so the next Apply does not ask for the
  // impossible amount again.
  EXPECT_EQ(Line->SampleCount(), 6);
  EXPECT_EQ(Page->ESamples->text(), "6");
  // The hourglass has to be taken away on the failing path too, or the program would keep it.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SeriesPageTest, ARegisteredSourceIsListedAndItsEditorAsksBeforeItGoes) {
  SeriesSourceClasses()->append(&TPageTestSource::staticMetaObject);
  // Line owns the source, which is why choosing Manual further down may destroy it.
  auto* source = new TPageTestSource(Line);
  source->SetSeries(Line);
  // The page is led away and back so that it lists the class registered just now.
  Page->SetTheSeries(Candle);
  Page->SetTheSeries(Line);
  // After the three styles and the sources the layers below register.
  const int testSource = Page->CBDataSourcestyle->findText("Test Source");
  ASSERT_EQ(testSource, Page->CBDataSourcestyle->count() - 1);
  ASSERT_GE(testSource, 3);
  // The handler is set before the tab is opened, and the page then offers the New button but not
  // the Edit button.
  Page->OnNewData = [](TObject*) {};
  Tab(Page->TabDataSource);
  EXPECT_EQ(Page->CBDataSourcestyle->currentIndex(), testSource);
  auto* editor = qobject_cast<TPageTestSourceEditor*>(Page->DataSourceEditor());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(FormTag(editor), Line);
  EXPECT_EQ(editor->EditedSeries(), Line);
  EXPECT_TRUE(Page->NewDataButton->isVisible());
  EXPECT_FALSE(Page->EditDataButton->isVisible());
  // Once embedded, a one-shot timer brings the Data Source tab back to the front.
  EXPECT_TRUE(Page->Timer1->Enabled());
  // The tab is changed from code while the timer is still waiting, so the return to Data Source
  // can be seen to come from the timer.
  Page->PageSeries->setCurrentWidget(Page->TabMarks);
  // Waits in steps of 10 ms, at most about a second, so a timer that never fires fails the check
  // and does not hang the test.
  for (int i = 0; i < 100 && Page->Timer1->Enabled(); ++i) QTest::qWait(10);
  EXPECT_FALSE(Page->Timer1->Enabled());
  EXPECT_EQ(Page->PageSeries->currentWidget(), Page->TabDataSource);
  // Unapplied changes: Cancel keeps the page on its tab.
  editor->BApply->setEnabled(true);
  {
    MessageAnswer cancel(mrCancel);
    Tab(Page->TabGeneral);
    EXPECT_EQ(cancel.Texts, QStringList{MsgApplyChanges});
    EXPECT_EQ(Page->PageSeries->currentWidget(), Page->TabDataSource);
  }
  // Yes with an apply that fails keeps it too; one that succeeds lets it go.
  editor->ApplySucceeds = false;
  {
    MessageAnswer yes(mrYes);
    Tab(Page->TabGeneral);
    EXPECT_EQ(Page->PageSeries->currentWidget(), Page->TabDataSource);
    editor->ApplySucceeds = true;
    Tab(Page->TabGeneral);
    EXPECT_EQ(Page->PageSeries->currentWidget(), Page->TabGeneral);
    // Each attempt to leave asks once: the one whose apply failed and the one that succeeded.
    EXPECT_EQ(yes.Texts.size(), 2);
  }
  // Manual frees the source the series owned.
  QPointer<TPageTestSource> alive(source);
  Tab(Page->TabDataSource);
  ChooseItem(Page->CBDataSourcestyle, 0);
  EXPECT_TRUE(alive.isNull());
  EXPECT_EQ(Line->DataSource(), nullptr);
  // The points go with the source, while changing from Random to Manual keeps them.
  EXPECT_EQ(Line->Count(), 0);
  EXPECT_EQ(Page->DataSourceEditor(), nullptr);
}

TEST_F(SeriesPageTest, AFunctionSeriesShowsTheFunctionPageAndManualDropsTheFunction) {
  const bool standIn = !GetClass(QStringLiteral("TJovFuncEditor"));
  // The test page takes the function editor's name just when no class is registered under it. The
  // same flag guards the removal at the end, so a real registration is left alone.
  if (standIn) RegisterClassAlias(&TPageTestFunctionEditor::staticMetaObject, QStringLiteral("TJovFuncEditor"));
  // The page is created again after the registration, so the class is known from its start.
  Page->Free();
  Page = CreateForm<TFormJovSeries>(nullptr);
  Page->resize(560, 380);
  Page->show();
  auto* average = new TLineSeries(nullptr);
  average->SetParentChart(Chart);
  average->SetFunctionType(new TAddJovFunction(nullptr));
  // The function gets its input from Line, so average has both a function and a source. Manual has
  // to clear both, or the values would still be computed.
  average->SetDataSource(Line);
  Page->SetTheSeries(average);
  Tab(Page->TabDataSource);
  EXPECT_EQ(Page->CBDataSourcestyle->currentText(), "Function");
  ASSERT_NE(Page->DataSourceEditor(), nullptr);
  EXPECT_EQ(FormTag(Page->DataSourceEditor()), average);
  EXPECT_FALSE(Page->ChartGrid1->isVisible());
  ChooseItem(Page->CBDataSourcestyle, 0);
  EXPECT_EQ(average->FunctionType(), nullptr);
  EXPECT_EQ(average->DataSource(), nullptr);
  EXPECT_TRUE(average->ManualData());
  EXPECT_EQ(Page->DataSourceEditor(), nullptr);
  EXPECT_TRUE(Page->ChartGrid1->isVisible());
  Page->Free();
  // The page is freed before average is deleted, and the null keeps TearDown from freeing it
  // twice.
  Page = nullptr;
  delete average;
  if (standIn) UnRegisterClass(&TPageTestFunctionEditor::staticMetaObject);
}

TEST_F(SeriesPageTest, RemovingTheEditedSeriesFreesItsEditorsAndChoosesAgain) {
  TPageTestEditor::Extra = 2;
  AddTestSeries();
  Choose(Other);
  Tab(Page->TheTabSheet);
  QList<QPointer<TForm>> alive;
  for (TForm* f : Page->EmbeddedEditors()) alive << f;
  // The own editor and its two extra forms.
  ASSERT_EQ(alive.size(), 3);
  delete Other;
  // The series is gone already, so the null makes the delete in TearDown harmless.
  Other = nullptr;
  for (const QPointer<TForm>& f : alive) EXPECT_TRUE(f.isNull());
  // The page has to choose one of the two remaining series; which one is left open.
  EXPECT_NE(Page->TheSeries(), nullptr);
  EXPECT_EQ(Page->CBSeries->count(), 2);
  EXPECT_EQ(Page->PageSeries->count(), 4);
}

TEST_F(SeriesPageTest, APageThatOutlivesItsChartForgetsIt) {
  TPageTestEditor::Extra = 2;
  auto* chart = new TChart(nullptr);
  // Both series are owned by the chart, so deleting the chart destroys the edited series as well
  // and the page loses both at once.
  auto* a = new TPageTestSeries(chart);
  a->SetParentChart(chart);
  auto* b = new TLineSeries(chart);
  b->SetParentChart(chart);
  Page->SetTheSeries(a);
  Tab(Page->TheTabSheet);
  ASSERT_EQ(Page->EmbeddedEditors().size(), 3);
  delete chart;
  EXPECT_EQ(Page->TheSeries(), nullptr);
  EXPECT_TRUE(Page->EmbeddedEditors().isEmpty());
  // With no series left there is nothing to edit, so the tabs are hidden until another series is
  // set.
  EXPECT_FALSE(Page->PageSeries->isVisible());
  // Showing another chart's series works as before.
  Page->SetTheSeries(Line);
  EXPECT_EQ(Page->TheSeries(), Line);
  EXPECT_EQ(Page->CBSeries->count(), 2);
}

TEST_F(SeriesPageTest, ColourChangesRepaintTheBoxAndTheCreatorsListBoxKeepsTheCombo) {
  TChartListBox list;
  list.SetChart(Chart);
  // From here on the list box and the page's combo follow each other: refilling the list must not
  // double the combo's entries, and a series set on the page becomes the list's current one.
  Page->SetSeriesListBox(&list);
  list.RefillSeries(Line);
  EXPECT_EQ(Page->CBSeries->count(), 2);
  Page->SetTheSeries(Candle);
  EXPECT_EQ(list.CurrentSeries(), Candle);
  Page->SetSeriesListBox(nullptr);
  // OtherItems is the link from the list box to the page's combo items, and detaching has to clear
  // it.
  EXPECT_EQ(list.OtherItems, nullptr);
  // A page that goes first leaves the list box nothing of its own.
  Page->SetSeriesListBox(&list);
  Page->Free();
  Page = nullptr;
  EXPECT_EQ(list.OtherItems, nullptr);
  // Refilling after the page is gone would write to destroyed items if the link had been left in
  // place.
  list.RefillSeries(Line);
}

TEST_F(SeriesPageTest, TheCreatorsSwitchesHideTabsAndShowPersistent) {
  Page->Free();
  Page = CreateForm<TFormJovSeries>(nullptr);
  // The switches are set between creation and the first show, because the page applies them when
  // it is shown and filled.
  Page->ShowTabMarks = false;
  Page->AllowDataSource = false;
  Page->ShowPersistentCheck = true;
  Page->resize(560, 380);
  Page->show();
  Line->SetStyle(tssIsPersistent);
  Page->SetTheSeries(Line);
  EXPECT_EQ(TabCaptions(), QStringList{"General"});
  EXPECT_TRUE(Page->CBPersistent->isVisible());
  EXPECT_TRUE(Page->CBPersistent->isChecked());
  ClickOn(Page->CBPersistent);
  // The style is a set of bits, so just the persistent bit is tested and others may remain.
  EXPECT_EQ(Line->Style() & tssIsPersistent, 0);
  Candle->SetStyle(tssIsTemplate);
  Page->SetTheSeries(Candle);
  // A template series does not offer the persistent box, even though the page was told to show it.
  EXPECT_FALSE(Page->CBPersistent->isVisible());
}

TEST_F(SeriesPageTest, TheShowHooksGetThePageAndTheChart) {
  Page->Free();
  QList<QPair<TFormJovSeries*, TCustomAxisPanel*>> calls;
  // The hook is global and is set before the page exists. It refers to the local list, so it is
  // cleared after the show and cannot run in later tests.
  OnSeriesEditorShow = [&](TFormJovSeries* P, TCustomAxisPanel* C) { calls.append({P, C}); };
  Page = CreateForm<TFormJovSeries>(nullptr);
  Page->SetTheSeries(Line);
  Page->show();
  OnSeriesEditorShow = nullptr;
  // Setting the series and showing the page together must call the hook once and not once for each
  // step.
  ASSERT_EQ(calls.size(), 1);
  EXPECT_EQ(calls[0].first, Page);
  EXPECT_EQ(calls[0].second, Chart);
}

TEST_F(SeriesPageTest, NoSeriesHidesThePages) {
  Page->SetTheSeries(nullptr);
  EXPECT_FALSE(Page->PageSeries->isVisible());
  EXPECT_TRUE(Page->LabelSeriesClass->text().isEmpty());
}

// The inner tabs of the Marks tab, each checked and grabbed while it is on screen.
void CheckMarksTabs(TFormJovSeries* Page, const QString& ShotName) {
  Page->PageSeries->setCurrentWidget(Page->TabMarks);
  for (int i = 0; i < Page->PageControlMarks->count(); ++i) {
    Page->PageControlMarks->setCurrentIndex(i);
    // Pending layout events are handled first, so the checks and the picture see the tab in its
    // final size.
    QCoreApplication::processEvents();
    SCOPED_TRACE(Page->PageControlMarks->tabText(i).toStdString());
    ExpectNothingClippedOrOverlapping(Page);
    const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
    // The tab's index goes into the file name, so the pictures of the inner tabs do not overwrite
    // each other.
    if (!dir.isEmpty()) Page->grab().save(QDir(dir).filePath(QStringLiteral("%1-marks%2.png").arg(ShotName).arg(i)));
  }
}

TEST_F(SeriesPageTest, LooksRightOnALineAndACandleSeries) {
  CheckFormLayout(Page, QStringLiteral("SeriesPage-line"));
  CheckMarksTabs(Page, QStringLiteral("SeriesPage-line"));
  // The candle series has other tabs and controls than the line, so the layout is checked again on
  // the same page after the switch.
  Page->SetTheSeries(Candle);
  CheckFormLayout(Page, QStringLiteral("SeriesPage-candle"));
  CheckMarksTabs(Page, QStringLiteral("SeriesPage-candle"));
}

}  // namespace

#include "JovEdiSeri_test.moc"
