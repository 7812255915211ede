// The series-type and tool-type registries, creating series by class, duplicating a
// series and changing a series' class in place.
#include <gtest/gtest.h>

#include <memory>

#include "Chart.h"
#include "JovConst.h"
#include "TestUtil.h"

// Registers small series and tool classes with the global registries, then checks how series are
// looked up, created, duplicated and converted to another class. The classes have empty drawing,
// so the tests look at ownership, names, links and data rather than pixels. Each test gets a fresh
// chart owned by a form component. The registries, in contrast, are global and outlast a single
// test, so teardown takes the test classes out again, then destroys the form, and finalizes the
// registries last if the fixture created them.
class TRegLineSeries : public TChartSeries {
  Q_OBJECT
 public:
  // Q_INVOKABLE puts the constructor into the meta-object, where QMetaObject::newInstance can find
  // it. A caller that holds just a staticMetaObject could not construct the class that way without
  // it.
  Q_INVOKABLE explicit TRegLineSeries(TComponent* AOwner) : TChartSeries(AOwner) {}
  void DrawPoint(int ValueIndex) override { Q_UNUSED(ValueIndex) }
};

class TRegBarSeries : public TChartSeries {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRegBarSeries(TComponent* AOwner) : TChartSeries(AOwner) {}
  void DrawPoint(int ValueIndex) override { Q_UNUSED(ValueIndex) }
};

// Besides being registered as a tool, this class serves as the wrong argument: it is no series, so
// creating or converting to it must throw EClassNotFound.
class TRegTool : public TJovCustomToolSeries {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRegTool(TComponent* AOwner) : TJovCustomToolSeries(AOwner) {}
};

namespace {

// Registration takes the addresses of these strings, so they have to outlive the entries. A test
// that changes one must put the old text back, because later tests share it.
QString LineText = QStringLiteral("Line");
QString BarText = QStringLiteral("Bar");
QString PageText = QStringLiteral("Standard");
QString OtherPageText = QStringLiteral("Extended");

struct Registry : ::testing::Test {
  // True when this fixture created the registries. If they already existed, they belong to someone
  // else and stay after the test.
  bool OwnsRegistries = false;
  // Owns the chart and many of the series, so Chart is a raw pointer that must not be deleted
  // separately.
  std::unique_ptr<TComponent> Form{new TComponent(nullptr)};
  TChart* Chart = nullptr;

  void SetUp() override {
    if (!RegisteredSeriesTypes) {
      InitializeChartRegistries();
      OwnsRegistries = true;
    }
    Chart = new TChart(Form.get());
    Chart->SetName(QStringLiteral("Chart1"));
  }
  void TearDown() override {
    // This also runs after tests that never registered these classes or already removed them, so
    // unregistering has to accept an absent class. It comes before finalizing because it works on
    // the registries.
    UnregisterSeriesTypes({&TRegLineSeries::staticMetaObject, &TRegBarSeries::staticMetaObject});
    UnregisterToolTypes({&TRegTool::staticMetaObject});
    Form.reset();
    if (OwnsRegistries) FinalizeChartRegistries();
  }
  // Counts matching entries by walking the list, since FindSeriesType returns a single entry and
  // could not reveal a duplicate.
  int CountEntries(const QMetaObject* SeriesClass) const {
    int n = 0;
    for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i)
      if (RegisteredSeriesTypes->Items(i)->SeriesKind == SeriesClass) ++n;
    return n;
  }
};

