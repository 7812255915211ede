// The chart grid: its layout over a series and over a chart, typing values and labels
// with real keys, refused text, null points, the row keys, the X-by-Z table, and the
// window of rows that keys, wheel and scroll bar move over a series of a million points.
#include "JovChartGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include "EditorTest.h"
#include "JovConst.h"
#include "Series.h"

namespace {

class ChartGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Line = new TLineSeries(&Chart);
    Line->SetParentChart(&Chart);
    for (double y : {10.0, 20.0, 30.0, 40.0, 50.0}) Line->AddY(y);
    Grid = new TChartGrid(&Host);
    Host.resize(420, 300);
    Grid->resize(420, 300);
    Host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
    Host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Host));
  }
  // Types Text into the cell as a user does: F2, all selected, the keys, Enter.
  void Type(int ACol, int ARow, const QString& Text) {
    Grid->setFocus();
    Grid->SetCurrent(ACol, ARow);
    QTest::keyClick(Grid, Qt::Key_F2);
    auto* edit = qobject_cast<QLineEdit*>(Grid->CellEditor());
    ASSERT_NE(edit, nullptr) << "no cell editor";
    edit->selectAll();
    QTest::keyClicks(edit, Text);
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits on Return through a queued call
  }

  TChart Chart{nullptr};
  TLineSeries* Line = nullptr;
  QWidget Host;
  TChartGrid* Grid = nullptr;
};

TEST_F(ChartGridTest, AGridOfAFivePointLineHasTwoFixedRowsTheTextAndYColumnsAndSevenRows) {
  Grid->SetSeries(Line);
  EXPECT_EQ(Grid->FixedRows(), 2);
  EXPECT_EQ(Grid->ColCount(), 3);
  EXPECT_EQ(Grid->RowCount(), 7);
  EXPECT_EQ(Grid->Cells(0, 1), QStringLiteral("#"));
  EXPECT_EQ(Grid->Cells(1, 1), MsgText);
  EXPECT_EQ(Grid->Cells(2, 1), Line->YValues()->Name());
  EXPECT_EQ(Grid->Cells(2, 0), TChartSeries::SeriesTitleOrName(Line));
  EXPECT_EQ(Grid->Cells(0, 4), QStringLiteral("2"));
  EXPECT_EQ(Grid->Cells(2, 4), QStringLiteral("30"));
  // X values other than 0, 1, 2 ... get their column.
  Line->XValues()->Value[0] = -5;
  Grid->Rebuild();
  EXPECT_EQ(Grid->ColCount(), 4);
  EXPECT_EQ(Grid->Cells(2, 2), QStringLiteral("-5"));
  Grid->SetShowXValues(cgsNo);
  EXPECT_EQ(Grid->ColCount(), 3);
  Grid->SetShowFields(false);
  EXPECT_EQ(Grid->FixedRows(), 1);
  EXPECT_EQ(Grid->RowCount(), 6);
  EXPECT_EQ(Grid->Cells(2, 0), Line->YValues()->Name());
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  Grid->SetShowFields(true);
  Grid->SetShowColors(true);
  QCoreApplication::processEvents();
  if (!dir.isEmpty()) Grid->grab().save(QDir(dir).filePath(QStringLiteral("chart-grid.png")));
}

TEST_F(ChartGridTest, RecalcDimensionsPicksUpValuesChangedBehindTheSeriesBack) {
  Grid->SetSeries(Line);
  ASSERT_EQ(Grid->ColCount(), 3);
  Line->XValues()->Value[2] = 7.5;
  Grid->RecalcDimensions();
  EXPECT_EQ(Grid->ColCount(), 4);
  EXPECT_EQ(Grid->RowCount(), 7);
  EXPECT_EQ(Grid->Cells(2, 4), QStringLiteral("7.5"));
}

TEST_F(ChartGridTest, AValueTypedIntoACellIsThePointsValueAndRepaintsTheChart) {
  Grid->SetSeries(Line);
  int raised = 0;
  Grid->OnSetEditText = [&](TObject*, int ACol, int ARow, const QString& V) {
    ++raised;
    EXPECT_EQ(ACol, 2);
    EXPECT_EQ(ARow, 3);
    EXPECT_EQ(V, QStringLiteral("-12.5"));
  };
  Type(2, 3, QStringLiteral("-12.5"));
  EXPECT_EQ(Line->YValues()->GetValue(1), -12.5);
  EXPECT_TRUE(Line->ManualData());
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Grid->Cells(2, 3), QStringLiteral("-12.5"));
  Grid->OnSetEditText = nullptr;
  Type(1, 2, QStringLiteral("First"));
  EXPECT_EQ(Line->GetLabel(0), QStringLiteral("First"));
}

