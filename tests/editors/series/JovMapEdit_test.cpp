// The map series' editor in the series page, driven with real events: the shape list
// with its add and delete buttons, the shape's text, value, pens, brushes and colour,
// its vertices in the grid, refused values and the borrowed palette tab.
#include "JovMapEdit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

#include "JovBrushDlg.h"
#include "JovChartGrid.h"
#include "JovChartListBox.h"
#include "JovNavigator.h"
#include "HalfTypedTest.h"
#include "JovQenCo.h"
#include "SeriesFormatTest.h"

namespace {

class MapEditTest : public SeriesFormatFixture {
 protected:
  // A map of Count triangles named "A", "B", ...
  TMapSeries* NewMap(int Count) {
    auto* m = NewSeries<TMapSeries>();
    // A new map already has shapes, so they are cleared to leave just the ones added here.
    m->Clear();
    for (int i = 0; i < Count; ++i) {
      TJovPolygon* p = m->Shapes()->Add();
      // Text, value and position all follow from the index, so a mixed-up shape shows at once.
      // Shape 1 is "B" with the value 1 and the corners (1, 0), (2, 0) and (1.5, 1). Single
      // letters limit Count to 26.
      p->SetText(QString(QChar('A' + i)));
      p->SetZ(i);
      p->AddPoint(i, 0);
      p->AddPoint(i + 1, 0);
      p->AddPoint(i + 0.5, 1);
    }
    return m;
  }
  TMapSeriesEditor* OpenShapes(TMapSeries* Map) {
    auto* e = Open<TMapSeriesEditor>(Map);
    if (!e) return nullptr;
    // The editor opens on its "Global" tab, so the shapes tab is clicked here before a test sends
    // events to its controls. A null result is left for the caller to check.
    ClickTab(e->PageControl2, e->TabShapes);
    return e;
  }
  static QStringList Items(TChartListBox* List) {
    QStringList texts;
    for (int i = 0; i < List->count(); ++i) texts << List->item(i)->text();
    return texts;
  }
  static void ClickItem(TChartListBox* List, int Row) {
    // The click goes to the viewport, which is the part of a list that takes the mouse. It lands
    // 10 pixels in from the right edge of the row, clear of whatever is drawn at its left.
    const QRect r = List->visualItemRect(List->item(Row));
    QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 10, r.center().y()));
  }
  // These controls work on the selected shape, so they are enabled and disabled together. The
  // delete button follows the same rule but is checked by itself.
  static QList<QWidget*> FormatControls(TMapSeriesEditor* E) {
    return {E->EText,        E->EditZ,     E->ButtonPen2, E->CBGlobalPen,          E->BBrush,
            E->CBGlobalBrush, E->ButtonColor1, E->BGradient, E->ChartGrid1, E->ChartGridNavigator1};
  }
};

TEST_F(MapEditTest, OnAnEmptyMapTheShapeControlsWaitAndPlusAddsAShapeNamedOne) {
  auto* map = NewMap(0);
  auto* e = OpenShapes(map);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->PageControl2->currentWidget(), e->TabShapes);
  EXPECT_EQ(e->ChartListBox1->count(), 0);
  for (QWidget* w : FormatControls(e)) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_FALSE(e->SBDelete->isEnabled());
  EXPECT_EQ(e->EditZ->text(), QStringLiteral("0"));

  // Adding does three things at once: the map gets a shape, the list gets its row, and that row is
  // selected, which enables the controls.
  ClickOn(e->SBAdd);
  ASSERT_EQ(map->Shapes()->Count(), 1);
  // Each shape counts as one point of the series, so both counts must agree.
  EXPECT_EQ(map->Count(), 1);
  EXPECT_EQ(map->Shapes()->Polygon(0)->Text(), QStringLiteral("1"));
  EXPECT_EQ(Items(e->ChartListBox1), QStringList{"1"});
  EXPECT_EQ(e->ChartListBox1->currentRow(), 0);
  EXPECT_EQ(e->SelectedShape(), map->Shapes()->Polygon(0));
  for (QWidget* w : FormatControls(e)) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(e->SBDelete->isEnabled());
  EXPECT_EQ(e->EText->text(), QStringLiteral("1"));
  // The name is the new number of shapes, so the second one is "2", and the selection moves on to
  // it.
  ClickOn(e->SBAdd);
  EXPECT_EQ(Items(e->ChartListBox1), (QStringList{"1", "2"}));
  EXPECT_EQ(e->ChartListBox1->currentRow(), 1);
}

