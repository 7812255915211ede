// The gallery panel: one live chart per type of a page in its cell, the focus, the
// keyboard and the mouse, disabled types, the sub-gallery and zero columns.
#include "JovGalleryPanel.h"

#include <QPainter>
#include <QSet>

#include "EditorTest.h"
#include "JovConst.h"
#include "Series.h"
#include "System.h"

// A type that takes no other series' values.
class TRefusingSeries : public TLineSeries {
  Q_OBJECT
 public:
  // Q_INVOKABLE lets Qt's meta-object system call the constructor, so an object can be made from
  // the class's staticMetaObject alone, which is all that a registry entry names.
  Q_INVOKABLE explicit TRefusingSeries(TComponent* AOwner) : TLineSeries(AOwner) {}
  // The argument is ignored: whatever the current series is, the answer is no, which is what makes
  // the panel disable this type when CheckSeries is on.
  bool AcceptsValuesOf(TChartSeries*) const override { return false; }
};

// A function that counts the charts it prepared for the gallery.
class TPreviewFunction : public TJovFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPreviewFunction(TComponent* AOwner) : TJovFunction(AOwner) {}
  // Counts first, then hands over to the base class, so the chart is still prepared as usual and
  // the count adds nothing to what is drawn.
  void InitGalleryPreview(TCustomAxisPanel* Chart) override {
    ++Previews;
    TJovFunction::InitGalleryPreview(Chart);
  }
  // Static because the panel creates the function object itself and the test holds no instance to
  // ask. The count lasts as long as the process, so a test sets it to zero before it builds a
  // page.
  static inline int Previews = 0;
};

namespace {

// Registry entries hold the addresses of these strings, not copies, so the strings have to outlive
// every entry that points to them. That is why they stand at namespace scope and not inside a
// test.
QString PageA = QStringLiteral("Test gallery A");
QString DescriptionA = QStringLiteral("Test type");
QString PageAside = QStringLiteral("Test gallery aside");

// A panel of 480 by 360 pixels in a shown host window, with counters on its three events. The type
// registry is shared by the whole process, so whatever a test adds or moves there is undone in
// TearDown.
class GalleryPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Host.resize(480, 360);
    Panel = new TChartGalleryPanel(nullptr);
    Panel->SetParentWidget(&Host);
    Panel->SetBounds(0, 0, 480, 360);
    Panel->OnChangeChart = [this](TObject*) { ++Changes; };
    Panel->OnSelectedChart = [this](TObject*) { ++Chosen; };
    Panel->OnSubSelected = [this](TObject*) { ++SubChosen; };
    // The standard page as the engine fills it: the series layer's types that share
    // the page wait aside.
    const QList<const QMetaObject*> engine = {
        &TLineSeries::staticMetaObject,     &TBarSeries::staticMetaObject,       &THorizBarSeries::staticMetaObject,
        &TAreaSeries::staticMetaObject,     &TPointSeries::staticMetaObject,     &TPieSeries::staticMetaObject,
        &TFastLineSeries::staticMetaObject, &THorizLineSeries::staticMetaObject, &THorizAreaSeries::staticMetaObject};
    // Entries are moved to another page instead of being taken out of the registry, so the indexes
    // stay valid during the loop and the registration order is untouched.
    for (int i = 0; RegisteredSeriesTypes && i < RegisteredSeriesTypes->Count(); ++i) {
      TJovSeriesType* t = RegisteredSeriesTypes->Items(i);
      if (t->Page() == MsgGalleryPageStandard && !engine.contains(t->SeriesKind)) {
        // The old pointer is saved before the next line overwrites it; TearDown writes it back.
        Aside << qMakePair(t, t->PageText);
        t->PageText = &PageAside;
      }
    }
    Host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
  }
  // The panel goes first, while the registry entries it was filled from still exist, and before
  // Host, a member destroyed only after TearDown.
  void TearDown() override {
    for (const auto& a : Aside) a.first->PageText = a.second;
    delete Panel;
    for (TJovSeriesType* t : Added) {
      // Taken out of the registry before it is deleted, so the registry never holds a pointer to a
      // dead entry.
      RegisteredSeriesTypes->Remove(t);
      delete t;
    }
  }
  // Appends Count entries of the class to the test page.
  void AddEntries(int Count, const QMetaObject* Class = &TLineSeries::staticMetaObject) {
    for (int i = 0; i < Count; ++i) {
      auto* t = new TJovSeriesType;
      t->SeriesKind = Class;
      t->DescriptionText = &DescriptionA;
      t->PageText = &PageA;
      RegisteredSeriesTypes->Add(t);
      // Added is the clean-up list: TearDown deletes all that is in it. A test that deletes
      // entries itself must also clear the list, or they would be deleted twice.
      Added << t;
    }
  }
  QWidget* W(int Index) const { return Panel->Charts()[Index]->Widget(); }
  // The key goes to the widget of the chart at Index, whichever chart is selected. Tests therefore
  // pass the index they expect to be selected at that moment.
  void Key(int Index, Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) { QTest::keyClick(W(Index), K, M); }
  // Gives -1 when the selected chart is not among the panel's charts.
  int Selected() const { return int(Panel->Charts().indexOf(Panel->SelectedChart())); }

  QWidget Host;
  TChartGalleryPanel* Panel = nullptr;
  QList<TJovSeriesType*> Added;
  // Each moved entry with the page text it had before SetUp changed it.
  QList<QPair<TJovSeriesType*, const QString*>> Aside;
  int Changes = 0, Chosen = 0, SubChosen = 0;
};

