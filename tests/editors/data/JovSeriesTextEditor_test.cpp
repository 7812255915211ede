// The text source's editor page with real events: the source it makes for a series, the
// column grid, the file or web address, Apply and Load, the refusals, the page freeing
// a source it made and never attached, and its layout.
#include "JovSeriesTextEditor.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "EditorTest.h"
#include "JovEdiSeri.h"
#include "JovQenCo.h"
#include "Series.h"

namespace {

// Each test gets a line series in a painted chart and a small text file with one header line and
// three x;y rows. Show opens the page on either a series, for which the page finds or makes a
// source, or directly on a source. Input goes through the boxes and the column grid, then Apply or
// Load makes the source read the file, and the points of the series are checked. Page must be null
// whenever a test has freed it, because TearDown frees what is left before it deletes the owner of
// the series and its sources.
class TextEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form1 = new TComponent(nullptr);
    Form1->SetName(QStringLiteral("Form1"));
    Line = new TLineSeries(Form1);
    Line->SetName(QStringLiteral("Series1"));
    // The chart belongs to the fixture, not to Form1, so it outlives the series deleted in
    // TearDown.
    Line->SetParentChart(Painted.Chart);
    File = Dir.filePath(QStringLiteral("points.txt"));
    QFile f(File);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x;y\n1;10\n2;20\n3;30\n");
  }
  void TearDown() override {
    if (Page) Page->Free();
    delete Form1;
  }
  void Show(QObject* Tag) {
    Page = CreateForm<TSeriesTextEditor>(nullptr);
    SetFormTag(Page, Tag);
    Page->resize(460, 320);
    Page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Page));
  }
  // Types Text into the grid's column cell of Row, as a user edits a cell.
  void TypeColumn(int Row, const QString& Text) { TypeColumnIn(Page, Row, Text); }
  static void TypeColumnIn(TSeriesTextEditor* Editor, int Row, const QString& Text) {
    QTableWidget* grid = Editor->StringGrid1;
    grid->setFocus();
    grid->setCurrentCell(Row, 1);
    // F2 opens the cell's editor, which takes the focus; that is how the next line finds it, so
    // the grid needs the focus and a current cell first.
    QTest::keyClick(grid, Qt::Key_F2);
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());  // the cell's editor
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    // Typing an empty text sends no keys, so clearing a cell takes a Delete on the selected text.
    if (Text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, Text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  int RowOf(const QString& Name) { return RowIn(Page, Name); }
  static int RowIn(TSeriesTextEditor* Editor, const QString& Name) {
    // Rows are found by the field name in column 0, so the tests do not depend on their order; -1
    // means there is no such row.
    for (int r = 0; r < Editor->StringGrid1->rowCount(); ++r)
      if (Editor->StringGrid1->item(r, 0)->text() == Name) return r;
    return -1;
  }
  PaintedChart Painted;
  TComponent* Form1 = nullptr;
  TLineSeries* Line = nullptr;
  TSeriesTextEditor* Page = nullptr;
  QTemporaryDir Dir;
  QString File;
};

}  // namespace

TEST_F(TextEditorTest, ASeriesWithoutSourceGetsANewOneFilledByApply) {
  Show(Line);
  TSeriesTextSource* source = Page->Source();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->Owner(), Form1);
  EXPECT_EQ(source->Name(), QStringLiteral("SeriesTextSource1"));
  EXPECT_FALSE(Page->CBSeries->isVisible());
  EXPECT_EQ(Page->PageControl1->currentWidget(), Page->TabSheet2);
  // A source just made still has to be attached, so Apply is ready at once; for one already
  // attached it starts disabled, as checked after the second Show.
  EXPECT_TRUE(Page->BApply->isEnabled());
  EXPECT_FALSE(Page->EWeb->isEnabled());

  TypeInto(Page->EFile, File);
  // The separator and the grid sit on the other tab, which has to be in front before they can
  // receive typed keys.
  Page->PageControl1->setCurrentWidget(Page->TabSheet1);
  TypeInto(Page->Edit1, QStringLiteral("1"));
  TypeInto(Page->CBSep->lineEdit(), QStringLiteral(";"));
  ASSERT_EQ(Page->StringGrid1->rowCount(), 3);  // Text, X, Y
  EXPECT_EQ(Page->StringGrid1->horizontalHeaderItem(1)->text(), MsgColumn);
  // Columns count from 1, so in the row "3;30" column 1 gives X = 3 and column 2 gives Y = 30.
  TypeColumn(RowOf(QStringLiteral("X")), QStringLiteral("1"));
  TypeColumn(RowOf(QStringLiteral("Y")), QStringLiteral("2"));
  ClickOn(Page->BApply);
  EXPECT_FALSE(Page->BApply->isEnabled());
  EXPECT_EQ(Line->DataSource(), source);
  EXPECT_TRUE(source->Active());
  EXPECT_EQ(source->FileName(), File);
  // One header line makes the reader skip "x;y", which leaves three points from four lines.
  EXPECT_EQ(source->HeaderLines(), 1);
  EXPECT_EQ(source->FieldSeparator(), QStringLiteral(";"));
  ASSERT_EQ(Line->Count(), 3);
  EXPECT_EQ(Line->XValues()->GetValue(2), 3);
  EXPECT_EQ(Line->YValues()->GetValue(2), 30);

  // The page shown again edits the same source, its fields in the grid.
  Page->Free();
  // Freeing the page must not take the source along this time, because Apply has attached it to
  // the series.
  Page = nullptr;
  Show(Line);
  EXPECT_EQ(Page->Source(), source);
  EXPECT_FALSE(Page->BApply->isEnabled());
  EXPECT_EQ(Page->StringGrid1->item(RowOf(QStringLiteral("Y")), 1)->text(), QStringLiteral("2"));
  EXPECT_EQ(Page->CBSep->currentText(), QStringLiteral(";"));
  EXPECT_EQ(Page->Edit1->text(), QStringLiteral("1"));
}

