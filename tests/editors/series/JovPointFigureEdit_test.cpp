// The point and figure editor: the box size and reversal loaded and written, refused
// texts (no number, a box of 0 or below) that change nothing, and the Up and Down
// symbol tabs it adds to the series page.
#include "JovPointFigureEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include "EditorTest.h"
#include "HalfTypedTest.h"
#include "JovEdiPoin.h"
#include "JovEdiSeri.h"
#include "JovQenCo.h"

namespace {

// Drives the point and figure editor with simulated typing and checks the series behind it. SetUp
// builds a sample series on the painted chart. A test then opens the editor alone or lets the
// series page embed it, types into its edits, and compares the series, the message texts and the
// edits with what is expected. The form or page is freed before the series it was given, so an
// open form does not outlast its series.
class PointFigureEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Series = new TPointFigureSeries(nullptr);
    Series->SetParentChart(Painted.Chart);
    Series->FillSampleValues(20);
  }
  void TearDown() override {
    if (Page) Page->Free();
    if (Editor) Editor->Free();
    delete Series;
  }
  // A failed ASSERT here leaves just this helper, not the test; a caller that must stop with it
  // wraps the call in ASSERT_NO_FATAL_FAILURE.
  void OpenAlone() {
    Editor = CreateForm<TPointFigureEditor>(nullptr);
    SetFormTag(Editor, Series);
    Editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Editor));
  }
  PaintedChart Painted;
  TPointFigureSeries* Series = nullptr;
  TPointFigureEditor* Editor = nullptr;
  TFormJovSeries* Page = nullptr;
};

TEST_F(PointFigureEditorTest, ShowsAndWritesBoxSizeAndReversal) {
  Series->SetBoxSize(2.5);
  OpenAlone();
  EXPECT_EQ(Editor->EBoxSize->text(), "2.5");
  EXPECT_EQ(Editor->EReversal->text(), "3");
  Painted.Paint();
  TypeInto(Editor->EBoxSize, QStringLiteral("0.5"));
  EXPECT_EQ(Series->BoxSize(), 0.5);
  EXPECT_TRUE(Painted.Repaints());
  TypeInto(Editor->EReversal, QStringLiteral("2"));
  EXPECT_EQ(Series->ReversalAmount(), 2);
  EXPECT_EQ(Editor->UpEditor(), nullptr);  // alone: no symbol tabs
}

TEST_F(PointFigureEditorTest, WrongTextIsRefusedWithTheSystemsMessage) {
  OpenAlone();
  const QStringList before = PublishedSnapshot(Series);
  MessageAnswer messages;
  // Four wrong texts must give four messages in typing order. "abc" is no number, 0 and -2 are
  // numbers but no box size, and the reversal is refused with the floating point wording too.
  TypeInto(Editor->EBoxSize, QStringLiteral("abc"));
  TypeInto(Editor->EBoxSize, QStringLiteral("0"));
  TypeInto(Editor->EBoxSize, QStringLiteral("-2"));
  TypeInto(Editor->EReversal, QStringLiteral("3x"));
  EXPECT_EQ(messages.Texts, (QStringList{"'abc' is not a valid floating point value.", MsgPointFigureBoxSize + ".",
                                         MsgPointFigureBoxSize + ".", "'3x' is not a valid floating point value."}));
  EXPECT_EQ(PublishedSnapshot(Series), before);
  // After a refusal the edit shows the series' value again, not the wrong text.
  EXPECT_EQ(Editor->EBoxSize->text(), "1");
  EXPECT_EQ(Editor->EReversal->text(), "3");
}

// Freeing the editor while a value is half typed: the edit losing its focus while the
// form goes reaches neither the half-destroyed form nor the series, and refuses nothing.
TEST_F(PointFigureEditorTest, FreedWithAValueHalfTypedItChangesNothingAndShowsNothing) {
  // "0.5" would change the box size if leaving the edit wrote it, and "abc" would bring up a
  // message, so the pair catches both ways of going wrong.
  for (const QString& text : {QStringLiteral("0.5"), QStringLiteral("abc")}) {
    SCOPED_TRACE(text.toStdString());
    ASSERT_NO_FATAL_FAILURE(OpenAlone());
    ASSERT_NO_FATAL_FAILURE(TypeHalfway(Editor->EBoxSize, text));
    ExpectFreedQuietly(Editor, Series);
  }
}

TEST_F(PointFigureEditorTest, OnTheSeriesPageItAddsUpAndDownSymbolTabs) {
  Page = CreateForm<TFormJovSeries>(nullptr);
  Page->resize(560, 380);
  Page->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Page));
  Page->SetTheSeries(Series);
  QStringList captions;
  for (int i = 0; i < Page->PageSeries->count(); ++i)
    if (Page->PageSeries->isTabVisible(i)) captions << Page->PageSeries->tabText(i);
  EXPECT_EQ(captions, (QStringList{"Format", MsgUp, MsgDown, "General", "Marks", "Data Source"}));
  ASSERT_EQ(Page->EmbeddedEditors().size(), 3);
  auto* editor = qobject_cast<TPointFigureEditor*>(Page->EmbeddedEditors()[0]);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->parentWidget(), Page->TheTabSheet);
  // Index 2 is the Down tab, as the captions above show: Format 0, Up 1, Down 2.
  Page->PageSeries->setCurrentIndex(2);
  auto* down = qobject_cast<TSeriesPointerEditor*>(editor->DownEditor());
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->EditedPointer(), Series->DownSymbol());
  EXPECT_FALSE(down->CBColorEach->isVisible());
  // Only the down symbol may become a diamond; the up symbol keeping its cross shows that the two
  // tabs edit different pointers.
  ChooseItem(down->CBStyle, int(psDiamond));
  EXPECT_EQ(Series->DownSymbol()->Style(), psDiamond);
  EXPECT_EQ(Series->UpSymbol()->Style(), psDiagCross);
  // Back to the Format tab first, since the box size edit must be visible to take the typing.
  Page->PageSeries->setCurrentIndex(0);
  TypeInto(editor->EBoxSize, QStringLiteral("4"));
  EXPECT_EQ(Series->BoxSize(), 4);
  CheckFormLayout(Page, QStringLiteral("SeriesPage-pointfigure"));
}

}  // namespace