TEST_F(GalleryPanelTest, TheStandardPageShowsALiveChartOfEveryTypeInItsCell) {
  Panel->CreateGalleryPage(MsgGalleryPageStandard);
  // The order counts: position i in this list is compared with chart i, so it is also the expected
  // registration order of the page.
  const QList<const QMetaObject*> classes = {
      &TLineSeries::staticMetaObject,    &TBarSeries::staticMetaObject,      &THorizBarSeries::staticMetaObject,
      &TAreaSeries::staticMetaObject,    &TPointSeries::staticMetaObject,    &TPieSeries::staticMetaObject,
      &TFastLineSeries::staticMetaObject, &THorizLineSeries::staticMetaObject, &THorizAreaSeries::staticMetaObject};
  ASSERT_EQ(Panel->Charts().size(), classes.size());
  // Nine types in four columns fill two rows and put one chart in a third.
  EXPECT_EQ(Panel->NumRows(), 3);
  // The frame is taken off the size once, then integer division shares out the rest: four columns
  // across, three rows down.
  const int frame = Panel->BevelWidth() + Panel->BorderWidth();
  EXPECT_EQ(Panel->CellWidth(), (480 - frame) / 4);
  EXPECT_EQ(Panel->CellHeight(), (360 - frame) / 3);
  for (int i = 0; i < classes.size(); ++i) {
    SCOPED_TRACE(i);
    TGalleryChart* c = Panel->Charts()[i];
    ASSERT_GE(c->SeriesCount(), 1);
    EXPECT_EQ(c->Series(0)->metaObject(), classes[i]);
    EXPECT_EQ(c->SeriesCount(), FindSeriesType(classes[i])->GallerySeriesCount);
    EXPECT_GT(c->Series(0)->Count(), 0);
    EXPECT_FALSE(c->Legend()->Visible());
    // Column is i % 4 and row is i / 4: chart 5 stands in column 1, row 1, one cell right of and
    // one cell below the frame's corner.
    EXPECT_EQ(c->Left(), frame + (i % 4) * Panel->CellWidth());
    EXPECT_EQ(c->Top(), frame + (i / 4) * Panel->CellHeight());
    // One pixel less than the cell, which keeps a gap between neighbours.
    EXPECT_EQ(c->Width(), Panel->CellWidth() - 1);
    EXPECT_EQ(c->Cursor(), crJovHand);
    EXPECT_EQ(c->MarginLeft(), 4);
    // It draws its sample values: more than the background's colours.
    const QImage img = c->Widget()->grab().toImage();
    // Every second pixel in both directions is sampled, a quarter of the image, which is enough to
    // tell a drawn chart from an empty background.
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); y += 2)
      for (int x = 0; x < img.width(); x += 2) colours.insert(img.pixel(x, y));
    EXPECT_GT(colours.size(), 6);
  }
  EXPECT_EQ(Panel->Charts()[2]->Title()->Text()->Count(), 2);  // "Horizontal", "Bar"
  // The first chart has the focus highlight and nobody else.
  EXPECT_EQ(Selected(), 0);
  EXPECT_TRUE(Panel->Charts()[0]->Highlighted());
  // The focused chart is also turned: 345 degrees against 335 for the others.
  EXPECT_EQ(Panel->Charts()[0]->View3DOptions()->Rotation(), 345);
  EXPECT_FALSE(Panel->Charts()[1]->Highlighted());
  EXPECT_EQ(Panel->Charts()[1]->View3DOptions()->Rotation(), 335);
  // Creating the page already selects a chart, so the change event has fired without any input.
  EXPECT_GE(Changes, 1);
  // The outputs start with values that differ from the expected ones. A call that left fc or sub
  // alone would fail the checks below.
  const QMetaObject *sc = nullptr, *fc = &TChart::staticMetaObject;
  int sub = -1;
  ASSERT_TRUE(Panel->GetSeriesClass(sc, fc, sub));
  EXPECT_EQ(sc, &TLineSeries::staticMetaObject);
  EXPECT_EQ(fc, nullptr);
  EXPECT_EQ(sub, 0);
}