TEST_F(ChartGridTest, TextThatIsNoNumberIsRefusedWithTheMessageAndTheOldValueStays) {
  Grid->SetSeries(Line);
  MessageAnswer ok(mrOk);
  int raised = 0;
  Grid->OnSetEditText = [&](TObject*, int, int, const QString&) { ++raised; };
  Type(2, 3, QStringLiteral("abc"));
  EXPECT_EQ(Line->YValues()->GetValue(1), 20);
  EXPECT_EQ(raised, 0);
  ASSERT_EQ(ok.Texts.size(), 1);
  EXPECT_TRUE(ok.Texts[0].contains(QStringLiteral("abc"))) << ok.Texts[0].toStdString();
  EXPECT_EQ(Grid->Cells(2, 3), QStringLiteral("20"));
}

TEST_F(ChartGridTest, ClearingACellMakesThePointNullAndANumberBringsItBack) {
  Grid->SetSeries(Line);
  EXPECT_TRUE(Grid->SetEditText(2, 4, QString()));
  EXPECT_TRUE(Line->IsNull(2));
  EXPECT_EQ(Grid->Cells(2, 4), QString());
  Type(2, 4, QStringLiteral("7"));
  EXPECT_FALSE(Line->IsNull(2));
  EXPECT_EQ(Line->YValues()->GetValue(2), 7);
}

TEST_F(ChartGridTest, InChartModeTypingBeyondASeriesExtendsItWithNullPoints) {
  auto* bar = new TBarSeries(&Chart);
  bar->SetParentChart(&Chart);
  for (double y : {1.0, 2.0, 3.0}) bar->AddY(y);
  Grid->SetChart(&Chart);
  EXPECT_EQ(Grid->RowCount(), 7);
  // "#", "Text", the line's Y, the bar's Y.
  ASSERT_EQ(Grid->ColCount(), 4);
  EXPECT_EQ(Grid->Column(3).Series, bar);
  Grid->SetEditText(3, 2 + 5, QStringLiteral("9"));
  ASSERT_EQ(bar->Count(), 6);
  EXPECT_TRUE(bar->IsNull(3));
  EXPECT_TRUE(bar->IsNull(4));
  EXPECT_FALSE(bar->IsNull(5));
  EXPECT_EQ(bar->YValues()->GetValue(5), 9);
  EXPECT_EQ(Grid->RowCount(), 8);
}

TEST_F(ChartGridTest, RowKeysInsertDeleteAppendAndDropRowsAndCtrlHomeIsLeftToTheGrid) {
  Grid->SetChart(&Chart);
  Grid->setFocus();
  Grid->SetCurrent(2, 3);
  QTest::keyClick(Grid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Line->Count(), 4);
  EXPECT_EQ(Line->YValues()->GetValue(1), 30);
  EXPECT_EQ(Grid->RowCount(), 6);
  QTest::keyClick(Grid, Qt::Key_Insert);
  EXPECT_EQ(Line->Count(), 5);
  EXPECT_TRUE(Line->IsNull(4));
  EXPECT_EQ(Grid->Row(), Grid->RowCount() - 1);
  // Up on the last row drops its null point again; Down appends one.
  QTest::keyClick(Grid, Qt::Key_Up);
  EXPECT_EQ(Line->Count(), 4);
  Grid->SetCurrent(2, Grid->RowCount() - 1);
  QTest::keyClick(Grid, Qt::Key_Down);
  EXPECT_EQ(Line->Count(), 5);
  EXPECT_EQ(Grid->Row(), Grid->RowCount() - 1);
  QTest::keyClick(Grid, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(Grid->Row(), Grid->FixedRows());
  EXPECT_EQ(Line->Count(), 5);
}

TEST_F(ChartGridTest, TheTableModeShowsEachPointAtItsXAndZAndStoresTypedValues) {
  auto* table = new TLineSeries(&Chart);
  table->SetParentChart(&Chart);
  auto* z = new TChartValueList(table, QStringLiteral("Z"));
  Q_UNUSED(z)
  // X 1..3, Z 1..2; the point (2, 2) is missing.
  const double pts[][3] = {{1, 10, 1}, {2, 20, 1}, {3, 30, 1}, {1, 40, 2}, {3, 60, 2}};
  for (const auto& p : pts) {
    z->TempValue = p[2];
    table->AddXYPoint(p[0], p[1]);
  }
  Grid->SetSeries(table);
  Grid->SetGrid3DMode(true);
  ASSERT_EQ(Grid->TableSeries(), table);
  EXPECT_EQ(Grid->ColCount(), 4);
  EXPECT_EQ(Grid->RowCount(), 4);
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("1"));  // X of column 1
  EXPECT_EQ(Grid->Cells(0, 3), QStringLiteral("2"));  // Z of data row 1
  EXPECT_EQ(Grid->Cells(3, 2), QStringLiteral("30"));
  EXPECT_EQ(Grid->Cells(1, 3), QStringLiteral("40"));
  EXPECT_EQ(Grid->Cells(2, 3), QString());
  Type(3, 3, QStringLiteral("66"));
  EXPECT_EQ(table->YValues()->GetValue(table->Count() - 1), 66);
  EXPECT_FALSE(Grid->SetEditText(2, 3, QStringLiteral("5")));  // no point there
  EXPECT_EQ(table->Count(), 5);
}

