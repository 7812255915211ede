// The property inspector with real clicks and keys: its rows and header, the drawing of
// colour and check-box values, the in-place edit box and drop-down list, and a chart's
// published properties edited through it (a number, a colour, an enumeration, a
// boolean, a nested object's property and a wrong value refused).
#include "JovInspector.h"

#include <QColorDialog>
#include <QScrollBar>

#include "EditorTest.h"
#include "JovConst.h"
#include "JovProcs.h"
#include "Series.h"

namespace {

// The bounding box of the pixels within Area that differ from the grid's colour.
QRect Ink(const QImage& Image, const QRect& Area) {
  const QRgb back = ColorToQColor(clBtnFace).rgb();
  QRect box;
  const QRect a = Area.intersected(Image.rect());
  for (int y = a.top(); y <= a.bottom(); ++y)
    for (int x = a.left(); x <= a.right(); ++x)
      if ((Image.pixel(x, y) & 0xFFFFFF) != (back & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
  return box;
}

class InspectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Host.resize(320, 520);
    Inspector = new TJovInspector(&Host);
    Inspector->setGeometry(0, 0, 300, 500);
    Host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
    Host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Host));
  }
  TInspectorItem* AddItem(const QString& Caption, TInspectorItemStyle Style, const QVariant& Value = QVariant()) {
    TInspectorItem* i = Inspector->Items()->Add();
    i->SetCaption(Caption);
    i->SetStyle(Style);
    i->SetValue(Value);
    i->OnChange = [this](TObject*) { ++Changes; };
    return i;
  }
  // A click at X pixels into the value cell of the row (4: inside the small box).
  void ClickValue(int Row, int X = 4) {
    const QRect r = Inspector->CellRect(1, Row);
    QTest::mouseClick(Inspector->viewport(), Qt::LeftButton, {}, QPoint(r.left() + X, r.center().y()));
    QCoreApplication::processEvents();
  }
  QImage Grab() { return Inspector->viewport()->grab().toImage(); }
  // The row whose caption is Caption; -1 when none.
  int RowOf(const QString& Caption) {
    for (int r = 0; r < Inspector->rowCount(); ++r)
      if (Inspector->Cells(0, r) == Caption) return r;
    return -1;
  }
  // Clicks the row's value cell out of the edit box, types Text and presses Enter.
  void TypeValue(int Row, const QString& Text) {
    Inspector->scrollTo(Inspector->model()->index(Row, 1));
    ClickValue(Row, 30);
    TEditGrid* e = Inspector->EditGrid();
    ASSERT_TRUE(e->isVisible());
    ASSERT_TRUE(e->hasFocus());
    e->selectAll();
    QTest::keyClicks(e, Text);
    QTest::keyClick(e, Qt::Key_Return);
  }
  QWidget Host;
  TJovInspector* Inspector;
  int Changes = 0;
};

TEST_F(InspectorTest, RowsFollowTheVisibleItemsAndTheHeader) {
  EXPECT_EQ(Inspector->rowCount(), 1);
  EXPECT_EQ(Inspector->columnCount(), 2);
  AddItem("First", iiBoolean, true);
  TInspectorItem* second = AddItem("Second", iiString, "text");
  AddItem("Third", iiInteger, 3);
  EXPECT_EQ(Inspector->rowCount(), 4);
  EXPECT_EQ(Inspector->Cells(0, 0), "Property");
  EXPECT_EQ(Inspector->Cells(1, 0), "Value");
  EXPECT_EQ(Inspector->Cells(0, 1), "First");
  EXPECT_EQ(Inspector->currentRow(), 1);
  EXPECT_EQ(Inspector->currentColumn(), 1);
  EXPECT_EQ(Inspector->rowHeight(1), 19);
  EXPECT_EQ(Inspector->columnWidth(0), 82);
  EXPECT_EQ(Inspector->columnWidth(1), Inspector->viewport()->width() - 82);

  second->SetVisible(false);
  EXPECT_EQ(Inspector->rowCount(), 3);
  EXPECT_EQ(Inspector->Cells(0, 2), "Third");
  // Hiding the header makes row 0 the first item row.
  Inspector->Header()->SetVisible(false);
  EXPECT_EQ(Inspector->rowCount(), 2);
  EXPECT_EQ(Inspector->Cells(0, 0), "First");
  EXPECT_EQ(Inspector->Cells(1, 0), "true");
  EXPECT_EQ(Inspector->FirstItemRow(), 0);
  second->SetCaption("Renamed");
  second->SetVisible(true);
  EXPECT_EQ(Inspector->Cells(0, 1), "Renamed");
  // Clicks on a caption keep the value cell current.
  const QRect caption = Inspector->CellRect(0, 1);
  QTest::mouseClick(Inspector->viewport(), Qt::LeftButton, {}, caption.center());
  EXPECT_EQ(Inspector->currentRow(), 1);
  EXPECT_EQ(Inspector->currentColumn(), 1);
}