TEST_F(GalleryPanelTest, ThirteenTypesInFourColumnsTakeFourRowsAndFiveResetToThree) {
  // Thirteen charts in four columns need 13 / 4 rounded up, so a fourth row. Five would fit in two
  // rows, yet the panel goes back to three and does not keep the four of the page before.
  AddEntries(13);
  Panel->CreateGalleryPage(PageA);
  EXPECT_EQ(Panel->Charts().size(), 13);
  EXPECT_EQ(Panel->NumRows(), 4);
  for (TJovSeriesType* t : Added) {
    RegisteredSeriesTypes->Remove(t);
    delete t;
  }
  // The entries were deleted just above; without this TearDown would delete them again.
  Added.clear();
  AddEntries(5);
  Panel->CreateGalleryPage(PageA);
  EXPECT_EQ(Panel->Charts().size(), 5);
  EXPECT_EQ(Panel->NumRows(), 3);
}

TEST_F(GalleryPanelTest, ArrowKeysMoveTheFocusWithinTheGridAndEnterChooses) {
  // The grid holds charts 0 to 3, 4 to 7, and 8 alone in the third row. Right and Left move by
  // one, Down and Up by four.
  Panel->CreateGalleryPage(MsgGalleryPageStandard);
  Key(0, Qt::Key_Right);
  EXPECT_EQ(Selected(), 1);
  EXPECT_TRUE(Panel->Charts()[1]->Highlighted());
  EXPECT_FALSE(Panel->Charts()[0]->Highlighted());
  Key(1, Qt::Key_Right);
  Key(2, Qt::Key_Right);
  EXPECT_EQ(Selected(), 3);
  Key(3, Qt::Key_Right);  // the last column
  EXPECT_EQ(Selected(), 3);
  Key(3, Qt::Key_Down);
  EXPECT_EQ(Selected(), 7);
  // Down from 7 would be 11, beyond the last chart, so the focus stays.
  Key(7, Qt::Key_Down);  // no chart in that cell
  EXPECT_EQ(Selected(), 7);
  // Walks back to column 0, since only from chart 4 does Down reach a chart: 4 + 4 = 8.
  Key(7, Qt::Key_Left);
  Key(6, Qt::Key_Left);
  Key(5, Qt::Key_Left);
  Key(4, Qt::Key_Down);
  EXPECT_EQ(Selected(), 8);
  Key(8, Qt::Key_Down);  // the last row
  EXPECT_EQ(Selected(), 8);
  Key(8, Qt::Key_Up);
  EXPECT_EQ(Selected(), 4);
  // Moving the focus is not choosing: OnSelectedChart has not fired until Return is pressed.
  EXPECT_EQ(Chosen, 0);
  Key(4, Qt::Key_Return);
  EXPECT_EQ(Chosen, 1);
}

