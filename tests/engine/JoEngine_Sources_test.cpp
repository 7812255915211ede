// Data sources of a series: setting one with its checks and messages, dependents that
// follow their source, circular dependencies refused over every chain of sources (set,
// attached or loaded), the "DataSources" stream property, and removal of the sources.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Classes.h"
#include "JoEngine.h"
#include "NoticeSeries.h"
#include "JovConst.h"
#include "TestUtil.h"

namespace {

std::vector<double> Ys(const TChartSeries& s) {
  return std::vector<double>(s.YValues()->Value.begin(), s.YValues()->Value.begin() + s.Count());
}


// An owner with a chart and named series in it, as a form holds them.
struct TSourcesFixture : ::testing::Test {
  std::unique_ptr<TComponent> Form{new TComponent(nullptr)};
  TCustomAxisPanel* Chart = new TCustomAxisPanel(Form.get());
  template <class T = TChartSeries>
  T* NewSeries(const QString& Name) {
    auto* s = new T(Form.get());
    s->SetName(Name);
    s->SetManualData(true);  // no sample values in the way
    Chart->AddSeries(s);
    return s;
  }
  static QString ErrorOf(const std::function<void()>& F) {
    try {
      F();
    } catch (const ChartException& e) {
      return e.Message();
    }
    return QString();
  }
};

const QString Circular = QStringLiteral("Circular Series dependences are not allowed");

TEST_F(TSourcesFixture, DependentGetsThePointsAndFollowsTheSource) {
  auto* a = NewSeries("A");
  a->AddXY(1, 10, "one", clRed);
  a->AddXY(2, 20);
  auto* b = NewSeries<TNoticeSeries>("B");
  b->AddXY(9, 9);
  b->SetDataSource(a);
  EXPECT_EQ(b->DataSource(), a);
  EXPECT_FALSE(b->ManualData());
  EXPECT_EQ(a->LinkedSeries()->IndexOf(b), 0);
  EXPECT_EQ(Ys(*b), (std::vector<double>{10, 20}));
  EXPECT_EQ(b->GetLabel(0), "one");
  EXPECT_EQ(b->ValueColor(0), clRed);

  // Each change of the source arrives with its code; a batch arrives once, as reload.
  b->Codes.clear();
  a->AddXY(3, 30);
  a->Delete(0);
  a->YValues()->SetValue(0, 21);
  a->BeginBatch();
  a->AddXY(4, 40);
  a->AddXY(5, 50);
  a->EndBatch();
  a->Clear();
  EXPECT_EQ(b->Codes, (std::vector<int>{cnkAdded, cnkDeleted, cnkReload, cnkReload, cnkCleared}));
  EXPECT_EQ(b->Count(), 0);

  // Without the flags a dependent ignores single additions but still reloads.
  a->AddXY(1, 1);
  b->SetSourceUpdateOptions(0);
  b->Codes.clear();
  a->AddXY(2, 2);
  a->YValues()->SetValue(0, 5);
  a->BeginBatch();
  a->EndBatch();
  EXPECT_EQ(b->Codes, (std::vector<int>{cnkReload}));
  EXPECT_EQ(Ys(*b), (std::vector<double>{5, 2}));
}

TEST_F(TSourcesFixture, SetDataSourceChecksAndMessages) {
  auto* a = NewSeries("A");
  auto* b = NewSeries("B");
  TChartSeries loose(nullptr);
  loose.SetName("Loose");
  EXPECT_EQ(ErrorOf([&] { loose.SetDataSource(a); }), "No ParentChart to validate DataSource");
  EXPECT_EQ(ErrorOf([&] { a->SetDataSource(a); }), "No valid DataSource: A");
  TComponent other(nullptr);
  other.SetName("Other");
  EXPECT_EQ(ErrorOf([&] { a->SetDataSource(&other); }), "No valid DataSource: Other");
  EXPECT_EQ(a->DataSource(), nullptr);

  // Replacing: the old source loses its dependent.
  auto* c = NewSeries("C");
  b->SetDataSource(a);
  b->SetDataSource(c);
  EXPECT_EQ(b->DataSources(), (QList<TComponent*>{c}));
  EXPECT_EQ(a->LinkedSeries()->Count(), 0);
  EXPECT_EQ(c->LinkedSeries()->IndexOf(b), 0);
}

// Every way of closing a cycle is refused, and the refused series keeps its sources.
TEST_F(TSourcesFixture, CircularDependenciesAreRefused) {
  struct TCase {
    const char* Name;
    std::function<void(TChartSeries*, TChartSeries*, TChartSeries*)> Build, Close;
  };
  const std::vector<TCase> cases = {
      {"direct", [](TChartSeries*, TChartSeries* b, TChartSeries* a) { b->SetDataSource(a); },
       [](TChartSeries*, TChartSeries* b, TChartSeries* a) { a->SetDataSource(b); }},
      {"through a chain",
       [](TChartSeries* c, TChartSeries* b, TChartSeries* a) {
         b->SetDataSource(a);
         c->SetDataSource(b);
       },
       [](TChartSeries* c, TChartSeries*, TChartSeries* a) { a->SetDataSource(c); }},
      // C's first source is X; the way back to A runs through its second source.
      {"through a second source",
       [](TChartSeries* c, TChartSeries* b, TChartSeries* a) {
         b->SetDataSource(a);
         c->AttachDataSource(c->ParentChart()->Series(3));
         c->AttachDataSource(b);
       },
       [](TChartSeries* c, TChartSeries*, TChartSeries* a) { a->SetDataSource(c); }},
      {"attached", [](TChartSeries*, TChartSeries* b, TChartSeries* a) { b->AttachDataSource(a); },
       [](TChartSeries*, TChartSeries* b, TChartSeries* a) { a->AttachDataSource(b); }},
      {"attached to itself", [](TChartSeries*, TChartSeries*, TChartSeries*) {},
       [](TChartSeries*, TChartSeries*, TChartSeries* a) { a->AttachDataSource(a); }},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Name);
    Form.reset(new TComponent(nullptr));
    Chart = new TCustomAxisPanel(Form.get());
    auto* a = NewSeries("A");
    auto* b = NewSeries("B");
    auto* c = NewSeries("C");
    NewSeries("X");
    k.Build(c, b, a);
    const QList<TComponent*> before = a->DataSources();
    EXPECT_EQ(ErrorOf([&] { k.Close(c, b, a); }), Circular);
    EXPECT_EQ(a->DataSources(), before);
    // The graph stays acyclic, so a reload ends.
    a->AddXY(1, 1);
    a->BeginBatch();
    a->EndBatch();
  }
}

