// The data-source editor base: which components are offered as candidates and under
// what name, attaching a source (freeing the one the series owned), and the question
// "Apply Changes ?" when the page is left with unapplied changes.
#include "JovSourceEdit.h"

#include <QPushButton>

#include "EditorTest.h"
#include "Series.h"

// Concrete source whose fill does nothing, so the ownership test can attach and free sources
// without any data being involved.
class TSourceTestSource : public TJovSeriesSource {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSourceTestSource(TComponent* AOwner) : TJovSeriesSource(AOwner) {}
  void FillSeriesFromSource() override {}
};

// A page that accepts series as sources, as the function page does.
class TSeriesSourcePage : public TBaseSourceEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesSourcePage(TComponent* AOwner) : TBaseSourceEditor(AOwner) {
    // Stands in for a real page's Apply. A successful apply disables BApply, and a failed one
    // leaves it enabled, which is how CloseQuery can tell that changes are still pending after the
    // user answered yes.
    connect(BApply, &QPushButton::clicked, this, [this] {
      ++Applies;
      if (ApplySucceeds) BApply->setEnabled(false);
    });
  }
  // The cast result converts to bool, so a null pointer or a component that is no series, such as
  // Form1, is refused.
  bool IsValidSource(TComponent* Component) override { return qobject_cast<TChartSeries*>(Component); }
  bool ApplySucceeds = true;
  int Applies = 0;
};

namespace {

class SourceEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form1 = new TComponent(nullptr);
    Form1->SetName(QStringLiteral("Form1"));
    Form2 = new TComponent(nullptr);
    Form2->SetName(QStringLiteral("Form2"));
    Edited = new TLineSeries(Form1);
    Edited->SetName(QStringLiteral("Series1"));
    Edited->SetParentChart(Painted.Chart);
    Near = new TLineSeries(Form1);
    Near->SetName(QStringLiteral("Series2"));
    Near->SetTitle(QStringLiteral("Sales"));
    Near->SetParentChart(Painted.Chart);
    // Shares the name Series1 with the edited series but has another owner and no title, so its
    // candidate text has to carry the owner's name to be distinct.
    Far = new TBarSeries(Form2);
    Far->SetName(QStringLiteral("Series1"));
    Far->SetParentChart(Painted.Chart);
    Page = CreateForm<TSeriesSourcePage>(nullptr);
    SetFormTag(Page, Edited);
    Page->resize(420, 120);
    Page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Page));
  }
  void TearDown() override {
    // The page goes before the forms, because it still refers to the edited series that Form1
    // owns. Painted is a fixture member and so outlives both forms.
    Page->Free();
    delete Form1;
    delete Form2;
  }
  PaintedChart Painted;
  TComponent* Form1 = nullptr;
  TComponent* Form2 = nullptr;
  TLineSeries* Edited = nullptr;
  TLineSeries* Near = nullptr;
  TBarSeries* Far = nullptr;
  TSeriesSourcePage* Page = nullptr;
};

TEST_F(SourceEditorTest, CandidatesAreNamedByTitleAndForeignOwner) {
  EXPECT_EQ(Page->EditedSeries(), Edited);
  EXPECT_FALSE(Page->BApply->isEnabled());
  TStringList items;
  // Near has the title "Sales" and is listed by it. Far has none and belongs to Form2, not to the
  // edited series' Form1, so it becomes "Form2.Series1". The three calls after these add nothing.
  Page->AddSourceCandidate(Near, &items, false);
  Page->AddSourceCandidate(Far, &items, false);
  Page->AddSourceCandidate(Near, &items, false);    // listed once
  Page->AddSourceCandidate(Edited, &items, false);  // the chart refuses the series itself
  Page->AddSourceCandidate(Form1, &items, false);   // not valid on this page
  EXPECT_EQ(items.ToQStringList(), (QStringList{"Sales", "Form2.Series1"}));
  EXPECT_EQ(items.Objects(0), Near);
  EXPECT_EQ(items.Objects(1), Far);
}

TEST_F(SourceEditorTest, AUsedSourceIsOfferedOnlyWhenAskedFor) {
  // Once Near is the data source, the last argument decides: false skips it and the list stays at
  // 0, true lists it and the count becomes 1.
  Edited->SetDataSource(Near);
  TStringList items;
  Page->AddSourceCandidate(Near, &items, false);
  EXPECT_EQ(items.Count(), 0);
  Page->AddSourceCandidate(Near, &items, true);
  EXPECT_EQ(items.Count(), 1);
  // Without the chart's check a component the chart would refuse is listed.
  Page->NoSourceCheck = true;
  Page->AddSourceCandidate(Edited, &items, false);
  EXPECT_EQ(items.Count(), 2);
}

TEST_F(SourceEditorTest, CandidatesGoIntoTheComboAndChoosingOneEnablesApply) {
  // This overload fills CBSources instead of a caller's list. Near takes index 0 and Far index 1.
  Page->AddSourceCandidate(Near, false);
  Page->AddSourceCandidate(Far, false);
  ASSERT_EQ(Page->CBSources->count(), 2);
  ChooseItem(Page->CBSources, 1);
  EXPECT_TRUE(Page->BApply->isEnabled());
}

TEST_F(SourceEditorTest, AssigningASourceFreesTheOneTheSeriesOwned) {
  // Constructed with the series as its owner, which is what makes AssignSource free it. The
  // QPointer below turns null when that happens.
  auto* owned = new TSourceTestSource(Edited);
  owned->SetSeries(Edited);
  QPointer<TSourceTestSource> alive(owned);
  TSourceTestSource other(nullptr);
  Page->AssignSource(&other);
  EXPECT_TRUE(alive.isNull());
  EXPECT_EQ(Edited->DataSource(), &other);
  EXPECT_EQ(other.Series(), Edited);
  Page->AssignSource(&other);  // already its source: nothing happens
  EXPECT_EQ(Edited->DataSource(), &other);
  // The source lives on the stack and dies at the end of this body, before TearDown deletes the
  // series, so the two are separated first.
  other.SetSeries(nullptr);
}

TEST_F(SourceEditorTest, LeavingWithUnappliedChangesAsks) {
  EXPECT_TRUE(Page->CloseQuery());  // nothing to apply: no question
  // Each row gives the answer, whether Apply works, whether the page may close and the expected
  // number of applies. In the last row, yes clicks Apply once, the button stays enabled and the
  // page refuses to close.
  struct {
    int Answer;
    bool ApplyWorks;
    bool Closes;
    int Applies;
  } cases[] = {{mrCancel, true, false, 0}, {mrNo, true, true, 0}, {mrYes, true, true, 1}, {mrYes, false, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Answer);
    Page->Applies = 0;
    Page->ApplySucceeds = c.ApplyWorks;
    // The round with a working Apply leaves the button disabled, so it is enabled again for the
    // next row; otherwise no question would come up.
    Page->BApply->setEnabled(true);
    MessageAnswer answer(c.Answer);
    EXPECT_EQ(Page->CloseQuery(), c.Closes);
    EXPECT_EQ(answer.Texts, QStringList{"Apply Changes ?"});
    EXPECT_EQ(Page->Applies, c.Applies);
  }
}

TEST_F(SourceEditorTest, LooksRight) { CheckFormLayout(Page, QStringLiteral("SourceEditor")); }

}  // namespace

#include "JovSourceEdit_test.moc"
