// The grid to chart page: three bar series made from the grid, a typed cell changing its
// bar, a refused cell, a dragged bar writing its rounded value back into the grid, and
// the legend reversed by clicks.
#include <cmath>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>

#include "Chart.h"
#include "JovDragPoint.h"
#include "PageTest.h"
#include "Series.h"
#include "SysUtils.h"

namespace {

class GridToChartTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    QTreeWidgetItem* node = Find(Main->TreeView1, QStringLiteral("Grid to Chart"));
    ASSERT_NE(node, nullptr);
    Main->TreeView1->setCurrentItem(node);
    Form = Main->CurrentForm();
    ASSERT_NE(Form, nullptr);
    ASSERT_EQ(QByteArray(Form->metaObject()->className()), "Pages::TGridToChartDemo");
    Grid = Form->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    Chart = qobject_cast<TChart*>(Form->FindComponent(QStringLiteral("Chart1")));
    ASSERT_NE(Grid, nullptr);
    ASSERT_NE(Chart, nullptr);
    Chart->Widget()->grab();
  }
  QString Cell(int Row, int Col) const { return Grid->item(Row, Col)->text(); }
  // Types Text into the cell, as a user does: the cell chosen, the keys, Enter.
  void Type(int Row, int Col, const QString& Text) {
    Grid->setFocus();
    Grid->setCurrentCell(Row, Col);
    // A key opens the cell's editor; the text is typed over what it holds.
    QTest::keyClick(Grid, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : Grid->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, Text);
    EXPECT_EQ(editor->text(), Text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits once the key's handling is over.
    QCoreApplication::processEvents();
  }
  // The middle of where Series draws its point Index, found with the series' own hit
  // test over the chart.
  QPoint PointOf(TChartSeries* Series, int Index) {
    Chart->Widget()->grab();
    QRect found;
    for (int x = 0; x < Chart->Widget()->width(); x += 2)
      for (int y = 0; y < Chart->Widget()->height(); y += 2)
        if (Series->Clicked(x, y) == Index) {
          // Where no other series is hit too.
          bool alone = true;
          for (int k = 0; k < Chart->SeriesCount(); ++k)
            if (Chart->Series(k) != Series && Chart->Series(k)->Clicked(x, y) != -1) alone = false;
          if (alone) found |= QRect(x, y, 1, 1);
        }
    return found.center();
  }
  QPointer<TForm> Form;
  QTableWidget* Grid = nullptr;
  TChart* Chart = nullptr;
};