// A million points: the view's model holds the rows on screen only, and every way of
// moving (keys, wheel, scroll bar, a row chosen by the program) moves that window.
class ChartGridMillionTest : public ChartGridTest {
 protected:
  static constexpr int Points = 1000000;
  void SetUp() override {
    ChartGridTest::SetUp();
    if (HasFatalFailure()) return;
    Big = new TLineSeries(&Chart);
    Big->SetParentChart(&Chart);
    Big->BeginBatch();
    for (int i = 0; i < Points; ++i) Big->AddXYPoint(i, 2.0 * i);
    Big->EndBatch();
    Grid->SetSeries(Big);
    Grid->setFocus();
    QCoreApplication::processEvents();
    Full = Grid->viewport()->height() / Grid->verticalHeader()->defaultSectionSize();
    ASSERT_GT(Full, 3);
  }
  // The point number the row header shows at the top of the view, and of the current cell.
  int TopShown() const {
    const QModelIndex i = Grid->indexAt(QPoint(5, 2));
    return i.isValid() ? Grid->model()->headerData(i.row(), Qt::Vertical).toInt() : -1;
  }
  int CurrentShown() const {
    const QModelIndex i = Grid->currentIndex();
    return i.isValid() ? Grid->model()->headerData(i.row(), Qt::Vertical).toInt() : -1;
  }
  // The current cell is on screen, whole, and shows the Y value of its point.
  void ExpectCurrentOnScreen(int Point) {
    EXPECT_EQ(Grid->Row() - Grid->FixedRows(), Point);
    EXPECT_EQ(CurrentShown(), Point);
    const QRect r = Grid->visualRect(Grid->currentIndex());
    EXPECT_GE(r.top(), 0);
    EXPECT_LE(r.bottom(), Grid->viewport()->height());
    const QModelIndex y = Grid->model()->index(Grid->currentIndex().row(), 1);
    EXPECT_EQ(y.data().toString(), FormatFloat(Big->ValueFormat(), 2.0 * Point));
  }
  TLineSeries* Big = nullptr;
  int Full = 0;
};

TEST_F(ChartGridMillionTest, TheModelHoldsTheRowsOnScreenAndTheScrollBarCoversThemAll) {
  EXPECT_EQ(Grid->RowCount(), Grid->FixedRows() + Points);
  EXPECT_LE(Grid->model()->rowCount(), Full + 1);
  EXPECT_EQ(Grid->verticalScrollBar()->maximum(), Points - Full);
  EXPECT_EQ(Grid->ColCount(), 3);  // X is 0, 1, 2 ...: no X column
  EXPECT_EQ(TopShown(), 0);
  ExpectCurrentOnScreen(0);
}

TEST_F(ChartGridMillionTest, DownPageDownAndCtrlEndMoveTheWindowWithTheCurrentRow) {
  // Down on the last whole row of the screen scrolls by one row.
  Grid->SetCurrent(2, Grid->FixedRows() + Full - 1);
  ExpectCurrentOnScreen(Full - 1);
  EXPECT_EQ(TopShown(), 0);
  QTest::keyClick(Grid, Qt::Key_Down);
  ExpectCurrentOnScreen(Full);
  EXPECT_EQ(TopShown(), 1);
  QTest::keyClick(Grid, Qt::Key_PageDown);
  ExpectCurrentOnScreen(2 * Full);
  EXPECT_EQ(TopShown(), Full + 1);
  QTest::keyClick(Grid, Qt::Key_End, Qt::ControlModifier);
  ExpectCurrentOnScreen(Points - 1);
  EXPECT_EQ(TopShown(), Points - Full);
  EXPECT_EQ(Grid->verticalScrollBar()->value(), Points - Full);
  EXPECT_EQ(Big->Count(), Points);
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  if (!dir.isEmpty()) Grid->grab().save(QDir(dir).filePath(QStringLiteral("chart-grid-million-end.png")));
  QTest::keyClick(Grid, Qt::Key_PageUp);
  ExpectCurrentOnScreen(Points - 1 - Full);
  QTest::keyClick(Grid, Qt::Key_Home, Qt::ControlModifier);
  ExpectCurrentOnScreen(0);
  EXPECT_EQ(TopShown(), 0);
}