TEST_F(TextEditorTest, AddressesShowInTheWebBoxAndTheRadioButtonsSwitchTheBoxes) {
  // The capital HTTPS checks that the scheme is recognised whatever its case.
  for (const char* address : {"http://h/a.txt", "HTTPS://h/a.txt", "ftp://h/a.txt"}) {
    auto* source = new TSeriesTextSource(Form1);
    source->SetSeries(Line);
    source->SetFileName(QString::fromLatin1(address));
    Show(source);
    EXPECT_FALSE(Page->Pan->isVisible());  // a source in the Tag: no Apply panel
    EXPECT_TRUE(Page->RBWeb->isChecked());
    EXPECT_FALSE(Page->RBFile->isChecked());
    EXPECT_EQ(Page->EWeb->text(), QString::fromLatin1(address));
    EXPECT_TRUE(Page->EWeb->isEnabled());
    EXPECT_FALSE(Page->EFile->isEnabled());
    // The radio buttons are on this tab, and a real click needs them visible.
    Page->PageControl1->setCurrentWidget(Page->TabSheet2);
    ClickOn(Page->RBFile);
    EXPECT_TRUE(Page->RBFile->isChecked());
    EXPECT_FALSE(Page->RBWeb->isChecked());
    EXPECT_TRUE(Page->EFile->isEnabled());
    EXPECT_TRUE(Page->BBrowse->isEnabled());
    EXPECT_FALSE(Page->EWeb->isEnabled());
    Page->Free();
    Page = nullptr;
    // Detaches the source before it is deleted, so the series does not keep it for the next round
    // of the loop.
    source->SetSeries(nullptr);
    delete source;
  }
}

TEST_F(TextEditorTest, BadInputGivesTheMessageAndKeepsThePoints) {
  Show(Line);
  TSeriesTextSource* source = Page->Source();
  TypeInto(Page->EFile, File);
  Page->PageControl1->setCurrentWidget(Page->TabSheet1);
  TypeInto(Page->Edit1, QStringLiteral("1"));
  TypeInto(Page->CBSep->lineEdit(), QStringLiteral(";"));
  // Only Y is mapped, so the source has exactly one field; a refused change is recognised later by
  // that count staying at 1.
  TypeColumn(RowOf(QStringLiteral("Y")), QStringLiteral("2"));
  ClickOn(Page->BApply);
  ASSERT_EQ(Line->Count(), 3);

  // Created after the successful Apply, so the list of texts counts only the refusals that follow.
  MessageAnswer answers;
  // A column that is no number: refused before the fields change.
  TypeColumn(RowOf(QStringLiteral("X")), QStringLiteral("one"));
  Page->PageControl1->setCurrentWidget(Page->TabSheet2);
  ClickOn(Page->ButtonLoad);
  ASSERT_EQ(answers.Texts.size(), 1);
  EXPECT_TRUE(answers.Texts[0].contains(QStringLiteral("'one'"))) << answers.Texts[0].toStdString();
  EXPECT_EQ(source->Fields()->Count(), 1);
  EXPECT_EQ(Line->Count(), 3);
  Page->PageControl1->setCurrentWidget(Page->TabSheet1);
  // Zero is a number but no valid column, as columns start at 1, so it is refused with a different
  // message from 'one'.
  TypeColumn(RowOf(QStringLiteral("X")), QStringLiteral("0"));
  Page->PageControl1->setCurrentWidget(Page->TabSheet2);
  ClickOn(Page->ButtonLoad);
  ASSERT_EQ(answers.Texts.size(), 2);
  EXPECT_EQ(answers.Texts[1], MsgTextFieldIndexInvalid);
  Page->PageControl1->setCurrentWidget(Page->TabSheet1);
  TypeColumn(RowOf(QStringLiteral("X")), QString());

  ClickOn(Page->ButtonLoad);
  ASSERT_EQ(answers.Texts.size(), 2);
  EXPECT_EQ(Line->Count(), 3);

  // The file gone: Load gives the file error and the points stay.
  ASSERT_TRUE(QFile::remove(File));
  Page->PageControl1->setCurrentWidget(Page->TabSheet2);
  ClickOn(Page->ButtonLoad);
  ASSERT_EQ(answers.Texts.size(), 3);
  EXPECT_TRUE(answers.Texts[2].contains(File)) << answers.Texts[2].toStdString();
  EXPECT_EQ(Line->Count(), 3);
  EXPECT_TRUE(source->Active());
}