TEST_F(InspectorTest, TheLineBetweenTheColumnsIsDraggedToSizeThem) {
  AddItem("A", iiBoolean, true);
  QWidget* vp = Inspector->viewport();
  QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(82, 10));
  QTest::mouseMove(vp, QPoint(130, 10));
  QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(130, 10));
  EXPECT_EQ(Inspector->columnWidth(0), 130);
  EXPECT_EQ(Inspector->columnWidth(1), vp->width() - 130);
  // Resizing gives column 1 the rest of the width.
  Inspector->resize(260, 300);
  EXPECT_EQ(Inspector->columnWidth(1), Inspector->viewport()->width() - 130);
}

TEST_F(InspectorTest, TheHandCursorShowsOverTheBoxOfAnEnabledRowThatIsNoSelection) {
  AddItem("Flag", iiBoolean, true);
  AddItem("Choice", iiSelection, "A");
  AddItem("Off", iiColor, QVariant::fromValue(clRed))->SetEnabled(false);
  QWidget* vp = Inspector->viewport();
  auto shapeAt = [&](int Row, int X) {
    const QRect r = Inspector->CellRect(1, Row);
    QTest::mouseMove(vp, QPoint(r.left() + X, r.center().y()));
    return vp->cursor().shape();
  };
  EXPECT_EQ(shapeAt(1, 6), Screen()->Cursors(crJovHand).shape());
  EXPECT_NE(shapeAt(1, 6), Qt::ArrowCursor);
  EXPECT_EQ(shapeAt(1, 40), Qt::ArrowCursor);
  EXPECT_EQ(shapeAt(2, 6), Qt::ArrowCursor);
  EXPECT_EQ(shapeAt(3, 6), Qt::ArrowCursor);
}

TEST_F(InspectorTest, AColourRowShowsItsColourInTheBoxAndItsNameBeside) {
  AddItem("Colour", iiColor, QVariant::fromValue(clRed));
  AddItem("Other", iiColor, QVariant::fromValue(TColor(0x123456)));
  Inspector->clearSelection();
  const QImage img = Grab();
  const QRect cell = Inspector->CellRect(1, 1);
  // The box is the 16-pixel square from (left + 2, top + 2).
  EXPECT_EQ(img.pixelColor(cell.left() + 10, cell.top() + 9), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(cell.left() + 3, cell.top() + 3), QColor(255, 0, 0));
  EXPECT_NE(img.pixelColor(cell.left() + 1, cell.top() + 9), QColor(255, 0, 0));
  // "Red" is written right of the box; a colour without a name gets no text.
  const QRect text(cell.left() + 20, cell.top(), 40, cell.height() - 1);
  EXPECT_FALSE(Ink(img, text).isEmpty());
  const QRect other = Inspector->CellRect(1, 2);
  EXPECT_TRUE(Ink(img, QRect(other.left() + 20, other.top() + 1, 60, other.height() - 3)).isEmpty());
}