TEST_F(GalleryPanelTest, AClickSelectsADoubleClickChoosesAndTheCornerOpensTheSubGallery) {
  Panel->CreateGalleryPage(MsgGalleryPageStandard);
  // Rejects and counts any dialog that opens. The click at (60, 40) lies away from the lower left
  // corner, so the count must stay zero.
  ModalAnswer none([](QDialog* D) { D->reject(); });
  QTest::mouseClick(W(5), Qt::LeftButton, {}, QPoint(60, 40));
  EXPECT_EQ(Selected(), 5);
  EXPECT_EQ(none.Count, 0);
  QTest::mouseDClick(W(6), Qt::LeftButton, {}, QPoint(60, 40));
  EXPECT_EQ(Selected(), 6);
  EXPECT_EQ(Chosen, 1);
  // The corner of the first chart: its variants.
  QStringList expected;
  TLineSeries::ListSubGalleryStyles([&](const QString& N) { expected << N; });
  ASSERT_GT(expected.size(), 2);
  // Needed to hit the corner: the click at (5, h - 5) is five pixels in from the left and bottom
  // edges.
  const int h = Panel->Charts()[0]->Height();
  int shown = 0;
  {
    ModalAnswer answer([&](QDialog* D) {
      // The pop-up hands out its panel through a dynamic property, so the test reaches it without
      // knowing the dialog's class.
      auto* sub = qobject_cast<TChartGalleryPanel*>(D->property("SubPanel").value<QObject*>());
      ASSERT_NE(sub, nullptr);
      // One chart per variant, titled with it; the first (the plain look) focused.
      QStringList titles;
      for (TGalleryChart* c : sub->Charts()) titles << c->Title()->Text()->Text().trimmed();
      EXPECT_EQ(titles, expected);
      EXPECT_FALSE(sub->DisplaySub());
      EXPECT_EQ(sub->SelectedChart(), sub->Charts().value(0));
      // Variant 1 of a line is the one with stairs, which shows that a variant is applied to the
      // series and not just named in the title.
      EXPECT_TRUE(static_cast<TLineSeries*>(sub->Charts()[1]->Series(0))->Stairs());
      EXPECT_FALSE(Panel->Charts()[0]->Highlighted());  // while the pop-up is open
      // The pop-up holds its rows of variants whole, under its 12-pixel header.
      const int rows = (int(expected.size()) + 3) / 4;
      EXPECT_EQ(sub->NumRows(), rows);
      EXPECT_GE(sub->CellHeight(), 40);
      EXPECT_LE(sub->Charts().last()->Top() + sub->Charts().last()->Height(), sub->Height());
      ExpectNothingClippedOrOverlapping(D);
      // A picture is saved only when the environment variable names a folder; otherwise nothing is
      // written.
      const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
      if (!dir.isEmpty()) D->grab().save(QDir(dir).filePath(QStringLiteral("SubGallery.png")));
      // A failed ASSERT inside the lambda leaves only the lambda, not the test. Setting this after
      // the checks lets the test body see that they were all reached.
      shown = 1;
      // Two steps from variant 0 lead to variant 2, which then shows up as the chart's Tag and as
      // the sub index of GetSeriesClass.
      QTest::keyClick(D, Qt::Key_Right);
      QTest::keyClick(D, Qt::Key_Right);
      QTest::keyClick(D, Qt::Key_Return);
    });
    QTest::mouseClick(W(0), Qt::LeftButton, {}, QPoint(5, h - 5));
    EXPECT_EQ(answer.Count, 1);
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(Panel->Charts()[0]->Tag, 2);
  EXPECT_EQ(SubChosen, 1);
  EXPECT_TRUE(Panel->Charts()[0]->Highlighted());
  const QMetaObject *sc = nullptr, *fc = nullptr;
  int sub = -1;
  Panel->GetSeriesClass(sc, fc, sub);
  EXPECT_EQ(sub, 2);
  // Escape cancels; Alt+Down opens it from the keyboard, and the first variant is the plain look.
  {
    ModalAnswer answer([&](QDialog* D) { QTest::keyClick(D, Qt::Key_Escape); });
    Key(0, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(answer.Count, 1);
  }
  // Still one: Escape neither fires the event nor touches the variant chosen before.
  EXPECT_EQ(SubChosen, 1);
  EXPECT_EQ(Panel->Charts()[0]->Tag, 2);
  {
    // Return without any move picks variant 0 although the chart's Tag is 2, so the pop-up starts
    // at the first variant, not at the current one.
    ModalAnswer answer([&](QDialog* D) { QTest::keyClick(D, Qt::Key_Return); });
    Key(0, Qt::Key_Down, Qt::AltModifier);
  }
  EXPECT_EQ(SubChosen, 2);
  TGalleryChart* c = Panel->Charts()[0];
  EXPECT_EQ(c->Tag, 0);
  // Going back to variant 0 must leave a plain chart again: two line series and no stairs.
  ASSERT_EQ(c->SeriesCount(), 2);
  EXPECT_EQ(c->Series(0)->metaObject(), &TLineSeries::staticMetaObject);
  EXPECT_FALSE(static_cast<TLineSeries*>(c->Series(0))->Stairs());
}

TEST_F(GalleryPanelTest, ATypeThatCannotTakeTheCurrentSeriesIsDisabledAndUnreachable) {
  // The refusing type sits between two that accept, so the focus has a neighbour it must not enter
  // and one beyond it that it must not jump to.
  AddEntries(1);
  AddEntries(1, &TRefusingSeries::staticMetaObject);
  AddEntries(1);
  TBarSeries current(nullptr);
  // Both the series and CheckSeries are set before the page is created, so the charts are built
  // with the check in force.
  Panel->CurrentSeries = &current;
  Panel->CheckSeries = true;
  Panel->CreateGalleryPage(PageA);
  ASSERT_EQ(Panel->Charts().size(), 3);
  TGalleryChart* off = Panel->Charts()[1];
  EXPECT_FALSE(off->Enabled());
  EXPECT_EQ(off->Cursor(), crNo);
  EXPECT_EQ(off->Title()->Font()->Color(), clGray);
  EXPECT_TRUE(Panel->Charts()[0]->Enabled());
  EXPECT_EQ(Selected(), 0);
  // Right from 0 meets the disabled chart 1 and stops there; it does not skip on to 2.
  Key(0, Qt::Key_Right);
  EXPECT_EQ(Selected(), 0);
  QTest::mouseClick(off->Widget(), Qt::LeftButton, {}, QPoint(40, 30));
  EXPECT_EQ(Selected(), 0);
  QTest::mouseDClick(off->Widget(), Qt::LeftButton, {}, QPoint(40, 30));
  EXPECT_EQ(Chosen, 0);
}

// A page of functions shows line charts that each function prepares.
TEST_F(GalleryPanelTest, AFunctionPageShowsLineChartsThatTheFunctionPrepares) {
  AddEntries(2);  // series types of the page: not listed among functions
  auto* t = new TJovSeriesType;
  t->FunctionKind = &TPreviewFunction::staticMetaObject;
  t->DescriptionText = &DescriptionA;
  t->PageText = &PageA;
  // Two gallery series ask for two line series in the one chart; the function is looked for on the
  // first.
  t->GallerySeriesCount = 2;
  RegisteredSeriesTypes->Add(t);
  Added << t;
  // The counter is static and may hold calls from an earlier run of a test in this process.
  TPreviewFunction::Previews = 0;
  Panel->FunctionsMode = true;
  Panel->CreateGalleryPage(PageA);
  ASSERT_EQ(Panel->Charts().size(), 1);
  TGalleryChart* c = Panel->Charts()[0];
  ASSERT_EQ(c->SeriesCount(), 2);
  EXPECT_EQ(c->Series(0)->metaObject(), &TLineSeries::staticMetaObject);
  ASSERT_NE(c->Series(0)->FunctionType(), nullptr);
  EXPECT_EQ(c->Series(0)->FunctionType()->metaObject(), &TPreviewFunction::staticMetaObject);
  // Once for the chart, not once for each of its two series.
  EXPECT_EQ(TPreviewFunction::Previews, 1);
  const QMetaObject *sc = nullptr, *fc = nullptr;
  int sub = -1;
  ASSERT_TRUE(Panel->GetSeriesClass(sc, fc, sub));
  EXPECT_EQ(fc, &TPreviewFunction::staticMetaObject);
}

// The current series' type is focused first.
TEST_F(GalleryPanelTest, TheCurrentSeriesTypeIsFocused) {
  // An area is the fourth type of the page, so the usual focus on chart 0 could not pass this
  // check.
  TAreaSeries current(nullptr);
  Panel->CurrentSeries = &current;
  Panel->CreateGalleryPage(MsgGalleryPageStandard);
  EXPECT_EQ(Panel->SelectedChart()->Series(0)->metaObject(), &TAreaSeries::staticMetaObject);
}

// A panel of no columns places nothing and divides by nothing.
TEST_F(GalleryPanelTest, ZeroColumnsPlaceNoChartAndTheKeysDoNoHarm) {
  Panel->SetNumCols(0);
  Panel->CreateGalleryPage(MsgGalleryPageStandard);
  // The charts are still created, all nine; only their cells have no size.
  EXPECT_EQ(Panel->Charts().size(), 9);
  EXPECT_EQ(Panel->CellWidth(), 0);
  EXPECT_EQ(Panel->CellHeight(), 0);
  Word key = VK_RIGHT;
  Panel->KeyDown(key, TShiftState());
  key = VK_DOWN;
  Panel->KeyDown(key, TShiftState());
  // The arrow keys had no grid to move in, and the selection survives them.
  EXPECT_NE(Panel->SelectedChart(), nullptr);
  Panel->SetNumRows(0);
  Panel->SetNumCols(-3);
  Panel->LayoutCharts();
  // A negative column count behaves as one: column 0, row 1 is then chart 1 * 1 + 0 = 1.
  EXPECT_EQ(Panel->ChartAt(0, 1), Panel->Charts()[1]);  // one column
  Panel->SetNumCols(4);
  Panel->SetNumRows(3);
  EXPECT_GT(Panel->CellWidth(), 0);
  // After the return to four columns chart 5 is in column 1 again, one cell to the right of the
  // frame.
  EXPECT_EQ(Panel->Charts()[5]->Left(), Panel->BevelWidth() + Panel->CellWidth());
}

TEST_F(GalleryPanelTest, View3DSwitchesEveryChartAndItsMargins) {
  Panel->CreateGalleryPage(MsgGalleryPageStandard);
  EXPECT_TRUE(Panel->Charts()[1]->View3D());
  // Called after the page was built, so it has to reach the charts that already exist, not just
  // later ones.
  Panel->SetView3D(false);
  for (TGalleryChart* c : Panel->Charts()) {
    EXPECT_FALSE(c->View3D());
    EXPECT_EQ(c->MarginTop(), 5);
  }
}

TEST_F(GalleryPanelTest, CreateGalleryListKeepsTheOrderGiven) {
  // Pie comes before bar here, the reverse of the standard page, so the order can only come from
  // the list. TRefusingSeries has no registry entry in this test.
  Panel->CreateGalleryList({&TPieSeries::staticMetaObject, &TRefusingSeries::staticMetaObject,
                            &TBarSeries::staticMetaObject});
  ASSERT_EQ(Panel->Charts().size(), 2);  // the unknown class is left out
  EXPECT_EQ(Panel->Charts()[0]->Series(0)->metaObject(), &TPieSeries::staticMetaObject);
  EXPECT_EQ(Panel->Charts()[1]->Series(0)->metaObject(), &TBarSeries::staticMetaObject);
}

// A plain TEST without the fixture: it looks at the registry as the start left it, with no entries
// added or moved.
TEST(GalleryPanelStart, TheEditorsStartRegistersTheStandardTypes) {
  for (const QMetaObject* m : {&TLineSeries::staticMetaObject, &TPieSeries::staticMetaObject,
                               &THorizAreaSeries::staticMetaObject})
    EXPECT_NE(FindSeriesType(m), nullptr) << m->className();
}

TEST_F(GalleryPanelTest, GalleryPanelLayoutChartsNeitherOverlapNorLeaveThePanel) {
  Panel->CreateGalleryPage(MsgGalleryPageStandard);
  const QRect inside = Panel->Widget()->rect();
  for (int i = 0; i < Panel->Charts().size(); ++i) {
    // The geometry is relative to the parent widget, so it can be compared with the panel's own
    // rectangle.
    const QRect r = W(i)->geometry();
    EXPECT_TRUE(inside.contains(r)) << i;
    for (int j = i + 1; j < Panel->Charts().size(); ++j) EXPECT_FALSE(r.intersects(W(j)->geometry())) << i << " " << j;
  }
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  if (!dir.isEmpty()) Host.grab().save(QDir(dir).filePath(QStringLiteral("GalleryPanel.png")));
}

}  // namespace


// ---- Series class pictures ----

namespace {

// The series classes the gallery offers (functions aside), once each.
QList<const QMetaObject*> RegisteredSeriesClasses() {
  QList<const QMetaObject*> classes;
  for (int i = 0; RegisteredSeriesTypes && i < RegisteredSeriesTypes->Count(); ++i) {
    TJovSeriesType* t = RegisteredSeriesTypes->Items(i);
    // Several entries may name one class; contains keeps the first and so the registration order.
    if (t->SeriesKind && !t->FunctionKind && !classes.contains(t->SeriesKind)) classes << t->SeriesKind;
  }
  return classes;
}

// Adds up the differences of the three channels: 20 + 20 + 20 = 60 still counts as the same
// colour, 61 does not. Faint shades therefore do not pass for a difference.
bool Visible(QRgb A, QRgb B) {
  return std::abs(qRed(A) - qRed(B)) + std::abs(qGreen(A) - qGreen(B)) + std::abs(qBlue(A) - qBlue(B)) > 60;
}

// The loops run over A's size, so B must be at least as large. Each true result adds one to the
// count.
int DifferingPixels(const QImage& A, const QImage& B) {
  int n = 0;
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x) n += Visible(A.pixel(x, y), B.pixel(x, y));
  return n;
}

}  // namespace

