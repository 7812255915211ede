// The series dataset page: "&Open" opens and closes the dataset behind the grid; a typed
// "Y" moves its surface point, a bad one is refused with the system's message; the colour
// column is filled with each point's colour and its button changes it through the dialog.
#include <QCheckBox>
#include <QColorDialog>
#include <QHeaderView>
#include <QLineEdit>

#include "ComponentPageTest.h"
#include "DBCtrls.h"
#include "JovData.h"
#include "JovSurfa.h"

// Checks the link between a surface series and the grid that shows it as a dataset, in both
// directions: edits in the grid must reach the series, and colours set on the series must show in
// the grid. SetUp opens the page and fetches the four objects the tests share, but leaves the
// dataset closed, so a test has to click the check box before it touches a cell. Grid row N stands
// for point N of the series. Message boxes and the colour dialog are answered by hooks, which are
// set just before the action and cleared after it.
class SeriesDataSetPageTest : public ComponentPageTest {
 protected:
  void SetUp() override {
    ComponentPageTest::SetUp();
    ASSERT_EQ(OpenEveryNode(QStringLiteral("Series DataSet"), "Pages::TSeriesDataSetForm"), 1);
    Series = Component<TSurfaceSeries>("Series1");
    Data = Component<TSeriesDataSet>("SeriesDataSet1");
    Grid = Control<TDBGrid>("DBGrid1");
    Box = Control<QCheckBox>("CheckBox1");
    // Stops here if a lookup failed, so no test body runs with a null pointer.
    ASSERT_TRUE(Series && Data && Grid && Box);
  }
  void ClickCell(int Row, int Column) {
    // With 400 rows a cell can lie outside the viewport, where a click would miss it. The cell
    // must have an item, so the dataset has to be open.
    Grid->scrollToItem(Grid->item(Row, Column));
    const QRect r = Grid->visualItemRect(Grid->item(Row, Column));
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, r.topLeft() + QPoint(4, r.height() / 2));
  }
  // F2 on the cell, all selected, the keys, Enter; answers the messages shown.
  QStringList Type(int Row, int Column, const QString& Text) {
    QStringList messages;
    // The hook refers to the local list, so it must be cleared before this method returns; a later
    // message would otherwise write to a dead object.
    MessageBoxHook = [&](const TMessageBoxRequest& R) {
      messages << R.Text;
      return int(mrOk);
    };
    ClickCell(Row, Column);
    QTest::keyClick(Grid, Qt::Key_F2);
    QLineEdit* edit = nullptr;
    // The viewport may hold hidden line edits as well; only a visible one is the open editor.
    for (QLineEdit* e : Grid->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) edit = e;
    if (edit) {
      edit->selectAll();
      QTest::keyClicks(edit, Text);
      QTest::keyClick(edit, Qt::Key_Return);
      // Lets queued work from closing the editor finish while the hook can still catch a message.
      QCoreApplication::processEvents();
    } else {
      // Reported as a message so that callers fail on it: one expects an empty list, the other a
      // different text.
      messages << QStringLiteral("(no cell editor)");
    }
    MessageBoxHook = nullptr;
    return messages;
  }
  TSurfaceSeries* Series = nullptr;
  TSeriesDataSet* Data = nullptr;
  TDBGrid* Grid = nullptr;
  QCheckBox* Box = nullptr;
};

TEST_F(SeriesDataSetPageTest, OpenBoxOpensAndClosesTheDataSet) {
  EXPECT_EQ(Series->Count(), 400);  // a 20 by 20 surface
  EXPECT_FALSE(Box->isChecked());
  EXPECT_FALSE(Data->Active());
  EXPECT_EQ(Grid->rowCount(), 0);
  Click(Box);
  EXPECT_TRUE(Data->Active());
  EXPECT_EQ(Grid->rowCount(), 400);
  QStringList heads;
  for (int c = 0; c < Grid->columnCount(); ++c) heads << Grid->horizontalHeaderItem(c)->text();
  // This order fixes the column numbers used by the other tests: 0 is the colour, 2 is Y.
  EXPECT_EQ(heads, (QStringList{"Color", "X", "Y", "Label", "Z"}));
  Click(Box);
  EXPECT_FALSE(Data->Active());
  EXPECT_EQ(Grid->rowCount(), 0);
}

TEST_F(SeriesDataSetPageTest, TypedYMovesThePointAndABadOneIsRefused) {
  Click(Box);
  // Kept to show that typing Y leaves the point's other two coordinates alone.
  const double x = Series->XValues()->Value[5], z = Series->ZValues()->Value[5];
  EXPECT_TRUE(Type(5, 2, QStringLiteral("123.5")).isEmpty());
  EXPECT_DOUBLE_EQ(Series->YValues()->Value[5], 123.5);
  EXPECT_DOUBLE_EQ(Series->XValues()->Value[5], x);
  EXPECT_DOUBLE_EQ(Series->ZValues()->Value[5], z);
  EXPECT_EQ(Grid->item(5, 2)->text(), QStringLiteral("123.5"));

  const double before = Series->YValues()->Value[6];
  const QStringList messages = Type(6, 2, QStringLiteral("abc"));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("'abc' is not a valid floating point value")))
      << messages[0].toStdString();
  EXPECT_DOUBLE_EQ(Series->YValues()->Value[6], before);
  // The refused entry must not leave the dataset in its editing state.
  EXPECT_EQ(Data->State(), dsBrowse);
  EXPECT_EQ(Series->Count(), 400);
}

TEST_F(SeriesDataSetPageTest, ColourCellsShowThePointColourAndItsButtonChangesIt) {
  Series->SetValueColor(3, TColor(0x336699));  // blue 0x33, green 0x66, red 0x99
  Click(Box);
  // Makes the cell current, since the edit button belongs to the current cell.
  ClickCell(3, 0);
  const QRect cell = Grid->visualItemRect(Grid->item(3, 0));
  const QImage shot = Grid->viewport()->grab().toImage();
  const qreal dpr = shot.devicePixelRatio();
  // Two spots are sampled, near the corner and left of the centre, to show that the colour fills
  // the cell. The grab is in device pixels: with a ratio of 2, logical 10 is read at 20.
  for (const QPoint& p : {cell.topLeft() + QPoint(3, 3), cell.center() - QPoint(cell.width() / 4, 0)})
    EXPECT_EQ(shot.pixelColor(int(p.x() * dpr), int(p.y() * dpr)), QColor(0x99, 0x66, 0x33));

  // the edit button of the current colour cell opens the colour dialog on that colour
  const QRect button = Grid->EditButtonRect();
  ASSERT_FALSE(button.isEmpty());
  EXPECT_TRUE(cell.contains(button.center()));
  QColor offered;
  int shown = 0;
  // Plays the user: notes the colour offered, picks another and accepts. Rejected is returned if
  // some other dialog appears, so the test fails instead of blocking.
  ModalDialogHook = [&](QDialog* Dialog) {
    ++shown;
    auto* d = qobject_cast<QColorDialog*>(Dialog);
    EXPECT_NE(d, nullptr);
    if (!d) return int(QDialog::Rejected);
    offered = d->currentColor();
    d->setCurrentColor(QColor(10, 200, 30));
    return int(QDialog::Accepted);
  };
  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, button.center());
  ModalDialogHook = nullptr;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(offered, QColor(0x99, 0x66, 0x33));
  EXPECT_EQ(Series->GetValueColor(3), TColor(0x1EC80A));  // red 10, green 200, blue 30
  EXPECT_EQ(Series->Count(), 400);
}