TEST_F(InspectorTest, ABooleanRowTogglesFromItsBoxAndADisabledOneStaysAsItIs) {
  TInspectorItem* on = AddItem("On", iiBoolean, false);
  TInspectorItem* off = AddItem("Off", iiBoolean, false);
  off->SetEnabled(false);
  ClickValue(1);
  EXPECT_TRUE(on->Value().toBool());
  EXPECT_EQ(Changes, 1);
  // A click beside the box changes nothing.
  ClickValue(1, 40);
  EXPECT_TRUE(on->Value().toBool());
  EXPECT_EQ(Changes, 1);
  ClickValue(2);
  EXPECT_FALSE(off->Value().toBool());
  EXPECT_EQ(Changes, 1);
  // Space on the current row acts as a click in its box.
  Inspector->setCurrentCell(1, 1);
  Inspector->setFocus();
  QTest::keyClick(Inspector, Qt::Key_Space);
  EXPECT_FALSE(on->Value().toBool());
  // The disabled row's box lies on silver, the enabled one's on the grid colour.
  const QImage img = Grab();
  const QRect enabledCell = Inspector->CellRect(1, 1);
  const QRect disabledCell = Inspector->CellRect(1, 2);
  EXPECT_EQ(img.pixelColor(disabledCell.left() + 16, disabledCell.top() + 16), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(img.pixelColor(enabledCell.left() + 16, enabledCell.top() + 16).rgb(), ColorToQColor(clBtnFace).rgb());
  EXPECT_EQ(img.pixelColor(disabledCell.left() + 6, disabledCell.top() + 6), QColor(Qt::white));
}

TEST_F(InspectorTest, TheEditBoxLiesOverTheCellAndUpAndDownMoveBetweenRows) {
  TInspectorItem* name = AddItem("Name", iiString, "abc");
  AddItem("Count", iiInteger, 7);
  ClickValue(1, 30);
  TEditGrid* e = Inspector->EditGrid();
  ASSERT_TRUE(e->isVisible());
  EXPECT_EQ(e->objectName(), "IEditGrid");
  EXPECT_EQ(e->parentWidget(), &Host);
  const QRect cell = Inspector->CellRect(1, 1);
  EXPECT_EQ(e->geometry(), QRect(Inspector->x() + cell.left() + 1, Inspector->y() + cell.top(), cell.width() + 1,
                                 cell.height() + 1));
  EXPECT_EQ(e->text(), "abc");
  // A text row takes every change at once.
  QTest::keyClicks(e, "xyz");
  EXPECT_EQ(name->Value().toString(), "xyz");
  EXPECT_EQ(Changes, 3);
  QTest::keyClick(e, Qt::Key_Down);
  EXPECT_FALSE(e->isVisible());
  EXPECT_EQ(Inspector->currentRow(), 2);
  // Down on the last row keeps the row; Up on the first item row too.
  ClickValue(2, 30);
  ASSERT_TRUE(e->isVisible());
  QTest::keyClick(e, Qt::Key_Down);
  EXPECT_EQ(Inspector->currentRow(), 2);
  EXPECT_TRUE(Inspector->hasFocus());
  ClickValue(1, 30);
  QTest::keyClick(e, Qt::Key_Up);
  EXPECT_EQ(Inspector->currentRow(), 1);
  // Escape hides the edit and gives the focus back to the grid.
  ClickValue(1, 30);
  QTest::keyClick(e, Qt::Key_Escape);
  EXPECT_FALSE(e->isVisible());
  EXPECT_TRUE(Inspector->hasFocus());
}

TEST_F(InspectorTest, AnIntegerRowRefusesTextThatIsNoNumberWithTheSystemsMessage) {
  TInspectorItem* count = AddItem("Count", iiInteger, 7);
  MessageAnswer messages;
  TypeValue(1, "12a");
  EXPECT_EQ(count->Value().toInt(), 7);
  EXPECT_EQ(Changes, 0);
  ASSERT_EQ(messages.Texts.size(), 1);
  EXPECT_EQ(messages.Texts[0], "'12a' is not a valid integer value.");
  EXPECT_EQ(Inspector->EditGrid()->text(), "7");
  QTest::keyClicks(Inspector->EditGrid(), "-12");
  QTest::keyClick(Inspector->EditGrid(), Qt::Key_Return);
  EXPECT_EQ(count->Value().toInt(), -12);
  EXPECT_EQ(Changes, 1);
}

TEST_F(InspectorTest, ASelectionRowOffersItsEntriesAndChoosingOneSetsValueAndData) {
  QObject a, b;
  TInspectorItem* choice = AddItem("Choice", iiSelection, "Beta");
  choice->OnGetItems = [&](TInspectorItem*, const TInspectorAddProc& Add, TJovInspector*) {
    Add("Alpha", &a);
    Add("Beta", &b);
  };
  choice->SetData(&b);
  ClickValue(1, 30);
  TComboFlatGrid* combo = Inspector->ComboGrid();
  ASSERT_TRUE(combo->isVisible());
  EXPECT_EQ(combo->objectName(), "IComboGrid");
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(combo->y(), Inspector->y() + Inspector->CellRect(1, 1).top() - 1);
  ChooseItem(combo, 0);
  EXPECT_EQ(choice->Value().toString(), "Alpha");
  EXPECT_EQ(choice->Data(), &a);
  EXPECT_EQ(Changes, 1);
  // Losing the focus hides the list.
  Inspector->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(combo->isVisible());
}

// ---- A chart's published properties ----

class ChartInspectorTest : public InspectorTest {
 protected:
  void SetUp() override {
    InspectorTest::SetUp();
    Chart = new TChart(nullptr);
    Chart->Widget()->resize(300, 200);
    InspectObject(Inspector, Chart);
  }
  void TearDown() override {
    Inspector->Items()->Clear();
    delete Chart;
  }
  TInspectorItem* ItemOf(const QString& Caption) {
    const int r = RowOf(Caption);
    EXPECT_GE(r, 0) << Caption.toStdString();
    return r < 0 ? nullptr : Inspector->ItemOfRow(r);
  }
  TChart* Chart;
};

TEST_F(ChartInspectorTest, TheRowsAreThePublishedPropertiesWithNestedObjectsByTheirPath) {
  EXPECT_EQ(ItemOf("View3D")->Style(), iiBoolean);
  EXPECT_EQ(ItemOf("Chart3DPercent")->Style(), iiInteger);
  EXPECT_EQ(ItemOf("Color")->Style(), iiColor);
  EXPECT_EQ(ItemOf("Legend.Alignment")->Style(), iiSelection);
  EXPECT_EQ(ItemOf("Legend.Alignment")->Value().toString(), "laRight");
  EXPECT_EQ(ItemOf("Legend.Frame")->Style(), iiPen);
  EXPECT_EQ(ItemOf("Legend.Frame")->Data(), Chart->Legend()->Frame());
  EXPECT_EQ(ItemOf("Legend.Font")->Style(), iiFont);
  EXPECT_EQ(ItemOf("Legend.Gradient")->Style(), iiGradient);
  EXPECT_EQ(ItemOf("Legend.Brush")->Style(), iiBrush);
  EXPECT_EQ(ItemOf("View3DOptions.Elevation")->Style(), iiInteger);
  // The name is no setting the stream stores, but a published property all the same.
  EXPECT_EQ(RowOf("Legend"), -1) << "objects are walked, not shown as rows";
}

TEST_F(ChartInspectorTest, EditingEachKindOfValueWritesTheChart) {
  // A number.
  TypeValue(RowOf("Chart3DPercent"), "40");
  EXPECT_EQ(Chart->Chart3DPercent(), 40);
  // Nested objects' properties: a whole and a real number.
  TypeValue(RowOf("View3DOptions.Elevation"), "320");
  EXPECT_EQ(Chart->View3DOptions()->Elevation(), 320);
  TypeValue(RowOf("BottomAxis.Increment"), "2.5");
  EXPECT_DOUBLE_EQ(Chart->BottomAxis()->Increment(), 2.5);
  EXPECT_EQ(ItemOf("BottomAxis.Increment")->Value().toString(), "2.5");
  // A boolean, from its box.
  const bool was3D = Chart->View3D();
  Inspector->scrollTo(Inspector->model()->index(RowOf("View3D"), 1));
  ClickValue(RowOf("View3D"));
  EXPECT_EQ(Chart->View3D(), !was3D);
  const int legendRow = RowOf("Legend.Visible");
  Inspector->scrollTo(Inspector->model()->index(legendRow, 1));
  ClickValue(legendRow);
  EXPECT_FALSE(Chart->Legend()->Visible());
  // An enumeration, from the drop-down list.
  const int alignRow = RowOf("Legend.Alignment");
  Inspector->scrollTo(Inspector->model()->index(alignRow, 1));
  ClickValue(alignRow, 30);
  TComboFlatGrid* combo = Inspector->ComboGrid();
  ASSERT_TRUE(combo->isVisible());
  const int bottom = combo->findText("laBottom");
  ASSERT_GE(bottom, 0);
  EXPECT_EQ(combo->currentText(), "laRight");
  ChooseItem(combo, bottom);
  EXPECT_EQ(Chart->Legend()->Alignment(), laBottom);
  // A colour, from the colour dialog.
  const int colorRow = RowOf("Legend.Color");
  Inspector->scrollTo(Inspector->model()->index(colorRow, 1));
  {
    ModalAnswer answer([](QDialog* D) {
      auto* c = qobject_cast<QColorDialog*>(D);
      ASSERT_NE(c, nullptr);
      c->setCurrentColor(QColor(0, 0, 255));
      c->accept();
    });
    ClickValue(colorRow);
    EXPECT_EQ(answer.Count, 1);
  }
  EXPECT_EQ(Chart->Legend()->Color(), clBlue);
  EXPECT_EQ(ItemOf("Legend.Color")->Value().value<TColor>(), clBlue);
}

TEST_F(ChartInspectorTest, PenBrushGradientAndFontRowsOpenTheirDialogsOnTheChartsOwnObject) {
  Chart->Legend()->Frame()->SetColor(clRed);
  Chart->Legend()->Frame()->SetStyle(psSolid);
  const struct {
    const char* Caption;
    TObject* Object;
  } cases[] = {
      {"Legend.Frame", Chart->Legend()->Frame()},
      {"Legend.Brush", Chart->Legend()->Brush()},
      {"Legend.Gradient", Chart->Legend()->Gradient()},
      {"Legend.Font", Chart->Legend()->Font()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Caption);
    const int row = RowOf(c.Caption);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Inspector->ItemOfRow(row)->Data(), c.Object);
    int changes = 0;
    Inspector->ItemOfRow(row)->OnChange = [&](TObject*) { ++changes; };
    Inspector->scrollTo(Inspector->model()->index(row, 1));
    ModalAnswer answer([](QDialog* D) { QTest::keyClick(D, Qt::Key_Escape); });
    ClickValue(row);
    EXPECT_EQ(answer.Count, 1);
    EXPECT_EQ(changes, 1);
  }
  // The pen row draws a line in the pen's colour right of its box.
  const int row = RowOf("Legend.Frame");
  Inspector->scrollTo(Inspector->model()->index(row, 1));
  Inspector->clearSelection();
  const QImage img = Grab();
  const QRect cell = Inspector->CellRect(1, row);
  EXPECT_EQ(img.pixelColor(cell.left() + 2 + 16 + 10, (cell.top() + cell.bottom() + 1) / 2), QColor(255, 0, 0));
}