TEST_F(Registry, SeriesTypesRegisterOnceFollowTheLanguageAndUnregister) {
  const QMetaObject* line = &TRegLineSeries::staticMetaObject;
  EXPECT_GE(RegisterSeriesType(line, &LineText, &PageText), 0);
  // A class already present gives -1 even though the page differs, and the first page stays, as
  // the Page() check below confirms.
  EXPECT_EQ(RegisterSeriesType(line, &LineText, &OtherPageText), -1);
  RegisterSeriesType(&TRegBarSeries::staticMetaObject, &BarText, &PageText, 2);
  EXPECT_EQ(CountEntries(line), 1);
  EXPECT_EQ(GetClass(QStringLiteral("TRegLineSeries")), line);  // creatable by name from streams

  TJovSeriesType* t = FindSeriesType(line);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Page(), QStringLiteral("Standard"));
  EXPECT_EQ(FindSeriesType(&TRegBarSeries::staticMetaObject)->GallerySeriesCount, 2);
  // The lookup wants the exact class: registering two subclasses does not make their base class
  // findable.
  EXPECT_EQ(FindSeriesType(&TChartSeries::staticMetaObject), nullptr);

  // The entry reads the message variable, so a language change shows at once.
  LineText = QStringLiteral("Ligne");
  TRegLineSeries s(nullptr);
  EXPECT_EQ(GallerySeriesDescription(&s), QStringLiteral("Ligne"));
  LineText = QStringLiteral("Line");
  // A class without an entry falls back to its class name as the description.
  TChartSeries plain(nullptr);
  EXPECT_EQ(GallerySeriesDescription(&plain), QStringLiteral("TChartSeries"));

  UnregisterSeriesTypes({line});
  EXPECT_EQ(FindSeriesType(line), nullptr);
  EXPECT_NE(FindSeriesType(&TRegBarSeries::staticMetaObject), nullptr);
}

TEST_F(Registry, FunctionTypesKeepTheFirstPage) {
  const QMetaObject* function = &TJovFunction::staticMetaObject;
  EXPECT_GE(RegisterStandardFunction(function, &LineText), 0);
  // The second registration offers another page and is turned down. The page check below compares
  // addresses, so it shows that the entry still refers to the standard page's own message
  // variable.
  EXPECT_EQ(RegisterFunctionType(function, &LineText, &OtherPageText), -1);
  int found = -1, count = 0;
  for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i)
    if (RegisteredSeriesTypes->Items(i)->FunctionKind == function) {
      found = i;
      ++count;
    }
  // Stops the test when nothing matched, because found would still be -1 and is used as an index
  // next.
  ASSERT_EQ(count, 1);
  EXPECT_EQ(RegisteredSeriesTypes->Items(found)->PageText, &MsgGalleryPageStandard);
  EXPECT_EQ(RegisteredSeriesTypes->Items(found)->GallerySeriesCount, 2);
  EXPECT_EQ(FindSeriesType(nullptr), nullptr);  // a function entry is no series type
  // TearDown covers the series and tool classes but not functions, so this entry is removed here.
  UnregisterFunctionTypes({function});
  for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i)
    EXPECT_NE(RegisteredSeriesTypes->Items(i)->FunctionKind, function);
}

TEST_F(Registry, ToolTypesAreListedOnce) {
  const QMetaObject* tool = &TRegTool::staticMetaObject;
  // The registry may already hold other tools, so the test compares against the starting count
  // instead of a fixed number.
  const int before = RegisteredToolTypes->Count();
  // Covers both kinds of repetition, within one list and across two calls. Three mentions of the
  // class must add one entry.
  RegisterToolTypes({tool, tool});
  RegisterToolTypes({tool});
  EXPECT_EQ(RegisteredToolTypes->Count(), before + 1);
  EXPECT_EQ(RegisteredToolTypes->Items(RegisteredToolTypes->IndexOf(tool)), tool);
  EXPECT_EQ(GetClass(QStringLiteral("TRegTool")), tool);
  UnregisterToolTypes({tool});
  EXPECT_EQ(RegisteredToolTypes->IndexOf(tool), -1);
}