TEST_F(TextEditorTest, ASourceMadeAndNeverAttachedGoesWithThePage) {
  Show(Line);
  // The pointer clears itself when the source is deleted, so it can be asked after the page is
  // gone and while Form1, the source's owner, still exists.
  QPointer<TSeriesTextSource> made(Page->Source());
  ASSERT_FALSE(made.isNull());
  Page->Free();
  Page = nullptr;
  EXPECT_TRUE(made.isNull());
}

// The series page: the "Text File" style embeds this page, and a file applied there
// fills the series. Modal runs and message boxes are answered; a guard fails the test
// rather than let a modal run left open hang it.
TEST_F(TextEditorTest, TheSeriesPageShowsThePageForTheTextFileStyleAndApplyLoadsTheFile) {
  // Any modal run opened along the way is answered with Rejected, so the test cannot block on it.
  ModalAnswer modals([](QDialog* D) { D->setResult(QDialog::Rejected); });
  MessageAnswer messages(mrOk);
  bool timedOut = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    ADD_FAILURE() << "the series page did not return";
    // Rejecting the visible dialogs ends their modal loops, so control returns to the test, which
    // then stops at its next check of timedOut.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
  });
  guard.start(20000);

  auto* series = CreateForm<TFormJovSeries>(nullptr);
  // Frees the series page on every way out, including a failed ASSERT, and before the timer and
  // the answers declared above are destroyed.
  auto freeSeries = qScopeGuard([series] { series->Free(); });
  series->resize(series->minimumSizeHint().expandedTo(QSize(620, 420)));
  series->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(series));
  series->SetTheSeries(Line);
  QTabWidget* tabs = series->PageSeries;
  // Clicks the middle of the tab itself, as a user does, instead of setting the current page in
  // code.
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tabs->indexOf(series->TabDataSource)).center());
  ASSERT_EQ(tabs->currentWidget(), series->TabDataSource);

  const int style = series->CBDataSourcestyle->findText(MsgTextFileSource);
  // The text file entry must come after at least three others, so its index is 3 or more.
  ASSERT_GE(style, 3);
  ChooseItem(series->CBDataSourcestyle, style);
  ASSERT_FALSE(timedOut);
  auto* editor = qobject_cast<TSeriesTextEditor*>(series->DataSourceEditor());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  // The embedded page is given the series in its form tag, just as Show(Line) does, and so works
  // in the mode with an Apply button.
  EXPECT_EQ(FormTag(editor), Line);

  TypeInto(editor->EFile, File);
  editor->PageControl1->setCurrentWidget(editor->TabSheet1);
  TypeInto(editor->Edit1, QStringLiteral("1"));
  TypeInto(editor->CBSep->lineEdit(), QStringLiteral(";"));
  TypeColumnIn(editor, RowIn(editor, QStringLiteral("X")), QStringLiteral("1"));
  TypeColumnIn(editor, RowIn(editor, QStringLiteral("Y")), QStringLiteral("2"));
  ASSERT_TRUE(editor->BApply->isEnabled());
  ClickOn(editor->BApply);
  ASSERT_FALSE(timedOut);
  // Joins whatever messages appeared into the failure text, since an unexpected box would
  // otherwise be answered unseen.
  EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join(QLatin1Char('|')).toStdString();
  auto* source = qobject_cast<TSeriesTextSource*>(Line->DataSource());
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->FileName(), File);
  ASSERT_EQ(Line->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    // Row i of the file holds i + 1 and ten times that: for i = 2 the point is 3 and 30.
    EXPECT_EQ(Line->XValues()->GetValue(i), i + 1);
    EXPECT_EQ(Line->YValues()->GetValue(i), 10 * (i + 1));
  }
  // Attaching the new source must not make the series page jump to another style.
  EXPECT_EQ(series->CBDataSourcestyle->currentIndex(), style);
  guard.stop();
}

TEST_F(TextEditorTest, LooksRight) {
  Show(Line);
  CheckFormLayout(Page, QStringLiteral("SeriesTextEditor"));
}