TEST_F(MapEditTest, DeletingTheLastShapeSelectsTheNewLastAndTheOnlyOneLeavesNothing) {
  auto* map = NewMap(3);
  auto* e = OpenShapes(map);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Items(e->ChartListBox1), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(e->ChartListBox1->currentRow(), 0);
  // Row 2 is the last, so after the deletion no shape has that row and the selection has to step
  // back to row 1, which is "B".
  ClickItem(e->ChartListBox1, 2);
  EXPECT_EQ(e->EText->text(), QStringLiteral("C"));
  ClickOn(e->SBDelete);
  EXPECT_EQ(map->Count(), 2);
  EXPECT_EQ(Items(e->ChartListBox1), (QStringList{"A", "B"}));
  EXPECT_EQ(e->ChartListBox1->currentRow(), 1);
  EXPECT_EQ(e->EText->text(), QStringLiteral("B"));
  // A middle one: the same row shows the next shape.
  ClickItem(e->ChartListBox1, 0);
  ClickOn(e->SBDelete);
  EXPECT_EQ(Items(e->ChartListBox1), QStringList{"B"});
  EXPECT_EQ(e->ChartListBox1->currentRow(), 0);
  EXPECT_EQ(e->SelectedShape(), map->Shapes()->Polygon(0));
  // With the last shape gone the row is -1 and SelectedShape() is null; the edit is emptied and
  // disabled, so it can no longer write to the deleted shape.
  ClickOn(e->SBDelete);
  EXPECT_EQ(map->Count(), 0);
  EXPECT_EQ(map->Shapes()->Count(), 0);
  EXPECT_EQ(e->ChartListBox1->count(), 0);
  EXPECT_EQ(e->ChartListBox1->currentRow(), -1);
  EXPECT_EQ(e->SelectedShape(), nullptr);
  EXPECT_FALSE(e->SBDelete->isEnabled());
  EXPECT_FALSE(e->EText->isEnabled());
  EXPECT_TRUE(e->EText->text().isEmpty());
}

TEST_F(MapEditTest, TextAndValueOfTheChosenShapeAreWrittenAndAWrongValueChangesNothing) {
  auto* map = NewMap(3);
  auto* e = OpenShapes(map);
  ASSERT_NE(e, nullptr);
  // The middle shape is chosen because a write to the first or last shape by mistake would then
  // show.
  ClickItem(e->ChartListBox1, 1);
  EXPECT_EQ(e->EditZ->text(), QStringLiteral("1"));
  Painted.Paint();
  TypeInto(e->EText, QStringLiteral("North"));
  EXPECT_EQ(map->Shapes()->Polygon(1)->Text(), QStringLiteral("North"));
  // The shape's text is also the label of the series' point at the same index, so one edit changes
  // both.
  EXPECT_EQ(map->GetLabel(1), QStringLiteral("North"));
  EXPECT_EQ(Items(e->ChartListBox1), (QStringList{"A", "North", "C"}));
  EXPECT_TRUE(Painted.Repaints());
  // Painted again so that the next Repaints() answers for the value and not for the text typed
  // before it.
  Painted.Paint();
  TypeInto(e->EditZ, QStringLiteral("7.5"));
  EXPECT_EQ(map->Shapes()->Polygon(1)->Z(), 7.5);
  EXPECT_TRUE(Painted.Repaints());

  // Taken after the accepted changes and used twice: the refused values must leave it as it is,
  // and so must showing another shape.
  const QStringList before = PublishedSnapshot(map);
  // "1e999" is well formed but too large for a double, so it is refused with the same message as
  // plain letters.
  ExpectRefused(e->EditZ, {QStringLiteral("abc"), QStringLiteral("1e999")},
                {"'abc' is not a valid floating point value.", "'1e999' is not a valid floating point value."});
  EXPECT_EQ(PublishedSnapshot(map), before);
  EXPECT_EQ(map->Shapes()->Polygon(1)->Z(), 7.5);
  EXPECT_EQ(e->EditZ->text(), QStringLiteral("7.5"));
  // Another shape shows its own values, without writing them anywhere.
  ClickItem(e->ChartListBox1, 2);
  EXPECT_EQ(e->EText->text(), QStringLiteral("C"));
  EXPECT_EQ(e->EditZ->text(), QStringLiteral("2"));
  EXPECT_EQ(PublishedSnapshot(map), before);
}