TEST(SeriesClassIcons, EveryRegisteredSeriesTypeHasAPictureOfItsOwn) {
  const QList<const QMetaObject*> classes = RegisteredSeriesClasses();
  ASSERT_GE(classes.size(), 9);
  QList<QImage> icons;
  const QImage white = [] {
    QImage w(SeriesIconSize, SeriesIconSize, QImage::Format_RGB32);
    w.fill(Qt::white);
    return w;
  }();
  for (const QMetaObject* c : classes) {
    SCOPED_TRACE(c->className());
    TBitmap b;
    ASSERT_TRUE(LoadSeriesClassIcon(c, &b));
    // Brought to the format of the white image, so that pixels are compared like with like.
    const QImage i = b.ToImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(i.size(), QSize(SeriesIconSize, SeriesIconSize));
    // Something is drawn: a dozen pixels at least are not background (the image points
    // are the smallest).
    EXPECT_GE(DifferingPixels(i, white), 12);
    icons << i;
  }
  // No two types share a picture: each differs from every other in a row's worth of
  // pixels at least.
  for (int a = 0; a < icons.size(); ++a)
    for (int b = a + 1; b < icons.size(); ++b)
      EXPECT_GE(DifferingPixels(icons[a], icons[b]), SeriesIconSize)
          << classes[a]->className() << " and " << classes[b]->className();
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  if (!dir.isEmpty()) {
    const int columns = 12;
    // A contact sheet, twelve icons to a row with four extra pixels per cell. The row count is
    // rounded up: 13 icons give (13 + 11) / 12 = 2 rows.
    QImage sheet((SeriesIconSize + 4) * columns, (SeriesIconSize + 4) * int((icons.size() + columns - 1) / columns),
                 QImage::Format_RGB32);
    sheet.fill(Qt::lightGray);
    QPainter p(&sheet);
    for (int i = 0; i < icons.size(); ++i)
      p.drawImage((i % columns) * (SeriesIconSize + 4) + 2, (i / columns) * (SeriesIconSize + 4) + 2, icons[i]);
    // The painter has to let go of the image before it is saved.
    p.end();
    sheet.save(QDir(dir).filePath(QStringLiteral("series-icons.png")));
  }
}

TEST(SeriesClassIcons, APictureIsDrawnOnceTheSameEachTimeAndLeavesTheRandomSequence) {
  TBitmap first, second;
  RandSeed = 77;
  ASSERT_TRUE(LoadSeriesClassIcon(&TPieSeries::staticMetaObject, &first));
  // Loading a picture must give the seed back as it was, or showing an icon would change the
  // random values a program draws next.
  EXPECT_EQ(RandSeed, Cardinal(77));
  ASSERT_TRUE(LoadSeriesClassIcon(&TPieSeries::staticMetaObject, &second));
  EXPECT_EQ(first.ToImage(), second.ToImage());
  // A line series' own subclass gets a picture of its own too.
  TBitmap own;
  EXPECT_TRUE(LoadSeriesClassIcon(&TRefusingSeries::staticMetaObject, &own));
  // No picture for what is no series, nor for nothing.
  TBitmap none;
  EXPECT_FALSE(LoadSeriesClassIcon(&TChart::staticMetaObject, &none));
  EXPECT_FALSE(LoadSeriesClassIcon(nullptr, &none));
  EXPECT_FALSE(LoadSeriesClassIcon(&TPieSeries::staticMetaObject, nullptr));
}

#include "JovGalleryPanel_test.moc"