// Without a chart the series walks its sources itself.
TEST(Sources, CircularDependencyWithoutChart) {
  TChartSeries a(nullptr), b(nullptr), c(nullptr), x(nullptr);
  b.AttachDataSource(&a);
  c.AttachDataSource(&x);
  c.AttachDataSource(&b);
  try {
    a.AttachDataSource(&c);
    ADD_FAILURE();
  } catch (const ChartException& e) {
    EXPECT_EQ(e.Message(), Circular);
  }
  EXPECT_TRUE(a.DataSources().isEmpty());
  EXPECT_EQ(c.LinkedSeries()->Count(), 0);
}

// A series whose sources come from the stream gets them after loading; a name
// that closes a cycle is refused with the message, unknown names are skipped.
TEST_F(TSourcesFixture, DataSourcesStreamAndLoad) {
  RegisterClass(&TChartSeries::staticMetaObject);
  auto* a = NewSeries("A");
  auto* b = NewSeries("B");
  auto* d = NewSeries("D");
  a->AddXY(1, 1);
  d->AttachDataSource(a);
  d->AttachDataSource(b);
  TMemoryStream bin;
  {
    TWriter w(&bin);
    w.WriteRootComponent(d);
  }
  bin.SetPosition(0);
  TMemoryStream text;
  ObjectBinaryToText(&bin, &text);
  const QString form =
      QString::fromUtf8(static_cast<const char*>(text.Memory()), int(text.Size())).remove(QChar('\r'));
  EXPECT_TRUE(form.contains("DataSources = (\n    'A'\n    'B')")) << form;

  // One source is the published DataSource.
  auto* one = NewSeries("One");
  one->SetDataSource(a);
  TMemoryStream bin1, text1;
  {
    TWriter w(&bin1);
    w.WriteRootComponent(one);
  }
  bin1.SetPosition(0);
  ObjectBinaryToText(&bin1, &text1);
  const QString form1 = QString::fromUtf8(static_cast<const char*>(text1.Memory()), int(text1.Size()));
  EXPECT_TRUE(form1.contains("DataSource = A")) << form1;
  EXPECT_FALSE(form1.contains("DataSources")) << form1;

  auto load = [&](TChartSeries* Target, const char* Names) {
    TStringStream src(
        QString("object %1: TChartSeries\n  DataSources = (%2)\nend\n").arg(Target->Name(), Names));
    TMemoryStream b2;
    ObjectTextToBinary(&src, &b2);
    b2.SetPosition(0);
    TReader reader(&b2);
    reader.ReadRootComponent(Target);
  };
  auto* e = NewSeries("E");
  load(e, "'A' 'Nobody' 'B'");
  EXPECT_EQ(e->DataSources(), (QList<TComponent*>{a, b}));
  EXPECT_GE(a->LinkedSeries()->IndexOf(e), 0);

  // A depends on E through its stream: E already depends on A.
  EXPECT_EQ(ErrorOf([&] { load(a, "'B' 'E'"); }), Circular);
  EXPECT_EQ(a->DataSources(), (QList<TComponent*>{b}));
  EXPECT_EQ(ErrorOf([&] { load(b, "'B'"); }), Circular);
  EXPECT_TRUE(b->DataSources().isEmpty());
}

TEST_F(TSourcesFixture, RemovingTheSourceClearsUnlessManual) {
  auto* a = NewSeries("A");
  a->AddXY(1, 1);
  auto* b = NewSeries("B");
  b->SetDataSource(a);
  ASSERT_EQ(b->Count(), 1);
  b->SetDataSource(nullptr);
  EXPECT_EQ(b->DataSource(), nullptr);
  EXPECT_EQ(b->Count(), 0);
  EXPECT_EQ(a->LinkedSeries()->Count(), 0);

  b->SetDataSource(a);
  b->SetManualData(true);
  b->SetDataSource(nullptr);
  EXPECT_EQ(b->Count(), 1);

  // A source component that goes away leaves the list.
  auto* c = NewSeries("C");
  auto* gone = new TComponent(nullptr);
  c->AttachDataSource(a);
  c->AttachDataSource(gone);
  delete gone;
  EXPECT_EQ(c->DataSources(), (QList<TComponent*>{a}));
}

}  // namespace