TEST_F(MapEditTest, ABrushOrPenOfTheShapeItsOwnUnchecksItsGlobalBox) {
  auto* map = NewMap(2);
  auto* e = OpenShapes(map);
  ASSERT_NE(e, nullptr);
  TJovPolygon* shape = map->Shapes()->Polygon(0);
  // Both boxes start checked, which means that the shape takes its brush and pen from the map.
  EXPECT_TRUE(e->CBGlobalBrush->isChecked());
  EXPECT_TRUE(e->CBGlobalPen->isChecked());
  {
    ModalAnswer answer([&](QDialog* D) {
      auto* b = D->findChild<TBrushDialog*>();
      ASSERT_NE(b, nullptr);
      // The dialog works on the shape's own brush object. Changing its style there ends the use of
      // the map's brush, which unchecks the box.
      EXPECT_EQ(b->TheBrush, shape->Brush());
      b->TheBrush->SetStyle(bsCross);
      ClickOn(b->Button2);
    });
    ClickOn(e->BBrush);
    EXPECT_EQ(answer.Count, 1);
  }
  EXPECT_EQ(shape->Brush()->Style(), bsCross);
  EXPECT_FALSE(e->CBGlobalBrush->isChecked());
  EXPECT_FALSE(shape->ParentBrush());
  {
    ModalAnswer answer([&](QDialog* D) {
      auto* p = D->findChild<TPenDialog*>();
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->ThePen, shape->Pen());
      p->ThePen->SetColor(clRed);
      ClickOn(p->BOk);
    });
    ClickOn(e->ButtonPen2);
    EXPECT_EQ(answer.Count, 1);
  }
  EXPECT_EQ(shape->Pen()->Color(), clRed);
  EXPECT_FALSE(shape->ParentPen());
  // Checking the box again gives the shape the map's pen back, so the switch works in both
  // directions.
  ClickOn(e->CBGlobalPen);
  EXPECT_TRUE(shape->ParentPen());
  ClickOn(e->CBGlobalBrush);
  EXPECT_TRUE(shape->ParentBrush());
  // The other shape keeps the map's.
  EXPECT_TRUE(map->Shapes()->Polygon(1)->ParentBrush());
  // The map's own pen and brush on the "Global" tab.
  ClickTab(e->PageControl2, e->TabGlobal);
  EXPECT_EQ(e->ButtonPen1->Pen(), map->Pen());
  ModalAnswer answer([&](QDialog* D) {
    auto* b = D->findChild<TBrushDialog*>();
    ASSERT_NE(b, nullptr);
    // On this tab the dialog must get the map's brush; the shape's brush would mean that the two
    // buttons are mixed up.
    EXPECT_EQ(b->TheBrush, map->Brush());
    ClickOn(b->Button2);
  });
  ClickOn(e->BMapBrush);
  EXPECT_EQ(answer.Count, 1);
}

TEST_F(MapEditTest, TheShapesColourButtonAndListShowItsOwnColour) {
  auto* map = NewMap(2);
  auto* e = OpenShapes(map);
  ASSERT_NE(e, nullptr);
  ClickItem(e->ChartListBox1, 1);
  // The button is bound to the chosen shape and must follow the selection, or it would colour the
  // shape chosen before.
  EXPECT_EQ(e->ButtonColor1->Instance(), map->Shapes()->Polygon(1));
  ModalAnswer answer([](QDialog* D) {
    auto* c = qobject_cast<QColorDialog*>(D);
    ASSERT_NE(c, nullptr);
    c->setCurrentColor(QColor(0, 0, 255));
    c->accept();
  });
  ClickOn(e->ButtonColor1);
  EXPECT_EQ(answer.Count, 1);
  // Blue sits in the high byte of TColor, so pure blue reads 0xFF0000. The series must give the
  // same colour for the point at that index.
  EXPECT_EQ(map->Shapes()->Polygon(1)->Color(), TColor(0xFF0000));
  EXPECT_EQ(map->ValueColor(1), TColor(0xFF0000));
}