TEST_F(ChartGridMillionTest, TheWheelAndTheScrollBarMoveTheWindowAndTheKeysBringTheCurrentRowBack) {
  QWheelEvent wheel(QPointF(50, 50), Grid->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Grid->viewport(), &wheel);
  const int lines = QApplication::wheelScrollLines();
  EXPECT_EQ(TopShown(), lines);
  // A click below the scroll bar's handle pages down.
  QScrollBar* bar = Grid->verticalScrollBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - bar->width() - 4));
  EXPECT_EQ(TopShown(), lines + Full);
  // Dragging the handle to the end shows the last points.
  bar->setSliderPosition(bar->maximum());
  EXPECT_EQ(TopShown(), Points - Full);
  EXPECT_EQ(Grid->indexAt(QPoint(Grid->columnViewportPosition(1) + 5, (Full - 1) * 16 + 2)).data().toString(),
            FormatFloat(Big->ValueFormat(), 2.0 * (Points - 1)));
  // The current row scrolled away stays current; Down goes on from it.
  EXPECT_EQ(Grid->Row(), Grid->FixedRows());
  QTest::keyClick(Grid, Qt::Key_Down);
  ExpectCurrentOnScreen(1);
  EXPECT_EQ(TopShown(), 1);  // scrolled up onto it, as far as needed
}

TEST_F(ChartGridMillionTest, AColumnPressedInItsHeaderStaysSelectedOverEveryRow) {
  QHeaderView* header = Grid->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
  EXPECT_TRUE(Grid->selectionModel()->isSelected(Grid->model()->index(0, 1)));
  QScrollBar* bar = Grid->verticalScrollBar();
  bar->setSliderPosition(bar->maximum() / 2);
  for (int r = 0; r < Grid->model()->rowCount(); ++r) {
    EXPECT_TRUE(Grid->selectionModel()->isSelected(Grid->model()->index(r, 1))) << r;
    EXPECT_FALSE(Grid->selectionModel()->isSelected(Grid->model()->index(r, 0))) << r;
  }
  // A click on a cell ends it.
  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, QPoint(Grid->columnViewportPosition(0) + 5, 5));
  bar->setSliderPosition(bar->maximum());
  EXPECT_FALSE(Grid->selectionModel()->isSelected(Grid->model()->index(0, 1)));
}

TEST_F(ChartGridMillionTest, ARowChosenByTheProgramIsShownAndTypingThereStoresThePoint) {
  Grid->SetCurrent(2, Grid->FixedRows() + 500000);
  ExpectCurrentOnScreen(500000);
  EXPECT_EQ(Grid->Col(), 2);
  QTest::keyClick(Grid, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(Grid, Qt::Key_F2);
  auto* edit = qobject_cast<QLineEdit*>(Grid->CellEditor());
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("-7"));
  QTest::keyClick(edit, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(Big->YValues()->GetValue(Points - 1), -7);
  EXPECT_EQ(Grid->currentIndex().data().toString(), QStringLiteral("-7"));
  // Down on the grid's last row still appends a point.
  QTest::keyClick(Grid, Qt::Key_Down);
  EXPECT_EQ(Big->Count(), Points + 1);
  EXPECT_EQ(Grid->Row() - Grid->FixedRows(), Points);
  EXPECT_EQ(CurrentShown(), Points);
  EXPECT_EQ(TopShown(), Points + 1 - Full);
}

TEST_F(ChartGridMillionTest, XValuesOffTheSequenceWhereNoSampleLooksGetTheirColumnWhenIdle) {
  Big->XValues()->Value[12345] = 12345.5;
  Grid->SetSeries(nullptr);
  Grid->SetSeries(Big);
  EXPECT_EQ(Grid->ColCount(), 3);  // the sample saw 0, 1, 2 ...
  EXPECT_TRUE(QTest::qWaitFor([&] { return Grid->ColCount() == 4; }, 2000));
  EXPECT_EQ(Grid->Cells(2, Grid->FixedRows() + 12345), FormatFloat(Big->ValueFormat(), 12345.5));
  // Once the whole list was checked, a rebuild keeps the column.
  Grid->SetShowLabels(false);
  EXPECT_EQ(Grid->ColCount(), 3);
  EXPECT_EQ(Grid->Column(1).List, Big->XValues());
}

}  // namespace
