// Every registered series type, opened in the series page, shows in its Format tab the
// page its EditorClassName names. The pages not built yet are listed below as the gaps
// that remain: a type's entry goes when its page arrives (the test says so).
#include <QSet>
#include <QTabWidget>

#include "EditorTest.h"
#include "JovEdiSeri.h"

namespace {

// The editor names whose pages are still missing.
const QSet<QString> ExpectedGaps = {
    // None: every registered type has its page.
};

TEST(SeriesEditorWalk, EachSeriesTypeOpensThePageItsEditorClassNameNames) {
  ASSERT_NE(RegisteredSeriesTypes, nullptr);
  PaintedChart painted;
  auto* page = CreateForm<TFormJovSeries>(nullptr);
  page->resize(620, 420);
  page->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
  QSet<const QMetaObject*> walked;
  QSet<QString> gaps;
  QSet<QString> found;
  for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i) {
    const QMetaObject* kind = RegisteredSeriesTypes->Items(i)->SeriesKind;
    if (!kind || walked.contains(kind)) continue;
    walked.insert(kind);
    const QString className = ClassNameOf(kind);
    SCOPED_TRACE(className.toStdString());
    auto* series = qobject_cast<TChartSeries*>(CreateComponentByName(className, nullptr));
    ASSERT_NE(series, nullptr);
    series->SetParentChart(painted.Chart);
    series->FillSampleValues(4);
    page->SetTheSeries(series);
    const QString editorName = series->EditorClassName();
    const QMetaObject* editorClass = GetClass(editorName);
    if (!editorClass) {
      gaps.insert(editorName);
      EXPECT_TRUE(ExpectedGaps.contains(editorName)) << editorName.toStdString() << " of " << className.toStdString()
                                                     << " is not registered and not listed as a gap";
      EXPECT_FALSE(page->PageSeries->isTabVisible(page->PageSeries->indexOf(page->TheTabSheet)));
    } else {
      found.insert(editorName);
      // The Format tab shows the named page, editing this series.
      page->PageSeries->setCurrentWidget(page->TheTabSheet);
      QCoreApplication::processEvents();
      const QList<TForm*> forms = page->EmbeddedEditors();
      ASSERT_FALSE(forms.isEmpty());
      EXPECT_EQ(ClassNameOf(forms[0]->metaObject()), editorName);
      EXPECT_EQ(FormTag(forms[0]), series);
      EXPECT_EQ(forms[0]->parentWidget(), page->TheTabSheet);
      EXPECT_TRUE(forms[0]->isVisible());
      // Every tab the page added shows its editor too.
      for (TForm* f : forms) EXPECT_NE(f->parentWidget(), nullptr);
    }
    page->SetTheSeries(nullptr);
    delete series;
  }
  page->Free();
  for (const QString& name : ExpectedGaps)
    EXPECT_FALSE(found.contains(name)) << name.toStdString() << " is built now: remove it from the expected gaps";
  QStringList sorted(gaps.begin(), gaps.end());
  sorted.sort();
  std::cout << "Series pages still missing: " << sorted.join(QStringLiteral(", ")).toStdString() << std::endl;
}

}  // namespace