TEST_F(MapEditTest, EditingAVertexInTheGridRepaintsTheMapAtOnce) {
  auto* map = NewMap(2);
  auto* e = OpenShapes(map);
  ASSERT_NE(e, nullptr);
  ClickItem(e->ChartListBox1, 1);
  ClickTab(e->PageControl1, e->TabData);
  TChartGrid* grid = e->ChartGrid1;
  // The grid edits the vertex list of the chosen shape, not the map's own values.
  ASSERT_EQ(grid->Series(), map->Shapes()->Polygon(1)->Points());
  // No row of value-list names; X shown, no labels.
  EXPECT_FALSE(grid->ShowFields());
  // One header row and one row for each of the three vertices of the triangle.
  EXPECT_EQ(grid->RowCount(), 1 + 3);
  EXPECT_FALSE(grid->ShowLabels());
  Painted.Paint();
  // The Y column of the third vertex.
  int yCol = -1;
  // The column is found by the list it shows, so the test does not depend on the order of the
  // columns. If none matches, yCol stays -1 and the ASSERT below stops the test.
  for (int c = 0; c < grid->ColCount(); ++c)
    if (grid->Column(c).List == grid->Series()->YValues()) yCol = c;
  ASSERT_GT(yCol, 0);
  grid->setFocus();
  // The rows after the fixed ones are the vertices, so an offset of 2 is the third vertex, at
  // index 2 of the list.
  grid->SetCurrent(yCol, grid->FixedRows() + 2);
  // F2 opens the editor inside the cell, which must exist before it can be typed into; Return then
  // ends the edit and writes the value.
  QTest::keyClick(grid, Qt::Key_F2);
  auto* edit = qobject_cast<QLineEdit*>(grid->CellEditor());
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("4"));
  QTest::keyClick(edit, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(map->Shapes()->Polygon(1)->Points()->YValues()->Value[2], 4);
  EXPECT_TRUE(Painted.Repaints());
  // The map's range has to follow the vertex: the tops of the triangles were at 1 and this one is
  // now at 4.
  EXPECT_EQ(map->YMaximum(), 4);
}

TEST_F(MapEditTest, OnTheSeriesPageItShowsTheGlobalTabAndThePaletteTabWhenThereIsOne) {
  auto* map = NewSeries<TMapSeries>();
  auto* e = Open<TMapSeriesEditor>(map);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->PageControl2->currentWidget(), e->TabGlobal);
  QStringList expected{"Format", "General", "Marks", "Data Source"};
  // The palette tab depends on whether its editor class is registered in the program. The test
  // accepts both cases but wants the tab and Grid3DEditor() to agree.
  const bool palette = GetClass(QStringLiteral("TGrid3DSeriesEditor")) != nullptr;
  if (palette) expected.insert(1, MsgGalleryGrid3D);
  EXPECT_EQ(TabCaptions(), expected);
  EXPECT_EQ(e->Grid3DEditor() != nullptr, palette);
  EXPECT_EQ(e->ChartListBox1->count(), map->Shapes()->Count());
  EXPECT_EQ(e->ChartListBox1->currentRow(), 0);
  EXPECT_EQ(e->EText->text(), map->GetLabel(0));
  CheckLook(QStringLiteral("SeriesPage-map-global"));
  ClickTab(e->PageControl2, e->TabShapes);
  CheckLook(QStringLiteral("SeriesPage-map-shapes"));
  ClickTab(e->PageControl1, e->TabData);
  CheckLook(QStringLiteral("SeriesPage-map-data"));
  // A shape deleted in the page's own data grid leaves the list when it is next shown.
  map->Delete(0);
  EXPECT_EQ(e->ChartListBox1->count(), map->Shapes()->Count());
  // Going to another tab and back shows the page again; the first row must then carry the label of
  // the shape that moved up to index 0.
  Tab(Sheet(QStringLiteral("General")));
  Tab(Page->TheTabSheet);
  EXPECT_EQ(e->ChartListBox1->count(), map->Shapes()->Count());
  EXPECT_EQ(e->ChartListBox1->item(0)->text(), map->GetLabel(0));
}

// Closing the page while a value is half typed: the edit losing its focus while the
// form goes reaches neither the half-destroyed form nor the shape.
TEST_F(MapEditTest, ClosingThePageWithAValueHalfTypedChangesNothing) {
  auto* map = NewMap(2);
  auto* e = OpenShapes(map);
  ASSERT_NE(e, nullptr);
  // An ASSERT that fails inside the helper leaves only the helper, so this wrapper is needed to
  // stop the test as well. The text "abc" would bring up a message if the closing page tried to
  // write it.
  ASSERT_NO_FATAL_FAILURE(TypeHalfway(e->EditZ, QStringLiteral("abc")));
  ExpectFreedQuietly(Page, map);
}

}  // namespace