TEST_F(Registry, NewSeriesTakeTheFirstFreeNameAndJoinTheChart) {
  // Series1 and Series3 are taken in the form, which leaves a gap at 2. Neither series is added to
  // the chart, so the series created below gets index 0 there.
  auto* s1 = new TRegLineSeries(Form.get());
  s1->SetName(QStringLiteral("Series1"));
  auto* s3 = new TRegLineSeries(Form.get());
  s3->SetName(QStringLiteral("Series3"));
  EXPECT_EQ(UniqueSeriesName(Form.get()), QStringLiteral("Series2"));

  TChartSeries* s = NewChartSeries(Form.get(), Chart, &TRegBarSeries::staticMetaObject);
  EXPECT_TRUE(qobject_cast<TRegBarSeries*>(s));
  EXPECT_EQ(s->Name(), QStringLiteral("Series2"));
  EXPECT_EQ(s->Owner(), Form.get());
  EXPECT_EQ(s->ParentChart(), Chart);
  EXPECT_EQ(Chart->SeriesList()->IndexOf(s), 0);

  // Without an owner the chart owns it, and then keeps owning new ones.
  TChartSeries* owned = NewChartSeries(nullptr, Chart, &TRegLineSeries::staticMetaObject);
  EXPECT_EQ(owned->Owner(), Chart);
  // Names are unique per owner: the form already has a Series1, but the chart owns no series yet,
  // so the number starts at 1 again.
  EXPECT_EQ(owned->Name(), QStringLiteral("Series1"));
  EXPECT_EQ(NewChartSeries(Form.get(), Chart, &TRegLineSeries::staticMetaObject)->Owner(), Chart);

  // The refused class leaves nothing behind. The count stays at 3: one series owned by the form
  // and two by the chart.
  EXPECT_THROW(NewChartSeries(Form.get(), Chart, &TRegTool::staticMetaObject), EClassNotFound);
  EXPECT_EQ(Chart->SeriesCount(), 3);
}

TEST_F(Registry, NewSeriesWithAFunction) {
  TChartSeries* s =
      NewChartSeries(Form.get(), Chart, &TRegLineSeries::staticMetaObject, &TJovFunction::staticMetaObject);
  ASSERT_NE(s->FunctionType(), nullptr);
  EXPECT_EQ(s->FunctionType()->Owner(), Form.get());
  EXPECT_EQ(s->FunctionType()->Name(), QStringLiteral("JovFunction1"));
  EXPECT_EQ(s->FunctionType()->ParentSeries(), s);

  // A calculated series changed to another type keeps its function.
  TJovFunction* function = s->FunctionType();
  ConvertSeriesClass(s, &TRegBarSeries::staticMetaObject);
  EXPECT_EQ(s->FunctionType(), function);
  EXPECT_EQ(function->ParentSeries(), s);
}

TEST_F(Registry, DuplicateCopiesPointsAndProperties) {
  TChartSeries* s = NewChartSeries(Form.get(), Chart, &TRegLineSeries::staticMetaObject);
  s->SetTitle(QStringLiteral("Sales"));
  s->SetSeriesColor(clRed);
  s->AddXY(1, 10, QStringLiteral("a"));
  s->AddXY(2, 20);
  TChartSeries* copy = DuplicateSeries(s);
  ASSERT_TRUE(qobject_cast<TRegLineSeries*>(copy));
  EXPECT_NE(copy, s);
  EXPECT_EQ(copy->Name(), QStringLiteral("Series2"));
  EXPECT_EQ(copy->Owner(), Form.get());
  EXPECT_EQ(copy->ParentChart(), Chart);
  EXPECT_EQ(copy->Title(), QStringLiteral("Sales"));
  EXPECT_EQ(copy->SeriesColor(), clRed);
  ASSERT_EQ(copy->Count(), 2);
  EXPECT_EQ(copy->YValues()->GetValue(1), 20);
  EXPECT_EQ(copy->GetLabel(0), QStringLiteral("a"));
  // A null source gives null instead of failing.
  EXPECT_EQ(DuplicateSeries(nullptr), nullptr);
}