TEST_F(ChartInspectorTest, AWrongValueIsRefusedWithTheSystemsMessageAndChangesNothing) {
  const QStringList before = PublishedSnapshot(Chart);
  MessageAnswer messages;
  TypeValue(RowOf("Chart3DPercent"), "12a");
  ASSERT_EQ(messages.Texts.size(), 1);
  EXPECT_EQ(messages.Texts[0], "'12a' is not a valid integer value.");
  EXPECT_EQ(ItemOf("Chart3DPercent")->Value().toInt(), Chart->Chart3DPercent());
  // A real number property refuses text that reads as no number.
  TypeValue(RowOf("BottomAxis.Increment"), "1,5x");
  ASSERT_EQ(messages.Texts.size(), 2);
  EXPECT_EQ(messages.Texts[1], "'1,5x' is not a valid floating point value.");
  EXPECT_EQ(ItemOf("BottomAxis.Increment")->Value().toString(), "0");
  EXPECT_EQ(PublishedSnapshot(Chart), before);
}

TEST_F(ChartInspectorTest, TheInspectorOnAChartLooksRight) {
  auto* s = new TBarSeries(Chart);
  s->SetParentChart(Chart);
  InspectObject(Inspector, Chart);
  Inspector->setFocus();
  const QImage img = Inspector->grab().toImage();
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  if (!dir.isEmpty()) img.save(QDir(dir).filePath(QStringLiteral("property-inspector.png")));
  // Every row on screen shows its caption inside its cell, and the text of a whole
  // number ("Tag" 0) starts at the box's left.
  const int rows = Inspector->viewport()->height() / 19;
  for (int r = 0; r < rows; ++r) {
    const QRect caption = Inspector->CellRect(0, r);
    const QRect ink = Ink(img, caption.adjusted(0, 0, 0, -2));
    EXPECT_FALSE(ink.isEmpty()) << r;
    EXPECT_TRUE(caption.adjusted(1, 1, -1, -1).contains(ink)) << r;
  }
  const QRect tag = Inspector->CellRect(1, RowOf("Tag"));
  EXPECT_EQ(Ink(img, tag.adjusted(0, 0, 0, -2)).left(), tag.left() + 2);
  ExpectNothingClippedOrOverlapping(&Host);
  if (!dir.isEmpty()) {
    // The rows of the legend: pens, brushes, gradients, fonts and selections.
    Inspector->scrollTo(Inspector->model()->index(RowOf("Legend.Alignment"), 1), QAbstractItemView::PositionAtTop);
    Inspector->grab().save(QDir(dir).filePath(QStringLiteral("property-inspector-legend.png")));
  }
}

}  // namespace