TEST_F(GridToChartTest, TheGridBecomesThreeBarSeriesLastColumnFirst) {
  ASSERT_EQ(Grid->rowCount(), 13);
  ASSERT_EQ(Grid->columnCount(), 4);
  EXPECT_EQ(Cell(0, 1), "Africa");
  EXPECT_EQ(Cell(0, 2), "America");
  EXPECT_EQ(Cell(0, 3), "Asia");
  EXPECT_EQ(Cell(1, 0), "Jan");
  EXPECT_EQ(Cell(12, 0), "Dec");
  ASSERT_EQ(Chart->SeriesCount(), 3);
  const QString titles[3] = {"Asia", "America", "Africa"};
  for (int k = 0; k < 3; ++k) {
    auto* s = qobject_cast<TBarSeries*>(Chart->Series(k));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Title(), titles[k]);
    EXPECT_EQ(s->MultiBar(), mbNone);
    EXPECT_FALSE(s->Marks()->Visible());
    EXPECT_EQ(s->Marks()->Style(), smsValue);
    EXPECT_FALSE(s->Pen()->Visible());
    ASSERT_EQ(s->Count(), 12);
    for (int i = 0; i < 12; ++i) {
      // Series k stands for column 3 - k, point i for row i + 1.
      EXPECT_EQ(s->YValues()->GetValue(i), Cell(i + 1, 3 - k).toDouble());
      EXPECT_EQ(s->GetLabel(i), Cell(i + 1, 0));
      EXPECT_GE(s->YValues()->GetValue(i), 0);
      EXPECT_LT(s->YValues()->GetValue(i), 1000);
    }
  }
  EXPECT_FALSE(Chart->Title()->Visible());
  EXPECT_EQ(Chart->Legend()->Alignment(), laBottom);
  EXPECT_TRUE(Chart->Legend()->Inverted());
  EXPECT_FALSE(Chart->Walls()->Back()->Transparent());
  EXPECT_EQ(Chart->Walls()->Left()->Color(), clWhite);
  EXPECT_EQ(Chart->Walls()->Back()->Size(), 5);
  EXPECT_EQ(Chart->Walls()->Left()->Size(), 5);
  EXPECT_EQ(Chart->Walls()->Bottom()->Size(), 5);
  // The header cells and the labels cannot be typed over.
  EXPECT_FALSE(Grid->item(0, 3)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(Grid->item(3, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(Grid->item(3, 3)->flags() & Qt::ItemIsEditable);
}

TEST_F(GridToChartTest, TypingANumberIntoACellChangesItsBar) {
  TChartSeries* asia = Chart->Series(0);
  const double other = Chart->Series(1)->YValues()->GetValue(2);
  // "Asia", the third month.
  Type(3, 3, QStringLiteral("500"));
  EXPECT_EQ(Cell(3, 3), "500");
  EXPECT_EQ(asia->YValues()->GetValue(2), 500);
  EXPECT_EQ(Chart->Series(1)->YValues()->GetValue(2), other);
  // "Africa", December, with decimals.
  Type(12, 1, QStringLiteral("12.5"));
  EXPECT_EQ(Chart->Series(2)->YValues()->GetValue(11), 12.5);
}

TEST_F(GridToChartTest, ACellThatIsNoNumberIsRefusedWithTheMessageAndChangesNothing) {
  TChartSeries* asia = Chart->Series(0);
  const double before = asia->YValues()->GetValue(2);
  const QString text = Cell(3, 3);
  for (const QString& typed : {QStringLiteral("abc"), QStringLiteral("5x"), QStringLiteral(" ")}) {
    QStringList messages;
    ModalDialogHook = [&](QDialog* Dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(Dialog)) messages << box->text();
      return int(QMessageBox::Ok);
    };
    Type(3, 3, typed);
    for (int i = 0; i < 20 && messages.isEmpty(); ++i) QTest::qWait(10);
    ModalDialogHook = nullptr;
    ASSERT_EQ(messages.size(), 1) << typed.toStdString();
    EXPECT_TRUE(messages.at(0).startsWith(QStringLiteral("'%1' is not a valid floating point value").arg(typed)))
        << messages.at(0).toStdString();
    EXPECT_EQ(Cell(3, 3), text);
    EXPECT_EQ(asia->YValues()->GetValue(2), before);
  }
}

TEST_F(GridToChartTest, DraggingABarOfTheClickedSeriesUpWritesItsRoundedValueIntoTheCell) {
  // "Africa", the series drawn in front: column 1, the last series of the chart.
  TChartSeries* africa = Chart->Series(2);
  ASSERT_EQ(africa->Title(), "Africa");
  auto* tool = qobject_cast<TDragPointTool*>(Form->FindComponent(QStringLiteral("ChartTool1")));
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->DragStyle(), dsY);
  // A small value first, so that the bar has room to grow.
  Type(3, 1, QStringLiteral("200"));
  const QPoint p = PointOf(africa, 2);
  ASSERT_FALSE(p.isNull());
  QWidget* w = Chart->Widget();
  QTest::mouseClick(w, Qt::LeftButton, {}, p);
  EXPECT_EQ(tool->Series(), africa);
  EXPECT_TRUE(africa->Marks()->Visible());
  EXPECT_FALSE(Chart->Series(0)->Marks()->Visible());
  EXPECT_FALSE(Chart->Series(1)->Marks()->Visible());

  const QString asia = Cell(3, 3);
  const QString feb = Cell(2, 1);
  TChartAxis* axis = africa->GetVertAxis();
  const QPoint to = p - QPoint(0, 37);
  // The bar grows by the dragged distance in axis units: the point keeps its distance
  // from the mouse from the press on.
  const double expected = 200 + axis->PixelToValue(to.y()) - axis->PixelToValue(p.y());
  QTest::mousePress(w, Qt::LeftButton, {}, p);
  QTest::mouseMove(w, to);
  QTest::mouseRelease(w, Qt::LeftButton, {}, to);
  const double dragged = africa->YValues()->GetValue(2);
  // Within a pixel: the point's own place on screen is a whole pixel.
  EXPECT_NEAR(dragged, expected, std::abs(axis->PixelToValue(0) - axis->PixelToValue(1)));
  EXPECT_GT(dragged, 200);
  // The cell holds the value rounded; the series keeps it as dragged.
  EXPECT_EQ(Cell(3, 1), QString::number(std::llround(dragged)));
  EXPECT_EQ(africa->XValues()->GetValue(2), 2);
  // Nothing else moved.
  EXPECT_EQ(Cell(3, 3), asia);
  EXPECT_EQ(Cell(2, 1), feb);

  // And the grid edits the dragged bar again.
  Type(3, 1, QStringLiteral("100"));
  EXPECT_EQ(africa->YValues()->GetValue(2), 100);
}

TEST_F(GridToChartTest, ClickingTheLegendReversesItsOrderEachTime) {
  Chart->Widget()->grab();
  // The legend's first item, found with its own hit test.
  QRect found;
  for (int y = 0; y < Chart->Widget()->height(); ++y)
    for (int x = 0; x < Chart->Widget()->width(); x += 2)
      if (Chart->Legend()->Clicked(x, y) == 0) found |= QRect(x, y, 1, 1);
  ASSERT_FALSE(found.isNull());
  const QPoint item = found.center();
  EXPECT_TRUE(Chart->Legend()->Inverted());
  QTest::mouseClick(Chart->Widget(), Qt::LeftButton, {}, item);
  EXPECT_FALSE(Chart->Legend()->Inverted());
  Chart->Widget()->grab();
  QTest::mouseClick(Chart->Widget(), Qt::LeftButton, {}, item);
  EXPECT_TRUE(Chart->Legend()->Inverted());
}

}  // namespace