TEST_F(Registry, ConvertKeepsDataEventsPlaceDependantsAndTools) {
  // The neighbours on both sides make the middle position meaningful: a converted series that was
  // simply appended would land at index 2, not 1.
  TChartSeries* first = NewChartSeries(Form.get(), Chart, &TRegLineSeries::staticMetaObject);
  TChartSeries* s = NewChartSeries(Form.get(), Chart, &TRegLineSeries::staticMetaObject);
  TChartSeries* last = NewChartSeries(Form.get(), Chart, &TRegLineSeries::staticMetaObject);
  s->SetTitle(QStringLiteral("Sales"));
  s->AddXY(1, 10);
  s->AddXY(2, 30);
  int clicks = 0;
  s->OnClick = [&](TChartSeries*, int, TMouseButton, TShiftState, int, int) { ++clicks; };
  // Linking copies the points at once, so last has two before the conversion starts.
  last->SetDataSource(s);
  ASSERT_EQ(last->Count(), 2);
  auto* tool = new TRegTool(Form.get());
  tool->SetSeries(s);
  Chart->Tools()->AddTool(tool);
  // The place among the owner's components, read now because the old series no longer exists after
  // the conversion.
  const int order = s->ComponentIndex();

  // ConvertSeriesClass replaces the pointer it is given. From here on s is stale and must not be
  // used.
  TChartSeries* converted = s;
  ConvertSeriesClass(converted, &TRegBarSeries::staticMetaObject);
  ASSERT_TRUE(qobject_cast<TRegBarSeries*>(converted));
  EXPECT_EQ(converted->Name(), QStringLiteral("Series2"));
  EXPECT_EQ(converted->Title(), QStringLiteral("Sales"));
  ASSERT_EQ(converted->Count(), 2);
  EXPECT_EQ(converted->YValues()->GetValue(1), 30);
  EXPECT_EQ(Chart->SeriesCount(), 3);
  EXPECT_EQ(Chart->Series(0), first);
  EXPECT_EQ(Chart->Series(1), converted);
  EXPECT_EQ(Chart->Series(2), last);
  EXPECT_EQ(converted->ComponentIndex(), order);
  ASSERT_TRUE(converted->OnClick);
  // Calling the handler on the new series proves that the original closure was carried over, since
  // it increments the local counter.
  converted->OnClick(converted, 0, mbLeft, TShiftState(), 0, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(tool->Series(), converted);
  ASSERT_EQ(last->DataSources().count(), 1);
  EXPECT_EQ(last->DataSource(), converted);
  EXPECT_EQ(converted->LinkedSeries()->IndexOf(last), 0);
  EXPECT_EQ(Form->FindComponent(QStringLiteral("Series4")), nullptr);  // the old one is gone

  // The dependant follows the new series' data.
  converted->AddXY(3, 50);
  EXPECT_EQ(last->Count(), 3);

  // Its own class: nothing happens.
  TChartSeries* same = converted;
  ConvertSeriesClass(same, &TRegBarSeries::staticMetaObject);
  EXPECT_EQ(same, converted);
  // A class that is no series is refused before anything changes.
  EXPECT_THROW(ConvertSeriesClass(same, &TRegTool::staticMetaObject), EClassNotFound);
  EXPECT_EQ(same, converted);
  EXPECT_EQ(Chart->SeriesCount(), 3);
}

TEST_F(Registry, ConvertAllSeriesClassKeepsTheOrder) {
  TChartSeries* a = NewChartSeries(Form.get(), Chart, &TRegLineSeries::staticMetaObject);
  TChartSeries* b = NewChartSeries(Form.get(), Chart, &TRegBarSeries::staticMetaObject);
  a->SetTitle(QStringLiteral("A"));
  b->SetTitle(QStringLiteral("B"));
  ConvertAllSeriesClass(Chart, &TRegBarSeries::staticMetaObject);
  ASSERT_EQ(Chart->SeriesCount(), 2);
  EXPECT_EQ(Chart->Series(0)->Title(), QStringLiteral("A"));
  // b already has the target class, so it must remain the same object. a is replaced, which is why
  // the checks read it back through the chart.
  EXPECT_EQ(Chart->Series(1), b);
  EXPECT_TRUE(qobject_cast<TRegBarSeries*>(Chart->Series(0)));
  EXPECT_EQ(Chart->Series(0)->Name(), QStringLiteral("Series1"));
}

TEST_F(Registry, HooksAreNilUntilTheGalleryLoads) {
  // Holds as long as nothing else in the test program assigns these global hooks before this test
  // runs.
  EXPECT_EQ(GalleryCreateSeriesHook, nullptr);
  EXPECT_EQ(GalleryChangeTypeHook, nullptr);
}

}  // namespace

#include "Chart_Registry_test.moc"
